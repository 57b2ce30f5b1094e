// The calendar window's notifications turned into the Calendar control's
// events: edits asked about before they happen (the host refuses them with
// Cancel), selection, view and date changes; and SelAppts.
#include "controls/calendar/ZELCalendarCtrl.h"

#include "core/helpers/ZELStringBuffer.h"
#include "mfc/core/Exceptions.h"
#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/calendar/views/XTPCalendarEditOperation.h"
#include "xtp/calendar/views/XTPCalendarView.h"
#include "xtp/calendar/views/XTPCalendarViewEvent.h"

// --- Id lists ---

namespace {

// The ids of nCount positions joined by ";": a position without an id
// writes only its separator.
template <class IdAt>
CString JoinIds(INT_PTR nCount, IdAt idAt) {
  CZELStringBuffer out;
  for (INT_PTR i = 0; i < nCount; ++i) {
    // The separator goes before every item except the first, so n positions always give n - 1
    // separators. Ids A, none and C come out as "A;;C", which keeps each id in its position.
    if (i) out.WriteWChar(L';');
    out.WriteString(idAt(i));
  }
  return out.GetString();
}

}  // namespace

// Reverse lookup, from the model's event id to the host's id. The map's keys are upper-cased, so
// the host gets its id back in that form.
CString CZELCalendarCtrl::GetApptId(DWORD dwEventID) const { return m_mapAppts.GetKey(dwEventID); }

// A null list counts as zero positions, so the lambda never runs and never touches the null
// pointer. A missing view event or event leaves its place empty instead of shortening the list.
CString CZELCalendarCtrl::MakeIdList(CXTPCalendarViewEvents* pViewEvents) const {
  return JoinIds(pViewEvents ? pViewEvents->GetCount() : 0, [&](INT_PTR i) {
    const CXTPCalendarViewEvent* pViewEvent = pViewEvents->GetAt(static_cast<int>(i));
    const CXTPCalendarEvent* pEvent = pViewEvent ? pViewEvent->GetEvent() : nullptr;
    return pEvent ? GetApptId(pEvent->GetEventID()) : CString();
  });
}

// Works from the event ids kept in m_selectedEvents, so that member must be set before this is
// called.
CString CZELCalendarCtrl::MakeSelectionIdList() const {
  return JoinIds(m_selectedEvents.GetCount(),
                 [&](INT_PTR i) { return GetApptId(m_selectedEvents.GetAt(i).m_dwEventID); });
}

// Returns the text stored by the last OnSelectionChanged; nothing is computed here. The BSTR is a
// new one, which the caller frees.
BSTR CZELCalendarCtrl::GetSelAppts() { return m_strSelAppts.AllocSysString(); }

// --- Notifications ---
// They arrive inside the calendar window's own message handling: nothing
// may escape towards it.

void CZELCalendarCtrl::OnBeforeEditOperation(DWORD, WPARAM wParam, LPARAM lParam) {
  zel::mfc::CallAtBoundary(0, [&] {
    auto* pParams = reinterpret_cast<XTP_EVENT_EDIT_OPERATION_PARAMS*>(wParam);
    auto* pbHandled = reinterpret_cast<BOOL*>(lParam);
    // An operation that is already marked handled keeps its answer, and the host is not asked
    // about it.
    if (!pParams || !pbHandled || *pbHandled) return 0;
    const int eOperation = pParams->eOperation;
    // Relies on the drag operations being consecutive in the enum. Only inside this range are the
    // parameters cast to the drag structure.
    if (eOperation >= xtpCalendarEO_DragCopy && eOperation <= xtpCalendarEO_DragResizeEnd) {
      const auto* pDrag = static_cast<const XTP_EVENT_DRAG_OPERATION_PARAMS*>(pParams);
      if (!pDrag->pDraggingEventNew) return 0;
      // Cleared before the event, so that an answer left from an earlier one cannot refuse this
      // edit. The host sets Cancel while the event runs, and SetCancel has already reduced it to 0
      // or 1 when it is copied to *pbHandled.
      m_bCancel = 0;
      FireOnApptChange(GetApptId(pDrag->pDraggingEventNew->GetEventID()));
      *pbHandled = m_bCancel;
      return 0;
    }
    if (eOperation >= xtpCalendarEO_EditSubject_ByF2 &&
        eOperation <= xtpCalendarEO_EditSubject_AfterEventResize) {
      // Subjects change through ApptSubject only.
      *pbHandled = TRUE;
      return 0;
    }
    // Operations that are neither drags nor subject edits get one event for all their
    // appointments, so a single Cancel refuses the whole group.
    if (!pParams->pEventViews) return 0;
    const CString strIds = MakeIdList(pParams->pEventViews);
    m_bCancel = 0;
    FireOnApptChange(strIds);
    *pbHandled = m_bCancel;
    return 0;
  });
}

void CZELCalendarCtrl::OnSelectionChanged(DWORD, WPARAM wParam, LPARAM) {
  zel::mfc::CallAtBoundary(0, [&] {
    // 1 is the time selection.
    if (wParam != 2) return 0;
    CXTPCalendarView* pView = m_wndCalendar.GetActiveView();
    CXTPCalendarViewEvents* pSelected = pView ? pView->GetSelectedViewEvents() : nullptr;
    // A notification that repeats the stored selection stops here, so the host hears only of real
    // changes.
    if (!pSelected || m_selectedEvents.IsSame(pSelected)) return 0;
    // The order matters: the id list is built from m_selectedEvents, and the text is stored before
    // the event so that a handler reading SelAppts sees the new selection.
    m_selectedEvents.Set(pSelected);
    m_strSelAppts = MakeSelectionIdList();
    FireOnSelChange(m_strSelAppts);
    return 0;
  });
}

void CZELCalendarCtrl::OnViewChanged(DWORD, WPARAM, LPARAM) {
  zel::mfc::CallAtBoundary(0, [&] {
    if (CXTPCalendarView* pView = m_wndCalendar.GetActiveView()) {
      const int nType = pView->GetViewType();
      // SetView stores its type in m_nLastViewType before it switches, so a switch by the host
      // passes this test silently. The date check below still runs for it.
      if (nType != m_nLastViewType) {
        m_nLastViewType = nType;
        FireOnViewChange(GetViewName(nType));
      }
    }
    CheckVisibleDates();
    return 0;
  });
}

void CZELCalendarCtrl::OnCalendarLButtonUp(DWORD, WPARAM, LPARAM) {
  zel::mfc::CallAtBoundary(0, [&] {
    CheckVisibleDates();
    return 0;
  });
}

void CZELCalendarCtrl::CheckVisibleDates() {
  CXTPCalendarView* pView = m_wndCalendar.GetActiveView();
  const int nDays = pView ? pView->GetViewDayCount() : 0;
  if (nDays <= 0) return;
  // Only the two ends are compared: a view of seven days reads days 0 and 6. The new range is
  // stored before the event, so a nested check made by the handler finds nothing changed.
  const CZELDataDate first(pView->GetViewDayDate(0));
  const CZELDataDate last(pView->GetViewDayDate(nDays - 1));
  if (first.Compare(&m_dateFirstVisible) == 0 && last.Compare(&m_dateLastVisible) == 0) return;
  m_dateFirstVisible = first;
  m_dateLastVisible = last;
  FireOnDateChange(first.GetInternal(), last.GetInternal());
}
