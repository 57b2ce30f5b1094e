/*
 * Measures, draws and runs the ribbon's system button, leaving the look to the paint managers. The
 * style decides most branches: any style except xtpButtonAutomatic counts as caption style, which
 * has a minimum size, executes on a double click and leaves the exclude rectangle alone in a
 * ribbon bar. With the automatic style a double click can close the site's window, and the menu
 * may overlap the button.
 */
#include "xtp/ribbon/XTPRibbonControlSystemButton.h"

#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsClasses.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/ribbon/XTPRibbonBar.h"
#include "xtp/ribbon/XTPRibbonPaintManager.h"
#include "xtp/ribbon/XTPRibbonSystemPopupBar.h"

IMPLEMENT_SERIAL(CXTPRibbonControlSystemButton, CXTPControlPopup, XTP_COMMANDBARS_SCHEMA)

namespace {

// SC_CLOSE with the low bits a double click on the system menu gives.
constexpr WPARAM kCloseByDoubleClick = 0xF063;
// The system menu's top border, which the menu overlaps the button by.
constexpr int kSystemMenuOverlap = 18;

}  // namespace

CXTPRibbonControlSystemButton::CXTPRibbonControlSystemButton() {
  m_controlType = xtpControlPopup;
  m_dwFlags = xtpFlagNoMovable | xtpFlagManualUpdate;
}

CString CXTPRibbonControlSystemButton::GetCaption() const {
  CString strCaption = CXTPControlPopup::GetCaption();
  CXTPCommandBars* pCommandBars = GetCommandBars();
  if (pCommandBars && pCommandBars->m_bUpperCaseMenus) strCaption.MakeUpper();
  return strCaption;
}

CSize CXTPRibbonControlSystemButton::GetSize(CDC* pDC) {
  CXTPPaintManager* pPaintManager = GetPaintManager();
  CSize sz = pPaintManager ? pPaintManager->DrawControl(pDC, this, FALSE) : CSize(0, 0);
  if (IsCaptionStyle()) {
    // Both sides are raised separately: a measured 40 x 30 becomes 56 x 30.
    if (sz.cx < 56) sz.cx = 56;
    if (sz.cy < 23) sz.cy = 23;
  }
  return sz;
}

void CXTPRibbonControlSystemButton::Draw(CDC* pDC) {
  CXTPPaintManager* pPaintManager = GetPaintManager();
  if (CXTPRibbonPaintManager* pRibbon = pPaintManager ? pPaintManager->GetRibbonPaintManager() : nullptr)
    pRibbon->DrawSystemButton(pDC, this, GetRect());
}

BOOL CXTPRibbonControlSystemButton::OnLButtonDblClk(CPoint /*point*/) {
  if (CXTPCommandBars* pCommandBars = GetCommandBars()) pCommandBars->ClosePopups();
  CWnd* pSite = m_pParent ? m_pParent->GetSite() : nullptr;
  // The close command goes only to a top-level window, with the automatic style and the option on;
  // otherwise the double click executes the button. The close may destroy the window and this
  // button with it, so no member is touched after the send.
  if (!IsCaptionStyle() && pSite && pSite->GetSafeHwnd() && !(pSite->GetStyle() & WS_CHILD) &&
      m_bCloseOnDblClick) {
    ::SendMessageW(pSite->GetSafeHwnd(), WM_SYSCOMMAND, kCloseByDoubleClick, 0);
    return TRUE;
  }
  OnExecute();
  return TRUE;
}

CXTPControl* CXTPRibbonControlSystemButton::Clone(BOOL bRecursive) {
  auto* pClone = new CXTPRibbonControlSystemButton;
  pClone->Copy(this, bRecursive);
  return pClone;
}

void CXTPRibbonControlSystemButton::AdjustExcludeRect(CRect& rc, BOOL bVertical) {
  auto* pRibbon = dynamic_cast<CXTPRibbonBar*>(m_pParent);
  if (!pRibbon) {
    if (CXTPPaintManager* pPaintManager = GetPaintManager())
      pPaintManager->AdjustExcludeRect(rc, this, bVertical);
    return;
  }
  if (IsCaptionStyle()) return;
  if ((pRibbon->IsFrameThemeEnabled() || pRibbon->m_bShowCaptionAlways) && pRibbon->m_bTabsVisible &&
      dynamic_cast<CXTPRibbonSystemPopupBar*>(m_pCommandBar)) {
    // Shortens the area the menu must keep clear: a bottom of 40 becomes 22, so the menu can cover
    // the lowest 18.
    rc.bottom -= kSystemMenuOverlap;
    return;
  }
  CXTPControlPopup::AdjustExcludeRect(rc, bVertical);
}
