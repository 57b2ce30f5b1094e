// The ribbon bar on a real site: its own controls, tabs and their
// selection, the groups shown for the selected tab, minimising, the themed
// frame and the size check.
#include <gtest/gtest.h>

#include "mfc/win/Frame.h"
#include "xtp/commandbars/XTPCommandBarAnimation.h"
#include "xtp/commandbars/XTPCommandBarsFrameHook.h"
#include "xtp/commandbars/XTPCommandBarsOptions.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/ribbon/XTPRibbonControlSystemButton.h"
#include "xtp/ribbon/XTPRibbonSystemPopupBar.h"
#include "xtp/ribbon/XTPRibbonTabPopupToolBar.h"
#include "xtp/ribbon/XTPRibbonControls.h"
#include "xtp/ribbon/XTPRibbonPaintManager.h"
#include "xtp/ribbon/tests/RibbonTesting.h"

namespace {

// The hide flag 0x80 of every control of the group, its option and popup
// buttons included.
std::vector<bool> TabFlags(CXTPRibbonGroup* pGroup) {
  // The group's GetCount covers its own controls only, so the option and popup buttons are
  // appended by hand: a group of two controls yields four flags.
  std::vector<bool> flags;
  for (int i = 0; i < pGroup->GetCount(); ++i)
    flags.push_back((pGroup->GetAt(i)->GetHideFlags() & xtpHideRibbonTab) != 0);
  flags.push_back((pGroup->GetControlGroupOption()->GetHideFlags() & xtpHideRibbonTab) != 0);
  flags.push_back((pGroup->GetControlGroupPopup()->GetHideFlags() & xtpHideRibbonTab) != 0);
  return flags;
}

// An MDI frame counting the bars' reset notices.
class CResetCountingFrame : public CMDIFrameWnd {
 public:
  // Counts the reset messages that reach this window. It is public so that a test can read it
  // directly.
  int m_nResets = 0;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    // The message is only counted here and then handed on, so the frame still handles it as any
    // MDI frame would.
    if (message == XTPWM_TOOLBARRESET) ++m_nResets;
    return CMDIFrameWnd::WindowProc(message, wParam, lParam);
  }
};

// Asks whether every flag has the wanted value. A group with mixed flags fails for both TRUE and
// FALSE, so a false result for one value does not imply a true result for the other.
bool AllFlagged(CXTPRibbonGroup* pGroup, bool bFlagged) {
  for (bool b : TabFlags(pGroup))
    if (b != bFlagged) return false;
  return true;
}

}  // namespace

TEST(RibbonBar, NewRibbonHoldsItsFiveControlsInOrder) {
  RibbonTestBed bed;
  CXTPControls* pControls = bed.pRibbon->GetControls();
  ASSERT_EQ(pControls->GetCount(), 5);
  auto* pRight = dynamic_cast<CXTPRibbonScrollableBar::CControlGroupsScroll*>(pControls->GetAt(0));
  auto* pLeft = dynamic_cast<CXTPRibbonScrollableBar::CControlGroupsScroll*>(pControls->GetAt(1));
  ASSERT_TRUE(pRight && pLeft);
  // The two scroll controls share one class and differ in m_bScrollLeft, so the order has to be
  // checked through that member: right at index 0, left at index 1.
  EXPECT_FALSE(pRight->m_bScrollLeft);
  EXPECT_TRUE(pLeft->m_bScrollLeft);
  EXPECT_EQ(pControls->GetAt(2)->GetID(), 9603);
  EXPECT_EQ(pControls->GetAt(3)->GetID(), 9611);
  EXPECT_EQ(pControls->GetAt(4)->GetID(), 9604);
  EXPECT_EQ(pControls->GetAt(4), bed.pRibbon->GetControlTab());
  EXPECT_TRUE(pControls->IsKindOf(RUNTIME_CLASS(CXTPRibbonControls)));
  EXPECT_EQ(bed.pRibbon->m_dwFlags, 0x440u);
  EXPECT_FALSE(bed.pRibbon->IsCustomizable());
  EXPECT_TRUE(bed.pRibbon->IsRibbonBar());
  // The tab strip exists from the start but holds no tab, so there is nothing to select yet.
  EXPECT_EQ(bed.pRibbon->GetSelectedTab(), nullptr);
}

TEST(RibbonBar, SystemButtonComesFirstAndOnlyOnce) {
  RibbonTestBed bed;
  CXTPRibbonControlSystemButton* pButton = bed.pRibbon->AddSystemButton();
  ASSERT_NE(pButton, nullptr);
  // A second call hands back the button that is already there, which is why the count below grows
  // by one only, from 5 to 6.
  EXPECT_EQ(bed.pRibbon->AddSystemButton(), pButton);
  EXPECT_EQ(bed.pRibbon->GetControls()->GetCount(), 6);
  EXPECT_EQ(bed.pRibbon->GetControl(0), pButton);
  // The system button is put in front, so the tab strip moves from index 4 to index 5. Code that
  // finds built-in controls by a fixed index breaks once the button exists.
  EXPECT_EQ(bed.pRibbon->GetControl(5)->GetID(), 9604);
  EXPECT_TRUE(pButton->GetCommandBar()->IsKindOf(RUNTIME_CLASS(CXTPRibbonSystemPopupBar)));
  EXPECT_FALSE(pButton->IsTabStyle());
  // Tab style is not a separate setting: the answer follows the button's current style, so
  // changing the style is enough to turn it on.
  pButton->SetStyle(xtpButtonCaption);
  EXPECT_TRUE(pButton->IsTabStyle());
}

TEST(RibbonBar, InsertingTabsSelectsTheFirstAndMakesARibbonBar) {
  RibbonTestBed bed;
  // A null tab is refused without side effects. The bar still reports the menu bar type
  // afterwards, as only a real tab turns it into a ribbon.
  EXPECT_EQ(bed.pRibbon->InsertTab(0, nullptr), nullptr);
  EXPECT_EQ(bed.pRibbon->GetType(), xtpBarTypeMenuBar);
  CXTPRibbonTab* pHome = bed.AddTab(L"&Home");
  CXTPRibbonTab* pView = bed.AddTab(L"&View");
  EXPECT_EQ(bed.pRibbon->GetType(), xtpBarTypeRibbon);
  EXPECT_EQ(bed.pRibbon->GetSelectedTab(), pHome);
  EXPECT_EQ(pView->GetRibbonBar(), bed.pRibbon);
  EXPECT_EQ(pView->GetParent(), bed.pRibbon);
  // A tab put first while one is selected leaves the selection.
  auto* pFirst = new CXTPRibbonTab;
  // Inserting at index 0 moves the Home tab to index 1. It stays selected because the selection
  // follows the tab itself and not the position it had.
  bed.pRibbon->InsertTab(0, pFirst);
  EXPECT_EQ(bed.pRibbon->GetSelectedTab(), pHome);
  EXPECT_EQ(bed.pRibbon->GetTab(0), pFirst);
}

TEST(RibbonBar, SetCurSelClampsToTheTabs) {
  struct Case {
    int nIndex;
    int nSelected;
  };
  // With three tabs the valid indexes are 0 to 2, so -5 is pulled up to 0 and 99 down to 2 instead
  // of being ignored.
  const Case cases[] = {{-5, 0}, {0, 0}, {1, 1}, {2, 2}, {99, 2}};
  for (const Case& c : cases) {
    RibbonTestBed bed;
    bed.AddTab(L"A");
    bed.AddTab(L"B");
    bed.AddTab(L"C");
    // Starts from the middle tab. The first tab is selected on insertion, so without this step the
    // cases that expect 0 would pass even if the second call did nothing.
    bed.pRibbon->SetCurSel(1);
    bed.pRibbon->SetCurSel(c.nIndex);
    EXPECT_EQ(bed.pRibbon->GetCurSel(), c.nSelected) << c.nIndex;
  }
  // With no tabs there is no index to clamp to. Both calls must leave the selection null and send
  // the site nothing.
  RibbonTestBed empty;
  empty.pRibbon->SetCurSel(0);
  empty.pRibbon->SetCurSel(-5);
  EXPECT_EQ(empty.pRibbon->GetSelectedTab(), nullptr);
  EXPECT_TRUE(empty.site.m_tabCodes.empty());
}

TEST(RibbonBar, TabChangeNotifiesTheSiteInOrderAndOnlyOnChange) {
  RibbonTestBed bed;
  bed.AddTab(L"A");
  bed.AddTab(L"B");
  // Drops whatever was logged while the tabs were inserted, so that the list below holds the codes
  // of one SetCurSel call only.
  bed.site.m_tabCodes.clear();
  bed.pRibbon->SetCurSel(1);
  // The order matters: -552 is the question the site may refuse, so it has to come before the
  // notices that report a finished change.
  EXPECT_EQ(bed.site.m_tabCodes, (std::vector<int>{-552, -551, 100}));
  bed.site.m_tabCodes.clear();
  // Selecting the tab that is already current is no change, so the site is not even asked.
  bed.pRibbon->SetCurSel(1);
  EXPECT_TRUE(bed.site.m_tabCodes.empty());
}

TEST(RibbonBar, NonZeroAnswerToSelChangingKeepsTheOldTabAndItsGroups) {
  RibbonTestBed bed;
  CXTPRibbonTab* pA = bed.AddTab(L"A");
  CXTPRibbonTab* pB = bed.AddTab(L"B");
  CXTPRibbonGroup* pGroupA = bed.AddGroup(pA, L"Clipboard", 100, 2);
  CXTPRibbonGroup* pGroupB = bed.AddGroup(pB, L"Zoom", 200, 1);
  // Set only after the tabs and groups are in place, so that the refusal applies to the switch
  // under test and not to the selection made on insertion.
  bed.site.m_nChangingAnswer = 1;
  bed.site.m_tabCodes.clear();
  bed.pRibbon->SetCurSel(1);
  EXPECT_EQ(bed.pRibbon->GetSelectedTab(), pA);
  // After a refusal the question stands alone: neither -551 nor 100 follows, and the hide flags of
  // both groups stay as they were.
  EXPECT_EQ(bed.site.m_tabCodes, (std::vector<int>{-552}));
  EXPECT_TRUE(AllFlagged(pGroupA, false));
  EXPECT_TRUE(AllFlagged(pGroupB, true));
}

TEST(RibbonBar, GroupOnAnUnselectedTabIsFlaggedUntilItsTabIsSelected) {
  RibbonTestBed bed;
  CXTPRibbonTab* pA = bed.AddTab(L"A");
  CXTPRibbonTab* pB = bed.AddTab(L"B");
  CXTPRibbonGroup* pGroupA = bed.AddGroup(pA, L"Font", 100, 2);
  CXTPRibbonGroup* pGroupB = bed.AddGroup(pB, L"Zoom", 200, 3);
  EXPECT_TRUE(AllFlagged(pGroupA, false));
  // Adding the group is enough to flag it. No tab change has taken place since, so the flag has to
  // be set when the group joins a tab that is not selected.
  EXPECT_TRUE(AllFlagged(pGroupB, true));
  bed.pRibbon->SetCurSel(1);
  // One tab change has to update both sides: the old tab's groups gain the flag and the new tab's
  // groups lose it.
  EXPECT_TRUE(AllFlagged(pGroupA, true));
  EXPECT_TRUE(AllFlagged(pGroupB, false));
  // Controls outside groups never carry the flag.
  EXPECT_EQ(bed.pRibbon->GetControlTab()->GetHideFlags() & xtpHideRibbonTab, 0u);
  // A hidden group stays flagged on its own tab.
  pGroupB->SetVisible(FALSE);
  EXPECT_TRUE(AllFlagged(pGroupB, true));
  // The flag has two causes, an unselected tab and a hidden group. The tab is selected here, so
  // showing the group clears the flag at once, with no new SetCurSel call.
  pGroupB->SetVisible(TRUE);
  EXPECT_TRUE(AllFlagged(pGroupB, false));
}

TEST(RibbonBar, MinimisingHidesEveryGroupAndTellsTheSiteOncePerChange) {
  RibbonTestBed bed;
  CXTPRibbonTab* pA = bed.AddTab(L"A");
  CXTPRibbonGroup* pGroup = bed.AddGroup(pA, L"Font", 100, 2);
  bed.pRibbon->SetRibbonMinimized(TRUE);
  EXPECT_TRUE(bed.pRibbon->IsRibbonMinimized());
  EXPECT_TRUE(AllFlagged(pGroup, true));
  EXPECT_EQ(bed.site.m_nMinimizeChanges, 1);
  // Asking for the state the ribbon is already in sends no notice. The count goes 1, 1, 2 over
  // minimise, minimise again and restore.
  bed.pRibbon->SetRibbonMinimized(TRUE);
  EXPECT_EQ(bed.site.m_nMinimizeChanges, 1);
  EXPECT_EQ(bed.pRibbon->GetGroupsHeight(), 0);
  bed.pRibbon->SetRibbonMinimized(FALSE);
  EXPECT_EQ(bed.site.m_nMinimizeChanges, 2);
  EXPECT_TRUE(AllFlagged(pGroup, false));
  // The height is derived from the minimised state on each query: 0 while minimised, and positive
  // again after the restore without a new layout call.
  EXPECT_GT(bed.pRibbon->GetGroupsHeight(), 0);
}

TEST(RibbonBar, RestoringWithNoSelectionSelectsTheFirstFocusableTab) {
  RibbonTestBed bed;
  // A disabled tab cannot take the focus, so the restore has to pass over index 0 and settle on
  // the second tab.
  bed.AddTab(L"A")->SetEnabled(FALSE);
  CXTPRibbonTab* pB = bed.AddTab(L"B");
  CXTPRibbonGroup* pGroup = bed.AddGroup(pB, L"Zoom", 200, 1);
  bed.pRibbon->SetRibbonMinimized(TRUE);
  // Clears the selection in the strip directly, going round SetCurSel, to set up the state in
  // which the ribbon has tabs but none selected.
  bed.pRibbon->GetControlTab()->m_pSelected = nullptr;
  bed.pRibbon->SetRibbonMinimized(FALSE);
  EXPECT_EQ(bed.pRibbon->GetSelectedTab(), pB);
  EXPECT_TRUE(AllFlagged(pGroup, false));
}

TEST(RibbonBar, WhileMinimisedSelectingATabShowsNoGroup) {
  RibbonTestBed bed;
  bed.AddTab(L"A");
  CXTPRibbonTab* pB = bed.AddTab(L"B");
  CXTPRibbonGroup* pGroup = bed.AddGroup(pB, L"Zoom", 200, 2);
  bed.pRibbon->SetRibbonMinimized(TRUE);
  // The selection itself may change while the ribbon is minimised, but the minimised state
  // outranks it: the new tab's group keeps its hide flag.
  bed.pRibbon->SetCurSel(1);
  EXPECT_EQ(bed.pRibbon->GetSelectedTab(), pB);
  EXPECT_TRUE(AllFlagged(pGroup, true));
}

TEST(RibbonBar, FrameThemeMakesOneHookAndTakesTheCaptionButtonsAway) {
  RibbonTestBed bed;
  bed.pRibbon->EnableFrameTheme(TRUE);
  CXTPCommandBarsFrameHook* pHook = bed.pCommandBars->GetFrameHook();
  ASSERT_NE(pHook, nullptr);
  EXPECT_TRUE(bed.pRibbon->IsFrameThemeEnabled());
  // Enabling twice must not replace the hook. The pointer is compared because a second hook on the
  // same frame would also be non-null.
  bed.pRibbon->EnableFrameTheme(TRUE);
  EXPECT_EQ(bed.pCommandBars->GetFrameHook(), pHook);
  // The frame asks the ribbon through the toolbar's two questions.
  EXPECT_EQ(pHook->GetRibbonBar(), bed.pRibbon);

  // Adds two controls that carry system command ids while the theme is on, so that turning the
  // theme off has something to take away.
  for (int nId : {SC_CLOSE, SC_MINIMIZE}) bed.pRibbon->GetControls()->Add(xtpControlButton, nId);
  const int nCount = bed.pRibbon->GetControls()->GetCount();
  bed.pRibbon->EnableFrameTheme(FALSE);
  EXPECT_EQ(bed.pCommandBars->GetFrameHook(), nullptr);
  EXPECT_FALSE(bed.pRibbon->IsFrameThemeEnabled());
  // Exactly the two controls added above are gone, and the built-in controls stay.
  EXPECT_EQ(bed.pRibbon->GetControls()->GetCount(), nCount - 2);
  EXPECT_EQ(bed.pRibbon->GetControls()->FindControl(SC_CLOSE), nullptr);
}

TEST(RibbonBar, WithoutCommandBarsTheFrameQueriesAnswerNo) {
  // This ribbon has neither command bars nor a window, so each query below must cope with a null
  // link to them and fall back to a fixed answer.
  auto* pRibbon = new CXTPRibbonBar;
  EXPECT_FALSE(pRibbon->IsFrameThemeEnabled());
  EXPECT_EQ(pRibbon->GetFrameHook(), nullptr);
  EXPECT_FALSE(pRibbon->IsFrameDwmComposited());
  // With no command bars to ask, keyboard cues count as visible, whereas the frame queries fall
  // back to no.
  EXPECT_TRUE(pRibbon->IsKeyboardCuesVisible());
  pRibbon->EnableFrameTheme(TRUE);
  // No command bars hold this ribbon, so the test gives up the reference itself.
  pRibbon->InternalRelease();
}

TEST(RibbonBar, SizeCheckUsesTheBarAndTheSiteThresholds) {
  struct Case {
    int nMinSite;
    int nWidth;
    int nSiteWidth;
    bool bShown;
  };
  // A site minimum of -1 means that the bar's own minimum of 250 also applies to the site: a site
  // of 249 hides the ribbon even when the bar is 400 wide. Otherwise each width has its own bound,
  // and both must be met. Bounds are inclusive: with a site minimum of 500, 499 hides and 500
  // shows. The site bound may also lie below the bar's, as in the last case.
  const Case cases[] = {
      {-1, 250, 250, true},  {-1, 249, 400, false}, {-1, 400, 249, false},
      {500, 300, 499, false}, {500, 300, 500, true}, {100, 260, 150, true},
  };
  RibbonTestBed bed;
  EXPECT_EQ(bed.pRibbon->m_nMinVisibleWidth, 250);
  for (const Case& c : cases) {
    bed.pRibbon->SetMinimumVisibleWidth(250, c.nMinSite);
    EXPECT_EQ(bed.pRibbon->IsRibbonWideEnough(c.nWidth, c.nSiteWidth) != FALSE, c.bShown)
        << c.nMinSite << " " << c.nWidth << " " << c.nSiteWidth;
  }
}

TEST(RibbonBar, HeightsFollowTheRibbonPainter) {
  RibbonTestBed bed;
  CXTPRibbonPaintManager* pRibbonPainter = bed.pRibbon->GetRibbonPaintManager();
  ASSERT_NE(pRibbonPainter, nullptr);
  EXPECT_EQ(bed.pRibbon->GetTabsHeight(), pRibbonPainter->GetTabsHeight());
  bed.pRibbon->m_bTabsVisible = FALSE;
  // Hiding the tabs does not bring the row to zero: a strip of 2 remains, whatever height the
  // painter gives for a visible row.
  EXPECT_EQ(bed.pRibbon->GetTabsHeight(), 2);
  // No selected tab: no group area.
  EXPECT_EQ(bed.pRibbon->GetGroupsHeight(), 0);
  bed.AddTab(L"A");
  // The computed height is 3 * 22 + 10 = 76 plus the painter's caption height. The tab has no
  // groups, so the height does not depend on their content.
  EXPECT_EQ(bed.pRibbon->GetGroupsHeight(),
            3 * 22 + 10 + pRibbonPainter->GetGroupCaptionHeight());
  // A height set by hand replaces the computed one entirely; the caption height is not added to
  // the 120.
  bed.pRibbon->m_nGroupsHeight = 120;
  EXPECT_EQ(bed.pRibbon->GetGroupsHeight(), 120);
  EXPECT_TRUE(bed.pRibbon->IsRibbonShown());
}

TEST(RibbonBar, FindGroupSearchesEveryTab) {
  RibbonTestBed bed;
  CXTPRibbonTab* pA = bed.AddTab(L"A");
  CXTPRibbonTab* pB = bed.AddTab(L"B");
  pA->GetGroups()->Add(L"One", 77777);
  CXTPRibbonGroup* pTwo = pB->GetGroups()->Add(L"Two", 77778);
  // The group sits on the second tab while the first is selected, so the search has to go through
  // unselected tabs too. An unknown id gives null.
  EXPECT_EQ(bed.pRibbon->FindGroup(77778), pTwo);
  EXPECT_EQ(bed.pRibbon->FindGroup(5), nullptr);
}

TEST(RibbonBar, EnsureVisibleSelectsTheTabOfTheControl) {
  RibbonTestBed bed;
  bed.AddTab(L"A");
  CXTPRibbonTab* pB = bed.AddTab(L"B");
  CXTPRibbonGroup* pGroup = bed.AddGroup(pB, L"Zoom", 200, 1);
  // The first tab is selected at this point, so the second can become current only if the call
  // goes from the control to its group's tab and selects it.
  bed.pRibbon->EnsureVisible(pGroup->GetAt(0));
  EXPECT_EQ(bed.pRibbon->GetSelectedTab(), pB);
}

TEST(RibbonBar, KeyboardCuesGiveWayToKeyboardTips) {
  RibbonTestBed bed;
  bed.pCommandBars->m_bKeyboardCuesVisible = TRUE;
  EXPECT_TRUE(bed.pRibbon->IsKeyboardCuesVisible());
  bed.pCommandBars->m_bKeyboardCuesVisible = FALSE;
  EXPECT_FALSE(bed.pRibbon->IsKeyboardCuesVisible());
  bed.pCommandBars->m_bKeyboardCuesVisible = TRUE;
  // The cue flag is still TRUE here, so the FALSE answer below comes from the keyboard tips option
  // alone, which takes precedence.
  bed.pCommandBars->GetOptions()->bShowKeyboardTips = TRUE;
  EXPECT_FALSE(bed.pRibbon->IsKeyboardCuesVisible());
  // Without the backstage view the ribbon has no opinion on controls.
  EXPECT_EQ(bed.pRibbon->IsControlEnabled(bed.pRibbon->GetControlQuickAccess()), -1);
  EXPECT_FALSE(bed.pRibbon->IsBackstageViewVisible());
}

// While the backstage view shows, the ribbon disables its controls but the
// system button, the caption buttons and those updated by hand.
TEST(RibbonBar, TheBackstageViewDisablesMostControls) {
  RibbonTestBed bed;
  CXTPRibbonBar* pRibbon = bed.pRibbon;
  CXTPRibbonTab* pTab = bed.AddTab(L"Home");
  CXTPRibbonGroup* pGroup = bed.AddGroup(pTab, L"Font", 100, 2);
  CXTPControl* pManual = pGroup->GetAt(1);
  // Adds the flag to the existing ones; assigning it alone would drop whatever other flags the
  // control has.
  pManual->SetFlags(pManual->GetFlags() | xtpFlagManualUpdate);
  // A plain button that happens to carry a system command id.
  CXTPControl* pCloseId = pGroup->Add(xtpControlButton, SC_CLOSE);
  CXTPRibbonControlSystemButton* pButton = pRibbon->AddSystemButton();
  CBackstageStandIn* pView = CBackstageStandIn::OpenOn(pButton);
  ASSERT_TRUE(pRibbon->IsBackstageViewVisible());
  auto* pCaption = new CXTPRibbonBarControlCaptionButton(nullptr, SC_MINIMIZE);
  pRibbon->GetControls()->AddControl(pCaption, SC_MINIMIZE, nullptr, -1, TRUE);
  struct Case {
    CXTPControl* pControl;
    int nExpected;
  };
  // An answer of 0 disables the control, and -1 means that the ribbon has no opinion and leaves
  // the state alone. The last three rows are the exempt kinds.
  const Case cases[] = {
      {pRibbon->GetControlQuickAccess(), 0},
      {pRibbon->GetControlQuickAccessMore(), 0},
      {pGroup->GetControlGroupPopup(), 0},
      {pGroup->GetAt(0), 0},
      {pCloseId, 0},
      {pRibbon->GetControlTab(), 0},
      {pButton, -1},
      {pCaption, -1},
      {pManual, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(pRibbon->IsControlEnabled(c.pControl), c.nExpected) << c.pControl->GetID();
  // The view counts as visible only while it is tracking. The same group button that gave 0 above
  // now gives -1, so the answer is worked out on each call and not stored.
  pView->m_bTracking = FALSE;
  EXPECT_EQ(pRibbon->IsControlEnabled(pGroup->GetAt(0)), -1);
}

TEST(RibbonBar, RemovingATabTakesItsGroupsOut) {
  RibbonTestBed bed;
  CXTPRibbonTab* pA = bed.AddTab(L"A");
  bed.AddTab(L"B");
  // Taken after the tabs but before the group, so that an equal count later proves that the
  // group's two controls and its option and popup buttons all left the bar.
  const int nBuiltIn = bed.pRibbon->GetControls()->GetCount();
  bed.AddGroup(pA, L"Font", 100, 2);
  bed.pRibbon->RemoveTab(0);
  EXPECT_EQ(bed.pRibbon->GetTabCount(), 1);
  EXPECT_EQ(bed.pRibbon->GetControls()->GetCount(), nBuiltIn);
  // The removed tab was the selected one. The selection must move to the tab that remains and not
  // keep pointing at the removed one.
  EXPECT_EQ(bed.pRibbon->GetSelectedTab(), bed.pRibbon->GetTab(0));
  // An index past the end removes nothing.
  bed.pRibbon->RemoveTab(5);
  EXPECT_EQ(bed.pRibbon->GetTabCount(), 1);
}

TEST(RibbonBar, ShowWindowTellsTheFrameWhetherTheRibbonIsShown) {
  RibbonTestBed bed;
  HWND hWnd = bed.pRibbon->GetSafeHwnd();
  // Without the themed frame nothing is recorded.
  ::ShowWindow(hWnd, SW_HIDE);
  EXPECT_TRUE(bed.pRibbon->IsRibbonShown());
  ::ShowWindow(hWnd, SW_SHOWNA);
  // The window is shown again before the theme is enabled, so the themed part starts from a
  // visible ribbon and the next hide is a real change.
  bed.pRibbon->EnableFrameTheme(TRUE);
  ::ShowWindow(hWnd, SW_HIDE);
  EXPECT_FALSE(bed.pRibbon->IsRibbonShown());
  ::ShowWindow(hWnd, SW_SHOWNA);
  // Showing and hiding go straight to the window here, so the ribbon has to learn of both from its
  // window messages.
  EXPECT_TRUE(bed.pRibbon->IsRibbonShown());
}

TEST(RibbonBar, ARibbonPaintsThroughItsCacheAndItsPopupsFadeAsItDoes) {
  RibbonTestBed bed;
  CXTPRibbonTab* pTab = bed.AddTab(L"Home");
  CXTPRibbonGroup* pGroup = bed.AddGroup(pTab, L"Clipboard", 100, 2);
  CXTPCommandBarAnimation* pAnimation = bed.pRibbon->GetAnimation();
  EXPECT_TRUE(pAnimation->m_bAnimation);
  EXPECT_TRUE(pAnimation->m_bDoubleBuffer);
  // Both values are tried, because a popup that merely kept a default of its own would match one
  // of them by chance.
  for (BOOL bAnimation : {TRUE, FALSE}) {
    pAnimation->m_bAnimation = bAnimation;
    auto* pTabPopup = new CXTPRibbonTabPopupToolBar(pTab);
    auto* pGroupPopup = new CXTPRibbonGroupPopupToolBar(pGroup);
    EXPECT_EQ(pTabPopup->GetAnimation()->m_bAnimation, bAnimation);
    EXPECT_EQ(pGroupPopup->GetAnimation()->m_bAnimation, bAnimation);
    // The popups were never shown or given to an owner, so each is released here.
    pTabPopup->InternalRelease();
    pGroupPopup->InternalRelease();
  }
}

TEST(RibbonBar, ANewSiteTitleMarksALayoutOnlyWithTheThemedFrame) {
  struct Case {
    const char* name;
    BOOL bFrame;
    const wchar_t* pszTitle;
    bool bMarked;
  };
  const Case cases[] = {
      {"themed frame, same title", TRUE, L"Document", false},
      {"themed frame, new title", TRUE, L"Another document", true},
      {"plain frame, new title", FALSE, L"Another document", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RibbonTestBed bed;
    bed.AddTab(L"Home");
    bed.site.SetWindowText(L"Document");
    if (c.bFrame) bed.pRibbon->EnableFrameTheme(TRUE);
    // The committed layout is what records the site's title, and only with the themed frame:
    // m_strCaptionText becomes "Document" there and stays empty on a plain frame. Later titles are
    // compared with this text.
    bed.pRibbon->CalcDockingLayout(600, LM_COMMIT | LM_HORZDOCK);
    ASSERT_EQ(bed.pRibbon->m_strCaptionText, CString(c.bFrame ? L"Document" : L""));
    bed.site.SetWindowText(c.pszTitle);
    // The steps above may have left idle work pending. Clearing the flags makes the check below
    // see only what the timer message adds.
    bed.pRibbon->m_nIdleFlags = 0;
    // The menu bar's deferred update after an MDI change.
    bed.pRibbon->SendMessage(WM_TIMER, XTP_TID_MDI_CHILD, 0);
    // "Another document" differs from the recorded "Document", so the layout bit is set. The same
    // title leaves it clear, and a plain frame ignores the title altogether.
    EXPECT_EQ((bed.pRibbon->m_nIdleFlags & xtpIdleLayout) != 0, c.bMarked);
    if (c.bFrame) bed.pRibbon->EnableFrameTheme(FALSE);
  }
}

TEST(RibbonBar, ResetAsksNothingTellsTheSiteAndHooksTheActiveChild) {
  auto* pFrame = new CResetCountingFrame;  // deletes itself with its window
  ASSERT_TRUE(pFrame->Create(nullptr, L"RibbonReset", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                             CRect(100, 100, 700, 500)));
  ::ShowWindow(pFrame->GetSafeHwnd(), SW_SHOWNA);
  // The bars are wired up by hand because this test needs an MDI frame with its own window
  // procedure as the site.
  auto* pCommandBars = new CXTPCommandBars;
  pCommandBars->SetSite(pFrame);
  auto* pRibbon = new CXTPRibbonBar;
  pRibbon->SetCommandBars(pCommandBars);
  pCommandBars->m_arrBars.Add(pRibbon);
  ASSERT_TRUE(CreateTestBarWindow(pRibbon, pFrame, CRect(0, 0, 580, 150)));
  ASSERT_TRUE(pRibbon->LoadMenuBar(0));
  pRibbon->AddTab(L"Home");

  // A child made while the ribbon's deferred update has not run yet.
  auto* pChild = new CMDIChildWnd;
  LPCTSTR lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorW(nullptr, IDC_ARROW),
                                          reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1), nullptr);
  ASSERT_TRUE(pChild->Create(lpszClass, L"Child", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                             CRect(0, 0, 200, 150), pFrame));
  ASSERT_EQ(pRibbon->GetActiveMdiChild(), pChild->GetSafeHwnd());
  // The gap the test relies on: the MDI client already has an active child, but the ribbon has not
  // recorded it yet.
  EXPECT_EQ(pRibbon->m_hWndActiveChild, nullptr);
  const int nControls = pRibbon->GetControlCount();

  pRibbon->Reset(TRUE);  // would ask with a message box if it asked
  EXPECT_EQ(pFrame->m_nResets, 1);
  // Reset has to catch up with the active child itself, since the deferred update has still not
  // run.
  EXPECT_EQ(pRibbon->m_hWndActiveChild, pChild->GetSafeHwnd());
  EXPECT_EQ(pRibbon->GetControlCount(), nControls) << "no menu is loaded";
  EXPECT_EQ(pRibbon->GetTabCount(), 1);

  // The bars are released while their site still exists. DestroyWindow then deletes the frame
  // object, so pFrame must not be used after it.
  pCommandBars->InternalRelease();
  pFrame->DestroyWindow();
}
