// How the day view paints one appointment: its rectangle in a column, the
// rounded shape with sawtooth edges where it runs beyond the shown range,
// the fill with its light and dark bands, the lead and trail parts, the
// padlock and COPY pictures, the texts of the three layouts, the ghost of a
// dragged appointment, the inverted drag preview and the drag window's
// picture.
#include <algorithm>

#include "controls/schedule/model/ZELScheduleEntity.h"
#include "controls/schedule/views/ZELScheduleDay.h"
#include "controls/schedule/views/ZELScheduleApptDraw.h"
#include "controls/schedule/views/ZELScheduleDayTime.h"
#include "core/graphics/ZELDraw.h"

using zel::schedule_day::MinuteOfDay;
using zel::schedule_day::SpanMs;
using zel::schedule_appt::BadgeRect;
using zel::schedule_appt::BodyColors;
using zel::schedule_appt::BodyColorsOf;
using zel::schedule_appt::DrawBands;
using zel::schedule_appt::DrawPart;
using zel::schedule_appt::FillBody;
using zel::schedule_appt::FillRegion;

namespace {

void CutTeeth(CRgn* pOuter, CRgn* pInner, int nLeft, int nRight, int y, int nDepth) {
  for (int x = nLeft; x < nRight; x += 10) {
    const POINT pts[3] = {{x, y}, {x + 10, y}, {x + 5, y + nDepth}};
    CRgn tooth;
    if (!tooth.CreatePolygonRgn(pts, 3, ALTERNATE)) continue;
    pOuter->CombineRgn(pOuter, &tooth, RGN_DIFF);
    if (pInner && pInner->m_hObject) pInner->CombineRgn(pInner, &tooth, RGN_DIFF);
  }
}

}  // namespace

void CZELScheduleDay::DrawEntityAppt(CDC* pDC, CZELScheduleEntity* pEntity, CZELScheduleAppt* pAppt,
                                     BOOL bGhost, CRect rcHeader, CRect rcBody) {
  if (!pDC || !pEntity || !pEntity->m_bChecked || !pAppt) return;
  int nFlags = APPTDRAW_INCOLUMN;
  GetCutFlags(pAppt, &nFlags);
  const int nStart =
      pAppt->m_dtStart < m_dtRangeStart ? m_nStartMinute : MinuteOfDay(pAppt->m_dtStart);
  const int nEnd = pAppt->m_dtEnd > m_dtRangeEnd ? m_nEndMinute : MinuteOfDay(pAppt->m_dtEnd);
  if (pAppt->m_bLocked || bGhost) nFlags |= APPTDRAW_LOCKED;
  if (pAppt == m_pSelectedAppt || bGhost) nFlags |= APPTDRAW_SELECTED;
  if (pAppt == m_pHoverAppt || pAppt == m_pDragAppt || bGhost) nFlags |= APPTDRAW_HOT;
  if (nStart >= nEnd) return;

  CRect rect(rcBody.left, 0, rcBody.right, 0);
  rect.top = MinuteRow(nStart, rcBody.top);
  rect.bottom = rect.top + SpanRows(nEnd - nStart);
  if (pAppt->m_nLaneCount > 1) {
    const int nLaneWidth = rect.Width() / pAppt->m_nLaneCount;
    rect.left += pAppt->m_nLane * nLaneWidth;
    rect.right = rect.left + pAppt->m_nLaneSpan * nLaneWidth;
  }
  rect.left += 2;
  rect.right -= 2;
  // Nothing of an appointment outside what the DC shows is seen (the line
  // under the header lies inside that box whenever the appointment meets it).
  CRect rcClip, rcSeen;
  if (pDC->GetClipBox(&rcClip) != ERROR && !rcSeen.IntersectRect(&rect, &rcClip)) return;
  pDC->ExcludeClipRect(&rcHeader);

  if (!bGhost) {
    DrawAppt(pDC, &rcBody, pAppt, nFlags, rect);
    return;
  }
  // The ghost: the appointment painted over a copy of what lies under it,
  // blended back at a quarter opacity.
  if (rect.IsRectEmpty()) return;
  CDC dcGhost;
  if (!dcGhost.CreateCompatibleDC(pDC)) return;
  CBitmap bitmap;
  if (!bitmap.CreateCompatibleBitmap(pDC, rect.Width(), rect.Height())) return;
  CBitmap* pOld = dcGhost.SelectObject(&bitmap);
  dcGhost.SetWindowOrg(rect.left, rect.top);
  dcGhost.BitBlt(rect.left, rect.top, rect.Width(), rect.Height(), pDC, rect.left, rect.top,
                 SRCCOPY);
  DrawAppt(&dcGhost, &rcBody, pAppt, nFlags, rect);
  CZELDraw::AlphaBlend(pDC, &dcGhost, rect, rect);
  dcGhost.SelectObject(pOld);
}

void CZELScheduleDay::DrawAppt(CDC* pDC, const CRect* pBody, CZELScheduleAppt* pAppt, int nFlags,
                               CRect rect) {
  if (!pDC || !pAppt) return;
  const int nSaved = pDC->SaveDC();
  if (nFlags & APPTDRAW_PREVIEW) {
    CRgn outer;
    BuildApptRegion(&outer, nullptr, nFlags, rect);
    pDC->SetROP2(R2_NOT);
    FillRegion(pDC, outer, RGB(0, 0, 0));
    pDC->RestoreDC(nSaved);
    return;
  }

  const BodyColors colors = BodyColorsOf(pAppt, (nFlags & APPTDRAW_SELECTED) != 0,
                                         (nFlags & APPTDRAW_HOT) != 0, m_clrSelectBorder);

  // Lead and trail parts; when they add up to more than the booking they
  // are cut short, so the body is never a reversed rectangle.
  CRect rcBody(rect), rcLead(0, 0, 0, 0), rcTrail(0, 0, 0, 0);
  if (m_bLeadTrailDisplay && m_nInterval > 0) {
    const float fInterval = static_cast<float>(m_nInterval),
                fSize = static_cast<float>(m_nIntervalSize);
    const float fLead = static_cast<float>(SpanMs(pAppt->m_spanLead)) / 60000.0f;
    if (fLead > 0 && !(nFlags & APPTDRAW_CUTTOP)) {
      const int h =
          std::min(static_cast<int>(fLead / fInterval * fSize), std::max(rcBody.Height(), 0));
      rcLead.SetRect(rect.left, rect.top, rect.right, rect.top + h);
      rcBody.top += h;
    }
    const float fTrail = static_cast<float>(SpanMs(pAppt->m_spanTrail)) / 60000.0f;
    if (fTrail > 0 && !(nFlags & APPTDRAW_CUTBOTTOM)) {
      const int h =
          std::min(static_cast<int>(fTrail / fInterval * fSize), std::max(rcBody.Height(), 0));
      rcTrail.SetRect(rect.left, rect.bottom - h, rect.right, rect.bottom);
      rcBody.bottom -= h;
    }
  }

  CRect rcLock(0, 0, 0, 0), rcCopy(0, 0, 0, 0);
  if (nFlags & APPTDRAW_LOCKED) {
    rcLock = BadgeRect(m_imgLock, rcBody, FALSE);
    rcLock.DeflateRect(4, 4);
  }
  if (nFlags & APPTDRAW_COPY) rcCopy = BadgeRect(m_imgCopy, rcBody, TRUE);

  auto drawPart = [&](const CRect& rcPart, CRect rcShape, const CColorString& clrBackPart,
                      const CColorString& clrTextPart, CZELScheduleLayoutManager& layout) {
    CRgn shape;
    BuildApptRegion(&shape, nullptr, nFlags, rcShape);
    DrawPart(pDC, shape, rcPart, clrBackPart, clrTextPart, colors, m_nApptTextMargin, layout, pAppt,
             &m_date);
  };
  const int nHalfBody = std::max(rcBody.Height(), 0) / 2;
  if (!rcLead.IsRectEmpty())
    drawPart(rcLead, CRect(rcLead.left, rcLead.top, rcLead.right, rcLead.bottom + nHalfBody),
             pAppt->m_clrLeadBack, pAppt->m_clrLeadText, m_leadLayout);
  if (!rcTrail.IsRectEmpty())
    drawPart(rcTrail, CRect(rcTrail.left, rcTrail.top - nHalfBody, rcTrail.right, rcTrail.bottom),
             pAppt->m_clrTrailBack, pAppt->m_clrTrailText, m_trailLayout);

  if (!rcBody.IsRectEmpty()) {
    CRgn outer, inner;
    BuildApptRegion(&outer, &inner, nFlags, rcBody);
    FillBody(pDC, outer, inner, colors);
    DrawBands(pDC, rcBody, m_nIntervalSize / 2, colors, !(nFlags & APPTDRAW_CUTTOP),
              !(nFlags & APPTDRAW_CUTBOTTOM));
    CRect rcText(rcBody);
    rcText.DeflateRect(m_nApptTextMargin, m_nApptTextMargin);
    if (pBody) {
      rcText.top = std::max(rcText.top, pBody->top);
      rcText.bottom = std::min(rcText.bottom, pBody->bottom);
    }
    m_layout.Draw(pDC, rcText, pAppt, &m_date, pAppt->m_clrBack.GetColor(),
                  pAppt->m_clrText.GetColor());
    if (nFlags & APPTDRAW_LOCKED) m_imgLock.Draw(0, pDC, &rcLock);
    if (nFlags & APPTDRAW_COPY) m_imgCopy.Draw(0, pDC, &rcCopy);
  }

  // The appointment may run up under the header: its line is drawn again.
  if ((nFlags & APPTDRAW_INCOLUMN) && rcBody.top < m_nHeaderHeight - 1) {
    pDC->SelectClipRgn(nullptr);
    CPen pen(PS_SOLID, 1, ::GetSysColor(COLOR_BTNSHADOW));
    CPen* pOldPen = pDC->SelectObject(&pen);
    pDC->MoveTo(rcBody.left, m_nHeaderHeight - 1);
    pDC->LineTo(rcBody.right + 1, m_nHeaderHeight - 1);
    pDC->SelectObject(pOldPen);
  }
  pDC->RestoreDC(nSaved);
}

void CZELScheduleDay::BuildApptRegion(CRgn* pOuter, CRgn* pInner, int nFlags, CRect rect) {
  if (!pOuter) return;
  pOuter->DeleteObject();
  if (pInner) pInner->DeleteObject();
  const int c = m_nApptCornerSize;
  pOuter->CreateRoundRectRgn(rect.left, rect.top, rect.right, rect.bottom, c, c);
  if (pInner) {
    const int d = (nFlags & APPTDRAW_SELECTED) && !m_clrSelectBorder.IsNone() ? 2 : 1;
    pInner->CreateRoundRectRgn(rect.left + d, rect.top + d, rect.right - d, rect.bottom - d, c, c);
  }
  if (nFlags & APPTDRAW_CUTTOP) {
    CRect box;
    pOuter->GetRgnBox(&box);
    CRgn half;
    half.CreateRectRgn(box.left, box.top, box.right, box.top + box.Height() / 2);
    pOuter->CombineRgn(pOuter, &half, RGN_OR);
    CutTeeth(pOuter, pInner, rect.left, box.right, box.top, 3);
  }
  if (nFlags & APPTDRAW_CUTBOTTOM) {
    CRect box;
    pOuter->GetRgnBox(&box);
    CRgn half;
    half.CreateRectRgn(box.left, box.bottom - box.Height() / 2, box.right, box.bottom);
    pOuter->CombineRgn(pOuter, &half, RGN_OR);
    CutTeeth(pOuter, pInner, rect.left, box.right, box.bottom, -3);
  }
}

void CZELScheduleDay::DrawDragWindowAppt(CDC* pDC, CRect rect) {
  CZELScheduleDay* pView = s_pActiveDayView;
  if (!pDC || !pView || !pView->m_pDragAppt) return;
  int nFlags = 0;
  pView->GetCutFlags(pView->m_pDragAppt, &nFlags);
  if (::GetKeyState(VK_CONTROL) < 0) nFlags |= APPTDRAW_COPY;
  pView->DrawAppt(pDC, nullptr, pView->m_pDragAppt, nFlags, rect);
}
