// The appointment painter of the horizontal views: a bar with an optional
// lead part at its left and trail part at its right, a rounded body with a
// light band along its top and a dark band along its bottom, the texts of
// the three layouts, the padlock and COPY badges, torn (notched) edges
// where it runs beyond the shown time, and the inverted outline of a drag.
#include <algorithm>

#include "controls/schedule/model/ZELScheduleAppt.h"
#include "controls/schedule/views/ZELScheduleApptDraw.h"
#include "controls/schedule/views/ZELScheduleDayTime.h"
#include "controls/schedule/views/ZELScheduleHorz.h"

using zel::schedule_day::SpanMs;
using zel::schedule_appt::BadgeRect;
using zel::schedule_appt::BodyColors;
using zel::schedule_appt::BodyColorsOf;
using zel::schedule_appt::DrawBands;
using zel::schedule_appt::DrawPart;
using zel::schedule_appt::FillBody;
using zel::schedule_appt::FillRegion;

namespace {

// The V notches, 3 deep every 10 pixels from the edge's top down, at the
// edge x; nInward is +1 for a left edge and -1 for a right one.
void CutNotches(CRgn* pOutline, CRgn* pInner, const CRect& box, int x, int nInward) {
  for (int y = box.top;; y += 10) {
    const POINT pts[3] = {{x, y}, {x, y + 10}, {x + 3 * nInward, y + 5}};
    CRgn notch;
    if (notch.CreatePolygonRgn(pts, 3, WINDING)) {
      pOutline->CombineRgn(pOutline, &notch, RGN_DIFF);
      if (pInner && pInner->m_hObject) pInner->CombineRgn(pInner, &notch, RGN_DIFF);
    }
    if (y + 10 >= box.bottom) break;
  }
}

void SquareHalf(CRgn* pOutline, const CRect& box, BOOL bLeft) {
  const int nHalf = box.Width() / 2;
  CRgn half;
  if (bLeft)
    half.CreateRectRgn(box.left, box.top, box.left + nHalf, box.bottom);
  else
    half.CreateRectRgn(box.right - nHalf, box.top, box.right, box.bottom);
  pOutline->CombineRgn(pOutline, &half, RGN_OR);
}

}  // namespace

void CZELScheduleHorz::GetApptRgn(CRgn* pOutline, CRgn* pInner, UINT nFlags, RECT rcIn) {
  if (!pOutline) return;
  pOutline->DeleteObject();
  if (pInner) pInner->DeleteObject();
  const CRect rc(rcIn);
  const int R = m_nApptCornerSize;
  pOutline->CreateRoundRectRgn(rc.left, rc.top, rc.right, rc.bottom, R, R);
  if (pInner) {
    const int d = (nFlags & APPTDRAW_SELECTED) && !m_clrSelectBorder.IsNone() ? 2 : 1;
    pInner->CreateRoundRectRgn(rc.left + d, rc.top + d, rc.right - d, rc.bottom - d, R, R);
  }
  if (nFlags & APPTDRAW_CUT_START) {
    CRect box;
    pOutline->GetRgnBox(&box);
    SquareHalf(pOutline, box, TRUE);
    CutNotches(pOutline, pInner, box, box.left, 1);
  }
  if (nFlags & APPTDRAW_CUT_END) {
    CRect box;
    pOutline->GetRgnBox(&box);
    SquareHalf(pOutline, box, FALSE);
    CutNotches(pOutline, pInner, box, box.right, -1);
  }
}

void CZELScheduleHorz::PaintAppt(CDC* pDC, const RECT* pClip, CZELScheduleAppt* pAppt, UINT nFlags,
                                 CRect rc) {
  if (!pDC) return;
  if (!pAppt && !(nFlags & APPTDRAW_INVERT)) return;
  const int nSaved = pDC->SaveDC();
  if (nFlags & APPTDRAW_INVERT) {
    // Only the pixels under the outline flip; twice restores them.
    CRgn outline;
    GetApptRgn(&outline, nullptr, nFlags, rc);
    pDC->SetROP2(R2_NOT);
    FillRegion(pDC, outline, RGB(0, 0, 0));
    pDC->RestoreDC(nSaved);
    return;
  }

  const BodyColors colors = BodyColorsOf(pAppt, (nFlags & APPTDRAW_SELECTED) != 0,
                                         (nFlags & APPTDRAW_HOT) != 0, m_clrSelectBorder);

  // Lead and trail split off the ends; together wider than the bar they
  // are cut short, so the body never turns inside out.
  CRect rcLead(0, 0, 0, 0), rcTrail(0, 0, 0, 0);
  if (m_bLeadTrailDisplay && m_nInterval > 0) {
    auto width = [this](double dMinutes) {
      return static_cast<int>(static_cast<float>(dMinutes) / static_cast<float>(m_nInterval) *
                              static_cast<float>(m_nIntervalSize));
    };
    const double dLead = static_cast<double>(SpanMs(pAppt->GetLeadTime())) / 60000.0;
    if (dLead > 0 && !(nFlags & APPTDRAW_CUT_START)) {
      const int w = std::min(width(dLead), std::max(rc.Width(), 0));
      rcLead.SetRect(rc.left, rc.top, rc.left + w, rc.bottom);
      rc.left += w;
    }
    const double dTrail = static_cast<double>(SpanMs(pAppt->GetTrailTime())) / 60000.0;
    if (dTrail > 0 && !(nFlags & APPTDRAW_CUT_END)) {
      const int w = std::min(width(dTrail), std::max(rc.Width(), 0));
      rcTrail.SetRect(rc.right - w, rc.top, rc.right, rc.bottom);
      rc.right -= w;
    }
  }

  CRect rcLock(0, 0, 0, 0), rcCopy(0, 0, 0, 0);
  if (nFlags & APPTDRAW_LOCKED) {
    rcLock = BadgeRect(m_imgLocked, rc, FALSE);
    rcLock.DeflateRect(4, 4);
  }
  if (nFlags & APPTDRAW_COPY) rcCopy = BadgeRect(m_imgCopy, rc, TRUE);

  // A part reaches half the body's width under it, so that no gap shows
  // beside the body's rounded corners.
  auto drawPart = [&](const CRect& rcPart, const CRect& rcShape, const CColorString& clrFill,
                      const CColorString& clrText, CZELScheduleLayoutManager& layout) {
    CRgn shape;
    GetApptRgn(&shape, nullptr, nFlags, rcShape);
    DrawPart(pDC, shape, rcPart, clrFill, clrText, colors, m_nApptTextMargin, layout, pAppt,
             &m_date);
  };
  const int nHalfBody = std::max(rc.Width(), 0) / 2;
  if (!rcLead.IsRectEmpty())
    drawPart(rcLead, CRect(rcLead.left, rcLead.top, rcLead.right + nHalfBody, rcLead.bottom),
             pAppt->m_clrLeadBack, pAppt->m_clrLeadText, m_leadLayout);
  if (!rcTrail.IsRectEmpty())
    drawPart(rcTrail, CRect(rcTrail.left - nHalfBody, rcTrail.top, rcTrail.right, rcTrail.bottom),
             pAppt->m_clrTrailBack, pAppt->m_clrTrailText, m_trailLayout);

  if (!rc.IsRectEmpty()) {
    CRgn outline, inner;
    GetApptRgn(&outline, &inner, nFlags, rc);
    FillBody(pDC, outline, inner, colors);
    DrawBands(pDC, rc, m_nIntervalSize / 2, colors,
              !(CutsRemoveBands() && (nFlags & APPTDRAW_CUT_START)),
              !(CutsRemoveBands() && (nFlags & APPTDRAW_CUT_END)));
    CRect rcText(rc);
    rcText.DeflateRect(m_nApptTextMargin, m_nApptTextMargin);
    if (pClip) {
      rcText.left = std::max(rcText.left, pClip->left);
      rcText.right = std::min(rcText.right, pClip->right);
    }
    m_layout.Draw(pDC, rcText, pAppt, &m_date, pAppt->m_clrBack.GetColor(),
                  pAppt->m_clrText.GetColor());
    if (nFlags & APPTDRAW_LOCKED) m_imgLocked.Draw(0, pDC, &rcLock);
    if (nFlags & APPTDRAW_COPY) m_imgCopy.Draw(0, pDC, &rcCopy);
  }

  // An appointment scrolled under the entity column covers its border.
  const int x0 = m_nEntityColumnWidth - 1;
  if ((nFlags & APPTDRAW_DIVIDER) && rc.left < x0) {
    pDC->SelectClipRgn(nullptr);
    CPen pen(PS_SOLID, 1, ::GetSysColor(COLOR_BTNSHADOW));
    CPen* pOldPen = pDC->SelectObject(&pen);
    pDC->MoveTo(x0, rc.top);
    pDC->LineTo(x0, rc.bottom + 1);
    pDC->SelectObject(pOldPen);
  }
  pDC->RestoreDC(nSaved);
}
