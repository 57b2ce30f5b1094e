// The appointment picture of every view: the same steps along the view's
// time axis, with the view's shape, flag bits, badges and header edge.
#include <algorithm>

#include "controls/schedule/model/ZELScheduleAppt.h"
#include "controls/schedule/views/ZELSchedule.h"
#include "controls/schedule/views/ZELScheduleApptDraw.h"
#include "controls/schedule/views/ZELScheduleDayTime.h"
#include "core/graphics/ZELImage.h"

using zel::schedule_day::SpanMs;
using zel::schedule_appt::BadgeRect;
using zel::schedule_appt::BodyColors;
using zel::schedule_appt::BodyColorsOf;
using zel::schedule_appt::DrawBands;
using zel::schedule_appt::DrawPart;
using zel::schedule_appt::FillBody;
using zel::schedule_appt::FillRegion;

void CZELSchedule::PaintApptPicture(CDC* pDC, const RECT* pTextBounds, CZELScheduleAppt* pAppt,
                                    UINT nFlags, CRect rc, const ApptPicture& picture) {
  // A rectangle's first and last coordinate along the time axis, and its
  // length there.
  const bool bDown = picture.bTimeRunsDown;
  auto first = [bDown](CRect& r) -> LONG& { return bDown ? r.top : r.left; };
  auto last = [bDown](CRect& r) -> LONG& { return bDown ? r.bottom : r.right; };
  auto length = [bDown](const CRect& r) { return bDown ? r.Height() : r.Width(); };

  const int nSaved = pDC->SaveDC();
  if (nFlags & picture.nInvert) {
    // Only the pixels under the outline flip; twice restores them.
    CRgn outline;
    picture.shape(&outline, nullptr, nFlags, rc);
    pDC->SetROP2(R2_NOT);
    FillRegion(pDC, outline, RGB(0, 0, 0));
    pDC->RestoreDC(nSaved);
    return;
  }

  const BodyColors colors = BodyColorsOf(pAppt, (nFlags & kApptSelected) != 0,
                                         (nFlags & kApptHot) != 0, m_clrSelectBorder);

  // Lead and trail split off the ends; together longer than the
  // appointment they are cut short, so the body never turns inside out.
  CRect rcLead(0, 0, 0, 0), rcTrail(0, 0, 0, 0);
  if (m_bLeadTrailDisplay && m_nInterval > 0) {
    auto pixels = [this](double dMinutes) {
      return static_cast<int>(static_cast<float>(dMinutes) / static_cast<float>(m_nInterval) *
                              static_cast<float>(m_nIntervalSize));
    };
    const double dLead = static_cast<double>(SpanMs(pAppt->GetLeadTime())) / 60000.0;
    if (dLead > 0 && !(nFlags & picture.nCutStart)) {
      const int n = std::min(pixels(dLead), std::max(length(rc), 0));
      rcLead = rc;
      last(rcLead) = first(rc) + n;
      first(rc) += n;
    }
    const double dTrail = static_cast<double>(SpanMs(pAppt->GetTrailTime())) / 60000.0;
    if (dTrail > 0 && !(nFlags & picture.nCutEnd)) {
      const int n = std::min(pixels(dTrail), std::max(length(rc), 0));
      rcTrail = rc;
      first(rcTrail) = last(rc) - n;
      last(rc) -= n;
    }
  }

  CRect rcLock(0, 0, 0, 0), rcCopy(0, 0, 0, 0);
  if (nFlags & kApptLocked) {
    rcLock = BadgeRect(*picture.pLock, rc, FALSE);
    rcLock.DeflateRect(4, 4);
  }
  if (nFlags & kApptCopy) rcCopy = BadgeRect(*picture.pCopy, rc, TRUE);

  // A part reaches half the body's length under it, so that no gap shows
  // beside the body's rounded corners.
  auto drawPart = [&](const CRect& rcPart, const CRect& rcShape, const CColorString& clrBack,
                      const CColorString& clrText, CZELScheduleLayoutManager& layout) {
    CRgn shape;
    picture.shape(&shape, nullptr, nFlags, rcShape);
    DrawPart(pDC, shape, rcPart, clrBack, clrText, colors, m_nApptTextMargin, layout, pAppt,
             &m_date);
  };
  const int nHalfBody = std::max(length(rc), 0) / 2;
  if (!rcLead.IsRectEmpty()) {
    CRect rcShape(rcLead);
    last(rcShape) += nHalfBody;
    drawPart(rcLead, rcShape, pAppt->m_clrLeadBack, pAppt->m_clrLeadText, m_leadLayout);
  }
  if (!rcTrail.IsRectEmpty()) {
    CRect rcShape(rcTrail);
    first(rcShape) -= nHalfBody;
    drawPart(rcTrail, rcShape, pAppt->m_clrTrailBack, pAppt->m_clrTrailText, m_trailLayout);
  }

  if (!rc.IsRectEmpty()) {
    CRgn outer, inner;
    picture.shape(&outer, &inner, nFlags, rc);
    FillBody(pDC, outer, inner, colors);
    DrawBands(pDC, rc, m_nIntervalSize / 2, colors,
              !(picture.bCutsRemoveBands && (nFlags & picture.nCutStart)),
              !(picture.bCutsRemoveBands && (nFlags & picture.nCutEnd)));
    // The texts of a long appointment stay in view.
    CRect rcText(rc);
    rcText.DeflateRect(m_nApptTextMargin, m_nApptTextMargin);
    if (pTextBounds) {
      CRect rcBounds(*pTextBounds);
      first(rcText) = std::max(first(rcText), first(rcBounds));
      last(rcText) = std::min(last(rcText), last(rcBounds));
    }
    m_layout.Draw(pDC, rcText, pAppt, &m_date, pAppt->m_clrBack.GetColor(),
                  pAppt->m_clrText.GetColor());
    if (nFlags & kApptLocked) picture.pLock->Draw(0, pDC, &rcLock);
    if (nFlags & kApptCopy) picture.pCopy->Draw(0, pDC, &rcCopy);
  }

  // An appointment reaching under the header covers the line along the
  // header's edge: it is drawn again.
  const int nEdge = picture.nHeaderEnd - 1;
  if ((nFlags & picture.nRepairHeader) && first(rc) < nEdge) {
    pDC->SelectClipRgn(nullptr);
    CPen pen(PS_SOLID, 1, ::GetSysColor(COLOR_BTNSHADOW));
    CPen* pOldPen = pDC->SelectObject(&pen);
    if (bDown) {
      pDC->MoveTo(rc.left, nEdge);
      pDC->LineTo(rc.right + 1, nEdge);
    } else {
      pDC->MoveTo(nEdge, rc.top);
      pDC->LineTo(nEdge, rc.bottom + 1);
    }
    pDC->SelectObject(pOldPen);
  }
  pDC->RestoreDC(nSaved);
}

void CZELSchedule::RoundApptOutline(CRgn* pOuter, CRgn* pInner, UINT nFlags, const CRect& rc) const {
  pOuter->DeleteObject();
  if (pInner) pInner->DeleteObject();
  const int c = m_nApptCornerSize;
  pOuter->CreateRoundRectRgn(rc.left, rc.top, rc.right, rc.bottom, c, c);
  if (pInner) {
    const int d = (nFlags & kApptSelected) && !m_clrSelectBorder.IsNone() ? 2 : 1;
    pInner->CreateRoundRectRgn(rc.left + d, rc.top + d, rc.right - d, rc.bottom - d, c, c);
  }
}
