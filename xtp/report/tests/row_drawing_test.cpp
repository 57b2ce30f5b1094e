// Rows as the control paints them, probed at pixels: selection colours,
// grid lines, the tree glyph and lines, the preview band, the percent bar,
// hyperlinks and cut texts; and what the drawn rectangles answer to hit
// tests.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>

#include "xtp/common/XTPGdiObjectDC.h"
#include "xtp/report/XTPReportColumnOrder.h"
#include "xtp/report/XTPReportHyperlink.h"
#include "xtp/report/XTPReportRecordItemArgs.h"
#include "xtp/report/XTPReportRecordItemPreview.h"
#include "xtp/report/tests/ReportTesting.h"
#include "zel/testing/DibTarget.h"

namespace {

using zel::testing::DibTarget;

// The colours differ clearly from one another, so a probed pixel tells which part of the drawing
// put it there.
constexpr COLORREF kBack = RGB(255, 255, 255);
constexpr COLORREF kText = RGB(0, 0, 128);
constexpr COLORREF kGrid = RGB(0, 160, 0);
constexpr COLORREF kInactive = RGB(200, 200, 0);
constexpr COLORREF kHighlight = RGB(0, 120, 200);

// Three 80-pixel columns, colours of our own, painted into a DIB.
struct DrawFixture : ReportFixture {
  DrawFixture() {
    // Automatic sizing would stretch the columns over the control's width. Switched off, they stay
    // at 80 pixels each and end at 240, which leaves the rest of the 300-pixel bitmap without a
    // column.
    report.GetReportHeader()->SetAutoColumnSizing(FALSE);
    for (int i = 0; i < 3; i++) report.GetColumns()->GetAt(i)->SetWidth(80);
    CXTPReportPaintManager* pm = report.GetPaintManager();
    pm->m_clrControlBack.SetCustomValue(kBack);
    pm->m_clrWindowText.SetCustomValue(kText);
    pm->m_clrSelectedRow.SetCustomValue(kInactive);
    pm->m_clrHighlight.SetCustomValue(kHighlight);
    pm->m_clrHighlightText.SetCustomValue(RGB(255, 255, 255));
    // Two calls, one for each direction of the grid lines.
    pm->SetGridStyle(FALSE, 4);
    pm->SetGridStyle(TRUE, 4);
    pm->SetGridColor(kGrid);
    // A shaded sort column would have a background other than kBack and spoil the pixel checks.
    pm->m_bShadeSortColumn = FALSE;
  }
  // AdjustLayout has to run before Draw, because the row and column rectangles come from the
  // layout. The bitmap starts black, so a pixel in kBack was really painted and not just left
  // alone.
  void Paint() {
    report.AdjustLayout();
    dib.Fill(0xFF000000);
    report.Draw(CDC::FromHandle(dib.dc()));
  }
  // Takes left and right from the column, top and bottom from the row. Ask again after each Paint,
  // since the layout may have moved. Right and bottom are exclusive, so the last pixels of a cell
  // lie at right - 1 and bottom - 1.
  CRect Cell(int nRow, CXTPReportColumn* pColumn) const {
    const CRect rcRow = Rows()->GetAt(nRow)->GetRect();
    return CRect(pColumn->m_rcColumn.left, rcRow.top, pColumn->m_rcColumn.right, rcRow.bottom);
  }
  DibTarget dib{300, 200};
};

TEST(ReportRowDrawing, SelectedRowColours) {
  const struct {
    BOOL bShowWithoutFocus, bHide;
    COLORREF clrCell;
  } cases[] = {
      {FALSE, FALSE, kInactive},   // an unfocused control: the inactive colours
      {TRUE, FALSE, kHighlight},   // shown as if it had the focus
      {FALSE, TRUE, kBack},        // unfocused selection hidden
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.clrCell);
    DrawFixture f;
    f.Add(L"a", 1, L"x");
    f.Add(L"b", 2, L"y");
    f.report.Populate();
    // Selected after Populate, because the rows do not exist before it.
    f.Selection()->Select(f.Rows()->GetAt(1));
    f.report.m_bShowSelectionWithoutFocus = c.bShowWithoutFocus;
    f.report.GetPaintManager()->m_bHideSelection = c.bHide;
    f.Paint();
    const CRect rc = f.Cell(1, f.pRegion);
    // 10 pixels from the right edge is clear of the short text at the left, and 3 below the top is
    // clear of the grid line, so the probe meets plain background.
    EXPECT_EQ(c.clrCell, f.dib.Pixel(rc.right - 10, rc.top + 3));
    const CRect rc0 = f.Cell(0, f.pRegion);
    EXPECT_EQ(kBack, f.dib.Pixel(rc0.right - 10, rc0.top + 3)) << "the other row is not selected";
  }
}

TEST(ReportRowDrawing, GridLinesBelowAndRightOfEachCell) {
  DrawFixture f;
  f.Add(L"a", 1, L"x");
  f.Add(L"b", 2, L"y");
  f.report.Populate();
  // Populate may select a row on its own, as m_bInitialSelectionEnable is on by default. Clearing
  // the selection keeps its colours out of the probed cells.
  f.Selection()->Clear();
  f.Paint();
  const CRect rc = f.Cell(0, f.pAmount);
  // The line takes the last pixel row inside the cell, not the first one of the cell below.
  EXPECT_EQ(kGrid, f.dib.Pixel(rc.left + 20, rc.bottom - 1)) << "horizontal line";
  EXPECT_EQ(kGrid, f.dib.Pixel(rc.right - 1, rc.top + 5)) << "vertical line";
  // One pixel further in is background again, so the lines are a single pixel thick.
  EXPECT_EQ(kBack, f.dib.Pixel(rc.right - 2, rc.top + 5));
  EXPECT_EQ(kBack, f.dib.Pixel(rc.left + 20, rc.bottom - 2));
  // Switched off, the grid leaves the cell's own background.
  f.report.GetPaintManager()->SetGridStyle(FALSE, 0);
  f.report.GetPaintManager()->SetGridStyle(TRUE, 0);
  f.Paint();
  const CRect rc2 = f.Cell(0, f.pAmount);
  EXPECT_EQ(kBack, f.dib.Pixel(rc2.right - 1, rc2.top + 5));
  // Searches the whole bitmap, so a grid line left over anywhere would be found, not just in the
  // probed cell.
  EXPECT_EQ(0, f.dib.CountColor({0, 0, 300, 200}, kGrid));
}

// A parent record with one child, in a tree column.
struct TreeFixture : DrawFixture {
  TreeFixture() {
    report.GetColumns()->SetTreeColumn(pName);
    CXTPReportRecord* pParent = Add(L"p", 1, L"x");
    // Has to be set before Populate: the child gets a row of its own because its parent is
    // expanded.
    pParent->SetExpanded(TRUE);
    pParent->GetChilds()->Add(Make(L"c", 2, L"y"));
    report.Populate();
    Selection()->Clear();
    // Painting here fills in the glyph rectangles, so tests can read m_rcCollapse straight away.
    Paint();
  }
};

TEST(ReportRowDrawing, TreeGlyphAndLines) {
  TreeFixture f;
  ASSERT_EQ(2, f.Rows()->GetCount());
  CXTPReportRow* pParent = f.Rows()->GetAt(0);
  CXTPReportRow* pChild = f.Rows()->GetAt(1);
  const CRect rcGlyph = pParent->m_rcCollapse;
  ASSERT_FALSE(rcGlyph.IsRectEmpty());
  // The glyph has to lie in the tree column's cell, not merely somewhere in the row.
  EXPECT_TRUE(f.Cell(0, f.pName).PtInRect(rcGlyph.CenterPoint()));
  EXPECT_FALSE(f.dib.IsUniform(rcGlyph, kBack)) << "the glyph is drawn";
  EXPECT_TRUE(pChild->m_rcCollapse.IsRectEmpty()) << "a row without children has no glyph";
  // The child's tree line starts one indent into the cell, in the text
  // colour; the parent, at the top level, has none.
  const int x = f.Cell(1, f.pName).left + f.report.GetPaintManager()->m_nTreeIndent;
  const int y = pChild->GetRect().top;
  // The vertical part of the line, near the top of the child's row.
  EXPECT_EQ(kText, f.dib.Pixel(x, y + 2));
  // The branch towards the text, 3 pixels to the right and at half the row's height.
  EXPECT_EQ(kText, f.dib.Pixel(x + 3, y + pChild->GetRect().Height() / 2));
  EXPECT_EQ(kBack, f.dib.Pixel(x, pParent->GetRect().top + 2));

  // Dotted lines leave every other pixel alone.
  f.report.GetPaintManager()->m_treeStructureStyle = 2;
  f.Paint();
  // Two neighbouring pixels have to differ. Which of them is set does not matter, so the test does
  // not depend on where the dots begin.
  EXPECT_NE(f.dib.Pixel(x, y + 1), f.dib.Pixel(x, y + 2));
  f.report.GetPaintManager()->m_treeStructureStyle = 0;
  f.Paint();
  // Style 0 draws no lines, so the pixel that was set with solid lines shows the background.
  EXPECT_EQ(kBack, f.dib.Pixel(x, y + 2));
}

TEST(ReportRowDrawing, AnAncestorWithASiblingBelowCarriesItsLineThroughDeeperRows) {
  // p, its children c1 (with the grandchild g) and then c2 or nothing.
  for (const bool bSibling : {true, false}) {
    SCOPED_TRACE(bSibling ? "c1 has a sibling below" : "c1 is the last child");
    DrawFixture f;
    f.report.GetColumns()->SetTreeColumn(f.pName);
    CXTPReportRecord* pParent = f.Add(L"p", 1, L"x");
    pParent->SetExpanded(TRUE);
    CXTPReportRecord* pChild = pParent->GetChilds()->Add(f.Make(L"c1", 2, L"y"));
    // Both levels have to be expanded. Otherwise the grandchild gets no row, and row 2 would not
    // be the one the checks mean.
    pChild->SetExpanded(TRUE);
    pChild->GetChilds()->Add(f.Make(L"g", 3, L"z"));
    if (bSibling) pParent->GetChilds()->Add(f.Make(L"c2", 4, L"w"));
    f.report.Populate();
    f.Selection()->Clear();
    f.Paint();
    ASSERT_EQ(bSibling ? 4 : 3, f.Rows()->GetCount());
    // The rows run p, c1, g and then c2, so the grandchild is row 2 with or without the sibling.
    CXTPReportRow* pGrand = f.Rows()->GetAt(2);
    const int nIndent = f.report.GetPaintManager()->m_nTreeIndent;
    // The grandchild's own line one indent deeper than its parent's.
    const int x = f.Cell(2, f.pName).left + 2 * nIndent;
    const int y = pGrand->GetRect().top;
    EXPECT_EQ(kText, f.dib.Pixel(x, y + 2));
    // Its parent's line runs on through the row only towards a sibling.
    EXPECT_EQ(bSibling ? kText : kBack, f.dib.Pixel(x - nIndent, y + pGrand->GetRect().Height() - 2));
  }
}

TEST(ReportRowDrawing, HitTestOnTheGlyphReportsTheColumnButNoItem) {
  TreeFixture f;
  CXTPReportRow* pParent = f.Rows()->GetAt(0);
  const struct {
    CPoint pt;
    BOOL bItem;
    CXTPReportColumn* pColumn;
  } cases[] = {
      {pParent->m_rcCollapse.CenterPoint(), FALSE, f.pName},
      {CPoint(f.pName->m_rcColumn.right - 5, pParent->GetRect().top + 5), TRUE, f.pName},
      {CPoint(f.pRegion->m_rcColumn.left + 5, pParent->GetRect().top + 5), TRUE, f.pRegion},
      {CPoint(295, pParent->GetRect().top + 5), FALSE, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pt.x);
    // Reset for each case, so a column reported for an earlier point cannot pass for the answer to
    // this one.
    CXTPReportColumn* pColumn = nullptr;
    CRect rcItem;
    CXTPReportRecordItem* pItem = pParent->HitTest(c.pt, &rcItem, &pColumn);
    EXPECT_EQ(c.pColumn, pColumn);
    // A point on the glyph still names the tree column but yields no item, so a click there can be
    // told apart from a click on the cell's text. The point at x 295 lies beyond the last column
    // and yields neither.
    EXPECT_EQ(c.bItem ? pParent->GetRecord()->GetItem(c.pColumn) : nullptr, pItem);
    if (pItem) {
      EXPECT_TRUE(rcItem.PtInRect(c.pt));
      // HitTest and GetItemRect must agree on the rectangle, including in the tree cell, where the
      // glyph takes part of the space.
      EXPECT_EQ(rcItem, pParent->GetItemRect(pItem));
    }
  }
  // The tree cell's text area starts behind the glyph.
  EXPECT_GT(pParent->GetItemRect(pParent->GetRecord()->GetItem(0)).left, pParent->m_rcCollapse.left);
}

TEST(ReportRowDrawing, PreviewBandUnderTheCells) {
  DrawFixture f;
  constexpr COLORREF kPreview = RGB(220, 0, 0);
  f.report.GetPaintManager()->m_clrPreviewText.SetCustomValue(kPreview);
  // Switched on before Populate, so the rows are laid out with room for the band.
  f.report.GetPaintManager()->EnablePreviewMode(TRUE);
  CXTPReportRecord* pRecord = f.Add(L"a", 1, L"x");
  pRecord->SetPreviewItem(new CXTPReportRecordItemPreview(L"Preview text of the first row"));
  f.Add(L"b", 2, L"y");  // no preview item: no band
  f.report.Populate();
  f.Selection()->Clear();
  f.Paint();
  CXTPReportRow* pRow = f.Rows()->GetAt(0);
  // The row's rectangle includes the band. It is the lowest nPreview pixels, and the cells take
  // what is left above.
  const int nPreview = pRow->m_nPreviewHeight;
  ASSERT_GT(nPreview, 0);
  const CRect rcRow = pRow->GetRect();
  const CRect rcBand(rcRow.left, rcRow.bottom - nPreview, rcRow.right, rcRow.bottom);
  const CRect rcCells(rcRow.left, rcRow.top, rcRow.right, rcRow.bottom - nPreview);
  EXPECT_GT(f.dib.CountColor(rcBand, kPreview, 60), 10);
  // Preview text must stay out of the cell area. Its own colour makes any overlap visible.
  EXPECT_EQ(0, f.dib.CountColor(rcCells, kPreview, 60));
  // Preview mode alone reserves no space: a row without a preview item keeps its plain height.
  EXPECT_EQ(0, f.Rows()->GetAt(1)->m_nPreviewHeight);
  // A point in the band gives the preview item, whichever column lies above it.
  EXPECT_EQ(pRecord->GetItemPreview(), pRow->HitTest(CPoint(rcBand.left + 30, rcBand.top + 2)));
  // A grid line closes the band, none lies between band and cells.
  EXPECT_EQ(kGrid, f.dib.Pixel(rcRow.left + 100, rcRow.bottom - 1));
  EXPECT_NE(kGrid, f.dib.Pixel(rcRow.left + 100, rcCells.bottom - 1));
}

TEST(ReportRowDrawing, PercentBarFollowsTheColumnAlignment) {
  constexpr COLORREF kBar = RGB(0, 200, 100);
  const struct {
    double dValue;
    int nAlign;
    // Left is inclusive, right exclusive. 50 percent of 76 is 38, so the left-aligned bar covers 0
    // to 37. 25 percent is 19, so the right-aligned bar begins at 76 - 19 = 57. Centred, the bar
    // of 38 begins at (76 - 38) / 2 = 19 and ends before 57.
    int nBarLeft, nBarRight;  // in the cell's 76-pixel box, from its left
  } cases[] = {
      {50, DT_LEFT, 0, 38},
      {25, DT_RIGHT, 57, 76},
      {50, DT_CENTER, 19, 57},
      {150, DT_LEFT, 0, 76},  // clamped to a full bar
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dValue);
    DrawFixture f;
    // Built by hand, since the percent item has to sit at index 1, under the amount column.
    CXTPReportRecord* pRecord = new CXTPReportRecord();
    pRecord->AddItem(new CXTPReportRecordItemText(L"a"));
    auto* pPercent = new CXTPReportRecordItemPercentNumber(c.dValue);
    pPercent->SetBarColor(kBar);
    pRecord->AddItem(pPercent);
    pRecord->AddItem(new CXTPReportRecordItemText(L"x"));
    f.report.AddRecord(pRecord);
    f.pAmount->SetAlignment(c.nAlign);
    f.report.Populate();
    f.Selection()->Clear();
    f.Paint();
    const CRect rc = f.Cell(0, f.pAmount);
    // The box is the 80-pixel cell less 2 pixels on each side, which gives the 76 of the table.
    const int nBox = rc.left + 2;
    const int y = rc.bottom - 4;  // below the text
    // A bar that starts at the box's edge has no pixel of the box before it, so that check is left
    // out.
    if (c.nBarLeft > 0) {
      EXPECT_NE(kBar, f.dib.Pixel(nBox + c.nBarLeft - 1, y));
    }
    EXPECT_EQ(kBar, f.dib.Pixel(nBox + c.nBarLeft, y));
    // The right end is exclusive, so the last pixel of the bar is one before it.
    EXPECT_EQ(kBar, f.dib.Pixel(nBox + c.nBarRight - 1, y));
    if (c.nBarRight < 76) {
      EXPECT_NE(kBar, f.dib.Pixel(nBox + c.nBarRight, y));
    }
  }
}

TEST(ReportRowDrawing, HyperlinkColourUnderlineAndHitTest) {
  for (DWORD dwDecoration : {0u, 1u}) {
    SCOPED_TRACE(dwDecoration);
    DrawFixture f;
    // Wide enough for the whole text, so that neither the link nor its rectangle is cut.
    f.pName->SetWidth(200);
    CXTPReportRecord* pRecord = new CXTPReportRecord();
    CXTPReportRecordItem* pItem = new CXTPReportRecordItemText(L"see [url]documents[/url] now");
    pRecord->AddItem(pItem);
    pRecord->AddItem(new CXTPReportRecordItemNumber(1));
    pRecord->AddItem(new CXTPReportRecordItemText(L"x"));
    f.report.AddRecord(pRecord);
    f.report.Populate();
    f.Selection()->Clear();
    f.report.GetPaintManager()->m_pHyperlinkStyle->m_dwTextDecoration = dwDecoration;
    f.Paint();
    ASSERT_EQ(1, pItem->GetHyperlinksCount());
    // Drawing fills in the link's rectangle, so it is read after Paint.
    const CRect rcLink = pItem->GetHyperlinkAt(0)->m_rcHyperSpot;
    ASSERT_GT(rcLink.Width(), 20);
    // Taken from the paint manager's style, so the test follows whatever link colour is set there.
    const COLORREF kLink = f.report.GetPaintManager()->m_pHyperlinkStyle->m_clrTextColor;
    EXPECT_GT(f.dib.CountColor(rcLink, kLink, 40), 10);
    const CRect rcCell = f.Cell(0, f.pName);
    EXPECT_EQ(0, f.dib.CountColor({rcCell.left, rcCell.top, rcLink.left, rcCell.bottom}, kLink, 40))
        << "the text before the link is plain";
    // Counts pixel rows that are link-coloured from end to end. Letters leave gaps between them,
    // so just an underline fills a row completely. The search goes two rows past the rectangle,
    // where the line may fall.
    int nFullRows = 0;
    for (int y = rcLink.top; y < rcLink.bottom + 2; y++)
      nFullRows += f.dib.CountColor({rcLink.left + 1, y, rcLink.right - 1, y + 1}, kLink, 40) ==
                   rcLink.Width() - 2;
    EXPECT_EQ(dwDecoration == 1, nFullRows > 0) << "underlined only with the decoration";
    // The answer is the link's index, so 0 is a hit on the first link and -1 means none.
    EXPECT_EQ(0, pItem->HitTestHyperlink(rcLink.CenterPoint()));
    EXPECT_EQ(-1, pItem->HitTestHyperlink(CPoint(rcLink.left - 3, rcLink.top + 2)));
  }
}

TEST(ReportRowDrawing, CutTextEndsInAnEllipsis) {
  DrawFixture f;
  // 28 wide letters cannot fit into 80 pixels, so the text has to be cut.
  f.Add(L"WWWWWWWWWWWWWWWWWWWWWWWWWWWW", 1, L"x");
  f.report.Populate();
  f.Selection()->Clear();
  f.Paint();
  const CRect rc = f.Cell(0, f.pName);
  // The ink ends inside the cell with dots: short marks on the baseline,
  // not the full height of the letters.
  int nLastInk = -1;
  // Looks at the cell one pixel column at a time and remembers the last with text colour. The
  // column at right - 1 is left out because the vertical grid line is there.
  for (int x = rc.left; x < rc.right - 1; x++)
    if (f.dib.CountColor({x, rc.top + 1, x + 1, rc.bottom - 1}, kText, 60) > 0) nLastInk = x;
  ASSERT_GT(nLastInk, rc.left + 40);
  EXPECT_LT(nLastInk, rc.right - 2);
  // Starts turned inside out, so the first inked row sets both ends.
  int nTop = rc.bottom, nBottom = rc.top;
  for (int y = rc.top; y < rc.bottom; y++)
    if (f.dib.CountColor({nLastInk - 1, y, nLastInk + 1, y + 1}, kText, 60) > 0) {
      nTop = std::min(nTop, y);
      nBottom = std::max(nBottom, y);
    }
  // A difference of at most 3 means a mark no more than 4 pixel rows high, while a capital W would
  // reach much further.
  EXPECT_LE(nBottom - nTop, 3) << "the last mark is a dot";
}

TEST(ReportRowDrawing, WrappedLinkIsNeverSplit) {
  DrawFixture f;
  CXTPReportRecord* pRecord = f.Add(L"x", 1, L"y");
  f.report.Populate();
  CXTPReportRecordItem* pItem = pRecord->GetItem(0);
  CString strText = L"one two [url]link with blanks[/url] end";
  pItem->ParseHyperlinks(strText);
  CXTPReportPaintManager* pm = f.report.GetPaintManager();
  pm->m_bFixedRowHeight = FALSE;
  XTP_REPORTRECORDITEM_DRAWARGS args;
  args.pControl = &f.report;
  args.pRow = f.Rows()->GetAt(0);
  args.pItem = pItem;
  args.pDC = CDC::FromHandle(f.dib.dc());
  args.nTextAlign = DT_WORDBREAK;
  // The text font has to be in the device context before the measuring below, so that the expected
  // sizes fit what is drawn.
  CXTPFontDC font(args.pDC, pm->GetTextFont());
  const int nLinkWidth = pm->GetTextWidth(args.pDC, L"link with blanks");
  const int nLine = args.pDC->GetTextExtent(L" ", 1).cy;
  // The link alone fits into this width, but not behind "one two ". Breaking at a blank inside the
  // link would be the easy way out, and that is what must not happen.
  args.rcItem = CRect(0, 0, nLinkWidth + 20, 100);
  XTP_REPORTRECORDITEM_METRICS* pMetrics = new XTP_REPORTRECORDITEM_METRICS();
  pMetrics->strText = strText;
  f.dib.Fill(0xFFFFFFFF);
  // Called directly, without a row being painted, so the arguments above stand in for what the row
  // would supply.
  pm->DrawItemCaption(&args, pMetrics);
  // The metrics object is reference counted and is released once the drawing is done.
  pMetrics->InternalRelease();
  const CRect rcLink = pItem->GetHyperlinkAt(0)->m_rcHyperSpot;
  // A split link would have a rectangle narrower than its full text.
  EXPECT_EQ(nLinkWidth, rcLink.Width()) << "one piece";
  // The text begins 1 pixel below the top, so the second line starts at 1 plus one line height.
  EXPECT_EQ(1 + nLine, rcLink.top) << "on the second line, below \"one two\"";
}

TEST(ReportRowDrawing, GroupRowsDrawTheirCaptionAndGlyph) {
  DrawFixture f;
  f.Add(L"a", 1, L"North");
  f.Add(L"b", 2, L"South");
  // Grouping has to be set before Populate, which makes the group rows. Row 0 is then the first
  // group and row 1 the record under it.
  f.report.GetColumns()->GetGroupsOrder()->Add(f.pRegion);
  f.report.Populate();
  f.Selection()->Clear();
  f.Paint();
  ASSERT_TRUE(f.Rows()->GetAt(0)->IsGroupRow());
  CXTPReportRow* pGroup = f.Rows()->GetAt(0);
  EXPECT_FALSE(pGroup->m_rcCollapse.IsRectEmpty());
  EXPECT_FALSE(f.dib.IsUniform(pGroup->GetRect(), kBack));
  EXPECT_GT(f.parent.Count(XTP_REPORT_NOTIFY_ITEM_METRICS), 0) << "the owner may change the metrics";
  // The record row under it draws its cells from the group indent on.
  CXTPReportRow* pRecordRow = f.Rows()->GetAt(1);
  // Checked before the cell is read, as a group row has no cells of its own to probe.
  ASSERT_FALSE(pRecordRow->IsGroupRow());
  EXPECT_FALSE(f.dib.IsUniform(f.Cell(1, f.pName), kBack));
}

}  // namespace

namespace {

TEST(ReportRowDrawing, ColumnWithoutItemShowsTheRowNumber) {
  // Neither index names an item of the record: 7 is past its last one and -1 stands for no item at
  // all. The same empty cell must show a number in one case and stay blank in the other.
  for (int nItemIndex : {-1, 7}) {
    SCOPED_TRACE(nItemIndex);
    DrawFixture f;
    CXTPReportColumn* pNumber = f.AddColumn(nItemIndex, L"#");
    // The fourth column spans 240 to 290 and so still fits into the 300-pixel bitmap.
    pNumber->SetWidth(50);
    f.Add(L"a", 1, L"x");
    f.report.Populate();
    f.Selection()->Clear();
    f.Paint();
    // Only the row-number index (-1) fills a cell that has no item.
    CRect rc = f.Cell(0, pNumber);
    // Trims the grid lines at the right and bottom, which would otherwise make an empty cell look
    // drawn on.
    rc.DeflateRect(1, 1, 2, 2);
    // Compares two truth values, so it fails both when the number is missing at -1 and when
    // something is drawn at 7.
    EXPECT_EQ(nItemIndex == -1, !f.dib.IsUniform(rc, kBack));
  }
}

}  // namespace
