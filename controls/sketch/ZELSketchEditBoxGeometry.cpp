/*
 * Works out from plain rectangles where the editor's toolbar goes, how a position change is
 * limited and what a point on the box means to the mouse. The functions keep no state: the margins
 * and side that SketchEditToolbarLayout returns are stored by the caller and handed back to
 * SketchEditHitTest. Button offsets, strip and tab length describe one shape and have to change
 * together.
 */
#include "controls/sketch/ZELSketchEditBoxGeometry.h"

namespace {

// The first step is 22 and the others 18, which leaves room for the separator line after the font
// button.
constexpr int kButtonOffsets[4] = {4, 26, 44, 62};
constexpr int kCorner = 6;

}  // namespace

SKETCH_EDIT_TOOLBAR SketchEditToolbarLayout(const RECT& rc, const RECT& rcCanvas) {
  SKETCH_EDIT_TOOLBAR t = {};
  t.rcMargins = {SKETCH_EDIT_MARGIN, SKETCH_EDIT_MARGIN, SKETCH_EDIT_MARGIN, SKETCH_EDIT_MARGIN};
  const int w = rc.right - rc.left;
  const int h = rc.bottom - rc.top;
  // The first side with room wins, and one pixel is enough. If rc reaches all four canvas edges,
  // the side stays NONE and the button positions stay zero.
  if (rc.top > rcCanvas.top) {
    t.nSide = SKETCH_EDIT_TOOLBAR_TOP;
    t.rcMargins.top += SKETCH_EDIT_TOOLBAR_STRIP;
  } else if (rc.bottom < rcCanvas.bottom) {
    t.nSide = SKETCH_EDIT_TOOLBAR_BOTTOM;
    t.rcMargins.bottom += SKETCH_EDIT_TOOLBAR_STRIP;
  } else if (rc.left > rcCanvas.left) {
    t.nSide = SKETCH_EDIT_TOOLBAR_LEFT;
    t.rcMargins.left += SKETCH_EDIT_TOOLBAR_STRIP;
  } else if (rc.right < rcCanvas.right) {
    t.nSide = SKETCH_EDIT_TOOLBAR_RIGHT;
    t.rcMargins.right += SKETCH_EDIT_TOOLBAR_STRIP;
  }
  for (int i = 0; i < 4; ++i) {
    const int k = kButtonOffsets[i];
    switch (t.nSide) {
      case SKETCH_EDIT_TOOLBAR_TOP:
        t.aButtons[i] = {k, 4};
        break;
      case SKETCH_EDIT_TOOLBAR_BOTTOM:
        // Counted from the far edge: a box 100 high puts the buttons at y 81.
        t.aButtons[i] = {k, h - 19};
        break;
      case SKETCH_EDIT_TOOLBAR_LEFT:
        t.aButtons[i] = {4, k};
        break;
      case SKETCH_EDIT_TOOLBAR_RIGHT:
        t.aButtons[i] = {w - 20, k};
        break;
      default:
        break;
    }
  }
  return t;
}

void SketchEditClampPosition(WINDOWPOS& wp, const RECT& rcCurrent, const RECT& rcCanvas) {
  const bool bMove = (wp.flags & SWP_NOMOVE) == 0;
  bool bSize = (wp.flags & SWP_NOSIZE) == 0;
  if (bMove) {
    // A move alone that would cross the canvas's left or top edge becomes a
    // resize too, so that the far edges stay where they were.
    if (!bSize && (wp.x < rcCanvas.left || wp.y < rcCanvas.top)) {
      wp.cx = rcCurrent.right - rcCurrent.left;
      wp.cy = rcCurrent.bottom - rcCurrent.top;
      wp.flags &= ~static_cast<UINT>(SWP_NOSIZE);
      bSize = true;
    }
    // With the canvas's left edge at 0, x -10 and width 100 become x 0 and width 90, so the right
    // edge stays at 90.
    if (wp.x < rcCanvas.left) {
      wp.cx -= rcCanvas.left - wp.x;
      wp.x = rcCanvas.left;
    }
    if (wp.y < rcCanvas.top) {
      wp.cy -= rcCanvas.top - wp.y;
      wp.y = rcCanvas.top;
    }
  }
  if (!bSize) return;
  // Under SWP_NOMOVE x and y carry no position (GrowToText passes zeros), so the present corner is
  // used.
  const int left = bMove ? wp.x : rcCurrent.left;
  const int top = bMove ? wp.y : rcCurrent.top;
  if (left + wp.cx > rcCanvas.right) wp.cx = rcCanvas.right - left;
  if (top + wp.cy > rcCanvas.bottom) wp.cy = rcCanvas.bottom - top;
  // The minimum comes last and so wins over the canvas: with 60 pixels left, the width is still
  // 82.
  if (wp.cx < SKETCH_EDIT_MIN_WIDTH) wp.cx = SKETCH_EDIT_MIN_WIDTH;
  if (wp.cy < SKETCH_EDIT_MIN_HEIGHT) wp.cy = SKETCH_EDIT_MIN_HEIGHT;
}

LRESULT SketchEditHitTest(POINT pt, const RECT& w, const RECT& m, int nSide) {
  const bool bLeft = pt.x <= w.left + m.left;
  const bool bRight = pt.x >= w.right - m.right;
  const bool bTop = pt.y <= w.top + m.top;
  const bool bBottom = pt.y >= w.bottom - m.bottom;
  // The toolbar side's band: the buttons' tab, then the strip the canvas
  // shows through, then the border.
  bool bInToolbarBand = false;
  bool bInTab = false;
  bool bInStrip = false;
  switch (nSide) {
    case SKETCH_EDIT_TOOLBAR_TOP:
      bInToolbarBand = bTop;
      bInTab = pt.x <= w.left + SKETCH_EDIT_TAB_LENGTH;
      bInStrip = pt.y < w.top + SKETCH_EDIT_TOOLBAR_STRIP;
      break;
    case SKETCH_EDIT_TOOLBAR_BOTTOM:
      bInToolbarBand = bBottom;
      bInTab = pt.x <= w.left + SKETCH_EDIT_TAB_LENGTH;
      bInStrip = pt.y >= w.bottom - SKETCH_EDIT_TOOLBAR_STRIP;
      break;
    case SKETCH_EDIT_TOOLBAR_LEFT:
      bInToolbarBand = bLeft;
      bInTab = pt.y <= w.top + SKETCH_EDIT_TAB_LENGTH;
      bInStrip = pt.x < w.left + SKETCH_EDIT_TOOLBAR_STRIP;
      break;
    case SKETCH_EDIT_TOOLBAR_RIGHT:
      bInToolbarBand = bRight;
      bInTab = pt.y <= w.top + SKETCH_EDIT_TAB_LENGTH;
      bInStrip = pt.x >= w.right - SKETCH_EDIT_TOOLBAR_STRIP;
      break;
    default:
      break;
  }
  // Tested before the borders, or the tab would act as a resizing edge. For a 200 x 100 box at (0,
  // 0) with the toolbar on top, (50, 10) is client, (150, 10) goes through to the control, and
  // (150, 21) falls past both tests and becomes HTTOP.
  if (bInToolbarBand) {
    if (bInTab) return HTCLIENT;
    if (bInStrip) return HTTRANSPARENT;
  }
  const bool bNearTop = pt.y <= w.top + m.top + kCorner;
  const bool bNearBottom = pt.y >= w.bottom - m.bottom - kCorner;
  const bool bNearLeft = pt.x <= w.left + m.left + kCorner;
  const bool bNearRight = pt.x >= w.right - m.right - kCorner;
  // Corners reach 6 pixels past the margin: in that same box (2, 28) is HTTOPLEFT and (2, 40) is
  // HTLEFT.
  if (bLeft) return bNearTop ? HTTOPLEFT : bNearBottom ? HTBOTTOMLEFT : HTLEFT;
  if (bRight) return bNearTop ? HTTOPRIGHT : bNearBottom ? HTBOTTOMRIGHT : HTRIGHT;
  if (bTop) return bNearLeft ? HTTOPLEFT : bNearRight ? HTTOPRIGHT : HTTOP;
  if (bBottom) return bNearLeft ? HTBOTTOMLEFT : bNearRight ? HTBOTTOMRIGHT : HTBOTTOM;
  return HTCLIENT;
}
