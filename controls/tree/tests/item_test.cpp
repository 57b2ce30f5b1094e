// Tree items: construction, children and their order, levels, checks,
// copies, deletion and the archive form.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "TreeTesting.h"
#include "core/values/ZELData.h"
#include "zel/testing/ArchiveBytes.h"

using namespace zel::tree_testing;
using zel::testing::ArchiveBytes;
using zel::testing::Bytes;
using zel::testing::LoadArchive;

namespace {

CZELTreeItemStyleManager& Manager() { return CZELTreeItemStyleManager::Get(); }

// The children's texts in order; also checks that every child's index and
// parent agree with its place.
std::vector<CString> Texts(const CZELTreeItem& parent) {
  std::vector<CString> texts;
  for (int i = 0; i < parent.GetChildCount(); ++i) {
    const CZELTreeItem* child = parent.GetChild(i);
    EXPECT_EQ(child->GetIndex(), i);
    EXPECT_EQ(child->GetParent(), &parent);
    EXPECT_EQ(child->GetLevel(), parent.GetLevel() + 1);
    texts.push_back(child->GetText());
  }
  return texts;
}

std::vector<CString> List(std::initializer_list<const wchar_t*> texts) {
  return std::vector<CString>(texts.begin(), texts.end());
}

// A root holding a parent whose style sorts as given (Sort "A" or "D").
struct SortingParent {
  explicit SortingParent(LPCWSTR sort, LPCWSTR type = L"Text") : parent(NewItem(L"P")), type(type) {
    root.AddChild(parent);
    Set(*parent, CZELTreeItem::propSort, sort);
    Set(*parent, CZELTreeItem::propType, type);
  }
  CZELTreeItem* Add(LPCWSTR text) {
    CZELTreeItem* child = NewItem(text);
    Set(*child, CZELTreeItem::propType, type);
    Set(*child, CZELTreeItem::propText, text);
    EXPECT_GE(parent->AddChild(child), 0);
    return child;
  }
  CZELTreeItem root;
  CZELTreeItem* parent;
  LPCWSTR type;
};

TEST(TreeItem, KeyedAndRootItems) {
  for (const BOOL expanded : {FALSE, TRUE}) {
    const int styles = Manager().GetCount();
    CZELTreeItem item(L"Key", nullptr, expanded);
    EXPECT_EQ(item.GetKey(), CString(L"Key"));
    ASSERT_NE(item.GetValue(), nullptr);
    EXPECT_EQ(item.GetValue()->GetType(), static_cast<int>(CZELData::typeText));
    EXPECT_EQ(item.GetLevel(), -1);
    EXPECT_EQ(item.GetIndex(), -1);
    EXPECT_EQ(item.GetRowNumber(), -1);
    EXPECT_EQ(item.GetParent(), nullptr);
    EXPECT_EQ(item.IsExpanded(), expanded);
    EXPECT_EQ(item.GetStates(), expanded ? CZELTreeItem::kExpanded : 0);
    EXPECT_EQ(item.GetCheckState(), 0);
    // A listed style equal to the default one.
    ASSERT_NE(item.GetSharedStyle(), nullptr);
    EXPECT_TRUE(item.GetSharedStyle()->IsListed());
    EXPECT_TRUE(*item.GetSharedStyle() == CZELTreeItemStyle::GetDefault());
    EXPECT_LE(Manager().GetCount(), styles + 1);
  }
  // The root form uses the built-in default style directly.
  CZELTreeItem root;
  EXPECT_EQ(root.GetSharedStyle(), nullptr);
  EXPECT_EQ(&root.GetStyle(), &CZELTreeItemStyle::GetDefault());
  EXPECT_TRUE(root.GetKey().IsEmpty());
  EXPECT_EQ(root.GetLevel(), -1);
  CZELTreeItem nullKey(nullptr, nullptr, FALSE);
  EXPECT_TRUE(nullKey.GetKey().IsEmpty());

  // A prototype with a number type gives number values.
  CZELTreeItemStyle prototype;
  prototype.m_nDataType = CZELData::typeNumber;
  prototype.m_nHeight = 33;
  CZELTreeItem typed(L"N", &prototype, FALSE);
  EXPECT_EQ(typed.GetValue()->GetType(), static_cast<int>(CZELData::typeNumber));
  EXPECT_EQ(typed.GetStyle().m_nHeight, 33);
  EXPECT_NE(typed.GetSharedStyle(), &prototype);
}

TEST(TreeItemChildren, SortedInsertion) {
  {
    SortingParent p(L"A");
    // The first child is appended without a search.
    p.Add(L"2");
    p.Add(L"1");
    p.Add(L"3");
    EXPECT_EQ(Texts(*p.parent), List({L"1", L"2", L"3"}));
    CZELTreeItem* second2 = p.Add(L"2");
    EXPECT_EQ(Texts(*p.parent), List({L"1", L"2", L"2", L"3"}));
    EXPECT_TRUE(second2->GetIndex() == 1 || second2->GetIndex() == 2);
  }
  {
    SortingParent p(L"D");
    for (const wchar_t* t : {L"2", L"1", L"3", L"0", L"4"}) p.Add(t);
    EXPECT_EQ(Texts(*p.parent), List({L"4", L"3", L"2", L"1", L"0"}));
  }
  {
    // Numbers order as numbers, not as texts.
    SortingParent p(L"A", L"Number");
    for (const wchar_t* t : {L"10", L"9", L"100", L"-1"}) p.Add(t);
    EXPECT_EQ(Texts(*p.parent), List({L"-1", L"9", L"10", L"100"}));
  }
  {
    // Without sorting, children keep the order they came in.
    SortingParent p(L"N");
    for (const wchar_t* t : {L"b", L"c", L"a"}) p.Add(t);
    EXPECT_EQ(Texts(*p.parent), List({L"b", L"c", L"a"}));
  }
}

TEST(TreeItemChildren, FindSortedPosition) {
  SortingParent p(L"A", L"Number");
  for (const wchar_t* t : {L"10", L"20", L"30"}) p.Add(t);
  struct {
    const wchar_t* text;
    int found;
    int position;
  } cases[] = {{L"5", -1, 0},  {L"10", 0, -7}, {L"15", -1, 1},
               {L"20", 1, -7}, {L"25", -1, 2}, {L"35", -1, 3}};
  for (const auto& c : cases) {
    std::unique_ptr<CZELTreeItem> probe(NewItem(L"X"));
    Set(*probe, CZELTreeItem::propType, L"Number");
    Set(*probe, CZELTreeItem::propText, c.text);
    int position = -7;
    EXPECT_EQ(p.parent->FindSortedPosition(probe.get(), position), c.found)
        << CStringA(c.text).GetString();
    EXPECT_EQ(position, c.position) << CStringA(c.text).GetString();
  }
}

TEST(TreeItemChildren, InsertPositions) {
  struct {
    int position;
    BOOL before;
    int expectedIndex;
  } cases[] = {
      {5, FALSE, 2}, {5, TRUE, 2}, {-1, TRUE, 2}, {1, FALSE, 2},
      {0, FALSE, 1}, {0, TRUE, 0}, {1, TRUE, 1},
  };
  for (const auto& c : cases) {
    CZELTreeItem root;
    root.AddChild(NewItem(L"A", L"a"));
    root.AddChild(NewItem(L"B", L"b"));
    CZELTreeItem* child = NewItem(L"N", L"n");
    EXPECT_EQ(root.InsertChild(c.position, child, c.before), c.expectedIndex)
        << c.position << " " << c.before;
    EXPECT_EQ(root.GetChild(c.expectedIndex), child);
    Texts(root);
  }
  // Into an empty list any position appends.
  CZELTreeItem root;
  EXPECT_EQ(root.InsertChild(3, NewItem(L"A"), TRUE), 0);
  EXPECT_EQ(root.InsertChild(-1, nullptr, TRUE), -1);
  EXPECT_EQ(root.GetChildCount(), 1);
  EXPECT_EQ(root.GetChild(1), nullptr);
  EXPECT_EQ(root.GetChild(-1), nullptr);
}

TEST(TreeItemChildren, RefusedChildrenChangeNothing) {
  CZELTreeItem root;
  CZELTreeItem* a = NewItem(L"A");
  CZELTreeItem* b = NewItem(L"B");
  root.AddChild(a);
  a->AddChild(b);
  EXPECT_EQ(root.AddChild(nullptr), -1);
  EXPECT_EQ(a->AddChild(a), -1);    // itself
  EXPECT_EQ(b->AddChild(a), -1);    // an ancestor, still attached
  EXPECT_EQ(root.AddChild(b), -1);  // attached elsewhere
  EXPECT_EQ(b->InsertChild(0, a, TRUE), -1);
  EXPECT_EQ(root.GetChildCount(), 1);
  EXPECT_EQ(a->GetChildCount(), 1);
  EXPECT_EQ(b->GetChildCount(), 0);
  EXPECT_EQ(b->GetParent(), a);

  // A detached ancestor with children is refused too.
  CZELTreeItem* top = NewItem(L"T");
  CZELTreeItem* below = NewItem(L"U");
  top->AddChild(below);
  EXPECT_EQ(below->AddChild(top), -1);
  delete top;
}

TEST(TreeItemChildren, LevelsFollowTheParents) {
  CZELTreeItem root;
  CZELTreeItem* a = NewItem(L"A");
  CZELTreeItem* b = NewItem(L"B");
  CZELTreeItem* c = NewItem(L"C");
  b->AddChild(c);  // below a detached parent, one more than its -1
  EXPECT_EQ(c->GetLevel(), 0);
  a->AddChild(b);
  root.AddChild(a);
  EXPECT_EQ(a->GetLevel(), 0);
  EXPECT_EQ(b->GetLevel(), 1);
  EXPECT_EQ(c->GetLevel(), 2);
  a->SetLevel(-5);
  EXPECT_EQ(a->GetLevel(), -5);
  EXPECT_EQ(b->GetLevel(), -1);
  EXPECT_EQ(c->GetLevel(), -1);
  a->SetParent(&root);
  EXPECT_EQ(c->GetLevel(), 2);

  // Dropping the children without deleting them detaches them for re-use.
  root.RemoveAllChildren(FALSE);
  EXPECT_EQ(root.GetChildCount(), 0);
  EXPECT_EQ(a->GetParent(), nullptr);
  EXPECT_EQ(a->GetIndex(), -1);
  EXPECT_EQ(a->GetLevel(), -1);
  EXPECT_EQ(c->GetLevel(), -1);
  EXPECT_EQ(root.AddChild(a), 0);
  EXPECT_EQ(c->GetLevel(), 2);
}

TEST(TreeItemChildren, SortingOnRequest) {
  CZELTreeItem root;
  CZELTreeItem* a = NewItem(L"A", L"b");
  root.AddChild(a);
  for (const wchar_t* t : {L"z", L"x", L"y"}) a->AddChild(NewItem(t, t));
  root.AddChild(NewItem(L"C", L"a"));
  for (const wchar_t* t : {L"3", L"1", L"2"}) a->GetChild(1)->AddChild(NewItem(t, t));

  // The style does not sort: SortChildren leaves the order.
  root.SortChildren();
  EXPECT_EQ(Texts(root), List({L"b", L"a"}));

  root.SortChildrenBy(TRUE, FALSE);
  EXPECT_EQ(Texts(root), List({L"a", L"b"}));
  EXPECT_EQ(Texts(*a), List({L"z", L"x", L"y"}));

  root.SortChildrenBy(FALSE, TRUE);
  EXPECT_EQ(Texts(root), List({L"b", L"a"}));
  EXPECT_EQ(Texts(*a), List({L"z", L"y", L"x"}));
  EXPECT_EQ(Texts(*a->GetChild(2)), List({L"3", L"2", L"1"}));

  // Items without a value sort first; texts compare with case.
  CZELTreeItem other;
  other.AddChild(NewItem(L"1", L"b"));
  other.AddChild(NewItem(L"2", L"B"));
  CZELTreeItem* cleared = NewItem(L"3", L"a");
  cleared->Clear();
  ASSERT_EQ(cleared->GetValue(), nullptr);
  other.AddChild(cleared);
  other.SortChildrenBy(TRUE, FALSE);
  EXPECT_EQ(other.GetChild(0), cleared);
  EXPECT_EQ(other.GetChild(1)->GetText(), CString(L"B"));
  EXPECT_EQ(CZELTreeItem::CompareItems(nullptr, cleared), -1);
  EXPECT_EQ(CZELTreeItem::CompareItems(cleared, nullptr), 1);
  EXPECT_EQ(CZELTreeItem::CompareItems(nullptr, nullptr), 0);
}

// A parent P with children A and B, A with the one child G.
struct CheckTree {
  CheckTree() {
    root.AddChild(p);
    p->AddChild(a);
    p->AddChild(b);
    a->AddChild(g);
  }
  CZELTreeItem root;
  CZELTreeItem* p = NewItem(L"P");
  CZELTreeItem* a = NewItem(L"A");
  CZELTreeItem* b = NewItem(L"B");
  CZELTreeItem* g = NewItem(L"G");
};

TEST(TreeItemChecks, StatesReadAndSet) {
  struct {
    int set;
    int read;
    WORD bits;
  } cases[] = {{0, 0, 0},
               {1, 1, CZELTreeItem::kChecked},
               {2, 2, CZELTreeItem::kPartlyChecked},
               {5, 1, CZELTreeItem::kChecked},
               {-1, 1, CZELTreeItem::kChecked}};
  for (const auto& c : cases) {
    CZELTreeItem item(L"K", nullptr, TRUE);
    item.SetCheckState(2);
    item.SetCheckState(c.set);
    EXPECT_EQ(item.GetCheckState(), c.read) << c.set;
    EXPECT_EQ(item.GetStates(), CZELTreeItem::kExpanded | c.bits) << c.set;
  }
  // Both bits read as checked.
  CZELTreeItem both(L"K", nullptr, FALSE);
  both.SetState(CZELTreeItem::kCheckMask, TRUE);
  EXPECT_EQ(both.GetCheckState(), 1);
}

TEST(TreeItemChecks, PropagationToTheAncestors) {
  struct {
    const char* name;
    int g;  // the grandchild's state
    int b;  // its parent's sibling's state
    int a, p, root;
  } cases[] = {
      {"all checked", 1, 1, 1, 1, 1},
      {"sibling unchecked", 1, 0, 1, 2, 2},
      {"all unchecked", 0, 0, 0, 0, 0},
      {"partly checked grandchild", 2, 1, 2, 2, 2},
      {"sibling partly checked", 1, 2, 1, 2, 2},
  };
  for (const auto& c : cases) {
    CheckTree t;
    t.a->SetCheckState(2 - c.g);  // stale states are recomputed
    t.p->SetCheckState(1);
    t.b->SetCheckState(c.b);
    t.g->SetCheckState(c.g);
    t.g->UpdateAncestorChecks();
    EXPECT_EQ(t.g->GetCheckState(), c.g) << c.name;
    EXPECT_EQ(t.a->GetCheckState(), c.a) << c.name;
    EXPECT_EQ(t.p->GetCheckState(), c.p) << c.name;
    EXPECT_EQ(t.root.GetCheckState(), c.root) << c.name;
    EXPECT_EQ(t.b->GetCheckState(), c.b) << c.name;
  }
  // The item's own descendants count as well.
  CheckTree t;
  t.a->SetCheckState(1);
  t.b->SetCheckState(1);
  t.g->SetCheckState(0);
  t.a->UpdateAncestorChecks();
  EXPECT_EQ(t.p->GetCheckState(), 2);
}

TEST(TreeItemChecks, ChildrenChecked) {
  CheckTree t;
  t.p->SetCheckState(0);
  t.a->SetCheckState(2);
  t.p->SetChildrenChecked(TRUE);
  EXPECT_EQ(t.p->GetCheckState(), 0);
  for (const CZELTreeItem* item : {t.a, t.b, t.g}) EXPECT_EQ(item->GetCheckState(), 1);
  t.p->SetChildrenChecked(FALSE);
  for (const CZELTreeItem* item : {t.a, t.b, t.g}) {
    EXPECT_EQ(item->GetCheckState(), 0);
    EXPECT_FALSE(item->HasState(CZELTreeItem::kCheckMask));
  }
}

TEST(TreeItem, ReadsOfShapeAndState) {
  CheckTree t;
  // P has a leaf (B) and a branch (A).
  EXPECT_FALSE(t.p->HasOnlyBranches());
  EXPECT_FALSE(t.p->HasOnlyLeaves());
  EXPECT_TRUE(t.a->HasOnlyLeaves());
  EXPECT_FALSE(t.a->HasOnlyBranches());
  EXPECT_FALSE(t.g->HasOnlyLeaves());
  EXPECT_FALSE(t.g->HasOnlyBranches());
  EXPECT_TRUE(t.root.HasOnlyBranches());

  Set(*t.p, CZELTreeItem::propClass, L"Folder");
  EXPECT_EQ(t.a->GetParentClass(), CString(L"Folder"));
  EXPECT_EQ(t.a->GetParentKey(), CString(L"P"));
  EXPECT_TRUE(t.p->GetParentKey().IsEmpty());
  CZELTreeItem detached(L"D", nullptr, FALSE);
  EXPECT_TRUE(detached.GetParentClass().IsEmpty());
  EXPECT_TRUE(detached.GetParentKey().IsEmpty());

  // Hidden while an ancestor up to the root is collapsed.
  t.root.SetExpanded(TRUE);
  t.p->SetExpanded(TRUE);
  t.a->SetExpanded(TRUE);
  EXPECT_FALSE(t.g->IsHidden());
  t.p->SetExpanded(FALSE);
  EXPECT_TRUE(t.g->IsHidden());
  EXPECT_FALSE(t.p->IsHidden());
  t.p->SetExpanded(TRUE);
  t.root.SetExpanded(FALSE);
  EXPECT_TRUE(t.g->IsHidden());

  // Enabled is the style's flag alone.
  Set(*t.p, CZELTreeItem::propEnabled, L"0");
  EXPECT_FALSE(t.p->IsEnabled());
  EXPECT_TRUE(t.a->IsEnabled());
  EXPECT_TRUE(t.root.IsEnabled());

  // The display text goes through the style's conversion.
  Set(*t.a, CZELTreeItem::propType, Join({L"Number", L"MD2"}, g_chFM));
  Set(*t.a, CZELTreeItem::propText, L"1.5");
  CZELData* number = CZELData::CreateByType(CZELData::typeNumber);
  number->SetInternal(L"1.5");
  EXPECT_EQ(t.a->GetText(), number->Format(L"MD2"));
  delete number;
}

TEST(TreeItem, ResetAndClear) {
  CZELTreeItem root;
  CZELTreeItem* item = NewItem(L"K", L"text");
  root.AddChild(item);
  item->AddChild(NewItem(L"C"));
  Set(*item, CZELTreeItem::propClass, L"Cls");
  Set(*item, CZELTreeItem::propImage, L"folder");
  Set(*item, CZELTreeItem::propField, L"v", L"F");
  Set(*item, CZELTreeItem::propType, L"Number");
  Set(*item, CZELTreeItem::propHeight, L"77");  // a style of its own
  item->SetState(CZELTreeItem::kSelected | CZELTreeItem::kExpanded, TRUE);
  item->SetMeasuredWidth(40);
  item->SetRowNumber(3);
  CZELTreeItemStyle* style = item->GetSharedStyle();

  item->Reset();
  EXPECT_EQ(item->GetKey(), CString(L"K"));
  EXPECT_EQ(item->GetClass(), CString(L"Cls"));
  EXPECT_EQ(item->GetField(L"f"), CString(L"v"));
  EXPECT_EQ(item->GetChildCount(), 1);
  EXPECT_EQ(item->GetSharedStyle(), style);
  ASSERT_NE(item->GetValue(), nullptr);
  EXPECT_EQ(item->GetValue()->GetType(), static_cast<int>(CZELData::typeNumber));
  std::unique_ptr<CZELData> fresh(CZELData::CreateByType(CZELData::typeNumber));
  EXPECT_EQ(item->GetValue()->GetInternal(), fresh->GetInternal());
  EXPECT_NE(item->GetValue()->GetInternal(), CString(L"text"));
  EXPECT_TRUE(item->GetImageName().IsEmpty());
  EXPECT_EQ(item->GetStates(), 0);
  EXPECT_EQ(item->GetMeasuredWidth(), 0);
  EXPECT_EQ(item->GetRowNumber(), -1);
  EXPECT_EQ(item->GetParent(), nullptr);
  EXPECT_EQ(item->GetLevel(), -1);

  ASSERT_EQ(style->GetRefCount(), 1);
  const int listed = Manager().GetCount();
  item->Clear();
  EXPECT_EQ(item->GetChildCount(), 0);
  EXPECT_EQ(item->GetValue(), nullptr);
  EXPECT_EQ(item->GetSharedStyle(), nullptr);
  EXPECT_EQ(item->GetKey(), CString(L"K"));
  // Its own style and its child's are gone.
  EXPECT_EQ(Manager().GetCount(), listed - 2);
  EXPECT_TRUE(item->GetText().IsEmpty());
  root.RemoveAllChildren(FALSE);
  delete item;
}

TEST(TreeItem, CopiesShareTheStyleAndOwnTheRest) {
  CZELTreeItem root;
  CZELTreeItem* source = NewItem(L"S", L"value");
  root.AddChild(source);
  source->AddChild(NewItem(L"C"));
  Set(*source, CZELTreeItem::propColors, Join({L"Red", L"Blue"}, g_chFM));
  Set(*source, CZELTreeItem::propClass, L"Cls");
  Set(*source, CZELTreeItem::propImage, L"folder");
  Set(*source, CZELTreeItem::propSwatchColor, L"Green");
  Set(*source, CZELTreeItem::propField, L"1", L"a");
  source->SetState(CZELTreeItem::kExpanded | CZELTreeItem::kChecked | CZELTreeItem::kSelected,
                   TRUE);
  CZELTreeItemStyle* style = source->GetSharedStyle();
  const int count = style->GetRefCount();

  {
    CZELTreeItem copy(*source);
    EXPECT_EQ(copy.GetSharedStyle(), style);
    EXPECT_EQ(style->GetRefCount(), count + 1);
    EXPECT_EQ(copy.GetChildCount(), 0);
    EXPECT_EQ(copy.GetStates(), 0);
    EXPECT_EQ(copy.GetParent(), nullptr);
    EXPECT_EQ(copy.GetLevel(), -1);
    EXPECT_EQ(copy.GetIndex(), -1);
    EXPECT_EQ(copy.GetRowNumber(), -1);
    EXPECT_EQ(Format(copy, g_chFM), Format(*source, g_chFM));

    // The copy's value and fields are its own.
    Set(*source, CZELTreeItem::propText, L"changed");
    Set(*source, CZELTreeItem::propField, L"2", L"a");
    EXPECT_EQ(copy.GetText(), CString(L"value"));
    EXPECT_EQ(copy.GetField(L"A"), CString(L"1"));
    EXPECT_NE(copy.GetValue(), source->GetValue());
  }
  EXPECT_EQ(style->GetRefCount(), count);
}

TEST(TreeItem, DeletingASubtreeDropsTheStyleCounts) {
  const int before = Manager().GetCount();
  auto* top = NewItem(L"T");
  CZELTreeItem* child = NewItem(L"C");
  CZELTreeItem* grandchild = NewItem(L"G");
  top->AddChild(child);
  child->AddChild(grandchild);
  child->AddChild(NewItem(L"G2"));
  // Three styles of their own, one shared by two items.
  Set(*top, CZELTreeItem::propHeight, L"101");
  Set(*child, CZELTreeItem::propHeight, L"102");
  Set(*grandchild, CZELTreeItem::propHeight, L"103");
  Set(*child->GetChild(1), CZELTreeItem::propHeight, L"103");
  EXPECT_EQ(grandchild->GetSharedStyle(), child->GetChild(1)->GetSharedStyle());
  EXPECT_EQ(grandchild->GetSharedStyle()->GetRefCount(), 2);
  EXPECT_GE(Manager().GetCount(), before + 3);
  delete top;
  EXPECT_EQ(Manager().GetCount(), before);
}

// --- Archive -----------------------------------------------------------------

TEST(TreeItemArchive, StoresTheItemAsExactBytes) {
  CZELTreeItem item(L"Key", nullptr, TRUE);
  Set(item, CZELTreeItem::propText, L"Hello");
  Set(item, CZELTreeItem::propClass, L"Cls");
  Set(item, CZELTreeItem::propImage, L"folder");
  Set(item, CZELTreeItem::propHeight, L"24");
  item.SetState(CZELTreeItem::kChecked, TRUE);
  item.AddChild(NewItem(L"Child"));

  Bytes expected;
  AppendInt(expected, 1);
  AppendString(expected, L"Key");
  AppendString(expected, L"Cls");
  AppendInt(expected, CZELTreeItem::kExpanded | CZELTreeItem::kChecked);
  AppendString(expected, L"folder");
  CZELData* value = item.GetValue();
  AppendBytes(expected, ArchiveBytes([&](CArchive& ar) { CZELData::SerializePtr(ar, value); }));
  AppendInt(expected, 0);  // no image of its own
  AppendInt(expected, 1);
  AppendBytes(expected, ArchiveBytes([&](CArchive& ar) { item.GetSharedStyle()->Serialize(ar); }));
  const Bytes stored = ArchiveBytes([&](CArchive& ar) { item.Serialize(ar); });
  EXPECT_EQ(stored, expected);

  // Loading clears the item first and ends on the same shared style; the
  // children are not archived.
  CZELTreeItem loaded(L"Other", nullptr, FALSE);
  loaded.AddChild(NewItem(L"Gone"));
  LoadArchive(stored, [&](CArchive& ar) { loaded.Serialize(ar); });
  EXPECT_EQ(loaded.GetKey(), CString(L"Key"));
  EXPECT_EQ(loaded.GetClass(), CString(L"Cls"));
  EXPECT_EQ(loaded.GetText(), CString(L"Hello"));
  EXPECT_EQ(loaded.GetImageName(), CString(L"folder"));
  EXPECT_EQ(loaded.GetStates(), CZELTreeItem::kExpanded | CZELTreeItem::kChecked);
  EXPECT_EQ(loaded.GetChildCount(), 0);
  EXPECT_EQ(loaded.GetSharedStyle(), item.GetSharedStyle());

  // The root form has no style: its flag is 0.
  CZELTreeItem root;
  const Bytes rootBytes = ArchiveBytes([&](CArchive& ar) { root.Serialize(ar); });
  ASSERT_GE(rootBytes.size(), 4u);
  EXPECT_EQ(Bytes(rootBytes.end() - 4, rootBytes.end()), Bytes({0, 0, 0, 0}));
  CZELTreeItem loadedRoot(L"X", nullptr, FALSE);
  LoadArchive(rootBytes, [&](CArchive& ar) { loadedRoot.Serialize(ar); });
  EXPECT_EQ(loadedRoot.GetSharedStyle(), nullptr);
  EXPECT_TRUE(loadedRoot.GetKey().IsEmpty());
}

}  // namespace
