// The view's two selections: the time block and the selected events, with
// the scope that announces each kind of change once per user action.
#include <windows.h>

#include <algorithm>

#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarView.h"
#include "xtp/calendar/views/XTPCalendarViewEvent.h"
#include "xtp/calendar/views/XTPCalendarViewGroup.h"
#include "xtp/common/XTPCalendarUtils.h"

namespace {
// Half a second as a fraction of a day: 0.5 / 86400.
constexpr double kHalfSecond = 5.787037037037037e-06;
}  // namespace

// --- The scope ---

CXTPCalendarView::CSelectionChangedContext::CSelectionChangedContext(CXTPCalendarView* pView,
                                                                     int eSelType)
    : m_pView(pView), m_eSelType(eSelType) {
  // A null view makes the scope do nothing, here and in the destructor. Types 1 and 2 count scopes
  // for the time block and for the events; any other type just holds notifications back.
  if (!m_pView) return;
  if (m_eSelType == 1)
    ++m_pView->m_nLockTimeSelection;
  else if (m_eSelType == 2)
    ++m_pView->m_nLockEventSelection;
  else
    ++m_pView->m_nLockSelectionChanged;
}

// The last scope of a kind to close marks that kind as changed, without comparing old and new
// values. The notification goes out once no holding scope is open: two time scopes, one after the
// other inside a holding one, give a single notification when the holding one closes.
CXTPCalendarView::CSelectionChangedContext::~CSelectionChangedContext() {
  if (!m_pView) return;
  CXTPCalendarView* pView = m_pView;
  if (m_eSelType == 1) {
    if (--pView->m_nLockTimeSelection == 0) pView->m_bTimeSelectionChanged = TRUE;
  } else if (m_eSelType == 2) {
    if (--pView->m_nLockEventSelection == 0) pView->m_bEventSelectionChanged = TRUE;
  } else {
    --pView->m_nLockSelectionChanged;
  }
  if (pView->m_nLockSelectionChanged == 0 && pView->m_bTimeSelectionChanged) {
    // Cleared before sending, so a handler that changes the selection again sets it anew and this
    // change is not announced twice.
    pView->m_bTimeSelectionChanged = FALSE;
    pView->SendNotification(XTP_NC_CALENDAR_SELECTION_CHANGED, 1, 0);
  }
  if (pView->m_nLockSelectionChanged == 0 && pView->m_bEventSelectionChanged) {
    pView->m_bEventSelectionChanged = FALSE;
    pView->SendNotification(XTP_NC_CALENDAR_SELECTION_CHANGED, 2, 0);
  }
}

// --- The time block ---

BOOL CXTPCalendarView::GetSelection(COleDateTime* pBegin, COleDateTime* pEnd, BOOL* pbAllDay,
                                    int* pnGroupIndex,
                                    COleDateTimeSpan* pspSelectionResolution) const {
  // A block needs both ends and a group; the output values are left untouched on FALSE.
  if (m_dtSelectionBegin.GetStatus() != COleDateTime::valid ||
      m_dtSelectionEnd.GetStatus() != COleDateTime::valid || m_nSelectionGroupIndex < 0)
    return FALSE;
  // The base works in whole days, so it reports a resolution of one day and an all-day block
  // whatever m_bSelectionAllDay holds.
  if (pspSelectionResolution) *pspSelectionResolution = COleDateTimeSpan(1.0);
  if (pbAllDay) *pbAllDay = TRUE;
  if (pnGroupIndex) *pnGroupIndex = m_nSelectionGroupIndex;
  // The stored end lies before the beginning after a sweep backwards, so the two are ordered here.
  // The returned end is exclusive: with 12 stored as the beginning and 10 as the end, the caller
  // gets 10 to 13.
  if (pBegin)
    *pBegin = m_dtSelectionBegin < m_dtSelectionEnd ? m_dtSelectionBegin : m_dtSelectionEnd;
  if (pEnd)
    *pEnd = (m_dtSelectionBegin > m_dtSelectionEnd ? m_dtSelectionBegin : m_dtSelectionEnd) +
            COleDateTimeSpan(1.0);
  return TRUE;
}

// Stores the ends as given. dtEnd is the last selected day itself, while GetSelection returns the
// day after it, so passing that value back in would lengthen the block by a day.
void CXTPCalendarView::SetSelection(const COleDateTime& dtBegin, const COleDateTime& dtEnd,
                                    BOOL bAllDay, int nGroupIndex) {
  CSelectionChangedContext sel(this, 1);
  m_dtSelectionBegin = dtBegin;
  m_dtSelectionEnd = dtEnd;
  m_bSelectionAllDay = bAllDay;
  m_nSelectionGroupIndex = nGroupIndex;
}

void CXTPCalendarView::ResetSelection() {
  if (IsEditingSubject()) {
    // The edit's end may drop the last other reference to the dragged copy.
    CXTPCalendarEventPtr ptrKeep = m_ptrDraggingEventOrig;
    // The edit is ended before the block is emptied, with the same code that Escape passes.
    EndEditSubject(2, TRUE);
  }
  CSelectionChangedContext sel(this, 1);
  m_dtSelectionBegin.SetStatus(COleDateTime::null);
  m_dtSelectionEnd.SetStatus(COleDateTime::null);
  m_bSelectionAllDay = FALSE;
  // Negative stands for no group and is by itself enough for GetSelection to return FALSE.
  m_nSelectionGroupIndex = -1;
}

// The beginning stays where it is as the anchor, and the new end may lie before it; GetSelection
// puts them in order.
void CXTPCalendarView::SetSelectionEnd(COleDateTime dtEnd) {
  CXTPCalendarControl::CUpdateContext upd(m_pControl, xtpCalendarUpdateRedraw);
  CSelectionChangedContext sel(this, 1);
  m_dtSelectionEnd = dtEnd;
}

void CXTPCalendarView::SelectDay(COleDateTime dt, int nGroupIndex) {
  CXTPCalendarControl::CUpdateContext upd(m_pControl, xtpCalendarUpdateRedraw);
  CSelectionChangedContext sel(this, 1);
  m_dtSelectionBegin = dt;
  m_dtSelectionEnd = dt;
  // A day picked without a group (a box that has none) is its first
  // group's: a block without a group is no selection and shows nothing.
  m_nSelectionGroupIndex = std::max(nGroupIndex, 0);
}

void CXTPCalendarView::SelectViewDay(CXTPCalendarViewDay* pDay, int nGroupIndex) {
  if (pDay) SelectDay(pDay->GetDayDate(), nGroupIndex);
}

// A negative nGroupIndex asks about any group. pbAllDay is filled as soon as a block exists, even
// if the answer is FALSE.
BOOL CXTPCalendarView::IsInSelection(COleDateTime dt, int nGroupIndex, BOOL* pbAllDay) const {
  COleDateTime dtBegin, dtEnd;
  int nGroup = -1;
  if (!GetSelection(&dtBegin, &dtEnd, pbAllDay, &nGroup)) return FALSE;
  if (nGroupIndex >= 0 && nGroupIndex != nGroup) return FALSE;
  const BOOL bFromBegin = dtBegin < dt || CXTPCalendarUtils::IsEqual(dtBegin, dt);
  // The end is exclusive, and half a second is taken off so that rounding cannot let it in: for a
  // block of the 10th, 23:59 on the 10th is inside and 00:00 on the 11th is not.
  return bFromBegin && !(dt > dtEnd - COleDateTimeSpan(kHalfSecond));
}

// Follows the block's moving end, not its beginning, and falls back to the first shown day. The
// status is forced to valid so that callers can compare and add to the result.
COleDateTime CXTPCalendarView::GetFocusDay() const {
  COleDateTime dt = m_dtSelectionEnd.GetStatus() == COleDateTime::valid
                        ? CXTPCalendarUtils::ResetTime(m_dtSelectionEnd)
                        : CXTPCalendarUtils::ResetTime(GetViewDayDate(0));
  dt.SetStatus(COleDateTime::valid);
  return dt;
}

void CXTPCalendarView::SetFocusDay(COleDateTime dt, BOOL /*bReverse*/, BOOL /*bNoEvent*/) {
  const COleDateTime dtDay = CXTPCalendarUtils::ResetTime(dt);
  // Nothing happens when the day already has the focus, which keeps a block of several days and
  // its group as they are and sends no notification.
  if (!CXTPCalendarUtils::IsEqual(dtDay, GetFocusDay())) SelectDay(dtDay, 0);
}

// Days are kept once each, in the order of picking; FALSE means the day was already there.
BOOL CXTPCalendarView::AddPickedDay(UINT nDay) {
  if (IsDayInList(static_cast<int>(nDay))) return FALSE;
  m_arPickedDays.Add(nDay);
  return TRUE;
}

BOOL CXTPCalendarView::IsDayInList(int nDay) const {
  for (int i = 0; i < m_arPickedDays.GetSize(); ++i)
    if (static_cast<int>(m_arPickedDays.GetAt(i)) == nDay) return TRUE;
  return FALSE;
}

// --- The selected events ---

void CXTPCalendarView::UnselectAllEvents() {
  if (!m_pSelectedEvents || !m_pControl) return;
  // Read before the list is emptied, so that clearing an empty selection causes neither a redraw
  // nor a notification.
  const BOOL bHadAny = m_pSelectedEvents->GetCount() > 0;
  m_pSelectedEvents->RemoveAll();
  if (!bHadAny) return;
  CXTPCalendarControl::CUpdateContext upd(m_pControl, xtpCalendarUpdateRedraw);
  // Opened after the change, since its closing is what marks the events as changed.
  CSelectionChangedContext sel(this, 2);
}

void CXTPCalendarView::SelectViewEvent(CXTPCalendarViewEvent* pViewEvent, BOOL bSelect) {
  if (!m_pSelectedEvents || !pViewEvent || !pViewEvent->GetEvent()) return;
  CSelectionChangedContext sel(this, 2);
  // The entry may hold the box's last reference but this one.
  CXTPCalendarViewEventPtr ptrKeep(pViewEvent, TRUE);
  // Removed first in both cases: selecting an event again does not double it but moves it to the
  // end, where GetLastSelectedViewEvent looks.
  m_pSelectedEvents->Remove(pViewEvent->GetEvent());
  if (bSelect) m_pSelectedEvents->Add(pViewEvent, TRUE);
}

// Applies to each box that shows the event, across days and groups. SelectViewEvent opens a scope
// for each box, so an outer scope is what joins them into one notification.
void CXTPCalendarView::SelectEvent(CXTPCalendarEvent* pEvent, BOOL bSelect) {
  if (!pEvent) return;
  CXTPCalendarControl::CUpdateContext upd(m_pControl, xtpCalendarUpdateRedraw);
  // The event may be a box's own; it must outlive the walk.
  CXTPCalendarEventPtr ptrEvent(pEvent, TRUE);
  for (int d = 0; d < GetViewDayCount(); ++d) {
    CXTPCalendarViewDay* pDay = GetViewDay_(d);
    if (!pDay) continue;
    for (int g = 0; g < pDay->GetViewGroupsCount(); ++g) {
      CXTPCalendarViewGroup* pGroup = pDay->GetViewGroup_(g);
      if (!pGroup) continue;
      for (int e = 0; e < pGroup->GetViewEventsCount(); ++e) {
        CXTPCalendarViewEvent* pViewEvent = pGroup->GetViewEvent_(e);
        CXTPCalendarEvent* pShown = pViewEvent ? pViewEvent->GetEvent() : nullptr;
        // The times are compared as well as the IDs, so a box showing the event at other times is
        // passed over.
        if (pShown && pShown->IsEqualIDs(pEvent) && pShown->IsEqualStartEnd(pEvent))
          SelectViewEvent(pViewEvent, bSelect);
      }
    }
  }
}

CXTPCalendarViewEvent* CXTPCalendarView::GetLastSelectedViewEvent() const {
  if (!m_pSelectedEvents || m_pSelectedEvents->GetCount() == 0) return nullptr;
  return m_pSelectedEvents->GetAt(m_pSelectedEvents->GetCount() - 1);
}

BOOL CXTPCalendarView::HasSelectedViewEvent() const {
  return m_pSelectedEvents && m_pSelectedEvents->GetCount() > 0;
}

// Several boxes of the same event still count as one event; the boxes after the first are compared
// with it by ID.
BOOL CXTPCalendarView::IsSingleEventSelected() const {
  if (!HasSelectedViewEvent()) return FALSE;
  CXTPCalendarViewEvent* pFirst = m_pSelectedEvents->GetAt(0);
  CXTPCalendarEvent* pFirstEvent = pFirst ? pFirst->GetEvent() : nullptr;
  for (int i = 1; i < m_pSelectedEvents->GetCount(); ++i) {
    CXTPCalendarViewEvent* pViewEvent = m_pSelectedEvents->GetAt(i);
    CXTPCalendarEvent* pEvent = pViewEvent ? pViewEvent->GetEvent() : nullptr;
    if (!pEvent || !pFirstEvent || !pEvent->IsEqualIDs(pFirstEvent)) return FALSE;
  }
  return TRUE;
}

// Returns the first selected box of each event, in a new list that holds its own references. The
// pointer is null when the view has no selection list, while an empty selection gives an empty
// list.
CXTPCalendarViewEventsPtr CXTPCalendarView::GetSelectedEvents() const {
  if (!m_pSelectedEvents) return CXTPCalendarViewEventsPtr();
  CXTPCalendarViewEventsPtr ptrResult(new CXTPCalendarViewEvents());
  for (int i = 0; i < m_pSelectedEvents->GetCount(); ++i) {
    CXTPCalendarViewEvent* pViewEvent = m_pSelectedEvents->GetAt(i);
    CXTPCalendarEvent* pEvent = pViewEvent ? pViewEvent->GetEvent() : nullptr;
    if (!pEvent) continue;
    BOOL bSeen = FALSE;
    // GetEvent cannot be null here, since boxes without an event are left out before they reach
    // the result.
    for (int j = 0; j < ptrResult->GetCount() && !bSeen; ++j)
      bSeen = ptrResult->GetAt(j)->GetEvent()->IsEqualIDs(pEvent);
    if (!bSeen) ptrResult->Add(pViewEvent, TRUE);
  }
  return ptrResult;
}

// Selects the same events again by ID and times. The copied list keeps the old boxes alive after
// RemoveAll, while SelectEvent still reads their events.
void CXTPCalendarView::ReselectEvents() {
  CXTPCalendarViewEventsPtr ptrSelected = GetSelectedEvents();
  if (!ptrSelected || !m_pSelectedEvents) return;
  m_pSelectedEvents->RemoveAll();
  for (int i = 0; i < ptrSelected->GetCount(); ++i) {
    CXTPCalendarViewEvent* pViewEvent = ptrSelected->GetAt(i);
    if (pViewEvent && pViewEvent->GetEvent()) SelectEvent(pViewEvent->GetEvent(), TRUE);
  }
}

CXTPCalendarViewEvent* CXTPCalendarView::FindViewEvent(CXTPCalendarEvent* pEvent,
                                                       COleDateTime dtDay) const {
  return FindViewEvent(pEvent, dtDay, -1);
}

// Prefers a visible box on dtDay, then the last visible one before it, then the next one after it.
// For boxes on the 9th, 10th and 11th and dtDay the 10th, a hidden 10th gives the 9th, and if that
// is hidden too, the 11th. Without any box on dtDay the result is null.
CXTPCalendarViewEvent* CXTPCalendarView::FindViewEvent(CXTPCalendarEvent* pEvent,
                                                       COleDateTime dtDay,
                                                       int nGroupIndex) const {
  if (!pEvent) return nullptr;
  dtDay = CXTPCalendarUtils::ResetTime(dtDay);
  CXTPCalendarViewEvent* pCandidate = nullptr;
  BOOL bDayReached = FALSE;
  for (int d = 0; d < GetViewDayCount(); ++d) {
    CXTPCalendarViewDay* pDay = GetViewDay_(d);
    if (!pDay) continue;
    const COleDateTime dtDate = pDay->GetDayDate();
    const int nGroups = pDay->GetViewGroupsCount();
    // A negative index searches all groups; otherwise just the one, and days with too few groups
    // are skipped.
    const int gFirst = nGroupIndex < 0 ? 0 : nGroupIndex;
    const int gLast = nGroupIndex < 0 ? nGroups - 1 : nGroupIndex;
    if (gLast >= nGroups) continue;
    for (int g = gFirst; g <= gLast; ++g) {
      CXTPCalendarViewGroup* pGroup = pDay->GetViewGroup_(g);
      if (!pGroup) continue;
      for (int e = 0; e < pGroup->GetViewEventsCount(); ++e) {
        CXTPCalendarViewEvent* pViewEvent = pGroup->GetViewEvent_(e);
        CXTPCalendarEvent* pShown = pViewEvent ? pViewEvent->GetEvent() : nullptr;
        if (!pShown || !pShown->IsEqualIDs(pEvent) || !pShown->IsEqualStartEnd(pEvent)) continue;
        if (pViewEvent->IsVisible()) pCandidate = pViewEvent;
        if (CXTPCalendarUtils::IsEqual(dtDate, dtDay)) bDayReached = TRUE;
        if (pCandidate && bDayReached) return pCandidate;
      }
    }
  }
  return nullptr;
}

// --- Presses ---

void CXTPCalendarView::ProcessDaySelection(XTP_CALENDAR_HITTESTINFO* pHitTest, UINT nFlags) {
  if (!pHitTest) {
    UnselectAllEvents();
    return;
  }
  // Shift stretches the block to the day that was hit and leaves the selected events alone.
  // OnMouseMove adds this flag itself for a sweep.
  if (nFlags & MK_SHIFT) {
    SetSelectionEnd(GetViewDayDate(pHitTest->nDay));
    return;
  }
  UnselectAllEvents();
  if (pHitTest->pViewDay) pHitTest->pViewDay->SetSelected();
}

void CXTPCalendarView::ProcessEventSelection(XTP_CALENDAR_HITTESTINFO* pHitTest, UINT nFlags) {
  if (!pHitTest) return;
  // Cleared before the event is selected below, and kept with Shift or Ctrl so that events can be
  // added to it.
  if (!(nFlags & (MK_SHIFT | MK_CONTROL))) UnselectAllEvents();
  // The time block goes to the pressed day even if the box turns out to have no event.
  if (pHitTest->pViewDay) pHitTest->pViewDay->SetSelected();
  CXTPCalendarViewEvent* pViewEvent = pHitTest->pViewEvent;
  if (!pViewEvent || !pViewEvent->GetEvent()) return;
  BOOL bSelect = TRUE;
  // Ctrl toggles: an event found in the list is taken out, another is added. Shift alone just
  // adds.
  if (nFlags & MK_CONTROL)
    bSelect = !(m_pSelectedEvents && m_pSelectedEvents->Find(pViewEvent->GetEvent()) >= 0);
  SelectEvent(pViewEvent->GetEvent(), bSelect);
}
