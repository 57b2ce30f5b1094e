// Horizontal scrolling by whole columns (modes 1 and 3), bringing a column
// into view (also before the first layout), and the scroll notifications.
#include <gtest/gtest.h>

#include <windows.h>

#include "xtp/report/XTPReportHeader.h"
#include "xtp/report/tests/ReportTesting.h"
#include "zel/testing/DibTarget.h"

namespace {

// Five 100-pixel columns in a 300-pixel window.
struct ColumnsFixture : ReportFixture {
  explicit ColumnsFixture(int nModeH) {
    report.m_scrollModeH = nModeH;
    report.GetReportHeader()->SetAutoColumnSizing(FALSE);
    AddColumn(3, L"Fourth");
    AddColumn(4, L"Fifth");
    for (int i = 0; i < 5; i++) report.GetColumns()->GetAt(i)->SetWidth(100);
    report.AdjustLayout();
    report.AdjustScrollBars();
  }
  SCROLLINFO Bar() {
    SCROLLINFO si = {};
    si.cbSize = sizeof(si);
    si.fMask = SIF_ALL;
    ::GetScrollInfo(report.GetSafeHwnd(), SB_HORZ, &si);
    return si;
  }
  // The header finds the columns at the view's edges where it last drew
  // them, so each step is painted as on screen.
  int Scroll(int nCode) {
    zel::testing::DibTarget dib(300, 200);
    report.Draw(CDC::FromHandle(dib.dc()));
    report.SendMessage(WM_HSCROLL, MAKEWPARAM(nCode, 0), 0);
    return report.m_nLeftOffset;
  }
};

TEST(ReportColumnsScroll, WholeColumnModes) {
  const struct {
    int nMode, nMax, nPage;
  } cases[] = {
      {1, 4, 3},      // columns: two must leave to show the last
      {3, 499, 300},  // pixels, page short of those two columns
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nMode);
    ColumnsFixture f(c.nMode);
    ASSERT_EQ(300, f.Body()->m_rcSection.Width());
    const SCROLLINFO si = f.Bar();
    EXPECT_EQ(0, si.nMin);
    EXPECT_EQ(c.nMax, si.nMax);
    EXPECT_EQ(c.nPage, static_cast<int>(si.nPage));
    EXPECT_TRUE(f.report.m_bHScrollBarVisible);
    // Steps of a column's width, stopping where the last column shows.
    EXPECT_EQ(100, f.Scroll(SB_LINERIGHT));
    EXPECT_EQ(c.nMode == 1 ? 1 : 100, f.Bar().nPos);
    EXPECT_EQ(200, f.Scroll(SB_PAGERIGHT));
    EXPECT_EQ(200, f.Scroll(SB_LINERIGHT));
    EXPECT_EQ(100, f.Scroll(SB_LINELEFT));
    EXPECT_EQ(0, f.Scroll(SB_PAGELEFT));
    EXPECT_EQ(0, f.Scroll(SB_LINELEFT));
    EXPECT_EQ(200, f.Scroll(SB_RIGHT));
    EXPECT_EQ(0, f.Scroll(SB_LEFT));
  }
}

TEST(ReportColumnsScroll, EnsureColumnVisible) {
  ColumnsFixture f(2);
  CXTPReportColumns* pColumns = f.report.GetColumns();
  const struct {
    int nFrozen, nFrom, nColumn, nOffset;
  } cases[] = {
      {0, 0, 4, 200},    // right edge to the view's right edge
      {0, 200, 0, 0},    // left edge to the view's left edge
      {0, 100, 2, 100},  // already in view: no scroll
      {1, 200, 1, 0},    // starts right behind the frozen column
      {1, 0, 4, 200},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nColumn);
    f.report.SetFreezeColumnsCount(c.nFrozen);
    f.report.SetLeftOffset(c.nFrom);
    f.report.EnsureColumnVisible(pColumns->GetAt(c.nColumn));
    EXPECT_EQ(c.nOffset, f.report.m_nLeftOffset);
  }
}

// A column asks its control to scroll it into view.
TEST(ReportColumnsScroll, AColumnScrollsItselfIntoView) {
  ColumnsFixture f(2);
  CXTPReportColumns* pColumns = f.report.GetColumns();
  f.report.SetLeftOffset(0);
  pColumns->GetAt(4)->EnsureVisible();
  EXPECT_EQ(200, f.report.m_nLeftOffset);
  pColumns->GetAt(0)->EnsureVisible();
  EXPECT_EQ(0, f.report.m_nLeftOffset);
  CXTPReportColumn loose(9, L"not in a report", 50);
  loose.EnsureVisible();  // no control: nothing to scroll
}

TEST(ReportColumnsScroll, EnsureColumnVisibleBeforeTheLayoutWaitsForThePaint) {
  ReportNotifyParent parent;
  CXTPReportControl report;
  report.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), CWnd::FromHandle(parent.hWnd), 3);
  report.GetReportHeader()->SetAutoColumnSizing(FALSE);
  for (int i = 0; i < 5; i++) report.GetColumns()->Add(new CXTPReportColumn(i, L"c", 100));
  report.EnsureColumnVisible(report.GetColumns()->GetAt(4));
  EXPECT_EQ(0, report.m_nLeftOffset);
  EXPECT_EQ(4, report.m_nEnsureVisibleColumnIdx);
  report.MoveWindow(0, 0, 300, 200);
  report.SendMessage(WM_PAINT);
  EXPECT_EQ(-1, report.m_nEnsureVisibleColumnIdx);
  EXPECT_EQ(200, report.m_nLeftOffset);
}

TEST(ReportColumnsScroll, ScrollingTellsTheOwner) {
  ColumnsFixture f(2);
  for (int i = 0; i < 20; i++) f.Add(L"r", i, L"x");
  f.report.Populate();
  f.report.AdjustLayout();
  f.report.AdjustScrollBars();
  f.parent.codes.clear();
  f.report.SetLeftOffset(50);
  f.report.SetLeftOffset(50);  // unchanged: nothing
  EXPECT_EQ(1, f.parent.Count(XTP_REPORT_NOTIFY_HSCROLL));
  f.report.SetTopRow(3);
  EXPECT_EQ(1, f.parent.Count(XTP_REPORT_NOTIFY_VSCROLL));
  f.report.m_scrollModeV = 2;
  f.report.SetScrollOffsetV(15);
  EXPECT_EQ(2, f.parent.Count(XTP_REPORT_NOTIFY_VSCROLL));
}

}  // namespace
