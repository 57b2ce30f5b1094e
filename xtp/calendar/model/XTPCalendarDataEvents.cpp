// The provider's reads and writes of events and patterns: recurrence
// rules, the cache's share and the notifications, over the primitives.
#include <cmath>

#include "xtp/calendar/model/XTPCalendarCustomProperties.h"
#include "xtp/calendar/model/XTPCalendarData.h"
#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/calendar/model/XTPCalendarEvents.h"
#include "xtp/calendar/model/XTPCalendarRecurrencePattern.h"
#include "xtp/calendar/model/XTPCalendarReminderForOccurrence.h"
#include "xtp/common/XTPCalendarUtils.h"

namespace {

// COleDateTime counts in days, so half a second is 0.5 / 86400 = 1 / 172800 of a day. Two times no
// further apart than this are treated as the same moment, which absorbs rounding in the stored
// doubles.
constexpr double kHalfSecond = 1.0 / 172800.0;
constexpr wchar_t kPropRecurrenceState[] = L"process_RecurrenceState";
constexpr wchar_t kPropRecurrencePatternID[] = L"process_RecurrencePatternID";

// TRUE for an occurrence or an exception, the two states that depend on a master. The public calls
// use it to route such events through their pattern instead of treating them as records of their
// own.
BOOL IsSeriesMember(const CXTPCalendarEvent* pEvent) {
  const int nState = pEvent->GetRecurrenceState();
  return nState == xtpCalendarRecurrenceOccurrence || nState == xtpCalendarRecurrenceException;
}

// A store keeps a pattern's occurrence reminders in its custom properties
// while it writes it; they leave the properties again afterwards.
class CRemindersInProperties {
 public:
  // Works as a scope guard: the constructor writes the reminders into the bag and the destructor
  // takes them out on every way out of the scope, including an early return after a failed store
  // call. The pattern pointer is not counted, so the pattern must outlive the guard. A null
  // pattern makes both ends do nothing.
  explicit CRemindersInProperties(CXTPCalendarRecurrencePattern* pPattern) : m_pPattern(pPattern) {
    if (m_pPattern)
      m_pPattern->GetOccReminders().SaveToProperties(m_pPattern->GetCustomProperties(), m_pPattern);
  }
  ~CRemindersInProperties() {
    if (m_pPattern)
      CXTPCalendarReminderForOccurrenceArray::RemoveFromProperties(
          m_pPattern->GetCustomProperties());
  }
  // With two copies, the first destructor would take the reminders out while the other guard still
  // needs them there.
  CRemindersInProperties(const CRemindersInProperties&) = delete;
  CRemindersInProperties& operator=(const CRemindersInProperties&) = delete;

 private:
  CXTPCalendarRecurrencePattern* m_pPattern;
};

// A custom property as a 32-bit integer: absent FALSE, not convertible 0.
BOOL GetIntProperty(CXTPCalendarCustomProperties* pProps, LPCWSTR pcszName, long& rnValue) {
  COleVariant var;
  if (!pProps || !pProps->GetProperty(pcszName, var)) return FALSE;
  rnValue = 0;
  VARIANT varI4;
  // VariantChangeType clears its destination before writing to it, so the destination has to be a
  // valid variant first.
  VariantInit(&varI4);
  if (SUCCEEDED(VariantChangeType(&varI4, &var, 0, VT_I4))) rnValue = varI4.lVal;
  VariantClear(&varI4);
  return TRUE;
}

}  // namespace

// Hands out the event's own pattern pointer without adding a reference. A caller that lets go of
// the event while using the pattern has to hold its own reference.
CXTPCalendarRecurrencePattern* CXTPCalendarData::OwnPattern(CXTPCalendarEvent* pEvent) {
  return pEvent ? pEvent->m_ptrRPattern.GetInterfacePtr() : nullptr;
}

// --- Reads ---

CXTPCalendarEventsPtr CXTPCalendarData::GetDayEvents(COleDateTime dtDay) {
  // A miss goes through four steps whose order matters: restore the series data, share with the
  // cache, expand the masters, then drop what merely touches the day. The cache is given the list
  // while it still holds masters; after expansion they are gone from it and occurrences stand in
  // their place.
  if (!m_bOpened) return CXTPCalendarEventsPtr();
  // Any time of day selects the whole day: 45000.75 becomes 45000.0, which is also the key the
  // cache is asked with.
  const COleDateTime dtDayOnly = CXTPCalendarUtils::ResetTime(dtDay);
  if (m_cache.IsOn() && m_cache.IsDayCached(dtDayOnly))
    return m_cache.m_pCacheDP->GetDayEvents(dtDayOnly);
  CXTPCalendarEventsPtr ptrEvents = StoreReadDayEvents(dtDayOnly);
  if (!ptrEvents) return ptrEvents;
  RestoreRecurrences(ptrEvents);
  if (m_cache.IsOn()) m_cache.AddDayEvents(ptrEvents, dtDayOnly);
  ExpandDayOccurrences(dtDayOnly, ptrEvents);
  // Runs after the expansion so that generated occurrences are tested as well.
  DropEventsEndingAtDayStart(dtDayOnly, ptrEvents);
  return ptrEvents;
}

// Finds only events that stand alone or are masters. The ID of a stored exception gives a null
// pointer, and the exception is not put in the cache either; it is reached through its pattern.
CXTPCalendarEventPtr CXTPCalendarData::GetEvent(DWORD dwEventID) {
  if (!m_bOpened) return CXTPCalendarEventPtr();
  if (m_cache.IsOn()) {
    CXTPCalendarEventPtr ptrCached = m_cache.m_pCacheDP->GetEvent(dwEventID);
    if (ptrCached) return ptrCached;
  }
  CXTPCalendarEventPtr ptrEvent = ReadEvent(dwEventID);
  if (!ptrEvent || IsSeriesMember(ptrEvent)) return CXTPCalendarEventPtr();
  if (m_cache.IsOn()) m_cache.AddEvent(ptrEvent);
  return ptrEvent;
}

// Looks in the cache first and fills it after a successful read from the store. A null result
// means the provider is closed or the pattern was not found.
CXTPCalendarRecurrencePatternPtr CXTPCalendarData::GetRecurrencePattern(DWORD dwPatternID) {
  if (!m_bOpened) return CXTPCalendarRecurrencePatternPtr();
  if (m_cache.IsOn()) {
    CXTPCalendarRecurrencePatternPtr ptrCached =
        m_cache.m_pCacheDP->GetRecurrencePattern(dwPatternID);
    if (ptrCached) return ptrCached;
  }
  CXTPCalendarRecurrencePatternPtr ptrPattern = ReadPattern(dwPatternID);
  if (ptrPattern && m_cache.IsOn()) m_cache.AddPattern(ptrPattern);
  return ptrPattern;
}

// Reverses what CRemindersInProperties does for a write: the reminders move from the bag into the
// pattern's own array. They must be loaded before they are removed, or they would be lost.
CXTPCalendarRecurrencePatternPtr CXTPCalendarData::ReadPattern(DWORD dwPatternID) {
  CXTPCalendarRecurrencePatternPtr ptrPattern = StoreReadPattern(dwPatternID);
  if (ptrPattern) {
    CXTPCalendarCustomProperties* pProps = ptrPattern->GetCustomProperties();
    ptrPattern->GetOccReminders().LoadFromProperties(pProps);
    CXTPCalendarReminderForOccurrenceArray::RemoveFromProperties(pProps);
  }
  return ptrPattern;
}

// Reads past the cache and returns series members too, unlike GetEvent, which filters them out of
// this result.
CXTPCalendarEventPtr CXTPCalendarData::ReadEvent(DWORD dwEventID) {
  if (!m_bOpened) return CXTPCalendarEventPtr();
  CXTPCalendarEventPtr ptrEvent = StoreReadEvent(dwEventID);
  if (ptrEvent) RestoreRecurrence(ptrEvent);
  return ptrEvent;
}

CXTPCalendarEventsPtr CXTPCalendarData::GetEventsInPeriod(COleDateTime dtFrom,
                                                          COleDateTimeSpan spPeriod) {
  CXTPCalendarEventsPtr ptrEvents = StoreReadEventsInPeriod(dtFrom, spPeriod);
  RestoreRecurrences(ptrEvents);
  return ptrEvents;
}

CXTPCalendarEventsPtr CXTPCalendarData::GetStoredEvents() {
  CXTPCalendarEventsPtr ptrEvents = StoreReadAllEvents();
  RestoreRecurrences(ptrEvents);
  return ptrEvents;
}

// --- Recurrence helpers ---

void CXTPCalendarData::ExpandDayOccurrences(COleDateTime dtDay, CXTPCalendarEvents* pEvents) {
  ExpandOccurrences(dtDay, dtDay, pEvents);
}

// Replaces each master in the list with its occurrences between the two dates. A master whose
// pattern yields nothing in the range simply disappears from the list; other events stay.
void CXTPCalendarData::ExpandOccurrences(COleDateTime dtStart, COleDateTime dtEnd,
                                         CXTPCalendarEvents* pEvents) {
  if (!pEvents) return;
  // Backwards, so what a pattern appends is not visited.
  for (int i = pEvents->GetCount() - 1; i >= 0; --i) {
    CXTPCalendarEvent* pEvent = pEvents->GetAt(i);
    if (!pEvent || pEvent->GetRecurrenceState() != xtpCalendarRecurrenceMaster) continue;
    // The reference is taken before RemoveAt, because the list may hold the last one and the
    // master is still needed to build its occurrences.
    CXTPCalendarEventPtr ptrMaster(pEvent, TRUE);
    pEvents->RemoveAt(i);
    if (CXTPCalendarRecurrencePattern* pPattern = OwnPattern(ptrMaster))
      pPattern->GetOccurrences(pEvents, dtStart, dtEnd, ptrMaster);
  }
}

void CXTPCalendarData::RestoreRecurrences(CXTPCalendarEvents* pEvents) {
  if (!pEvents) return;
  for (int i = 0; i < pEvents->GetCount(); ++i)
    if (CXTPCalendarEvent* pEvent = pEvents->GetAt(i)) RestoreRecurrence(pEvent);
}

// Turns the two bookkeeping properties a store saved with an event back into its recurrence state.
// TRUE is returned only when a master got its pattern back; an exception is restored too, but the
// result is FALSE.
BOOL CXTPCalendarData::RestoreRecurrence(CXTPCalendarEvent* pEvent) {
  if (!pEvent) return FALSE;
  // A bag not made yet is empty: nothing to restore, nothing to make.
  CXTPCalendarCustomProperties* pProps = pEvent->PeekCustomProperties();
  if (!pProps || pProps->GetCount() == 0) return FALSE;
  long nState = 0, nPatternID = 0;
  const BOOL bHasState = GetIntProperty(pProps, kPropRecurrenceState, nState);
  const BOOL bHasPatternID = GetIntProperty(pProps, kPropRecurrencePatternID, nPatternID);
  // Both properties go as soon as they are read, whatever the outcome below, so that they do not
  // show up among the event's custom properties.
  pProps->RemoveProperty(kPropRecurrenceState);
  pProps->RemoveProperty(kPropRecurrencePatternID);
  if (!bHasState) return FALSE;
  // The ID travels as a signed number and keeps its bits here: -1 becomes 4294967295.
  const DWORD dwPatternID = static_cast<DWORD>(nPatternID);
  if (nState == xtpCalendarRecurrenceMaster) {
    if (!bHasPatternID) return FALSE;
    CXTPCalendarRecurrencePatternPtr ptrPattern = ReadPattern(dwPatternID);
    if (!ptrPattern) return FALSE;
    pEvent->SetRecurrencePattern(ptrPattern);
    pEvent->SetRecurrencePatternID(dwPatternID);
    return TRUE;
  }
  if (nState == xtpCalendarRecurrenceException) {
    pEvent->SetRecurrencePatternID(dwPatternID);
    // An event that is already an exception is not converted a second time; it only receives the
    // pattern ID.
    if (pEvent->GetRecurrenceState() != xtpCalendarRecurrenceException)
      pEvent->MakeAsRException(dwPatternID);
  }
  return FALSE;
}

// Takes out events that began on an earlier day and end exactly at this day's midnight, since they
// take up no time on it. Masters are passed over. The loop runs backwards so that RemoveAt does
// not shift entries still to be tested.
void CXTPCalendarData::DropEventsEndingAtDayStart(COleDateTime dtDay, CXTPCalendarEvents* pEvents) {
  if (!pEvents) return;
  const DATE dDayStart = CXTPCalendarUtils::ResetTime(dtDay);
  for (int i = pEvents->GetCount() - 1; i >= 0; --i) {
    CXTPCalendarEvent* pEvent = pEvents->GetAt(i);
    if (!pEvent || pEvent->GetRecurrenceState() == xtpCalendarRecurrenceMaster) continue;
    // The end's value first: it rules out nearly every event at once (and
    // read alone, it is not copied through the stack with its status).
    const DATE dEnd = pEvent->GetEndTime();
    // For day 45000, an event from 44999.9 to 45000.0 is removed. One that both starts and ends at
    // 45000.0 stays, because its start day is not earlier, and one ending at 45000.01 stays
    // because it is over 14 minutes past midnight.
    if (std::fabs(dEnd - dDayStart) <= kHalfSecond &&
        pEvent->GetEndTime().GetStatus() != COleDateTime::null &&
        static_cast<DATE>(CXTPCalendarUtils::ResetTime(pEvent->GetStartTime())) < dDayStart)
      pEvents->RemoveAt(i);
  }
}

// --- Writes ---

BOOL CXTPCalendarData::AddEvent(CXTPCalendarEvent* pEvent) {
  if (!m_bOpened || !pEvent) return FALSE;
  pEvent->ClearIntermediateData();
  if (!m_bKeepModificationTimes) pEvent->SetLastModificationTime(CXTPCalendarUtils::GetCurrentTime());
  // The event's present ID goes in as a proposal; the store may replace it, and whatever comes
  // back becomes the event's ID.
  DWORD dwEventID = pEvent->GetEventID();
  if (!StoreCreateEvent(pEvent, dwEventID)) return FALSE;
  pEvent->SetEventID(dwEventID);

  BOOL bPatternAdded = FALSE;
  DWORD dwPatternID = 0;
  if (pEvent->GetRecurrenceState() == xtpCalendarRecurrenceMaster) {
    CXTPCalendarRecurrencePattern* pPattern = OwnPattern(pEvent);
    if (!pPattern) return FALSE;
    // Must follow SetEventID above, or the pattern would be stored with an ID the store may just
    // have replaced.
    pPattern->SetMasterEventID(pEvent->GetEventID());
    const DWORD dwOldPatternID = pEvent->GetRecurrencePatternID();
    {
      CRemindersInProperties reminders(pPattern);
      if (!StoreCreatePattern(pPattern, dwPatternID)) return FALSE;
    }
    pEvent->SetRecurrencePatternID(dwPatternID);
    // The event was written before its pattern had an ID. If it carried 0 and the store answers 7,
    // it is written again with 7; if it already carried 7, the second write is spared.
    if (dwPatternID != dwOldPatternID && !StoreUpdateEvent(pEvent)) return FALSE;
    bPatternAdded = TRUE;
  }

  // Mode 1 keeps the cache and applies the same change to it, while mode 2 empties it so that
  // later reads go to the store. In other modes it is left alone.
  if (m_cache.m_eCacheMode == 1)
    m_cache.m_pCacheDP->AddEvent(pEvent);
  else if (m_cache.m_eCacheMode == 2)
    m_cache.Clear();

  // Sent after the store and the cache are up to date, so a listener that reads back through the
  // provider meets the new state.
  SendNotification(XTP_NC_CALENDAREVENTWASADDED, pEvent->GetEventID(),
                   reinterpret_cast<LPARAM>(pEvent));
  if (bPatternAdded) SendNotification(XTP_NC_CALENDARPATTERNWASADDED, dwPatternID, 0);
  return TRUE;
}

// One failure does not stop the rest: with three events of which the second fails, the first and
// third are still added and the result is FALSE. An empty list gives TRUE.
BOOL CXTPCalendarData::AddEvents(CXTPCalendarEvents* pEvents) {
  if (!pEvents) return FALSE;
  BOOL bResult = TRUE;
  for (int i = 0; i < pEvents->GetCount(); ++i)
    if (!AddEvent(pEvents->GetAt(i))) bResult = FALSE;
  return bResult;
}

void CXTPCalendarData::RemoveAllEvents() {
  if (!m_bOpened) return;
  m_cache.Clear();
  StoreRemoveAll();
}

// A series member has no deletion of its own and is turned into a change of its pattern. Other
// events are deleted from the store, a master together with its pattern and exceptions.
BOOL CXTPCalendarData::DeleteEvent(CXTPCalendarEvent* pEvent) {
  if (!m_bOpened || !pEvent) return FALSE;
  const DWORD dwEventID = pEvent->GetEventID();
  if (IsSeriesMember(pEvent)) {
    // A deleted occurrence is recorded as a deleted exception.
    CXTPCalendarEventPtr ptrCopy = pEvent->CloneEvent();
    if (!ptrCopy) return FALSE;
    // Needed because ChangeOccurrence chooses by state: a copy left as an occurrence would go to
    // RemoveException, and the deletion would not be recorded. The work is done on a copy so that
    // the caller's event keeps its state.
    if (ptrCopy->GetRecurrenceState() == xtpCalendarRecurrenceOccurrence)
      ptrCopy->MakeAsRException();
    ptrCopy->SetRExceptionDeleted(TRUE);
    return ChangeOccurrence(ptrCopy, TRUE);
  }

  BOOL bResult = StoreDeleteEvent(pEvent);
  BOOL bPatternDeleted = FALSE;
  DWORD dwPatternID = 0;
  if (pEvent->GetRecurrenceState() == xtpCalendarRecurrenceMaster) {
    dwPatternID = pEvent->GetRecurrencePatternID();
    CXTPCalendarRecurrencePatternPtr ptrPattern(OwnPattern(pEvent), TRUE);
    // A master that carries no pattern object is still handled, by looking the pattern up under
    // its ID.
    if (!ptrPattern) ptrPattern = GetRecurrencePattern(dwPatternID);
    const BOOL bPattern = DeletePatternWithExceptions(ptrPattern);
    bResult = bResult && bPattern;
    bPatternDeleted = bResult;
  }

  if (m_cache.m_eCacheMode == 1) {
    if (m_cache.IsEventCached(pEvent)) m_cache.m_pCacheDP->DeleteEvent(pEvent);
  } else if (m_cache.m_eCacheMode == 2) {
    m_cache.Clear();
  }

  if (bResult) {
    SendNotification(XTP_NC_CALENDAREVENTWASDELETED, dwEventID, reinterpret_cast<LPARAM>(pEvent));
    if (bPatternDeleted) SendNotification(XTP_NC_CALENDARPATTERNWASDELETED, dwPatternID, 0);
  }
  return bResult;
}

// Compares the stored recurrence state with the new one to decide what happens to the pattern:
// becoming a master adds it, ceasing to be one deletes it, staying one updates it. An event that
// was and remains plain leaves patterns alone.
BOOL CXTPCalendarData::ChangeEvent(CXTPCalendarEvent* pEvent) {
  if (!m_bOpened || !pEvent) return FALSE;
  pEvent->ClearIntermediateData();
  pEvent->SetLastModificationTime(CXTPCalendarUtils::GetCurrentTime());
  if (IsSeriesMember(pEvent)) return ChangeOccurrence(pEvent, FALSE);

  CXTPCalendarEventPtr ptrStored = GetEvent(pEvent->GetEventID());
  if (!ptrStored) return FALSE;
  const int nOldState = ptrStored->GetRecurrenceState();
  const int nNewState = pEvent->GetRecurrenceState();
  BOOL bAdded = FALSE, bChanged = FALSE, bDeleted = FALSE;
  DWORD dwPatternID = 0;
  if (nOldState == xtpCalendarRecurrenceNotRecurring && nNewState == xtpCalendarRecurrenceMaster) {
    CXTPCalendarRecurrencePattern* pPattern = OwnPattern(pEvent);
    // A null pattern is refused inside the call, so the next line is reached only with a valid
    // one. The pattern's ID is also assigned in there and may not be read earlier.
    if (!AddPatternWithExceptions(pPattern)) return FALSE;
    dwPatternID = pPattern->GetPatternID();
    pEvent->SetRecurrencePatternID(dwPatternID);
    bAdded = TRUE;
  } else if (nOldState == xtpCalendarRecurrenceMaster &&
             nNewState == xtpCalendarRecurrenceNotRecurring) {
    // The old pattern is known from the stored event, as the changed one is no longer a master.
    dwPatternID = ptrStored->GetRecurrencePatternID();
    if (!DeletePatternWithExceptions(OwnPattern(ptrStored))) return FALSE;
    bDeleted = TRUE;
  } else if (nOldState == xtpCalendarRecurrenceMaster && nNewState == xtpCalendarRecurrenceMaster) {
    CXTPCalendarRecurrencePattern* pPattern = OwnPattern(pEvent);
    if (!ChangePatternWithExceptions(pPattern)) return FALSE;
    dwPatternID = pPattern->GetPatternID();
    bChanged = TRUE;
  }
  // Comes after the pattern step so that the record is written with the pattern ID just assigned.
  if (!StoreUpdateEvent(pEvent)) return FALSE;

  if (m_cache.m_eCacheMode == 1) {
    if (m_cache.IsEventCached(pEvent)) m_cache.m_pCacheDP->ChangeEvent(pEvent);
  } else if (m_cache.m_eCacheMode == 2) {
    m_cache.Clear();
  }

  SendNotification(XTP_NC_CALENDAREVENTWASCHANGED, pEvent->GetEventID(),
                   reinterpret_cast<LPARAM>(pEvent));
  if (bAdded)
    SendNotification(XTP_NC_CALENDARPATTERNWASADDED, dwPatternID, 0);
  else if (bChanged)
    SendNotification(XTP_NC_CALENDARPATTERNWASCHANGED, dwPatternID, 0);
  else if (bDeleted)
    SendNotification(XTP_NC_CALENDARPATTERNWASDELETED, dwPatternID, 0);
  return TRUE;
}

// Applies a change of one member to the whole series: member to pattern, pattern to master, then
// the master's own pattern is altered and both are stored. bDeleted only selects which
// notification goes out; the deleted mark itself must already be on the event.
BOOL CXTPCalendarData::ChangeOccurrence(CXTPCalendarEvent* pEvent, BOOL bDeleted) {
  if (!pEvent) return FALSE;
  pEvent->ClearIntermediateData();
  if (!IsSeriesMember(pEvent)) return FALSE;
  CXTPCalendarRecurrencePatternPtr ptrStoredPattern =
      GetRecurrencePattern(pEvent->GetRecurrencePatternID());
  if (!ptrStoredPattern) return FALSE;
  CXTPCalendarEventPtr ptrMaster = GetEvent(ptrStoredPattern->GetMasterEventID());
  if (!ptrMaster) return FALSE;
  // The pattern found first serves only to reach the master. The edit is made on the master's own
  // pattern object, since the master is what is stored and cached afterwards.
  CXTPCalendarRecurrencePattern* pPattern = OwnPattern(ptrMaster);
  if (!pPattern) return FALSE;

  // An exception is filed in the pattern, replacing the regular occurrence. An event in the plain
  // occurrence state does the reverse: its exception is taken out.
  BOOL bResult = pEvent->GetRecurrenceState() == xtpCalendarRecurrenceException
                     ? pPattern->SetException(pEvent, ptrMaster)
                     : pPattern->RemoveException(pEvent, ptrMaster);
  BOOL bPatternChanged = FALSE;
  if (bResult) {
    bResult = ChangePatternWithExceptions(pPattern);
    if (bResult) {
      bPatternChanged = TRUE;
      bResult = StoreUpdateEvent(ptrMaster);
    }
  }

  if (m_cache.m_eCacheMode == 1) {
    if (m_cache.IsEventCached(ptrMaster)) m_cache.m_pCacheDP->ChangeEvent(ptrMaster);
  } else if (m_cache.m_eCacheMode == 2) {
    m_cache.Clear();
  }

  if (bResult) {
    SendNotification(bDeleted ? XTP_NC_CALENDAREVENTWASDELETED : XTP_NC_CALENDAREVENTWASCHANGED,
                     pEvent->GetEventID(), reinterpret_cast<LPARAM>(pEvent));
    if (bPatternChanged)
      SendNotification(XTP_NC_CALENDARPATTERNWASCHANGED, pPattern->GetPatternID(), 0);
  }
  return bResult;
}

// --- Patterns with their exceptions ---

BOOL CXTPCalendarData::AddPatternWithExceptions(CXTPCalendarRecurrencePattern* pPattern) {
  if (!m_bOpened || !pPattern) return FALSE;
  DWORD dwPatternID = 0;
  {
    CRemindersInProperties reminders(pPattern);
    if (!StoreCreatePattern(pPattern, dwPatternID)) return FALSE;
  }
  pPattern->SetPatternID(dwPatternID);
  CXTPCalendarEventsPtr ptrExceptions = pPattern->GetExceptions();
  // The exceptions are put back one at a time below, once each has its final ID.
  pPattern->RemoveAllExceptions();
  BOOL bResult = TRUE;
  const int nCount = ptrExceptions ? ptrExceptions->GetCount() : 0;
  for (int i = 0; i < nCount; ++i) {
    CXTPCalendarEvent* pException = ptrExceptions->GetAt(i);
    if (!pException) continue;
    DWORD dwEventID = 0;
    if (StoreCreateEvent(pException, dwEventID)) {
      pException->SetEventID(dwEventID);
      pPattern->SetException(pException);
    } else {
      bResult = FALSE;
    }
  }
  return bResult;
}

// Exceptions are deleted before the pattern they belong to. A failure is remembered but does not
// stop the remaining deletions.
BOOL CXTPCalendarData::DeletePatternWithExceptions(CXTPCalendarRecurrencePattern* pPattern) {
  if (!m_bOpened || !pPattern) return FALSE;
  BOOL bResult = TRUE;
  CXTPCalendarEventsPtr ptrExceptions = pPattern->GetExceptions();
  const int nCount = ptrExceptions ? ptrExceptions->GetCount() : 0;
  for (int i = 0; i < nCount; ++i)
    if (!StoreDeleteEvent(ptrExceptions->GetAt(i))) bResult = FALSE;
  CRemindersInProperties reminders(pPattern);
  if (!StoreDeletePattern(pPattern)) bResult = FALSE;
  return bResult;
}

// Brings the stored exceptions in line with the pattern's by comparing event IDs. With 5 and 6
// stored and 6 and a new one in the pattern, 5 is deleted, 6 updated and the new one created.
BOOL CXTPCalendarData::ChangePatternWithExceptions(CXTPCalendarRecurrencePattern* pPattern) {
  if (!m_bOpened || !pPattern) return FALSE;
  // Fetched before the update, as its exceptions are the old side of the comparison.
  CXTPCalendarRecurrencePatternPtr ptrStored = GetRecurrencePattern(pPattern->GetPatternID());
  if (!ptrStored) return FALSE;
  {
    CRemindersInProperties reminders(pPattern);
    if (!StoreUpdatePattern(pPattern)) return FALSE;
  }
  CXTPCalendarEventsPtr ptrOld = ptrStored->GetExceptions();
  CXTPCalendarEventsPtr ptrNew = pPattern->GetExceptions();
  if (!ptrOld || !ptrNew) return TRUE;

  BOOL bResult = TRUE;
  for (int i = 0; i < ptrOld->GetCount(); ++i) {
    CXTPCalendarEvent* pOld = ptrOld->GetAt(i);
    // FindByEventID gives a negative index when the ID is not in the list.
    if (pOld && ptrNew->FindByEventID(pOld->GetEventID()) < 0 && !StoreDeleteEvent(pOld))
      bResult = FALSE;
  }
  for (int i = 0; i < ptrNew->GetCount(); ++i) {
    CXTPCalendarEvent* pNew = ptrNew->GetAt(i);
    if (!pNew) continue;
    if (ptrOld->FindByEventID(pNew->GetEventID()) >= 0) {
      if (!StoreUpdateEvent(pNew)) bResult = FALSE;
      continue;
    }
    DWORD dwEventID = 0;
    if (!StoreCreateEvent(pNew, dwEventID)) {
      bResult = FALSE;
      continue;
    }
    // Filed again under the ID the store handed back.
    pPattern->RemoveException(pNew);
    pNew->SetEventID(dwEventID);
    pPattern->SetException(pNew);
  }
  return bResult;
}
