/*
 * Checks the arithmetic of the month grid: which day a week starts on, how many weeks and columns
 * there are, where they lie in pixels, and how scroll positions map to dates. Each test gets a new
 * calendar from the fixture and reaches the grid through the calendar's month view. The tests
 * write options straight into the options object, so a changed first day is followed by
 * UpdateFirstDayOfWeek, and rectangles are asked for after AdjustGridCoordinates has filled the
 * row and column boundaries. The expected dates hang on the fixed "now", since the first shown
 * week and scroll position 49 both come from its month.
 */
#include <gtest/gtest.h>

#include "xtp/calendar/model/XTPCalendarOptions.h"
#include "xtp/calendar/views/XTPCalendarMonthView.h"
#include "xtp/calendar/views/XTPCalendarMonthViewGrid.h"
#include "xtp/calendar/views/XTPCalendarNotifications.h"
#include "xtp/calendar/views/tests/CalendarViewsTesting.h"

using namespace calendar_testing;

namespace {

// The fixed "now" is Wednesday 18 March 2026; 1 March 2026 is a Sunday, so
// the Monday-first week holding it starts on 23 February.
const COleDateTime kMonthWeekStart(2026, 2, 23, 0, 0, 0);

// Runs fn and tells whether it raised MFC's invalid argument exception. Another kind of exception
// passes through and fails the test that called it.
template <class F>
bool RaisesInvalidArgument(F fn) {
  try {
    fn();
  } catch (CInvalidArgException* e) {
    // MFC throws by pointer, so whoever catches the exception must release it with Delete or it
    // leaks.
    e->Delete();
    return true;
  }
  return false;
}

class MonthViewGrid : public ::testing::Test {
 protected:
  CountingCalendar& c() { return f.calendar(); }
  CXTPCalendarMonthView* view() { return c().GetMonthView(); }
  CXTPCalendarMonthView::CMonthViewGrid* grid() { return view()->GetGrid(); }
  // Sets the options and makes no call on the grid. GetColsCount is read right after it, so the
  // compress flag has to take effect without a layout.
  void Compress(BOOL bCompress) {
    c().GetCalendarOptions()->nFirstDayOfTheWeek = 2;
    c().GetCalendarOptions()->bMonthView_CompressWeekendDays = bCompress;
  }
  CalendarFixture f;
};

// Five weeks of seven days give cells 0 to 34. Cell 6 is 1 March, and 28 days later cell 34 is 29
// March.
TEST_F(MonthViewGrid, ANewViewStartsAtTheWeekOfTheMonthsFirstDay) {
  EXPECT_EQ(grid()->GetWeeksCount(), 5);
  EXPECT_EQ(grid()->GetFirstDayOfWeek(), 2);
  EXPECT_EQ(grid()->GetBeginDate(), kMonthWeekStart);
  EXPECT_EQ(view()->GetViewDayCount(), 35);
  EXPECT_EQ(grid()->GetScrollPos(), 49);
  EXPECT_EQ(view()->GetViewDayDate(34), COleDateTime(2026, 3, 29, 0, 0, 0));
}

TEST_F(MonthViewGrid, AlignToWeekStartDropsTheTimeAndGoesBackToTheFirstDay) {
  struct Case {
    COleDateTime dt;
    COleDateTime expected;
  } cases[] = {
      {COleDateTime(2026, 3, 18, 11, 30, 0), COleDateTime(2026, 3, 16, 0, 0, 0)},  // Wednesday
      {COleDateTime(2026, 3, 16, 0, 0, 0), COleDateTime(2026, 3, 16, 0, 0, 0)},    // Monday
      {COleDateTime(2026, 3, 22, 23, 59, 0), COleDateTime(2026, 3, 16, 0, 0, 0)},  // Sunday
      // Less than half a second before Monday counts as Monday.
      {COleDateTime(2026, 3, 16, 0, 0, 0) - COleDateTimeSpan(0.4 / 86400),
       COleDateTime(2026, 3, 16, 0, 0, 0)},
  };
  // A plain cut of the time would fail the last case: 0.4 seconds before Monday 16 March is still
  // Sunday the 15th, whose week starts on the 9th. The date has to be rounded to the second before
  // its day is taken.
  for (const Case& k : cases) {
    const COleDateTime r = grid()->AlignToWeekStart(k.dt);
    EXPECT_EQ(r, k.expected) << k.dt.Format(L"%Y-%m-%d %H:%M:%S").GetString();
    EXPECT_EQ(r.GetStatus(), COleDateTime::valid);
  }
}

TEST_F(MonthViewGrid, SetBeginDateNotifiesOnlyForAnotherDateAndTheListenerSeesIt) {
  struct Listener : ConnectionRecorder {
    using ConnectionRecorder::ConnectionRecorder;
    void OnNotify(DWORD dwCode, WPARAM wParam, LPARAM lParam, DWORD dwFlags) override {
      ConnectionRecorder::OnNotify(dwCode, wParam, lParam, dwFlags);
      // Reads the grid from inside the notification, so the new begin date must be stored before
      // the message is sent.
      m_seen = m_pGrid->GetBeginDate();
    }
    // Set after construction, because the inherited constructor takes no grid. A notification
    // arriving before that would go through a null pointer.
    CXTPCalendarMonthView::CMonthViewGrid* m_pGrid = nullptr;
    COleDateTime m_seen;
  } log(c().GetConnection(), {XTP_NC_CALENDARVIEWWASCHANGED});
  log.m_pGrid = grid();
  const COleDateTime dtBegin = grid()->GetBeginDate();

  // A difference of 0.4 seconds is the same date, so no notification goes out.
  grid()->SetBeginDate(dtBegin + COleDateTimeSpan(0.4 / 86400));
  EXPECT_EQ(log.Count(XTP_NC_CALENDARVIEWWASCHANGED), 0);

  // Another day of the same week still counts as a change.
  grid()->SetBeginDate(dtBegin + COleDateTimeSpan(1.0));
  EXPECT_EQ(log.Count(XTP_NC_CALENDARVIEWWASCHANGED), 1);
  // The date asked for was Tuesday 24 February, which aligns back to Monday the 23rd. The
  // notification was sent all the same, so the comparison is made with the date as asked, before
  // alignment.
  EXPECT_EQ(grid()->GetBeginDate(), dtBegin);

  grid()->SetBeginDate(COleDateTime(2026, 5, 6, 0, 0, 0));
  EXPECT_EQ(log.Count(XTP_NC_CALENDARVIEWWASCHANGED), 2);
  EXPECT_EQ(log.m_seen, COleDateTime(2026, 5, 4, 0, 0, 0));
}

TEST_F(MonthViewGrid, WeeksCountIsClampedAndResizesTheDays) {
  ConnectionRecorder log(c().GetConnection(), {XTP_NC_CALENDARVIEWWASCHANGED});
  struct Case {
    int nAsked, nWeeks;
  } cases[] = {{0, 1}, {100, 64}, {-3, 1}, {6, 6}};
  // The count is held between 1 and 64. Every step here really changes it (5 to 1, 64, 1, then 6),
  // which gives the four notifications. The last case leaves six weeks, so the checks after the
  // loop work on cells 0 to 41.
  for (const Case& k : cases) {
    grid()->SetWeeksCount(k.nAsked);
    EXPECT_EQ(grid()->GetWeeksCount(), k.nWeeks) << k.nAsked;
    EXPECT_EQ(view()->GetViewDayCount(), k.nWeeks * 7) << k.nAsked;
  }
  EXPECT_EQ(log.Count(XTP_NC_CALENDARVIEWWASCHANGED), 4);
  // The days are made on first access, and only inside the grid.
  EXPECT_NE(view()->GetViewDay(41), nullptr);
  // The second call must return the same object, not make another. Cell 41 is 5 * 7 + 6, the last
  // day of the sixth week.
  EXPECT_EQ(view()->GetViewDay(41), view()->GetViewDay(41));
  EXPECT_EQ(view()->GetViewDay(42), nullptr);
  EXPECT_EQ(view()->GetViewDay(41)->GetDayWeekIndex(), 5);
  EXPECT_EQ(view()->GetViewDay(41)->GetDayWeekDayIndex(), 6);
}

TEST_F(MonthViewGrid, ColumnsOfTheWeekDaysWithAndWithoutCompressedWeekends) {
  // Day of week 1 = Sunday .. 7 = Saturday; Monday first.
  const int plain[8] = {-1, 6, 0, 1, 2, 3, 4, 5};
  // Saturday and Sunday share column 5 here. Entry 0 is a filler, as the loop starts at day 1.
  const int compressed[8] = {-1, 5, 0, 1, 2, 3, 4, 5};
  for (BOOL bCompress : {FALSE, TRUE}) {
    Compress(bCompress);
    EXPECT_EQ(grid()->GetColsCount(), bCompress ? 6 : 7);
    for (int d = 1; d <= 7; ++d)
      EXPECT_EQ(grid()->GetDayCol(d), bCompress ? compressed[d] : plain[d]) << d << bCompress;
    EXPECT_EQ(grid()->GetWeekDayOfCol(0), 2);
    // Column 5 answers Saturday in both modes, although with compression it holds Sunday too.
    EXPECT_EQ(grid()->GetWeekDayOfCol(5), 7);
  }
  Compress(FALSE);
  EXPECT_EQ(grid()->GetWeekDayOfCol(6), 1);
  // Sunday first, without compression.
  c().GetCalendarOptions()->nFirstDayOfTheWeek = 1;
  // Hands the changed option to the grid. Without this call the columns would be tested against a
  // first day the grid has not been told about.
  grid()->UpdateFirstDayOfWeek();
  EXPECT_EQ(grid()->GetDayCol(1), 0);
  EXPECT_EQ(grid()->GetDayCol(0), 6);  // 0 is Saturday as well
  EXPECT_EQ(grid()->GetWeekDayOfCol(6), 7);
}

TEST_F(MonthViewGrid, CoordinatesSpreadTheExtraPixelsOverTheLastRowsAndColumns) {
  Compress(FALSE);
  struct Case {
    int cx, cy;
    std::vector<UINT> cols, rows;
  } cases[] = {
      {700, 500, {0, 100, 200, 300, 400, 500, 600, 700}, {0, 100, 200, 300, 400, 500}},
      {701, 503, {0, 100, 200, 300, 400, 500, 600, 701}, {0, 100, 200, 301, 402, 503}},
  };
  // The boundaries number one more than the columns or rows. 701 / 7 is 100 with one pixel left,
  // so the last column is 101 wide; 503 / 5 leaves three, so the last three rows are 101 high and
  // end at 301, 402 and 503.
  for (const Case& k : cases) {
    grid()->AdjustGridCoordinates(CRect(0, 0, k.cx, k.cy));
    const CUIntArray& cols = grid()->GetColsCoordinates();
    const CUIntArray& rows = grid()->GetRowsCoordinates();
    // Stops before the loops, which would index past the end of a shorter array.
    ASSERT_EQ(cols.GetSize(), static_cast<INT_PTR>(k.cols.size()));
    ASSERT_EQ(rows.GetSize(), static_cast<INT_PTR>(k.rows.size()));
    for (size_t i = 0; i < k.cols.size(); ++i)
      EXPECT_EQ(cols[i], k.cols[i]) << k.cx << " col " << i;
    for (size_t i = 0; i < k.rows.size(); ++i)
      EXPECT_EQ(rows[i], k.rows[i]) << k.cy << " row " << i;
  }
  // Still uses the 701 by 503 layout of the last case. With FALSE the left and top edges move in
  // by one pixel, while right and bottom stay.
  EXPECT_EQ(grid()->GetDayRect(1, 2, TRUE), CRect(200, 100, 300, 200));
  EXPECT_EQ(grid()->GetDayRect(1, 2, FALSE), CRect(201, 101, 300, 200));
  EXPECT_EQ(grid()->GetFirstWeekColumnRect(6), CRect(600, 0, 701, 100));
}

TEST_F(MonthViewGrid, CompressedWeekendsShareTheLastColumnInHalves) {
  Compress(TRUE);
  // 31 pixels a row: Saturday gets 15, Sunday the odd pixel.
  grid()->AdjustGridCoordinates(CRect(0, 0, 600, 155));
  EXPECT_EQ(grid()->GetDayRect(0, 4, TRUE), CRect(400, 0, 500, 31));   // Friday
  EXPECT_EQ(grid()->GetDayRect(0, 5, TRUE), CRect(500, 0, 600, 15));   // Saturday
  EXPECT_EQ(grid()->GetDayRect(0, 6, TRUE), CRect(500, 15, 600, 31));  // Sunday
  // The second argument is a day of the week, not a column. Row 2 runs from 62 to 93; Saturday
  // takes 15 pixels to 77, and FALSE moves Sunday's top in by one to 78 and its left to 501.
  EXPECT_EQ(grid()->GetDayRect(2, 6, FALSE), CRect(501, 78, 600, 93));
}

TEST_F(MonthViewGrid, FirstDayOfWeekChangesMoveTheBeginDate) {
  struct Case {
    int nNew, nDays;
  } cases[] = {{2, 1}, {7, 6}};
  // The begin date moves forward by the new first day less the old one: from Sunday, 2 - 1 gives
  // one day and 7 - 1 gives six. Each case goes back to Sunday first so that both start from the
  // same kind of week.
  for (const Case& k : cases) {
    c().GetCalendarOptions()->nFirstDayOfTheWeek = 1;
    grid()->UpdateFirstDayOfWeek();
    const COleDateTime dtSunday = grid()->GetBeginDate();
    ASSERT_EQ(dtSunday.GetDayOfWeek(), 1);
    c().GetCalendarOptions()->nFirstDayOfTheWeek = k.nNew;
    grid()->UpdateFirstDayOfWeek();
    EXPECT_EQ(grid()->GetFirstDayOfWeek(), k.nNew);
    EXPECT_EQ(grid()->GetBeginDate(), dtSunday + COleDateTimeSpan(k.nDays)) << k.nNew;
  }
  // Out of range values are clamped.
  c().GetCalendarOptions()->nFirstDayOfTheWeek = 12;
  grid()->UpdateFirstDayOfWeek();
  EXPECT_EQ(grid()->GetFirstDayOfWeek(), 7);
}

TEST_F(MonthViewGrid, ScrollPositionsCountWeeksFromTheCurrentMonth) {
  struct Case {
    int nPos;
    COleDateTime dtBegin;
  } cases[] = {{49, kMonthWeekStart},
               {48, COleDateTime(2026, 2, 16, 0, 0, 0)},
               {53, COleDateTime(2026, 3, 23, 0, 0, 0)},
               {0, kMonthWeekStart - COleDateTimeSpan(49 * 7)}};
  // The begin date is the month's first week plus (position - 49) weeks, so 53 gives four weeks
  // on, 23 March. Reading the position back must return the same number, down to 0.
  for (const Case& k : cases) {
    grid()->SetScrollPos(k.nPos);
    EXPECT_EQ(grid()->GetBeginDate(), k.dtBegin) << k.nPos;
    EXPECT_EQ(grid()->GetScrollPos(), k.nPos);
  }
}

TEST_F(MonthViewGrid, IndicesOutsideTheCoordinatesRaiseInvalidArgument) {
  // Before the first layout the arrays are empty.
  EXPECT_TRUE(RaisesInvalidArgument([&] { grid()->GetDayRect(0, 0, TRUE); }));
  grid()->AdjustGridCoordinates(CRect(0, 0, 700, 500));
  // Five rows have six boundaries, 0 to 5. Row 5 would find a top at boundary 5 but no bottom, so
  // it has to raise.
  EXPECT_TRUE(RaisesInvalidArgument([&] { grid()->GetDayRect(5, 0, TRUE); }));
  EXPECT_TRUE(RaisesInvalidArgument([&] { grid()->GetFirstWeekColumnRect(7); }));
}

}  // namespace
