/*
 * Paints command bars in mostly flat blue-grey colours on top of the Office 2003 theme.
 * RefreshMetrics sets fixed colours that do not depend on the Windows colour scheme, with a second
 * set for Windows before version 6, and records that choice in m_bLunaScheme. The painting methods
 * read the flag to choose between gradients and flat fills, so a refresh has to come before
 * painting. Only the rounded frame is borrowed from the 2008 theme; unhandled cases go to the
 * Office 2003 theme.
 */
#include "xtp/themes/XTPVisualStudio2010Theme.h"

#include "xtp/base/XTPColorManager.h"
#include "xtp/base/XTPWinThemeWrapper.h"
#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPControl.h"
#include "xtp/common/XTPShadowManager.h"
#include "xtp/themes/XTPStatusBarThemes.h"
#include "xtp/themes/XTPVisualStudio2008Theme.h"

namespace {

constexpr int kVs2010PopupTextGap = 10;
constexpr int kVs2010ShadowsAlways = 1;
constexpr DWORD kVs2010RightDockStyle = 0x4100;

// True from major version 6 of the NT line on: 5.1 gives FALSE and 6.1 gives TRUE. The minor
// version plays no part.
BOOL Vs2010IsVersion6OrLater() {
  const OSVERSIONINFOW& version = XTPOsVersionRecord();
  return version.dwPlatformId == VER_PLATFORM_WIN32_NT && version.dwMajorVersion >= 6;
}

}  // namespace

CXTPVisualStudio2010Theme::CXTPVisualStudio2010Theme() {
  m_nPopupBarTextPadding = kVs2010PopupTextGap;
  // Adds the flag to the options already set, and skips this when there is no shadow manager.
  if (m_pShadowManager)
    m_pShadowManager->SetShadowOptions(m_pShadowManager->GetShadowOptions() | kVs2010ShadowsAlways);
  m_bNoGripperHighlight = TRUE;
  m_bNoSeparatorHighlight = TRUE;
  m_bThemedStatusBar = TRUE;
  // The status-bar painter is given this theme as its argument, so it is created here, once the
  // base part of the theme exists.
  ReplaceSubPainters(new CXTPStatusBarThemeVisualStudio2010(this), nullptr);
  m_nSeparatorInset = 2;
}

int CXTPVisualStudio2010Theme::GetMdiTabColorStyle() { return 9; }

void CXTPVisualStudio2010Theme::RefreshMetrics() {
  // Calls the Office 2003 refresh first, so that the fixed colours below replace its values.
  CXTPCommandBarsOffice2003Theme::RefreshMetrics();
  // Gives both ends of a gradient the same colour, so code that draws gradients produces a solid
  // area without a special case.
  auto flat = [](CXTPPaintManagerColorGradient& grc, COLORREF clr) { grc.SetStandardValue(clr, clr); };
  flat(m_grcToolBar, RGB(188, 199, 216));
  flat(m_grcBar, RGB(156, 170, 193));
  // Cleared for now; the final value is set further down from the Windows version.
  m_bLunaScheme = FALSE;
  SetStandard(XPCOLOR_SPLITTER_FACE, XTPColorManager()->grcDockBar.clrDark_.GetStandardColor());
  m_clrToolBarEdge.SetStandardValue(RGB(201, 210, 225));
  m_clrFloatingGripper.SetStandardValue(RGB(72, 92, 127));
  flat(m_grcExpandedButton, RGB(233, 236, 238));
  flat(m_grcExpandButton, RGB(213, 220, 232));
  m_grcExpandedGutter.SetStandardValue(RGB(203, 221, 246), RGB(121, 161, 220));
  m_grcMenu.SetStandardValue(RGB(227, 239, 254), RGB(129, 169, 226));
  if (m_pShadowManager) m_pShadowManager->SetShadowColor(RGB(0, 0, 0));
  m_clrTearOff.SetStandardValue(RGB(169, 199, 240));
  m_grcCaption.SetStandardValue(RGB(221, 227, 235), RGB(95, 100, 108));
  // Single colours set by index in the loop below. They are defaults for both Windows groups; the
  // block for older versions overwrites some of them afterwards.
  static const struct {
    int nIndex;
    COLORREF clr;
  } kEntries[] = {
      {XPCOLOR_EDITCTRLBORDER, RGB(133, 145, 162)},
      {XPCOLOR_3DFACE, RGB(156, 170, 193)},
      {XPCOLOR_3DSHADOW, RGB(96, 114, 140)},
      {COLOR_APPWORKSPACE, RGB(47, 65, 95)},
      {XPCOLOR_LABEL, RGB(233, 236, 238)},
      {XPCOLOR_TOOLBAR_GRIPPER, RGB(97, 115, 140)},
      {XPCOLOR_SEPARATOR, RGB(133, 145, 162)},
      {XPCOLOR_DISABLED, RGB(128, 128, 128)},
      {XPCOLOR_MENUBAR_FACE, RGB(221, 226, 232)},
      {XPCOLOR_MENUBAR_BORDER, RGB(155, 167, 183)},
      {XPCOLOR_HIGHLIGHT, RGB(255, 243, 206)},
      {XPCOLOR_HIGHLIGHT_BORDER, RGB(231, 195, 99)},
      {XPCOLOR_HIGHLIGHT_PUSHED_BORDER, RGB(229, 195, 101)},
      {XPCOLOR_HIGHLIGHT_CHECKED_BORDER, RGB(229, 195, 101)},
      {XPCOLOR_HIGHLIGHT_PUSHED, RGB(255, 235, 165)},
      {XPCOLOR_HIGHLIGHT_CHECKED, RGB(255, 239, 189)},
      {XPCOLOR_TOOLBAR_FACE, RGB(188, 199, 216)},
      {XPCOLOR_PUSHED_TEXT, RGB(0, 0, 0)},
      {58, RGB(128, 128, 128)},
      {60, RGB(128, 128, 128)},
      {XPCOLOR_GRAYTEXT, RGB(128, 128, 128)},
      {XPCOLOR_TOOLBAR_TEXT, RGB(28, 42, 63)},
  };
  for (const auto& e : kEntries) SetStandard(e.nIndex, e.clr);
  // Depends on m_clrFloatingGripper having been set above, and so gets RGB(72, 92, 127).
  SetStandard(61, m_clrFloatingGripper.GetStandardColor());

  flat(m_grcGutter, RGB(233, 236, 238));
  // In this theme the flag stands for Windows version 6 or later and not for a particular colour
  // scheme. It decides between gradient and flat fills in DrawStateBackground and
  // FillBarBackground.
  m_bLunaScheme = Vs2010IsVersion6OrLater();
  m_grcChecked.SetStandardValue(RGB(255, 251, 241), RGB(255, 238, 190));
  flat(m_grcPushed, RGB(255, 232, 166));
  m_grcHot.SetStandardValue(RGB(255, 252, 242), RGB(255, 236, 181));
  m_clrLightGray.SetStandardValue(RGB(41, 57, 85));
  m_clrStatusText = RGB(255, 255, 255);
  m_clrSeparator.SetStandardValue(RGB(190, 195, 203));

  // Has to come after the loop, since it replaces values from the table: the separator, for
  // instance, goes from RGB(133, 145, 162) to RGB(132, 146, 165). Colours not named here stay the
  // same in both groups.
  if (!m_bLunaScheme) {
    flat(m_grcBar, RGB(173, 186, 206));
    flat(m_grcToolBar, RGB(189, 199, 222));
    m_clrToolBarEdge.SetStandardValue(RGB(206, 211, 231));
    SetStandard(XPCOLOR_MENUBAR_FACE, RGB(239, 239, 239));
    SetStandard(XPCOLOR_MENUBAR_BORDER, RGB(156, 166, 181));
    SetStandard(XPCOLOR_TOOLBAR_GRIPPER, RGB(99, 113, 140));
    SetStandard(XPCOLOR_SEPARATOR, RGB(132, 146, 165));
    SetStandard(XPCOLOR_TOOLBAR_TEXT, RGB(24, 40, 57));
    m_clrSeparator.SetStandardValue(RGB(189, 195, 206));
  }
  BuildGlyphImage();
}

// Popups get an even 3 pixels on all sides; other bars, and a null bar, use the base borders.
CRect CXTPVisualStudio2010Theme::GetBarBorders(CXTPCommandBar* pBar) {
  if (pBar && pBar->GetType() == xtpBarTypePopup && pBar->GetPosition() == xtpBarPopup)
    return CRect(3, 3, 3, 3);
  return CXTPCommandBarsOffice2003Theme::GetBarBorders(pBar);
}

void CXTPVisualStudio2010Theme::DrawStateBackground(CDC* pDC, CRect rc, BOOL bSelected,
                                                    BOOL bPressed, BOOL bEnabled, BOOL bChecked,
                                                    BOOL bPopuped, int barType, int barPosition) {
  // Hot means selected but neither checked nor pressed; those states are painted by the base
  // theme.
  const BOOL bHot = bSelected && !bChecked && !bPressed;
  // An item with its popup open is excluded, so its look comes from the base theme.
  if (barType == xtpBarTypeMenuBar && bHot && bEnabled && !bPopuped) {
    CXTPVisualStudio2008Theme::DrawRoundedFrame(pDC, GetColor(XPCOLOR_HIGHLIGHT_BORDER), rc);
    CRect rcInner = rc;
    rcInner.DeflateRect(1, 1);
    // Here the frame is drawn before the fill, so the inner corner pixels are excluded from
    // drawing to keep the fill from covering the frame's corners. Saving and restoring the device
    // context confines that exclusion to this fill.
    const int nSaved = pDC->SaveDC();
    ExcludeCornerPixels(pDC, rcInner);
    if (m_bLunaScheme)
      FillGradient(pDC, rcInner, m_grcHot, FALSE);
    else
      pDC->FillSolidRect(rcInner, GetColor(XPCOLOR_HIGHLIGHT));
    pDC->RestoreDC(nSaved);
    return;
  }
  // Disabled rows are included, as bEnabled is not tested. The fill comes first here and the frame
  // then draws over its corners, so no clipping is needed.
  if (barType == xtpBarTypePopup && barPosition == xtpBarPopup && bHot) {
    CRect rcInner = rc;
    rcInner.DeflateRect(1, 1);
    if (m_bLunaScheme)
      FillGradient(pDC, rcInner, m_grcHot, FALSE);
    else
      pDC->FillSolidRect(rcInner, GetColor(XPCOLOR_HIGHLIGHT));
    CXTPVisualStudio2008Theme::DrawRoundedFrame(pDC, GetColor(XPCOLOR_HIGHLIGHT_BORDER), rc);
    return;
  }
  CXTPCommandBarsOffice2003Theme::DrawStateBackground(pDC, rc, bSelected, bPressed, bEnabled,
                                                      bChecked, bPopuped, barType, barPosition);
}

CSize CXTPVisualStudio2010Theme::DrawBarSeparator(CDC* pDC, CXTPCommandBar* pBar,
                                                  CXTPControl* pControl, BOOL bDraw) {
  // Takes in popup-type bars at any position. Measuring calls and null arguments go to the base
  // theme before anything is dereferenced.
  if (!bDraw || !pDC || !pBar || !pControl || pBar->GetType() != xtpBarTypePopup)
    return CXTPCommandBarsOffice2003Theme::DrawBarSeparator(pDC, pBar, pControl, bDraw);
  const CRect rc = pControl->GetRect();
  const CRect rcClient = BarClientRect(pBar);
  const COLORREF clr = m_clrSeparator.GetColor();
  if (pControl->m_bWrap) {
    // One line only, without the light companion line that the 2008 theme draws next to it.
    pDC->FillSolidRect(rc.left - 2, rcClient.top, 1, rcClient.Height(), clr);
  } else {
    // Starts one pixel before the text: a gutter width of 24 and a padding of 10 give x 33. The
    // line is drawn two rows above the control.
    const int x = GetPopupGutterWidth(pBar) + m_nPopupBarTextPadding - 1;
    pDC->FillSolidRect(x, rc.top - 2, rcClient.right - x, 1, clr);
  }
  return CSize(0, 0);
}

void CXTPVisualStudio2010Theme::FillBarBackground(CDC* pDC, CXTPCommandBar* pBar) {
  if (!pDC || !pBar) return;
  const CRect rc = BarClientRect(pBar);
  const int nPosition = pBar->GetPosition();
  // A menu bar that is not floating is filled here whether or not it is docked, so this test must
  // come before the one for docked positions.
  if (pBar->GetType() == xtpBarTypeMenuBar && nPosition != xtpBarFloating) {
    if (m_bLunaScheme) {
      // For a bar at the left or right the gradient runs across its narrow side, as it does from
      // top to bottom on a bar at the top.
      const BOOL bHorizontal =
          nPosition == xtpBarLeft || nPosition == xtpBarRight || nPosition == xtpBarPopup;
      FillGradient(pDC, rc, CXTPPaintManagerColorGradient(RGB(200, 209, 224), RGB(174, 185, 205)),
                   bHorizontal);
    } else {
      // Both ends of m_grcBar have the same colour after a refresh, so taking one end loses
      // nothing.
      pDC->FillSolidRect(rc, m_grcBar.clrDark_.GetColor());
    }
    return;
  }
  // A range test that relies on the docked positions being numbered without others between
  // xtpBarTop and xtpBarRight. Other positions fall to the base theme.
  if (nPosition >= xtpBarTop && nPosition <= xtpBarRight) {
    FillDockedBar(pDC, pBar, rc, nPosition == xtpBarLeft || nPosition == xtpBarRight);
    return;
  }
  CXTPCommandBarsOffice2003Theme::FillBarBackground(pDC, pBar);
}

void CXTPVisualStudio2010Theme::FillDockedBar(CDC* pDC, CXTPCommandBar* pBar, const CRect& rc,
                                              BOOL bVertical) {
  // Painted first so that the bar still has a background when no dock rectangle can be found.
  pDC->FillSolidRect(rc, GetColor(COLOR_BTNFACE));
  CRect rcDock;
  // The gradient is laid out over the dock's rectangle and limited to rc, so bars in the same dock
  // show parts of one continuous background.
  if (GetDockRect(pBar, rcDock)) {
    if (bVertical && (pBar->GetParent()->GetStyle() & kVs2010RightDockStyle))
      pDC->FillSolidRect(rc, m_grcBar.clrDark_.GetColor());
    else
      FillGradient(pDC,
                   CRect(rcDock.left, rcDock.top, rcDock.left + GradientWidth(rcDock),
                         rcDock.bottom),
                   m_grcBar, TRUE, &rc);
  }
  // The body's outline: lines along the bar end 3 pixels in, lines across
  // it 1 pixel in, which cuts the corners.
  const COLORREF clr = m_grcToolBar.clrDark_.GetColor();
  // For a horizontal bar of 100 by 26 at 0, 0 the long lines cover x 3 to 96 and the short ones y
  // 1 to 24. The vertical case below swaps the two insets.
  if (!bVertical) {
    pDC->FillSolidRect(rc.left + 3, rc.top, rc.Width() - 6, 1, clr);
    pDC->FillSolidRect(rc.left + 3, rc.bottom - 1, rc.Width() - 6, 1, clr);
    pDC->FillSolidRect(rc.left, rc.top + 1, 1, rc.Height() - 2, clr);
    pDC->FillSolidRect(rc.right - 1, rc.top + 1, 1, rc.Height() - 2, clr);
  } else {
    pDC->FillSolidRect(rc.left, rc.top + 3, 1, rc.Height() - 6, clr);
    pDC->FillSolidRect(rc.right - 1, rc.top + 3, 1, rc.Height() - 6, clr);
    pDC->FillSolidRect(rc.left + 1, rc.top, rc.Width() - 2, 1, clr);
    pDC->FillSolidRect(rc.left + 1, rc.bottom - 1, rc.Width() - 2, 1, clr);
  }
}
