#include <gtest/gtest.h>

#include <oleacc.h>

#include <string>
#include <vector>

#include "xtp/taskpanel/tests/TaskPanelTesting.h"

using namespace taskpanel_testing;

namespace {

constexpr int kItem = FixedPaintManager::kItemHeight;

// Captions 25, inner margins 8 above and below, panel margins 12.
int GroupHeight(int nItems) { return 25 + 8 + nItems * kItem + 8; }

void SendWheel(CWnd& wnd, short delta) {
  wnd.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(delta)), MAKELPARAM(0, 0));
}

}  // namespace

TEST(TaskPanelLayout, EmptyPanelIsAsHighAsItsMargins) {
  PanelFixture f;
  f.m_panel.Reposition(FALSE);
  EXPECT_EQ(f.m_panel.GetClientHeight(), 24);
  EXPECT_FALSE(f.m_panel.m_bScrollVisible);
  EXPECT_EQ(f.m_panel.GetScrollBarCtrl(SB_VERT), nullptr);
}

TEST(TaskPanelLayout, TheBarAppearsOnlyForContentTallerThanTheClient) {
  struct {
    int extra;
    BOOL bar;
  } cases[] = {{0, FALSE}, {1, TRUE}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.extra);
    PanelFixture f(200, 300);
    CXTPTaskPanelGroup* pGroup = f.AddGroup(10);
    // 47 + 25 + 216 + 12 = 300.
    f.m_panel.SetMargins(XTP_TASKPANEL_DEFAULT, 47 + c.extra, XTP_TASKPANEL_DEFAULT,
                         XTP_TASKPANEL_DEFAULT, XTP_TASKPANEL_DEFAULT);
    EXPECT_EQ(f.m_panel.GetClientHeight(), 300 + c.extra);
    EXPECT_EQ(f.m_panel.m_bScrollVisible, c.bar);
    EXPECT_EQ(f.m_panel.GetScrollBarCtrl(SB_VERT) != nullptr, c.bar != FALSE);
    const int nBar = c.bar ? ::GetSystemMetrics(SM_CXVSCROLL) : 0;
    EXPECT_EQ(pGroup->m_rcGroupTarget.right, 200 - 12 - nBar);
    if (c.bar) {
      SCROLLINFO si = {sizeof(si), SIF_ALL};
      ASSERT_TRUE(f.m_panel.GetScrollInfo(SB_VERT, &si, SIF_ALL));
      EXPECT_EQ(si.nMin, 0);
      EXPECT_EQ(si.nMax, 300);
      EXPECT_EQ(si.nPage, 300u);
    }
  }
}

TEST(TaskPanelLayout, GroupsFollowOneAnotherWithTheSpacing) {
  PanelFixture f;
  CXTPTaskPanelGroup* p1 = f.AddGroup(2);
  CXTPTaskPanelGroup* p2 = f.AddGroup(0);
  EXPECT_EQ(p1->m_rcGroupTarget, CRect(12, 12, 188, 12 + GroupHeight(2)));
  EXPECT_EQ(p2->m_rcGroupTarget.top, 12 + GroupHeight(2) + 15);
  // An empty group is as high as its inner margins.
  EXPECT_EQ(p2->GetClientHeight(), 16);
  EXPECT_EQ(f.m_panel.GetClientHeight(), p2->m_rcGroupTarget.bottom + 12);
  // Items keep x in panel coordinates and y below the client top.
  EXPECT_EQ(p1->GetAt(1)->m_rcItem, CRect(23, 8 + kItem, 177, 8 + 2 * kItem));
}

TEST(TaskPanelLayout, RedrawLockDefersTheLayoutToTheLastUnlock) {
  PanelFixture f;
  f.m_panel.LockRedraw();
  f.m_panel.LockRedraw();
  f.AddGroup(3);
  EXPECT_EQ(f.m_panel.GetClientHeight(), 24);
  f.m_panel.UnlockRedraw();
  EXPECT_EQ(f.m_panel.GetClientHeight(), 24);
  f.m_panel.UnlockRedraw();
  EXPECT_EQ(f.m_panel.GetClientHeight(), 24 + GroupHeight(3));
}

TEST(TaskPanelScrolling, WheelMovesTenPixelsWhateverTheDelta) {
  PanelFixture f(200, 300);
  f.AddGroup(30);
  ASSERT_TRUE(f.m_panel.m_bScrollVisible);
  struct {
    short delta;
    int pos;
  } steps[] = {{-360, 10}, {-120, 20}, {360, 10}, {1, 0}, {1, 0}};
  for (const auto& s : steps) {
    SendWheel(f.m_panel, s.delta);
    EXPECT_EQ(f.m_panel.GetScrollOffset(), s.pos) << s.delta;
  }
}

TEST(TaskPanelScrolling, ScrollBarCodesMoveLinesPagesAndEnds) {
  PanelFixture f(200, 300);
  f.AddGroup(30);
  const int nLimit = f.m_panel.GetClientHeight() - 300;
  struct {
    UINT code;
    int pos;
  } steps[] = {{SB_LINEDOWN, 6}, {SB_LINEDOWN, 12}, {SB_LINEUP, 6}, {SB_PAGEDOWN, 306},
               {SB_BOTTOM, nLimit}, {SB_LINEDOWN, nLimit}, {SB_TOP, 0}, {SB_LINEUP, 0}};
  for (const auto& s : steps) {
    f.m_panel.SendMessage(WM_VSCROLL, MAKEWPARAM(s.code, 0), 0);
    EXPECT_EQ(f.m_panel.GetScrollOffset(), s.pos) << s.code;
  }
}

TEST(TaskPanelScrolling, EnsureVisibleScrollsAnItemIntoView) {
  PanelFixture f(200, 300);
  CXTPTaskPanelGroup* pGroup = f.AddGroup(30);
  CXTPTaskPanelGroupItem* pLast = pGroup->GetAt(29);
  f.m_panel.EnsureVisible(pLast);
  const int nBottom = pGroup->GetTargetClientRect().top + pLast->m_rcItem.bottom;
  EXPECT_EQ(f.m_panel.GetScrollOffset(), nBottom - 300);
  f.m_panel.EnsureVisible(pGroup);
  EXPECT_EQ(f.m_panel.GetScrollOffset(), 12);
  f.m_panel.EnsureVisible(nullptr);
  EXPECT_EQ(f.m_panel.GetScrollOffset(), 12);
}

TEST(TaskPanelAnimation, MovementEndsWithinTenTicks) {
  PanelFixture f(200, 600);
  CXTPTaskPanelGroup* p1 = f.AddGroup(10);
  CXTPTaskPanelGroup* p2 = f.AddGroup(2);
  f.m_panel.AnimateGroups(FALSE);
  f.m_owner.m_notifications.clear();
  f.m_panel.ExpandGroup(p1, FALSE);
  ASSERT_TRUE(p2->IsDirty());
  ASSERT_NE(f.m_panel.m_nAnimateTimer, 0u);
  int nTicks = 0;
  while ((p1->IsDirty() || p2->IsDirty()) && nTicks < 50) {
    f.m_panel.SendMessage(WM_TIMER, XTP_TASKPANEL_TIMER_ANIMATE, 0);
    ++nTicks;
  }
  EXPECT_LE(nTicks, 10);
  EXPECT_GT(nTicks, 1);
  EXPECT_EQ(p2->m_rcGroupCurrent, p2->m_rcGroupTarget);
  EXPECT_EQ(f.m_owner.Count(XTP_TPN_GROUPEXPANDED), 1);
  // The next tick finds nothing to move and stops the timer.
  f.m_panel.SendMessage(WM_TIMER, XTP_TASKPANEL_TIMER_ANIMATE, 0);
  EXPECT_EQ(f.m_panel.m_nAnimateTimer, 0u);
  f.DrainTimers();
}

TEST(TaskPanelAnimation, WithoutAnimationGroupsJumpAndTheEndIsStillReported) {
  PanelFixture f(200, 600);
  f.m_panel.m_bAnimation = FALSE;
  CXTPTaskPanelGroup* p1 = f.AddGroup(10);
  CXTPTaskPanelGroup* p2 = f.AddGroup(2);
  f.m_owner.m_notifications.clear();
  f.m_panel.ExpandGroup(p1, FALSE);
  EXPECT_FALSE(p1->IsDirty());
  EXPECT_FALSE(p2->IsDirty());
  EXPECT_EQ(p2->m_rcGroupCurrent.top, 12 + 25 + 15);
  ASSERT_EQ(f.m_owner.m_notifications.size(), 2u);
  EXPECT_EQ(f.m_owner.m_notifications[0].code, static_cast<WPARAM>(XTP_TPN_GROUPEXPANDING));
  const auto* pExpanding =
      reinterpret_cast<const XTP_TPNGROUPEXPANDING*>(f.m_owner.m_notifications[0].data);
  (void)pExpanding;
  EXPECT_EQ(f.m_owner.m_notifications[1].code, static_cast<WPARAM>(XTP_TPN_GROUPEXPANDED));
  EXPECT_EQ(f.m_owner.m_notifications[1].data, reinterpret_cast<LPARAM>(p1));
  EXPECT_FALSE(p1->IsExpanding());
}

TEST(TaskPanelExpand, OwnerVetoesExpandingAndCollapsing) {
  for (int nBehaviour : {xtpTaskPanelBehaviourExplorer, xtpTaskPanelBehaviourList}) {
    SCOPED_TRACE(nBehaviour);
    PanelFixture f;
    f.m_panel.m_nBehaviour = nBehaviour;
    CXTPTaskPanelGroup* p1 = f.AddGroup(2);
    CXTPTaskPanelGroup* p2 = f.AddGroup(2);
    f.m_panel.ExpandGroup(p1, TRUE);
    const BOOL bP1 = p1->IsExpanded(), bP2 = p2->IsExpanded();
    f.m_owner.m_answers[XTP_TPN_GROUPEXPANDING] = XTP_ACTION_CANCEL;
    f.m_owner.m_notifications.clear();
    f.m_panel.ExpandGroup(p2, !bP2);
    f.m_panel.ExpandGroup(p1, !bP1);
    EXPECT_EQ(p1->IsExpanded(), bP1);
    EXPECT_EQ(p2->IsExpanded(), bP2);
    EXPECT_EQ(f.m_owner.Count(XTP_TPN_GROUPEXPANDED), 0);
    EXPECT_GE(f.m_owner.Count(XTP_TPN_GROUPEXPANDING), 1);
  }
}

TEST(TaskPanelExpand, ListBehaviourKeepsANonExpandableOpenGroupOpen) {
  PanelFixture f;
  f.m_panel.m_nBehaviour = xtpTaskPanelBehaviourList;
  CXTPTaskPanelGroup* pFixed = f.AddGroup(2);
  pFixed->SetExpandable(FALSE);
  pFixed->m_bExpanded = TRUE;
  CXTPTaskPanelGroup* p2 = f.AddGroup(2);
  CXTPTaskPanelGroup* p3 = f.AddGroup(2);
  f.m_panel.ExpandGroup(p2, TRUE);
  EXPECT_EQ(f.m_panel.GetActiveGroup(), p2);
  f.m_panel.ExpandGroup(p3, TRUE);
  EXPECT_EQ(f.m_panel.GetActiveGroup(), p3);
  EXPECT_TRUE(pFixed->IsExpanded());
  EXPECT_FALSE(pFixed->IsAcceptFocus());
  EXPECT_FALSE(p2->IsExpanded());
  EXPECT_TRUE(p3->IsExpanded());
  // Collapsing is not a thing in this behaviour.
  f.m_panel.ExpandGroup(p3, FALSE);
  EXPECT_TRUE(p3->IsExpanded());
  // The open group takes the height the captions leave.
  const int nAvailable = 300 - 3 * 25 - 2 * 15 - 24 - pFixed->GetClientHeight();
  EXPECT_EQ(p3->GetClientHeight(), nAvailable);
}

TEST(TaskPanelScrollButtons, HoldingTheButtonRepeatsOnEveryTickUntilReleased) {
  struct {
    const char* name;
    std::vector<UINT> messages;  // WM_TIMER means one tick of the repeat timer
    int offset;
  } cases[] = {
      {"three ticks then release", {WM_TIMER, WM_TIMER, WM_TIMER, WM_LBUTTONUP}, 4},
      {"mouse moves are swallowed", {WM_MOUSEMOVE, WM_TIMER, WM_MOUSEMOVE, WM_LBUTTONUP}, 2},
      {"escape ends the press", {WM_TIMER, WM_KEYDOWN, WM_TIMER, WM_LBUTTONUP}, 2},
      {"stops at the last row", std::vector<UINT>(40, WM_TIMER), 20},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PanelFixture f(200, 300);
    f.m_panel.m_nBehaviour = xtpTaskPanelBehaviourList;
    CXTPTaskPanelGroup* pGroup = f.AddGroup(30);
    f.AddGroup(0);
    f.m_panel.ExpandGroup(pGroup, TRUE);
    XTP_TASKPANEL_SCROLLBUTTON* pDown = f.m_panel.GetScrollButton(FALSE);
    ASSERT_EQ(pDown->pGroupScroll, pGroup);
    ASSERT_TRUE(pDown->bEnabled);
    EXPECT_FALSE(f.m_panel.GetScrollButton(TRUE)->bEnabled);
    for (UINT m : c.messages) {
      const WPARAM w = m == WM_TIMER ? XTP_TASKPANEL_TIMER_SCROLL : m == WM_KEYDOWN ? VK_ESCAPE : 0;
      f.m_panel.PostMessage(m, w, 0);
    }
    f.m_panel.PressScrollButton(pDown);
    EXPECT_EQ(pGroup->GetFirstVisibleIndex(), c.offset);
    EXPECT_FALSE(pDown->bPressed);
    EXPECT_NE(::GetCapture(), f.m_panel.m_hWnd);
    EXPECT_TRUE(f.m_panel.GetScrollButton(TRUE)->bEnabled);
    f.DrainTimers();
  }
}

TEST(TaskPanelScrollButtons, ADisabledButtonIsNotPressed) {
  PanelFixture f(200, 300);
  f.m_panel.m_nBehaviour = xtpTaskPanelBehaviourList;
  CXTPTaskPanelGroup* pGroup = f.AddGroup(2);
  f.m_panel.ExpandGroup(pGroup, TRUE);
  XTP_TASKPANEL_SCROLLBUTTON* pDown = f.m_panel.GetScrollButton(FALSE);
  ASSERT_FALSE(pDown->bEnabled);
  f.m_panel.PressScrollButton(pDown);
  EXPECT_EQ(pGroup->GetFirstVisibleIndex(), 0);
  EXPECT_EQ(f.m_panel.HitTestScrollButton(CRect(pDown->rcButton).CenterPoint()), nullptr);
}

TEST(TaskPanelGroupLayout, ImagesOnlyFillsRowsOfCells) {
  // 136 - 24 margins - 22 inner margins leave 90: three 28-pixel cells.
  PanelFixture f(136, 300);
  CXTPTaskPanelGroup* pGroup = f.AddGroup(7);
  pGroup->SetItemLayout(xtpTaskItemLayoutImages);
  f.m_panel.Reposition(FALSE);
  EXPECT_EQ(pGroup->GetItemsInRow(), 3);
  EXPECT_EQ(pGroup->GetClientHeight(), 8 + 3 * 28 + 8);
  EXPECT_EQ(pGroup->GetAt(4)->m_rcItem, CRect(23 + 28, 8 + 28, 23 + 56, 8 + 56));
  pGroup->m_nScrollOffset = 4;
  CClientDC dc(&f.m_panel);
  pGroup->OnCalcClientHeight(&dc, CRect(12, 0, 124, 300));
  EXPECT_EQ(pGroup->m_nScrollOffset, 3);
  pGroup->SetFirstVisibleIndex(5, FALSE);
  EXPECT_EQ(pGroup->m_nScrollOffset, 3);
  pGroup->SetFirstVisibleIndex(100, FALSE);
  EXPECT_EQ(pGroup->m_nScrollOffset, 6);
}

TEST(TaskPanelGroupLayout, AnEmptyImagesGroupIsOneCellHigh) {
  PanelFixture f(136, 300);
  CXTPTaskPanelGroup* pGroup = f.AddGroup(0);
  pGroup->SetItemLayout(xtpTaskItemLayoutImages);
  f.m_panel.Reposition(FALSE);
  EXPECT_EQ(pGroup->GetClientHeight(), 8 + 28 + 8);
}

TEST(TaskPanelGroupLayout, AutoHeightItemsShareSpareHeightByWeight) {
  PanelFixture f;
  CXTPTaskPanelGroup* pGroup = f.AddGroup(0);
  CWnd child1, child2;
  child1.CreateEx(0, L"STATIC", L"", WS_CHILD, CRect(0, 0, 50, 20), &f.m_panel, 10);
  child2.CreateEx(0, L"STATIC", L"", WS_CHILD, CRect(0, 0, 50, 60), &f.m_panel, 11);
  CXTPTaskPanelGroupItem* p1 = pGroup->AddControlItem(child1.m_hWnd);
  CXTPTaskPanelGroupItem* p2 = pGroup->AddControlItem(child2.m_hWnd);
  EXPECT_EQ(p1->m_szItem.cy, 20);
  EXPECT_EQ(p2->m_szItem.cy, 60);
  p1->SetAutoHeight(TRUE);
  p2->SetAutoHeight(TRUE);
  const CRect rc1 = p1->m_rcItem, rc2 = p2->m_rcItem;
  pGroup->DistributeExtraHeight(41);
  EXPECT_EQ(p1->m_rcItem.Height(), rc1.Height() + 10);
  EXPECT_EQ(p2->m_rcItem.Height(), rc2.Height() + 31);
  EXPECT_EQ(p2->m_rcItem.top, rc2.top + 10);
  pGroup->GetItems()->Clear(FALSE);
  child1.DestroyWindow();
  child2.DestroyWindow();
}

TEST(TaskPanelGroupLayout, AHiddenItemTakesNoRowAndIsNotHit) {
  PanelFixture f;
  CXTPTaskPanelGroup* pGroup = f.AddGroup(3);
  pGroup->GetAt(1)->SetVisible(FALSE);
  f.m_panel.Reposition(FALSE);
  EXPECT_EQ(pGroup->GetAt(2)->m_rcItem.top, pGroup->GetAt(0)->m_rcItem.bottom);
  EXPECT_EQ(pGroup->GetClientHeight(), 16 + 2 * kItem);
  EXPECT_TRUE(pGroup->GetAt(1)->GetHitTestRect().IsRectEmpty());
  const CPoint pt = pGroup->GetAt(2)->GetHitTestRect().CenterPoint();
  EXPECT_EQ(f.m_panel.HitTestItem(pt), pGroup->GetAt(2));
  EXPECT_EQ(pGroup->GetNextVisibleItem(0, 1), pGroup->GetAt(2));
  EXPECT_EQ(f.m_panel.HitTestItem(pGroup->GetHitTestRect().CenterPoint()), pGroup);
  EXPECT_EQ(f.m_panel.HitTestItem(CPoint(2, 2)), nullptr);
}

TEST(TaskPanelItems, SetIdSplitsCaptionAndTooltipAtTheLineFeed) {
  struct {
    UINT id;
    const wchar_t* caption;
    const wchar_t* tooltip;
  } cases[] = {{101, L"Open file", L"Opens a file"},
               {102, L"Only a caption", L"old tip"},
               {103, L"First", L"Second"},
               {999, L"old", L"old tip"}};
  for (const auto& c : cases) {
    CXTPTaskPanelGroupItem item;
    item.m_strCaption = L"old";
    item.m_strTooltip = L"old tip";
    item.SetID(c.id);
    EXPECT_EQ(item.GetID(), c.id);
    EXPECT_STREQ(item.GetCaption(), c.caption) << c.id;
    EXPECT_STREQ(item.GetTooltip(), c.tooltip) << c.id;
  }
}

TEST(TaskPanelItems, InsertAtOutOfRangeAppends) {
  PanelFixture f;
  CXTPTaskPanelGroup* pGroup = f.AddGroup(2);
  CXTPTaskPanelItems* pItems = pGroup->GetItems();
  for (int nIndex : {-1, 2 + 5}) {
    auto* pItem = new CXTPTaskPanelGroupItem();
    EXPECT_EQ(pItems->InsertAt(nIndex, pItem), pItem);
    EXPECT_EQ(pItems->GetAt(pItems->GetCount() - 1), pItem) << nIndex;
    EXPECT_EQ(pItem->GetTaskPanel(), &f.m_panel);
    EXPECT_EQ(pItem->GetItemGroup(), pGroup);
  }
  auto* pFirst = new CXTPTaskPanelGroupItem();
  pItems->InsertAt(0, pFirst);
  EXPECT_EQ(pItems->IndexOf(pFirst), 0);
  pItems->Move(pFirst, 2);
  EXPECT_EQ(pItems->IndexOf(pFirst), 2);
  EXPECT_EQ(pItems->IndexOf(nullptr), -1);
}

TEST(TaskPanelItems, RemovingAnItemDropsThePanelsReferences) {
  PanelFixture f;
  f.m_panel.m_nBehaviour = xtpTaskPanelBehaviourList;
  CXTPTaskPanelGroup* pGroup = f.AddGroup(3);
  f.m_panel.ExpandGroup(pGroup, TRUE);
  CXTPTaskPanelGroupItem* pItem = pGroup->GetAt(1);
  f.m_panel.SetHotItem(pItem);
  f.m_panel.SetFocusedItem(pItem, FALSE, FALSE);
  f.m_owner.m_notifications.clear();
  f.m_panel.GetGroups()->Remove(pGroup);
  EXPECT_EQ(f.m_panel.GetHotItem(), nullptr);
  EXPECT_EQ(f.m_panel.GetFocusedItem(), nullptr);
  EXPECT_EQ(f.m_panel.GetActiveGroup(), nullptr);
  EXPECT_EQ(f.m_panel.GetScrollButton(FALSE)->pGroupScroll, nullptr);
  EXPECT_EQ(f.m_owner.Count(XTP_TPN_ITEMREMOVED), 4);
  EXPECT_EQ(f.m_panel.GetGroupCount(), 0);
}

TEST(TaskPanelItems, RenameAsksTheOwnerFirst) {
  PanelFixture f;
  CXTPTaskPanelGroup* pGroup = f.AddGroup(1);
  CXTPTaskPanelGroupItem* pItem = pGroup->GetAt(0);
  f.m_panel.RenameItem(pItem, L"New");
  EXPECT_STREQ(pItem->GetCaption(), L"New");
  f.m_owner.m_answers[XTP_TPN_ITEMRENAME] = XTP_ACTION_CANCEL;
  f.m_panel.RenameItem(pItem, L"Newer");
  EXPECT_STREQ(pItem->GetCaption(), L"New");
  EXPECT_EQ(f.m_owner.Count(XTP_TPN_ITEMRENAME), 2);
}

TEST(TaskPanelThemes, EveryNumberInstallsAPainterWithItsBarStyle) {
  const int styles[] = {11, 13, 1, 11, 12, 13, 1, 1, 1, 1, 12, 13, 13, 5, 1, 9, 10, 8};
  PanelFixture f;
  for (int n = 0; n < 18; ++n) {
    f.m_panel.SetTheme(n);
    EXPECT_EQ(f.m_panel.GetCurrentTheme(), n);
    EXPECT_EQ(f.m_panel.GetScrollBarStyle(), styles[n]) << n;
    EXPECT_NE(f.m_panel.GetPaintManager(), nullptr);
  }
  CXTPTaskPanelPaintManager* pBefore = f.m_panel.GetPaintManager();
  for (int n : {-1, 18, 100}) {
    f.m_panel.SetTheme(n);
    EXPECT_EQ(f.m_panel.GetPaintManager(), pBefore);
    EXPECT_EQ(f.m_panel.GetCurrentTheme(), 17);
  }
  f.m_panel.SetCustomTheme(new FixedPaintManager());
  EXPECT_EQ(f.m_panel.GetCurrentTheme(), 18);
  EXPECT_EQ(f.m_panel.GetScrollBarStyle(), 8);
}

TEST(TaskPanelControlItems, TheHostedWindowShowsOnlyWhileItsGroupRests) {
  PanelFixture f(200, 300);
  f.m_panel.m_bAnimation = FALSE;
  CXTPTaskPanelGroup* pGroup = f.AddGroup(1);
  CWnd child;
  child.CreateEx(0, L"STATIC", L"", WS_CHILD, CRect(0, 0, 50, 30), &f.m_panel, 10);
  CXTPTaskPanelGroupItem* pItem = pGroup->AddControlItem(child.m_hWnd);
  f.m_panel.Reposition(FALSE);
  ASSERT_TRUE(::IsWindowVisible(child.m_hWnd));
  CRect rc;
  child.GetWindowRect(&rc);
  f.m_panel.ScreenToClient(&rc);
  EXPECT_EQ(rc, CRect(23, 12 + 25 + 8 + kItem, 23 + 176 - 22, 12 + 25 + 8 + kItem + 30));
  EXPECT_EQ(f.m_panel.FindControlItem(child.m_hWnd), pItem);

  // While the group moves the window hides and a picture of it stands in.
  f.m_panel.m_bAnimation = TRUE;
  f.m_panel.ExpandGroup(pGroup, FALSE);
  ASSERT_TRUE(pGroup->IsDirty());
  f.m_panel.SendMessage(WM_TIMER, XTP_TASKPANEL_TIMER_ANIMATE, 0);
  ASSERT_TRUE(pGroup->IsDirty());
  EXPECT_FALSE(::IsWindowVisible(child.m_hWnd));
  EXPECT_TRUE(pItem->HasSnapshot());
  for (int n = 0; n < 12 && pGroup->IsDirty(); ++n)
    f.m_panel.SendMessage(WM_TIMER, XTP_TASKPANEL_TIMER_ANIMATE, 0);
  EXPECT_FALSE(::IsWindowVisible(child.m_hWnd));
  f.m_panel.m_bAnimation = FALSE;
  f.m_panel.ExpandGroup(pGroup, TRUE);
  EXPECT_TRUE(::IsWindowVisible(child.m_hWnd));
  EXPECT_FALSE(pItem->HasSnapshot());

  // The images-only layout hosts no windows.
  pGroup->SetItemLayout(xtpTaskItemLayoutImages);
  f.m_panel.Reposition(FALSE);
  EXPECT_FALSE(::IsWindowVisible(child.m_hWnd));
  f.DrainTimers();
  pGroup->GetItems()->Clear(FALSE);
  child.DestroyWindow();
}

TEST(TaskPanelControlItems, TheSnapshotHoldsWhatTheWindowPaints) {
  PanelFixture f(200, 300);
  f.m_panel.m_bAnimation = FALSE;
  CXTPTaskPanelGroup* pGroup = f.AddGroup(1);
  // A window that paints its whole client in one dark colour.
  CWnd child;
  child.CreateEx(0, L"STATIC", L"", WS_CHILD | SS_BLACKRECT, CRect(0, 0, 50, 30), &f.m_panel, 10);
  CXTPTaskPanelGroupItem* pItem = pGroup->AddControlItem(child.m_hWnd);
  f.m_panel.Reposition(FALSE);
  f.m_panel.m_bAnimation = TRUE;
  f.m_panel.ExpandGroup(pGroup, FALSE);
  f.m_panel.SendMessage(WM_TIMER, XTP_TASKPANEL_TIMER_ANIMATE, 0);
  ASSERT_TRUE(pItem->HasSnapshot());
  EXPECT_EQ(pItem->m_szPreview, CSize(176 - 22, 30));
  zel::testing::DibTarget painted(50, 30);
  child.SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(painted.dc()), PRF_CLIENT);
  ASSERT_NE(painted.Pixel(20, 15), pItem->GetBackColor());
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  CBitmap* pOld = dc.SelectObject(&pItem->m_bmpPreview);
  EXPECT_EQ(dc.GetPixel(20, 15), painted.Pixel(20, 15));
  dc.SelectObject(pOld);
  f.DrainTimers();
  pGroup->GetItems()->Clear(FALSE);
  child.DestroyWindow();
}

TEST(TaskPanelAccessibility, GroupsAndItemsAnswerForThemselves) {
  PanelFixture f;
  f.m_panel.m_bAnimation = FALSE;
  CXTPTaskPanelGroup* pGroup = f.AddGroup(2, L"Tasks");
  CXTPTaskPanelGroupItem* pItem = pGroup->GetAt(1);
  VARIANT self;
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  BSTR bstr = nullptr;
  ASSERT_EQ(pGroup->GetAccessibleName(self, &bstr), S_OK);
  EXPECT_STREQ(bstr, L"Tasks");
  ::SysFreeString(bstr);
  VARIANT v;
  ASSERT_EQ(pItem->GetAccessibleRole(self, &v), S_OK);
  EXPECT_EQ(v.lVal, ROLE_SYSTEM_LISTITEM);
  ASSERT_EQ(pGroup->GetAccessibleState(self, &v), S_OK);
  EXPECT_TRUE(v.lVal & STATE_SYSTEM_EXPANDED);
  EXPECT_EQ(pGroup->AccessibleDoDefaultAction(self), S_OK);
  EXPECT_FALSE(pGroup->IsExpanded());
  ASSERT_EQ(pGroup->GetAccessibleState(self, &v), S_OK);
  EXPECT_TRUE(v.lVal & STATE_SYSTEM_COLLAPSED);
  pGroup->SetExpanded(TRUE);
  ASSERT_EQ(pItem->GetAccessibleState(self, &v), S_OK);
  EXPECT_TRUE(v.lVal & STATE_SYSTEM_SELECTABLE);
  EXPECT_FALSE(v.lVal & STATE_SYSTEM_SELECTED);
  EXPECT_EQ(pItem->AccessibleSelect(SELFLAG_TAKESELECTION | SELFLAG_TAKEFOCUS, self), S_OK);
  EXPECT_TRUE(pItem->IsItemSelected());
  EXPECT_EQ(f.m_panel.GetFocusedItem(), pItem);
  ASSERT_EQ(pItem->GetAccessibleState(self, &v), S_OK);
  EXPECT_TRUE(v.lVal & STATE_SYSTEM_SELECTED);
  f.m_owner.m_notifications.clear();
  EXPECT_EQ(pItem->AccessibleDoDefaultAction(self), S_OK);
  EXPECT_EQ(f.m_owner.Count(XTP_TPN_CLICK), 1);
  pItem->SetVisible(FALSE);
  ASSERT_EQ(pItem->GetAccessibleState(self, &v), S_OK);
  EXPECT_TRUE(v.lVal & STATE_SYSTEM_INVISIBLE);
}

TEST(TaskPanelDefaults, NewObjectsStartAsDescribed) {
  CXTPTaskPanel panel;
  EXPECT_EQ(panel.GetCurrentTheme(), 2);
  EXPECT_EQ(panel.GetScrollBarStyle(), 1);
  ASSERT_NE(panel.GetPaintManager(), nullptr);
  EXPECT_EQ(panel.m_rcMargins.left, XTP_TASKPANEL_DEFAULT);
  EXPECT_EQ(panel.m_nGroupSpacing, XTP_TASKPANEL_DEFAULT);
  EXPECT_TRUE(panel.m_bPreSubclass);
  EXPECT_TRUE(panel.m_bAnimation);
  EXPECT_EQ(panel.m_szItemIcon, CSize(16, 16));
  EXPECT_EQ(panel.m_szGroupIcon, CSize(32, 32));
  EXPECT_TRUE(panel.m_bExpandable);
  EXPECT_TRUE(panel.m_bAllowDrop);
  EXPECT_EQ(panel.m_nAllowDrag, 0);
  EXPECT_NE(panel.m_hHandCursor, nullptr);
  EXPECT_TRUE(panel.GetScrollButton(TRUE)->bScrollUp);
  EXPECT_FALSE(panel.GetScrollButton(FALSE)->bScrollUp);
  EXPECT_EQ(panel.GetHotTrackStyle(), xtpTaskPanelHighlightText);
  panel.m_nBehaviour = xtpTaskPanelBehaviourList;
  EXPECT_EQ(panel.GetHotTrackStyle(), xtpTaskPanelHighlightImage);
  panel.m_nBehaviour = xtpTaskPanelBehaviourToolbox;
  EXPECT_EQ(panel.GetHotTrackStyle(), xtpTaskPanelHighlightItem);
  panel.m_nHotTrackStyle = xtpTaskPanelHighlightNone;
  EXPECT_EQ(panel.GetHotTrackStyle(), xtpTaskPanelHighlightNone);
  EXPECT_EQ(panel.NotifyOwner(XTP_TPN_CLICK, 0), 0);  // no window yet

  CXTPTaskPanelGroup group(&panel);
  EXPECT_EQ(group.GetType(), xtpTaskItemTypeGroup);
  EXPECT_TRUE(group.m_bExpanded);
  EXPECT_EQ(group.m_rcMarginsInner.top, XTP_TASKPANEL_DEFAULT);
  EXPECT_EQ(group.GetIconSize(), CSize(16, 16));
  EXPECT_EQ(group.GetItemLayout(), xtpTaskItemLayoutImagesWithText);
  panel.m_nBehaviour = xtpTaskPanelBehaviourList;
  EXPECT_EQ(group.GetItemLayout(), xtpTaskItemLayoutImagesWithTextBelow);
  EXPECT_EQ(group.GetItems()->GetOwner(), &group);
  CXTPTaskPanelGroupItem item;
  EXPECT_EQ(item.GetType(), xtpTaskItemTypeText);
  EXPECT_EQ(item.GetIconIndex(), -1);
  EXPECT_EQ(item.GetTextColor(), static_cast<COLORREF>(-1));
  EXPECT_EQ(item.m_rcMargins.left, XTP_TASKPANEL_DEFAULT);
  EXPECT_EQ(item.m_nAllowDrag, 1);
  EXPECT_EQ(item.GetItemGroup(), nullptr);
  EXPECT_TRUE(item.GetHitTestRect().IsRectEmpty());
  CXTPTaskPanelPaintManager pm;
  EXPECT_EQ(pm.m_eExpandButtonStyle, xtpTaskPanelExpandButtonChevrons);
  EXPECT_EQ(pm.m_nItemTextFormat, 0x810u);
  EXPECT_EQ(pm.m_nCaptionTextFormat, 0x8824u);
  EXPECT_EQ(pm.m_rcGroupInnerMargins, CRect(11, 8, 11, 8));
  EXPECT_EQ(pm.m_rcImageLayoutIconPadding, CRect(6, 6, 6, 6));
  EXPECT_EQ(pm.m_nGroupSpacing, 15);
}

TEST(TaskPanelGroupScrolling, TheOpenGroupScrollsToShowAnItemAndBackWhenItGrows) {
  PanelFixture f(200, 300);
  f.m_panel.m_bAnimation = FALSE;
  f.m_panel.m_nBehaviour = xtpTaskPanelBehaviourList;
  CXTPTaskPanelGroup* pGroup = f.AddGroup(30);
  f.AddGroup(0);
  f.m_panel.ExpandGroup(pGroup, TRUE);
  ASSERT_EQ(pGroup->GetClientHeight(), 211);
  // Item 25 ends at 8 + 26 * 20 = 528: from item 16 on it fits into 211.
  f.m_panel.EnsureVisible(pGroup->GetAt(25));
  EXPECT_EQ(pGroup->GetFirstVisibleIndex(), 16);
  EXPECT_TRUE(pGroup->IsItemVisible(pGroup->GetAt(25), FALSE));
  EXPECT_FALSE(pGroup->IsItemVisible(pGroup->GetAt(15), TRUE));
  EXPECT_EQ(pGroup->GetItemsScrollOffset(), 16 * kItem);
  f.m_panel.EnsureVisible(pGroup->GetAt(3));
  EXPECT_EQ(pGroup->GetFirstVisibleIndex(), 3);
  f.m_panel.EnsureVisible(pGroup->GetAt(25));
  ASSERT_EQ(pGroup->GetFirstVisibleIndex(), 16);
  // Room for every item takes the group back to its first.
  f.m_panel.SetWindowPos(nullptr, 0, 0, 200, 700, SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_EQ(pGroup->GetFirstVisibleIndex(), 0);
  EXPECT_FALSE(pGroup->CanScroll(FALSE));
  EXPECT_FALSE(pGroup->CanScroll(TRUE));
}

TEST(TaskPanelGroupScrolling, TheFirstShownItemSkipsHiddenOnes) {
  PanelFixture f(200, 300);
  f.m_panel.m_bAnimation = FALSE;
  f.m_panel.m_nBehaviour = xtpTaskPanelBehaviourList;
  CXTPTaskPanelGroup* pGroup = f.AddGroup(5);
  f.m_panel.ExpandGroup(pGroup, TRUE);
  struct {
    int offset;
    std::vector<int> hidden;
    int first;
  } cases[] = {{2, {}, 2}, {2, {2}, 3}, {2, {2, 3, 4}, 1}, {5, {}, 0}, {3, {0, 1, 2, 3, 4}, 0}};
  for (const auto& c : cases) {
    for (int i = 0; i < 5; ++i) pGroup->GetAt(i)->SetVisible(TRUE);
    for (int i : c.hidden) pGroup->GetAt(i)->SetVisible(FALSE);
    pGroup->m_nScrollOffset = c.offset;
    EXPECT_EQ(pGroup->GetFirstVisibleIndex(), c.first) << c.offset << " " << c.hidden.size();
  }
  // A step goes from the first shown item to the next shown one.
  for (int i = 0; i < 5; ++i) pGroup->GetAt(i)->SetVisible(TRUE);
  pGroup->GetAt(2)->SetVisible(FALSE);
  pGroup->m_nScrollOffset = 1;
  pGroup->Scroll(1);
  EXPECT_EQ(pGroup->m_nScrollOffset, 3);
  pGroup->Scroll(-1);
  EXPECT_EQ(pGroup->m_nScrollOffset, 1);
  pGroup->Scroll(-1);
  EXPECT_EQ(pGroup->m_nScrollOffset, 0);
  pGroup->Scroll(-1);
  EXPECT_EQ(pGroup->m_nScrollOffset, 0);
}

TEST(TaskPanelGroupScrolling, TheOpenGroupTakesTheRoomAHiddenGroupLeaves) {
  PanelFixture f(200, 300);
  f.m_panel.m_bAnimation = FALSE;
  f.m_panel.m_nBehaviour = xtpTaskPanelBehaviourList;
  CXTPTaskPanelGroup* pActive = f.AddGroup(2);
  CXTPTaskPanelGroup* pOpen = f.AddGroup(3);
  // Open next to the active group: expanded and not expandable.
  pOpen->m_bExpandable = FALSE;
  pOpen->m_bExpanded = TRUE;
  f.m_panel.ExpandGroup(pActive, TRUE);
  ASSERT_TRUE(pOpen->IsExpanded());
  EXPECT_EQ(pActive->GetClientHeight(), 300 - 24 - 25 - 15 - GroupHeight(3));
  pOpen->SetVisible(FALSE);
  f.m_panel.Reposition(FALSE);
  EXPECT_EQ(pActive->GetClientHeight(), 300 - 24 - 25);
}

TEST(TaskPanelScrollButtons, ButtonsTrackTheMouse) {
  PanelFixture f(200, 300);
  f.m_panel.m_bAnimation = FALSE;
  f.m_panel.m_nBehaviour = xtpTaskPanelBehaviourList;
  CXTPTaskPanelGroup* pGroup = f.AddGroup(30);
  f.m_panel.ExpandGroup(pGroup, TRUE);
  XTP_TASKPANEL_SCROLLBUTTON* pDown = f.m_panel.GetScrollButton(FALSE);
  const CPoint pt = CRect(pDown->rcButton).CenterPoint();
  EXPECT_EQ(f.m_panel.HitTestScrollButton(pt), pDown);
  f.m_panel.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y));
  EXPECT_TRUE(pDown->bHot);
  f.m_panel.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
  EXPECT_FALSE(pDown->bHot);
  f.m_panel.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y));
  f.m_panel.SendMessage(WM_MOUSELEAVE, 0, 0);
  EXPECT_FALSE(pDown->bHot);
  // The up button is disabled at the top: no hit in the filled look.
  EXPECT_EQ(f.m_panel.HitTestScrollButton(CRect(f.m_panel.GetScrollButton(TRUE)->rcButton).CenterPoint()),
            nullptr);
}
