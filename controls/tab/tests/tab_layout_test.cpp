// The Tab control's tabs and rows without windows: measuring rules on given
// extents, single-line and multi-line layout with given tab sizes, the
// front row, hit tests with close boxes, selection, visibility, removal and
// handles.
#include <gtest/gtest.h>
#include <windows.h>

#include <set>
#include <string>
#include <vector>

#include "controls/tab/ZELTabManager.h"

namespace {

// A manager of tabs of the given widths (all 20 high) on a strip, laid out
// with nothing selected unless nSelected names a tab.
void Fill(CTabManager& m, const std::vector<int>& widths, int nStrip, BOOL bSingle,
          int nSelected = -1) {
  m.m_nWidth = nStrip;
  m.SetSingleLine(bSingle);
  for (int w : widths) {
    const int i = m.AddTab();
    m.GetTab(i)->m_nWidth = w;
    m.GetTab(i)->m_nHeight = 20;
  }
  m.SelectTab(-1);
  m.m_nSelected = nSelected;
  m.RecalcLayout();
}

std::vector<int> RowSizes(const CTabManager& m) {
  std::vector<int> sizes;
  for (int r = 0; r < m.GetRowCount(); ++r) sizes.push_back(m.GetRow(r)->GetCount());
  return sizes;
}

std::string Rect(const CRect& rc) {
  return std::to_string(rc.left) + "," + std::to_string(rc.top) + "," + std::to_string(rc.right) +
         "," + std::to_string(rc.bottom);
}

// What holds after every full layout: each visible tab in exactly one row
// and knowing it, hidden ones in none, no empty row, one inflated tab at most.
std::string CheckInvariants(const CTabManager& m) {
  std::set<const CTab*> seen;
  for (int r = 0; r < m.GetRowCount(); ++r) {
    const CTabRow* pRow = m.GetRow(r);
    if (pRow->GetCount() == 0 && m.GetRowCount() > 1) return "row " + std::to_string(r) + " empty";
    for (int p = 0; p < pRow->GetCount(); ++p) {
      const CTab* pTab = pRow->GetAt(p);
      if (!seen.insert(pTab).second) return "a tab stands in two places";
      if (pTab->m_nRow != r || pTab->m_nRowPos != p) return "a tab does not know its place";
      if (!pTab->m_bVisible) return "a hidden tab in a row";
    }
  }
  for (int i = 0; i < m.GetCount(); ++i) {
    const CTab* pTab = m.GetTab(i);
    if (pTab->m_bVisible && !seen.count(pTab)) return "visible tab " + std::to_string(i) + " unplaced";
    if (!pTab->m_bVisible && pTab->m_nRow != -1) return "a hidden tab keeps a row";
  }
  return "";
}

TEST(TabMeasure, WidthAndHeightFollowCaptionImageAndCloseButton) {
  struct Case {
    int captionW, captionH, imageW, imageH;
    BOOL close;
    int width, height;
  };
  const Case cases[] = {
      {-1, -1, -1, -1, FALSE, 50, 20},  // nothing at all
      {-1, -1, -1, -1, TRUE, 29, 21},   // only the close button
      {30, 13, -1, -1, FALSE, 43, 18},  // caption
      {30, 13, -1, -1, TRUE, 59, 21},   // caption and close button
      {-1, -1, 16, 24, FALSE, 29, 29},  // image
      {30, 13, 16, 24, TRUE, 78, 29},   // all three: the wider gap
      {30, 13, 16, 10, FALSE, 59, 18},  // caption and image
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CTab::MeasureWidth(c.captionW, c.imageW, c.close), c.width) << c.captionW << c.imageW;
    EXPECT_EQ(CTab::MeasureHeight(c.captionH, c.imageH, c.close), c.height)
        << c.captionH << c.imageH;
  }
}

TEST(TabLayout, SingleLineRowPlacesTabsOnePixelApart) {
  CTabManager m;
  Fill(m, {40, 50, 60}, 400, TRUE);
  EXPECT_EQ(Rect(m.GetTab(0)->m_rect), "2,2,42,22");
  EXPECT_EQ(Rect(m.GetTab(1)->m_rect), "43,2,93,22");
  EXPECT_EQ(Rect(m.GetTab(2)->m_rect), "94,2,154,22");
  EXPECT_EQ(m.m_nTotalHeight, 20);

  // Selected: inflated by 2; the next tab does not move, whether the row was
  // laid out with the selection or selected afterwards.
  CTabManager laidOut;
  Fill(laidOut, {40, 50, 60}, 400, TRUE, 1);
  m.SelectTab(1);
  for (CTabManager* p : {&m, &laidOut}) {
    EXPECT_EQ(Rect(p->GetTab(1)->m_rect), "41,0,95,24");
    EXPECT_EQ(Rect(p->GetTab(2)->m_rect), "94,2,154,22");
    EXPECT_EQ(Rect(p->GetTab(0)->m_rect), "2,2,42,22");
  }
  // A taller tab added later raises the whole row.
  const int i = laidOut.AddTab();
  laidOut.GetTab(i)->m_nHeight = 30;
  laidOut.m_arrRows[0]->RemoveTab(i, 400);
  laidOut.m_arrRows[0]->AddTab(laidOut.GetTab(i), 400, TRUE, FALSE);
  EXPECT_EQ(laidOut.GetTab(0)->m_rect.bottom, 32);
  EXPECT_EQ(laidOut.GetTab(1)->m_rect.bottom, 34);
}

TEST(TabLayout, SevenTabsOfAHundredInThreeHundredMakeFourStretchedRows) {
  CTabManager m;
  Fill(m, std::vector<int>(7, 100), 300, FALSE);
  EXPECT_EQ(RowSizes(m), (std::vector<int>{2, 2, 2, 1}));
  for (int i = 0; i < 6; ++i) EXPECT_EQ(m.GetTab(i)->m_rect.Width(), 147) << i;
  EXPECT_EQ(Rect(m.GetTab(1)->m_rect), "150,2,297,22");
  EXPECT_EQ(m.GetTab(6)->m_rect.Width(), 295);
  EXPECT_EQ(m.m_nTotalHeight, 80);
  EXPECT_EQ(CheckInvariants(m), "");
}

TEST(TabLayout, RowsAreBalancedToEqualShares) {
  struct Case {
    std::vector<int> widths;
    std::vector<int> rows;
  };
  const Case cases[] = {
      {{50, 50, 50, 50, 50, 150}, {3, 3}},  // five fit the first row: 5 + 1 becomes 3 + 3
      {{100, 100, 100, 100, 100}, {2, 2, 1}},
      {{400, 100, 100}, {1, 2}},            // too wide: a row of its own
      {{100, 400, 100}, {1, 1, 1}},
      {{290}, {1}},
  };
  for (const Case& c : cases) {
    CTabManager m;
    Fill(m, c.widths, 300, FALSE);
    EXPECT_EQ(RowSizes(m), c.rows) << testing::PrintToString(c.widths);
    EXPECT_EQ(CheckInvariants(m), "") << testing::PrintToString(c.widths);
  }
}

TEST(TabLayout, AnyWidthsLeaveEveryVisibleTabInOneRowAndNoRowEmpty) {
  uint32_t seed = 12345;
  auto next = [&seed](uint32_t n) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 8) % n;
  };
  for (int run = 0; run < 300; ++run) {
    CTabManager m;
    std::vector<int> widths;
    const int n = 1 + static_cast<int>(next(20));
    for (int i = 0; i < n; ++i) widths.push_back(20 + static_cast<int>(next(350)));
    Fill(m, widths, 100 + static_cast<int>(next(300)), FALSE, static_cast<int>(next(n)));
    for (int i = 0; i < n; ++i)
      if (next(4) == 0) m.ShowTab(i, FALSE);
    ASSERT_EQ(CheckInvariants(m), "") << run << " " << testing::PrintToString(widths);
    const CTab* pSel = m.GetSelectedTab(nullptr);
    if (pSel != nullptr && pSel->m_bVisible) {
      EXPECT_EQ(m.m_nFrontRow, pSel->m_nRow) << run;
    }
  }
}

TEST(TabLayout, SelectingATabOfAnUpperRowMakesItTheFrontRow) {
  CTabManager m;
  Fill(m, std::vector<int>(7, 100), 300, FALSE, 0);
  ASSERT_EQ(m.m_nFrontRow, 0);
  m.SelectTab(4);  // row 2
  EXPECT_EQ(m.m_nSelectedRow, 2);
  EXPECT_EQ(m.m_nFrontRow, 2);
  // The front row lies lowest, next to the page; the rows above it follow
  // round: 3, then 0, then 1 at the top.
  int nIndex = -1;
  EXPECT_EQ(m.HitTest(&nIndex, FALSE, TRUE, nullptr, 10, m.m_nTotalHeight - 5), m.GetTab(4));
  EXPECT_EQ(m.HitTest(&nIndex, FALSE, TRUE, nullptr, 10, 45), m.GetTab(6));
  EXPECT_EQ(m.HitTest(&nIndex, FALSE, TRUE, nullptr, 10, 30), m.GetTab(0));
  EXPECT_EQ(m.HitTest(&nIndex, FALSE, TRUE, nullptr, 10, 5), m.GetTab(2));
  EXPECT_EQ(nIndex, 2);
  // A click in the top row selects there and brings that row to the front.
  EXPECT_EQ(m.HitTest(&nIndex, TRUE, FALSE, nullptr, 200, 5), m.GetTab(3));
  EXPECT_EQ(m.m_nSelected, 3);
  EXPECT_EQ(m.m_nFrontRow, 1);
  EXPECT_EQ(m.GetTab(4)->m_rect.Width(), 147);  // lost its inflation
  EXPECT_EQ(m.GetTab(3)->m_rect.Width(), 151);
}

TEST(TabLayout, HitTestSkipsTheSelectedAndDisabledTabsAndFindsTheCloseBox) {
  CTabManager m;
  Fill(m, {100, 100, 100}, 400, TRUE, 1);
  int nIndex = -7;
  EXPECT_EQ(m.HitTest(&nIndex, FALSE, FALSE, nullptr, 150, 10), nullptr);  // the selected
  EXPECT_EQ(nIndex, -7);
  EXPECT_EQ(m.HitTest(&nIndex, FALSE, TRUE, nullptr, 150, 10), m.GetTab(1));
  m.GetTab(2)->m_bEnabled = 0;
  EXPECT_EQ(m.HitTest(&nIndex, TRUE, FALSE, nullptr, 250, 10), nullptr);
  EXPECT_EQ(m.m_nSelected, 1);

  m.m_bCloseButtons = 1;
  struct Case {
    int x;
    bool close;
  };
  // Tab 0: left 2, right 102, unselected: its box spans x 82 ... 98.
  for (const Case& c : {Case{81, false}, Case{82, true}, Case{97, true}, Case{98, false}}) {
    CTab* pClose = m.GetTab(2);
    EXPECT_EQ(m.HitTest(&nIndex, FALSE, FALSE, &pClose, c.x, 10), m.GetTab(0)) << c.x;
    EXPECT_EQ(pClose, c.close ? m.GetTab(0) : nullptr) << c.x;
  }
  // The selected tab's box ends 6 before its inflated right edge (205).
  CTab* pClose = nullptr;
  m.HitTest(&nIndex, FALSE, TRUE, &pClose, 199, 10);
  EXPECT_EQ(pClose, nullptr);
  m.HitTest(&nIndex, FALSE, TRUE, &pClose, 198, 10);
  EXPECT_EQ(pClose, m.GetTab(1));
}

TEST(TabLayout, HidingTheSelectedTabSelectsTheFirstVisibleOne) {
  CTabManager m;
  Fill(m, {60, 60, 60}, 400, TRUE, 1);
  struct Step {
    int hide;
    int selected;
    bool inRow;
  };
  const Step steps[] = {{1, 0, true}, {0, 2, true}, {2, 0, false}};
  for (const Step& s : steps) {
    m.ShowTab(s.hide, FALSE);
    EXPECT_EQ(m.m_nSelected, s.selected) << s.hide;
    EXPECT_EQ(m.GetTab(s.selected)->m_nRow >= 0, s.inRow) << s.hide;
    EXPECT_EQ(CheckInvariants(m), "");
  }
  // Last visible hidden: tab 0 stays selected although hidden.
  EXPECT_EQ(m.GetRow(0)->GetCount(), 0);
  m.ShowAll(TRUE);
  EXPECT_EQ(RowSizes(m), (std::vector<int>{3}));
  m.ShowAll(FALSE);
  EXPECT_EQ(m.m_nSelected, 0);  // tab 0 was the selected one
  EXPECT_EQ(m.m_nTotalHeight, 0);
  EXPECT_EQ(CheckInvariants(m), "");
}

// Hiding every tab clears a selection other than tab 0; showing them all
// again selects tab 0 in its row, inflated, its row in front.
TEST(TabLayout, HidingAllClearsTheSelectionAndShowingAllSelectsTheFirstTab) {
  CTabManager m;
  Fill(m, {100, 100, 100, 100}, 300, FALSE, 3);
  ASSERT_EQ(RowSizes(m), (std::vector<int>{2, 2}));
  ASSERT_EQ(m.m_nFrontRow, 1);
  m.ShowAll(FALSE);
  EXPECT_EQ(m.m_nSelected, -1);
  EXPECT_EQ(m.m_nSelectedRow, -1);
  EXPECT_EQ(m.m_nTotalHeight, 0);
  for (int i = 0; i < m.GetCount(); ++i) EXPECT_EQ(m.GetTab(i)->m_nRow, -1) << i;
  m.ShowAll(TRUE);
  EXPECT_EQ(m.m_nSelected, 0);
  EXPECT_EQ(m.m_nSelectedRow, 0);
  EXPECT_EQ(m.m_nFrontRow, 0);
  EXPECT_EQ(m.GetTab(0)->m_rect.top, 0);  // inflated
  EXPECT_EQ(m.GetTab(3)->m_rect.top, 2);
  EXPECT_EQ(CheckInvariants(m), "");
}

TEST(TabLayout, RemovalMovesTheSelectionToTheFollowingTabButNotPastTheEnd) {
  struct Case {
    const char* what;
    int selected;
    int remove;  // -1: RemoveLast
    int count;
    int after;
  };
  const Case cases[] = {
      {"before the selection", 1, 0, 3, 1},  // the tab that followed
      {"before the last, selected", 2, 0, 3, 1},
      {"the selected one", 1, 1, 3, 0},
      {"the only one", 0, 0, 1, -1},
      {"the last, selected", 2, -1, 3, 0},
      {"the last, not selected", 1, -1, 3, 1},
      {"the last of one", 0, -1, 1, -1},
  };
  for (BOOL bSingle : {TRUE, FALSE}) {
    for (const Case& c : cases) {
      CTabManager m;
      Fill(m, std::vector<int>(c.count, 120), 300, bSingle, c.selected);
      if (c.remove >= 0)
        EXPECT_TRUE(m.RemoveTab(c.remove)) << c.what;
      else
        m.RemoveLast();
      m.RecalcLayout();
      EXPECT_EQ(m.GetCount(), c.count - 1) << c.what;
      EXPECT_EQ(m.m_nSelected, c.after) << c.what << " single " << bSingle;
      EXPECT_EQ(CheckInvariants(m), "") << c.what;
      if (c.after >= 0) {
        EXPECT_EQ(m.GetTab(c.after)->m_rect.top, 0) << c.what;  // inflated
      }
    }
  }
  CTabManager m;
  Fill(m, {50, 50}, 300, TRUE);
  EXPECT_FALSE(m.RemoveTab(2));
  m.ShowTab(1, FALSE);
  EXPECT_FALSE(m.RemoveTab(1));  // a tab in no row
}

TEST(TabLayout, HandlesNameLivingTabsAndAreNeverGivenTwice) {
  CTabManager m;
  Fill(m, {50, 50, 50}, 300, TRUE);
  const DWORD h1 = m.GetTab(1)->m_dwHandle;
  const DWORD h2 = m.GetTab(2)->m_dwHandle;
  EXPECT_NE(h1, 0u);
  EXPECT_EQ(m.HandleToIndex(h2), 2);
  ASSERT_TRUE(m.RemoveTab(1));
  EXPECT_EQ(m.FromHandle(h1), nullptr);
  EXPECT_EQ(m.HandleToIndex(h1), -1);
  EXPECT_EQ(m.HandleToIndex(h2), 1);
  EXPECT_EQ(m.HandleToIndex(0), -1);
  std::set<DWORD> handles;
  for (int i = 0; i < 3; ++i) handles.insert(m.GetTab(m.AddTab())->m_dwHandle);
  EXPECT_EQ(handles.count(h1), 0u);
  EXPECT_EQ(handles.size(), 3u);
}

TEST(TabLayout, SwitchingModesKeepsOneRowInSingleLine) {
  CTabManager m;
  Fill(m, std::vector<int>(7, 100), 300, FALSE, 5);
  ASSERT_EQ(m.GetRowCount(), 4);
  m.SetSingleLine(TRUE);
  EXPECT_EQ(RowSizes(m), (std::vector<int>{7}));
  EXPECT_EQ(m.GetTab(6)->m_rect.right, 2 + 7 * 101 - 1);
  EXPECT_EQ(CheckInvariants(m), "");
  m.SetSingleLine(FALSE);
  EXPECT_EQ(RowSizes(m), (std::vector<int>{2, 2, 2, 1}));
  EXPECT_EQ(m.m_nFrontRow, 2);
}

TEST(TabLayout, WithoutRowsAfterRemoveAllOperationsFailWithTheFrameworksError) {
  CTabManager m;
  Fill(m, {50}, 300, TRUE);
  m.RemoveAll();
  EXPECT_EQ(m.GetCount(), 0);
  bool bThrown = false;
  try {
    m.AddTab();
  } catch (CInvalidArgException* e) {
    bThrown = true;
    e->Delete();
  }
  EXPECT_TRUE(bThrown);
}

}  // namespace
