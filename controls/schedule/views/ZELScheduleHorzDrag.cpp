// The horizontal views' mouse moves: the drag threshold, new appointments
// drawn out, appointments moved in time, across rows and dates, their
// start and end sides and lead and trail, the time bar's pan, the row
// resize, the automatic scrolling near the edges and the hover tracking.
#include <algorithm>

#include "controls/schedule/model/ZELScheduleEntity.h"
#include "controls/schedule/views/ZELScheduleApptWnd.h"
#include "controls/schedule/views/ZELScheduleDayTime.h"
#include "controls/schedule/views/ZELScheduleHorz.h"

using zel::schedule_day::kMsPerMinute;
using zel::schedule_day::MsSpan;
using zel::schedule_day::SpanMs;

namespace {

__int64 DragMs(const CZELDataDateTime& value) { return CZELScheduleTime::MsOf(value); }

// Whole minutes of a length in milliseconds, toward zero.
__int64 WholeMinutes(__int64 ms) { return ms / kMsPerMinute; }

}  // namespace

BOOL CZELScheduleHorz::DragThresholdPassed(CPoint point) const {
  // Either axis is enough, and the distance must exceed the system value: with a value of 4, a
  // move of 4 pixels is still a click and 5 starts the drag.
  return abs(point.x - m_ptPress.x) > ::GetSystemMetrics(SM_CXDRAG) ||
         abs(point.y - m_ptPress.y) > ::GetSystemMetrics(SM_CYDRAG);
}

void CZELScheduleHorz::OnMouseMove(UINT nFlags, CPoint point) {
  // A row resize skips the hit test, which would look for a divider row under the pointer again
  // and could replace the one being sized.
  if (m_nDragState != DragEntitySize) HitTest(point.x, point.y);
  // The high byte of the key state tells whether Shift is down; the low bit is only its toggle
  // state and is masked out.
  const BOOL bShift = (::GetKeyState(VK_SHIFT) & 0xFF00) != 0;
  BOOL bRepaint = FALSE;
  if (m_nDragState == DragTimeBar) {
    if (GetStyle() & WS_HSCROLL) {
      Pan(point.x);
      bRepaint = TRUE;
    }
  } else if (m_nDragState == DragEntitySize) {
    bRepaint = SizeEntity(point);
  } else {
    const BOOL bCaptured = ::GetCapture() == GetSafeHwnd();
    // Escape is also polled here, on each captured move. A cancel sets the state to idle, so the
    // switch below then runs none of the move steps.
    if (s_pfnHasLayeredWindows() && bCaptured && ::GetKeyState(VK_ESCAPE) < 0)
      CancelDrag(m_pDragAppt, m_nDragState);
    if (m_pDragAppt) {
      switch (m_nDragState) {
        case DragApptPending:
          bRepaint = MovePending(point);
          break;
        case DragApptMove:
          bRepaint = MoveAppt(point);
          break;
        case DragStartDivider:
          bRepaint = MoveStartSide(point, bShift);
          break;
        case DragEndDivider:
          bRepaint = MoveEndSide(point, bShift);
          break;
        default:
          break;
      }
      // The pointer is tested again because the steps above can drop the appointment when the host
      // refuses or removes it. DragCommon stands left of the || so that it runs even when a
      // repaint is already due.
      if (m_pDragAppt) bRepaint = DragCommon(point) || bRepaint;
    } else if (m_nDragState == DragNewPending) {
      bRepaint = MoveNewPending(point);
    } else if (m_nDragState == DragNewAppt) {
      bRepaint = MoveNewAppt(point);
    }
  }
  // Host events during the move may have removed rows, so the stored ones are checked before they
  // are passed on to the host.
  RecheckHits();
  NotifyMouseMove(m_pHitEntity, m_pHitAppt, m_pHitTimeBlock, GetHitPartName(m_nHitPart));
  m_ptLastMouse = point;
  if (bRepaint && GetSafeHwnd()) UpdateWindow();
  // Hover tracking and the default processing.
  CZELSchedule::OnMouseMove(nFlags, point);
}

// --- Appointments ---

BOOL CZELScheduleHorz::MovePending(CPoint point) {
  // Turns a press on an appointment into a move once the pointer has gone far enough and the host
  // agrees.
  if (!DragThresholdPassed(point)) return FALSE;
  CZELScheduleAppt* pAppt = m_pDragAppt;
  // The capture is given up while the host is asked, so that a dialog it opens can receive the
  // mouse, and is taken again only when the move goes ahead.
  ReleaseCapture();
  m_pHeldAppt = pAppt;
  const BOOL bAllowed = QueryBeforeApptDrag(pAppt);
  // Permission alone is not enough: during the query the host may have removed the appointment or
  // its row, or ended the press. ForgetAppt clears m_pHeldAppt and m_pDragAppt on a removal, which
  // is how that shows here.
  const BOOL bThere = HeldStillThere() && m_pDragAppt == pAppt && m_nDragState == DragApptPending;
  m_pHeldAppt = nullptr;
  if (!bAllowed || !bThere) {
    if (::GetCapture() == GetSafeHwnd()) ReleaseCapture();
    m_nDragState = DragIdle;
    // A refused move keeps the pressed appointment until the release; one
    // the host took away is forgotten.
    if (!bThere) m_pDragAppt = nullptr;
    return FALSE;
  }
  SetCapture();
  m_nDragState = DragApptMove;
  CRect rc;
  // The rectangle is computed in client pixels and then converted, since the drag window's region
  // is given in screen coordinates.
  GetApptRect(&rc, pAppt, nullptr, FALSE);
  ClientToScreen(&rc);
  if (s_pfnHasLayeredWindows()) {
    UINT nCut = 0;
    CutFlags(pAppt, &nCut);
    CRgn rgn;
    GetApptRgn(&rgn, nullptr, nCut, rc);
    delete m_pApptWnd;
    m_pApptWnd = new CZELScheduleApptWnd(&rgn, DragPainter(), this);
  } else {
    ::SetCursor(m_hCurDrag);
  }
  InvalidateEntity(pAppt->GetEntity());
  // Stays 0 until the pointer reaches another row, which DragCommon records.
  m_bEntityChanged = 0;
  return TRUE;
}

BOOL CZELScheduleHorz::MoveAppt(CPoint point) {
  CZELScheduleAppt* pAppt = m_pDragAppt;
  // An appointment reaching beyond the shown range keeps its times. DragCommon still runs after
  // this return, so it can be carried to another row.
  if (pAppt->m_dtStart < m_dtRangeStart || pAppt->m_dtEnd > m_dtRangeEnd) return FALSE;
  // Over the date picker pane the x is no time of the axis: the times of
  // day stay as they were when the pointer left the rows.
  if (IsOverDatePicker(point)) return FALSE;
  MoveInTime(pAppt, point.x);
  // Pushing out of conflicts applies only while the appointment has never left its original row;
  // for other rows DragCommon shows the "no" cursor instead.
  if (m_bPreventConflict && m_pHitEntity && m_pHitEntity == m_pDragOrigEntity &&
      !m_bEntityChanged && m_pHitEntity->HasConflict(pAppt))
    MoveOutOfConflicts(m_pHitEntity, pAppt);
  CRect rcClient;
  GetClientRect(&rcClient);
  // A step past the multi-day range's end moves the date, which the host
  // hears of.
  m_pHeldAppt = pAppt;
  const BOOL bScrolled = AutoScroll(point, rcClient, TRUE, TRUE, TRUE);
  const BOOL bThere = HeldStillThere() && m_pDragAppt == pAppt;
  m_pHeldAppt = nullptr;
  if (!bThere) AbandonDrag();
  return bScrolled;
}

// With Shift the start stays and the lead grows up to the pointer; otherwise the start itself
// moves. Start and end enclose lead, core and trail, and both ways keep a core of at least one
// interval.
BOOL CZELScheduleHorz::MoveStartSide(CPoint point, BOOL bShift) {
  CZELScheduleAppt& a = *m_pDragAppt;
  const __int64 I = static_cast<__int64>(m_nInterval) * kMsPerMinute;
  if (bShift && m_bAllowLeadTime && m_bLeadTrailDisplay) {
    const CZELDataDateTime t = SnappedAt(point.x, a.m_dtStart);
    if (DragMs(a.m_dtStart) < DragMs(t)) {
      // The lead may use everything but the trail and one interval. For 9:00 to 11:00 without lead
      // or trail and an interval of 30 minutes the limit is 90 minutes, so a pointer at 10:00
      // gives a lead of 60 and one at 11:00 gives 90.
      const __int64 nLimit =
          WholeMinutes(SpanMs(a.GetSpan(CZELScheduleAppt::kWithoutTrail)) - I) * kMsPerMinute;
      const __int64 nLead = std::min(LeadTrailGapMs(DragMs(t) - DragMs(a.m_dtStart)), nLimit);
      // A lead of nothing or less is no lead this gesture can give.
      if (nLead > 0) a.SetLeadTime(MsSpan(nLead));
    }
    return FALSE;
  }
  CZELDataDateTime start = SnappedAt(StartSideX(point.x), a.m_dtStart);
  if (start < m_dtRangeStart) start = m_dtRangeStart;
  // The new start is stored before the checks, because GetSpan and the conflict test below read it
  // from the appointment.
  a.m_dtStart = start;
  const __int64 L = SpanMs(a.GetLeadTime()), T = SpanMs(a.GetTrailTime());
  const __int64 nLimit = EndLimitMs(a.m_dtStart);
  // Too short a core sets the start back from the end. With the end at 11:00, a lead of 10, a
  // trail of 5 and an interval of 30 minutes, a start dragged to 10:40 leaves a core of 5 and
  // becomes 10:15. The second case keeps room for the lead and one interval before the end limit.
  if (SpanMs(a.GetSpan(CZELScheduleAppt::kWithoutLead | CZELScheduleAppt::kWithoutTrail)) < I)
    a.m_dtStart = Offset(a.m_dtEnd, -(I + L + T));
  else if (WholeMinutes(nLimit - DragMs(a.m_dtStart) - L) < m_nInterval)
    a.m_dtStart = Offset(a.m_dtStart, nLimit - I - L - DragMs(a.m_dtStart));
  if (m_bPreventConflict && m_pHitEntity && m_pHitEntity->HasConflict(&a))
    m_pHitEntity->ClampStartToConflicts(&a);
  CRect rcClient;
  GetClientRect(&rcClient);
  // The start side scrolls only to the left, and a resize does not scroll the rows.
  AutoScroll(point, rcClient, TRUE, FALSE, FALSE);
  return TRUE;
}

BOOL CZELScheduleHorz::MoveEndSide(CPoint point, BOOL bShift) {
  CZELScheduleAppt& a = *m_pDragAppt;
  const __int64 I = static_cast<__int64>(m_nInterval) * kMsPerMinute;
  if (bShift && m_bAllowTrailTime && m_bLeadTrailDisplay) {
    const CZELDataDateTime t = SnappedAt(point.x, a.m_dtEnd);
    // A pointer exactly on the end passes this test and sets a trail of zero, so the gesture can
    // remove a trail; the start side ignores the same position. For 9:00 to 11:00 without lead and
    // an interval of 30 minutes, a pointer at 10:30 gives a trail of 30 and one at 9:00 is capped
    // at 90.
    if (DragMs(a.m_dtEnd) >= DragMs(t)) {
      const __int64 nLimit =
          WholeMinutes(SpanMs(a.GetSpan(CZELScheduleAppt::kWithoutLead)) - I) * kMsPerMinute;
      // A trail below nothing would turn the appointment inside out.
      const __int64 nTrail =
          std::max<__int64>(0, std::min(LeadTrailGapMs(DragMs(a.m_dtEnd) - DragMs(t)), nLimit));
      a.SetTrailTime(MsSpan(nTrail));
    }
    return FALSE;
  }
  CZELDataDateTime end = SnappedAt(point.x, a.m_dtEnd);
  if (end > m_dtRangeEnd) end = m_dtRangeEnd;
  a.m_dtEnd = end;
  const __int64 L = SpanMs(a.GetLeadTime()), T = SpanMs(a.GetTrailTime());
  const __int64 nLimit = StartLimitMs(a.m_dtEnd);
  // Mirrors the start side: from a start at 9:00 with a lead of 10, an interval of 30 and a trail
  // of 5 minutes, the earliest end is 9:45. The second case measures from the start limit: if that
  // is midnight, an end at 0:20 with the same trail becomes 0:35.
  if (SpanMs(a.GetSpan(CZELScheduleAppt::kWithoutLead | CZELScheduleAppt::kWithoutTrail)) < I)
    a.m_dtEnd = Offset(a.m_dtStart, L + I + T);
  else if (DragMs(a.m_dtEnd) - nLimit - T < I)
    a.m_dtEnd = Offset(a.m_dtEnd, nLimit + I + T - DragMs(a.m_dtEnd));
  if (m_bPreventConflict && m_pHitEntity && m_pHitEntity->HasConflict(&a))
    m_pHitEntity->ClampEndToConflicts(&a);
  CRect rcClient;
  GetClientRect(&rcClient);
  AutoScroll(point, rcClient, FALSE, TRUE, FALSE);
  return TRUE;
}

// Runs after each step of an appointment drag: it renews the outline for the changed times and,
// for a move, also handles the row, the date picker, the cursor and the drag window.
BOOL CZELScheduleHorz::DragCommon(CPoint point) {
  CZELScheduleAppt* pAppt = m_pDragAppt;
  const BOOL bWindow = m_pApptWnd != nullptr;
  // The old outline must be invalidated before m_rcDrag is overwritten. With a drag window this is
  // skipped, since the rectangle then holds the screen coordinates left by the previous move.
  if (!bWindow && GetSafeHwnd() && !m_rcDrag.IsRectEmpty()) InvalidateRect(&m_rcDrag, TRUE);
  GetApptRect(&m_rcDrag, pAppt, nullptr, TRUE);
  InvalidateEntity(m_pHitEntity);
  InvalidateTimeBars();
  // Resizing and lead or trail changes are complete here; only a move follows the pointer across
  // rows and dates.
  if (m_nDragState != DragApptMove) return FALSE;

  BOOL bRepaint = FALSE;
  HCURSOR hCursor = m_hCurArrow;
  // The row is looked up again because automatic scrolling in MoveAppt may have shifted the rows
  // since the hit test.
  m_pHitEntity = EntityFromPoint(point.x, point.y);
  auto followPointer = [&] {
    // Places the top left corner so that the grabbed spot stays under the pointer: with the
    // pointer at (200, 120) and a grab offset of (15, 8) it lands at (185, 112).
    m_rcDrag.OffsetRect(point.x - m_ptGrab.x - m_rcDrag.left, point.y - m_ptGrab.y - m_rcDrag.top);
  };
  if (!m_pHitEntity) {
    followPointer();
    const CZELDataDate date = m_date;
    m_pHeldAppt = pAppt;
    const BOOL bSwitched = DragOverDatePicker(0, &date, point);
    if (bSwitched) {
      // Showing the day told the host, which may have taken the items away.
      const BOOL bThere = HeldStillThere() && m_pDragAppt == pAppt;
      m_pHeldAppt = nullptr;
      if (!bThere) {
        AbandonDrag();
        return FALSE;
      }
      // The day chosen in the picker replaces the date of both ends while their times of day stay,
      // and it is kept as the drop date.
      pAppt->m_dtStart = CZELDataDateTime(m_date, pAppt->m_dtStart.GetTime());
      pAppt->m_dtEnd = CZELDataDateTime(m_date, pAppt->m_dtEnd.GetTime());
      m_dateDrop = m_date;
    } else if (!IsOverDatePicker(point)) {
      hCursor = m_hCurNo;
    }
    m_pHeldAppt = nullptr;
  } else if (m_pHitEntity != pAppt->GetEntity() || m_bEntityChanged) {
    // Once set, this stays set for the rest of the move, so even back over its own row the outline
    // is still fitted to the row under the pointer.
    m_bEntityChanged = 1;
    if (m_bPreventConflict && m_pHitEntity->HasConflict(pAppt)) {
      hCursor = m_hCurNo;
      followPointer();
    } else {
      CRect rcRow;
      GetEntityRect(&rcRow, m_pHitEntity);
      // Only top and bottom follow the row; left and right keep the position that comes from the
      // appointment's times.
      m_rcDrag.top = rcRow.top;
      m_rcDrag.bottom = rcRow.bottom;
    }
    bRepaint = TRUE;
  }
  if (m_pApptWnd) {
    ClientToScreen(&m_rcDrag);
    UINT nCut = 0;
    CutFlags(pAppt, &nCut);
    CRgn rgn;
    GetApptRgn(&rgn, nullptr, nCut, m_rcDrag);
    m_pApptWnd->MoveToRegion(&rgn);
  } else if (GetSafeHwnd()) {
    InvalidateRect(&m_rcDrag, TRUE);
  }
  ::SetCursor(hCursor);
  return bRepaint;
}

// --- New appointments ---

BOOL CZELScheduleHorz::MoveNewPending(CPoint point) {
  // Turns a press on free space into a new appointment, with the same threshold, host query and
  // recheck as the move of an existing one.
  if (!DragThresholdPassed(point)) return FALSE;
  CZELScheduleEntity* pEntity = EntityFromPoint(point.x, point.y);
  m_pHitEntity = pEntity;
  if (!pEntity) return FALSE;
  const CZELDataDateTime start = GetAnchor();
  ReleaseCapture();
  const BOOL bAllowed = QueryBeforeNewApptDrag(pEntity->GetID(), start);
  // The row may have vanished or the press may have ended during the query, so both are checked
  // before the row is used again.
  if (!bAllowed || !Shown(pEntity) || m_nDragState != DragNewPending) {
    if (::GetCapture() == GetSafeHwnd()) ReleaseCapture();
    m_nDragState = DragIdle;
    m_pHitEntity = Shown(m_pHitEntity);
    return FALSE;
  }
  m_pHitEntity = pEntity;
  SetCapture();
  m_nDragState = DragNewAppt;
  delete m_pNewAppt;
  m_pNewAppt = new CZELScheduleAppt;
  m_pNewAppt->m_dtStart = start;
  m_pNewAppt->m_dtEnd =
      Offset(CZELDataDateTime(start.GetDate(), start.GetTime()), m_nInterval * kMsPerMinute);
  // The end keeps the start's date, as far as its last instant.
  const CZELDataDate startDate = start.GetDate();
  // With an interval of 30 minutes, a start at 23:45 would end at 0:15 the next day; the end is
  // then cut to 23:59:59.999 of the start's day.
  if (m_pNewAppt->m_dtEnd.GetDate().Compare(&startDate) != 0) {
    CZELDataDateTime last(start.GetDate(), CZELDataTime(23, 59));
    last = last + CZELDataDateTimeSpan(CZELDataDateSpan(0), CZELDataTimeSpan(59999));
    m_pNewAppt->m_dtEnd = last;
  }
  CRect rcRow;
  GetEntityRect(&rcRow, pEntity);
  GetApptRect(&m_rcDrag, m_pNewAppt, &rcRow, FALSE);
  InvalidateEntity(pEntity);
  m_bEntityChanged = 0;
  return TRUE;
}

// Rebuilds both ends on each move from the anchor taken at the press, so the pointer can cross the
// press point and the appointment simply flips to the other side.
BOOL CZELScheduleHorz::MoveNewAppt(CPoint point) {
  if (!m_pNewAppt || !m_pHitEntity) {
    // Away from every row the drawing ends without a word; the release
    // of the button gives up the capture.
    m_nDragState = DragIdle;
    delete m_pNewAppt;
    m_pNewAppt = nullptr;
    if (GetSafeHwnd()) InvalidateRect(&m_rcDrag, TRUE);
    return FALSE;
  }
  CZELScheduleAppt& a = *m_pNewAppt;
  const CZELDataDateTime anchor = GetAnchor();
  const CZELDataDateTime at = SnappedAt(point.x, anchor);
  // With the anchor at 10:00, a pointer to the right that snaps to 11:00 gives 10:00 to 11:00, and
  // one to the left that snaps to 9:00 gives 9:00 to 10:00. The moving end stops at the range's
  // limit.
  if (point.x < m_ptPress.x) {
    a.m_dtEnd = anchor;
    a.m_dtStart = at < m_dtRangeStart ? m_dtRangeStart : at;
  } else {
    a.m_dtStart = anchor;
    a.m_dtEnd = at > m_dtRangeEnd ? CZELDataDateTime(m_dtRangeEnd) : at;
  }
  const __int64 I = static_cast<__int64>(m_nInterval) * kMsPerMinute;
  // A new appointment is at least one interval long: if the pointer still snaps to the anchor at
  // 10:00, an interval of 30 minutes makes it 10:00 to 10:30.
  if (std::abs(DragMs(a.m_dtEnd) - DragMs(a.m_dtStart)) < I) a.m_dtEnd = Offset(a.m_dtStart, I);
  if (GetSafeHwnd()) InvalidateRect(&m_rcDrag, TRUE);
  CRect rcRow;
  GetEntityRect(&rcRow, m_pHitEntity);
  GetApptRect(&m_rcDrag, m_pNewAppt, &rcRow, FALSE);
  InvalidateEntity(m_pHitEntity);
  CRect rcClient;
  GetClientRect(&rcClient);
  const BOOL bScrolled = AutoScroll(point, rcClient, TRUE, TRUE, TRUE);
  // Scrolling can move the date and so let the host remove the row. Calling again with no row
  // takes the branch at the top, which ends the drawing, so the recursion goes one level deep.
  if (!Shown(m_pHitEntity)) {
    m_pHitEntity = nullptr;
    return MoveNewAppt(point);
  }
  return bScrolled;
}

// --- Rows and scrolling ---

BOOL CZELScheduleHorz::SizeEntity(CPoint point) {
  if (!Shown(m_pSizeEntity)) return FALSE;
  // The height is taken from the size at the press, not added up move by move, so rounding or
  // skipped moves do not build up. From 40 pixels, 10 down gives 50, and 30 up gives the minimum
  // of 16.
  m_pSizeEntity->m_nSize = std::max<int>(16, m_nSizeAtPress + point.y - m_ptPress.y);
  RecalcLayout();
  Invalidate(TRUE);
  return TRUE;
}

BOOL CZELScheduleHorz::AutoScroll(CPoint point, const CRect& rcClient, BOOL bHorzLeft,
                                  BOOL bHorzRight, BOOL bVert) {
  BOOL bChanged = FALSE;
  const DWORD dwStyle = GetStyle();
  if (dwStyle & WS_HSCROLL) {
    // The left zone reaches 32 pixels into the work space and includes the entity column: with a
    // column of 100 pixels it is every x up to 132. It is tested first, so it wins where a narrow
    // window makes the two zones overlap.
    if (point.x - m_nEntityColumnWidth <= 32) {
      if (bHorzLeft) bChanged = AutoScrollHorzStep(TRUE);
    } else if (rcClient.right - point.x <= 32) {
      if (bHorzRight) bChanged = AutoScrollHorzStep(FALSE);
    }
  }
  if (bVert && (dwStyle & WS_VSCROLL)) {
    SCROLLINFO si = {sizeof(si), SIF_ALL};
    GetScrollInfo(SB_VERT, &si);
    // GetScrollLimit already allows for the page size, so this is the furthest position the bar
    // can reach.
    const int nLimit = GetScrollLimit(SB_VERT);
    int nPos = si.nPos;
    // The zones start at the inner edges of the time bars. A step is 10 pixels and stops at the
    // ends, so position 5 goes to 0.
    if (point.y - TopBarHeight() <= 32) {
      if (nPos > 0) nPos = std::max(0, nPos - 10);
    } else if ((rcClient.bottom - BottomBarHeight()) - point.y <= 32) {
      if (nPos < nLimit) nPos = std::min(nLimit, nPos + 10);
    }
    // At either end nothing is invalidated, so holding the pointer there does not cause repaints
    // through this step.
    if (nPos != si.nPos) {
      si.fMask = SIF_ALL;
      si.nPos = nPos;
      SetScrollInfo(SB_VERT, &si, TRUE);
      Invalidate(TRUE);
      bChanged = TRUE;
    }
  }
  return bChanged;
}
