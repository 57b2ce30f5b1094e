// The calendar print view's job sent to the run's printer and read back
// from the printed PDF: its pages, the date header, the day view's grid and
// an event's box, the margins of the print options and the footer's page
// count.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "xtp/calendar/views/tests/PrintViewTesting.h"
#include "zel/testing/PrintedPages.h"

using namespace print_testing;

namespace {

// The job printed as the framework prints it, without the print dialog,
// under the document name of the application.
struct PrintedCalendar {
  explicit PrintedCalendar(PrintViewFixture& f, const std::wstring& strDoc) : app(strDoc.c_str()) {
    f.view().m_bDirectPrint = TRUE;
    f.view().SendMessage(WM_COMMAND, ID_FILE_PRINT, 0);
    job = zel::testing::ReadPrintedJob(strDoc);
  }
  CWinApp app;
  zel::testing::PrintedJob job;
};

// Where logical units of the page (1/96 inch from the printable area's
// corner) are on the read-back page.
struct PageGeometry {
  PageGeometry() {
    HDC hdc = zel::testing::CreateDefaultPrinterDC();
    if (!hdc) return;
    const int nDpiX = ::GetDeviceCaps(hdc, LOGPIXELSX), nDpiY = ::GetDeviceCaps(hdc, LOGPIXELSY);
    if (nDpiX > 0 && nDpiY > 0) {
      nOffX = ::GetDeviceCaps(hdc, PHYSICALOFFSETX) * 96 / nDpiX;
      nOffY = ::GetDeviceCaps(hdc, PHYSICALOFFSETY) * 96 / nDpiY;
      bOk = true;
    }
    ::DeleteDC(hdc);
  }
  bool bOk = false;
  int nOffX = 0, nOffY = 0;
};

// Dark rows across a column: the ruled lines of a grid.
int DarkRuns(const zel::testing::PrintedPage& page, int x, int top, int bottom) {
  int n = 0;
  bool bIn = false;
  for (int y = top; y < bottom; ++y) {
    const bool bDark = page.At(x, y) < 200;
    if (bDark && !bIn) ++n;
    bIn = bDark;
  }
  return n;
}

class CalendarOnPrinter : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_geometry.bOk) << "no default printer: the run's queue is missing";
    m_f.ShowDays(COleDateTime(2026, 3, 14, 0, 0, 0), 1);
    m_f.FitVisibleRows(10);
    calendar_testing::StoreEvent(m_f.calendar().GetDataProvider(),
                                 COleDateTime(2026, 3, 14, 10, 0, 0),
                                 COleDateTime(2026, 3, 14, 12, 0, 0), L"Budget review");
    m_f.Refresh();
    // One inch at the left, one and a half at the top.
    CXTPCalendarControlViewPrintOptions& o = m_f.options();
    const bool bInches = o.UsesInchMargins() != FALSE;
    o.m_rcMargins.SetRect(bInches ? 1000 : 2540, bInches ? 1500 : 3810, bInches ? 500 : 1270,
                          bInches ? 500 : 1270);
    o.GetPageFooter()->m_strFormatString = L"Page &p of &P";
  }

  PrintViewFixture m_f;
  PageGeometry m_geometry;
};

TEST_F(CalendarOnPrinter, TheDayJobPrintsItsPagesWithHeaderGridEventAndMargins) {
  const std::wstring strDoc = zel::testing::PrintDocName(L"calendar-day");
  PrintedCalendar printed(m_f, strDoc);
  ASSERT_TRUE(printed.job.ok()) << printed.job.error;
  // As many pages as the job drew.
  ASSERT_FALSE(m_f.view().m_printed.empty());
  ASSERT_EQ(printed.job.pages.size(), m_f.view().m_printed.size());
  // The date header's date and weekday after its month calendars, and the
  // event's subject.
  const std::string text = zel::testing::OneLine(printed.job.text);
  EXPECT_NE(text.find("April 2026"), std::string::npos) << text;
  EXPECT_NE(text.find("14 March Saturday"), std::string::npos) << text;
  EXPECT_NE(text.find("Budget review"), std::string::npos) << text;

  const zel::testing::PrintedPage& page = printed.job.pages[0];
  // The margins: nothing is printed left of or above them, and the date
  // header's outline starts on them.
  const RECT rcInk = page.InkBounds(200);
  const int nLeft = m_geometry.nOffX + 96, nTop = m_geometry.nOffY + 144;
  EXPECT_NEAR(rcInk.left, nLeft, 2);
  EXPECT_NEAR(rcInk.top, nTop, 2);
  EXPECT_LE(rcInk.right, page.width - (48 - m_geometry.nOffX) + 2);

  // Down a column in the middle of the day: the event's box, a white area
  // in a black outline, and below it the grid's grey rules, one a row,
  // evenly spaced. The box holds 10:00 to 12:00 of rows of half an hour.
  const int x = (rcInk.left + rcInk.right) / 2 + 40;
  std::vector<int> rules;
  int nBoxTop = -1, nBoxBottom = -1;
  for (int y = rcInk.top + 1; y < rcInk.bottom - 3; ++y) {
    const BYTE v = page.At(x, y), above = page.At(x, y - 1);
    if (v < 64 && above >= 64) {
      if (nBoxTop < 0 && page.At(x, y + 3) > 250)
        nBoxTop = y;
      else if (nBoxTop >= 0 && nBoxBottom < 0 && above > 250)
        nBoxBottom = y;
    }
    if (nBoxBottom >= 0 && v >= 190 && v < 235 && above >= 235) rules.push_back(y);
  }
  ASSERT_GT(nBoxTop, 0) << "no event box";
  ASSERT_GT(nBoxBottom, nBoxTop) << "the event box has no bottom";
  ASSERT_GE(rules.size(), 4u) << "no grid below the event";
  const int nRowHeight = rules[1] - rules[0];
  for (size_t i = 1; i < rules.size(); ++i) EXPECT_NEAR(rules[i] - rules[i - 1], nRowHeight, 1);
  EXPECT_NEAR(nBoxBottom - nBoxTop, 4 * nRowHeight, 2);
  // The rows from 12:00 to the end of the printed range (18:30 the last):
  // the rule of the first lies on the box's outline.
  EXPECT_GE(static_cast<int>(rules.size()), 13);
  EXPECT_LE(static_cast<int>(rules.size()), 14);
  EXPECT_EQ(m_f.view().m_printed[0].nVisibleRows, 22);
}

// The footer counts the pages the job prints, not the estimate taken from
// the screen's rows before the first page: a short day and a whole day in
// quarter hours, which takes several pages.
struct FooterCase {
  const char* pcszName;
  int nFromHour, nToHour, nMinutes;
};

class FooterPageCount : public CalendarOnPrinter,
                        public ::testing::WithParamInterface<FooterCase> {};

TEST_P(FooterPageCount, TheFooterCountsThePagesOfTheJob) {
  const FooterCase& c = GetParam();
  m_f.dayView()->SetScaleInterval(COleDateTimeSpan(0, 0, c.nMinutes, 0));
  m_f.Refresh();
  m_f.options().m_dtDayViewPrintFrom = COleDateTime(1899, 12, 30, c.nFromHour, 0, 0);
  m_f.options().m_dtDayViewPrintTo = COleDateTime(1899, 12, 30, c.nToHour, 59, 0);
  const std::wstring strDoc = zel::testing::PrintDocName(L"calendar-footer");
  PrintedCalendar printed(m_f, strDoc);
  ASSERT_TRUE(printed.job.ok()) << printed.job.error;
  const size_t nPages = printed.job.pages.size();
  ASSERT_EQ(nPages, m_f.view().m_printed.size());
  const std::string strOf = " of " + std::to_string(nPages);
  for (size_t i = 1; i <= nPages; ++i)
    EXPECT_NE(printed.job.text.find("Page " + std::to_string(i) + strOf), std::string::npos)
        << printed.job.text;
  // No page names another count.
  size_t nFooters = 0;
  for (size_t at = printed.job.text.find("Page "); at != std::string::npos;
       at = printed.job.text.find("Page ", at + 1))
    ++nFooters;
  EXPECT_EQ(nFooters, nPages) << printed.job.text;
}

INSTANTIATE_TEST_SUITE_P(CalendarOnPrinter, FooterPageCount,
                         ::testing::Values(FooterCase{"WorkDay", 8, 18, 30},
                                           FooterCase{"WholeDayInQuarters", 0, 23, 15}),
                         [](const auto& info) { return std::string(info.param.pcszName); });

// A view whose calendar was taken away prints one page, without dates.
TEST(CalendarPrinterJob, AViewWithoutACalendarPrintsOneEmptyPage) {
  PrintViewFixture f;
  f.view().SetCalendarCtrl(nullptr, FALSE);
  ASSERT_EQ(f.view().GetCalendarCtrl(), nullptr);
  const std::wstring strDoc = zel::testing::PrintDocName(L"calendar-none");
  PrintedCalendar printed(f, strDoc);
  ASSERT_TRUE(printed.job.ok()) << printed.job.error;
  EXPECT_EQ(printed.job.pages.size(), 1u);
  EXPECT_EQ(printed.job.text.find("March"), std::string::npos) << printed.job.text;
}

// A view whose page 2 finds its job cancelled (what the spooler does when
// the user cancels): the printer's DC is deleted, the calendar is given back
// and nothing of the job is printed.
class CancellingPrintView : public RecordingPrintView {
 public:
  void OnPrint(CDC* pDC, CPrintInfo* pInfo) override {
    m_hPrinterDC = pDC->GetSafeHdc();
    if (pInfo->m_nCurPage == 2 && m_bCancel) m_nAbortDoc = ::AbortDoc(pDC->GetSafeHdc());
    RecordingPrintView::OnPrint(pDC, pInfo);
  }
  HDC m_hPrinterDC = nullptr;
  bool m_bCancel = true;
  int m_nAbortDoc = -1;
};

class CalendarCancelledJob : public ::testing::Test {
 protected:
  void SetUp() override {
    m_pView = new CancellingPrintView;
    ASSERT_TRUE(m_pView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 500, 200),
                                &m_parent, AFX_IDW_PANE_FIRST));
    CXTPCalendarControl* pCalendar = m_pView->GetCalendarCtrl();
    CXTPCalendarDayView* pDayView = pCalendar->GetDayView();
    pCalendar->SetActiveView(pDayView);
    pDayView->ShowDay(COleDateTime(2026, 3, 14, 0, 0, 0));
    pDayView->SetScaleInterval(COleDateTimeSpan(0, 0, 10, 0));
    pCalendar->Populate();
    pCalendar->AdjustLayout();
    // A whole day of ten-minute rows: more pages than two.
    m_pView->m_pPrintOptions->m_dtDayViewPrintFrom = COleDateTime(1899, 12, 30, 0, 0, 0);
    m_pView->m_pPrintOptions->m_dtDayViewPrintTo = COleDateTime(1899, 12, 30, 23, 59, 0);
    m_pView->m_bDirectPrint = TRUE;
  }
  void TearDown() override {
    if (m_pView && m_pView->GetSafeHwnd()) m_pView->DestroyWindow();
  }
  void Print(const std::wstring& strDoc) {
    CWinApp app(strDoc.c_str());
    m_pView->SendMessage(WM_COMMAND, ID_FILE_PRINT, 0);
  }

  calendar_testing::ClockScope m_clock;
  calendar_testing::HiddenParent m_parent;
  CancellingPrintView* m_pView = nullptr;
};

TEST_F(CalendarCancelledJob, ThePrintersDCGoesAndTheCalendarIsGivenBack) {
  Print(zel::testing::PrintDocName(L"calendar-cancel"));
  ASSERT_GE(m_pView->m_printed.size(), 2u);
  ASSERT_NE(m_pView->m_hPrinterDC, nullptr);
  EXPECT_EQ(::GetObjectType(m_pView->m_hPrinterDC), 0u) << "the printer's DC is still open";
  EXPECT_EQ(m_pView->m_pUpdateContext, nullptr) << "the calendar's redraws are still locked";
}

TEST_F(CalendarCancelledJob, NothingOfTheJobIsPrinted) {
  const std::wstring strDoc = zel::testing::PrintDocName(L"calendar-cancel");
  Print(strDoc);
  ASSERT_GE(m_pView->m_printed.size(), 2u);
  // A whole job after it comes within the bound: had the cancelled one
  // been sent, it would be there by then.
  m_pView->m_bCancel = false;
  const std::wstring strAfter = zel::testing::PrintDocName(L"calendar-after");
  Print(strAfter);
  const zel::testing::PrintedJob after = zel::testing::ReadPrintedJob(strAfter);
  ASSERT_TRUE(after.ok()) << after.error;
  if (m_pView->m_nAbortDoc <= 0 && zel::testing::AnyPrintedFile(strDoc))
    GTEST_SKIP() << "the printer driver refused AbortDoc (" << m_pView->m_nAbortDoc
                 << "): the job went on and was printed whole";
  EXPECT_FALSE(zel::testing::AnyPrintedFile(strDoc)) << "the cancelled job left a file";
  EXPECT_EQ(m_pView->m_printed.size(), 2u) << "pages printed after the cancel";
}

}  // namespace
