#include "xtp/calendar/model/XTPCalendarData.h"

#include <new>

#include "xtp/calendar/model/XTPCalendarCustomProperties.h"
#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/calendar/model/XTPCalendarEventCategory.h"
#include "xtp/calendar/model/XTPCalendarEventLabel.h"
#include "xtp/calendar/model/XTPCalendarEvents.h"
#include "xtp/calendar/model/XTPCalendarRecurrencePattern.h"

IMPLEMENT_DYNAMIC(CXTPCalendarData, CCmdTarget)

DWORD CXTPCalendarData::s_dwNextFreeTempID = 0xFFFFFFFF;

CXTPCalendarData::CXTPCalendarData()
    : m_bOpened(FALSE), m_pLabels(nullptr), m_pCustomProperties(nullptr),
      m_pEventCategories(nullptr), m_nProviderType(0) {
  m_pLabels = new CXTPCalendarEventLabels();
  m_pLabels->InitDefaultValues();
  m_pCustomProperties = new CXTPCalendarCustomProperties();
  m_pEventCategories = new CXTPCalendarEventCategories();
}

CXTPCalendarData::~CXTPCalendarData() {
  if (m_pLabels) m_pLabels->InternalRelease();
  if (m_pCustomProperties) m_pCustomProperties->InternalRelease();
  if (m_pEventCategories) m_pEventCategories->InternalRelease();
}

BOOL CXTPCalendarData::Open() {
  m_bOpened = TRUE;
  return TRUE;
}

void CXTPCalendarData::Close() { m_bOpened = FALSE; }

DWORD CXTPCalendarData::GetNextFreeTempID() {
  if (s_dwNextFreeTempID == 0) s_dwNextFreeTempID = 0xFFFFFFFF;
  return s_dwNextFreeTempID--;
}

void CXTPCalendarData::SetNextFreeTempID(DWORD dwNextID) { s_dwNextFreeTempID = dwNextID; }

CXTPCalendarEventPtr CXTPCalendarData::NewEvent(DWORD dwEventID) {
  CXTPCalendarEvent* pEvent = nullptr;
  try {
    pEvent = new CXTPCalendarEvent(this);
  } catch (CMemoryException* e) {
    e->Delete();
    return CXTPCalendarEventPtr();
  } catch (const std::bad_alloc&) {
    return CXTPCalendarEventPtr();
  }
  CXTPCalendarEventPtr ptrEvent(pEvent);
  ptrEvent->SetEventID(dwEventID ? dwEventID : GetNextFreeTempID());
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

CXTPCalendarEventPtr CXTPCalendarData::GetEvent(DWORD dwEventID) {
  if (!m_bOpened) return CXTPCalendarEventPtr();
  return StoreReadEvent(dwEventID);
}

CXTPCalendarRecurrencePatternPtr CXTPCalendarData::GetRecurrencePattern(DWORD dwPatternID) {
  if (!m_bOpened) return CXTPCalendarRecurrencePatternPtr();
  return StoreReadPattern(dwPatternID);
}

void CXTPCalendarData::SetLabels(CXTPCalendarEventLabels* pLabels) {
  if (!pLabels) return;
  pLabels->InternalAddRef();
  if (m_pLabels) m_pLabels->InternalRelease();
  m_pLabels = pLabels;
  m_pLabels->m_bDefaultValues = FALSE;
}

CXTPCalendarEventsPtr CXTPCalendarData::StoreReadDayEvents(COleDateTime dtDay) {
  return CXTPCalendarEventsPtr();
}

void CXTPCalendarData::StoreRemoveAll() {}

CXTPCalendarEventPtr CXTPCalendarData::StoreReadEvent(DWORD dwEventID) {
  return CXTPCalendarEventPtr();
}

CXTPCalendarRecurrencePatternPtr CXTPCalendarData::StoreReadPattern(DWORD dwPatternID) {
  return CXTPCalendarRecurrencePatternPtr();
}

BOOL CXTPCalendarData::StoreCreateEvent(CXTPCalendarEvent* pEvent, DWORD& rdwNewEventID) {
  return TRUE;
}

BOOL CXTPCalendarData::StoreUpdateEvent(CXTPCalendarEvent* pEvent) { return TRUE; }

BOOL CXTPCalendarData::StoreDeleteEvent(CXTPCalendarEvent* pEvent) { return TRUE; }

BOOL CXTPCalendarData::StoreCreatePattern(CXTPCalendarRecurrencePattern* pPattern,
                                          DWORD& rdwNewPatternID) {
  return TRUE;
}

BOOL CXTPCalendarData::StoreUpdatePattern(CXTPCalendarRecurrencePattern* pPattern) { return TRUE; }

BOOL CXTPCalendarData::StoreDeletePattern(CXTPCalendarRecurrencePattern* pPattern) { return TRUE; }

CXTPCalendarEventsPtr CXTPCalendarData::StoreReadEventsInPeriod(COleDateTime dtFrom,
                                                               COleDateTimeSpan spPeriod) {
  return CXTPCalendarEventsPtr();
}

CXTPCalendarEventsPtr CXTPCalendarData::StoreReadAllEvents() { return CXTPCalendarEventsPtr(); }
