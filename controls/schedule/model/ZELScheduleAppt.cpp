/*
 * Builds, copies and locks appointments. Copy construction and Assign take different sets of
 * members but share one helper for labels, colours and times, so a member added to that helper
 * reaches both. CopyTimes is separate and narrower.
 */
#include "controls/schedule/model/ZELScheduleAppt.h"

CZELScheduleAppt::CZELScheduleAppt() {
  // An appointment has no tree item until the tree lists it.
  m_hTreeItem = nullptr;
}

CZELScheduleAppt::CZELScheduleAppt(const CZELScheduleAppt& other)
    : m_nLane(other.m_nLane),
      m_nLaneCount(other.m_nLaneCount),
      m_nLaneSpan(other.m_nLaneSpan),
      m_bLocked(other.m_bLocked),
      m_nEntityIndex(other.m_nEntityIndex),
      m_dwFlags(other.m_dwFlags) {
  // Only the item base's initial state: no name, description or ID, the
  // base's tree handle and no owner.
  m_hTreeItem = TVI_ROOT;
  CopyLabelsColoursTimes(other);
  m_mapFields.InitHashTable(static_cast<UINT>(other.m_mapFields.GetCount()));
  POSITION pos = other.m_mapFields.GetStartPosition();
  // An empty source map gives a null position, so the loop is skipped.
  while (pos) {
    CString name, value;
    other.m_mapFields.GetNextAssoc(pos, name, value);
    m_mapFields.SetValue(name, value);
  }
}

CZELScheduleAppt::~CZELScheduleAppt() = default;

void CZELScheduleAppt::CopyLabelsColoursTimes(const CZELScheduleAppt& other) {
  m_strLeadText = other.m_strLeadText;
  m_strTrailText = other.m_strTrailText;
  m_clrBack = other.m_clrBack;
  m_clrText = other.m_clrText;
  m_clrLeadBack = other.m_clrLeadBack;
  m_clrLeadText = other.m_clrLeadText;
  m_clrTrailBack = other.m_clrTrailBack;
  m_clrTrailText = other.m_clrTrailText;
  m_dtStart = other.m_dtStart;
  m_dtEnd = other.m_dtEnd;
  m_spanLead = other.m_spanLead;
  m_spanTrail = other.m_spanTrail;
  m_spanConflictLead = other.m_spanConflictLead;
  m_spanConflictTrail = other.m_spanConflictTrail;
}

// The target keeps its own lanes, lock, entity index, class, flags and custom fields.
void CZELScheduleAppt::Assign(const CZELScheduleAppt& other) {
  if (this == &other) return;
  m_strText = other.m_strText;
  m_strText2 = other.m_strText2;
  m_strId = other.m_strId;
  CopyLabelsColoursTimes(other);
}

// The conflict spans stay as they are, and being offsets they follow the new times: a 30-minute
// conflict lead under a 9:00 start means 9:30, and 10:30 once the start becomes 10:00.
void CZELScheduleAppt::CopyTimes(const CZELScheduleAppt& other) {
  if (this == &other) return;
  m_dtStart = other.m_dtStart;
  m_dtEnd = other.m_dtEnd;
  m_spanLead = other.m_spanLead;
  m_spanTrail = other.m_spanTrail;
}

void CZELScheduleAppt::Lock(LPCWSTR user) {
  m_bLocked = TRUE;
  // A null user still locks, with an empty name; locking again replaces the earlier user.
  m_strLockUser = user ? user : L"";
}
