#include "xtp/calendar/views/XTPCalendarViewDay.h"

#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/calendar/model/XTPCalendarResources.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarView.h"

IMPLEMENT_DYNAMIC(CXTPCalendarViewDay, CXTPCalendarWMHandler)

CXTPCalendarViewDay::CXTPCalendarViewDay(CXTPCalendarView* pView)
    : m_nFurther(0), m_pResources(nullptr), m_pView(pView) {
  m_rcDay.SetRectEmpty();
  m_rcHeader.SetRectEmpty();
  m_rcFurther.SetRectEmpty();
  m_dtDate.SetStatus(COleDateTime::null);
}

CXTPCalendarViewDay::~CXTPCalendarViewDay() {
  if (m_pResources) m_pResources->InternalRelease();
}

int CXTPCalendarViewDay::GetChildHandlersCount() { return GetViewGroupsCount(); }

CXTPCalendarWMHandler* CXTPCalendarViewDay::GetChildHandlerAt(int nIndex) {
  return GetViewGroup_(nIndex);
}

void CXTPCalendarViewDay::AdjustLayout(CDC* /*pDC*/, const CRect& rcDay) {
  m_rcDay = rcDay;
  m_rcHeader.SetRectEmpty();
  m_rcFurther = CRect(rcDay.right, rcDay.bottom, rcDay.right, rcDay.bottom);
  m_nFurther = 0;
}

void CXTPCalendarViewDay::NotifyPrePopulate() {
  if (CXTPCalendarControl* pControl = GetCalendarControl())
    pControl->SendNotification(XTP_NC_CALENDAR_PREPOPULATE_DAY, reinterpret_cast<WPARAM>(this), 0);
}

CXTPCalendarResources* CXTPCalendarViewDay::GetResources() const {
  if (m_pResources) return m_pResources;
  return m_pView ? m_pView->GetResources() : nullptr;
}

CXTPCalendarControl* CXTPCalendarViewDay::GetCalendarControl() const {
  return m_pView ? m_pView->GetCalendarControl() : nullptr;
}

int CXTPCalendarViewDay::GetViewGroupsCount() const { return m_arViewGroups.GetCount(); }

CXTPCalendarViewGroup* CXTPCalendarViewDay::GetViewGroup_(int nIndex) const {
  if (nIndex < 0 || nIndex >= GetViewGroupsCount()) return nullptr;
  return m_arViewGroups.GetAt(nIndex);
}

void CXTPCalendarViewDay::AddViewGroup(CXTPCalendarViewGroup* pGroup) { m_arViewGroups.Add(pGroup); }
