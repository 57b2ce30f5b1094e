// The day view's appointment resizing: the top and bottom edges keep one
// interval of core, the lead and trail edges grow and shrink the lead and
// trail parts, Shift sets the lead or trail part from the pointer, and
// conflicting neighbours stop an edge. The drop and the cancel are those
// of a move onto the appointment's own entity (ZELScheduleDayDrag.cpp).
#include <algorithm>

#include "controls/schedule/model/ZELScheduleEntity.h"
#include "controls/schedule/views/ZELScheduleDay.h"
#include "controls/schedule/views/ZELScheduleDayTime.h"

using zel::schedule_day::kMsPerDay;
using zel::schedule_day::kMsPerMinute;
using zel::schedule_day::SetTimeOfDayMs;
using zel::schedule_day::SpanMs;
using zel::schedule_day::TimeOfDayMs;

namespace {

constexpr __int64 kLastMs = kMsPerDay - 1;  // 23:59:59.999

// The division is done in double, so a span that is not whole minutes keeps its fraction: 90000 ms
// becomes 1.5 minutes.
CZELDataDateTimeSpan SpanOfMs(__int64 ms) {
  return CZELDataDateTimeSpan::FromMinutes(static_cast<double>(ms) / kMsPerMinute);
}

// The mask keeps the key-down bit and drops the low toggle bit, which can stay set after the key
// is released.
BOOL ShiftHeld() { return (::GetKeyState(VK_SHIFT) & 0xFF00) != 0; }

}  // namespace

void CZELScheduleDay::StartResize(CZELScheduleAppt* pAppt, CPoint point) {
  // Copied before the host is asked, so the mode chosen below follows the part that was pressed
  // even if m_nHitPart changes during the query.
  const int nPart = m_nHitPart;
  SetCapture();
  BOOL bStart = !pAppt->m_bLocked;
  if (bStart) {
    // m_pDropAppt holds the appointment while the host answers. If it comes back null, the
    // appointment is gone and the resize must not begin; the original entity must still be shown
    // as well.
    m_pDropAppt = pAppt;
    bStart = QueryBeforeApptDrag(pAppt) && m_pDropAppt && Shown(m_pOrigEntity);
    m_pDropAppt = nullptr;
  }
  if (!bStart) {
    // Released only if this window still owns the capture, since another window may have taken it
    // during the query.
    if (::GetCapture() == GetSafeHwnd()) ReleaseCapture();
    return;
  }
  switch (nPart) {
    case HitApptTop:
      m_nMouseMode = MouseResizeTop;
      break;
    case HitApptLeadDiv:
      m_nMouseMode = MouseResizeLeadDiv;
      break;
    case HitApptTrailDiv:
      m_nMouseMode = MouseResizeTrailDiv;
      break;
    default:
      m_nMouseMode = MouseResizeBottom;
      break;
  }
  m_pDragAppt = pAppt;
  CRect R;
  GetApptRect(&R, pAppt, nullptr, FALSE);
  // ResizeTop subtracts the vertical offset so the top edge does not jump to the pointer;
  // ResizeBottom uses the pointer's position directly.
  m_ptGrabOffset = CPoint(point.x - R.left, point.y - R.top);
  InvalidateAppt(pAppt);
  UpdateWindow();
}

// Returns TRUE only after the full edge move. The Shift branch returns FALSE even when it has set
// a new lead time.
BOOL CZELScheduleDay::ResizeTop(CPoint point) {
  CZELScheduleAppt* pAppt = m_pDragAppt;
  if (!pAppt || m_nInterval <= 0) return FALSE;
  CZELScheduleAppt& a = *pAppt;
  const __int64 I = m_nInterval * kMsPerMinute;
  __int64 lead = SpanMs(a.GetLeadTime());
  const __int64 trail = SpanMs(a.GetTrailTime());
  const CZELDataDateTime startBefore = a.m_dtStart;
  const __int64 prevStart = CZELScheduleTime::MsOf(startBefore);

  if (m_nMouseMode == MouseResizeTop && ShiftHeld() && m_bAllowLeadTime && m_bLeadTrailDisplay) {
    const __int64 t = RoundedMinuteAt(point.y) * kMsPerMinute;
    const __int64 start = TimeOfDayMs(a.m_dtStart);
    if (start < t) {
      // One interval is held back for the core. With a 120 minute span and a 30 minute interval
      // the lead stops at 90, however far down the pointer goes.
      const __int64 nMax =
          SpanMs(a.GetSpan(CZELScheduleAppt::kWithoutTrail)) / kMsPerMinute - m_nInterval;
      const __int64 nMinutes = std::min((t - start) / kMsPerMinute, nMax);
      a.SetLeadTime(SpanOfMs(std::max<__int64>(nMinutes, 0) * kMsPerMinute));
      EndDragMove();
    }
    return FALSE;
  }
  // Without a lead part the divider lies on the start edge, so only a pointer above that edge can
  // pull out a new lead.
  if (m_nMouseMode == MouseResizeLeadDiv && lead <= 0) {
    const int nStartMinute = static_cast<int>(TimeOfDayMs(a.m_dtStart) / kMsPerMinute);
    const int nEdge =
        MinuteRow(nStartMinute + static_cast<int>(lead / kMsPerMinute), m_nHeaderHeight);
    if (point.y >= nEdge) return FALSE;
  }

  SetTimeOfDayMs(a.m_dtStart, std::max(RoundedMinuteAt(point.y - m_ptGrabOffset.y) * kMsPerMinute,
                                       TimeOfDayMs(m_dtRangeStart)));
  const __int64 end = TimeOfDayMs(a.m_dtEnd);
  const __int64 core = end - TimeOfDayMs(a.m_dtStart) - lead - trail;
  // Example with a 30 minute interval, end 12:00, lead and trail 15 each: a start dragged to 11:30
  // leaves no core, so it is put back to 11:00.
  if (core < I) {
    SetTimeOfDayMs(a.m_dtStart, end - I - lead - trail);
  } else if (std::max<__int64>(
                 (kLastMs - TimeOfDayMs(a.m_dtStart)) / kMsPerMinute - lead / kMsPerMinute, 0) <
             m_nInterval) {
    SetTimeOfDayMs(a.m_dtStart, kLastMs - I - lead);
  }
  // This has to precede the lead calculation, which measures how far the start really moved after
  // clamping.
  if (m_bPreventConflict && m_pHoverEntity && m_pHoverEntity->HasConflict(pAppt))
    m_pHoverEntity->ClampStartToConflicts(pAppt);
  AutoScrollVert(TRUE, FALSE, point.y);

  if (m_nMouseMode == MouseResizeLeadDiv && m_bAllowLeadTime) {
    const __int64 now = CZELScheduleTime::MsOf(a.m_dtStart);
    const __int64 d = std::abs(prevStart - now);
    if (d > 0) {
      // The lead absorbs the movement, so the core stays put. From start 9:00 with a 30 minute
      // lead, 8:30 gives 60 and 9:15 gives 15; 10:00 exceeds the lead, so the start stops at 9:30
      // with lead 0.
      if (prevStart > now) {
        lead += d;
      } else if (lead > 0) {
        if (d <= lead) {
          lead -= d;
        } else {
          SetTimeOfDayMs(a.m_dtStart, TimeOfDayMs(startBefore) + lead);
          lead = 0;
        }
      }
      a.SetLeadTime(SpanOfMs(lead));
    }
  }
  EndDragMove();
  return TRUE;
}

BOOL CZELScheduleDay::ResizeBottom(CPoint point) {
  CZELScheduleAppt* pAppt = m_pDragAppt;
  if (!pAppt || m_nInterval <= 0) return FALSE;
  CZELScheduleAppt& a = *pAppt;
  const __int64 I = m_nInterval * kMsPerMinute;
  const __int64 lead = SpanMs(a.GetLeadTime());
  __int64 trail = SpanMs(a.GetTrailTime());
  const CZELDataDateTime endBefore = a.m_dtEnd;
  const __int64 prevEnd = CZELScheduleTime::MsOf(endBefore);

  if (m_nMouseMode == MouseResizeBottom && ShiftHeld() && m_bAllowTrailTime &&
      m_bLeadTrailDisplay) {
    const __int64 t = RoundedMinuteAt(point.y) * kMsPerMinute;
    const __int64 end = TimeOfDayMs(a.m_dtEnd);
    // A pointer exactly on the end gives 0 minutes and so removes the trail part.
    if (end >= t) {
      const __int64 nMax =
          SpanMs(a.GetSpan(CZELScheduleAppt::kWithoutLead)) / kMsPerMinute - m_nInterval;
      const __int64 nMinutes = std::min((end - t) / kMsPerMinute, nMax);
      a.SetTrailTime(SpanOfMs(std::max<__int64>(nMinutes, 0) * kMsPerMinute));
      EndDragMove();
    }
    return FALSE;
  }
  // With no trail part, only a pointer below the end edge can pull one out.
  if (m_nMouseMode == MouseResizeTrailDiv && trail <= 0) {
    const int nEndMinute = static_cast<int>(TimeOfDayMs(a.m_dtEnd) / kMsPerMinute);
    const int nEdge =
        MinuteRow(nEndMinute - static_cast<int>(trail / kMsPerMinute), m_nHeaderHeight);
    if (point.y <= nEdge) return FALSE;
  }

  SetTimeOfDayMs(a.m_dtEnd,
                 std::min(RoundedMinuteAt(point.y) * kMsPerMinute, TimeOfDayMs(m_dtRangeEnd)));
  const __int64 start = TimeOfDayMs(a.m_dtStart);
  const __int64 core = TimeOfDayMs(a.m_dtEnd) - start - lead - trail;
  if (core < I) {
    // The end is rebuilt from the fixed start: 9:00 with lead 15, interval 30 and trail 0 gives
    // 9:45. SetTimeOfDayMs caps the result at the day's last millisecond, so the date never rolls
    // over.
    SetTimeOfDayMs(a.m_dtEnd, start + lead + I + trail);
  } else if (std::max<__int64>(TimeOfDayMs(a.m_dtEnd) / kMsPerMinute - trail / kMsPerMinute, 0) <
             m_nInterval) {
    SetTimeOfDayMs(a.m_dtEnd, I + trail);
  }
  if (m_bPreventConflict && m_pHoverEntity && m_pHoverEntity->HasConflict(pAppt))
    m_pHoverEntity->ClampEndToConflicts(pAppt);
  AutoScrollVert(FALSE, TRUE, point.y);

  if (m_nMouseMode == MouseResizeTrailDiv && m_bAllowTrailTime) {
    const __int64 now = CZELScheduleTime::MsOf(a.m_dtEnd);
    const __int64 d = std::abs(prevEnd - now);
    if (d > 0) {
      // From end 17:00 with a 30 minute trail, 17:30 gives 60 and 16:45 gives 15; 16:00 stops the
      // end at 16:30 with trail 0.
      if (prevEnd < now) {
        trail += d;
      } else if (trail > 0) {
        if (d <= trail) {
          trail -= d;
        } else {
          SetTimeOfDayMs(a.m_dtEnd, TimeOfDayMs(endBefore) - trail);
          trail = 0;
        }
      }
      a.SetTrailTime(SpanOfMs(trail));
    }
  }
  EndDragMove();
  return TRUE;
}
