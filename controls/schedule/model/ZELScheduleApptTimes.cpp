// The appointment's time arithmetic and overlap tests. Every comparison is
// the three-way Compare of the typed values: a null value orders before
// every other value and two nulls are equal.
#include <math.h>

#include "controls/schedule/model/ZELScheduleAppt.h"

CZELDataDateTimeSpan CZELScheduleAppt::GetSpan(DWORD flags) const {
  CZELDataDateTimeSpan span = m_dtEnd - m_dtStart;
  if ((flags & kWithoutLead) && !m_spanLead.IsNull() && !span.IsNull()) span = span - m_spanLead;
  if ((flags & kWithoutTrail) && !m_spanTrail.IsNull() && !span.IsNull()) span = span - m_spanTrail;
  return span;
}

CZELDataDateTimeSpan CZELScheduleAppt::MoveStart(CZELDataDateTime newStart) {
  const CZELDataDateTimeSpan length = m_dtEnd - m_dtStart;
  m_dtStart = newStart;
  m_dtEnd = m_dtStart + length;
  return length;
}

CZELDataDateTime CZELScheduleAppt::Shift(CZELDataDateTimeSpan by, BOOL bBackward) {
  if (!by.IsNull()) {
    for (CZELScheduleTime* value : {&m_dtStart, &m_dtEnd}) {
      if (value->IsNull()) continue;
      if (bBackward)
        *value = *value - by;
      else
        *value += by;
    }
  }
  return m_dtStart;
}

CZELDataDateTime CZELScheduleAppt::GetConflictStart() const { return m_dtStart + m_spanConflictLead; }

CZELDataDateTime CZELScheduleAppt::GetConflictEnd() const { return m_dtEnd - m_spanConflictTrail; }

bool CZELScheduleAppt::OccursOn(CZELDataDate date) const {
  const CZELDataDate first = m_dtStart.GetDate();
  const CZELDataDate last = m_dtEnd.GetDate();
  return date.Compare(&first) >= 0 && date.Compare(&last) <= 0;
}

bool CZELScheduleAppt::Overlaps(CZELDataDateTime s, CZELDataDateTime e) const {
  const CZELDataDateTime& a = m_dtStart;
  const CZELDataDateTime& b = m_dtEnd;
  return (s < a && a < e) || (s < b && b < e) || (a < s && s < b) || (a < e && e < b) ||
         (s.Compare(&a) == 0 && e.Compare(&b) == 0);
}

bool CZELScheduleAppt::OverlapsAppt(const CZELScheduleAppt* other) const {
  return other && Overlaps(other->m_dtStart, other->m_dtEnd);
}

bool CZELScheduleAppt::OverlapsInclusive(CZELDataDateTime s, CZELDataDateTime e) const {
  const CZELDataDateTime& a = m_dtStart;
  const CZELDataDateTime& b = m_dtEnd;
  return (s <= a && a <= e) || (s <= b && b <= e) || (a <= s && s <= b) || (a <= e && e <= b);
}

bool CZELScheduleAppt::GetConflictOverlap(CZELDataDateTime* pStart, CZELDataDateTime* pEnd,
                                          CZELDataDateTime s, CZELDataDateTime e) const {
  const CZELDataDateTime p = GetConflictStart();
  const CZELDataDateTime q = GetConflictEnd();
  // Closed at q: a range that starts exactly at the conflict end overlaps
  // with an empty common part; one that ends exactly at its start does not.
  const bool overlap = (s <= q && q <= e) || (p < s && s < q) || (p < e && e < q) ||
                       (s.Compare(&p) == 0 && e.Compare(&q) == 0);
  if (!overlap) return false;
  if (pStart) *pStart = p > s ? p : s;
  if (pEnd) *pEnd = q < e ? q : e;
  return true;
}

namespace {

// An appointment's first and last lane on a grid of m lanes.
void GridLanes(const CZELScheduleAppt& appt, int m, int& first, int& last) {
  const double r = static_cast<double>(m) / appt.m_nLaneCount;
  first = appt.m_nLane * static_cast<int>(r);
  last = first + (appt.m_nLaneSpan - 1) * static_cast<int>(ceil(r));
}

bool Within(int value, int first, int last) { return value >= first && value <= last; }

}  // namespace

bool CZELScheduleAppt::SharesLane(const CZELScheduleAppt* other) const {
  if (!other) return false;
  if (m_nLaneCount == 1 || other->m_nLaneCount == 1) return true;
  if (GetEntity() != other->GetEntity()) return true;
  // The entity keeps lane counts at 1 or more; a count below that has no
  // lanes to compare, and is taken as the whole column.
  if (m_nLaneCount < 1 || other->m_nLaneCount < 1) return true;
  const int m = m_nLaneCount > other->m_nLaneCount ? m_nLaneCount : other->m_nLaneCount;
  int first1, last1, first2, last2;
  GridLanes(*this, m, first1, last1);
  GridLanes(*other, m, first2, last2);
  return Within(first1, first2, last2) || Within(last1, first2, last2) ||
         Within(first2, first1, last1) || Within(last2, first1, last1);
}
