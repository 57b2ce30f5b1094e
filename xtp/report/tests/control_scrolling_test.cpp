// The control's areas and its scroll bars: ranges, pages, the stops at
// the last page, and the scroll messages in row and pixel modes.
#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "xtp/report/XTPReportHeader.h"
#include "xtp/report/tests/ReportTesting.h"

namespace {

// A 300 x 200 report whose rows are as high as their amounts.
struct ScrollFixture : ReportFixture {
  ScrollFixture(const std::vector<int>& heights, int nScrollModeV) {
    report.m_scrollModeV = nScrollModeV;
    report.SetPaintManager(new AmountHeightPaintManager());
    for (int h : heights) Add(L"r", h, L"x");
    report.Populate();
    report.AdjustLayout();
    report.AdjustScrollBars();
  }
  SCROLLINFO Bar(int nBar) {
    SCROLLINFO si = {};
    si.cbSize = sizeof(si);
    si.fMask = SIF_ALL;
    ::GetScrollInfo(report.GetSafeHwnd(), nBar, &si);
    return si;
  }
  void Scroll(UINT nMessage, int nCode) { report.SendMessage(nMessage, MAKEWPARAM(nCode, 0), 0); }
  int Top() { return Body()->GetTopRowIndex(); }
};

TEST(ReportControlScrolling, AreasFromTopToBottom) {
  ScrollFixture f({20, 20}, 1);
  CRect rcClient;
  f.report.GetClientRect(&rcClient);
  const int nHeader = f.report.GetPaintManager()->GetHeaderHeight();
  EXPECT_EQ(CRect(0, 0, rcClient.right, 0), f.report.m_rcGroupByArea);
  EXPECT_EQ(CRect(0, 0, rcClient.right, nHeader), f.report.m_rcHeaderArea);
  EXPECT_EQ(CRect(0, nHeader, rcClient.right, rcClient.bottom), f.Body()->m_rcSection);
  EXPECT_EQ(CRect(0, rcClient.bottom, rcClient.right, rcClient.bottom), f.report.m_rcFooterArea);
  // Two short rows: nothing to scroll.
  EXPECT_FALSE(f.report.m_bVScrollBarVisible);

  f.report.m_bFooterVisible = TRUE;
  f.report.AdjustLayout();
  const int nFooter = f.report.m_rcFooterArea.Height();
  EXPECT_GT(nFooter, 0);
  EXPECT_EQ(rcClient.bottom - nFooter, f.Body()->m_rcSection.bottom);
  EXPECT_EQ(rcClient.bottom, f.report.m_rcFooterArea.bottom);
}

TEST(ReportControlScrolling, RowModeBarAndMessages) {
  // Ten rows of 20 in a body of 200 - header.
  ScrollFixture f(std::vector<int>(10, 20), 1);
  const int nBody = f.Body()->m_rcSection.Height();
  ASSERT_EQ(178, nBody);
  CClientDC dc(&f.report);
  EXPECT_EQ(2, f.report.GetMaxTopRow(&dc));  // rows 2..9 fill 160 of 178
  EXPECT_TRUE(f.report.m_bVScrollBarVisible);
  SCROLLINFO si = f.Bar(SB_VERT);
  EXPECT_EQ(9, si.nMax);
  EXPECT_EQ(8u, si.nPage);
  EXPECT_EQ(0, si.nPos);
  EXPECT_EQ(7, f.report.GetPageRowCount(0, TRUE));
  EXPECT_EQ(0, f.report.GetPageRowCount(0, FALSE));
  EXPECT_EQ(7, f.report.GetPageRowCount(9, FALSE));  // rows 2..8 lie between

  const struct {
    int code, top;
  } steps[] = {
      {SB_LINEDOWN, 1}, {SB_LINEDOWN, 2}, {SB_LINEDOWN, 2},  // the limit: max - page + 1
      {SB_LINEUP, 1},   {SB_TOP, 0},      {SB_LINEUP, 0},
      {SB_PAGEDOWN, 2}, {SB_PAGEUP, 0},   {SB_BOTTOM, 2},
  };
  for (const auto& s : steps) {
    f.Scroll(WM_VSCROLL, s.code);
    EXPECT_EQ(s.top, f.Top()) << "code " << s.code;
    EXPECT_EQ(s.top, f.Bar(SB_VERT).nPos) << "code " << s.code;
  }
}

TEST(ReportControlScrolling, TopRowRoundTripsWithOneNotificationEach) {
  ScrollFixture f(std::vector<int>(10, 20), 1);
  std::vector<int> scrolls;
  f.parent.answer = [&](NMHDR* pHdr, LRESULT*) {
    if (static_cast<int>(pHdr->code) == XTP_REPORT_NOTIFY_VSCROLL)
      scrolls.push_back(reinterpret_cast<XTP_NM_REPORTSCROLL*>(pHdr)->nPosition);
    return false;
  };
  const struct {
    int set, top;
    bool notified;
  } cases[] = {
      {1, 1, true},  {1, 1, false},  // the same row: nothing
      {-4, 0, true}, {9, 2, true},   // the limit: max - page + 1
      {2, 2, false}, {0, 0, true},   {5, 2, true},
  };
  for (const auto& c : cases) {
    scrolls.clear();
    f.report.SetTopRow(c.set);
    EXPECT_EQ(c.top, f.Top()) << c.set;
    const SCROLLINFO si = f.Bar(SB_VERT);
    EXPECT_EQ(c.top, si.nPos) << c.set;
    EXPECT_EQ(8u, si.nPage) << c.set;
    EXPECT_EQ(c.notified ? std::vector<int>{c.top} : std::vector<int>{}, scrolls) << c.set;
  }
}

// Rows as high as their amounts that count how often they are measured.
class CountingHeightPaintManager : public AmountHeightPaintManager {
 public:
  int GetRowHeight(CDC* pDC, CXTPReportRow* pRow, int nWidth) override {
    nMeasured++;
    return AmountHeightPaintManager::GetRowHeight(pDC, pRow, nWidth);
  }
  int nMeasured = 0;
};

TEST(ReportControlScrolling, ScrollingKeepsTheLastPageUntilSomethingChanges) {
  ReportFixture f;
  auto* pPaint = new CountingHeightPaintManager();
  f.report.SetPaintManager(pPaint);
  for (int i = 0; i < 10; i++) f.Add(L"r", 20, L"x");
  f.report.Populate();
  f.report.AdjustLayout();
  f.report.AdjustScrollBars();
  f.report.SetTopRow(1);
  const auto page = [&] {
    SCROLLINFO si = {sizeof(si), SIF_ALL};
    ::GetScrollInfo(f.report.GetSafeHwnd(), SB_VERT, &si);
    return static_cast<int>(si.nPage);
  };
  // Scroll changes move the rows: none of them is measured again.
  pPaint->nMeasured = 0;
  for (int top : {2, 0, 1, 2}) f.report.SetTopRow(top);
  EXPECT_EQ(0, pPaint->nMeasured);
  EXPECT_EQ(8, page());

  // The last three rows grow to 60: only two fit the body of 178.
  for (int i = 7; i < 10; i++)
    static_cast<CXTPReportRecordItemNumber*>(f.report.GetRecords()->GetAt(i)->GetItem(1))->SetValue(60);
  f.report.RedrawControl();
  f.report.SetTopRow(0);
  EXPECT_EQ(2, page());
  EXPECT_EQ(0, f.Body()->GetTopRowIndex());

  // A smaller window: a new layout measures again.
  for (int i = 7; i < 10; i++)
    static_cast<CXTPReportRecordItemNumber*>(f.report.GetRecords()->GetAt(i)->GetItem(1))->SetValue(20);
  f.report.SetWindowPos(nullptr, 0, 0, 300, 122, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  f.report.SetTopRow(1);
  EXPECT_EQ(5, page());  // 100 pixels of body: rows 5..9
}

// A populate sets the bars only where they change; after any run of
// populates, resizes and scrolls the bar is that of a report made in the
// state reached.
TEST(ReportControlScrolling, TheBarAfterEachPopulateIsThatOfAFreshReport) {
  ScrollFixture f({}, 1);
  const struct {
    int rows, height, top;  // top: the row scrolled to before the populate
  } steps[] = {{10, 200, 0}, {10, 200, 0}, {10, 200, 2}, {10, 160, 0}, {10, 160, 1},
               {5, 160, 0},  {5, 160, 0},  {12, 160, 3}, {12, 200, 0}, {3, 200, 0},
               {10, 200, 0}, {10, 122, 0}};
  for (const auto& step : steps) {
    f.report.SetWindowPos(nullptr, 0, 0, 300, step.height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    f.report.SetTopRow(step.top);
    f.report.GetRecords()->RemoveAll();
    for (int i = 0; i < step.rows; i++) f.Add(L"r", 20, L"x");
    f.report.Populate();

    ScrollFixture fresh(std::vector<int>(static_cast<size_t>(step.rows), 20), 1);
    fresh.report.SetWindowPos(nullptr, 0, 0, 300, step.height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    fresh.report.Populate();
    const SCROLLINFO got = f.Bar(SB_VERT), want = fresh.Bar(SB_VERT);
    const auto style = [](ScrollFixture& r) { return r.report.GetStyle() & (WS_VSCROLL | WS_HSCROLL); };
    EXPECT_EQ(want.nMin, got.nMin) << step.rows << " rows, " << step.height;
    EXPECT_EQ(want.nMax, got.nMax) << step.rows << " rows, " << step.height;
    EXPECT_EQ(want.nPage, got.nPage) << step.rows << " rows, " << step.height;
    EXPECT_EQ(want.nPos, got.nPos) << step.rows << " rows, " << step.height;
    EXPECT_EQ(fresh.Top(), f.Top()) << step.rows << " rows, " << step.height;
    EXPECT_EQ(fresh.report.m_bVScrollBarVisible, f.report.m_bVScrollBarVisible) << step.rows << " rows";
    EXPECT_EQ(style(fresh), style(f)) << step.rows << " rows, " << step.height;
  }
}

TEST(ReportControlScrolling, PixelModeBarAndMessages) {
  ScrollFixture f(std::vector<int>(10, 20), 2);
  SCROLLINFO si = f.Bar(SB_VERT);
  EXPECT_EQ(199, si.nMax);
  EXPECT_EQ(178u, si.nPage);
  const struct {
    int code, offset;
  } steps[] = {
      {SB_LINEDOWN, 7}, {SB_LINEDOWN, 14}, {SB_LINEUP, 7}, {SB_BOTTOM, 22},
      {SB_LINEDOWN, 22}, {SB_TOP, 0}, {SB_PAGEDOWN, 22}, {SB_PAGEUP, 0},
  };
  for (const auto& s : steps) {
    f.Scroll(WM_VSCROLL, s.code);
    EXPECT_EQ(s.offset, f.Body()->GetScrollOffset()) << "code " << s.code;
    EXPECT_EQ(s.offset, f.Bar(SB_VERT).nPos) << "code " << s.code;
  }
  // The top row follows the offset; a border belongs to the upper row.
  f.report.SetScrollOffsetV(40);
  EXPECT_EQ(1, f.Top());
  f.report.SetScrollOffsetV(-5);
  EXPECT_EQ(0, f.Body()->GetScrollOffset());
}

TEST(ReportControlScrolling, EnsureVisibleScrollsTheBody) {
  ScrollFixture f(std::vector<int>(10, 20), 1);
  f.report.EnsureVisible(f.Rows()->GetAt(3));  // already whole
  EXPECT_EQ(0, f.Top());
  f.report.EnsureVisible(f.Rows()->GetAt(9));
  EXPECT_EQ(2, f.Top());
  EXPECT_EQ(2, f.Bar(SB_VERT).nPos);
  f.report.EnsureVisible(f.Rows()->GetAt(0));
  EXPECT_EQ(0, f.Top());
}

// Scrolling by pixels to a row moves the bar with it and tells the
// owner, as any other change of the offset does.
TEST(ReportControlScrolling, EnsureVisibleByPixelsMovesTheBarAndNotifies) {
  ScrollFixture f(std::vector<int>(10, 20), 2);
  std::vector<int> scrolls;
  f.parent.answer = [&](NMHDR* pHdr, LRESULT*) {
    if (static_cast<int>(pHdr->code) == XTP_REPORT_NOTIFY_VSCROLL)
      scrolls.push_back(reinterpret_cast<XTP_NM_REPORTSCROLL*>(pHdr)->nPosition);
    return false;
  };
  const int nPage = static_cast<int>(f.Bar(SB_VERT).nPage);
  const struct {
    int row, offset;
    bool notified;
  } cases[] = {
      {9, 200 - nPage, true},  // below: its bottom at the page's bottom
      {9, 200 - nPage, false},  // whole already
      {1, 20, true},            // above: its top at the page's top
  };
  for (const auto& c : cases) {
    scrolls.clear();
    f.report.EnsureVisible(f.Rows()->GetAt(c.row));
    EXPECT_EQ(c.offset, f.Body()->GetScrollOffset()) << c.row;
    EXPECT_EQ(c.offset, f.Bar(SB_VERT).nPos) << c.row;
    EXPECT_EQ(c.notified ? std::vector<int>{c.offset} : std::vector<int>{}, scrolls) << c.row;
  }
}

TEST(ReportControlScrolling, HorizontalPixelBarStopsAtTheLastPage) {
  ScrollFixture f({20}, 1);
  // Columns of their own widths, not sharing the header's.
  f.report.GetReportHeader()->SetAutoColumnSizing(FALSE);
  for (int i = 0; i < 3; i++) f.report.GetColumns()->GetAt(i)->SetWidth(150);
  f.report.AdjustScrollBars();
  SCROLLINFO si = f.Bar(SB_HORZ);
  EXPECT_TRUE(f.report.m_bHScrollBarVisible);
  EXPECT_EQ(449, si.nMax);
  const int nPage = f.Body()->m_rcSection.Width();
  EXPECT_EQ(static_cast<UINT>(nPage), si.nPage);
  f.report.SetLeftOffset(400);
  EXPECT_EQ(450 - nPage, f.report.m_nLeftOffset);
  f.Scroll(WM_HSCROLL, SB_LEFT);
  EXPECT_EQ(0, f.report.m_nLeftOffset);
  f.Scroll(WM_HSCROLL, SB_LINERIGHT);
  EXPECT_EQ(7, f.report.m_nLeftOffset);
  f.Scroll(WM_HSCROLL, SB_RIGHT);
  EXPECT_EQ(450 - nPage, f.report.m_nLeftOffset);
  // Narrow columns: the bar goes away.
  for (int i = 0; i < 3; i++) f.report.GetColumns()->GetAt(i)->SetWidth(50);
  f.report.AdjustScrollBars();
  EXPECT_FALSE(f.report.m_bHScrollBarVisible);
}

// Bar styles set without a frame change: the default answer is HTCLIENT
// everywhere, and the control finds the bars itself.
TEST(ReportControlScrolling, NcHitTestFindsTheBars) {
  ReportFixture f;
  CRect rcWindow;
  f.report.GetWindowRect(&rcWindow);
  const int cx = ::GetSystemMetrics(SM_CXVSCROLL);
  const int cy = ::GetSystemMetrics(SM_CYHSCROLL);
  auto Hit = [&](int x, int y) {
    return f.report.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(rcWindow.left + x, rcWindow.top + y));
  };
  EXPECT_EQ(HTCLIENT, Hit(300 - cx / 2, 100)) << "no bar styles";
  f.report.ModifyStyle(0, WS_VSCROLL | WS_HSCROLL);
  const struct {
    DWORD exStyle;
    int x, y;
    LRESULT hit;
  } cases[] = {
      {0, 300 - cx / 2, 100, HTVSCROLL},
      {0, 100, 200 - cy / 2, HTHSCROLL},
      {0, 150, 100, HTCLIENT},
      {0, cx / 2, 100, HTCLIENT},
      {WS_EX_LEFTSCROLLBAR, cx / 2, 100, HTVSCROLL},
      {WS_EX_LEFTSCROLLBAR, 300 - cx / 2, 100, HTCLIENT},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.exStyle << " at " << c.x << "," << c.y);
    f.report.ModifyStyleEx(WS_EX_LEFTSCROLLBAR, c.exStyle);
    // The frame was not recomputed, so the default handling still sees
    // client area everywhere and the control's own test decides.
    ASSERT_EQ(HTCLIENT, ::DefWindowProcW(f.report.GetSafeHwnd(), WM_NCHITTEST, 0,
                                         MAKELPARAM(rcWindow.left + c.x, rcWindow.top + c.y)));
    EXPECT_EQ(c.hit, Hit(c.x, c.y));
  }
}

}  // namespace
