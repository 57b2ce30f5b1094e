#include "xtp/calendar/model/XTPCalendarRecurrencePattern.h"

#include "xtp/calendar/model/XTPCalendarData.h"

IMPLEMENT_DYNAMIC(CXTPCalendarRecurrencePattern, CCmdTarget)

CXTPCalendarRecurrencePattern::CXTPCalendarRecurrencePattern(CXTPCalendarData* pDataProvider)
    : m_pDataProvider(pDataProvider), m_dwPatternID(0), m_dwMasterEventID(0) {
  if (m_pDataProvider) m_pDataProvider->InternalAddRef();
}

CXTPCalendarRecurrencePattern::~CXTPCalendarRecurrencePattern() {
  if (m_pDataProvider) m_pDataProvider->InternalRelease();
}
