/*
 * Keeps events and patterns in two maps by ID, holding copies apart from the callers' objects,
 * plus a day index over the same event copies. A write clones the caller's event, settles its IDs,
 * and enters the copy in the map, then in the index. A range read collects stored events from the
 * index, adds the occurrences of series, and clones what belongs to the store just before
 * returning. The index holds plain pointers, so an event must leave it before the map lets go of
 * the copy.
 */
#include "xtp/calendar/model/XTPCalendarMemoryDataProvider.h"

#include <new>

#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/calendar/model/XTPCalendarEvents.h"
#include "xtp/calendar/model/XTPCalendarRecurrencePattern.h"
#include "xtp/calendar/model/XTPCalendarReminderForOccurrence.h"

IMPLEMENT_DYNAMIC(CXTPCalendarMemoryDataProvider, CXTPCalendarData)

namespace {

// Counts the wanted ID too: when it is taken, at most 999 temporary IDs are tried after it.
constexpr int kIDTries = 1000;

CXTPCalendarEventsPtr NewEvents() {
  // Running out of memory, reported by either exception type, becomes a null pointer, which the
  // callers pass on as their result.
  try {
    return CXTPCalendarEventsPtr(new CXTPCalendarEvents());
  } catch (CMemoryException* e) {
    e->Delete();
  } catch (const std::bad_alloc&) {
  }
  return CXTPCalendarEventsPtr();
}

// CloneEvents for a query's result: each event the store holds becomes its
// copy. The occurrences the expansion made for the query are held by the
// collection alone: they are copies already, and another would be the same.
void CloneStoredEvents(CXTPCalendarEvents* pEvents) {
  CArray<CXTPCalendarEvent*, CXTPCalendarEvent*>& arEvents = pEvents->GetArray();
  for (int i = 0; i < pEvents->GetCount();) {
    CXTPCalendarEvent* pEvent = arEvents[i];
    // A count of 1 means the collection's own reference is the only one. An occurrence that
    // something else also holds has a count of 2 or more and is cloned like a stored event.
    if (pEvent && pEvent->m_dwRef == 1 &&
        pEvent->GetRecurrenceState() == xtpCalendarRecurrenceOccurrence) {
      ++i;
      continue;
    }
    CXTPCalendarEventPtr ptrClone = pEvent ? pEvent->CloneEvent() : CXTPCalendarEventPtr();
    if (!ptrClone) {
      // The next element moves into place i, so i stays as it is.
      pEvents->RemoveAt(i);
      continue;
    }
    // Detach hands the clone's reference to the array, which stores plain pointers. The reference
    // the array had on the old event is then given back by hand; without that the stored event
    // would never be freed.
    arEvents[i] = ptrClone.Detach();
    pEvent->InternalRelease();
    ++i;
  }
}

BOOL IsOccurrenceOrException(const CXTPCalendarEvent* pEvent) {
  const int nState = pEvent->GetRecurrenceState();
  return nState == xtpCalendarRecurrenceOccurrence || nState == xtpCalendarRecurrenceException;
}

}  // namespace

CXTPCalendarMemoryDataProvider::CXTPCalendarMemoryDataProvider()
    : m_EventsMap(4001), m_mapPatterns(1021) {
  m_nProviderType = xtpCalendarDataProviderMemory;
}

CXTPCalendarMemoryDataProvider::~CXTPCalendarMemoryDataProvider() {
  // A copy that outlives the maps finds no half-destroyed provider.
  m_pLink->Clear();
  m_DayIndex.Clear();
}

// --- IDs ---

template <class T>
DWORD CXTPCalendarMemoryDataProvider::AssignID(const EventsMapByID_T<T>& map, DWORD dwWantedID) {
  // Looks only and reserves nothing: an ID counts as taken once SetAt has put it in the map. With
  // 7 wanted and 7 in the map, the next temporary ID is tried, so a clash changes the ID and does
  // not fail the call.
  DWORD dwID = dwWantedID ? dwWantedID : GetNextFreeTempID();
  for (int nTry = 1;; ++nTry) {
    if (!map.Get(dwID)) return dwID;
    if (nTry == kIDTries) return 0;
    dwID = GetNextFreeTempID();
  }
}

DWORD CXTPCalendarMemoryDataProvider::AssignEventID(DWORD dwWantedID) {
  return AssignID(m_EventsMap, dwWantedID);
}

DWORD CXTPCalendarMemoryDataProvider::AssignPatternID(DWORD dwWantedID) {
  return AssignID(m_mapPatterns, dwWantedID);
}

// --- Reads ---

CXTPCalendarEventsPtr CXTPCalendarMemoryDataProvider::QueryDays(COleDateTime dtFrom,
                                                                COleDateTime dtTo) {
  CXTPCalendarEventsPtr ptrEvents = NewEvents();
  if (!ptrEvents) return ptrEvents;
  // Day numbers drop the time of day and both ends count: from 45000.75 to 45001.25 asks for the
  // whole days 45000 and 45001.
  m_DayIndex.QueryDays(CDayIndex::DayNumber(dtFrom), CDayIndex::DayNumber(dtTo), ptrEvents);
  ExpandOccurrences(dtFrom, dtTo, ptrEvents);
  DropEventsEndingAtDayStart(dtFrom, ptrEvents);
  // Cloning comes last, so events dropped by the step before are never copied.
  CloneStoredEvents(ptrEvents);
  return ptrEvents;
}

CXTPCalendarEventsPtr CXTPCalendarMemoryDataProvider::StoreReadDayEvents(COleDateTime dtDay) {
  return QueryDays(dtDay, dtDay);
}

CXTPCalendarEventsPtr CXTPCalendarMemoryDataProvider::QueryRangeEvents(COleDateTime dtFrom,
                                                                       COleDateTime dtTo) {
  return QueryDays(dtFrom, dtTo);
}

CXTPCalendarEventsPtr CXTPCalendarMemoryDataProvider::StoreReadAllEvents() {
  CXTPCalendarEventsPtr ptrEvents = NewEvents();
  if (!ptrEvents) return ptrEvents;
  POSITION pos = m_EventsMap.GetStartPosition();
  while (pos) {
    DWORD dwID = 0;
    CXTPCalendarEvent* pEvent = nullptr;
    m_EventsMap.GetNextAssoc(pos, dwID, pEvent);
    ptrEvents->Add(pEvent);
  }
  // Masters come back as they are stored, with their series not expanded.
  ptrEvents->CloneEvents();
  return ptrEvents;
}

CXTPCalendarEventsPtr CXTPCalendarMemoryDataProvider::StoreReadEventsInPeriod(
    COleDateTime /*dtFrom*/, COleDateTimeSpan /*spPeriod*/) {
  return StoreReadAllEvents();
}

CXTPCalendarEventPtr CXTPCalendarMemoryDataProvider::StoreReadEvent(DWORD dwEventID) {
  CXTPCalendarEvent* pEvent = m_EventsMap.Get(dwEventID);
  return pEvent ? pEvent->CloneEvent() : CXTPCalendarEventPtr();
}

CXTPCalendarRecurrencePatternPtr CXTPCalendarMemoryDataProvider::StoreReadPattern(
    DWORD dwPatternID) {
  CXTPCalendarRecurrencePattern* pPattern = m_mapPatterns.Get(dwPatternID);
  if (!pPattern) return CXTPCalendarRecurrencePatternPtr();
  CXTPCalendarRecurrencePatternPtr ptrCopy = pPattern->ClonePattern();
  // The reminders of single occurrences are written into the copy's custom properties; those of
  // the stored pattern are left alone.
  if (ptrCopy) pPattern->GetOccReminders().SaveToProperties(ptrCopy->GetCustomProperties());
  return ptrCopy;
}

// --- Writes ---

BOOL CXTPCalendarMemoryDataProvider::StoreCreateEvent(CXTPCalendarEvent* pEvent,
                                                      DWORD& rdwNewEventID) {
  if (!pEvent) return FALSE;
  if (pEvent->GetRecurrenceState() == xtpCalendarRecurrenceException) {
    // Exceptions are stored inside their pattern.
    const DWORD dwID = AssignEventID(pEvent->GetEventID());
    // An exception only gets an ID through rdwNewEventID; neither map changes.
    if (!dwID) return FALSE;
    rdwNewEventID = dwID;
    return TRUE;
  }
  CXTPCalendarEventPtr ptrCopy = pEvent->CloneEvent();
  if (!ptrCopy) return FALSE;
  const DWORD dwID = AssignEventID(pEvent->GetEventID());
  if (!dwID) return FALSE;
  CXTPCalendarRecurrencePattern* pPattern = nullptr;
  DWORD dwPatternID = 0;
  if (pEvent->GetRecurrenceState() == xtpCalendarRecurrenceMaster) {
    pPattern = OwnPattern(ptrCopy);
    if (pPattern) {
      // Both IDs are known before anything is stored.
      dwPatternID = AssignPatternID(ptrCopy->GetRecurrencePatternID());
      if (!dwPatternID) return FALSE;
    }
  }
  // Every failure return lies above this point, so a failed call leaves the caller's event,
  // rdwNewEventID and both maps unchanged. The caller's event gets the same IDs as the copy, which
  // lets later updates and deletes find it.
  rdwNewEventID = dwID;
  ptrCopy->SetEventID(dwID);
  pEvent->SetEventID(dwID);
  if (pPattern) {
    ptrCopy->SetRecurrencePatternID(dwPatternID);
    pEvent->SetRecurrencePatternID(dwPatternID);
  }
  // The copy is the store's own: it must not keep the store alive.
  ptrCopy->LetGoOfProvider();
  m_EventsMap.SetAt(dwID, ptrCopy);
  m_DayIndex.AddEvent(ptrCopy);
  if (pPattern) m_mapPatterns.SetAt(dwPatternID, pPattern);
  return TRUE;
}

BOOL CXTPCalendarMemoryDataProvider::StoreUpdateEvent(CXTPCalendarEvent* pEvent) {
  if (!pEvent) return FALSE;
  if (IsOccurrenceOrException(pEvent)) return TRUE;
  const DWORD dwID = pEvent->GetEventID();
  CXTPCalendarEvent* pStored = m_EventsMap.Get(dwID);
  if (!pStored) return FALSE;
  // The stored copy is passed, not the caller's event, whose times may have changed since: the
  // index finds its nodes by the times it was given.
  m_DayIndex.RemoveEvent(pStored);
  if (pStored->GetRecurrenceState() == xtpCalendarRecurrenceMaster)
    m_mapPatterns.Remove(pStored->GetRecurrencePatternID());
  m_EventsMap.Remove(dwID);
  DWORD dwNewID = 0;
  // The old ID is free again by now, so an event stored as 7 gets 7 back.
  return StoreCreateEvent(pEvent, dwNewID);
}

BOOL CXTPCalendarMemoryDataProvider::StoreDeleteEvent(CXTPCalendarEvent* pEvent) {
  if (!pEvent) return FALSE;
  // Occurrences and exceptions have no entry of their own here, so there is nothing to remove and
  // the call succeeds.
  if (IsOccurrenceOrException(pEvent)) return TRUE;
  const DWORD dwID = pEvent->GetEventID();
  CXTPCalendarEvent* pStored = m_EventsMap.Get(dwID);
  if (!pStored) return FALSE;
  m_DayIndex.RemoveEvent(pStored);
  return m_EventsMap.Remove(dwID);
}

BOOL CXTPCalendarMemoryDataProvider::StoreCreatePattern(CXTPCalendarRecurrencePattern* pPattern,
                                                        DWORD& rdwNewPatternID) {
  if (!pPattern) return FALSE;
  rdwNewPatternID = pPattern->GetPatternID();
  // Patterns enter the map with their master; this only updates.
  CXTPCalendarRecurrencePattern* pStored = m_mapPatterns.Get(rdwNewPatternID);
  if (pStored && pStored != pPattern) pStored->Update(pPattern);
  return TRUE;
}

BOOL CXTPCalendarMemoryDataProvider::StoreUpdatePattern(CXTPCalendarRecurrencePattern* pPattern) {
  if (!pPattern) return FALSE;
  CXTPCalendarRecurrencePattern* pStored = m_mapPatterns.Get(pPattern->GetPatternID());
  // An ID that is not in the map still counts as success. The pointer test keeps a stored pattern
  // from being updated from itself.
  if (pStored && pStored != pPattern) pStored->Update(pPattern);
  return TRUE;
}

BOOL CXTPCalendarMemoryDataProvider::StoreDeletePattern(CXTPCalendarRecurrencePattern* pPattern) {
  if (!pPattern) return FALSE;
  return m_mapPatterns.Remove(pPattern->GetPatternID());
}

void CXTPCalendarMemoryDataProvider::StoreRemoveAll() {
  // The index goes first, while the events it points to still exist.
  m_DayIndex.Clear();
  m_EventsMap.RemoveAll();
  m_mapPatterns.RemoveAll();
}
