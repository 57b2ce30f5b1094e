// The light edge of an Office 2007 event box.
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007.h"
#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/common/XTPGdiObjectDC.h"

void CXTPCalendarThemeOffice2007::DrawEventHighlight(
    CDC* pDC, int x1, int y1, int x2, const CXTPPaintManagerColorGradient* pgrclrBackground,
    int nCorner, int y2, BOOL bTopRightCorner) {
  if (m_bFlatStyle || !pDC || !pgrclrBackground) return;
  const COLORREF clrLight = pgrclrBackground->clrLight_.GetColor();
  const COLORREF clrDark = pgrclrBackground->clrDark_.GetColor();

  pDC->FillSolidRect(CRect(x1 + nCorner, y1, x2 - (bTopRightCorner ? 4 : 0), y1 + 1),
                     CXTPDrawHelpers::LightenColor(120, clrLight));
  // A y2 of 0x7FFFFFFF stands for no left edge: the top line is drawn, the left side and its
  // corner are not.
  if (y2 != 0x7FFFFFFF) {
    // Without a corner the left edge starts one pixel lower, as the top line already has the pixel
    // at x1, y1: for y1 = 20 it starts at 21, with nCorner 4 at 24.
    const int yLeftTop = y1 + nCorner + (nCorner == 0 ? 1 : 0);
    const CRect rcLeft(x1, yLeftTop, x1 + 1, y2 - nCorner);
    XTPDrawHelpers()->GradientFill(pDC, &rcLeft, CXTPDrawHelpers::LightenColor(76, clrLight),
                                   CXTPDrawHelpers::LightenColor(15, clrDark), FALSE);
    CXTPPenDC pen(pDC->GetSafeHdc(), CXTPDrawHelpers::LightenColor(76, clrLight));
    pDC->MoveTo(x1, yLeftTop);
    pDC->LineTo(x1 + nCorner, y1);
  }
  if (bTopRightCorner) {
    CXTPPenDC pen(pDC->GetSafeHdc(), CXTPDrawHelpers::LightenColor(80, clrLight));
    // The slope takes up where the top line stopped, four pixels short of x2.
    pDC->MoveTo(x2 - 4, y1);
    pDC->LineTo(x2, y1 + 4);
  }
}
