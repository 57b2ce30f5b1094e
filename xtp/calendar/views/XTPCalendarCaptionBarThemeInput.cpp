// The caption bar theme towards the calendar window: binding and its
// notifications, the buttons' state, clicks and the mouse-leave tracking.
#include <windows.h>

#include "xtp/calendar/views/XTPCalendarCaptionBarControl.h"
#include "xtp/calendar/views/XTPCalendarCaptionBarTheme.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarMonthView.h"
#include "xtp/calendar/views/XTPCalendarTimeLineView.h"
#include "xtp/calendar/views/XTPCalendarView.h"
#include "xtp/common/XTPCalendarUtils.h"
#include "xtp/common/XTPNotifySink.h"
#include "xtp/common/XTPResourceImages.h"

namespace {

// Only the bar itself uses this number. OnTimer compares the arriving ID with m_nMouseTimer and
// passes over other timers of the owner window.
constexpr UINT_PTR kCaptionBarMouseTimerID = 1;
constexpr UINT kCaptionBarMouseTimerDelay = 100;

// The timeline view's scale kind, -1 without a timeline view.
int CaptionBarTimelineScale(CXTPCalendarControl* pCalendar) {
  // The timeline view is asked for whether or not it is the active one, so callers must pair the
  // result with the timeline mode flag. The -1 matches none of the scales they test for.
  CXTPCalendarTimeLineView* pTimeline = pCalendar->GetTimeLineView();
  return pTimeline ? pTimeline->GetTimeScaleID() : -1;
}

// The date a month before or after, on the same day of the month as far as
// that month reaches.
void CaptionBarShiftMonth(COleDateTime& dt, BOOL bNext) {
  // The day is read before the shift, so SetMonthDay gets the original day even if the shift has
  // altered it.
  const int nDay = dt.GetDay();
  CXTPCalendarUtils::ShiftDate_Month(dt, bNext ? 1 : -1);
  CXTPCalendarUtils::SetMonthDay(dt, nDay);
}

}  // namespace

// Binds the bar to a calendar, or unbinds it with null. A rebind drops the old subscriptions
// first, so no event arrives twice or from the previous calendar.
void CXTPCalendarCaptionBarTheme::SetCalendarControl(CXTPCalendarControl* pCalendar) {
  m_pSink->UnadviseAll();
  // The new reference is taken before the old one is released. Binding the same calendar again
  // therefore cannot bring its count to zero in between.
  if (pCalendar) pCalendar->InternalAddRef();
  if (m_pCalendar) m_pCalendar->InternalRelease();
  m_pCalendar = pCalendar;
  // Without a calendar or its connection the binding ends here, and the buttons and paint theme
  // keep what they had.
  if (!m_pCalendar || !m_pCalendar->GetConnection()) return;

  using Delegate = CXTPNotifySinkClassDelegate<CXTPCalendarCaptionBarTheme>;
  m_pSink->Advise(m_pCalendar->GetConnection(), XTP_NC_CALENDARVIEWWASCHANGED,
                  new Delegate(this, &CXTPCalendarCaptionBarTheme::OnEventCalendar));
  m_pSink->Advise(m_pCalendar->GetConnection(), XTP_NC_CALENDAR_THEME_CHANGED,
                  new Delegate(this, &CXTPCalendarCaptionBarTheme::OnEventCalendar));
  // The view may have been chosen before the bar subscribed, so the buttons are brought up to date
  // once by hand.
  UpdateControlsState();
  if (CXTPResourceImages* pImages = XTPResourceImages()) {
    if (CXTPNotifyConnection* pConnection = pImages->GetConnection())
      m_pSink->Advise(pConnection, XTP_NC_RESOURCEIMAGES_CHANGED,
                      new Delegate(this, &CXTPCalendarCaptionBarTheme::OnEventResourceImages));
  }
  SetPaintTheme(m_pCalendar->GetPaintTheme());
}

// A view change alters only the buttons, while a theme change hands the calendar's paint theme on
// to the bar. Both end in a deferred redraw.
void CXTPCalendarCaptionBarTheme::OnEventCalendar(DWORD dwCode, WPARAM /*wParam*/, LPARAM /*lParam*/) {
  if (dwCode == XTP_NC_CALENDARVIEWWASCHANGED) {
    UpdateControlsState();
    Redraw(FALSE);
  } else if (dwCode == XTP_NC_CALENDAR_THEME_CHANGED && m_pCalendar) {
    SetPaintTheme(m_pCalendar->GetPaintTheme());
    Redraw(FALSE);
  }
}

void CXTPCalendarCaptionBarTheme::OnEventResourceImages(DWORD dwCode, WPARAM /*wParam*/, LPARAM /*lParam*/) {
  if (dwCode != XTP_NC_RESOURCEIMAGES_CHANGED) return;
  // New images can have other sizes, so the metrics are taken again before the redraw is asked
  // for.
  RefreshMetrics();
  Redraw(FALSE);
}

// Subscriptions go first, so that nothing is delivered while the calendar is let go. The cleared
// pointer makes later calls such as UpdateControlsState and ScrollDate return at once.
void CXTPCalendarCaptionBarTheme::OnBeforeDestroy() {
  m_pSink->UnadviseAll();
  if (m_pCalendar) m_pCalendar->InternalRelease();
  m_pCalendar = nullptr;
}

// Keeps the two week buttons exclusive: one is checked exactly when the other is not. Visibility
// is left alone.
void CXTPCalendarCaptionBarTheme::CheckWeekKind(BOOL bWorkWeek) {
  m_pWorkWeekButton->SetChecked(bWorkWeek);
  m_pFullWeekButton->SetChecked(!bWorkWeek);
}

// Works out the buttons' state afresh from the calendar, never from the last click, so it can be
// called at any time. Without a calendar or an active view the buttons stay as they are.
void CXTPCalendarCaptionBarTheme::UpdateControlsState() {
  if (!m_pCalendar) return;
  CXTPCalendarView* pView = m_pCalendar->GetActiveView();
  if (!pView) return;

  // Everything starts hidden or unchecked because the day and month cases return early and rely on
  // it. A button that is not set again below stays off.
  m_pWorkWeekButton->SetVisible(FALSE);
  m_pFullWeekButton->SetVisible(FALSE);
  m_pMultiColumnButton->SetVisible(FALSE);
  m_pDayButton->SetChecked(FALSE);
  m_pWeekButton->SetChecked(FALSE);
  m_pMonthButton->SetChecked(FALSE);
  m_pTimeLineButton->SetVisible(m_bShowTimeLineButton);

  const int nScale = CaptionBarTimelineScale(m_pCalendar);
  const int nType = pView->GetViewType();
  const BOOL bTimeline = m_pCalendar->m_bTimelineMode;
  m_pTimeLineButton->SetChecked(bTimeline);

  // In timeline mode with scale 1 both the timeline and the day button end up checked. The week
  // switches stay hidden.
  if (nType == xtpCalendarDayView || (bTimeline && nScale == 1)) {
    m_pDayButton->SetChecked(TRUE);
    return;
  }
  if (nType == xtpCalendarMonthView) {
    m_pMonthButton->SetChecked(TRUE);
    return;
  }
  // The timeline's scale decides which of the period buttons is checked beside the timeline
  // button: 3 gives month and ends here, 2 or 4 gives week and goes on to the switch bar.
  if (bTimeline) {
    if (nScale == 3) {
      m_pMonthButton->SetChecked(TRUE);
      return;
    }
    if (nScale == 2 || nScale == 4) m_pWeekButton->SetChecked(TRUE);
  }
  // A switch with an empty caption stays hidden even when the switch bar is on.
  if (m_bShowSwitchBar) {
    m_pWorkWeekButton->SetVisible(!m_pWorkWeekButton->GetText().IsEmpty());
    m_pFullWeekButton->SetVisible(!m_pFullWeekButton->GetText().IsEmpty());
    m_pMultiColumnButton->SetVisible(m_bShowMultiColumnButton && !m_pMultiColumnButton->GetText().IsEmpty());
    m_pMultiColumnButton->SetChecked(m_pCalendar->m_bMultiColumnWeek);
  }
  // The week kind is checked even if the switch bar is off, so the hidden buttons still hold the
  // right state.
  switch (nType) {
    case xtpCalendarWorkWeekView:
      CheckWeekKind(TRUE);
      m_pWeekButton->SetChecked(TRUE);
      break;
    case xtpCalendarWeekView:
    case xtpCalendarFullWeekView:
      CheckWeekKind(FALSE);
      m_pWeekButton->SetChecked(TRUE);
      break;
    // Covers a timeline view that is active while m_bTimelineMode is off, where the assignment
    // above left the button unchecked.
    case xtpCalendarTimeLineView:
      m_pTimeLineButton->SetChecked(TRUE);
      break;
    default:
      break;
  }
}

// Runs a click in three steps: ask the listeners, act, then report. The date label has no action
// of its own here, but both notifications are still sent for it.
void CXTPCalendarCaptionBarTheme::OnPartClick(int nPartID) {
  BOOL bHandled = FALSE;
  if (m_pCalendar)
    m_pCalendar->SendNotification(XTP_NC_CALENDAR_CAPTIONBARPART_BEFORE_CLICK, static_cast<WPARAM>(nPartID),
                                  reinterpret_cast<LPARAM>(&bHandled));
  // A listener wrote a nonzero value through the pointer in lParam. That cancels the action and
  // the clicked notification as well.
  if (bHandled) return;

  // Expanding concerns the bar alone, so it works without a calendar or an active view.
  if (nPartID == CBPART_EXPAND) {
    m_pExpandButton->SetChecked(!m_pExpandButton->IsChecked());
    Redraw(FALSE);
  }
  if (m_pCalendar && m_pCalendar->GetActiveView() && nPartID != CBPART_DATELABEL && nPartID != CBPART_EXPAND)
    CarryOutClick(nPartID);

  // The pointer is tested again because the listeners or the action may have unbound the bar in
  // the meantime.
  if (m_pCalendar)
    m_pCalendar->SendNotification(XTP_NC_CALENDAR_CAPTIONBARPART_CLICKED, static_cast<WPARAM>(nPartID), 0);
}

// Expects a bound calendar, which OnPartClick has checked. Every handled part ends in the common
// update and redraw at the bottom.
void CXTPCalendarCaptionBarTheme::CarryOutClick(int nPartID) {
  // The local copy keeps the reference count balanced: the release at the end reaches the same
  // object even if m_pCalendar changes during a switch.
  CXTPCalendarControl* pCalendar = m_pCalendar;
  // Holds the calendar across the switches, which notify the bar.
  pCalendar->InternalAddRef();
  // Has to be read before any switch. The switches notify the bar, and UpdateControlsState then
  // sets this button anew.
  const BOOL bTimeline = m_pTimeLineButton->IsChecked();
  // A switch to a view type has just cleared the mode flag, so the step
  // leaves the timeline for the view asked for; without a switch it enters
  // the timeline again.
  auto timelineStep = [&]() {
    if (!bTimeline) return;
    pCalendar->m_bTimelineMode = !pCalendar->m_bTimelineMode;
    pCalendar->ToggleTimelineMode();
  };
  auto focusCalendar = [&]() {
    // A calendar without a window is skipped, as there is nothing to focus.
    if (pCalendar->GetSafeHwnd()) pCalendar->SetFocus();
  };
  switch (nPartID) {
    case CBPART_DAY:
      pCalendar->SwitchActiveView(xtpCalendarDayView);
      focusCalendar();
      timelineStep();
      break;
    case CBPART_WEEK:
      pCalendar->SwitchActiveView(pCalendar->m_bMultiColumnWeek ? xtpCalendarWorkWeekView : xtpCalendarFullWeekView);
      focusCalendar();
      timelineStep();
      break;
    case CBPART_MONTH:
      pCalendar->SwitchActiveView(xtpCalendarMonthView);
      focusCalendar();
      timelineStep();
      break;
    case CBPART_WORKWEEK:
      pCalendar->SwitchActiveView(xtpCalendarWorkWeekView);
      CheckWeekKind(TRUE);
      focusCalendar();
      timelineStep();
      break;
    case CBPART_FULLWEEK:
      pCalendar->SwitchActiveView(xtpCalendarFullWeekView);
      CheckWeekKind(FALSE);
      focusCalendar();
      timelineStep();
      break;
    case CBPART_TIMELINE:
      // This is provisional: UpdateControlsState below sets the button again from the mode and
      // view the calendar really has.
      m_pTimeLineButton->SetChecked(!bTimeline);
      pCalendar->ToggleTimelineMode();
      break;
    case CBPART_MULTICOLUMN: {
      // The flag is turned before the view is switched, so the switch already runs with the new
      // value.
      pCalendar->m_bMultiColumnWeek = !pCalendar->m_bMultiColumnWeek;
      // Without an active view the type is -1, which matches no branch. In that case, as in day
      // and month views, only the flag changes.
      const int nType = pCalendar->GetActiveView() ? pCalendar->GetActiveView()->GetViewType() : -1;
      // Both week types go to the full week view, so a plain week view changes its type here.
      if (nType == xtpCalendarWeekView || nType == xtpCalendarFullWeekView) {
        pCalendar->SwitchActiveView(xtpCalendarFullWeekView);
        CheckWeekKind(FALSE);
      } else if (nType == xtpCalendarWorkWeekView) {
        pCalendar->SwitchActiveView(xtpCalendarWorkWeekView);
        CheckWeekKind(TRUE);
      }
      timelineStep();
      break;
    }
    case CBPART_PREVDATE:
    case CBPART_NEXTDATE:
      ScrollDate(nPartID == CBPART_NEXTDATE);
      break;
    default:
      // An unknown part leaves before the common tail, so the reference taken at the top must be
      // given back here too.
      pCalendar->InternalRelease();
      return;
  }
  UpdateControlsState();
  Redraw(FALSE);
  // This may be the last reference, so the calendar must not be touched after it.
  pCalendar->InternalRelease();
}

// Moves the shown period one step back or forward. A timeline moves its start date and scrolls by
// a page, while the other views move their selection and are then switched to again with the same
// type.
void CXTPCalendarCaptionBarTheme::ScrollDate(BOOL bNext) {
  CXTPCalendarView* pView = m_pCalendar ? m_pCalendar->GetActiveView() : nullptr;
  if (!pView) return;
  const int nType = pView->GetViewType();
  // The class is checked besides the type because the cast below is a static one.
  if (nType == xtpCalendarTimeLineView && pView->IsKindOf(RUNTIME_CLASS(CXTPCalendarTimeLineView))) {
    auto* pTimeline = static_cast<CXTPCalendarTimeLineView*>(pView);
    COleDateTime dt = pTimeline->GetStartViewDate();
    switch (pTimeline->GetTimeScaleID()) {
      case 3:
        CaptionBarShiftMonth(dt, bNext);
        break;
      case 2:
        dt += COleDateTimeSpan(bNext ? 7.0 : -7.0);
        break;
      case 1:
        dt += COleDateTimeSpan(bNext ? 1.0 : -1.0);
        break;
      // At other scales the start date stays as it is, and the move comes from the page scroll
      // alone.
      default:
        break;
    }
    pTimeline->SetStartViewDate(dt);
    SCROLLINFO si = {sizeof(si), SIF_ALL, 0, 0, 0, 0, 0};
    if (pView->GetScrollBarInfoH(&si)) {
      // One page either way: at position 120 with a page of 40, next gives 160 and previous gives
      // 80.
      const int nPos = bNext ? si.nPos + static_cast<int>(si.nPage) : si.nPos - static_cast<int>(si.nPage);
      pView->ScrollH(nPos, nPos);
    }
    return;
  }

  const COleDateTime dtFirst = pView->GetViewDayDate(0);
  COleDateTime dtBegin, dtEnd;
  BOOL bAllDay = TRUE;
  int nGroup = 0;
  // With nothing selected, the first shown day serves as a selection of one whole day, so there is
  // always a range to move.
  if (!pView->GetSelection(&dtBegin, &dtEnd, &bAllDay, &nGroup)) {
    dtBegin = dtFirst;
    dtEnd = dtFirst + COleDateTimeSpan(1.0);
  }
  switch (nType) {
    case xtpCalendarDayView: {
      // The step equals the number of days shown. With three days shown, a selection on the 10th
      // moves to the 13th or the 7th and keeps its times.
      const COleDateTimeSpan spDays(static_cast<double>(bNext ? pView->GetViewDayCount() : -pView->GetViewDayCount()));
      dtBegin += spDays;
      dtEnd += spDays;
      break;
    }
    case xtpCalendarWorkWeekView:
    case xtpCalendarWeekView:
    case xtpCalendarFullWeekView: {
      // The work week moves by seven days as well, so the selection stays on the same weekday.
      const COleDateTimeSpan spWeek(bNext ? 7.0 : -7.0);
      dtBegin += spWeek;
      dtEnd += spWeek;
      break;
    }
    case xtpCalendarMonthView:
      CaptionBarShiftMonth(dtBegin, bNext);
      // The month view's selection shrinks to a single point, whatever its length was before.
      dtEnd = dtBegin;
      // The month painted as the current one follows the scroll.
      if (CXTPCalendarMonthView* pMonthView = m_pCalendar->GetMonthView())
        pMonthView->SetActiveMonthDate(dtBegin);
      break;
    default:
      break;
  }
  // Selected events belong to the period being left, so they are dropped before the new range is
  // set.
  pView->UnselectAllEvents();
  pView->SetSelection(dtBegin, dtEnd, bAllDay, nGroup);
  m_pCalendar->SwitchActiveView(nType);
}

// Starts polling the pointer on the first move over the bar, since a pointer that leaves quickly
// may give no further move to clear the hot part. If the timer cannot be started, m_nMouseTimer
// stays 0 and the next move tries again.
void CXTPCalendarCaptionBarTheme::OnMouseMove(UINT nFlags, CPoint point) {
  CXTPCalendarWMHandler::OnMouseMove(nFlags, point);
  if (m_pOwner && m_pOwner->GetSafeHwnd() && m_nMouseTimer == 0)
    m_nMouseTimer = ::SetTimer(m_pOwner->GetSafeHwnd(), kCaptionBarMouseTimerID, kCaptionBarMouseTimerDelay,
                               nullptr);
}

BOOL CXTPCalendarCaptionBarTheme::OnTimer(UINT_PTR uTimerID) {
  // While the owner window has the mouse captured, the tick is ignored and the timer runs on, so a
  // pressed part keeps its state during a drag.
  if (m_nMouseTimer == 0 || uTimerID != m_nMouseTimer || !m_pOwner || !m_pOwner->GetSafeHwnd() ||
      ::GetCapture() == m_pOwner->GetSafeHwnd())
    return FALSE;
  BOOL bOutside = FALSE;
  const BOOL bChanged = UpdateMouseState(&bOutside);
  if (bOutside) {
    ::KillTimer(m_pOwner->GetSafeHwnd(), kCaptionBarMouseTimerID);
    // The zero lets the next OnMouseMove start a new timer.
    m_nMouseTimer = 0;
  }
  if (bChanged) Redraw(FALSE);
  return TRUE;
}

// Clears the parts' mouse flags once the pointer is outside the bar, and returns whether any part
// changed. If the position cannot be read, it reports inside, so OnTimer keeps polling.
BOOL CXTPCalendarCaptionBarTheme::UpdateMouseState(BOOL* pbOutside) {
  if (pbOutside) *pbOutside = FALSE;
  if (!m_pOwner || !m_pOwner->GetSafeHwnd()) return FALSE;
  POINT pt;
  if (!::GetCursorPos(&pt)) return FALSE;
  ::ScreenToClient(m_pOwner->GetSafeHwnd(), &pt);
  const BOOL bOutside = !m_rcRect.PtInRect(pt);
  if (pbOutside) *pbOutside = bOutside;
  // Inside the bar the parts keep their own flags through their mouse handlers.
  if (!bOutside) return FALSE;
  const BOOL bOwnerFocused = ::GetFocus() == m_pOwner->GetSafeHwnd();
  BOOL bChanged = FALSE;
  for (int i = 0; i < m_arParts.GetCount(); ++i) {
    CXTPCalendarCaptionBarThemePart* pPart = m_arParts.GetAt(i);
    if (!pPart) continue;
    // With hot, pressed and focused set (0xB), 0x8 remains if the owner has the focus and 0 if
    // not. A checked part (0x4) stays checked either way.
    int nState = pPart->m_nState & ~(CBSTATE_HOT | CBSTATE_PRESSED);
    if (!bOwnerFocused) nState &= ~CBSTATE_FOCUSED;
    if (nState != pPart->m_nState) {
      pPart->SetState(nState);
      bChanged = TRUE;
    }
  }
  return bChanged;
}

void CXTPCalendarCaptionBarTheme::OnKillFocus() {
  if (UpdateMouseState(nullptr)) Redraw(FALSE);
}
