#include "xtp/ribbon/XTPRibbonTab.h"

#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsClasses.h"
#include "xtp/common/XTPPropExchange.h"
#include "xtp/common/XTPPropExchangeSection.h"
#include "xtp/ribbon/XTPRibbonBar.h"
#include "xtp/ribbon/XTPRibbonControlTab.h"
#include "xtp/ribbon/XTPRibbonGroups.h"

IMPLEMENT_SERIAL(CXTPRibbonTab, CXTPTabManagerItem, XTP_COMMANDBARS_SCHEMA)

LPCTSTR XTPRibbonContextColorName(int nColor) {
  static const LPCTSTR kNames[] = {L"",       L"BLUE", L"YELLOW", L"GREEN",
                                   L"RED",    L"PURPLE", L"CYAN", L"ORANGE"};
  return nColor >= 0 && nColor <= 7 ? kNames[nColor] : L"";
}

CXTPRibbonTab::CXTPRibbonTab() : m_pGroups(new CXTPRibbonGroups) { m_pGroups->SetParentTab(this); }

CXTPRibbonTab::~CXTPRibbonTab() {
  m_pGroups->RemoveAll();
  m_pGroups->SetParentTab(nullptr);
  m_pGroups->InternalRelease();
}

CString CXTPRibbonTab::GetCaption() const {
  CString strCaption = CXTPTabManagerItem::GetCaption();
  CXTPCommandBars* pCommandBars = m_pParent ? m_pParent->GetCommandBars() : nullptr;
  if (pCommandBars && pCommandBars->m_bUpperCaseMenus) strCaption.MakeUpper();
  return strCaption;
}

void CXTPRibbonTab::SetVisible(BOOL bVisible) {
  if (m_bVisible == bVisible) return;
  m_bVisible = bVisible;
  if (!m_pTabManager) return;
  m_pTabManager->Reposition();
  if (!bVisible && IsSelected()) {
    CXTPTabManagerItem* pNext = m_pTabManager->FindNextFocusable(-1, +1);
    m_pTabManager->SetSelectedItem(pNext);
  }
}

void CXTPRibbonTab::RemoveAllGroups() { m_pGroups->RemoveAll(); }

void CXTPRibbonTab::Copy(CXTPRibbonTab* pSource) {
  m_strCaption = pSource->m_strCaption;
  m_nContextColor = pSource->m_nContextColor;
  m_strContextCaption = pSource->m_strContextCaption;
  m_nId = pSource->m_nId;
  m_bVisible = pSource->m_bVisible;
  m_strToolTip = pSource->m_strToolTip;
  if (pSource->IsSelected() && m_pTabManager) m_pTabManager->SetSelectedItem(this);
  m_pGroups->Copy(pSource->m_pGroups);
}

void CXTPRibbonTab::DoPropExchange(CXTPPropExchange* pPX) {
  if (pPX->IsLoading() && pPX->m_pOwner) {
    auto* pControlTab = static_cast<CXTPRibbonControlTab*>(pPX->m_pOwner);
    m_pTabManager = pControlTab;
    if (auto* pRibbonBar = dynamic_cast<CXTPRibbonBar*>(pControlTab->GetParent())) {
      m_pRibbonBar = pRibbonBar;
      m_pParent = pRibbonBar;
    }
  }
  pPX->ExchangeProp(L"Caption", VT_LPSTR, &m_strCaption, L"");
  pPX->ExchangeProp(L"ToolTip", VT_LPSTR, &m_strToolTip, L"");
  const int nZero = 0;
  pPX->ExchangeProp(L"ContextColor", VT_I4, &m_nContextColor, &nZero);
  pPX->ExchangeProp(L"ContextCaption", VT_LPSTR, &m_strContextCaption, L"");
  pPX->ExchangeProp(L"Id", VT_I4, &m_nId, &nZero);
  const BOOL bTrue = TRUE, bFalse = FALSE;
  pPX->ExchangeProp(L"Visible", VT_BOOL, &m_bVisible, &bTrue);

  BOOL bSelected = IsSelected();
  pPX->ExchangeProp(L"Selected", VT_BOOL, &bSelected, &bFalse);
  if (pPX->IsLoading() && bSelected && m_pTabManager) m_pTabManager->SetSelectedItem(this);

  CXTPPropExchangeSection secGroups(pPX->GetSection(L"Groups"));
  m_pGroups->DoPropExchange(secGroups);
}

BOOL CXTPRibbonTab::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  // A change of the tab's OLE state: the ribbon lays itself out again.
  if (nID == 1 && nCode == -2) {
    if (m_pRibbonBar) m_pRibbonBar->DelayLayout();
    return TRUE;
  }
  return CXTPTabManagerItem::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

CXTPRibbonTabContextHeader::CXTPRibbonTabContextHeader(CXTPRibbonTab* pFirstTab) {
  if (!pFirstTab) return;
  m_pFirstTab = m_pLastTab = pFirstTab;
  m_strCaption = pFirstTab->m_strContextCaption;
  m_nColor = pFirstTab->m_nContextColor;
  pFirstTab->m_pContextHeader = this;
}

void CXTPRibbonTabContextHeaders::RemoveAll() {
  for (INT_PTR i = 0; i < m_arrHeaders.GetSize(); ++i) delete m_arrHeaders[i];
  m_arrHeaders.RemoveAll();
}

CXTPRibbonTabContextHeader* CXTPRibbonTabContextHeaders::HitTest(CPoint pt) const {
  for (INT_PTR i = 0; i < m_arrHeaders.GetSize(); ++i)
    if (m_arrHeaders[i]->m_rcHeader.PtInRect(pt)) return m_arrHeaders[i];
  return nullptr;
}
