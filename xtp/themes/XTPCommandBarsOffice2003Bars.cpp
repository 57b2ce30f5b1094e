// The Office 2003 bar parts: gradient bars and dock bars, rounded toolbar
// bodies, the framed floating look, highlight gradients, dotted grippers,
// separators, tear-off strips, gutters and the expand buttons.
#include <algorithm>

#include "mfc/win/GdiObjects.h"
#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsFrameHook.h"
#include "xtp/commandbars/XTPControl.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPDialogBar.h"
#include "xtp/commandbars/XTPDockBar.h"
#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/themes/XTPCommandBarsOffice2003Theme.h"

namespace {

// The style bits of the right dock bar (CBRS_ALIGN_RIGHT, CBRS_BORDER_LEFT).
constexpr DWORD k2003RightDockStyle = 0x4100;
constexpr DWORD k2003TopDockStyle = CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM;
constexpr int k2003FloatingFrame = 61;

// The state values 2 and 3 count as set on their own. DrawStateBackground applies this to the
// pressed value of enabled controls and to the selected value of disabled ones.
BOOL Office2003KeyboardState(int nState) { return nState == 2 || nState == 3; }

// Popups count as vertical, so their expand button lies along the bottom like that of a side bar.
BOOL Office2003IsVertical(int nPosition) {
  return nPosition == xtpBarLeft || nPosition == xtpBarRight || nPosition == xtpBarPopup;
}

// The row of the first control that is shown and not temporary.
BOOL Office2003FirstRowRect(CXTPCommandBar* pBar, CRect& rcRow) {
  CXTPControls* pControls = pBar->GetControls();
  for (int i = 0; pControls && i < pControls->GetCount(); ++i) {
    CXTPControl* pControl = pControls->GetAt(i);
    // Hide flag 8 is masked out: flags of 8 alone still count as shown, flags of 9 do not. On
    // FALSE the caller's rectangle is left untouched.
    if ((pControl->GetHideFlags() & ~DWORD(8)) == 0 && !pControl->GetTemporary()) {
      rcRow = pControl->m_rcRow;
      return TRUE;
    }
  }
  return FALSE;
}

// Restores the DC when the scope ends, on early returns too. The methods here cut pieces out of
// the clip region, and those cuts would otherwise hide what is drawn on the same DC afterwards.
class COffice2003ClipScope {
 public:
  // m_hDC has to be declared before m_nSaved, because members are initialised in that order and
  // SaveDC reads it.
  explicit COffice2003ClipScope(CDC* pDC) : m_hDC(pDC->GetSafeHdc()), m_nSaved(::SaveDC(m_hDC)) {}
  ~COffice2003ClipScope() {
    // SaveDC returns 0 on failure, and then there is nothing to restore. Restoring to the saved
    // level also drops levels pushed later and left there.
    if (m_nSaved) ::RestoreDC(m_hDC, m_nSaved);
  }
  // A copy would restore the same saved level a second time.
  COffice2003ClipScope(const COffice2003ClipScope&) = delete;
  COffice2003ClipScope& operator=(const COffice2003ClipScope&) = delete;

 private:
  HDC m_hDC;
  int m_nSaved;
};

}  // namespace

// --- Helpers ---------------------------------------------------------------------------

void CXTPCommandBarsOffice2003Theme::FillGradient(CDC* pDC, CRect rc,
                                                  const CXTPPaintManagerColorGradient& grc,
                                                  BOOL bHorizontal, const CRect* pClip) {
  CXTPDrawHelpers helpers;
  helpers.FillGradient(pDC, rc, grc, bHorizontal, pClip);
}

void CXTPCommandBarsOffice2003Theme::DrawGradientBox(CDC* pDC, int nBorder, BOOL bHorizontal,
                                                     const CXTPPaintManagerColorGradient& grc,
                                                     CRect rc) {
  // Filled first and framed second, so the gradient does not cover the border.
  FillGradient(pDC, rc, grc, bHorizontal, &rc);
  FrameRect(pDC, rc, nBorder);
}

// Fills made afterwards skip these four pixels, which makes the rectangle look rounded. The cuts
// stay in the DC, so the caller needs a COffice2003ClipScope around them.
void CXTPCommandBarsOffice2003Theme::ExcludeCornerPixels(CDC* pDC, CRect rc) {
  pDC->ExcludeClipRect(rc.left, rc.top, rc.left + 1, rc.top + 1);
  pDC->ExcludeClipRect(rc.right - 1, rc.top, rc.right, rc.top + 1);
  pDC->ExcludeClipRect(rc.left, rc.bottom - 1, rc.left + 1, rc.bottom);
  pDC->ExcludeClipRect(rc.right - 1, rc.bottom - 1, rc.right, rc.bottom);
}

// Narrow bars show only the start of a wide gradient instead of the whole range squeezed together.
// With a full-screen width of 1920, a bar of 300 uses 960 and one of 1600 uses 1600.
int CXTPCommandBarsOffice2003Theme::GradientWidth(const CRect& rc) {
  return std::max(static_cast<int>(rc.Width()), ::GetSystemMetrics(SM_CXFULLSCREEN) / 2);
}

// Gives the parent's window rectangle in the bar's client coordinates, so a bar 200 pixels in from
// the left gets a left edge of -200. FALSE means that there is no window to line up with.
BOOL CXTPCommandBarsOffice2003Theme::GetDockRect(CXTPCommandBar* pBar, CRect& rcDock) {
  CWnd* pParent = pBar->GetSafeHwnd() ? pBar->GetParent() : nullptr;
  if (!pParent || !pParent->GetSafeHwnd()) return FALSE;
  pParent->GetWindowRect(&rcDock);
  pBar->ScreenToClient(&rcDock);
  return TRUE;
}

// Two nested frames make a border 2 pixels thick, and one more pixel inside each corner softens
// the angle. The left and top pixels are fixed at 2, so rc is expected to start at (0, 0).
void CXTPCommandBarsOffice2003Theme::DrawFloatingBorder(CDC* pDC, const CRect& rc) {
  FrameRect(pDC, rc, k2003FloatingFrame);
  CRect rcInner = rc;
  rcInner.DeflateRect(1, 1);
  FrameRect(pDC, rcInner, k2003FloatingFrame);
  const COLORREF clr = GetColor(k2003FloatingFrame);
  pDC->SetPixel(2, 2, clr);
  pDC->SetPixel(rc.right - 3, 2, clr);
  pDC->SetPixel(2, rc.bottom - 3, clr);
  pDC->SetPixel(rc.right - 3, rc.bottom - 3, clr);
}

// --- Backgrounds ------------------------------------------------------------------------

void CXTPCommandBarsOffice2003Theme::FillBarBackground(CDC* pDC, CXTPCommandBar* pBar) {
  if (!pDC || !pBar) return;
  const CRect rc = BarClientRect(pBar);
  const int nPosition = pBar->GetPosition();
  // The range test relies on the docked positions lying next to each other from xtpBarTop to
  // xtpBarRight.
  const BOOL bDocked = nPosition >= xtpBarTop && nPosition <= xtpBarRight;

  if (nPosition == xtpBarPopup) {
    FillAndFrame(pDC, rc, XPCOLOR_MENUBAR_FACE, XPCOLOR_MENUBAR_BORDER);
    // The joint goes on after the frame, which would otherwise be drawn over it.
    FillPopupJoint(pDC, pBar, GetColor(XPCOLOR_MENUBAR_FACE));
    return;
  }
  // Comes before the floating test, so a flat bar keeps the dock bar gradient when it floats and
  // only gains the border.
  if (IsBarFlat(pBar)) {
    CRect rcDock;
    // The gradient starts at the dock bar's left edge and is clipped to the bar, so the colours
    // run on without a step. A bar 200 pixels in shows the gradient from its 200th pixel.
    if (bDocked && GetDockRect(pBar, rcDock))
      FillGradient(pDC, CRect(rcDock.left, rc.top, rcDock.left + GradientWidth(rcDock), rc.bottom),
                   m_grcBar, TRUE, &rc);
    else
      FillGradient(pDC, CRect(rc.left, rc.top, rc.left + GradientWidth(rc), rc.bottom), m_grcBar,
                   TRUE, &rc);
    if (nPosition == xtpBarFloating) DrawFloatingBorder(pDC, rc);
    return;
  }
  if (nPosition == xtpBarFloating && HasThemedFloatingFrame(pBar)) {
    FillFloatingFrame(pDC, pBar, rc);
    return;
  }
  // Left for the base are positions outside the docked range and floating bars without the themed
  // frame.
  if (!bDocked) {
    CXTPCommandBarsOfficeXPTheme::FillBarBackground(pDC, pBar);
    return;
  }
  FillDockedToolBar(pDC, pBar, rc, nPosition == xtpBarLeft || nPosition == xtpBarRight);
}

// Paints from back to front: face colour, dock bar background, rounded body, then the edge line.
// The clip is narrowed between the second and third steps, so the background stays visible around
// the body.
void CXTPCommandBarsOffice2003Theme::FillDockedToolBar(CDC* pDC, CXTPCommandBar* pBar,
                                                       const CRect& rc, BOOL bVertical) {
  COffice2003ClipScope clip(pDC);
  // Remains visible round the body only when there is no dock bar to line up with.
  pDC->FillSolidRect(rc, GetColor(COLOR_BTNFACE));
  CRect rcDock;
  if (GetDockRect(pBar, rcDock)) {
    // The parent is known to exist here, as GetDockRect has just used it. Any bit of the style
    // mask is enough, and the solid dark colour matches what FillDockBarBackground paints there.
    const BOOL bRightDock = bVertical && (pBar->GetParent()->GetStyle() & k2003RightDockStyle);
    if (bRightDock)
      pDC->FillSolidRect(rc, m_grcBar.clrDark_.GetColor());
    else
      FillGradient(pDC,
                   CRect(rcDock.left, rcDock.top, rcDock.left + GradientWidth(rcDock),
                         rcDock.bottom),
                   m_grcBar, TRUE, &rc);
  }
  CRect rcRow;
  // The row limits the gradient to the first row of controls; without a shown control it covers
  // the whole bar.
  const BOOL bRow = Office2003FirstRowRect(pBar, rcRow);
  const COLORREF clrEdge = m_clrToolBarEdge.GetColor();
  if (!bVertical) {
    // The body's left end and corners show the dock bar's gradient.
    pDC->ExcludeClipRect(rc.left, rc.top, rc.left + 3, rc.bottom);
    // The corners are those of the body, which begins after the 3 columns cut off above and lies
    // one pixel inside the top and bottom.
    ExcludeCornerPixels(pDC, CRect(rc.left + 3, rc.top + 1, rc.right, rc.bottom - 1));
    // In a bar 50 high whose first row ends at 24, the gradient runs from 1 to 25, the dark end
    // colour fills 25 to 49 and the edge line takes row 49.
    const CRect rcBody(rc.left, rc.top + 1, rc.right, bRow ? rcRow.bottom + 1 : rc.bottom);
    FillGradient(pDC, rcBody, m_grcToolBar, FALSE);
    if (rcBody.bottom < rc.bottom - 1)
      pDC->FillSolidRect(rc.left, rcBody.bottom, rc.Width(), rc.bottom - 1 - rcBody.bottom,
                         m_grcToolBar.clrDark_.GetColor());
    // The line stops short at both ends to follow the rounded corners: in a bar 100 wide it runs
    // from 5 to 98.
    pDC->FillSolidRect(rc.left + 5, rc.bottom - 1, rc.Width() - 7, 1, clrEdge);
  } else {
    // The same shape turned by a quarter: the first 3 rows are left to the dock bar, and the edge
    // line stands on the right.
    pDC->ExcludeClipRect(rc.left, rc.top, rc.right, rc.top + 3);
    ExcludeCornerPixels(pDC, CRect(rc.left + 1, rc.top + 3, rc.right - 1, rc.bottom));
    const CRect rcBody(rc.left + 1, rc.top, bRow ? rcRow.right + 1 : rc.right, rc.bottom);
    FillGradient(pDC, rcBody, m_grcToolBar, TRUE);
    pDC->FillSolidRect(rc.right - 1, rc.top + 5, 1, rc.Height() - 7, clrEdge);
  }
}

// Fills everything with the face colour, which stays visible as the caption, and then lays the
// toolbar gradient below it.
void CXTPCommandBarsOffice2003Theme::FillFloatingFrame(CDC* pDC, CXTPCommandBar* pBar,
                                                       const CRect& rc) {
  pDC->FillSolidRect(rc, GetColor(XPCOLOR_TOOLBAR_FACE));
  DrawFloatingBorder(pDC, rc);
  CFont* pOld = pDC->SelectObject(&m_fontSmCaption);
  const int h = static_cast<int>(pDC->GetTextExtent(L" ").cy);
  pDC->SelectObject(pOld);
  // The area starts below the caption, whose height is at least 15 as in the themed look: a text
  // height of 13 gives a top of 3 + 15 = 18.
  const CRect rcArea(rc.left + 3, rc.top + 3 + std::max(h, 15), rc.right - 3, rc.bottom - 3);

  // One band per row of controls.
  int nTop = rcArea.top;
  CXTPControls* pControls = pBar->GetControls();
  for (int i = 0; pControls && i < pControls->GetCount(); ++i) {
    CXTPControl* pControl = pControls->GetAt(i);
    // A band ends where a shown control wraps onto a lower row. The comparison with nTop skips
    // further wraps on the same row, which would give empty bands. With an area top of 18 and a
    // wrap at 44, the bands are 18 to 44 and 44 to the bottom.
    if (!pControl->m_bWrap || pControl->GetHideFlags() != 0 || pControl->m_rcRow.top <= nTop)
      continue;
    FillGradient(pDC, CRect(rcArea.left, nTop, rcArea.right, pControl->m_rcRow.top), m_grcToolBar,
                 FALSE);
    nTop = pControl->m_rcRow.top;
  }
  // The last row has no wrap after it, so its band is drawn here. A bar with one row gets only
  // this one.
  FillGradient(pDC, CRect(rcArea.left, nTop, rcArea.right, rcArea.bottom), m_grcToolBar, FALSE);
  const COLORREF clr = GetColor(k2003FloatingFrame);
  pDC->SetPixel(2, 2, clr);
  pDC->SetPixel(rc.right - 3, 2, clr);
  pDC->SetPixel(2, rc.bottom - 3, clr);
  pDC->SetPixel(rc.right - 3, rc.bottom - 3, clr);
}

void CXTPCommandBarsOffice2003Theme::FillDockBarBackground(CDC* pDC, CWnd* pDockBar) {
  if (!pDC || !pDockBar) return;
  CRect rc;
  pDockBar->GetClientRect(&rc);
  const DWORD dwStyle = pDockBar->GetStyle();
  if (dwStyle & k2003TopDockStyle) {
    // Any other kind of window has no command bars to ask, so it skips the glass test and gets a
    // painted background.
    auto* pXtpDockBar = dynamic_cast<CXTPDockBar*>(pDockBar);
    CXTPCommandBars* pCommandBars = pXtpDockBar ? pXtpDockBar->GetCommandBars() : nullptr;
    CXTPCommandBarsFrameHook* pHook = pCommandBars ? pCommandBars->GetFrameHook() : nullptr;
    // The composited frame shows black as glass.
    if (pHook && pHook->IsDwmEnabled() && pHook->IsCaptionComposited()) {
      pDC->FillSolidRect(rc, RGB(0, 0, 0));
      return;
    }
  }
  // The right dock bar lies where the gradient has reached its dark end, so it is filled with that
  // colour alone.
  if (dwStyle & k2003RightDockStyle) {
    pDC->FillSolidRect(rc, m_grcBar.clrDark_.GetColor());
    return;
  }
  // The same start and width as for the bars in FillBarBackground. The two have to agree, or the
  // bars stand out from the dock bar.
  FillGradient(pDC, CRect(rc.left, rc.top, rc.left + GradientWidth(rc), rc.bottom), m_grcBar, TRUE,
               &rc);
}

void CXTPCommandBarsOffice2003Theme::FillPopupGutter(CDC* pDC, int x, int y, int cx, int cy,
                                                     int nExpanded) {
  // Rows with nExpanded set get their own gradient, which sets them apart from the rest of the
  // menu.
  FillGradient(pDC, CRect(x, y, x + cx, y + cy), nExpanded ? m_grcExpandedGutter : m_grcGutter,
               TRUE);
}

// --- Control states ---------------------------------------------------------------------

void CXTPCommandBarsOffice2003Theme::DrawStateBackground(CDC* pDC, CRect rc, BOOL bSelected,
                                                         BOOL bPressed, BOOL bEnabled,
                                                         BOOL bChecked, BOOL bPopuped, int barType,
                                                         int barPosition) {
  // An open popup wins over all other states, disabled included. The menu border colour makes the
  // button and its menu look like one shape.
  if (bPopuped) {
    FillGradient(pDC, rc, m_grcExpandedButton, FALSE);
    FrameRect(pDC, rc, XPCOLOR_MENUBAR_BORDER);
    return;
  }
  // Menus, schemes without gradients and positions outside the range from top to floating keep the
  // flat Office XP highlight. Popuped is passed as FALSE because it was dealt with above.
  if (!m_bLunaScheme || barType == xtpBarTypePopup || barPosition < xtpBarTop ||
      barPosition > xtpBarFloating) {
    CXTPCommandBarsOfficeXPTheme::DrawStateBackground(pDC, rc, bSelected, bPressed, bEnabled,
                                                      bChecked, FALSE, barType, barPosition);
    return;
  }
  // The gradient runs across the bar: top to bottom on horizontal bars, left to right on side
  // bars.
  const BOOL bHorizontal = barPosition == xtpBarLeft || barPosition == xtpBarRight;
  auto hot = [&] { DrawGradientBox(pDC, XPCOLOR_HIGHLIGHT_BORDER, bHorizontal, m_grcHot, rc); };
  auto pushed = [&] {
    DrawGradientBox(pDC, XPCOLOR_HIGHLIGHT_PUSHED_BORDER, bHorizontal, m_grcPushed, rc);
  };
  if (bEnabled) {
    // Check value 1 has a gradient of its own, value 2 a plain face with a border, and selection
    // turns either into the pushed look. A press skips both and is judged below.
    if (bChecked == 1 && !bPressed) {
      if (bSelected)
        pushed();
      else
        DrawGradientBox(pDC, XPCOLOR_HIGHLIGHT_CHECKED_BORDER, bHorizontal, m_grcChecked, rc);
    } else if (bChecked == 2 && !bPressed) {
      if (bSelected)
        pushed();
      else
        FillAndFrame(pDC, rc, XPCOLOR_3DFACE, XPCOLOR_HIGHLIGHT_PUSHED_BORDER);
    } else if (Office2003KeyboardState(bPressed) || (bSelected && bPressed)) {
      // Pressed 1 needs the selection to look pushed, so dragging off a held button drops it back
      // to hot. Pressed 2 or 3 is pushed in either case.
      pushed();
    } else if (bSelected || bPressed) {
      hot();
    }
    // A control that is neither checked, selected nor pressed paints nothing.
    return;
  }
  // A disabled control ignores a selected value of 1 and shows at most its check. Values 2 and 3
  // still highlight it, so it can be seen in keyboard navigation.
  if (!Office2003KeyboardState(bSelected)) {
    if (bChecked) DrawGradientBox(pDC, 58, bHorizontal, m_grcChecked, rc);
    return;
  }
  DrawGradientBox(pDC, XPCOLOR_HIGHLIGHT_PUSHED_BORDER, bHorizontal,
                  bChecked ? m_grcPushed : m_grcHot, rc);
}

// --- Grippers, separators, borders ------------------------------------------------------

CSize CXTPCommandBarsOffice2003Theme::DrawFloatingCaption(CDC* pDC, CXTPCommandBar* pBar,
                                                          BOOL bDraw) {
  if (!pBar) return CSize(0, 0);
  if (pBar->IsDialogBar()) return DrawBarGripper(pDC, pBar, bDraw);
  const int nPosition = pBar->GetPosition();
  // Only docked bars have the dotted gripper. Captions of floating bars and popups come from the
  // base.
  if (nPosition == xtpBarFloating || nPosition == xtpBarPopup)
    return CXTPCommandBarsOfficeXPTheme::DrawFloatingCaption(pDC, pBar, bDraw);
  const CRect rc = BarClientRect(pBar);
  const COLORREF clrLight = GetColor(COLOR_WINDOW);
  const COLORREF clrDots = GetColor(XPCOLOR_TOOLBAR_GRIPPER);
  if (nPosition == xtpBarTop || nPosition == xtpBarBottom) {
    // The gripper's room is reported only when measuring; the drawing calls return zero, so their
    // result is no use for layout.
    if (!bDraw || !pDC) return CSize(6, 0);
    const int nEnd = rc.Height() - 7;
    // A bar less than 13 pixels high has no room for a dot.
    if (nEnd < 6) return CSize(0, 0);
    // In a bar 27 high nEnd is 20, so the dark dots start at y 5, 9, 13 and 17.
    for (int y = 8; y - 3 < nEnd; y += 4) {
      // The light square goes first, one pixel right and down, so the dark one covers most of it
      // and leaves a bright rim.
      if (!m_bNoGripperHighlight) pDC->FillSolidRect(7, y - 2, 2, 2, clrLight);
      pDC->FillSolidRect(6, y - 3, 2, 2, clrDots);
    }
    return CSize(0, 0);
  }
  if (nPosition == xtpBarLeft || nPosition == xtpBarRight) {
    if (!bDraw || !pDC) return CSize(0, 9);
    // The same spacing along the width, with the dots laid side by side at the top of the bar.
    for (int x = 8; x - 3 < rc.Width() - 7; x += 4) {
      if (!m_bNoGripperHighlight) pDC->FillSolidRect(x - 2, 7, 2, 2, clrLight);
      pDC->FillSolidRect(x - 3, 6, 2, 2, clrDots);
    }
    return CSize(0, 0);
  }
  return CSize(0, 0);
}

CSize CXTPCommandBarsOffice2003Theme::DrawBarGripper(CDC* pDC, CXTPCommandBar* pBar, BOOL bDraw) {
  // The strip follows the font but is at least 25: a text height of 16 gives 25, one of 22 gives
  // 28.
  const int nHeight = std::max(25, m_nTextHeight + 6);
  if (!bDraw || !pDC || !pBar) return CSize(8, nHeight);
  CRect rc = BarClientRect(pBar);
  rc.DeflateRect(3, 3);
  // The bottom is set from the top after the inset, so the strip keeps its height whatever the
  // height of the bar.
  rc.bottom = rc.top + nHeight;
  // Only a dialog bar can be active. It shows this with the checked colour in place of the toolbar
  // gradient.
  auto* pDialogBar = dynamic_cast<CXTPDialogBar*>(pBar);
  if (pDialogBar && pDialogBar->IsActive()) {
    if (m_bLunaScheme)
      FillGradient(pDC, rc, m_grcChecked, FALSE);
    else
      pDC->FillSolidRect(rc, GetColor(XPCOLOR_HIGHLIGHT_CHECKED));
  } else {
    FillGradient(pDC, rc, m_grcToolBar, FALSE);
  }
  const COLORREF clrLight = GetColor(COLOR_WINDOW);
  const COLORREF clrDots = GetColor(XPCOLOR_TOOLBAR_GRIPPER);
  // With the top at 3 and a height of 25, the dots start at y 7, 11, 15 and 19.
  for (int y = rc.top + 4; y < rc.bottom - 5; y += 4) {
    pDC->FillSolidRect(6, y + 1, 2, 2, clrLight);
    pDC->FillSolidRect(5, y, 2, 2, clrDots);
  }
  return CSize(8, nHeight);
}

CSize CXTPCommandBarsOffice2003Theme::DrawBarSeparator(CDC* pDC, CXTPCommandBar* pBar,
                                                       CXTPControl* pControl, BOOL bDraw) {
  if (!pBar) return CSize(0, 0);
  const int nPosition = pBar->GetPosition();
  const BOOL bPopupType = pBar->GetType() == xtpBarTypePopup;
  // The layouts measure without a control; they need the gap all the same.
  if (!bDraw) {
    // A floating toolbar reserves 6 pixels, enough for the line that is drawn 4 pixels before the
    // control.
    if (nPosition == xtpBarFloating && !bPopupType) return CSize(6, 0);
    return CXTPCommandBarsOfficeXPTheme::DrawBarSeparator(pDC, pBar, pControl, FALSE);
  }
  if (!pDC || !pControl) return CSize(0, 0);
  const BOOL bRowBars = nPosition == xtpBarTop || nPosition == xtpBarBottom ||
                        (nPosition == xtpBarFloating && !bPopupType);
  const BOOL bColumnBars = nPosition == xtpBarLeft || nPosition == xtpBarRight;
  // Popups, torn off or not, have menu separators, which the base draws.
  if (!bRowBars && !bColumnBars)
    return CXTPCommandBarsOfficeXPTheme::DrawBarSeparator(pDC, pBar, pControl, TRUE);

  const CRect rc = pControl->GetRect();
  const CRect rr = pControl->m_rcRow;
  const int d = m_nSeparatorInset;
  const COLORREF clr = GetColor(XPCOLOR_SEPARATOR);
  const COLORREF clrLight = GetColor(COLOR_BTNHIGHLIGHT);
  // Draws a dark line and a light one moved by a pixel right and down, which looks engraved. Both
  // have the same length, so the light one ends a pixel lower.
  auto vertical = [&](int x, int y1, int y2) {
    pDC->FillSolidRect(x, y1, 1, y2 - y1, clr);
    if (!m_bNoSeparatorHighlight) pDC->FillSolidRect(x + 1, y1 + 1, 1, y2 - y1, clrLight);
  };
  auto horizontal = [&](int y, int x1, int x2) {
    pDC->FillSolidRect(x1, y, x2 - x1, 1, clr);
    if (!m_bNoSeparatorHighlight) pDC->FillSolidRect(x1 + 1, y + 1, x2 - x1, 1, clrLight);
  };
  if (bRowBars) {
    // A wrapped control starts a new row, so its line lies in the gap above that row. Otherwise it
    // stands left of the control: for a left edge of 50 the dark line is at 46 and the light one
    // at 47, inside the gap of 44 to 50.
    if (pControl->m_bWrap)
      horizontal(rr.top - 4, rr.left + d, rr.right);
    else
      vertical(rc.left - 4, rr.top + d, rr.bottom - d);
  } else {
    // On side bars a wrap starts a new column, so the directions are swapped and the wrapped line
    // stands to the right of the row rectangle.
    if (pControl->m_bWrap)
      vertical(rr.right + 2, rr.top + d, rr.bottom - d);
    else
      horizontal(rc.top - 4, rr.left + d, rr.right - d);
  }
  return CSize(0, 0);
}

CRect CXTPCommandBarsOffice2003Theme::GetBarBorders(CXTPCommandBar* pBar) {
  const int nPosition = pBar ? pBar->GetPosition() : xtpBarNone;
  // Horizontal bars have 2 more pixels on the left, where FillDockedToolBar leaves the first 3
  // columns to the dock bar. A null bar gets the even border.
  return nPosition == xtpBarTop || nPosition == xtpBarBottom ? CRect(4, 2, 2, 2)
                                                             : CRect(2, 2, 2, 2);
}

CSize CXTPCommandBarsOffice2003Theme::DrawTearOffHandle(CDC* pDC, CRect rc, BOOL bSelected,
                                                        BOOL bDraw) {
  if (!bDraw || !pDC) return CSize(0, 9);
  // The strip always starts at (1, 1); only the right edge and the height are taken from rc.
  CRect rcStrip(1, 1, rc.right + 1, rc.Height() + 1);
  pDC->FillSolidRect(rcStrip, GetColor(XPCOLOR_MENUBAR_FACE));
  rcStrip.DeflateRect(1, 1);
  if (bSelected)
    FillAndFrame(pDC, rcStrip, XPCOLOR_HIGHLIGHT, XPCOLOR_HIGHLIGHT_BORDER);
  else
    pDC->FillSolidRect(rcStrip, m_clrTearOff.GetColor());
  const int c = rcStrip.CenterPoint().x;
  // Half the length of the dotted line, at most 32. A width of 120 gives 32 and so 16 dots, a
  // width of 60 gives 20 and 10 dots, and a width of 20 or less gives none.
  const int a = std::min(static_cast<int>(rc.Width()) / 2 - 10, 32);
  const COLORREF clrLight = GetColor(COLOR_BTNHIGHLIGHT);
  const COLORREF clrDots = GetColor(XPCOLOR_TOOLBAR_GRIPPER);
  for (int x = c - a; x < c + a; x += 4) {
    pDC->FillSolidRect(x - 2, 5, 2, 2, clrLight);
    pDC->FillSolidRect(x - 3, 4, 2, 2, clrDots);
  }
  return CSize(0, 9);
}

// --- Expand buttons ---------------------------------------------------------------------

void CXTPCommandBarsOffice2003Theme::DrawExpandGlyphs(CDC* pDC, BOOL bVertical,
                                                      BOOL bHiddenControls, COLORREF clr,
                                                      CRect rc) {
  // Draws a short line with a small triangle near the outer end of the button, and two more small
  // triangles at the other end when controls are hidden. The caller runs it twice, once for the
  // light shadow.
  const CPoint c = rc.CenterPoint();
  if (!bVertical) {
    pDC->FillSolidRect(c.x - 2, rc.bottom - 10, 5, 1, clr);
    FillTriangle(pDC, clr, CPoint(c.x - 2, rc.bottom - 7), CPoint(c.x + 2, rc.bottom - 7),
                 CPoint(c.x, rc.bottom - 5));
    if (bHiddenControls) {
      // The pair stands 4 pixels apart, at 3 and 7 from the left edge.
      for (int dx : {0, 4})
        FillTriangle(pDC, clr, CPoint(rc.left + 3 + dx, rc.top + 5),
                     CPoint(rc.left + 4 + dx, rc.top + 6), CPoint(rc.left + 3 + dx, rc.top + 7));
    }
    return;
  }
  // The same glyphs turned on their side: the triangle points right and the pair stands one above
  // the other at the left.
  pDC->FillSolidRect(rc.right - 10, c.y - 2, 1, 5, clr);
  FillTriangle(pDC, clr, CPoint(rc.right - 5, c.y), CPoint(rc.right - 7, c.y - 2),
               CPoint(rc.right - 7, c.y + 2));
  if (bHiddenControls) {
    for (int dy : {0, 4})
      FillTriangle(pDC, clr, CPoint(rc.left + 5, rc.top + 3 + dy),
                   CPoint(rc.left + 6, rc.top + 4 + dy), CPoint(rc.left + 7, rc.top + 3 + dy));
  }
}

// pParam changes its meaning with bDraw: a CSize with the bar's size when placing the button, a
// BOOL for hidden controls when drawing it. A caller that mixes them up makes the cast read the
// wrong type.
CSize CXTPCommandBarsOffice2003Theme::DrawExpandButton(CDC* pDC, CXTPControl* pControl,
                                                       CXTPCommandBar* pBar, BOOL bDraw,
                                                       void* pParam) {
  const BOOL bVertical = pBar && Office2003IsVertical(pBar->GetPosition());
  if (!bDraw) {
    const CSize sz = pParam ? *static_cast<CSize*>(pParam) : CSize(0, 0);
    // The button is a 12-pixel strip at the end of the bar: a size of 200 by 26 gives (188, 1,
    // 200, 26), and a vertical 26 by 200 gives (0, 188, 26, 200).
    pControl->SetRect(bVertical ? CRect(0, sz.cy - 12, sz.cx, sz.cy)
                                : CRect(sz.cx - 12, 1, sz.cx, sz.cy));
    // The button has placed itself through SetRect, so it returns no size.
    return CSize(0, 0);
  }
  if (!pDC) return CSize(0, 0);
  const CRect rc = pControl->GetRect();
  COffice2003ClipScope clip(pDC);
  if (!bVertical) {
    pDC->ExcludeClipRect(rc.right - 1, rc.top, rc.right, rc.top + 1);
    pDC->ExcludeClipRect(rc.right - 1, rc.bottom - 1, rc.right, rc.bottom);
    // Leaves out the inner column except for its first and last pixel, so the button seems to wrap
    // round the rounded end of the toolbar body. The two cuts before it round the outer corners.
    pDC->ExcludeClipRect(rc.left, rc.top + 1, rc.left + 1, rc.bottom - 1);
  } else {
    pDC->ExcludeClipRect(rc.left, rc.bottom - 1, rc.left + 1, rc.bottom);
    pDC->ExcludeClipRect(rc.right - 1, rc.bottom - 1, rc.right, rc.bottom);
    pDC->ExcludeClipRect(rc.left + 1, rc.top, rc.right - 1, rc.top + 1);
  }
  const BOOL bPopuped = IsControlPopuped(pControl);
  const BOOL bSelected = pControl->GetSelected() != 0;
  // An open popup wins over hot. Only the normal look has a gradient in every scheme; the others
  // fall back to solid colours outside Luna.
  if (bPopuped) {
    if (m_bLunaScheme)
      FillGradient(pDC, rc, m_grcPushed, bVertical);
    else
      pDC->FillSolidRect(rc, GetColor(XPCOLOR_HIGHLIGHT_CHECKED));
  } else if (bSelected) {
    if (m_bLunaScheme)
      FillGradient(pDC, rc, m_grcHot, bVertical);
    else
      pDC->FillSolidRect(rc, GetColor(XPCOLOR_HIGHLIGHT));
  } else {
    FillGradient(pDC, rc, m_grcExpandButton, bVertical);
  }
  // Highlight text is used only on the hot background. An open button keeps the toolbar text
  // colour.
  const COLORREF clr = GetColor(bSelected && !bPopuped ? XPCOLOR_HIGHLIGHT_TEXT
                                                       : XPCOLOR_TOOLBAR_TEXT);
  const BOOL bHidden = pParam && *static_cast<BOOL*>(pParam);
  CRect rcShadow = rc;
  rcShadow.OffsetRect(1, 1);
  // The light copy, one pixel right and down, goes first so that the coloured glyphs lie on top.
  DrawExpandGlyphs(pDC, bVertical, bHidden, GetColor(COLOR_BTNHIGHLIGHT), rcShadow);
  DrawExpandGlyphs(pDC, bVertical, bHidden, clr, rc);
  return CSize(0, 0);
}

CSize CXTPCommandBarsOffice2003Theme::DrawSpecialButton(CDC* pDC, int nKind, CXTPControl* pControl,
                                                        CXTPCommandBar* pBar, BOOL bDraw,
                                                        void* pParam) {
  // The expand button is placed through its control, so without one even this kind goes to the
  // base.
  if (nKind == 0 && pControl) return DrawExpandButton(pDC, pControl, pBar, bDraw, pParam);
  if (nKind != 1 || !pControl)
    return CXTPCommandBarsOfficeXPTheme::DrawSpecialButton(pDC, nKind, pControl, pBar, bDraw,
                                                           pParam);
  if (bDraw && pDC) {
    DrawControlStateBackground(pDC, pControl);
    const CRect rc = pControl->GetRect();
    const int cx = rc.CenterPoint().x;
    // The image is optional; without the list only the lines below appear. It is drawn first so
    // that they lie on it.
    if (m_hGlyphs) ::ImageList_Draw(m_hGlyphs, 0, pDC->GetSafeHdc(), cx - 7, rc.top + 1, ILD_NORMAL);
    CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
    CPen* pOld = pDC->SelectObject(&pen);
    // Four V-shaped lines in two pairs, each pair one pixel apart, make two thick chevrons
    // pointing down. LineTo leaves out its last point, so the right arm aims one step further to
    // end level with the left.
    for (int y : {rc.top + 5, rc.top + 6, rc.top + 9, rc.top + 10}) {
      pDC->MoveTo(cx - 2, y);
      pDC->LineTo(cx, y + 2);
      pDC->LineTo(cx + 3, y - 1);
    }
    // The pen is destroyed at the end of the block and must not still be selected then.
    pDC->SelectObject(pOld);
  }
  return CSize(0, 18);
}
