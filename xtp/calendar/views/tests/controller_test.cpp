#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "xtp/calendar/model/XTPCalendarMemoryDataProvider.h"
#include "xtp/calendar/model/XTPCalendarOptions.h"
#include "xtp/calendar/views/XTPCalendarController.h"
#include "xtp/calendar/views/XTPCalendarDayView.h"
#include "xtp/calendar/views/XTPCalendarMonthView.h"
#include "xtp/calendar/views/XTPCalendarMonthViewGrid.h"
#include "xtp/calendar/views/XTPCalendarTimeLineView.h"
#include "xtp/calendar/views/XTPCalendarTimeLineViewTimeScale.h"
#include "xtp/calendar/views/XTPCalendarWeekView.h"
#include "xtp/calendar/views/tests/CalendarViewsTesting.h"
#include "xtp/datepicker/tests/DatePickerTesting.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/KeyInput.h"

using namespace calendar_testing;
using datepicker_testing::PickerFixture;

namespace {

COleDateTime Day(int nMonth, int nDay, int nYear = 2026) {
  return COleDateTime(nYear, nMonth, nDay, 0, 0, 0);
}

std::string Short(const COleDateTime& dt) {
  if (dt.GetStatus() != COleDateTime::valid) return "invalid";
  char buf[16];
  sprintf(buf, "%02d-%02d", dt.GetMonth(), dt.GetDay());
  return buf;
}

LPARAM At(CPoint pt) { return MAKELPARAM(static_cast<WORD>(pt.x), static_cast<WORD>(pt.y)); }

// Runs the day cache's timer by hand: each tick moves the tick count on by
// the timer's interval and calls the timer procedure, as the message loop
// would.
class ManualTicks : public CXTPCalendarController::CTickSource {
 public:
  ManualTicks() : m_pPrevious(CXTPCalendarController::SetTickSource(this)) {}
  ~ManualTicks() override { CXTPCalendarController::SetTickSource(m_pPrevious); }
  UINT_PTR SetTimer(UINT uElapse, TIMERPROC pfnTimerProc) override {
    m_uElapse = uElapse;
    m_pfnTimerProc = pfnTimerProc;
    ++m_nStarts;
    return m_uRunning = ++m_uLastID;
  }
  void KillTimer(UINT_PTR uTimerID) override {
    if (uTimerID == m_uRunning) m_uRunning = 0;
  }
  DWORD GetTickCount() override { return m_dwNow; }

  bool Running() const { return m_uRunning != 0; }
  void Tick() {
    ASSERT_TRUE(Running());
    m_dwNow += m_uElapse;
    m_pfnTimerProc(nullptr, WM_TIMER, m_uRunning, m_dwNow);
  }
  // The ticks it took the timer to stop; nMax when it did not.
  int TickUntilStopped(int nMax = 2000) {
    int n = 0;
    while (Running() && n < nMax) {
      Tick();
      ++n;
    }
    return n;
  }

  // Well past the first five minutes, as a machine's tick count is.
  DWORD m_dwNow = 10000000;
  UINT m_uElapse = 0;
  int m_nStarts = 0;

 private:
  CTickSource* m_pPrevious;
  TIMERPROC m_pfnTimerProc = nullptr;
  UINT_PTR m_uRunning = 0;
  UINT_PTR m_uLastID = 0;
};

// The cache and a count of the view-changed calls through the sink.
class TestController : public CXTPCalendarController {
 public:
  using CXTPCalendarController::m_DayInfoCache;
  void OnCalendarViewChanged(DWORD dwCode, WPARAM wParam, LPARAM lParam) override {
    ++m_nViewChanged;
    CXTPCalendarController::OnCalendarViewChanged(dwCode, wParam, lParam);
  }
  int m_nViewChanged = 0;
};

// Records the scale the timeline is asked for: the work-week request
// shares the week's scale parameters, so only the request tells them apart.
class RecordingTimeline : public CXTPCalendarTimeLineView {
 public:
  using CXTPCalendarTimeLineView::CXTPCalendarTimeLineView;
  void SetTimeScaleID(int nScaleID) override {
    m_nAsked = nScaleID;
    CXTPCalendarTimeLineView::SetTimeScaleID(nScaleID);
  }
  int m_nAsked = 0;
};

class ControllerCalendar : public CountingCalendar {
 public:
  ControllerCalendar() {
    m_pTimeLineView->InternalRelease();
    m_pTimeLineView = new RecordingTimeline(this);
  }
  // Counts the redraws that are not forced.
  void RedrawControl(BOOL bForce = FALSE) override {
    if (!bForce) ++m_nRedraws;
    CountingCalendar::RedrawControl(bForce);
  }
  int m_nRedraws = 0;
};

// Ends a pop-up that waited too long.
HWND g_hModalGuarded = nullptr;
void CALLBACK ModalGuard(HWND, UINT, UINT_PTR, DWORD) {
  if (g_hModalGuarded) ::PostMessageW(g_hModalGuarded, WM_CLOSE, 0, 0);
}

// A calendar and a picker showing March to June 2026, weeks from Monday,
// coupled as the Calendar control couples them.
class Controller : public ::testing::Test {
 protected:
  explicit Controller(CSize szPicker = CSize(400, 330), BOOL bNonMonthDays = TRUE) : pf(szPicker) {
    m_calendar.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 700, 500), &m_parent, 1001);
    options()->nFirstDayOfTheWeek = 2;
    p().SetShowNonMonthDays(bNonMonthDays);
    p().SetFirstMonth(Day(3, 1));
    p().Populate();
    controller.SetCalendarControl(&c());
    controller.SetDatePicker(&p());
  }
  ~Controller() override {
    controller.SetCalendarControl(nullptr);
    controller.SetDatePicker(nullptr);
  }

  ControllerCalendar& c() { return m_calendar; }
  datepicker_testing::ClickRecordingPicker& p() { return pf.picker(); }
  CXTPCalendarOptions* options() { return c().GetCalendarOptions(); }
  CXTPCalendarData* data() { return c().GetDataProvider(); }
  CXTPCalendarView* active() { return c().GetActiveView(); }

  CPoint Center(const COleDateTime& dt) {
    const CPoint pt = pf.Center(dt);
    EXPECT_NE(pt, CPoint(-1, -1)) << Short(dt) << " is not shown";
    return pt;
  }
  // The user drags from one day to another.
  void Pick(const COleDateTime& dtFrom, const COleDateTime& dtTo) {
    const HWND h = p().GetSafeHwnd();
    ::SendMessageW(h, WM_LBUTTONDOWN, MK_LBUTTON, At(Center(dtFrom)));
    ::SendMessageW(h, WM_MOUSEMOVE, MK_LBUTTON, At(Center(dtTo)));
    ::SendMessageW(h, WM_LBUTTONUP, 0, At(Center(dtTo)));
  }
  // The user adds a day with Ctrl held.
  void CtrlPick(const COleDateTime& dt) {
    const HWND h = p().GetSafeHwnd();
    zel::testing::SetModifierKeys(false, true);
    ::SendMessageW(h, WM_LBUTTONDOWN, MK_LBUTTON | MK_CONTROL, At(Center(dt)));
    ::SendMessageW(h, WM_LBUTTONUP, MK_CONTROL, At(Center(dt)));
    zel::testing::SetModifierKeys(false, false);
  }
  // The days the active view shows: first/count/last.
  std::string Shown() {
    CXTPCalendarView* pView = active();
    const int n = pView->GetViewDayCount();
    return Short(pView->GetViewDayDate(0)) + "/" + std::to_string(n) + "/" +
           Short(pView->GetViewDayDate(n - 1));
  }
  // The picker's selected blocks, "first..last" each.
  std::string Picked() {
    std::string s;
    CXTPDatePickerDaysCollection* pDays = p().GetSelectedDays();
    for (int i = 0; i < pDays->GetSelectedBlocksCount(); ++i) {
      const auto& b = pDays->GetSelectedBlock(i);
      if (!s.empty()) s += " ";
      s += Short(COleDateTime(double(b.nDateBegin))) + ".." +
           Short(COleDateTime(double(b.nDateEnd - 1)));
    }
    return s;
  }

  // The picker paints itself, asking for every day it shows.
  void PaintPicker() {
    CRect rc;
    p().GetClientRect(&rc);
    zel::testing::DibTarget target(rc.Width(), rc.Height());
    p().SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(target.dc()), PRF_CLIENT);
  }
  // Whether the picker would draw the day in its bold font now.
  bool Bold(const COleDateTime& dt) {
    XTP_DAYITEM_METRICS metrics;
    metrics.SetDefaultFont(p().GetPaintManager()->GetDayTextFont());
    p().GetDayMetrics(dt, &metrics);
    LOGFONT lfDrawn = {}, lfBold = {};
    metrics.GetDrawFont()->GetLogFont(&lfDrawn);
    p().GetPaintManager()->GetDayTextFontBold()->GetLogFont(&lfBold);
    return lfDrawn.lfWeight == lfBold.lfWeight;
  }
  CXTPCalendarEventPtr Store(const COleDateTime& dtDay, int nDays = 1) {
    return StoreEvent(data(), dtDay + COleDateTimeSpan(0, 9, 0, 0),
                      dtDay + COleDateTimeSpan(nDays - 1, 10, 0, 0));
  }
  bool Known(const COleDateTime& dt) {
    XTPDayInfo info;
    return controller.m_DayInfoCache.m_mapDaysInfo.Lookup(static_cast<long>(dt.m_dt), info) != 0;
  }
  INT_PTR Pending() { return controller.m_DayInfoCache.m_mapDaysToRefresh.GetCount(); }
  // Every shown day read once, as after the picker's first painting.
  void ResolveShownDays() {
    PaintPicker();
    ticks.TickUntilStopped();
    ASSERT_FALSE(ticks.Running());
  }

  ManualTicks ticks;
  LocaleScope m_locale{1033};
  // The picker's clock first, so that the calendar's one answers.
  PickerFixture pf;
  ClockScope m_clock;
  HiddenParent m_parent;
  ControllerCalendar m_calendar;
  TestController controller;
};

// --- The calendar following a selection in the picker ---

TEST_F(Controller, PickedDaysSwitchToTheViewThatFitsThem) {
  COleDateTime none;
  none.SetStatus(COleDateTime::null);
  struct Case {
    const char* name;
    BOOL bMultiColumn;
    COleDateTime dtFrom, dtTo;  // dragged
    COleDateTime dtAlso;        // added with Ctrl, when valid
    int eType;
    const char* shown;
    const char* picked;
  } cases[] = {
      {"a week from Monday", FALSE, Day(3, 16), Day(3, 22), none, 2, "03-16/7/03-22",
       "03-16..03-22"},
      {"a week from Monday in day columns", TRUE, Day(3, 16), Day(3, 22), none, 4, "03-16/7/03-22",
       "03-16..03-22"},
      {"seven days from Tuesday", FALSE, Day(3, 17), Day(3, 23), none, 0, "03-17/7/03-23",
       "03-17..03-23"},
      {"eight days from Tuesday", FALSE, Day(3, 17), Day(3, 24), none, 0, "03-17/8/03-24",
       "03-17..03-24"},
      {"eight days from Monday", FALSE, Day(3, 16), Day(3, 23), none, 3, "03-16/14/03-29",
       "03-16..03-29"},
      {"nine days from Tuesday", FALSE, Day(3, 17), Day(3, 25), none, 3, "03-16/14/03-29",
       "03-16..03-29"},
      {"six weeks from a Wednesday", FALSE, Day(3, 18), Day(4, 26), none, 3, "03-16/42/04-26",
       "03-16..04-26"},
      {"two separate days", FALSE, Day(3, 17), Day(3, 17), Day(3, 19), 0, "03-17/2/03-19",
       "03-17..03-17 03-19..03-19"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    c().m_bMultiColumnWeek = k.bMultiColumn;
    c().SwitchActiveView(0);
    Pick(k.dtFrom, k.dtTo);
    if (k.dtAlso.GetStatus() == COleDateTime::valid) CtrlPick(k.dtAlso);
    EXPECT_EQ(active()->GetViewType(), k.eType);
    EXPECT_EQ(Shown(), k.shown);
    // The picker selects what the calendar shows now.
    EXPECT_EQ(Picked(), k.picked);
  }
}

// While the picker is a pop-up, the calendar behind it is redrawn too,
// once more than after the same pick in the docked picker.
TEST_F(Controller, APickInThePopUpAlsoRedrawsTheCalendar) {
  c().SwitchActiveView(0);
  c().m_nRedraws = 0;
  Pick(Day(3, 17), Day(3, 17));
  ASSERT_EQ(Shown(), "03-17/1/03-17");
  const int nDocked = c().m_nRedraws;

  const HWND h = p().GetSafeHwnd();
  CRect rc;
  p().GetWindowRect(&rc);
  ::PostMessageW(h, WM_LBUTTONDOWN, MK_LBUTTON, At(Center(Day(3, 18))));
  ::PostMessageW(h, WM_LBUTTONUP, 0, At(Center(Day(3, 18))));
  g_hModalGuarded = h;
  const UINT_PTR guard = ::SetTimer(nullptr, 0, 5000, ModalGuard);
  c().m_nRedraws = 0;
  const BOOL bOK = p().GoModal(rc, &m_parent);
  ::KillTimer(nullptr, guard);
  g_hModalGuarded = nullptr;
  EXPECT_TRUE(bOK) << "ended by the pick, not by the guard";
  EXPECT_EQ(Shown(), "03-18/1/03-18");
  EXPECT_EQ(c().m_nRedraws, nDocked + 1);
}

TEST_F(Controller, ASingleDayKeepsTheKindOfView) {
  struct Case {
    const char* name;
    int eStartType;
    BOOL bMultiColumn;
    int nStartWeeks;  // of a month view, when set
    int eType;
    const char* shown;
  } cases[] = {
      // The month of the day, at least five weeks.
      {"month", 3, FALSE, 0, 3, "03-30/35/05-03"},
      {"month of six weeks", 3, FALSE, 6, 3, "03-30/35/05-03"},
      {"work week", 1, FALSE, 0, 1, "04-13/5/04-17"},
      {"week", 2, FALSE, 0, 2, "04-13/7/04-19"},
      {"full week in day columns", 4, TRUE, 0, 4, "04-13/7/04-19"},
      {"day", 0, FALSE, 0, 0, "04-16/1/04-16"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    c().m_bMultiColumnWeek = k.bMultiColumn;
    c().SwitchActiveView(k.eStartType);
    if (k.nStartWeeks) c().GetMonthView()->GetGrid()->SetWeeksCount(k.nStartWeeks);
    Pick(Day(4, 16), Day(4, 16));
    EXPECT_EQ(active()->GetViewType(), k.eType);
    EXPECT_EQ(Shown(), k.shown);
    COleDateTime dtBegin, dtEnd;
    ASSERT_TRUE(active()->GetSelection(&dtBegin, &dtEnd));
    if (k.eType == 1 || k.eType == 4) {
      // The week's cell from the work-day start.
      EXPECT_EQ(CXTPCalendarUtils::GetTimeOfDay(dtBegin),
                CXTPCalendarUtils::GetTimeOfDay(options()->dtWorkDayStartTime));
      EXPECT_NEAR((dtEnd - dtBegin).GetTotalSeconds(),
                  c().GetDayView()->GetTimeCellDuration().GetTotalSeconds(), 0.5);
    } else {
      EXPECT_EQ(Short(dtBegin), "04-16");
    }
  }
}

TEST_F(Controller, TheDayViewKeepsItsTimeBlockOnTheFirstPickedDay) {
  c().SwitchActiveView(0);
  c().GetDayView()->SetSelection(COleDateTime(2026, 3, 18, 10, 0, 0),
                                 COleDateTime(2026, 3, 18, 11, 30, 0), FALSE, 0);
  Pick(Day(4, 7), Day(4, 7));
  CtrlPick(Day(4, 9));
  EXPECT_EQ(Shown(), "04-07/2/04-09");
  COleDateTime dtBegin, dtEnd;
  BOOL bAllDay = TRUE;
  ASSERT_TRUE(active()->GetSelection(&dtBegin, &dtEnd, &bAllDay));
  EXPECT_EQ(dtBegin, COleDateTime(2026, 4, 7, 10, 0, 0));
  EXPECT_EQ(dtEnd, COleDateTime(2026, 4, 7, 11, 30, 0));
  EXPECT_FALSE(bAllDay);
}

TEST_F(Controller, ALongSelectionShowsAtMostSixtyFourWeeks) {
  // 448 days from a Wednesday touch 65 weeks.
  p().SetSelRange(Day(3, 18), Day(3, 18) + COleDateTimeSpan(447.0));
  p().SendNotification(XTP_NC_DATEPICKERSELECTIONCHANGED);
  EXPECT_EQ(active()->GetViewType(), 3);
  EXPECT_EQ(c().GetMonthView()->GetGrid()->GetWeeksCount(), 64);
  EXPECT_EQ(Shown(), "03-16/448/06-06");
  EXPECT_EQ(p().GetMaxSelCount(), 448);
  EXPECT_EQ(Picked(), "03-16..06-06");
}

TEST_F(Controller, TheTimelineTakesTheScaleOfThePickedDays) {
  c().ToggleTimelineMode();
  ASSERT_EQ(active()->GetViewType(), 5);
  struct Case {
    COleDateTime dtFrom, dtTo;
    int nScale;
  } cases[] = {
      {Day(3, 24), Day(3, 24), xtpTSPID_Day},    {Day(3, 24), Day(3, 26), xtpTSPID_WorkWeek},
      {Day(3, 23), Day(3, 28), xtpTSPID_Week},   {Day(3, 17), Day(3, 26), xtpTSPID_Month},
      {Day(4, 1), Day(4, 5), xtpTSPID_WorkWeek},
  };
  auto* pTimeline = static_cast<RecordingTimeline*>(c().GetTimeLineView());
  for (const Case& k : cases) {
    SCOPED_TRACE(Short(k.dtFrom) + " to " + Short(k.dtTo));
    Pick(k.dtFrom, k.dtTo);
    EXPECT_EQ(active(), static_cast<CXTPCalendarView*>(pTimeline));
    EXPECT_EQ(pTimeline->m_nAsked, k.nScale);
    EXPECT_EQ(Short(pTimeline->GetStartViewDate()), Short(k.dtFrom));
  }
}

// A picker of one month without the neighbouring months' days.
class OneMonthController : public Controller {
 protected:
  OneMonthController() : Controller(CSize(180, 170), FALSE) {}
};

TEST_F(OneMonthController, ThePickerKeepsItsMonthAfterItsOwnPickButFollowsTheCalendar) {
  ASSERT_EQ(p().GetMonthCount(), 1);
  p().SetFirstMonth(Day(4, 1));
  p().Populate();
  // The month view that fits starts in March; the picker stays where the
  // user picked.
  Pick(Day(4, 1), Day(4, 9));
  EXPECT_EQ(Shown(), "03-30/14/04-12");
  EXPECT_EQ(Picked(), "03-30..04-12");
  EXPECT_EQ(Short(p().GetFirstMonth()), "04-01");
  // Days the calendar shows by itself come into sight.
  c().SwitchActiveView(0);
  c().GetDayView()->ShowDay(Day(6, 20), TRUE);
  EXPECT_EQ(Picked(), "06-20..06-20");
  EXPECT_EQ(Short(p().GetFirstMonth()), "06-01");
}

// --- The picker following the calendar ---

TEST_F(Controller, ThePickerSelectsTheDaysTheCalendarShows) {
  EXPECT_EQ(Picked(), "03-18..03-18");  // today in the day view
  for (int eType : {2, 1, 3}) {
    c().SwitchActiveView(eType);
    const int n = active()->GetViewDayCount();
    EXPECT_EQ(Picked(),
              Short(active()->GetViewDayDate(0)) + ".." + Short(active()->GetViewDayDate(n - 1)))
        << eType;
  }
  // Through the sink, a derived controller's own handler answers.
  EXPECT_GT(controller.m_nViewChanged, 0);
  // A pop-up picker opens on the calendar's days.
  const std::string shown = Picked();
  p().SetSelRange(Day(5, 5), Day(5, 6));
  p().SendNotification(XTP_NC_DATEPICKERBEFOREGOMODAL);
  EXPECT_EQ(Picked(), shown);
  // Detached from both, the picker keeps its days, and the resources,
  // no longer heard, go.
  PaintPicker();
  ASSERT_NE(controller.GetResources(), nullptr);
  controller.SetCalendarControl(nullptr);
  EXPECT_EQ(controller.GetResources(), nullptr);
  controller.SetDatePicker(nullptr);
  const std::string before = Picked();
  const int nCalls = controller.m_nViewChanged;
  c().SwitchActiveView(2);
  EXPECT_EQ(Picked(), before);
  EXPECT_EQ(controller.m_nViewChanged, nCalls);
}

TEST_F(Controller, AFirstDayChangeShiftsTheWeekSelection) {
  struct Case {
    int eViewType;
    int nShift;  // days the picker's selection moves
  } cases[] = {{2, -1}, {0, 0}, {3, 0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.eViewType);
    c().SetFirstDayOfWeek(2);
    c().SwitchActiveView(k.eViewType);
    ASSERT_EQ(p().GetFirstDayOfWeek(), 2);
    COleDateTime dtFirst, dtLast, dtNewFirst, dtNewLast;
    ASSERT_TRUE(p().GetSelRange(dtFirst, dtLast));
    c().SetFirstDayOfWeek(1);
    EXPECT_EQ(p().GetFirstDayOfWeek(), 1);
    ASSERT_TRUE(p().GetSelRange(dtNewFirst, dtNewLast));
    EXPECT_EQ(Short(dtNewFirst), Short(dtFirst + COleDateTimeSpan(double(k.nShift))));
    EXPECT_EQ(Short(dtNewLast), Short(dtLast + COleDateTimeSpan(double(k.nShift))));
  }
  // Only a change of all options is taken up.
  options()->nFirstDayOfTheWeek = 4;
  c().OnOptionsChanged(2);
  EXPECT_EQ(p().GetFirstDayOfWeek(), 1);
  c().OnOptionsChanged(-1);
  EXPECT_EQ(p().GetFirstDayOfWeek(), 4);
}

TEST_F(Controller, ThePickerTakesTheCalendarsPaintTheme) {
  for (int nTheme : {3, 0, 2}) {
    c().SetPaintTheme(nTheme);
    ASSERT_EQ(c().GetPaintTheme(), nTheme);
    EXPECT_EQ(p().GetPaintManager()->GetPaintTheme(), nTheme);
  }
}

// --- Bold days ---

TEST_F(Controller, DaysWithEventsTurnBoldAfterTheTicks) {
  Store(Day(3, 20));
  Store(Day(4, 2), 2);
  PaintPicker();
  // Not read yet: drawn normal.
  EXPECT_FALSE(Bold(Day(3, 20)));
  ASSERT_TRUE(ticks.Running());
  EXPECT_EQ(ticks.m_uElapse, 120u);
  // Three days a tick.
  const INT_PTR nPending = Pending();
  ticks.Tick();
  EXPECT_EQ(Pending(), nPending - 3);
  ticks.TickUntilStopped();
  EXPECT_FALSE(ticks.Running());
  EXPECT_EQ(Pending(), 0);
  for (const COleDateTime& dt : {Day(3, 20), Day(4, 2), Day(4, 3)})
    EXPECT_TRUE(Bold(dt)) << Short(dt);
  for (const COleDateTime& dt : {Day(3, 19), Day(3, 21), Day(4, 4)})
    EXPECT_FALSE(Bold(dt)) << Short(dt);
}

TEST_F(Controller, TheCacheSettingsDecideWhenADayTurnsBold) {
  struct Case {
    const char* name;
    BOOL bBold, bCache;
    bool bAtOnce, bAfterTicks;
  } cases[] = {
      {"cached", TRUE, TRUE, false, true},
      {"asked directly", TRUE, FALSE, true, true},
      {"bold days off", FALSE, TRUE, false, false},
  };
  Store(Day(3, 20));
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    controller.SetBoldDays(k.bBold);
    controller.SetDayCacheUsed(k.bCache);
    EXPECT_EQ(Bold(Day(3, 20)), k.bAtOnce);
    ticks.TickUntilStopped();
    EXPECT_EQ(Bold(Day(3, 20)), k.bAfterTicks);
  }
}

TEST_F(Controller, TheNewestRequestsAreReadFirst) {
  CXTPCalendarEventPtr ptrEvent = Store(Day(3, 25));
  ResolveShownDays();
  ASSERT_TRUE(Bold(Day(3, 25)));
  // Moved to 8 April: every shown day is queued again, the event's new day
  // ahead of the others.
  ptrEvent->MoveEvent(COleDateTime(2026, 4, 8, 9, 0, 0));
  data()->ChangeEvent(ptrEvent.GetInterfacePtr());
  EXPECT_GT(Pending(), 3);
  ticks.Tick();
  EXPECT_TRUE(Bold(Day(4, 8)));
  EXPECT_TRUE(Bold(Day(3, 25)));  // not read again yet
  ticks.TickUntilStopped();
  EXPECT_FALSE(Bold(Day(3, 25)));
  EXPECT_TRUE(Bold(Day(4, 8)));
}

TEST_F(Controller, MonthsScrolledIntoSightAreReadFirst) {
  Store(Day(3, 20));
  Store(Day(8, 3));
  PaintPicker();
  ticks.Tick();
  ASSERT_FALSE(Known(Day(3, 20)));
  // May to August now: the new months' days go ahead of March's.
  p().ScrollRight(2);
  PaintPicker();
  int n = 0;
  while (!Known(Day(8, 3)) && ticks.Running() && n++ < 1000) ticks.Tick();
  EXPECT_TRUE(Bold(Day(8, 3)));
  EXPECT_FALSE(Known(Day(3, 20)));
  ticks.TickUntilStopped();
  EXPECT_TRUE(Known(Day(3, 20)));
}

TEST_F(Controller, ThePickerIsRedrawnEveryHalfSecondWhileDaysAreRead) {
  // Shown, the picker paints when it is redrawn at once.
  pf.m_owner.ShowWindow(SW_SHOWNA);
  PaintPicker();
  std::vector<DWORD> paints;
  while (ticks.Running() && paints.size() < 100) {
    const int nDays = pf.m_painter->m_days;
    ticks.Tick();
    if (pf.m_painter->m_days != nDays) paints.push_back(ticks.m_dwNow);
  }
  ASSERT_FALSE(ticks.Running());
  ASSERT_GE(paints.size(), 3u);
  // The last paint comes with the stop, whatever the time.
  EXPECT_EQ(paints.back(), ticks.m_dwNow);
  for (size_t i = 1; i + 1 < paints.size(); ++i) {
    EXPECT_GE(paints[i] - paints[i - 1], 500u) << i;
    EXPECT_LT(paints[i] - paints[i - 1], 500u + ticks.m_uElapse) << i;
  }
  pf.m_owner.ShowWindow(SW_HIDE);
}

TEST_F(Controller, EventsAddedOrDeletedForgetOnlyShownDays) {
  CXTPCalendarEventPtr ptrShown = Store(Day(4, 8));
  CXTPCalendarEventPtr ptrFar = Store(Day(9, 10));
  // Days out of sight that were asked about once.
  Bold(Day(9, 10));
  Bold(Day(9, 14));
  ResolveShownDays();
  ASSERT_TRUE(Known(Day(9, 10)));
  ASSERT_TRUE(Known(Day(9, 14)));
  COleDateTime dtFirstShown, dtLastShown;
  ASSERT_TRUE(p().GetVisibleRange(dtFirstShown, dtLastShown));
  ASSERT_LT(dtLastShown, Day(9, 10));
  const INT_PTR nKnown = controller.m_DayInfoCache.m_mapDaysInfo.GetCount();
  ASSERT_TRUE(Known(Day(4, 8)));

  // Outside the shown months nothing changes.
  Store(Day(9, 14));
  data()->DeleteEvent(ptrFar.GetInterfacePtr());
  EXPECT_EQ(controller.m_DayInfoCache.m_mapDaysInfo.GetCount(), nKnown);
  EXPECT_TRUE(Known(Day(9, 10)));
  EXPECT_TRUE(Known(Day(9, 14)));
  EXPECT_EQ(Pending(), 0);
  EXPECT_FALSE(ticks.Running());

  // A shown day is forgotten and read again when drawn.
  data()->DeleteEvent(ptrShown.GetInterfacePtr());
  EXPECT_FALSE(Known(Day(4, 8)));
  EXPECT_TRUE(Known(Day(4, 7)));
  EXPECT_FALSE(Bold(Day(4, 8)));
  Store(Day(4, 8), 3);
  EXPECT_FALSE(Known(Day(4, 9)));
  EXPECT_FALSE(Bold(Day(4, 9)));
  PaintPicker();
  ticks.TickUntilStopped();
  for (int nDay : {8, 9, 10}) EXPECT_TRUE(Bold(Day(4, nDay))) << nDay;
}

TEST_F(Controller, WithoutResourcesTheTimerStopsAfterFiveSeconds) {
  // Attached, the shown months are queued, but nothing has been drawn.
  ASSERT_TRUE(ticks.Running());
  ASSERT_EQ(controller.GetResources(), nullptr);
  const INT_PTR nPending = Pending();
  ticks.Tick();
  const DWORD dwIdleSince = ticks.m_dwNow;
  while (ticks.Running() && ticks.m_dwNow + ticks.m_uElapse < dwIdleSince + 5000) ticks.Tick();
  EXPECT_TRUE(ticks.Running());
  ticks.Tick();
  EXPECT_FALSE(ticks.Running());
  EXPECT_EQ(Pending(), nPending);  // nothing could be read
  // The next request starts it again.
  const int nStarts = ticks.m_nStarts;
  PaintPicker();
  EXPECT_TRUE(ticks.Running());
  EXPECT_EQ(ticks.m_nStarts, nStarts + 1);
}

TEST_F(Controller, EntriesUnreadForAnHourArePurgedAtMostEveryFiveMinutes) {
  Store(Day(3, 20));
  ResolveShownDays();  // the first stop purges and starts the five minutes
  ASSERT_TRUE(Known(Day(3, 20)));
  ASSERT_TRUE(Known(Day(3, 21)));
  auto& now = m_clock.m_clock.m_now;
  now += COleDateTimeSpan(0, 2, 0, 0);
  EXPECT_TRUE(Bold(Day(3, 20)));  // read: kept
  // A new request runs the timer to its stop within the five minutes.
  ticks.m_dwNow += 240000;
  EXPECT_FALSE(Bold(Day(9, 1)));
  ticks.TickUntilStopped();
  EXPECT_TRUE(Known(Day(3, 21)));
  // Five minutes after the first purge the unread entries go.
  ticks.m_dwNow += 60000;
  EXPECT_FALSE(Bold(Day(9, 2)));
  ticks.TickUntilStopped();
  EXPECT_FALSE(Known(Day(3, 21)));
  EXPECT_TRUE(Known(Day(3, 20)));
  EXPECT_TRUE(Known(Day(9, 1)));
  EXPECT_TRUE(Known(Day(9, 2)));
}

TEST_F(Controller, NewDataProvidersEmptyTheCache) {
  Store(Day(3, 20));
  ResolveShownDays();
  ASSERT_TRUE(Bold(Day(3, 20)));
  CXTPCalendarMemoryDataProvider* pData = new CXTPCalendarMemoryDataProvider();
  pData->Open();
  c().SetDataProvider(pData);
  pData->InternalRelease();
  c().AdviseToDataProvider();
  EXPECT_EQ(controller.GetResources(), nullptr);
  EXPECT_FALSE(Known(Day(3, 21)));
  EXPECT_FALSE(Bold(Day(3, 20)));
  ticks.TickUntilStopped();
  EXPECT_FALSE(Bold(Day(3, 20)));  // the new provider has no events
}

TEST(CalendarController, IsMadeByItsRunTimeClass) {
  CRuntimeClass* pClass = RUNTIME_CLASS(CXTPCalendarController);
  EXPECT_STREQ(pClass->m_lpszClassName, "CXTPCalendarController");
  CObject* pObject = pClass->CreateObject();
  ASSERT_NE(pObject, nullptr);
  EXPECT_TRUE(pObject->IsKindOf(RUNTIME_CLASS(CXTPCalendarController)));
  static_cast<CXTPCalendarController*>(pObject)->InternalRelease();
}

}  // namespace
