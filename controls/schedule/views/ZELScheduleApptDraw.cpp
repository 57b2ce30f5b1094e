#include "controls/schedule/views/ZELScheduleApptDraw.h"

#include <algorithm>

namespace zel::schedule_appt {

void FillRegion(CDC* pDC, CRgn& rgn, COLORREF clr) {
  CBrush brush(clr);
  pDC->FillRgn(&rgn, &brush);
}

void FrameRegion(CDC* pDC, CRgn& rgn, COLORREF clr) {
  CBrush brush(clr);
  pDC->FrameRgn(&rgn, &brush, 2, 2);
}

CRect BadgeRect(const CZELImage& image, const CRect& rcBody, BOOL bBottom) {
  const int w = image.GetFrameWidth(), h = image.GetHeight();
  int s = std::min(w, rcBody.Width());
  if (h > rcBody.Height()) s = std::min(s, rcBody.Height());
  const int cx = s < w ? s : w, cy = s < w ? s : h;
  return bBottom ? CRect(rcBody.right - cx, rcBody.bottom - cy, rcBody.right, rcBody.bottom)
                 : CRect(rcBody.right - cx, rcBody.top, rcBody.right, rcBody.top + cy);
}

}  // namespace zel::schedule_appt
