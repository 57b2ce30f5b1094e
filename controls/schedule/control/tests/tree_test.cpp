// CZELTree in a hidden parent: check boxes drawn as flat system boxes at
// the row's right end, a click in a box toggles it and tells the parent,
// any other click is a plain tree click, a right double click reaches the
// parent and never the tree's own handling, the end of a drag drops or
// cancels as the tree decides, and branches copy and expand whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZELTree.h"
#include "controls/schedule/ZELScheduleIds.h"
#include "zel/testing/DibTarget.h"

namespace {

// Drives a real tree window by messages and checks its check boxes, clicks, drags and branch
// copies. CTestTree replaces the mouse position, can enter the dragging state directly and logs
// how a drag ended, while CParent notes what the tree reports. A simulated click travels from the
// parent back to the tree, which looks up the point and answers the parent with a notification of
// its own. Drawing is checked by printing the client area into a bitmap and counting colours
// inside the box rectangles.
constexpr UINT kTreeId = 13103;

class CTestTree : public CZELTree {
 public:
  CPoint m_ptMessage;
  HTREEITEM m_hRefused = nullptr;  // no drop on this one
  std::vector<std::string> log;

  // Sets just the state a running drag has, so the next WM_LBUTTONUP takes the path that ends a
  // drag without any mouse movement before it.
  void StartDragFor(HTREEITEM hItem) {
    m_bDragging = TRUE;
    m_hDragItem = hItem;
  }

 protected:
  CPoint GetMessagePoint() const override { return m_ptMessage; }
  // With m_hRefused set, this would accept a null target. The cancel expected over empty space
  // therefore comes from the tree itself, not from this answer.
  BOOL CanDrop(HTREEITEM hDrag, HTREEITEM hTarget) override {
    return hDrag != hTarget && hTarget != m_hRefused;
  }
  void OnDrop(HTREEITEM hDrag, HTREEITEM hTarget) override {
    log.push_back("drop " + std::string(CStringA(GetItemText(hDrag))) + " on " +
                  std::string(CStringA(GetItemText(hTarget))));
  }
  void OnCancelDrag(HTREEITEM hDrag) override {
    log.push_back("cancel " + std::string(CStringA(GetItemText(hDrag))));
  }
};

class CParent : public CWnd {
 public:
  struct Note {
    int code;
    HTREEITEM hItem;
    int nCheck;
  };
  std::vector<Note> notes;

 protected:
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override {
    const auto* pHdr = reinterpret_cast<const NMHDR*>(lParam);
    // Notification codes are unsigned values counted down from zero, NM_RDBLCLK being 0U - 6; as
    // int they read as small negative numbers, and both sides of a comparison need the same cast.
    const int code = static_cast<int>(pHdr->code);
    if (code == TREEN_CHECKCHANGED) {
      const auto* p = reinterpret_cast<const NMTREECHECK*>(pHdr);
      notes.push_back({code, p->hItem, p->nNewCheck});
    } else if (code == TREEN_CLICK || code == static_cast<int>(NM_RDBLCLK)) {
      notes.push_back({code, nullptr, -1});
    }
    // The base class reflects the notification to the control that sent it. Without this call the
    // NM_CLICK from Click would never reach the tree, and no check would change.
    return CWnd::OnNotify(wParam, lParam, pResult);
  }
};

class ZelTreeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_parent.CreateEx(0, nullptr, L"parent", WS_OVERLAPPEDWINDOW, 0, 0, 260, 220,
                                  nullptr, nullptr));
    // TVS_DISABLEDRAGDROP is passed on purpose: a test below expects the tree to have removed it,
    // since a tree control with this style sends no TVN_BEGINDRAG.
    ASSERT_TRUE(m_tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES |
                                  TVS_LINESATROOT | TVS_SHOWSELALWAYS | TVS_DISABLEDRAGDROP,
                              CRect(0, 0, 200, 160), &m_parent, kTreeId));
    m_hGroup = m_tree.InsertItem(L"Group");
    m_hRoom = m_tree.InsertItem(L"Room", m_hGroup);
    m_hDesk = m_tree.InsertItem(L"Desk", m_hGroup);
    // Room and Desk have a row only while their group is expanded; GetItemRect fails for an item
    // hidden in a collapsed branch.
    m_tree.Expand(m_hGroup, TVE_EXPAND);
  }
  void TearDown() override {
    m_tree.DestroyWindow();
    m_parent.DestroyWindow();
  }
  // The whole row in client coordinates, not just the label, as the box lies at the row's far end.
  // The check is an EXPECT because an ASSERT cannot be used in a function that returns a value.
  CRect Row(HTREEITEM h) {
    CRect rc;
    EXPECT_TRUE(m_tree.GetItemRect(h, &rc, FALSE));
    return rc;
  }
  // The point must be set before the message is sent, because NMHDR carries no position and the
  // tree asks GetMessagePoint for it while SendMessage is still running.
  void Click(CPoint pt) {
    m_tree.m_ptMessage = pt;
    NMHDR hdr = {m_tree.GetSafeHwnd(), kTreeId, static_cast<UINT>(NM_CLICK)};
    m_parent.SendMessage(WM_NOTIFY, kTreeId, reinterpret_cast<LPARAM>(&hdr));
  }

  CParent m_parent;
  CTestTree m_tree;
  HTREEITEM m_hGroup = nullptr, m_hRoom = nullptr, m_hDesk = nullptr;
};

TEST_F(ZelTreeTest, DeletedItemsTakeTheirCheckAndColourWithThem) {
  m_tree.SetItemCheck(m_hRoom, 1);
  m_tree.SetItemTextColor(m_hRoom, RGB(200, 0, 0));
  m_tree.SetItemCheck(m_hDesk, 0);
  ASSERT_TRUE(m_tree.DeleteItem(m_hRoom));
  // The deleted handle serves only as a lookup key here. The control may give the same value to a
  // later item, which would inherit a check or colour left behind.
  EXPECT_EQ(m_tree.GetItemCheck(m_hRoom), -1);
  EXPECT_EQ(m_tree.GetItemTextColor(m_hRoom), CLR_NONE);
  EXPECT_EQ(m_tree.GetItemCheck(m_hDesk), 0) << "an item still there keeps its box";
  ASSERT_TRUE(m_tree.DeleteAllItems());
  EXPECT_EQ(m_tree.GetItemCheck(m_hDesk), -1);
}

TEST_F(ZelTreeTest, DragStartsAreReportedAndTheBoxLiesAtTheRowsRightEnd) {
  EXPECT_FALSE(m_tree.GetStyle() & TVS_DISABLEDRAGDROP);
  EXPECT_FALSE(m_tree.HasCheckBoxImage());
  // The box ends 1 short of the row's right and bottom, starts 2 below its top and is as wide as
  // the row's height less 2. For the 16 high row that gives 199 - 14 = 185 as the left edge, for
  // the 20 high row 59 - 18 = 41.
  const struct {
    CRect row, box;
  } cases[] = {{CRect(0, 16, 200, 32), CRect(185, 18, 199, 31)},
               {CRect(10, 0, 60, 20), CRect(41, 2, 59, 19)}};
  for (const auto& c : cases) EXPECT_EQ(m_tree.GetCheckBoxRect(c.row), c.box);
}

TEST_F(ZelTreeTest, FlatBoxesAreDrawnOnlyForItemsWithAState) {
  m_tree.SetItemCheck(m_hRoom, 0);
  m_tree.SetItemCheck(m_hDesk, 1);
  EXPECT_EQ(m_tree.GetItemCheck(m_hGroup), -1);
  EXPECT_EQ(m_tree.GetItemCheck(m_hDesk), 1);
  zel::testing::DibTarget dib(200, 160);
  // Some trees leave the background of a printed client to the caller.
  const COLORREF window = ::GetSysColor(COLOR_WINDOW);
  // COLORREF keeps red in its lowest byte while the bitmap wants it above green and blue, so the
  // channels are put together anew.
  dib.Fill(0xFF000000 | (GetRValue(window) << 16) | (GetGValue(window) << 8) | GetBValue(window));
  m_tree.SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dib.dc()), PRF_CLIENT);
  // Counts the pixels of an item's box area that differ from the window colour, whether or not the
  // item has a box.
  auto inked = [&](HTREEITEM h) {
    const CRect box = m_tree.GetCheckBoxRect(Row(h));
    return box.Width() * box.Height() - dib.CountColor(box, window, 8);
  };
  EXPECT_EQ(inked(m_hGroup), 0);  // no box: the row's end stays blank
  const int nUnchecked = inked(m_hRoom);
  const int nChecked = inked(m_hDesk);
  EXPECT_GT(nUnchecked, 0);
  EXPECT_GT(nChecked, nUnchecked);  // the check mark
}

// In the clipped case the square is 8 wide and starts at 92; (8 - 11) / 2 rounds to -1, so the
// frame starts at 91. It would end at 102 and is cut at the row's edge, 100.
TEST_F(ZelTreeTest, TheTwoFramePictureDrawsCentredAtTheRowsEnd) {
  ASSERT_TRUE(m_tree.LoadCheckBoxImage(::GetModuleHandleW(nullptr), IDB_ZELSCHEDULECHECKBOX));
  ASSERT_TRUE(m_tree.HasCheckBoxImage());
  // An 11 x 11 frame in the row's 16 x 16 square: 2 in, 3 down.
  EXPECT_EQ(m_tree.GetCheckBoxRect(CRect(0, 16, 200, 32)), CRect(186, 19, 197, 30));
  // Clipped to a row lower than the frame (halves round towards zero).
  EXPECT_EQ(m_tree.GetCheckBoxRect(CRect(0, 0, 100, 8)), CRect(91, 0, 100, 8));

  m_tree.SetItemCheck(m_hRoom, 0);
  m_tree.SetItemCheck(m_hDesk, 1);
  // No background fill is needed this time, since only the picture's own two colours are counted.
  zel::testing::DibTarget dib(200, 160);
  m_tree.SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dib.dc()), PRF_CLIENT);
  const COLORREF mark = RGB(20, 90, 20), frame = RGB(64, 64, 64);
  const CRect room = m_tree.GetCheckBoxRect(Row(m_hRoom));
  const CRect desk = m_tree.GetCheckBoxRect(Row(m_hDesk));
  EXPECT_GT(dib.CountColor(room, frame, 8), 30);
  EXPECT_EQ(dib.CountColor(room, mark, 8), 0);
  EXPECT_GT(dib.CountColor(desk, mark, 8), 10);

  // The item images: three cells of bitmap 104, magenta transparent.
  CImageList images;
  // Create is given only the cell width; the number of cells and their height follow from the
  // bitmap, so the checks below test the resource itself.
  ASSERT_TRUE(images.Create(IDB_ZELSCHEDULETREE, 16, 1, RGB(255, 0, 255)));
  EXPECT_EQ(images.GetImageCount(), 3);
  int cx = 0, cy = 0;
  ASSERT_TRUE(images.GetIconSize(&cx, &cy));
  EXPECT_EQ(cx, 16);
  EXPECT_EQ(cy, 15);
}

TEST_F(ZelTreeTest, AClickInABoxTogglesItAndAnyOtherClickIsATreeClick) {
  m_tree.SetItemCheck(m_hRoom, 0);
  const CRect box = m_tree.GetCheckBoxRect(Row(m_hRoom));
  Click(box.CenterPoint());
  ASSERT_EQ(m_parent.notes.size(), 1u);
  EXPECT_EQ(m_parent.notes[0].code, TREEN_CHECKCHANGED);
  EXPECT_EQ(m_parent.notes[0].hItem, m_hRoom);
  EXPECT_EQ(m_parent.notes[0].nCheck, 1);
  EXPECT_EQ(m_tree.GetItemCheck(m_hRoom), 1);
  Click(box.CenterPoint());
  EXPECT_EQ(m_parent.notes.back().nCheck, 0);
  EXPECT_EQ(m_tree.GetItemCheck(m_hRoom), 0);

  m_parent.notes.clear();
  CRect text;
  ASSERT_TRUE(m_tree.GetItemRect(m_hRoom, &text, TRUE));
  // The first point shows that a row with a box toggles only inside that box, the second that the
  // same place does nothing special in a row without a check state.
  const CPoint others[] = {text.CenterPoint(),                                  // its label
                           m_tree.GetCheckBoxRect(Row(m_hDesk)).CenterPoint(),  // no box there
                           CPoint(5, 150)};                                     // no item
  for (const CPoint& pt : others) Click(pt);
  ASSERT_EQ(m_parent.notes.size(), 3u);
  for (const auto& n : m_parent.notes) EXPECT_EQ(n.code, TREEN_CLICK);
  EXPECT_EQ(m_tree.GetItemCheck(m_hRoom), 0);
  EXPECT_EQ(m_tree.GetItemCheck(m_hDesk), -1);
}

TEST_F(ZelTreeTest, ARightDoubleClickGoesToTheParentAlone) {
  const CPoint pt = Row(m_hRoom).CenterPoint();
  m_tree.SendMessage(WM_RBUTTONDBLCLK, MK_RBUTTON, MAKELPARAM(pt.x, pt.y));
  ASSERT_EQ(m_parent.notes.size(), 1u);
  EXPECT_EQ(m_parent.notes[0].code, static_cast<int>(NM_RDBLCLK));
}

TEST_F(ZelTreeTest, TheEndOfADragDropsWhereTheTreeAllowsItElseCancels) {
  m_tree.m_hRefused = m_hGroup;
  const struct {
    HTREEITEM hTarget;
    const char* want;
  } cases[] = {{m_hDesk, "drop Room on Desk"},
               {m_hGroup, "cancel Room"},
               {m_hRoom, "cancel Room"},
               {nullptr, "cancel Room"}};
  for (const auto& c : cases) {
    m_tree.log.clear();
    // Each case needs a new drag, because releasing the button ends the dragging state whether it
    // dropped or cancelled.
    m_tree.StartDragFor(m_hRoom);
    const CPoint pt = c.hTarget ? Row(c.hTarget).CenterPoint() : CPoint(5, 150);
    m_tree.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
    EXPECT_EQ(m_tree.log, std::vector<std::string>{c.want});
    EXPECT_FALSE(m_tree.IsDragging());
    EXPECT_EQ(m_tree.GetDropHilightItem(), nullptr);
  }
}

TEST_F(ZelTreeTest, ABranchCopiesWithItsChildrenAndExpandsWhole) {
  // The images 1 and 2 differ from each other and from the default 0, so a copy that lost or
  // swapped them would be noticed. Drawer also puts a second level below the copied group.
  HTREEITEM hDrawer = m_tree.InsertItem(L"Drawer", 1, 2, m_hDesk);
  HTREEITEM hOther = m_tree.InsertItem(L"Other");
  HTREEITEM hCopy = m_tree.CopyBranch(m_hGroup, hOther);
  ASSERT_NE(hCopy, nullptr);
  EXPECT_EQ(m_tree.GetItemText(hCopy), CString(L"Group"));
  HTREEITEM hRoom = m_tree.GetChildItem(hCopy);
  HTREEITEM hDesk = m_tree.GetNextSiblingItem(hRoom);
  EXPECT_EQ(m_tree.GetItemText(hRoom), CString(L"Room"));
  EXPECT_EQ(m_tree.GetItemText(hDesk), CString(L"Desk"));
  HTREEITEM hDrawerCopy = m_tree.GetChildItem(hDesk);
  ASSERT_NE(hDrawerCopy, nullptr);
  int nImage = 0, nSelected = 0;
  m_tree.GetItemImage(hDrawerCopy, nImage, nSelected);
  EXPECT_EQ(nImage, 1);
  EXPECT_EQ(nSelected, 2);
  EXPECT_NE(hDrawerCopy, hDrawer);

  // Only items with children can be expanded, so the loop leaves out Room and the copied Drawer.
  m_tree.ExpandBranch(hOther);
  for (HTREEITEM h : {hOther, hCopy, hDesk})
    EXPECT_TRUE(m_tree.GetItemState(h, TVIS_EXPANDED) & TVIS_EXPANDED);
}

}  // namespace
