#include "xtp/calendar/views/XTPCalendarViewEvent.h"

#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/calendar/model/XTPCalendarResources.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarView.h"

IMPLEMENT_DYNAMIC(CXTPCalendarViewEvent, CXTPCalendarWMHandler)

CXTPCalendarViewEvent::CXTPCalendarViewEvent(CXTPCalendarEvent* pEvent,
                                             CXTPCalendarViewGroup* pViewGroup)
    : m_ptrEvent(pEvent, TRUE), m_pViewGroup(pViewGroup) {
  m_rcEvent.SetRectEmpty();
}

CXTPCalendarViewEvent::~CXTPCalendarViewEvent() = default;

CXTPCalendarView* CXTPCalendarViewEvent::GetView() const {
  CXTPCalendarViewDay* pDay = m_pViewGroup ? m_pViewGroup->GetViewDay() : nullptr;
  return pDay ? pDay->GetView_() : nullptr;
}

CXTPCalendarControl* CXTPCalendarViewEvent::GetCalendarControl() const {
  CXTPCalendarView* pView = GetView();
  return pView ? pView->GetCalendarControl() : nullptr;
}
