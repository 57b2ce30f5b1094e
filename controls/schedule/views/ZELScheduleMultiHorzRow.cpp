// The multi-day view's rows: the row frame with the day boundaries in its
// grid, the time blocks on their own dates, the new time blocks, the
// current time and the appointments, an unassigned row's chain following
// the time axis.
#include "controls/schedule/model/ZELScheduleEntity.h"
#include "controls/schedule/model/ZELScheduleTimeBlock.h"
#include "controls/schedule/views/ZELScheduleDayTime.h"
#include "controls/schedule/views/ZELScheduleMultiHorz.h"

using zel::schedule_day::MinuteOfDay;

// Paints an entity's row from back to front: frame and grid, time blocks, new time blocks, the
// current time, then the appointments. The horizontal places of blocks and appointments come from
// DateTimeToX, so both follow the scroll position and stick to the edges of the day bands in the
// same way. An unassigned row takes another path, which first moves its appointments to the
// visible left edge and so changes the model while painting.
int CZELScheduleMultiHorz::FirstGridMinute() {
  const int nRange = m_nEndMinute - m_nStartMinute;
  // An empty TimeRange would make the remainder below divide by zero.
  if (nRange <= 0) return m_nStartMinute;
  const int s = GetSafeHwnd() ? GetScrollPos(SB_HORZ) : 0;
  // Wraps within the day band: for 8:00 to 18:00, 30-minute slots and position 25 this is 480 +
  // 780 % 600 = 660, which is 11:00.
  return m_nStartMinute + ((s + 1) * m_nInterval) % nRange;
}

void CZELScheduleMultiHorz::DrawEntity(CDC* pDC, CZELScheduleEntity* pEntity, CRect rcRow) {
  if (!pDC || !pEntity || !pEntity->m_bChecked) return;
  // Rows outside the invalid area cost nothing.
  if (!pDC->RectVisible(&rcRow)) return;
  // The matching RestoreDC undoes the clipping and takes the local pen out of the DC before the
  // pen is destroyed.
  const int nSaved = pDC->SaveDC();
  CPen pen(PS_SOLID, 1, ::GetSysColor(COLOR_BTNSHADOW));
  pDC->SelectObject(&pen);
  CRect rcWork(rcRow);
  const CRect rcHeader = DrawRowFrame(pDC, pEntity, &rcWork, rcRow.left - 1);
  // Blocks and appointments scrolled partly to the left would otherwise paint over the entity's
  // header.
  pDC->ExcludeClipRect(&rcHeader);
  const CZELDataDate first = m_dtRangeStart.GetDate(), last = m_dtRangeEnd.GetDate();
  for (INT_PTR i = 0; i < pEntity->m_arrTimeBlocks.GetSize(); ++i) {
    CZELScheduleTimeBlock* pBlock = pEntity->m_arrTimeBlocks[i];
    for (CZELDataDate day = first; day.Compare(&last) <= 0;) {
      DrawTimeBlock(pDC, day, pBlock, rcWork);
      const CZELDataDate before = day;
      day += CZELDataDateSpan(1);
      if (day.Compare(&before) == 0) break;  // at the largest date
    }
  }
  for (INT_PTR i = 0; i < pEntity->m_arrVisibleNewTimeBlocks.GetSize(); ++i)
    DrawNewTimeBlock(pDC, pEntity->m_arrVisibleNewTimeBlocks[i], rcWork);
  DrawCurrentTime(pDC, rcWork.top, rcWork.bottom);
  if (pEntity->m_arrVisibleAppts.GetSize() > 0) {
    if (pEntity->m_bUnassigned)
      DrawUnassignedChain(pDC, pEntity, rcHeader, rcWork);
    else
      DrawRowAppts(pDC, pEntity, rcHeader, rcWork);
  }
  pDC->RestoreDC(nSaved);
}

void CZELScheduleMultiHorz::DrawUnassignedChain(CDC* pDC, CZELScheduleEntity* pEntity,
                                                const CRect& rcHeader, const CRect& rcWork) {
  const auto& appts = pEntity->m_arrVisibleAppts;
  CZELScheduleAppt* pFirst = appts[0];
  if (pFirst) {
    const CZELDataDateTime a = XToDateTime(m_nEntityColumnWidth);
    const CZELDataDateTime f = pFirst->m_dtStart;
    const BOOL bBackward = a < f;
    // Measured once, before the loop moves the first appointment; the same shift for the whole
    // chain keeps the gaps between its appointments.
    const CZELDataDateTimeSpan span = a - f;
    for (INT_PTR i = 0; i < appts.GetSize(); ++i) {
      CZELScheduleAppt* pAppt = appts[i];
      if (!pAppt) continue;
      pAppt->Shift(span, bBackward);
      // These two are shifted with the rest but not painted in this pass.
      if (pAppt == m_pDragAppt || pAppt == m_pDroppedAppt) continue;
      DrawEntityAppt(pDC, pEntity, pAppt, FALSE, rcHeader, rcWork);
    }
  }
  DrawDraggedInRow(pDC, pEntity, rcHeader, rcWork);
}

void CZELScheduleMultiHorz::DrawTimeBlock(CDC* pDC, CZELDataDate day, CZELScheduleTimeBlock* pBlock,
                                          CRect rcWork) {
  if (!pDC || !pBlock || pBlock->m_date.IsNull() || pBlock->m_date.Compare(&day) != 0) return;
  const CZELDataDateTime start(day, pBlock->m_tmStart), end(day, pBlock->m_tmEnd);
  if (!(start < end)) return;
  // A block from 6:00 to 9:00 in a day that begins at 8:00 is drawn from the 8:00 edge, since
  // DateTimeToX holds its start there.
  const CRect rc(DateTimeToX(start), rcWork.top, DateTimeToX(end), rcWork.bottom);
  PaintBlock(pDC, rcWork, rc, pBlock->m_fillBack, pBlock->m_clrText, pBlock->m_strText);
}

void CZELScheduleMultiHorz::DrawNewTimeBlock(CDC* pDC, CZELScheduleNewTimeBlock* pBlock,
                                             CRect rcWork) {
  // A new time block has its own full date-times, so it needs no day loop and may run across
  // several days.
  if (!pDC || !pBlock || !(pBlock->m_dtStart < pBlock->m_dtEnd)) return;
  const CRect rc(DateTimeToX(pBlock->m_dtStart), rcWork.top, DateTimeToX(pBlock->m_dtEnd),
                 rcWork.bottom);
  PaintBlock(pDC, rcWork, rc, pBlock->m_fillBack, pBlock->m_clrText, pBlock->m_strText);
}

void CZELScheduleMultiHorz::DrawEntityAppt(CDC* pDC, CZELScheduleEntity* pEntity,
                                           CZELScheduleAppt* pAppt, BOOL bGhost, CRect rcHeader,
                                           CRect rcWork) {
  if (!pDC || !pEntity || !pEntity->m_bChecked || !pAppt) return;
  UINT nFlags = APPTDRAW_DIVIDER | RowApptFlags(pAppt, bGhost);
  const int nStart = MinuteOfDay(pAppt->m_dtStart), nEnd = MinuteOfDay(pAppt->m_dtEnd);
  // With TimeRange 8:00 to 18:00, a start at 7:00 (420 < 480) is marked as cut, while one at
  // exactly 8:00 or 18:00 is not.
  if (pAppt->m_dtStart < m_dtRangeStart || nStart < m_nStartMinute || nStart > m_nEndMinute)
    nFlags |= APPTDRAW_CUT_START;
  // An end before the first minute is cut as well: it lies in the hidden hours before that day's
  // band.
  if (pAppt->m_dtEnd > m_dtRangeEnd || nEnd > m_nEndMinute || nEnd < m_nStartMinute)
    nFlags |= APPTDRAW_CUT_END;
  if (!(pAppt->m_dtStart < pAppt->m_dtEnd)) return;
  const int nLeft = DateTimeToX(pAppt->m_dtStart), nRight = DateTimeToX(pAppt->m_dtEnd);
  // An appointment wholly in the hidden hours has both ends stuck to a band edge, so its width is
  // 0 and it is dropped here.
  if (nRight - nLeft < m_nIntervalSize) return;
  PaintRowAppt(pDC, pAppt, nFlags, bGhost, rcHeader, rcWork, nLeft, nRight);
}
