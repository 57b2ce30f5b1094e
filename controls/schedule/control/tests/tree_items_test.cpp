// The entity tree kept in step with the model: after a change of the shown
// day each entity lists exactly its appointments overlapping the day,
// sorted by text; an appointment moved onto another entity moves in the
// tree and the model, never onto its own entity, and an emptied
// "Unassigned" root item goes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ZELScheduleTreeItems.h"
#include "controls/schedule/model/ZELScheduleAppt.h"
#include "controls/schedule/model/ZELScheduleEntity.h"

namespace {

using Texts = std::vector<std::wstring>;

CZELDataDateTime At(int day, int hour) {
  CZELDataDateTime t;
  t.Set(2026, 3, day, hour, 0, 0, 0);
  return t;
}

class TreeItemsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_parent.CreateEx(0, nullptr, L"parent", WS_OVERLAPPEDWINDOW, 0, 0, 260, 220,
                                  nullptr, nullptr));
    ASSERT_TRUE(m_tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASLINES, CRect(0, 0, 200, 160),
                              &m_parent, 13103));
    for (auto* p : {&m_e1, &m_e2}) {
      p->m_strId = p == &m_e1 ? L"E1" : L"E2";
      p->m_hTreeItem = m_tree.InsertItem(p->m_strId);
      m_tree.SetItemData(p->m_hTreeItem, reinterpret_cast<DWORD_PTR>(p));
      m_items.Add(p);
    }
  }
  void TearDown() override {
    for (auto& a : m_appts)
      if (a->GetEntity()) a->GetEntity()->RemoveAppt(a.get());
    m_tree.DestroyWindow();
    m_parent.DestroyWindow();
  }
  CZELScheduleAppt* Appt(CZELScheduleEntity* pEntity, LPCWSTR text, int day, int from, int to) {
    m_appts.push_back(std::make_unique<CZELScheduleAppt>());
    CZELScheduleAppt* p = m_appts.back().get();
    p->m_strId = text;
    p->m_strText = text;
    p->m_dtStart = At(day, from);
    p->m_dtEnd = At(day, to);
    if (pEntity) pEntity->AddAppt(p);
    return p;
  }
  // The day shown, as the view's layout gives each entity its range list.
  void Show(int day) {
    for (auto* p : {&m_e1, &m_e2}) p->CollectVisibleAppts(At(day, 0), At(day + 1, 0));
    ZELRefreshTreeAppts(m_tree, m_items, At(day, 0), At(day + 1, 0));
  }
  Texts Children(HTREEITEM h) const {
    Texts texts;
    for (HTREEITEM c = m_tree.GetChildItem(h); c; c = m_tree.GetNextSiblingItem(c))
      texts.emplace_back(m_tree.GetItemText(c).GetString());
    return texts;
  }

  CWnd m_parent;
  CZELScheduleTree m_tree;
  CZELScheduleEntity m_e1, m_e2;
  CArray<CZELScheduleItem*, CZELScheduleItem*> m_items;
  std::vector<std::unique_ptr<CZELScheduleAppt>> m_appts;
};

TEST_F(TreeItemsTest, EachEntityListsExactlyTheShownDaysAppointmentsSortedByText) {
  Appt(&m_e1, L"Plan", 2, 9, 10);
  Appt(&m_e1, L"Audit", 2, 13, 15);
  Appt(&m_e1, L"Zoo\r\nsecond line", 2, 8, 9);
  Appt(&m_e1, L"Lunch", 3, 12, 13);
  Appt(&m_e2, L"Night", 2, 23, 24);
  Appt(&m_e2, L"Early", 3, 0, 1);
  CZELScheduleAppt* pLate = Appt(&m_e2, L"Late", 1, 22, 24);  // ends as day 2 starts
  m_tree.InsertItem(L"stray", m_e1.m_hTreeItem);              // an item without data

  Show(2);
  EXPECT_EQ(Children(m_e1.m_hTreeItem), (Texts{L"Audit", L"Plan", L"Zoo"}));
  EXPECT_EQ(Children(m_e2.m_hTreeItem), (Texts{L"Night"}));
  EXPECT_EQ(pLate->m_hTreeItem, nullptr);
  HTREEITEM hFirst = m_tree.GetChildItem(m_e1.m_hTreeItem);
  int nImage = 0, nSelected = 0;
  m_tree.GetItemImage(hFirst, nImage, nSelected);
  EXPECT_EQ(nImage, kZELScheduleApptImage);
  EXPECT_EQ(nSelected, kZELScheduleApptImage);
  CZELScheduleAppt* pAudit = m_tree.GetItemAppt(hFirst);
  ASSERT_NE(pAudit, nullptr);
  EXPECT_EQ(pAudit->m_hTreeItem, hFirst);

  Show(3);
  EXPECT_EQ(Children(m_e1.m_hTreeItem), (Texts{L"Lunch"}));
  EXPECT_EQ(Children(m_e2.m_hTreeItem), (Texts{L"Early"}));
  EXPECT_EQ(pAudit->m_hTreeItem, nullptr);

  // A renamed appointment keeps its item with the new text.
  m_appts[3]->m_strText = L"Brunch";
  Show(3);
  EXPECT_EQ(Children(m_e1.m_hTreeItem), (Texts{L"Brunch"}));
}

TEST_F(TreeItemsTest, EntityItemsTakeTheirEntitysTextCheckAndColour) {
  m_tree.SetItemCheck(m_e1.m_hTreeItem, 1);
  m_e1.m_strText = L"Room 1\r\nfirst floor";
  m_e1.m_bChecked = false;
  m_e1.m_clrText.Parse(L"RGB{10, 20, 30}");
  m_e2.m_strText = L"E2";  // no check box: none is made
  EXPECT_TRUE(ZELRefreshTreeEntities(m_tree, m_items));
  EXPECT_EQ(m_tree.GetItemText(m_e1.m_hTreeItem), CString(L"Room 1"));
  EXPECT_EQ(m_tree.GetItemCheck(m_e1.m_hTreeItem), 0);
  EXPECT_EQ(m_tree.GetItemTextColor(m_e1.m_hTreeItem), RGB(10, 20, 30));
  EXPECT_EQ(m_tree.GetItemCheck(m_e2.m_hTreeItem), -1);
  EXPECT_EQ(m_tree.GetItemTextColor(m_e2.m_hTreeItem), ::GetSysColor(COLOR_BTNTEXT));

  // An item without a box never matches a checked flag, so it is renewed
  // each time; once every item matches, nothing is.
  EXPECT_TRUE(ZELRefreshTreeEntities(m_tree, m_items));
  m_tree.SetItemCheck(m_e2.m_hTreeItem, 1);  // m_bChecked is TRUE
  EXPECT_FALSE(ZELRefreshTreeEntities(m_tree, m_items));
  m_e1.m_bChecked = true;
  EXPECT_TRUE(ZELRefreshTreeEntities(m_tree, m_items));
  EXPECT_EQ(m_tree.GetItemCheck(m_e1.m_hTreeItem), 1);
}

TEST_F(TreeItemsTest, AMoveGoesToAnotherEntityOnlyAndTakesTheModelAlong) {
  CZELScheduleAppt* pAppt = Appt(&m_e1, L"Plan", 2, 9, 10);
  Show(2);
  HTREEITEM hItem = pAppt->m_hTreeItem;
  EXPECT_EQ(ZELMoveApptItem(m_tree, hItem, m_e1.m_hTreeItem), nullptr);  // its own entity
  EXPECT_EQ(ZELMoveApptItem(m_tree, hItem, nullptr), nullptr);
  EXPECT_EQ(pAppt->m_hTreeItem, hItem);
  EXPECT_EQ(pAppt->GetEntity(), &m_e1);

  HTREEITEM hNew = ZELMoveApptItem(m_tree, hItem, m_e2.m_hTreeItem);
  ASSERT_NE(hNew, nullptr);
  EXPECT_EQ(pAppt->GetEntity(), &m_e2);
  EXPECT_EQ(m_e1.m_arrAppts.GetSize(), 0);
  EXPECT_EQ(pAppt->m_hTreeItem, hNew);
  EXPECT_EQ(m_tree.GetItemAppt(hNew), pAppt);
  EXPECT_EQ(m_tree.GetSelectedItem(), hNew);
  EXPECT_TRUE(Children(m_e1.m_hTreeItem).empty());
  EXPECT_EQ(Children(m_e2.m_hTreeItem), (Texts{L"Plan"}));
}

TEST_F(TreeItemsTest, AnEmptiedUnassignedRootItemGoes) {
  const struct {
    LPCWSTR root;
    int nLeft;  // appointments left under it after the move
    bool bGone;
  } cases[] = {{L"Unassigned", 0, true},
               {L"UNASSIGNED", 0, true},
               {L"Unassigned", 1, false},
               {L"Unassigned ", 0, false},
               {L"Others", 0, false}};
  for (const auto& c : cases) {
    HTREEITEM hRoot = m_tree.InsertItem(c.root, TVI_ROOT, TVI_FIRST);
    std::vector<HTREEITEM> loose;
    for (int i = 0; i <= c.nLeft; ++i) {
      CZELScheduleAppt* p = Appt(nullptr, L"Loose", 2, 9, 10);
      HTREEITEM h = m_tree.InsertItem(L"Loose", hRoot);
      m_tree.SetItemData(h, reinterpret_cast<DWORD_PTR>(p));
      p->m_hTreeItem = h;
      loose.push_back(h);
    }
    ASSERT_NE(ZELMoveApptItem(m_tree, loose[0], m_e2.m_hTreeItem), nullptr) << c.root;
    const bool bGone = m_tree.GetRootItem() != hRoot;
    EXPECT_EQ(bGone, c.bGone) << ::testing::PrintToString(std::wstring(c.root)) << " " << c.nLeft;
    if (!bGone) m_tree.DeleteItem(hRoot);
  }
}

}  // namespace
