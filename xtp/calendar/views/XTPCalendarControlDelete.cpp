// Deleting events from the window: the host is asked first, events of a
// schedule other than the owner's and "Public" stay, and an occurrence
// asks whether it or its whole series goes.
#include <windows.h>

#include "xtp/calendar/XTPCalendarResourceIds.h"
#include "xtp/calendar/model/XTPCalendarData.h"
#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/calendar/model/XTPCalendarRecurrencePattern.h"
#include "xtp/calendar/model/XTPCalendarSchedules.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarEditOperation.h"
#include "xtp/calendar/views/XTPCalendarOccurSeriesChooseDlg.h"
#include "xtp/calendar/views/XTPCalendarView.h"
#include "xtp/calendar/views/XTPCalendarViewEvent.h"
#include "xtp/calendar/views/XTPCalendarViewGroup.h"
#include "xtp/common/XTPAutoResetValue.h"

// Climbs from the event's box to its group, day and view. A null link on the way leaves pView
// null; bFallBack then decides between the active view and a null result.
CXTPCalendarView* CXTPCalendarControl::FindViewOf(CXTPCalendarViewEvent* pViewEvent,
                                                  BOOL bFallBack) const {
  // Tested first, so an active timeline answers for any box, a null one included, and the climb
  // below is skipped.
  if (m_pActiveView && m_pActiveView->GetViewType() == xtpCalendarTimeLineView)
    return m_pActiveView;
  CXTPCalendarViewGroup* pGroup = pViewEvent ? pViewEvent->GetViewGroup_() : nullptr;
  CXTPCalendarViewDay* pDay = pGroup ? pGroup->GetViewDay() : nullptr;
  CXTPCalendarView* pView = pDay ? pDay->GetView() : nullptr;
  if (!pView && bFallBack) pView = m_pActiveView;
  return pView;
}

// Passes TRUE, so the host is asked about this one event.
BOOL CXTPCalendarControl::DeleteEvent(CXTPCalendarViewEvent* pViewEvent) {
  return DeleteViewEvent(pViewEvent, TRUE);
}

// TRUE means there is nothing more to do for this event, not that it is gone: a refusal by the
// host, a foreign schedule and a cancelled dialog return it too. FALSE means there was no view or
// data, or the delete itself failed, and it ends the loop in DeleteSelectedEvents.
BOOL CXTPCalendarControl::DeleteViewEvent(CXTPCalendarViewEvent* pViewEvent, BOOL bAnnounce) {
  CXTPCalendarView* pView = FindViewOf(pViewEvent, TRUE);
  CXTPCalendarEvent* pEvent = pViewEvent ? pViewEvent->GetEvent() : nullptr;
  CXTPCalendarData* pData = pEvent ? pEvent->GetDataProvider() : nullptr;
  if (!pView || !pData) return FALSE;
  // The box and its event may go with the view's edit or a listener.
  CXTPCalendarViewEventPtr ptrViewEvent(pViewEvent, TRUE);
  CXTPCalendarEventPtr ptrEvent(pEvent, TRUE);
  pView->EndEditSubject(1, FALSE);
  // Ending the edit can already have removed the event. That counts as done, so a loop over a
  // selection goes on.
  if (!pData->IsEventExists(pData, pEvent)) return TRUE;
  // A nonzero answer from the host leaves the event in place.
  if (bAnnounce && m_pActiveView &&
      m_pActiveView->NotifyEditOperation(xtpCalendarEO_DeleteEvent, pViewEvent))
    return TRUE;

  // With an empty owner name or no schedule list the search does not run, both pointers stay null
  // and the event stays.
  if (pData->IsOwnerScheduleCheck()) {
    const CXTPCalendarSchedule* pOwner = nullptr;
    const CXTPCalendarSchedule* pPublic = nullptr;
    CXTPCalendarSchedules* pSchedules = pData->GetSchedules();
    if (!m_strOwnerSchedule.IsEmpty() && pSchedules) {
      for (int i = 0; i < pSchedules->GetCount(); ++i) {
        CXTPCalendarSchedule* pSchedule = pSchedules->GetAt(i);
        if (!pSchedule) continue;
        // Exact names: the owner's schedule is told apart by case too.
        if (!pOwner && pSchedule->GetName() == m_strOwnerSchedule) pOwner = pSchedule;
        // The first schedule of that name wins if two share it.
        if (!pPublic && pSchedule->GetName() == CString(L"Public")) pPublic = pSchedule;
      }
    }
    const UINT uSchedule = pEvent->GetScheduleID();
    // With the owner's schedule 3 and "Public" 7, an event of schedule 5 stays, while one of 3 or
    // 7 goes on to the delete.
    if (!(pOwner && pOwner->GetID() == uSchedule) && !(pPublic && pPublic->GetID() == uSchedule))
      return TRUE;
  }

  // The guard is built with the flag's present value and then set to FALSE, so the flag is off
  // during the dialog and the delete.
  CXTPAutoResetValue<BOOL> noRepopulate(m_bUpdateOnEventChange, m_bUpdateOnEventChange);
  noRepopulate = FALSE;
  if (pEvent->GetRecurrenceState() != xtpCalendarRecurrenceNotRecurring) {
    CXTPCalendarOccurSeriesChooseDlg dlg(this, XTP_IDS_CALENDAR_OCURR_SERIES_DELETE);
    dlg.SetEvent(pEvent);
    dlg.m_bOccur = m_bOccurrenceByDefault;
    // With asking turned off the dialog is not shown and m_bOccur keeps the default set just
    // above.
    if (m_bAskOccurrenceOrSeries && dlg.DoModal() != IDOK) return TRUE;
    if (!dlg.m_bOccur) {
      CXTPCalendarRecurrencePatternPtr ptrPattern = pEvent->GetRecurrencePattern();
      // The series goes by deleting its master event. Without a pattern or a master nothing is
      // deleted and the result is FALSE.
      CXTPCalendarEventPtr ptrMaster = ptrPattern ? ptrPattern->GetMasterEvent()
                                                  : CXTPCalendarEventPtr();
      return ptrMaster ? pData->DeleteEvent(ptrMaster) : FALSE;
    }
  }
  return pData->DeleteEvent(pEvent);
}

// The box passed in serves to find the view and as the target when nothing is selected. No
// fallback view is used here, so outside the timeline a null box gives FALSE.
BOOL CXTPCalendarControl::DeleteSelectedEvents(CXTPCalendarViewEvent* pViewEvent) {
  CXTPCalendarView* pView = FindViewOf(pViewEvent, FALSE);
  if (!pView) return FALSE;
  pView->EndEditSubject(1, FALSE);
  CXTPCalendarViewEventsPtr ptrSelected = pView->GetSelectedEvents();
  // DeleteEvent asks the host itself, so the notification for a whole selection is skipped on this
  // path.
  if (!ptrSelected || ptrSelected->GetCount() == 0) return DeleteEvent(pViewEvent);
  if (m_pActiveView &&
      m_pActiveView->NotifyEditOperation(xtpCalendarEO_DeleteSelectedEvents,
                                         ptrSelected.GetInterfacePtr()))
    return TRUE;
  // The application was asked about the selection as a whole; asking
  // again for each of its events would ask it twice.
  for (int i = 0; i < ptrSelected->GetCount(); ++i)
    if (!DeleteViewEvent(ptrSelected->GetAt(i), FALSE)) return FALSE;
  return TRUE;
}
