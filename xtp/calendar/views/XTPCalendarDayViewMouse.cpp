// The day view's mouse: what lies under a point, a press that selects a
// cell, a day or a time of the scale, a sweep with the button held that
// grows the block either way, and the automatic scrolling while the mouse
// is held near the edges.
#include <windows.h>

#include <algorithm>

#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/calendar/model/XTPCalendarOptions.h"
#include "xtp/calendar/model/XTPCalendarResources.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarDayView.h"
#include "xtp/calendar/views/XTPCalendarPainter.h"
#include "xtp/common/XTPCalendarUtils.h"

namespace {

constexpr UINT kMouseHitTimeCell = 0x2000;
constexpr UINT kMouseHitAllDayArea = 0x4000;
constexpr UINT kAutoScrollDelay = 30;
// Both bands are in pixels: 20 deep under the all-day area and at the bottom, 80 wide at the left
// and right of the day columns.
constexpr int kVertZone = 20;
constexpr int kHorzZone = 80;
// The mouse must be more than this many pixels from the press point, towards the edge, before
// GetAutoScrollZone reports that edge. A press made inside a band therefore scrolls nothing while
// the hand is still.
constexpr int kLeastMove = 2;

// A timed event of 1440 minutes or more counts too: one from 10:00 to 10:00 the next day is a bar.
// A null view event, or one without an event, is not.
BOOL IsAllDayBar(CXTPCalendarViewEvent* pViewEvent) {
  CXTPCalendarEvent* pEvent = pViewEvent ? pViewEvent->GetEvent() : nullptr;
  return pEvent && (pEvent->IsAllDayEvent() || pEvent->GetDurationMinutes() >= 1440);
}

// The date of one time with the time of day of another, midnight after
// the last row included.
COleDateTime OnDateOf(const COleDateTime& dtDate, const COleDateTime& dtTime,
                      const COleDateTimeSpan& spAdd) {
  // Only the time of day of dtTime is used, so its own date is dropped. With a date of 5 March, a
  // time of 23:30 and 30 minutes to add, the result is 6 March 00:00.
  const double dTime = CXTPCalendarUtils::GetTimeOfDay(dtTime).m_span;
  return COleDateTime(CXTPCalendarUtils::ResetTime(dtDate).m_dt + dTime + spAdd.m_span);
}

}  // namespace

// The first answer wins, in this order: the two time scales, the all-day buttons, the bar
// redirect, then the base view's cells and events. Moving a test changes what a click on
// overlapping parts means.
BOOL CXTPCalendarDayView::HitTestCore(CPoint pt, XTP_CALENDAR_HITTESTINFO* pHitTest) {
  if (!pHitTest) return FALSE;
  pHitTest->ptHit = pt;
  if (m_pTimeScaleHeader2->HitTest(pHitTest) || m_pTimeScaleHeader->HitTest(pHitTest)) return TRUE;

  CXTPCalendarPainter* pTheme = GetTheme();
  // A theme that has no all-day buttons skips both branches; the scroll icons below are tested
  // only when there is no theme at all.
  if (pTheme && pTheme->HasDayViewAllDayButtons()) {
    if (HitTestThemeButtons(pTheme, pt, pHitTest)) return TRUE;
  } else if (!pTheme && m_LayoutX.m_rcAllDayEvents.PtInRect(pt)) {
    // The classic painter's scroll icons of the all-day areas.
    for (int d = 0; d < GetViewDayCount(); ++d) {
      CXTPCalendarDayViewDay* pDay = GetViewDay(d);
      for (int g = 0; pDay && g < pDay->GetViewGroupsCount(); ++g) {
        CXTPCalendarDayViewGroup* pGroup = pDay->GetViewGroup(g);
        if (pGroup && pGroup->IsAllDayScrollNeeded() &&
            pGroup->HitTestAllDayScrollButtons(pt, pHitTest))
          return TRUE;
      }
    }
  }

  CXTPCalendarView* pActive = m_pControl ? m_pControl->GetActiveView() : nullptr;
  const int nType = pActive ? pActive->GetViewType() : -1;
  // A work week counts as day columns without further test. The week and full-week views do so
  // only when the control shows them in several columns.
  const BOOL bWeekColumns = nType == xtpCalendarWorkWeekView ||
                            ((nType == xtpCalendarWeekView || nType == xtpCalendarFullWeekView) &&
                             m_pControl->m_bMultiColumnWeek);
  // OnLButtonDown clears this flag around its own test, so that a press is judged at the real
  // point.
  if (m_bMultiDayEventHitRedirect && bWeekColumns) {
    // A click anywhere on a bar over several day columns counts on its
    // first day.
    for (int d = 0; d < GetViewDayCount(); ++d) {
      CXTPCalendarDayViewDay* pDay = GetViewDay(d);
      for (int g = 0; pDay && g < pDay->GetViewGroupsCount(); ++g) {
        CXTPCalendarViewGroup* pGroup = pDay->GetViewGroup_(g);
        for (int e = 0; pGroup && e < pGroup->GetViewEventsCount(); ++e) {
          CXTPCalendarViewEvent* pViewEvent = pGroup->GetViewEvent_(e);
          if (!IsAllDayBar(pViewEvent) || !pViewEvent->GetEventRect().PtInRect(pt)) continue;
          // A bar flagged as a slave ends the whole test with no hit, so the cell beneath it is
          // not reported either.
          if (pViewEvent->GetMultiDayFlags() & xtpCalendarMultiDaySlave) return FALSE;
          // The base tests a point 10 pixels inside the bar's left edge at the same height. For a
          // bar from x 200 to 500, a click at 430 is tested at 210, and ptHit keeps the moved
          // point.
          pHitTest->ptHit = CPoint(pViewEvent->GetEventRect().left + 10, pt.y);
          return CXTPCalendarView::HitTestEx(pHitTest->ptHit, pHitTest);
        }
      }
    }
  }
  return CXTPCalendarView::HitTestEx(pt, pHitTest);
}

// Tests buttons that the theme paints over the all-day area and the days. The caller runs it
// before the cell tests, which would otherwise claim the same pixels.
BOOL CXTPCalendarDayView::HitTestThemeButtons(CXTPCalendarPainter* pTheme, CPoint pt,
                                              XTP_CALENDAR_HITTESTINFO* pHitTest) {
  // Only the code and the point tested: the buttons belong to no cell.
  auto answer = [pHitTest, pt](UINT uCode) {
    *pHitTest = XTP_CALENDAR_HITTESTINFO();
    // Assigned after the reset rather than OR-ed in, so no bit of an earlier test survives in the
    // code.
    pHitTest->uHitCode = uCode;
    pHitTest->ptHit = pt;
    return TRUE;
  };
  CXTPCalendarOptions* pOptions = m_pControl ? m_pControl->GetCalendarOptions() : nullptr;
  // Without options the expand button is taken as shown.
  const BOOL bExpandButton = !pOptions || pOptions->bShowAllDayExpandButton;
  // The arrows are looked for only when some all-day rows are out of view and the point is in the
  // all-day area; otherwise the groups are not walked.
  if (bExpandButton && GetAllDayRowCount() > GetVisibleAllDayCount() &&
      m_LayoutX.m_rcAllDayEvents.PtInRect(pt)) {
    for (int d = 0; d < GetViewDayCount(); ++d) {
      CXTPCalendarDayViewDay* pDay = GetViewDay(d);
      for (int g = 0; pDay && g < pDay->GetViewGroupsCount(); ++g) {
        CXTPCalendarDayViewGroup* pGroup = pDay->GetViewGroup(g);
        if (!pGroup) continue;
        const CRect r = pGroup->GetAllDayEventsRect();
        // The rectangle is worked out from the group's all-day corner: 20 wide and 9 high, 3
        // pixels in from the right and 4 up from the bottom.
        if (pTheme->HitTestExpandArrow(
                pt, CRect(r.right - 23, r.bottom - 13, r.right - 3, r.bottom - 4), FALSE))
          return answer(0x40000);
        if (pTheme->HitTestExpandArrow(pt, CRect(r.right - 23, r.top, r.right - 3, r.top + 13),
                                       TRUE))
          return answer(0x30000);
        // The outer condition looks at the row count of the whole view. This count is the group's
        // own, so the last arrow is tested only in a group that has more bars than fit.
        int nAllDay = 0;
        for (int e = 0; e < pGroup->GetViewEventsCount(); ++e)
          nAllDay += IsAllDayBar(pGroup->GetViewEvent_(e)) ? 1 : 0;
        if (nAllDay > GetVisibleAllDayCount() &&
            pTheme->HitTestExpandArrow(
                pt, CRect(r.right - 17, r.bottom - 13, r.right - 3, r.bottom - 4), FALSE))
          return answer(0x4004);
      }
    }
  }
  // The previous/next-event buttons come before a joined bar's redirect.
  if (const int nCode = pTheme->HitTestPrevNextEventButtons(pt))
    return answer(static_cast<UINT>(nCode));
  return FALSE;
}

BOOL CXTPCalendarDayView::OnLButtonDown(UINT nFlags, CPoint point) {
  // A press on the theme's previous/next-event buttons is the base's alone:
  // the cells under them must not see it.
  if (IsPrevNextEventButtonAt(point)) return CXTPCalendarView::OnLButtonDown(nFlags, point);
  // Declared before the base call, so this context stays open over the base's handling and the
  // selection change below, until the method returns.
  CSelectionChangedContext selBatch(this, 0);
  CXTPCalendarView::OnLButtonDown(nFlags, point);
  // The base has to run first: a drag mode left non-zero by then means that the mouse is moving or
  // sizing something, and no selection may start.
  if (m_eDraggingMode != 0) return FALSE;

  // The press itself is not redirected.
  XTP_CALENDAR_HITTESTINFO hit;
  // Set back to TRUE right after the one test and before any return. An early return in between
  // would leave the redirect off for later hit tests.
  m_bMultiDayEventHitRedirect = FALSE;
  const BOOL bHit = HitTestCore(point, &hit);
  m_bMultiDayEventHitRedirect = TRUE;
  if (!bHit) return FALSE;
  if (hit.uHitCode & xtpCalendarHitTestDayExpandButton) return TRUE;
  // A hit without a valid time cannot place a selection.
  if (hit.dt.GetStatus() != COleDateTime::valid) return FALSE;

  // A press on an event collapses the block: begin, end and start all take the hit's time, with
  // the all-day mode off. Returning here keeps the cell code below from selecting a whole cell.
  if (hit.uHitCode & xtpCalendarHitTestEventAreaMask) {
    CXTPCalendarControl::CUpdateContext upd(m_pControl, xtpCalendarUpdateRedraw);
    CSelectionChangedContext sel(this, 1);
    m_dtSelectionBegin = m_dtSelectionEnd = m_dtSelectionStart = hit.dt;
    m_bSelectionAllDay = FALSE;
    m_nSelectionGroupIndex = hit.nGroup;
    return TRUE;
  }

  const BOOL bShift = (nFlags & MK_SHIFT) != 0;
  COleDateTime dtEnd;
  int nGroup = hit.nGroup;
  BOOL bAllDay = FALSE;
  // A row of the scale gives a time but no day. The day comes from the end of the current
  // selection, or from the first day shown if there is none, and a negative group index becomes
  // group 0.
  if (hit.uHitCode & xtpCalendarHitTestDayViewTimeScale) {
    const COleDateTime dtDate =
        m_dtSelectionEnd.GetStatus() == COleDateTime::valid ? m_dtSelectionEnd : GetViewDayDate(0);
    // The end of a block is exclusive, so one cell is added. With 30-minute cells, a press on the
    // 09:00 row ends at 09:30; the all-day branch adds a full day in the same way.
    dtEnd = OnDateOf(dtDate, hit.dt, GetCellDuration());
    nGroup = std::max(0, m_nSelectionGroupIndex);
  } else if (hit.uHitCode & kMouseHitTimeCell) {
    dtEnd = hit.dt + GetCellDuration();
  } else if (hit.uHitCode & kMouseHitAllDayArea) {
    dtEnd = hit.dt + COleDateTimeSpan(1.0);
    bAllDay = TRUE;
  } else {
    return FALSE;
  }
  ProcessCellSelection(dtEnd, bShift, bAllDay, nGroup);
  return TRUE;
}

// The base handles the move first, then a drag ends the work here. Otherwise edge scrolling comes
// before the selection, because a scroll changes which time lies under the mouse.
void CXTPCalendarDayView::OnMouseMove(UINT nFlags, CPoint point) {
  CXTPCalendarControl::CUpdateContext updLock(m_pControl, xtpCalendarUpdateRedrawIfNeed);
  CSelectionChangedContext selBatch(this, 0);
  m_ptLastMousePos = point;
  CXTPCalendarView::OnMouseMove(nFlags, point);
  if (m_eDraggingMode != 0) {
    // The window resets the cursor kind on every move: a move that finds
    // the same place outside the drop area keeps the no-drop cursor.
    if (m_bMouseOutOfDragArea && m_pControl && m_pControl->m_nMouseMode != 8) {
      m_pControl->m_nMouseMode = 8;
      m_pControl->UpdateMouseCursor();
    }
    return;
  }
  // A sweep needs both the held button and a press that began inside the view.
  if (!(nFlags & MK_LBUTTON) || !m_bStartedClickInside) {
    // The button is up: the timer's replays would find nothing to follow.
    StopVertAutoScroll();
    return;
  }

  const int nZone = GetAutoScrollZone(point);
  // A sideways step leaves the block as it is for this move; the new column is picked up by a
  // later one.
  if (nZone == 3 || nZone == 4) {
    HorzAutoScrollStep(nZone == 3);
    return;
  }
  XTP_CALENDAR_HITTESTINFO hit;
  if (!HitTestCore(point, &hit)) return;
  const COleDateTime dtOldEnd = m_dtSelectionEnd;
  const BOOL bOldAllDay = m_bSelectionAllDay;

  BOOL bScrolled = FALSE;
  // The hit was taken before the scroll, so its time is moved by one cell to match the row that
  // slides under the mouse. With 30-minute cells, a hit at 10:00 becomes 09:30 when scrolling up
  // and 10:30 when scrolling down.
  if (nZone != 2 && hit.dt.GetStatus() == COleDateTime::valid) {
    if (nZone == 0) {
      bScrolled = VertAutoScrollStep(TRUE);
      hit.dt -= GetCellDuration();
    } else if (nZone == 1) {
      bScrolled = VertAutoScrollStep(FALSE);
      hit.dt += GetCellDuration();
    }
  }
  // Leaving the band, or reaching the end of the range, ends the timer here.
  if (!bScrolled) StopVertAutoScroll();

  if (hit.uHitCode & xtpCalendarHitTestDayViewTimeScale) {
    m_bSelectionAllDay = FALSE;
    // Coming back from the all-day area restores the timed begin that was put aside in
    // m_dtSelectionStart on the way in. Without this the block would start at midnight.
    if (bOldAllDay) m_dtSelectionBegin = m_dtSelectionStart;
    m_dtSelectionEnd = OnDateOf(m_dtSelectionEnd, hit.dt, COleDateTimeSpan(0.0));
  } else if (hit.uHitCode & kMouseHitTimeCell) {
    m_bSelectionAllDay = FALSE;
    if (bOldAllDay) m_dtSelectionBegin = m_dtSelectionStart;
    m_dtSelectionEnd = hit.dt;
  } else if (hit.uHitCode & kMouseHitAllDayArea) {
    // Only the first move into the all-day area saves the begin; a second save would overwrite it
    // with midnight. A begin of 5 March 10:00 goes to m_dtSelectionStart, and the block then
    // begins at 5 March 00:00.
    if (!bOldAllDay) {
      m_dtSelectionStart = m_dtSelectionBegin;
      m_dtSelectionBegin = GetViewDate(m_dtSelectionBegin);
    }
    m_dtSelectionEnd = hit.dt;
    m_bSelectionAllDay = TRUE;
  } else {
    return;
  }
  // The block always covers the cell (or day) under the mouse.
  if (m_dtSelectionEnd > m_dtSelectionBegin ||
      CXTPCalendarUtils::IsEqual(m_dtSelectionEnd, m_dtSelectionBegin))
    m_dtSelectionEnd += m_bSelectionAllDay ? COleDateTimeSpan(1.0) : GetCellDuration();

  // Moves within one cell come out with the same end and mode, and raise no selection change.
  if (!CXTPCalendarUtils::IsEqual(m_dtSelectionEnd, dtOldEnd) || m_bSelectionAllDay != bOldAllDay) {
    CXTPCalendarControl::CUpdateContext upd(m_pControl, xtpCalendarUpdateRedraw);
    CSelectionChangedContext sel(this, 1);
  }
}

// Returns 0 for up, 1 for down, 3 for left, 4 for right and 2 for no scrolling. The vertical bands
// are tested first, so in a corner the rows scroll rather than the columns.
int CXTPCalendarDayView::GetAutoScrollZone(CPoint point) {
  if (!m_pControl || !m_pControl->GetSafeHwnd()) return 2;
  CRect rcWindow, rcClient;
  m_pControl->GetWindowRect(&rcWindow);
  m_pControl->GetClientRect(&rcClient);
  const int H = rcWindow.Height();
  // The right edge of the time scales, held within the client area when the window is narrower
  // than they are. Points left of it never scroll.
  const int L = std::min(static_cast<int>(rcClient.left) + GetTimeScaleWidth(),
                         static_cast<int>(rcClient.right));
  const int x = point.x;
  const int y = point.y;
  const int x0 = m_ptLBtnDownMousePos.x;
  const int y0 = m_ptLBtnDownMousePos.y;
  if (x < L || x > rcClient.right) return 2;

  SCROLLINFO si = {sizeof(si), SIF_ALL, 0, 0, 0, 0, 0};
  int nPosV = 0;
  int nLimitV = rcClient.Height();
  if (GetScrollBarInfoV(&si)) {
    nPosV = si.nPos;
    // The last position the bar can reach: with nMax 47 and a page of 20 it is 28.
    nLimitV = si.nMax - static_cast<int>(si.nPage) + 1;
  }
  const int nAllDayBottom = m_LayoutX.m_rcAllDayEvents.bottom;
  if (y0 - y > kLeastMove && y >= nAllDayBottom && y <= nAllDayBottom + kVertZone && nPosV > 0)
    return 0;
  // With H at 600 the band holds y from 577 to 596. The position test keeps the zone from being
  // reported when the last row is already in view.
  if (y - y0 > kLeastMove && y + 3 < H && y + 3 >= H - kVertZone && nPosV < nLimitV) return 1;

  CXTPCalendarResources* pResources = GetResources();
  // Sideways scrolling is offered only if the number of resources is not one.
  if (pResources && pResources->GetCount() != 1) {
    int nPosH = 0;
    int nLimitH = std::max(0, static_cast<int>(rcClient.right) - L);
    SCROLLINFO siH = {sizeof(siH), SIF_ALL, 0, 0, 0, 0, 0};
    if (GetScrollBarInfoH(&siH)) {
      nPosH = siH.nPos;
      nLimitH = siH.nMax - static_cast<int>(siH.nPage) + 1;
    }
    if (x0 - x > kLeastMove && x > L && x <= L + kHorzZone && nPosH > 0) return 3;
    if (x - x0 > kLeastMove && x + 3 < rcClient.right && x + 3 >= rcClient.right - kHorzZone &&
        nPosH < nLimitH)
      return 4;
  }
  return 2;
}

// Moves the rows by one and returns TRUE only if they moved. OnMouseMove stops the timer on FALSE.
BOOL CXTPCalendarDayView::VertAutoScrollStep(BOOL bUp) {
  SCROLLINFO si = {sizeof(si), SIF_ALL, 0, 0, 0, 0, 0};
  if (!m_pControl || !GetScrollBarInfoV(&si)) return FALSE;
  const int nLimit = si.nMax - static_cast<int>(si.nPage) + 1;
  int nPos;
  if (bUp) {
    if (si.nPos <= 0) {
      StopVertAutoScroll();
      return FALSE;
    }
    nPos = std::max(si.nPos - 1, 0);
  } else {
    if (si.nPos >= nLimit) {
      StopVertAutoScroll();
      return FALSE;
    }
    nPos = std::min(si.nPos + 1, nLimit);
  }
  ScrollV(nPos, nPos);
  if (m_pControl->GetSafeHwnd()) {
    // The last argument suppresses the bar's repaint by this call.
    m_pControl->SetScrollPos(SB_VERT, nPos, FALSE);
    m_pControl->AdjustScrollBar(-1);
  }
  // A non-zero ID means that the timer is already running, so repeated steps share one timer
  // instead of stacking up new ones.
  if (!m_nTimerID_ScrollV) m_nTimerID_ScrollV = SetTimer(kAutoScrollDelay);
  return TRUE;
}

// Moves by a whole page, cut to the range, and starts no timer of its own. From position 5 with a
// page of 3 and a limit of 7, right gives 7 and left gives 2.
BOOL CXTPCalendarDayView::HorzAutoScrollStep(BOOL bLeft) {
  SCROLLINFO si = {sizeof(si), SIF_ALL, 0, 0, 0, 0, 0};
  if (!m_pControl || !GetScrollBarInfoH(&si)) return FALSE;
  const int nLimit = si.nMax - static_cast<int>(si.nPage) + 1;
  const int nPage = static_cast<int>(si.nPage);
  if (bLeft ? si.nPos <= 0 : si.nPos >= nLimit) return FALSE;
  const int nPos = bLeft ? std::max(si.nPos - nPage, 0) : std::min(si.nPos + nPage, nLimit);
  ScrollH(nPos, nPos);
  if (m_pControl->GetSafeHwnd()) {
    m_pControl->SetScrollPos(SB_HORZ, nPos, FALSE);
    m_pControl->AdjustScrollBar(-1);
  }
  return TRUE;
}
