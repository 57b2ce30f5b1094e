// The Sketch selection frame.
#include "controls/sketch/ZELSketchRectTracker.h"

namespace {
// Left and top inclusive, right and bottom exclusive.
bool Inside(int l, int t, int r, int b, POINT pt) {
  return pt.x >= l && pt.x < r && pt.y >= t && pt.y < b;
}
// Both ends count, so a handle catches seven pixels per axis: around 20 that is 17 to 23, the
// pixels DrawHandle fills.
bool Near(int v, int c) { return c - 3 <= v && v <= c + 3; }
}  // namespace

void CZELSketchRectTracker::Draw(CDC* pDC, const RECT& rect, BOOL bWidthHandles,
                                 BOOL bHeightHandles) {
  // The inherited CRect members hold the widened frame, and HitTest later reads them with the two
  // flags. Before any Draw they are empty and HitTest answers -1.
  left = rect.left - 3;
  top = rect.top - 3;
  right = rect.right + 3;
  bottom = rect.bottom + 3;
  CPen pen;
  pen.CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
  CPen* pOld = pDC->SelectObject(&pen);
  const POINT frame[5] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}};
  pDC->Polyline(frame, 5);
  // The handles below are outlined with the pen the DC had on entry, because the red one is
  // deselected here, before it is destroyed.
  pDC->SelectObject(pOld);
  m_bWidthHandles = bWidthHandles != FALSE;
  m_bHeightHandles = bHeightHandles != FALSE;
  const int mx = left + (right - left) / 2;
  const int my = top + (bottom - top) / 2;
  if (m_bWidthHandles) {
    DrawHandle(pDC, right, my);
    DrawHandle(pDC, left, my);
  }
  if (m_bHeightHandles) {
    DrawHandle(pDC, mx, top);
    DrawHandle(pDC, mx, bottom);
  }
  if (m_bWidthHandles && m_bHeightHandles) {
    DrawHandle(pDC, left, top);
    DrawHandle(pDC, right, top);
    DrawHandle(pDC, right, bottom);
    DrawHandle(pDC, left, bottom);
  }
}

void CZELSketchRectTracker::DrawHandle(CDC* pDC, int x, int y) {
  // The right and bottom of a filled RECT are exclusive: for x = 10 the fill covers 7 to 13, and
  // the outline's right side runs at 14.
  const RECT square = {x - 3, y - 3, x + 4, y + 4};
  pDC->FillSolidRect(&square, RGB(255, 255, 255));
  const POINT outline[5] = {
      {x - 3, y - 3}, {x + 4, y - 3}, {x + 4, y + 4}, {x - 3, y + 4}, {x - 3, y - 3}};
  pDC->Polyline(outline, 5);
}

int CZELSketchRectTracker::HitTest(POINT pt) const {
  const int l = left, t = top, r = right, b = bottom;
  // Without handles nothing sticks out of the frame, so only its interior counts.
  if (!m_bWidthHandles && !m_bHeightHandles) return Inside(l, t, r, b, pt) ? 0 : -1;
  if (!Inside(l - 3, t - 3, r + 3, b + 3, pt)) return -1;
  const int mx = l + (r - l) / 2;
  const int my = t + (b - t) / 2;
  int row = 0;
  // The row takes the code of its leftmost handle. On a very low frame the bands overlap, and the
  // top row wins over the middle, the middle over the bottom.
  if (m_bHeightHandles && Near(pt.y, t))
    row = 1;
  else if (m_bWidthHandles && Near(pt.y, my))
    row = 4;
  else if (m_bHeightHandles && Near(pt.y, b))
    row = 6;
  if (row != 0) {
    if (m_bWidthHandles && Near(pt.x, l)) return row;
    if (m_bHeightHandles && Near(pt.x, mx) && row != 4) return row + 1;
    // The middle row has no centre handle, so its right one is 4 + 1 = 5; the others give 1 + 2 =
    // 3 and 6 + 2 = 8.
    if (m_bWidthHandles && Near(pt.x, r)) return row == 4 ? row + 1 : row + 2;
  }
  return Inside(l, t, r, b, pt) ? 0 : -1;
}
