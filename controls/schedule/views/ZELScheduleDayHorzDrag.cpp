// The single-day horizontal view's own steps of a drag: times of day on
// the appointment's date, rounded to the interval from midnight; the pan
// and the automatic step in minutes of the first visible slot.
#include <algorithm>
#include <cstdlib>

#include "controls/schedule/model/ZELScheduleEntity.h"
#include "controls/schedule/views/ZELScheduleDayHorz.h"
#include "controls/schedule/views/ZELScheduleDayTime.h"

using zel::schedule_day::kMsPerDay;
using zel::schedule_day::kMsPerMinute;
using zel::schedule_day::SetTimeOfDayMs;
using zel::schedule_day::TimeOfDayMs;

// Turns mouse positions into times for drags on one day's axis and scrolls that axis. A pixel
// becomes a time of day through XToTime and RoundTimeToInterval, the date comes from the value
// passed in or from m_date, and moved or offset values keep their day. Pan and AutoScrollHorzStep
// write m_nFirstVisibleMinute as well as the scroll bar, since the axis mapping reads that minute
// and not the bar.
CZELDataDateTime CZELScheduleDayHorz::SnappedAt(int x, const CZELDataDateTime& on) {
  return CZELDataDateTime(on.GetDate(), RoundTimeToInterval(XToTime(x)));
}

void CZELScheduleDayHorz::SetAnchor(int x) { m_tmAnchor = RoundTimeToInterval(XToTime(x)); }

CZELDataDateTime CZELScheduleDayHorz::GetAnchor() { return CZELDataDateTime(m_date, m_tmAnchor); }

// The last millisecond of the value's day: for 10:30, 37,800,000 ms are taken off and 86,399,999
// added, giving 23:59:59.999.
__int64 CZELScheduleDayHorz::EndLimitMs(const CZELDataDateTime& value) {
  return CZELScheduleTime::MsOf(value) - TimeOfDayMs(value) + kMsPerDay - 1;
}

__int64 CZELScheduleDayHorz::StartLimitMs(const CZELDataDateTime& value) {
  return CZELScheduleTime::MsOf(value) - TimeOfDayMs(value);
}

CZELDataDateTime CZELScheduleDayHorz::Offset(const CZELDataDateTime& value, __int64 ms) {
  // Within the value's day: 00:00 to 23:59:59.999.
  CZELDataDateTime result(value);
  SetTimeOfDayMs(result, TimeOfDayMs(value) + ms);
  return result;
}

void CZELScheduleDayHorz::MoveInTime(CZELScheduleAppt* pAppt, int x) {
  CZELScheduleAppt& a = *pAppt;
  const __int64 d = std::llabs(TimeOfDayMs(a.m_dtEnd) - TimeOfDayMs(a.m_dtStart));
  const __int64 nMin = TimeOfDayMs(m_dtRangeStart), nMax = TimeOfDayMs(m_dtRangeEnd);
  // The grab offset comes off before rounding, so the start snaps to the interval, not the
  // pointer.
  const CZELDataTime t = RoundTimeToInterval(XToTime(x - m_ptGrab.x));
  __int64 nStart = std::max<__int64>(zel::schedule_day::MinuteOfTime(t) * kMsPerMinute, nMin);
  __int64 nEnd = std::min(nStart + d, kMsPerDay - 1);
  nEnd = std::min(nEnd, nMax);
  // An end cut short pushes the start back to keep the length. With a range ending at 17:00, one
  // hour dropped at 16:30 becomes 16:00 to 17:00.
  if (nEnd - nStart < d) nStart = std::max<__int64>(0, nEnd - d);
  SetTimeOfDayMs(a.m_dtStart, nStart);
  SetTimeOfDayMs(a.m_dtEnd, nEnd);
}

void CZELScheduleDayHorz::MoveOutOfConflicts(CZELScheduleEntity* pEntity, CZELScheduleAppt* pAppt) {
  pEntity->MoveOutOfConflicts(pAppt, m_dtSavedStart);
}

int CZELScheduleDayHorz::PanPosition() { return m_nFirstVisibleMinute; }

void CZELScheduleDayHorz::Pan(int x) {
  if (m_nIntervalSize <= 0) return;
  // Only whole slots count: 50 pixels to the right at 20 pixels per 30-minute slot give 2 slots,
  // so the view starts 60 minutes earlier.
  const int m = m_nPanStart - ((x - m_nGrabLeft) / m_nIntervalSize) * m_nInterval;
  if (m_nStartMinute <= m && m <= GetScrollLimit(SB_HORZ) * m_nInterval) m_nFirstVisibleMinute = m;
  SetScrollPos(SB_HORZ, m_nInterval > 0 ? m_nFirstVisibleMinute / m_nInterval : 0, TRUE);
  Invalidate(TRUE);
}

BOOL CZELScheduleDayHorz::AutoScrollHorzStep(BOOL bLeft) {
  SCROLLINFO si = {sizeof(si), SIF_ALL};
  GetScrollInfo(SB_HORZ, &si);
  int nPos = si.nPos;
  // Never left of the range's first slot, as the scroll bar's own steps.
  if (bLeft && nPos > std::max(0, si.nMin))
    nPos -= 1;
  else if (!bLeft && nPos < GetScrollLimit(SB_HORZ))
    nPos += 1;
  // FALSE tells the caller that the axis already stands at its end and nothing moved.
  if (nPos == si.nPos) return FALSE;
  m_nFirstVisibleMinute = m_nInterval * nPos;
  si.fMask = SIF_ALL;
  si.nPos = nPos;
  SetScrollInfo(SB_HORZ, &si, TRUE);
  Invalidate(TRUE);
  return TRUE;
}
