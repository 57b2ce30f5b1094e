#include "xtp/ribbon/XTPRibbonSystemPopupBar.h"

#include "mfc/win/Dc.h"
#include "xtp/commandbars/XTPCommandBarsClasses.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/ribbon/XTPRibbonControlSystemButton.h"
#include "xtp/ribbon/XTPRibbonPaintManager.h"

IMPLEMENT_SERIAL(CXTPRibbonSystemPopupBar, CXTPPopupBar, XTP_COMMANDBARS_SCHEMA)
IMPLEMENT_DYNCREATE(CXTPRibbonSystemPopupBarPage, CXTPPopupBar)
IMPLEMENT_DYNCREATE(CXTPRibbonControlSystemPopupBarButton, CXTPControlButton)

BEGIN_MESSAGE_MAP(CXTPRibbonSystemPopupBar, CXTPPopupBar)
  ON_WM_NCHITTEST()
END_MESSAGE_MAP()

namespace {

const CRect kSystemMenuBorders(6, 18, 6, 29);
constexpr int kBottomButtonGap = 6;
constexpr DWORD kSystemMenuGripperStyle = 0x400000;

CXTPRibbonPaintManager* SystemMenuPainter(CXTPCommandBar* pBar) {
  CXTPPaintManager* pPaintManager = pBar ? pBar->GetPaintManager() : nullptr;
  return pPaintManager ? pPaintManager->GetRibbonPaintManager() : nullptr;
}

}  // namespace

// --- The menu ----------------------------------------------------------------------------------

CXTPRibbonSystemPopupBar::CXTPRibbonSystemPopupBar() { m_dwStyle &= ~kSystemMenuGripperStyle; }

CRect CXTPRibbonSystemPopupBar::GetBorders() { return kSystemMenuBorders; }

void CXTPRibbonSystemPopupBar::FillCommandBar(CDC* pDC) {
  if (CXTPRibbonPaintManager* pRibbon = SystemMenuPainter(this))
    pRibbon->FillSystemPopupBar(pDC, this);
  else
    CXTPPopupBar::FillCommandBar(pDC);
}

CSize CXTPRibbonSystemPopupBar::CalcDynamicLayout(int nLength, DWORD dwMode) {
  CArray<CXTPControl*, CXTPControl*> arrButtons;
  for (int i = 0; i < GetControlCount(); ++i) {
    CXTPControl* pControl = GetControl(i);
    if (!dynamic_cast<CXTPRibbonControlSystemPopupBarButton*>(pControl)) continue;
    pControl->SetHideFlags(pControl->GetHideFlags() | xtpHideSystemPopupBarButton);
    arrButtons.Add(pControl);
  }
  const CSize sz = CXTPPopupBar::CalcDynamicLayout(nLength, dwMode);
  if (arrButtons.GetSize() == 0) return sz;
  CClientDC dc(GetSafeHwnd() ? this : nullptr);
  CXTPPaintManager* pPaintManager = GetPaintManager();
  CFont* pOld = pPaintManager ? dc.SelectObject(pPaintManager->GetCommandBarFont(this)) : nullptr;
  PlaceBottomButtons(&dc, arrButtons, sz);
  if (pOld) dc.SelectObject(pOld);
  return sz;
}

void CXTPRibbonSystemPopupBar::PlaceBottomButtons(CDC* pDC,
                                                  CArray<CXTPControl*, CXTPControl*>& arrButtons,
                                                  CSize sz) {
  int x = sz.cx - kSystemMenuBorders.right + 1;
  for (INT_PTR i = arrButtons.GetSize() - 1; i >= 0; --i) {
    CXTPControl* pButton = arrButtons[i];
    pButton->SetHideFlags(pButton->GetHideFlags() & ~xtpHideSystemPopupBarButton);
    const CSize szButton = pButton->GetSize(pDC);
    pButton->SetRect(CRect(x - szButton.cx, sz.cy - kSystemMenuBorders.bottom + 4, x, sz.cy - 3));
    x -= szButton.cx + kBottomButtonGap;
  }
}

CXTPCommandBar* CXTPRibbonSystemPopupBar::Clone(BOOL bRecursive) {
  auto* pClone = new CXTPRibbonSystemPopupBar;
  pClone->Copy(this, bRecursive);
  return pClone;
}

LRESULT CXTPRibbonSystemPopupBar::OnNcHitTest(CPoint point) {
  auto* pButton = dynamic_cast<CXTPRibbonControlSystemButton*>(m_pControlPopup);
  CXTPCommandBar* pParent = pButton ? pButton->GetParent() : nullptr;
  if (pParent && pParent->GetSafeHwnd()) {
    CRect rc = pButton->GetRect();
    pParent->ClientToScreen(&rc);
    if (rc.PtInRect(point)) return HTTRANSPARENT;
  }
  return CXTPPopupBar::OnNcHitTest(point);
}

// --- The page ----------------------------------------------------------------------------------

CXTPRibbonSystemPopupBar* CXTPRibbonSystemPopupBarPage::GetSystemPopupBar() const {
  return m_pControlPopup ? dynamic_cast<CXTPRibbonSystemPopupBar*>(m_pControlPopup->GetParent())
                         : nullptr;
}

CSize CXTPRibbonSystemPopupBarPage::CalcDynamicLayout(int nLength, DWORD dwMode) {
  CSize sz = CXTPPopupBar::CalcDynamicLayout(nLength, dwMode);
  CXTPRibbonSystemPopupBar* pMenu = GetSystemPopupBar();
  if (!pMenu || !pMenu->GetSafeHwnd()) return sz;
  CRect rcClient;
  pMenu->GetClientRect(&rcClient);
  const int nHeight = rcClient.Height() - kSystemMenuBorders.bottom - kSystemMenuBorders.top - 2;
  m_nMaxHeight = nHeight;
  if (sz.cy < nHeight) sz.cy = nHeight;
  return sz;
}

CXTPCommandBar* CXTPRibbonSystemPopupBarPage::Clone(BOOL bRecursive) {
  auto* pClone = new CXTPRibbonSystemPopupBarPage;
  pClone->Copy(this, bRecursive);
  return pClone;
}

void CXTPRibbonSystemPopupBarPage::AdjustExcludeRect(CRect& rc, BOOL bVertical) {
  if (!GetSystemPopupBar()) {
    if (m_pControlPopup) m_pControlPopup->AdjustExcludeRect(rc, bVertical);
    return;
  }
  rc.top = kSystemMenuBorders.top + 1;
  rc.right += 1;
}

// --- Bottom buttons ------------------------------------------------------------------------------

CXTPRibbonControlSystemPopupBarButton::CXTPRibbonControlSystemPopupBarButton() {
  m_controlType = xtpControlButton;
}

BOOL CXTPRibbonControlSystemPopupBarButton::IsOnSystemPopupBar() const {
  return dynamic_cast<CXTPRibbonSystemPopupBar*>(m_pParent) != nullptr;
}

CSize CXTPRibbonControlSystemPopupBarButton::GetSize(CDC* pDC) {
  CXTPPaintManager* pPaintManager = GetPaintManager();
  if (!pPaintManager) return CSize(0, 0);
  return IsOnSystemPopupBar() ? pPaintManager->DrawToolBarControl(pDC, this, FALSE)
                              : pPaintManager->DrawControl(pDC, this, FALSE);
}

void CXTPRibbonControlSystemPopupBarButton::Draw(CDC* pDC) {
  CXTPPaintManager* pPaintManager = GetPaintManager();
  if (!pPaintManager) return;
  CXTPRibbonPaintManager* pRibbon = pPaintManager->GetRibbonPaintManager();
  if (IsOnSystemPopupBar() && pRibbon)
    pRibbon->DrawSystemPopupBarButton(pDC, this);
  else
    pPaintManager->DrawControl(pDC, this, TRUE);
}

CXTPControl* CXTPRibbonControlSystemPopupBarButton::Clone(BOOL bRecursive) {
  auto* pClone = new CXTPRibbonControlSystemPopupBarButton;
  pClone->Copy(this, bRecursive);
  return pClone;
}
