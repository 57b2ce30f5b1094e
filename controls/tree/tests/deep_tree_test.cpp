// Host input can make the item tree as deep as it likes: a chain of 100 000
// levels is built, filtered, checked, sorted, re-levelled and deleted. A
// walk that recursed per level would overflow the stack here.
#include <gtest/gtest.h>

#include <vector>

#include "TreeTesting.h"

using namespace zel::tree_testing;
using Item = CZELTreeItem;

namespace {

constexpr int kDepth = 100000;

class DeepTree : public testing::Test {
 protected:
  DeepTree() {
    Item* parent = &root;
    chain.reserve(kDepth);
    for (int i = 0; i < kDepth; ++i) {
      Item* item = NewItem(nullptr);
      EXPECT_EQ(parent->AddChild(item), 0);
      chain.push_back(item);
      parent = item;
    }
    Set(*Deepest(), Item::propClass, L"x");
  }
  Item* Top() { return chain.front(); }
  Item* Deepest() { return chain.back(); }
  static CZELCondition Compile(LPCWSTR text) {
    CZELCondition condition;
    EXPECT_TRUE(Item::GetConditionEngine().Parse(text, condition));
    return condition;
  }

  CZELTreeItem root;
  std::vector<Item*> chain;
};

TEST_F(DeepTree, LevelsArePassedDown) {
  EXPECT_EQ(Deepest()->GetLevel(), kDepth - 1);
  root.RemoveAllChildren(FALSE);
  EXPECT_EQ(Deepest()->GetLevel(), -1);
  EXPECT_EQ(root.AddChild(Top()), 0);
  EXPECT_EQ(Deepest()->GetLevel(), kDepth - 1);
  EXPECT_EQ(Deepest()->GetConditionValue(Item::condLevel, 0).GetText(), CString(L"100000"));
  // Walks up the parents.
  EXPECT_TRUE(Deepest()->IsHidden());
  Set(*Top(), Item::propField, L"v", L"Owner");
  EXPECT_EQ(Deepest()->GetFieldValue(L"OWNER", 0).GetText(), CString(L"v"));
  // An ancestor is refused as a child of its descendant.
  root.RemoveAllChildren(FALSE);
  EXPECT_EQ(Deepest()->AddChild(Top()), -1);
  EXPECT_EQ(root.AddChild(Top()), 0);
}

TEST_F(DeepTree, Filtered) {
  const CZELCondition deepestOnly = Compile(L"Class = 'x'");
  EXPECT_TRUE(Top()->IsVisible(&deepestOnly));
  EXPECT_TRUE(Top()->AnyDescendantMatches(&deepestOnly));
  EXPECT_TRUE(Top()->HasVisibleDescendant(&deepestOnly));
  EXPECT_FALSE(Deepest()->HasHiddenAncestor(&deepestOnly));
  EXPECT_FALSE(chain[kDepth / 2]->HasHiddenAncestor(&deepestOnly));

  // The one match hidden by its Visible flag still shows its ancestors.
  Set(*Deepest(), Item::propVisible, L"0");
  EXPECT_TRUE(Top()->HasVisibleDescendant(&deepestOnly));
  EXPECT_FALSE(Deepest()->IsVisible(&deepestOnly));

  const CZELCondition nothing = Compile(L"Class = 'none'");
  EXPECT_FALSE(Top()->IsVisible(&nothing));
  EXPECT_FALSE(Top()->HasVisibleDescendant(&nothing));
  EXPECT_TRUE(Deepest()->HasHiddenAncestor(&nothing));
  const CZELCondition everything = Compile(L"Level > 0");
  EXPECT_FALSE(Deepest()->HasHiddenAncestor(&everything));
}

TEST_F(DeepTree, Checked) {
  Deepest()->SetCheckState(1);
  Deepest()->UpdateAncestorChecks();
  EXPECT_EQ(Top()->GetCheckState(), 1);
  EXPECT_EQ(root.GetCheckState(), 1);
  // A sibling at the top that is not checked makes the root partly checked.
  root.AddChild(NewItem(L"Sibling"));
  Deepest()->UpdateAncestorChecks();
  EXPECT_EQ(Top()->GetCheckState(), 1);
  EXPECT_EQ(root.GetCheckState(), 2);

  Top()->SetChildrenChecked(FALSE);
  EXPECT_EQ(Top()->GetCheckState(), 1);
  EXPECT_EQ(Deepest()->GetCheckState(), 0);
  EXPECT_EQ(chain[kDepth / 2]->GetCheckState(), 0);
  Top()->UpdateAncestorChecks();
  EXPECT_EQ(root.GetCheckState(), 2);  // the top differs from its chain
  Top()->SetCheckState(0);
  Top()->UpdateAncestorChecks();
  EXPECT_EQ(root.GetCheckState(), 0);
}

TEST_F(DeepTree, SortedAndCopied) {
  Top()->AddChild(NewItem(L"A", L"a"));
  Set(*chain[1], Item::propText, L"b");
  root.SortChildrenBy(FALSE, TRUE);
  EXPECT_EQ(Top()->GetChild(0)->GetText(), CString(L"b"));
  EXPECT_EQ(Top()->GetChild(1)->GetText(), CString(L"a"));
  Top()->Parse(Join({L"", L"", L"", L"", L"", L"", L"", L"A"}, g_chFM), g_chFM);
  EXPECT_EQ(Top()->GetChild(0)->GetText(), CString(L"a"));
  const Item copy(*Top());
  EXPECT_EQ(copy.GetChildCount(), 0);
}

TEST_F(DeepTree, Deleted) {
  const int styles = CZELTreeItemStyleManager::Get().GetCount();
  root.RemoveAllChildren(TRUE);
  EXPECT_EQ(root.GetChildCount(), 0);
  // The deepest item's own style went with it.
  EXPECT_EQ(CZELTreeItemStyleManager::Get().GetCount(), styles - 1);
}

}  // namespace
