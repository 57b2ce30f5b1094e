// Condition values of items, fields looked up the parents, and the Filter
// condition applied to items and their relatives.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "TreeTesting.h"

using namespace zel::tree_testing;
using Item = CZELTreeItem;

namespace {

// Compile parses a text with the item class's shared engine and Holds evaluates it for one item;
// both turn a failure into a test failure that names the text. The value tests build small trees
// by hand and read values straight from the items, then again through whole conditions. The filter
// tests work on one fixed tree. The last test compares the library's four walks on random trees
// with the recursive Ref functions, which restate the rules from the Visible flag, the parent and
// the children.
CZELCondition Compile(LPCWSTR text) {
  CZELCondition condition;
  EXPECT_TRUE(Item::GetConditionEngine().Parse(text, condition)) << CStringA(text).GetString();
  return condition;
}

bool Holds(Item& item, LPCWSTR text) {
  const CZELCondition condition = Compile(text);
  bool result = false;
  EXPECT_TRUE(CZELConditionEngine::Evaluate(condition, &result, &item, 0))
      << CStringA(text).GetString();
  return result;
}

TEST(TreeItemConditions, TheEngineKnowsTheNamesByPosition) {
  const CZELConditionEngine& engine = Item::GetConditionEngine();
  EXPECT_EQ(engine.GetNameCount(), 14);
  const wchar_t* names[] = {L"Checked",   L"Hot",         L"Enabled",         L"Selected",
                            L"Expanded",  L"HasChildren", L"HasOnlyBranches", L"HasOnlyLeaves",
                            L"Level",     L"Class",       L"ParentClass",     L"Key",
                            L"ParentKey", L"Text"};
  // An id is the name's position in this list, and the tests below ask for values by id. A name
  // put in the middle would shift those after it: Text is 13 here, so 14 is the first id without a
  // name.
  for (int i = 0; i < 14; ++i)
    EXPECT_EQ(engine.GetNameId(names[i]), i) << CStringA(names[i]).GetString();
}

TEST(TreeItemConditions, ValuesOfAnItem) {
  CZELTreeItem root;
  Item* top = NewItem(L"42", L"Hello");
  Item* child = NewItem(L"C", L"7");
  root.AddChild(top);
  top->AddChild(child);
  // The extra level separates the branch flags: top's one child has a child of its own, so top has
  // only branches, while child holds just the leaf G and has only leaves.
  child->AddChild(NewItem(L"G"));
  Set(*top, Item::propClass, L"Folder");
  Set(*child, Item::propClass, L"Leaf");
  child->SetState(Item::kHot | Item::kSelected | Item::kExpanded, TRUE);
  child->SetCheckState(1);
  Set(*child, Item::propEnabled, L"0");

  using V = CZELConditionValue;
  // Flags are written as 0 or 1 in the text column. Key 42 and text 7 come out as numbers, Hello
  // as text, and the ids 14 and -1, which lie outside the names, give a false flag.
  struct {
    Item* item;
    int id;
    BYTE type;
    const wchar_t* text;
  } cases[] = {
      {top, Item::condChecked, V::TypeFlag, L"0"},
      {child, Item::condChecked, V::TypeFlag, L"1"},
      {top, Item::condHot, V::TypeFlag, L"0"},
      {child, Item::condHot, V::TypeFlag, L"1"},
      {top, Item::condEnabled, V::TypeFlag, L"1"},
      {child, Item::condEnabled, V::TypeFlag, L"0"},
      {top, Item::condSelected, V::TypeFlag, L"0"},
      {child, Item::condSelected, V::TypeFlag, L"1"},
      {top, Item::condExpanded, V::TypeFlag, L"0"},
      {child, Item::condExpanded, V::TypeFlag, L"1"},
      {top, Item::condHasChildren, V::TypeFlag, L"1"},
      {child->GetChild(0), Item::condHasChildren, V::TypeFlag, L"0"},
      {top, Item::condHasOnlyBranches, V::TypeFlag, L"1"},
      {child, Item::condHasOnlyBranches, V::TypeFlag, L"0"},
      {top, Item::condHasOnlyLeaves, V::TypeFlag, L"0"},
      {child, Item::condHasOnlyLeaves, V::TypeFlag, L"1"},
      {top, Item::condLevel, V::TypeNumber, L"1"},
      {child, Item::condLevel, V::TypeNumber, L"2"},
      {top, Item::condClass, V::TypeText, L"Folder"},
      {child, Item::condParentClass, V::TypeText, L"Folder"},
      {top, Item::condKey, V::TypeNumber, L"42"},
      {child, Item::condParentKey, V::TypeNumber, L"42"},
      {top, Item::condText, V::TypeText, L"Hello"},
      {child, Item::condText, V::TypeNumber, L"7"},
      {top, 14, V::TypeFlag, L"0"},
      {top, -1, V::TypeFlag, L"0"},
  };
  for (const auto& c : cases) {
    const CZELConditionValue value = c.item->GetConditionValue(c.id, 99);
    EXPECT_EQ(value.GetType(), c.type) << c.id << " " << CStringA(c.item->GetKey()).GetString();
    if (c.type == V::TypeFlag)
      EXPECT_EQ(value.GetFlag(), c.text[0] == L'1') << c.id;
    else
      EXPECT_EQ(value.GetText(), CString(c.text)) << c.id;
  }

  // Empty texts are operands made from an empty text.
  const CZELConditionValue emptyText(CString(L""));
  // The parent of top is the root, which was given neither class nor key. The expected type is
  // taken from a value built from an empty text, so the test does not fix what type that is.
  for (const int id : {int(Item::condParentClass), int(Item::condParentKey)}) {
    EXPECT_EQ(top->GetConditionValue(id, 0).GetType(), emptyText.GetType()) << id;
    EXPECT_EQ(top->GetConditionValue(id, 0).GetText(), emptyText.GetText()) << id;
  }

  // Through conditions: a numeric key compares as a number; a partly
  // checked item is not checked.
  EXPECT_TRUE(Holds(*top, L"Key = 42 AND Level = 1 AND Class = 'folder'"));
  // Reading as numbers decides here: 7 < 10 holds, while as texts "7" sorts after "10".
  EXPECT_TRUE(Holds(*child, L"Level = 2 AND ParentKey > 41 AND Text < 10"));
  child->SetCheckState(2);
  EXPECT_FALSE(Holds(*child, L"Checked"));
}

TEST(TreeItemConditions, FieldsAreFoundUpTheParents) {
  CZELTreeItem root;
  Item* grandparent = NewItem(L"GP");
  Item* parent = NewItem(L"P");
  Item* item = NewItem(L"I");
  root.AddChild(grandparent);
  grandparent->AddChild(parent);
  parent->AddChild(item);
  Set(*grandparent, Item::propFields,
      Join({Sub({L"Owner", L"ann"}), Sub({L"Size", L"12"})}, g_chFM));
  Set(*item, Item::propField, L"bob", L"owner");

  // The nearest holder wins: bob on the item hides ann two levels up, while the parent, without
  // the field, goes up to ann. Letter case of the name is ignored.
  EXPECT_EQ(item->GetFieldValue(L"OWNER", 0).GetText(), CString(L"bob"));
  EXPECT_EQ(parent->GetFieldValue(L"owner", 0).GetText(), CString(L"ann"));
  const CZELConditionValue size = item->GetFieldValue(L"SIZE", 0);
  EXPECT_EQ(size.GetType(), CZELConditionValue::TypeNumber);
  EXPECT_EQ(size.GetText(), CString(L"12"));
  // An unknown field is a false flag and not an error, which is why NOT Colour can hold in the
  // condition below.
  const CZELConditionValue missing = item->GetFieldValue(L"COLOUR", 0);
  EXPECT_EQ(missing.GetType(), CZELConditionValue::TypeFlag);
  EXPECT_FALSE(missing.GetFlag());

  // 12 > 9 holds as numbers; compared as texts it would fail. BOB matching bob shows that text
  // comparison ignores case.
  EXPECT_TRUE(Holds(*item, L"owner = 'BOB' AND Size > 9 AND NOT Colour"));
  EXPECT_TRUE(Holds(*parent, L"Owner = 'ann'"));
}

// A root with: P (class p) holding C (class x); S (class y) without
// children; H (class x, Visible off) holding nothing; Q (class q, Visible
// on) holding H2 (class x, Visible off).
struct FilterTree {
  FilterTree() {
    for (Item* item : {p, s, h, q}) root.AddChild(item);
    p->AddChild(c);
    q->AddChild(h2);
    Set(*p, Item::propClass, L"p");
    Set(*c, Item::propClass, L"x");
    Set(*s, Item::propClass, L"y");
    Set(*h, Item::propClass, L"x");
    Set(*h, Item::propVisible, L"0");
    Set(*q, Item::propClass, L"q");
    Set(*h2, Item::propClass, L"x");
    Set(*h2, Item::propVisible, L"0");
  }
  CZELTreeItem root;
  Item* p = NewItem(L"P");
  Item* c = NewItem(L"C");
  Item* s = NewItem(L"S");
  Item* h = NewItem(L"H");
  Item* q = NewItem(L"Q");
  Item* h2 = NewItem(L"H2");
};

TEST(TreeItemFilter, ItemsShowWhenTheyOrADescendantMatch) {
  FilterTree t;
  const CZELCondition filter = Compile(L"Class = 'x'");
  EXPECT_TRUE(t.p->IsVisible(&filter));
  EXPECT_TRUE(t.c->IsVisible(&filter));
  EXPECT_FALSE(t.s->IsVisible(&filter));
  // Visible off hides an item that matches; it still makes its parent match.
  EXPECT_FALSE(t.h->IsVisible(&filter));
  EXPECT_FALSE(t.h2->IsVisible(&filter));
  // Q shows because H2 matches, although H2 itself stays hidden. That is the difference between
  // the next two calls: one asks for a match, the other for a descendant that really shows.
  EXPECT_TRUE(t.q->IsVisible(&filter));
  EXPECT_TRUE(t.q->AnyDescendantMatches(&filter));
  EXPECT_FALSE(t.q->HasVisibleDescendant(&filter));
  EXPECT_TRUE(t.p->HasVisibleDescendant(&filter));
  EXPECT_FALSE(t.c->HasHiddenAncestor(&filter));
  EXPECT_FALSE(t.s->AnyDescendantMatches(&filter));

  // The property reads the same.
  EXPECT_EQ(Get(*t.s, Item::propVisible, nullptr, &filter), CString(L"0"));
  EXPECT_EQ(Get(*t.p, Item::propVisible, nullptr, &filter), CString(L"1"));

  // A hidden ancestor: the grandchild of a hidden item.
  Item* below = NewItem(L"B");
  t.s->AddChild(below);
  Set(*below, Item::propClass, L"z");
  Item* deeper = NewItem(L"D");
  below->AddChild(deeper);
  // Neither B nor S matches or holds a match, so both are hidden above D. Giving D class x makes
  // both show at once, so the answer has to come from the current classes.
  EXPECT_TRUE(deeper->HasHiddenAncestor(&filter));
  Set(*deeper, Item::propClass, L"x");
  EXPECT_FALSE(deeper->HasHiddenAncestor(&filter));
  EXPECT_TRUE(t.s->IsVisible(&filter));
  // The root counts as an ancestor.
  Set(t.root, Item::propVisible, L"0");
  EXPECT_TRUE(t.c->HasHiddenAncestor(&filter));
}

TEST(TreeItemFilter, NoFilter) {
  FilterTree t;
  CZELCondition empty;
  CZELCondition broken;
  // The text lacks its left operand, so parsing fails; the condition left behind must count as no
  // filter, just like null and one that was not parsed.
  EXPECT_FALSE(Item::GetConditionEngine().Parse(L"= 'x'", broken));
  const CZELCondition* filters[] = {nullptr, &empty, &broken};
  for (const CZELCondition* filter : filters) {
    EXPECT_FALSE(Item::HasFilter(filter));
    EXPECT_TRUE(t.s->IsVisible(filter));
    EXPECT_FALSE(t.h->IsVisible(filter));
    // Without a filter nothing counts as a match, even though P has a child; visibility then rests
    // on the Visible flags alone.
    EXPECT_FALSE(t.p->AnyDescendantMatches(filter));
    EXPECT_FALSE(t.h2->HasHiddenAncestor(filter));
    EXPECT_TRUE(t.p->HasVisibleDescendant(filter));
    EXPECT_FALSE(t.q->HasVisibleDescendant(filter));
    // Turned off to give H2 a hidden parent, then on again, since the next filter reuses the same
    // tree.
    Set(*t.q, Item::propVisible, L"0");
    EXPECT_TRUE(t.h2->HasHiddenAncestor(filter));
    Set(*t.q, Item::propVisible, L"1");
  }
}

// --- The walks against the Part's rules, written the plain recursive way ---

bool RefEvaluate(Item& item, const CZELCondition& filter) {
  bool result = false;
  CZELConditionEngine::Evaluate(filter, &result, &item, 0);
  return result;
}

bool RefAnyDescendantMatches(Item& item, const CZELCondition& filter) {
  for (int i = 0; i < item.GetChildCount(); ++i) {
    Item& child = *item.GetChild(i);
    if (RefEvaluate(child, filter)) return true;
    if (RefAnyDescendantMatches(child, filter)) return true;
  }
  return false;
}

// The flag is tested first because an item switched off stays hidden even when it matches; a
// missing filter then shows the rest.
bool RefIsVisible(Item& item, const CZELCondition* filter) {
  if (!item.GetStyle().HasFlag(CZELTreeItemStyle::kVisible)) return false;
  if (!Item::HasFilter(filter)) return true;
  return RefEvaluate(item, *filter) || RefAnyDescendantMatches(item, *filter);
}

// Includes the root, since the loop ends only when the parent is null.
bool RefHasHiddenAncestor(Item& item, const CZELCondition* filter) {
  for (Item* a = item.GetParent(); a; a = a->GetParent())
    if (!RefIsVisible(*a, filter)) return true;
  return false;
}

// Searches below hidden children too: a visible grandchild under a child that is switched off
// still counts.
bool RefHasVisibleDescendant(Item& item, const CZELCondition* filter) {
  for (int i = 0; i < item.GetChildCount(); ++i) {
    Item& child = *item.GetChild(i);
    if (RefIsVisible(child, filter) || RefHasVisibleDescendant(child, filter)) return true;
  }
  return false;
}

TEST(TreeItemFilter, WalksAgreeWithThePlainRulesOnRandomTrees) {
  std::mt19937 random(FuzzSeed());
  const wchar_t* filters[] = {L"Class = 'x'", L"Class = 'x' OR Key = 3",
                              L"NOT HasChildren AND Class # 'y'", L"Level > 2 AND Class = 'x'"};
  const wchar_t* classes[] = {L"x", L"y", L"z"};
  for (int round = 0; round < 150; ++round) {
    CZELTreeItem root;
    std::vector<Item*> items;
    const int count = 1 + static_cast<int>(random() % 24);
    for (int i = 0; i < count; ++i) {
      CString key;
      key.Format(L"%d", i);
      Item* item = NewItem(key);
      Set(*item, Item::propClass, classes[random() % 3]);
      if (random() % 4 == 0) Set(*item, Item::propVisible, L"0");
      // The parent is the root or an item made earlier, so no cycle can arise. Testing for an
      // empty list first keeps the modulo from dividing by zero.
      Item* parent = items.empty() || random() % 5 == 0 ? &root : items[random() % items.size()];
      parent->AddChild(item);
      items.push_back(item);
    }
    const CZELCondition filter = Compile(filters[round % 4]);
    for (Item* item : items) {
      EXPECT_EQ(item->IsVisible(&filter) != FALSE, RefIsVisible(*item, &filter)) << round;
      EXPECT_EQ(item->AnyDescendantMatches(&filter) != FALSE,
                RefAnyDescendantMatches(*item, filter))
          << round;
      EXPECT_EQ(item->HasHiddenAncestor(&filter) != FALSE, RefHasHiddenAncestor(*item, &filter))
          << round;
      EXPECT_EQ(item->HasVisibleDescendant(&filter) != FALSE,
                RefHasVisibleDescendant(*item, &filter))
          << round;
    }
    // Stops at the first bad round and prints the seed from which the random trees were made.
    ASSERT_FALSE(HasFailure()) << "seed " << FuzzSeed() << " round " << round;
  }
}

}  // namespace
