// The grid selector on a toolbar of a site that records 0x1006: the hover
// block, growth while dragging past the edges (the cursor and the button
// through the command bars' seams), leaving, execution, the reset at each
// layout, a cell size of 0, copies and the exchange.
#include <gtest/gtest.h>

#include <windows.h>

#include "mfc/core/Archive.h"
#include "mfc/core/File.h"
#include "mfc/win/BarLayout.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsSystem.h"
#include "xtp/commandbars/XTPControlSelector.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPToolBar.h"
#include "xtp/commandbars/tests/CommandBarsTestSite.h"
#include "xtp/common/XTPPropExchangeArchive.h"

namespace {

constexpr int kId = 640;
const CPoint kOrigin(10, 2);

// The cursor in the bar's client coordinates and the left button, as the
// selector reads them.
struct PointerSeam {
  static inline POINT s_ptScreen = {0, 0};
  static inline BOOL s_bButtonDown = FALSE;
  static BOOL WINAPI GetCursorPos(LPPOINT pt) {
    *pt = s_ptScreen;
    return TRUE;
  }
  static SHORT WINAPI GetKeyState(int nKey) {
    return nKey == VK_LBUTTON && s_bButtonDown ? static_cast<SHORT>(0x8000) : 0;
  }
  PointerSeam() : m_old(XTPCommandBarsSystemCalls()) {
    XTPCommandBarsSystemCalls().pfnGetCursorPos = GetCursorPos;
    XTPCommandBarsSystemCalls().pfnGetKeyState = GetKeyState;
  }
  ~PointerSeam() { XTPCommandBarsSystemCalls() = m_old; }
  XTPCommandBarsSystem m_old;
};

class SelectorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(bed.pBar->GetSafeHwnd(), nullptr);
    selector = new CXTPControlSelector;
    bed.pBar->GetControls()->AddControl(selector, kId);
    bed.site.AddCommandHandler(kId);
    bed.site.onMessage = [this](const CCommandBarsTestSite::Message& m) {
      if (m.message != XTPWM_CONTROLNOTIFY || !m.lParam) return;
      auto* pNM = reinterpret_cast<NMXTPCONTROL*>(m.lParam);
      if (pNM->hdr.code == XTP_SN_SELECTOR_CHANGED)
        notified.push_back(static_cast<CXTPControlSelector*>(pNM->pControl)->GetSelectedSize());
    };
    LayOut();
  }
  void TearDown() override { bed.site.onMessage = nullptr; }
  // What the bar does before a layout, then the control's new rectangle.
  void LayOut() {
    selector->OnBeforeLayout(LM_HORZDOCK);
    selector->SetRect(CRect(kOrigin, selector->GetSize(nullptr)));
    notified.clear();
  }
  // Leaves the control with the cursor at the bar's client point.
  void LeaveAt(int x, int y, BOOL bButtonDown) {
    selector->OnSetSelected(1);
    POINT pt = {x, y};
    ::ClientToScreen(bed.pBar->GetSafeHwnd(), &pt);
    PointerSeam::s_ptScreen = pt;
    PointerSeam::s_bButtonDown = bButtonDown;
    selector->OnSetSelected(0);
  }

  PointerSeam seam;
  CCommandBarsTestBed bed;
  CXTPControlSelector* selector = nullptr;  // held by the bar
  std::vector<CSize> notified;
};

TEST_F(SelectorTest, HoverHighlightsTheBlockUpToTheCellAndTellsTheSiteOnce) {
  EXPECT_EQ(selector->GetShownSize(), CSize(5, 4));
  EXPECT_EQ(selector->GetSize(nullptr), CSize(140, 112));
  // The third cell of the second row.
  selector->OnMouseMove(CPoint(kOrigin.x + 2 * 28 + 5, kOrigin.y + 28 + 5));
  EXPECT_EQ(selector->GetSelectedSize(), CSize(3, 2));
  ASSERT_EQ(notified.size(), 1u);
  EXPECT_EQ(notified[0], CSize(3, 2));
  // Within the same cell nothing more is sent.
  selector->OnMouseMove(CPoint(kOrigin.x + 2 * 28 + 20, kOrigin.y + 28 + 20));
  EXPECT_EQ(notified.size(), 1u);
  // On the left edge no column counts.
  selector->OnMouseMove(CPoint(kOrigin.x, kOrigin.y + 5));
  EXPECT_EQ(selector->GetSelectedSize(), CSize(0, 1));
}

TEST_F(SelectorTest, DraggingPastTheEdgeGrowsTheGridUpToTheMaximum) {
  const struct {
    int dx, dy;  // beyond the right and bottom edges
    CSize shown;
  } cases[] = {{40, -10, CSize(7, 4)},
               {-10, 30, CSize(5, 6)},
               {1000, 1000, CSize(12, 12)},
               {0, -10, CSize(6, 4)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
    LayOut();
    const CRect rc = selector->GetRect();
    LeaveAt(rc.right + c.dx, rc.bottom + c.dy, TRUE);
    EXPECT_EQ(selector->GetShownSize(), c.shown);
    // The highlight follows the cursor into the grown grid.
    EXPECT_FALSE(notified.empty());
    EXPECT_FALSE(selector->m_bGrowing);
  }
  // min(12, (5 x 28 + 40) div 28 + 1) columns.
  LayOut();
  LeaveAt(kOrigin.x + 5 * 28 + 40, kOrigin.y + 10, TRUE);
  EXPECT_EQ(selector->GetShownSize(), CSize(7, 4));
  // The next layout the bar makes keeps the grown grid only while growing.
  LayOut();
  EXPECT_EQ(selector->GetShownSize(), CSize(5, 4));
}

TEST_F(SelectorTest, LeavingWithoutTheButtonClearsTheHighlight) {
  selector->OnMouseMove(CPoint(kOrigin.x + 40, kOrigin.y + 40));
  notified.clear();
  const CRect rc = selector->GetRect();
  LeaveAt(rc.right + 40, rc.top + 5, FALSE);
  EXPECT_EQ(selector->GetShownSize(), CSize(5, 4));
  EXPECT_EQ(selector->GetSelectedSize(), CSize(0, 0));
  ASSERT_EQ(notified.size(), 1u);
  EXPECT_EQ(notified[0], CSize(0, 0));
}

TEST_F(SelectorTest, ReleaseExecutesWithTheBlockAndReopeningStartsAfresh) {
  // Nothing selected: no execution.
  selector->OnLButtonUp(CPoint(kOrigin.x, kOrigin.y));
  EXPECT_EQ(bed.site.m_commandCalls[kId], 0);
  selector->OnMouseMove(CPoint(kOrigin.x + 3 * 28 + 1, kOrigin.y + 2 * 28 + 1));
  ASSERT_EQ(selector->GetSelectedSize(), CSize(4, 3));
  selector->OnLButtonUp(CPoint(kOrigin.x + 3 * 28 + 1, kOrigin.y + 2 * 28 + 1));
  EXPECT_EQ(bed.site.m_commandCalls[kId], 1);
  EXPECT_EQ(selector->GetResultSize(), CSize(4, 3));
  // Laid out again: 5 x 4, nothing selected, the site told so; the result stays.
  notified.clear();
  selector->OnBeforeLayout(LM_HORZDOCK);
  EXPECT_EQ(selector->GetShownSize(), CSize(5, 4));
  EXPECT_EQ(selector->GetSelectedSize(), CSize(0, 0));
  ASSERT_EQ(notified.size(), 1u);
  EXPECT_EQ(notified[0], CSize(0, 0));
  EXPECT_EQ(selector->GetResultSize(), CSize(4, 3));
}

TEST_F(SelectorTest, ACellSizeOfZeroGrowsByWholeCellsWithoutCrashing) {
  selector->SetItemSize(CSize(0, 0));
  LayOut();
  EXPECT_EQ(selector->GetSize(nullptr), CSize(0, 0));
  // Each pixel beyond the left edge counts as one cell.
  LeaveAt(kOrigin.x + 3, kOrigin.y + 2, TRUE);
  EXPECT_EQ(selector->GetShownSize(), CSize(4, 3));
  LeaveAt(kOrigin.x + 500, kOrigin.y + 500, TRUE);
  EXPECT_EQ(selector->GetShownSize(), CSize(12, 12));
  selector->OnMouseMove(CPoint(kOrigin.x + 5, kOrigin.y + 5));
  CClientDC dc(bed.pBar);
  selector->Draw(&dc);
}

TEST_F(SelectorTest, CopyAndExchangeKeepTheCountsAndTheCellSize) {
  selector->SetItemsCount(CSize(3, 2));
  selector->SetItemsMax(CSize(9, 8));
  selector->SetItemSize(CSize(20, 16));
  CXTPControl* pClone = selector->Clone();
  auto* pCopy = dynamic_cast<CXTPControlSelector*>(pClone);
  ASSERT_NE(pCopy, nullptr);
  EXPECT_EQ(pCopy->m_szItemsCount, CSize(3, 2));
  EXPECT_EQ(pCopy->m_szItemsMax, CSize(9, 8));
  EXPECT_EQ(pCopy->GetItemSize(), CSize(20, 16));
  pClone->InternalRelease();

  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    CXTPPropExchangeArchive px(ar);
    selector->DoPropExchange(&px);
  }
  file.SeekToBegin();
  CArchive ar(&file, CArchive::load);
  CXTPPropExchangeArchive px(ar);
  CXTPControlSelector loaded;
  loaded.DoPropExchange(&px);
  EXPECT_EQ(loaded.m_szItemsCount, CSize(3, 2));
  EXPECT_EQ(loaded.m_szItemsMax, CSize(9, 8));
  EXPECT_EQ(loaded.GetItemSize(), CSize(20, 16));
}

}  // namespace
