// The conflict marks every view paints over the bands where appointments
// collide; the bands come as the DC's clipping region.
#include "controls/schedule/views/ZELSchedule.h"

void CZELSchedule::FillConflictArea(CDC* pDC, CRect rcArea) {
  if (!pDC || m_clrConflict.IsNone()) return;
  const COLORREF clr = m_clrConflict.GetColor();
  if (m_bmpBlend.m_hObject) {
    CDC dcBlend;
    if (!dcBlend.CreateCompatibleDC(pDC)) return;
    CBitmap* pOld = dcBlend.SelectObject(&m_bmpBlend);
    dcBlend.FillSolidRect(0, 0, 4, 4, clr);
    // A constant 96 of 255 lets the bands show through: a white channel (255) under a conflict
    // channel of 0 ends near 159.
    const BLENDFUNCTION blend = {AC_SRC_OVER, 0, 96, 0};
    ::AlphaBlend(pDC->GetSafeHdc(), rcArea.left, rcArea.top, rcArea.Width(), rcArea.Height(),
                 dcBlend.GetSafeHdc(), 0, 0, 4, 4, blend);
    dcBlend.SelectObject(pOld);
    return;
  }
  CPen pen(PS_SOLID, 1, clr);
  CPen* pOldPen = pDC->SelectObject(&pen);
  // Without the blend bitmap, diagonals 5 units apart hatch a square on the longer side. An area
  // 20 by 8 gives s = 20, and the line for i = 5 runs from 5 right of the corner to 20 right and
  // 15 down; the clipping region cuts off the excess.
  const int s = rcArea.Width() > rcArea.Height() ? rcArea.Width() : rcArea.Height();
  for (int i = 0; i <= s; i += 5) {
    pDC->MoveTo(rcArea.left + i, rcArea.top);
    pDC->LineTo(rcArea.left + s, rcArea.top + s - i);
    // At i = 0 both lines would be the same main diagonal.
    if (i > 0) {
      pDC->MoveTo(rcArea.left, rcArea.top + i);
      pDC->LineTo(rcArea.left + s - i, rcArea.top + s);
    }
  }
  pDC->SelectObject(pOldPen);
}
