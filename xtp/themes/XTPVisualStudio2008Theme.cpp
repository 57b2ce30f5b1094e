/*
 * Draws menus and bars in the 2005 theme's manner, with its own selection look, separators, gutter
 * and popup borders. RefreshMetrics fills the selection colours and gradients for the current
 * Windows scheme, and the drawing methods read them later, so a refresh has to come before
 * painting. Each drawing override handles a few combinations of bar type, position and state, and
 * passes the rest to the 2005 theme. DrawRoundedFrame is static and uses no theme state, so other
 * themes can call it too.
 */
#include "xtp/themes/XTPVisualStudio2008Theme.h"

#include "xtp/base/XTPColorManager.h"
#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPControl.h"
#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/common/XTPShadowManager.h"

IMPLEMENT_DYNAMIC(CXTPVisualStudio2008Theme, CXTPVisualStudio2005Theme)

namespace {

constexpr int kVs2008PopupTextGap = 10;
// Shadows also where the system's drop shadows are off.
constexpr int kVs2008ShadowsAlways = 1;

}  // namespace

CXTPVisualStudio2008Theme::CXTPVisualStudio2008Theme() {
  m_nPopupBarTextPadding = kVs2008PopupTextGap;
  // The shadow manager can be absent. The flag is added with a bitwise or, so options already set
  // are kept.
  if (m_pShadowManager)
    m_pShadowManager->SetShadowOptions(m_pShadowManager->GetShadowOptions() | kVs2008ShadowsAlways);
}

int CXTPVisualStudio2008Theme::GetMdiTabColorStyle() { return 7; }

void CXTPVisualStudio2008Theme::RefreshMetrics() {
  // The base refresh sets the gutter equal to the toolbar gradient, so the gutter colours below
  // have to come after it.
  CXTPVisualStudio2005Theme::RefreshMetrics();
  m_grcGutter.SetStandardValue(
      CXTPColorManager::MixColors(GetColor(COLOR_BTNFACE), GetColor(COLOR_WINDOW), 40),
      GetColor(COLOR_BTNFACE));
  // Defaults for schemes without a case below: a flat selection in the system highlight colour
  // with its matching text. Each case that is listed replaces all three values.
  m_grcSelection.SetStandardValue(GetColor(COLOR_HIGHLIGHT), GetColor(COLOR_HIGHLIGHT));
  m_clrSelectionBorder.SetStandardValue(GetColor(COLOR_HIGHLIGHT));
  m_clrSelectionText.SetStandardValue(GetColor(COLOR_HIGHLIGHTTEXT));

  // The cases change only what differs from the values set so far; a scheme that is not listed
  // keeps the system colours from above.
  switch (XTPColorManager()->GetCurrentTheme()) {
    case xtpSystemThemeBlue:
    // Royale shares the blue selection here, but the 2005 refresh has no branch for it, so its
    // toolbar and caption keep the defaults from there.
    case xtpSystemThemeRoyale:
      m_clrSelectionBorder.SetStandardValue(RGB(152, 181, 226));
      m_grcSelection.SetStandardValue(RGB(239, 243, 250), RGB(193, 210, 238));
      m_clrSelectionText.SetStandardValue(RGB(0, 0, 0));
      m_grcGutter.SetStandardValue(RGB(241, 241, 241), RGB(241, 241, 241));
      m_grcExpandedGutter.SetStandardValue(RGB(215, 227, 234), RGB(215, 227, 234));
      SetStandard(XPCOLOR_LABEL, RGB(221, 231, 238));
      break;
    // Toolbar, caption and highlight colours for olive already come from the 2005 refresh; only
    // the selection and the gutter are new.
    case xtpSystemThemeOlive:
      m_clrSelectionBorder.SetStandardValue(RGB(147, 160, 112));
      m_grcSelection.SetStandardValue(RGB(239, 242, 227), RGB(194, 207, 158));
      m_clrSelectionText.SetStandardValue(RGB(0, 0, 0));
      m_grcGutter.SetStandardValue(RGB(247, 246, 239), RGB(233, 230, 214));
      break;
    case xtpSystemThemeSilver:
      m_clrSelectionBorder.SetStandardValue(RGB(255, 192, 111));
      m_grcSelection.SetStandardValue(RGB(255, 246, 204), RGB(255, 194, 115));
      m_clrSelectionText.SetStandardValue(RGB(0, 0, 0));
      m_grcGutter.SetStandardValue(RGB(232, 233, 242), RGB(193, 193, 211));
      SetStandard(XPCOLOR_SEPARATOR, RGB(110, 109, 143));
      m_grcExpandedButton.SetStandardValue(RGB(232, 233, 241), RGB(192, 191, 209));
      break;
    // The longest case, because the 2005 refresh has no Aero branch: bars, toolbar, caption and
    // highlights must all be set here as well as the selection.
    case xtpSystemThemeAero:
      m_clrSelectionBorder.SetStandardValue(RGB(150, 217, 249));
      m_grcSelection.SetStandardValue(RGB(241, 248, 251), RGB(186, 228, 246));
      m_clrSelectionText.SetStandardValue(RGB(0, 0, 0));
      m_grcGutter.SetStandardValue(RGB(244, 247, 252), RGB(212, 216, 230));
      SetStandard(XPCOLOR_SEPARATOR, RGB(160, 160, 180));
      m_grcExpandedButton.SetStandardValue(RGB(255, 255, 255), RGB(118, 184, 219));
      m_grcBar.SetStandardValue(RGB(233, 236, 250), RGB(244, 247, 252));
      m_clrToolBarEdge.SetStandardValue(RGB(181, 190, 206));
      m_grcToolBar.SetStandardValue(RGB(250, 250, 253), RGB(196, 203, 219), 0.75f);
      m_clrFloatingGripper.SetStandardValue(RGB(128, 128, 128));
      m_grcExpandButton.SetStandardValue(RGB(195, 202, 218), RGB(233, 236, 250), 0.75f);
      m_clrLightGray.SetStandardValue(RGB(160, 160, 180));
      if (m_pShadowManager) m_pShadowManager->SetShadowColor(RGB(0, 0, 0));
      m_grcCaption.SetStandardValue(RGB(244, 247, 252), RGB(113, 124, 152));
      SetStandard(XPCOLOR_EDITCTRLBORDER, RGB(240, 240, 240));
      m_grcChecked.SetStandardValue(RGB(237, 248, 253), RGB(129, 192, 224));
      m_grcPushed.SetStandardValue(RGB(228, 245, 252), RGB(124, 177, 204));
      m_grcHot.SetStandardValue(RGB(237, 248, 253), RGB(129, 192, 224));
      // Makes DrawStateBackground fill a hot menu-bar item with the m_grcHot gradient set above,
      // not with the flat highlight colour.
      m_bLunaScheme = TRUE;
      SetStandard(XPCOLOR_TOOLBAR_GRIPPER, RGB(160, 160, 180));
      SetStandard(XPCOLOR_DISABLED, RGB(128, 128, 128));
      SetStandard(XPCOLOR_MENUBAR_FACE, RGB(240, 240, 240));
      SetStandard(XPCOLOR_MENUBAR_BORDER, RGB(160, 160, 160));
      SetStandard(XPCOLOR_HIGHLIGHT, RGB(182, 228, 247));
      SetStandard(XPCOLOR_HIGHLIGHT_BORDER, RGB(41, 153, 255));
      SetStandard(XPCOLOR_HIGHLIGHT_PUSHED_BORDER, RGB(41, 153, 255));
      SetStandard(XPCOLOR_HIGHLIGHT_CHECKED_BORDER, RGB(48, 127, 177));
      SetStandard(XPCOLOR_HIGHLIGHT_PUSHED, RGB(206, 237, 250));
      SetStandard(XPCOLOR_HIGHLIGHT_CHECKED, RGB(206, 237, 250));
      SetStandard(XPCOLOR_TOOLBAR_FACE, RGB(233, 236, 250));
      SetStandard(XPCOLOR_PUSHED_TEXT, RGB(0, 0, 0));
      break;
    default:
      break;
  }
}

// Draws four edge lines that stop 3 pixels short of each corner, then shapes the corners pixel by
// pixel. The line lengths assume sides of at least 6 pixels. For a 20 by 20 rectangle at 0, 0 the
// top line covers x 3 to 16.
void CXTPVisualStudio2008Theme::DrawRoundedFrame(CDC* pDC, COLORREF clr, CRect rc) {
  const int l = rc.left, t = rc.top, r = rc.right, b = rc.bottom;
  pDC->FillSolidRect(l + 3, t, r - l - 6, 1, clr);
  pDC->FillSolidRect(l + 3, b - 1, r - l - 6, 1, clr);
  pDC->FillSolidRect(l, t + 3, 1, b - t - 6, clr);
  pDC->FillSolidRect(r - 1, t + 3, 1, b - t - 6, clr);
  // Reads the pixel already on the surface, so whatever lies under the frame has to be painted
  // before this runs.
  auto blend = [&](int x, int y, double f) {
    pDC->SetPixel(x, y, CXTPDrawHelpers::BlendColors(clr, pDC->GetPixel(x, y), f));
  };
  // Corner (cx, cy), with dx and dy pointing into the rectangle.
  const struct {
    // The right and bottom corners use r - 1 and b - 1, since those edges of a CRect lie just
    // outside it.
    int x, y, dx, dy;
  } kCorners[] = {{l, t, 1, 1}, {r - 1, t, -1, 1}, {l, b - 1, 1, -1}, {r - 1, b - 1, -1, -1}};
  for (const auto& c : kCorners) {
    // For the top left corner at 0, 0 this sets pixel 1, 1 in full colour; 1, 0 and 2, 0 are
    // blended, as are 0, 1 and 0, 2. Pixel 0, 0 itself is never touched, which makes the corner
    // look cut.
    pDC->SetPixel(c.x + c.dx, c.y + c.dy, clr);
    blend(c.x + c.dx, c.y, 60.0 / 255);
    blend(c.x + 2 * c.dx, c.y, 120.0 / 255);
    blend(c.x, c.y + c.dy, 60.0 / 255);
    blend(c.x, c.y + 2 * c.dy, 120.0 / 255);
  }
}

COLORREF CXTPVisualStudio2008Theme::GetStateTextColor(BOOL bSelected, BOOL bPressed, BOOL bEnabled,
                                                      BOOL bChecked, BOOL bPopuped, int barType,
                                                      int barPosition) {
  // Only an enabled, selected, unpressed row of a real popup gets the selection text colour. A
  // disabled row can still get the selection background below, but its text colour comes from the
  // base theme.
  if (barType == xtpBarTypePopup && barPosition == xtpBarPopup && bSelected && !bPressed &&
      bEnabled)
    return m_clrSelectionText.GetColor();
  return CXTPVisualStudio2005Theme::GetStateTextColor(bSelected, bPressed, bEnabled, bChecked,
                                                      bPopuped, barType, barPosition);
}

// The branches are tried in order and the first match paints everything: popup row, hot menu-bar
// item, then a control whose popup is open. Checked and pressed states fall through to the 2005
// theme, except for a control outside popup bars with its popup open.
void CXTPVisualStudio2008Theme::DrawStateBackground(CDC* pDC, CRect rc, BOOL bSelected,
                                                    BOOL bPressed, BOOL bEnabled, BOOL bChecked,
                                                    BOOL bPopuped, int barType, int barPosition) {
  if (barType == xtpBarTypePopup && barPosition == xtpBarPopup && bSelected && !bChecked &&
      !bPressed) {
    // The gradient is kept one pixel inside the frame and drawn first. The frame then overwrites
    // the gradient's corner pixels, and its blended pixels mix with the menu background outside
    // the gradient.
    CRect rcInner = rc;
    rcInner.DeflateRect(1, 1);
    FillGradient(pDC, rcInner, m_grcSelection, FALSE);
    DrawRoundedFrame(pDC, m_clrSelectionBorder.GetColor(), rc);
    return;
  }
  if (barType == xtpBarTypeMenuBar && bSelected && bEnabled && !bChecked && !bPressed) {
    const COLORREF clrWindow = GetColor(COLOR_WINDOW);
    const COLORREF clrBorder = GetColor(XPCOLOR_HIGHLIGHT_BORDER);
    // An outer ring in the window colour that leaves out the four corner pixels, so the highlight
    // looks rounded.
    pDC->FillSolidRect(rc.left + 1, rc.top, rc.Width() - 2, 1, clrWindow);
    pDC->FillSolidRect(rc.left + 1, rc.bottom - 1, rc.Width() - 2, 1, clrWindow);
    pDC->FillSolidRect(rc.left, rc.top + 1, 1, rc.Height() - 2, clrWindow);
    pDC->FillSolidRect(rc.right - 1, rc.top + 1, 1, rc.Height() - 2, clrWindow);
    // The coloured border sits one pixel inside the light ring.
    CRect rcFrame = rc;
    rcFrame.DeflateRect(1, 1);
    pDC->Draw3dRect(rcFrame, clrBorder, clrBorder);
    // The border's corners are an even mix of border and ring colour, which softens them to match
    // the ring.
    const COLORREF clrCorner = CXTPDrawHelpers::BlendColors(clrBorder, clrWindow, 0.5);
    pDC->SetPixel(rcFrame.left, rcFrame.top, clrCorner);
    pDC->SetPixel(rcFrame.right - 1, rcFrame.top, clrCorner);
    pDC->SetPixel(rcFrame.left, rcFrame.bottom - 1, clrCorner);
    pDC->SetPixel(rcFrame.right - 1, rcFrame.bottom - 1, clrCorner);
    // Two pixels in from rc, so the fill covers neither the ring nor the border: a 30 by 20 item
    // leaves 26 by 16 to fill.
    CRect rcInside = rc;
    rcInside.DeflateRect(2, 2);
    // An open popup takes precedence over the hot look, so the item matches the expanded button
    // gradient while its menu is showing.
    if (bPopuped)
      FillGradient(pDC, rcInside, m_grcExpandedButton, FALSE);
    else if (m_bLunaScheme)
      FillGradient(pDC, rcInside, m_grcHot, FALSE);
    else
      pDC->FillSolidRect(rcInside, GetColor(XPCOLOR_HIGHLIGHT));
    return;
  }
  // A selected menu-bar item that is neither checked nor pressed has been dealt with above, so
  // this serves the remaining controls outside popup bars that have an open popup.
  if (barType != xtpBarTypePopup && bPopuped && bEnabled) {
    FillGradient(pDC, rc, m_grcExpandedButton, FALSE);
    FrameRect(pDC, rc, XPCOLOR_HIGHLIGHT_BORDER);
    return;
  }
  CXTPVisualStudio2005Theme::DrawStateBackground(pDC, rc, bSelected, bPressed, bEnabled, bChecked,
                                                 bPopuped, barType, barPosition);
}

CSize CXTPVisualStudio2008Theme::DrawBarSeparator(CDC* pDC, CXTPCommandBar* pBar,
                                                  CXTPControl* pControl, BOOL bDraw) {
  // The null tests come before the bar is used. Calls that only measure, with bDraw FALSE, also go
  // to the base theme, so the separator's size is decided there and only its look changes here.
  if (!bDraw || !pDC || !pBar || !pControl || pBar->GetType() != xtpBarTypePopup ||
      pBar->GetPosition() != xtpBarPopup)
    return CXTPVisualStudio2005Theme::DrawBarSeparator(pDC, pBar, pControl, bDraw);
  const CRect rc = pControl->GetRect();
  const CRect rcClient = BarClientRect(pBar);
  const COLORREF clr = GetColor(XPCOLOR_SEPARATOR);
  const COLORREF clrLight = GetColor(COLOR_BTNHIGHLIGHT);
  // A control that starts a new column gets a vertical line over the full client height, in the
  // two pixels to its left: dark, then light.
  if (pControl->m_bWrap) {
    pDC->FillSolidRect(rc.left - 2, rcClient.top, 1, rcClient.Height(), clr);
    pDC->FillSolidRect(rc.left - 1, rcClient.top, 1, rcClient.Height(), clrLight);
  } else {
    // The line starts beside the text, not at the gutter. With a gutter width of 24 and the
    // padding of 10, x is 33, and the line runs to the right edge of the client area. It lies in
    // the two rows above the control.
    const int x = GetPopupGutterWidth(pBar) + m_nPopupBarTextPadding - 1;
    pDC->FillSolidRect(x, rc.top - 2, rcClient.right - x, 1, clr);
    pDC->FillSolidRect(x, rc.top - 1, rcClient.right - x, 1, clrLight);
  }
  // The drawing path reports no size.
  return CSize(0, 0);
}

void CXTPVisualStudio2008Theme::AdjustExcludeRect(CRect& rc, CXTPControl* pControl, BOOL) {
  CXTPCommandBar* pParent = pControl ? pControl->GetParent() : nullptr;
  // Widens the rectangle by one pixel on the left and right for controls on a popup bar; the
  // height is unchanged. A null control or one without a parent leaves rc as it was.
  if (pParent && pParent->GetType() == xtpBarTypePopup) rc.InflateRect(1, 0);
}

// Popups get 4 pixels at the sides and 3 at the top and bottom. A null bar and all other bars are
// left to the base theme.
CRect CXTPVisualStudio2008Theme::GetBarBorders(CXTPCommandBar* pBar) {
  if (pBar && pBar->GetType() == xtpBarTypePopup && pBar->GetPosition() == xtpBarPopup)
    return CRect(4, 3, 4, 3);
  return CXTPVisualStudio2005Theme::GetBarBorders(pBar);
}

void CXTPVisualStudio2008Theme::FillPopupGutter(CDC* pDC, int x, int y, int cx, int cy,
                                                int nExpanded) {
  FillGradient(pDC, CRect(x, y, x + cx, y + cy), nExpanded ? m_grcExpandedGutter : m_grcGutter,
               TRUE);
  // The two edge lines lie outside the given width, so the gutter covers cx + 2 pixels in all:
  // with x 0 and cx 24 the gradient fills 0 to 23, and the lines are at 24 and 25.
  pDC->FillSolidRect(x + cx, y, 1, cy, GetColor(XPCOLOR_SEPARATOR));
  pDC->FillSolidRect(x + cx + 1, y, 1, cy, GetColor(COLOR_BTNHIGHLIGHT));
}
