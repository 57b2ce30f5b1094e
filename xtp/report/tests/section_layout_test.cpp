// The sections' bands in the rows area, their heights and the vertical
// scrolling arithmetic over rows of known heights.
#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "xtp/common/XTPGdiObjectDC.h"
#include "xtp/report/XTPReportBorder.h"
#include "xtp/report/XTPReportPaintManager.h"
#include "xtp/report/XTPReportRecordItemPreview.h"
#include "xtp/report/tests/ReportTesting.h"

namespace {

// Gives a test rows of known pixel heights: each entry of heights becomes a record whose amount is
// that number, and the paint manager makes the row that high. With {30, 20, 50} the rows start at
// 0, 30 and 50 and end at 100.
struct HeightsFixture : ReportFixture {
  explicit HeightsFixture(const std::vector<int>& heights) {
    report.SetPaintManager(new AmountHeightPaintManager());
    for (size_t i = 0; i < heights.size(); i++) Add(L"r", heights[i], L"x");
    report.Populate();
    // The tests set the section rectangles themselves; a window would lay
    // them out again whenever a scroll bar comes or goes.
    report.DestroyWindow();
  }
  // A null window gives the DC of the whole screen, which stays usable for measuring after the
  // report's own window is gone.
  CClientDC dc{nullptr};
};

// Mode 0 takes the value as pixels, 1 as a percentage of the area, 2 takes the rows' height, 3
// takes what the others leave, and 5 starts from the rows' height and shrinks when the area is too
// small.
TEST(ReportSectionLayout, SectionHeightsByMode) {
  // The area is 301 pixels high, so 50 percent rounds down to 150. In the first mode 5 case the
  // demand is 150 + 100 + 100 = 350, 49 too many, and the body keeps 100 - 49 = 51. In the second
  // the excess of 149 is more than the body's 100 pixels, so it ends at 0.
  const struct {
    const char* name;
    int headerMode, headerValue;
    int bodyMode, bodyValue;
    int footerMode, footerValue;
    BOOL headerShown, footerShown;
    int header, body, footer;  // heights after the layout
  } cases[] = {
      {"defaults: only the body, filling", 2, 0, 3, 0, 2, 0, FALSE, FALSE, 0, 301, 0},
      {"percent 50 of 301", 1, 50, 3, 0, 2, 0, TRUE, FALSE, 150, 151, 0},
      {"fixed header, fill body, fixed footer", 0, 40, 3, 0, 0, 60, TRUE, TRUE, 40, 201, 60},
      {"two fill sections each get all that is left", 3, 0, 3, 0, 0, 100, TRUE, TRUE, 201, 201, 100},
      {"overfull: fill gets nothing", 0, 200, 3, 0, 0, 200, TRUE, TRUE, 200, 0, 200},
      {"mode 5 gives up the whole shortfall", 0, 150, 5, 0, 0, 100, TRUE, TRUE, 150, 51, 100},
      {"mode 5 shrinks to 0 at most", 0, 250, 5, 0, 0, 100, TRUE, TRUE, 250, 0, 100},
      {"unknown mode is 0", 0, 10, 9, 0, 0, 10, TRUE, TRUE, 10, 0, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HeightsFixture f({30, 20, 50});  // body rows: 100 pixels
    CXTPReportSection* pHeader = f.report.GetSectionHeader();
    CXTPReportSection* pBody = f.Body();
    CXTPReportSection* pFooter = f.report.GetSectionFooter();
    // Header and footer start with divider style 1, which takes a pixel when shown; without
    // dividers the bands touch and only the heights count.
    pHeader->m_nDividerStyle = pFooter->m_nDividerStyle = 0;
    pHeader->m_nHeightMode = c.headerMode;
    pHeader->m_nHeight = c.headerValue;
    pBody->m_nHeightMode = c.bodyMode;
    pBody->m_nHeight = c.bodyValue;
    pFooter->m_nHeightMode = c.footerMode;
    pFooter->m_nHeight = c.footerValue;
    pHeader->SetVisible(c.headerShown);
    pFooter->SetVisible(c.footerShown);
    f.report.GetSections()->AdjustLayout(&f.dc, CRect(5, 10, 205, 311));
    EXPECT_EQ(c.header, pHeader->m_rcSection.Height());
    EXPECT_EQ(c.body, pBody->m_rcSection.Height());
    EXPECT_EQ(c.footer, pFooter->m_rcSection.Height());
    // The bands follow each other from the area's top.
    EXPECT_EQ(10, pHeader->m_rcSection.top);
    // This holds even where the heights exceed the area: with two fill sections the header covers
    // 10 to 211, the body 211 to 412 and the footer 412 to 512, past the area's bottom at 311.
    EXPECT_EQ(pHeader->m_rcSection.bottom, pBody->m_rcSection.top);
    EXPECT_EQ(pBody->m_rcSection.bottom, pFooter->m_rcSection.top);
    EXPECT_EQ(5, pBody->m_rcSection.left);
    EXPECT_EQ(205, pBody->m_rcSection.right);
  }
}

TEST(ReportSectionLayout, AutomaticHeightCountsRowsBorderAndDividers) {
  HeightsFixture f({30, 20, 50});
  CXTPReportSection* pBody = f.Body();
  pBody->m_nHeightMode = 2;
  // Only the vertical parts count here: 3 + 4 of margin and 1 + 2 of padding add 10 pixels to the
  // rows' 100.
  pBody->GetBorder()->GetMargin()->Set(0, 3, 0, 4);
  pBody->GetBorder()->GetPadding()->Set(0, 1, 0, 2);
  EXPECT_EQ(100, pBody->GetRowsHeight(&f.dc));
  EXPECT_EQ(110, pBody->GetTotalHeight(&f.dc));

  // Header shown with a thick divider below, footer with a thin one above
  // and a shadow body divider that takes no room.
  CXTPReportSection* pHeader = f.report.GetSectionHeader();
  CXTPReportSection* pFooter = f.report.GetSectionFooter();
  pHeader->SetVisible(TRUE);
  pHeader->m_nHeightMode = 0;
  pHeader->m_nHeight = 20;
  pHeader->m_nDividerStyle = 2;
  pBody->m_nDividerStyle = 4;
  pFooter->SetVisible(TRUE);
  pFooter->m_nHeightMode = 3;
  // Of the 300 pixels the header takes 20, its divider 2, the body 110 and the footer's divider 1,
  // which leaves the filling footer 167.
  f.report.GetSections()->AdjustLayout(&f.dc, CRect(0, 0, 100, 300));
  EXPECT_EQ(CRect(0, 0, 100, 20), pHeader->m_rcSection);
  EXPECT_EQ(CRect(0, 20, 100, 22), pHeader->m_rcDivider);
  EXPECT_EQ(CRect(0, 22, 100, 132), pBody->m_rcSection);
  EXPECT_EQ(CRect(0, 132, 100, 132), pBody->m_rcDivider);
  EXPECT_EQ(CRect(0, 132, 100, 133), pFooter->m_rcDivider);
  EXPECT_EQ(CRect(0, 133, 100, 300), pFooter->m_rcSection);
}

// A position is found from 0 up to and including the total height of 100. Outside that range the
// call returns FALSE but still fills both outputs, with the row count 3 and the total height.
TEST(ReportSectionLayout, RowAtScrollPosAndRowOffset) {
  HeightsFixture f({30, 20, 50});
  const struct {
    int pos;
    BOOL found;
    int row, top;
  } cases[] = {
      {0, TRUE, 0, 0},   {29, TRUE, 0, 0},  {30, TRUE, 0, 0},  // a border is the upper row's
      {31, TRUE, 1, 30}, {50, TRUE, 1, 30}, {51, TRUE, 2, 50},
      {100, TRUE, 2, 50}, {101, FALSE, 3, 100}, {-1, FALSE, 3, 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pos);
    int nRow = -7, nTop = -7;
    EXPECT_EQ(c.found, f.Body()->GetRowAtScrollPos(&f.dc, 100, c.pos, &nRow, &nTop));
    EXPECT_EQ(c.row, nRow);
    EXPECT_EQ(c.top, nTop);
  }
  EXPECT_EQ(0, f.Body()->GetRowOffset(&f.dc, 100, 0));
  EXPECT_EQ(50, f.Body()->GetRowOffset(&f.dc, 100, 2));
  EXPECT_EQ(100, f.Body()->GetRowOffset(&f.dc, 100, 3));
  EXPECT_EQ(-1, f.Body()->GetRowOffset(nullptr, 100, 2));
}

// Only rows that fit whole are counted: 100 pixels hold 30 + 20 + 50 exactly, 99 only the first
// two, 29 none. The count ends at the last row, and a top row of -1 counts from row 0.
TEST(ReportSectionLayout, PageRowCountFromTheTopRow) {
  HeightsFixture f({30, 20, 50, 10, 10});
  CXTPReportSection* pBody = f.Body();
  const struct {
    int height, top, count;
  } cases[] = {
      {100, 0, 3}, {99, 0, 2}, {29, 0, 0}, {70, 1, 2}, {69, 1, 1}, {1000, 2, 3}, {50, -1, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.height << " from " << c.top);
    pBody->m_rcSection = CRect(0, 0, 100, c.height);
    pBody->m_nTopRow = c.top;
    EXPECT_EQ(c.count, pBody->GetPageRowCount(&f.dc));
  }
}

// Row 3 ends at 110, too far for a page of 100 from top 0, while top 1 needs only 80. For row 5,
// 40 + 10 + 10 fits and the next 50 would make 110, hence top 3. TRUE does not mean that the top
// row changed: row 2 returns it with the top still 0.
TEST(ReportSectionLayout, EnsureVisibleByRows) {
  HeightsFixture f({30, 20, 50, 10, 10, 40});
  CXTPReportSection* pBody = f.Body();
  f.report.m_scrollModeV = 1;
  const struct {
    int sectionHeight, top, row;
    BOOL scrolled;
    int newTop;
  } cases[] = {
      {100, 0, 1, FALSE, 0},   // already whole on the page
      {100, 2, 1, TRUE, 1},    // above: becomes the top row
      {100, 0, 2, TRUE, 0},    // rows 0..2 fill the page exactly
      {100, 0, 3, TRUE, 1},    // the smallest top that shows row 3 whole
      {100, 0, 5, TRUE, 3},
      {30, 0, 5, TRUE, 5},     // taller than the page: it is the top
      {1000, 0, 5, FALSE, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "row " << c.row << " page " << c.sectionHeight);
    pBody->m_rcSection = CRect(0, 0, 100, c.sectionHeight);
    pBody->m_nTopRow = c.top;
    EXPECT_EQ(c.scrolled, pBody->EnsureVisible(&f.dc, f.Rows()->GetAt(c.row)));
    EXPECT_EQ(c.newTop, pBody->GetTopRowIndex());
  }
  EXPECT_FALSE(pBody->EnsureVisible(nullptr, f.Rows()->GetAt(0)));
  EXPECT_FALSE(f.report.GetSections()->EnsureVisible(&f.dc, nullptr));
}

// In pixel mode the result is TRUE even for a row already whole on the page. Row 1 from offset 35
// moves the page to the row's start at 30, and as a border belongs to the upper row, the top row
// is then 0.
TEST(ReportSectionLayout, EnsureVisibleByPixelsAndTheTopRowFromTheOffset) {
  HeightsFixture f({30, 20, 50, 10, 10, 40});
  CXTPReportSection* pBody = f.Body();
  f.report.m_scrollModeV = 2;
  pBody->m_rcSection = CRect(0, 0, 100, 60);
  const struct {
    int offset, row, newOffset, topRow;
  } cases[] = {
      {0, 1, 0, 0},      // whole already
      {40, 0, 0, 0},     // above: its top at the page top
      {0, 2, 40, 1},     // below: its bottom at the page bottom (100 - 60)
      {0, 5, 100, 2},    // 160 - 60; offset 100 lies on the border of rows 2 and 3
      {35, 1, 30, 0},    // partly above
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "row " << c.row << " from " << c.offset);
    pBody->SetScrollOffset(c.offset);
    EXPECT_TRUE(pBody->EnsureVisible(&f.dc, f.Rows()->GetAt(c.row)));
    EXPECT_EQ(c.newOffset, pBody->GetScrollOffset());
    EXPECT_EQ(c.topRow, pBody->GetTopRowIndex());
  }
  // Setting the top row moves the offset to that row.
  pBody->SetTopRowIndex(3);
  // The rows above row 3 take 30 + 20 + 50. Reached by EnsureVisible, the same offset names row 2
  // as the top row.
  EXPECT_EQ(100, pBody->GetScrollOffset());
  f.report.m_scrollModeV = 0;
  EXPECT_FALSE(pBody->EnsureVisible(&f.dc, f.Rows()->GetAt(0)));
}

TEST(ReportSectionLayout, RowHeightAddsThePreviewBand) {
  ReportFixture f;
  CXTPReportRecord* pRecord = f.Add(L"a", 1, L"x");
  f.Add(L"b", 2, L"x");
  pRecord->SetPreviewItem(new CXTPReportRecordItemPreview(L"some preview words"));
  f.report.Populate();
  CClientDC dc(&f.report);
  CXTPReportPaintManager* pPaint = f.report.GetPaintManager();
  CXTPReportRow* pWith = f.Rows()->GetAt(0);
  CXTPReportRow* pWithout = f.Rows()->GetAt(1);
  const int nPlain = pWithout->GetHeight(&dc, 300);
  EXPECT_EQ(pPaint->GetRowHeight(&dc, pWith, 300), pWith->GetHeight(&dc, 300));
  EXPECT_FALSE(pWith->IsPreviewVisible());

  pPaint->EnablePreviewMode(TRUE);
  EXPECT_TRUE(pWith->IsPreviewVisible());
  EXPECT_FALSE(pWithout->IsPreviewVisible());
  // Selects the preview font into dc, so that the extent below measures a line of preview text and
  // not one in the font dc had before.
  CXTPFontDC font(&dc, pPaint->GetPreviewFont());
  const int nLine = dc.GetTextExtent(L" ", 1).cy;
  const int nIndents = pPaint->m_rcPreviewIndent.top + pPaint->m_rcPreviewIndent.bottom;
  EXPECT_EQ(nPlain + nLine + nIndents, pWith->GetHeight(&dc, 300));
  EXPECT_EQ(nLine + nIndents, pWith->m_nPreviewHeight);
  // Narrow enough to wrap onto more lines, never past the line limit.
  const int nNarrow = pWith->GetHeight(&dc, 20 + 30);
  EXPECT_GT(nNarrow, nPlain + nLine + nIndents);
  EXPECT_LE(nNarrow, nPlain + pPaint->m_nMaxPreviewLines * nLine + nIndents);
  EXPECT_EQ(nPlain, pWithout->GetHeight(&dc, 300));
}

}  // namespace
