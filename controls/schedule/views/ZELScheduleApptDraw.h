// Small drawing steps both kinds of view use to paint an appointment: a
// region filled or framed, and where a badge picture sits on the body.
#pragma once

#include "core/graphics/ZELImage.h"
#include "mfc/Win.h"

namespace zel::schedule_appt {

void FillRegion(CDC* pDC, CRgn& rgn, COLORREF clr);

// A two-pixel frame along the region's inside.
void FrameRegion(CDC* pDC, CRgn& rgn, COLORREF clr);

// The badge's frame at the body's top or bottom right corner, or the square
// the body leaves for it when the frame does not fit.
CRect BadgeRect(const CZELImage& image, const CRect& rcBody, BOOL bBottom);

}  // namespace zel::schedule_appt
