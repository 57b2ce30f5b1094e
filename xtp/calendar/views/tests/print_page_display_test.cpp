// Page 1 of a day job and of a month job side by side, as a 100-DPI
// printer would get them, written as xtp-calendar-print-page.png.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "FormImage.h"
#include "xtp/calendar/views/tests/PrintViewTesting.h"
#include "zel/testing/ScreenshotPath.h"

using namespace print_testing;

namespace {

COleDateTime March(int nDay, int nHour = 0, int nMinute = 0) {
  return COleDateTime(2026, 3, nDay, nHour, nMinute, 0);
}

// Page 1 of the view's job onto the page.
void PrintFirstPage(PrintViewFixture& f, PrinterPage& page) {
  // The job is local to this function, so each page is printed by a job of its own and is complete
  // in its bitmap on return.
  JobRun job(f.view(), page, FALSE);
  job.Begin();
  job.PrintPage(1);
  job.End();
}

TEST(PrintPageOnPaper, ADayPageAndAMonthPageSideBySide) {
  // The US English locale fixes the language and formats of the printed dates on any machine.
  calendar_testing::LocaleScope locale(1033);
  PrintViewFixture f;
  CXTPCalendarData* pData = f.calendar().GetDataProvider();
  calendar_testing::StoreEvent(pData, March(18, 9), March(18, 10, 30), L"Planning");
  calendar_testing::StoreEvent(pData, March(18, 13), March(18, 14), L"Lunch with the team");
  calendar_testing::StoreEvent(pData, March(18, 15, 30), March(18, 17), L"Review");
  calendar_testing::StoreEvent(pData, March(10, 12), March(10, 13), L"Dentist");
  // This event spans three days, 24 to 26 March, so the month page has to draw it across several
  // day cells.
  calendar_testing::StoreEvent(pData, March(24, 9), March(26, 17), L"Trade fair");
  f.options().GetPageHeader()->m_strFormatString = L"&w&b&d";
  f.options().GetPageFooter()->m_strFormatString = L"&bPage &p of &P";
  f.view().SetWindowText(L"Calendar");

  PrinterPage dayPage;
  f.ShowDays(March(18), 1);
  // Both jobs print the same control, so the day page must be finished before the view is switched
  // to the month.
  PrintFirstPage(f, dayPage);

  PrinterPage monthPage;
  f.calendar().GetCalendarOptions()->nFirstDayOfTheWeek = 1;
  f.calendar().SetActiveView(f.monthView());
  f.monthView()->ShowDay(March(1), FALSE);
  f.Refresh();
  PrintFirstPage(f, monthPage);

  const int nGap = 20;
  // A page is 850 by 1100 dots, 8.5 by 11 inches at 100 DPI. Three gaps across and two down give a
  // sheet of 1760 by 1140.
  zel::testing::DibTarget sheet(2 * 850 + 3 * nGap, 1100 + 2 * nGap);
  sheet.Fill(0xFF808080);
  ::BitBlt(sheet.dc(), nGap, nGap, 850, 1100, dayPage.m_dib.dc(), 0, 0, SRCCOPY);
  ::BitBlt(sheet.dc(), 2 * nGap + 850, nGap, 850, 1100, monthPage.m_dib.dc(), 0, 0, SRCCOPY);

  // Both pages carry a grey date band and a framed calendar.
  for (const PrinterPage* pPage : {&dayPage, &monthPage}) {
    const RECT rcAll = {0, 0, 850, 1100};
    // These are loose lower bounds on a page of 935,000 dots, so small differences in font drawing
    // do not matter.
    EXPECT_GT(pPage->m_dib.CountColor(rcAll, RGB(229, 229, 229)), 10000);
    EXPECT_GT(pPage->m_dib.CountColor(rcAll, RGB(0, 0, 0)), 3000);
  }

  const std::wstring path = zel::testing::ScreenshotPath(L"xtp-calendar-print-page");
  ASSERT_FALSE(path.empty());
  EXPECT_TRUE(zel::host::SaveDibPng(sheet.bitmap(), path.c_str()));
}

}  // namespace
