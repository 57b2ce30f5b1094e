// How the day view paints one appointment: its rectangle in a column, the
// rounded shape with sawtooth edges where it runs beyond the shown range,
// what it gives the base's appointment picture (time down the column, the
// lead part on top, the trail part below, the header line drawn again), the
// ghost of a dragged appointment and the drag window's picture.
#include "controls/schedule/model/ZELScheduleEntity.h"
#include "controls/schedule/views/ZELScheduleDay.h"
#include "controls/schedule/views/ZELScheduleDayTime.h"
#include "core/graphics/ZELDraw.h"

using zel::schedule_day::MinuteOfDay;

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
  static_assert(APPTDRAW_LOCKED == kApptLocked && APPTDRAW_SELECTED == kApptSelected &&
                APPTDRAW_HOT == kApptHot && APPTDRAW_COPY == kApptCopy);
  if (!pDC || !pAppt) return;
  // Time runs down the column; the column body's top and bottom bound the
  // texts; a cut edge has no band.
  const ApptPicture picture{
      true,           APPTDRAW_CUTTOP, APPTDRAW_CUTBOTTOM, APPTDRAW_PREVIEW, APPTDRAW_INCOLUMN,
      m_nHeaderHeight, true,           &m_imgLock,         &m_imgCopy,
      [this](CRgn* pOuter, CRgn* pInner, UINT nShapeFlags, const CRect& rc) {
        BuildApptRegion(pOuter, pInner, static_cast<int>(nShapeFlags), rc);
      }};
  PaintApptPicture(pDC, pBody, pAppt, static_cast<UINT>(nFlags), rect, picture);
}

void CZELScheduleDay::BuildApptRegion(CRgn* pOuter, CRgn* pInner, int nFlags, CRect rect) {
  if (!pOuter) return;
  RoundApptOutline(pOuter, pInner, static_cast<UINT>(nFlags), rect);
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
