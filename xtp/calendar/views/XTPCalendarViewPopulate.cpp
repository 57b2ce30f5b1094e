// The view base's population from the data, its hit testing and its answer
// to the data provider's change notifications.
#include <algorithm>
#include <cmath>

#include "xtp/calendar/model/XTPCalendarData.h"
#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/calendar/model/XTPCalendarEvents.h"
#include "xtp/calendar/model/XTPCalendarOptions.h"
#include "xtp/calendar/model/XTPCalendarResources.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarPainter.h"
#include "xtp/calendar/views/XTPCalendarView.h"
#include "xtp/calendar/views/XTPCalendarViewDay.h"
#include "xtp/calendar/views/XTPCalendarViewEvent.h"
#include "xtp/calendar/views/XTPCalendarViewGroup.h"
#include "xtp/common/XTPCalendarUtils.h"

namespace {

// Two null dates count as the same day here; any other pair is left to IsEqual.
BOOL IsSameDate(const COleDateTime& a, const COleDateTime& b) {
  if (a.GetStatus() == COleDateTime::null && b.GetStatus() == COleDateTime::null) return TRUE;
  return CXTPCalendarUtils::IsEqual(a, b);
}

}  // namespace

// A scale ending after 1.0 runs past midnight, so the hours before its start belong to the day
// before. With a scale from 0.25 to 1.25, 02:00 on the 11th less six hours is 20:00 on the 10th,
// so the 10th is returned. All-day events keep their calendar day.
COleDateTime CXTPCalendarView::GetDayOfTime(COleDateTime dt, BOOL bAllDay) const {
  CXTPCalendarOptions* pOptions = m_pControl ? m_pControl->GetCalendarOptions() : nullptr;
  if (pOptions && pOptions->dtScaleMaxTime.m_dt > 1.0 && !bAllDay)
    dt -= COleDateTimeSpan(pOptions->dtScaleMinTime.m_dt);
  return CXTPCalendarUtils::ResetTime(dt);
}

// Settles a pending or open edit, fills the days, then carries the pending edit and the selection
// over to the new boxes.
void CXTPCalendarView::Populate() {
  // A click's edit still waiting for its timer has no editor to end: it
  // goes on with the event's new box.
  CXTPCalendarEventPtr ptrPending;
  COleDateTime dtPendingDay;
  if (m_nTimerID_StartEditSubject && m_ptrEditingViewEvent && m_ptrEditingViewEvent->GetEvent()) {
    ptrPending = CXTPCalendarEventPtr(m_ptrEditingViewEvent->GetEvent(), TRUE);
    CXTPCalendarViewGroup* pGroup = m_ptrEditingViewEvent->GetViewGroup_();
    CXTPCalendarViewDay* pDay = pGroup ? pGroup->GetViewDay() : nullptr;
    // The day is remembered because an event of several days has a box on more than one; the start
    // time stands in when the box has no day.
    dtPendingDay = pDay ? pDay->GetDayDate() : ptrPending->GetStartTime();
    m_ptrEditingViewEvent = nullptr;
  } else if (IsEditingSubject()) {
    EndEditSubject(1, TRUE);
  }
  for (int i = 0; i < GetViewDayCount(); ++i) {
    CXTPCalendarViewDay* pDay = GetViewDay_(i);
    if (pDay) pDay->Populate(GetViewDayDate(i));
  }
  if (ptrPending) {
    CXTPCalendarViewEvent* pBox = FindViewEvent(ptrPending.GetInterfacePtr(), dtPendingDay);
    if (pBox)
      m_ptrEditingViewEvent = CXTPCalendarViewEventPtr(pBox, TRUE);
    else
      KillStartEditTimer();
  }
  if (!m_pSelectedEvents) return;
  // The old boxes stay alive in the copy while the new ones are selected.
  CXTPCalendarViewEventsPtr ptrSelected = GetSelectedEvents();
  // A list of its own is needed because m_pSelectedEvents is emptied and refilled below.
  // SelectEvent matches by event, not by box, so it finds the new boxes.
  CXTPCalendarViewEvents* pOld = new CXTPCalendarViewEvents();
  pOld->Append(ptrSelected ? ptrSelected.GetInterfacePtr() : m_pSelectedEvents);
  m_pSelectedEvents->RemoveAll();
  for (int i = 0; i < pOld->GetCount(); ++i) {
    CXTPCalendarViewEvent* pViewEvent = pOld->GetAt(i);
    if (pViewEvent && pViewEvent->GetEvent()) SelectEvent(pViewEvent->GetEvent(), TRUE);
  }
  // Releases the list made with new above, and with it its hold on the old boxes.
  pOld->InternalRelease();
}

// Gives the day's events as the running drag would leave them: the original is taken out of the
// list when moving, and the copy is added on the days it covers. Without a resource the list is
// empty and the drag is ignored.
CXTPCalendarEventsPtr CXTPCalendarView::RetrieveDayEvents(CXTPCalendarResource* pResource,
                                                          COleDateTime dtDay) {
  dtDay = CXTPCalendarUtils::ResetTime(dtDay);
  CXTPCalendarEventsPtr ptrEvents =
      pResource ? pResource->RetrieveDayEvents(dtDay) : CXTPCalendarEventsPtr(new CXTPCalendarEvents());
  CXTPCalendarEvent* pCopy = GetDraggingEventNew();
  if (!pCopy || !ptrEvents || !pResource) return ptrEvents;

  const BOOL bCopy = GetDraggingMode() == 1;
  const COleDateTime dtStartDay = GetDayOfTime(pCopy->GetStartTime(), pCopy->IsAllDayEvent());
  const COleDateTime dtEndDay = GetDayOfTime(pCopy->GetEndTime(), pCopy->IsAllDayEvent());
  // The copy appears just under a resource that has its provider and its schedule.
  const BOOL bShownHere = pCopy->GetDataProvider() == pResource->GetDataProvider() &&
                          pResource->ExistsScheduleID(pCopy->GetScheduleID(), TRUE);
  CXTPCalendarEvent* pOrig = GetDraggingEventOrig();
  if (!bCopy && pOrig) {
    // Counted down because RemoveAt shifts the entries behind it.
    for (int i = ptrEvents->GetCount() - 1; i >= 0; --i) {
      CXTPCalendarEvent* pEvent = ptrEvents->GetAt(i);
      if (pEvent && pEvent->GetDataProvider() == pOrig->GetDataProvider() &&
          pEvent->IsEqualIDs(pOrig) && pEvent->GetScheduleID() == pOrig->GetScheduleID())
        ptrEvents->RemoveAt(i);
    }
  }
  // Both ends count: a copy from 22:00 on the 9th to 03:00 on the 11th is added on the 9th, 10th
  // and 11th with a scale that ends at midnight.
  const BOOL bFromStart = dtDay > dtStartDay || IsSameDate(dtDay, dtStartDay);
  const BOOL bToEnd = dtDay < dtEndDay || IsSameDate(dtDay, dtEndDay);
  if (bFromStart && bToEnd && bShownHere) ptrEvents->Add(pCopy);
  return ptrEvents;
}

CXTPCalendarViewDay* CXTPCalendarView::GetViewDayByDate(const COleDateTime& dt) const {
  const int nCount = GetViewDayCount();
  if (nCount <= 0) return nullptr;
  const COleDateTime dtDay = CXTPCalendarUtils::ResetTime(dt);
  const double dDays = static_cast<double>(dtDay - CXTPCalendarUtils::ResetTime(GetViewDayDate(0)));
  // Limited as a double first, since converting one outside the range of int is undefined. Then
  // the index is held within the view: with seven days from the 10th, the 12th gives 2, the 20th
  // gives 6 and the 5th gives 0.
  int nIndex = static_cast<int>(std::max(-1.0e9, std::min(dDays, 1.0e9)));
  nIndex = std::max(0, std::min(nIndex, nCount - 1));
  return GetViewDay_(nIndex);
}

BOOL CXTPCalendarView::HitTestEx(CPoint pt, XTP_CALENDAR_HITTESTINFO* pHitTest) {
  if (!pHitTest) return FALSE;
  // The theme's previous/next-event buttons are drawn over the days.
  CXTPCalendarPainter* pTheme = GetTheme();
  // The result is reset first so that no day, group or event from an earlier test stays beside the
  // button's code.
  if (const int nCode = pTheme ? pTheme->HitTestPrevNextEventButtons(pt) : 0) {
    *pHitTest = XTP_CALENDAR_HITTESTINFO();
    pHitTest->uHitCode = static_cast<UINT>(nCode);
    pHitTest->ptHit = pt;
    return TRUE;
  }
  for (int i = 0; i < GetViewDayCount(); ++i) {
    CXTPCalendarViewDay* pDay = GetViewDay_(i);
    if (pDay && pDay->HitTestEx(pt, pHitTest)) {
      pHitTest->pViewDay = pDay;
      pHitTest->nDay = i;
      return TRUE;
    }
  }
  return FALSE;
}

// Hits without a valid date count as different even from themselves. The pointers are compared but
// not followed, so a stored hit may outlast its boxes.
BOOL CXTPCalendarView::IsHitInfoEqual(const XTP_CALENDAR_HITTESTINFO& a,
                                      const XTP_CALENDAR_HITTESTINFO& b) const {
  if (a.dt.GetStatus() != b.dt.GetStatus() || a.dt.GetStatus() != COleDateTime::valid) return FALSE;
  if (std::fabs(static_cast<double>(a.dt - b.dt)) > CXTPCalendarUtils::kHalfSecond) return FALSE;
  return a.pViewDay == b.pViewDay && a.pViewGroup == b.pViewGroup &&
         a.pViewEvent == b.pViewEvent && a.uHitCode == b.uHitCode &&
         a.bTimePartValid == b.bTimePartValid && a.nDay == b.nDay && a.nGroup == b.nGroup &&
         a.nEvent == b.nEvent;
}

BOOL CXTPCalendarView::IsTodayVisible() const {
  // The current time goes through the same shift as events, so shortly after midnight "today" can
  // still be the day before.
  const COleDateTime dtToday = GetDayOfTime(CXTPCalendarUtils::GetCurrentTime(), FALSE);
  for (int i = 0; i < GetViewDayCount(); ++i) {
    const COleDateTime dtDay = GetViewDayDate(i);
    if (dtDay.GetStatus() != COleDateTime::null && CXTPCalendarUtils::IsEqual(dtDay, dtToday))
      return TRUE;
  }
  return FALSE;
}

int CXTPCalendarView::IsEventChangeVisible(DWORD nCode, CXTPCalendarEvent* pEvent) {
  if (!pEvent || (nCode != XTP_NC_CALENDAREVENTWASADDED && nCode != XTP_NC_CALENDAREVENTWASDELETED &&
                  nCode != XTP_NC_CALENDAREVENTWASCHANGED))
    return 0;
  const int nDays = GetViewDayCount();
  const COleDateTime dtFirst = nDays ? GetViewDayDate(0) : COleDateTime(0.0);
  const COleDateTime dtLast = nDays ? GetViewDayDate(nDays - 1) : COleDateTime(0.0);
  // A change is reported without looking at the dates: the event may have left the shown days, and
  // its old box still has to go.
  if (nCode == XTP_NC_CALENDAREVENTWASCHANGED) return 2;
  // For an added or deleted event, 2 means that it touches the shown days and 0 that it does not.
  // With no days both limits are the date 0.0, so a later event gives 0.
  if (GetDayOfTime(pEvent->GetStartTime(), pEvent->IsAllDayEvent()) > dtLast) return 0;
  if (GetDayOfTime(pEvent->GetEndTime(), pEvent->IsAllDayEvent()) < dtFirst) return 0;
  return 2;
}
