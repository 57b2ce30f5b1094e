// The item tooltip over the stand-in tree: its window, its place and
// painting, clicks and wheels passed to the tree at the same point, and
// hiding when the pointer leaves it (real pointer motion).
#include <gtest/gtest.h>

#include "controls/tree/ZELTreeItemTooltip.h"
#include "controls/tree/ZELTreeLocale.h"
#include "controls/tree/tests/TreeStandIn.h"
#include "controls/tree/tests/TreeTesting.h"
#include "zel/testing/KeyInput.h"
#include "zel/testing/MessagePump.h"

using namespace zel::tree_testing;
using zel::testing::DispatchPending;
using zel::testing::MovePointer;
using zel::testing::PumpUntil;

namespace {

class TreeTooltip : public ::testing::Test {
 protected:
  // A fatal failure in here, such as the window not being made, keeps the test body from running.
  void SetUp() override {
    root.SetExpanded(TRUE);
    root.AddChild(item);
    // The text starts at x 30 and the tree is scrolled by 5, so it lies 35 pixels into the
    // unscrolled row. The painting test gets its left edge of -35 from these two numbers.
    row.m_rcText = CRect(30, 40, 200, 58);
    item->SetLocale(&row);
    item->SetMeasuredWidth(60);
    w.tree.horzScroll = 5;
    ASSERT_TRUE(tooltip.Create(&w.tree));
  }
  // row is destroyed before root, so the item must let go of it first or it would keep a pointer
  // to a dead record.
  void TearDown() override { item->SetLocale(nullptr); }

  // Reads what is really on the screen, in the popup's client coordinates. The popup must
  // therefore be visible and already painted when this is called.
  COLORREF PixelAt(int x, int y) {
    HDC hdc = ::GetDC(tooltip.GetSafeHwnd());
    const COLORREF color = ::GetPixel(hdc, x, y);
    ::ReleaseDC(tooltip.GetSafeHwnd(), hdc);
    return color;
  }

  // Members are destroyed in reverse order, so the tooltip goes first and the tree it was created
  // with goes last. Keep w at the top and tooltip at the bottom.
  HostedStandIn w;
  CZELTreeItem root;
  CZELTreeItem* item = NewItem(L"K", L"A long item text");
  CZELTreeLocale row{40, 18, nullptr};
  CZELTreeItemTooltip tooltip;
};

}  // namespace

TEST_F(TreeTooltip, IsAHiddenTopMostPopupWithoutOwner) {
  const HWND hWnd = tooltip.GetSafeHwnd();
  ASSERT_TRUE(::IsWindow(hWnd));
  EXPECT_FALSE(::IsWindowVisible(hWnd));
  EXPECT_EQ(::GetWindow(hWnd, GW_OWNER), nullptr);
  EXPECT_EQ(::GetParent(hWnd), nullptr);
  const LONG_PTR style = ::GetWindowLongPtrW(hWnd, GWL_STYLE);
  // The mask also names styles that must be absent: a child, caption or border bit would make the
  // comparison fail.
  EXPECT_EQ(style & (WS_POPUP | WS_CLIPSIBLINGS | WS_CHILD | WS_CAPTION | WS_BORDER),
            static_cast<LONG_PTR>(WS_POPUP | WS_CLIPSIBLINGS));
  const LONG_PTR exStyle = ::GetWindowLongPtrW(hWnd, GWL_EXSTYLE);
  EXPECT_TRUE(exStyle & WS_EX_TOPMOST);
  EXPECT_TRUE(exStyle & WS_EX_TOOLWINDOW);
  const ULONG_PTR classStyle = ::GetClassLongPtrW(hWnd, GCL_STYLE);
  EXPECT_TRUE(classStyle & CS_DROPSHADOW);
  EXPECT_EQ(::GetClassLongPtrW(hWnd, GCLP_HCURSOR), 0u);
  // With no class brush Windows does not erase the background, so the popup has to paint its whole
  // area itself.
  EXPECT_EQ(::GetClassLongPtrW(hWnd, GCLP_HBRBACKGROUND), 0u);
  CRect rc;
  tooltip.GetWindowRect(&rc);
  // Until it is first shown the window has no size.
  EXPECT_TRUE(rc.IsRectEmpty());
  // A null item shows nothing.
  tooltip.Show(nullptr, 10, 10, 100, 30, FALSE);
  EXPECT_FALSE(::IsWindowVisible(hWnd));
  // Made again: a new window.
  ASSERT_TRUE(tooltip.Create(&w.tree));
  // hWnd still holds the first handle, so this checks that the second Create destroyed the old
  // window and did not leave it behind.
  EXPECT_FALSE(::IsWindow(hWnd));
  EXPECT_TRUE(::IsWindow(tooltip.GetSafeHwnd()));
}

TEST_F(TreeTooltip, ShowLaysItOverTheTextAndTheTreeDrawsTheItem) {
  tooltip.Show(item, 300, 200, 400, 220, FALSE);
  ASSERT_TRUE(tooltip.IsWindowVisible());
  CRect rc;
  tooltip.GetWindowRect(&rc);
  EXPECT_EQ(rc, CRect(300, 200, 400, 220));
  EXPECT_EQ(tooltip.GetItem(), item);
  // Showing the tooltip must not take activation away from the window the user is working in.
  EXPECT_NE(::GetActiveWindow(), tooltip.GetSafeHwnd());
  // Painted at once: the item's text at the popup's left edge.
  ASSERT_FALSE(w.tree.painted.empty());
  // Left is 0 - 30 - 5 = -35, which brings the text to x 0; right is the measured width of 60, and
  // the height is the row's 18.
  EXPECT_EQ(w.tree.painted.back(), CRect(-35, 0, 60, 18));
  EXPECT_TRUE(w.tree.paintFlags.noRow);
  EXPECT_TRUE(w.tree.paintFlags.images);
  EXPECT_FALSE(w.tree.paintFlags.states);
  EXPECT_TRUE(w.tree.paintFlags.noClip);
  EXPECT_EQ(PixelAt(10, 8), StandInTree::kRowColor);
  // x 80 lies right of the painted 60 pixels, so the tooltip's own background shows there.
  EXPECT_EQ(PixelAt(80, 10), ::GetSysColor(COLOR_INFOBK));
  // The popup is 100 by 20, so x 99, y 0 and y 19 are its outermost pixels, where the frame runs.
  EXPECT_EQ(PixelAt(99, 10), ::GetSysColor(COLOR_INFOTEXT));
  EXPECT_EQ(PixelAt(80, 0), ::GetSysColor(COLOR_INFOTEXT));
  EXPECT_EQ(PixelAt(30, 19), ::GetSysColor(COLOR_INFOTEXT));

  // Full row: as wide as the popup, from its left edge.
  tooltip.Show(item, 300, 200, 520, 220, TRUE);
  // 520 - 300 gives the width of 220, and neither the text offset nor the scroll position counts.
  EXPECT_EQ(w.tree.painted.back(), CRect(0, 0, 220, 18));
  EXPECT_EQ(PixelAt(200, 8), StandInTree::kRowColor);

  // Without a row only the background and the frame.
  item->SetLocale(nullptr);
  // Drops the rectangles recorded so far, so an empty list afterwards proves that this Show drew
  // no row.
  w.tree.painted.clear();
  tooltip.Show(item, 300, 200, 400, 220, FALSE);
  EXPECT_TRUE(w.tree.painted.empty());
  EXPECT_EQ(PixelAt(10, 8), ::GetSysColor(COLOR_INFOBK));
  EXPECT_EQ(PixelAt(0, 8), ::GetSysColor(COLOR_INFOTEXT));
}

TEST_F(TreeTooltip, ClicksAndWheelsReachTheTreeAtTheSamePoint) {
  const struct {
    UINT message;
    WPARAM wParam;
  } cases[] = {
      {WM_LBUTTONDOWN, MK_LBUTTON},
      {WM_LBUTTONDBLCLK, MK_LBUTTON},
      {WM_RBUTTONUP, 0},
      {WM_MBUTTONDOWN, MK_MBUTTON},
      {WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA))},
      {WM_MOUSEHWHEEL, MAKEWPARAM(MK_CONTROL, WHEEL_DELTA)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    // Each case expects exactly one entry in each list, so whatever the case before it recorded
    // has to go.
    w.tree.messages.clear();
    w.tree.dismissed.clear();
    w.tree.hot.clear();
    // Shown again in each round, because the message of the round before has hidden it.
    tooltip.Show(item, 300, 200, 400, 220, FALSE);
    tooltip.SendMessage(c.message, c.wParam, MAKELPARAM(7, 3));
    EXPECT_FALSE(tooltip.IsWindowVisible());
    // Where the point lies in the tree's client area.
    POINT expected = {300 + 7, 200 + 3};
    w.tree.ScreenToClient(&expected);
    ASSERT_EQ(w.tree.dismissed.size(), 1u);
    EXPECT_EQ(w.tree.dismissed[0], item);
    ASSERT_EQ(w.tree.hot.size(), 1u);
    EXPECT_EQ(w.tree.hot[0].x, expected.x);
    EXPECT_EQ(w.tree.hot[0].y, expected.y);
    const auto got = w.tree.Take(c.message);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].wParam, c.wParam);
    // The buttons or wheel distance arrive unchanged in wParam, while the point is converted to
    // the tree's coordinates.
    EXPECT_EQ(got[0].lParam, MAKELPARAM(expected.x, expected.y));
  }
  // A move is the popup's own.
  w.tree.messages.clear();
  tooltip.Show(item, 300, 200, 400, 220, FALSE);
  tooltip.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(7, 3));
  EXPECT_TRUE(tooltip.IsWindowVisible());
  EXPECT_TRUE(w.tree.messages.empty());
}

TEST_F(TreeTooltip, HidesWhenThePointerLeavesIt) {
  tooltip.Show(item, 300, 200, 400, 220, FALSE);
  MovePointer({320, 210});
  // Real pointer motion arrives with a delay. Waiting until the system reports the new position
  // makes sure the pointer is inside the popup before it is moved on.
  ASSERT_TRUE(PumpUntil(
      [] {
        POINT at = {};
        return ::GetCursorPos(&at) && at.x == 320 && at.y == 210;
      },
      2000));
  MovePointer({330, 212});
  // (330, 212) is still inside, and pumping for a while gives a popup that hides too early the
  // time to do so.
  zel::testing::PumpFor(200);
  EXPECT_TRUE(tooltip.IsWindowVisible());
  // Out onto the host, not the tree: the popup hides by itself.
  MovePointer({320, 260});
  // y 260 is 40 pixels below the popup's bottom edge at 220. Hiding needs messages to be handled,
  // so the test pumps them for up to 3 seconds instead of checking at once.
  EXPECT_TRUE(PumpUntil([&] { return !tooltip.IsWindowVisible(); }, 3000));
}
