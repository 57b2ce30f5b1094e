// CTreeCtrl over the common controls' tree view in a hidden framework
// window: sorted insertion, navigation, deletion with children, text and
// data, images and state, rectangles and hit tests, expansion, selection,
// sorting, drag images, and the tree's notifications reaching a derived
// tree's reflected entries before the parent.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WndTesting.h"
#include "mfc/win/Dc.h"
#include "mfc/win/TreeCtrl.h"

namespace {

constexpr UINT kTreeId = 57;

// Takes the reflected notifications it is told to and logs every one.
class CLoggingTree : public CTreeCtrl {
 public:
  std::vector<UINT> codes;
  BOOL m_bTake = TRUE;

 protected:
  afx_msg BOOL OnReflected(NMHDR* pHdr, LRESULT* pResult) {
    codes.push_back(pHdr->code);
    if (pHdr->code == NM_CUSTOMDRAW) {
      // Ask for the item stage so that the rows are reported as well.
      const auto* pDraw = reinterpret_cast<const NMTVCUSTOMDRAW*>(pHdr);
      *pResult = pDraw->nmcd.dwDrawStage == CDDS_PREPAINT ? CDRF_NOTIFYITEMDRAW : CDRF_DODEFAULT;
      stages.push_back(pDraw->nmcd.dwDrawStage);
    }
    return m_bTake;
  }
  DECLARE_MESSAGE_MAP()

 public:
  std::vector<DWORD> stages;
};

BEGIN_MESSAGE_MAP(CLoggingTree, CTreeCtrl)
ON_NOTIFY_REFLECT_EX(TVN_BEGINDRAGW, OnReflected)
ON_NOTIFY_REFLECT_EX(NM_CUSTOMDRAW, OnReflected)
ON_NOTIFY_REFLECT_EX(NM_CLICK, OnReflected)
ON_NOTIFY_REFLECT_EX(NM_RCLICK, OnReflected)
ON_NOTIFY_REFLECT_EX(NM_DBLCLK, OnReflected)
END_MESSAGE_MAP()

class CNotifiedParent : public CWnd {
 public:
  std::vector<UINT> codes;

 protected:
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override {
    codes.push_back(reinterpret_cast<const NMHDR*>(lParam)->code);
    return CWnd::OnNotify(wParam, lParam, pResult);
  }
};

class TreeCtrlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    zel::testing::MakeTopLevel(m_parent);
    ASSERT_TRUE(m_tree.Create(
        WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS,
        CRect(0, 0, 180, 120), &m_parent, kTreeId));
  }
  void TearDown() override {
    if (m_tree.GetSafeHwnd()) m_tree.DestroyWindow();
    m_parent.DestroyWindow();
  }
  // The texts of hParent's children, in the tree's order.
  std::vector<std::wstring> Children(HTREEITEM hParent) const {
    std::vector<std::wstring> texts;
    for (HTREEITEM h = m_tree.GetChildItem(hParent); h; h = m_tree.GetNextSiblingItem(h))
      texts.emplace_back(m_tree.GetItemText(h).GetString());
    return texts;
  }

  CNotifiedParent m_parent;
  CLoggingTree m_tree;
};

using Texts = std::vector<std::wstring>;

TEST_F(TreeCtrlTest, SortedInsertionPlacesEachItemByTextAmongItsSiblings) {
  WCHAR szClass[40] = {};
  ::GetClassNameW(m_tree.GetSafeHwnd(), szClass, 40);
  EXPECT_STREQ(szClass, WC_TREEVIEWW);
  EXPECT_TRUE(m_tree.IsKindOf(RUNTIME_CLASS(CTreeCtrl)));

  HTREEITEM hRoom = m_tree.InsertItem(L"Rooms");
  HTREEITEM hPeople = m_tree.InsertItem(L"People", TVI_ROOT, TVI_FIRST);
  for (LPCWSTR text : {L"Kim", L"Abe", L"Zoe", L"Lee"}) m_tree.InsertItem(text, hPeople, TVI_SORT);
  m_tree.InsertItem(L"Yard", hRoom, TVI_SORT);
  m_tree.InsertItem(L"Hall", hRoom, TVI_SORT);
  // An unsorted insertion after an item goes exactly there.
  HTREEITEM hAbe = m_tree.GetChildItem(hPeople);
  m_tree.InsertItem(L"Max", hPeople, hAbe);

  EXPECT_EQ(Children(TVI_ROOT), (Texts{L"People", L"Rooms"}));
  EXPECT_EQ(Children(hPeople), (Texts{L"Abe", L"Max", L"Kim", L"Lee", L"Zoe"}));
  EXPECT_EQ(Children(hRoom), (Texts{L"Hall", L"Yard"}));
  EXPECT_EQ(m_tree.GetCount(), 9u);
  EXPECT_EQ(m_tree.GetRootItem(), hPeople);
  EXPECT_EQ(m_tree.GetParentItem(hAbe), hPeople);
  EXPECT_EQ(m_tree.GetParentItem(hPeople), nullptr);
  EXPECT_EQ(m_tree.GetPrevSiblingItem(hRoom), hPeople);
  EXPECT_EQ(m_tree.GetNextSiblingItem(hRoom), nullptr);
  EXPECT_TRUE(m_tree.ItemHasChildren(hPeople));
  EXPECT_FALSE(m_tree.ItemHasChildren(hAbe));

  // Sorting the children again puts the unsorted one in its place.
  ASSERT_TRUE(m_tree.SortChildren(hPeople));
  EXPECT_EQ(Children(hPeople), (Texts{L"Abe", L"Kim", L"Lee", L"Max", L"Zoe"}));

  // Deleting an item takes its children; the root deletes everything.
  ASSERT_TRUE(m_tree.DeleteItem(hPeople));
  EXPECT_EQ(m_tree.GetCount(), 3u);
  EXPECT_EQ(Children(TVI_ROOT), (Texts{L"Rooms"}));
  ASSERT_TRUE(m_tree.DeleteAllItems());
  EXPECT_EQ(m_tree.GetCount(), 0u);
  EXPECT_EQ(m_tree.GetRootItem(), nullptr);
}

TEST_F(TreeCtrlTest, TextDataImagesAndStateGoInAndComeBack) {
  CImageList images;
  ASSERT_TRUE(images.Create(16, 15, ILC_COLOR24 | ILC_MASK, 3, 1));
  EXPECT_EQ(m_tree.SetImageList(&images, TVSIL_NORMAL), nullptr);
  EXPECT_EQ(m_tree.GetImageList(TVSIL_NORMAL), &images);

  HTREEITEM hItem = m_tree.InsertItem(L"first", 1, 2);
  int nImage = -1, nSelected = -1;
  ASSERT_TRUE(m_tree.GetItemImage(hItem, nImage, nSelected));
  EXPECT_EQ(nImage, 1);
  EXPECT_EQ(nSelected, 2);
  ASSERT_TRUE(m_tree.SetItemImage(hItem, 2, 0));
  ASSERT_TRUE(m_tree.GetItemImage(hItem, nImage, nSelected));
  EXPECT_EQ(nImage, 2);
  EXPECT_EQ(nSelected, 0);

  static int s_anchor;
  const auto data = reinterpret_cast<DWORD_PTR>(&s_anchor);
  EXPECT_EQ(m_tree.GetItemData(hItem), 0u);
  ASSERT_TRUE(m_tree.SetItemData(hItem, data));
  EXPECT_EQ(m_tree.GetItemData(hItem), data);

  // Texts longer than the first buffer come back whole.
  const struct {
    std::wstring text;
  } texts[] = {{L""},
               {L"x"},
               {std::wstring(255, L'a')},
               {std::wstring(256, L'b')},
               {std::wstring(900, L'c')}};
  for (const auto& c : texts) {
    ASSERT_TRUE(m_tree.SetItemText(hItem, c.text.c_str()));
    EXPECT_EQ(std::wstring(m_tree.GetItemText(hItem).GetString()), c.text) << c.text.size();
  }

  ASSERT_TRUE(m_tree.SetItemState(hItem, TVIS_BOLD, TVIS_BOLD));
  EXPECT_EQ(m_tree.GetItemState(hItem, TVIS_BOLD | TVIS_CUT), static_cast<UINT>(TVIS_BOLD));
  ASSERT_TRUE(m_tree.SetItemState(hItem, 0, TVIS_BOLD));
  EXPECT_EQ(m_tree.GetItemState(hItem, TVIS_BOLD), 0u);

  EXPECT_EQ(m_tree.SetImageList(nullptr, TVSIL_NORMAL), &images);
  EXPECT_EQ(m_tree.GetImageList(TVSIL_NORMAL), nullptr);

  m_tree.SetBkColor(RGB(1, 2, 3));
  EXPECT_EQ(m_tree.GetBkColor(), RGB(1, 2, 3));
  m_tree.SetTextColor(RGB(4, 5, 6));
  EXPECT_EQ(m_tree.GetTextColor(), RGB(4, 5, 6));
}

TEST_F(TreeCtrlTest, ExpansionSelectionRectanglesAndHitTestsAgree) {
  HTREEITEM hGroup = m_tree.InsertItem(L"group");
  HTREEITEM hChild = m_tree.InsertItem(L"child", hGroup);
  CRect rc;
  // A child of a collapsed item is not in view.
  EXPECT_FALSE(m_tree.GetItemRect(hChild, &rc, FALSE));
  ASSERT_TRUE(m_tree.Expand(hGroup, TVE_EXPAND));
  EXPECT_EQ(m_tree.GetItemState(hGroup, TVIS_EXPANDED), static_cast<UINT>(TVIS_EXPANDED));
  EXPECT_EQ(m_tree.GetNextVisibleItem(hGroup), hChild);
  EXPECT_EQ(m_tree.GetPrevVisibleItem(hChild), hGroup);
  EXPECT_EQ(m_tree.GetFirstVisibleItem(), hGroup);

  CRect rcRow, rcText;
  ASSERT_TRUE(m_tree.GetItemRect(hChild, &rcRow, FALSE));
  ASSERT_TRUE(m_tree.GetItemRect(hChild, &rcText, TRUE));
  EXPECT_GT(rcRow.top, 0);
  EXPECT_EQ(rcText.top, rcRow.top);
  EXPECT_GT(rcText.left, rcRow.left);  // the label is indented
  UINT flags = 0;
  EXPECT_EQ(m_tree.HitTest(rcText.CenterPoint(), &flags), hChild);
  EXPECT_TRUE(flags & TVHT_ONITEMLABEL) << flags;
  EXPECT_EQ(m_tree.HitTest(CPoint(rcText.left + 1, rcRow.top - 1), &flags), hGroup);
  EXPECT_EQ(m_tree.HitTest(CPoint(5, 110), &flags), nullptr);
  EXPECT_TRUE(flags & TVHT_NOWHERE) << flags;

  ASSERT_TRUE(m_tree.SelectItem(hChild));
  EXPECT_EQ(m_tree.GetSelectedItem(), hChild);
  ASSERT_TRUE(m_tree.SelectDropTarget(hGroup));
  EXPECT_EQ(m_tree.GetDropHilightItem(), hGroup);
  m_tree.SelectDropTarget(nullptr);
  EXPECT_EQ(m_tree.GetDropHilightItem(), nullptr);
  m_tree.SelectItem(nullptr);
  EXPECT_EQ(m_tree.GetSelectedItem(), nullptr);

  // Collapsing hides the child; ensuring it visible expands the group.
  ASSERT_TRUE(m_tree.Expand(hGroup, TVE_COLLAPSE));
  EXPECT_FALSE(m_tree.GetItemRect(hChild, &rc, FALSE));
  m_tree.EnsureVisible(hChild);
  EXPECT_EQ(m_tree.GetItemState(hGroup, TVIS_EXPANDED), static_cast<UINT>(TVIS_EXPANDED));
  EXPECT_TRUE(m_tree.GetItemRect(hChild, &rc, FALSE));
}

TEST_F(TreeCtrlTest, AnItemsDragImageIsANewListTheCallerOwns) {
  CImageList images;
  ASSERT_TRUE(images.Create(16, 15, ILC_COLOR24 | ILC_MASK, 1, 1));
  m_tree.SetImageList(&images, TVSIL_NORMAL);
  HTREEITEM hItem = m_tree.InsertItem(L"dragged", 0, 0);
  CImageList* pDrag = m_tree.CreateDragImage(hItem);
  ASSERT_NE(pDrag, nullptr);
  EXPECT_NE(pDrag->GetSafeHandle(), images.GetSafeHandle());
  // Wine's tree draws the image but its list counts none; the size is
  // what the drag uses.
  int cx = 0, cy = 0;
  ASSERT_TRUE(pDrag->GetIconSize(&cx, &cy));
  EXPECT_GT(cx, 16);  // the image and the label
  delete pDrag;
  m_tree.SetImageList(nullptr, TVSIL_NORMAL);
}

TEST_F(TreeCtrlTest, TheTreesNotificationsReachTheTreeBeforeTheParent) {
  m_tree.InsertItem(L"one");
  m_tree.InsertItem(L"two");
  // A real paint into a memory DC: the tree asks its parent for custom
  // drawing and the framework gives the question to the tree first.
  CClientDC screen(nullptr);
  CDC dc;
  ASSERT_TRUE(dc.CreateCompatibleDC(&screen));
  CBitmap bmp;
  ASSERT_TRUE(bmp.CreateCompatibleBitmap(&screen, 180, 120));
  CBitmap* pOld = dc.SelectObject(&bmp);
  m_tree.SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), PRF_CLIENT);
  dc.SelectObject(pOld);
  ASSERT_FALSE(m_tree.stages.empty());
  EXPECT_EQ(m_tree.stages.front(), static_cast<DWORD>(CDDS_PREPAINT));
  int nItemStages = 0;
  for (DWORD s : m_tree.stages) nItemStages += s == CDDS_ITEMPREPAINT;
  EXPECT_EQ(nItemStages, 2);
  EXPECT_TRUE(m_parent.codes.empty());

  // Each reflected code reaches the tree; one it does not take goes on.
  const UINT codes[] = {TVN_BEGINDRAGW, NM_CLICK, NM_RCLICK, NM_DBLCLK};
  for (BOOL bTake : {TRUE, FALSE}) {
    m_tree.m_bTake = bTake;
    for (UINT code : codes) {
      m_tree.codes.clear();
      m_parent.codes.clear();
      NMTREEVIEWW nm = {};
      nm.hdr = {m_tree.GetSafeHwnd(), kTreeId, code};
      m_parent.SendMessage(WM_NOTIFY, kTreeId, reinterpret_cast<LPARAM>(&nm));
      EXPECT_EQ(m_tree.codes, std::vector<UINT>{code}) << code;
      EXPECT_EQ(m_parent.codes.size(), bTake ? 0u : 1u) << code;
    }
  }
}

}  // namespace
