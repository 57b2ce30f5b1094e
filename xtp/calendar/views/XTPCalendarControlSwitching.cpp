// The window's view switching: the switch by view type carrying the date
// and the selection, entering and leaving the timeline, the posted switch
// to a day, the painters' user actions and bringing an event into view.
#include <algorithm>

#include "mfc/core/Exceptions.h"
#include "xtp/calendar/model/XTPCalendarData.h"
#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/calendar/model/XTPCalendarOptions.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarDayView.h"
#include "xtp/calendar/views/XTPCalendarDayViewDay.h"
#include "xtp/calendar/views/XTPCalendarDayViewEvent.h"
#include "xtp/calendar/views/XTPCalendarDayViewGroup.h"
#include "xtp/calendar/views/XTPCalendarMonthView.h"
#include "xtp/calendar/views/XTPCalendarMonthViewGrid.h"
#include "xtp/calendar/views/XTPCalendarTimeLineView.h"
#include "xtp/calendar/views/XTPCalendarViewEvent.h"
#include "xtp/calendar/views/XTPCalendarWeekView.h"
#include "xtp/common/XTPCalendarUtils.h"

namespace {

// The timeline's scales.
constexpr int kSwitchScaleDay = 1;
// ToggleTimelineMode picks the scale from the view being left and uses it on the way back to find
// that view again. SetTimeScaleID receives the same numbers.
constexpr int kSwitchScaleWeek = 2;
constexpr int kSwitchScaleMonth = 3;
constexpr int kSwitchScaleWorkWeek = 4;
// "XTPCalendarUserAction": bit 30 with the earlier (0x10000) or later
// (0x20000) button of a day-view group; bit 31 from a day's expand button.
constexpr UINT kSwitchGroupButton = 0x40000000;
// Covers both button bits: 0x10000 | 0x20000 = 0x30000.
constexpr UINT kSwitchGroupButtonMask = 0x30000;
constexpr UINT kSwitchEarlierButton = 0x10000;
constexpr UINT kSwitchDayExpand = 0x80000000;

// One handler for all calendar windows of the process, null until it is set.
XTP_CALENDAR_PRINTVIEW_CAPTIONBAR g_pfnPrintViewCaptionBar = nullptr;

// Holds a reference to its target for the length of a scope, so the target must not be null. It
// cannot be copied, since a copy would release a reference it never took.
class CSwitchReferenceScope {
 public:
  explicit CSwitchReferenceScope(CCmdTarget* pTarget) : m_pTarget(pTarget) {
    m_pTarget->InternalAddRef();
  }
  ~CSwitchReferenceScope() { m_pTarget->InternalRelease(); }
  CSwitchReferenceScope(const CSwitchReferenceScope&) = delete;
  CSwitchReferenceScope& operator=(const CSwitchReferenceScope&) = delete;

 private:
  CCmdTarget* m_pTarget;
};

// Gives null for a null view or one of another kind, so callers can test and convert in one step.
CXTPCalendarTimeLineView* SwitchAsTimeline(CXTPCalendarView* pView) {
  return pView && pView->IsKindOf(RUNTIME_CLASS(CXTPCalendarTimeLineView))
             ? static_cast<CXTPCalendarTimeLineView*>(pView)
             : nullptr;
}

// Reads the parameter as a whole number of days on the COleDateTime scale, which gives midnight of
// that day.
COleDateTime SwitchDayNumber(WPARAM wParam) {
  return COleDateTime(static_cast<double>(static_cast<UINT>(wParam)));
}

}  // namespace

void CXTPCalendarControl::SetPrintViewCaptionBarHandler(XTP_CALENDAR_PRINTVIEW_CAPTIONBAR pfn) {
  g_pfnPrintViewCaptionBar = pfn;
}

// FALSE when there is no window, parent or handler, otherwise the handler's own answer.
BOOL CXTPCalendarControl::ShowPrintViewCaptionBar(BOOL bShow) {
  CWnd* pParent = GetSafeHwnd() ? GetParent() : nullptr;
  return pParent && g_pfnPrintViewCaptionBar && g_pfnPrintViewCaptionBar(pParent, bShow);
}

// Reads the date, selection and selected events from the view being left, makes the new view
// active, shows the date there, selects the matching time, fills the view and selects the same
// events again. If the new view does not become active, it stops after that attempt without
// filling anything.
void CXTPCalendarControl::SwitchActiveView(int eViewType) {
  if (eViewType == xtpCalendarFullWeekView) eViewType = xtpCalendarWeekView;
  // ToggleTimelineMode reads this when the timeline is left.
  m_nRequestedViewType = eViewType;
  // These scopes nest and close in reverse order, so the one asking for a redraw comes last, after
  // the layout and the view change.
  CUpdateContext updFinal(this, xtpCalendarUpdateRedrawIfNeed);
  CViewChangedContext changed(this, 2);
  CUpdateContext upd(this, xtpCalendarUpdateLayout | xtpCalendarUpdateRedraw);

  COleDateTime dtSelBegin, dtSelEnd;
  BOOL bSelAllDay = FALSE;
  BOOL bSelection = FALSE;
  CXTPCalendarViewEventsPtr ptrSelected;
  // Used when there is neither an event nor a selection to take the date from.
  COleDateTime dtDate = CXTPCalendarUtils::GetCurrentTime();
  BOOL bFromTimeline = FALSE;
  COleDateTime dtTimelineStart;
  if (m_pActiveView) {
    bSelection = m_pActiveView->GetSelection(&dtSelBegin, &dtSelEnd, &bSelAllDay);
    // The list is held by its own reference, because the loop at the end still reads it after the
    // views have changed.
    ptrSelected = CXTPCalendarViewEventsPtr(m_pActiveView->GetSelectedViewEvents(), TRUE);
    // Later than ordinary start times, so the first event found replaces it.
    COleDateTime dtEarliest(9999, 1, 1, 0, 0, 0);
    BOOL bAnyEvent = FALSE;
    for (int i = 0; ptrSelected && i < ptrSelected->GetCount(); ++i) {
      CXTPCalendarViewEvent* pViewEvent = ptrSelected->GetAt(i);
      CXTPCalendarEvent* pEvent = pViewEvent ? pViewEvent->GetEvent() : nullptr;
      if (!pEvent) continue;
      bAnyEvent = TRUE;
      if (pEvent->GetStartTime() < dtEarliest) dtEarliest = pEvent->GetStartTime();
    }
    // The earliest selected event decides the date, then the start of the selection. A timeline
    // being left overrides both with its own start.
    if (bAnyEvent)
      dtDate = dtEarliest;
    else if (bSelection)
      dtDate = dtSelBegin;
    if (CXTPCalendarTimeLineView* pTimeline = SwitchAsTimeline(m_pActiveView)) {
      dtDate = dtTimelineStart = pTimeline->GetStartViewDate();
      bFromTimeline = TRUE;
    }
  }
  int nSelDays = 0;
  if (bSelection) {
    // Counts the days after the first, with 0.5 added so that the cast rounds. An all-day
    // selection ends at the midnight after its last day: Monday to Thursday 0:00 gives 3, reduced
    // to 2, so Monday + 2 is Wednesday, the last day selected.
    nSelDays = static_cast<int>(CXTPCalendarUtils::ResetTime(dtSelEnd).m_dt -
                                CXTPCalendarUtils::ResetTime(dtSelBegin).m_dt + 0.5);
    if (bSelAllDay && nSelDays >= 1) --nSelDays;
  }
  COleDateTime dtWorkStart(0.0);
  GetWorkDayStartTime(dtWorkStart);
  const COleDateTime dtDay = CXTPCalendarUtils::ResetTime(dtDate);
  const COleDateTimeSpan spSelDays(static_cast<double>(nSelDays));

  // The day view's cell from the work-day start of a day, or from the
  // timeline's start.
  auto selectCell = [&](const COleDateTime& dtFrom) {
    // Coming from the timeline, its start is taken as it is, time of day included. Otherwise a
    // work day from 9:00 with cells of 30 minutes selects 9:00 to 9:30.
    const COleDateTime dtBegin =
        bFromTimeline ? dtTimelineStart : CXTPCalendarUtils::MakeDateTime(dtFrom, dtWorkStart);
    m_pDayView->SetSelection(dtBegin, dtBegin + m_pDayView->GetTimeCellDuration(), FALSE, 0);
  };
  // The view made active drops its event selection and takes the carried
  // one again on the way: one announcement at the end, so that only a
  // real change of the selection reaches the listeners.
  CXTPCalendarView* pTarget = nullptr;
  // Found before the switch itself, so that the selection scope is already open when the view
  // becomes active.
  switch (eViewType) {
    case xtpCalendarDayView:
    case xtpCalendarWorkWeekView:
      pTarget = m_pDayView;
      break;
    case xtpCalendarWeekView:
      pTarget = m_bMultiColumnWeek ? static_cast<CXTPCalendarView*>(m_pDayView) : m_pWeekView;
      break;
    case xtpCalendarMonthView:
      pTarget = m_pMonthView;
      break;
    case xtpCalendarTimeLineView:
      pTarget = m_pTimeLineView;
      break;
    default:
      break;
  }
  CXTPCalendarView::CSelectionChangedContext selectionChanged(pTarget);
  BOOL bReached = FALSE;
  switch (eViewType) {
    case xtpCalendarDayView:
      SetActiveView(m_pDayView);
      // SetActiveView may leave another view active; bReached then stays FALSE and the rest is
      // skipped.
      if (!m_pDayView || m_pActiveView != m_pDayView) break;
      m_pDayView->ResetSelection();
      m_pDayView->ShowDay(dtDate, TRUE);
      {
        const COleDateTime dtBegin = CXTPCalendarUtils::MakeDateTime(dtDate, dtWorkStart);
        m_pDayView->SetSelection(dtBegin, dtBegin + m_pDayView->GetTimeCellDuration(), FALSE, 0);
      }
      bReached = TRUE;
      break;
    case xtpCalendarWorkWeekView:
      SetActiveView(m_pDayView);
      if (!m_pDayView || m_pActiveView != m_pDayView) break;
      m_pDayView->ShowWorkingDays(dtDate);
      m_pDayView->ResetSelection();
      // Taken from the first day shown, which need not be the day that was asked for.
      selectCell(m_pDayView->GetViewDayDate(0));
      bReached = TRUE;
      break;
    case xtpCalendarWeekView:
      if (m_bMultiColumnWeek) {
        SetActiveView(m_pDayView);
        if (!m_pDayView || m_pActiveView != m_pDayView) break;
        COleDateTime dtFirst = dtDay;
        // Goes back to the first day of the week: from a Wednesday with weeks starting on Monday,
        // two steps. The count ends the loop even if no day matches.
        for (int i = 0; i < 7 && dtFirst.GetDayOfWeek() != GetFirstDayOfWeek(); ++i)
          dtFirst -= COleDateTimeSpan(1.0);
        // Both ends are shown, so adding 6 makes seven days.
        m_pDayView->ShowDays(dtFirst, dtFirst + COleDateTimeSpan(6.0));
        m_pDayView->ResetSelection();
        selectCell(m_pDayView->GetViewDayDate(0));
      } else {
        SetActiveView(m_pWeekView);
        if (!m_pWeekView || m_pActiveView != m_pWeekView) break;
        m_pWeekView->ResetSelection();
        m_pWeekView->ShowDay(dtDate, TRUE);
        const COleDateTime dtFrom =
            bFromTimeline ? CXTPCalendarUtils::ResetTime(dtTimelineStart) : dtDay;
        // The same number of days is selected as in the view being left, as whole days.
        m_pWeekView->SetSelection(dtFrom, dtFrom + spSelDays, TRUE, 0);
      }
      bReached = TRUE;
      break;
    case xtpCalendarMonthView: {
      SetActiveView(m_pMonthView);
      if (!m_pMonthView || m_pActiveView != m_pMonthView || !m_pMonthView->GetGrid()) break;
      m_pMonthView->ResetSelection();
      // The month is shown from its first day, whatever day was chosen.
      const COleDateTime dtMonth(dtDay.GetYear(), dtDay.GetMonth(), 1, 0, 0, 0);
      m_pMonthView->ShowDay(dtMonth, FALSE);
      CXTPCalendarMonthView::CMonthViewGrid* pGrid = m_pMonthView->GetGrid();
      // A month that starts late in its first week spans six rows; with
      // five its last days, perhaps the chosen one, would be out of sight.
      const COleDateTime dtMonthEnd =
          dtMonth + COleDateTimeSpan(CXTPCalendarUtils::GetDaysInMonth(dtMonth) - 1.0);
      // A month of 31 days starting on a Saturday, with weeks from Monday, begins in a week 5 days
      // earlier, and its last day is itself a Monday. The difference is 35, 35 + 7.5 is cut to 42,
      // and 42 / 7 gives 6 rows.
      const int nMonthWeeks = static_cast<int>(pGrid->AlignToWeekStart(dtMonthEnd).m_dt -
                                               pGrid->AlignToWeekStart(dtMonth).m_dt + 7.5) / 7;
      const int nWeeks = std::max(5, nMonthWeeks);
      // The grid only grows here; a larger number of weeks already set is kept.
      if (pGrid->GetWeeksCount() < nWeeks) pGrid->SetWeeksCount(nWeeks);
      const COleDateTime dtLast = m_pMonthView->GetViewDayDate(pGrid->GetWeeksCount() * 7 - 1);
      // A day past the last one shown is pulled back to it, so the selection starts in sight.
      COleDateTime dtFrom = dtDay > dtLast ? dtLast : dtDay;
      if (bFromTimeline) dtFrom = CXTPCalendarUtils::ResetTime(dtTimelineStart);
      m_pMonthView->SetSelection(dtFrom, dtFrom + spSelDays, TRUE, 0);
      bReached = TRUE;
      break;
    }
    case xtpCalendarTimeLineView:
      SetActiveView(m_pTimeLineView);
      if (!m_pTimeLineView || m_pActiveView != m_pTimeLineView) break;
      m_pTimeLineView->ResetSelection();
      m_pTimeLineView->ShowDay(dtDate, TRUE);
      bReached = TRUE;
      break;
    default:
      break;
  }
  if (!bReached || !m_pActiveView) return;
  // Clears what the view still had selected from its last use, so that only the carried events end
  // up selected.
  m_pActiveView->UnselectAllEvents();
  Populate();
  if (m_hWnd && IsWindowVisible()) AdjustScrollBar(-1);
  // The boxes belong to the view being left, so the model event behind each one is what the new
  // view is asked to select.
  for (int i = 0; ptrSelected && i < ptrSelected->GetCount(); ++i) {
    CXTPCalendarViewEvent* pViewEvent = ptrSelected->GetAt(i);
    if (pViewEvent && pViewEvent->GetEvent())
      m_pActiveView->SelectEvent(pViewEvent->GetEvent(), TRUE);
  }
}

void CXTPCalendarControl::ToggleTimelineMode() {
  if (m_bTimelineMode) {
    // Changed before the switch, because layout and scrolling during it read this flag.
    m_bTimelineMode = FALSE;
    // The usual case: entering went through SwitchActiveView, which stored the timeline as the
    // requested type, so the view to return to is found from the scale. Entering from the month
    // view sets scale 3, and leaving turns 3 back into the month view. A type requested otherwise
    // is used as it is.
    if (m_nRequestedViewType == xtpCalendarTimeLineView) {
      switch (m_nTimelineScale) {
        case kSwitchScaleWorkWeek:
          m_nRequestedViewType = xtpCalendarWorkWeekView;
          break;
        case kSwitchScaleWeek:
          m_nRequestedViewType = xtpCalendarWeekView;
          break;
        case kSwitchScaleMonth:
          m_nRequestedViewType = xtpCalendarMonthView;
          break;
        default:
          m_nRequestedViewType = xtpCalendarDayView;
          break;
      }
    }
    SwitchActiveView(m_nRequestedViewType);
    ShowPrintViewCaptionBar(TRUE);
    return;
  }
  m_bTimelineMode = TRUE;
  // Remembers the view being left for the choice of scale below; the switch to the timeline
  // overwrites it.
  m_nRequestedViewType = m_pActiveView ? m_pActiveView->GetViewType() : xtpCalendarDayView;
  if (m_bPrintViewLinked) ShowPrintViewCaptionBar(FALSE);
  const COleDateTime dtToday = CXTPCalendarUtils::ResetTime(CXTPCalendarUtils::GetCurrentTime());
  COleDateTime dtStart = dtToday;
  BOOL bOwnStart = FALSE;
  switch (m_nRequestedViewType) {
    case xtpCalendarDayView:
      m_nTimelineScale = kSwitchScaleDay;
      bOwnStart = TRUE;
      break;
    case xtpCalendarWorkWeekView:
      m_nTimelineScale = kSwitchScaleWorkWeek;
      // The start is counted back from today, not from the date the old view showed: 5 days here,
      // 7 for the week and 11 for the month.
      dtStart -= COleDateTimeSpan(5.0);
      break;
    case xtpCalendarWeekView:
      m_nTimelineScale = kSwitchScaleWeek;
      dtStart -= COleDateTimeSpan(7.0);
      break;
    case xtpCalendarMonthView:
      m_nTimelineScale = kSwitchScaleMonth;
      dtStart -= COleDateTimeSpan(11.0);
      break;
    default:
      break;
  }
  // Must come before the start date is settled, since the day scale reads it from the active
  // timeline.
  SwitchActiveView(xtpCalendarTimeLineView);
  CXTPCalendarTimeLineView* pTimeline = SwitchAsTimeline(m_pActiveView);
  if (!pTimeline) return;
  // The day scale keeps the timeline's own start, time of day included.
  dtStart = bOwnStart ? pTimeline->GetStartViewDate() : CXTPCalendarUtils::ResetTime(dtStart);
  // The scale is set before the start date, and ending the scroll comes last, when both are in
  // place.
  pTimeline->SetTimeScaleID(m_nTimelineScale);
  pTimeline->SetStartViewDate(dtStart);
  pTimeline->OnScrollEnd(0);
}

// Posts the switch, so it happens after the present handler has returned and not while the view is
// still at work. Only the day travels in the message: the time is cut off first.
void CXTPCalendarControl::QueueSwitchToDay(const COleDateTime& dt) {
  if (!GetSafeHwnd()) return;
  const double dDay = CXTPCalendarUtils::ResetTime(dt).m_dt;
  ::PostMessageW(GetSafeHwnd(), xtp_wm_SwitchView, static_cast<WPARAM>(static_cast<LONG>(dDay)), 0);
}

LRESULT CXTPCalendarControl::OnSwitchView(WPARAM wParam, LPARAM /*lParam*/) {
  zel::mfc::CallAtBoundary(0, [&] {
    // The handlers of the switch may drop the window's last reference.
    CSwitchReferenceScope keep(this);
    // The switch picks its date from the old view's selection; the lines below replace that with
    // the posted day.
    SwitchActiveView(xtpCalendarDayView);
    if (m_pDayView && m_pActiveView == m_pDayView) {
      m_pDayView->ResetSelection();
      m_pDayView->ShowDay(SwitchDayNumber(wParam), TRUE);
    }
    return 0;
  });
  return 0;
}

LRESULT CXTPCalendarControl::OnUserAction(WPARAM wParam, LPARAM lParam) {
  zel::mfc::CallAtBoundary(0, [&] {
    HandleUserAction(static_cast<UINT>(wParam), lParam);
    return 0;
  });
  return 0;
}

// Handles two kinds of action. With bit 30 lParam holds a day index in the high word and a group
// index in the low one; with bit 31 it holds a day number. So 0x40010000 with 0x00020001 means the
// earlier button of group 1 in day 2.
void CXTPCalendarControl::HandleUserAction(UINT uAction, LPARAM lParam) {
  if ((uAction & kSwitchGroupButton) && (uAction & kSwitchGroupButtonMask) && m_pDayView) {
    CXTPCalendarDayViewDay* pDay = m_pDayView->GetViewDay(HIWORD(lParam));
    CXTPCalendarDayViewGroup* pGroup = pDay ? pDay->GetViewGroup(LOWORD(lParam)) : nullptr;
    // The indices may no longer match a group, and the group itself can cancel the action.
    if (!pGroup || pGroup->IsEventButtonActionCancelled(uAction & kSwitchGroupButtonMask)) return;
    CXTPCalendarDayViewEvent* pFirst = nullptr;
    CXTPCalendarDayViewEvent* pLast = nullptr;
    pGroup->FindFirstLastEvents(&pFirst, &pLast);
    // The earlier button brings the group's first event into view, the later one its last.
    CXTPCalendarDayViewEvent* pTarget = (uAction & kSwitchEarlierButton) ? pFirst : pLast;
    if (pTarget) m_pDayView->EnsureVisible(pTarget);
    return;
  }
  if (!(uAction & kSwitchDayExpand) || !m_pActiveView) return;
  const COleDateTime dtDay = SwitchDayNumber(static_cast<WPARAM>(lParam));
  CXTPCalendarViewDay* pViewDay = m_pActiveView->GetViewDayByDate(dtDay);
  // The nearest day answers for any date: only the day itself counts.
  if (!pViewDay || !CXTPCalendarUtils::IsEqual(pViewDay->GetDayDate(), dtDay) ||
      pViewDay->UserAction_OnDayAction(static_cast<int>(uAction & 0x3)))
    return;
  // Reached only when the day did not take the action itself. As in OnSwitchView, the day is shown
  // again because the switch follows the old selection.
  SwitchActiveView(xtpCalendarDayView);
  if (m_pDayView && m_pActiveView == m_pDayView) {
    m_pDayView->ResetSelection();
    m_pDayView->ShowDay(dtDay, TRUE);
  }
}

// FALSE means the event is unknown or the day view did not become active. TRUE does not promise a
// box: the day is shown even if none is found for the event.
BOOL CXTPCalendarControl::EnsureVisibleEvent(DWORD dwEventID, BOOL bSelect) {
  CXTPCalendarData* pData = GetDataProvider();
  // The smart pointer keeps the event for the whole method, through the switch and the listeners
  // it calls.
  CXTPCalendarEventPtr ptrEvent = pData ? pData->GetEvent(dwEventID) : CXTPCalendarEventPtr();
  if (!ptrEvent) return FALSE;
  const COleDateTime dtStart = ptrEvent->GetStartTime();
  // The day view drops its event selection on the way and selects the
  // event again: announced once, at the end, when it changed.
  CXTPCalendarView::CSelectionChangedContext selectionChanged(m_pDayView);
  // Selected here, the switch carries the event over and shows its day;
  // without selecting, the day is shown below and the selection stays.
  if (bSelect && m_pActiveView) m_pActiveView->SelectEvent(ptrEvent.GetInterfacePtr(), TRUE);
  SwitchActiveView(xtpCalendarDayView);
  if (!m_pDayView || m_pActiveView != m_pDayView) return FALSE;
  m_pDayView->ShowDay(dtStart, TRUE);
  // The box is looked up after the day is shown, with the event's own start to name which one is
  // meant.
  CXTPCalendarViewEvent* pViewEvent =
      m_pDayView->FindViewEvent(ptrEvent.GetInterfacePtr(), dtStart);
  if (pViewEvent) {
    m_pDayView->EnsureVisible(pViewEvent);
    if (bSelect) m_pDayView->SelectViewEvent(pViewEvent, TRUE);
  }
  return TRUE;
}
