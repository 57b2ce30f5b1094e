// The strip's layout: arrow visibility and enabling, size to fit, the
// scroll correction, EnsureVisible, the multi-row fills, hidden headers,
// measured widths of the fixed and compressed layouts, the client
// rectangle with the static frame, and the colour-style table.
#include <gtest/gtest.h>

#include <windows.h>

#include <numeric>
#include <typeinfo>
#include <vector>

#include "xtp/tabmanager/XTPTabColorSetOffice2003.h"
#include "xtp/tabmanager/XTPTabColorSetOffice2007.h"
#include "xtp/tabmanager/XTPTabColorSetOffice2013.h"
#include "xtp/tabmanager/XTPTabColorSetVisualStudio2003.h"
#include "xtp/tabmanager/XTPTabColorSetVisualStudio2005.h"
#include "xtp/tabmanager/XTPTabColorSetVisualStudio2008.h"
#include "xtp/tabmanager/XTPTabColorSetVisualStudio2010.h"
#include "xtp/tabmanager/XTPTabColorSetVisualStudio2012.h"
#include "xtp/tabmanager/XTPTabColorSetWinNative.h"
#include "xtp/tabmanager/XTPTabManager.h"
#include "xtp/tabmanager/XTPTabPaintManager.h"
#include "xtp/tabmanager/XTPTabPaintManagerColorSet.h"
#include "xtp/tabmanager/XTPTabPaintManagerTheme.h"
#include "xtp/tabmanager/tests/XTPTestTabManager.h"

namespace {

// Collects the lengths in index order. Hidden tabs are included with length 0, so positions in the
// result match item indexes.
std::vector<int> Lengths(const CXTPTabManager& m) {
  std::vector<int> v;
  for (int i = 0; i < m.GetItemCount(); ++i) v.push_back(m.GetItem(i)->GetLength());
  return v;
}

// googletest builds a new fixture for each test, so m starts without tabs and with the test
// appearance, whose tab lengths are set through AddTabsOfLength. Tests that run a table of cases
// make their own manager per case where state left by one case would disturb the next.
class TabLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override { m.UseTestAppearance(); }
  CXTPTabPaintManager* pm() { return m.GetPaintManager(); }
  CXTPTabManagerNavigateButton* Button(int i) { return m.GetNavigateButtons()->GetAt(i); }
  CXTPTestTabManager m;
};

// The header margin takes 2 pixels at the start and 6 at the end, which leaves 392 of 400. Two
// tabs of 100 fit, so the arrows get empty rectangles and the header keeps the full width.
TEST_F(TabLayoutTest, TabsThatFitShowNoArrows) {
  m.AddTabsOfLength({100, 100});
  m.Layout(CRect(0, 0, 400, 200));
  EXPECT_TRUE(Button(0)->GetRect().IsRectEmpty());
  EXPECT_TRUE(Button(1)->GetRect().IsRectEmpty());
  // Tabs start at the header margin, one after the other.
  EXPECT_EQ(m.GetItem(0)->GetRect().left, 2);
  EXPECT_EQ(m.GetItem(1)->GetRect().left, 102);
  EXPECT_EQ(m.GetItem(0)->GetRect().top, 3);
  EXPECT_EQ(m.GetHeaderRect(), CRect(0, 0, 400, m.GetHeaderRect().bottom));
  EXPECT_EQ(Button(0)->GetTooltip(), L"Scroll Left");
  EXPECT_EQ(Button(1)->GetTooltip(), L"Scroll Right");
}

// Five tabs of 100 exceed the 392 usable pixels. The forward arrow ends one pixel before the right
// edge (385 to 399), the back arrow sits directly before it (371 to 385), and the header is cut
// back to 371.
TEST_F(TabLayoutTest, OverflowShowsBothArrowsGreyedAtTheirEnds) {
  m.AddTabsOfLength({100, 100, 100, 100, 100});
  m.Layout(CRect(0, 0, 400, 200));
  // The buttons are 15 high and centred on the header: half of 15 rounds down to 7, so the bottom
  // is nMid + 7 and the top 15 above it.
  int nMid = (m.GetHeaderRect().top + m.GetHeaderRect().bottom) / 2;
  EXPECT_EQ(Button(1)->GetRect(), CRect(385, nMid + 7 - 15, 399, nMid + 7));
  EXPECT_EQ(Button(0)->GetRect(), CRect(371, nMid + 7 - 15, 385, nMid + 7));
  EXPECT_EQ(m.GetHeaderRect().right, 371);
  EXPECT_FALSE(Button(0)->IsEnabled());
  EXPECT_TRUE(Button(1)->IsEnabled());

  // Scrolled too far: the correction leaves no room at the end, so the
  // forward arrow greys.
  m.m_nScrollDelta = -300;
  m.Layout(CRect(0, 0, 400, 200));
  // The usable length is now 371 - 2 - 6 = 363, so the offset cannot go below 363 - 500 = -137,
  // and -300 is pulled back to that. The last tab then ends at 2 + 500 - 137 = 365, the 6-pixel
  // end margin before 371.
  EXPECT_EQ(m.GetScrollOffset(), 363 - 500);
  EXPECT_TRUE(Button(0)->IsEnabled());
  EXPECT_FALSE(Button(1)->IsEnabled());
  EXPECT_EQ(m.GetItem(4)->GetRect().right, 371 - 6);
}

// The tabs need 450 pixels in a control of 300, so the length alone would call for arrows. Size to
// fit removes the overflow and shows them only in the Always mode, multi-row shows none even then,
// and the None mode hides them despite the overflow.
TEST_F(TabLayoutTest, ArrowModesPerLayout) {
  struct Case {
    int nLayout;
    int nMode;
    bool bShown;
  };
  const Case cases[] = {
      {xtpTabLayoutSizeToFit, xtpTabNavigateButtonAutomatic, false},
      {xtpTabLayoutSizeToFit, xtpTabNavigateButtonAlways, true},
      {xtpTabLayoutMultiRow, xtpTabNavigateButtonAutomatic, false},
      {xtpTabLayoutMultiRow, xtpTabNavigateButtonAlways, false},
      {xtpTabLayoutAutoSize, xtpTabNavigateButtonNone, false},
  };
  for (const Case& c : cases) {
    CXTPTestTabManager t;
    t.UseTestAppearance();
    t.AddTabsOfLength({150, 150, 150});
    t.GetPaintManager()->SetLayout(c.nLayout);
    for (int i = 0; i < 2; ++i) t.GetNavigateButtons()->GetAt(i)->SetFlags(c.nMode);
    t.Layout(CRect(0, 0, 300, 200));
    EXPECT_EQ(!t.GetNavigateButtons()->GetAt(0)->GetRect().IsRectEmpty(), c.bShown)
        << c.nLayout << " " << c.nMode;
    EXPECT_EQ(!t.GetNavigateButtons()->GetAt(1)->GetRect().IsRectEmpty(), c.bShown)
        << c.nLayout << " " << c.nMode;
  }
}

// Short tabs keep their length and the longer ones are cut to a common limit. With 40, 100, 200 in
// 240 pixels, the 40 stays and the remaining 200 is shared as 100 and 100. The order of the tabs
// does not change which of them are cut.
TEST_F(TabLayoutTest, SizeToFit) {
  struct Case {
    std::vector<int> lengths;
    int nAvailable;
    std::vector<int> expected;
  };
  const Case cases[] = {
      {{40, 100, 200}, 240, {40, 100, 100}},
      {{200, 40, 100}, 240, {100, 40, 100}},
      {{300}, 60, {60}},
      {{40, 50}, 240, {40, 50}},            // fits: unchanged
      {{50, 50, 50}, 100, {33, 33, 34}},    // the leftover goes to the last equal tab
      {{100, 0, 100}, 100, {50, 0, 50}},    // hidden tabs keep nothing
  };
  for (const Case& c : cases) {
    CXTPTestTabManager t;
    t.UseTestAppearance();
    t.AddTabsOfLength(c.lengths);
    t.GetPaintManager()->SetLayout(xtpTabLayoutSizeToFit);
    // The 8 extra pixels are the header margins, 2 before and 6 after the tabs, so nAvailable is
    // exactly what the tabs can use.
    t.Layout(CRect(0, 0, c.nAvailable + 8, 200));
    EXPECT_EQ(Lengths(t), c.expected) << c.nAvailable;
  }
}

// Layout is called directly only once here; the rectangles read after each selection come from the
// layout that the selection itself sets off.
TEST_F(TabLayoutTest, EnsureVisibleScrollsTheTabInside) {
  m.AddTabsOfLength({100, 100, 100, 100, 100});
  m.m_bLayoutOnReposition = TRUE;
  m.Layout(CRect(0, 0, 400, 200));
  m.SetSelectedItem(m.GetItem(4));
  // Unscrolled, tab 4 spans 402 to 502 and the header ends at 371. The overrun of 131 plus a gap
  // of 2 gives -133, which puts the tab's right edge at 369.
  EXPECT_EQ(m.GetScrollOffset(), -(502 - 371) - 2);
  EXPECT_EQ(m.GetItem(4)->GetRect().right, m.GetHeaderRect().right - 2);
  m.SetSelectedItem(m.GetItem(0));
  EXPECT_EQ(m.GetScrollOffset(), 0);
  EXPECT_EQ(m.GetItem(0)->GetRect().left, 2);

  // Size to fit never scrolls.
  CXTPTestTabManager t;
  t.UseTestAppearance();
  t.AddTabsOfLength({100, 100, 100, 100, 100});
  t.GetPaintManager()->SetLayout(xtpTabLayoutSizeToFit);
  t.Layout(CRect(0, 0, 400, 200));
  // A size-to-fit layout leaves no tab outside the header, so the rectangle is moved out by hand.
  // EnsureVisible must still leave the offset at 0.
  t.GetItem(4)->m_rcItem.SetRect(500, 3, 600, 20);
  t.GetPaintManager()->EnsureVisible(&t, t.GetItem(4));
  EXPECT_EQ(t.GetScrollOffset(), 0);
}

// The strip is first laid out with its buttons showing and only then hidden. This proves that the
// second layout clears rectangles left from the first one, which would otherwise still be hit or
// drawn.
TEST_F(TabLayoutTest, HiddenHeaderLeavesEverythingEmpty) {
  m.SetCloseButtonMode(xtpTabNavigateButtonAlways);
  m.AddTabsOfLength({100, 100, 100, 100, 100});
  m.Layout(CRect(0, 0, 400, 200));
  ASSERT_FALSE(Button(1)->GetRect().IsRectEmpty());
  pm()->m_bShowTabs = FALSE;
  m.Layout(CRect(0, 0, 400, 200));
  EXPECT_TRUE(m.GetHeaderRect().IsRectEmpty());
  for (int i = 0; i < m.GetItemCount(); ++i) {
    EXPECT_TRUE(m.GetItem(i)->GetRect().IsRectEmpty());
    EXPECT_TRUE(m.GetItem(i)->GetNavigateButtons()->GetAt(0)->GetRect().IsRectEmpty());
  }
  // The strip's own buttons: both arrows and the close button.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Button(i)->GetRect().IsRectEmpty());
  EXPECT_EQ(pm()->GetAppearanceSet()->GetHeaderThickness(&m), 0);
  // With a header thickness of 0 the client area is the whole control rectangle, unchanged even
  // when it does not start at the origin.
  EXPECT_EQ(pm()->GetAppearanceSet()->GetClientRect(CRect(5, 6, 70, 80), &m), CRect(5, 6, 70, 80));
}

// The pairs are first and last item index, both inclusive. The position in the vector is the row
// number, and row 0 is the one next to the client area.
struct MultiRowCase {
  bool bGreedy;
  int nSelected;
  std::vector<std::pair<int, int>> rows;  // row table after the layout
};

// Two tabs of 100 fit into 292 and a third does not, so one row holds a single tab. The greedy
// fill leaves tab 0 alone in row 0; the other fill takes pairs from the first tab on and leaves
// tab 4 alone in row 0. If the selected tab is in another row, that row changes places with row 0:
// with tab 3 selected, {3, 4} and {0, 0} are exchanged and {1, 2} stays.
TEST_F(TabLayoutTest, MultiRowFills) {
  // Five tabs of 100 in 292 pixels take three rows.
  const MultiRowCase cases[] = {
      {true, -1, {{0, 0}, {1, 2}, {3, 4}}},
      {false, -1, {{4, 4}, {2, 3}, {0, 1}}},
      {true, 3, {{3, 4}, {1, 2}, {0, 0}}},   // the selected row next to the client
      {false, 0, {{0, 1}, {2, 3}, {4, 4}}},
  };
  for (const MultiRowCase& c : cases) {
    CXTPTestTabManager t;
    t.UseTestAppearance();
    t.AddTabsOfLength({100, 100, 100, 100, 100});
    t.GetPaintManager()->SetLayout(xtpTabLayoutMultiRow);
    t.GetPaintManager()->m_bMultiRowGreedy = c.bGreedy;
    // The layout uses the selection to choose row 0, so it has to be set before Layout.
    if (c.nSelected >= 0) t.m_pSelected = t.GetItem(c.nSelected);
    t.Layout(CRect(0, 0, 300, 200));
    CXTPTabManagerRows* pRows = t.GetRows();
    ASSERT_EQ(pRows->GetCount(), 3) << c.bGreedy;
    std::vector<std::pair<int, int>> rows;
    for (int r = 0; r < 3; ++r) rows.emplace_back((*pRows)[r].nFirstItem, (*pRows)[r].nLastItem);
    EXPECT_EQ(rows, c.rows) << c.bGreedy << " " << c.nSelected;
    int h = t.GetPaintManager()->GetAppearanceSet()->GetButtonHeight(&t);
    for (int r = 0; r < 3; ++r) {
      int nRowLength = 0;
      for (int i = rows[r].first; i <= rows[r].second; ++i) {
        CXTPTabManagerItem* pItem = t.GetItem(i);
        EXPECT_EQ(pItem->m_nItemRow, r);
        // The lengths are summed after stretching: a lone tab grows from 100 to 292, and a pair
        // shares the same 292.
        nRowLength += pItem->GetLength();
        // Row 0 lies lowest, next to the client area; rows overlap by 2.
        EXPECT_EQ(pItem->GetRect().top, 3 + (2 - r) * (h - 2)) << i;
      }
      // Even rows: every row spans the whole usable length.
      EXPECT_EQ(nRowLength, 292) << c.bGreedy << " row " << r;
    }
    EXPECT_EQ(t.GetItem(rows[0].first)->GetRect().left, 2);
  }
}

// A tab of 500 is longer than the 292 available but still gets a row. The hidden tabs have length
// 0 and join that row instead of opening new ones, so its last item is 2.
TEST_F(TabLayoutTest, MultiRowLongTabAndHiddenTabsMakeOneRow) {
  m.AddTabsOfLength({500, 0, 0});
  pm()->SetLayout(xtpTabLayoutMultiRow);
  m.Layout(CRect(0, 0, 300, 200));
  ASSERT_EQ(m.GetRowCount(), 1);
  EXPECT_EQ((*m.GetRows())[0].nLastItem, 2);
}

// Without justification the tabs are still broken into three rows, but none is stretched to fill
// its row.
TEST_F(TabLayoutTest, MultiRowWithoutEvenRowsKeepsLengths) {
  m.AddTabsOfLength({100, 100, 100, 100, 100});
  pm()->SetLayout(xtpTabLayoutMultiRow);
  pm()->m_bMultiRowJustified = FALSE;
  m.Layout(CRect(0, 0, 300, 200));
  EXPECT_EQ(m.GetRowCount(), 3);
  EXPECT_EQ(Lengths(m), (std::vector<int>{100, 100, 100, 100, 100}));
}

TEST_F(TabLayoutTest, GreedyFillStaysQuickOnManyTabs) {
  // Alternating lengths that make naive backtracking explode.
  std::vector<int> lengths;
  for (int i = 0; i < 400; ++i) lengths.push_back(i % 3 == 0 ? 97 : 31 + i % 7);
  m.AddTabsOfLength(lengths);
  pm()->SetLayout(xtpTabLayoutMultiRow);
  // Only the layout is timed. The tick counts are unsigned, so their difference stays right even
  // if the counter wraps in between.
  DWORD dwStart = ::GetTickCount();
  m.Layout(CRect(0, 0, 700, 2000));
  EXPECT_LT(::GetTickCount() - dwStart, 2000u);
  int nPlaced = 0;
  for (int r = 0; r < m.GetRowCount(); ++r)
    nPlaced += (*m.GetRows())[r].nLastItem - (*m.GetRows())[r].nFirstItem + 1;
  // Both ends of a row are inclusive, hence the + 1 above. The sum must come to all 400 tabs.
  EXPECT_EQ(nPlaced, 400);
}

// A rotated tab takes the button height h along the strip and its own length across it. The header
// is therefore as tall as the longest tab plus the 3-pixel margin, 83 here. Shorter tabs are
// aligned at the bottom, next to the client area, and the items' length is 2 * h rather than 60 +
// 80.
TEST_F(TabLayoutTest, RotatedTabsStandAcrossTheStrip) {
  m.AddTabsOfLength({60, 80});
  pm()->SetLayout(xtpTabLayoutRotated);
  m.Layout(CRect(0, 0, 400, 200));
  int h = pm()->GetAppearanceSet()->GetButtonHeight(&m);
  CRect hdr = m.GetHeaderRect();
  EXPECT_EQ(hdr.Height(), 3 + 80);
  EXPECT_EQ(m.GetItem(0)->GetRect(), CRect(2, hdr.bottom - 60, 2 + h, hdr.bottom));
  EXPECT_EQ(m.GetItem(1)->GetRect(), CRect(2 + h, hdr.bottom - 80, 2 + 2 * h, hdr.bottom));
  EXPECT_EQ(m.GetItemsLength(), 2 * h);
}

// The margins follow the position: 2 pixels along the strip before the first tab and 3 between the
// tab and the control's outer edge. On the right that gives 400 - 3 = 397 as the tab's right edge
// and 2 as its top.
TEST_F(TabLayoutTest, SidePositionsPlaceTheBand) {
  struct Case {
    int nPosition;
    CRect expected;  // of the first tab, in a 400 × 200 control
  };
  m.AddTabsOfLength({50});
  // Measured while the strip is at its initial position and used for all four, so the band must
  // have the same thickness on every side.
  int h = pm()->GetAppearanceSet()->GetButtonHeight(&m);
  const Case cases[] = {
      {xtpTabPositionTop, CRect(2, 3, 52, 3 + h)},
      {xtpTabPositionBottom, CRect(2, 200 - 3 - h, 52, 197)},
      {xtpTabPositionLeft, CRect(3, 2, 3 + h, 52)},
      {xtpTabPositionRight, CRect(400 - 3 - h, 2, 397, 52)},
  };
  for (const Case& c : cases) {
    pm()->SetPosition(c.nPosition);
    m.Layout(CRect(0, 0, 400, 200));
    EXPECT_EQ(m.GetItem(0)->GetRect(), c.expected) << c.nPosition;
  }
}

// With FALSE as the last argument DrawSingleButtonIconAndText returns the length a tab needs, and
// the rectangle can be empty.
TEST(TabMeasureTest, FixedAndCompressedWidths) {
  CXTPTestTabManager m;
  CXTPTabPaintManager* pm = m.GetPaintManager();
  m.AddTabs(3);
  m.GetItem(2)->SetCaption(L"A much longer caption");
  m.SetIconColor(0, RGB(255, 0, 0));
  for (int i = 0; i < 3; ++i) m.GetItem(i)->SetImageIndex(0);
  CXTPTestScreenDC dc;

  pm->SetLayout(xtpTabLayoutFixed);
  pm->m_rcButtonMargin.SetRect(2, 0, 3, 0);
  // The fixed width of 70 plus the button margins 2 and 3. The limits below apply to this sum: a
  // maximum of 60 cuts it to 60 and a minimum of 90 raises it to 90, while 0 switches a limit off.
  EXPECT_EQ(pm->DrawSingleButtonIconAndText(&dc, m.GetItem(0), CRect(), FALSE), 75);
  pm->m_nMaxTabWidth = 60;
  EXPECT_EQ(pm->DrawSingleButtonIconAndText(&dc, m.GetItem(0), CRect(), FALSE), 60);
  pm->m_nMaxTabWidth = 0;
  pm->m_nMinTabWidth = 90;
  EXPECT_EQ(pm->DrawSingleButtonIconAndText(&dc, m.GetItem(0), CRect(), FALSE), 90);
  pm->m_nMinTabWidth = 0;
  // The margins are cleared again, since they would add to the compressed widths as well.
  pm->m_rcButtonMargin.SetRect(0, 0, 0, 0);

  pm->SetLayout(xtpTabLayoutCompressed);
  m.m_pSelected = m.GetItem(0);
  // An unselected tab of a compressed strip has room for its 16-pixel icon and 8 pixels more, but
  // not for its caption.
  EXPECT_EQ(pm->DrawSingleButtonIconAndText(&dc, m.GetItem(1), CRect(), FALSE), 24);
  int nSelected = pm->DrawSingleButtonIconAndText(&dc, m.GetItem(0), CRect(), FALSE);
  // Switching to the auto-size layout gives the natural length of the longest tab. The selected
  // compressed tab must match it although its own caption is shorter.
  pm->SetLayout(xtpTabLayoutAutoSize);
  int nLongest = pm->DrawSingleButtonIconAndText(&dc, m.GetItem(2), CRect(), FALSE);
  EXPECT_EQ(nSelected, nLongest);
  // The icon, the text padding of 6 on both sides and at least 40 pixels of caption.
  EXPECT_EQ(nLongest > 16 + 12 + 40, true) << nLongest;
}

// The selected tab of a compressed strip is as long as the widest caption in
// its own font: with bold selected tabs, every caption measured bold.
TEST(TabMeasureTest, CompressedSelectedTabMeasuresEveryCaptionInItsFont) {
  CXTPTestTabManager m;
  CXTPTabPaintManager* pm = m.GetPaintManager();
  m.AddTabs(3);
  m.GetItem(2)->SetCaption(L"A much longer caption");
  CXTPTestScreenDC dc;
  pm->m_bBoldSelected = TRUE;
  // The same caption is measured twice, first with another tab selected and so in the normal font,
  // then selected and so in bold.
  m.m_pSelected = m.GetItem(1);
  const int nLongestNormal = pm->DrawSingleButtonIconAndText(&dc, m.GetItem(2), CRect(), FALSE);
  m.m_pSelected = m.GetItem(2);
  const int nLongestBold = pm->DrawSingleButtonIconAndText(&dc, m.GetItem(2), CRect(), FALSE);
  // If both fonts gave the same width, the last check could not tell which of them was used.
  ASSERT_GT(nLongestBold, nLongestNormal) << "the bold font must be wider here";

  pm->SetLayout(xtpTabLayoutCompressed);
  m.m_pSelected = m.GetItem(0);
  EXPECT_EQ(pm->DrawSingleButtonIconAndText(&dc, m.GetItem(0), CRect(), FALSE), nLongestBold);
}

// In the automatic mode only the selected tab carries a close button. It adds the button width of
// 14 and a gap of 3; the difference shows just this as long as both captions are equally wide.
TEST(TabMeasureTest, CloseButtonsAddLengthOnlyWhenShown) {
  CXTPTestTabManager m;
  m.SetCloseButtonMode(xtpTabNavigateButtonAutomatic);
  m.AddTabs(2);
  CXTPTestScreenDC dc;
  CXTPTabPaintManager* pm = m.GetPaintManager();
  m.m_pSelected = m.GetItem(0);
  int nWith = pm->DrawSingleButtonIconAndText(&dc, m.GetItem(0), CRect(), FALSE);
  int nWithout = pm->DrawSingleButtonIconAndText(&dc, m.GetItem(1), CRect(), FALSE);
  EXPECT_EQ(nWith - nWithout, 14 + 3);
}

// A negative height is a character height, and vertical fonts are not made smaller than 11: -9
// becomes -11 and -14 stays. Zero and positive heights pass through unchanged, and the horizontal
// font is never adjusted.
TEST(TabPaintManagerTest, VerticalFontHeights) {
  struct Case {
    LONG nHeight;
    LONG nVertical;
  };
  const Case cases[] = {{-9, -11}, {-1, -11}, {-10, -11}, {-11, -11}, {-14, -14}, {9, 9}, {0, 0}};
  CXTPTestTabManager m;
  CXTPTabPaintManager* pm = m.GetPaintManager();
  for (const Case& c : cases) {
    // The weight is left at 0, so the FW_NORMAL and FW_BOLD found below are set by the paint
    // manager and not taken from this structure.
    LOGFONT lf = {};
    lf.lfHeight = c.nHeight;
    lstrcpyW(lf.lfFaceName, L"Arial");
    pm->SetFontIndirect(&lf);
    LOGFONT normal = {}, vertical = {}, verticalBold = {};
    pm->GetFont()->GetLogFont(&normal);
    pm->GetVerticalFont()->GetLogFont(&vertical);
    pm->GetVerticalBoldFont()->GetLogFont(&verticalBold);
    EXPECT_EQ(normal.lfHeight, c.nHeight);
    EXPECT_EQ(vertical.lfHeight, c.nVertical) << c.nHeight;
    // Escapement counts tenths of a degree counterclockwise, so 2700 makes the text run from top
    // to bottom and 900 from bottom to top.
    EXPECT_EQ(vertical.lfEscapement, 2700);
    EXPECT_EQ(vertical.lfOrientation, 900);
    EXPECT_EQ(vertical.lfWeight, FW_NORMAL);
    EXPECT_EQ(verticalBold.lfWeight, FW_BOLD);
  }
  pm->m_bVerticalTextTopToBottom = FALSE;
  // Both flags are set before SetFontIndirect, which makes the fonts that are read back below.
  pm->m_bBoldNormal = TRUE;
  LOGFONT lf = {};
  lf.lfHeight = -12;
  pm->SetFontIndirect(&lf);
  LOGFONT normal = {}, vertical = {};
  pm->GetFont()->GetLogFont(&normal);
  pm->GetVerticalFont()->GetLogFont(&vertical);
  EXPECT_EQ(vertical.lfEscapement, 900);
  EXPECT_EQ(normal.lfWeight, FW_BOLD);
  EXPECT_EQ(vertical.lfWeight, FW_BOLD);
}

TEST(TabPaintManagerTest, RefreshMetricsTakesTheSystemFontOnlyWhenAsked) {
  CXTPTestTabManager m;
  CXTPTabPaintManager* pm = m.GetPaintManager();
  LOGFONT lf = {};
  // An unusual height that serves as a marker: it shows whether RefreshMetrics kept the font or
  // replaced it.
  lf.lfHeight = -37;
  pm->SetFontIndirect(&lf);
  pm->m_bUseStandardFont = FALSE;
  pm->RefreshMetrics();
  LOGFONT now = {};
  pm->GetFont()->GetLogFont(&now);
  EXPECT_EQ(now.lfHeight, -37);
  pm->m_bUseStandardFont = TRUE;
  pm->RefreshMetrics();
  pm->GetFont()->GetLogFont(&now);
  EXPECT_NE(now.lfHeight, -37);
}

// The frame takes 1 pixel on the side of the strip, here the left, and 2 on each of the others.
// The header's own thickness plays no part in this step.
TEST(TabPaintManagerTest, StaticFrameShrinksTheClient) {
  CXTPTestTabManager m;
  CXTPTabPaintManager* pm = m.GetPaintManager();
  pm->m_bStaticFrame = TRUE;
  pm->SetPosition(xtpTabPositionLeft);
  CRect rc(0, 0, 100, 100);
  pm->AdjustClientRect(&m, rc);
  EXPECT_EQ(rc, CRect(1, 2, 98, 98));
}

// The margins are given as for a top strip and turned with the position. The first and third
// always run along the strip, the second faces the outer edge and the fourth the client area. On
// the right strip, 4 goes to the left side (100 - 4 = 96) and 2 to the right (200 + 2 = 202). Four
// different numbers make any mix-up visible.
TEST(TabPaintManagerTest, InflateRectForPositionTurnsTheMargins) {
  struct Case {
    int nPosition;
    CRect expected;
  };
  const Case cases[] = {{xtpTabPositionTop, CRect(99, 98, 203, 204)},
                        {xtpTabPositionLeft, CRect(98, 99, 204, 203)},
                        {xtpTabPositionBottom, CRect(99, 96, 203, 202)},
                        {xtpTabPositionRight, CRect(96, 99, 202, 203)}};
  for (const Case& c : cases) {
    CRect rc(100, 100, 200, 200);
    CXTPTabPaintManager::InflateRectForPosition(rc, c.nPosition, CRect(1, 2, 3, 4));
    EXPECT_EQ(rc, c.expected) << c.nPosition;
  }
}

// The styles are powers of two but are matched as whole values, not as flags: 3 is not a mix of 1
// and 2 and gives the default set.
TEST(TabPaintManagerTest, EveryColourStyleMakesItsSet) {
  CXTPTestTabManager m;
  CXTPTabPaintManager* pm = m.GetPaintManager();
  EXPECT_EQ(pm->GetColor(), 1);
  struct Case {
    int nStyle;
    // A reference, because type_info cannot be copied; the object that typeid refers to lasts
    // until the program ends.
    const std::type_info& type;
  };
  const Case cases[] = {
      {1, typeid(CXTPTabColorSetDefault)},
      {2, typeid(CColorSetVisualStudio2003)},
      {4, typeid(CXTPTabColorSetOffice2003)},
      {8, typeid(CColorSetWinNative)},
      {16, typeid(CColorSetVisualStudio2005)},
      {32, typeid(CXTPTabColorSetOffice2007)},
      {64, typeid(CXTPTabColorSetVisualStudio2008)},
      {128, typeid(CXTPTabColorSetOffice2007Access)},
      {256, typeid(CXTPTabColorSetVisualStudio2010)},
      {512, typeid(CXTPTabColorSetVisualStudio2012)},
      {1024, typeid(CXTPTabColorSetVisualStudio2012Dark)},
      {2048, typeid(CXTPTabColorSetOffice2013)},
      // Unlisted values make the default set.
      {3, typeid(CXTPTabColorSetDefault)},
      {0, typeid(CXTPTabColorSetDefault)},
      {-7, typeid(CXTPTabColorSetDefault)},
      {4096, typeid(CXTPTabColorSetDefault)},
  };
  for (const Case& c : cases) {
    CXTPTabPaintManagerColorSet* p = pm->SetColorStyle(c.nStyle);
    ASSERT_NE(p, nullptr) << c.nStyle;
    // The style number is kept as given even when it is unlisted and the default set was made for
    // it.
    EXPECT_EQ(pm->GetColor(), c.nStyle);
    EXPECT_EQ(p, pm->GetColorSet());
    // typeid on the dereferenced pointer yields the class of the object itself, so a set derived
    // from the expected class would not pass.
    EXPECT_EQ(typeid(*p), c.type) << c.nStyle;
    EXPECT_EQ(p->GetPaintManager(), pm);
  }
}

// Several numbers in the other tests rest on these defaults: the header margin behind 392 and 292
// usable pixels, the row margin behind the overlap of 2, the 14 × 15 buttons, and the fixed width
// of 70. Changing one here means working those out again.
TEST(TabPaintManagerTest, Defaults) {
  CXTPTestTabManager m;
  CXTPTabPaintManager* pm = m.GetPaintManager();
  EXPECT_EQ(pm->m_rcButtonTextPadding, CRect(6, 0, 6, 0));
  EXPECT_EQ(pm->m_szIcon, CSize(16, 16));
  EXPECT_EQ(pm->m_szNavigateButton, CSize(14, 15));
  EXPECT_EQ(pm->m_nFixedTabWidth, 70);
  EXPECT_EQ(pm->m_toolBehaviour, 2);
  EXPECT_EQ(pm->m_nDrawTextFormat, static_cast<UINT>(DT_VCENTER));
  EXPECT_TRUE(pm->m_bSelectOnButtonDown && pm->m_bClipHeader && pm->m_bMultiRowGreedy);
  EXPECT_TRUE(pm->m_bMultiRowJustified && pm->m_bShowIcons && pm->m_bFillBackground);
  EXPECT_FALSE(pm->m_bHotTracking || pm->m_bStaticFrame || pm->m_bBoldSelected);
  EXPECT_EQ(pm->GetAppearanceSet()->GetHeaderMargin(), CRect(2, 3, 6, 0));
  EXPECT_EQ(pm->GetAppearanceSet()->m_nRowMargin, -2);
  EXPECT_GE(pm->GetAppearanceSet()->GetRowHeight(), 18);
  EXPECT_EQ(pm->GetAppearanceSet()->GetPaintManager(), pm);
}

}  // namespace
