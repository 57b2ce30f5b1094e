// The questions the view asks its window's listeners before an edit.
#include <windows.h>

#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarEditOperation.h"
#include "xtp/calendar/views/XTPCalendarView.h"
#include "xtp/calendar/views/XTPCalendarViewEvent.h"

// A single box given as pViewEvent takes the place of any pViewEvents list. TRUE means that a
// listener refused or took over the operation.
BOOL CXTPCalendarView::SendEditOperationNotification(DWORD dwCode, int eOperation,
                                                     CXTPCalendarViewEvent* pViewEvent,
                                                     CXTPCalendarViewEvents* pViewEvents) {
  // Asked on every mouse move over a box: with no listener the answer is
  // always "not refused", so nothing is built or sent.
  if (!m_pControl || !m_pControl->IsNotifying(dwCode)) return FALSE;
  CXTPCalendarViewEventsPtr ptrOne;
  if (pViewEvent) {
    // ptrOne holds the temporary list until after the notification, since params has only the bare
    // pointer.
    ptrOne = new CXTPCalendarViewEvents();
    ptrOne->Add(pViewEvent, TRUE);
    pViewEvents = ptrOne;
  }
  XTP_EVENT_EDIT_OPERATION_PARAMS params;
  params.eOperation = eOperation;
  params.pEventViews = pViewEvents;
  BOOL bHandled = FALSE;
  m_pControl->SendNotification(dwCode, reinterpret_cast<WPARAM>(&params),
                               reinterpret_cast<LPARAM>(&bHandled));
  return bHandled;
}

// Asks two questions with the same record, first the "before" one and then the operation itself.
// TRUE from either means that the caller should not go on; OnEndDragging, for one, then selects
// the event instead of editing it.
BOOL CXTPCalendarView::NotifyEditPair(XTP_EVENT_EDIT_OPERATION_PARAMS* pParams) {
  if (!m_pControl) return FALSE;
  BOOL bHandled = FALSE;
  m_pControl->SendNotification(XTP_NC_CALENDAR_BEFORE_EVENT_EDIT_OPERATION,
                               reinterpret_cast<WPARAM>(pParams),
                               reinterpret_cast<LPARAM>(&bHandled));
  // A refusal of the first question ends it here, so listeners to the second never hear of the
  // operation.
  if (bHandled) return TRUE;
  m_pControl->SendNotification(XTP_NC_CALENDAR_EVENT_EDIT_OPERATION,
                               reinterpret_cast<WPARAM>(pParams),
                               reinterpret_cast<LPARAM>(&bHandled));
  return bHandled;
}

// Without a box the listeners get a null list, not an empty one.
BOOL CXTPCalendarView::NotifyEditOperation(int eOperation, CXTPCalendarViewEvent* pViewEvent) {
  CXTPCalendarViewEventsPtr ptrOne;
  if (pViewEvent) {
    ptrOne = new CXTPCalendarViewEvents();
    ptrOne->Add(pViewEvent, TRUE);
  }
  return NotifyEditOperation(eOperation, ptrOne.GetInterfacePtr());
}

BOOL CXTPCalendarView::NotifyEditOperation(int eOperation, CXTPCalendarViewEvents* pViewEvents) {
  XTP_EVENT_EDIT_OPERATION_PARAMS params;
  params.eOperation = eOperation;
  params.pEventViews = pViewEvents;
  return NotifyEditPair(&params);
}

BOOL CXTPCalendarView::NotifyPasteOperation(CXTPCalendarEvent* pEvent, BOOL bChangesSeries) {
  // The listeners receive all these records through the same parameter, so eOperation is what
  // tells them which fields can be read.
  XTP_EVENT_PASTE_OPERATION_PARAMS params;
  params.eOperation = xtpCalendarEO_Paste;
  params.pEvent = pEvent;
  params.bPasteWillChangeExistingEvent = bChangesSeries;
  return NotifyEditPair(&params);
}

BOOL CXTPCalendarView::NotifyInPlaceCreate(LPCTSTR pcszText) {
  XTP_EVENT_IN_PLACE_CREATE_EVENT_OPERATION_PARAMS params;
  // Sent with text only, as no event exists yet that could be shown to the listeners.
  params.eOperation = xtpCalendarEO_InPlaceCreateEvent;
  params.pcszInitialSubject = pcszText;
  return NotifyEditPair(&params);
}
