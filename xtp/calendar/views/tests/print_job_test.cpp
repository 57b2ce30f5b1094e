// The calendar print view's job: which rows a day job prints and on how
// many pages, the month job's blocks of weeks, the single page of the other
// views, the walk from page to page in printing and preview, and the
// calendar given back as it was.
#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <string>

#include "xtp/calendar/model/XTPCalendarOptions.h"
#include "xtp/calendar/views/XTPCalendarTimeLineView.h"
#include "xtp/calendar/views/XTPCalendarWeekView.h"
#include "xtp/calendar/views/tests/PrintViewTesting.h"

using namespace print_testing;

namespace {

// 30 December 1899 is day zero of a COleDateTime, so the value is the bare fraction of a day:
// 08:00 is a third. Clock relies on this when it multiplies by 86400.
COleDateTime TimeOfDay(int nHour, int nMinute, int nSecond = 0) {
  return COleDateTime(1899, 12, 30, nHour, nMinute, nSecond);
}

COleDateTime InvalidTime() {
  COleDateTime dt;
  dt.SetStatus(COleDateTime::invalid);
  return dt;
}

// "HH:MM:SS" of a time of day, "invalid" for an invalid one.
std::string Clock(const COleDateTime& dt) {
  if (dt.GetStatus() != COleDateTime::valid) return "invalid";
  // Rounds instead of cutting off, since a fraction such as a third is not exact in binary and
  // could come out a second early. 23:59:59 gives 86399, which splits into 23, 59 and 59.
  const long nSeconds = std::lround(dt.m_dt * 86400.0);
  char sz[16];
  snprintf(sz, sizeof sz, "%02ld:%02ld:%02ld", nSeconds / 3600, nSeconds / 60 % 60, nSeconds % 60);
  return sz;
}

struct DayJobCase {
  const char* pcszName;
  COleDateTime dtFrom;
  COleDateTime dtTo;
  BOOL bRange;
  BOOL bWholeScale;
  const char* pcszFrom;  // the job's times after ordering and widening
  const char* pcszTo;
  // Both rows are printed, and they count from the first row of the scale the job uses. A range
  // job moves the scale to its start, so 08:00 to 19:00 is rows 0 to 21; a work day job keeps the
  // scale from midnight, so 08:00 to 17:00 is rows 16 to 33.
  int nFirstRow;
  int nLastRow;
  // The rows divided by ten, rounded up: rows 0 to 21 are 22 rows and need 3 pages.
  UINT nMaxPage;  // with 10 rows on screen
};

class DayJobRows : public ::testing::TestWithParam<DayJobCase> {};

TEST_P(DayJobRows, RowsTimesAndPageEstimate) {
  const DayJobCase& c = GetParam();
  PrintViewFixture f;
  f.ShowDays(COleDateTime(2026, 3, 14, 0, 0, 0), 1);
  f.FitVisibleRows(10);
  ASSERT_EQ(f.dayView()->GetVisibleRowCount(), 10);
  CXTPCalendarOptions* pOptions = f.calendar().GetCalendarOptions();
  // The work day is set in every case but decides the rows only in the WorkDay case, where the
  // range flag and the whole-scale flag are both off.
  pOptions->dtWorkDayStartTime = TimeOfDay(8, 0);
  pOptions->dtWorkDayEndTime = TimeOfDay(17, 0);
  f.options().m_dtDayViewPrintFrom = c.dtFrom;
  f.options().m_dtDayViewPrintTo = c.dtTo;
  f.options().m_bDayViewPrintRange = c.bRange;
  f.dayView()->m_bPrintWholeScale = c.bWholeScale;

  PrinterPage page;
  JobRun job(f.view(), page, FALSE);
  job.Begin();
  EXPECT_TRUE(f.view().m_bDayViewPrint);
  EXPECT_EQ(Clock(f.view().m_dtPrintFrom), c.pcszFrom);
  EXPECT_EQ(Clock(f.view().m_dtPrintTo), c.pcszTo);
  EXPECT_EQ(f.view().m_nFirstRow, c.nFirstRow);
  EXPECT_EQ(f.view().m_nLastRow, c.nLastRow);
  EXPECT_EQ(job.m_nMaxPageAtStart, c.nMaxPage);
  if (c.bRange) {
    // The job's scale runs over the printed times (an unreadable start
    // leaves the scale's own first time).
    const char* pcszScaleFirst =
        c.dtFrom.GetStatus() == COleDateTime::valid ? c.pcszFrom : "00:00:00";
    EXPECT_EQ(Clock(f.dayView()->GetScaleMinTime()), pcszScaleFirst);
    EXPECT_EQ(Clock(f.dayView()->GetScaleMaxTime()), c.pcszTo);
  } else {
    EXPECT_EQ(Clock(f.dayView()->GetScaleMinTime()), "00:00:00");
    EXPECT_EQ(Clock(f.dayView()->GetScaleMaxTime()), "23:59:59");
  }
  job.End();
}

// Times out of order are swapped. Equal times would leave nothing to print, so an hour is added to
// the end, 10:00 to 11:00, or at 23:00 taken from the start, giving 22:00 to 23:00, as the end
// would reach midnight. Seconds are dropped; 09:15 to 12:00 is five and a half half-hours, so six
// rows. An unreadable end becomes 23:59:59; an unreadable start stays so and the rows begin at 0.
INSTANTIATE_TEST_SUITE_P(
    PrintView, DayJobRows,
    ::testing::Values(DayJobCase{"DefaultRange", TimeOfDay(8, 0), TimeOfDay(19, 0), TRUE, TRUE,
                                 "08:00:00", "19:00:00", 0, 21, 3},
                      DayJobCase{"WholeScale", TimeOfDay(8, 0), TimeOfDay(19, 0), FALSE, TRUE,
                                 "00:00:00", "23:59:59", 0, 47, 5},
                      DayJobCase{"WorkDay", TimeOfDay(8, 0), TimeOfDay(19, 0), FALSE, FALSE,
                                 "08:00:00", "17:00:00", 16, 33, 2},
                      DayJobCase{"Swapped", TimeOfDay(17, 0), TimeOfDay(9, 0), TRUE, TRUE,
                                 "09:00:00", "17:00:00", 0, 15, 2},
                      DayJobCase{"EqualWidensTheEnd", TimeOfDay(10, 0), TimeOfDay(10, 0), TRUE,
                                 TRUE, "10:00:00", "11:00:00", 0, 1, 1},
                      DayJobCase{"EqualLateWidensTheStart", TimeOfDay(23, 0), TimeOfDay(23, 0),
                                 TRUE, TRUE, "22:00:00", "23:00:00", 0, 1, 1},
                      DayJobCase{"SecondsDropped", TimeOfDay(9, 15, 40), TimeOfDay(12, 0, 30), TRUE,
                                 TRUE, "09:15:00", "12:00:00", 0, 5, 1},
                      DayJobCase{"InvalidEnd", TimeOfDay(8, 0), InvalidTime(), TRUE, TRUE,
                                 "08:00:00", "23:59:59", 0, 31, 4},
                      DayJobCase{"InvalidStart", InvalidTime(), TimeOfDay(12, 0), TRUE, TRUE,
                                 "invalid", "12:00:00", 0, 23, 3}),
    [](const ::testing::TestParamInfo<DayJobCase>& info) { return info.param.pcszName; });

// A work day that begins before the day view's scale: its first hour has no
// rows, and the job starts at the scale's first row rather than at row -1.
TEST(PrintView, AWorkDayBeforeTheScaleStartsAtTheScalesFirstRow) {
  PrintViewFixture f;
  f.ShowDays(COleDateTime(2026, 3, 14, 0, 0, 0), 1);
  CXTPCalendarDayView* pDayView = f.dayView();
  pDayView->SetScaleMinTime(TimeOfDay(9, 0));
  f.Refresh();
  CXTPCalendarOptions* pOptions = f.calendar().GetCalendarOptions();
  pOptions->dtWorkDayStartTime = TimeOfDay(8, 0);
  pOptions->dtWorkDayEndTime = TimeOfDay(17, 0);
  f.options().m_bDayViewPrintRange = FALSE;
  pDayView->m_bPrintWholeScale = FALSE;

  PrinterPage page;
  JobRun job(f.view(), page, FALSE);
  job.Begin();
  // The print time itself stays at 08:00; only the row is brought back into the scale.
  EXPECT_EQ(Clock(f.view().m_dtPrintFrom), "08:00:00");
  EXPECT_EQ(f.view().m_nFirstRow, 0);
  EXPECT_EQ(f.view().m_nLastRow, 15) << "09:00 to 17:00 in 30-minute rows";
  job.PrintPage(1);
  EXPECT_EQ(pDayView->GetTopRow(), 0) << "the first page shows the scale's first row";
  job.End();
}

// A day view on 15-minute cells: the rows are as high as the day header on
// every page, so what a page holds does not depend on where it starts.
void ShowQuarterHourDay(PrintViewFixture& f) {
  f.ShowDays(COleDateTime(2026, 3, 14, 0, 0, 0), 1);
  // Four rows an hour, so with a scale from midnight a row number is the hour times four: 01:00 is
  // row 4 and 06:00 is row 24.
  f.dayView()->SetScaleInterval(COleDateTimeSpan(0, 0, 15, 0));
  f.Refresh();
  f.options().m_bDayViewPrintRange = FALSE;
  f.dayView()->m_bPrintWholeScale = FALSE;
}

class DayJobPages : public ::testing::TestWithParam<BOOL> {};

TEST_P(DayJobPages, EachPageStartsBelowThePreviousOneUntilTheLastRow) {
  const BOOL bPreview = GetParam();
  PrintViewFixture f(CSize(500, 2000));
  ShowQuarterHourDay(f);
  CXTPCalendarOptions* pOptions = f.calendar().GetCalendarOptions();
  // 01:00 to 23:00 in quarter hours is rows 4 to 91: 23 times 4 is 92, the first row after the
  // end.
  pOptions->dtWorkDayStartTime = TimeOfDay(1, 0);
  pOptions->dtWorkDayEndTime = TimeOfDay(23, 0);

  PrinterPage page;
  JobRun job(f.view(), page, bPreview);
  const std::vector<PageRecord> pages = job.Run();
  ASSERT_GE(pages.size(), 2u);
  EXPECT_FALSE(job.m_info.m_bContinuePrinting);
  // The screen showed more rows than a page holds: the job goes on past
  // the estimate it gave the print dialog.
  EXPECT_GT(pages.size(), job.m_nMaxPageAtStart);
  EXPECT_EQ(pages.front().nTopRow, 4);
  for (size_t i = 1; i < pages.size(); ++i) {
    SCOPED_TRACE(i);
    // Each page must hold rows and the next must start right after them, so no row is left out or
    // printed twice. A page from row 4 with 30 rows is followed by one from row 34.
    EXPECT_GT(pages[i - 1].nVisibleRows, 0);
    EXPECT_EQ(pages[i].nTopRow, pages[i - 1].nTopRow + pages[i - 1].nVisibleRows);
  }
  EXPECT_EQ(pages.back().nTopRow + pages.back().nVisibleRows - 1, 91);
  // The number of pages is known only once the last row is reached; preview then has it as its
  // maximum.
  if (bPreview) {
    EXPECT_EQ(job.m_info.GetMaxPage(), pages.size());
    // Back to pages met before: the same rows as then.
    for (UINT n : {1u, 2u}) EXPECT_EQ(job.PrintPage(n).nTopRow, pages[n - 1].nTopRow);
  }
  job.End();
}

TEST(PrintView, TheFrameworksPrintLoopNumbersADayJobsPagesUntilItsLastRow) {
  PrintViewFixture f(CSize(500, 2000));
  ShowQuarterHourDay(f);
  CXTPCalendarOptions* pOptions = f.calendar().GetCalendarOptions();
  pOptions->dtWorkDayStartTime = TimeOfDay(1, 0);
  pOptions->dtWorkDayEndTime = TimeOfDay(23, 0);
  // As the print dialog leaves it: one page, pages 1 to 1.
  CPrintInfo info;
  // These limits name a single page, yet the job has to print at least two: the end comes from its
  // last row and not from the numbers set here.
  info.SetMaxPage(1);
  info.m_pd.nFromPage = 1;
  info.m_pd.nToPage = 1;
  PrinterPage page;
  const int nPages = f.view().PrintJobPages(&page.m_dc, &info, FALSE);
  const auto& printed = f.view().m_printed;
  ASSERT_GE(nPages, 2);
  ASSERT_EQ(printed.size(), size_t(nPages));
  for (size_t i = 0; i < printed.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(printed[i].nPage, i + 1);
    EXPECT_EQ(printed[i].nTopRow,
              i == 0 ? 4 : printed[i - 1].nTopRow + printed[i - 1].nVisibleRows);
  }
  EXPECT_EQ(printed.back().nTopRow + printed.back().nVisibleRows - 1, 91);
  // The loop ended the job.
  EXPECT_EQ(f.view().m_pUpdateContext, nullptr);
}

TEST_P(DayJobPages, ALastPageStartingOnTheLastRowHoldsThatRowAlone) {
  const BOOL bPreview = GetParam();
  PrintViewFixture f;
  ShowQuarterHourDay(f);
  CXTPCalendarOptions* pOptions = f.calendar().GetCalendarOptions();
  // This first work day is only for measuring: 06:00 to 23:45 is 71 quarter-hour rows from row 24,
  // more than page 1 is to hold.
  pOptions->dtWorkDayStartTime = TimeOfDay(6, 0);
  pOptions->dtWorkDayEndTime = TimeOfDay(23, 45);
  PrinterPage page;
  int nFirstPageRows = 0;
  {
    JobRun probe(f.view(), page, bPreview);
    probe.Begin();
    nFirstPageRows = probe.PrintPage(1).nVisibleRows;
    probe.End();
  }
  ASSERT_GT(nFirstPageRows, 1);
  // Below 70, page 1 of the probe was ended by the paper and not by the last row, and a work day
  // one row longer still ends by 23:30.
  ASSERT_LT(nFirstPageRows, 70);
  // One row more than page 1 holds.
  pOptions->dtWorkDayEndTime =
      TimeOfDay(6, 0) + COleDateTimeSpan(0, 0, 15 * (nFirstPageRows + 1), 0);

  JobRun job(f.view(), page, bPreview);
  const std::vector<PageRecord> pages = job.Run();
  ASSERT_EQ(pages.size(), 2u);
  // With 40 rows on page 1, the work day is set to 41 rows, 06:00 to 16:15. The last row is then
  // 24 + 40 = 64, which is also where page 2 starts.
  EXPECT_EQ(f.view().m_nLastRow, 24 + nFirstPageRows);
  EXPECT_EQ(pages[0].nVisibleRows, nFirstPageRows);
  EXPECT_EQ(pages[1].nTopRow, 24 + nFirstPageRows);
  EXPECT_EQ(pages[1].nVisibleRows, 1);
  // The calendar area ends below that row, well above the body's bottom.
  EXPECT_LT(pages[1].rcCalendar.bottom, pages[1].rcBody.bottom - 10 * f.dayView()->GetRowHeight());
  EXPECT_EQ(pages[0].rcCalendar.bottom, pages[0].rcBody.bottom);
  job.End();
}

TEST_P(DayJobPages, APageThatHoldsNoRowEndsTheJob) {
  const BOOL bPreview = GetParam();
  PrintViewFixture f;
  f.ShowDays(COleDateTime(2026, 3, 14, 0, 0, 0), 1);
  f.options().m_rcMargins.SetRect(0, 0, 0, 0);
  f.options().m_bPrintDateHeader = FALSE;
  // A strip of paper lower than the day header and the all-day band.
  PrinterPage page(CSize(850, 25));
  JobRun job(f.view(), page, bPreview);
  const std::vector<PageRecord> pages = job.Run();
  // With no rows on the page the next one would start at the same row again, so a job that went on
  // would never end. The empty page is still printed once.
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0].nVisibleRows, 0);
  EXPECT_FALSE(job.m_info.m_bContinuePrinting);
  job.End();
}

INSTANTIATE_TEST_SUITE_P(PrintView, DayJobPages, ::testing::Values(FALSE, TRUE),
                         [](const ::testing::TestParamInfo<BOOL>& info) {
                           return std::string(info.param ? "Preview" : "Printing");
                         });

struct MonthJobCase {
  int nLastDay;  // days after the range's first date
  UINT nPages;
};

class MonthJobPages : public ::testing::TestWithParam<MonthJobCase> {};

TEST_P(MonthJobPages, OneGridOfWeeksPerPage) {
  const MonthJobCase& c = GetParam();
  PrintViewFixture f;
  CXTPCalendarMonthView* pMonthView = f.monthView();
  // The week must start on Sunday, as the range does; otherwise the grid would begin on another
  // day than the range and the dates expected for each page would be off.
  f.calendar().GetCalendarOptions()->nFirstDayOfTheWeek = 1;
  f.calendar().SetActiveView(pMonthView);
  pMonthView->ShowDay(COleDateTime(2026, 3, 1, 0, 0, 0), FALSE);
  pMonthView->GetGrid()->SetWeeksCount(6);
  f.Refresh();
  const COleDateTime dtShown = pMonthView->GetGrid()->GetBeginDate();
  // Sunday 5 April: the grid's week starts there.
  const COleDateTime dtFrom(2026, 4, 5, 0, 0, 0);
  f.options().m_dtMonthViewPrintFrom = dtFrom;
  f.options().m_dtMonthViewPrintTo = dtFrom + COleDateTimeSpan(double(c.nLastDay));

  PrinterPage page;
  JobRun job(f.view(), page, FALSE);
  job.Begin();
  EXPECT_TRUE(f.view().m_bMonthViewPrint);
  EXPECT_EQ(job.m_info.GetMaxPage(), c.nPages);
  EXPECT_EQ(job.m_info.m_pd.nToPage, c.nPages);
  for (UINT n = 1; n <= c.nPages; ++n) {
    job.PrintPage(n);
    // Page 2 begins on 17 May and page 3 on 28 June. Both the grid's date and the view's first day
    // are checked, since the days have to follow when the grid moves.
    EXPECT_EQ(pMonthView->GetGrid()->GetBeginDate(), dtFrom + COleDateTimeSpan(42.0 * (n - 1)));
    EXPECT_EQ(pMonthView->GetViewDayDate(0), dtFrom + COleDateTimeSpan(42.0 * (n - 1)));
  }
  job.End();
  EXPECT_EQ(pMonthView->GetGrid()->GetBeginDate(), dtShown);
  EXPECT_EQ(pMonthView->GetViewDayDate(0), dtShown);
}

// A page has 6 weeks, 42 days, so the pages are nLastDay / 42 + 1. The cases sit on the edges: 41
// is the last day on page 1, 42 opens page 2 and 84 opens page 3.
INSTANTIATE_TEST_SUITE_P(PrintView, MonthJobPages,
                         ::testing::Values(MonthJobCase{0, 1}, MonthJobCase{41, 1},
                                           MonthJobCase{42, 2}, MonthJobCase{83, 2},
                                           MonthJobCase{84, 3}));

TEST(PrintView, AMonthJobWithoutARangePrintsTheMonthAsShown) {
  PrintViewFixture f;
  CXTPCalendarMonthView* pMonthView = f.monthView();
  f.calendar().SetActiveView(pMonthView);
  // June is far from the January date set below, so a job that took the lone start as a range
  // would move the grid. The date is compared before End, so a later restoring cannot hide a move.
  pMonthView->ShowDay(COleDateTime(2026, 6, 10, 0, 0, 0), FALSE);
  f.Refresh();
  const COleDateTime dtShown = pMonthView->GetGrid()->GetBeginDate();
  // Only one end of the range set: no range.
  f.options().m_dtMonthViewPrintFrom = COleDateTime(2026, 1, 1, 0, 0, 0);
  PrinterPage page;
  JobRun job(f.view(), page, FALSE);
  const std::vector<PageRecord> pages = job.Run();
  EXPECT_EQ(pages.size(), 1u);
  EXPECT_EQ(job.m_nMaxPageAtStart, 1u);
  EXPECT_EQ(pMonthView->GetGrid()->GetBeginDate(), dtShown);
  job.End();
}

TEST(PrintView, TheWeekAndTimelineViewsPrintOnePage) {
  PrintViewFixture f;
  CXTPCalendarView* views[] = {f.calendar().GetWeekView(), f.calendar().GetTimeLineView()};
  for (CXTPCalendarView* pView : views) {
    ASSERT_NE(pView, nullptr);
    f.calendar().SetActiveView(pView);
    f.Refresh();
    PrinterPage page;
    JobRun job(f.view(), page, FALSE);
    job.Begin();
    EXPECT_FALSE(f.view().m_bDayViewPrint);
    EXPECT_FALSE(f.view().m_bMonthViewPrint);
    EXPECT_EQ(job.m_info.GetMaxPage(), 1u);
    EXPECT_EQ(job.m_info.m_nCurPage, 1u);
    job.End();
  }
}

TEST(PrintView, AfterAJobTheDayViewAndTheNotificationsAreAsBefore) {
  PrintViewFixture f;
  f.ShowDays(COleDateTime(2026, 3, 16, 0, 0, 0), 3);
  CXTPCalendarDayView* pDayView = f.dayView();
  pDayView->SetScaleMinTime(TimeOfDay(6, 0));
  pDayView->SetScaleMaxTime(TimeOfDay(22, 0));
  pDayView->SetScaleInterval(COleDateTimeSpan(0, 0, 20, 0));
  f.Refresh();
  pDayView->ScrollV(9, 9);
  f.Refresh();
  const int nTopRow = pDayView->GetTopRow();
  // From row 0, the check after the job would not tell a restored position from a reset one.
  ASSERT_GT(nTopRow, 0);
  // An interval of its own, 60 minutes against the 20 on screen, makes the job change the scale,
  // so there is something to give back.
  pDayView->m_bPrintOwnScaleInterval = TRUE;
  pDayView->m_nPrintScaleInterval = 60;
  calendar_testing::ConnectionRecorder log(f.calendar().GetConnection(), {10631});

  PrinterPage page;
  JobRun job(f.view(), page, TRUE);
  // Run leaves the job open until End, so the state in between can be looked at.
  job.Run();
  // While the job runs: hourly rows over the print range, nothing told.
  EXPECT_EQ(pDayView->GetScaleInterval(), COleDateTimeSpan(0, 1, 0, 0));
  EXPECT_EQ(Clock(pDayView->GetScaleMinTime()), "08:00:00");
  EXPECT_NE(f.view().m_pUpdateContext, nullptr);
  f.calendar().SendNotification(10631, 0, 0);
  EXPECT_EQ(log.Count(10631), 0);
  job.End();

  EXPECT_EQ(pDayView->GetScaleInterval(), COleDateTimeSpan(0, 0, 20, 0));
  EXPECT_EQ(Clock(pDayView->GetScaleMinTime()), "06:00:00");
  EXPECT_EQ(Clock(pDayView->GetScaleMaxTime()), "22:00:00");
  EXPECT_EQ(pDayView->GetTopRow(), nTopRow);
  EXPECT_EQ(f.view().m_pUpdateContext, nullptr);
  EXPECT_EQ(f.view().m_arPageStartRows.GetSize(), 0);
  EXPECT_TRUE(f.view().m_rcCalendar.IsRectNull());
  EXPECT_TRUE(f.view().m_bDrawPageDecorations);
  EXPECT_EQ(job.m_info.m_nCurPage, 1u);
  f.calendar().SendNotification(10631, 0, 0);
  // The count is one for both sends together: the notification sent during the job was dropped,
  // not kept back and delivered afterwards.
  EXPECT_EQ(log.Count(10631), 1);
}

TEST(PrintView, PreparePrintingTakesTheDirectFlagAndOnePage) {
  PrintViewFixture f;
  for (BOOL bDirect : {FALSE, TRUE}) {
    f.view().m_bDirectPrint = bDirect;
    CPrintInfo info;
    // In preview, MFC's DoPreparePrinting takes the default printer without showing the print
    // dialog, which would hold up the test.
    info.m_bPreview = TRUE;
    f.view().OnPreparePrinting(&info);
    EXPECT_EQ(info.m_bDirect, bDirect);
    EXPECT_EQ(info.GetMinPage(), 1u);
    EXPECT_EQ(info.GetMaxPage(), 1u);
    if (info.m_pd.hDC) ::DeleteDC(info.m_pd.hDC);
  }
}

// The preview opens on one page: the job says so to the print
// information and to the application alike, whatever the view.
TEST(PrintView, TheJobGivesTheApplicationOnePreviewPage) {
  // Constructing a CWinApp makes it the one AfxGetApp returns, so the job has an application to
  // write to.
  CWinApp app(L"Print Job Test");
  for (BOOL bMonth : {FALSE, TRUE}) {
    SCOPED_TRACE(bMonth ? "month view" : "day view");
    PrintViewFixture f;
    if (bMonth)
      f.calendar().SwitchActiveView(xtpCalendarMonthView);
    else
      f.ShowDays(COleDateTime(2026, 3, 14, 0, 0, 0), 1);
    // Both values start at 2, so a 1 afterwards was written by the job. This one is set again in
    // each round because app outlives the fixture.
    app.m_nNumPreviewPages = 2;
    PrinterPage page;
    JobRun job(f.view(), page, TRUE);
    job.m_info.m_nNumPreviewPages = 2;
    job.Begin();
    EXPECT_EQ(job.m_info.m_nNumPreviewPages, 1u);
    EXPECT_EQ(app.m_nNumPreviewPages, 1u);
    job.End();
  }
}

struct PrepareDCCase {
  BOOL bPreview;
  BOOL bCalendarRTL;
  DWORD dwLayout;
};

class PrepareDC : public ::testing::TestWithParam<PrepareDCCase> {};

TEST_P(PrepareDC, InchesOfNinetySixUnitsAndTheCalendarsLayoutInPreview) {
  const PrepareDCCase& c = GetParam();
  PrintViewFixture f;
  if (c.bCalendarRTL) f.calendar().ModifyStyleEx(0, WS_EX_LAYOUTRTL);
  zel::testing::DibTarget dib(20, 20);
  CDC dc;
  dc.Attach(dib.dc());
  CPrintInfo info;
  info.m_bPreview = c.bPreview;
  f.view().OnPrepareDC(&dc, &info);
  EXPECT_EQ(::GetMapMode(dc.m_hDC), MM_ANISOTROPIC);
  SIZE szWindow, szViewport;
  ::GetWindowExtEx(dc.m_hDC, &szWindow);
  ::GetViewportExtEx(dc.m_hDC, &szViewport);
  // 96 units span one logical inch of the device, so at 600 dots per inch a length of 48 units
  // becomes 300 dots, and what is laid out in these units keeps its size in inches on paper.
  EXPECT_EQ(szWindow.cx, 96);
  EXPECT_EQ(szWindow.cy, 96);
  EXPECT_EQ(szViewport.cx, ::GetDeviceCaps(dc.m_hDC, LOGPIXELSX));
  EXPECT_EQ(szViewport.cy, ::GetDeviceCaps(dc.m_hDC, LOGPIXELSY));
  EXPECT_EQ(::GetLayout(dc.m_hDC), c.dwLayout);
  // The context belongs to the dib; without Detach the CDC destructor would delete it as well.
  dc.Detach();
}

// Only the last case expects a mirrored layout: a right-to-left calendar is not enough when
// printing, nor is preview for a left-to-right one.
INSTANTIATE_TEST_SUITE_P(PrintView, PrepareDC,
                         ::testing::Values(PrepareDCCase{FALSE, FALSE, 0},
                                           PrepareDCCase{FALSE, TRUE, 0},
                                           PrepareDCCase{TRUE, FALSE, 0},
                                           PrepareDCCase{TRUE, TRUE, LAYOUT_RTL}));

}  // namespace
