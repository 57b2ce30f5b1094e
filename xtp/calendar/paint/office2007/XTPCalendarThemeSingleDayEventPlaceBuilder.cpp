#include "xtp/calendar/paint/office2007/XTPCalendarThemeSingleDayEventPlaceBuilder.h"

#include <algorithm>
#include <functional>
#include <queue>
#include <utility>
#include <vector>

#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/calendar/model/XTPCalendarOptions.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarDayView.h"
#include "xtp/calendar/views/XTPCalendarDayViewDay.h"
#include "xtp/calendar/views/XTPCalendarDayViewEvent.h"
#include "xtp/calendar/views/XTPCalendarDayViewGroup.h"
#include "xtp/common/XTPCalendarUtils.h"

using CPlaceBuilder = CXTPCalendarTheme_DayViewSingleDayEventPlaceBuilder;

namespace {

constexpr UINT kPlaceMapHashSize = 37;

// The view events the builder places: timed ones with an event.
bool IsPlacedEvent(CXTPCalendarDayViewEvent* pViewEvent) {
  return pViewEvent && !pViewEvent->IsMultiDayEvent() && pViewEvent->GetEvent();
}

// 30 minutes for a scale that reports half a second or less.
COleDateTimeSpan UsableCellDuration(COleDateTimeSpan spCell) {
  if (spCell.GetStatus() != COleDateTimeSpan::valid ||
      spCell.m_span <= CXTPCalendarUtils::kHalfSecond)
    return COleDateTimeSpan(0, 0, 30, 0);
  return spCell;
}

// A bucket count for about nEntries keys: a prime no smaller than the
// default and a quarter above the count, so that chains stay short when a
// group holds thousands of events or an event overlaps hundreds.
UINT HashSizeFor(size_t nEntries) {
  UINT n = static_cast<UINT>(std::max<size_t>(kPlaceMapHashSize, nEntries + nEntries / 4)) | 1;
  for (;; n += 2) {
    bool bPrime = true;
    for (UINT d = 3; d * d <= n && bPrime; d += 2) bPrime = n % d != 0;
    if (bPrime) return n;
  }
}

}  // namespace

CPlaceBuilder::CViewEventsMap::CViewEventsMap() : CXTPCalendarDayViewEventsMap(10) {
  InitHashTable(kPlaceMapHashSize, FALSE);
}

int CPlaceBuilder::CViewEventsMap::GetMinFreePlace() const {
  // The lowest number the members leave free is found in one walk: only
  // numbers below the member count can be taken before it.
  std::vector<char> taken(static_cast<size_t>(GetCount()) + 1, 0);
  POSITION pos = GetStartPosition();
  while (pos) {
    CXTPCalendarDayViewEvent* pViewEvent = nullptr;
    int nValue = 0;
    GetNextAssoc(pos, pViewEvent, nValue);
    const UINT uPlace = pViewEvent ? pViewEvent->GetPlaceColumn() : kNoPlace;
    if (uPlace != kNoPlace && uPlace < taken.size()) taken[uPlace] = 1;
  }
  size_t nFree = 0;
  while (nFree < taken.size() && taken[nFree]) ++nFree;
  return static_cast<int>(nFree);
}

int CPlaceBuilder::CViewEventsMap::GetMaxPlace() const {
  int nMax = 0;
  POSITION pos = GetStartPosition();
  while (pos) {
    CXTPCalendarDayViewEvent* pViewEvent = nullptr;
    int nValue = 0;
    GetNextAssoc(pos, pViewEvent, nValue);
    const UINT uPlace = pViewEvent ? pViewEvent->GetPlaceColumn() : kNoPlace;
    if (uPlace != kNoPlace) nMax = std::max(nMax, static_cast<int>(uPlace));
  }
  return nMax;
}

int CPlaceBuilder::CViewEventsMap::GetMaxPlaceCount() const {
  int nMax = 1;
  POSITION pos = GetStartPosition();
  while (pos) {
    CXTPCalendarDayViewEvent* pViewEvent = nullptr;
    int nValue = 0;
    GetNextAssoc(pos, pViewEvent, nValue);
    if (pViewEvent) nMax = std::max(nMax, static_cast<int>(pViewEvent->GetPlaceColumns()));
  }
  return nMax;
}

CPlaceBuilder::CXTPCalendarTheme_DayViewSingleDayEventPlaceBuilder()
    : m_spCellDuration(0, 0, 30, 0), m_dtDayEnd(0.0), m_dtDay(0.0) {
  m_mapOverlaps.InitHashTable(kPlaceMapHashSize, FALSE);
}

CPlaceBuilder::~CXTPCalendarTheme_DayViewSingleDayEventPlaceBuilder() { Clear(); }

void CPlaceBuilder::Clear() { m_mapOverlaps.RemoveAll(TRUE); }

void CPlaceBuilder::BuildPlaces(CXTPCalendarDayViewGroup* pGroup) {
  if (!pGroup) return;
  CXTPCalendarDayViewDay* pViewDay = pGroup->GetDayViewDay();
  CXTPCalendarDayView* pView = pViewDay ? pViewDay->GetDayView() : nullptr;
  m_spCellDuration = UsableCellDuration(pView ? pView->GetCellDuration() : COleDateTimeSpan(0.0));
  m_dtDay = pViewDay ? pViewDay->GetDayDate() : COleDateTime(0.0);
  m_dtDayEnd = m_dtDay + COleDateTimeSpan(1, 0, 0, 1) - m_spCellDuration;
  CXTPCalendarControl* pControl = pGroup->GetCalendarControl();
  if (CXTPCalendarOptions* pOptions = pControl ? pControl->GetCalendarOptions() : nullptr) {
    // A scale ending past midnight shows later starts on this day.
    const COleDateTime dtScaleEnd = m_dtDay + COleDateTimeSpan(pOptions->dtScaleMaxTime.m_dt);
    if (dtScaleEnd > m_dtDayEnd) m_dtDayEnd = dtScaleEnd;
  }

  Clear();
  if (BuildPlacesBySweep(pGroup)) return;
  const int nCount = pGroup->GetViewEventsCount();
  m_mapOverlaps.InitHashTable(HashSizeFor(static_cast<size_t>(nCount)), FALSE);
  IndexPlacedEvents(pGroup);
  for (int i = 0; i < nCount; ++i) {
    CXTPCalendarDayViewEvent* pViewEvent = pGroup->GetViewEvent(i);
    if (!pViewEvent || pViewEvent->IsMultiDayEvent()) continue;
    pViewEvent->SetPlace(kNoPlace, 1);
    CollectOverlaps(pViewEvent, pGroup);
  }
  m_arPlacedByStart.clear();
  m_pIndexedGroup = nullptr;
  ResolvePlaces(pGroup);
  Clear();
}

BOOL CPlaceBuilder::BuildPlacesBySweep(CXTPCalendarDayViewGroup* pGroup) {
  struct Span {
    COleDateTime dtStart, dtEnd;
    CXTPCalendarDayViewEvent* pViewEvent;
  };
  std::vector<Span> spans;
  const int nCount = pGroup->GetViewEventsCount();
  for (int i = 0; i < nCount; ++i) {
    CXTPCalendarDayViewEvent* pViewEvent = pGroup->GetViewEvent(i);
    if (!IsPlacedEvent(pViewEvent)) continue;
    Span span = {COleDateTime(0.0), COleDateTime(0.0), pViewEvent};
    GetNormalizedInterval(pViewEvent, &span.dtStart, &span.dtEnd);
    // Dates from 1900 on order as their numbers do.
    if (span.dtStart.GetStatus() != COleDateTime::valid ||
        span.dtEnd.GetStatus() != COleDateTime::valid || span.dtStart.m_dt < 0 ||
        span.dtEnd.m_dt < 0)
      return FALSE;
    spans.push_back(span);
  }
  const int n = static_cast<int>(spans.size());
  auto S = [&](int i) -> const Span& { return spans[static_cast<size_t>(i)]; };
  // Each span of the tail longer than two of the overlap test's half
  // seconds and the tail in start order: there an earlier event overlaps a
  // later one exactly when it still runs at the later one's start. The
  // events before the tail (those of several days, which the day order
  // puts first) are few, and tested against each other one by one.
  auto longEnough = [&](int i) {
    return S(i).dtEnd.m_dt - S(i).dtStart.m_dt > 4 * CXTPCalendarUtils::kHalfSecond;
  };
  int k = n;
  while (k > 0 && longEnough(k - 1) && (k == n || S(k - 1).dtStart.m_dt <= S(k).dtStart.m_dt)) --k;
  constexpr int kMaxHead = 64;
  if (k > kMaxHead) return FALSE;
  // The overlap test of the sets.
  auto overlaps = [&](int i, int j) {
    const Span &a = S(i), &b = S(j);
    if (b.dtEnd < a.dtStart || b.dtStart > a.dtEnd) return false;
    return !CXTPCalendarUtils::IsEqual(b.dtEnd, a.dtStart) &&
           !CXTPCalendarUtils::IsEqual(b.dtStart, a.dtEnd);
  };
  // The same test for a tail event starting no later than the moment.
  auto runsAt = [](const COleDateTime& dtEnd, const COleDateTime& dt) {
    return !(dtEnd < dt) && !CXTPCalendarUtils::IsEqual(dtEnd, dt);
  };
  // The later overlapping tail events of tail event i: i + 1 up to, not
  // including, last[i].
  std::vector<int> last(static_cast<size_t>(n));
  for (int i = k; i < n; ++i) {
    int lo = i + 1, hi = n;
    while (lo < hi) {
      const int mid = lo + (hi - lo) / 2;
      if (runsAt(S(i).dtEnd, S(mid).dtStart))
        lo = mid + 1;
      else
        hi = mid;
    }
    last[static_cast<size_t>(i)] = lo;
  }
  using Running = std::pair<double, int>;
  using ByEnd = std::priority_queue<Running, std::vector<Running>, std::greater<Running>>;
  // Walks the tail in order with the earlier tail events still running at
  // each start: visit(i, largest value they left or -1) returns the value i
  // leaves for the later ones.
  // The tail in the order its events end. Events end in that order as the
  // walk reaches later starts; one not yet reached runs past the start
  // reached, being longer than the test's margin.
  std::vector<int> endOrder;
  for (int i = k; i < n; ++i) endOrder.push_back(i);
  std::sort(endOrder.begin(), endOrder.end(), [&](int a, int b) {
    return std::make_pair(S(a).dtEnd.m_dt, a) < std::make_pair(S(b).dtEnd.m_dt, b);
  });
  auto sweep = [&](const std::function<int(int, int)>& visit) {
    // The values left by the running events, largest on top; an entry of
    // an event that ended is dropped when it comes to the top.
    std::priority_queue<std::pair<int, int>> values;
    std::vector<char> ended(static_cast<size_t>(n), 0);
    size_t nEnded = 0;
    for (int i = k; i < n; ++i) {
      for (; nEnded < endOrder.size() && endOrder[nEnded] < i &&
             !runsAt(S(endOrder[nEnded]).dtEnd, S(i).dtStart);
           ++nEnded)
        ended[static_cast<size_t>(endOrder[nEnded])] = 1;
      while (!values.empty() && ended[static_cast<size_t>(values.top().second)]) values.pop();
      const int nLeft = visit(i, values.empty() ? -1 : values.top().first);
      values.push({nLeft, i});
    }
  };
  // The largest value of a range of the spans.
  std::vector<int> tree(static_cast<size_t>(2 * std::max(n, 1)));
  auto build = [&](const std::vector<int>& v) {
    for (int i = 0; i < n; ++i) tree[static_cast<size_t>(n + i)] = v[static_cast<size_t>(i)];
    for (int i = n - 1; i > 0; --i)
      tree[static_cast<size_t>(i)] =
          std::max(tree[static_cast<size_t>(2 * i)], tree[static_cast<size_t>(2 * i + 1)]);
  };
  auto largest = [&](int from, int to) {  // [from, to), -1 when empty
    int m = -1;
    for (from += n, to += n; from < to; from /= 2, to /= 2) {
      if (from & 1) m = std::max(m, tree[static_cast<size_t>(from++)]);
      if (to & 1) m = std::max(m, tree[static_cast<size_t>(--to)]);
    }
    return m;
  };
  // The largest value of the head events overlapping i, -1 when none.
  auto largestOfHead = [&](int i, const std::vector<int>& v) {
    int m = -1;
    for (int h = 0; h < k; ++h)
      if (overlaps(i, h)) m = std::max(m, v[static_cast<size_t>(h)]);
    return m;
  };
  auto largestOfAll = [&](int i, const std::vector<int>& v) {
    int m = -1;
    for (int j = 0; j < n; ++j)
      if (overlaps(i, j)) m = std::max(m, v[static_cast<size_t>(j)]);
    return m;
  };

  // The lowest place no earlier overlapping event holds.
  std::vector<int> place(static_cast<size_t>(n), -1), count(static_cast<size_t>(n), 1);
  for (int h = 0; h < k; ++h) {
    std::vector<char> taken(static_cast<size_t>(h) + 1, 0);
    for (int q = 0; q < h; ++q)
      if (overlaps(h, q)) taken[static_cast<size_t>(place[static_cast<size_t>(q)])] = 1;
    int nFree = 0;
    while (taken[static_cast<size_t>(nFree)]) ++nFree;
    place[static_cast<size_t>(h)] = nFree;
  }
  {
    // The places of the tail events that ended come free again.
    ByEnd byEnd;
    std::priority_queue<int, std::vector<int>, std::greater<int>> free;
    int nNext = 0;
    std::vector<int> headPlaces, skipped;
    for (int i = k; i < n; ++i) {
      while (!byEnd.empty() && !runsAt(S(byEnd.top().second).dtEnd, S(i).dtStart)) {
        free.push(place[static_cast<size_t>(byEnd.top().second)]);
        byEnd.pop();
      }
      headPlaces.clear();
      for (int h = 0; h < k; ++h)
        if (overlaps(i, h)) headPlaces.push_back(place[static_cast<size_t>(h)]);
      skipped.clear();
      for (;;) {
        int nCandidate;
        if (free.empty()) {
          nCandidate = nNext++;
        } else {
          nCandidate = free.top();
          free.pop();
        }
        if (std::find(headPlaces.begin(), headPlaces.end(), nCandidate) == headPlaces.end()) {
          place[static_cast<size_t>(i)] = nCandidate;
          break;
        }
        skipped.push_back(nCandidate);
      }
      for (int nSkipped : skipped) free.push(nSkipped);
      byEnd.push({S(i).dtEnd.m_dt, i});
    }
  }
  // One more than the highest place among the overlapping events.
  for (int h = 0; h < k; ++h)
    count[static_cast<size_t>(h)] = std::max(0, largestOfAll(h, place)) + 1;
  build(place);
  sweep([&](int i, int nEarlier) {
    const size_t u = static_cast<size_t>(i);
    count[u] = std::max({place[u], nEarlier, largest(i + 1, last[u]), largestOfHead(i, place)}) + 1;
    return place[u];
  });
  // Then, for up to three passes in order, the largest count among them,
  // the events before each with the count this pass gave them.
  for (int nPass = 0; nPass < std::min(nCount, 3); ++nPass) {
    for (int h = 0; h < k; ++h)
      count[static_cast<size_t>(h)] = std::max(1, largestOfAll(h, count));
    build(count);
    sweep([&](int i, int nEarlier) {
      const size_t u = static_cast<size_t>(i);
      count[u] = std::max({1, count[u], nEarlier, largest(i + 1, last[u]), largestOfHead(i, count)});
      return count[u];
    });
  }
  // Timed view events without an event stay unplaced, as the sets leave
  // them (a view event without an event is never a bar: the events
  // themselves are not read again).
  for (int i = 0; i < nCount; ++i) {
    CXTPCalendarDayViewEvent* pViewEvent = pGroup->GetViewEvent(i);
    if (pViewEvent && !pViewEvent->GetEvent()) pViewEvent->SetPlace(kNoPlace, 1);
  }
  for (int i = 0; i < n; ++i)
    S(i).pViewEvent->SetPlace(static_cast<UINT>(place[static_cast<size_t>(i)]),
                              static_cast<UINT>(count[static_cast<size_t>(i)]));
  return TRUE;
}

void CPlaceBuilder::IndexPlacedEvents(CXTPCalendarDayViewGroup* pGroup) {
  m_arPlacedByStart.clear();
  m_dLongestSpan = 0;
  m_pIndexedGroup = nullptr;
  const int nCount = pGroup->GetViewEventsCount();
  for (int i = 0; i < nCount; ++i) {
    CXTPCalendarDayViewEvent* pViewEvent = pGroup->GetViewEvent(i);
    if (!IsPlacedEvent(pViewEvent)) continue;
    CPlacedSpan span = {COleDateTime(0.0), COleDateTime(0.0), pViewEvent};
    GetNormalizedInterval(pViewEvent, &span.dtStart, &span.dtEnd);
    // Dates before 1900 do not order as their numbers do: the plain walk.
    if (span.dtStart.GetStatus() != COleDateTime::valid ||
        span.dtEnd.GetStatus() != COleDateTime::valid || span.dtStart.m_dt < 0 ||
        span.dtEnd.m_dt < 0) {
      m_arPlacedByStart.clear();
      return;
    }
    m_dLongestSpan = std::max(m_dLongestSpan, span.dtEnd.m_dt - span.dtStart.m_dt);
    m_arPlacedByStart.push_back(span);
  }
  std::stable_sort(m_arPlacedByStart.begin(), m_arPlacedByStart.end(),
                   [](const CPlacedSpan& a, const CPlacedSpan& b) {
                     return a.dtStart.m_dt < b.dtStart.m_dt;
                   });
  m_pIndexedGroup = pGroup;
}

void CPlaceBuilder::GetNormalizedInterval(CXTPCalendarDayViewEvent* pViewEvent,
                                          COleDateTime* pdtStart, COleDateTime* pdtEnd) const {
  CXTPCalendarEvent* pEvent = pViewEvent->GetEvent();
  COleDateTime dtStart = pEvent->GetStartTime();
  COleDateTime dtEnd = pEvent->GetEndTime();
  if (dtStart < m_dtDay) dtStart = m_dtDay;
  const COleDateTimeSpan spEvent = dtEnd - dtStart;
  if (spEvent.GetStatus() == COleDateTimeSpan::valid &&
      m_spCellDuration.GetStatus() == COleDateTimeSpan::valid && m_spCellDuration > spEvent)
    dtEnd = dtStart + m_spCellDuration;
  if (dtStart > m_dtDayEnd) dtStart = m_dtDayEnd;
  *pdtStart = dtStart;
  *pdtEnd = dtEnd;
}

void CPlaceBuilder::CollectOverlaps(CXTPCalendarDayViewEvent* pViewEvent,
                                    CXTPCalendarDayViewGroup* pGroup) {
  if (!pViewEvent || !pGroup || !pGroup->GetDayViewDay() || !pViewEvent->GetEvent()) return;
  COleDateTime s1, e1;
  GetNormalizedInterval(pViewEvent, &s1, &e1);
  auto overlaps = [&](const COleDateTime& s2, const COleDateTime& e2) {
    if (e2 < s1 || s2 > e1) return false;
    // Events that only touch do not overlap.
    return !CXTPCalendarUtils::IsEqual(e2, s1) && !CXTPCalendarUtils::IsEqual(s2, e1);
  };
  if (pGroup == m_pIndexedGroup && !m_arPlacedByStart.empty() &&
      s1.GetStatus() == COleDateTime::valid && e1.GetStatus() == COleDateTime::valid) {
    // Only spans starting between s1 less the longest span and e1 can
    // overlap; a second's margin keeps every candidate the test decides on.
    constexpr double kMargin = 1.0 / 86400;
    const double dFrom = s1.m_dt - m_dLongestSpan - kMargin, dTo = e1.m_dt + kMargin;
    const auto first = std::lower_bound(
        m_arPlacedByStart.begin(), m_arPlacedByStart.end(), dFrom,
        [](const CPlacedSpan& span, double d) { return span.dtStart.m_dt < d; });
    auto last = first;
    while (last != m_arPlacedByStart.end() && last->dtStart.m_dt <= dTo) ++last;
    // The set is sized for its candidates before the first of them joins.
    CObject* pExisting = nullptr;
    if (!m_mapOverlaps.Lookup(pViewEvent, pExisting) || !pExisting)
      GetOverlapSet(pViewEvent)->InitHashTable(HashSizeFor(static_cast<size_t>(last - first)),
                                               FALSE);
    for (auto it = first; it != last; ++it)
      if (overlaps(it->dtStart, it->dtEnd)) AddOverlap(pViewEvent, it->pViewEvent);
    return;
  }
  const int nCount = pGroup->GetViewEventsCount();
  for (int i = 0; i < nCount; ++i) {
    CXTPCalendarDayViewEvent* pOther = pGroup->GetViewEvent(i);
    if (!IsPlacedEvent(pOther)) continue;
    COleDateTime s2, e2;
    GetNormalizedInterval(pOther, &s2, &e2);
    if (overlaps(s2, e2)) AddOverlap(pViewEvent, pOther);
  }
}

void CPlaceBuilder::AddOverlap(CXTPCalendarDayViewEvent* pViewEvent,
                               CXTPCalendarDayViewEvent* pOther) {
  if (CViewEventsMap* pSet = GetOverlapSet(pViewEvent)) pSet->SetAt(pOther, 0);
}

CPlaceBuilder::CViewEventsMap* CPlaceBuilder::GetOverlapSet(CXTPCalendarDayViewEvent* pViewEvent) {
  CObject* pValue = nullptr;
  if (m_mapOverlaps.Lookup(pViewEvent, pValue) && pValue)
    return static_cast<CViewEventsMap*>(pValue);
  auto* pSet = new CViewEventsMap();
  m_mapOverlaps.SetAt(pViewEvent, pSet);
  return pSet;
}

void CPlaceBuilder::ResolvePlaces(CXTPCalendarDayViewGroup* pGroup) {
  if (!pGroup) return;
  const int nCount = pGroup->GetViewEventsCount();
  auto forEachPlaced = [&](auto&& fn) {
    for (int i = 0; i < nCount; ++i)
      if (CXTPCalendarDayViewEvent* pViewEvent = pGroup->GetViewEvent(i); IsPlacedEvent(pViewEvent))
        fn(pViewEvent);
  };
  // The lowest column no overlapping event placed before holds.
  forEachPlaced([&](CXTPCalendarDayViewEvent* p) {
    if (p->GetPlaceColumn() == kNoPlace)
      p->SetPlace(static_cast<UINT>(GetOverlapSet(p)->GetMinFreePlace()), p->GetPlaceColumns());
  });
  forEachPlaced([&](CXTPCalendarDayViewEvent* p) {
    if (p->GetPlaceColumn() != kNoPlace)
      p->SetPlace(p->GetPlaceColumn(), static_cast<UINT>(GetOverlapSet(p)->GetMaxPlace() + 1));
  });
  // A neighbour needing more columns hands its count on, along chains of
  // overlapping events for three passes at most.
  for (int nPass = 0; nPass < std::min(nCount, 3); ++nPass) {
    forEachPlaced([&](CXTPCalendarDayViewEvent* p) {
      if (p->GetPlaceColumn() != kNoPlace)
        p->SetPlace(p->GetPlaceColumn(), static_cast<UINT>(GetOverlapSet(p)->GetMaxPlaceCount()));
    });
  }
}
