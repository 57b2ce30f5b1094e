/*
 * Sets up and frees what every provider shares: labels, categories, schedules, custom properties,
 * the notification connection and the link its copies hold. It also creates events and patterns
 * bound to the provider, gives them temporary IDs when they have none, and switches the day cache
 * on and off. The storage primitives at the end are neutral defaults for a concrete provider to
 * override.
 */
#include "xtp/calendar/model/XTPCalendarData.h"

#include <new>

#include "xtp/calendar/model/XTPCalendarCustomProperties.h"
#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/calendar/model/XTPCalendarEventCategory.h"
#include "xtp/calendar/model/XTPCalendarEventLabel.h"
#include "xtp/calendar/model/XTPCalendarEvents.h"
#include "xtp/calendar/model/XTPCalendarMemoryDataProvider.h"
#include "xtp/calendar/model/XTPCalendarOptions.h"
#include "xtp/calendar/model/XTPCalendarRecurrencePattern.h"
#include "xtp/calendar/model/XTPCalendarSchedules.h"
#include "xtp/common/XTPCalendarUtils.h"
#include "xtp/common/XTPNotifyConnection.h"

IMPLEMENT_DYNAMIC(CXTPCalendarData, CCmdTarget)

DWORD CXTPCalendarData::s_dwNextFreeTempID = 0xFFFFFFFF;
// A cache store is a provider too, so a calendar with its cache on counts as two.
LONG CXTPCalendarData::s_nLive = 0;

// An atomic read: the exchange writes 0 only where 0 already stands.
LONG CXTPCalendarData::GetLiveCount() { return ::InterlockedCompareExchange(&s_nLive, 0, 0); }

namespace {

// MFC's operator new throws a CMemoryException pointer, which has to be deleted, and the standard
// one throws bad_alloc. Either ends as null, which SetCacheMode takes as no cache.
CXTPCalendarData* NewMemoryStore() {
  try {
    return new CXTPCalendarMemoryDataProvider();
  } catch (CMemoryException* e) {
    e->Delete();
  } catch (const std::bad_alloc&) {
  }
  return nullptr;
}

}  // namespace

CXTPCalendarData::CXTPCalendarData()
    : m_bOwnerScheduleCheck(FALSE),
      m_bOpened(FALSE),
      m_pConnection(nullptr),
      m_bNotificationsMuted(FALSE),
      m_bKeepModificationTimes(FALSE),
      m_pLabels(nullptr),
      m_pEventCategories(nullptr),
      m_pCustomProperties(nullptr),
      m_nProviderType(xtpCalendarDataProviderUnknown),
      m_pCalendarOptions(nullptr),
      m_pLink(nullptr) {
  m_pLink = new CXTPCalendarDataLink(this);
  m_pConnection = new CXTPNotifyConnection();
  m_pLabels = new CXTPCalendarEventLabels();
  m_pLabels->InitDefaultValues();
  m_pCustomProperties = new CXTPCalendarCustomProperties();
  m_pSchedules = new CXTPCalendarSchedules();
  m_pEventCategories = new CXTPCalendarEventCategories();
  ::InterlockedIncrement(&s_nLive);
}

CXTPCalendarData::~CXTPCalendarData() {
  ::InterlockedDecrement(&s_nLive);
  // Cleared before the release because copies that outlive the provider may still hold the link;
  // they then find no provider behind it.
  m_pLink->Clear();
  m_pLink->Release();
  if (m_pCalendarOptions) {
    CXTPCalendarOptions* pOptions = m_pCalendarOptions;
    m_pCalendarOptions = nullptr;
    // The options may have been given another provider since, so their pointer is cut only while
    // it still names this one. Both directions are cut before the release, which may destroy the
    // options.
    if (pOptions->m_pDataProvider == this) pOptions->m_pDataProvider = nullptr;
    pOptions->InternalRelease();
  }
  if (m_pLabels) m_pLabels->InternalRelease();
  if (m_pConnection) m_pConnection->InternalRelease();
  if (m_pCustomProperties) m_pCustomProperties->InternalRelease();
  if (m_pSchedules) m_pSchedules->InternalRelease();
  if (m_pEventCategories) m_pEventCategories->InternalRelease();
}

BOOL CXTPCalendarData::Open() {
  m_bOpened = TRUE;
  return TRUE;
}

// The qualified call bypasses virtual dispatch: an Open overridden in a derived provider is not
// run from here.
BOOL CXTPCalendarData::Create() { return CXTPCalendarData::Open(); }

BOOL CXTPCalendarData::Save() { return TRUE; }

void CXTPCalendarData::Close() {
  // This also sets the cache mode to 0, so a provider opened again works without a cache until
  // SetCacheMode is called.
  m_cache.Reset();
  m_bOpened = FALSE;
}

DWORD CXTPCalendarData::GetNextFreeTempID() {
  // Once 1 has been handed out the counter stands at 0; the next call then returns 0xFFFFFFFF and
  // leaves 0xFFFFFFFE.
  if (s_dwNextFreeTempID == 0) s_dwNextFreeTempID = 0xFFFFFFFF;
  return s_dwNextFreeTempID--;
}

void CXTPCalendarData::SetNextFreeTempID(DWORD dwNextID) { s_dwNextFreeTempID = dwNextID; }

CXTPCalendarEventPtr CXTPCalendarData::NewEvent(DWORD dwEventID) {
  CXTPCalendarEvent* pEvent = nullptr;
  try {
    pEvent = CXTPCalendarEvent::TakeNewEventIsCopy()
                 ? new CXTPCalendarEvent(this, CXTPCalendarEvent::CFilledFromCopy())
                 : new CXTPCalendarEvent(this);
  } catch (CMemoryException* e) {
    e->Delete();
  } catch (const std::bad_alloc&) {
  }
  // One returned holder: a copy of it would cost two locked operations on
  // every event a day read copies.
  CXTPCalendarEventPtr ptrEvent(pEvent);
  // Whichever constructor ran, the ID is set here. A failed allocation uses up no temporary ID.
  if (ptrEvent) ptrEvent->SetEventID(dwEventID ? dwEventID : GetNextFreeTempID());
  return ptrEvent;
}

CXTPCalendarRecurrencePatternPtr CXTPCalendarData::NewRecurrencePattern(DWORD dwPatternID) {
  CXTPCalendarRecurrencePattern* pPattern = nullptr;
  try {
    pPattern = new CXTPCalendarRecurrencePattern(this);
  } catch (CMemoryException* e) {
    e->Delete();
    return CXTPCalendarRecurrencePatternPtr();
  } catch (const std::bad_alloc&) {
    return CXTPCalendarRecurrencePatternPtr();
  }
  CXTPCalendarRecurrencePatternPtr ptrPattern(pPattern);
  ptrPattern->SetPatternID(dwPatternID ? dwPatternID : GetNextFreeTempID());
  return ptrPattern;
}

void CXTPCalendarData::SetLabels(CXTPCalendarEventLabels* pLabels) {
  if (!pLabels) return;
  // The new reference comes first: if the same list is set again, releasing it first could destroy
  // it.
  pLabels->InternalAddRef();
  if (m_pLabels) m_pLabels->InternalRelease();
  m_pLabels = pLabels;
  m_pLabels->m_bDefaultValues = FALSE;
}

void CXTPCalendarData::SetConnectionString(LPCWSTR pcszConnectionString) {
  if (pcszConnectionString) m_strConnectionString = pcszConnectionString;
}

// For example, "Mode=1;Data Source='C:\Cal.dat';X=2" is lower-cased and cut to "'c:\cal.dat';x=2",
// and the quotes then reduce it to "c:\cal.dat".
CString CXTPCalendarData::GetDataSource() const {
  if (m_strConnectionString.IsEmpty()) return CString();
  CString strLower = m_strConnectionString;
  strLower.MakeLower();
  static const wchar_t kKey[] = L"data source=";
  const int nKey = strLower.Find(kKey);
  if (nKey < 0) return strLower;
  CString strValue = strLower.Mid(nKey + static_cast<int>(wcslen(kKey)));
  if (strValue.IsEmpty()) return CString();
  const wchar_t chFirst = strValue[0];
  // A length above 2 leaves room for text between two quotes; a shorter value is returned with its
  // quotes.
  if ((chFirst == L'\'' || chFirst == L'"') && strValue.GetLength() > 2) {
    strValue = strValue.Mid(1);
    // The search runs after the opening quote is gone, so it finds the closing one. Without a
    // closing quote the rest is kept.
    const int nClose = strValue.Find(chFirst);
    if (nClose >= 0) strValue = strValue.Left(nClose);
  }
  return strValue;
}

void CXTPCalendarData::SendNotification(DWORD dwNotifyCode, WPARAM wParam, LPARAM lParam) {
  if (m_pConnection && !m_bNotificationsMuted)
    m_pConnection->SendEvent(dwNotifyCode, wParam, lParam);
}

BOOL CXTPCalendarData::OnTimeZoneChanged() { return FALSE; }

BOOL CXTPCalendarData::IsEventExists(CXTPCalendarData* pDataProvider, CXTPCalendarEvent* pEvent) {
  if (!pDataProvider || !pEvent) return FALSE;
  // Every recurring state, a master's included, is looked up by pattern ID, whereas IsEventCached
  // looks a master up by its event ID.
  if (pEvent->GetRecurrenceState() != xtpCalendarRecurrenceNotRecurring)
    return pDataProvider->GetRecurrencePattern(pEvent->GetRecurrencePatternID()) != nullptr;
  return pDataProvider->GetEvent(pEvent->GetEventID()) != nullptr;
}

// --- Cache settings ---

void CXTPCalendarData::SetCacheMode(int eCacheMode, CXTPCalendarData* pCacheDataProvider) {
  if (eCacheMode == 0) {
    m_cache.Reset();
    return;
  }
  // Without a store, the given one is used or a memory store is created. With one, a given store
  // replaces it, and null keeps it.
  if (!m_cache.m_pCacheDP) {
    m_cache.m_pCacheDP = pCacheDataProvider ? pCacheDataProvider : NewMemoryStore();
  } else if (pCacheDataProvider) {
    m_cache.Reset();
    m_cache.m_pCacheDP = pCacheDataProvider;
  }
  // When no store could be created the mode stays 0.
  if (!m_cache.m_pCacheDP) return;
  if (!m_cache.m_pCacheDP->IsOpen()) m_cache.m_pCacheDP->Open();
  m_cache.m_pCacheDP->RemoveAllEvents();
  // The day marks must go together with the events, or an emptied store would pass for days
  // without events. Reset does not drop them, so marks from an earlier store end here too.
  m_cache.m_mapIsDayInCache.RemoveAll();
  // Set last, because the Reset above puts the mode back to 0. IsOn looks at the low four bits
  // only.
  m_cache.m_eCacheMode = eCacheMode;
}

void CXTPCalendarData::ClearCache() { m_cache.Clear(); }

// --- The storage primitives of the base: nothing is stored ---

CXTPCalendarEventsPtr CXTPCalendarData::StoreReadDayEvents(COleDateTime /*dtDay*/) {
  // Null, unlike an empty list, says that nothing was read; AddDayEvents marks no day for it.
  return CXTPCalendarEventsPtr();
}

void CXTPCalendarData::StoreRemoveAll() {}

CXTPCalendarEventPtr CXTPCalendarData::StoreReadEvent(DWORD /*dwEventID*/) {
  return CXTPCalendarEventPtr();
}

CXTPCalendarRecurrencePatternPtr CXTPCalendarData::StoreReadPattern(DWORD /*dwPatternID*/) {
  return CXTPCalendarRecurrencePatternPtr();
}

BOOL CXTPCalendarData::StoreCreateEvent(CXTPCalendarEvent* /*pEvent*/, DWORD& /*rdwNewEventID*/) {
  // The ID argument is left untouched, so the caller has to fill it with the event's present ID
  // beforehand.
  return TRUE;
}

BOOL CXTPCalendarData::StoreUpdateEvent(CXTPCalendarEvent* /*pEvent*/) { return TRUE; }

BOOL CXTPCalendarData::StoreDeleteEvent(CXTPCalendarEvent* /*pEvent*/) { return TRUE; }

BOOL CXTPCalendarData::StoreCreatePattern(CXTPCalendarRecurrencePattern* /*pPattern*/,
                                          DWORD& /*rdwNewPatternID*/) {
  return TRUE;
}

BOOL CXTPCalendarData::StoreUpdatePattern(CXTPCalendarRecurrencePattern* /*pPattern*/) {
  return TRUE;
}

BOOL CXTPCalendarData::StoreDeletePattern(CXTPCalendarRecurrencePattern* /*pPattern*/) {
  return TRUE;
}

CXTPCalendarEventsPtr CXTPCalendarData::StoreReadEventsInPeriod(COleDateTime /*dtFrom*/,
                                                                COleDateTimeSpan /*spPeriod*/) {
  return CXTPCalendarEventsPtr();
}

CXTPCalendarEventsPtr CXTPCalendarData::StoreReadAllEvents() { return CXTPCalendarEventsPtr(); }
