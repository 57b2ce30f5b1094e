// The menu bar's record of a saved layout: the toolbar record, its menu id
// and the MDI menus the user changed; and its part of the layout walks.
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsLayout.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPMenuBar.h"
#include "xtp/commandbars/XTPMenuBarMDIMenus.h"
#include "xtp/common/XTPPropExchange.h"
#include "xtp/common/XTPPropExchangeArchive.h"
#include "xtp/common/XTPPropExchangeSection.h"

namespace {

BOOL IsChanged(CXTPControls* pControls) {
  CXTPOriginalControls* pSnapshot = pControls->GetSnapshot();
  return !pSnapshot || !pControls->IsEqual(pSnapshot);
}

}  // namespace

void CXTPMenuBar::DoPropExchange(CXTPPropExchange* pPX) {
  if (!pPX) return;
  if (pPX->IsStoring() && m_pMDIMenus->GetCount() > 0) {
    SwitchMDIMenu(m_nIDResource);
    m_bMenuSwitched = TRUE;
  }
  CXTPToolBar::DoPropExchange(pPX);
  int nResourceId = static_cast<int>(m_nIDResource);
  const int nZero = 0;
  pPX->ExchangeProp(L"ResourceId", VT_I4, &nResourceId, &nZero);
  CString strSection;

  if (pPX->IsStoring()) {
    DWORD dwCount = 0;
    for (POSITION pos = m_pMDIMenus->GetStartPosition(); pos;) {
      CXTPMenuBarMDIMenuInfo* pInfo = nullptr;
      m_pMDIMenus->GetNextMenu(pos, pInfo);
      pInfo->m_bChanged = IsChanged(pInfo->m_pControls);
      if (pInfo->m_bChanged) ++dwCount;
    }
    pPX->StoreCount(dwCount);
    int nItem = 0;
    for (POSITION pos = m_pMDIMenus->GetStartPosition(); pos;) {
      CXTPMenuBarMDIMenuInfo* pInfo = nullptr;
      m_pMDIMenus->GetNextMenu(pos, pInfo);
      if (!pInfo->m_bChanged) continue;
      strSection.Format(L"%s%i", L"MDIMenu", nItem++);
      CXTPPropExchangeSection secMenu(pPX->GetSection(strSection));
      int nId = static_cast<int>(pInfo->m_nIDResource);
      secMenu->ExchangeProp(L"Id", VT_I4, &nId, &nZero);
      pInfo->m_pControls->DoPropExchange(secMenu);
    }
    return;
  }

  m_nIDResource = static_cast<UINT>(nResourceId);
  if (pPX->GetSchema() <= 4) return;
  const DWORD dwCount = pPX->LoadCount();
  // A stream holds every section inline: a section that is not taken is
  // still read, or what follows would be read from the wrong place.
  const BOOL bSequential = pPX->IsKindOf(RUNTIME_CLASS(CXTPPropExchangeArchive));
  for (DWORD i = 0; i < dwCount; ++i) {
    strSection.Format(L"%s%i", L"MDIMenu", static_cast<int>(i));
    CXTPPropExchangeSection secMenu(pPX->GetSection(strSection));
    int nId = 0;
    secMenu->ExchangeProp(L"Id", VT_I4, &nId, &nZero);
    if (m_pMDIMenus->Lookup(static_cast<UINT>(nId))) {
      if (!bSequential) continue;
      auto* pSkipped = new CXTPControls;
      try {
        pSkipped->DoPropExchange(secMenu);
      } catch (...) {
        pSkipped->InternalRelease();
        throw;
      }
      pSkipped->InternalRelease();
      continue;
    }
    auto* pInfo = new CXTPMenuBarMDIMenuInfo(GetCommandBars(), static_cast<UINT>(nId));
    m_pMDIMenus->SetAt(static_cast<UINT>(nId), pInfo);
    pInfo->m_pControls->DoPropExchange(secMenu);
  }
}

void CXTPMenuBar::GenerateCommandBarList(DWORD& nID, CXTPCommandBarList* pCommandBarList,
                                         XTPLayoutExchangeParams* pParam) {
  if (!pCommandBarList || pCommandBarList->Lookup(this)) return;
  CXTPToolBar::GenerateCommandBarList(nID, pCommandBarList, pParam);
  for (POSITION pos = m_pMDIMenus->GetStartPosition(); pos;) {
    CXTPMenuBarMDIMenuInfo* pInfo = nullptr;
    m_pMDIMenus->GetNextMenu(pos, pInfo);
    pInfo->m_pControls->GenerateCommandBarList(nID, pCommandBarList, pParam);
  }
}

void CXTPMenuBar::RestoreCommandBarList(CXTPCommandBarList* pCommandBarList) {
  CXTPToolBar::RestoreCommandBarList(pCommandBarList);
  for (POSITION pos = m_pMDIMenus->GetStartPosition(); pos;) {
    CXTPMenuBarMDIMenuInfo* pInfo = nullptr;
    m_pMDIMenus->GetNextMenu(pos, pInfo);
    pInfo->m_pControls->RestoreCommandBarList(pCommandBarList);
  }
}
