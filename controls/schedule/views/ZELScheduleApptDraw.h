// The drawing steps both kinds of view use to paint an appointment: a
// region filled or framed, where a badge picture sits on the body, the
// body's colours, a lead or trail part, and the body's fill and bands.
// What the views do differently (which way the parts split off, which cut
// edges drop a band, which side bounds the texts) stays in each painter.
#pragma once

#include "core/graphics/ColorString.h"
#include "core/graphics/ZELImage.h"
#include "mfc/Win.h"

class CZELDataDate;
class CZELScheduleAppt;
class CZELScheduleLayoutManager;

namespace zel::schedule_appt {

// The body's fill (lighter when selected or hot), its light band, the two
// ends of its dark band, and the colour of the selection frame where the
// appointment has one.
struct BodyColors {
  COLORREF fill;
  COLORREF light;
  COLORREF dark4;
  COLORREF dark50;
  BOOL bSelectFrame;
  COLORREF clrSelect;
};
BodyColors BodyColorsOf(CZELScheduleAppt* pAppt, BOOL bSelected, BOOL bHot,
                        const CColorString& clrSelectBorder);

// A lead or trail part: its shape filled and framed (in the selection
// colour when the body has a selection frame, else in the text colour)
// and the layout's texts inside the part less the margin.
void DrawPart(CDC* pDC, CRgn& shape, const CRect& rcPart, const CColorString& clrBack,
              const CColorString& clrText, const BodyColors& colors, int nTextMargin,
              CZELScheduleLayoutManager& layout, CZELScheduleAppt* pAppt, const CZELDataDate* pDate);

// The body's outline filled and framed when selected; then the DC clipped
// to the inner outline (when there is one), where the bands, texts and
// badges go.
void FillBody(CDC* pDC, CRgn& outer, CRgn& inner, const BodyColors& colors);

// The light band along the body's top and the dark band along its bottom,
// nBand high, each where asked.
void DrawBands(CDC* pDC, const CRect& rcBody, int nBand, const BodyColors& colors, BOOL bTop,
               BOOL bBottom);

void FillRegion(CDC* pDC, CRgn& rgn, COLORREF clr);

// The DC's clipping made what it clips and the region, given in logical
// units: the region moves by the DC's window and viewport origins (a
// picture of the window offsets the viewport to the client area).
void ClipToLogicalRegion(CDC* pDC, CRgn& rgn);

// A two-pixel frame along the region's inside.
void FrameRegion(CDC* pDC, CRgn& rgn, COLORREF clr);

// The badge's frame at the body's top or bottom right corner, or the square
// the body leaves for it when the frame does not fit.
CRect BadgeRect(const CZELImage& image, const CRect& rcBody, BOOL bBottom);

}  // namespace zel::schedule_appt
