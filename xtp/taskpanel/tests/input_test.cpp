/*
 * Feeds a child panel window mouse, keyboard, focus, tooltip and accessibility requests and checks
 * the state and the owner notifications that result. InputFixture creates an owner and a panel
 * with four groups, and its helpers turn item rectangles into client points and send messages
 * synchronously, so results can be checked on the next line. The owner collects notifications over
 * a whole test, so counts add up unless a test clears the list. Hot tracking depends on the owner
 * being the foreground window.
 */
#include <gtest/gtest.h>

#include <oleacc.h>

#include <vector>

#include "xtp/common/XTPToolTipContext.h"
#include "xtp/taskpanel/tests/TaskPanelTesting.h"
#include "zel/testing/KeyInput.h"

using namespace taskpanel_testing;

namespace {

// Records the drags the mouse starts instead of running them.
class DragRecordingPanel : public CXTPTaskPanel {
 public:
  // Both overrides return at once, which keeps a test out of the drag's own message loop; the list
  // shows how many drags began and for which item.
  void OnStartItemDrag(CXTPTaskPanelItem* pItem) override { m_started.push_back(pItem); }
  void OnStartGroupDrag(CXTPTaskPanelItem* pGroup) override { m_started.push_back(pGroup); }
  std::vector<CXTPTaskPanelItem*> m_started;
};

// Groups: G0 with two links, G1 collapsed with one link, G2 empty, G3 with
// a text item (which takes no focus).
class InputFixture {
 public:
  explicit InputFixture(DWORD dwExStyle = 0, int nBehaviour = xtpTaskPanelBehaviourExplorer) {
    // Items become hot only while the top-level window is active, so the owner is brought to the
    // front before any mouse message is sent.
    m_owner.SetForegroundWindow();
    m_panel.m_bAnimation = FALSE;
    m_panel.SetCustomTheme(new FixedPaintManager());
    m_panel.CreateEx(dwExStyle, L"XTPTaskPanel", nullptr, WS_CHILD | WS_VISIBLE | WS_TABSTOP,
                     CRect(0, 0, 200, 400), &m_owner, 1);
    m_panel.m_nBehaviour = nBehaviour;
    g[0] = Group(L"G0", 2);
    g[1] = Group(L"G1", 1);
    g[2] = Group(L"G2", 0);
    g[3] = Group(L"G3", 1);
    g[3]->GetAt(0)->SetType(xtpTaskItemTypeText);
    g[0]->GetAt(0)->SetTooltip(L"first tip");
    g[0]->SetTooltip(L"group tip");
    m_panel.Reposition(FALSE);
    // Only the Explorer behaviour gets the collapsed group; the List and Toolbox behaviours work
    // with an active group, which their test picks itself.
    if (nBehaviour == xtpTaskPanelBehaviourExplorer) m_panel.ExpandGroup(g[1], FALSE);
    // Collapsing G1 moves the groups below it, so the layout is computed again before a test asks
    // for a rectangle.
    m_panel.Reposition(FALSE);
  }
  CXTPTaskPanelGroup* Group(LPCTSTR lpszCaption, int nItems) {
    CXTPTaskPanelGroup* pGroup = m_panel.AddGroup(0);
    pGroup->SetCaption(lpszCaption);
    // The ids start again at 100 in each group, so an id alone does not tell items of different
    // groups apart.
    for (int i = 0; i < nItems; ++i) pGroup->AddLinkItem(100 + i)->SetCaption(L"Item");
    return pGroup;
  }
  CXTPTaskPanelItem* Item(int nGroup, int nItem) { return g[nGroup]->GetAt(nItem); }
  // The point is in client coordinates and follows the current layout, so it must be asked for
  // again after a group opens or closes.
  static CPoint Center(CXTPTaskPanelItem* pItem) { return pItem->GetHitTestRect().CenterPoint(); }
  // The key flags in wParam stay 0 even between press and release, so the panel has to remember
  // the press by itself.
  void Mouse(UINT message, CPoint pt) { m_panel.SendMessage(message, 0, MAKELPARAM(pt.x, pt.y)); }
  // The move comes first, as with a real mouse, so the panel has seen the pointer over the item
  // before the button goes down.
  void Click(CPoint pt) {
    Mouse(WM_MOUSEMOVE, pt);
    Mouse(WM_LBUTTONDOWN, pt);
    Mouse(WM_LBUTTONUP, pt);
  }
  // WM_KEYDOWN does not carry Shift or Ctrl, so they are set as key state around the message and
  // cleared afterwards, or they would leak into the next key.
  void Key(UINT vk, bool shift = false, bool ctrl = false) {
    zel::testing::SetModifierKeys(shift, ctrl);
    m_panel.SendMessage(WM_KEYDOWN, vk, 0);
    zel::testing::SetModifierKeys(false, false);
  }
  // The owner is declared before the panel, so it exists when the panel is created as its child
  // and is destroyed after it.
  RecordingOwner m_owner;
  DragRecordingPanel m_panel;
  CXTPTaskPanelGroup* g[4] = {};
};

}  // namespace

TEST(TaskPanelHitTest, CaptionsItemsAndEmptySpace) {
  InputFixture f;
  BOOL bCaption = FALSE;
  EXPECT_EQ(f.m_panel.HitTestGroup(InputFixture::Center(f.g[0]), &bCaption), f.g[0]);
  EXPECT_TRUE(bCaption);
  // A caption counts as an item of its own: HitTestItem returns the group there.
  EXPECT_EQ(f.m_panel.HitTestItem(InputFixture::Center(f.g[0])), f.g[0]);
  EXPECT_EQ(f.m_panel.HitTestItem(InputFixture::Center(f.Item(0, 1))), f.Item(0, 1));
  // Over a link the group is still found, but the flag is reset to FALSE, which is how a caller
  // tells caption from content.
  EXPECT_EQ(f.m_panel.HitTestGroup(InputFixture::Center(f.Item(0, 1)), &bCaption), f.g[0]);
  EXPECT_FALSE(bCaption);
  EXPECT_EQ(f.m_panel.HitTestItem(CPoint(2, 2)), nullptr);
  f.g[0]->ShowCaption(FALSE);
  // With its caption hidden, a group can no longer be hit as an item.
  EXPECT_EQ(f.m_panel.HitTestItem(InputFixture::Center(f.g[0])), nullptr);
}

TEST(TaskPanelMouse, HotItemOnlyWhileTheTopLevelIsActive) {
  InputFixture f;
  ASSERT_EQ(::GetForegroundWindow(), f.m_owner.GetSafeHwnd());
  f.Mouse(WM_MOUSEMOVE, InputFixture::Center(f.Item(0, 0)));
  EXPECT_EQ(f.m_panel.GetHotItem(), f.Item(0, 0));
  EXPECT_EQ(f.m_owner.Count(XTP_TPN_HOTITEMCHANGED), 1);
  // A text item takes no focus and so is never hot.
  f.Mouse(WM_MOUSEMOVE, InputFixture::Center(f.Item(3, 0)));
  // Moving onto an item that cannot be hot clears the old one and does not leave it highlighted.
  EXPECT_EQ(f.m_panel.GetHotItem(), nullptr);
  f.Mouse(WM_MOUSEMOVE, InputFixture::Center(f.g[2]));
  EXPECT_EQ(f.m_panel.GetHotItem(), f.g[2]);
  f.m_panel.SendMessage(WM_MOUSELEAVE);
  EXPECT_EQ(f.m_panel.GetHotItem(), nullptr);

  CWnd other;
  // A real top-level window placed far off screen takes the foreground without covering the panel.
  other.CreateEx(0, AfxRegisterWndClass(0), L"other", WS_POPUP | WS_VISIBLE, CRect(-3000, 0, -2900, 100),
                 nullptr, 0);
  other.SetForegroundWindow();
  ASSERT_EQ(::GetForegroundWindow(), other.GetSafeHwnd());
  // The same point made the item hot at the start of the test; only the active window differs now.
  f.Mouse(WM_MOUSEMOVE, InputFixture::Center(f.Item(0, 0)));
  EXPECT_EQ(f.m_panel.GetHotItem(), nullptr);
  other.DestroyWindow();
}

TEST(TaskPanelMouse, HandCursorOnlyOverAHotItem) {
  InputFixture f;
  // The cursor answer depends on the hot item, so the move has to come before WM_SETCURSOR.
  f.Mouse(WM_MOUSEMOVE, InputFixture::Center(f.Item(0, 0)));
  EXPECT_EQ(f.m_panel.SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(f.m_panel.GetSafeHwnd()),
                                  MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)),
            TRUE);
  EXPECT_EQ(::GetCursor(), f.m_panel.m_hHandCursor);
}

TEST(TaskPanelMouse, ClickTogglesAGroupAndClicksALink) {
  InputFixture f;
  ASSERT_TRUE(f.g[0]->IsExpanded());
  f.Click(InputFixture::Center(f.g[0]));
  EXPECT_FALSE(f.g[0]->IsExpanded());
  EXPECT_EQ(f.m_panel.GetFocusedItem(), f.g[0]);
  // Clicking a caption toggles the group and focuses it, but sends the owner no click
  // notification.
  EXPECT_EQ(f.m_owner.Count(XTP_TPN_CLICK), 0);
  // The centre is computed anew, because closing the group may have changed the layout.
  f.Click(InputFixture::Center(f.g[0]));
  EXPECT_TRUE(f.g[0]->IsExpanded());

  f.m_owner.m_notifications.clear();
  f.Click(InputFixture::Center(f.Item(0, 1)));
  ASSERT_EQ(f.m_owner.Count(XTP_TPN_CLICK), 1);
  for (const Notification& n : f.m_owner.m_notifications)
    if (n.code == XTP_TPN_CLICK) {
      EXPECT_EQ(n.data, reinterpret_cast<LPARAM>(f.Item(0, 1)));
    }
  EXPECT_EQ(f.m_panel.GetFocusedItem(), f.Item(0, 1));
  // After the release neither the pressed item nor the mouse capture may remain, or later moves
  // would be taken as part of this press.
  EXPECT_EQ(f.m_panel.m_pItemPressed, nullptr);
  EXPECT_NE(::GetCapture(), f.m_panel.GetSafeHwnd());
}

TEST(TaskPanelMouse, ReleaseElsewhereClicksNothing) {
  InputFixture f;
  f.Mouse(WM_MOUSEMOVE, InputFixture::Center(f.Item(0, 0)));
  f.Mouse(WM_LBUTTONDOWN, InputFixture::Center(f.Item(0, 0)));
  // The capture makes sure the panel hears of the release even when it happens outside its window.
  EXPECT_EQ(::GetCapture(), f.m_panel.GetSafeHwnd());
  // Over another item the pressed one keeps the hot state away.
  f.Mouse(WM_MOUSEMOVE, InputFixture::Center(f.Item(0, 0)) + CPoint(0, 2));
  f.Mouse(WM_MOUSEMOVE, CPoint(2, 2));
  EXPECT_EQ(f.m_panel.GetHotItem(), nullptr);
  // The point (2, 2) is empty space, so press and release disagree and no click is sent.
  f.Mouse(WM_LBUTTONUP, CPoint(2, 2));
  EXPECT_EQ(f.m_owner.Count(XTP_TPN_CLICK), 0);
}

TEST(TaskPanelMouse, DoubleClickRightClickAndCaptureLoss) {
  InputFixture f;
  const CPoint pt = InputFixture::Center(f.Item(0, 0));
  f.Mouse(WM_MOUSEMOVE, pt);
  // The double-click message also counts as a press, which gives the capture loss below something
  // to cancel.
  f.Mouse(WM_LBUTTONDBLCLK, pt);
  EXPECT_EQ(f.m_owner.Count(XTP_TPN_DBLCLICK), 1);
  f.m_panel.SendMessage(WM_CAPTURECHANGED);
  EXPECT_EQ(f.m_panel.m_pItemPressed, nullptr);
  ::ReleaseCapture();
  // Double clicks on captions send nothing of their own.
  f.Mouse(WM_MOUSEMOVE, InputFixture::Center(f.g[2]));
  f.Mouse(WM_LBUTTONDBLCLK, InputFixture::Center(f.g[2]));
  // The total is still the 1 from the link above.
  EXPECT_EQ(f.m_owner.Count(XTP_TPN_DBLCLICK), 1);
  ::ReleaseCapture();

  f.m_owner.m_notifications.clear();
  // A text item takes no focus and is never hot, yet a right click on it is reported; the one on
  // empty space after it is not.
  f.Mouse(WM_RBUTTONDOWN, InputFixture::Center(f.Item(3, 0)));
  f.Mouse(WM_RBUTTONDOWN, CPoint(2, 2));
  ASSERT_EQ(f.m_owner.Count(XTP_TPN_RCLICK), 1);
  EXPECT_EQ(f.m_owner.m_notifications.back().data, reinterpret_cast<LPARAM>(f.Item(3, 0)));
}

// The distances are added, not measured in a straight line: (2, 2) makes 4 and does not start a
// drag, while (3, 2) makes 5 and does, although neither axis passes 4 and the straight distance is
// only about 3.6. Signs are dropped first, so (-2, -3) also makes 5.
TEST(TaskPanelMouse, FourPixelsDoNotStartADragFiveDo) {
  struct {
    CPoint move;
    bool starts;
  } cases[] = {{CPoint(4, 0), false}, {CPoint(2, 2), false}, {CPoint(0, -4), false},
               {CPoint(5, 0), true},  {CPoint(3, 2), true},  {CPoint(-2, -3), true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.move.x << "," << c.move.y);
    InputFixture f;
    // A link and a caption obey the same limit; the casts give both list entries one type.
    for (CXTPTaskPanelItem* pItem : {static_cast<CXTPTaskPanelItem*>(f.Item(0, 0)),
                                     static_cast<CXTPTaskPanelItem*>(f.g[2])}) {
      f.m_panel.m_started.clear();
      const CPoint pt = InputFixture::Center(pItem);
      f.Mouse(WM_MOUSEMOVE, pt);
      f.Mouse(WM_LBUTTONDOWN, pt);
      f.Mouse(WM_MOUSEMOVE, pt + c.move);
      ASSERT_EQ(f.m_panel.m_started.size(), c.starts ? 1u : 0u);
      if (c.starts) {
        EXPECT_EQ(f.m_panel.m_started[0], pItem);
      }
      // The release ends the press before the next item is tried, since the recorded drag did not
      // consume it.
      f.Mouse(WM_LBUTTONUP, pt + c.move);
    }
  }
}

// A click on the open group's caption does not close it, unlike in the Explorer behaviour.
// Ctrl+Down and Ctrl+Up switch the active group and take the focus along.
TEST(TaskPanelMouse, ListBehaviourKeepsTheActiveGroupOpen) {
  for (int nBehaviour : {xtpTaskPanelBehaviourList, xtpTaskPanelBehaviourToolbox}) {
    SCOPED_TRACE(nBehaviour);
    InputFixture f(0, nBehaviour);
    f.m_panel.ExpandGroup(f.g[0], TRUE);
    f.m_panel.Reposition(FALSE);
    ASSERT_EQ(f.m_panel.GetActiveGroup(), f.g[0]);
    f.Click(InputFixture::Center(f.g[0]));
    EXPECT_EQ(f.m_panel.GetActiveGroup(), f.g[0]);
    EXPECT_TRUE(f.g[0]->IsExpanded());
    f.Key(VK_DOWN, false, true);
    EXPECT_EQ(f.m_panel.GetActiveGroup(), f.g[1]);
    EXPECT_EQ(f.m_panel.GetFocusedItem(), f.g[1]);
    f.Key(VK_UP, false, true);
    EXPECT_EQ(f.m_panel.GetActiveGroup(), f.g[0]);
  }
}

TEST(TaskPanelFocus, WalkForwardAndBack) {
  InputFixture f;
  auto* G0 = static_cast<CXTPTaskPanelItem*>(f.g[0]);
  auto* G1 = static_cast<CXTPTaskPanelItem*>(f.g[1]);
  auto* G2 = static_cast<CXTPTaskPanelItem*>(f.g[2]);
  auto* G3 = static_cast<CXTPTaskPanelItem*>(f.g[3]);
  CXTPTaskPanelItem* I00 = f.Item(0, 0);
  CXTPTaskPanelItem* I01 = f.Item(0, 1);
  // The collapsed G1 hides its link from the walk, and G3's text item takes no focus, so neither
  // appears. Skipping does not leave out all links: the walk enters a group at the nearest link
  // and then goes to the next caption. Forward that is G0, I00, G1; backward it is G1, I01, G0.
  struct {
    int direction;
    BOOL skip;
    std::vector<CXTPTaskPanelItem*> order;
  } cases[] = {
      {1, FALSE, {G0, I00, I01, G1, G2, G3}},
      {-1, FALSE, {G3, G2, G1, I01, I00, G0}},
      {1, TRUE, {G0, I00, G1, G2, G3}},
      {-1, TRUE, {G3, G2, G1, I01, G0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.direction << " skip " << c.skip);
    std::vector<CXTPTaskPanelItem*> walk;
    CXTPTaskPanelItem* pItem = nullptr;
    // A null item starts the walk at the end that fits the direction, and a null result ends it.
    // The limit of 20 stops a walk that runs in a circle.
    while ((pItem = f.m_panel.GetNextFocusItem(pItem, c.direction, c.skip, TRUE)) != nullptr &&
           walk.size() < 20)
      walk.push_back(pItem);
    EXPECT_EQ(walk, c.order);
  }
  // This panel has no window and no groups, so there is nothing to focus.
  CXTPTaskPanel empty;
  EXPECT_EQ(empty.GetNextFocusItem(nullptr, 1, FALSE, FALSE), nullptr);
}

// Home and End depend on where the focus is: from a link they stay within its group, so End goes
// from the first link to the second, while from the caption G0 End goes to the last caption, G3.
TEST(TaskPanelKeys, ArrowsHomeEndEnterAndRightToLeft) {
  InputFixture f;
  f.m_panel.SetFocus();
  f.Key(VK_DOWN);
  EXPECT_EQ(f.m_panel.GetFocusedItem(), f.g[0]);
  EXPECT_TRUE(f.m_panel.IsDrawFocusRect());
  f.Key(VK_RIGHT);
  EXPECT_EQ(f.m_panel.GetFocusedItem(), f.Item(0, 0));
  f.Key(VK_END);
  EXPECT_EQ(f.m_panel.GetFocusedItem(), f.Item(0, 1));
  f.Key(VK_HOME);
  EXPECT_EQ(f.m_panel.GetFocusedItem(), f.Item(0, 0));
  // Enter on a link counts as a click; Space on a caption, further down, toggles the group.
  f.Key(VK_RETURN);
  EXPECT_EQ(f.m_owner.Count(XTP_TPN_CLICK), 1);
  f.Key(VK_UP);
  EXPECT_EQ(f.m_panel.GetFocusedItem(), f.g[0]);
  f.Key(VK_END);
  EXPECT_EQ(f.m_panel.GetFocusedItem(), f.g[3]);
  f.Key(VK_SPACE);
  EXPECT_FALSE(f.g[3]->IsExpanded());

  // In a mirrored window the arrows swap: Right goes from the link out to its caption and Left
  // goes back in.
  InputFixture rtl(WS_EX_LAYOUTRTL);
  rtl.m_panel.SetFocusedItem(rtl.Item(0, 0), TRUE);
  rtl.Key(VK_RIGHT);
  EXPECT_EQ(rtl.m_panel.GetFocusedItem(), rtl.g[0]);
  rtl.Key(VK_LEFT);
  EXPECT_EQ(rtl.m_panel.GetFocusedItem(), rtl.Item(0, 0));
}

TEST(TaskPanelKeys, TabWalksCaptionsThenLeavesThePanel) {
  InputFixture f;
  CWnd before, after;
  before.Create(L"BUTTON", L"before", WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(0, 0, 10, 10), &f.m_owner, 2);
  after.Create(L"BUTTON", L"after", WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(0, 0, 10, 10), &f.m_owner, 3);
  // Tab order: before, panel, after.
  before.SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  // The Tab order of siblings follows their window order, so this button is placed directly behind
  // the panel.
  after.SetWindowPos(&f.m_panel, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_EQ(f.m_panel.SendMessage(WM_GETDLGCODE), 0x83);
  // The rest of the test relies on these two neighbours, so it stops here if the order is not as
  // set up.
  ASSERT_EQ(f.m_panel.GetNextTabWindow(FALSE), &after);
  ASSERT_EQ(f.m_panel.GetNextTabWindow(TRUE), &before);

  // Arriving from the stop before focuses the first caption.
  before.SetFocus();
  // The window that loses the focus matters: coming from the stop before, the panel begins at its
  // first caption.
  f.m_panel.SetFocus();
  EXPECT_EQ(f.m_panel.GetFocusedItem(), f.g[0]);
  std::vector<CXTPTaskPanelItem*> walk;
  // The loop ends as soon as the focus leaves the panel; six rounds are the limit in case it never
  // does.
  for (int i = 0; i < 6 && ::GetFocus() == f.m_panel.GetSafeHwnd(); ++i) {
    f.Key(VK_TAB);
    walk.push_back(f.m_panel.GetFocusedItem());
  }
  EXPECT_EQ(::GetFocus(), after.GetSafeHwnd());
  // Five Tabs are recorded. Tab visits only the first link of G0, and the fifth moves the keyboard
  // focus to the next window while the panel still keeps G3 as its focused item, so G3 appears
  // twice.
  const std::vector<CXTPTaskPanelItem*> expected = {f.Item(0, 0), f.g[1], f.g[2], f.g[3], f.g[3]};
  EXPECT_EQ(walk, expected);
  EXPECT_FALSE(f.m_panel.m_bDrawFocusRect);

  // Shift+Tab from the first caption goes back to the stop before.
  f.m_panel.SetFocusedItem(f.g[0], TRUE, TRUE);
  f.Key(VK_TAB, true);
  EXPECT_EQ(::GetFocus(), before.GetSafeHwnd());
}

TEST(TaskPanelFocus, FocusChangeNotifiesAndRaisesTheEvent) {
  InputFixture f;
  f.m_panel.SetFocusedItem(f.Item(0, 1), FALSE, TRUE);
  EXPECT_EQ(::GetFocus(), f.m_panel.GetSafeHwnd());
  EXPECT_EQ(f.m_owner.Count(XTP_TPN_FOCUSEDITEMCHANGED), 1);
  f.m_panel.SetFocusedItem(f.Item(0, 1), FALSE, TRUE);
  // Focusing the item that already has the focus sends no second notification.
  EXPECT_EQ(f.m_owner.Count(XTP_TPN_FOCUSEDITEMCHANGED), 1);
  // A panel that takes no focus leaves the keyboard focus where it is.
  CWnd edit;
  edit.Create(L"EDIT", L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &f.m_owner, 5);
  edit.SetFocus();
  f.m_panel.m_bAcceptFocus = FALSE;
  f.m_panel.SetFocusedItem(f.g[0], TRUE, TRUE);
  // The focused item may be set on such a panel, but the edit box keeps the keyboard and no focus
  // rectangle is switched on.
  EXPECT_EQ(::GetFocus(), edit.GetSafeHwnd());
  EXPECT_FALSE(f.m_panel.m_bDrawFocusRect);
}

TEST(TaskPanelToolTips, CaptionsAndItemsGiveTools) {
  InputFixture f;
  struct {
    CXTPTaskPanelItem* item;
    INT_PTR id;
    LPCWSTR text;
    LPCWSTR title;
  } cases[] = {{f.g[0], 0, L"group tip", L"G0"}, {f.Item(0, 0), 100, L"first tip", L"Item"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    TOOLINFO_EXTRA extra = {};
    TOOLINFOW ti = {};
    // The extended size announces that lParam points to an extra record, which the panel fills
    // with title, description and image manager.
    ti.cbSize = XTP_TOOLINFO_EXTENDED_SIZE;
    ti.lParam = reinterpret_cast<LPARAM>(&extra);
    // The result is the item's id: 0 for the group and 100 for the first link, so 0 is a hit and
    // only -1 means no tool.
    EXPECT_EQ(f.m_panel.OnToolHitTest(InputFixture::Center(c.item), &ti), c.id);
    EXPECT_EQ(ti.hwnd, f.m_panel.GetSafeHwnd());
    EXPECT_EQ(ti.uId, static_cast<UINT_PTR>(c.id));
    EXPECT_TRUE(::EqualRect(&ti.rect, c.item->GetHitTestRect()));
    ASSERT_NE(ti.lpszText, nullptr);
    EXPECT_STREQ(ti.lpszText, c.text);
    ASSERT_NE(extra.lpszTitle, nullptr);
    EXPECT_STREQ(extra.lpszTitle, c.title);
    EXPECT_EQ(extra.pImageManager, f.m_panel.GetImageManager());
    // The strings now belong to the caller and are freed with the function that goes with them.
    CXTPToolTipContext::FreeToolText(ti.lpszText);
    CXTPToolTipContext::FreeToolText(extra.lpszTitle);
    CXTPToolTipContext::FreeToolText(extra.lpszDescription);
  }
  // No tooltip text, no tool; a short record is left alone.
  f.Item(0, 1)->SetTooltip(L"");
  EXPECT_EQ(f.m_panel.OnToolHitTest(InputFixture::Center(f.Item(0, 1)), nullptr), -1);
  TOOLINFOW shortInfo = {};
  // With this smaller size the hit is still reported as 100, but no text is written, so nothing
  // has to be freed.
  shortInfo.cbSize = 36;
  EXPECT_EQ(f.m_panel.OnToolHitTest(InputFixture::Center(f.Item(0, 0)), &shortInfo), 100);
  EXPECT_EQ(shortInfo.lpszText, nullptr);
}

// An item answers a hit test for itself only inside its own rectangle, and
// describes itself with its tooltip under the panel's object.
TEST(TaskPanelAccessibility, ItemsHitTestTheirOwnRectangleAndDescribeByTooltip) {
  InputFixture f;
  f.Item(0, 1)->SetTooltip(L"");
  VARIANT self = {};
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  struct {
    CXTPTaskPanelItem* item;
    CXTPTaskPanelItem* other;
    const wchar_t* description;
  } cases[] = {{f.Item(0, 0), f.Item(0, 1), L"first tip"},
               {f.g[0], f.Item(0, 0), L"group tip"},
               {f.Item(0, 1), f.g[0], L""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.description);
    CPoint pt = InputFixture::Center(c.item);
    // Accessibility calls work in screen coordinates, while hit-test rectangles are in client
    // coordinates.
    f.m_panel.ClientToScreen(&pt);
    VARIANT hit = {};
    EXPECT_EQ(c.item->AccessibleHitTest(pt.x, pt.y, &hit), S_OK);
    EXPECT_EQ(hit.vt, VT_I4);
    EXPECT_EQ(hit.lVal, CHILDID_SELF);
    CPoint ptOther = InputFixture::Center(c.other);
    f.m_panel.ClientToScreen(&ptOther);
    // A point over another item gives S_FALSE, since an item answers for itself alone and not for
    // its neighbours.
    EXPECT_EQ(c.item->AccessibleHitTest(ptOther.x, ptOther.y, &hit), S_FALSE);

    BSTR bstr = nullptr;
    ASSERT_EQ(c.item->GetAccessibleDescription(self, &bstr), S_OK);
    // A null BSTR means the same as an empty string, so an item without a tooltip may return
    // either.
    EXPECT_STREQ(bstr ? bstr : L"", c.description);
    ::SysFreeString(bstr);

    IDispatch* pParent = nullptr;
    ASSERT_EQ(c.item->GetAccessibleParent(&pParent), S_OK);
    IDispatch* pPanel = nullptr;
    f.m_panel.m_xAccessible.QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&pPanel));
    // Both pointers come as IDispatch, so they can be compared directly; each holds a reference
    // that is released below.
    EXPECT_EQ(pParent, pPanel);
    pParent->Release();
    pPanel->Release();
  }
}

TEST(TaskPanelAccessibility, ChildrenInFocusOrder) {
  InputFixture f;
  f.m_panel.SetWindowText(L"Tasks");
  long nCount = 0;
  ASSERT_EQ(f.m_panel.GetAccessibleChildCount(&nCount), S_OK);
  // Four groups plus 2 + 1 + 0 + 1 items. Unlike the focus walk, the count includes the link in
  // the collapsed G1 and the text item in G3.
  EXPECT_EQ(nCount, 4 + 4);
  struct {
    long id;
    CXTPTaskPanelItem* item;
  } ids[] = {{1, f.g[0]}, {2, f.Item(0, 0)}, {3, f.Item(0, 1)}, {4, f.g[1]},
             {5, f.Item(1, 0)}, {6, f.g[2]}, {7, f.g[3]}, {8, f.Item(3, 0)}};
  for (const auto& c : ids) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(f.m_panel.GetAccessibleChildId(c.item), c.id);
    VARIANT var = {};
    var.vt = VT_I4;
    var.lVal = c.id;
    IDispatch* pDispatch = nullptr;
    ASSERT_EQ(f.m_panel.GetAccessibleChild(var, &pDispatch), S_OK);
    IDispatch* pExpected = nullptr;
    c.item->m_xAccessible.QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&pExpected));
    EXPECT_EQ(pDispatch, pExpected);
    pDispatch->Release();
    pExpected->Release();
  }
  // 9 is one past the last child. 0 stands for the panel itself and is not a child to fetch.
  for (long bad : {0L, -3L, 9L, 1000L}) {
    SCOPED_TRACE(bad);
    VARIANT var = {};
    var.vt = VT_I4;
    var.lVal = bad;
    IDispatch* pDispatch = nullptr;
    EXPECT_EQ(f.m_panel.GetAccessibleChild(var, &pDispatch), E_INVALIDARG);
    EXPECT_EQ(pDispatch, nullptr);
    long x, y, cx, cy;
    // The location call does accept 0, as the panel's own rectangle, so only the other ids must
    // fail.
    if (bad != 0) {
      EXPECT_EQ(f.m_panel.AccessibleLocation(&x, &y, &cx, &cy, var), E_INVALIDARG);
    }
  }

  VARIANT self = {};
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  VARIANT role = {};
  ASSERT_EQ(f.m_panel.GetAccessibleRole(self, &role), S_OK);
  EXPECT_EQ(role.lVal, ROLE_SYSTEM_OUTLINE);
  BSTR name = nullptr;
  ASSERT_EQ(f.m_panel.GetAccessibleName(self, &name), S_OK);
  EXPECT_STREQ(name, L"Tasks");
  ::SysFreeString(name);

  long x, y, cx, cy;
  CRect rcWindow;
  f.m_panel.GetWindowRect(&rcWindow);
  ASSERT_EQ(f.m_panel.AccessibleLocation(&x, &y, &cx, &cy, self), S_OK);
  // The call returns a width and a height, not a right and bottom edge, so the corner is computed
  // before comparing.
  EXPECT_EQ(CRect(x, y, x + cx, y + cy), rcWindow);
  VARIANT third = {};
  third.vt = VT_I4;
  third.lVal = 3;
  ASSERT_EQ(f.m_panel.AccessibleLocation(&x, &y, &cx, &cy, third), S_OK);
  CRect rcItem = f.Item(0, 1)->GetHitTestRect();
  f.m_panel.ClientToScreen(&rcItem);
  EXPECT_EQ(CRect(x, y, x + cx, y + cy), rcItem);

  // Hit test: the item's object over an item, the panel elsewhere inside.
  VARIANT hit = {};
  const CPoint ptItem = rcItem.CenterPoint();
  ASSERT_EQ(f.m_panel.AccessibleHitTest(ptItem.x, ptItem.y, &hit), S_OK);
  ASSERT_EQ(hit.vt, VT_DISPATCH);
  // The hit test hands out a reference to the item's object, which the caller has to release.
  hit.pdispVal->Release();
  ASSERT_EQ(f.m_panel.AccessibleHitTest(rcWindow.left + 2, rcWindow.top + 2, &hit), S_OK);
  EXPECT_EQ(hit.vt, VT_I4);
  EXPECT_EQ(hit.lVal, CHILDID_SELF);
  EXPECT_EQ(f.m_panel.AccessibleHitTest(rcWindow.right + 5, rcWindow.top, &hit), S_FALSE);

  VARIANT end = {};
  ASSERT_EQ(f.m_panel.AccessibleNavigate(NAVDIR_LASTCHILD, self, &end), S_OK);
  // Navigation answers with a child id: the last of the eight children, and below, from 3, the
  // last link of G0, on to 4, the caption of G1.
  EXPECT_EQ(end.lVal, 8);
  ASSERT_EQ(f.m_panel.AccessibleNavigate(NAVDIR_NEXT, third, &end), S_OK);
  EXPECT_EQ(end.lVal, 4);

  // The client object answers WM_GETOBJECT; other ids go to the default.
  const LRESULT lResult = f.m_panel.SendMessage(WM_GETOBJECT, 0, static_cast<LPARAM>(OBJID_CLIENT));
  // A failure would come back as a negative error code and an unanswered request as 0, so only a
  // positive value stands for an object.
  ASSERT_GT(lResult, 0);
  // Taken back as a client would, so that no reference outlives the panel.
  typedef HRESULT(WINAPI * ObjectFromLresultFn)(LRESULT, REFIID, WPARAM, void**);
  HMODULE hOleacc = ::LoadLibraryW(L"oleacc.dll");
  ASSERT_NE(hOleacc, nullptr);
  auto pfnObjectFromLresult =
      reinterpret_cast<ObjectFromLresultFn>(::GetProcAddress(hOleacc, "ObjectFromLresult"));
  ASSERT_NE(pfnObjectFromLresult, nullptr);
  IAccessible* pAccessible = nullptr;
  ASSERT_EQ(pfnObjectFromLresult(lResult, IID_IAccessible, 0, reinterpret_cast<void**>(&pAccessible)), S_OK);
  long nChildren = 0;
  EXPECT_EQ(pAccessible->get_accChildCount(&nChildren), S_OK);
  EXPECT_EQ(nChildren, 8);
  // Released before the fixture goes out of scope and destroys the panel behind this interface.
  pAccessible->Release();
}
