// CZELSketchRectTracker: the red frame with square handles around the
// Sketch selection (client pixels), and which handle lies under a point.
// Handle codes: -1 outside, 0 inside (move), 1-3 top row left to right,
// 4 left, 5 right, 6-8 bottom row left to right.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"

class CZELSketchRectTracker : public CRect {
 public:
  CZELSketchRectTracker() : CRect(0, 0, 0, 0) {}
  virtual ~CZELSketchRectTracker() = default;

  // Stores rect widened by 3 on each side and the two flags, then draws.
  // The width flag shows the left and right handles, the height flag the top
  // and bottom ones, both together the corners too.
  void Draw(CDC* pDC, const RECT& rect, BOOL bWidthHandles, BOOL bHeightHandles);
  // Against the rectangle and flags of the last Draw.
  int HitTest(POINT pt) const;
  // A 7 x 7 white square centred on (x, y), outlined with the current pen.
  void DrawHandle(CDC* pDC, int x, int y);

  bool m_bWidthHandles = false;
  bool m_bHeightHandles = false;
};
