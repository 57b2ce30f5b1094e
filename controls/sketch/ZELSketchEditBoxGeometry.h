// The rectangle rules of the Sketch's in-place text editor, without a
// window: where its toolbar tab goes, how a new position is kept inside the
// canvas, and which border a point is on.
#pragma once

#include <windows.h>

// The side of the box that holds the toolbar tab.
enum SKETCH_EDIT_TOOLBAR_SIDE {
  SKETCH_EDIT_TOOLBAR_NONE = 0,
  SKETCH_EDIT_TOOLBAR_TOP = 1,
  SKETCH_EDIT_TOOLBAR_BOTTOM = 2,
  SKETCH_EDIT_TOOLBAR_LEFT = 3,
  SKETCH_EDIT_TOOLBAR_RIGHT = 4,
};

// Every side's margin, and the strip the toolbar adds to its side.
inline constexpr int SKETCH_EDIT_MARGIN = 4;
inline constexpr int SKETCH_EDIT_TOOLBAR_STRIP = 19;
// The tab along the toolbar side that holds the four buttons.
inline constexpr int SKETCH_EDIT_TAB_LENGTH = 82;
// The smallest box.
inline constexpr int SKETCH_EDIT_MIN_WIDTH = 82;
inline constexpr int SKETCH_EDIT_MIN_HEIGHT = 40;

struct SKETCH_EDIT_TOOLBAR {
  int nSide;
  RECT rcMargins;     // left, top, right, bottom
  POINT aButtons[4];  // top-left corners, box client coordinates, toolbar order
};

// The toolbar for a box over rc (both rectangles in the control's client
// coordinates): on top when rc leaves the canvas room above it, else at the
// bottom, left or right, else none. Button positions use rc's own width and
// height.
SKETCH_EDIT_TOOLBAR SketchEditToolbarLayout(const RECT& rc, const RECT& rcCanvas);

// Keeps a position change (WM_WINDOWPOSCHANGING) inside the canvas: a moved
// left or top edge outside it comes back and takes the width or height with
// it, a resized box ends at the canvas's right and bottom edges, and the
// size stays at least 82 x 40. rcCurrent is the box's present rectangle.
void SketchEditClampPosition(WINDOWPOS& wp, const RECT& rcCurrent, const RECT& rcCanvas);

// WM_NCHITTEST of the box (pt and rcWindow in one coordinate system): the
// resizing borders in the margins with 6-pixel corners, the buttons' tab as
// client, the toolbar strip beyond the tab transparent.
LRESULT SketchEditHitTest(POINT pt, const RECT& rcWindow, const RECT& rcMargins, int nSide);
