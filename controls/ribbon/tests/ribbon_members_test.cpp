// The Ribbon control's own members, the control made in the test process in
// an "RTIOLECONTROL" host on the host form stand-in: the ribbon's flags and
// system button, Redraw's layout lock counted in the bar's layouts, the
// members that reach check boxes, combo boxes, controls, commands, tabs and
// groups by key, the key lists and XML methods (and mutated ones), Clear,
// and the command menu driven through its accessible items.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "controls/ribbon/ZELRibbonBarEx.h"
#include "controls/ribbon/ZELRibbonCommand.h"
#include "controls/ribbon/ZELRibbonCtrl.h"
#include "controls/ribbon/tests/RibbonCountingBar.h"
#include "core/helpers/ZELDelimiters.h"
#include "server/formsite/ZELParentWnd.h"
#include "markup/Markup.h"
#include "mfc/win/BarLayout.h"
#include "xtp/backstage/XTPRibbonBackstageView.h"
#include "xtp/commandbars/XTPCommandBarAnimation.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsOptions.h"
#include "xtp/commandbars/XTPControl.h"
#include "xtp/commandbars/XTPControlComboBox.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPMouseManager.h"
#include "xtp/ribbon/XTPRibbonControlSystemButton.h"
#include "xtp/ribbon/XTPRibbonGroup.h"
#include "xtp/ribbon/XTPRibbonGroups.h"
#include "xtp/ribbon/XTPRibbonTab.h"
#include "zel/testing/AccessibleMenuDriver.h"
#include "zel/testing/ControlTesting.h"
#include "zel/testing/Fuzz.h"
#include "zel/testing/MessagePump.h"

// The context-menu point the control stored.
struct CZELRibbonCtrlTestAccess {
  static POINT MenuPoint(CZELRibbonCtrl* p) { return p->m_ptMenu; }
};

namespace {

using zel::ribbontest::AcceleratorsOf;
using zel::ribbontest::Fired;
using zel::ribbontest::kOnCheckBoxCheck;
using zel::ribbontest::kOnCommand;
using zel::ribbontest::kOnMinimizeChange;
using zel::ribbontest::Take;
using zel::testing::AccessibleMenuDriver;

std::wstring FM() { return std::wstring(1, g_chFM); }

// One item of a menu as text.
std::wstring Row(int id, const std::wstring& caption, int group, int style, int enabled, int icon,
                 const std::wstring& tip, const std::wstring& tooltip) {
  return std::to_wstring(id) + L" " + caption + L" group=" + std::to_wstring(group) +
         L" style=" + std::to_wstring(style) + L" enabled=" + std::to_wstring(enabled) +
         L" icon=" + std::to_wstring(icon) + L" tip=" + tip + L" tooltip=" + tooltip;
}

// A small ribbon: four commands, two tabs with a group each.
constexpr wchar_t kRibbon[] =
    L"<Control><Commands><Command Key='cut' Caption='Cut' KeyboardTip='X' Tooltip='Cut it'/>"
    L"<Command Key='copy' Caption='Copy'/><Command Key='paste' Caption='Paste'/>"
    L"<Command Key='nocaption'/></Commands>"
    L"<Tabs><Tab Caption='Home' Key='home'><Group Caption='Clip' Key='clip'/></Tab>"
    L"<Tab Caption='View' Key='view'><Group Caption='Show' Key='show'/></Tab></Tabs></Control>";

// The bars made here count their layouts.
class RibbonMembers : public zel::ribbontest::RibbonCountingTest {
 protected:
  // The control with the small ribbon.
  CZELRibbonCtrl* MakeRibbon() {
    if (!Make()) return nullptr;
    m_p->Init(kRibbon);
    zel::testing::DispatchPending();
    Events();
    return m_p;
  }

  // A control in a group by its key; without a command, check boxes and
  // combo boxes take the next id.
  CXTPControl* AddGroupControl(LPCWSTR lpszGroup, XTPControlType type, LPCWSTR lpszCommand,
                               LPCWSTR lpszControlKey) {
    const bool bCounted =
        !lpszCommand && (type == xtpControlCheckBox || type == xtpControlComboBox);
    return RibbonFormTest::AddGroupControl(Group(lpszGroup), type, lpszCommand, lpszControlKey,
                                           bCounted ? CZELRibbonBarEx::NextControlId() : 0);
  }
};

// --- Conventions ----------------------------------------------------------------

TEST_F(RibbonMembers, WithoutABarSettersAndMethodsDoNothingAndRedrawReadsOne) {
  CZELRibbonCtrl p;
  p.SetAllowMinimize(0);
  p.SetMinimized(1);
  p.SetRedraw(0);
  p.SetSystemButtonCaption(L"X");
  p.SetCheckBoxChecked(L"k", 1);
  p.SetComboSelPos(L"k", 2);
  p.SetControlVisible(L"k", 0);
  p.SetCommandCaption(L"k", L"c");
  p.SetTabVisible(L"k", 0);
  p.SetGroupVisible(L"k", 0);
  p.EnableCommands(L"k");
  p.AddTabs(L"<Tabs><Tab Key='t'/></Tabs>");
  p.ShowCommandContextMenu(L"1,1", L"k", L"u");
  p.Clear();
  EXPECT_FALSE(p.IsModified());
  EXPECT_EQ(p.GetRedraw(), 1);
  for (long n : {p.GetAllowMinimize(), p.GetAnimationEnabled(), p.GetFrameThemeEnabled(),
                 p.GetMinimized(), p.GetSystemButtonIsTab(), p.GetCheckBoxChecked(L"k"),
                 p.GetComboSelPos(L"k"), p.GetControlVisible(L"k"), p.GetCommandEnabled(L"k"),
                 p.GetTabVisible(L"k"), p.GetGroupVisible(L"k")})
    EXPECT_EQ(n, 0);
  EXPECT_EQ(Take(p.GetSystemButtonCaption()), L"");
  EXPECT_EQ(Take(p.GetCommandCaption(L"k")), L"");
  EXPECT_TRUE(p.m_strUserData.IsEmpty());
}

TEST_F(RibbonMembers, TheRibbonsFlagsReadBackWhatWasSetAndMarkTheControlModified) {
  ASSERT_NE(MakeRibbon(), nullptr);
  using Get = long (CZELRibbonCtrl::*)();
  using Set = void (CZELRibbonCtrl::*)(long);
  const struct {
    const char* name;
    Get get;
    Set set;
    long value, reads;
  } rows[] = {
      {"AllowMinimize 0", &CZELRibbonCtrl::GetAllowMinimize, &CZELRibbonCtrl::SetAllowMinimize, 0, 0},
      {"AllowMinimize 5", &CZELRibbonCtrl::GetAllowMinimize, &CZELRibbonCtrl::SetAllowMinimize, 5, 1},
      // Stored as given.
      {"AnimationEnabled 7", &CZELRibbonCtrl::GetAnimationEnabled,
       &CZELRibbonCtrl::SetAnimationEnabled, 7, 7},
      {"AnimationEnabled 0", &CZELRibbonCtrl::GetAnimationEnabled,
       &CZELRibbonCtrl::SetAnimationEnabled, 0, 0},
      {"FrameThemeEnabled 0", &CZELRibbonCtrl::GetFrameThemeEnabled,
       &CZELRibbonCtrl::SetFrameThemeEnabled, 0, 0},
      {"FrameThemeEnabled -1", &CZELRibbonCtrl::GetFrameThemeEnabled,
       &CZELRibbonCtrl::SetFrameThemeEnabled, -1, 1},
      {"SystemButtonIsTab 1", &CZELRibbonCtrl::GetSystemButtonIsTab,
       &CZELRibbonCtrl::SetSystemButtonIsTab, 1, 1},
      {"SystemButtonIsTab 0", &CZELRibbonCtrl::GetSystemButtonIsTab,
       &CZELRibbonCtrl::SetSystemButtonIsTab, 0, 0},
      {"SystemButtonIsTab 9", &CZELRibbonCtrl::GetSystemButtonIsTab,
       &CZELRibbonCtrl::SetSystemButtonIsTab, 9, 1},
  };
  for (const auto& row : rows) {
    m_p->SetModifiedFlag(FALSE);
    (m_p->*row.set)(row.value);
    EXPECT_EQ((m_p->*row.get)(), row.reads) << row.name;
    EXPECT_TRUE(m_p->IsModified()) << row.name;
  }
  // What the flags reach.
  m_p->SetAllowMinimize(0);
  EXPECT_FALSE(Bar()->IsAllowMinimize());
  m_p->SetFrameThemeEnabled(1);
  EXPECT_TRUE(Bar()->IsFrameThemeEnabled());
  m_p->SetSystemButtonIsTab(1);
  EXPECT_EQ(m_p->m_pSystemButton->GetStyle(), xtpButtonCaption);
  m_p->SetSystemButtonIsTab(0);
  EXPECT_EQ(m_p->m_pSystemButton->GetStyle(), xtpButtonAutomatic);

  m_p->SetSystemButtonCaption(L"Start");
  EXPECT_EQ(Take(m_p->GetSystemButtonCaption()), L"Start");
  EXPECT_EQ(m_p->m_pSystemButton->GetCaption(), CString(L"Start"));
}

TEST_F(RibbonMembers, MinimizedClosesTheBackstageFirstAndReportsTheChange) {
  ASSERT_NE(MakeRibbon(), nullptr);
  // Open the backstage view as its button does.
  m_p->m_pSystemButton->OnClick(FALSE, CPoint(0, 0));
  zel::testing::DispatchPending();
  ASSERT_TRUE(Bar()->IsBackstageViewVisible());

  m_p->SetModifiedFlag(FALSE);
  m_p->SetMinimized(1);
  EXPECT_FALSE(Bar()->IsBackstageViewVisible()) << "the backstage view closes first";
  EXPECT_TRUE(Bar()->IsRibbonMinimized());
  EXPECT_EQ(m_p->GetMinimized(), 1);
  EXPECT_TRUE(m_p->IsModified());
  m_p->SetMinimized(0);
  EXPECT_EQ(m_p->GetMinimized(), 0);
  EXPECT_EQ(Events(), (std::vector<Fired>{{kOnMinimizeChange, L"1"}, {kOnMinimizeChange, L"0"}}));
}

// --- Redraw ---------------------------------------------------------------------

TEST_F(RibbonMembers, RedrawZeroHoldsEveryLayoutAndOneLaysTheRibbonOutOnce) {
  ASSERT_NE(MakeRibbon(), nullptr);
  const std::wstring tabs = L"<Tabs><Tab Caption='Insert' Key='insert'><Group Caption='Pics' "
                            L"Key='pics'/></Tab><Tab Caption='Mail' Key='mail'/></Tabs>";
  const std::wstring groups = L"<X><Tab Key='home'><Group Caption='Font' Key='font'/>"
                              L"<Group Caption='Para' Key='para'/></Tab></X>";
  // The same changes without the lock lay the ribbon out many times.
  Bar()->m_nLayouts = 0;
  m_p->AddTabs(tabs.c_str());
  m_p->AddGroups(groups.c_str());
  m_p->SetTabVisible(L"mail", 0);
  zel::testing::DispatchPending();
  const int nUnlocked = Bar()->m_nLayouts;
  EXPECT_GT(nUnlocked, 2);
  m_p->RemoveTabs((L"insert" + FM() + L"mail").c_str());
  m_p->RemoveGroups((L"font" + FM() + L"para").c_str());

  // What a refresh of the form alone costs, measured here.
  zel::testing::DispatchPending();
  Bar()->m_nLayouts = 0;
  m_p->RefreshLayout();
  zel::testing::DispatchPending();
  const int nRefresh = Bar()->m_nLayouts;

  Bar()->m_nLayouts = 0;
  m_p->SetRedraw(0);
  m_p->SetRedraw(0);  // not raised twice: one Redraw 1 releases it
  EXPECT_EQ(m_p->GetRedraw(), 0);
  EXPECT_FALSE(m_p->m_bLayoutReady);
  m_p->AddTabs(tabs.c_str());
  m_p->AddGroups(groups.c_str());
  m_p->SetTabVisible(L"mail", 0);
  m_p->SetSystemButtonCaption(L"Start");
  zel::testing::DispatchPending();
  EXPECT_EQ(Bar()->m_nLayouts, 0) << "nothing is laid out while Redraw is 0";

  m_p->SetRedraw(1);
  zel::testing::DispatchPending();
  EXPECT_EQ(m_p->GetRedraw(), 1);
  EXPECT_TRUE(m_p->m_bLayoutReady);
  EXPECT_EQ(Bar()->m_nLayouts, nRefresh + 1) << "one layout, then the form's refresh";
  // That one layout placed what was added.
  CXTPRibbonTab* pInsert = Bar()->m_mapTabs.GetValue(L"insert");
  ASSERT_NE(pInsert, nullptr);
  EXPECT_FALSE(pInsert->GetRect().IsRectEmpty());
  // A Redraw 1 with nothing held lays nothing out beyond the refresh.
  Bar()->m_nLayouts = 0;
  m_p->SetRedraw(1);
  zel::testing::DispatchPending();
  EXPECT_EQ(Bar()->m_nLayouts, nRefresh);
}

// --- Controls by key --------------------------------------------------------------

TEST_F(RibbonMembers, CheckBoxCheckedIsSilentAndAUserClickReportsTheToggle) {
  ASSERT_NE(MakeRibbon(), nullptr);
  CXTPControl* pCheck = AddGroupControl(L"clip", xtpControlCheckBox, nullptr, L"Bold");
  pCheck->SetCaption(L"Bold");
  AddGroupControl(L"clip", xtpControlButton, L"cut", L"cutbutton");
  Bar()->DelayLayout();
  zel::testing::DispatchPending();

  m_p->SetCheckBoxChecked(L"BOLD", 1);
  EXPECT_EQ(m_p->GetCheckBoxChecked(L"bold"), 1);
  EXPECT_TRUE(pCheck->GetChecked());
  m_p->SetCheckBoxChecked(L"bold", 0);
  EXPECT_EQ(m_p->GetCheckBoxChecked(L"bold"), 0);
  // Not a check box: inert, reads 0.
  m_p->SetCheckBoxChecked(L"cutbutton", 1);
  EXPECT_EQ(m_p->GetCheckBoxChecked(L"cutbutton"), 0);
  EXPECT_TRUE(Events().empty()) << "setting the state fires nothing";

  // A click of the user on the check box in the ribbon.
  const CRect rc = pCheck->GetRect();
  ASSERT_FALSE(rc.IsRectEmpty());
  const LPARAM at = MAKELPARAM(rc.CenterPoint().x, rc.CenterPoint().y);
  // The press is released over the control: the pointer stands there.
  POINT ptScreen = rc.CenterPoint();
  ::ClientToScreen(Bar()->GetSafeHwnd(), &ptScreen);
  ::SetCursorPos(ptScreen.x, ptScreen.y);
  // Posted: the press is tracked in a loop of its own until the release.
  ::PostMessageW(Bar()->GetSafeHwnd(), WM_MOUSEMOVE, 0, at);
  ::PostMessageW(Bar()->GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, at);
  ::PostMessageW(Bar()->GetSafeHwnd(), WM_LBUTTONUP, 0, at);
  zel::testing::PumpFor(100);
  EXPECT_EQ(Events(), (std::vector<Fired>{{kOnCheckBoxCheck, L"BOLD|1"}}));
  EXPECT_EQ(m_p->GetCheckBoxChecked(L"bold"), 1);
}

TEST_F(RibbonMembers, ComboSelPosSelectsByPositionFromOne) {
  ASSERT_NE(MakeRibbon(), nullptr);
  auto* pCombo = static_cast<CXTPControlComboBox*>(
      AddGroupControl(L"clip", xtpControlComboBox, nullptr, L"size"));
  for (LPCWSTR item : {L"8", L"10", L"12", L"14"}) pCombo->AddString(item);
  AddGroupControl(L"clip", xtpControlCheckBox, nullptr, L"notcombo");
  EXPECT_EQ(m_p->GetComboSelPos(L"size"), 0) << "nothing selected";

  const struct {
    long value, reads;
    const wchar_t* text;
  } rows[] = {{3, 3, L"12"}, {1, 1, L"8"}, {0, 0, L""}, {4, 4, L"14"}, {-2, 0, L""}};
  for (const auto& row : rows) {
    m_p->SetModifiedFlag(FALSE);
    m_p->SetComboSelPos(L"SIZE", row.value);
    EXPECT_EQ(m_p->GetComboSelPos(L"size"), row.reads) << row.value;
    EXPECT_EQ(pCombo->GetCurSel(), row.reads - 1) << row.value;
    EXPECT_TRUE(m_p->IsModified());
  }
  m_p->SetModifiedFlag(FALSE);
  m_p->SetComboSelPos(L"notcombo", 2);
  m_p->SetComboSelPos(L"nothere", 2);
  EXPECT_FALSE(m_p->IsModified()) << "no combo box, no change";
  EXPECT_EQ(m_p->GetComboSelPos(L"notcombo"), 0);
}

TEST_F(RibbonMembers, ControlVisibleFollowsEveryHideFlagAndSetsOnlyTheGenericOne) {
  ASSERT_NE(MakeRibbon(), nullptr);
  CXTPControl* pHome = AddGroupControl(L"clip", xtpControlButton, L"cut", L"onhome");
  CXTPControl* pView = AddGroupControl(L"show", xtpControlButton, L"copy", L"onview");
  Bar()->SetCurSel(0);
  zel::testing::DispatchPending();
  EXPECT_EQ(m_p->GetControlVisible(L"onhome"), 1);
  EXPECT_EQ(m_p->GetControlVisible(L"onview"), 0) << "its tab is not selected";
  EXPECT_NE(pView->GetHideFlags() & xtpHideRibbonTab, 0u);

  m_p->SetControlVisible(L"ONHOME", 0);
  EXPECT_EQ(m_p->GetControlVisible(L"onhome"), 0);
  EXPECT_EQ(pHome->GetHideFlags(), static_cast<DWORD>(xtpHideGeneric));
  m_p->SetControlVisible(L"onhome", 1);
  EXPECT_EQ(m_p->GetControlVisible(L"onhome"), 1);
  // Showing leaves the other flags: still not on the selected tab.
  m_p->SetControlVisible(L"onview", 1);
  EXPECT_EQ(m_p->GetControlVisible(L"onview"), 0);
  Bar()->SetCurSel(1);
  EXPECT_EQ(m_p->GetControlVisible(L"onview"), 1);
  EXPECT_EQ(m_p->GetControlVisible(L"nothere"), 0);
}

TEST_F(RibbonMembers, RemoveControlsTakesEachKeyOutOfItsBarAndEveryCommand) {
  ASSERT_NE(MakeRibbon(), nullptr);
  CXTPControl* pA = AddGroupControl(L"clip", xtpControlButton, L"cut", L"a");
  AddGroupControl(L"clip", xtpControlButton, L"cut", L"b");
  AddGroupControl(L"clip", xtpControlCheckBox, nullptr, L"c");
  CXTPRibbonGroup* pGroup = Bar()->m_mapGroups.GetValue(L"clip");
  ASSERT_EQ(pGroup->GetCount(), 3);
  const int nBarControls = Bar()->GetControls()->GetCount();

  m_p->SetModifiedFlag(FALSE);
  m_p->RemoveControls((L" A " + FM() + FM() + L"c" + FM() + L"nothere").c_str());
  EXPECT_TRUE(m_p->IsModified());
  EXPECT_EQ(pGroup->GetCount(), 1);
  EXPECT_EQ(Bar()->GetControls()->GetCount(), nBarControls - 2);
  EXPECT_EQ(Bar()->m_mapControls.GetValue(L"a"), nullptr);
  EXPECT_EQ(Bar()->m_mapControls.GetValue(L"c"), nullptr);
  ASSERT_NE(Bar()->m_mapControls.GetValue(L"b"), nullptr);
  CZELRibbonCommand* pCut = Command(L"cut");
  ASSERT_EQ(pCut->m_arrControls.GetSize(), 1);
  EXPECT_NE(pCut->m_arrControls[0], pA);
  // The command reaches what is left, and nothing freed.
  m_p->SetCommandCaption(L"cut", L"Snip");
  EXPECT_EQ(Bar()->m_mapControls.GetValue(L"b")->GetCaption(), CString(L"Snip"));
}

// --- Commands ---------------------------------------------------------------------

TEST_F(RibbonMembers, CommandCaptionAndEnabledReachEveryControlOfAnExistingCommand) {
  ASSERT_NE(MakeRibbon(), nullptr);
  CXTPControl* p1 = AddGroupControl(L"clip", xtpControlButton, L"paste", nullptr);
  CXTPControl* p2 = AddGroupControl(L"show", xtpControlButton, L"paste", nullptr);
  EXPECT_EQ(Take(m_p->GetCommandCaption(L"PASTE")), L"Paste");
  EXPECT_EQ(m_p->GetCommandEnabled(L"paste"), 1);

  m_p->SetModifiedFlag(FALSE);
  m_p->SetCommandCaption(L"paste", L"Insert");
  m_p->SetCommandEnabled(L"Paste", 0);
  EXPECT_TRUE(m_p->IsModified());
  EXPECT_EQ(Take(m_p->GetCommandCaption(L"paste")), L"Insert");
  EXPECT_EQ(m_p->GetCommandEnabled(L"paste"), 0);
  for (CXTPControl* p : {p1, p2}) {
    EXPECT_EQ(p->GetCaption(), CString(L"Insert"));
    EXPECT_FALSE(p->GetEnabled());
  }
  m_p->SetCommandEnabled(L"paste", 3);
  EXPECT_EQ(m_p->GetCommandEnabled(L"paste"), 1);

  m_p->SetModifiedFlag(FALSE);
  m_p->SetCommandCaption(L"nothere", L"X");
  m_p->SetCommandEnabled(L"nothere", 0);
  EXPECT_FALSE(m_p->IsModified()) << "only an existing command marks the control";
  EXPECT_EQ(Take(m_p->GetCommandCaption(L"nothere")), L"");
  EXPECT_EQ(m_p->GetCommandEnabled(L"nothere"), 0);
}

TEST_F(RibbonMembers, CommandListsAreSplitAtTheFieldMarkAndTrimmed) {
  ASSERT_NE(MakeRibbon(), nullptr);
  CXTPControl* pCut = AddGroupControl(L"clip", xtpControlButton, L"cut", nullptr);
  AddGroupControl(L"clip", xtpControlButton, L"copy", nullptr);
  CXTPControl* pPaste = AddGroupControl(L"clip", xtpControlButton, L"paste", nullptr);
  const std::wstring list = L"cut" + FM() + L"  Copy \t" + FM();
  auto enabled = [this] {
    std::wstring s;
    for (LPCWSTR k : {L"cut", L"copy", L"paste"}) s += Command(k)->m_bEnabled ? L"1" : L"0";
    return s;
  };
  m_p->DisableCommands((list + L"paste").c_str());
  EXPECT_EQ(enabled(), L"000");
  m_p->EnableCommands(list.c_str());
  EXPECT_EQ(enabled(), L"110") << "both keys, the blanks and the empty item ignored";
  EXPECT_TRUE(pCut->GetEnabled());

  m_p->HideCommands((L" paste " + FM() + L"unknown").c_str());
  EXPECT_NE(pPaste->GetHideFlags() & xtpHideGeneric, 0u);
  EXPECT_EQ(pCut->GetHideFlags() & xtpHideGeneric, 0u);
}

// --- Tabs, groups and the XML methods --------------------------------------------

TEST_F(RibbonMembers, XmlMethodsReadLinesAtTheFieldMarkUnderAnyRootAndIgnoreBadText) {
  ASSERT_NE(MakeRibbon(), nullptr);
  const int nTabs = Bar()->GetTabCount();
  // @FM stands for a line break, here inside an attribute and between elements.
  m_p->AddTabs((L"<Anything>" + FM() + L"<Tab Caption='A" + FM() + L"B' Key='ab'/>" + FM() +
                L"</Anything>")
                   .c_str());
  CXTPRibbonTab* pTab = Bar()->m_mapTabs.GetValue(L"ab");
  ASSERT_NE(pTab, nullptr);
  EXPECT_EQ(pTab->GetCaption(), CString(L"A\r\nB"));
  EXPECT_EQ(Bar()->GetTabCount(), nTabs + 1);

  m_p->AddCommands(L"<cmds><command key='new' caption='New'/></cmds>");
  ASSERT_NE(Command(L"new"), nullptr);
  EXPECT_EQ(Command(L"new")->m_strCaption, CString(L"New"));
  m_p->AddGroups(L"<g><TAB Key='AB'><GROUP Caption='G' Key='g1'/></TAB></g>");
  EXPECT_NE(Bar()->m_mapGroups.GetValue(L"g1"), nullptr);

  for (LPCWSTR bad : {L"", L"<Tabs><Tab Key='x'>", L"just text", L"<a/><b/>"}) {
    m_p->SetModifiedFlag(FALSE);
    m_p->AddTabs(bad);
    m_p->AddGroups(bad);
    m_p->AddCommands(bad);
    EXPECT_FALSE(m_p->IsModified()) << ::testing::PrintToString(std::wstring(bad));
  }
  EXPECT_EQ(Bar()->GetTabCount(), nTabs + 1);
  EXPECT_EQ(Bar()->m_mapTabs.GetValue(L"x"), nullptr);
}

TEST_F(RibbonMembers, TabVisibleAndGroupVisibleFollowTheSelectedTab) {
  ASSERT_NE(MakeRibbon(), nullptr);
  Bar()->SetCurSel(0);
  EXPECT_EQ(m_p->GetTabVisible(L"VIEW"), 1);
  m_p->SetTabVisible(L"view", 0);
  EXPECT_EQ(m_p->GetTabVisible(L"view"), 0);
  EXPECT_FALSE(Bar()->m_mapTabs.GetValue(L"view")->IsVisible());
  m_p->SetTabVisible(L"view", 1);
  EXPECT_EQ(m_p->GetTabVisible(L"view"), 1);

  EXPECT_EQ(m_p->GetGroupVisible(L"clip"), 1);
  EXPECT_EQ(m_p->GetGroupVisible(L"show"), 0) << "visible, but its tab is not selected";
  CXTPControl* pButton = AddGroupControl(L"clip", xtpControlButton, L"cut", nullptr);
  m_p->SetGroupVisible(L"CLIP", 0);
  EXPECT_EQ(m_p->GetGroupVisible(L"clip"), 0);
  EXPECT_FALSE(Bar()->m_mapGroups.GetValue(L"clip")->m_bVisible);
  EXPECT_FALSE(pButton->IsVisible()) << "the selected tab's groups were updated";
  m_p->SetGroupVisible(L"clip", 1);
  EXPECT_EQ(m_p->GetGroupVisible(L"clip"), 1);
  EXPECT_TRUE(pButton->IsVisible());
  Bar()->SetCurSel(1);
  EXPECT_EQ(m_p->GetGroupVisible(L"show"), 1);
  EXPECT_EQ(m_p->GetGroupVisible(L"nothere"), 0);
}

TEST_F(RibbonMembers, RemoveTabsAndRemoveGroupsTakeTrimmedKeys) {
  ASSERT_NE(MakeRibbon(), nullptr);
  const int nTabs = Bar()->GetTabCount();
  m_p->RemoveGroups((L" CLIP " + FM() + L"nothere").c_str());
  EXPECT_EQ(Bar()->m_mapGroups.GetValue(L"clip"), nullptr);
  EXPECT_EQ(Bar()->m_mapTabs.GetValue(L"home")->GetGroups()->GetCount(), 0);
  m_p->RemoveTabs((L"view " + FM() + FM() + L"zzz").c_str());
  EXPECT_EQ(Bar()->GetTabCount(), nTabs - 1);
  EXPECT_EQ(Bar()->m_mapTabs.GetValue(L"view"), nullptr);
  EXPECT_EQ(Bar()->m_mapGroups.GetValue(L"show"), nullptr);
}

TEST_F(RibbonMembers, MutatedXmlMethodTextsAndKeyListsBuildWithoutFailing) {
  ASSERT_NE(MakeRibbon(), nullptr);
  zel::testing::FuzzOptions options;
  options.count = 600;
  // Controls for the key lists to find.
  for (LPCWSTR key : {L"t", L"g", L"cut"}) AddGroupControl(L"clip", xtpControlButton, L"cut", key);
  // The layout held: the texts are what is checked, not the drawing.
  m_p->SetRedraw(0);
  options.grammar.delimiters = L"<>/='\" " + FM();
  options.grammar.words = {L"Tabs", L"Tab", L"Group", L"Key", L"Caption", L"Command", L"Visible"};
  zel::testing::FuzzText(
      {L"<Tabs><Tab Caption='T' Key='t'><Group Caption='G' Key='g'/></Tab></Tabs>",
       L"<X>" + FM() + L"<Tab Key='home'><Group Key='h2' Visible='0'/></Tab></X>",
       L"<C><Command Key='c' Caption='C' Shortcut='Ctrl+K'/></C>",
       L" cut " + FM() + FM() + L"copy" + FM() + L"t" + FM() + L" g"},
      [this](const std::wstring& text) {
        m_p->AddTabs(text.c_str());
        m_p->AddGroups(text.c_str());
        m_p->AddCommands(text.c_str());
        // The same text as a key list.
        m_p->DisableCommands(text.c_str());
        m_p->EnableCommands(text.c_str());
        m_p->HideCommands(text.c_str());
        m_p->RemoveControls(text.c_str());
        m_p->RemoveTabs(text.c_str());
        m_p->RemoveGroups(text.c_str());
        // Every group key names a group of a tab that is still there.
        for (POSITION pos = Bar()->m_mapGroups.GetStartPosition(); pos;) {
          CXTPRibbonGroup* pGroup = Bar()->m_mapGroups.GetNextValue(pos);
          CXTPRibbonTab* pTab = pGroup->GetParentTab();
          bool found = false;
          for (int i = 0; i < Bar()->GetTabCount(); ++i) found = found || Bar()->GetTab(i) == pTab;
          if (!found) return std::string("a group key outlived its tab");
        }
        // Every control a key or a command names is still in a collection.
        for (POSITION pos = Bar()->m_mapControls.GetStartPosition(); pos;)
          if (!Bar()->m_mapControls.GetNextValue(pos)->GetControls())
            return std::string("a control key outlived its control");
        for (POSITION pos = Bar()->m_mapCommands.GetStartPosition(); pos;) {
          CZELRibbonCommand* pCommand = Bar()->m_mapCommands.GetNextValue(pos);
          for (INT_PTR i = 0; i < pCommand->m_arrControls.GetSize(); ++i)
            if (!pCommand->m_arrControls[i]->GetControls())
              return std::string("a command kept a removed control");
        }
        if (Bar()->GetTabCount() > 200) {
          m_p->Clear();
          m_p->RemoveShortcutAccelerators();
        }
        return std::string();
      },
      options);
  m_p->SetRedraw(1);
  EXPECT_EQ(m_p->GetRedraw(), 1);
}

// --- Clear ------------------------------------------------------------------------

TEST_F(RibbonMembers, ClearStartsOverWithOneFileButtonABackstageAndOneAltF) {
  ASSERT_NE(Make(), nullptr);
  const std::wstring init =
      L"<Control SystemButtonIsTab='1' SystemButtonCaption='Start'><Commands>"
      L"<Command Key='save' Shortcut='Ctrl+S'/></Commands>"
      L"<Tabs><Tab Caption='Home' Key='home' KeyboardTip='H'/></Tabs></Control>";
  m_p->Init(init.c_str());
  ASSERT_TRUE(m_p->m_bInitDone);
  ASSERT_EQ(AcceleratorsOf(m_p).size(), 3u) << "Alt+F, Ctrl+S and the tab's tip";
  CXTPRibbonBackstageView* pOldView = Bar()->m_pBackstage;
  ASSERT_NE(pOldView, nullptr);

  m_p->SetModifiedFlag(FALSE);
  m_p->Clear();
  EXPECT_FALSE(m_p->IsModified());
  EXPECT_FALSE(m_p->m_bInitDone);
  EXPECT_EQ(Bar()->GetTabCount(), 0);
  EXPECT_EQ(Bar()->m_mapCommands.GetValue(L"save"), nullptr);
  ASSERT_NE(m_p->m_pSystemButton, nullptr);
  EXPECT_EQ(m_p->m_pSystemButton, Bar()->GetSystemButton());
  EXPECT_EQ(m_p->m_pSystemButton->GetCaption(), CString(L"File"));
  EXPECT_EQ(m_p->GetSystemButtonIsTab(), 0) << "a system button as made at creation";
  ASSERT_NE(Bar()->m_pBackstage, nullptr);
  EXPECT_EQ(m_p->m_pSystemButton->GetCommandBar(), Bar()->m_pBackstage);
  const std::vector<_ACCEL_INFO> accels = AcceleratorsOf(m_p);
  ASSERT_EQ(accels.size(), 1u);
  EXPECT_EQ(accels[0].nKey, static_cast<UINT>('F'));
  EXPECT_TRUE(accels[0].bAlt);
  EXPECT_EQ(accels[0].nCommand, 0u);

  // Init applies its document again; Alt+F opens the new view once.
  m_p->Init(init.c_str());
  EXPECT_TRUE(m_p->m_bInitDone);
  EXPECT_NE(Bar()->m_mapTabs.GetValue(L"home"), nullptr);
  EXPECT_EQ(Take(m_p->GetSystemButtonCaption()), L"Start");
  EXPECT_EQ(AcceleratorsOf(m_p).size(), 3u);
  EXPECT_TRUE(m_p->OnAccelerator(0));
  zel::testing::DispatchPending();
  EXPECT_TRUE(Bar()->IsBackstageViewVisible());
  EXPECT_FALSE(m_p->OnAccelerator(0)) << "not again while it is open";
  Bar()->m_pBackstage->Close();
  if (CXTPCommandBars* pCommandBars = Bar()->GetCommandBars()) pCommandBars->HideKeyboardTips();
}

// --- The command menu ---------------------------------------------------------------

TEST_F(RibbonMembers, TheCommandMenuShowsTheKnownCommandsWithSeparatorsAndReportsTheChoice) {
  ASSERT_NE(MakeRibbon(), nullptr);
  m_p->SetCommandEnabled(L"copy", 0);
  AddGroupControl(L"clip", xtpControlButton, L"cut", nullptr);
  CXTPCommandBarsOptions* pOptions = Bar()->GetCommandBars()->GetOptions();
  pOptions->animationType = xtpAnimateSlide;

  struct Seen {
    CZELRibbonCtrl* p;
    XTPAnimationType animation = xtpAnimateWindowsDefault;
    std::wstring userData;
    std::vector<std::wstring> rows;
  } seen{m_p};
  const std::wstring structure = L"cut" + FM() + FM() + L" COPY " + FM() + FM() + L"unknown" +
                                 FM() + L"nocaption" + FM() + L"paste";
  AccessibleMenuDriver menu(AccessibleMenuDriver::Choose, L"Paste", m_form.hwnd());
  menu.OnOpen(
      [](void* pv) {
        auto* s = static_cast<Seen*>(pv);
        CXTPCommandBars* pCommandBars = s->p->m_pRibbonBar->GetCommandBars();
        s->animation = pCommandBars->GetOptions()->animationType;
        s->userData = s->p->m_strUserData.GetString();
        // The popup's controls as the menu holds them.
        CXTPCommandBar* pPopup = pCommandBars->GetMouseManager()->GetTopTracked();
        for (int i = 0; pPopup && i < pPopup->GetControlCount(); ++i) {
          CXTPControl* c = pPopup->GetControl(i);
          s->rows.push_back(Row(c->GetID(), c->GetCaption().GetString(), c->GetBeginGroup(),
                                static_cast<int>(c->GetStyle()), c->GetEnabled(), c->GetIconId(),
                                c->GetKeyboardTip().GetString(), c->GetTooltip().GetString()));
        }
      },
      &seen);
  m_p->ShowCommandContextMenu((L"120" + FM() + L"140").c_str(), structure.c_str(), L"row 7");

  ASSERT_TRUE(menu.Opened());
  EXPECT_TRUE(menu.Chosen());
  EXPECT_EQ(menu.WindowRect().left, 120);
  EXPECT_EQ(menu.WindowRect().top, 140);
  EXPECT_EQ(seen.animation, xtpAnimateUnfold);
  EXPECT_EQ(seen.userData, L"row 7");
  auto row = [this](LPCWSTR key, LPCWSTR caption, int group, int enabled, LPCWSTR tip,
                    LPCWSTR tooltip) {
    const int id = Command(key)->m_nId;
    return Row(id, caption, group, xtpButtonIconAndCaption, enabled, id, tip, tooltip);
  };
  // The unknown key drops the separator before it; a command without a
  // caption keeps the button's own (empty) one.
  EXPECT_EQ(seen.rows, (std::vector<std::wstring>{row(L"cut", L"Cut", 0, 1, L"X", L"Cut it"),
                                                  row(L"copy", L"Copy", 1, 0, L"", L""),
                                                  row(L"nocaption", L"", 0, 1, L"", L""),
                                                  row(L"paste", L"Paste", 0, 1, L"", L"")}));
  ASSERT_EQ(menu.Items().size(), 4u);
  EXPECT_NE(menu.Items()[1].nState & STATE_SYSTEM_UNAVAILABLE, 0);
  // The separator's room lies between the first two items only.
  const long gap1 = menu.Items()[1].rc.top - menu.Items()[0].rc.bottom;
  const long gap2 = menu.Items()[2].rc.top - menu.Items()[1].rc.bottom;
  const long gap3 = menu.Items()[3].rc.top - menu.Items()[2].rc.bottom;
  EXPECT_GT(gap1, gap2);
  EXPECT_EQ(gap2, gap3);

  zel::testing::DispatchPending();
  EXPECT_EQ(Events(), (std::vector<Fired>{{kOnCommand, L"PASTE|row 7"}}));
  EXPECT_TRUE(m_p->m_strUserData.IsEmpty());
  EXPECT_EQ(pOptions->animationType, xtpAnimateSlide) << "restored after the menu";
  EXPECT_EQ(CZELRibbonCtrlTestAccess::MenuPoint(m_p).x, 120);
  EXPECT_EQ(CZELRibbonCtrlTestAccess::MenuPoint(m_p).y, 140);

  // A later command of the ribbon carries no user data.
  EXPECT_TRUE(m_p->OnAccelerator(static_cast<UINT>(Command(L"copy")->m_nId)));
  EXPECT_EQ(Events(), (std::vector<Fired>{{kOnCommand, L"copy|"}}));
}

TEST_F(RibbonMembers, ADisabledOrMissingEntryChoosesNothingAndThePointMayUseACommaOrNothing) {
  ASSERT_NE(MakeRibbon(), nullptr);
  m_p->SetCommandEnabled(L"copy", 0);
  const struct {
    std::wstring point;
    LONG x, y;
    LPCWSTR choose;
  } rows[] = {{L"30,50", 30, 50, L"Copy"}, {L"  60 ,", 60, 0, L"Cut"}, {L"", 0, 0, L"Nope"}};
  for (const auto& row : rows) {
    AccessibleMenuDriver menu(AccessibleMenuDriver::Choose, row.choose, m_form.hwnd());
    m_p->ShowCommandContextMenu(row.point.c_str(), (L"copy" + FM() + L"cut").c_str(), L"u");
    EXPECT_TRUE(menu.Opened()) << ::testing::PrintToString(row.point);
    EXPECT_EQ(CZELRibbonCtrlTestAccess::MenuPoint(m_p).x, row.x);
    EXPECT_EQ(CZELRibbonCtrlTestAccess::MenuPoint(m_p).y, row.y);
    zel::testing::DispatchPending();
    if (wcscmp(row.choose, L"Cut") == 0) {
      EXPECT_TRUE(menu.Chosen());
      EXPECT_EQ(Events(), (std::vector<Fired>{{kOnCommand, L"CUT|u"}}));
    } else {
      EXPECT_FALSE(menu.Chosen());
      EXPECT_TRUE(Events().empty()) << "a disabled or missing entry is not chosen";
    }
    EXPECT_TRUE(m_p->m_strUserData.IsEmpty());
  }
  // BlockEvents drops the choice's event as every other.
  m_p->SetBlockEvents(1);
  AccessibleMenuDriver menu(AccessibleMenuDriver::Choose, L"Cut", m_form.hwnd());
  m_p->ShowCommandContextMenu(L"5,5", L"cut", L"u");
  EXPECT_TRUE(menu.Chosen());
  zel::testing::DispatchPending();
  EXPECT_TRUE(Events().empty());
}

TEST_F(RibbonMembers, MutatedPointsAndMenuStructuresShowAndCloseTheMenu) {
  ASSERT_NE(MakeRibbon(), nullptr);
  zel::testing::FuzzOptions options;
  // Each shown menu waits for the driver's timer: few inputs.
  options.count = 40;
  options.grammar.delimiters = L", " + FM();
  options.grammar.words = {L"cut", L"copy", L"paste", L"nocaption", L"-2147483648"};
  const std::wstring sample = L"10" + FM() + L"20" + FM() + L"cut" + FM() + FM() + L"copy";
  zel::testing::FuzzText(
      {sample, L"5,5,paste", L"" + FM() + FM() + L"x"},
      [this](const std::wstring& text) {
        // The text gives both the point and the structure.
        AccessibleMenuDriver menu(AccessibleMenuDriver::Look, L"", m_form.hwnd(), 2000);
        m_p->ShowCommandContextMenu(text.c_str(), text.c_str(), text.c_str());
        if (!m_p->m_strUserData.IsEmpty()) return std::string("the user data stayed");
        if (menu.TimedOut()) return std::string("the menu did not close");
        return std::string();
      },
      options);
  EXPECT_TRUE(Events().empty());
}

}  // namespace
