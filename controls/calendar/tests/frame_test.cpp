// The Calendar's frame: its three children, their layout, the view, the
// first days of the week and the year, and the themes.
#include "controls/calendar/tests/CalendarFrameTesting.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "controls/calendar/ZELCalendarResourceTheme.h"
#include "core/helpers/ZELDelimiters.h"
#include "xtp/calendar/model/XTPCalendarData.h"
#include "server/datepickertheme/ZELDatePickerResourceTheme.h"
#include "xtp/calendar/paint/XTPCalendarPaintManager.h"
#include "xtp/calendar/views/XTPCalendarCaptionBarTheme.h"
#include "xtp/calendar/views/XTPCalendarNotifications.h"
#include "xtp/calendar/views/XTPCalendarView.h"
#include "xtp/calendar/views/XTPCalendarMonthView.h"
#include "xtp/calendar/views/XTPCalendarMonthViewGrid.h"
#include "xtp/common/XTPCalendarUtils.h"
#include "xtp/common/XTPResourceImageSets.h"
#include "xtp/datepicker/XTPDatePickerThemeOffice2013.h"
#include "zel/testing/ControlTesting.h"
#include "zel/testing/Fuzz.h"

using calendar_testing::CalendarFrameTest;

namespace {

using Frame = CalendarFrameTest;

// Checks the state right after the fixture has created the control, before any property is set.
TEST_F(Frame, CreationMakesTheThreeChildrenLinkedAndSubscribed) {
  EXPECT_EQ(::GetDlgCtrlID(m_p->GetCalendar().GetSafeHwnd()), 7001);
  EXPECT_EQ(::GetDlgCtrlID(m_p->GetCaptionBar().GetSafeHwnd()), 7002);
  EXPECT_EQ(::GetDlgCtrlID(m_p->GetDatePicker().GetSafeHwnd()), 7003);
  EXPECT_NE(dynamic_cast<CXTPCalendarPaintManager*>(m_p->GetCalendar().GetPaintManager()), nullptr);
  EXPECT_EQ(m_p->GetDatePicker().GetBorderStyle(), 0);
  EXPECT_EQ(m_p->GetCaptionBar().GetTheme()->GetCalendarControl(), &m_p->GetCalendar());
  CXTPCalendarController& controller = CZELCalendarCtrlTestAccess::Controller(*m_p);
  EXPECT_EQ(controller.GetCalendarControl(), &m_p->GetCalendar());
  EXPECT_EQ(controller.GetDatePicker(), &m_p->GetDatePicker());
  // These are the notifications the control listens to. A code without a handler would leave its
  // events unreported without any other sign.
  const auto& sink = CZELCalendarCtrlTestAccess::Sink(*m_p);
  for (DWORD code : {XTP_NC_CALENDAR_EVENT_EDIT_OPERATION, XTP_NC_CALENDAR_SELECTION_CHANGED,
                     XTP_NC_CALENDARVIEWWASCHANGED, XTP_NC_CALENDARLBUTTONUP})
    EXPECT_TRUE(sink.HasHandler(code)) << code;
  // The initial days are known, so that they are not reported.
  CXTPCalendarView* pView = m_p->GetCalendar().GetActiveView();
  ASSERT_NE(pView, nullptr);
  ASSERT_GT(pView->GetViewDayCount(), 0);
  // Compare takes a pointer, and the address of a temporary cannot be taken directly. The cast to
  // a const reference makes it possible, and the temporary lives until the end of the full
  // expression.
  EXPECT_EQ(CZELCalendarCtrlTestAccess::FirstVisible(*m_p).Compare(
                &static_cast<const CZELDataDate&>(CZELDataDate(pView->GetViewDayDate(0)))),
            0);
  EXPECT_FALSE(CZELCalendarCtrlTestAccess::LastVisible(*m_p).IsNull());
  EXPECT_EQ(Take(m_p->GetTheme()), L"Office2010Blue");
  // Type 0 is the day view. With it recorded from the start, the first view shown does not count
  // as a change.
  EXPECT_EQ(CZELCalendarCtrlTestAccess::LastViewType(*m_p), 0);
}

// No window is ever created here, so the getters and setters must work from stored values alone.
// Theme and view read back empty until then, while the numeric properties already have their
// defaults.
TEST(CalendarFrameWithoutWindow, PropertiesAnswerDefaultsAndSettersKeepWorking) {
  auto* p = new CZELCalendarCtrl;
  // The getters return a BSTR that the caller owns. The lambda copies the text and frees the
  // string, treating null as empty.
  auto take = [](BSTR b) {
    CString s(b ? b : L"");
    ::SysFreeString(b);
    return s;
  };
  EXPECT_EQ(take(p->GetTheme()), L"");
  EXPECT_EQ(take(p->GetView()), L"");
  EXPECT_EQ(p->GetFirstWeekOfYearDays(), 1);
  EXPECT_EQ(p->GetCaptionVisible(), 1);
  EXPECT_EQ(p->GetDatePickerVisible(), 1);
  EXPECT_EQ(p->GetCancel(), 0);
  p->SetCaptionVisible(0);
  p->SetDatePickerVisible(0);
  p->SetCancel(1);
  // Without a window there is no view to switch, so the call only has to return; the view is not
  // read back afterwards.
  p->SetView(L"Month");
  p->SetFirstDayOfWeek(L"Saturday");
  p->SetFirstWeekOfYearDays(4);
  p->SetTheme(L"Office2007Blue");
  EXPECT_EQ(p->GetCaptionVisible(), 0);
  EXPECT_EQ(p->GetDatePickerVisible(), 0);
  EXPECT_EQ(p->GetCancel(), 1);
  EXPECT_EQ(p->GetFirstWeekOfYearDays(), 4);
  EXPECT_EQ(take(p->GetFirstDayOfWeek()), L"Saturday");
  EXPECT_EQ(take(p->GetTheme()), L"Office2007Blue");
  // The control is given up through its reference count, not by delete.
  p->ExternalRelease();
}

// The control's store, with the appointments it holds, goes with the
// control: a store that its events keep alive would outlive every control.
TEST(CalendarFrameLifetime, TheStoreIsFreedWithTheControl) {
  zel::host::HostForm form;
  ASSERT_TRUE(form.Create(::GetModuleHandleW(nullptr)));
  // The count covers the whole process, so the test compares with its value at the start instead
  // of expecting zero.
  const LONG nBefore = CXTPCalendarData::GetLiveCount();
  // The window is destroyed either explicitly before the release or as part of it, and the store
  // must go both ways. The case with no appointments tells a leak of the store itself from one
  // caused by its events.
  struct Case {
    BOOL bAppts, bWindowFirst;
  } cases[] = {{FALSE, TRUE}, {TRUE, TRUE}, {TRUE, FALSE}};
  for (const Case& k : cases) {
    const BOOL bAppts = k.bAppts;
    SCOPED_TRACE(testing::Message() << (bAppts ? "with appointments" : "empty")
                                    << (k.bWindowFirst ? ", window destroyed first" : ""));
    auto* p = new CZELCalendarCtrl;
    ASSERT_TRUE(p->CreateControlWindow(form.hwnd(), CRect(0, 0, 780, 520)));
    // If no store had been created, the equality at the end of the loop would hold without proving
    // anything.
    EXPECT_GT(CXTPCalendarData::GetLiveCount(), nBefore);
    if (bAppts) {
      // The times are fractions of a day: .375 is 9/24, or 9:00, and .4 is 9.6 hours, or 9:36. The
      // leading delimiter leaves the first field of the record empty, and the id comes second.
      const CString strDay = CZELDataDate::Today().GetInternal();
      for (LPCWSTR pszId : {L"a", L"b"})
        p->AddAppts(CString(g_chVM) + pszId + g_chVM + strDay + L".375" + g_chVM + strDay +
                    L".4" + g_chVM + L"Subject");
      p->SelectAppt(L"a");
    }
    if (k.bWindowFirst) p->DestroyWindow();
    p->ExternalRelease();
    // Checked in each round, so that the trace names the case that leaked and not just the sum of
    // them all.
    EXPECT_EQ(CXTPCalendarData::GetLiveCount(), nBefore);
  }
  ::DestroyWindow(form.hwnd());
}

TEST_F(Frame, DestructionUnbindsTheController) {
  // The reference is used after the window is gone, which holds because the controller belongs to
  // the control object and the test still holds that.
  CXTPCalendarController& controller = CZELCalendarCtrlTestAccess::Controller(*m_p);
  m_p->DestroyWindow();
  EXPECT_EQ(controller.GetCalendarControl(), nullptr);
  EXPECT_EQ(controller.GetDatePicker(), nullptr);
}

// A container that deactivates the control destroys its window, and the
// next activation creates it again on the same object: the user's changes
// are still reported once each.
TEST_F(Frame, AWindowCreatedAgainReportsEachChangeOnce) {
  // The fixture's first window goes, but the object stays, and with it whatever its first creation
  // subscribed. A second creation that added to it would report each change twice.
  m_p->DestroyWindow();
  ASSERT_TRUE(m_p->CreateControlWindow(m_hHost, CRect(0, 0, 780, 520)));
  // The sink is attached only after the second creation, so nothing from the first window is among
  // its calls.
  zel::testing::RecordingSink* pSink =
      zel::testing::AdviseRecordingSink(m_p, DIID__DZELCalendarEvents);
  // Today 9:00 to 9:36, in the day view the window starts with.
  const CString strDay = CZELDataDate::Today().GetInternal();
  m_p->AddAppts(CString(g_chVM) + L"a" + g_chVM + strDay + L".375" + g_chVM + strDay + L".4" +
                g_chVM + L"First");
  m_p->SelectAppt(L"a");
  HWND hCalendar = m_p->GetCalendar().GetSafeHwnd();
  ::SendMessageW(hCalendar, WM_KEYDOWN, VK_DELETE, 1);
  ::SendMessageW(hCalendar, WM_KEYUP, VK_DELETE, 0xC0000001);
  std::vector<std::wstring> events;
  // Only these two events are compared. Others, such as a report of new dates, would otherwise
  // make the expected list depend on more than this test is about.
  for (const auto& call : pSink->calls)
    if (call.dispid == 100 || call.dispid == 102)
      events.push_back((call.dispid == 100 ? L"OnApptChange(" : L"OnSelChange(") +
                       zel::testing::JoinedArgs(call) + L")");
  // The selection, then the one question for the selection deleted.
  EXPECT_EQ(events, (std::vector<std::wstring>{L"OnSelChange(A)", L"OnApptChange(A)"}));
  // Releases the test's own reference, which kept the recorded calls readable until here.
  pSink->Release();
}

TEST_F(Frame, EachVisibilityFlagMovesTheOthers) {
  const CRect client = Client();
  // The bar's height is asked of the bar itself, while the picker's width is the fixed 175 below.
  const int h = m_p->GetCaptionBar().CalcMinRect().Height();
  ASSERT_GT(h, 0);
  constexpr int w = 175;
  const struct {
    long caption, picker;
  } cases[] = {{1, 1}, {0, 1}, {1, 0}, {0, 0}, {1, 1}};
  // The rows run on one control without a reset, so each is also a change from the row before. The
  // last shows both children again after both were hidden.
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "caption " << c.caption << ", picker " << c.picker);
    m_p->SetCaptionVisible(c.caption);
    m_p->SetDatePickerVisible(c.picker);
    EXPECT_EQ(m_p->GetCaptionVisible(), c.caption);
    EXPECT_EQ(m_p->GetDatePickerVisible(), c.picker);
    // A hidden child gives its room to the others: with the caption off and the picker on, the
    // picker starts at the top and the calendar at x = 175, y = 0.
    const int top = c.caption ? h : 0;
    const int left = c.picker ? w : 0;
    EXPECT_EQ(Shown(m_p->GetCaptionBar()), c.caption != 0);
    EXPECT_EQ(Shown(m_p->GetDatePicker()), c.picker != 0);
    if (c.caption) {
      EXPECT_EQ(ChildRect(m_p->GetCaptionBar()), CRect(0, 0, client.right, h));
    }
    // A hidden caption bar no longer follows the calendar.
    EXPECT_EQ(m_p->GetCaptionBar().GetTheme()->GetCalendarControl(),
              c.caption ? &m_p->GetCalendar() : nullptr);
    if (c.picker) {
      EXPECT_EQ(ChildRect(m_p->GetDatePicker()), CRect(0, top, w, client.bottom));
    }
    EXPECT_EQ(ChildRect(m_p->GetCalendar()), CRect(left, top, client.right, client.bottom));
  }
}

TEST_F(Frame, ResizingLaysTheChildrenOutAgain) {
  ::SetWindowPos(m_p->GetSafeHwnd(), nullptr, 0, 0, 500, 300,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  const CRect client = Client();
  // The client area is narrower than the window, so the layout has to be compared with client
  // sizes and not with the 500 that was set.
  ASSERT_LT(client.right, 500);
  const int h = m_p->GetCaptionBar().CalcMinRect().Height();
  EXPECT_EQ(ChildRect(m_p->GetCaptionBar()), CRect(0, 0, client.right, h));
  EXPECT_EQ(ChildRect(m_p->GetDatePicker()), CRect(0, h, 175, client.bottom));
  EXPECT_EQ(ChildRect(m_p->GetCalendar()), CRect(175, h, client.right, client.bottom));
}

// Shorter than the caption bar, narrower than the date picker, or both:
// what is left for the others is empty, never of a negative size.
TEST_F(Frame, ASmallControlLeavesTheOthersEmpty) {
  const int h = m_p->GetCaptionBar().CalcMinRect().Height();
  constexpr int w = 175;
  // In order: too small both ways, too short only, too narrow only.
  const SIZE cases[] = {{100, 20}, {500, 20}, {150, 300}};
  for (const SIZE& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.cx << " x " << c.cy);
    ::SetWindowPos(m_p->GetSafeHwnd(), nullptr, 0, 0, c.cx, c.cy,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    const CRect client = Client();
    // The lower edge never rises above the caption bar's. With a client height of 16 and a bar of
    // 25, the picker would run from 25 to 25, which is empty but not negative.
    const int bottom = std::max(static_cast<int>(client.bottom), h);
    EXPECT_EQ(ChildRect(m_p->GetCaptionBar()), CRect(0, 0, client.right, h));
    EXPECT_EQ(ChildRect(m_p->GetDatePicker()), CRect(0, h, w, bottom));
    // The same rule across: a client area narrower than 175 gives a calendar from 175 to 175, of
    // width zero.
    EXPECT_EQ(ChildRect(m_p->GetCalendar()),
              CRect(w, h, std::max(static_cast<int>(client.right), w), bottom));
  }
}

// Names and short codes are matched whole and without regard to case: "MONTH" gives the month
// view, but "Weeks" is not taken for "Week" and falls back to the day view, as any unknown text
// does.
TEST_F(Frame, ViewNamesAndCodesChooseTheViewAndTheWeekMode) {
  // In order: each row starts from the state the row before left.
  const struct {
    const wchar_t* text;
    int type;
    const wchar_t* readBack;
    // The full week and the work week turn this on, and the week and the month turn it off. The
    // day view leaves it alone: "nonsense" after "ww" reads TRUE, while the empty text after "W"
    // reads FALSE.
    BOOL weekMode;
  } cases[] = {
      {L"fw", 4, L"FullWeek", TRUE},       {L"Day", 0, L"Day", TRUE},
      {L"FullWeek", 4, L"FullWeek", TRUE}, {L"w", 2, L"Week", FALSE},
      {L"WorkWeek", 1, L"WorkWeek", TRUE}, {L"MONTH", 3, L"Month", FALSE},
      {L"ww", 1, L"WorkWeek", TRUE},       {L"nonsense", 0, L"Day", TRUE},
      {L"m", 3, L"Month", FALSE},          {L"tl", 5, L"TimeLine", FALSE},
      {L"W", 2, L"Week", FALSE},           {L"", 0, L"Day", FALSE},
      {L"TimeLine", 5, L"TimeLine", FALSE}, {L"Weeks", 0, L"Day", FALSE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "View = \"" << CStringA(c.text).GetString() << "\"");
    m_p->SetView(c.text);
    EXPECT_EQ(Take(m_p->GetView()), c.readBack);
    EXPECT_EQ(m_p->GetCalendar().m_bMultiColumnWeek, c.weekMode);
    // The host's own switch is not reported back as a view change.
    EXPECT_EQ(CZELCalendarCtrlTestAccess::LastViewType(*m_p), c.type);
  }
}

// The name lookup must check both ends of its range: -1 and 6 lie just outside the types 0 to 5
// and give an empty text, not a read beyond the table.
TEST_F(Frame, ViewNamesOutsideTheTableAreEmpty) {
  const struct {
    int type;
    const wchar_t* name;
  } cases[] = {{0, L"Day"},     {1, L"WorkWeek"}, {2, L"Week"}, {3, L"Month"},
               {4, L"FullWeek"}, {5, L"TimeLine"}, {6, L""},     {-1, L""}};
  for (const auto& c : cases) EXPECT_EQ(CZELCalendarCtrl::GetViewName(c.type), c.name) << c.type;
}

TEST_F(Frame, EachViewNameChoosesItsType) {
  // The round trip ties the two directions together, so a view type added to one mapping but not
  // to the other shows up once the range here includes it.
  for (int type = 0; type <= 5; ++type)
    EXPECT_EQ(m_p->GetViewTypeFromName(CZELCalendarCtrl::GetViewName(type)), type) << type;
}

TEST_F(Frame, FirstDayOfWeekFindsTheFirstDayCodeInItsOrder) {
  // The text is searched for two-letter day codes in a fixed order, not in the order of the text:
  // "Mo Su" gives Sunday. A text with no code keeps the day of the row before, as "no day here"
  // keeps Thursday and the empty text keeps Friday.
  const struct {
    const wchar_t* text;
    const wchar_t* readBack;
  } cases[] = {
      {L"Saturday", L"Saturday"},   // holds "TU" too: "SA" is looked for first
      {L"thursday", L"Thursday"},   {L"no day here", L"Thursday"},
      {L"Mo Su", L"Sunday"},        {L"MONDAY", L"Monday"},
      {L"tuesday", L"Tuesday"},     {L"Wednesday", L"Wednesday"},
      {L"fr", L"Friday"},           {L"", L"Friday"},
  };
  for (const auto& c : cases) {
    m_p->SetFirstDayOfWeek(c.text);
    EXPECT_EQ(Take(m_p->GetFirstDayOfWeek()), c.readBack) << CStringA(c.text).GetString();
  }
}

TEST_F(Frame, FirstDayOfWeekShowsTheWeekFromItAtOnce) {
  // This view shows exactly one week, so its first day shown is the first day of the week.
  m_p->SetView(L"FullWeek");
  const struct {
    const wchar_t* text;
    // Counted as COleDateTime does, from 1 for Sunday to 7 for Saturday.
    int dayOfWeek;
  } cases[] = {{L"Monday", 2}, {L"Saturday", 7}, {L"Sunday", 1}};
  for (const auto& c : cases) {
    m_p->SetFirstDayOfWeek(c.text);
    CXTPCalendarView* pView = m_p->GetCalendar().GetActiveView();
    ASSERT_NE(pView, nullptr);
    ASSERT_EQ(pView->GetViewDayCount(), 7);
    EXPECT_EQ(pView->GetViewDayDate(0).GetDayOfWeek(), c.dayOfWeek) << CStringA(c.text).GetString();
    // The view is rebuilt on new days, but its kind must stay.
    EXPECT_EQ(Take(m_p->GetView()), L"FullWeek");
  }
}

// The first day of the week changed while another view is shown: the
// month or week view switched to next starts on the new first day, in the
// week that holds the day it is to show (the first of the month; today,
// the day view's date). The old first day is that day's weekday, so a view
// that only moved its old start on by the change would start after it.
TEST_F(Frame, ViewsSwitchedToStartOnAFirstDayChangedElsewhere) {
  // Indexed by GetDayOfWeek, which starts at 1, so entry 0 is a filler that is never read.
  static const wchar_t* const kDays[] = {nullptr,     L"Sunday",   L"Monday", L"Tuesday",
                                         L"Wednesday", L"Thursday", L"Friday", L"Saturday"};
  // The time of day is cut off because the view's days are compared with this value as whole
  // dates.
  const COleDateTime dtToday = CXTPCalendarUtils::ResetTime(CXTPCalendarUtils::GetCurrentTime());
  const COleDateTime dtFirst(dtToday.GetYear(), dtToday.GetMonth(), 1, 0, 0, 0);
  const struct {
    const wchar_t* view;
    const wchar_t* other;
    COleDateTime shown;
  } cases[] = {{L"Month", L"Day", dtFirst},
               {L"Month", L"Week", dtFirst},
               {L"Week", L"Day", dtToday},
               {L"Week", L"Month", dtToday}};
  for (const auto& c : cases) {
    const int nOld = c.shown.GetDayOfWeek();
    // All seven days are tried, including the old one itself, where nothing may move.
    for (int nNew = 1; nNew <= 7; ++nNew) {
      SCOPED_TRACE(CStringA(c.view) + " after " + CStringA(c.other) + ", " + CStringA(kDays[nOld]) +
                   " to " + CStringA(kDays[nNew]));
      // The order matters. The old first day is set while the day view is shown, then the view
      // under test is opened once so that it has a start to remember. The first day changes only
      // after leaving it, and the second visit shows whether the start was worked out anew.
      m_p->SetView(L"Day");
      m_p->SetFirstDayOfWeek(kDays[nOld]);
      m_p->SetView(c.view);
      m_p->SetView(c.other);
      m_p->SetFirstDayOfWeek(kDays[nNew]);
      m_p->SetView(c.view);
      CXTPCalendarView* pView = m_p->GetCalendar().GetActiveView();
      ASSERT_NE(pView, nullptr);
      ASSERT_GE(pView->GetViewDayCount(), 7);
      const COleDateTime dtBegin = pView->GetViewDayDate(0);
      EXPECT_EQ(dtBegin.GetDayOfWeek(), nNew);
      // Together the two bounds say that the first week shown holds the day. If the 1st is a
      // Wednesday and weeks now start on Thursday, the view must begin six days before the 1st;
      // the old start moved on by one would be Thursday the 2nd and fail here.
      EXPECT_LE(dtBegin.m_dt, c.shown.m_dt);
      EXPECT_GT(dtBegin.m_dt + 7, c.shown.m_dt);
      // The month grid also keeps a weekday for each column, which has to agree with the dates
      // below it.
      if (auto* pMonth = dynamic_cast<CXTPCalendarMonthView*>(pView)) {
        ASSERT_NE(pMonth->GetGrid(), nullptr);
        EXPECT_EQ(pMonth->GetGrid()->GetWeekDayOfCol(0), nNew);
      }
    }
  }
}

TEST_F(Frame, FirstWeekOfYearDaysIsClamped) {
  EXPECT_EQ(m_p->GetFirstWeekOfYearDays(), 1);
  const struct {
    long value, readBack;
  } cases[] = {{9, 7}, {0, 1}, {4, 4}, {-3, 1}, {7, 7}, {1, 1}, {LONG_MAX, 7}};
  for (const auto& c : cases) {
    m_p->SetFirstWeekOfYearDays(c.value);
    EXPECT_EQ(m_p->GetFirstWeekOfYearDays(), c.readBack) << c.value;
  }
}

// What each theme text installs in the three children.
enum class Look { Resource, Style, Office2013 };

// The rows alternate between kinds of theme on one control, so each also checks that what the row
// before installed has been replaced.
TEST_F(Frame, ThemeTextsChooseTheirRow) {
  const struct {
    const wchar_t* text;
    const wchar_t* name;
    Look look;
    // Null for the rows whose look does not come from an image set.
    CXTPResourceImages* images;
    int style;
  } cases[] = {
      {L"office2007silver", L"Office2007Silver", Look::Resource, GetResourceImagesOffice2007Silver(), 4},
      {L"Office 2013", L"Office2013", Look::Office2013, nullptr, 3},
      {L"Office2010Black", L"Office2010Black", Look::Resource, GetResourceImagesOffice2010Black(), 4},
      {L"Office2013", L"Office2013", Look::Office2013, nullptr, 3},
      {L"2010 silver", L"Office2010Silver", Look::Resource, GetResourceImagesOffice2010Silver(), 4},
      {L"Win", L"Office2000", Look::Style, nullptr, 0},
      {L"office 2010", L"Office2010Blue", Look::Resource, GetResourceImagesOffice2010Blue(), 4},
      {L"07 black", L"Office2007Black", Look::Resource, GetResourceImagesOffice2007Black(), 4},
      {L"xp", L"OfficeXP", Look::Style, nullptr, 1},
      {L"2007 Aqua", L"Office2007Aqua", Look::Resource, GetResourceImagesOffice2007Aqua(), 4},
      {L"2003", L"Office2003", Look::Style, nullptr, 2},
      {L"Office2007", L"Office2007Blue", Look::Resource, GetResourceImagesOffice2007Blue(), 4},
      {L"", L"Office2000", Look::Style, nullptr, 0},
      {L"windows 7", L"Windows7", Look::Resource, GetResourceImagesWindows7Blue(), 4},
      // The first test that matches decides.
      {L"13 black 2010", L"Office2013", Look::Office2013, nullptr, 3},
      {L"Win7 XP", L"Windows7", Look::Resource, GetResourceImagesWindows7Blue(), 4},
      {L"7", L"Office2000", Look::Style, nullptr, 0},
  };
  // The texts are matched loosely, by parts. A year without a colour means blue, as in
  // "Office2007", and "07" is enough for 2007, but a "7" alone is not Windows 7 and ends at the
  // default, Office2000.
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "Theme = \"" << CStringA(c.text).GetString() << "\"");
    m_p->SetTheme(c.text);
    EXPECT_EQ(Take(m_p->GetTheme()), c.name);
    CXTPCalendarControl& calendar = m_p->GetCalendar();
    CXTPCalendarCaptionBarTheme* pBar = m_p->GetCaptionBar().GetTheme();
    // Fetched after SetTheme, as a theme change replaces the picker's painter and an earlier
    // pointer could be stale.
    CXTPDatePickerPaintManager* pPicker = m_p->GetDatePicker().GetPaintManager();
    ASSERT_NE(pPicker, nullptr);
    // Null when the painter is of another class. The resource rows need it set, and the style rows
    // need it null.
    auto* pResourcePicker = dynamic_cast<CZELDatePickerResourceTheme*>(pPicker);
    EXPECT_EQ(pBar->GetPaintTheme(), c.style);
    switch (c.look) {
      case Look::Resource: {
        auto* pTheme = dynamic_cast<CZELCalendarResourceTheme*>(calendar.GetTheme());
        ASSERT_NE(pTheme, nullptr);
        // Pointers are compared, not contents: the calendar, the caption bar and the picker must
        // all use the very same image set.
        EXPECT_EQ(pTheme->GetResourceImages(), c.images);
        EXPECT_EQ(pBar->m_pImages, c.images);
        ASSERT_NE(pResourcePicker, nullptr);
        EXPECT_EQ(pResourcePicker->GetResourceImages(), c.images);
        break;
      }
      case Look::Office2013:
        // There is no separate theme object in this case, so a resource theme left from an earlier
        // row would be caught here. The paint theme number tells the look instead.
        EXPECT_EQ(calendar.GetTheme(), nullptr);
        EXPECT_EQ(calendar.GetPaintTheme(), 3);
        EXPECT_NE(dynamic_cast<CXTPDatePickerThemeOffice2013*>(pPicker), nullptr);
        EXPECT_EQ(pPicker->GetPaintTheme(), 3);
        break;
      case Look::Style:
        EXPECT_EQ(calendar.GetTheme(), nullptr);
        EXPECT_EQ(calendar.GetPaintTheme(), c.style);
        EXPECT_EQ(pResourcePicker, nullptr);
        // The picker has a painter class of its own for Office 2013, which must not survive a
        // change to one of the older styles.
        EXPECT_EQ(dynamic_cast<CXTPDatePickerThemeOffice2013*>(pPicker), nullptr);
        EXPECT_EQ(pPicker->GetPaintTheme(), c.style);
        break;
    }
  }
}

TEST_F(Frame, FocusGoesIntoTheCalendarWindow) {
  ::ShowWindow(m_form.hwnd(), SW_SHOW);
  ::SetForegroundWindow(m_form.hwnd());
  ::SetFocus(m_p->GetSafeHwnd());
  // SetFocus sends its messages before it returns, so the control has already passed the focus on
  // by the time it is read here.
  EXPECT_EQ(::GetFocus(), m_p->GetCalendar().GetSafeHwnd());
}

// The host's view, theme and day texts, mutated: every one gives one of the
// names the properties read back, and nothing breaks.
TEST_F(Frame, MutatedTextsGiveKnownViewsThemesAndDays) {
  // The three sets hold every name the getters may give back once a window exists; an empty text
  // is not among them.
  const std::set<CString> views = {L"Day", L"WorkWeek", L"Week", L"Month", L"FullWeek", L"TimeLine"};
  const std::set<CString> themes = {L"Office2013",       L"Office2010Black", L"Office2010Silver",
                                    L"Office2010Blue",   L"Office2007Black", L"Office2007Silver",
                                    L"Office2007Aqua",   L"Office2007Blue",  L"Windows7",
                                    L"OfficeXP",         L"Office2003",      L"Office2000"};
  const std::set<CString> days = {L"Sunday",   L"Monday", L"Tuesday", L"Wednesday",
                                  L"Thursday", L"Friday", L"Saturday"};
  zel::testing::FuzzOptions options;
  // Each input switches the view and builds painters: a few milliseconds.
  options.count = 400;
  // Fragments that the view, theme and day matching responds to. Mixed into the mutations, they
  // reach the matching branches far more often than random letters would.
  options.grammar.words = {L"WW", L"FW", L"TL", L"13", L"10", L"07", L"BLA", L"SI", L"AQ",
                           L"WIN", L"7", L"XP", L"03", L"SU", L"MO", L"SA", L"TH"};
  zel::testing::FuzzText(
      {L"WorkWeek", L"fw", L"Office2010Silver", L"windows 7", L"Saturday", L"tl"},
      [&](const std::wstring& text) -> std::string {
        // One text goes to all three setters, and the control is not reset between inputs, so odd
        // sequences of views and themes are tried as well.
        m_p->SetView(text.c_str());
        // A returned message marks the input as failed, and the empty string at the end as passed.
        if (!views.count(Take(m_p->GetView()))) return "View read back no view name";
        m_p->SetTheme(text.c_str());
        if (!themes.count(Take(m_p->GetTheme()))) return "Theme read back no theme name";
        m_p->SetFirstDayOfWeek(text.c_str());
        // A text without a day code changes nothing, so the day read back may come from an earlier
        // input, but it must still be a known one.
        if (!days.count(Take(m_p->GetFirstDayOfWeek()))) return "FirstDayOfWeek read back no day";
        return std::string();
      },
      zel::testing::FromEnvironment(options));
}

}  // namespace
