// Collecting the elements of a range and arranging the visible appointments
// in lanes.
//
// Collection walks the list in start order, stops at the first element that
// starts after the range and keeps those that meet it (closed intervals).
// It need not walk the elements that end before the range: while the entity
// knows its list is in start order and how long its longest element runs,
// no element that starts earlier than that length before the range can
// reach it, so the walk starts at the first one that can (the leading
// elements without a start are walked as they are). The elements' starts
// and ends tell the entity when they change; it then checks its list again
// before it trusts it. The result and its order are those of the full walk.
//
// Lanes: an appointment takes the lowest lane that no earlier, still running
// appointment holds, and widens over the higher lanes up to the nearest
// overlapping appointment or the last lane of its group. The plain form
// compares every appointment with all earlier ones and finds its group by
// walking back to the first appointment; when the visible list is in start
// order and every booking has a length, overlapping groups are runs of the
// list, and the same answers come from comparisons inside each run alone.
#include <algorithm>
#include <numeric>

#include "controls/schedule/model/ZELScheduleEntity.h"
#include "core/helpers/Prefetch.h"

namespace {

__int64 Min(__int64 a, __int64 b) { return a < b ? a : b; }

// Closed-interval test on milliseconds of set values; an end of kNoEnd
// (none) lies before every value, as a null end does.
bool MeetsRange(__int64 s, __int64 e, __int64 from, __int64 to) {
  return (s >= from && s <= to) || (e >= from && e <= to) || (from >= s && from <= e) ||
         (to >= s && to <= e);
}

bool InRange(const CZELScheduleAppt& appt, const CZELDataDateTime& from, const CZELDataDateTime& to) {
  return appt.OverlapsInclusive(from, to);
}

bool InRange(const CZELScheduleNewTimeBlock& block, const CZELDataDateTime& from,
             const CZELDataDateTime& to) {
  return block.IsInRange(from, to);
}

// The lane arrangement writes a visible appointment's lanes next: loaded
// while the walk goes on.
void PrefetchForLanes(const CZELScheduleAppt* appt) { zel::Prefetch(&appt->m_nLane); }
void PrefetchForLanes(const CZELScheduleNewTimeBlock*) {}

// Measures what the entity keeps of a list; false when it is out of order.
template <class T>
bool Learn(const CArray<T*, T*>& list, CZELScheduleEntity::ListFacts& facts) {
  facts = CZELScheduleEntity::ListFacts();
  const INT_PTR n = list.GetSize();
  facts.count = n;
  for (INT_PTR i = 0; i < n; ++i) {
    const T& element = *list[i];
    if (element.m_dtStart.IsNullValue()) {
      if (i != facts.nullStarts) return facts.known = false;
      ++facts.nullStarts;
      continue;
    }
    if (i > facts.nullStarts && list[i - 1]->m_dtStart.GetMs() > element.m_dtStart.GetMs())
      return facts.known = false;
    if (!element.m_dtEnd.IsNullValue()) {
      const __int64 length = element.m_dtEnd.GetMs() - element.m_dtStart.GetMs();
      if (length > facts.longestMs) facts.longestMs = length;
    }
  }
  facts.starts.resize(static_cast<size_t>(n));
  facts.ends.resize(static_cast<size_t>(n));
  for (INT_PTR i = 0; i < n; ++i) {
    facts.starts[static_cast<size_t>(i)] = zel::schedule::StartMs(*list[i]);
    facts.ends[static_cast<size_t>(i)] = zel::schedule::EndMs(*list[i]);
  }
  return true;
}

}  // namespace

template <class T>
bool CZELScheduleEntity::Collect(CArray<T*, T*>& list, CArray<T*, T*>& visible, ListFacts& facts,
                                 const CZELDataDateTime& from, const CZELDataDateTime& to,
                                 std::vector<__int64>* times) {
  visible.RemoveAt(0, visible.GetSize());  // keeps the storage for the next layout
  if (times) times[0].clear(), times[1].clear();
  const INT_PTR n = list.GetSize();
  if (n == 0) return true;
  if (!facts.Holds(n)) Learn(list, facts);

  if (!facts.known || from.IsNull() || to.IsNull()) {
    for (INT_PTR i = 0; i < n; ++i) {
      T* element = list[i];
      if (element->m_dtStart > to) break;
      if (InRange(*element, from, to)) visible.Add(element);
    }
    return false;
  }

  bool known = true;
  for (INT_PTR i = 0; i < facts.nullStarts; ++i) {
    if (!InRange(*list[i], from, to)) continue;
    visible.Add(list[i]);
    known = false;  // a start the lists cannot hold
  }
  const __int64 fromMs = CZELScheduleTime::MsOf(from);
  const __int64 toMs = CZELScheduleTime::MsOf(to);
  // An element that starts before this ends before the range.
  const __int64 reach = Min(fromMs, toMs) - facts.longestMs;
  const __int64* starts = facts.starts.data();
  const __int64* ends = facts.ends.data();
  INT_PTR i = std::partition_point(starts + facts.nullStarts, starts + n,
                                   [reach](__int64 start) { return start < reach; }) -
              starts;
  for (; i < n && starts[i] <= toMs; ++i) {
    if (!MeetsRange(starts[i], ends[i], fromMs, toMs)) continue;
    T* element = list[i];
    PrefetchForLanes(element);
    visible.Add(element);
    if (times) times[0].push_back(starts[i]), times[1].push_back(ends[i]);
  }
  return known;
}

void CZELScheduleEntity::Layout(CZELDataDateTime from, CZELDataDateTime to) {
  CollectVisibleAppts(from, to);
  ArrangeLanes();
  UpdateVisibleNewTimeBlocks(from, to);
}

void CZELScheduleEntity::CollectVisibleAppts(CZELDataDateTime from, CZELDataDateTime to) {
  m_bVisibleTimes = false;
  if (!m_bUnassigned) {
    m_bVisibleTimes = Collect(m_arrAppts, m_arrVisibleAppts, m_apptFacts, from, to, m_visibleTimes);
    return;
  }
  // End to end from the start of the range, the stored times rewritten.
  m_arrVisibleAppts.RemoveAt(0, m_arrVisibleAppts.GetSize());
  CZELDataDateTime cursor = from;
  for (INT_PTR i = 0; i < m_arrAppts.GetSize(); ++i) {
    CZELScheduleAppt* appt = m_arrAppts[i];
    const CZELDataDateTimeSpan length = appt->MoveStart(cursor);
    if (!cursor.IsNull() && !length.IsNull()) cursor += length;
    m_arrVisibleAppts.Add(appt);
  }
}

void CZELScheduleEntity::UpdateVisibleNewTimeBlocks(CZELDataDateTime from, CZELDataDateTime to) {
  CollectVisibleNewTimeBlocks(from, to);
}

void CZELScheduleEntity::CollectVisibleNewTimeBlocks(CZELDataDateTime from, CZELDataDateTime to) {
  Collect(m_arrNewTimeBlocks, m_arrVisibleNewTimeBlocks, m_blockFacts, from, to, nullptr);
}

int CZELScheduleEntity::GetOverlapCluster(int i, ApptArray& cluster) const {
  cluster.RemoveAt(0, cluster.GetSize());
  const int n = static_cast<int>(m_arrVisibleAppts.GetSize());
  if (i < 0 || i >= n || !m_arrVisibleAppts[i]) return 1;
  const CZELScheduleAppt* cur = m_arrVisibleAppts[i];
  int first = i;
  for (int j = i - 1; j >= 0; --j) {
    if (cur->OverlapsAppt(m_arrVisibleAppts[j])) {
      cur = m_arrVisibleAppts[j];
      first = j;
    }
  }
  cluster.Add(m_arrVisibleAppts[first]);
  int lanes = 1;
  for (int k = first + 1; k < n; ++k) {
    const CZELScheduleAppt* appt = m_arrVisibleAppts[k];
    int count = 1;
    for (int m = first; m < k; ++m)
      if (appt && appt->OverlapsAppt(m_arrVisibleAppts[m])) ++count;
    if (count == 1) break;
    cluster.Add(m_arrVisibleAppts[k]);
    lanes = std::max(lanes, count);
  }
  return lanes;
}

void CZELScheduleEntity::ArrangeLanes() {
  if (!ArrangeLanesByCluster()) ArrangeLanesInList();
}

void CZELScheduleEntity::ArrangeLanesInList() {
  const int n = static_cast<int>(m_arrVisibleAppts.GetSize());
  std::vector<int> candidates;
  for (int i = 0; i < n; ++i) {
    CZELScheduleAppt* a = m_arrVisibleAppts[i];
    if (!a) continue;
    a->m_nLaneCount = GetOverlapCluster(i, m_arrCluster);
    candidates.resize(static_cast<size_t>(i) + 1);
    std::iota(candidates.begin(), candidates.end(), 0);
    for (int j = 0; j < i; ++j) {
      const CZELScheduleAppt* b = m_arrVisibleAppts[j];
      if (!b || !(b->m_dtEnd > a->m_dtStart)) continue;
      const auto found = std::find(candidates.begin(), candidates.end(), b->m_nLane);
      if (found != candidates.end()) candidates.erase(found);
    }
    a->m_nLane = candidates.front();
  }
  for (int i = 0; i < n; ++i) {
    CZELScheduleAppt* a = m_arrVisibleAppts[i];
    if (!a) continue;
    int span = GetOverlapCluster(i, m_arrCluster) - a->m_nLane;
    for (INT_PTR k = 0; k < m_arrCluster.GetSize() && span > 1; ++k) {
      const CZELScheduleAppt* c = m_arrCluster[k];
      if (c && c->m_nLane > a->m_nLane && c->OverlapsAppt(a))
        span = std::min(span, c->m_nLane - a->m_nLane);
    }
    a->m_nLaneSpan = std::max(span, 1);
  }
}

bool CZELScheduleEntity::ArrangeLanesByCluster() {
  const int n = static_cast<int>(m_arrVisibleAppts.GetSize());
  std::vector<__int64>& s = m_visibleTimes[0];
  std::vector<__int64>& e = m_visibleTimes[1];
  // The times the collection found, else the appointments' own (the
  // visible list may have changed since).
  if (!m_bVisibleTimes || s.size() != static_cast<size_t>(n)) {
    m_bVisibleTimes = false;
    s.resize(static_cast<size_t>(n));
    e.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
      const CZELScheduleAppt* a = m_arrVisibleAppts[i];
      if (!a || a->m_dtStart.IsNullValue() || a->m_dtEnd.IsNullValue()) return false;
      s[i] = a->m_dtStart.GetMs();
      e[i] = a->m_dtEnd.GetMs();
    }
  }
  for (int i = 0; i < n; ++i) {
    // Without length a booking overlaps one of the same start only when
    // both are identical (a missing end is below every start): the plain
    // form takes such lists.
    if (e[i] <= s[i] || (i > 0 && s[i] < s[i - 1])) return false;
  }
  // Here two bookings overlap when the later one starts before the earlier
  // one ends.
  std::vector<char>& taken = m_scratchTaken;
  for (int first = 0, last = 0; first < n; first = last) {
    __int64 reach = e[first];
    for (last = first + 1; last < n && s[last] < reach; ++last) reach = std::max(reach, e[last]);

    int lanes = 1;
    for (int k = first + 1; k < last; ++k) {
      int count = 1;
      for (int m = first; m < k; ++m) count += e[m] > s[k];
      lanes = std::max(lanes, count);
    }
    for (int k = first; k < last; ++k) {
      // A lane is at most the number of earlier bookings it overlaps.
      taken.assign(static_cast<size_t>(k - first) + 1, 0);
      for (int m = first; m < k; ++m) {
        const size_t lane = static_cast<size_t>(m_arrVisibleAppts[m]->m_nLane);
        if (e[m] > s[k] && lane < taken.size()) taken[lane] = 1;
      }
      CZELScheduleAppt* a = m_arrVisibleAppts[k];
      a->m_nLaneCount = lanes;
      a->m_nLane = static_cast<int>(std::find(taken.begin(), taken.end(), 0) - taken.begin());
    }
    for (int k = first; k < last; ++k) {
      CZELScheduleAppt* a = m_arrVisibleAppts[k];
      int span = lanes - a->m_nLane;
      for (int c = first; c < last && span > 1; ++c) {
        const int lane = m_arrVisibleAppts[c]->m_nLane;
        const bool overlaps = c < k ? s[k] < e[c] : s[c] < e[k];
        if (c != k && lane > a->m_nLane && overlaps) span = std::min(span, lane - a->m_nLane);
      }
      a->m_nLaneSpan = std::max(span, 1);
    }
  }
  return true;
}
