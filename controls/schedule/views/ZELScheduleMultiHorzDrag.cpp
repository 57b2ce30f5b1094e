// The multi-day horizontal view's own steps of a drag: whole date-times
// snapped to the nearest slot edge within the view range; the pan and the
// automatic step in scroll positions.
#include <algorithm>

#include "controls/schedule/model/ZELScheduleEntity.h"
#include "controls/schedule/views/ZELScheduleDayTime.h"
#include "controls/schedule/views/ZELScheduleMultiHorz.h"

using zel::schedule_day::MsSpan;

namespace {

// Works out a drag's dates and scroll positions for the multi-day view. A pointer position is
// snapped to a slot edge in pixels first and then turned into a full date-time, so a drag can
// cross from one day into another. The limits are the ends of the whole view range in
// milliseconds, whatever value is passed in. Panning and automatic scrolling work on the
// horizontal scroll bar, whose unit is one slot, not one pixel.
__int64 MultiMs(const CZELDataDateTime& value) { return CZELScheduleTime::MsOf(value); }

}  // namespace

CZELDataDateTime CZELScheduleMultiHorz::SnappedAt(int x, const CZELDataDateTime&) {
  return XToDateTime(SnapX(x));
}

void CZELScheduleMultiHorz::SetAnchor(int x) { m_dtAnchor = XToDateTime(SnapX(x)); }

CZELDataDateTime CZELScheduleMultiHorz::GetAnchor() { return m_dtAnchor; }

__int64 CZELScheduleMultiHorz::EndLimitMs(const CZELDataDateTime&) { return MultiMs(m_dtRangeEnd); }

__int64 CZELScheduleMultiHorz::StartLimitMs(const CZELDataDateTime&) {
  return MultiMs(m_dtRangeStart);
}

CZELDataDateTime CZELScheduleMultiHorz::Offset(const CZELDataDateTime& value, __int64 ms) {
  return value + MsSpan(ms);
}

void CZELScheduleMultiHorz::MoveInTime(CZELScheduleAppt* pAppt, int x) {
  CZELScheduleAppt& a = *pAppt;
  const __int64 d = std::max<__int64>(0, MultiMs(a.m_dtEnd) - MultiMs(a.m_dtStart));
  // m_spanGrab comes off before the snapping, so it is the appointment's start that lands on a
  // slot edge and not the pointer.
  CZELDataDateTime start = SnapDateTime(XToDateTime(x) - m_spanGrab);
  if (start < m_dtRangeStart) start = m_dtRangeStart;
  CZELDataDateTime end = start + MsSpan(d);
  // Clamped at the range's end, the start moves back to keep the length.
  if (end > m_dtRangeEnd) {
    end = m_dtRangeEnd;
    start = end - MsSpan(d);
  }
  a.m_dtStart = start;
  a.m_dtEnd = end;
}

void CZELScheduleMultiHorz::MoveOutOfConflicts(CZELScheduleEntity* pEntity,
                                               CZELScheduleAppt* pAppt) {
  pEntity->MoveOutOfConflictsDateTime(pAppt, m_dtSavedStart);
}

int CZELScheduleMultiHorz::PanPosition() { return GetScrollPos(SB_HORZ); }

void CZELScheduleMultiHorz::Pan(int x) {
  if (m_nIntervalSize <= 0) return;
  // Dragging right lowers the position: from 40, with 20-pixel slots, 65 pixels to the right give
  // 40 - 3 = 37.
  const int p = m_nPanStart - (x - m_nGrabLeft) / m_nIntervalSize;
  if (p < 0 || p > GetScrollLimit(SB_HORZ) || p == GetScrollPos(SB_HORZ)) return;
  SetScrollPos(SB_HORZ, p, TRUE);
  Invalidate(TRUE);
}

BOOL CZELScheduleMultiHorz::AutoScrollHorzStep(BOOL bLeft) {
  const int nBefore = GetScrollPos(SB_HORZ);
  const CZELDataDate dateBefore = m_date;
  SendMessage(WM_HSCROLL, MAKEWPARAM(bLeft ? SB_LINELEFT : SB_LINERIGHT, 0), 0);
  // A scroll past the end moves the view date instead, so either change counts as a step.
  return GetScrollPos(SB_HORZ) != nBefore || m_date.Compare(&dateBefore) != 0;
}
