/*
 * Drives a created calendar window from view to view and checks what each switch carries along:
 * the dates shown, the selected block and the selected events. Most tests call SwitchActiveView or
 * ToggleTimelineMode directly; others go through a queued switch or a user action message sent to
 * the window. The result is then read from the active view and from the control's own state, such
 * as the requested type and the timeline flag. Type 0 is the day view, 2 the week and 3 the month,
 * while 4 ends up where 2 does. Expected dates rest on a fixed today and on weeks that begin on
 * Monday.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "xtp/calendar/model/XTPCalendarOptions.h"
#include "xtp/calendar/views/XTPCalendarDayView.h"
#include "xtp/calendar/views/XTPCalendarMonthView.h"
#include "xtp/calendar/views/XTPCalendarMonthViewGrid.h"
#include "xtp/calendar/views/XTPCalendarTimeLineView.h"
#include "xtp/calendar/views/XTPCalendarWeekView.h"
#include "xtp/calendar/views/tests/CalendarViewsTesting.h"
#include "zel/testing/MessagePump.h"

using namespace calendar_testing;

namespace {

COleDateTime Day(int nMonth, int nDay) { return COleDateTime(2026, nMonth, nDay, 0, 0, 0); }

// A created window: the day view shows today, Wednesday 18 March 2026.
class Switching : public ::testing::Test {
 protected:
  // With the value 2 a week begins on Monday. The expected week starts, such as 16 March for
  // Wednesday the 18th, depend on it.
  void SetUp() override { options()->nFirstDayOfTheWeek = 2; }
  CountingCalendar& c() { return f.calendar(); }
  CXTPCalendarOptions* options() { return c().GetCalendarOptions(); }
  CXTPCalendarView* active() { return c().GetActiveView(); }
  CXTPCalendarView* dayView() { return c().GetDayView(); }
  CXTPCalendarView* weekView() { return c().GetWeekView(); }
  // Stores a one-hour event in March 2026. The end is built from nHour + 1, so nHour may be at
  // most 22: an hour of 24 would make an invalid date.
  CXTPCalendarEventPtr Store(int nDay, int nHour, LPCWSTR pcszSubject) {
    return StoreEvent(c().GetDataProvider(), COleDateTime(2026, 3, nDay, nHour, 0, 0),
                      COleDateTime(2026, 3, nDay, nHour + 1, 0, 0), pcszSubject);
  }
  // The date starts as null, so a view that leaves it untouched cannot be taken for one with a
  // selection.
  COleDateTime SelectionBegin() {
    COleDateTime dt;
    dt.SetStatus(COleDateTime::null);
    active()->GetSelection(&dt);
    return dt;
  }
  // Sorted, so that comparisons do not depend on the order of selection; without a list of
  // selected events the result is empty.
  std::vector<std::wstring> SelectedSubjects() {
    std::vector<std::wstring> subjects;
    CXTPCalendarViewEventsPtr ptr = active()->GetSelectedEvents();
    for (int i = 0; ptr && i < ptr->GetCount(); ++i)
      subjects.push_back(std::wstring(ptr->GetAt(i)->GetEvent()->GetSubject()));
    std::sort(subjects.begin(), subjects.end());
    return subjects;
  }
  // Declared before the calendar fixture, so the locale is in place when the window is created and
  // until after it is destroyed.
  LocaleScope m_locale{1033};
  CalendarFixture f{CSize(700, 500)};
};

TEST_F(Switching, TheWindowStartsOnTodayInTheDayView) {
  EXPECT_EQ(active(), dayView());
  EXPECT_EQ(dayView()->GetViewDayCount(), 1);
  EXPECT_EQ(dayView()->GetViewDayDate(0), Day(3, 18));
}

TEST_F(Switching, FullWeekIsTheWeekWithOrWithoutDayColumns) {
  for (int eType : {2, 4}) {
    c().SwitchActiveView(0);
    // Goes back to a single day first, because the previous pass leaves the day view with seven
    // columns.
    dayView()->ShowDay(Day(3, 18), TRUE);
    c().m_bMultiColumnWeek = FALSE;
    c().SwitchActiveView(eType);
    EXPECT_EQ(active(), weekView()) << eType;
    // Type 4 is recorded as 2, so the requested type does not tell the two apart.
    EXPECT_EQ(c().m_nRequestedViewType, 2);
    EXPECT_EQ(c().GetWeekView()->GetBeginDate(), Day(3, 16));
    EXPECT_EQ(SelectionBegin(), Day(3, 18));

    c().SwitchActiveView(0);
    dayView()->ShowDay(Day(3, 18), TRUE);
    c().m_bMultiColumnWeek = TRUE;
    c().SwitchActiveView(eType);
    EXPECT_EQ(active(), dayView()) << eType;
    EXPECT_EQ(c().m_nRequestedViewType, 2);
    ASSERT_EQ(dayView()->GetViewDayCount(), 7);
    EXPECT_EQ(dayView()->GetViewDayDate(0), Day(3, 16));  // Monday
    EXPECT_EQ(dayView()->GetViewDayDate(6), Day(3, 22));  // Sunday
    // The work-day start of the first day, one cell long.
    COleDateTime dtBegin, dtEnd;
    // Starts as TRUE, so the FALSE expected below has to come from GetSelection.
    BOOL bAllDay = TRUE;
    ASSERT_TRUE(dayView()->GetSelection(&dtBegin, &dtEnd, &bAllDay));
    EXPECT_FALSE(bAllDay);
    // With day columns the selection moves to the first day, Monday the 16th, whereas the week
    // view above kept the 18th.
    EXPECT_EQ(dtBegin, CXTPCalendarUtils::MakeDateTime(Day(3, 16), options()->dtWorkDayStartTime));
    // Dates are stored as fractions of a day in a double, so the length is compared within half a
    // second, not exactly.
    EXPECT_NEAR((dtEnd - dtBegin).GetTotalSeconds(),
                dayView()->GetTimeCellDuration().GetTotalSeconds(), 0.5);
  }
}

TEST_F(Switching, SelectedEventsStaySelectedAndTheEarlierStartIsShown) {
  Store(19, 9, L"later");
  Store(17, 15, L"earlier");
  Store(20, 9, L"other");
  c().SwitchActiveView(2);
  // Counted from Monday the 16th, index 3 is the 19th and index 1 the 17th. The later event is
  // selected first, so the start shown afterwards cannot simply be that of the first one selected.
  // The event on the 20th stays unselected and must not turn up.
  for (int nDay : {3, 1}) {
    CXTPCalendarViewDay* pDay = active()->GetViewDay_(nDay);
    ASSERT_EQ(pDay->GetViewEventsCount(), 1);
    active()->SelectEvent(pDay->GetViewEvent(0)->GetEvent(), TRUE);
  }
  ASSERT_EQ(SelectedSubjects(), (std::vector<std::wstring>{L"earlier", L"later"}));
  c().SwitchActiveView(3);
  EXPECT_EQ(active(), static_cast<CXTPCalendarView*>(c().GetMonthView()));
  EXPECT_EQ(SelectedSubjects(), (std::vector<std::wstring>{L"earlier", L"later"}));
  EXPECT_EQ(SelectionBegin(), Day(3, 17));
  EXPECT_GE(c().GetMonthView()->GetGrid()->GetWeeksCount(), 5);
  EXPECT_EQ(c().GetMonthView()->GetGrid()->GetBeginDate(),
            c().GetWeekView()->ShiftDateToWeekBegin(Day(3, 1)));
  // The day view shows the earlier start's day, with the event it shows.
  c().SwitchActiveView(0);
  EXPECT_EQ(active(), dayView());
  EXPECT_EQ(dayView()->GetViewDayDate(0), Day(3, 17));
  // The day view now shows the 17th alone, so the selected event of the 19th drops out of the
  // selection.
  EXPECT_EQ(SelectedSubjects(), (std::vector<std::wstring>{L"earlier"}));
}

// The month view shows every week of the chosen day's month, so a late
// day of a month that spans six week rows stays selected and in sight.
TEST_F(Switching, TheMonthViewShowsEveryWeekOfTheMonth) {
  // Weeks from Monday.
  struct Case {
    COleDateTime dtChosen;
    // Rows follow from the days before the 1st plus the length of the month. March has 6 + 31 = 37
    // cells and August 5 + 31 = 36, both more than the 35 of five rows; February has 6 + 28 = 34
    // and April 2 + 30 = 32.
    int nWeeks;
  } cases[] = {
      {Day(3, 31), 6},  // 1 March 2026 is a Sunday
      {Day(8, 31), 6},  // 1 August a Saturday
      {Day(2, 28), 5},  // 1 February a Sunday, 28 days
      {Day(4, 30), 5},  // 1 April a Wednesday
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.dtChosen.Format(L"%Y-%m-%d").GetString());
    c().SwitchActiveView(0);
    c().GetDayView()->ShowDay(k.dtChosen, TRUE);
    c().SwitchActiveView(3);
    CXTPCalendarMonthView::CMonthViewGrid* pGrid = c().GetMonthView()->GetGrid();
    ASSERT_EQ(active(), static_cast<CXTPCalendarView*>(c().GetMonthView()));
    EXPECT_EQ(pGrid->GetWeeksCount(), k.nWeeks);
    EXPECT_EQ(SelectionBegin(), k.dtChosen);
    const int nLast = active()->GetViewDayCount() - 1;
    // Together these two checks show that the grid reaches from the 1st, or earlier, to at least
    // the chosen day.
    EXPECT_GE(active()->GetViewDayDate(nLast), k.dtChosen);
    EXPECT_LE(active()->GetViewDayDate(0), COleDateTime(k.dtChosen.GetYear(), k.dtChosen.GetMonth(), 1, 0, 0, 0));
    // Back to five, so that each case starts from the view's own count.
    pGrid->SetWeeksCount(5);
  }
}

TEST_F(Switching, EachSwitchAnnouncesTheChangeOnce) {
  ConnectionRecorder log(c().GetConnection(), {XTP_NC_CALENDARVIEWWASCHANGED});
  // Starting from the day view, no step asks for the type already shown, and 2 and 4, which lead
  // to the same week, are kept apart. The log is cleared each time, so a count of one belongs to
  // that switch alone.
  for (int eType : {2, 3, 1, 0, 5, 4}) {
    log.Clear();
    c().SwitchActiveView(eType);
    EXPECT_EQ(log.Count(XTP_NC_CALENDARVIEWWASCHANGED), 1) << eType;
  }
}

TEST_F(Switching, AnUnknownTypeChangesOnlyTheRequestedType) {
  c().SwitchActiveView(2);
  // There is no view for type 9: the week view stays active, yet the number is stored as the
  // requested type.
  c().SwitchActiveView(9);
  EXPECT_EQ(active(), weekView());
  EXPECT_EQ(c().m_nRequestedViewType, 9);
}

TEST_F(Switching, TimelineFromTheWeekStartsAWeekBeforeTodayAndGoesBack) {
  struct Case {
    int eFrom;
    int nScale;
    int nTimeScaleID;  // the timeline shows the work week on its week scale
    // Today is the 18th, so the timeline starts 7 days earlier from the week, 5 from type 1 and 11
    // from the month. Type 1 also shows that the stored scale, 4, can differ from the scale the
    // timeline displays, 2.
    COleDateTime dtStart;
  } cases[] = {{2, 2, 2, Day(3, 11)}, {1, 4, 2, Day(3, 13)}, {3, 3, 3, Day(3, 7)}};
  for (const Case& k : cases) {
    c().SwitchActiveView(k.eFrom);
    // Read from the view that is really active, so the way back is compared with that view's own
    // type and not with the number requested.
    const int eType = active()->GetViewType();
    c().ToggleTimelineMode();
    ASSERT_EQ(active(), static_cast<CXTPCalendarView*>(c().GetTimeLineView())) << k.eFrom;
    EXPECT_TRUE(c().m_bTimelineMode);
    EXPECT_EQ(c().m_nTimelineScale, k.nScale);
    EXPECT_EQ(c().GetTimeLineView()->GetTimeScaleID(), k.nTimeScaleID);
    EXPECT_EQ(c().GetTimeLineView()->GetStartViewDate(), k.dtStart);
    c().ToggleTimelineMode();
    EXPECT_FALSE(c().m_bTimelineMode);
    EXPECT_EQ(active()->GetViewType(), eType) << k.eFrom;
  }
}

TEST_F(Switching, TimelineFromTheDayKeepsTheDayScaleAndItsOwnStart) {
  // The day view's block starts at the work-day start of today.
  c().SwitchActiveView(0);
  c().ToggleTimelineMode();
  ASSERT_EQ(active(), static_cast<CXTPCalendarView*>(c().GetTimeLineView()));
  EXPECT_EQ(c().m_nTimelineScale, 1);
  // Unlike the starts in the test above, this one has a time of day, taken from the beginning of
  // the selected block.
  EXPECT_EQ(c().GetTimeLineView()->GetStartViewDate(),
            CXTPCalendarUtils::MakeDateTime(Day(3, 18), options()->dtWorkDayStartTime));
  c().ToggleTimelineMode();
  EXPECT_EQ(active(), dayView());
  EXPECT_EQ(dayView()->GetViewDayCount(), 1);
  EXPECT_EQ(dayView()->GetViewDayDate(0), Day(3, 18));
}

TEST_F(Switching, LeavingTheTimelineCarriesItsStart) {
  c().SwitchActiveView(2);
  c().ToggleTimelineMode();
  // 8 April 2026 is a Wednesday. The week view therefore begins on Monday the 6th, and the
  // selection falls on the 8th at midnight, without the 9:00.
  c().GetTimeLineView()->SetStartViewDate(COleDateTime(2026, 4, 8, 9, 0, 0));
  c().ToggleTimelineMode();
  EXPECT_EQ(active(), weekView());
  EXPECT_EQ(c().GetWeekView()->GetBeginDate(), Day(4, 6));
  EXPECT_EQ(SelectionBegin(), Day(4, 8));
}

TEST_F(Switching, QueuedSwitchShowsTheDayWhenTheMessageArrives) {
  c().SwitchActiveView(3);
  c().QueueSwitchToDay(COleDateTime(2026, 5, 4, 16, 0, 0));
  // Queuing alone changes nothing: the month view stays active until the message loop runs, which
  // PumpUntil does below. The 16:00 of the queued date does not affect the day shown.
  EXPECT_EQ(active(), static_cast<CXTPCalendarView*>(c().GetMonthView()));
  ASSERT_TRUE(zel::testing::PumpUntil([&] { return active() == dayView(); }, 2000));
  ASSERT_EQ(dayView()->GetViewDayCount(), 1);
  EXPECT_EQ(dayView()->GetViewDayDate(0), Day(5, 4));
}

TEST_F(Switching, DayActionsOfThePaintersShowTheDay) {
  c().SwitchActiveView(2);
  // The day travels in the LPARAM as a whole number of days. The cast would cut off a time of day,
  // but these dates are at midnight and lose nothing.
  const UINT uAction = xtp_wm_UserAction;
  // A day the week does not show: nothing.
  ::SendMessageW(c().GetSafeHwnd(), uAction, 0x80000002, static_cast<LPARAM>(Day(5, 1).m_dt));
  EXPECT_EQ(active(), weekView());
  ::SendMessageW(c().GetSafeHwnd(), uAction, 0x80000002, static_cast<LPARAM>(Day(3, 20).m_dt));
  EXPECT_EQ(active(), dayView());
  ASSERT_EQ(dayView()->GetViewDayCount(), 1);
  EXPECT_EQ(dayView()->GetViewDayDate(0), Day(3, 20));
}

TEST_F(Switching, EnsureVisibleEventShowsTheEventInTheDayView) {
  c().SwitchActiveView(2);
  // An unknown event identifier gives FALSE and must leave the active view alone.
  EXPECT_FALSE(c().EnsureVisibleEvent(12345, TRUE));
  EXPECT_EQ(active(), weekView());
  // The 24th lies outside the displayed week of 16 to 22 March, so the event cannot be found among
  // the days on show.
  CXTPCalendarEventPtr ptrEvent = Store(24, 18, L"late");
  ASSERT_TRUE(c().EnsureVisibleEvent(ptrEvent->GetEventID(), TRUE));
  EXPECT_EQ(active(), dayView());
  ASSERT_EQ(dayView()->GetViewDayCount(), 1);
  EXPECT_EQ(dayView()->GetViewDayDate(0), Day(3, 24));
  EXPECT_EQ(SelectedSubjects(), (std::vector<std::wstring>{L"late"}));
}

// Cancels every user action it hears of.
class ActionCanceller : public CXTPNotifySinkBase {
 public:
  // Subscribes on construction and unsubscribes on destruction, so actions are cancelled just for
  // the scope the object lives in.
  explicit ActionCanceller(CXTPNotifyConnection* pConnection) {
    Advise(pConnection, XTP_NC_CALENDAR_USERACTION);
  }
  ~ActionCanceller() override { UnadviseAll(); }
  void OnNotify(DWORD, WPARAM, LPARAM lParam, DWORD) override {
    // The LPARAM carries the address of a BOOL; writing TRUE there tells the sender that the
    // action is cancelled.
    ++m_nHeard;
    *reinterpret_cast<BOOL*>(lParam) = TRUE;
  }
  int m_nHeard = 0;
};

TEST_F(Switching, GroupButtonsScrollTheDayViewToTheEarliestOrLatestEvent) {
  Store(18, 6, L"early");
  Store(18, 21, L"late");
  // The events are loaded and laid out before the top row is read, so nStart is a settled starting
  // point for the comparisons.
  c().Populate();
  c().AdjustLayout();
  CXTPCalendarDayView* pDayView = c().GetDayView();
  const int nStart = pDayView->GetTopRow();
  const UINT uAction = xtp_wm_UserAction;
  {
    ActionCanceller cancel(c().GetConnection());
    ::SendMessageW(c().GetSafeHwnd(), uAction, 0x40020000, MAKELPARAM(0, 0));
    EXPECT_EQ(cancel.m_nHeard, 1);
    // The cancelled action was heard once but did not scroll. The same message is sent again after
    // this block, without the canceller, and then it does.
    EXPECT_EQ(pDayView->GetTopRow(), nStart);
  }
  // A day or group the view does not have: nothing.
  ::SendMessageW(c().GetSafeHwnd(), uAction, 0x40020000, MAKELPARAM(0, 3));
  ::SendMessageW(c().GetSafeHwnd(), uAction, 0x40020000, MAKELPARAM(2, 0));
  EXPECT_EQ(pDayView->GetTopRow(), nStart);
  ::SendMessageW(c().GetSafeHwnd(), uAction, 0x40020000, MAKELPARAM(0, 0));
  const int nLate = pDayView->GetTopRow();
  // The 21:00 event is below the rows first shown, so the top row grows; the button for the
  // earliest event then has to go above the starting row to reach 6:00.
  EXPECT_GT(nLate, nStart);
  ::SendMessageW(c().GetSafeHwnd(), uAction, 0x40010000, MAKELPARAM(0, 0));
  EXPECT_LT(pDayView->GetTopRow(), nStart);
}

// Records the caption-bar requests and recognises the test's parent as a
// print view.
struct PrintViewRecorder {
  static BOOL Handle(CWnd* pParent, BOOL bShow) {
    // Windows are compared by handle, since two CWnd objects can stand for the same window. FALSE
    // means that the parent is not a print view, which is also the answer while no parent is set.
    if (!s_pParent || pParent->GetSafeHwnd() != s_pParent->GetSafeHwnd()) return FALSE;
    s_requests.push_back(bShow);
    return TRUE;
  }
  // The handler is a plain function pointer with no object behind it, so its state has to be
  // static, and each use must reset it.
  static inline CWnd* s_pParent = nullptr;
  static inline std::vector<BOOL> s_requests;
};

TEST_F(Switching, TheTimelineHidesALinkedPrintViewsCaptionBarAndShowsItAgain) {
  PrintViewRecorder::s_pParent = &f.m_parent;
  PrintViewRecorder::s_requests.clear();
  CXTPCalendarControl::SetPrintViewCaptionBarHandler(&PrintViewRecorder::Handle);
  c().m_bPrintViewLinked = FALSE;
  c().ToggleTimelineMode();
  c().ToggleTimelineMode();
  // Without the link, entering the timeline asks for nothing, but leaving it still asks for the
  // bar to be shown. With the link, below, entering asks for FALSE and leaving for TRUE.
  EXPECT_EQ(PrintViewRecorder::s_requests, (std::vector<BOOL>{TRUE}));
  c().m_bPrintViewLinked = TRUE;
  PrintViewRecorder::s_requests.clear();
  c().ToggleTimelineMode();
  EXPECT_EQ(PrintViewRecorder::s_requests, (std::vector<BOOL>{FALSE}));
  c().ToggleTimelineMode();
  EXPECT_EQ(PrintViewRecorder::s_requests, (std::vector<BOOL>{FALSE, TRUE}));
  // The handler and the parent pointer are static and would outlive this test's window, so both
  // are cleared before the fixture goes.
  CXTPCalendarControl::SetPrintViewCaptionBarHandler(nullptr);
  PrintViewRecorder::s_pParent = nullptr;
}

}  // namespace
