// The record of the edit-operation queries 10642 and 10643: passed by
// address as the first parameter, a BOOL answer (non-zero refuses) as the
// second. The host's listener reads the same layout.
#pragma once

#include <windows.h>

class CXTPCalendarEvent;
class CXTPCalendarViewEvents;

enum XTPCalendarEditOperation {
  xtpCalendarEO_Unknown = 0,
  xtpCalendarEO_DragCopy = 1,
  xtpCalendarEO_DragMove = 2,
  xtpCalendarEO_DragResizeBegin = 3,
  xtpCalendarEO_DragResizeEnd = 4,
  xtpCalendarEO_EditSubject_ByF2 = 5,
  xtpCalendarEO_EditSubject_ByMouseClick = 6,
  xtpCalendarEO_EditSubject_ByTab = 7,
  xtpCalendarEO_EditSubject_AfterEventResize = 8,
  xtpCalendarEO_Cut = 9,
  xtpCalendarEO_Copy = 10,
  xtpCalendarEO_Paste = 11,
  xtpCalendarEO_DeleteSelectedEvents = 12,
  xtpCalendarEO_DeleteEvent = 13,
  xtpCalendarEO_InPlaceCreateEvent = 14,
};

struct XTP_EVENT_EDIT_OPERATION_PARAMS {
  int eOperation = xtpCalendarEO_Unknown;
  CXTPCalendarViewEvents* pEventViews = nullptr;
};

// Operation 11: the event about to be pasted.
struct XTP_EVENT_PASTE_OPERATION_PARAMS : XTP_EVENT_EDIT_OPERATION_PARAMS {
  CXTPCalendarEvent* pEvent = nullptr;
  BOOL bPasteWillChangeExistingEvent = FALSE;
};

// Operation 14: the typed text that becomes the subject.
struct XTP_EVENT_IN_PLACE_CREATE_EVENT_OPERATION_PARAMS : XTP_EVENT_EDIT_OPERATION_PARAMS {
  LPCTSTR pcszInitialSubject = nullptr;
};

// A drag step (codes 1 to 4, 10643 only).
struct XTP_EVENT_DRAG_OPERATION_PARAMS : XTP_EVENT_EDIT_OPERATION_PARAMS {
  CXTPCalendarEvent* pDraggingEvent = nullptr;
  CXTPCalendarEvent* pDraggingEventOriginal = nullptr;
  CXTPCalendarEvent* pDraggingEventNew = nullptr;
};
