/*
 * Turns an appointment's state into colours and rectangles and paints them in layers. BodyColorsOf
 * comes first, since DrawPart, FillBody and DrawBands read its result; the parts go down before
 * the body, which then covers their inner ends. FillBody leaves the DC clipped to the inner
 * outline, and that clip trims the bands and whatever follows until the caller restores the DC.
 */
#include "controls/schedule/views/ZELScheduleApptDraw.h"

#include <algorithm>

#include "controls/schedule/layout/ZELScheduleLayoutManager.h"
#include "controls/schedule/model/ZELScheduleAppt.h"
#include "core/graphics/ColorUtils.h"
#include "core/graphics/ZELDraw.h"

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
  // The side shrinks only when the frame does not fit: a 16 by 16 frame on a body 40 wide and 10
  // high gives s = 10, so a 10 by 10 square.
  int s = std::min(w, rcBody.Width());
  if (h > rcBody.Height()) s = std::min(s, rcBody.Height());
  const int cx = s < w ? s : w, cy = s < w ? s : h;
  return bBottom ? CRect(rcBody.right - cx, rcBody.bottom - cy, rcBody.right, rcBody.bottom)
                 : CRect(rcBody.right - cx, rcBody.top, rcBody.right, rcBody.top + cy);
}

BodyColors BodyColorsOf(CZELScheduleAppt* pAppt, BOOL bSelected, BOOL bHot,
                        const CColorString& clrSelectBorder) {
  BodyColors colors{};
  colors.fill = pAppt->m_clrBack.GetColor();
  if (bSelected || bHot) colors.fill = ShiftColor(colors.fill, 25);
  // The band colours start from the fill after its highlight shift, so they change along with it.
  colors.light = ShiftColor(colors.fill, 50);
  colors.dark4 = ShiftColor(colors.fill, -4);
  colors.dark50 = ShiftColor(colors.fill, -50);
  colors.bSelectFrame = bSelected && !clrSelectBorder.IsNone();
  colors.clrSelect = colors.bSelectFrame ? clrSelectBorder.GetColor() : 0;
  return colors;
}

void DrawPart(CDC* pDC, CRgn& shape, const CRect& rcPart, const CColorString& clrBack,
              const CColorString& clrText, const BodyColors& colors, int nTextMargin,
              CZELScheduleLayoutManager& layout, CZELScheduleAppt* pAppt, const CZELDataDate* pDate) {
  const COLORREF back = clrBack.GetColor(), text = clrText.GetColor();
  FillRegion(pDC, shape, back);
  FrameRegion(pDC, shape, colors.bSelectFrame ? colors.clrSelect : text);
  CRect rcText(rcPart);
  rcText.DeflateRect(nTextMargin, nTextMargin);
  layout.Draw(pDC, rcText, pAppt, pDate, back, text);
}

void FillBody(CDC* pDC, CRgn& outer, CRgn& inner, const BodyColors& colors) {
  FillRegion(pDC, outer, colors.fill);
  // The frame must come before the clip, which would cut it off at the inner outline.
  if (colors.bSelectFrame) FrameRegion(pDC, outer, colors.clrSelect);
  if (inner.m_hObject) ClipToLogicalRegion(pDC, inner);
}

void ClipToLogicalRegion(CDC* pDC, CRgn& rgn) {
  // Clip regions are in device units. Mapping the logical origin gives the shift between the two,
  // which is enough only while the mapping does not scale. The caller's region stays moved
  // afterwards.
  POINT org = {0, 0};
  ::LPtoDP(pDC->m_hAttribDC ? pDC->m_hAttribDC : pDC->m_hDC, &org, 1);
  rgn.OffsetRgn(org.x, org.y);
  pDC->SelectClipRgn(&rgn, RGN_AND);
}

void DrawBands(CDC* pDC, const CRect& rcBody, int nBand, const BodyColors& colors, BOOL bTop,
               BOOL bBottom) {
  if (bTop) {
    const CRect rc(rcBody.left, rcBody.top, rcBody.right, rcBody.top + nBand);
    CZELDraw::GradientFill(pDC, &rc, colors.light, colors.fill, FALSE);
  }
  if (bBottom) {
    // Drawn second, so on a body lower than two bands the dark one covers the overlap.
    const CRect rc(rcBody.left, rcBody.bottom - nBand, rcBody.right, rcBody.bottom);
    CZELDraw::GradientFill(pDC, &rc, colors.dark4, colors.dark50, FALSE);
  }
}

}  // namespace zel::schedule_appt
