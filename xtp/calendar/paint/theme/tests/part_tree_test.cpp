// The theme's part tree: ten slots per part filled by the hooks, parents,
// a second build replacing the children, the walks in index order, and
// the exchange nesting each part's values under its instance name.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>

#include "xtp/calendar/paint/theme/tests/CalendarThemeTesting.h"

using theme_testing::CTestLeaf;
using theme_testing::CTestTheme;
using theme_testing::Log;

namespace {

// Builds a small theme, a branch with LeafA in slot 0 and LeafB in slot 3, and checks the links
// between parts, the order of walks over them and how their values are stored. The parts write
// their calls to one log shared by all tests, so it is cleared before each test and again just
// before a walk is measured. Other tests use parts with no window or no theme, where calls must
// have no effect.
class PartTree : public ::testing::Test {
 protected:
  void SetUp() override { Log().clear(); }
};

TEST_F(PartTree, EveryPartHasTenSlotsAndTheHooksFillTheirIndexes) {
  CTestTheme theme;
  ASSERT_EQ(theme.GetChildCount(), 10);
  auto* pBranch = theme.Branch();
  ASSERT_NE(pBranch, nullptr);
  ASSERT_EQ(pBranch->GetChildCount(), 10);
  for (int i = 0; i < 10; ++i) {
    // The branch fills slots 0, 3 and 5 only; the gaps stay null and are not closed up, so an
    // index keeps its meaning.
    const bool bFilled = i == 0 || i == 3 || i == 5;
    EXPECT_EQ(pBranch->GetChildAt(i) != nullptr, bFilled) << "index " << i;
  }
  // A leaf's hooks all give null: ten empty slots.
  CTestLeaf* pLeaf = theme.Leaf(3);
  ASSERT_EQ(pLeaf->GetChildCount(), 10);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(pLeaf->GetChildAt(i), nullptr);

  EXPECT_EQ(theme.GetTheme(), &theme);
  EXPECT_EQ(theme.GetParentPart(), nullptr) << "the theme is its own parent: none";
  EXPECT_EQ(pBranch->GetParentPart(), &theme);
  EXPECT_EQ(pLeaf->GetParentPart(), pBranch);
  EXPECT_EQ(pLeaf->GetTheme(), &theme);
  EXPECT_TRUE(pLeaf->HasTheme());
}

// Rebuilding replaces the children but does not clear the links of a part that someone else still
// holds.
TEST_F(PartTree, ASecondBuildMakesNewChildrenAndDetachesTheOldOnes) {
  CTestTheme theme;
  CXTPCalendarThemePart* pOld = theme.GetChildAt(0);
  // Without this reference the rebuild could free the old part, and a new one might even reuse its
  // address and spoil the comparison below.
  pOld->InternalAddRef();  // held elsewhere: stays alive
  theme.RebuildPartTree();
  EXPECT_NE(theme.GetChildAt(0), pOld);
  EXPECT_EQ(theme.Branch()->GetParentPart(), &theme);
  EXPECT_EQ(pOld->GetParentPart(), &theme) << "the old part keeps its links, outside the list";
  // Zero means the test held the last reference, so the tree had given up its own.
  EXPECT_EQ(pOld->InternalRelease(), 0u);
}

TEST_F(PartTree, WalksGoParentsFirstInIndexOrder) {
  CTestTheme theme;
  Log().clear();
  theme.Refresh();
  const std::vector<std::wstring> refresh = {L"refresh Branch", L"refresh LeafA", L"refresh LeafB"};
  EXPECT_EQ(Log(), refresh);

  Log().clear();
  theme.RefreshMetrics(FALSE);
  EXPECT_TRUE(Log().empty()) << "FALSE refreshes no child";

  Log().clear();
  theme.OnDetachCalendar();
  const std::vector<std::wstring> detach = {L"detach Branch", L"detach LeafA", L"detach LeafB"};
  EXPECT_EQ(Log(), detach);
}

// Both leaves would take timer 7, but the walk ends at LeafA, so LeafB logs nothing. The branch is
// logged because it is asked before its children.
TEST_F(PartTree, ATimerGoesToTheFirstChildThatTakesIt) {
  CTestTheme theme;
  theme.Leaf(0)->m_uHandledTimer = 7;
  theme.Leaf(3)->m_uHandledTimer = 7;
  Log().clear();
  EXPECT_TRUE(theme.OnTimer(7));
  const std::vector<std::wstring> taken = {L"timer Branch", L"timer LeafA"};
  EXPECT_EQ(Log(), taken);
  Log().clear();
  EXPECT_FALSE(theme.OnTimer(8));
  EXPECT_EQ(Log().size(), 3u) << "offered to every part";
}

TEST_F(PartTree, WithoutAWindowTimersAndNotificationsDoNothing) {
  CTestTheme theme;
  EXPECT_EQ(theme.Leaf(0)->GetCalendarControl(), nullptr);
  // Zero is the failure result for a timer; the two calls after it return nothing and only have to
  // come back without a window.
  EXPECT_EQ(theme.Leaf(0)->SetTimer(100), 0u);
  theme.Leaf(0)->KillTimer(1);
  theme.Leaf(0)->SendNotification(10662, 1, 0);
  CTestLeaf loose;
  EXPECT_FALSE(loose.HasTheme());
  EXPECT_EQ(loose.SetTimer(100), 0u);
}

TEST_F(PartTree, AnIndexOutsideTheListIsAnInvalidArgument) {
  CTestTheme theme;
  int nCaught = 0;
  // The valid slots are 0 to 9, so these are the nearest values outside on either side.
  for (int nIndex : {-1, 10}) {
    try {
      theme.SetChildAt(nIndex, nullptr);
    } catch (CInvalidArgException* e) {
      ++nCaught;
      // MFC throws this exception by pointer, and the handler must release it with Delete().
      e->Delete();
    }
  }
  EXPECT_EQ(nCaught, 2);
}

TEST_F(PartTree, ANullNameIsTheEmptyName) {
  CTestLeaf leaf;
  leaf.SetInstanceName(L"x");
  // The name is set to a real value first, so an empty result shows that null cleared it and not
  // that it was never set.
  leaf.SetInstanceName(nullptr);
  EXPECT_TRUE(leaf.GetInstanceName().IsEmpty());
}

// Values nest under the theme section, each part's instance name, then the
// part's own section.
TEST_F(PartTree, TheExchangeNestsEveryPartUnderItsName) {
  theme_testing::XmlSettings file;
  file.Store([](CXTPPropExchange* pPX) {
    CTestTheme theme;
    theme.Leaf(3)->m_nNumber.SetCustomValue(42);
    theme.Leaf(0)->m_strText.SetStandardValue(L"first");
    theme.DoPropExchange(pPX);
  });
  ASSERT_TRUE(file.Load([](CXTPPropExchange* pPX) {
    // The path goes theme, branch, instance name LeafB, the part's own section Leaf, then the
    // value Number, where the custom flag and the custom value are stored separately.
    CXTPPropExchangeSection number(theme_testing::OpenSection(
        pPX, {L"XTPCalendarTheme", L"Branch", L"LeafB", L"Leaf", L"Number"}));
    int nCustom = 0;
    BOOL bCustomSet = FALSE;
    number->ExchangeProp(L"IsCustomSet", VT_BOOL, &bCustomSet);
    number->ExchangeProp(L"Custom", VT_I4, &nCustom);
    EXPECT_TRUE(bCustomSet);
    EXPECT_EQ(nCustom, 42);
  }));
  // A new theme does the loading, so the values checked can only come from the stored settings.
  CTestTheme loaded;
  ASSERT_TRUE(file.Load([&](CXTPPropExchange* pPX) { loaded.DoPropExchange(pPX); }));
  EXPECT_EQ(loaded.Leaf(3)->m_nNumber.GetValue(), 42);
  EXPECT_TRUE(loaded.Leaf(3)->m_nNumber.IsCustomValue());
  EXPECT_EQ(loaded.Leaf(0)->m_strText.GetValue(), L"first");
  EXPECT_FALSE(loaded.Leaf(0)->m_nNumber.IsCustomValue()) << "each leaf reads its own section";
}

}  // namespace
