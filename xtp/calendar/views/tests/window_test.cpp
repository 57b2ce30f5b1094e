// The calendar window: its class and defaults, the first view, the update
// and view-changed scopes, timers, the 200 ms coalescing of data changes,
// the painter choice and the order of destruction.
#include <gtest/gtest.h>

#include <windows.h>

#include "xtp/calendar/model/XTPCalendarData.h"
#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/calendar/model/XTPCalendarOptions.h"
#include "xtp/calendar/views/XTPCalendarDayView.h"
#include "xtp/calendar/views/XTPCalendarPainter.h"
#include "xtp/calendar/views/XTPCalendarTip.h"
#include "xtp/calendar/views/tests/CalendarViewsTesting.h"
#include "zel/testing/MessagePump.h"

using namespace calendar_testing;

namespace {

TEST(CalendarWindow, NoViewIsActiveBeforeTheWindowExists) {
  // Set up before the calendar, so that the calendar runs on the test's fixed time from its
  // construction on.
  ClockScope clock;
  CountingCalendar calendar;
  EXPECT_EQ(calendar.GetActiveView(), nullptr);
  calendar.Populate();  // nothing to populate, nothing to crash
  EXPECT_EQ(calendar.StartTimer(100), 0u) << "no window, no timer";
  EXPECT_NE(calendar.GetDataProvider(), nullptr) << "the default provider is there at once";
  EXPECT_TRUE(calendar.GetDataProvider()->IsOpen());
}

TEST(CalendarWindow, TheWindowStartsOnTheDayViewOfToday) {
  CalendarFixture f;
  CountingCalendar& c = f.calendar();
  wchar_t cls[32] = {};
  ::GetClassNameW(c.GetSafeHwnd(), cls, 32);
  EXPECT_STREQ(cls, L"XTPCalendar");
  EXPECT_EQ(::GetClassLongW(c.GetSafeHwnd(), GCL_STYLE) & 0xFFFF, 0x000Bu);
  ASSERT_NE(c.GetActiveView(), nullptr);
  EXPECT_EQ(c.GetActiveView(), static_cast<CXTPCalendarView*>(c.GetDayView()));
  EXPECT_EQ(c.GetActiveView()->GetViewType(), 0);
  ASSERT_EQ(c.GetActiveView()->GetViewDayCount(), 1);
  EXPECT_EQ(c.GetActiveView()->GetViewDayDate(0), COleDateTime(2026, 3, 18, 0, 0, 0));
  // The selection is the first cell of the work day.
  COleDateTime dtBegin;
  ASSERT_TRUE(c.GetActiveView()->GetSelection(&dtBegin));
  EXPECT_EQ(dtBegin, COleDateTime(2026, 3, 18, 8, 0, 0));
  EXPECT_TRUE(c.IsToday(COleDateTime(2026, 3, 18, 23, 59, 0)));
  EXPECT_FALSE(c.IsToday(COleDateTime(2026, 3, 19, 0, 0, 0)));
  // A valid m_dtToday takes the place of the clock. By default it is not valid, and GetToday then
  // returns the clock's 18 March 2026, 14:25.
  c.m_dtToday = COleDateTime(2020, 1, 2, 0, 0, 0);
  EXPECT_TRUE(c.IsToday(COleDateTime(2020, 1, 2, 12, 0, 0)));
}

TEST(CalendarWindow, FieldsStartAtTheirDefaults) {
  ClockScope clock;
  CountingCalendar c;
  EXPECT_EQ(c.m_nWheelScrollLines, 1);
  EXPECT_EQ(c.m_strUndoUIText, CString(L"&Undo\tAlt+BackSpace, Ctrl+Z"));
  EXPECT_EQ(c.m_strRedoUIText, CString(L"&Redo\tAlt+BackSpace, Ctrl+Z"));
  EXPECT_TRUE(c.m_bUpdateOnEventChange);
  EXPECT_TRUE(c.m_bEnableToolTips);
  EXPECT_TRUE(c.m_bAskOccurrenceOrSeries);
  EXPECT_FALSE(c.m_bOccurrenceByDefault);
  EXPECT_DOUBLE_EQ(c.m_spanRemindersPeriod.GetTotalHours(), 2.0);
  EXPECT_NE(c.m_dtToday.GetStatus(), COleDateTime::valid);
  EXPECT_EQ(c.GetToday(), COleDateTime(2026, 3, 18, 14, 25, 0));
  EXPECT_EQ(c.GetPaintTheme(), 2) << "the classic painter's default";
  EXPECT_EQ(c.GetTheme(), nullptr);
  EXPECT_EQ(c.m_nNextTimerID, 10u);
  // The tip object exists from the start, but it has no window of its own yet.
  ASSERT_NE(c.GetTip(), nullptr);
  EXPECT_EQ(c.GetTip()->GetSafeHwnd(), nullptr);
}

// Mode 1 asks for the notification and mode 2 only holds it back. What an inner scope asks for is
// kept until the outermost one closes: 2 around 1 announces once, 2 around 2 not at all. The inner
// scope is already closed when the log is first read, which proves that its end alone sends
// nothing.
TEST(CalendarWindow, ViewChangesAreAnnouncedOnceWhenTheOutermostScopeCloses) {
  CalendarFixture f;
  CountingCalendar& c = f.calendar();
  ConnectionRecorder log(c.GetConnection(), {XTP_NC_CALENDARVIEWWASCHANGED});
  struct Case {
    const char* name;
    int outer, inner;  // modes; 0: no scope
    int expected;
  };
  const Case cases[] = {
      {"two nested changes", 1, 1, 1},
      {"a change inside a deferring scope", 2, 1, 1},
      {"a deferring scope alone", 2, 0, 0},
      {"two deferring scopes", 2, 2, 0},
  };
  for (const Case& k : cases) {
    log.Clear();
    {
      CXTPCalendarControl::CViewChangedContext outer(&c, k.outer);
      if (k.inner) {
        CXTPCalendarControl::CViewChangedContext inner(&c, k.inner);
      }
      EXPECT_EQ(log.Codes().size(), 0u) << k.name << ": nothing while a scope is open";
    }
    EXPECT_EQ(log.Count(XTP_NC_CALENDARVIEWWASCHANGED), k.expected) << k.name;
  }
  // A scope of a detached view does nothing.
  CXTPCalendarControl::CViewChangedContext none(static_cast<CXTPCalendarView*>(nullptr));
}

// Nested scopes gather their flags, and the work is done when the outermost one ends. Each check
// therefore sits in a block of its own, because the destructors trigger what is measured.
TEST(CalendarWindow, LayoutAndRedrawRunOnceForTheOutermostUpdate) {
  CalendarFixture f;
  CountingCalendar& c = f.calendar();
  // Only a shown window is invalidated and painted.
  f.m_parent.ShowWindow(SW_SHOWNOACTIVATE);
  // Paints what showing the window left pending. Without it the update rectangle would not be
  // empty inside the scope, and the check there would fail.
  c.UpdateWindow();
  c.m_nLayouts = 0;
  {
    CXTPCalendarControl::CUpdateContext outer(&c, xtpCalendarUpdateAll);
    {
      CXTPCalendarControl::CUpdateContext inner(&c, xtpCalendarUpdateAll);
      CXTPCalendarControl::CUpdateContext redraw(&c, xtpCalendarUpdateRedraw);
    }
    EXPECT_EQ(c.m_nLayouts, 0) << "no layout while the outer scope is open";
    RECT rc;
    EXPECT_FALSE(::GetUpdateRect(c.GetSafeHwnd(), &rc, FALSE)) << "no invalidation yet";
  }
  // The outermost layout, and the scroll bars' own one.
  EXPECT_EQ(c.m_nLayouts, 2);
  RECT rc;
  EXPECT_TRUE(::GetUpdateRect(c.GetSafeHwnd(), &rc, FALSE));
  // The drawing count is taken after the scopes close and before the paint, so the difference is
  // what this one UpdateWindow draws.
  const int nDraws = c.m_nDraws;
  c.UpdateWindow();
  EXPECT_EQ(c.m_nDraws, nDraws + 1) << "one paint for all of it";

  // Redraw-if-needed alone after a paint leaves the window alone.
  {
    // The paint above left nothing pending, so there is no need to redraw, and the update region
    // has to stay empty.
    CXTPCalendarControl::CUpdateContext ifNeeded(&c, xtpCalendarUpdateRedrawIfNeed);
  }
  EXPECT_FALSE(::GetUpdateRect(c.GetSafeHwnd(), &rc, FALSE));

  // Layout alone: one layout, no scroll-bar pass.
  c.m_nLayouts = 0;
  { CXTPCalendarControl::CUpdateContext layout(&c, xtpCalendarUpdateLayout); }
  EXPECT_EQ(c.m_nLayouts, 1);
}

TEST(CalendarWindow, TimersCountFromTenAndWrapBackToTen) {
  CalendarFixture f;
  CountingCalendar& c = f.calendar();
  ASSERT_EQ(c.GetDayView()->GetDayChangeTimerID(), 10u) << "the active day view's first";
  // An interval of ten seconds keeps these timers from firing during the test, since only their
  // IDs matter.
  EXPECT_EQ(c.StartTimer(10000), 11u);
  EXPECT_EQ(c.StartTimer(10000), 12u);
  // The highest ID is still handed out. Counting on from it overflows to 0, which is below 10, so
  // the next timer gets 10 again.
  c.m_nNextTimerID = 0xFFFFFFFFu;
  EXPECT_EQ(c.StartTimer(10000), 0xFFFFFFFFu);
  EXPECT_EQ(c.StartTimer(10000), 10u);
  c.m_nNextTimerID = 3;
  EXPECT_EQ(c.StartTimer(10000), 10u) << "values below 10 become 10";
  for (UINT id : {11u, 12u, 0xFFFFFFFFu}) c.KillTimer(id);
}

// The view is asked about each change, and its answer decides: 2 leads to a populate, 1 and 0 do
// not. The notification to listeners does not wait for this, so four added events give four
// notifications at once but at most one populate, after the timer.
TEST(CalendarWindow, DataChangesWithin200msPopulateOnce) {
  CalendarFixture f;
  CountingCalendar& c = f.calendar();
  auto* pView = new RecordingView(&c);
  c.SetActiveView(pView);
  pView->InternalRelease();  // the window holds it now
  ConnectionRecorder log(c.GetConnection(), {XTP_NC_CALENDAREVENTWASADDED});
  CXTPCalendarData* pData = c.GetDataProvider();

  struct Case {
    int answer;
    int populates;
  };
  for (const Case& k : {Case{2, 1}, Case{1, 0}, Case{0, 0}}) {
    pView->m_nAnswer = k.answer;
    pView->m_nPopulates = 0;
    log.Clear();
    for (int i = 0; i < 4; ++i) {
      CXTPCalendarEventPtr ptrEvent = pData->NewEvent();
      ptrEvent->SetStartTime(COleDateTime(2026, 3, 18, 9 + i, 0, 0));
      ptrEvent->SetEndTime(COleDateTime(2026, 3, 18, 9 + i, 30, 0));
      ASSERT_TRUE(pData->AddEvent(ptrEvent.GetInterfacePtr()));
    }
    EXPECT_EQ(log.Count(XTP_NC_CALENDAREVENTWASADDED), 4) << "each is passed on at once";
    // Timer messages are delivered when the queue is pumped. No message has been pumped since the
    // events were added, so the count has to be 0 still.
    EXPECT_EQ(pView->m_nPopulates, 0) << "nothing before the timer";
    zel::testing::PumpFor(450);
    EXPECT_EQ(pView->m_nPopulates, k.populates) << "answer " << k.answer;
  }
  c.m_bUpdateOnEventChange = FALSE;
  // The answer 2 would lead to a populate, so its absence is due to the switch.
  pView->m_nAnswer = 2;
  pView->m_nPopulates = 0;
  CXTPCalendarEventPtr ptrEvent = pData->NewEvent();
  pData->AddEvent(ptrEvent.GetInterfacePtr());
  zel::testing::PumpFor(300);
  EXPECT_EQ(pView->m_nPopulates, 0) << "switched off";
}

TEST(CalendarWindow, ActivatingAViewTellsBothViews) {
  CalendarFixture f;
  CountingCalendar& c = f.calendar();
  ConnectionRecorder log(c.GetConnection(), {XTP_NC_CALENDARVIEWWASCHANGED});
  // The test keeps its creation references until the end. The first view is replaced by the second
  // and might otherwise be gone before its record of activations is read.
  auto* pFirst = new RecordingView(&c);
  auto* pSecond = new RecordingView(&c);
  c.SetActiveView(pFirst);
  c.SetActiveView(pSecond);
  EXPECT_EQ(pFirst->m_activations, (std::vector<BOOL>{TRUE, FALSE}));
  EXPECT_EQ(pSecond->m_activations, (std::vector<BOOL>{TRUE}));
  EXPECT_EQ(log.Count(XTP_NC_CALENDARVIEWWASCHANGED), 2);
  EXPECT_FALSE(c.m_bTimelineMode);
  c.SetActiveView(reinterpret_cast<CXTPCalendarView*>(c.GetTimeLineView()));
  EXPECT_TRUE(c.m_bTimelineMode);
  pFirst->InternalRelease();
  pSecond->InternalRelease();
}

TEST(CalendarWindow, ThePainterChoice) {
  CalendarFixture f;
  CountingCalendar& c = f.calendar();
  ConnectionRecorder log(c.GetConnection(), {XTP_NC_CALENDAR_THEME_CHANGED});
  c.SetPaintTheme(2);
  EXPECT_EQ(log.Codes().size(), 0u) << "the current theme changes nothing";

  c.SetPaintTheme(4);
  ASSERT_NE(c.GetTheme(), nullptr);
  EXPECT_EQ(c.GetTheme()->GetCalendarControl(), &c);
  EXPECT_EQ(c.GetPaintTheme(), 4);
  // The theme object is used beside the classic paint manager, whose own setting stays at 2.
  EXPECT_EQ(c.GetPaintManager()->GetPaintTheme(), 2);
  EXPECT_EQ(log.Count(XTP_NC_CALENDAR_THEME_CHANGED), 1);
  c.SetPaintTheme(4);
  EXPECT_EQ(log.Count(XTP_NC_CALENDAR_THEME_CHANGED), 1);

  // The classic painter keeps themes above 3 as 3.
  struct Case {
    int theme;
    int stored;
    int version;
  };
  // The version equals the stored theme except for 3, which reports 5. The value 7 is stored as 3
  // and so reports 5 as well, while -1 is kept as it is.
  for (const Case& k : {Case{0, 0, 0}, Case{1, 1, 1}, Case{2, 2, 2}, Case{3, 3, 5},
                        Case{-1, -1, -1}, Case{7, 3, 5}}) {
    c.SetPaintTheme(k.theme);
    EXPECT_EQ(c.GetTheme(), nullptr) << k.theme;
    EXPECT_EQ(c.GetPaintTheme(), k.stored);
    EXPECT_EQ(c.GetPaintThemeVersion(), k.version) << k.theme;
  }
  // One notification from the switch to 4 and one for each of the six cases: 1 + 6 = 7.
  EXPECT_EQ(log.Count(XTP_NC_CALENDAR_THEME_CHANGED), 7);
  c.SetPaintTheme(4);
  EXPECT_EQ(c.GetPaintThemeVersion(), 3) << "the theme without its variant flag";

  // A theme set directly passes the caller's reference; 10666 follows.
  log.Clear();
  c.SetTheme(nullptr);
  EXPECT_EQ(c.GetTheme(), nullptr);
  EXPECT_EQ(log.Count(XTP_NC_CALENDAR_THEME_CHANGED), 1);
  // The last classic theme chosen was 7, stored as 3 with version 5. The 2 here shows that this
  // choice did not survive the time under theme 4.
  EXPECT_EQ(c.GetPaintThemeVersion(), 2);
}

TEST(CalendarWindow, TheFirstDayOfTheWeek) {
  CalendarFixture f;
  CountingCalendar& c = f.calendar();
  ConnectionRecorder log(c.GetConnection(), {XTP_NC_CALENDAROPTIONSWASCHANGED});
  const int nBefore = c.GetFirstDayOfWeek();
  // Values outside 1..7 are refused as a whole: the old day stays and no listener is told. This
  // differs from a bad value written straight into the options, which is clamped when it is read.
  for (int nDay : {0, 8, -1}) {
    c.SetFirstDayOfWeek(nDay);
    EXPECT_EQ(c.GetFirstDayOfWeek(), nBefore) << nDay;
  }
  EXPECT_EQ(log.Codes().size(), 0u);
  c.SetFirstDayOfWeek(7);
  EXPECT_EQ(c.GetFirstDayOfWeek(), 7);
  ASSERT_EQ(log.Codes().size(), 1u);
  EXPECT_EQ(log.WParams()[0], static_cast<WPARAM>(-1));
}

TEST(CalendarWindow, NotificationsCanBeSwitchedOff) {
  ClockScope clock;
  CountingCalendar c;
  ConnectionRecorder log(c.GetConnection(), {XTP_NC_CALENDARLBUTTONDOWN});
  c.EnableSendNotifications(FALSE);
  c.SendNotification(XTP_NC_CALENDARLBUTTONDOWN, 0, 0);
  EXPECT_EQ(log.Codes().size(), 0u);
  // This call goes out even while notifications are switched off, so the same recorder now sees
  // one code.
  c.SendNotificationAlways(XTP_NC_CALENDARLBUTTONDOWN, 0, 0);
  EXPECT_EQ(log.Codes().size(), 1u);
}

// The calendar is destroyed before its parent, as locals go in reverse order. The extra reference
// keeps the view alive past that point, so the test can see that the window has cut the link back
// to itself. Calls that need the window then return null or 0 instead of using a dead pointer.
TEST(CalendarWindow, AViewThatOutlivesTheWindowNoLongerReachesIt) {
  ClockScope clock;
  CXTPCalendarView* pDayView = nullptr;
  {
    HiddenParent parent;
    CountingCalendar c;
    c.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), &parent, 1);
    pDayView = c.GetActiveView();
    pDayView->InternalAddRef();
    EXPECT_EQ(pDayView->GetCalendarControl(), &c);
  }
  EXPECT_EQ(pDayView->GetCalendarControl(), nullptr);
  EXPECT_EQ(pDayView->GetPaintManager(), nullptr);
  EXPECT_EQ(pDayView->SetTimer(100), 0u);
  pDayView->SendNotification(XTP_NC_CALENDARVIEWWASCHANGED, 0, 0);  // goes nowhere
  // The returned count of 0 means this was the last reference, so the pointer must not be used
  // afterwards.
  EXPECT_EQ(pDayView->InternalRelease(), 0u) << "the window held no reference any more";
}

TEST(CalendarWindow, AWindowLeavesNoGdiObjectsBehind) {
  ClockScope clock;
  HiddenParent parent;
  auto gdi = [] { return ::GetGuiResources(::GetCurrentProcess(), GR_GDIOBJECTS); };
  // A first window makes what stays for the process (fonts of the
  // system, the tip's class).
  {
    CountingCalendar warm;
    warm.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), &parent, 1);
    warm.UpdateWindow();
  }
  // Taken once the first window is gone, so what it left for the process is already in the count.
  // Clock and parent live through both measurements and cancel out.
  const DWORD before = gdi();
  {
    CountingCalendar c;
    c.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &parent, 1);
    c.UpdateWindow();
    // Goes to theme 4, draws, and goes back, so the objects made for that theme are created and
    // released within the block. The first window did not use it, so anything left behind would
    // raise the count.
    c.SetPaintTheme(4);
    c.RedrawControl(TRUE);
    c.SetPaintTheme(2);
  }
  EXPECT_EQ(gdi(), before);
}

TEST(CalendarWindow, ScrollBarsFollowTheActiveView) {
  CalendarFixture f;
  CountingCalendar& c = f.calendar();
  auto* pView = new RecordingView(&c);
  c.SetActiveView(pView);
  pView->InternalRelease();
  auto shown = [&] { return (c.GetStyle() & WS_VSCROLL) != 0; };
  c.AdjustScrollBar(-1);
  EXPECT_FALSE(shown()) << "a view without a bar";

  pView->m_bVertical = TRUE;
  // A range of 0..99 with a page of 10 allows positions up to 90. The position 40 is within that,
  // so the bar shows it and the view is not asked to scroll.
  pView->m_siVertical.nMax = 99;
  pView->m_siVertical.nPage = 10;
  pView->m_siVertical.nPos = 40;
  c.AdjustScrollBar(SB_VERT);
  EXPECT_TRUE(shown());
  SCROLLINFO si = {sizeof(si), SIF_ALL};
  c.GetScrollInfo(SB_VERT, &si);
  EXPECT_EQ(si.nMax, 99);
  EXPECT_EQ(si.nPage, 10u);
  EXPECT_EQ(si.nPos, 40);
  EXPECT_TRUE(pView->m_scrolls.empty());

  // Past the last page: clamped, and the view scrolled there.
  pView->m_siVertical.nPos = 95;
  c.AdjustScrollBar(-1);
  ASSERT_EQ(pView->m_scrolls.size(), 1u);
  // The view hears both numbers, the limit it has to move to and the 95 it had reported itself.
  EXPECT_EQ(pView->m_scrolls[0], std::make_pair(90, 95));
  c.GetScrollInfo(SB_VERT, &si);
  EXPECT_EQ(si.nPos, 90);

  pView->m_bVertical = FALSE;
  c.AdjustScrollBar(-1);
  EXPECT_FALSE(shown());
}

TEST(CalendarWindow, ChangedOptionsRefreshThePainterAfter250ms) {
  CalendarFixture f;
  CountingCalendar& c = f.calendar();
  auto* pPainter = new CountingPainter();
  c.SetPaintManager(pPainter);  // the window takes the reference
  EXPECT_EQ(pPainter->GetCalendarControl(), &c);
  EXPECT_EQ(c.GetPaintTheme(), 1);
  ConnectionRecorder log(c.GetConnection(), {XTP_NC_CALENDAROPTIONSWASCHANGED});
  // Each change is announced to listeners at once with its own parameter, while the painter's
  // refresh waits for a timer. The second change falls into the same wait, so one refresh covers
  // both.
  c.OnOptionsChanged(5);
  c.OnOptionsChanged(-1);
  EXPECT_EQ(log.WParams(), (std::vector<WPARAM>{5, static_cast<WPARAM>(-1)}));
  EXPECT_EQ(pPainter->m_nRefreshes, 0);
  zel::testing::PumpFor(500);
  EXPECT_EQ(pPainter->m_nRefreshes, 1) << "one refresh for both changes";
}

TEST(CalendarWindow, ATimeZoneChangeRenewsTheSubscriptionsAndPopulates) {
  CalendarFixture f;
  CountingCalendar& c = f.calendar();
  auto* pView = new RecordingView(&c);
  c.SetActiveView(pView);
  pView->InternalRelease();
  ConnectionRecorder log(c.GetConnection(), {XTP_NC_CALENDAR_RESOURCES_WHERE_CHANGED});
  // The memory provider adapts to every zone change.
  EXPECT_EQ(::SendMessageW(c.GetSafeHwnd(), XTP_WM_TIMEZONECHANGED, 0, 0), 0);
  EXPECT_EQ(log.Count(XTP_NC_CALENDAR_RESOURCES_WHERE_CHANGED), 1);
  EXPECT_EQ(pView->m_nPopulates, 1);
  // Still subscribed to the provider afterwards.
  ConnectionRecorder added(c.GetConnection(), {XTP_NC_CALENDAREVENTWASADDED});
  CXTPCalendarEventPtr ptrEvent = c.GetDataProvider()->NewEvent();
  c.GetDataProvider()->AddEvent(ptrEvent.GetInterfacePtr());
  // Exactly one notification: a lost subscription would give none, and one made twice would give
  // two.
  EXPECT_EQ(added.Codes().size(), 1u);
}

TEST(CalendarWindow, OptionsReadWithTheirDefaults) {
  ClockScope clock;
  CountingCalendar c;
  CXTPCalendarOptions* pOptions = c.GetCalendarOptions();
  ASSERT_NE(pOptions, nullptr);
  // 30 December 1899 is day zero of COleDateTime, so this value stands for a time of day alone.
  pOptions->dtWorkDayStartTime = COleDateTime(1899, 12, 30, 7, 45, 30);
  COleDateTime dt;
  c.GetWorkDayStartTime(dt);
  EXPECT_EQ(dt, COleDateTime(1899, 12, 30, 7, 45, 30));
  int h = 0, m = 0, s = 0;
  c.GetWorkDayStartTime(h, m, s);
  // Puts the three parts into one number: 7 * 10000 + 45 * 100 + 30 = 74530.
  EXPECT_EQ(h * 10000 + m * 100 + s, 74530);
  pOptions->dtWorkDayStartTime.SetStatus(COleDateTime::invalid);
  c.GetWorkDayStartTime(h, m, s);
  EXPECT_EQ(h, -1);
  EXPECT_EQ(m, -1);
  EXPECT_EQ(s, -1);

  struct Case {
    int firstDay;
    BOOL compress, showEnd;
    BOOL expectCompress;
  };
  // Compression needs both the option and a suitable first day. Of the days tried here 2 allows
  // it, while 1 does not, and neither does 9, which is read as 7. Showing the end date follows its
  // option whatever the first day is.
  for (const Case& k : {Case{2, TRUE, TRUE, TRUE}, Case{1, TRUE, FALSE, FALSE},
                        Case{9, TRUE, FALSE, FALSE}, Case{2, FALSE, TRUE, FALSE}}) {
    pOptions->nFirstDayOfTheWeek = k.firstDay;
    pOptions->bMonthView_CompressWeekendDays = k.compress;
    pOptions->bMonthView_ShowEndDate = k.showEnd;
    EXPECT_EQ(c.MonthView_IsCompressWeekendDays(), k.expectCompress) << k.firstDay;
    EXPECT_EQ(c.MonthView_IsShowEndDate(), k.showEnd);
  }
  // Written directly into the options, so the setter's range check is bypassed and the getter has
  // to bring the value into range.
  pOptions->nFirstDayOfTheWeek = 9;
  EXPECT_EQ(c.GetFirstDayOfWeek(), 7) << "clamped to 1..7";
  pOptions->nFirstDayOfTheWeek = 0;
  EXPECT_EQ(c.GetFirstDayOfWeek(), 1);
}

TEST(CalendarWindow, ATimeChangeLaysTheViewOutAndRedraws) {
  CalendarFixture f;
  CountingCalendar& c = f.calendar();
  f.m_parent.ShowWindow(SW_SHOWNOACTIVATE);
  // Clears the pending paint, so the update rectangle found at the end comes from the time change.
  c.UpdateWindow();
  c.m_nLayouts = 0;
  ::SendMessageW(c.GetSafeHwnd(), WM_TIMECHANGE, 0, 0);
  EXPECT_EQ(c.m_nLayouts, 2) << "the layout and the scroll bars' one";
  RECT rc;
  EXPECT_TRUE(::GetUpdateRect(c.GetSafeHwnd(), &rc, FALSE));
}

}  // namespace
