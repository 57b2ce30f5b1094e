// The Calendar control's record of the reported event selection.
#include "controls/calendar/lists/ZELCalendarSelection.h"

#include "core/helpers/ZELMap.h"
#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/calendar/model/XTPCalendarRecurrencePattern.h"
#include "xtp/calendar/views/XTPCalendarViewEvent.h"

CZELCalendarSelection::CZELCalendarSelection(const CXTPCalendarEvent* pEvent) {
  if (!pEvent) return;
  m_nScheduleID = static_cast<int>(pEvent->GetScheduleID());
  m_dwEventID = pEvent->GetEventID();
  // The occurrences of a series share their master's id: an occurrence with id 12 in a series
  // whose master is 5 is stored as 5. Without a pattern the event keeps its own id.
  if (pEvent->GetRecurrenceState() != 0) {
    CXTPCalendarRecurrencePatternPtr ptrPattern = pEvent->GetRecurrencePattern();
    if (ptrPattern) m_dwEventID = ptrPattern->GetMasterEventID();
  }
}

CString CZELCalendarSelection::GetKey() const {
  CString key;
  // The star keeps pairs apart: 1 and 23 give "1*23", 12 and 3 give "12*3". An id above 2147483647
  // appears negative but stays distinct.
  key.Format(L"%d*%d", m_nScheduleID, static_cast<int>(m_dwEventID));
  return key;
}

CZELCalendarSelectedEvents::CZELCalendarSelectedEvents() {
  // The size is set while the map is empty; FALSE leaves the table unallocated until the first
  // key.
  m_mapKeys.InitHashTable(PickHashTableSize(kExpectedKeys), FALSE);
}

void CZELCalendarSelectedEvents::Set(const CXTPCalendarViewEvents* pViewEvents) {
  RemoveAll();
  if (!pViewEvents) return;
  const int nCount = pViewEvents->GetCount();
  for (int i = 0; i < nCount; ++i) {
    const CXTPCalendarViewEvent* pViewEvent = pViewEvents->GetAt(i);
    const CXTPCalendarEvent* pEvent = pViewEvent ? pViewEvent->GetEvent() : nullptr;
    if (pEvent) Add(pEvent);
  }
}

void CZELCalendarSelectedEvents::Add(const CXTPCalendarEvent* pEvent) {
  const CZELCalendarSelection selection(pEvent);
  m_arrSelection.Add(selection);
  // Two occurrences of one series append two entries but share one key, so the map can hold fewer
  // items than the array.
  m_mapKeys.SetAt(selection.GetKey(), true);
}

BOOL CZELCalendarSelectedEvents::IsSame(const CXTPCalendarViewEvents* pViewEvents) const {
  if (!pViewEvents) return FALSE;
  const int nCount = pViewEvents->GetCount();
  // The count is compared with the entries, not the keys. Two empty selections pass and are the
  // same.
  if (nCount != m_arrSelection.GetSize()) return FALSE;
  CMap<CString, LPCWSTR, bool, bool> seen;
  seen.InitHashTable(PickHashTableSize(static_cast<UINT>(nCount)), FALSE);
  for (int i = 0; i < nCount; ++i) {
    const CXTPCalendarViewEvent* pViewEvent = pViewEvents->GetAt(i);
    const CXTPCalendarEvent* pEvent = pViewEvent ? pViewEvent->GetEvent() : nullptr;
    if (!pEvent) return FALSE;
    const CString key = CZELCalendarSelection(pEvent).GetKey();
    // The second test is needed because counts and stored keys alone are not enough: with keys 1
    // and 2 stored, a selection of 1 and 1 has the right count and only known keys.
    if (!m_mapKeys.PLookup(key) || seen.PLookup(key)) return FALSE;
    seen.SetAt(key, true);
  }
  // Order plays no part: the same events in another order also get here.
  return TRUE;
}

void CZELCalendarSelectedEvents::RemoveAll() {
  m_arrSelection.RemoveAll();
  // The bucket count stays: the next selection needs no new table.
  m_mapKeys.RemoveAll();
}
