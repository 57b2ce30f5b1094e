// The single-day view's rows: the row frame, the time blocks of the view
// date and the new time blocks, the current time, the appointments in
// their lanes and the conflict marks of the row; and the conflict bands of
// the paint pass across all rows.
#include "controls/schedule/model/ZELScheduleEntity.h"
#include "controls/schedule/model/ZELScheduleTimeBlock.h"
#include "controls/schedule/views/ZELScheduleApptDraw.h"
#include "controls/schedule/views/ZELScheduleDayHorz.h"
#include "controls/schedule/views/ZELScheduleDayTime.h"

using zel::schedule_day::MinuteOfDay;

namespace {

// Paints a row for a checked entity and, in a separate pass, the conflict bands across the rows.
// DrawEntity works from back to front: frame, time blocks, current time, appointments, conflict
// marks. Each span is first clipped to the visible range in minutes of the day, then placed with
// MinuteToX and given its width by MinutesToPixels. Both conflict painters collect their spans in
// one region and fill it in a single step at the end.
int BlockMinute(const CZELDataTime& time) { return (time - CZELDataTime(0, 0)).GetSeconds() / 60; }

// The region passed in must already exist, because CombineRgn needs a valid target; both callers
// therefore start with an empty rectangle region. The union lets overlapping bands be filled only
// once.
void AddConflictBand(CRgn& rgn, int x0, int top, int x1, int bottom) {
  CRgn band;
  band.CreateRectRgn(x0, top, x1, bottom);
  rgn.CombineRgn(&rgn, &band, RGN_OR);
}

}  // namespace

// Only the lower bound is checked. With a range of 08:00 to 17:00, a start at 07:00 gives 480 and
// one at 18:00 gives 1080; the callers' t0 >= t1 test then drops a block from 18:00 to 19:00.
int CZELScheduleDayHorz::StartMinute(const CZELDataDateTime& value) const {
  return value >= m_dtRangeStart ? MinuteOfDay(value) : m_nStartMinute;
}

// The counterpart for ends: 18:30 in a range ending at 17:00 gives 1020. An end at 17:00 also
// gives 1020 when m_dtRangeEnd stands at 16:59, as it then counts as beyond the range.
int CZELScheduleDayHorz::EndMinute(const CZELDataDateTime& value) const {
  return value <= m_dtRangeEnd ? MinuteOfDay(value) : m_nEndMinute;
}

void CZELScheduleDayHorz::DrawEntity(CDC* pDC, CZELScheduleEntity* pEntity, CRect rcRow) {
  if (!pDC || !pEntity || !pEntity->m_bChecked) return;
  // A row outside what the DC shows would paint nothing.
  if (!pDC->RectVisible(&rcRow)) return;
  // The matching RestoreDC takes the local pen out of the DC before the pen is destroyed, and
  // undoes the clipping set up for this row.
  const int nSaved = pDC->SaveDC();
  CPen pen(PS_SOLID, 1, ::GetSysColor(COLOR_BTNSHADOW));
  pDC->SelectObject(&pen);
  CRect rcWork(rcRow);
  const CRect rcHeader = DrawRowFrame(pDC, pEntity, &rcWork, rcRow.left);
  // Spans that begin before the first visible minute get an x left of the work space; the
  // exclusion keeps them from painting over the header.
  pDC->ExcludeClipRect(&rcHeader);
  for (INT_PTR i = 0; i < pEntity->m_arrTimeBlocks.GetSize(); ++i)
    DrawTimeBlock(pDC, pEntity->m_arrTimeBlocks[i], rcWork);
  for (INT_PTR i = 0; i < pEntity->m_arrVisibleNewTimeBlocks.GetSize(); ++i)
    DrawNewTimeBlock(pDC, pEntity->m_arrVisibleNewTimeBlocks[i], rcWork);
  DrawCurrentTime(pDC, rcWork.top, rcWork.bottom);
  DrawRowAppts(pDC, pEntity, rcHeader, rcWork);
  DrawConflictMarks(pDC, pEntity, rcWork);
  pDC->RestoreDC(nSaved);
}

void CZELScheduleDayHorz::DrawTimeBlock(CDC* pDC, CZELScheduleTimeBlock* pBlock, CRect rcWork) {
  // Once the date matches, times of day are enough for the clipping below.
  if (!pDC || !pBlock || pBlock->m_date.IsNull() || pBlock->m_date.Compare(&m_date) != 0) return;
  const int nStart = BlockMinute(pBlock->m_tmStart), nEnd = BlockMinute(pBlock->m_tmEnd);
  const CZELDataTime rangeStart = m_dtRangeStart.GetTime(), rangeEnd = m_dtRangeEnd.GetTime();
  // A block from 07:00 to 09:00 in a range from 08:00 gives t0 = 480 and t1 = 540. At 20 pixels
  // per 30 minutes that is 40 pixels, plus the one extra pixel of a block.
  const int t0 = pBlock->m_tmStart.Compare(&rangeStart) > 0 ? nStart : m_nStartMinute;
  const int t1 = pBlock->m_tmEnd.Compare(&rangeEnd) < 0 ? nEnd : m_nEndMinute;
  if (t0 >= t1) return;
  const int nLeft = MinuteToX(rcWork.left, t0);
  const CRect rc(nLeft, rcWork.top, nLeft + MinutesToPixels(t1 - t0) + 1, rcWork.bottom);
  PaintBlock(pDC, rcWork, rc, pBlock->m_fillBack, pBlock->m_clrText, pBlock->m_strText);
}

void CZELScheduleDayHorz::DrawNewTimeBlock(CDC* pDC, CZELScheduleNewTimeBlock* pBlock,
                                           CRect rcWork) {
  if (!pDC || !pBlock) return;
  // These blocks carry full dates, so they are clipped by date and time; one that began on an
  // earlier day starts at the range's first minute.
  const int t0 = StartMinute(pBlock->m_dtStart), t1 = EndMinute(pBlock->m_dtEnd);
  if (t0 >= t1) return;
  const int nLeft = MinuteToX(rcWork.left, t0);
  const CRect rc(nLeft, rcWork.top, nLeft + MinutesToPixels(t1 - t0) + 1, rcWork.bottom);
  PaintBlock(pDC, rcWork, rc, pBlock->m_fillBack, pBlock->m_clrText, pBlock->m_strText);
}

void CZELScheduleDayHorz::DrawEntityAppt(CDC* pDC, CZELScheduleEntity* pEntity,
                                         CZELScheduleAppt* pAppt, BOOL bGhost, CRect rcHeader,
                                         CRect rcWork) {
  if (!pDC || !pEntity || !pEntity->m_bChecked || !pAppt) return;
  UINT nFlags = APPTDRAW_DIVIDER | RowApptFlags(pAppt, bGhost);
  if (pAppt->m_dtStart < m_dtRangeStart) nFlags |= APPTDRAW_CUT_START;
  if (pAppt->m_dtEnd > m_dtRangeEnd) nFlags |= APPTDRAW_CUT_END;
  const int t0 = StartMinute(pAppt->m_dtStart), t1 = EndMinute(pAppt->m_dtEnd);
  if (t0 >= t1) return;
  const int nLeft = MinuteToX(rcWork.left, t0);
  PaintRowAppt(pDC, pAppt, nFlags, bGhost, rcHeader, rcWork, nLeft,
               nLeft + MinutesToPixels(t1 - t0));
}

// Marks one stretch per appointment, from the earliest start to the latest end of the later ones
// that overlap it. For 09:00 to 12:00 with others at 09:30 to 10:00 and 11:00 to 13:00, the mark
// runs from 09:30 to 12:00, including the free hour between the two.
void CZELScheduleDayHorz::DrawConflictMarks(CDC* pDC, CZELScheduleEntity* pEntity,
                                            const CRect& rcWork) {
  if (m_clrConflict.IsNone()) return;
  const auto& appts = pEntity->m_arrVisibleAppts;
  const INT_PTR n = appts.GetSize();
  CRgn rgn;
  rgn.CreateRectRgn(0, 0, 0, 0);
  BOOL bAny = FALSE;
  for (INT_PTR i = 0; i + 1 < n; ++i) {
    CZELScheduleAppt* a = appts[i];
    if (!a) continue;
    CZELDataDateTime s, e;
    int c = 0;
    // The list is in start order: the first later one that misses A ends
    // the scan.
    for (INT_PTR j = i + 1; j < n; ++j) {
      CZELScheduleAppt* b = appts[j];
      if (!b) break;
      // The appointment being moved is passed over without ending the scan, so those after it
      // still count.
      if (m_nDragState == DragApptMove && b == m_pDragAppt) continue;
      if (!b->Overlaps(a->m_dtStart, a->m_dtEnd)) break;
      // The null tests let the first overlap set both ends; later ones can only widen the stretch.
      if (s.IsNull() || b->m_dtStart < s) s = b->m_dtStart;
      if (e.IsNull() || b->m_dtEnd > e) e = b->m_dtEnd;
      ++c;
    }
    if (c == 0) continue;
    // The others may reach beyond this appointment, so the stretch is cut back to its own start
    // and end.
    if (s < a->m_dtStart) s = a->m_dtStart;
    if (e > a->m_dtEnd) e = a->m_dtEnd;
    const int t0 = StartMinute(s), t1 = EndMinute(e);
    const int x0 = MinuteToX(rcWork.left, t0);
    AddConflictBand(rgn, x0, rcWork.top, x0 + MinutesToPixels(t1 - t0), rcWork.bottom);
    bAny = TRUE;
  }
  if (!bAny) return;
  zel::schedule_appt::ClipToLogicalRegion(pDC, rgn);
  FillConflictArea(pDC, rcWork);
}

// Compares appointments across entities by their conflict times, whereas the row marks use plain
// starts and ends within one entity.
void CZELScheduleDayHorz::DrawConflictBands(CDC* pDC, CRect rcClient) {
  if (!m_bConflictAll || m_clrConflict.IsNone()) return;
  CArray<CZELScheduleAppt*, CZELScheduleAppt*> all;
  for (INT_PTR i = 0; i < m_entities.GetSize(); ++i)
    if (m_entities[i]) all.Append(m_entities[i]->m_arrVisibleAppts);
  CRect rcWork(rcClient);
  // Bands keep clear of the entity column and the time bars. In this view the left bar takes its
  // height from the top and the right bar from the bottom.
  rcWork.left += m_nEntityColumnWidth;
  if (m_bLeftTimeBar) rcWork.top += m_nTimeBarHeight;
  if (m_bRightTimeBar) rcWork.bottom -= m_nTimeBarHeight;
  CRgn rgn;
  rgn.CreateRectRgn(0, 0, 0, 0);
  BOOL bAny = FALSE;
  // Every pair, as the marks compare rows with rows: quadratic in the
  // shown appointments.
  const INT_PTR n = all.GetSize();
  for (INT_PTR i = 0; i < n; ++i) {
    CZELScheduleAppt* a = all[i];
    if (!a) continue;
    // Starting at i + 1 takes each pair once. A miss must not end this loop: the list joins
    // several rows, so it is not in start order as a whole.
    for (INT_PTR j = i + 1; j < n; ++j) {
      CZELScheduleAppt* b = all[j];
      if (!b || (m_nDragState == DragApptMove && b == m_pDragAppt)) continue;
      CZELDataDateTime s, e;
      if (!a->GetConflictOverlap(&s, &e, b->GetConflictStart(), b->GetConflictEnd())) continue;
      const int m0 = StartMinute(s), m1 = EndMinute(e);
      const int x0 = MinuteToX(rcWork.left, m0);
      AddConflictBand(rgn, x0, rcWork.top, x0 + MinutesToPixels(m1 - m0), rcWork.bottom);
      bAny = TRUE;
    }
  }
  if (!bAny) return;
  zel::schedule_appt::ClipToLogicalRegion(pDC, rgn);
  FillConflictArea(pDC, rcClient);
}
