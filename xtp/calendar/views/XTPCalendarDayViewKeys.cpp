// The day view's cell block from the keyboard: the arrows, Page, Home and
// End move or extend it or scroll the columns, every new moving edge is
// brought into view, and the Tab walk and the ensure-visible operations
// keep the shown part on the block or the event.
#include <windows.h>

#include <algorithm>

#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/calendar/model/XTPCalendarOptions.h"
#include "xtp/calendar/model/XTPCalendarResources.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarDayView.h"
#include "xtp/calendar/views/XTPCalendarViewHandlerScopes.h"
#include "xtp/common/XTPCalendarUtils.h"

using xtp_calendar_views::IsKeyDown;

namespace {

// Turns a key press into a new moving edge for the cell block and carries that edge into view.
// OnKeyDown works out a proposed end, all-day state and group on local copies;
// ProcessCellSelection then writes the block's members, fits them to the shown days and scrolls
// the rows or columns to the moving edge. m_dtSelectionEnd is the moving edge and may lie before
// m_dtSelectionBegin. The horizontal ensure operations compare laid-out rectangles with the days
// area and hand a new offset to ScrollH, while the vertical one writes the top row itself, so a
// change of either is followed by a new layout.
constexpr double kKeysHalfSecond = 5.787037037037037e-06;
const COleDateTimeSpan kOneSecond(0, 0, 0, 1);
const COleDateTimeSpan kOneDay(1.0);

BOOL IsKeysEqualTime(const COleDateTime& a, const COleDateTime& b) {
  return CXTPCalendarUtils::IsEqual(a, b);
}
// Two times that IsEqual takes as the same are not before one another, whatever their raw values
// say, so rounding left by adding day fractions does not decide the order of such a pair.
BOOL IsKeysBefore(const COleDateTime& a, const COleDateTime& b) {
  return a.m_dt < b.m_dt && !IsKeysEqualTime(a, b);
}
BOOL IsKeysAfter(const COleDateTime& a, const COleDateTime& b) { return IsKeysBefore(b, a); }
BOOL IsKeysNull(const COleDateTime& dt) { return dt.GetStatus() == COleDateTime::null; }

// An event of the all-day band: all-day, or a day or longer.
BOOL IsAllDayBandEvent(CXTPCalendarViewEvent* pViewEvent) {
  // A null view event, or one without an event, gives FALSE here, so callers can ask before they
  // have checked either.
  CXTPCalendarEvent* pEvent = pViewEvent ? pViewEvent->GetEvent() : nullptr;
  return pEvent && (pEvent->IsAllDayEvent() || pEvent->GetDurationMinutes() >= 1440);
}

}  // namespace

void CXTPCalendarDayView::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  // Declared first and therefore destroyed last: locals go in reverse order, so this context
  // outlives upd below and the one ProcessCellSelection makes, on the early returns too.
  CSelectionChangedContext selBatch(this, 0);
  CXTPCalendarView::OnKeyDown(nChar, nRepCnt, nFlags);
  // The base has already handled the key by now. A key that does not move the block leaves here,
  // before the events are unselected.
  if (!IsBlockMoveKey(nChar, TRUE)) return;
  CXTPCalendarControl::CUpdateContext upd(m_pControl, xtpCalendarUpdateRedraw);
  UnselectAllEvents();
  const BOOL bShift = IsKeyDown(VK_SHIFT);
  const BOOL bCtrl = IsKeyDown(VK_CONTROL);

  // The current row: for a forward block its last selected row.
  const BOOL bFwd = !(bShift && !(m_dtSelectionEnd > m_dtSelectionBegin));
  // A forward block's end is the start of the row after it, so one second comes off to land in the
  // last selected row. With 30-minute cells from midnight, a block 9:00 to 9:30 gives 9:29:59 and
  // row 18. A backward block's end already is the start of its outermost row and is used as it
  // stands.
  const COleDateTime t = bFwd ? m_dtSelectionEnd - kOneSecond : m_dtSelectionEnd;
  const int r = GetRowOfTime(GetViewTimeOfDay(t), bFwd);

  nChar = KeyForLayout(nChar);

  const int n = GetTotalGroupsCount();
  const int w = GetEffectiveMinColumnWidth();
  CXTPCalendarResources* pResources = GetResources();
  const int nResources = pResources ? pResources->GetCount() : 0;
  // Groups per resource. With 2 resources and 10 groups in all, k is 5, and Ctrl+Shift with an
  // arrow moves the columns by 5 widths. Without resources k stays 0, which turns the Ctrl branch
  // below off.
  const int k = nResources > 0 ? n / nResources : 0;
  SCROLLINFO si = {sizeof(si), SIF_ALL, 0, 0, 0, 0, 0};
  const BOOL bColumns = GetScrollBarInfoH(&si);
  const int p = si.nPos;
  const int nPage = static_cast<int>(si.nPage);
  // The largest position the thumb can reach, since nMax is inclusive: 1000 with a page of 700
  // gives 301. When the control has a window, its own scroll limit replaces this value.
  int nLimit = si.nMax - nPage + 1;
  if (bColumns && m_pControl && m_pControl->GetSafeHwnd())
    nLimit = m_pControl->GetScrollLimit(SB_HORZ);
  // Moves the view's offset first and then the control's bar, so that the thumb and the columns
  // agree. Both window calls are skipped when the control has no window.
  auto scrollColumns = [&](int q) {
    ScrollH(q, q);
    if (m_pControl && m_pControl->GetSafeHwnd()) {
      m_pControl->SetScrollPos(SB_HORZ, q, TRUE);
      m_pControl->AdjustScrollBar(-1);
    }
  };

  // With a column range and more than one group per resource, Ctrl scrolls and leaves the block
  // alone. Up and Down have no case here: q stays p, and the key ends without moving anything.
  if (bColumns && bCtrl && w > 0 && k > 1) {
    int q = p;
    switch (nChar) {
      case VK_LEFT:
        q = std::max(0, p - (bShift ? k * w : w));
        break;
      case VK_RIGHT:
        q = std::min(nLimit, p + (bShift ? k * w : w));
        break;
      case VK_PRIOR:
        q = std::max(0, p - (bShift ? 2 * nPage : nPage));
        break;
      case VK_NEXT:
        q = std::min(nLimit, p + (bShift ? 2 * nPage : nPage));
        break;
      case VK_HOME:
        q = 0;
        break;
      case VK_END:
        q = nLimit;
        break;
      default:
        break;
    }
    scrollColumns(q);
    return;
  }

  // Working copies. The block's members keep their old values until ProcessCellSelection gets
  // these, because it compares the old edges with the new end. The top row is the exception: the
  // Page keys write it through L at once.
  COleDateTime e = m_dtSelectionEnd;
  BOOL bAllDay = m_bSelectionAllDay;
  int nGroup = m_nSelectionGroupIndex;
  BOOL bHeldAtEdge = FALSE;
  XTP_CALENDAR_THEME_DAYVIEW_LAYOUT& L = m_LayoutX;
  const COleDateTime dtEndDate = GetViewDate(m_dtSelectionEnd);
  // Puts a row's time on the date of the moving edge, so the vertical keys change the time and
  // stay on that date.
  auto cellOfEndDate = [&](int nRow) {
    return COleDateTime(dtEndDate.m_dt + GetCellTime(nRow).m_dt);
  };
  // The context lives for the length of this call, so it has ended before ProcessCellSelection
  // runs and is not held until the key is done.
  auto relayout = [&]() {
    CXTPCalendarControl::CUpdateContext upd2(m_pControl, xtpCalendarUpdateScrollBar);
  };
  const int nDays = GetViewDayCount();

  switch (nChar) {
    case VK_LEFT: {
      CXTPCalendarDayViewDay* pDay = FindDayByDate(m_dtSelectionEnd);
      const BOOL bPrev = !bShift && nGroup > 0 && pDay && pDay->GetViewGroupsCount() > 1;
      // At the first shown day, with day scrolling off, Left can still step to the previous group
      // of that day. Failing that, the end stays put and bHeldAtEdge keeps the column scroll below
      // from running.
      if (!IsScrollHEnabled() && nDays > 0 && !IsKeysAfter(dtEndDate, GetViewDayDate(0))) {
        if (bPrev)
          --nGroup;
        else
          bHeldAtEdge = TRUE;
      } else if (bPrev) {
        --nGroup;
      } else {
        // Going back a day enters it from the right, at its last group: a day with 3 groups gives
        // index 2. If that day is not shown yet, there is nothing to count and the group index is
        // kept.
        e -= kOneDay;
        CXTPCalendarDayViewDay* pNew = FindDayByDate(e);
        if (!bShift && pNew) nGroup = pNew->GetViewGroupsCount() - 1;
      }
      break;
    }
    case VK_RIGHT: {
      const BOOL bNext = !bShift && HasNextGroup(FindDayByDate(m_dtSelectionEnd));
      if (!IsScrollHEnabled() && nDays > 0 && !IsKeysBefore(dtEndDate, GetViewDayDate(nDays - 1))) {
        if (bNext)
          ++nGroup;
        else
          bHeldAtEdge = TRUE;
      } else if (bNext) {
        ++nGroup;
      } else {
        // Going forward a day enters it from the left, at group 0. Right reaches this point when
        // the day has no further group or Shift is down, as Shift extends over days and not over
        // groups.
        e += kOneDay;
        nGroup = 0;
      }
      break;
    }
    case VK_UP: {
      const BOOL bAllowed = !(!IsScrollVEnabled() && r <= L.m_nTopRow);
      // The start of the current row is the end of the row above. Without Shift, a block at row 18
      // (9:00 to 9:30) gets the end 9:00, and ProcessCellSelection puts its begin at 8:30.
      if (r > 0 && bAllowed) e = cellOfEndDate(r);
      if (bAllDay) {
        bAllDay = FALSE;
        // An all-day block ends at the midnight after its day, so the end date is one day too late
        // for a timed cell. Without this step the new cell would land on the following day.
        e -= kOneDay;
      }
      break;
    }
    case VK_DOWN: {
      const BOOL bAllowed = !(!IsScrollVEnabled() && r >= L.m_nTopRow + L.m_nVisibleRowCount - 1);
      if (bAllowed && r + 1 < L.m_nRowCount) {
        // The new end is the end of row r + 1, not its start: from row 18 with 30-minute cells it
        // is 9:30 plus 30 minutes, 10:00. An all-day block already stands at the last row, so Down
        // leaves it as it is.
        e = cellOfEndDate(r + 1) + GetCellDuration();
        // The end of the last row stays on its own date.
        if (r + 1 == L.m_nRowCount - 1) e -= kOneSecond;
      }
      break;
    }
    case VK_PRIOR:
      if (!IsScrollVEnabled()) break;
      L.m_nTopRow = std::max(0, L.m_nTopRow - L.m_nVisibleRowCount);
      // The end is the start of the row after the target. With r at 30 and 20 visible rows it is
      // the start of row 11, which selects row 10. The floor of 1 makes row 0 the first one
      // reachable.
      e = cellOfEndDate(std::max(r - L.m_nVisibleRowCount + 1, 1));
      relayout();
      break;
    case VK_NEXT: {
      if (!IsScrollVEnabled()) break;
      const int nTarget = std::min(r + L.m_nVisibleRowCount, std::max(L.m_nRowCount - 1, 0));
      // The top row may pass the last full page here; AdjustLayout brings it back to the row count
      // less the visible rows. The target row itself is already held at the last row.
      L.m_nTopRow += L.m_nVisibleRowCount;
      e = cellOfEndDate(nTarget) + GetCellDuration();
      if (nTarget == L.m_nRowCount - 1) e -= kOneSecond;
      relayout();
      break;
    }
    // A key without a case keeps the end, group and all-day state, but still goes through
    // ProcessCellSelection, which without Shift shrinks the block to one step before that end.
    default:
      break;
  }

  // An all-day block may not scroll the columns in ProcessCellSelection, where that depends on the
  // mouse press points, so the sideways arrows move them by one column here.
  if (bColumns && bAllDay && !bHeldAtEdge && (nChar == VK_LEFT || nChar == VK_RIGHT))
    scrollColumns(nChar == VK_LEFT ? std::max(0, p - w) : std::min(nLimit, p + w));

  ProcessCellSelection(e, bShift, bAllDay, nGroup);
}

// Takes the proposed end and rebuilds the block around it: without bFixedBegin the block becomes
// one step that ends at dtNewEnd, with it the begin stays and only the end moves. A step is a day
// for an all-day block and a cell otherwise. Without shown days nothing changes and no selection
// context is made.
void CXTPCalendarDayView::ProcessCellSelection(COleDateTime dtNewEnd, BOOL bFixedBegin,
                                               BOOL bAllDay, int nGroupIndex) {
  const int nDays = GetViewDayCount();
  if (nDays == 0) return;
  CXTPCalendarControl::CUpdateContext upd(m_pControl, xtpCalendarUpdateRedraw);
  const COleDateTimeSpan spStep = bAllDay ? kOneDay : GetCellDuration();
  XTP_CALENDAR_THEME_DAYVIEW_LAYOUT& L = m_LayoutX;

  // An empty block first becomes a cell.
  if (!IsKeysNull(m_dtSelectionBegin) && !IsKeysNull(m_dtSelectionEnd) &&
      IsKeysEqualTime(m_dtSelectionBegin, m_dtSelectionEnd)) {
    // The seed cell matters when the begin is fixed, as it then becomes the anchor; otherwise the
    // begin is rewritten below. It starts two rows under the top row, or fewer when fewer rows are
    // visible.
    m_dtSelectionBegin = CXTPCalendarUtils::MakeDateTime(
        GetViewDayDate(0), GetCellTime(L.m_nTopRow + std::min(L.m_nVisibleRowCount, 2)));
    m_dtSelectionStart = m_dtSelectionBegin;
    m_dtSelectionEnd = m_dtSelectionBegin + GetCellDuration();
  }
  const COleDateTime dtOldBegin = m_dtSelectionBegin;
  const COleDateTime dtOldEnd = m_dtSelectionEnd;
  m_dtSelectionEnd = dtNewEnd;
  if (!bFixedBegin) {
    m_dtSelectionBegin = m_dtSelectionEnd - spStep;
    m_dtSelectionStart = m_dtSelectionBegin;
  } else if (!IsKeysNull(m_dtSelectionBegin) && !IsKeysNull(m_dtSelectionEnd) &&
             IsKeysEqualTime(m_dtSelectionEnd, m_dtSelectionBegin)) {
    // An end that meets the fixed begin would leave an empty block, so it goes one step further.
    // From 9:00 to 9:30, Shift+Up proposes 9:00 and the end becomes 8:30.
    m_dtSelectionEnd -= spStep;
  } else if (!bAllDay && m_dtSelectionEnd < m_dtSelectionBegin && dtOldEnd > dtOldBegin) {
    // The moving edge just crossed the fixed one backward.
    m_dtSelectionEnd -= spStep;
  }
  m_bSelectionAllDay = bAllDay;
  m_nSelectionGroupIndex = nGroupIndex;

  const BOOL bBeginIsLo = !(m_dtSelectionEnd < m_dtSelectionBegin);
  // References to the members themselves: writing rLo or rHi below changes the block. Which member
  // each one names is settled here, before the later adjustments, and does not change again.
  COleDateTime& rLo = bBeginIsLo ? m_dtSelectionBegin : m_dtSelectionEnd;
  COleDateTime& rHi = bBeginIsLo ? m_dtSelectionEnd : m_dtSelectionBegin;
  const COleDateTime dtLoDay = bAllDay ? rLo : GetViewDate(rLo);
  // One second off the upper edge, so that a block ending at midnight counts for the day it covers
  // and does not scroll the view to the next one.
  const COleDateTime dtHiDay = GetViewDate(rHi - kOneSecond);

  if (IsScrollHEnabled()) {
    if (IsKeysBefore(dtLoDay, GetViewDayDate(0)))
      ScrollDaysToPrev(1);
    else if (IsKeysAfter(dtHiDay, GetViewDayDate(GetViewDayCount() - 1)))
      ScrollDaysToNext(1);
  }
  // Read after the scroll above, which may have replaced the shown days. The block's own days were
  // taken before it and still hold, as the scroll is asked for to reach them.
  const COleDateTime dtFirst = GetViewDayDate(0);
  const COleDateTime dtLast = GetViewDayDate(GetViewDayCount() - 1);
  if (bFixedBegin && IsKeysBefore(dtLoDay, dtFirst)) {
    // With the lower edge still before the first day, the block keeps that edge's time, moves it
    // to the first day and is cut to one step.
    rLo = CXTPCalendarUtils::MakeDateTime(dtFirst, rLo);
    rHi = rLo + spStep;
  }
  if (IsKeysAfter(dtHiDay, dtLast) || (!bFixedBegin && !IsKeysAfter(dtLoDay, dtFirst)))
    rHi = rLo + spStep;

  const BOOL bFwd = m_dtSelectionEnd > m_dtSelectionBegin;
  const int R =
      GetRowOfTime(GetViewTimeOfDay(bFwd ? m_dtSelectionEnd - kOneSecond : m_dtSelectionEnd), bFwd);
  const int nMaxRow = std::max(L.m_nRowCount - 1, 0);
  BOOL bScrollColumns = TRUE;
  if (!m_bSelectionAllDay) {
    if (R < L.m_nTopRow) {
      if (IsScrollVEnabled()) {
        L.m_nTopRow = std::clamp(R, 0, nMaxRow);
        CXTPCalendarControl::CUpdateContext upd2(m_pControl, xtpCalendarUpdateScrollBar);
      }
    } else if (R >= L.m_nTopRow + L.m_nVisibleRowCount) {
      if (IsScrollVEnabled()) {
        // Makes the edge's row the last visible one: with 20 visible rows and R at 30 the top row
        // becomes 11, and rows 11 to 30 show.
        L.m_nTopRow = std::clamp(R - L.m_nVisibleRowCount + 1, 0, nMaxRow);
        CXTPCalendarControl::CUpdateContext upd2(m_pControl, xtpCalendarUpdateScrollBar);
      }
    }
  } else {
    // Kept as the view has it: an all-day block scrolls the columns only
    // while the press point's x matches the previous press point's.
    bScrollColumns = m_ptLBtnDownMousePos.x == m_ptLBtnDownMousePos_Prev.x;
  }
  if (bScrollColumns && EnsureSelectionVisibleH() && m_pControl) {
    m_pControl->AdjustLayout();
    CXTPCalendarControl::CUpdateContext upd2(m_pControl, xtpCalendarUpdateScrollBar);
  }
  // Made once the block and the scroll positions are final, and destroyed right away on return,
  // ahead of upd.
  CSelectionChangedContext sel(this, 1);
}

// Gives an edge of the block with its time of day still on it, not a bare date; callers that
// compare days pass it through GetViewDate. The lower edge is preferred, then the upper one, and
// when neither lies on a shown day the base's focus day is used.
COleDateTime CXTPCalendarDayView::GetSelectionDay() const {
  const int nDays = GetViewDayCount();
  if (nDays > 0) {
    const BOOL bBeginIsLo = !(m_dtSelectionEnd < m_dtSelectionBegin);
    const COleDateTime& rLo = bBeginIsLo ? m_dtSelectionBegin : m_dtSelectionEnd;
    const COleDateTime& rHi = bBeginIsLo ? m_dtSelectionEnd : m_dtSelectionBegin;
    const COleDateTime dtFirst = GetViewDayDate(0);
    const COleDateTime dtLast = GetViewDayDate(nDays - 1);
    auto isShown = [&](const COleDateTime& dtDay) {
      // A boundary date that is not valid cannot go through the tolerant comparison, so the raw
      // values are compared instead, and strictly.
      const BOOL bFromFirst = dtFirst.GetStatus() == COleDateTime::valid
                                  ? !IsKeysBefore(dtDay, dtFirst)
                                  : dtDay.m_dt > dtFirst.m_dt;
      const BOOL bToLast = dtLast.GetStatus() == COleDateTime::valid ? !IsKeysAfter(dtDay, dtLast)
                                                                     : dtDay.m_dt < dtLast.m_dt;
      return bFromFirst && bToLast;
    };
    if (isShown(GetViewDate(rLo))) return rLo;
    if (isShown(GetViewDate(rHi))) return rHi;
  }
  return CXTPCalendarView::GetFocusDay();
}

// Collapses the block onto the day it stands on, then onto the day of dt. It becomes a cell again
// when bForce is set or that day is the first shown one, or the last with bLastCell; otherwise it
// stays empty, to be filled by ProcessCellSelection.
void CXTPCalendarDayView::SelectDay(COleDateTime dt, BOOL bLastCell, BOOL bForce) {
  const COleDateTime dtSelectionDay = GetSelectionDay();
  m_dtSelectionBegin = m_dtSelectionEnd = m_dtSelectionStart = dtSelectionDay;
  COleDateTime d = GetViewDate(dt);
  if (IsKeysEqualTime(d, GetViewDate(dtSelectionDay)) && !bForce) return;
  d.SetStatus(COleDateTime::valid);
  m_dtSelectionBegin = m_dtSelectionEnd = m_dtSelectionStart = d;
  const int nDays = GetViewDayCount();
  const COleDateTime dtEdge = GetViewDayDate(bLastCell ? nDays - 1 : 0);
  if (!((nDays > 0 && dtEdge.GetStatus() == COleDateTime::valid && IsKeysEqualTime(dtEdge, d)) ||
        bForce))
    return;
  if (bLastCell) {
    // The last cell is counted back from the next midnight. With 30-minute cells it runs from
    // 23:30 to 24:00, where the other branch takes 0:00 to 0:30.
    m_dtSelectionEnd = m_dtSelectionBegin = d + kOneDay;
    m_dtSelectionBegin = m_dtSelectionEnd - GetCellDuration();
  } else {
    m_dtSelectionEnd = m_dtSelectionBegin + GetCellDuration();
  }
  ProcessCellSelection(m_dtSelectionEnd, FALSE, FALSE, 0);
}

void CXTPCalendarDayView::ScrollToWorkDayBegin() {
  CXTPCalendarOptions* pOptions = m_pControl ? m_pControl->GetCalendarOptions() : nullptr;
  if (!pOptions) return;
  const COleDateTime dtBegin =
      CXTPCalendarUtils::MakeDateTime(GetViewDayDate(0), pOptions->dtWorkDayStartTime);
  SetSelection(dtBegin, dtBegin + GetCellDuration(), FALSE, 0);
  const COleDateTime t = GetViewTimeOfDay(pOptions->dtWorkDayStartTime);
  double c = GetCellDuration().m_span;
  if (c <= kKeysHalfSecond) c = 30.0 / 1440.0;
  // The small addend keeps a quotient that came out just under a whole number from losing a row. A
  // start at 8:00 on a 30-minute scale from midnight gives 16. The half-hour fallback above keeps
  // a zero cell duration out of this division.
  const int nRow = static_cast<int>((t.m_dt - m_dtScaleMinTime.m_dt) / c + kKeysHalfSecond);
  SetTopRow(nRow, nRow);
}

// Answers for the block's current group index, whichever day is passed, and a null day counts as
// having no next group.
BOOL CXTPCalendarDayView::HasNextGroup(CXTPCalendarDayViewDay* pDay) const {
  return pDay && m_nSelectionGroupIndex < pDay->GetViewGroupsCount() - 1 &&
         pDay->GetViewGroupsCount() > 1;
}

// Returns TRUE when it asked for a new offset; it does not redo the layout, which is left to the
// caller.
BOOL CXTPCalendarDayView::EnsureSelectionVisibleH() {
  if (m_dtSelectionBegin.GetStatus() != COleDateTime::valid ||
      m_dtSelectionEnd.GetStatus() != COleDateTime::valid || m_nSelectionGroupIndex < 0)
    return FALSE;
  // An all-day block ends at midnight after its last day: the following
  // shown day is taken then, as the base finds it.
  CXTPCalendarViewDay* pDay =
      GetViewDayByDate(m_bSelectionAllDay ? m_dtSelectionEnd : GetViewDate(m_dtSelectionEnd));
  if (!pDay) return FALSE;
  CRect rc = pDay->GetDayRect();
  // A group index past the day's groups, or a null group, falls back to the whole day's rectangle.
  if (m_nSelectionGroupIndex < pDay->GetViewGroupsCount())
    if (CXTPCalendarViewGroup* pGroup = pDay->GetViewGroup_(m_nSelectionGroupIndex))
      rc = pGroup->GetRect();
  const CRect rcArea = GetDaysAreaRect();
  const int p = m_nScrollOffsetX;
  int q = p;
  if (rc.left < rcArea.left) {
    // The rectangle is already shifted by the current offset, so its distance from the area is
    // added to p. At offset 300, a left edge of 50 against an area from 80 gives 270. Results up
    // to 2 snap to 0.
    q = p + (rc.left - rcArea.left);
    if (q <= 2) q = 0;
  } else if (rc.right > rcArea.right) {
    q = p + (rc.right - rcArea.right) + 1;
  }
  if (q == p) return FALSE;
  ScrollH(q, q);
  return TRUE;
}

BOOL CXTPCalendarDayView::EnsureGroupVisibleH(CXTPCalendarDayViewGroup* pGroup) {
  SCROLLINFO si = {sizeof(si), SIF_ALL, 0, 0, 0, 0, 0};
  // Without a column range ScrollH would drop the offset to 0 and could page the days instead, so
  // the method stops before calling it.
  if (!pGroup || !GetScrollBarInfoH(&si)) return FALSE;
  const CRect rc = pGroup->GetRect();
  const CRect rcArea = GetDaysAreaRect();
  const int p = m_nScrollOffsetX;
  int q = p;
  if (rc.left < rcArea.left)
    q = p + (rc.left - rcArea.left);
  else if (rc.right > rcArea.right)
    q = p + (rc.right - rcArea.right) + 1;
  if (q == p) return FALSE;
  ScrollH(q, q);
  if (m_pControl) {
    m_pControl->AdjustLayout();
    CXTPCalendarControl::CUpdateContext upd(m_pControl, xtpCalendarUpdateScrollBar);
  }
  return TRUE;
}

BOOL CXTPCalendarDayView::EnsureEventVisibleH(CXTPCalendarViewEvent* pViewEvent) {
  CXTPCalendarViewGroup* pGroup = pViewEvent ? pViewEvent->GetViewGroup_() : nullptr;
  SCROLLINFO si = {sizeof(si), SIF_ALL, 0, 0, 0, 0, 0};
  if (!pGroup || !GetScrollBarInfoH(&si)) return FALSE;
  const CRect rcArea = GetDaysAreaRect();
  const CRect g = pGroup->GetRect();
  const CRect ev = pViewEvent->GetEventRect();
  int nLeft = ev.left;
  int nRight = ev.right;
  int nRightTarget = g.right;
  if (IsAllDayBandEvent(pViewEvent) &&
      (pViewEvent->GetMultiDayFlags() & xtpCalendarMultiDayMaster)) {
    nLeft = std::max(ev.left, rcArea.left);
    nRight = std::min(ev.right, rcArea.right);
    nRightTarget = g.left + rcArea.Width();
  }
  const int p = m_nScrollOffsetX;
  int q = p;
  // The event's edge decides whether to scroll, but the group's edge sets how far, so the column
  // comes in and not just the event. With the offset at 0, an area ending at 800 and a group
  // ending at 850, q is 51.
  if (nLeft < rcArea.left)
    q = p + (g.left - rcArea.left);
  else if (nRight > rcArea.right)
    q = p + (nRightTarget - rcArea.right) + 1;
  if (q == p) return FALSE;
  ScrollH(q, q);
  return TRUE;
}

// Writes the top row of the band or of the time grid directly and returns whether it changed. The
// layout is left to EnsureVisible.
BOOL CXTPCalendarDayView::EnsureEventVisibleV(CXTPCalendarViewEvent* pViewEvent) {
  CXTPCalendarEvent* pEvent = pViewEvent ? pViewEvent->GetEvent() : nullptr;
  CXTPCalendarViewGroup* pGroup = pViewEvent ? pViewEvent->GetViewGroup_() : nullptr;
  CXTPCalendarViewDay* pDay = pGroup ? pGroup->GetViewDay() : nullptr;
  if (!pEvent || !m_pControl || !pDay) return FALSE;
  XTP_CALENDAR_THEME_DAYVIEW_LAYOUT& L = m_LayoutX;
  if (IsAllDayBandEvent(pViewEvent)) {
    const int s = L.m_nTopAllDayRow;
    const int v = L.m_nVisibleAllDayCount;
    // The event's row in the whole band, not just its visible part: the pixel distance from the
    // band's top in rows, plus the rows scrolled off. From top row 0, 100 pixels at a row height
    // of 20 give 5, and with 3 visible rows the new top is 3.
    const int a =
        s + (pViewEvent->GetEventRect().top - L.m_rcAllDayEvents.top) / std::max(1, GetRowHeight());
    int nTop = s;
    if (a >= s + v)
      nTop = a - v + 1;
    else if (a < s)
      nTop = a;
    L.m_nTopAllDayRow = nTop;
    return nTop != s;
  }
  const COleDateTime dtDay = pDay->GetDayDate();
  const COleDateTime dtStart = GetViewTimeOfDay(pEvent->GetStartTime());
  COleDateTime dtEnd = GetViewTimeOfDay(pEvent->GetEndTime());
  if (CXTPCalendarUtils::IsZeroTime(dtEnd)) dtEnd = CXTPCalendarUtils::GetEndOfDay(dtEnd);
  const int nMaxRow = std::max(L.m_nRowCount - 1, 0);
  // The defaults stand for an event that reaches past this day. One from 22:00 to 2:00 on a
  // 30-minute scale from midnight takes rows 44 to 47 on its first day and 0 to 3 on the next.
  int rs = 0;
  int re = nMaxRow;
  if (IsKeysEqualTime(GetViewDate(pEvent->GetStartTime()), GetViewDate(dtDay)))
    rs = GetRowOfTime(dtStart, FALSE);
  if (IsKeysEqualTime(GetViewDate(pEvent->GetEndTime()), GetViewDate(dtDay)))
    re = GetRowOfTime(dtEnd, TRUE);
  const int nTop = L.m_nTopRow;
  if (rs < nTop) {
    // One row is left free above the event where there is one.
    L.m_nTopRow = std::min(std::max(rs - 1, 0), nMaxRow);
    return TRUE;
  }
  if (re >= nTop + L.m_nVisibleRowCount) {
    int nNew = std::clamp(re - L.m_nVisibleRowCount + 1, 0, nMaxRow);
    // The event's start wins over its end. With 20 visible rows and rows 15 to 40, showing the end
    // asks for top row 21, but the limit of 14 keeps the start in view.
    nNew = std::min(nNew, std::max(rs - 1, 0));
    L.m_nTopRow = nNew;
    return nNew != nTop;
  }
  return FALSE;
}

BOOL CXTPCalendarDayView::EnsureVisible(CXTPCalendarViewEvent* pViewEvent) {
  if (!pViewEvent) return FALSE;
  // Both directions are run before the test, so a sideways scroll does not skip the vertical one,
  // and a single layout serves both. The result says that there was an event, not that anything
  // moved.
  const BOOL bH = EnsureEventVisibleH(pViewEvent);
  const BOOL bV = EnsureEventVisibleV(pViewEvent);
  if ((bH || bV) && m_pControl) {
    m_pControl->AdjustLayout();
    CXTPCalendarControl::CUpdateContext upd(m_pControl, xtpCalendarUpdateScrollBar);
  }
  return TRUE;
}

BOOL CXTPCalendarDayView::EnsureVisibleH(CXTPCalendarViewEvent* pViewEvent) {
  if (!pViewEvent) return FALSE;
  if (EnsureEventVisibleH(pViewEvent) && m_pControl) {
    m_pControl->AdjustLayout();
    CXTPCalendarControl::CUpdateContext upd(m_pControl, xtpCalendarUpdateScrollBar);
  }
  return TRUE;
}

CXTPCalendarViewEvent* CXTPCalendarDayView::FindNextViewEvent(COleDateTime dt, BOOL bReverse,
                                                              CXTPCalendarEvent* pEvent) {
  CXTPCalendarViewEvent* pFound = CXTPCalendarView::FindNextEvent(dt, bReverse, pEvent);
  // Scrolls to the event found, so the walk does not stop at one out of view; with none found the
  // scroll position stays.
  if (pFound) EnsureVisible(pFound);
  return pFound;
}

// Drops the event selection and leaves the cell block as it is; neither argument is used.
void CXTPCalendarDayView::ProcessDaySelection(XTP_CALENDAR_HITTESTINFO* /*pHitTest*/,
                                              UINT /*nFlags*/) {
  UnselectAllEvents();
}
