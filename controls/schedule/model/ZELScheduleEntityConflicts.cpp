// The conflict questions a view asks while an appointment is dragged over
// the entity. The appointment may belong to another entity. The four
// operations that move it act on every colliding visible appointment in
// list order, each seeing what the earlier ones changed: with several, the
// last one decides.
#include "controls/schedule/model/ZELScheduleEntity.h"

bool CZELScheduleEntity::HasConflict(CZELScheduleAppt* pAppt) const {
  if (!pAppt) return false;
  for (INT_PTR i = 0; i < m_arrVisibleAppts.GetSize(); ++i) {
    const CZELScheduleAppt* other = m_arrVisibleAppts[i];
    if (other == pAppt) continue;
    if (other->GetConflictOverlap(nullptr, nullptr, pAppt->GetConflictStart(), pAppt->GetConflictEnd()) &&
        other->SharesLane(pAppt))
      return true;
  }
  return false;
}

namespace {

template <class F>
void ForEachCollision(const CZELScheduleEntity::ApptArray& visible, CZELScheduleAppt* pAppt, F&& act) {
  if (!pAppt) return;
  for (INT_PTR i = 0; i < visible.GetSize(); ++i) {
    const CZELScheduleAppt* other = visible[i];
    if (other != pAppt && other->OverlapsAppt(pAppt) && other->SharesLane(pAppt)) act(*other);
  }
}

}  // namespace

void CZELScheduleEntity::ClampStartToConflicts(CZELScheduleAppt* pAppt) const {
  ForEachCollision(m_arrVisibleAppts, pAppt, [pAppt](const CZELScheduleAppt& other) {
    pAppt->m_dtStart.SetTime(other.m_dtEnd.GetTime());
  });
}

void CZELScheduleEntity::ClampEndToConflicts(CZELScheduleAppt* pAppt) const {
  ForEachCollision(m_arrVisibleAppts, pAppt, [pAppt](const CZELScheduleAppt& other) {
    pAppt->m_dtEnd.SetTime(other.m_dtStart.GetTime());
  });
}

void CZELScheduleEntity::MoveOutOfConflicts(CZELScheduleAppt* pAppt, CZELDataDateTime origStart) const {
  ForEachCollision(m_arrVisibleAppts, pAppt, [pAppt, &origStart](const CZELScheduleAppt& other) {
    // Times of day: the sums stop at the day's ends, the dates stay.
    const CZELDataTimeSpan length = pAppt->m_dtEnd.GetTime() - pAppt->m_dtStart.GetTime();
    if (other.m_dtStart < origStart) {
      pAppt->m_dtStart.SetTime(other.m_dtEnd.GetTime());
      pAppt->m_dtEnd.SetTime(pAppt->m_dtStart.GetTime() + length);
    } else {
      pAppt->m_dtEnd.SetTime(other.m_dtStart.GetTime());
      pAppt->m_dtStart.SetTime(pAppt->m_dtEnd.GetTime() - length);
    }
  });
}

void CZELScheduleEntity::MoveOutOfConflictsDateTime(CZELScheduleAppt* pAppt,
                                                    CZELDataDateTime origStart) const {
  ForEachCollision(m_arrVisibleAppts, pAppt, [pAppt, &origStart](const CZELScheduleAppt& other) {
    const CZELDataDateTimeSpan length = pAppt->m_dtEnd - pAppt->m_dtStart;
    if (other.m_dtStart < origStart) {
      pAppt->m_dtStart = other.m_dtEnd;
      pAppt->m_dtEnd = pAppt->m_dtStart + length;
    } else {
      pAppt->m_dtEnd = other.m_dtStart;
      pAppt->m_dtStart = pAppt->m_dtEnd - length;
    }
  });
}
