/*
 * Files events already read in a second provider and remembers which days were read in full.
 * AddDayEvents files a day's events and then marks the day; AddEvent alone marks nothing, so a
 * filed event does not mean that its day is complete. Series are filed once, through their master.
 */
#include "xtp/calendar/model/XTPCalendarData.h"
#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/calendar/model/XTPCalendarEvents.h"
#include "xtp/calendar/model/XTPCalendarRecurrencePattern.h"

namespace {

// The key of a day: its value truncated toward zero.
DWORD DayKey(const COleDateTime& dtDay) {
  // The time of day drops out: 45000.25 and 45000.75 both give 45000. Truncation also suits days
  // before the epoch, where -1.25 is 6:00 on day -1; the step through long keeps such negative
  // values defined.
  return static_cast<DWORD>(static_cast<long>(static_cast<DATE>(dtDay)));
}

}  // namespace

CXTPCalendarData::CXTPDPCache::CXTPDPCache() : m_pCacheDP(nullptr), m_eCacheMode(0) {
  m_mapIsDayInCache.InitHashTable(1021, FALSE);
}

CXTPCalendarData::CXTPDPCache::~CXTPDPCache() { Reset(); }

BOOL CXTPCalendarData::CXTPDPCache::IsDayCached(COleDateTime dtDay) {
  BOOL bCached = FALSE;
  return m_mapIsDayInCache.Lookup(DayKey(dtDay), bCached) && bCached;
}

void CXTPCalendarData::CXTPDPCache::SetDayCached(COleDateTime dtDay, BOOL bCached) {
  // Only TRUE is ever stored; a day that is no longer cached loses its key.
  if (bCached)
    m_mapIsDayInCache.SetAt(DayKey(dtDay), TRUE);
  else
    m_mapIsDayInCache.RemoveKey(DayKey(dtDay));
}

BOOL CXTPCalendarData::CXTPDPCache::IsEventCached(CXTPCalendarEvent* pEvent) {
  if (!pEvent || !m_pCacheDP) return FALSE;
  const int nState = pEvent->GetRecurrenceState();
  // Occurrences and exceptions are not filed under their own IDs, so their pattern stands for
  // them.
  if (nState == xtpCalendarRecurrenceOccurrence || nState == xtpCalendarRecurrenceException)
    return m_pCacheDP->GetRecurrencePattern(pEvent->GetRecurrencePatternID()) != nullptr;
  return m_pCacheDP->GetEvent(pEvent->GetEventID()) != nullptr;
}

void CXTPCalendarData::CXTPDPCache::AddDayEvents(CXTPCalendarEvents* pEvents, COleDateTime dtDay) {
  // Null leaves the day unmarked, while an empty list marks it as a day without events.
  if (!pEvents) return;
  for (int i = 0; i < pEvents->GetCount(); ++i) AddEvent(pEvents->GetAt(i));
  SetDayCached(dtDay, TRUE);
}

void CXTPCalendarData::CXTPDPCache::AddEvent(CXTPCalendarEvent* pEvent) {
  if (!pEvent || !m_pCacheDP) return;
  const int nState = pEvent->GetRecurrenceState();
  if (nState == xtpCalendarRecurrenceOccurrence || nState == xtpCalendarRecurrenceException) {
    // A store that expands its series hands out occurrences only; the
    // series is filed through its pattern, else a cached day would lose it.
    if (m_pCacheDP->GetRecurrencePattern(pEvent->GetRecurrencePatternID())) return;
    CXTPCalendarRecurrencePatternPtr ptrPattern = pEvent->GetRecurrencePattern();
    if (ptrPattern) AddPattern(ptrPattern);
    return;
  }
  // An event already filed under this ID stays as it is and is not refreshed.
  if (m_pCacheDP->GetEvent(pEvent->GetEventID())) return;
  m_pCacheDP->AddEvent(pEvent);
}

void CXTPCalendarData::CXTPDPCache::AddPattern(CXTPCalendarRecurrencePattern* pPattern) {
  if (!pPattern || !m_pCacheDP) return;
  if (m_pCacheDP->GetRecurrencePattern(pPattern->GetPatternID())) return;
  CXTPCalendarEventPtr ptrMaster = pPattern->GetMasterEvent();
  // AddEvent stores an event's pattern with it, so adding the master files the whole series.
  if (ptrMaster && !m_pCacheDP->GetEvent(ptrMaster->GetEventID())) m_pCacheDP->AddEvent(ptrMaster);
}

void CXTPCalendarData::CXTPDPCache::Reset() {
  if (m_pCacheDP) {
    CXTPCalendarData* pStore = m_pCacheDP;
    // Cleared before the store is closed and released, so a call that comes back here meanwhile
    // finds no store. The release gives up the reference that SetCacheMode took over.
    m_pCacheDP = nullptr;
    if (pStore->IsOpen()) pStore->Close();
    pStore->InternalRelease();
  }
  m_eCacheMode = 0;
}

void CXTPCalendarData::CXTPDPCache::Clear() {
  if (m_pCacheDP) m_pCacheDP->RemoveAllEvents();
  m_mapIsDayInCache.RemoveAll();
}
