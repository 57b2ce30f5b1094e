// The header's column layout, hit tests, column-change notifications,
// tooltips, persistence and drawing, on a report window of 300 x 200.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "xtp/common/XTPPropExchangeArchive.h"
#include "xtp/common/XTPPropExchangeXMLNode.h"
#include "xtp/report/XTPReportHeaderDragWnd.h"
#include "xtp/report/tests/ReportTesting.h"
#include "zel/testing/ArchiveBytes.h"
#include "zel/testing/DibTarget.h"

namespace {

using zel::testing::DibTarget;

// A drawn report to start from. The constructor draws once, so column widths, cell rectangles and
// the header, footer and group box areas are already laid out when a test body begins. They go
// stale as soon as a test changes widths, the scroll offset or the group box, so such tests call
// Draw again before reading rectangles or doing hit tests.
struct HeaderTestFixture : HeaderFixture {
  HeaderTestFixture() {
    report.AdjustLayout();
    Draw();
  }
  // Lays the header out as a paint does and answers the picture.
  void Draw() {
    // Wipes what an earlier draw left, so that colour counts see the latest picture only.
    dib.Fill(0xFF000000);
    report.Draw(CDC::FromHandle(dib.dc()));
  }
  // Hidden columns are in the list too: it runs over the whole collection in its current order,
  // not over the cells on screen.
  std::vector<int> Widths() const {
    std::vector<int> widths;
    for (int i = 0; i < report.GetColumns()->GetCount(); i++)
      widths.push_back(report.GetColumns()->GetAt(i)->GetWidth());
    return widths;
  }
};

TEST(ReportHeader, LoadsItsRemoveCursor) {
  HeaderTestFixture f;
  ASSERT_NE(nullptr, f.Header()->m_hDontDropCursor);
  ICONINFO info = {};
  // GetIconInfo hands out new bitmaps that the caller must delete, hence the clean-up below.
  ASSERT_TRUE(::GetIconInfo(f.Header()->m_hDontDropCursor, &info));
  // An arrow: it points with its tip.
  EXPECT_EQ(0u, info.xHotspot);
  EXPECT_EQ(0u, info.yHotspot);
  ::DeleteObject(info.hbmMask);
  // A monochrome cursor has no colour bitmap, and the handle is null then.
  if (info.hbmColor) ::DeleteObject(info.hbmColor);
}

TEST(ReportHeader, AutoSizingSharesTheHeaderAreaByAutoWidth) {
  HeaderTestFixture f;
  ASSERT_EQ(300, f.report.m_rcHeaderArea.Width());
  const struct {
    std::vector<int> autoWidths;
    std::vector<BOOL> autoSize;
    int nTotal;
    // Each auto-sized column gets its weight's share of the total, rounded down, and the last
    // takes the remainder. In the third case the fixed 100 leaves 500 for weights 100 and 200: 500
    // * 100 / 300 is 166, and the last column gets 334. In the fourth, 101 * 1 / 202 is 0, so both
    // small columns are raised to 10 and the last gets 101 - 20 = 81.
    std::vector<int> widths;
  } cases[] = {
      {{100, 100, 200}, {TRUE, TRUE, TRUE}, 600, {150, 150, 300}},
      {{100, 100, 200}, {TRUE, TRUE, TRUE}, 300, {75, 75, 150}},
      // A fixed column keeps its width; the others share the rest.
      {{100, 100, 200}, {FALSE, TRUE, TRUE}, 600, {100, 166, 334}},
      // Shares at or below the minimum width (10) take it; the last column
      // gets what truncation leaves.
      {{1, 1, 200}, {TRUE, TRUE, TRUE}, 101, {10, 10, 81}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nTotal);
    for (int i = 0; i < 3; i++) {
      CXTPReportColumn* pColumn = f.report.GetColumns()->GetAt(i);
      // Both fields are set because the cases run on one report: the static width serves a fixed
      // column, the auto width is an auto-sized column's weight, and neither may carry over from
      // the case before.
      pColumn->m_nColumnAutoWidth = pColumn->m_nColumnStaticWidth = c.autoWidths[size_t(i)];
      pColumn->SetAutoSize(c.autoSize[size_t(i)]);
    }
    f.Header()->AdjustColumnsWidth(c.nTotal, 0);
    EXPECT_EQ(c.widths, f.Widths());
    // AutoWidth stays the weight for the next layout.
    EXPECT_EQ(c.autoWidths[1], f.pAmount->m_nColumnAutoWidth);
    // Never narrower than the header area.
    EXPECT_EQ(std::max(300, c.widths[0] + c.widths[1] + c.widths[2]), f.Header()->GetWidth());
  }
}

// The fixed column takes its 100 off the 600 first. The other 500 is shared by weights 100, 100
// and 200, a sum of 400, which gives 125, 125 and 250 without a remainder.
TEST(ReportHeader, FixedColumnAndAutoColumnsFromTheEdgeCaseList) {
  HeaderTestFixture f;
  CXTPReportColumn* pFixed = new CXTPReportColumn(3, L"Fixed", 100, FALSE);
  f.report.GetColumns()->Add(pFixed);
  f.pName->SetWidth(100);
  f.pAmount->SetWidth(100);
  f.pRegion->SetWidth(200);
  f.Header()->AdjustColumnsWidth(600, 0);
  EXPECT_EQ((std::vector<int>{125, 125, 250, 100}), f.Widths());
}

TEST(ReportHeader, WithoutAutoSizingTheTotalIsTheColumnsSum) {
  HeaderTestFixture f;
  f.Header()->SetAutoColumnSizing(FALSE);
  for (int i = 0; i < 3; i++) f.report.GetColumns()->GetAt(i)->SetWidth(50);
  // The 999 passed in has no effect while columns are visible: three times 50 gives 150, and that
  // is not raised to the header area's 300 as it is under automatic sizing.
  f.Header()->AdjustColumnsWidth(999, 0);
  EXPECT_EQ(150, f.Header()->GetWidth());
  for (int i = 0; i < 3; i++) f.report.GetColumns()->GetAt(i)->SetVisible(FALSE);
  // With no visible column there is no sum to take, so the total passed in becomes the width.
  f.Header()->AdjustColumnsWidth(999, 0);
  EXPECT_EQ(999, f.Header()->GetWidth());
}

TEST(ReportHeader, NarrowingAColumnWidensTheLastResizableFixedOne) {
  HeaderTestFixture f;
  // Name and Amount share what Region leaves; Region is fixed but resizable.
  f.pRegion->SetAutoSize(FALSE);
  f.pRegion->SetWidth(100);
  f.Draw();
  EXPECT_EQ((std::vector<int>{100, 100, 100}), f.Widths());
  f.parent.codes.clear();
  // The 30 pixels Amount gives up go to Region, 100 + 30 = 130. Name keeps its 100 although it is
  // auto-sized, because a resizable fixed column to the right is preferred.
  f.Header()->ResizeColumn(f.pAmount, 70);
  EXPECT_EQ((std::vector<int>{100, 70, 130}), f.Widths());
  EXPECT_GE(f.parent.Count(XTP_REPORT_NOTIFY_COLUMN_WIDTH_CHANGED), 1);
  // Without a resizable column after it, the auto-sized columns share.
  f.pRegion->EnableResize(FALSE);
  f.Header()->ResizeColumn(f.pName, 60);
  // Only the width asked for and the sum are checked. How Amount and Region divide the other 240
  // is left open.
  const std::vector<int> widths = f.Widths();
  EXPECT_EQ(60, widths[0]);
  EXPECT_EQ(300, widths[0] + widths[1] + widths[2]);
}

TEST(ReportHeader, GroupByHeightGrowsWithTheGroupedColumns) {
  HeaderTestFixture f;
  // Half the height of a group item. Each further item stands half an item lower than the one
  // before, so n items need n + 1 halves, plus 15 for the margins. With a header height of 21, h
  // is 9: one item needs 33, two need 33 + 9 = 42.
  const int h = (f.report.GetPaintManager()->GetHeaderHeight() - 3) / 2;
  // The empty box is as high as one with a single column.
  EXPECT_EQ(h + 15 + h, f.Header()->GetGroupByHeight());
  f.report.GetColumns()->GetGroupsOrder()->Add(f.pRegion);
  EXPECT_EQ(2 * h + 15, f.Header()->GetGroupByHeight());
  f.report.GetColumns()->GetGroupsOrder()->Add(f.pName);
  EXPECT_EQ(3 * h + 15, f.Header()->GetGroupByHeight());
}

TEST(ReportHeader, HitTestsOfColumnsDividersAndDropPlaces) {
  HeaderTestFixture f;
  ASSERT_EQ((std::vector<int>{100, 100, 100}), f.Widths());
  const int y = f.HeaderY();
  const struct {
    int x, column;
  } columns[] = {{0, 0}, {99, 0}, {100, 1}, {299, 2}};
  // A cell owns its left edge but not its right one: with widths of 100, x = 99 is still Name and
  // x = 100 is already Amount.
  for (const auto& c : columns) EXPECT_EQ(c.column, f.Header()->HitTestColumnIndex(CPoint(c.x, y))) << c.x;
  EXPECT_EQ(-1, f.Header()->HitTestColumnIndex(CPoint(50, f.report.m_rcHeaderArea.bottom + 1)));

  // Dividers within 3 pixels; under automatic sizing the last has none.
  const struct {
    int x;
    CXTPReportColumn* divider;
  } dividers[] = {{97, f.pName}, {103, f.pName}, {96, nullptr}, {104, nullptr},
                  {200, f.pAmount}, {297, nullptr}, {299, nullptr}};
  // The distance is inclusive on both sides of the edge at 100: 97 and 103 hit, 96 and 104 miss.
  // 297 and 299 are as near to the edge at 300, but miss because it belongs to the last column.
  for (const auto& c : dividers) EXPECT_EQ(c.divider, f.Header()->HitTestDivider(CPoint(c.x, y))) << c.x;
  f.Header()->SetAutoColumnSizing(FALSE);
  f.Draw();
  EXPECT_EQ(f.pRegion, f.Header()->HitTestDivider(CPoint(299, y)));

  // Left halves insert before, right halves after.
  f.Header()->SetAutoColumnSizing(TRUE);
  f.Draw();
  const struct {
    int x, index;
  } drops[] = {{10, 0}, {49, 0}, {50, 1}, {149, 1}, {150, 2}, {260, 3}};
  // The result is a place to insert at, not a column, so it can equal the column count: 260 is in
  // the right half of the third cell and gives 3, behind everything. Name's middle at 50 already
  // counts as its right half.
  for (const auto& c : drops) EXPECT_EQ(c.index, f.Header()->FindHeaderColumn(CPoint(c.x, y))) << c.x;
  EXPECT_EQ(-1, f.Header()->FindHeaderColumn(CPoint(10, 150)));

  EXPECT_EQ(f.pAmount, f.Header()->GetNextVisibleColumn(0, 1));
  f.pAmount->SetVisible(FALSE);
  EXPECT_EQ(f.pRegion, f.Header()->GetNextVisibleColumn(0, 1));
  EXPECT_EQ(f.pName, f.Header()->GetNextVisibleColumn(2, -1));
  EXPECT_EQ(nullptr, f.Header()->GetNextVisibleColumn(2, 1));
  // The second argument counts visible columns, with its sign as the direction; it is not an index
  // offset. With Amount hidden, only Region follows Name, so there is no second visible column. An
  // offset of 2 would have landed on Region.
  EXPECT_EQ(nullptr, f.Header()->GetNextVisibleColumn(0, 2));
}

TEST(ReportHeader, FrozenColumnsAreHitWhereTheyStandUnscrolled) {
  HeaderTestFixture f;
  // Automatic sizing would squeeze the three columns into the 300 pixels and leave nothing to
  // scroll.
  f.Header()->SetAutoColumnSizing(FALSE);
  for (int i = 0; i < 3; i++) f.report.GetColumns()->GetAt(i)->SetWidth(200);
  f.report.SetFreezeColumnsCount(1);
  EXPECT_EQ(1, f.report.GetFreezeColumnsCount());
  // The offset is written straight to the field, so the draw that follows is what moves the cells.
  // Amount goes from 200 to 200 - 150 = 50, while the frozen Name stays at 0.
  f.report.m_nLeftOffset = 150;
  f.Draw();
  const int y = f.HeaderY();
  // The frozen Name covers 0..199; Amount scrolled to 50..249 lies under it.
  EXPECT_EQ(0, f.Header()->HitTestColumnIndex(CPoint(120, y)));
  EXPECT_EQ(1, f.Header()->HitTestColumnIndex(CPoint(230, y)));
  EXPECT_EQ(CRect(0, f.report.m_rcHeaderArea.top, 200, f.report.m_rcHeaderArea.bottom), f.pName->m_rcColumn);
  // Amount's uncovered part inserts after it; the frozen column's right
  // half keeps its own place while scrolled.
  EXPECT_EQ(2, f.Header()->FindHeaderColumn(CPoint(220, y)));
  EXPECT_EQ(0, f.Header()->FindHeaderColumn(CPoint(150, y)));
}

TEST(ReportHeader, GroupBoxItemsAndTheirIndexes) {
  HeaderTestFixture f;
  CXTPReportColumnOrder* pGroups = f.report.GetColumns()->GetGroupsOrder();
  pGroups->Add(f.pRegion);
  pGroups->Add(f.pName);
  f.report.ShowGroupBy(TRUE);
  f.Draw();
  const CRect rcBox = f.Header()->GetGroupByRect();
  ASSERT_EQ(f.report.m_rcGroupByArea, rcBox);
  ASSERT_GT(rcBox.Height(), 0);
  const CRect r0 = f.pRegion->m_rcGroupBy;
  const CRect r1 = f.pName->m_rcGroupBy;
  // The full item height here, where the height test above works with half of it. The second item
  // therefore starts h / 2 lower than the first, and 5 pixels to its right.
  const int h = f.report.GetPaintManager()->GetHeaderHeight() - 3;
  EXPECT_EQ(CPoint(rcBox.left + 9, rcBox.top + 7), r0.TopLeft());
  EXPECT_EQ(h, r0.Height());
  EXPECT_EQ(CPoint(r0.right + 5, r0.top + h / 2), r1.TopLeft());
  // With TRUE the answer is the item under the point, or the item count for a point past the last
  // one.
  EXPECT_EQ(0, f.Header()->FindGroupByColumn(r0.CenterPoint(), TRUE));
  EXPECT_EQ(1, f.Header()->FindGroupByColumn(r1.CenterPoint(), TRUE));
  EXPECT_EQ(2, f.Header()->FindGroupByColumn(CPoint(r1.right + 20, r1.top), TRUE));
  // With FALSE the answer is an insertion place, as in the header row: near the left edge of the
  // first item gives 0, near its right edge 1. A point below the box gives -1.
  EXPECT_EQ(0, f.Header()->FindGroupByColumn(CPoint(r0.left + 2, r0.top), FALSE));
  EXPECT_EQ(1, f.Header()->FindGroupByColumn(CPoint(r0.right - 2, r0.top), FALSE));
  EXPECT_EQ(2, f.Header()->FindGroupByColumn(CPoint(r1.right + 20, r1.top), FALSE));
  EXPECT_EQ(-1, f.Header()->FindGroupByColumn(CPoint(5, rcBox.bottom + 5), FALSE));
}

TEST(ReportHeader, ColumnChangesTellTheirReasons) {
  HeaderTestFixture f;
  // Setting up the columns has already sent notifications; only those of the calls below should be
  // compared.
  f.parent.columnReasons.clear();
  f.pName->SetCaption(L"Who");
  f.pAmount->SetWidth(30);
  f.pRegion->SetVisible(FALSE);
  f.pRegion->SetVisible(TRUE);
  f.report.GetColumns()->Add(new CXTPReportColumn(3, L"D", 40));
  f.Header()->OnColumnsChanged(xtpReportColumnGroupOrderChanged | xtpReportColumnAddedToGroupOrder, f.pName);
  // An entry is the notification code, a colon and the reason flags in hexadecimal. Hiding and
  // showing differ in their upper bits, 400 and 200, and share the bit 1 with adding a column. A
  // change of grouping is told twice with the same flags, first as -82 and then as -55, and the
  // order of the two is part of what is checked.
  EXPECT_EQ((std::vector<std::string>{"-55:80", "-55:100", "-55:401", "-55:201", "-55:11", "-82:1002",
                                      "-55:1002"}),
            f.parent.columnReasons);
}

TEST(ReportHeader, TooltipsNameTheSortAndThePlusMinusButton) {
  HeaderTestFixture f;
  CXTPReportPaintManager* pPaint = f.report.GetPaintManager();
  ASSERT_EQ(L"Sort by: ", std::wstring(pPaint->m_strSortBy));
  f.report.GetColumns()->GetSortOrder()->Add(f.pAmount);
  f.pAmount->SetSortIncreasing(FALSE);
  f.pRegion->SetTooltip(L"Where");
  f.pName->SetPlusMinus(TRUE);
  f.Draw();
  const int y = f.HeaderY();
  // Answers the tool's id and its text for a point in the header row. The hit test leaves the text
  // in an array that the caller must free, so it is copied before the delete; where there is no
  // text, the copy is empty.
  auto tip = [&](int x) {
    TOOLINFO ti = {};
    ti.cbSize = sizeof(ti);
    const INT_PTR nId = f.Header()->OnToolHitTest(CPoint(x, y), &ti);
    std::wstring text = ti.lpszText ? ti.lpszText : L"";
    delete[] ti.lpszText;
    return std::make_pair(nId, text);
  };
  // The tool's id is the column's own address, which gives each column a separate tooltip.
  EXPECT_EQ(std::make_pair(reinterpret_cast<INT_PTR>(f.pAmount), std::wstring(L"Sort by: Amount/Decreasing")),
            tip(150));
  EXPECT_EQ(L"Where", tip(250).second);
  // Within 15 pixels of a plus-minus column's right edge.
  EXPECT_EQ(L"Name", tip(80).second);
  // Name's right edge is at 100, so 86 is 14 pixels away and on the button, while 80 is 20 away
  // and still on the caption.
  EXPECT_EQ(L"Collapse", tip(86).second);
  // The flag reads the other way round from its name: clicking the button to hide the following
  // column leaves it TRUE, so the tip then offers to expand.
  f.pName->m_bExpanded = TRUE;
  EXPECT_EQ(L"Expand", tip(95).second);
  // Sorting by click off: the caption alone.
  f.Header()->AllowColumnSort(FALSE);
  EXPECT_EQ(L"Amount", tip(150).second);
  // A point beyond the cells gives the id -1, for no tool.
  EXPECT_EQ(-1, tip(150 + 1000).first);
}

TEST(ReportHeader, PersistsItsSixPermissionsShowItemsInGroupsLoadsTrue) {
  HeaderTestFixture f;
  CXTPReportHeader* pHeader = f.Header();
  EXPECT_FALSE(pHeader->IsShowItemsInGroups());
  pHeader->AllowColumnRemove(FALSE);
  pHeader->AllowColumnSort(FALSE);
  const zel::testing::Bytes bytes = zel::testing::ArchiveBytes([&](CArchive& ar) {
    CXTPPropExchangeArchive px(ar);
    pHeader->DoPropExchange(&px);
  });
  // Six booleans of four bytes, in their order.
  ASSERT_EQ(24u, bytes.size());
  const BYTE expected[6] = {0, 1, 1, 0, 1, 0};
  // Each boolean is a four-byte integer with the low byte first, so looking at every fourth byte
  // is enough. The three zeros are the two permissions withdrawn above and ShowItemsInGroups,
  // which is off from the start.
  for (int i = 0; i < 6; i++) EXPECT_EQ(expected[i], bytes[size_t(4 * i)]) << i;
  ReportFixture other;
  CXTPReportHeader* pLoaded = other.report.GetReportHeader();
  // Set against the stored value, so that FALSE after loading shows the archive was really
  // applied.
  pLoaded->ShowItemsInGroups(TRUE);
  zel::testing::LoadArchive(bytes, [&](CArchive& ar) {
    CXTPPropExchangeArchive px(ar);
    pLoaded->DoPropExchange(&px);
  });
  EXPECT_FALSE(pLoaded->IsAllowColumnRemove());
  EXPECT_FALSE(pLoaded->IsAllowColumnSort());
  EXPECT_TRUE(pLoaded->IsAllowColumnResize());
  EXPECT_FALSE(pLoaded->IsShowItemsInGroups());

  // A store without the keys gives TRUE for all six.
  auto* pPX = new CXTPPropExchangeXMLNode(TRUE, nullptr, L"Header");
  // The header holds FALSE for removing, sorting and ShowItemsInGroups at this point, so TRUE
  // afterwards can only come from the defaults. For ShowItemsInGroups that default differs from a
  // new header's FALSE.
  pLoaded->DoPropExchange(pPX);
  // The exchange object is reference counted: giving up the reference deletes it, not a delete.
  pPX->InternalRelease();
  EXPECT_TRUE(pLoaded->IsAllowColumnRemove());
  EXPECT_TRUE(pLoaded->IsAllowColumnSort());
  EXPECT_TRUE(pLoaded->IsShowItemsInGroups());
}

TEST(ReportHeader, DrawsCellsAFillerAndTheGroupBoxText) {
  HeaderTestFixture f;
  CXTPReportPaintManager* pPaint = f.report.GetPaintManager();
  pPaint->m_clrHeaderControl.SetCustomValue(RGB(10, 200, 30));
  pPaint->m_clrGroupBoxBack.SetCustomValue(RGB(200, 10, 30));
  f.Header()->SetAutoColumnSizing(FALSE);
  // Three cells of 60 end at 180, which leaves 120 pixels of the header area for the filler.
  for (int i = 0; i < 3; i++) f.report.GetColumns()->GetAt(i)->SetWidth(60);
  f.report.ShowGroupBy(TRUE);
  f.Draw();
  const CRect rcHeader = f.report.m_rcHeaderArea;
  const CRect rcBox = f.report.m_rcGroupByArea;
  // The header row: cells up to 180, the filler after them, all in the
  // header colour but the captions and edges.
  EXPECT_GT(f.dib.CountColor({0, rcHeader.top, 300, rcHeader.bottom}, RGB(10, 200, 30)), 300 * 5);
  // Starts 10 pixels past the last cell, so no cell can add to the count.
  EXPECT_GT(f.dib.CountColor({190, rcHeader.top, 300, rcHeader.bottom}, RGB(10, 200, 30)), 50);
  EXPECT_EQ(CRect(120, rcHeader.top, 180, rcHeader.bottom), f.pRegion->m_rcColumn);
  // The group box: its colour, and the empty-box text in a header cell.
  EXPECT_GT(f.dib.CountColor(rcBox, RGB(200, 10, 30)), rcBox.Width() * 4);
  EXPECT_GT(f.dib.CountColor({rcBox.left + 9, rcBox.top + 7, rcBox.right, rcBox.bottom}, RGB(10, 200, 30)), 20);
  EXPECT_EQ(rcHeader.top, rcBox.bottom);
}

TEST(ReportHeader, ScrollColumnsNameTheFirstColumnInTheView) {
  HeaderTestFixture f;
  f.Header()->SetAutoColumnSizing(FALSE);
  for (int i = 0; i < 3; i++) f.report.GetColumns()->GetAt(i)->SetWidth(100);
  f.report.m_nLeftOffset = 150;
  f.Draw();
  const struct {
    int nFrozen;
    CXTPReportColumn *prev, *first, *next;
    // The first index counts from one and among the scrollable columns only. At offset 150 with
    // nothing frozen, Amount is the second of three. With Name frozen over 0 to 99, Amount at -50
    // to 49 is wholly covered, so Region comes first in view, as the second of two, and has no
    // next column.
    int nFirstIndex, nScrollable, nFrozenWidth;
  } cases[] = {
      {0, f.pName, f.pAmount, f.pRegion, 2, 3, 0},
      {1, f.pAmount, f.pRegion, nullptr, 2, 2, 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nFrozen);
    f.report.SetFreezeColumnsCount(c.nFrozen);
    CXTPReportColumn *pPrev = nullptr, *pFirst = nullptr, *pNext = nullptr;
    int nFirstIndex = -1, nScrollable = -1;
    EXPECT_EQ(c.nFrozenWidth, f.Header()->GetScrollColumns(pPrev, pFirst, pNext, nFirstIndex, nScrollable));
    EXPECT_EQ(c.prev, pPrev);
    EXPECT_EQ(c.first, pFirst);
    EXPECT_EQ(c.next, pNext);
    EXPECT_EQ(c.nFirstIndex, nFirstIndex);
    EXPECT_EQ(c.nScrollable, nScrollable);
  }
}

TEST(ReportHeader, FooterCellsFollowTheHeaderCells) {
  HeaderTestFixture f;
  CXTPReportPaintManager* pPaint = f.report.GetPaintManager();
  pPaint->m_clrHeaderControl.SetCustomValue(RGB(10, 200, 30));
  // Blue text on a green background lets the footer text be counted apart from the background.
  pPaint->m_clrCaptionText.SetCustomValue(RGB(0, 0, 255));
  f.pAmount->SetFooterText(L"Total 42");
  f.report.ShowFooter(TRUE);
  f.Draw();
  const CRect rcFooter = f.report.m_rcFooterArea;
  ASSERT_GT(rcFooter.Height(), 0);
  // The footer background, and the text only in Amount's cell.
  EXPECT_GT(f.dib.CountColor(rcFooter, RGB(10, 200, 30)), rcFooter.Width() * 5);
  const CRect rcAmount = f.pAmount->m_rcColumn;
  EXPECT_GT(f.dib.CountColor({rcAmount.left, rcFooter.top, rcAmount.right, rcFooter.bottom}, RGB(0, 0, 255), 60), 10);
  // Stops 2 pixels short of Amount, so its edge cannot disturb the count of zero.
  EXPECT_EQ(0, f.dib.CountColor({0, rcFooter.top, rcAmount.left - 2, rcFooter.bottom}, RGB(0, 0, 255), 60));
}

TEST(ReportHeaderDragWnd, EdgeScrollStepsAndPeriods) {
  const struct {
    int d;
    BOOL columns;
    // The periods fit a falling line with a floor. For rows it is 100 less the distance, but at
    // least 10: 25 gives 75, and 95 gives 10 instead of 5. For columns it is 800 less ten times
    // the distance, but at least 30: 25 gives 550, and both 77 and 200 give 30. The step grows
    // with the distance from 3 to 7.
    int step, period;
  } cases[] = {
      {25, FALSE, 3, 75}, {95, FALSE, 7, 10}, {1, FALSE, 3, 99}, {50, FALSE, 5, 50},
      {25, TRUE, 3, 550}, {77, TRUE, 7, 30}, {200, TRUE, 7, 30},
  };
  for (const auto& c : cases) {
    int nStep = 0, nPeriod = 0;
    CXTPReportHeaderDragWnd::GetScrollStep(c.d, c.columns, nStep, nPeriod);
    EXPECT_EQ(c.step, nStep) << c.d << " " << c.columns;
    EXPECT_EQ(c.period, nPeriod) << c.d << " " << c.columns;
  }
}

TEST(ReportHeaderDragWnd, DropMarkerIsTwoArrows) {
  CXTPReportHeaderDropWnd* pWnd = new CXTPReportHeaderDropWnd(RGB(255, 0, 0));
  ASSERT_TRUE(pWnd->Create(nullptr, 22));
  // The marker is 20 pixels higher than the header height it is given, leaving room for an arrow
  // above and one below.
  EXPECT_EQ(42, pWnd->GetHeight());
  // GetWindowRgn copies into a region that must already exist, so an empty one is made first. It
  // would return ERROR for a window without a region.
  HRGN hRgn = ::CreateRectRgn(0, 0, 0, 0);
  ASSERT_NE(ERROR, ::GetWindowRgn(pWnd->GetSafeHwnd(), hRgn));
  const struct {
    int x, y;
    // The arrows are a narrow shaft around x = 6 and a wider head. In the lower one, x = 10 is
    // inside at y = 37, across the head, but outside at y = 39, where only the shaft is left. The
    // gap between the arrows, at y = 20, belongs to neither.
    BOOL inside;
  } points[] = {{6, 1, TRUE}, {6, 6, TRUE}, {5, 5, TRUE}, {6, 40, TRUE}, {6, 35, TRUE}, {10, 37, TRUE}, {10, 39, FALSE}, {6, 20, FALSE}, {0, 0, FALSE}, {11, 20, FALSE}};
  for (const auto& p : points) {
    EXPECT_EQ(p.inside, ::PtInRegion(hRgn, p.x, p.y) != 0) << p.x << "," << p.y;
  }
  ::DeleteObject(hRgn);
  // Destroying the window deletes the object.
  pWnd->DestroyWindow();
}

}  // namespace
