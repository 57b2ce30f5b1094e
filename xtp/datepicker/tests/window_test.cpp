/*
 * Checks the date picker control through a live window: months shown for a size and date range,
 * layout rectangles, scrolling, notifications, painting, buttons, the month list and themes. Most
 * tests build a PickerFixture, which supplies an owner window, a clock fixed at 6 May 2021 and, in
 * the painting tests, a painter that records its calls, so expected dates and pixels are exact
 * numbers. A typical test sets sizes or ranges, lets the control lay itself out, then reads month
 * items and rectangles back. State carries over within a test: later steps start from the months,
 * range and theme left by earlier ones, so their order matters. The last tests derive their own
 * month items, send system and theme broadcasts, and use a picker that has no window.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/openinsight/hostform/FormImage.h"
#include "xtp/common/XTPNotifyConnection.h"
#include "xtp/common/XTPNotifySink.h"
#include "xtp/common/XTPResourceImages.h"
#include "xtp/datepicker/XTPDatePickerIds.h"
#include "xtp/datepicker/XTPDatePickerList.h"
#include "xtp/datepicker/tests/DatePickerTesting.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/ScreenshotPath.h"

using namespace datepicker_testing;

namespace {

// Sets the outer window size; the zeros for the position are ignored because of SWP_NOMOVE.
// Callers therefore add the border, 4 pixels on each side, as in 2 * 172 + 8 for two months.
void Resize(CXTPDatePickerControl& p, int cx, int cy) {
  p.SetWindowPos(nullptr, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Joins the months of the grid in item order, row by row, separated by blanks. The year is not
// padded, so February of the year 100 reads "100-02" here, while Text() gives "0100-02-01".
std::string MonthsShown(CXTPDatePickerControl& p) {
  std::string s;
  for (int i = 0; i < p.GetMonthCount(); ++i) {
    const COleDateTime& dt = p.GetMonthItem(i)->GetMonth();
    char buf[16];
    sprintf(buf, "%s%d-%02d", s.empty() ? "" : " ", dt.GetYear(), dt.GetMonth());
    s += buf;
  }
  return s;
}

TEST(DatePickerWindow, NewWindowStartsOnTodaysMonthWeeksFromMonday) {
  PickerFixture f;
  CXTPDatePickerControl& p = f.picker();
  EXPECT_EQ(Text(p.GetFirstMonth()), "2021-05-01");
  EXPECT_EQ(p.GetFirstDayOfWeek(), 2);
  COleDateTime today;
  ASSERT_TRUE(p.GetToday(today));
  EXPECT_EQ(Text(today), "2021-05-06");
  // 1 May 2021 is a Saturday: the grid starts on Monday 26 April.
  EXPECT_EQ(Text(f.Month(0)->GetDay(0)->GetDate()), "2021-04-26");
  // 42 cells are six weeks: 26 April plus 41 days is 6 June.
  EXPECT_EQ(Text(f.Month(0)->GetDay(41)->GetDate()), "2021-06-06");
  EXPECT_TRUE(p.IsTodayButtonVisible());
  EXPECT_TRUE(p.IsNoneButtonVisible());
  EXPECT_EQ(p.GetButtons().Find(XTP_IDS_DATEPICKER_TODAY)->GetCaption(), CString(L"Today"));
  EXPECT_EQ(p.GetButtons().Find(XTP_IDS_DATEPICKER_NONE)->GetCaption(), CString(L"None"));
  p.GetButtons().Find(XTP_IDS_DATEPICKER_NONE)->SetCaption(L"Clear");
  EXPECT_EQ(p.GetButtons().Find(XTP_IDS_DATEPICKER_NONE)->GetCaption(), CString(L"Clear"));
  EXPECT_EQ(::GetDlgCtrlID(p.GetSafeHwnd()), 3001);
  wchar_t cls[32] = {};
  ::GetClassNameW(p.GetSafeHwnd(), cls, 32);
  EXPECT_STREQ(cls, L"XTPDatePicker");
  // Exact equality matters: the control asks a dialog for the arrow keys and for nothing else, so
  // Tab still moves the focus on.
  EXPECT_EQ(::SendMessageW(p.GetSafeHwnd(), WM_GETDLGCODE, 0, 0), DLGC_WANTARROWS);
}

TEST(DatePickerWindow, DaysOfAMonth) {
  PickerFixture f;
  // The 17th as input shows that the cells are counted from the first of the month, whatever day
  // is passed. With Sunday (1) as first day, February 2021 needs one lead-in cell, 31 January; 1
  // August 2021 is itself a Sunday and needs none.
  struct Case {
    COleDateTime month;
    int firstDay;
    const char* firstCell;
  } cases[] = {
      {Day(2021, 2, 17), 2, "2021-02-01"},  // 1 February 2021 is a Monday
      {Day(2021, 2, 17), 1, "2021-01-31"},
      {Day(2021, 8, 1), 1, "2021-08-01"},
      {Day(100, 1, 15), 2, "0100-02-01"},   // no month before February 100
  };
  for (const Case& c : cases) {
    f.picker().SetFirstDayOfWeek(c.firstDay);
    // The item is built directly on the picker, outside its grid, after the first day of the week
    // has been set, since its cells depend on that setting.
    CXTPDatePickerItemMonth month(&f.picker(), c.month, 0, 0);
    ASSERT_EQ(month.GetDayCount(), 42);
    EXPECT_EQ(Text(month.GetDay(0)->GetDate()), c.firstCell) << Text(c.month);
    EXPECT_EQ(month.GetDay(0)->GetDate().GetDayOfWeek(), c.firstDay);
    EXPECT_EQ(month.GetDay(42), nullptr);
  }
  // A month that cannot be named falls back to today's.
  COleDateTime bad;
  bad.SetStatus(COleDateTime::invalid);
  CXTPDatePickerItemMonth month(&f.picker(), bad, 0, 0);
  // The fallback keeps today's day of the month, the 6th; GetMonth() is not rounded to the first.
  EXPECT_EQ(Text(month.GetMonth()), "2021-05-06");
}

TEST(DatePickerWindow, FixedAndMeasuredMonthLayouts) {
  PickerFixture f;
  CXTPDatePickerItemMonth month(&f.picker(), Day(2021, 5, 1), 0, 0);
  // The arrow widths fit an eighth of the month's width, rounded down and capped at 18: 100 / 8
  // gives 12, 40 / 8 gives 5, while 160 and 200 reach the cap.
  struct Case {
    int width;
    int arrow;
  } cases[] = {{100, 12}, {160, 18}, {200, 18}, {40, 5}};
  for (const Case& c : cases) {
    // The rectangle starts at (10, 20) rather than at the origin, so a layout that forgot to add
    // the offset would show up.
    month.AdjustLayout(CRect(10, 20, 10 + c.width, 170));
    EXPECT_EQ(month.m_rcLeftScroll, CRect(10, 20, 10 + c.arrow, 38)) << c.width;
    EXPECT_EQ(month.m_rcRightScroll, CRect(10 + c.width - c.arrow, 20, 10 + c.width, 38));
    EXPECT_EQ(month.m_rcHeader, CRect(10 + c.arrow, 20, 10 + c.width - c.arrow, 38));
  }
  month.AdjustLayout(CRect(10, 20, 170, 170));
  EXPECT_EQ(month.m_rcDaysOfWeek, CRect(10, 38, 170, 56));
  EXPECT_EQ(month.m_rcWeekNumbers, CRect(10, 56, 28, 170));
  // The 18 pixels of the week numbers are taken off at the right as well, which keeps the days
  // centred: 160 - 2 * 18 = 124 wide.
  EXPECT_EQ(month.m_rcDaysArea, CRect(28, 56, 152, 170));
  // Cells of (152 - 28) / 7 by (170 - 56) / 6, one pixel in from the left.
  EXPECT_EQ(month.GetDay(0)->GetRect(), CRect(29, 56, 46, 75));
  // Cell 8 is row 1, column 1. Cells are 124 / 7 = 17 by 114 / 6 = 19, so it starts at 29 + 17 =
  // 46 and 56 + 19 = 75; the pixels lost in the division stay empty at the right.
  EXPECT_EQ(month.GetDay(8)->GetRect(), CRect(46, 75, 63, 94));

  // The measured layout takes the painter's sizes (header 20, names 18,
  // week numbers 16 wide, days 20 x 15).
  month.AutoAdjustLayout(CRect(0, 0, 180, 130));
  EXPECT_EQ(month.m_rcHeader, CRect(0, 0, 180, 20));
  EXPECT_EQ(month.m_rcDaysOfWeek, CRect(0, 20, 180, 38));
  EXPECT_EQ(month.m_rcWeekNumbers, CRect(0, 38, 16, 130));
  EXPECT_EQ(month.m_rcDaysArea, CRect(16, 38, 164, 130));
  EXPECT_EQ(month.m_rcLeftScroll, CRect(0, 0, 19, 20));
  EXPECT_EQ(month.m_rcRightScroll, CRect(161, 0, 180, 20));
  // Cell 9 is row 1, column 2: 16 + 1 + 2 * 20 = 57 and 38 + 15 = 53. The cells keep the painter's
  // 20 x 15 and are not stretched over the 148 pixels of the days area.
  EXPECT_EQ(month.GetDay(9)->GetRect(), CRect(57, 53, 77, 68));
}

TEST(DatePickerWindow, AutomaticGridFromTheMeasuredSizes) {
  PickerFixture f;
  CXTPDatePickerControl& p = f.picker();
  // With the buttons hidden the whole area inside the border belongs to the months, which keeps
  // the arithmetic below simple.
  p.SetButtonsVisible(FALSE, FALSE);
  Resize(p, 800, 600);
  // Inside the border (4) 792 x 592: months of 172 x 130 fit 4 by 4.
  EXPECT_EQ(p.GetColumns(), 4);
  EXPECT_EQ(p.GetRows(), 4);
  EXPECT_EQ(p.GetMonthCount(), 16);
  // The grid is centred in the area: 792 - 4 * 172 leaves 104, so 52 on each side plus the border
  // of 4 makes 56; 592 - 4 * 130 leaves 72, so 36 + 4 makes 40.
  EXPECT_EQ(p.GetGridRect(), CRect(56, 40, 56 + 4 * kMonthWidth, 40 + 4 * (kMonthHeight + 2)));
  // Item 5 is row 1, column 1 of a grid with four columns. A month's rectangle lies one pixel
  // inside its share of the grid.
  EXPECT_EQ(f.Month(5)->m_rcMonth, CRect(56 + 172 + 1, 40 + 130 + 1, 56 + 344 - 1, 40 + 260 - 1));
  // Arrows in the first row only, days of the neighbours at the two ends.
  EXPECT_TRUE(f.Month(0)->GetShowLeftScroll());
  EXPECT_TRUE(f.Month(3)->GetShowRightScroll());
  EXPECT_FALSE(f.Month(4)->GetShowLeftScroll());
  EXPECT_TRUE(f.Month(0)->GetShowDaysBefore());
  EXPECT_FALSE(f.Month(0)->GetShowDaysAfter());
  EXPECT_TRUE(f.Month(15)->GetShowDaysAfter());

  // Restricted to the set grid size.
  p.SetGridSize(2, 3, TRUE);
  // The arguments are rows first, then columns. The window still has room for 4 x 4; the TRUE
  // makes the given size a ceiling for the automatic grid.
  EXPECT_EQ(p.GetRows(), 2);
  EXPECT_EQ(p.GetColumns(), 3);
  EXPECT_EQ(p.GetMonthCount(), 6);
  EXPECT_EQ(p.GetGridRect().Width(), 3 * kMonthWidth);

  // With auto-size off the months share the area.
  p.SetAutoSize(FALSE);
  p.SetGridSize(2, 2);
  // Each month now gets half of 792 x 592, that is 396 x 296, instead of its measured size; item 3
  // is the lower right one.
  EXPECT_EQ(f.Month(3)->m_rcMonth, CRect(4 + 396 + 1, 4 + 296 + 1, 4 + 792 - 1, 4 + 592 - 1));

  RECT rc;
  // The required rectangle starts at zero and adds the border on both sides, 8 in all. Without
  // arguments it is for a single month; otherwise rows come before columns again.
  ASSERT_TRUE(p.GetMinReqRect(&rc));
  EXPECT_EQ(CRect(rc), CRect(0, 0, kMonthWidth + 8, kMonthHeight + 8));
  ASSERT_TRUE(p.GetMinReqRect(&rc, 2, 3));
  EXPECT_EQ(CRect(rc), CRect(0, 0, 3 * kMonthWidth + 8, 2 * kMonthHeight + 8));
}

TEST(DatePickerWindow, GridWithinTheRangeOfDates) {
  PickerFixture f;
  CXTPDatePickerControl& p = f.picker();
  p.SetButtonsVisible(FALSE, FALSE);
  const COleDateTime jan = Day(2021, 1, 1), dec = Day(2021, 12, 31);
  p.SetRange(&jan, &dec);
  // The range holds twelve months, so a grid with more cells must shrink until it fits. 7 x 3 = 21
  // loses a column (18), then a row, and stops at 6 x 2 = 12; 5 x 3 = 15 fits after losing one
  // column, 4 x 3 = 12.
  struct Case {
    int cx, cy;
    int cols, rows;
  } cases[] = {
      {7 * 172 + 8, 3 * 130 + 8, 6, 2},  // room for 7 x 3: 6 x 2
      {5 * 172 + 8, 3 * 130 + 8, 4, 3},  // room for 5 x 3: 4 x 3
      {2 * 172 + 8, 2 * 130 + 8, 2, 2},
      {1 * 172 + 8, 13 * 130 + 8, 1, 12},
  };
  for (const Case& c : cases) {
    Resize(p, c.cx, c.cy);
    EXPECT_EQ(p.GetColumns(), c.cols) << c.cx;
    EXPECT_EQ(p.GetRows(), c.rows) << c.cy;
  }
  // A range of three months never shows more.
  const COleDateTime mar = Day(2021, 3, 1), may = Day(2021, 5, 31);
  p.SetRange(&mar, &may);
  Resize(p, 7 * 172 + 8, 3 * 130 + 8);
  // The grid shrinks by rows and columns in turn: 3 x 7 ends at 2 x 1.
  EXPECT_LE(p.GetRows() * p.GetColumns(), 3);
  ASSERT_EQ(MonthsShown(p), "2021-03 2021-04");
  EXPECT_FALSE(f.Month(0)->GetShowLeftScroll());
  // The grid is two rows of one column, so item 0 is both the first and the last of the top row
  // and can carry either arrow. The left one is missing because March is the month of the minimum.
  EXPECT_TRUE(f.Month(0)->GetShowRightScroll());
  // Five months are asked for and one is granted: a grid of two must start in April to end on May,
  // the month of the maximum.
  p.ScrollRight(5);
  EXPECT_EQ(MonthsShown(p), "2021-04 2021-05");
  EXPECT_FALSE(f.Month(0)->GetShowRightScroll());
}

TEST(DatePickerWindow, OnlyAMaximumEndsTheGridOnItsMonth) {
  PickerFixture f;
  CXTPDatePickerControl& p = f.picker();
  p.SetButtonsVisible(FALSE, FALSE);
  Resize(p, 2 * 172 + 8, 2 * 130 + 8);
  const COleDateTime max = Day(2021, 6, 15);
  p.SetRange(nullptr, &max);
  // The picker would start in May by itself. Four months that have to end on June start in March,
  // so setting the maximum moves the view back.
  EXPECT_EQ(MonthsShown(p), "2021-03 2021-04 2021-05 2021-06");
  EXPECT_FALSE(f.Month(1)->GetShowRightScroll());
  COleDateTime min, got;
  // The result is a set of flags for the ends that are set: 2 stands for the maximum, with no
  // minimum present. It is 0 when neither is set.
  EXPECT_EQ(p.GetRange(&min, &got), 2u);
  EXPECT_EQ(Text(got), "2021-06-15");
}

TEST(DatePickerWindow, ScrollingStaysWithinTheRange) {
  PickerFixture f;
  CXTPDatePickerControl& p = f.picker();
  p.SetButtonsVisible(FALSE, FALSE);
  Resize(p, 2 * 172 + 8, 130 + 8);  // two months
  ASSERT_EQ(p.GetMonthCount(), 2);
  // The count is in months, not in pages of the grid: May plus 3 is August, although two months
  // are shown.
  p.ScrollRight(3);
  EXPECT_EQ(MonthsShown(p), "2021-08 2021-09");
  // August 2021 minus 14 months is June 2020, so the shift carries over the year.
  p.ScrollLeft(14);
  EXPECT_EQ(MonthsShown(p), "2020-06 2020-07");

  const COleDateTime min = Day(2020, 4, 10), max = Day(2020, 9, 20);
  p.SetRange(&min, &max);  // applies both ends at once
  EXPECT_EQ(MonthsShown(p), "2020-06 2020-07");
  // Limited by the last month shown, not the first: with two months in view and the maximum in
  // September, the first can get no later than August.
  p.ScrollRight(12);
  EXPECT_EQ(MonthsShown(p), "2020-08 2020-09");
  EXPECT_FALSE(f.Month(1)->GetShowRightScroll());
  p.ScrollLeft(30);
  EXPECT_EQ(MonthsShown(p), "2020-04 2020-05");
  EXPECT_FALSE(f.Month(0)->GetShowLeftScroll());

  // The earliest month shown is February 100.
  const COleDateTime none;
  COleDateTime nul;
  // A date of status null passed to SetRange lifts the limit at that end. Both go here, or the
  // minimum of April 2020 would still hold the view back from the year 100.
  nul.SetStatus(COleDateTime::null);
  p.SetRange(&nul, &nul);
  p.SetFirstMonth(Day(100, 2, 1));
  p.Populate();
  p.ScrollLeft(1);
  EXPECT_EQ(MonthsShown(p), "100-02 100-03");

  // EnsureVisible moves only when the month is not shown.
  p.SetFirstMonth(Day(2021, 5, 1));
  p.Populate();
  // 30 June belongs to the second month in view, so nothing moves. January 2022, below, is outside
  // and becomes the first month.
  p.EnsureVisible(Day(2021, 6, 30));
  EXPECT_EQ(MonthsShown(p), "2021-05 2021-06");
  p.EnsureVisible(Day(2022, 1, 2));
  EXPECT_EQ(MonthsShown(p), "2022-01 2022-02");
  // With January and February 2022 in view the cells end on 13 March. One month further, March's
  // cells run from 28 February to 10 April and take in 2 April, so the view stops at February and
  // March without showing April itself.
  p.SetSelRange(Day(2022, 3, 30), Day(2022, 4, 2));
  // Scrolled until the selection lies within the days shown, which
  // include the next month's first days.
  p.EnsureVisibleSelection();
  EXPECT_EQ(MonthsShown(p), "2022-02 2022-03");
  p.SetSelRange(Day(2021, 12, 30), Day(2022, 1, 2));
  p.EnsureVisibleSelection();
  // Going back, the lead-in cells are not enough. January 2022 starts on Monday 27 December and
  // would hold the 30th as a neighbour's day, yet the view goes on to December itself.
  EXPECT_EQ(MonthsShown(p), "2021-12 2022-01");

  // A maximum in January: the latest first month is the December before.
  const COleDateTime maxJanuary = Day(2023, 1, 20);
  p.SetRange(&nul, &maxJanuary);
  p.ScrollRight(30);
  EXPECT_EQ(MonthsShown(p), "2022-12 2023-01");
}

TEST(DatePickerWindow, VisibleAndMonthRanges) {
  PickerFixture f;
  CXTPDatePickerControl& p = f.picker();
  p.SetButtonsVisible(FALSE, FALSE);
  Resize(p, 2 * 172 + 8, 130 + 8);
  COleDateTime first, last;
  ASSERT_TRUE(p.GetVisibleRange(first, last));
  EXPECT_EQ(Text(first), "2021-04-26");
  // June 2021 starts on a Tuesday, so its cells run from 31 May for 42 days, up to 11 July.
  EXPECT_EQ(Text(last), "2021-07-11");
  // The end returned is the first day after the months counted, not a day inside them: from 1 May
  // to 1 July are 2 months.
  EXPECT_EQ(p.GetMonthRange(first, last, TRUE), 2);
  EXPECT_EQ(Text(first), "2021-05-01");
  EXPECT_EQ(Text(last), "2021-07-01");
  // The last day cell (11 July) lies in the month after the grid already.
  EXPECT_EQ(p.GetMonthRange(first, last, FALSE), 3);
  EXPECT_EQ(Text(first), "2021-04-01");
  EXPECT_EQ(Text(last), "2021-07-01");
  p.SetShowNonMonthDays(FALSE);
  EXPECT_FALSE(f.Month(0)->GetShowDaysBefore());
  ASSERT_TRUE(p.GetVisibleRange(first, last));
  EXPECT_EQ(Text(first), "2021-05-01");
  // Once the neighbours' days are hidden, the visible range shrinks to the true first and last day
  // of the months shown.
  EXPECT_EQ(Text(last), "2021-06-30");
}

TEST(DatePickerWindow, NotificationsToTheOwnerAndTheConnection) {
  PickerFixture f;
  CXTPDatePickerControl& p = f.picker();
  // Records what the connection delivers. It is declared before the sink, so it is destroyed after
  // it and the delegates that point to it do not outlive it while advised.
  struct Counter {
    void On(DWORD code, WPARAM w, LPARAM) {
      codes.push_back(code);
      params.push_back(w);
    }
    std::vector<DWORD> codes;
    std::vector<WPARAM> params;
  } counter;
  CXTPNotifySink sink;
  sink.Advise(p.GetConnection(), XTP_NC_DATEPICKERMONTHCHANGED,
              new CXTPNotifySinkClassDelegate<Counter>(&counter, &Counter::On));
  sink.Advise(p.GetConnection(), XTP_NC_DATEPICKERGETDAYMETRICS,
              new CXTPNotifySinkClassDelegate<Counter>(&counter, &Counter::On));
  // Drops what the owner has recorded so far, so that the scroll alone is counted below.
  f.m_owner.Clear();
  p.ScrollRight(1);
  // One scroll is reported once on each path: an XTP_NC_ code through the connection, and an
  // XTP_DPN_ code to the owner window together with the control's id, 3001.
  EXPECT_EQ(counter.codes, std::vector<DWORD>{XTP_NC_DATEPICKERMONTHCHANGED});
  EXPECT_EQ(f.m_owner.Codes(), std::vector<int>{XTP_DPN_MONTHCHANGED});
  EXPECT_EQ(f.m_owner.Ids(), std::vector<int>{3001});

  // The callback is a plain function pointer, so its lambda cannot capture; a static can be
  // reached without capturing. It is reset because it keeps its value when the test is repeated in
  // one process.
  static int s_calls;
  s_calls = 0;
  p.SetDayMetricsCallback(
      [](CXTPDatePickerControl*, const COleDateTime& dt, XTP_DAYITEM_METRICS* pMetrics, void*) {
        ++s_calls;
        pMetrics->clrForeground = RGB(dt.GetDay(), 0, 0);
        throw 1;  // must not escape the picker
      },
      nullptr);
  XTP_DAYITEM_METRICS metrics;
  p.GetDayMetrics(Day(2021, 5, 9), &metrics);
  EXPECT_EQ(s_calls, 1);
  // The colour written before the throw survives: the exception is swallowed and the metrics are
  // not rolled back. The notification to the sink is sent in spite of it.
  EXPECT_EQ(metrics.clrForeground, RGB(9, 0, 0));
  EXPECT_EQ(counter.codes.back(), XTP_NC_DATEPICKERGETDAYMETRICS);
  // The parameter is the date as a day number, not a pointer to a date.
  EXPECT_EQ(counter.params.back(), static_cast<WPARAM>(CXTPDatePickerDaysCollection::DayNumber(Day(2021, 5, 9))));
  sink.UnadviseAll();

  // Today follows the clock on a time change.
  f.m_clock.m_now = Day(2021, 5, 7);
  ::SendMessageW(p.GetSafeHwnd(), WM_TIMECHANGE, 0, 0);
  COleDateTime today;
  p.GetToday(today);
  EXPECT_EQ(Text(today), "2021-05-07");
}

TEST(DatePickerWindow, PaintsInOrderAndKeepsThePicture) {
  PickerFixture f;
  CXTPDatePickerControl& p = f.picker();
  // The additional 40 pixels make room for the two buttons below the row of months, so that both
  // turn up in the painting order.
  Resize(p, 2 * 172 + 8, 130 + 8 + 40);
  ::ShowWindow(f.m_owner.GetSafeHwnd(), SW_SHOWNOACTIVATE);
  p.RedrawControl(TRUE);
  const std::vector<std::string> expected = {
      "background", "header 5", "names 5", "weeks 5", "header 6", "names 6", "weeks 6",
      "button Today", "button None", "border"};
  EXPECT_EQ(f.m_painter->m_calls, expected);
  // Two months of 42 cells. Day cells are counted instead of listed, which keeps the expected
  // sequence short.
  EXPECT_EQ(f.m_painter->m_days, 84);

  // Nothing changed: the cached picture is copied, the painter is not asked.
  f.m_painter->m_calls.clear();
  // Marks the window as needing paint without telling the picker of a change; UpdateWindow then
  // delivers WM_PAINT at once, so the record can be checked on the next line.
  p.InvalidateRect(nullptr, FALSE);
  p.UpdateWindow();
  EXPECT_TRUE(f.m_painter->m_calls.empty());
  p.SelectDay(Day(2021, 5, 12));  // a change redraws
  p.UpdateWindow();
  EXPECT_EQ(f.m_painter->m_calls.size(), expected.size());

  // Printing draws into the given DC.
  f.m_painter->m_calls.clear();
  zel::testing::DibTarget target(400, 300);
  EXPECT_EQ(::SendMessageW(p.GetSafeHwnd(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(target.dc()),
                           PRF_CLIENT),
            1);
  // Unlike WM_PAINT above, printing goes through the whole painting order again, although nothing
  // changed since the last drawing.
  EXPECT_EQ(f.m_painter->m_calls, expected);
  // The recorded calls would look the same for any DC; a pixel read from the target proves that
  // the drawing arrived there.
  EXPECT_EQ(target.Pixel(100, 50), RGB(250, 250, 250));
  ::ShowWindow(f.m_owner.GetSafeHwnd(), SW_HIDE);
}

TEST(DatePickerWindow, AnUpdateBatchLaysOutAndRedrawsOnceWhenTheLastEnds) {
  PickerFixture f;
  CXTPDatePickerControl& p = f.picker();
  Resize(p, 2 * 172 + 8, 130 + 8 + 40);
  ::ShowWindow(f.m_owner.GetSafeHwnd(), SW_SHOWNOACTIVATE);
  p.UpdateWindow();
  ASSERT_EQ(p.GetColumns(), 2);
  // The background is painted once per full drawing, so counting it counts the drawings.
  auto backgrounds = [&] {
    return std::count(f.m_painter->m_calls.begin(), f.m_painter->m_calls.end(), "background");
  };
  f.m_painter->m_calls.clear();
  {
    CXTPDatePickerControl::CUpdateBatch outer(p);
    {
      CXTPDatePickerControl::CUpdateBatch inner(p);
      // The window itself takes the new size here; just the layout waits, which is why the column
      // count is still 2 after the inner batch ends.
      Resize(p, 4 * 172 + 8, 130 + 8 + 40);
      p.SetShowWeekNumbers(TRUE);
      p.RedrawControl();
    }
    // The inner end holds on for the outer: no layout, no drawing yet.
    EXPECT_EQ(p.GetColumns(), 2);
    p.SetBorderStyle(0);
    // Asks for a drawing that may wait, after the inner batch asked for an immediate one. The
    // later, weaker request must not cancel the earlier.
    p.RedrawControl(FALSE);
    EXPECT_EQ(backgrounds(), 0);
  }
  // One layout in the last rectangle, and one drawing at once, since one
  // asker wanted it at once.
  EXPECT_EQ(p.GetColumns(), 4);
  EXPECT_EQ(p.GetControlRect(), CRect(0, 0, 4 * 172 + 8, 130 + 8 + 40));
  EXPECT_EQ(backgrounds(), 1);
  CRect rcUpdate;
  // An empty update region means the drawing was done by the end of the batch and not left for a
  // later WM_PAINT.
  EXPECT_FALSE(p.GetUpdateRect(&rcUpdate)) << "painted when the batch ended";

  // A batch nobody asked anything of lays out and draws nothing.
  f.m_painter->m_calls.clear();
  { CXTPDatePickerControl::CUpdateBatch idle(p); }
  p.UpdateWindow();
  EXPECT_EQ(backgrounds(), 0);
  ::ShowWindow(f.m_owner.GetSafeHwnd(), SW_HIDE);
}

TEST(DatePickerWindow, ButtonsAreLaidOutAndClickOnlyOnReleaseOverThem) {
  PickerFixture f;
  ClickRecordingPicker& p = f.picker();
  Resize(p, 2 * 172 + 8, 300);
  const CXTPDatePickerButton* today = p.GetButtons().Find(XTP_IDS_DATEPICKER_TODAY);
  const CXTPDatePickerButton* none = p.GetButtons().Find(XTP_IDS_DATEPICKER_NONE);
  const CSize sz = p.CalcButtonsSize();
  const CRect grid = p.GetGridRect();
  // The button pair sits directly under the grid, one pixel below it, with a gap of 10 between the
  // two.
  EXPECT_EQ(today->m_rcButton.top, grid.bottom + 1);
  EXPECT_EQ(today->m_rcButton.Size(), sz);
  EXPECT_EQ(none->m_rcButton.left, today->m_rcButton.right + 10);
  // Tests that the pair is centred: the sum of its outer edges equals the sum of the grid's edges.
  // The tolerance of 2 in the sum allows the middle to be off by one pixel after halving.
  EXPECT_LE(abs((today->m_rcButton.left + none->m_rcButton.right) - (grid.left + grid.right)), 2);
  EXPECT_EQ(p.GetButtons().HitTest(none->m_rcButton.CenterPoint()), none);

  // Press Today, move off, release elsewhere: no click.
  const CPoint on = today->m_rcButton.CenterPoint(), off(5, 5);
  // Plays the mouse by hand: a captured button stands for the mouse held down on it, and nullptr
  // for the release. UpdateButtonsState then works out the button states from the capture and the
  // point.
  p.m_pButtonCaptured = p.GetButtons().Find(XTP_IDS_DATEPICKER_TODAY);
  p.UpdateButtonsState(on);
  EXPECT_TRUE(today->m_bPressed);
  p.UpdateButtonsState(off);
  EXPECT_FALSE(today->m_bPressed);
  // While captured, the button stays highlighted even with the pointer off it; it merely stops
  // looking pressed.
  EXPECT_TRUE(today->m_bHighlight);
  p.m_pButtonCaptured = nullptr;
  p.UpdateButtonsState(off);
  EXPECT_TRUE(p.m_clicks.empty());
  EXPECT_FALSE(today->m_bHighlight);

  // Moving back before the release clicks it.
  p.m_pButtonCaptured = p.GetButtons().Find(XTP_IDS_DATEPICKER_TODAY);
  p.UpdateButtonsState(off);
  p.UpdateButtonsState(on);
  p.m_pButtonCaptured = nullptr;
  // This call makes the click: the capture is gone, the button is still marked pressed from the
  // call before, and the pointer is over it. In the first round the move off had cleared the
  // pressed mark, so the release clicked nothing.
  p.UpdateButtonsState(on);
  EXPECT_EQ(p.m_clicks, std::vector<UINT>{XTP_IDS_DATEPICKER_TODAY});
  EXPECT_TRUE(today->m_bHighlight);  // the pointer is still over it
  p.UpdateButtonsState(CPoint(-1, -1));
  EXPECT_FALSE(today->m_bHighlight);

  // Hidden buttons take no room.
  const int withButtons = p.GetGridRect().Height();
  p.SetButtonsVisible(FALSE, FALSE);
  EXPECT_FALSE(p.IsTodayButtonVisible());
  // Greater or equal, because the grid grows by whole rows of months; the room freed by the
  // buttons may be too small for another one.
  EXPECT_GE(p.GetGridRect().Height(), withButtons);
  EXPECT_EQ(p.GetButtons().HitTest(none->m_rcButton.CenterPoint()), nullptr);
}

TEST(DatePickerWindow, MonthListOfSevenWithinTheRange) {
  PickerFixture f;
  CXTPDatePickerControl& p = f.picker();
  CXTPDatePickerList list(&p, Day(2021, 5, 1));
  ASSERT_TRUE(list.Create(f.Month(0)->m_rcHeader));
  // The month passed in is the middle one of the seven, so May puts February, three months
  // earlier, at the top.
  EXPECT_EQ(list.GetItemCount(), 7);
  CRect rc;
  list.GetWindowRect(&rc);
  EXPECT_EQ(rc.Size(), list.CalcSize());
  EXPECT_EQ((list.GetStyle() & 0x108), 0x108u);
  EXPECT_EQ(Text(list.GetTopMonth()), "2021-02-01");

  list.ScrollUp(2);
  EXPECT_EQ(Text(list.GetMiddleMonth()), "2021-03-01");
  // From March 2021, 14 months on is May 2022; no range is set yet, so nothing limits the scroll.
  list.ScrollDown(14);
  EXPECT_EQ(Text(list.GetMiddleMonth()), "2022-05-01");

  // With a minimum the top item never lies before its month.
  const COleDateTime min = Day(2021, 4, 10), max = Day(2021, 11, 10);
  p.SetRange(&min, &max);
  // The list is limited by its outer items, not by the middle one. April to November leaves a top
  // between April and May, so the middle can be July or August and nothing else.
  list.ScrollUp(30);
  EXPECT_EQ(Text(list.GetTopMonth()), "2021-04-01");
  list.ScrollDown(30);
  EXPECT_EQ(Text(list.GetMiddleMonth()), "2021-08-01");  // November at the bottom
  // The choice is made while painting, by the item under the pointer: none here.
  EXPECT_EQ(list.GetSelectedOffset(), 0);
  list.DestroyWindow();

  // Held above the list, the pointer scrolls a month per tick, more when farther.
  struct MovingList : CXTPDatePickerList {
    using CXTPDatePickerList::CXTPDatePickerList;
    using CXTPDatePickerList::AutoScrollAt;
  } moving(&p, Day(2021, 8, 1));
  ASSERT_TRUE(moving.Create(f.Month(0)->m_rcHeader));
  CRect rcList;
  moving.GetClientRect(&rcList);
  // AutoScrollAt takes screen coordinates, so the client rectangle is converted before points are
  // derived from it.
  moving.ClientToScreen(&rcList);
  moving.AutoScrollAt(CPoint(rcList.left + 5, rcList.top - 3));
  EXPECT_EQ(Text(moving.GetMiddleMonth()), "2021-07-01");
  // Two list heights above would scroll by more than one month, but the top is already at April
  // and the list stays.
  moving.AutoScrollAt(CPoint(rcList.left + 5, rcList.top - 2 * rcList.Height() - 3));
  EXPECT_EQ(Text(moving.GetMiddleMonth()), "2021-07-01");  // the minimum holds April on top
  EXPECT_EQ(Text(moving.GetTopMonth()), "2021-04-01");
  // A point inside the list does not scroll.
  moving.AutoScrollAt(rcList.CenterPoint());
  EXPECT_EQ(Text(moving.GetMiddleMonth()), "2021-07-01");
  moving.AutoScrollAt(CPoint(rcList.left, rcList.bottom + 2 * rcList.Height() + 1));
  EXPECT_EQ(Text(moving.GetMiddleMonth()), "2021-08-01");  // November at the bottom
  moving.DestroyWindow();

  // Near the earliest month the list starts at February 100.
  CXTPDatePickerList early(&p, Day(100, 3, 1));
  // With March 100 in the middle the top would be December 99. The list is moved down instead, so
  // here the month passed in is not the middle one. The top month can be read without creating the
  // window.
  EXPECT_EQ(Text(early.GetTopMonth()), "0100-02-01");
}

TEST(DatePickerWindow, DayNamesAndRightToLeft) {
  // Names and formats come from the user's locale, so the literals below hold for English alone.
  if (PRIMARYLANGID(LANGIDFROMLCID(::GetUserDefaultLCID())) != LANG_ENGLISH)
    GTEST_SKIP() << "the prefix's locale is not English";
  PickerFixture f;
  CXTPDatePickerControl& p = f.picker();
  EXPECT_STREQ(p.GetDayOfWeekName(1).GetString(), L"Sun");
  EXPECT_STREQ(p.GetDayOfWeekName(2).GetString(), L"Mon");
  EXPECT_STREQ(p.GetDayOfWeekName(7).GetString(), L"Sat");
  // Days run from 1, Sunday, to 7, and months from 1; a number outside gives an empty string
  // instead of an error.
  EXPECT_TRUE(p.GetDayOfWeekName(8).IsEmpty());
  EXPECT_STREQ(p.GetMonthName(5).GetString(), L"May");
  EXPECT_TRUE(p.GetMonthName(0).IsEmpty());
  EXPECT_STREQ(p.GetYearMonthFormat().GetString(), L"MMMM yyyy");
  p.SetLayoutRTL(TRUE);
  EXPECT_TRUE(p.GetExStyle() & WS_EX_LAYOUTRTL);
  // Right-to-left layout switches to one-letter names, even though the language is still English.
  // Turning it off restores the longer ones.
  EXPECT_STREQ(p.GetDayOfWeekName(1).GetString(), L"S");
  EXPECT_STREQ(p.GetDayOfWeekName(2).GetString(), L"M");
  p.SetLayoutRTL(FALSE);
  EXPECT_STREQ(p.GetDayOfWeekName(2).GetString(), L"Mon");
}

TEST(DatePickerWindow, PainterThemesAndSizes) {
  PickerFixture f(CSize(400, 300), false);
  CXTPDatePickerControl& p = f.picker();
  CXTPDatePickerPaintManager* base = p.GetPaintManager();
  EXPECT_EQ(base->GetPaintTheme(), 2);
  p.SetPaintTheme(0);
  // The painter is fetched from the picker again after the theme change instead of going on with
  // the pointer taken before it.
  EXPECT_NE(p.GetPaintManager(), nullptr);
  EXPECT_EQ(p.GetPaintManager()->GetPaintTheme(), 0);
  // The classic selection colours, whatever the scheme.
  EXPECT_EQ(p.GetPaintManager()->GetSelectedDayBackColor(), ::GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(p.GetPaintManager()->GetHighlightTodayColor(), RGB(130, 0, 0));
  CXTPDatePickerPaintManager* kept = p.GetPaintManager();
  p.SetPaintTheme(7);  // unknown numbers keep the painter
  EXPECT_EQ(p.GetPaintManager(), kept);
  // The unknown number is still stored as the theme, although the painter object stays the same.
  EXPECT_EQ(kept->GetPaintTheme(), 7);

  // Derived colours follow the custom value of their source.
  kept->m_clrControlBack.SetCustomValue(RGB(1, 2, 3));
  kept->SetPaintTheme(2);
  // Derived colours are worked out in RefreshMetrics, so it has to run after the custom value and
  // the theme are set. The list's background is not derived from the control's and keeps the
  // system colour.
  kept->RefreshMetrics();
  EXPECT_EQ(kept->GetDayBackColor(), RGB(1, 2, 3));
  EXPECT_EQ(kept->GetNonMonthDayBackColor(), RGB(1, 2, 3));
  EXPECT_EQ(kept->GetWeekNumberBackColor(), RGB(1, 2, 3));
  EXPECT_EQ(kept->GetListBackColor(), ::GetSysColor(COLOR_WINDOW));

  // Sizes from the fonts: two week-number widths, shown or not.
  CWindowDC dc(CWnd::GetDesktopWindow());
  const CSize day = kept->CalcDayCellSize(&dc), header = kept->CalcMonthHeaderSize(&dc);
  const CSize names = kept->CalcDaysOfWeekSize(&dc), weeks = kept->CalcWeekNumbersSize(&dc);
  CFont* old = dc.SelectObject(&kept->m_fntDay);
  // A day cell is the extent of "30" in the day font plus 6 across and 2 down. The old font is
  // selected back before the DC goes on to other uses.
  const CSize thirty = dc.GetTextExtent(L"30", 2);
  dc.SelectObject(old);
  EXPECT_EQ(day, CSize(thirty.cx + 6, thirty.cy + 2));
  // The same sum explains the sizes of the measured layout tested earlier: 7 * 20 + 2 * 16 = 172
  // across and 20 + 6 * 15 + 18 = 128 down.
  EXPECT_EQ(kept->CalcMonthSize(&dc),
            CSize(7 * day.cx + 2 * weeks.cx, header.cy + 6 * day.cy + names.cy));
  LOGFONT lf = {}, lfWeeks = {};
  kept->m_fntDay.GetLogFont(&lf);
  kept->m_fntWeekNumbers.GetLogFont(&lfWeeks);
  // The week number font is a third smaller. Heights are usually negative and the formula keeps
  // the sign: -12 becomes -12 + 4 = -8.
  EXPECT_EQ(lfWeeks.lfHeight, lf.lfHeight - lf.lfHeight / 3);
  EXPECT_NE(kept->GetWeekNumberCursor(), nullptr);

  // The border's widths by style.
  struct Case {
    int style, width;
  } cases[] = {{0, 0}, {1, 4}, {3, 1}};
  for (const Case& c : cases) {
    p.SetBorderStyle(c.style);
    CRect rc(0, 0, 100, 100);
    // With FALSE the border is measured and not drawn: the rectangle is shrunk in place, and the
    // DC may be null. With TRUE, further down, the frames are drawn and the rectangle is left as
    // it was.
    kept->DrawBorder(nullptr, &p, rc, FALSE);
    EXPECT_EQ(rc, CRect(c.width, c.width, 100 - c.width, 100 - c.width)) << c.style;
  }
  // Style 1 draws four nested frames.
  p.SetBorderStyle(1);
  zel::testing::DibTarget target(40, 40);
  target.Fill(0xFF123456);
  CRect rc(0, 0, 40, 40);
  kept->DrawBorder(CDC::FromHandle(target.dc()), &p, rc, TRUE);
  EXPECT_EQ(rc, CRect(0, 0, 40, 40));
  EXPECT_EQ(target.Pixel(0, 0), ::GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(target.Pixel(39, 39), ::GetSysColor(COLOR_BTNTEXT));
  // Column 3 is the left edge of the innermost of the four frames; column 4 still shows the fill
  // colour, so the border ends exactly there.
  EXPECT_EQ(target.Pixel(3, 20), ::GetSysColor(COLOR_BTNSHADOW));
  EXPECT_EQ(target.Pixel(4, 20), RGB(0x12, 0x34, 0x56));
}

TEST(DatePickerWindow, LastPickerTakesTheNotifierWindow) {
  {
    PickerFixture f;
    // FindWindowW sees top-level windows of the whole desktop, so this test relies on no other
    // picker being alive, in this process or another.
    EXPECT_NE(::FindWindowW(nullptr, L"XTPCalendarMsgNotifier"), nullptr);
  }
  EXPECT_EQ(::FindWindowW(nullptr, L"XTPCalendarMsgNotifier"), nullptr);
}

// The acceptance picture: a 2 x 2 grid with a selected block and the
// buttons laid out. The base painter draws only the border until the looks
// come, so the layout's rectangles are outlined over it.
TEST(DatePickerWindow, WritesTheLayoutPicture) {
  PickerFixture f(CSize(400, 300), false);
  CXTPDatePickerControl& p = f.picker();
  p.SetAutoSize(FALSE);
  p.SetGridSize(2, 2);
  // Leaves 190 x 150 for each month once the border and the height of the buttons are added.
  Resize(p, 2 * 190 + 8, 2 * 150 + 8 + p.CalcButtonsSize().cy);
  p.SetSelRange(Day(2021, 5, 10), Day(2021, 5, 14));

  CRect rcClient;
  p.GetClientRect(&rcClient);
  zel::testing::DibTarget target(rcClient.Width(), rcClient.Height());
  target.Fill(0xFFFFFFFF);
  ::SendMessageW(p.GetSafeHwnd(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(target.dc()), PRF_CLIENT);
  CDC* pDC = CDC::FromHandle(target.dc());
  for (int m = 0; m < p.GetMonthCount(); ++m) {
    CXTPDatePickerItemMonth* month = p.GetMonthItem(m);
    pDC->FillSolidRect(&month->m_rcHeader, RGB(200, 200, 200));
    for (int i = 0; i < 42; ++i) {
      const CXTPDatePickerItemDay* day = month->GetDay(i);
      CRect rc = day->GetRect();
      // A date can have a cell in two neighbouring months. The month comparison fills it in its
      // own month and skips it where it is just a lead-in or trailing day.
      if (p.IsSelected(day->GetDate()) && day->GetDate().GetMonth() == month->GetMonth().GetMonth())
        pDC->FillSolidRect(&rc, RGB(251, 230, 148));
      pDC->Draw3dRect(&rc, RGB(220, 220, 220), RGB(220, 220, 220));
    }
  }
  for (int i = 0; i < p.GetButtons().GetSize(); ++i) {
    const CXTPDatePickerButton* b = p.GetButtons()[i];
    pDC->Draw3dRect(&b->m_rcButton, RGB(0, 0, 0), RGB(0, 0, 0));
  }
  // The border of style 1 is the painter's own.
  EXPECT_EQ(target.Pixel(0, 0), ::GetSysColor(COLOR_BTNFACE));
  const CPoint sel = f.Center(Day(2021, 5, 12));
  // The outline is one pixel wide, so the centre of the cell still has the fill colour.
  EXPECT_EQ(target.Pixel(sel.x, sel.y), RGB(251, 230, 148));
  const std::wstring path = zel::testing::ScreenshotPath(L"datepicker_layout_2x2");
  ASSERT_TRUE(zel::host::SaveDibPng(target.bitmap(), path.c_str()));
  EXPECT_NE(::GetFileAttributesW(path.c_str()), INVALID_FILE_ATTRIBUTES);
}

}  // namespace

namespace {

// A month item of a host's own, as hosts derive them.
class OwnMonth : public CXTPDatePickerItemMonth {
 public:
  using CXTPDatePickerItemMonth::CXTPDatePickerItemMonth;
};

class OwnMonthsPicker : public CXTPDatePickerControl {
 public:
  // Fills the grid row by row, which is the order in which GetMonthItem counts. The date is a
  // copy, so shifting it leaves the picker's first month alone.
  void CreateMonths() override {
    COleDateTime dt = GetFirstMonth();
    for (int r = 0; r < GetRows(); ++r)
      for (int c = 0; c < GetColumns(); ++c) {
        m_arrMonths.Add(new OwnMonth(this, dt, r, c));
        CXTPCalendarUtils::ShiftDate_Month(dt, 1);
      }
    ++m_created;
  }
  int m_created = 0;
};

TEST(DatePickerWindow, HostsCreateTheirOwnMonthItems) {
  // The clock is declared outside the inner block, so it is still in force when the picker is
  // destroyed.
  FixedClock clock;
  {
    OwnMonthsPicker p;
    // Changing the grid size builds the months anew; by now the virtual call reaches the override.
    // Calls made inside the base constructor go to the base version, and m_created gets its zero
    // after that constructor has finished.
    p.SetGridSize(1, 2);
    // The constructor's own Populate runs before the derived class exists.
    EXPECT_EQ(p.m_created, 1);
    ASSERT_EQ(p.GetMonthCount(), 2);
    EXPECT_NE(dynamic_cast<OwnMonth*>(p.GetMonthItem(1)), nullptr);
    EXPECT_EQ(Text(p.GetMonthItem(1)->GetMonth()), "2021-06-01");
  }
}

TEST(DatePickerWindow, ColourAndThemeChangesRefreshThePainter) {
  PickerFixture f;
  // Creating the picker may refresh the painter already, so later counts are compared with this
  // one.
  const int before = f.m_painter->m_refreshes;
  // The system's colour broadcast reaches the child window through the notifier.
  ::SendMessageW(::FindWindowW(nullptr, L"XTPCalendarMsgNotifier"), WM_SYSCOLORCHANGE, 0, 0);
  EXPECT_EQ(f.m_painter->m_refreshes, before + 1);

  // A new theme image set matters only to the image themes (4).
  XTPResourceImages()->GetConnection()->SendEvent(XTP_NC_RESOURCEIMAGES_CHANGED, 0, 0);
  EXPECT_EQ(f.m_painter->m_refreshes, before + 1);
  f.m_painter->SetPaintTheme(4);
  XTPResourceImages()->GetConnection()->SendEvent(XTP_NC_RESOURCEIMAGES_CHANGED, 0, 0);
  // Two events, two refreshes: setting the theme directly on the painter adds none of its own.
  EXPECT_EQ(f.m_painter->m_refreshes, before + 2);
}

TEST(DatePickerWindow, ADisabledWindowsPictureIsGrey) {
  PickerFixture f;
  ClickRecordingPicker& p = f.picker();
  f.m_painter->m_clrBackground = RGB(255, 0, 0);
  // The probe may land on a day cell, which paints its own background.
  f.m_painter->m_clrDayBack.SetCustomValue(RGB(255, 0, 0));
  f.m_painter->m_clrNonMonthDayBack.SetCustomValue(RGB(255, 0, 0));
  ::ShowWindow(f.m_owner.GetSafeHwnd(), SW_SHOWNOACTIVATE);
  // Redraws at once and reads one pixel from the cached bitmap, not from the screen. The bitmap
  // belongs to the picker and can be selected into one DC at a time, so it is taken out again
  // before the DC is deleted.
  auto probe = [&] {
    p.RedrawControl(TRUE);
    HDC hdc = ::CreateCompatibleDC(nullptr);
    HGDIOBJ old = ::SelectObject(hdc, p.CachedPicture());
    const COLORREF clr = ::GetPixel(hdc, 100, 60);
    ::SelectObject(hdc, old);
    ::DeleteDC(hdc);
    return clr;
  };
  EXPECT_EQ(probe(), RGB(255, 0, 0));
  p.EnableWindow(FALSE);
  const COLORREF grey = probe();
  // Equal channels are what makes a colour grey; comparing them leaves the exact shade open.
  EXPECT_EQ(GetRValue(grey), GetGValue(grey));
  EXPECT_EQ(GetGValue(grey), GetBValue(grey));
  ::ShowWindow(f.m_owner.GetSafeHwnd(), SW_HIDE);
}

}  // namespace

namespace {

TEST(DatePickerWindow, DefaultsBeforeTheWindowExists) {
  FixedClock clock;
  {
    CXTPDatePickerControl p;
    EXPECT_EQ(p.GetSafeHwnd(), nullptr);
    EXPECT_EQ(p.GetRows(), 1);
    EXPECT_EQ(p.GetColumns(), 1);
    // The constructor has already built the single month of the 1 x 1 grid, so month items exist
    // before any window does.
    EXPECT_EQ(p.GetMonthCount(), 1);
    EXPECT_TRUE(p.IsAutoSize());
    EXPECT_TRUE(p.GetHighlightToday());
    EXPECT_FALSE(p.GetShowWeekNumbers());
    EXPECT_TRUE(p.GetShowNonMonthDays());
    EXPECT_EQ(p.GetBorderStyle(), 1);
    EXPECT_EQ(p.GetMaxSelCount(), -1);
    EXPECT_EQ(p.GetMonthDelta(), 0);
    EXPECT_EQ(p.GetFirstWeekOfYearDays(), 1);
    EXPECT_TRUE(p.IsMultiSelectionMode());
    EXPECT_FALSE(p.IsRightToLeft());
    EXPECT_FALSE(p.IsModal());
    EXPECT_FALSE(p.IsYearsTriangle());
    EXPECT_EQ(p.GetMouseMode(), mouseNothing);
    EXPECT_EQ(p.GetFocusedDay().GetStatus(), COleDateTime::null);
    // Two kinds of "no date" live side by side: the focused day has status null, while the first
    // clicked day is a valid date of value zero. A status check does not detect the second.
    EXPECT_EQ(p.m_dtFirstClicked.GetStatus(), COleDateTime::valid);
    EXPECT_EQ(double(p.m_dtFirstClicked), 0.0);
    COleDateTime min, max;
    EXPECT_EQ(p.GetRange(&min, &max), 0u);
    // Without a window nothing is laid out or sent, and nothing fails.
    EXPECT_EQ(p.NotifyOwner(XTP_DPN_SELECTIONCHANGED), 0);
    p.AdjustLayout(CRect(0, 0, 300, 300));
    EXPECT_TRUE(p.GetControlRect().IsRectEmpty());
    p.RedrawControl();
    // Scrolling needs no window: the first month moves from May to July and is kept for when one
    // is created.
    p.ScrollRight(2);
    EXPECT_EQ(Text(p.GetFirstMonth()), "2021-07-01");
  }
}

}  // namespace
