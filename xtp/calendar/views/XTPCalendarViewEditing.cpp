// In-place subject editing: the box under edit owns an edit window, the
// typed subject goes into the drag's working copy, and the provider sees
// it only when the edit is committed with a subject that is not empty.
// Typing on a time block creates a new event the same way.
#include <windows.h>

#include "xtp/calendar/model/XTPCalendarData.h"
#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarView.h"
#include "xtp/calendar/views/XTPCalendarViewEvent.h"
#include "xtp/calendar/views/XTPCalendarViewGroup.h"

namespace {

constexpr LONG kNowhere = 0x7FFFFFFF;

// The editor as an edit box, or null for another kind of window.
HWND EditBoxOf(CWnd* pEditor) {
  HWND hWnd = pEditor ? pEditor->GetSafeHwnd() : nullptr;
  if (!hWnd) return nullptr;
  wchar_t szClass[16] = {};
  ::GetClassNameW(hWnd, szClass, 16);
  return ::lstrcmpiW(szClass, L"Edit") == 0 ? hWnd : nullptr;
}

}  // namespace

CWnd* CXTPCalendarView::StartEditSubject(CXTPCalendarViewEvent* pViewEvent) {
  if (!pViewEvent) return nullptr;
  if (m_nTimerID_StartEditSubject) {
    KillTimer(m_nTimerID_StartEditSubject);
    m_nTimerID_StartEditSubject = 0;
  }
  // The box may hold its last reference in the member replaced here.
  CXTPCalendarViewEventPtr ptrKeep(pViewEvent, TRUE);
  CXTPCalendarViewEvent* pEditing = pViewEvent->StartEditSubject();
  m_ptrEditingViewEvent = CXTPCalendarViewEventPtr(pEditing, TRUE);
  if (!pEditing) return nullptr;

  CXTPCalendarControl::CUpdateContext upd(m_pControl, xtpCalendarUpdateRedraw);
  m_eDraggingMode = 5;
  if (!m_ptrDraggingEventOrig && !m_ptrDraggingEventNew) StartDraggingEvent(pEditing->GetEvent());
  SelectEvent(m_ptrDraggingEventNew, TRUE);
  return pEditing->GetSubjectEditor();
}

void CXTPCalendarView::EndEditSubject(int eAction, BOOL bUpdateControl) {
  m_eDraggingMode = 0;
  if (m_nTimerID_StartEditSubject) {
    // Editing has not begun.
    KillStartEditTimer();
    return;
  }
  CXTPCalendarEventPtr ptrEvent = m_ptrDraggingEventNew;
  CString strText;
  if (m_ptrEditingViewEvent) {
    CXTPCalendarViewEventPtr ptrEditing = m_ptrEditingViewEvent;
    m_ptrEditingViewEvent = nullptr;
    strText = ptrEditing->EndEditSubject();
  }

  BOOL bResult = FALSE;
  if (ptrEvent) {
    if (eAction == 1) {
      ptrEvent->SetSubject(strText);
      if (strText.IsEmpty())
        eAction = 2;  // an empty subject is never written
      else
        bResult = CommitDraggingEvent();
    }
    if (eAction == 2) {
      ptrEvent = m_ptrDraggingEventOrig;
      CancelDraggingEvent();
      bResult = TRUE;
    }
  }
  if (bUpdateControl && bResult && m_pControl) {
    m_pControl->Populate();
    if (ptrEvent) SelectEvent(ptrEvent, TRUE);
  }
}

void CXTPCalendarView::UpdateEditingSubject(CString strSubject) {
  if (m_ptrEditingViewEvent && m_ptrDraggingEventNew) m_ptrDraggingEventNew->SetSubject(strSubject);
}

CRect CXTPCalendarView::GetSubjectEditorRect() const {
  if (!m_ptrEditingViewEvent) return CRect(kNowhere, kNowhere, kNowhere, kNowhere);
  return m_ptrEditingViewEvent->GetSubjectEditorRect();
}

CWnd* CXTPCalendarView::GetSubjectEditor() const {
  return m_ptrEditingViewEvent ? m_ptrEditingViewEvent->GetSubjectEditor() : nullptr;
}

BOOL CXTPCalendarView::IsEditorCommandEnabled(UINT nID) const {
  HWND hEdit = EditBoxOf(GetSubjectEditor());
  if (!hEdit || ::GetFocus() != hEdit) return FALSE;
  DWORD dwStart = 0, dwEnd = 0;
  ::SendMessageW(hEdit, EM_GETSEL, reinterpret_cast<WPARAM>(&dwStart),
                 reinterpret_cast<LPARAM>(&dwEnd));
  switch (nID) {
    case ID_EDIT_COPY:
    case ID_EDIT_CUT:
      return dwStart < dwEnd;
    case ID_EDIT_PASTE:
      return ::IsClipboardFormatAvailable(CF_TEXT);
    case ID_EDIT_UNDO:
      return ::SendMessageW(hEdit, EM_CANUNDO, 0, 0) != 0;
    default:
      return FALSE;
  }
}

BOOL CXTPCalendarView::CreateEventInPlace(LPCTSTR pcszText) {
  if (m_ptrDraggingEventOrig || m_ptrDraggingEventNew || IsEditingSubject()) {
    ::MessageBeep(MB_OK);
    return FALSE;
  }
  COleDateTime dtBegin, dtEnd;
  BOOL bAllDay = FALSE;
  int nGroup = -1;
  if (!m_pControl || !GetSelection(&dtBegin, &dtEnd, &bAllDay, &nGroup)) return FALSE;
  CXTPCalendarViewDay* pDay = GetViewDayByDate(dtBegin);
  if (!pDay || nGroup < 0 || nGroup >= pDay->GetViewGroupsCount()) return FALSE;
  CXTPCalendarViewGroup* pGroup = pDay->GetViewGroup_(nGroup);
  CXTPCalendarData* pData = pGroup ? pGroup->GetDataProvider() : nullptr;
  CXTPCalendarEventPtr ptrNew = pData ? pData->CreateNewEvent(0) : CXTPCalendarEventPtr();
  if (!ptrNew) return FALSE;

  m_ptrDraggingEventNew = ptrNew;
  ptrNew->SetScheduleID(pGroup->GetScheduleID());
  ptrNew->SetStartTime(dtBegin < dtEnd ? dtBegin : dtEnd);
  ptrNew->SetEndTime(dtBegin < dtEnd ? dtEnd : dtBegin);
  ptrNew->SetBusyStatus(bAllDay ? 0 : 2);
  ptrNew->SetAllDayEvent(bAllDay);
  m_pControl->Populate();
  m_pControl->AdjustLayout();

  CXTPCalendarViewEvent* pViewEvent =
      FindViewEvent(ptrNew, GetDayOfTime(ptrNew->GetStartTime(), ptrNew->IsAllDayEvent()));
  if (pViewEvent) StartEditSubject(pViewEvent);
  if (!pViewEvent || !IsEditingSubject()) {
    // Not shown or no editor: the new event would linger unsaved in the
    // view until its next population.
    CancelDraggingEvent();
    m_pControl->Populate();
    return FALSE;
  }
  if (HWND hEdit = EditBoxOf(GetSubjectEditor())) {
    const CString strText = pcszText ? pcszText : L"";
    ::SetWindowTextW(hEdit, strText);
    ::SendMessageW(hEdit, EM_SETSEL, strText.GetLength(), strText.GetLength());
    ::SendMessageW(hEdit, EM_SCROLLCARET, 0, 0);
  }
  return TRUE;
}
