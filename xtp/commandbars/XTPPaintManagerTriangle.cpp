// The filled triangle that glyphs of several painters share.
#include "xtp/commandbars/XTPPaintManager.h"

void CXTPPaintManager::FillTriangle(CDC* pDC, COLORREF clr, CPoint pt0, CPoint pt1, CPoint pt2) {
  if (pDC == nullptr) return;
  CPen pen;
  CBrush brush;
  if (!pen.CreatePen(PS_SOLID, 1, clr) || !brush.CreateSolidBrush(clr)) return;
  CPen* pOldPen = pDC->SelectObject(&pen);
  CBrush* pOldBrush = pDC->SelectObject(&brush);
  const POINT pts[3] = {pt0, pt1, pt2};
  pDC->Polygon(pts, 3);
  pDC->SelectObject(pOldBrush);
  pDC->SelectObject(pOldPen);
}
