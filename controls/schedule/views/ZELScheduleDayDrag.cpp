// The day view's drag engine: new appointments drawn on an empty cell or
// proposed by a double click, appointments moved in time and across
// columns, copied with Ctrl, dropped on a day of the date picker pane, the
// drop and the cancel of moves and resizes, and the column border drag.
//
// The host answers every notification synchronously and may remove the
// dragged appointment (the control then calls ForgetAppt) or rebuild every
// entity; after each notification the view checks what it still holds.
#include <algorithm>

#include "controls/schedule/model/ZELScheduleEntity.h"
#include "controls/schedule/views/ZELScheduleApptWnd.h"
#include "controls/schedule/views/ZELScheduleDay.h"
#include "controls/schedule/views/ZELScheduleDayTime.h"

using zel::schedule_day::kMsPerMinute;
using zel::schedule_day::MinuteOfTime;
using zel::schedule_day::SetTimeOfDayMs;
using zel::schedule_day::TimeOfDayMs;

// One axis is enough, and the distance must exceed the system value: with SM_CXDRAG at 4, moving 4
// pixels across is still a click and 5 starts the drag.
BOOL CZELScheduleDay::DragThresholdPassed(CPoint point) const {
  return abs(point.x - m_ptButtonDown.x) > ::GetSystemMetrics(SM_CXDRAG) ||
         abs(point.y - m_ptButtonDown.y) > ::GetSystemMetrics(SM_CYDRAG);
}

int CZELScheduleDay::RoundedMinuteAt(int y) {
  CZELDataTime time;
  PointToTime(&time, y);
  RoundTimeToInterval(&time, time);
  return MinuteOfTime(time);
}

// --- Arming ---

void CZELScheduleDay::ArmNewAppt(CPoint point) {
  m_ptButtonDown = point;
  m_nMouseMode = MouseNewApptPending;
  // The anchor is kept as a time, not a row, so it holds when MoveNewDrag scrolls the view.
  PointToTime(&m_tNewApptAnchor, point.y);
  RoundTimeToInterval(&m_tNewApptAnchor, m_tNewApptAnchor);
  SetCapture();
}

void CZELScheduleDay::ArmMove(CZELScheduleAppt* pAppt, CPoint point) {
  m_ptButtonDown = point;
  m_pDragAppt = pAppt;
  m_nMouseMode = MouseMovePending;
  CRect R;
  GetApptRect(&R, pAppt, nullptr, FALSE);
  // Where in the appointment the pointer took hold. With the top at row 100 and the press at 130
  // the offset is 30, so a pointer at row 190 later asks for the time at row 160.
  m_ptGrabOffset = CPoint(point.x - R.left, point.y - R.top);
  SetCapture();
  InvalidateAppt(pAppt);
  UpdateWindow();
}

void CZELScheduleDay::ArmEntityResize(CPoint point) {
  if (!m_pDividerEntity || m_nAutosize >= 2) return;
  m_nAutosize = 0;
  // A press up to 5 pixels past a column's left edge means the border of the column before it:
  // with the edge at 200, a press at 203 looks up x 198 and resizes that neighbour. Without a
  // neighbour the column itself is resized.
  if (point.x - m_pDividerEntity->m_nPosition <= 5)
    if (CZELScheduleEntity* pLeft = EntityFromPoint(m_pDividerEntity->m_nPosition - 2, point.y))
      m_pDividerEntity = pLeft;
  m_nOrigEntityWidth = m_pDividerEntity->m_nSize;
  m_ptButtonDown = point;
  m_nMouseMode = MouseEntityResize;
  SetCapture();
}

// Needs m_pHoverEntity set. It asks the host the same questions as a drawn appointment but takes
// no capture and creates no item; the entity is held by its ID because the host may rebuild the
// entities between the calls.
void CZELScheduleDay::ProposeNewAppt() {
  const CString strEntity = m_pHoverEntity->GetID();
  const int nMinute = RoundedMinuteAt(m_ptButtonDown.y);
  const CZELDataDateTime start(m_date, CZELDataTime(nMinute / 60, nMinute % 60));
  if (!QueryBeforeNewApptDrag(strEntity, start)) return;
  const CZELDataDateTime end = start + CZELDataDateTimeSpan::FromMinutes(m_nInterval);
  if (!QueryBeforeNewApptDrop(strEntity, L"", start, end)) return;
  NotifyAfterNewApptDrop(strEntity, L"", start, end);
}

// --- Mouse moves ---

void CZELScheduleDay::MoveNewPending(CPoint point) {
  if (!DragThresholdPassed(point)) return;
  CZELScheduleEntity* pEntity = EntityFromPoint(point.x, point.y);
  m_pHoverEntity = pEntity;
  if (!pEntity) return;
  const int nMinute = RoundedMinuteAt(m_ptButtonDown.y);
  const CZELDataDateTime start(m_date, CZELDataTime(nMinute / 60, nMinute % 60));
  // The capture is let go while the host answers and taken again once the drag goes ahead.
  ReleaseCapture();
  const BOOL bAllowed = QueryBeforeNewApptDrag(pEntity->GetID(), start);
  // The old pointer may be stale after the query, so Shown decides whether the column is still
  // there; the mode test catches a drag that ended in the meantime.
  m_pHoverEntity = pEntity = Shown(pEntity);
  if (!bAllowed || !pEntity || m_nMouseMode != MouseNewApptPending) {
    m_nMouseMode = MouseIdle;
    return;
  }
  SetCapture();
  m_nMouseMode = MouseNewApptDrag;
  DestroyNewAppt();
  // A temporary item owned by the view and added to no entity; Drop and CancelDrag delete it.
  m_pNewAppt = new CZELScheduleAppt;
  m_pNewAppt->m_dtStart = start;
  CZELDataDateTime end(m_date, CZELDataTime(0, 0));
  SetTimeOfDayMs(end, TimeOfDayMs(start) + m_nInterval * kMsPerMinute);
  m_pNewAppt->m_dtEnd = end;
  CRect rcColumn;
  GetEntityRect(&rcColumn, pEntity);
  GetApptRect(&m_rcDrag, m_pNewAppt, &rcColumn, FALSE);
  InvalidateEntity(pEntity);
  m_bLeftOwnEntity = false;
}

void CZELScheduleDay::MoveNewDrag(CPoint point) {
  if (!m_pNewAppt || !m_pHoverEntity) {
    DestroyNewAppt();
    m_nMouseMode = MouseIdle;
    if (::GetCapture() == GetSafeHwnd()) ReleaseCapture();
    return;
  }
  CZELScheduleAppt& a = *m_pNewAppt;
  const __int64 nAnchor = MinuteOfTime(m_tNewApptAnchor) * kMsPerMinute;
  const __int64 nAt = RoundedMinuteAt(point.y) * kMsPerMinute;
  // The anchor becomes the end above the press and the start otherwise. With an anchor of 10:00,
  // dragging up to 9:00 gives 9:00 to 10:00, and down to 11:30 gives 10:00 to 11:30.
  if (point.y < m_ptButtonDown.y) {
    SetTimeOfDayMs(a.m_dtEnd, nAnchor);
    SetTimeOfDayMs(a.m_dtStart, std::max(nAt, TimeOfDayMs(m_dtRangeStart)));
  } else {
    SetTimeOfDayMs(a.m_dtStart, nAnchor);
    SetTimeOfDayMs(a.m_dtEnd, std::min(nAt, TimeOfDayMs(m_dtRangeEnd)));
  }
  // At least one interval long: with 30 minutes and the pointer still at the 10:00 anchor, the
  // item becomes 10:00 to 10:30.
  if (CZELScheduleTime::MsOf(a.m_dtEnd) - CZELScheduleTime::MsOf(a.m_dtStart) <
      m_nInterval * kMsPerMinute)
    SetTimeOfDayMs(a.m_dtEnd, TimeOfDayMs(a.m_dtStart) + m_nInterval * kMsPerMinute);
  CRect rcColumn;
  GetEntityRect(&rcColumn, m_pHoverEntity);
  // The old rectangle must be invalidated before m_rcDrag is overwritten, or its picture could
  // stay behind.
  InvalidateRect(&m_rcDrag, TRUE);
  GetApptRect(&m_rcDrag, m_pNewAppt, &rcColumn, FALSE);
  InvalidateEntity(m_pHoverEntity);
  AutoScrollVert(TRUE, TRUE, point.y);
  AutoScrollHorz(point.x);
}

void CZELScheduleDay::MovePending(CPoint point) {
  if (!DragThresholdPassed(point)) return;
  CZELScheduleAppt* pAppt = m_pDragAppt;
  ReleaseCapture();
  if (!pAppt) {
    m_nMouseMode = MouseIdle;
    return;
  }
  const BOOL bAllowed = QueryBeforeApptDrag(pAppt);
  // Tests the member, not the local pAppt: if the host removed the appointment, ForgetAppt cleared
  // m_pDragAppt and pAppt dangles.
  if (!bAllowed || !m_pDragAppt || !Shown(m_pOrigEntity) || m_nMouseMode != MouseMovePending) {
    if (!bAllowed) ReleaseCapture();
    m_nMouseMode = MouseIdle;
    m_pDragAppt = nullptr;
    return;
  }
  SetCapture();
  m_nMouseMode = MouseMoveAppt;
  if (s_pfnHasLayeredWindows()) {
    CRect rc;
    GetApptRect(&rc, pAppt, nullptr, FALSE);
    ClientToScreen(&rc);
    int nFlags = 0;
    GetCutFlags(pAppt, &nFlags);
    CRgn rgn;
    BuildApptRegion(&rgn, nullptr, nFlags, rc);
    DestroyDragWnd();
    m_pDragWnd = new CZELScheduleApptWnd(&rgn, &CZELScheduleDay::DrawDragWindowAppt, this);
  } else {
    ::SetCursor(m_hcurDragBox);
  }
  InvalidateEntity(pAppt->GetEntity());
  m_bLeftOwnEntity = false;
}

// The appointment stays in its own entity until the drop, so the column under the pointer and the
// column that holds it are both repainted.
void CZELScheduleDay::EndDragMove() {
  CZELScheduleAppt* pAppt = m_pDragAppt;
  if (!pAppt) return;
  InvalidateRect(&m_rcDrag, TRUE);
  GetApptRect(&m_rcDrag, pAppt, nullptr, TRUE);
  InvalidateEntity(m_pHoverEntity);
  InvalidateEntity(pAppt->GetEntity());
  InvalidateTimeBars();
}

void CZELScheduleDay::ShapeDragWnd(CZELScheduleAppt* pAppt) {
  if (!m_pDragWnd || !m_pDragWnd->GetSafeHwnd()) return;
  CRect rc(m_rcDrag);
  ClientToScreen(&rc);
  int nFlags = 0;
  GetCutFlags(pAppt, &nFlags);
  CRgn rgn;
  BuildApptRegion(&rgn, nullptr, nFlags, rc);
  m_pDragWnd->MoveToRegion(&rgn);
}

// Sets the times from the pointer's row first, then places m_rcDrag by what lies under the
// pointer: a column, the date picker or neither. The entity itself is not changed here.
void CZELScheduleDay::MoveAppt(CPoint point) {
  CZELScheduleAppt* pAppt = m_pDragAppt;
  if (!pAppt) {
    m_nMouseMode = MouseIdle;
    ReleaseCapture();
    return;
  }
  CZELScheduleAppt& a = *pAppt;
  const BOOL bOverPicker = IsOverDatePicker(point);
  // An appointment reaching beyond the shown range keeps its times of day; it can still go to
  // another column or day.
  if (a.m_dtStart >= m_dtRangeStart && a.m_dtEnd <= m_dtRangeEnd) {
    const __int64 D = std::abs(TimeOfDayMs(a.m_dtEnd) - TimeOfDayMs(a.m_dtStart));
    const __int64 nStart = std::max(RoundedMinuteAt(point.y - m_ptGrabOffset.y) * kMsPerMinute,
                                    TimeOfDayMs(m_dtRangeStart));
    SetTimeOfDayMs(a.m_dtStart, nStart);
    SetTimeOfDayMs(a.m_dtEnd, std::min(TimeOfDayMs(a.m_dtStart) + D, TimeOfDayMs(m_dtRangeEnd)));
    // Clamping the end must not shorten the appointment. With a range to 17:00, one hour dropped
    // at 16:30 is first cut to 16:30 to 17:00, then its start goes back to 16:00.
    if (std::abs(TimeOfDayMs(a.m_dtEnd) - TimeOfDayMs(a.m_dtStart)) < D)
      SetTimeOfDayMs(a.m_dtStart, TimeOfDayMs(a.m_dtEnd) - D);
    // Stepping aside applies just while the appointment has not left its own column.
    // m_pHoverEntity is still the one from the previous mouse move here; it is updated below.
    if (m_bPreventConflict && m_pOrigEntity && m_pHoverEntity == m_pOrigEntity &&
        !m_bLeftOwnEntity && m_pOrigEntity->HasConflict(pAppt))
      m_pOrigEntity->MoveOutOfConflicts(pAppt, m_dtOrigStart);
    if (!bOverPicker) {
      AutoScrollVert(TRUE, TRUE, point.y);
      AutoScrollHorz(point.x);
    }
  }
  EndDragMove();

  HCURSOR hCursor = m_hcurArrow;
  CZELScheduleEntity* pEntity = EntityFromPoint(point.x, point.y);
  m_pHoverEntity = pEntity;
  // Overrides the position EndDragMove derived from the times, for places where the appointment
  // cannot snap to a column.
  auto followPointer = [&] {
    m_rcDrag.OffsetRect(point.x - m_ptGrabOffset.x - m_rcDrag.left,
                        point.y - m_ptGrabOffset.y - m_rcDrag.top);
  };
  if (!pEntity) {
    followPointer();
    const CZELDataDate date = m_date;
    if (DragOverDatePicker(0, &date, point)) {
      // Showing the day told the host, which may have removed the appointment.
      if (!m_pDragAppt || !Shown(m_pOrigEntity)) {
        // Null, because the pointer may no longer be valid: the drag state is cleared with nothing
        // restored and no notification sent.
        CancelDrag(nullptr, MouseMoveAppt);
        return;
      }
      a.m_dtStart.SetDate(m_date);
      a.m_dtEnd.SetDate(m_date);
    } else if (!IsOverDatePicker(point)) {
      hCursor = m_hcurNo;
    }
  } else if (pEntity != a.GetEntity() || m_bLeftOwnEntity) {
    // Stays set for the rest of the drag, so coming back to the own column is handled like
    // entering another one.
    m_bLeftOwnEntity = true;
    if (m_bPreventConflict && pEntity->HasConflict(pAppt)) {
      hCursor = m_hcurNo;
      followPointer();
    } else {
      CRect rcColumn;
      GetEntityRect(&rcColumn, pEntity);
      // Just the sides come from the column; top and bottom keep the rows of the new times.
      m_rcDrag.left = rcColumn.left;
      m_rcDrag.right = rcColumn.right;
    }
  }
  if (m_pDragWnd)
    ShapeDragWnd(pAppt);
  else
    InvalidateRect(&m_rcDrag, TRUE);
  ::SetCursor(hCursor);
}

void CZELScheduleDay::MoveEntityBorder(CPoint point) {
  if (!Shown(m_pDividerEntity)) {
    m_nMouseMode = MouseIdle;
    ReleaseCapture();
    return;
  }
  // Measured from the press rather than added up per move: a width of 100 pressed at x 300 becomes
  // 140 at 340, and 16 at 200, where the sum would be 0.
  m_pDividerEntity->m_nSize = std::max<int>(m_nOrigEntityWidth + point.x - m_ptButtonDown.x, 16);
  RecalcLayout();
  Invalidate(TRUE);
}

// --- Drop and cancel ---

void CZELScheduleDay::OnLButtonUp(UINT nFlags, CPoint point) {
  Drop(point);
  // Also covers a press that did not become a drag, where Drop returns without touching the
  // pointer.
  m_pDragAppt = nullptr;
  if (::GetCapture() == GetSafeHwnd()) ReleaseCapture();
  CWnd::OnLButtonUp(nFlags, point);
}

void CZELScheduleDay::Drop(CPoint point) {
  const int nMode = m_nMouseMode;
  // Idle before any notification goes out, so a mouse message arriving while the host answers does
  // not continue the drag; nMode keeps the old mode for the switch.
  m_nMouseMode = MouseIdle;
  switch (nMode) {
    case MouseIdle:
    case MouseNewApptPending:
    case MouseMovePending:
      if (m_nGuides) Invalidate(TRUE);
      return;
    case MouseNewApptDrag: {
      CZELScheduleEntity* pEntity = m_pHoverEntity;
      if (!m_pNewAppt || !pEntity) {
        DestroyNewAppt();
        return;
      }
      InvalidateEntity(pEntity);
      InvalidateRect(&m_rcDrag, TRUE);
      const CString strEntity = pEntity->GetID();
      const CZELDataDateTime start = m_pNewAppt->m_dtStart, end = m_pNewAppt->m_dtEnd;
      // The ID and times are copied and the temporary item is deleted first, because the host may
      // rebuild the entities while it answers.
      DestroyNewAppt();
      if (QueryBeforeNewApptDrop(strEntity, L"", start, end))
        NotifyAfterNewApptDrop(strEntity, L"", start, end);
      return;
    }
    case MouseTimeBarScroll:
    case MouseEntityResize:
      // Nothing left to apply: the column width was already set during the moves.
      return;
    case MouseMoveAppt:
    case MouseResizeTop:
    case MouseResizeLeadDiv:
    case MouseResizeTrailDiv:
    case MouseResizeBottom:
      if (m_pDragAppt) DropAppt(m_pDragAppt, nMode, nMode == MouseMoveAppt, point);
      return;
    default:
      return;
  }
}

void CZELScheduleDay::RestoreDragged(CZELScheduleAppt* pAppt) {
  pAppt->m_dtStart = m_dtOrigStart;
  pAppt->m_dtEnd = m_dtOrigEnd;
  pAppt->SetLeadTime(m_tsOrigLead);
  pAppt->SetTrailTime(m_tsOrigTrail);
  // If the original column is gone, the appointment stays in its present one with the old times.
  // Otherwise it is removed before it is added, so that two columns do not hold it at once.
  CZELScheduleEntity* pOrig = Shown(m_pOrigEntity);
  CZELScheduleEntity* pNow = pAppt->GetEntity();
  if (pOrig && pNow != pOrig) {
    if (pNow) pNow->RemoveAppt(pAppt);
    pOrig->AddAppt(pAppt);
  }
}

CZELSchedule::DragSaved CZELScheduleDay::SavedAtPress() const {
  return {m_pOrigEntity, m_dtOrigStart, m_dtOrigEnd, m_tsOrigLead, m_tsOrigTrail};
}

// From here m_pDropAppt stands for the dragged appointment: ForgetAppt clears it when the host
// removes the item, which is how DropLost notices.
void CZELScheduleDay::HoldDrop(CZELScheduleAppt* pAppt) {
  if (m_pDragWnd) {
    DestroyDragWnd();
    m_pDroppedAppt = pAppt;
  }
  m_pDragAppt = nullptr;
  m_pDropAppt = pAppt;
  InvalidateRect(&m_rcDrag, TRUE);
  m_rcDrag.SetRectEmpty();
}

void CZELScheduleDay::LetGoOfDrop() {
  m_pDroppedAppt = nullptr;
  m_pDropAppt = nullptr;
}

void CZELScheduleDay::EndDrop() {
  LetGoOfDrop();
  Invalidate(TRUE);
}

BOOL CZELScheduleDay::DropLost(CZELScheduleEntity* pAlso) {
  return !m_pDropAppt || !Shown(m_pOrigEntity) || (pAlso && !Shown(pAlso));
}

void CZELScheduleDay::AbandonDrop(CZELScheduleAppt* pAppt, int nMode) {
  // Must be read before LetGoOfDrop clears m_pDropAppt, or the cancel would be skipped each time.
  const BOOL bApptLeft = m_pDropAppt && Shown(m_pOrigEntity);
  LetGoOfDrop();
  if (bApptLeft)
    CancelDrag(pAppt, nMode);
  else
    ReleaseCapture();
  Invalidate(TRUE);
}

void CZELScheduleDay::DestroyNewAppt() {
  delete m_pNewAppt;
  m_pNewAppt = nullptr;
}

void CZELScheduleDay::DestroyDragWnd() {
  delete m_pDragWnd;
  m_pDragWnd = nullptr;
}

// Covers moves and resizes (modes 4 to 10) and a new appointment being drawn; other modes are left
// alone. A null pAppt means the appointment is lost.
void CZELScheduleDay::CancelDrag(CZELScheduleAppt* pAppt, int nMode) {
  if (nMode >= MouseMoveAppt && nMode <= MouseResizeBottom) {
    if (::GetCapture() == GetSafeHwnd()) ReleaseCapture();
    m_nMouseMode = MouseIdle;
    m_pDragAppt = nullptr;
    InvalidateRect(&m_rcDrag, TRUE);
    m_rcDrag.SetRectEmpty();
    if (pAppt) {
      // Restored before the date or layout is refreshed, so that the columns are laid out with the
      // old times and entity.
      RestoreDragged(pAppt);
      // The same day needs only the new layout: a date set again would
      // also reset the scroll origin.
      if (m_dateDragStart.Compare(&m_date) != 0)
        SetDate(m_dateDragStart, TRUE);
      else
        Refresh();
      ShowDateInDatePicker(m_dateDragStart);
    }
    DestroyDragWnd();
    // Comes last, when the view's state is settled and pAppt is not used again here, since the
    // host may remove it in answer.
    if (pAppt) NotifyCancelApptDrag(pAppt);
  } else if (nMode == MouseNewApptDrag) {
    if (::GetCapture() == GetSafeHwnd()) ReleaseCapture();
    m_nMouseMode = MouseIdle;
    DestroyNewAppt();
    InvalidateRect(&m_rcDrag, TRUE);
    m_rcDrag.SetRectEmpty();
    InvalidateEntity(m_pHoverEntity);
    UpdateWindow();
    // Without a column under the pointer there is no ID to report, so the host is not told.
    if (m_pHoverEntity) NotifyCancelNewApptDrag(m_pHoverEntity->GetID());
  }
}
