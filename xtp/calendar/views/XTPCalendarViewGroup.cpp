#include "xtp/calendar/views/XTPCalendarViewGroup.h"

#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/calendar/model/XTPCalendarResources.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarView.h"

IMPLEMENT_DYNAMIC(CXTPCalendarViewGroup, CXTPCalendarWMHandler)

CXTPCalendarViewGroup::CXTPCalendarViewGroup(CXTPCalendarViewDay* pViewDay)
    : m_pViewDay(pViewDay),
      m_pViewEvents(new CXTPCalendarViewEvents()),
      m_pResources(new CXTPCalendarResources()) {
  m_rcGroup.SetRectEmpty();
  m_rcGroupHeader.SetRectEmpty();
}

CXTPCalendarViewGroup::~CXTPCalendarViewGroup() {
  m_pViewEvents->InternalRelease();
  m_pResources->InternalRelease();
}

int CXTPCalendarViewGroup::GetChildHandlersCount() { return GetViewEventsCount(); }

CXTPCalendarWMHandler* CXTPCalendarViewGroup::GetChildHandlerAt(int nIndex) {
  return GetViewEvent_(nIndex);
}

int CXTPCalendarViewGroup::GetViewEventsCount() const { return m_pViewEvents->GetCount(); }

CXTPCalendarViewEvent* CXTPCalendarViewGroup::GetViewEvent_(int nIndex) const {
  if (nIndex < 0 || nIndex >= GetViewEventsCount()) return nullptr;
  return m_pViewEvents->GetAt(nIndex);
}

void CXTPCalendarViewGroup::AddViewEvent(CXTPCalendarViewEvent* pViewEvent) {
  m_pViewEvents->Add(pViewEvent);
}
