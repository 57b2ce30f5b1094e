// The filled triangle that glyphs of several painters share.
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/common/XTPDrawHelpers.h"

void CXTPPaintManager::FillTriangle(CDC* pDC, COLORREF clr, CPoint pt0, CPoint pt1, CPoint pt2) {
  CXTPDrawHelpers::FillTriangle(pDC, clr, pt0, pt1, pt2);
}
