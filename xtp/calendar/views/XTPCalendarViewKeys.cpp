// The keys every view handles alike: Enter and Escape for an open subject
// editor or a drag, F2, Delete, Tab and Shift+Tab through the events,
// typing to create an event, and undo and redo from the keyboard. The
// concrete views move the time block with the other keys, which the base
// names and turns for a right-to-left window.
#include <windows.h>

#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/calendar/model/XTPCalendarOptions.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarEditOperation.h"
#include "xtp/calendar/views/XTPCalendarView.h"
#include "xtp/calendar/views/XTPCalendarViewEvent.h"
#include "xtp/calendar/views/XTPCalendarViewGroup.h"
#include "xtp/calendar/views/XTPCalendarViewHandlerScopes.h"
#include "xtp/common/XTPCalendarUtils.h"

namespace {

// Hidden boxes stepped over in a row before the walk gives up.
constexpr int kMaxTabHiddenSteps = 5000;
// In the flags of a system key message, which are the high word of lParam, this is the context
// code: bit 29 of lParam, so bit 13 here, and 1 << 13 = 0x2000.
constexpr UINT kSysKeyAltFlag = 0x2000;

}  // namespace

using xtp_calendar_views::CHandlerScopes;
using xtp_calendar_views::IsKeyDown;

// EndEditSubject gets 1 from Enter, as it does from Tab, from a press outside the editor and from
// Populate; Escape passes 2.
void CXTPCalendarView::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  CHandlerScopes scopes(this);
  CXTPCalendarWMHandler::OnKeyDown(nChar, nRepCnt, nFlags);
  CXTPCalendarOptions* pOptions = m_pControl ? m_pControl->GetCalendarOptions() : nullptr;

  switch (nChar) {
    case VK_RETURN:
      if (IsEditingSubject()) EndEditSubject(1, TRUE);
      break;

    case VK_ESCAPE: {
      if (IsEditingSubject()) {
        // Held before EndEditSubject, which may let go of m_ptrDraggingEventOrig; UndoEvent needs
        // the stored event afterwards.
        CXTPCalendarEventPtr ptrStored = m_ptrDraggingEventOrig;
        EndEditSubject(2, TRUE);
        if (ptrStored) {
          UndoEvent(ptrStored);
          m_pUndoBuffer->Set(*m_pPrevUndoBuffer);
        }
      }
      // There is no else here: an Escape that has just closed the editor goes on to cancel a drag
      // whose copy is still there.
      if (m_ptrDraggingEventNew) {
        CXTPCalendarEventPtr ptrStored = m_ptrDraggingEventOrig;
        CancelDraggingEvent();
        BOOL bRestored = FALSE;
        // OnLButtonDown clears m_bResetUndoBuffer when its press closed an editor in drag mode 5.
        // In that case the stored event is undone and the undo buffer is set from the previous
        // one.
        if (ptrStored && !m_bResetUndoBuffer) {
          bRestored = UndoEvent(ptrStored);
          m_pUndoBuffer->Set(*m_pPrevUndoBuffer);
        }
        // RetrieveDayEvents puts the dragged copy into the days' lists, so when no undo took place
        // the view has to be populated again without it.
        if (!bRestored && m_pControl) {
          CXTPCalendarControl::CUpdateContext upd(m_pControl,
                                                  xtpCalendarUpdateLayout | xtpCalendarUpdateRedraw);
          m_pControl->Populate();
        }
      }
      break;
    }

    case VK_F2: {
      if (IsEditingSubject()) break;
      CXTPCalendarViewEvent* pViewEvent = GetLastSelectedViewEvent();
      const int nType = GetViewType();
      if (nType == xtpCalendarDayView || nType == xtpCalendarWorkWeekView ||
          nType == xtpCalendarFullWeekView) {
        // The editor opens in the group the user clicked last.
        XTP_CALENDAR_HITTESTINFO hit;
        // OnLButtonUp stored this point from the last finished press. The box is looked up again
        // in the group under it, on the event's start day; if that group has none, pViewEvent
        // becomes null and F2 opens nothing.
        if (HitTest(m_ptLBtnDownMousePos_Prev, &hit) && pViewEvent && pViewEvent->GetEvent()) {
          CXTPCalendarEvent* pEvent = pViewEvent->GetEvent();
          pViewEvent = FindViewEvent(pEvent, pEvent->GetStartTime(), hit.nGroup);
        }
      }
      // The notification stands last so that it goes out only when the edit could really start; a
      // nonzero answer stops the edit.
      if (pOptions && pOptions->bEnableInPlaceEditEventSubject_ByF2 && m_eDraggingMode == 0 &&
          pViewEvent && !NotifyEditOperation(xtpCalendarEO_EditSubject_ByF2, pViewEvent)) {
        CXTPCalendarControl::CUpdateContext upd(m_pControl, xtpCalendarUpdateRedraw);
        ClearUndoBuffer();
        StartEditSubject(pViewEvent);
      }
      break;
    }

    case VK_DELETE: {
      CXTPCalendarViewEvent* pViewEvent = GetLastSelectedViewEvent();
      // m_ptrEditingViewEvent is already set while a click's edit waits for its timer, so Delete
      // does nothing during that wait either.
      if (m_eDraggingMode == 0 && !m_ptrEditingViewEvent &&
          m_dtSelectionEnd.GetStatus() == COleDateTime::valid && m_pControl && pViewEvent &&
          pViewEvent->IsSelected()) {
        CXTPCalendarControl::CUpdateContext upd(m_pControl,
                                                xtpCalendarUpdateLayout | xtpCalendarUpdateRedraw);
        // Deleting may drop the other references to the box while DeleteSelectedEvents still works
        // with it.
        CXTPCalendarViewEventPtr ptrKeep(pViewEvent, TRUE);
        m_pControl->DeleteSelectedEvents(pViewEvent);
        m_pControl->Populate();
      }
      break;
    }

    case VK_TAB:
      // Mode 5 is let through because an editor can be open in it, and MoveToNextEvent ends that
      // editor itself.
      if (m_eDraggingMode == 0 || m_eDraggingMode == 5) MoveToNextEvent(IsKeyDown(VK_SHIFT));
      break;

    // Windows reports AltGr as Ctrl and Alt together, so the test for Alt keeps AltGr+Z out of
    // undo. An open editor keeps Ctrl+Z for its own text.
    case 'Z':
      // The undo text names Ctrl+Z beside Alt+Backspace, and a hosted control
      // gets no accelerator that would send the undo command for it.
      if (IsKeyDown(VK_CONTROL) && !IsKeyDown(VK_MENU) && !IsEditingSubject()) UndoOrRedo();
      break;

    default:
      break;
  }
}

// Redo gets its turn only when there is nothing to undo, so the same key can take a change back
// and then bring it again.
void CXTPCalendarView::UndoOrRedo() {
  if (CanUndo())
    Undo();
  else if (CanRedo())
    Redo();
}

BOOL CXTPCalendarView::IsBlockMoveKey(UINT nChar, BOOL bHomeEnd) {
  switch (nChar) {
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
    case VK_PRIOR:
    case VK_NEXT:
      return TRUE;
    case VK_HOME:
    case VK_END:
      return bHomeEnd;
    default:
      return FALSE;
  }
}

// Left and right change places when the window has the mirrored layout, where x grows to the left.
// The style is read on each call, so a change of layout takes effect at the next key; without a
// window the key comes back as it is.
UINT CXTPCalendarView::KeyForLayout(UINT nChar) const {
  const HWND hWnd = m_pControl ? m_pControl->GetSafeHwnd() : nullptr;
  if (!hWnd || !(::GetWindowLongW(hWnd, GWL_EXSTYLE) & WS_EX_LAYOUTRTL)) return nChar;
  if (nChar == VK_LEFT) return VK_RIGHT;
  if (nChar == VK_RIGHT) return VK_LEFT;
  return nChar;
}

void CXTPCalendarView::MoveToNextEvent(BOOL bShift) {
  CXTPCalendarControl::CUpdateContext upd(m_pControl, xtpCalendarUpdateRedraw);
  if (IsEditingSubject()) EndEditSubject(1, TRUE);
  const COleDateTime dtFocus = GetFocusDay();
  CXTPCalendarViewEvent* pLast = GetLastSelectedViewEvent();
  CXTPCalendarEventPtr ptrAfter(pLast ? pLast->GetEvent() : nullptr, TRUE);

  CXTPCalendarViewEventPtr ptrFound;
  // Each hidden box becomes the new anchor and the search starts again from the same day. The
  // limit also ends a circle: with hidden boxes A and B in group 0 and A again in group 1, the
  // anchor would go A, B, A without end.
  for (int i = 0; i < kMaxTabHiddenSteps; ++i) {
    CXTPCalendarViewEvent* pViewEvent = FindNextEvent(dtFocus, bShift, ptrAfter);
    if (!pViewEvent) break;
    ptrAfter = CXTPCalendarEventPtr(pViewEvent->GetEvent(), TRUE);
    if (pViewEvent->IsVisible()) {
      ptrFound = CXTPCalendarViewEventPtr(pViewEvent, TRUE);
      break;
    }
  }
  // The selection is cleared after the search, which takes its anchor from the last selected box.
  // ptrFound keeps the found box alive through this.
  UnselectAllEvents();

  CXTPCalendarEvent* pEvent = ptrFound ? ptrFound->GetEvent() : nullptr;
  // Past the last event the focus goes to the other end, so the next Tab starts over: in a view of
  // seven days, day 0 for Tab and day 6 for Shift+Tab.
  if (!pEvent) {
    SetFocusDay(GetViewDayDate(bShift ? GetViewDayCount() - 1 : 0), bShift, TRUE);
    return;
  }
  SetFocusDay(pEvent->GetStartTime(), bShift, FALSE);
  ClearUndoBuffer();
  CXTPCalendarOptions* pOptions = m_pControl ? m_pControl->GetCalendarOptions() : nullptr;
  if (pOptions && pOptions->bEnableInPlaceEditEventSubject_ByTab &&
      !NotifyEditOperation(xtpCalendarEO_EditSubject_ByTab, ptrFound))
    StartEditSubject(ptrFound);
  else
    SelectEvent(pEvent, TRUE);
  // SetFocusDay puts the block into group 0 when it moves it; this sets it to the group the found
  // box stands in.
  CXTPCalendarViewGroup* pGroup = ptrFound->GetViewGroup_();
  if (pGroup) SelectViewDay(pGroup->GetViewDay(), pGroup->GetGroupIndex());
}

// Walks days, groups and boxes in one direction and returns the first box that qualifies after
// pAfter has been passed, or null at the end. Visibility is left to the caller.
CXTPCalendarViewEvent* CXTPCalendarView::FindNextEvent(COleDateTime dtFrom, BOOL bReverse,
                                                       CXTPCalendarEvent* pAfter) {
  const COleDateTime dtFromDay = CXTPCalendarUtils::ResetTime(dtFrom);
  const COleDateTime dtNextDay = dtFromDay + COleDateTimeSpan(1.0);
  BOOL bPassed = pAfter == nullptr;
  if (pAfter) {
    // An anchor whose day lies behind the starting day will not be met on the way, so it counts as
    // passed from the start: with dtFrom on the 10th and pAfter on the 8th, a forward walk takes
    // the first box that qualifies.
    const COleDateTime dtAfterDay = GetDayOfTime(pAfter->GetStartTime(), pAfter->IsAllDayEvent());
    bPassed = bReverse ? dtAfterDay > dtFromDay : dtAfterDay < dtFromDay;
  }
  CXTPCalendarOptions* pOptions = m_pControl ? m_pControl->GetCalendarOptions() : nullptr;
  const int nDays = GetViewDayCount();
  for (int d = 0; d < nDays; ++d) {
    CXTPCalendarViewDay* pDay = GetViewDay_(bReverse ? nDays - 1 - d : d);
    if (!pDay) continue;
    const COleDateTime dtDay = pDay->GetDayDate();
    if (!bReverse && dtDay < dtFromDay && !CXTPCalendarUtils::IsEqual(dtDay, dtFromDay)) continue;
    if (bReverse && dtDay > dtFromDay && !CXTPCalendarUtils::IsEqual(dtDay, dtFromDay)) continue;
    const int nGroups = pDay->GetViewGroupsCount();
    for (int g = 0; g < nGroups; ++g) {
      CXTPCalendarViewGroup* pGroup = pDay->GetViewGroup_(bReverse ? nGroups - 1 - g : g);
      if (!pGroup) continue;
      const int nEvents = pGroup->GetViewEventsCount();
      for (int e = 0; e < nEvents; ++e) {
        CXTPCalendarViewEvent* pViewEvent = pGroup->GetViewEvent_(bReverse ? nEvents - 1 - e : e);
        CXTPCalendarEvent* pEvent = pViewEvent ? pViewEvent->GetEvent() : nullptr;
        if (!pEvent) continue;
        if (pAfter && pEvent->IsEqualIDs(pAfter)) {
          bPassed = TRUE;
          continue;
        }
        COleDateTime dtStart = pEvent->GetStartTime();
        // The same shift as in GetDayOfTime, so that an event after midnight counts for the day
        // whose scale shows it.
        if (pOptions && pOptions->dtScaleMaxTime.m_dt > 1.0 && !pEvent->IsAllDayEvent())
          dtStart -= COleDateTimeSpan(pOptions->dtScaleMinTime.m_dt);
        const COleDateTime dtStartDay = CXTPCalendarUtils::ResetTime(dtStart);
        // An event of several days counts on its starting day alone: one from the 9th to the 11th
        // qualifies in the 9th's box, while the boxes of the 10th and 11th fail the test of
        // dtStartDay against dtDay.
        BOOL bQualifies;
        if (!bReverse)
          bQualifies = !(pEvent->GetStartTime() < dtFrom) &&
                       !(dtStartDay < dtDay && !CXTPCalendarUtils::IsEqual(dtStartDay, dtDay));
        else
          bQualifies = !(pEvent->GetStartTime() > dtNextDay) &&
                       dtDay.GetStatus() == COleDateTime::valid &&
                       CXTPCalendarUtils::IsEqual(dtStartDay, dtDay);
        if (bQualifies && bPassed) return pViewEvent;
      }
    }
  }
  return nullptr;
}

// Codes below 32 are control characters such as Backspace, Tab, Enter and Escape, which must not
// create an event. A nonzero answer from NotifyInPlaceCreate stops the creation.
void CXTPCalendarView::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) {
  CHandlerScopes scopes(this);
  CXTPCalendarWMHandler::OnChar(nChar, nRepCnt, nFlags);
  CXTPCalendarOptions* pOptions = m_pControl ? m_pControl->GetCalendarOptions() : nullptr;
  if (nChar < 32 || !pOptions || !pOptions->bEnableInPlaceCreateEvent || IsReadOnly()) return;
  const wchar_t szText[2] = {static_cast<wchar_t>(nChar), 0};
  if (!NotifyInPlaceCreate(szText)) CreateEventInPlace(szText);
}

BOOL CXTPCalendarView::OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  CHandlerScopes scopes(this);
  BOOL bHandled = CXTPCalendarWMHandler::OnSysKeyDown(nChar, nRepCnt, nFlags);
  // Alt+Backspace comes as a system key and so does not reach OnKeyDown. The flag is tested
  // because such messages also arrive without Alt when no window has the focus.
  if (nChar == VK_BACK && (nFlags & kSysKeyAltFlag)) {
    bHandled = TRUE;
    UndoOrRedo();
  }
  return bHandled;
}
