// Soft drop shadows beside calendar events: the pixels already on the DC
// darkened, one rectangle at a time, in the shape a mode selects (edges
// that fade, rounded corners, fixed tables of the Office 2007 look).
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"

class CXTPCalendarShadowDrawer {
 public:
  // dShadow: the darkening, in colour steps, at the strongest point.
  CXTPCalendarShadowDrawer(CDC* pDC, double dShadow) : m_pDC(pDC), m_dShadow(dShadow) {}
  virtual ~CXTPCalendarShadowDrawer() = default;

  // Modes 0-4 fade by the strength: right edge, bottom edge, bottom-right,
  // top-right and bottom-left corners; 5-9 are the fixed tables.
  void DrawShadowRect(const CRect& rc, int nMode);
  // The same for rectangles that do not overlap, copied off the DC and
  // back at once: their bounds should hold few other pixels.
  void DrawShadowRects(const CRect* prcs, const int* pnModes, int nCount);

  // The darkening of the rectangle's pixel (x, y), counted from its top
  // left, for a w x h rectangle.
  static int GetDarkening(int nMode, double dShadow, int x, int y, int w, int h);

  CDC* m_pDC;
  double m_dShadow;
};
