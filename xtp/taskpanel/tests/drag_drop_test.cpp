/*
 * Drives a panel's drag and drop by calling its handlers directly, with no real mouse or OLE drag
 * loop. The fixture builds three groups, and Offer caches one link's data and wraps it in the data
 * object that the panel's OnDragOver and OnDrop receive. OnDragOver picks the effect and remembers
 * the target in m_pItemDragOver; OnDrop then uses that remembered target, so the order of the two
 * calls matters. The hover and group-drag tests depend on messages instead: one pumps the queue
 * until a timer acts, the other fills the queue before a blocking call.
 */
#include <gtest/gtest.h>

#include "xtp/taskpanel/tests/TaskPanelTesting.h"

using namespace taskpanel_testing;

namespace {

// Two groups of three links; the data object carries the first link.
class DragFixture : public PanelFixture {
 public:
  DragFixture() {
    // Animation is off and Reposition runs last, so the rectangles the tests aim at are settled
    // before the first drag call.
    m_panel.m_bAnimation = FALSE;
    g[0] = AddGroup(3, L"G0");
    g[1] = AddGroup(3, L"G1");
    // The third group holds a single link, so a link appended by a drop onto its caption lands at
    // index 1.
    g[2] = AddGroup(1, L"G2");
    for (CXTPTaskPanelGroup* pGroup : g)
      for (int i = 0; i < pGroup->GetItems()->GetCount(); ++i)
        static_cast<CXTPTaskPanelGroupItem*>(pGroup->GetAt(i))->SetDragText(L"text");
    m_panel.Reposition(FALSE);
  }
  // The dragged link's data as a drop target sees it.
  void Offer(CXTPTaskPanelItem* pItem, BOOL bText) {
    // A failed ASSERT leaves only this helper, not the calling test, which then goes on with an
    // empty data object.
    ASSERT_TRUE(pItem->CacheDragData(&m_source, bText));
    m_data.Attach(m_source.GetDataObject(TRUE));
  }
  // Two pixels below the top edge lies in the upper half of an item, which targets the item itself
  // and not the one after it.
  static CPoint Upper(CXTPTaskPanelItem* pItem) {
    CRect rc = pItem->GetHitTestRect();
    return CPoint(rc.CenterPoint().x, rc.top + 2);
  }
  CXTPTaskPanelGroup* g[3] = {};
  COleDataSource m_source;
  // Declared after the source and so destroyed before it, which lets go of the source's data
  // object while the source still exists.
  COleDataObject m_data;
};

}  // namespace

// The value 1 defers to the next level up: item, then group, then panel, and a panel that still
// holds 1 yields 0xCC. Any other value in the table ends the search, 0 included: item 1, group
// 0x22 gives 0x22 without asking the panel, while item 0 gives 0 although group and panel hold 1.
TEST(TaskPanelDragFlags, InheritanceThroughGroupAndPanel) {
  struct {
    int item, group, panel, expected;
  } cases[] = {{1, 1, 0, 0}, {1, 1, 1, 0xCC}, {1, 0x22, 0, 0x22}, {0x40, 0, 0, 0x40},
               {0, 1, 1, 0}, {1, 1, 0x88, 0x88}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.item << " " << c.group << " " << c.panel);
    DragFixture f;
    f.m_panel.m_nAllowDrag = c.panel;
    f.g[0]->m_nAllowDrag = c.group;
    f.g[0]->GetAt(0)->m_nAllowDrag = c.item;
    EXPECT_EQ(f.m_panel.GetItemDragFlags(f.g[0]->GetAt(0)), c.expected);
  }
  // A group can be asked about as well; its untouched flags defer to the panel, whose 1 becomes
  // 0xCC.
  DragFixture f;
  f.m_panel.m_nAllowDrag = 1;
  EXPECT_EQ(f.m_panel.GetItemDragFlags(f.g[1]), 0xCC);
}

TEST(TaskPanelDrag, DefaultFlagsDragNothing) {
  DragFixture f;
  f.m_panel.OnStartItemDrag(f.g[0]->GetAt(0));
  f.m_panel.OnStartGroupDrag(f.g[0]);
  EXPECT_EQ(f.m_owner.Count(XTP_TPN_STARTDRAG), 0);
  EXPECT_EQ(f.m_panel.m_pItemDragging, nullptr);
  EXPECT_NE(::GetCapture(), f.m_panel.GetSafeHwnd());
}

TEST(TaskPanelDrag, OwnerCancelStopsTheDrag) {
  DragFixture f;
  f.g[0]->GetAt(0)->m_nAllowDrag = 0xCC;
  // The answer has to be in place before the call, because the owner is asked while the drag is
  // starting.
  f.m_owner.m_answers[XTP_TPN_STARTDRAG] = XTP_ACTION_CANCEL;
  f.m_panel.OnStartItemDrag(f.g[0]->GetAt(0));
  EXPECT_EQ(f.m_owner.Count(XTP_TPN_STARTDRAG), 1);
  EXPECT_EQ(f.g[0]->GetItems()->GetCount(), 3);
}

// With 0xCC the link may go to its own group or another one, and Ctrl turns the move into a copy.
// With 0x22 the same holds inside group 0, but group 1 refuses it with or without Ctrl. With 0x04
// the result is a copy even without Ctrl, and 0x08 without Ctrl gives no effect.
TEST(TaskPanelDrop, EffectsByFlagsGroupAndCtrl) {
  struct {
    int flags;
    int group;  // target group
    DWORD keys;
    DROPEFFECT expected;
  } cases[] = {
      {0xCC, 1, 0, DROPEFFECT_MOVE},         {0xCC, 1, MK_CONTROL, DROPEFFECT_COPY},
      {0xCC, 0, 0, DROPEFFECT_MOVE},         {0x22, 0, 0, DROPEFFECT_MOVE},
      {0x22, 0, MK_CONTROL, DROPEFFECT_COPY}, {0x22, 1, 0, DROPEFFECT_NONE},
      {0x22, 1, MK_CONTROL, DROPEFFECT_NONE}, {0x04, 1, 0, DROPEFFECT_COPY},
      {0x08, 1, 0, DROPEFFECT_NONE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.flags << " group " << c.group << " keys " << c.keys);
    DragFixture f;
    CXTPTaskPanelItem* pDragged = f.g[0]->GetAt(0);
    pDragged->m_nAllowDrag = c.flags;
    f.Offer(pDragged, TRUE);
    // Set by hand because no drag loop runs here; it marks the data as coming from this panel, so
    // the item's own flags decide.
    f.m_panel.m_pItemDragging = pDragged;
    CXTPTaskPanelItem* pOver = f.g[c.group]->GetAt(1);
    EXPECT_EQ(f.m_panel.OnDragOver(&f.m_data, c.keys, DragFixture::Upper(pOver)), c.expected);
    // A refused drop must leave no target behind, or a later OnDrop would have somewhere to
    // insert.
    EXPECT_EQ(f.m_panel.m_pItemDragOver, c.expected == DROPEFFECT_NONE ? nullptr : pOver);
    f.m_panel.m_pItemDragging = nullptr;
  }
}

TEST(TaskPanelDrop, TargetsAndForeignData) {
  DragFixture f;
  CXTPTaskPanelItem* pLink = f.g[1]->GetAt(0);
  // From outside: the item format alone is not enough, plain text is needed too.
  f.Offer(f.g[0]->GetAt(0), FALSE);
  EXPECT_EQ(f.m_panel.OnDragOver(&f.m_data, 0, DragFixture::Upper(pLink)), DROPEFFECT_NONE);
  DragFixture t;
  t.Offer(t.g[0]->GetAt(0), TRUE);
  // The lower half of an item targets the next one; the caption its group.
  CRect rc = t.g[1]->GetAt(0)->GetHitTestRect();
  // Two pixels above the bottom of link 0 gives link 1 as the target.
  EXPECT_EQ(t.m_panel.OnDragOver(&t.m_data, 0, CPoint(rc.CenterPoint().x, rc.bottom - 2)), DROPEFFECT_MOVE);
  EXPECT_EQ(t.m_panel.m_pItemDragOver, t.g[1]->GetAt(1));
  EXPECT_EQ(t.m_panel.OnDragOver(&t.m_data, 0, t.g[1]->GetHitTestRect().CenterPoint()), DROPEFFECT_MOVE);
  EXPECT_EQ(t.m_panel.m_pItemDragOver, t.g[1]);
  // A group that refuses drops is no target.
  t.g[1]->m_bAllowDrop = FALSE;
  EXPECT_EQ(t.m_panel.OnDragOver(&t.m_data, 0, t.g[1]->GetHitTestRect().CenterPoint()), DROPEFFECT_NONE);
  // Dropping is allowed again so that the next call can set a target for the leave check to clear.
  t.g[1]->m_bAllowDrop = TRUE;
  // Leaving clears the target.
  t.m_panel.OnDragOver(&t.m_data, 0, DragFixture::Upper(t.g[1]->GetAt(2)));
  ASSERT_NE(t.m_panel.m_pItemDragOver, nullptr);
  // A null data object with a point outside the panel stands for the pointer leaving.
  t.m_panel.OnDragOver(nullptr, 0, CPoint(-1, -1));
  EXPECT_EQ(t.m_panel.m_pItemDragOver, nullptr);
  // With no remembered target the drop is turned down, although the data itself is acceptable.
  EXPECT_FALSE(t.m_panel.OnDrop(&t.m_data, DROPEFFECT_MOVE, CPoint(0, 0)));
}

TEST(TaskPanelDrop, DropInsertsAtTheTargetAndNotifies) {
  DragFixture f;
  // The caption is set before Offer, so that the cached data can carry it and the inserted link
  // can be recognised.
  f.g[0]->GetAt(0)->SetCaption(L"dragged");
  f.Offer(f.g[0]->GetAt(0), TRUE);
  CXTPTaskPanelItem* pTarget = f.g[1]->GetAt(1);
  ASSERT_EQ(f.m_panel.OnDragOver(&f.m_data, 0, DragFixture::Upper(pTarget)), DROPEFFECT_MOVE);
  ASSERT_TRUE(f.m_panel.OnDrop(&f.m_data, DROPEFFECT_MOVE, DragFixture::Upper(pTarget)));
  ASSERT_EQ(f.g[1]->GetItems()->GetCount(), 4);
  EXPECT_EQ(f.g[1]->GetAt(1)->GetCaption(), L"dragged");
  // The new link takes index 1 and pushes the target to 2, so the group grows from 3 to 4.
  EXPECT_EQ(f.g[1]->GetAt(2), pTarget);
  ASSERT_EQ(f.m_owner.Count(XTP_TPN_ITEMDROP), 1);
  EXPECT_EQ(f.m_owner.m_notifications.back().data, reinterpret_cast<LPARAM>(f.g[1]->GetAt(1)));
  EXPECT_EQ(f.m_panel.GetFocusedItem(), f.g[1]->GetAt(1));
  EXPECT_EQ(f.m_panel.m_pItemDragOver, nullptr);
  // Onto a group: at the end of its items.
  f.m_panel.OnDragOver(&f.m_data, 0, f.g[2]->GetHitTestRect().CenterPoint());
  // The point (0, 0) plays no part: the drop goes to the group remembered by the OnDragOver before
  // it.
  ASSERT_TRUE(f.m_panel.OnDrop(&f.m_data, DROPEFFECT_COPY, CPoint(0, 0)));
  EXPECT_EQ(f.g[2]->GetAt(1)->GetCaption(), L"dragged");
}

TEST(TaskPanelDrop, HoverExpandsACollapsedGroup) {
  DragFixture f;
  f.m_panel.ExpandGroup(f.g[2], FALSE);
  f.m_panel.Reposition(FALSE);
  ASSERT_FALSE(f.g[2]->IsExpanded());
  f.Offer(f.g[0]->GetAt(0), TRUE);
  ASSERT_EQ(f.m_panel.OnDragOver(&f.m_data, 0, f.g[2]->GetHitTestRect().CenterPoint()), DROPEFFECT_MOVE);
  EXPECT_TRUE(f.m_panel.m_bDragHoverTimer);
  // The value stays at 400 if the system call leaves it untouched.
  UINT nHover = 400;
  ::SystemParametersInfoW(SPI_GETMOUSEHOVERTIME, 0, &nHover, 0);
  const DWORD dwStart = ::GetTickCount();
  // The unsigned difference stays right when the tick count wraps, and the extra 3000 ms keeps a
  // timer that never fires from hanging the test.
  while (!f.g[2]->IsExpanded() && ::GetTickCount() - dwStart < nHover + 3000) {
    MSG msg;
    if (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      ::DispatchMessageW(&msg);
    } else {
      ::Sleep(5);
    }
  }
  EXPECT_TRUE(f.g[2]->IsExpanded());
  // The 20 ms allow for the coarse steps of GetTickCount and for a timer started just before
  // dwStart was read: with a hover time of 400, a measured 380 still passes.
  EXPECT_GE(::GetTickCount() - dwStart + 20, nHover);
  EXPECT_FALSE(f.m_panel.m_bDragHoverTimer);
}

TEST(TaskPanelGroupDrag, TwoPlacesDownThenEscape) {
  DragFixture f;
  f.g[0]->m_nAllowDrag = 0xCC;
  CXTPTaskPanelGroup* pDragged = f.g[0];
  const CPoint pt = f.g[2]->GetHitTestRect().CenterPoint();
  HWND hWnd = f.m_panel.GetSafeHwnd();
  ::PostMessageW(hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y));
  ::PostMessageW(hWnd, WM_KEYDOWN, 'A', 0);
  ::PostMessageW(hWnd, WM_KEYDOWN, VK_ESCAPE, 0);
  // Not reached: the loop ends on Escape.
  ::PostMessageW(hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
  // This call runs its own message loop and returns only when the drag ends, so the messages that
  // steer it had to be posted first. The letter key must not end it.
  f.m_panel.OnStartGroupDrag(pDragged);
  // The group moved from index 0 to 2 as the pointer crossed it, and Escape does not take that
  // back.
  EXPECT_EQ(pDragged->GetIndex(), 2);
  EXPECT_EQ(f.m_panel.GetAt(0), f.g[1]);
  // A move over two places is reported once, not once per place.
  ASSERT_EQ(f.m_owner.Count(XTP_TPN_GROUPMOVE), 1);
  EXPECT_EQ(f.m_owner.m_notifications.back().data, reinterpret_cast<LPARAM>(pDragged));
  EXPECT_EQ(f.m_panel.m_pItemDragging, nullptr);
  EXPECT_NE(::GetCapture(), hWnd);
  // The move after Escape is still queued.
  MSG msg;
  EXPECT_TRUE(::PeekMessageW(&msg, hWnd, WM_MOUSEMOVE, WM_MOUSEMOVE, PM_REMOVE));
}
