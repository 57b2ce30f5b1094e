// Moving, copying and resizing an event with the mouse: a working copy
// follows the pointer, each step can be refused by the host, and the
// release writes it to the provider once.
#include <windows.h>

#include <cstdlib>

#include "xtp/calendar/model/XTPCalendarData.h"
#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/calendar/model/XTPCalendarOptions.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarEditOperation.h"
#include "xtp/calendar/views/XTPCalendarView.h"
#include "xtp/calendar/views/XTPCalendarViewHandlerScopes.h"
#include "xtp/calendar/views/XTPCalendarViewEvent.h"
#include "xtp/calendar/views/XTPCalendarViewGroup.h"
#include "xtp/common/XTPAutoResetValue.h"
#include "xtp/common/XTPCalendarUtils.h"

using xtp_calendar_views::IsKeyDown;
using xtp_calendar_views::kNoDragPoint;

namespace {

// Ctrl can be pressed or released while the mouse stands still, so a timer looks at the key during
// a move or copy.
constexpr UINT kCopyMoveCheckMs = 50;

// Both valid and no more than half a second apart.
BOOL SameTime(const COleDateTime& a, const COleDateTime& b) {
  return a.GetStatus() == COleDateTime::valid && b.GetStatus() == COleDateTime::valid &&
         CXTPCalendarUtils::IsEqual(a, b);
}

// Mouse mode 6 goes with copying and 7 with moving; OnTimer passes only those two dragging modes.
int CursorModeOf(int eDraggingMode) { return eDraggingMode == 1 ? 6 : 7; }

// The time rebuilt from its own fields, to the nearest second: the very
// date the system makes for that time. A start reached by sums of dates
// can lie a bit off it, and which bit depends on the unit the sums round
// in, so an event moved to 14:40 would not equal one set to 14:40.
COleDateTime FromItsFields(const COleDateTime& dt) {
  SYSTEMTIME st;
  if (dt.GetStatus() == COleDateTime::valid && dt.GetAsSystemTime(st)) {
    // Without this, leftover milliseconds would keep the rebuilt date off the whole second.
    st.wMilliseconds = 0;
    return COleDateTime(st);
  }
  // An invalid date, or one that cannot be converted, comes back marked invalid, and SameTime then
  // finds it equal to nothing.
  COleDateTime dtInvalid;
  dtInvalid.SetStatus(COleDateTime::invalid);
  return dtInvalid;
}

}  // namespace

// The modes used throughout the drag: 1 copies, 2 moves, 3 drags the start, 4 drags the end and 0
// is none. Mode 5, subject editing, is set by StartEditSubject and never returned here. Outside
// the resize areas the Ctrl key chooses between 1 and 2.
int CXTPCalendarView::GetDraggingMode(XTP_CALENDAR_HITTESTINFO* pHitTest) const {
  if (!pHitTest) return 0;
  const UINT uCode = pHitTest->uHitCode;
  if (!(uCode & (xtpCalendarHitTestEventResizeVArea | xtpCalendarHitTestEventResizeHArea)))
    return IsKeyDown(VK_CONTROL) ? 1 : 2;
  if (uCode & xtpCalendarHitTestEventResizeBegin) return 3;
  if (uCode & xtpCalendarHitTestEventResizeEnd) return 4;
  return 0;
}

// One mouse step of a running drag. A working copy must exist, since it is cloned without a test.
void CXTPCalendarView::ProcessDraggingStep(CPoint point) {
  XTP_CALENDAR_HITTESTINFO hit;
  HitTest(point, &hit);
  // OnDragging changes the working copy in place, so its state is cloned first; a refused step is
  // undone by putting this clone back.
  CXTPCalendarEventPtr ptrBefore = m_ptrDraggingEventNew->CloneEvent();
  if (!OnDragging(point, &hit)) return;
  XTP_EVENT_DRAG_OPERATION_PARAMS params;
  params.eOperation = m_eDraggingMode;
  // pDraggingEvent is the event as it was when the drag began, while pDraggingEventOriginal is the
  // working copy just before this step.
  params.pDraggingEvent = m_ptrDraggingEventOrig;
  params.pDraggingEventOriginal = ptrBefore;
  params.pDraggingEventNew = m_ptrDraggingEventNew;
  BOOL bRefused = FALSE;
  if (m_pControl)
    m_pControl->SendNotification(XTP_NC_CALENDAR_EVENT_EDIT_OPERATION,
                                 reinterpret_cast<WPARAM>(&params),
                                 reinterpret_cast<LPARAM>(&bRefused));
  if (bRefused) m_ptrDraggingEventNew = ptrBefore;
  if (m_pControl) {
    CXTPCalendarControl::CUpdateContext upd(m_pControl,
                                            xtpCalendarUpdateLayout | xtpCalendarUpdateRedraw);
    // Runs after a refusal too, so that the boxes are rebuilt from whichever copy is now the
    // working one.
    m_pControl->Populate();
  }
  // The working copy is selected only once its times or schedule differ from the original's.
  if (m_ptrDraggingEventNew && m_ptrDraggingEventOrig &&
      (!m_ptrDraggingEventNew->IsEqualStartEnd(m_ptrDraggingEventOrig) ||
       m_ptrDraggingEventNew->GetScheduleID() != m_ptrDraggingEventOrig->GetScheduleID()))
    SelectEvent(m_ptrDraggingEventNew, TRUE);
}

// --- The steps ---

BOOL CXTPCalendarView::OnStartDragging(CPoint /*point*/, XTP_CALENDAR_HITTESTINFO* pHitTest) {
  if (!pHitTest || !(pHitTest->uHitCode & xtpCalendarHitTestEventAreaMask)) return FALSE;
  // StartDraggingEvent refuses while an edit still holds a working copy, so the edit is committed
  // first.
  if (IsEditingSubject()) EndEditSubject(1, FALSE);
  m_spDraggingStartOffset.SetStatus(COleDateTimeSpan::null);
  m_eDraggingMode = 0;
  CXTPCalendarEvent* pEvent = pHitTest->pViewEvent ? pHitTest->pViewEvent->GetEvent() : nullptr;
  if (!pEvent) return FALSE;
  m_eDraggingMode = GetDraggingMode(pHitTest);
  if (m_eDraggingMode == 1 || m_eDraggingMode == 2) {
    if (pHitTest->bTimePartValid) {
      // The distance from the event's start to the grabbed point, which OnDragging subtracts again
      // so the event does not jump to the pointer. An event at 9:00 grabbed at 9:30 has an offset
      // of 0:30, and with the pointer at 14:30 it starts at 14:00.
      m_spDraggingStartOffset = pHitTest->dt - pEvent->GetStartTime();
    } else {
      // Where the hit has no time of day the offset counts whole days: an event that starts on
      // Monday and is grabbed on Wednesday has an offset of 2 days.
      m_spDraggingStartOffset = CXTPCalendarUtils::ResetTime(pHitTest->dt) -
                                CXTPCalendarUtils::ResetTime(pEvent->GetStartTime());
    }
    // A timer that is still running is reused; OnTimer stops it at the first tick that finds
    // neither mode 1 nor 2.
    if (m_nKeyStateTimerID == 0) m_nKeyStateTimerID = SetTimer(kCopyMoveCheckMs);
  }
  return StartDraggingEvent(pEvent);
}

BOOL CXTPCalendarView::StartDraggingEvent(CXTPCalendarEvent* pEventOrig) {
  // Only one drag or edit at a time: both members must be empty, which CommitDraggingEvent and
  // CancelDraggingEvent see to when they finish.
  if (m_ptrDraggingEventNew || m_ptrDraggingEventOrig || !pEventOrig) return FALSE;
  m_ptrDraggingEventOrig = CXTPCalendarEventPtr(pEventOrig, TRUE);
  m_ptrDraggingEventNew = pEventOrig->CloneEvent();
  // Only the working copy becomes an exception, so the drag concerns this one occurrence and not
  // the series.
  if (m_ptrDraggingEventNew &&
      m_ptrDraggingEventNew->GetRecurrenceState() == xtpCalendarRecurrenceOccurrence)
    m_ptrDraggingEventNew->MakeAsRException(0);
  return TRUE;
}

// Returns TRUE only when the working copy was changed; on FALSE ProcessDraggingStep asks no
// listener and repopulates nothing.
BOOL CXTPCalendarView::OnDragging(CPoint /*point*/, XTP_CALENDAR_HITTESTINFO* pHitTest) {
  if (!pHitTest || !m_ptrDraggingEventNew || m_eDraggingMode == 5) return FALSE;
  CXTPCalendarEvent* pNew = m_ptrDraggingEventNew;
  if ((m_eDraggingMode == 3 || m_eDraggingMode == 4) && pHitTest->pViewDay)
    SelectViewDay(pHitTest->pViewDay, pHitTest->nGroup);
  switch (m_eDraggingMode) {
    case 1:
    case 2: {
      COleDateTime dtTarget = pHitTest->dt;
      // The target day gets the event's own time of day. An event on Monday at 10:00 with an
      // offset of 2 days, dragged to Friday, has the target Friday 10:00 and starts on Wednesday
      // at 10:00.
      if (!pHitTest->bTimePartValid)
        dtTarget = CXTPCalendarUtils::ResetTime(pHitTest->dt) +
                   (pNew->GetStartTime() - CXTPCalendarUtils::ResetTime(pNew->GetStartTime()));
      const COleDateTime dtStart = FromItsFields(dtTarget - m_spDraggingStartOffset);
      if (SameTime(dtStart, pNew->GetStartTime())) return FALSE;
      pNew->MoveEvent(dtStart);
      return TRUE;
    }
    case 3: {
      COleDateTime dtStart = pHitTest->dt;
      if (SameTime(dtStart, pNew->GetStartTime())) return FALSE;
      // The start stops at the end, so the duration can shrink to zero but not become negative.
      if (dtStart > pNew->GetEndTime()) dtStart = pNew->GetEndTime();
      pNew->SetStartTime(dtStart);
      break;
    }
    case 4: {
      COleDateTime dtEnd = pHitTest->dt;
      // A hit without a time names a day, and the end lies after that day: a hit on the 5th at
      // 00:00 ends the event on the 6th at 00:00, so the 5th is covered.
      if (!pHitTest->bTimePartValid) dtEnd += COleDateTimeSpan(1.0);
      if (SameTime(dtEnd, pNew->GetEndTime())) return FALSE;
      if ((pHitTest->uHitCode & xtpCalendarHitTestDayViewTimeScale) && !pHitTest->pViewDay)
        dtEnd = FromItsFields(dtEnd);
      if (dtEnd < pNew->GetStartTime()) dtEnd = pNew->GetStartTime();
      pNew->SetEndTime(dtEnd);
      break;
    }
    default:
      return FALSE;
  }
  const COleDateTime dtStart = pNew->GetStartTime(), dtEnd = pNew->GetEndTime();
  // Reached by the two resize modes only. From 00:00 on the 5th to 00:00 on the 6th is an all-day
  // event; pulling the start to 9:00 clears the flag, and an event of no length at midnight does
  // not get it.
  pNew->SetAllDayEvent(CXTPCalendarUtils::IsZeroTime(dtStart) &&
                       CXTPCalendarUtils::IsZeroTime(dtEnd) && !SameTime(dtStart, dtEnd));
  return TRUE;
}

BOOL CXTPCalendarView::OnEndDragging(CPoint /*point*/, XTP_CALENDAR_HITTESTINFO* /*pHitTest*/) {
  if (!m_ptrDraggingEventNew || !m_ptrDraggingEventOrig || m_eDraggingMode == 5) return FALSE;
  // CommitDraggingEvent empties the members, so this reference keeps the event for the selection
  // below.
  CXTPCalendarEventPtr ptrNew = m_ptrDraggingEventNew;
  const BOOL bCommitted = CommitDraggingEvent();
  // The mode is cleared only after the commit, which reads it to tell a copy from a move.
  const int ePrevMode = m_eDraggingMode;
  m_eDraggingMode = 0;
  if (bCommitted && m_pControl) m_pControl->Populate();
  UnselectAllEvents();
  if (ePrevMode == 1 || ePrevMode == 2) ClearUndoBuffer();
  if (ePrevMode == 3 || ePrevMode == 4) {
    CXTPCalendarControl::CUpdateContext upd(m_pControl, xtpCalendarUpdateRedraw);
    // An event over several days can have a box on each of them; the one wanted is on the day of
    // the edge that was dragged.
    const COleDateTime dtDay =
        ePrevMode == 3 ? GetDayOfTime(ptrNew->GetStartTime(), ptrNew->IsAllDayEvent())
                       : CXTPCalendarUtils::GetEventLastDay(ptrNew.GetInterfacePtr());
    CXTPCalendarViewEvent* pViewEvent = FindViewEvent(ptrNew, dtDay);
    if (pViewEvent && pViewEvent->GetEvent()) {
      CXTPCalendarViewGroup* pGroup = pViewEvent->GetViewGroup_();
      SelectViewDay(pGroup ? pGroup->GetViewDay() : nullptr, pGroup ? pGroup->GetGroupIndex() : -1);
      CXTPCalendarOptions* pOptions = m_pControl ? m_pControl->GetCalendarOptions() : nullptr;
      // The listeners are asked only when the option is on. An event of 1440 minutes, a full day,
      // or longer is selected but not opened for editing.
      if (pOptions && pOptions->bEnableInPlaceEditEventSubject_AfterEventResize &&
          !NotifyEditOperation(xtpCalendarEO_EditSubject_AfterEventResize, pViewEvent) &&
          ptrNew->GetDurationMinutes() < 1440)
        StartEditSubject(pViewEvent);
      else
        SelectEvent(pViewEvent->GetEvent(), TRUE);
    }
  }
  SelectEvent(ptrNew, TRUE);
  return TRUE;
}

// Writes the working copy to its provider and ends the drag. The result tells the callers whether
// to repopulate, which they do themselves because the control's own reaction to changes is
// switched off in here.
BOOL CXTPCalendarView::CommitDraggingEvent() {
  if (!m_pControl || !m_ptrDraggingEventNew) return FALSE;
  CXTPAutoResetValue<BOOL> noReaction(m_pControl->m_bUpdateOnEventChange,
                                      m_pControl->m_bUpdateOnEventChange);
  noReaction = FALSE;
  CXTPCalendarEventPtr ptrNew = m_ptrDraggingEventNew;
  CXTPCalendarEventPtr ptrOrig = m_ptrDraggingEventOrig;
  // The exits below go through this, so the next drag or edit finds both members empty.
  auto finish = [&](BOOL bResult) {
    m_ptrDraggingEventNew = nullptr;
    m_ptrDraggingEventOrig = nullptr;
    return bResult;
  };
  CXTPCalendarData* pNewData = ptrNew->GetDataProvider();
  // No original means that CreateEventInPlace made the event, so it is added rather than changed.
  if (!ptrOrig) {
    StartNewUndoRecordIfNeeded(ptrNew);
    if (pNewData) pNewData->AddEvent(ptrNew);
    RecordUndo(nullptr, ptrNew);
    return finish(TRUE);
  }
  CXTPCalendarData* pOrigData = ptrOrig->GetDataProvider();
  const BOOL bChanged = !ptrNew->IsEqualStartEnd(ptrOrig) ||
                        ptrNew->GetSubject() != ptrOrig->GetSubject() ||
                        ptrNew->IsAllDayEvent() != ptrOrig->IsAllDayEvent() ||
                        ptrNew->GetScheduleID() != ptrOrig->GetScheduleID() ||
                        pNewData != pOrigData;
  // An event dropped where it was is not written and leaves no undo record; a copy dropped there
  // still is a new event and goes on.
  if (!bChanged && m_eDraggingMode != 1) return finish(FALSE);
  StartNewUndoRecordIfNeeded(ptrOrig);
  if (m_eDraggingMode == 1) {
    // A copy is a plain event, also when it came from a series.
    if (ptrNew->GetRecurrenceState() != xtpCalendarRecurrenceNotRecurring)
      ptrNew->RemoveRecurrence();
    if (pNewData) pNewData->AddEvent(ptrNew);
    return finish(bChanged);
  }
  // Recorded before the provider is written, while the original is still as it was.
  RecordUndo(ptrOrig, ptrNew);
  if (pNewData == pOrigData) {
    // The working copy takes over the original's ID so that the provider can match it to the
    // stored event.
    ptrNew->SetEventID(ptrOrig->GetEventID());
    if (pNewData) pNewData->ChangeEvent(ptrNew);
  } else {
    // Between two providers the event travels as a plain one: it is deleted from the old provider
    // and added to the new one, without its former ID.
    if (ptrNew->GetRecurrenceState() != xtpCalendarRecurrenceNotRecurring)
      ptrNew->RemoveRecurrence();
    if (pOrigData) pOrigData->DeleteEvent(ptrOrig);
    if (pNewData) pNewData->AddEvent(ptrNew);
  }
  return finish(TRUE);
}

// Drops the drag or edit without writing. The changes were made to the working copy alone, so the
// original needs no repair. Callers repopulate, since boxes made from the copy stay until then.
void CXTPCalendarView::CancelDraggingEvent() {
  m_eDraggingMode = 0;
  if (m_pControl) {
    m_pControl->m_nMouseMode = 0;
    m_pControl->UpdateMouseCursor();
  }
  m_ptrDraggingEventNew = nullptr;
  m_ptrDraggingEventOrig = nullptr;
  m_ptStartDragging = CPoint(kNoDragPoint, kNoDragPoint);
  m_bStartedClickInside = FALSE;
}

// --- Timers ---

BOOL CXTPCalendarView::OnTimer(UINT_PTR uTimerID) {
  if (CXTPCalendarWMHandler::OnTimer(uTimerID)) return TRUE;
  // A timer member of 0 means no timer, so an ID of 0 must not match it.
  if (uTimerID == m_nTimerID_StartEditSubject && uTimerID) {
    KillTimer(uTimerID);
    // Cleared before editing starts, because EndEditSubject takes a non-zero ID as a sign that
    // editing has not begun.
    m_nTimerID_StartEditSubject = 0;
    if (m_ptrEditingViewEvent) {
      ClearUndoBuffer();
      StartEditSubject(m_ptrEditingViewEvent);
    }
    return TRUE;
  }
  if (uTimerID == m_nKeyStateTimerID && uTimerID) {
    const int eNewMode = IsKeyDown(VK_CONTROL) ? 1 : 2;
    if (m_eDraggingMode != 1 && m_eDraggingMode != 2) {
      KillTimer(uTimerID);
      m_nKeyStateTimerID = 0;
      return TRUE;
    }
    // Nothing to do while the key still agrees with the mode.
    if (eNewMode == m_eDraggingMode || !m_ptrDraggingEventNew) return TRUE;
    CXTPCalendarViewEvent* pViewEvent =
        FindViewEvent(m_ptrDraggingEventNew, m_ptrDraggingEventNew->GetStartTime());
    // A refusal keeps the old mode, and the question is asked again at the next tick as long as
    // the key stays as it is.
    if (SendEditOperationNotification(XTP_NC_CALENDAR_BEFORE_EVENT_EDIT_OPERATION, eNewMode,
                                      pViewEvent))
      return TRUE;
    m_eDraggingMode = eNewMode;
    if (m_pControl) {
      m_pControl->Populate();
      m_pControl->m_nMouseMode = CursorModeOf(eNewMode);
      m_pControl->UpdateMouseCursor();
    }
    return TRUE;
  }
  if (uTimerID == m_nTimerID_ShowToolTip && uTimerID) {
    ShowToolTip(TRUE);
    return TRUE;
  }
  return FALSE;
}
