// The modal loops of a strip with a real window and queued messages: the
// press loop released outside or ended by Escape, the drag that reorders
// over fixed slots, the navigate buttons' press loop with its repeat, and
// hover tracking.
#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "xtp/tabmanager/XTPTabManager.h"
#include "xtp/tabmanager/XTPTabPaintManager.h"
#include "xtp/tabmanager/tests/XTPTestTabManager.h"
#include "zel/testing/MessagePump.h"

namespace {

// Negative coordinates are cut to 16 bits here and come back negative when the receiver reads the
// words as signed, as with the -100 used further down.
LPARAM PointParam(int x, int y) { return MAKELPARAM(x, y); }

// Posting returns at once, so a test can queue a whole mouse script first and then enter the modal
// loop that consumes it.
void Post(HWND hWnd, UINT nMsg, WPARAM wParam = 0, LPARAM lParam = 0) {
  ::PostMessageW(hWnd, nMsg, wParam, lParam);
}

// Handles whatever a test left queued (paints included, which only
// dispatching validates).
void DrainQueue() { zel::testing::DispatchPending(); }

// The tabs stand in a row, 50 pixels apart: tab 1 covers x from 50 to 100 and tab 3 from 150 to
// 200, while x = 300 lies beside them all. The tests choose their points by this.
class TabTrackingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DrainQueue();
    m.AddTabs(5);
    m.PlaceTabsInRow(50);
    // Adding and placing tabs may itself be recorded, so the record starts empty for the test
    // body.
    m.ClearRecord();
  }
  void TearDown() override {
    DrainQueue();
    // Capture outlives a failed test on the same thread and would upset the next one's checks for
    // a null capture.
    if (::GetCapture()) ::ReleaseCapture();
  }
  CXTPTestTabManager m;
};

// The press is at x = 60 on tab 1. A release at 70 is still on that tab, while 170 is on tab 3.
TEST_F(TabTrackingTest, PressLoopClicksOnlyWhenReleasedInside) {
  struct Case {
    const char* pszName;
    std::vector<MSG> script;  // hwnd filled in below
    bool bClicked;
  };
  // In the Escape case the 'A' key must not end the loop, and the button-up that follows would
  // count as a click if Escape had not ended it.
  const Case cases[] = {
      {"released inside", {{nullptr, WM_LBUTTONUP, 0, PointParam(70, 5)}}, true},
      {"released outside",
       {{nullptr, WM_MOUSEMOVE, 0, PointParam(170, 5)}, {nullptr, WM_LBUTTONUP, 0, PointParam(170, 5)}},
       false},
      {"escape",
       {{nullptr, WM_KEYDOWN, 'A', 0}, {nullptr, WM_KEYDOWN, VK_ESCAPE, 0},
        {nullptr, WM_LBUTTONUP, 0, PointParam(70, 5)}},
       false},
      {"cancel mode", {{nullptr, WM_CANCELMODE, 0, 0}}, false},
      {"right button", {{nullptr, WM_RBUTTONDOWN, 0, PointParam(70, 5)}}, false},
  };
  // With both reordering and select-on-press off, PerformClick takes the plain press loop.
  m.SetAllowReorder(FALSE);
  m.GetPaintManager()->m_bSelectOnButtonDown = FALSE;
  for (const Case& c : cases) {
    // A button-up left over from the Escape case would otherwise release the next case's press at
    // once and produce a click there.
    DrainQueue();
    m.ClearRecord();
    m.SetSelectedItem(nullptr);
    for (const MSG& msg : c.script) Post(m.m_hWnd, msg.message, msg.wParam, msg.lParam);
    // The press counts as handled even when it ends without a click, so the result is TRUE for all
    // five cases.
    EXPECT_TRUE(m.PerformClick(m.m_hWnd, CPoint(60, 5))) << c.pszName;
    EXPECT_EQ(::GetCapture(), nullptr) << c.pszName;
    EXPECT_EQ(m.GetPressedItem(), nullptr) << c.pszName;
    EXPECT_EQ(!m.m_arrClicks.empty(), c.bClicked) << c.pszName;
    EXPECT_EQ(m.GetSelectedItem() == m.GetItem(1), c.bClicked) << c.pszName;
    // The end redraws everything.
    ASSERT_FALSE(m.m_arrRedraws.empty()) << c.pszName;
    EXPECT_TRUE(m.m_arrRedraws.back().first.IsRectEmpty()) << c.pszName;
    EXPECT_FALSE(m.m_arrRedraws.back().second) << c.pszName;
  }
  // The Escape case left the later button-up in the queue, unhandled.
}

TEST_F(TabTrackingTest, PressMarksThePressedTab) {
  m.SetAllowReorder(FALSE);
  m.GetPaintManager()->m_bSelectOnButtonDown = FALSE;
  m.GetPaintManager()->m_bHotTracking = TRUE;
  // The move out of the tab takes the hover look away from it.
  Post(m.m_hWnd, WM_MOUSEMOVE, 0, PointParam(170, 5));
  Post(m.m_hWnd, WM_LBUTTONUP, 0, PointParam(170, 5));
  m.PerformClick(m.m_hWnd, CPoint(60, 5));
  ASSERT_GE(m.m_arrRedraws.size(), 2u);
  // The first redraw is the pressed tab's own rectangle, without the two-pixel margin that the
  // hover test expects.
  EXPECT_EQ(m.m_arrRedraws[0].first, m.GetItem(1)->GetRect());
  EXPECT_TRUE(m.m_arrRedraws[0].second);
  EXPECT_GE(m.m_nRepositions, 1);
}

// Select-on-press is left at the fixture's default. No button-up is posted, so the click has to
// come from the press itself, without a loop waiting for a release.
TEST_F(TabTrackingTest, SelectOnPressClicksAtOnce) {
  m.SetAllowReorder(FALSE);
  EXPECT_TRUE(m.PerformClick(m.m_hWnd, CPoint(110, 5)));
  EXPECT_EQ(m.m_arrClicks, std::vector<int>{2});
  EXPECT_EQ(::GetCapture(), nullptr);
  // Outside every tab: nothing.
  EXPECT_FALSE(m.PerformClick(m.m_hWnd, CPoint(300, 5)));
}

TEST_F(TabTrackingTest, DragOverThreeSlotsSwapsThreeTimesAndReordersOnce) {
  CXTPTabManagerItem* pDragged = m.GetItem(0);
  // Another tab is selected beforehand, so finding the dragged tab selected at the end proves that
  // the press selected it.
  m.SetSelectedItem(m.GetItem(4));
  m.ClearRecord();
  // Slots stay where the tabs were: moving to the fourth slot in one step.
  Post(m.m_hWnd, WM_MOUSEMOVE, 0, PointParam(170, 5));
  Post(m.m_hWnd, WM_LBUTTONUP, 0, PointParam(170, 5));
  EXPECT_TRUE(m.PerformClick(m.m_hWnd, CPoint(10, 5)));
  EXPECT_EQ(pDragged->GetIndex(), 3);
  // Each pair is one step of the dragged tab to its right-hand neighbour's slot: 0 to 1, 1 to 2, 2
  // to 3. One mouse move thus makes three swaps, but the owner hears of a single reorder from 0 to
  // 3.
  EXPECT_EQ(m.m_arrSwaps,
            (std::vector<std::pair<int, int>>{{1, 0}, {2, 1}, {3, 2}}));
  EXPECT_EQ(m.m_arrReorders, (std::vector<std::vector<int>>{{0, 3}}));
  EXPECT_EQ(m.GetSelectedItem(), pDragged);
  std::vector<CString> captions;
  for (int i = 0; i < m.GetItemCount(); ++i) captions.push_back(m.GetItem(i)->GetCaption());
  EXPECT_EQ(captions, (std::vector<CString>{L"Tab 1", L"Tab 2", L"Tab 3", L"Tab 0", L"Tab 4"}));
}

// x = 120 is slot 2, two swaps away, and x = 20 is slot 0, two swaps back. That makes four swaps
// with no net move, hence no reorder report, though the press still counts as a click on tab 0.
TEST_F(TabTrackingTest, DragBackToTheStartReordersNothing) {
  Post(m.m_hWnd, WM_MOUSEMOVE, 0, PointParam(120, 5));
  Post(m.m_hWnd, WM_MOUSEMOVE, 0, PointParam(20, 5));
  Post(m.m_hWnd, WM_LBUTTONUP, 0, PointParam(20, 5));
  m.PerformClick(m.m_hWnd, CPoint(10, 5));
  EXPECT_EQ(m.GetItem(0)->GetCaption(), L"Tab 0");
  EXPECT_EQ(m.m_arrSwaps.size(), 4u);
  EXPECT_TRUE(m.m_arrReorders.empty());
  EXPECT_EQ(m.m_arrClicks, std::vector<int>{0});
}

// Posts a button-up to the window once the loop has run for a while.
HWND g_hReleaseWindow = nullptr;
// A timer callback has no parameter for user data, so the target window comes from the global. The
// timer is killed first, which makes it fire once. The callback runs when the modal loop
// dispatches WM_TIMER, and the release point lies outside the button.
void CALLBACK ReleaseLater(HWND, UINT, UINT_PTR nID, DWORD) {
  ::KillTimer(nullptr, nID);
  ::PostMessageW(g_hReleaseWindow, WM_LBUTTONUP, 0, PointParam(-100, -100));
}

TEST_F(TabTrackingTest, HeldArrowRepeatsItsScroll) {
  CXTPTabManagerNavigateButton* pForward = m.GetNavigateButtons()->GetAt(1);
  pForward->m_rcButton.SetRect(300, 0, 314, 15);
  // Must be set before the loop starts, since the callback reads it from inside PerformClick.
  g_hReleaseWindow = m.m_hWnd;
  UINT_PTR nTimer = ::SetTimer(nullptr, 0, 150, ReleaseLater);
  ASSERT_NE(nTimer, 0u);
  DWORD dwStart = ::GetTickCount();
  EXPECT_TRUE(m.PerformClick(m.m_hWnd, CPoint(305, 5)));
  DWORD dwHeld = ::GetTickCount() - dwStart;
  // Every tick of just over 20 ms scrolls by the step; released outside,
  // nothing more.
  int nSteps = -m.GetScrollOffset() / 20;
  // The division above drops any remainder: an offset of -45 would pass as two steps, and this
  // check catches it.
  EXPECT_EQ(m.GetScrollOffset() % 20, 0);
  // The bounds follow the measured time, because timers run late on a busy machine. Held for 150
  // ms, the arrow may scroll at most 150 / 20 + 1 = 8 steps.
  EXPECT_GE(nSteps, 2) << dwHeld << " ms held";
  EXPECT_LE(nSteps, static_cast<int>(dwHeld / 20) + 1) << dwHeld << " ms held";
  EXPECT_TRUE(m.m_arrButtonClicks.empty());
  EXPECT_FALSE(pForward->IsPressed());
}

// The release is already queued when the loop starts, so it ends before the first repeat tick. The
// offset of -40 leaves room to scroll back, so a stray step would show.
TEST_F(TabTrackingTest, QuickPressOnArrowScrollsNothing) {
  CXTPTabManagerNavigateButton* pBack = m.GetNavigateButtons()->GetAt(0);
  pBack->m_rcButton.SetRect(300, 0, 314, 15);
  m.m_nScrollDelta = -40;
  Post(m.m_hWnd, WM_LBUTTONUP, 0, PointParam(305, 5));
  m.PerformClick(m.m_hWnd, CPoint(305, 5));
  EXPECT_EQ(m.GetScrollOffset(), -40);
}

TEST_F(TabTrackingTest, CloseButtonClicksOnlyWhenReleasedOverIt) {
  struct Case {
    const char* pszName;
    UINT nMsg;
    WPARAM wParam;
    LPARAM lParam;
    bool bClicked;
  };
  const Case cases[] = {
      {"inside", WM_LBUTTONUP, 0, PointParam(335, 5), true},
      {"outside", WM_MOUSEMOVE, 0, PointParam(100, 50), false},
      {"escape", WM_KEYDOWN, VK_ESCAPE, 0, false},
  };
  CXTPTabManagerNavigateButton* pClose = m.GetNavigateButtons()->GetAt(2);
  pClose->m_rcButton.SetRect(330, 0, 344, 15);
  for (const Case& c : cases) {
    DrainQueue();
    m.ClearRecord();
    Post(m.m_hWnd, c.nMsg, c.wParam, c.lParam);
    // Moving off the button does not end the press; a button-up at the same outside point does.
    if (c.nMsg == WM_MOUSEMOVE) Post(m.m_hWnd, WM_LBUTTONUP, 0, c.lParam);
    m.PerformClick(m.m_hWnd, CPoint(335, 5));
    // Comparing with the whole vector demands exactly one click on button 2, so a repeated click
    // fails as well.
    EXPECT_EQ(m.m_arrButtonClicks == std::vector<UINT>{2}, c.bClicked) << c.pszName;
    EXPECT_EQ(::GetCapture(), nullptr) << c.pszName;
  }
  // A disabled button runs no loop.
  pClose->SetEnabled(FALSE);
  m.ClearRecord();
  // Nothing is queued for this press, so the call must return without waiting for a release.
  EXPECT_FALSE(m.PerformClick(m.m_hWnd, CPoint(335, 5)));
  EXPECT_TRUE(m.m_arrButtonClicks.empty());
}

// A strip whose owner may refuse clicks, recording what it was asked.
class CRefusingTabManager : public CXTPTestTabManager {
 public:
  // The question is recorded before it is answered, so refused clicks show up too. A null item is
  // recorded as -1.
  BOOL OnBeforeItemClick(CXTPTabManagerItem* pItem) override {
    m_arrAsked.push_back(pItem ? pItem->GetIndex() : -1);
    return !m_bRefuse;
  }
  BOOL m_bRefuse = TRUE;
  std::vector<int> m_arrAsked;
};

// The two flags lead PerformClick down its three paths, and the owner must be asked before any of
// them selects a tab or takes the capture.
TEST(TabClickTest, ARefusedOrMissedClickIsNotHandled) {
  struct Case {
    const char* pszName;
    BOOL bReorder, bSelectOnPress;
  } cases[] = {
      {"drag loop", TRUE, TRUE},
      {"select on press", FALSE, TRUE},
      {"press loop", FALSE, FALSE},
  };
  // A new strip for each case keeps the selection, the refusal flag and the list of questions from
  // carrying over.
  for (const Case& c : cases) {
    DrainQueue();
    CRefusingTabManager m;
    m.AddTabs(4);
    m.PlaceTabsInRow(50);
    // Tab 2 covers x from 100 to 150, so the press at 110 below lands on a disabled tab.
    m.GetItem(2)->SetEnabled(FALSE);
    m.SetAllowReorder(c.bReorder);
    m.GetPaintManager()->m_bSelectOnButtonDown = c.bSelectOnPress;
    m.ClearRecord();
    // Refused: nothing selected, no loop, not handled.
    EXPECT_FALSE(m.PerformClick(m.m_hWnd, CPoint(60, 5))) << c.pszName;
    EXPECT_EQ(m.m_arrAsked, std::vector<int>{1}) << c.pszName;
    EXPECT_TRUE(m.m_arrClicks.empty()) << c.pszName;
    EXPECT_EQ(m.GetSelectedItem(), nullptr) << c.pszName;
    EXPECT_EQ(::GetCapture(), nullptr) << c.pszName;
    // A disabled tab and a point beside every tab are not asked about.
    EXPECT_FALSE(m.PerformClick(m.m_hWnd, CPoint(110, 5))) << c.pszName;
    EXPECT_FALSE(m.PerformClick(m.m_hWnd, CPoint(300, 5))) << c.pszName;
    // The count is still 1 from the refused press, so neither of the two later presses reached the
    // owner.
    EXPECT_EQ(m.m_arrAsked.size(), 1u) << c.pszName;
    // Allowed: handled and selected.
    m.m_bRefuse = FALSE;
    Post(m.m_hWnd, WM_LBUTTONUP, 0, PointParam(160, 5));
    EXPECT_TRUE(m.PerformClick(m.m_hWnd, CPoint(160, 5))) << c.pszName;
    EXPECT_EQ(m.GetSelectedItem(), m.GetItem(3)) << c.pszName;
    EXPECT_EQ(::GetCapture(), nullptr) << c.pszName;
    // Select-on-press runs no loop and leaves the button-up queued, so it is dispatched while the
    // strip still exists.
    DrainQueue();
  }
}

TEST(TabClickTest, KeysAskTheOwnerBeforeMoving) {
  CRefusingTabManager m;
  m.AddTabs(3);
  m.m_bRefuse = FALSE;
  m.SetSelectedItem(m.GetItem(0));
  m.m_bRefuse = TRUE;
  // A refused key still counts as handled, unlike a refused click, which returns FALSE. The
  // selection stays on tab 0, so End asks about tab 2 and the list reads 1, 2.
  EXPECT_TRUE(m.PerformKeyDown(m.m_hWnd, VK_RIGHT));
  EXPECT_TRUE(m.PerformKeyDown(m.m_hWnd, VK_END));
  EXPECT_EQ(m.m_arrAsked, (std::vector<int>{1, 2}));
  EXPECT_EQ(m.GetSelectedItem(), m.GetItem(0));
  m.m_bRefuse = FALSE;
  EXPECT_TRUE(m.PerformKeyDown(m.m_hWnd, VK_END));
  EXPECT_EQ(m.GetSelectedItem(), m.GetItem(2));
}

TEST_F(TabTrackingTest, HoverFollowsTheMouseWhileActive) {
  ::SetForegroundWindow(m.m_hWnd);
  // Windows may deny a process the foreground, and hover is tracked only for an active window, so
  // the test skips rather than fails there.
  if (::GetForegroundWindow() != m.m_hWnd) GTEST_SKIP() << "no foreground window here";
  m.GetPaintManager()->m_bHotTracking = TRUE;
  m.PerformMouseMove(m.m_hWnd, CPoint(60, 5));
  EXPECT_EQ(m.GetHighlightedItem(), m.GetItem(1));
  ASSERT_EQ(m.m_arrRedraws.size(), 1u);
  CRect rcDraw = m.GetItem(1)->GetRect();
  // Gaining the hover look redraws two pixels more on each side: tab 1, from 50 to 100, is redrawn
  // from 48 to 102.
  rcDraw.InflateRect(2, 2);
  EXPECT_EQ(m.m_arrRedraws[0].first, rcDraw);
  EXPECT_FALSE(m.m_arrRedraws[0].second);

  m.ClearRecord();
  m.PerformMouseMove(m.m_hWnd, CPoint(110, 5));
  EXPECT_EQ(m.GetHighlightedItem(), m.GetItem(2));
  ASSERT_EQ(m.m_arrRedraws.size(), 2u);
  EXPECT_TRUE(m.m_arrRedraws[0].second);   // the old tab loses the look
  EXPECT_FALSE(m.m_arrRedraws[1].second);  // the new one gains it

  // Leaving, or a locked mouse, clears it.
  m.PerformMouseMove(m.m_hWnd, CPoint(-1, -1));
  EXPECT_EQ(m.GetHighlightedItem(), nullptr);
  m.PerformMouseMove(m.m_hWnd, CPoint(60, 5));
  m.m_bMouseLocked = TRUE;
  m.PerformMouseMove(m.m_hWnd, CPoint(110, 5));
  // The move went to tab 2, but under the lock the old highlight is cleared and no new one is set.
  EXPECT_EQ(m.GetHighlightedItem(), nullptr);

  // The hot navigate button is tracked the same way.
  m.m_bMouseLocked = FALSE;
  CXTPTabManagerNavigateButton* pClose = m.GetNavigateButtons()->GetAt(2);
  pClose->m_rcButton.SetRect(330, 0, 344, 15);
  m.PerformMouseMove(m.m_hWnd, CPoint(335, 5));
  EXPECT_EQ(m.m_pHighlightedNavigateButton, pClose);
  m.PerformMouseMove(m.m_hWnd, CPoint(-1, -1));
  EXPECT_EQ(m.m_pHighlightedNavigateButton, nullptr);
}

TEST_F(TabTrackingTest, NoHoverWhileAnotherWindowIsInFront) {
  m.GetPaintManager()->m_bHotTracking = TRUE;
  HWND hOther = ::CreateWindowExW(0, L"STATIC", L"other", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10,
                                  nullptr, nullptr, nullptr, nullptr);
  ::SetForegroundWindow(hOther);
  if (::GetForegroundWindow() != hOther) {
    ::DestroyWindow(hOther);
    // GTEST_SKIP returns from the test, so the window has to be destroyed before it.
    GTEST_SKIP() << "no foreground window here";
  }
  // Tab 0 starts highlighted, so the null result shows that the move clears an old highlight and
  // does not merely refuse a new one.
  m.m_pHighlighted = m.GetItem(0);
  m.PerformMouseMove(m.m_hWnd, CPoint(60, 5));
  EXPECT_EQ(m.GetHighlightedItem(), nullptr);
  ::DestroyWindow(hOther);
}

}  // namespace
