// Row layouts and the selection: the order of selection, the rules by which
// items leave it, the anchor and the snapshot.
#include <gtest/gtest.h>

#include <vector>

#include "controls/tree/ZELTreeLocale.h"
#include "controls/tree/ZELTreeSelectedItems.h"
#include "controls/tree/tests/TreeStandIn.h"
#include "controls/tree/tests/TreeTesting.h"

using namespace zel::tree_testing;
using Item = CZELTreeItem;

namespace {

// root (expanded) > a, b, c, p > p1, p2 > p21
struct SelectionTree {
  SelectionTree() {
    root.SetExpanded(TRUE);
    for (Item* item : {a, b, c, p}) root.AddChild(item);
    p->AddChild(p1);
    p->AddChild(p2);
    p2->AddChild(p21);
    // Both parents start open, so the rows of p1, p2 and p21 count as shown until a test collapses
    // something.
    for (Item* item : {p, p2}) item->SetExpanded(TRUE);
  }
  // Copies the pointers in index order, so comparing the result checks the order of selection as
  // well as the membership.
  std::vector<Item*> Selected() const {
    std::vector<Item*> out;
    for (int i = 0; i < selection.GetCount(); ++i) out.push_back(selection.GetAt(i));
    return out;
  }
  CZELTreeItem root;
  Item* a = NewItem(L"A");
  Item* b = NewItem(L"B");
  Item* c = NewItem(L"C");
  Item* p = NewItem(L"P");
  Item* p1 = NewItem(L"P1");
  Item* p2 = NewItem(L"P2");
  Item* p21 = NewItem(L"P21");
  // Must stay above the selection, which is built with its address. Members are destroyed in
  // reverse, so the selection goes first, then the tree, then the root.
  StandInTree tree;
  CZELTreeSelectedItems selection{&tree};
};

bool IsSelected(const Item* item) { return item->HasState(Item::kSelected) != FALSE; }

}  // namespace

TEST(TreeLocale, StartsEmptyAndTheSwatchReformsTheUnions) {
  Item item(L"K", nullptr, FALSE);
  CZELTreeLocale row(40, 18, &item);
  EXPECT_EQ(row.m_nRow, -1);
  EXPECT_EQ(row.m_nTop, 40);
  EXPECT_EQ(row.m_nHeight, 18);
  EXPECT_EQ(row.m_pItem, &item);
  for (const CRect* rect :
       {&row.m_rcExpander, &row.m_rcCheckBox, &row.m_rcItem, &row.m_rcImage, &row.m_rcContent,
        &row.m_rcSwatch, &row.m_rcText, &row.m_rcHighlight, &row.m_rcClose, &row.m_rcTextRight})
    EXPECT_TRUE(rect->IsRectNull());
  row.m_rcCheckBox = CRect(2, 41, 15, 54);
  row.m_rcText = CRect(40, 40, 90, 58);
  row.SetSwatchRect(CRect(20, 42, 33, 55));
  EXPECT_EQ(row.m_rcSwatch, CRect(20, 42, 33, 55));
  // Left 20 comes from the swatch; top 40, right 90 and bottom 58 come from the text. The item's
  // union then takes in the check box, which moves left to 2. The null rectangles add nothing, or
  // left and top would be 0.
  EXPECT_EQ(row.m_rcContent, CRect(20, 40, 90, 58));
  EXPECT_EQ(row.m_rcItem, CRect(2, 40, 90, 58));
}

TEST(TreeSelection, SelectsOnceInOrderAndRefusesWhatCannotBeSelected) {
  SelectionTree t;
  Set(*t.b, Item::propEnabled, L"0");
  Set(*t.c, Item::propSelectable, L"0");
  t.selection.Select(t.p);
  t.selection.Select(t.a);
  t.selection.Select(t.p);  // twice: one entry
  t.selection.Select(t.b);  // disabled
  t.selection.Select(t.c);  // not selectable
  t.selection.Select(nullptr);
  // Selecting p again neither adds an entry nor moves it behind a.
  EXPECT_EQ(t.Selected(), (std::vector<Item*>{t.p, t.a}));
  EXPECT_TRUE(IsSelected(t.p) && IsSelected(t.a));
  EXPECT_FALSE(IsSelected(t.b) || IsSelected(t.c));

  // An item the tree's filter hides is refused as well.
  CZELCondition filter;
  ASSERT_TRUE(Item::GetConditionEngine().Parse(L"Key = 'P1'", filter));
  t.tree.filter = &filter;
  // The filter does not match a, yet it stays: Select leaves existing members alone, and dropping
  // them takes a call to RemoveFiltered.
  t.selection.Select(t.a);  // in already: nothing changes
  t.selection.Select(t.p1);
  t.selection.Select(t.p2);
  EXPECT_EQ(t.Selected(), (std::vector<Item*>{t.p, t.a, t.p1}));
}

TEST(TreeSelection, DeselectAndClearLookAfterTheAnchorAndTheFlags) {
  SelectionTree t;
  t.selection.Select(t.a);
  t.selection.Select(t.b);
  // The anchor is held apart from the selection, so an unselected item can be one.
  t.selection.SetAnchor(t.c);
  // Not selected: false, but the anchor goes.
  EXPECT_FALSE(t.selection.Deselect(t.c));
  EXPECT_EQ(t.selection.GetAnchor(), nullptr);
  t.selection.SetAnchor(t.a);
  EXPECT_TRUE(t.selection.Deselect(t.a));
  EXPECT_FALSE(IsSelected(t.a));
  EXPECT_EQ(t.selection.GetAnchor(), nullptr);
  EXPECT_EQ(t.Selected(), (std::vector<Item*>{t.b}));

  t.selection.Select(t.c);
  t.selection.SetAnchor(t.p);  // not a member: Clear drops it too
  // The result counts the items dropped, b and c, and not the anchor.
  EXPECT_EQ(t.selection.Clear(), 2);
  EXPECT_EQ(t.selection.GetCount(), 0);
  EXPECT_FALSE(IsSelected(t.b) || IsSelected(t.c));
  EXPECT_EQ(t.selection.GetAnchor(), nullptr);
  EXPECT_EQ(t.selection.Clear(), 0);
}

TEST(TreeSelection, KeepLastKeepsTheLatest) {
  SelectionTree t;
  // The result is the number of items removed, so an empty selection and a single item both give
  // 0.
  EXPECT_EQ(t.selection.KeepLast(), 0);
  t.selection.Select(t.c);
  EXPECT_EQ(t.selection.KeepLast(), 0);
  t.selection.Select(t.a);
  t.selection.Select(t.b);
  // The anchor sits on an item about to be dropped, and must not outlive its removal.
  t.selection.SetAnchor(t.c);
  EXPECT_EQ(t.selection.KeepLast(), 2);
  EXPECT_EQ(t.Selected(), (std::vector<Item*>{t.b}));
  EXPECT_FALSE(IsSelected(t.c) || IsSelected(t.a));
  EXPECT_EQ(t.selection.GetAnchor(), nullptr);
}

TEST(TreeSelection, RemovalRulesKeepTheOthersInOrder) {
  struct Case {
    const char* name;
    int (CZELTreeSelectedItems::*remove)();
    int property;  // set to "0" on b and p1
  };
  const Case cases[] = {
      {"unselectable", &CZELTreeSelectedItems::RemoveUnselectable, Item::propSelectable},
      {"disabled", &CZELTreeSelectedItems::RemoveDisabled, Item::propEnabled},
      {"filtered", &CZELTreeSelectedItems::RemoveFiltered, Item::propVisible},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh tree for each case, as the properties set to "0" below would otherwise carry over to
    // the next rule.
    SelectionTree t;
    // b and p1 are neighbours in the selection, so a removal loop that steps past the entry after
    // an erased one would miss p1.
    for (Item* item : {t.a, t.b, t.p1, t.c, t.p21}) t.selection.Select(item);
    ASSERT_EQ(t.selection.GetCount(), 5);
    // Set only after selecting, because Select would refuse such items. The change alone removes
    // nothing: the call below still finds both.
    Set(*t.b, c.property, L"0");
    Set(*t.p1, c.property, L"0");
    EXPECT_EQ((t.selection.*c.remove)(), 2);
    EXPECT_EQ(t.Selected(), (std::vector<Item*>{t.a, t.c, t.p21}));
    EXPECT_FALSE(IsSelected(t.b) || IsSelected(t.p1));
    EXPECT_EQ((t.selection.*c.remove)(), 0);
  }
}

TEST(TreeSelection, FilteredAlsoDropsItemsUnderAHiddenAncestor) {
  SelectionTree t;
  t.selection.Select(t.p21);
  t.selection.Select(t.a);
  // Only the parent is hidden, and it is not selected itself. p21 keeps its own property and must
  // go because of its ancestor.
  Set(*t.p2, Item::propVisible, L"0");
  EXPECT_EQ(t.selection.RemoveFiltered(), 1);
  EXPECT_EQ(t.Selected(), (std::vector<Item*>{t.a}));
}

TEST(TreeSelection, CollapsingDropsDescendantsAndLastShownSkipsThem) {
  SelectionTree t;
  // p21 comes before p1, so selection order and tree order give different answers for the last
  // shown item.
  for (Item* item : {t.a, t.p, t.p21, t.p1}) t.selection.Select(item);
  EXPECT_EQ(t.selection.GetLastShown(), t.p1);
  t.p->SetExpanded(FALSE);
  // Still selected, but no longer shown.
  EXPECT_EQ(t.selection.GetLastShown(), t.p);
  t.p->SetExpanded(TRUE);
  t.p2->SetExpanded(FALSE);
  EXPECT_EQ(t.selection.GetLastShown(), t.p1);
  t.p->SetExpanded(FALSE);
  t.selection.SetAnchor(t.p21);
  // p1 and p21 go, the latter counted once though both its ancestors are collapsed. p stays, since
  // its own row is still shown.
  EXPECT_EQ(t.selection.RemoveCollapsed(), 2);
  EXPECT_EQ(t.Selected(), (std::vector<Item*>{t.a, t.p}));
  EXPECT_EQ(t.selection.GetAnchor(), nullptr);
  EXPECT_FALSE(IsSelected(t.p1) || IsSelected(t.p21));
  t.selection.Clear();
  EXPECT_EQ(t.selection.GetLastShown(), nullptr);
}

TEST(TreeSelection, HasChangedComparesCountAndOrder) {
  SelectionTree t;
  EXPECT_FALSE(t.selection.HasChanged());  // both empty
  t.selection.Select(t.a);
  t.selection.Select(t.b);
  // With no snapshot taken yet, the comparison is against an empty selection.
  EXPECT_TRUE(t.selection.HasChanged());
  t.selection.TakeSnapshot();
  EXPECT_FALSE(t.selection.HasChanged());
  // The same items in another order.
  t.selection.Deselect(t.a);
  // Selecting a again appends it, turning a, b into b, a: the count is still 2, so only the order
  // tells them apart.
  t.selection.Select(t.a);
  EXPECT_TRUE(t.selection.HasChanged());
  t.selection.TakeSnapshot();
  t.selection.Deselect(t.b);
  EXPECT_TRUE(t.selection.HasChanged());
}
