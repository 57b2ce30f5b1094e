// The ribbon bar's keyboard-tip mode after a tab's or the system button's
// accelerator, and the keyboard tips of the backstage view while it shows.
#include "controls/ribbon/ZELRibbonBarEx.h"

#include "xtp/backstage/XTPRibbonBackstageView.h"
#include "xtp/commandbars/XTPCommandBarKeyboardTip.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPControl.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/ribbon/XTPRibbonControlSystemButton.h"

namespace {

// The tip's right edge and bottom at its anchor.
constexpr int kBackstageTipAlign = xtpKeyboardTipAlignLeft | xtpKeyboardTipAlignTop;

// Popups closed, cues shown, the bar tracking and, unless minimised, its
// tips at level 2.
void EnterKeyboardTipMode(CZELRibbonBarEx* pBar, CXTPCommandBars* pCommandBars) {
  if (!pCommandBars) return;
  pCommandBars->ClosePopups();
  // Showing the cues redraws every bar.
  if (pCommandBars->m_bUseKeyboardCues && !pCommandBars->IsKeyboardCuesVisible())
    pCommandBars->SetKeyboardCuesShown(TRUE);
  pCommandBars->m_nKeyboardState = 3;
  pBar->SetTrackingMode(TRUE, FALSE, TRUE);
  if (!pBar->IsRibbonMinimized()) pCommandBars->ShowKeyboardTips(pBar, 2);
}

}  // namespace

void CZELRibbonBarEx::ShowTabKeyboardTips() { EnterKeyboardTipMode(this, GetCommandBars()); }

void CZELRibbonBarEx::ShowBackstageKeyboardTips() {
  EnterKeyboardTipMode(this, m_pBackstage ? m_pBackstage->GetCommandBars() : nullptr);
}

void CZELRibbonBarEx::CreateKeyboardTips() {
  if (!IsBackstageViewVisible() || !m_pBackstage) {
    CZELRibbonSiteBar::CreateKeyboardTips();
    return;
  }
  // The view's items alone: the ribbon behind it takes no keys.
  for (int i = 0; i < m_pBackstage->GetControlCount(); ++i)
    AddBackstageKeyboardTip(m_pBackstage->GetControl(i));
}

void CZELRibbonBarEx::AddBackstageKeyboardTip(CXTPControl* pControl) {
  CXTPCommandBars* pCommandBars = GetCommandBars();
  if (!pCommandBars || !pControl || (pControl->GetFlags() & xtpFlagSkipFocus)) return;
  const CString strCaption = pControl->GetCaption();
  const CString strTip = pControl->GetKeyboardTip();
  if (strCaption.IsEmpty() && strTip.IsEmpty()) return;

  // In the ribbon bar's client: the view's items lie below its tabs.
  const BOOL bButton = pControl->GetType() == xtpControlButton;
  const CRect rc = pControl->GetRect();
  CPoint pt;
  if (bButton)
    pt = CPoint(rc.left + 16, rc.bottom + 35);
  else if (m_bFlatStyle)
    pt = CPoint(rc.left + 16, rc.bottom + 30);
  else
    pt = CPoint(rc.left + 22, rc.bottom + 32);
  if (!m_bFlatStyle && pControl->GetImage(16)) pt.x += 22;

  auto* pTip = new CXTPCommandBarKeyboardTip(pCommandBars, pControl, strCaption, pt,
                                             kBackstageTipAlign, pControl->GetEnabled());
  if (!strTip.IsEmpty()) {
    pTip->m_strTip = strTip;
    pTip->m_strTip.MakeUpper();
  }
  pTip->m_bVisible = pControl->IsVisible();
  pCommandBars->m_keyboardTips.Add(pTip);
}

void CZELRibbonBarEx::OnKeyboardTip(CXTPCommandBarKeyboardTip* pTip) {
  auto* pControl = pTip ? dynamic_cast<CXTPControl*>(pTip->m_pOwner) : nullptr;
  if (pControl && pControl == GetSystemButton()) {
    // The base opens the backstage view; its tips follow.
    CZELRibbonSiteBar::OnKeyboardTip(pTip);
    ShowBackstageKeyboardTips();
    return;
  }
  if (pControl && m_pBackstage && IsBackstageViewVisible() &&
      pControl->GetType() != xtpControlButton) {
    m_pBackstage->SetActiveTab(pControl);
    HideKeyboardTips();
    return;
  }
  CZELRibbonSiteBar::OnKeyboardTip(pTip);
}

BOOL CZELRibbonBarEx::ProcessSpecialKey(int nCode) {
  if (nCode != xtpKeyEscape || !IsBackstageViewVisible() || !m_pBackstage)
    return CZELRibbonSiteBar::ProcessSpecialKey(nCode);
  // Closed, not only hidden: a hidden view would still track, keep the
  // form's windows hidden and the ribbon's controls disabled.
  if (GetKeyboardTipsLevel() != 0) {
    HideKeyboardTips();
    m_pBackstage->Close();
    ShowTabKeyboardTips();
  } else {
    m_pBackstage->Close();
  }
  return CZELRibbonSiteBar::ProcessSpecialKey(nCode);
}
