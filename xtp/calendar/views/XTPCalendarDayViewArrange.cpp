// Where the timed events of a group stand side by side: runs of rows
// linked by events form clusters, each event takes the lowest column free
// in its rows, and all events of a cluster share its column count.
#include <algorithm>
#include <vector>

#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/calendar/views/XTPCalendarDayView.h"
#include "xtp/calendar/views/XTPCalendarDayViewGroup.h"
#include "xtp/common/XTPCalendarUtils.h"

namespace {

// Marks an event that has no column yet. It must come back unchanged from SetPlace through
// GetPlaceColumn.
constexpr UINT kNoColumn = 0xFFFF;

// An ordering is FALSE when either value is not valid.
bool IsBefore(const COleDateTime& a, const COleDateTime& b) {
  return a.GetStatus() == COleDateTime::valid && b.GetStatus() == COleDateTime::valid && a < b;
}

bool IsNull(const COleDateTime& dt) { return dt.GetStatus() == COleDateTime::null; }

// A valid date from 1899 on: its number is its place in time.
bool IsPlain(const COleDateTime& dt) {
  // Below zero the fraction of an OLE date still counts forward in the day: -1.25 is 06:00 and
  // -1.75 is 18:00 of the same day, so the numbers do not order as times.
  return dt.GetStatus() == COleDateTime::valid && dt.m_dt >= 0;
}

constexpr double kRowScanMargin = 1.0 / 86400.0;  // one second

}  // namespace

// Lists the timed events touching a row. The returned begin and end are the row's own, widened to
// the full extent of those events, which is how ArrangeTimedEvents sees that rows are linked.
void CXTPCalendarDayViewGroup::CollectRowEvents(int nRow, CViewEventsList* pList,
                                                COleDateTime* pdtBegin, COleDateTime* pdtEnd) {
  CXTPCalendarDayView* pView = GetDayView();
  if (!pList || !pView) return;
  pList->RemoveAll();
  const COleDateTime dtDay = m_pTypedViewDay->GetDayDate();
  const BOOL bPastMidnight = pView->GetScaleMaxTime().m_dt > 1.0;
  // On a scale past midnight a cell time can exceed one day; adding it carries into the next date,
  // so 1.25 on 4 March is 5 March 06:00.
  auto join = [&](const COleDateTime& dtTime) {
    return bPastMidnight ? dtDay + COleDateTimeSpan(dtTime.m_dt)
                         : CXTPCalendarUtils::MakeDateTime(dtDay, dtTime);
  };
  const COleDateTime dtCell = pView->GetCellTime(nRow);
  const COleDateTime b = join(dtCell);
  // One second short of the next cell: a 30-minute row at 10:00 ends at 10:29:59, so an event
  // starting at 10:30 stays out.
  const COleDateTime e = join(dtCell + pView->GetCellDuration() - COleDateTimeSpan(0, 0, 0, 1));
  COleDateTime dtBegin = b, dtEnd = e;
  auto consider = [&](CXTPCalendarDayViewEvent* pViewEvent, const COleDateTime& s,
                      const COleDateTime& f) {
    const bool bOverlap = !IsBefore(f, b) && !IsBefore(e, s) && !CXTPCalendarUtils::IsEqual(f, b) &&
                          !CXTPCalendarUtils::IsEqual(s, e);
    // An event of no length at 10:00 fails the overlap test of the 10:00 row, because its end
    // equals the row's begin; this admits it.
    const bool bZeroAtEdge = !IsNull(s) && !IsNull(f) && CXTPCalendarUtils::IsEqual(s, f) &&
                             (CXTPCalendarUtils::IsEqual(s, b) || CXTPCalendarUtils::IsEqual(f, e));
    if (!bOverlap && !bZeroAtEdge) return;
    pList->Add(pViewEvent, TRUE);
    if (IsBefore(s, dtBegin)) dtBegin = s;
    if (IsBefore(dtEnd, f)) dtEnd = f;
  };
  if (m_bRowScanReady) {
    // From 1899 on a date orders as its number, so an event ending a
    // second or more before the row or starting a second or more after it
    // is left out on two comparisons; the rest take the full test.
    const bool bPlain = IsPlain(b) && IsPlain(e);
    const double dLow = b.m_dt - kRowScanMargin, dHigh = e.m_dt + kRowScanMargin;
    for (const CRowScanEvent& k : m_arRowScan) {
      if (bPlain && IsPlain(k.dtStart) && IsPlain(k.dtEnd) &&
          (k.dtEnd.m_dt < dLow || k.dtStart.m_dt > dHigh))
        continue;
      consider(k.pViewEvent, k.dtStart, k.dtEnd);
    }
  } else {
    // Outside an arrangement there is no prepared list, so the events are read directly.
    for (int i = 0; i < GetViewEventsCount(); ++i) {
      CXTPCalendarDayViewEvent* pViewEvent = GetViewEvent(i);
      CXTPCalendarEvent* pEvent = pViewEvent ? pViewEvent->GetEvent() : nullptr;
      if (!pEvent || pViewEvent->IsMultiDayEvent()) continue;
      consider(pViewEvent, pEvent->GetStartTime(), pEvent->GetEndTime());
    }
  }
  if (pdtBegin) *pdtBegin = dtBegin;
  if (pdtEnd) *pdtEnd = dtEnd;
}

// An event comes here once for each row it covers. Only the first time may reset its column, or
// the one chosen in an earlier row would be lost.
void CXTPCalendarDayViewGroup::AddClusterEvent(CXTPCalendarDayViewEvent* pViewEvent) {
  if (!pViewEvent || !m_setClusterEvents.insert(pViewEvent).second) return;
  m_arClusterEvents.Add(pViewEvent, TRUE);
  pViewEvent->SetPlace(kNoColumn, 0);
}

// Boxes are laid out only now because a later row can still raise the cluster's column count, and
// with it the width of all its events.
void CXTPCalendarDayViewGroup::FinishCluster(CDC* pDC, int nColumns) {
  for (int i = 0; i < m_arClusterEvents.GetCount(); ++i) {
    CXTPCalendarDayViewEvent* pViewEvent = m_arClusterEvents.GetAt(i);
    if (!pViewEvent) continue;
    if (nColumns > static_cast<int>(pViewEvent->GetPlaceColumns()))
      pViewEvent->SetPlace(pViewEvent->GetPlaceColumn(), static_cast<WORD>(nColumns));
    if (m_bThemeArrangement)
      pViewEvent->AdjustLayout2(pDC, m_rcTimedEvents, pViewEvent->GetEventPlace());
    else
      pViewEvent->AdjustLayout(pDC, m_rcTimedEvents, pViewEvent->GetEventPlace());
  }
  m_arClusterEvents.RemoveAll();
  m_setClusterEvents.clear();
}

// Example with 30-minute cells: A 9:00-10:00, B 9:30-10:30, C 10:00-10:30. A takes column 0 and B
// column 1; at 10:00 A is gone, so C takes column 0. The 10:30 row is empty and closes the
// cluster, and all three get two columns.
void CXTPCalendarDayViewGroup::ArrangeTimedEvents(CDC* pDC) {
  if (!pDC || GetViewEventsCount() == 0) return;
  CXTPCalendarDayView* pView = GetDayView();
  if (!pView) return;
  const int nRows = pView->GetTotalRowCount();
  CViewEventsList arRow;
  COleDateTime dtClusterBegin, dtClusterEnd;
  BOOL bOpen = FALSE;
  int nColumns = 0;
  // Occupied columns of the current row, by column number.
  std::vector<char> arTaken;
  m_arRowScan.clear();
  for (int i = 0; i < GetViewEventsCount(); ++i) {
    CXTPCalendarDayViewEvent* pViewEvent = GetViewEvent(i);
    CXTPCalendarEvent* pEvent = pViewEvent ? pViewEvent->GetEvent() : nullptr;
    if (!pEvent || pViewEvent->IsMultiDayEvent()) continue;
    m_arRowScan.push_back({pViewEvent, pEvent->GetStartTime(), pEvent->GetEndTime()});
  }
  m_bRowScanReady = TRUE;
  // Dropped however the arrangement ends: it holds no references.
  struct CDropScan {
    CXTPCalendarDayViewGroup* pGroup;
    ~CDropScan() {
      pGroup->m_bRowScanReady = FALSE;
      pGroup->m_arRowScan.clear();
    }
  } dropScan{this};
  for (int r = 0; r < nRows; ++r) {
    COleDateTime b, e;
    CollectRowEvents(r, &arRow, &b, &e);
    const int n = arRow.GetCount();
    // The row's begin reaches back to the start of its earliest event, so a linked row begins
    // before the cluster's end. Merely touching is no link: 9:00-10:00 and 10:00-11:00 form two
    // clusters.
    const BOOL bNew =
        r == 0 || IsBefore(dtClusterEnd, b) || CXTPCalendarUtils::IsEqual(b, dtClusterEnd);
    if (bNew) {
      dtClusterBegin = b;
      dtClusterEnd = e;
    } else if (n > 0) {
      if (IsBefore(b, dtClusterBegin)) dtClusterBegin = b;
      if (IsBefore(dtClusterEnd, e)) dtClusterEnd = e;
    }
    if (n == 0) {
      if (bOpen) FinishCluster(pDC, nColumns);
      bOpen = FALSE;
      continue;
    }
    if (!bOpen) {
      bOpen = TRUE;
      nColumns = 0;
    } else if (bNew) {
      FinishCluster(pDC, nColumns);
      nColumns = 0;
    }
    nColumns = std::max(nColumns, n);

    // Column use is tracked afresh for each row; mark enlarges the list when an event holds a
    // column beyond the row's event count.
    arTaken.assign(static_cast<size_t>(n) + 1, 0);
    auto mark = [&arTaken](UINT uColumn) {
      if (uColumn >= arTaken.size()) arTaken.resize(uColumn + 1, 0);
      arTaken[uColumn] = 1;
    };
    // Columns held from earlier rows are marked before any new event chooses, so that none takes
    // an occupied one.
    for (int i = 0; i < n; ++i) {
      CXTPCalendarDayViewEvent* pViewEvent = arRow.GetAt(i);
      AddClusterEvent(pViewEvent);
      if (pViewEvent->GetPlaceColumn() != kNoColumn) {
        mark(pViewEvent->GetPlaceColumn());
        nColumns = std::max(nColumns, static_cast<int>(pViewEvent->GetPlaceColumn()) + 1);
      }
    }
    UINT uFree = 0;
    for (int i = 0; i < n; ++i) {
      CXTPCalendarDayViewEvent* pViewEvent = arRow.GetAt(i);
      if (pViewEvent->GetPlaceColumn() != kNoColumn) continue;
      while (uFree < arTaken.size() && arTaken[uFree]) ++uFree;
      UINT uCount = pViewEvent->GetPlaceColumns();
      if (uFree >= uCount) uCount = uFree + 1;
      pViewEvent->SetPlace(uFree, uCount);
      mark(uFree);
      nColumns = std::max(nColumns, static_cast<int>(uFree) + 1);
    }
  }
  // A cluster reaching the last row has no later row to close it.
  if (bOpen) FinishCluster(pDC, nColumns);
  arRow.RemoveAll();
}

// The flag makes FinishCluster use AdjustLayout2, and is lowered afterwards so that direct calls
// of ArrangeTimedEvents keep the classic layout.
void CXTPCalendarDayViewGroup::AdjustSingleDayEvents(CDC* pDC) {
  m_bThemeArrangement = TRUE;
  ArrangeTimedEvents(pDC);
  m_bThemeArrangement = FALSE;
}
