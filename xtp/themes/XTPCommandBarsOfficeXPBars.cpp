// The Office XP bar parts: faces and borders, the popup joint, grippers,
// separators, the popup gutter, tear-off strips and resize handles.
#include <algorithm>

#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPControl.h"
#include "xtp/commandbars/XTPControlPopup.h"
#include "xtp/commandbars/XTPPopupBar.h"
#include "xtp/themes/XTPCommandBarsOfficeXPTheme.h"

namespace {

// Set on popup bars restored from a state of schema 19 or older.
constexpr DWORD kXpBarsOldPopupFlag = 0x400000;
// An index for GetColor and the frame helpers, not a size or a colour value.
constexpr int kXpFloatingFrame = 61;

// Positions come from the width and height alone, so rc must start at (0, 0), as a client
// rectangle does. For 100 x 30 and an inset of 1 the pixels are (1, 1), (98, 1), (1, 28) and (98,
// 28).
void XpBarsCornerPixels(CDC* pDC, const CRect& rc, int nInset, COLORREF clr) {
  const int w = rc.Width(), h = rc.Height();
  pDC->SetPixel(nInset, nInset, clr);
  pDC->SetPixel(w - 1 - nInset, nInset, clr);
  pDC->SetPixel(nInset, h - 1 - nInset, clr);
  pDC->SetPixel(w - 1 - nInset, h - 1 - nInset, clr);
}

}  // namespace

void CXTPCommandBarsOfficeXPTheme::FillBarBackground(CDC* pDC, CXTPCommandBar* pBar) {
  if (!pDC || !pBar) return;
  CRect rc = BarClientRect(pBar);
  const XTPBarPosition position = pBar->GetPosition();
  if (position == xtpBarFloating) {
    // The popup type is tested before flatness, so a floating menu keeps the menu face even if the
    // bar is flat.
    const int nFace = pBar->GetType() == xtpBarTypePopup ? XPCOLOR_MENUBAR_FACE
                      : IsBarFlat(pBar)                  ? COLOR_3DFACE
                                                         : XPCOLOR_TOOLBAR_FACE;
    // This frame and the one around the deflated rectangle share a colour and together make an
    // edge two pixels wide.
    FrameRect(pDC, rc, kXpFloatingFrame);
    CRect rcInner = rc;
    rcInner.DeflateRect(1, 1);
    FillAndFrame(pDC, rcInner, nFace, kXpFloatingFrame);
    // Rounds the inner corners.
    XpBarsCornerPixels(pDC, rc, 2, GetColor(kXpFloatingFrame));
    return;
  }
  if (position == xtpBarPopup) {
    FillAndFrame(pDC, rc, XPCOLOR_MENUBAR_FACE, XPCOLOR_MENUBAR_BORDER);
    // Must follow the frame, because it paints over a piece of the popup's border.
    FillPopupJoint(pDC, pBar, GetColor(XPCOLOR_TOOLBAR_FACE));
    return;
  }
  if (IsBarFlat(pBar)) {
    pDC->FillSolidRect(rc, GetColor(COLOR_3DFACE));
    return;
  }
  // The frame and the corner pixels just inside it share one colour, which makes the toolbar face
  // look rounded.
  FillAndFrame(pDC, rc, XPCOLOR_TOOLBAR_FACE, COLOR_3DFACE);
  XpBarsCornerPixels(pDC, rc, 1, GetColor(COLOR_3DFACE));
}

// Erases the popup's border where its window overlaps the control that opened it, so that button
// and menu look like one shape.
void CXTPCommandBarsOfficeXPTheme::FillPopupJoint(CDC* pDC, CXTPCommandBar* pPopupBar,
                                                  COLORREF clr) {
  auto* pPopup = dynamic_cast<CXTPPopupBar*>(pPopupBar);
  CXTPControlPopup* pControl = pPopup ? pPopup->m_pControlPopup : nullptr;
  CXTPCommandBar* pParent = pControl ? pControl->GetParent() : nullptr;
  // Submenus get no joint, since their parent bar is itself a popup.
  if (!pDC || !pParent || pParent->GetType() == xtpBarTypePopup) return;
  if (!pParent->GetSafeHwnd() || !pPopup->GetSafeHwnd()) return;

  CRect rcControl = pControl->GetRect();
  // The control and the popup belong to different windows, so the overlap is worked out in screen
  // coordinates and then converted to the popup's client area.
  pParent->ClientToScreen(&rcControl);
  CRect rcWindow;
  pPopup->GetWindowRect(&rcWindow);
  CRect rcJoint;
  if (!rcJoint.IntersectRect(rcControl, rcWindow)) return;
  pPopup->ScreenToClient(&rcJoint);
  // Trims the ends of the overlap so the border's corners stay, but leaves a side of one pixel
  // alone, which would otherwise vanish. An overlap of 60 x 1 becomes 58 x 1.
  if (rcJoint.Width() > 1) rcJoint.DeflateRect(1, 0);
  if (rcJoint.Height() > 1) rcJoint.DeflateRect(0, 1);
  pDC->FillSolidRect(rcJoint, clr);
}

void CXTPCommandBarsOfficeXPTheme::FillPopupGutter(CDC* pDC, int x, int y, int cx, int cy,
                                                   int nExpanded) {
  pDC->FillSolidRect(x, y, cx, cy,
                     GetColor(nExpanded ? XPCOLOR_MENUBAR_EXPANDED : XPCOLOR_TOOLBAR_FACE));
}

// Handles whatever leads a bar in its current position: a caption when floating, a gripper when
// docked, the gutter in a popup. The returned size is the room that part takes, and docked and
// popup bars report it whether or not they draw.
CSize CXTPCommandBarsOfficeXPTheme::DrawFloatingCaption(CDC* pDC, CXTPCommandBar* pBar,
                                                        BOOL bDraw) {
  if (!pBar) return CSize(0, 0);
  if (pBar->IsDialogBar()) return DrawBarGripper(pDC, pBar, bDraw);
  const BOOL bPaint = bDraw && pDC;
  const CRect rcClient = BarClientRect(pBar);
  const BOOL bPopupType = pBar->GetType() == xtpBarTypePopup;

  switch (pBar->GetPosition()) {
    case xtpBarFloating: {
      CSize sz = CXTPPaintManager::DrawFloatingCaption(pDC, pBar, bDraw);
      if (bPaint && bPopupType && (pBar->m_dwStyle & kXpBarsOldPopupFlag)) {
        CRect rcBorders = pBar->GetBorders();
        // The gutter starts one pixel below the caption: a top border of 3 and a caption of 15 put
        // it at 19.
        int y = rcBorders.top + sz.cy + 1;
        FillPopupGutter(pDC, rcBorders.left - 1, y, GetPopupGutterWidth(pBar),
                        rcClient.bottom - rcBorders.bottom - y, FALSE);
      }
      return sz;
    }
    case xtpBarLeft:
    case xtpBarRight:
      if (bPaint) {
        const COLORREF clr = GetColor(XPCOLOR_TOOLBAR_GRIPPER);
        // Marks sit on every second pixel and stop five short of the end, so a width of 30 gives
        // ten of them, from 5 to 23.
        for (int x = 5; x < rcClient.Width() - 5; x += 2) pDC->FillSolidRect(x, 3, 1, 3, clr);
      }
      return CSize(0, 8);
    case xtpBarTop:
    case xtpBarBottom:
      if (bPaint) {
        const COLORREF clr = GetColor(XPCOLOR_TOOLBAR_GRIPPER);
        for (int y = 5; y < rcClient.Height() - 5; y += 2) pDC->FillSolidRect(3, y, 3, 1, clr);
      }
      return CSize(6, 0);
    case xtpBarPopup:
      if (bPaint && bPopupType) {
        CRect rcBorders = pBar->GetBorders();
        FillPopupGutter(pDC, rcBorders.left - 1, rcBorders.top, GetPopupGutterWidth(pBar),
                        rcClient.Height() - rcBorders.top - rcBorders.bottom, FALSE);
      }
      return CSize(0, 0);
    default:
      return CSize(0, 0);
  }
}

CSize CXTPCommandBarsOfficeXPTheme::DrawBarGripper(CDC* pDC, CXTPCommandBar*, BOOL bDraw) {
  // The height follows the text, not the bar: a text height of 13 gives the minimum of 22, with
  // seven marks from 6 to 18, and a text height of 20 gives 24.
  const int nHeight = std::max(m_nTextHeight + 4, 22);
  if (bDraw && pDC) {
    const COLORREF clr = GetColor(XPCOLOR_TOOLBAR_GRIPPER);
    for (int y = 6; y < nHeight - 2; y += 2) pDC->FillSolidRect(3, y, 3, 1, clr);
  }
  return CSize(6, nHeight);
}

CSize CXTPCommandBarsOfficeXPTheme::DrawBarSeparator(CDC* pDC, CXTPCommandBar* pBar,
                                                     CXTPControl* pControl, BOOL bDraw) {
  const BOOL bPopup = pBar && pBar->GetType() == xtpBarTypePopup;
  // Measuring returns the gap to leave; the drawing below puts the line into that gap, before the
  // control or its row.
  if (!bDraw) return bPopup ? CSize(3, 3) : CSize(6, 6);
  if (!pDC || !pControl) return CSize(0, 0);
  const CRect rc = pControl->GetRect();
  const CRect rcRow = pControl->m_rcRow;
  const BOOL bWrap = pControl->m_bWrap;
  const COLORREF clr = GetColor(XPCOLOR_SEPARATOR);
  const XTPBarPosition position = pBar ? pBar->GetPosition() : xtpBarTop;

  if (bPopup) {
    // With m_bWrap set, the line separates whole rows or columns and is sized by m_rcRow;
    // otherwise it parts two neighbours within one.
    if (bWrap) {
      pDC->FillSolidRect(rc.left - 2, rcRow.top - 1, 1, rcRow.bottom - rcRow.top + 1, clr);
    } else {
      // Up to the control's right edge, that pixel included.
      const int x = rc.left - 1 + GetPopupGutterWidth(pBar) + m_nPopupBarTextPadding;
      // The line leaves the gutter free. With left 3, a gutter of 24 and a padding of 8 it starts
      // at 34, and for a right edge of 120 it is 87 pixels long.
      pDC->FillSolidRect(x, rc.top - 2, rc.right - x + 1, 1, clr);
    }
  } else if (position == xtpBarLeft || position == xtpBarRight) {
    if (bWrap)
      pDC->FillSolidRect(rcRow.right + 2, rcRow.top + 4, 1, rcRow.bottom - rcRow.top - 4, clr);
    else
      pDC->FillSolidRect(rcRow.left, rc.top - 4, rcRow.Width(), 1, clr);
  } else {
    if (bWrap)
      pDC->FillSolidRect(rcRow.left, rcRow.top - 4, rcRow.Width(), 1, clr);
    else
      pDC->FillSolidRect(rc.left - 4, rcRow.top, 1, rcRow.Height(), clr);
  }
  return CSize(0, 0);
}

CSize CXTPCommandBarsOfficeXPTheme::DrawTearOffHandle(CDC* pDC, CRect rc, BOOL bSelected,
                                                      BOOL bDraw) {
  if (!bDraw || !pDC) return CSize(0, 9);
  // Only the right edge and height of rc count here; the strip itself starts at (1, 1).
  CRect rcStrip(1, 1, rc.right + 1, rc.Height() + 1);
  pDC->FillSolidRect(rcStrip, GetColor(XPCOLOR_MENUBAR_FACE));
  rcStrip.DeflateRect(1, 1);
  if (bSelected)
    FillAndFrame(pDC, rcStrip, XPCOLOR_HIGHLIGHT, XPCOLOR_HIGHLIGHT_BORDER);
  else
    pDC->FillSolidRect(rcStrip, GetColor(XPCOLOR_TOOLBAR_FACE));

  const int c = rcStrip.CenterPoint().x;
  // Half the length of the grip lines, at most 16. A width of 100 gives lines of 32 pixels, a
  // width of 30 gives 10, and at 20 or less none are drawn.
  const int a = std::min(rc.Width() / 2 - 10, 16);
  if (a <= 0) return CSize(0, 9);
  if (bSelected) {
    const COLORREF clr = GetColor(XPCOLOR_HIGHLIGHT_TEXT);
    for (int y : {4, 6}) pDC->FillSolidRect(c - a, y, 2 * a, 1, clr);
  } else {
    const COLORREF clr = GetColor(XPCOLOR_TOOLBAR_GRIPPER);
    for (int y : {3, 5, 7}) pDC->FillSolidRect(c - a, y, 2 * a, 1, clr);
  }
  return CSize(0, 9);
}

void CXTPCommandBarsOfficeXPTheme::DrawResizeHandle(CDC* pDC, CRect rc, int nKind) {
  pDC->FillSolidRect(rc, GetColor(XPCOLOR_TOOLBAR_FACE));
  const COLORREF clrLight = GetColor(COLOR_WINDOW);
  const COLORREF clrDots = GetColor(XPCOLOR_TOOLBAR_GRIPPER);
  if (nKind == 2) {
    const int cx = rc.CenterPoint().x;
    // Four dots four pixels apart: around a centre of 100 they start at 92, 96, 100 and 104.
    for (int x = cx - 8; x <= cx + 4; x += 4) {
      // The light square goes first, one pixel down and right, so the dark one covers all but its
      // lower right edge and looks raised.
      pDC->FillSolidRect(x + 1, rc.top + 4, 2, 2, clrLight);
      pDC->FillSolidRect(x, rc.top + 3, 2, 2, clrDots);
    }
    return;
  }
  // One dot in the bottom right corner, one to its left and one above it form a small triangle.
  const POINT kDots[3] = {
      {rc.right - 3, rc.bottom - 3}, {rc.right - 7, rc.bottom - 3}, {rc.right - 3, rc.bottom - 7}};
  for (const POINT& pt : kDots) {
    pDC->FillSolidRect(pt.x, pt.y, 2, 2, clrLight);
    pDC->FillSolidRect(pt.x - 1, pt.y - 1, 2, 2, clrDots);
  }
}
