// The ribbon popups and group scrolling: 40-pixel steps bounded by the
// strip, the tab popup's place against a work area, the tab and group
// popups' copies and sizes.
#include <gtest/gtest.h>

#include "xtp/commandbars/XTPCommandBarKeyboardTip.h"
#include "xtp/commandbars/XTPControlPopup.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/commandbars/XTPPopupBar.h"
#include "xtp/common/XTPToolTipContext.h"
#include "xtp/ribbon/XTPRibbonBarMorePopupToolBar.h"
#include "xtp/ribbon/XTPRibbonPlainPaintManager.h"
#include "xtp/ribbon/XTPRibbonTabPopupToolBar.h"
#include "xtp/ribbon/tests/RibbonLayoutTesting.h"
#include "zel/testing/DibTarget.h"

namespace {

// Layout as a horizontally docked bar, with LM_COMMIT so that the result is applied to the
// controls and not just measured.
constexpr DWORD kCommit = LM_COMMIT | LM_HORZDOCK;

// A tab popup on a work area of the test's choosing.
class CWorkAreaTabPopup : public CXTPRibbonTabPopupToolBar {
 public:
  CWorkAreaTabPopup(CXTPRibbonTab* pTab, CRect rcWork) : CXTPRibbonTabPopupToolBar(pTab), m_rcWork(rcWork) {}
  // Answers with the test's rectangle for both areas and ignores the point and the rectangle
  // passed in, so the popup's place does not depend on the screen the test runs on.
  void GetMonitorAreas(CPoint, const CRect&, CRect& rcWork, CRect& rcMonitor) const override {
    rcWork = rcMonitor = m_rcWork;
  }
  CRect m_rcWork;
};

}  // namespace

TEST(RibbonPopups, ScrollStepsAreFortyFromTheOffsetAndStayInTheStrip) {
  LayoutTestBed bed;
  CXTPRibbonTab* pTab = bed.AddTab(L"Home");
  // Ten groups of one large button (44 each): the strip is -7 + 10 * 49.
  for (int i = 0; i < 10; ++i) AddDescribedGroup(bed, pTab, "L", 100 + i * 10);
  CXTPRibbonBar* pRibbon = bed.pRibbon;
  const int nWidth = 300;
  pRibbon->CalcDockingLayout(nWidth, kCommit);
  // The strip is 483 wide and 300 - 4 = 296 of it can be seen, which leaves 187 to scroll. From 0
  // the steps to the right go 40, 80, 120, 160 and then 187, where the last one is cut short.
  const int nOverflow = -7 + 10 * 49 - (nWidth - 4);
  ASSERT_GT(nOverflow, 80);
  EXPECT_EQ(pTab->GetGroups()->GetScrollPos(), 0);
  EXPECT_FALSE(pRibbon->m_pControlScrollGroupsLeft->IsVisible());
  EXPECT_TRUE(pRibbon->m_pControlScrollGroupsRight->IsVisible());
  pRibbon->OnGroupsScroll(TRUE);  // already at 0
  pRibbon->CalcDockingLayout(nWidth, kCommit);
  EXPECT_EQ(pTab->GetGroups()->GetScrollPos(), 0);
  pRibbon->OnGroupsScroll(FALSE);
  // OnGroupsScroll stores the wanted offset and the layout applies it, so the offset and the
  // scroll buttons are read after a layout.
  pRibbon->CalcDockingLayout(nWidth, kCommit);
  EXPECT_EQ(pTab->GetGroups()->GetScrollPos(), 40);
  EXPECT_TRUE(pRibbon->m_pControlScrollGroupsLeft->IsVisible());
  // Twenty more steps would reach 840, far beyond the 187 available, so the offset has to stop at
  // the end of the strip and the right button has to disappear.
  for (int i = 0; i < 20; ++i) {
    pRibbon->OnGroupsScroll(FALSE);
    pRibbon->CalcDockingLayout(nWidth, kCommit);
  }
  EXPECT_EQ(pTab->GetGroups()->GetScrollPos(), nOverflow);
  EXPECT_FALSE(pRibbon->m_pControlScrollGroupsRight->IsVisible());
  // The scroll buttons sit at the edges of the group strip.
  const CRect rcGroups = pRibbon->m_rcGroups;
  EXPECT_EQ(pRibbon->m_pControlScrollGroupsLeft->GetRect(),
            CRect(rcGroups.left - 1, rcGroups.top, rcGroups.left + 12, rcGroups.bottom));
  pRibbon->OnGroupsScroll(TRUE);
  pRibbon->CalcDockingLayout(nWidth, kCommit);
  // The step back counts from the bounded offset: 187 - 40 is 147. Steps that were cut off at the
  // end leave nothing to undo first.
  EXPECT_EQ(pTab->GetGroups()->GetScrollPos(), nOverflow - 40);
}

// A step stored but not yet laid out is the one the next step replaces:
// right then left before the layout comes back to the start.
TEST(RibbonPopups, AStepBeforeTheLayoutReplacesTheStoredOne) {
  LayoutTestBed bed;
  CXTPRibbonTab* pTab = bed.AddTab(L"Home");
  for (int i = 0; i < 10; ++i) AddDescribedGroup(bed, pTab, "L", 100 + i * 10);
  CXTPRibbonBar* pRibbon = bed.pRibbon;
  pRibbon->CalcDockingLayout(300, kCommit);
  ASSERT_EQ(pTab->GetGroups()->GetScrollPos(), 0);
  pRibbon->OnGroupsScroll(FALSE);
  pRibbon->OnGroupsScroll(TRUE);
  pRibbon->CalcDockingLayout(300, kCommit);
  EXPECT_EQ(pTab->GetGroups()->GetScrollPos(), 0);
}

// No group is hit through a shown scroll button, nor while the groups are
// hidden.
TEST(RibbonPopups, NoGroupIsHitUnderAScrollButtonOrWhileTheGroupsAreHidden) {
  LayoutTestBed bed;
  CXTPRibbonTab* pTab = bed.AddTab(L"Home");
  for (int i = 0; i < 10; ++i) AddDescribedGroup(bed, pTab, "L", 100 + i * 10);
  CXTPRibbonBar* pRibbon = bed.pRibbon;
  pRibbon->CalcDockingLayout(300, kCommit);
  CXTPControl* pRight = pRibbon->m_pControlScrollGroupsRight;
  ASSERT_TRUE(pRight->IsVisible());
  const CPoint ptButton = pRight->GetRect().CenterPoint();
  // The strip's own hit test does find a group beneath the button. The null from the ribbon
  // therefore comes from its check of the scroll buttons and not from an empty spot.
  ASSERT_NE(pTab->GetGroups()->HitTest(ptButton), nullptr);
  EXPECT_EQ(pRibbon->HitTestGroup(ptButton), nullptr);
  const CPoint ptBeside(pRight->GetRect().left - 2, ptButton.y);
  CXTPRibbonGroup* pBeside = pTab->GetGroups()->HitTest(ptBeside);
  ASSERT_NE(pBeside, nullptr);
  EXPECT_EQ(pRibbon->HitTestGroup(ptBeside), pBeside);
  // The group rectangles stay as they were, so the ribbon has to consult this flag before it looks
  // at positions.
  pRibbon->m_bGroupsVisible = FALSE;
  EXPECT_EQ(pRibbon->HitTestGroup(ptBeside), nullptr);
}

TEST(RibbonPopups, TabPopupPlaceAgainstTheWorkArea) {
  struct Case {
    CRect rcRibbon;
    CRect rcExclude;
    CRect rcWork;
    CRect rcExpected;
  };
  const int h = 93;
  // The left edge is held to the work area while the right edge stays, so -30 to 570 becomes 0 to
  // 570. On the right the limit is 1024 - 4 = 1020. In the last case 723 + 93 is 816, below the
  // bottom at 768, so the popup ends at the top of the excluded strip, 700, and starts at 607.
  const Case cases[] = {
      // Below the tab strip, as wide as the ribbon.
      {CRect(100, 50, 700, 200), CRect(120, 80, 160, 103), CRect(0, 0, 1024, 768),
       CRect(100, 103, 700, 103 + h)},
      // 30 left of the work area: 30 narrower.
      {CRect(-30, 50, 570, 200), CRect(0, 80, 40, 103), CRect(0, 0, 1024, 768),
       CRect(0, 103, 570, 103 + h)},
      // Past the right edge: up to 4 before it.
      {CRect(600, 50, 1200, 200), CRect(620, 80, 660, 103), CRect(0, 0, 1024, 768),
       CRect(600, 103, 1020, 103 + h)},
      // Past the bottom: above the strip.
      {CRect(100, 600, 700, 750), CRect(120, 700, 160, 723), CRect(0, 0, 1024, 768),
       CRect(100, 700 - h, 700, 700)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CXTPRibbonTabPopupToolBar::CalcTabPopupRect(c.rcRibbon, c.rcExclude, c.rcWork, h),
              c.rcExpected);
  }
}

TEST(RibbonPopups, TabPopupShowsACopyOfTheTabLaidOutInItsWidth) {
  LayoutTestBed bed;
  CXTPRibbonTab* pTab = bed.AddTab(L"Home");
  AddDescribedGroup(bed, pTab, "LL", 100, L"One");
  AddDescribedGroup(bed, pTab, "SSS", 200, L"Two");
  bed.pRibbon->CalcDockingLayout(600, kCommit);
  bed.pRibbon->SetRibbonMinimized(TRUE);
  CRect rcRibbon;
  bed.pRibbon->GetWindowRect(&rcRibbon);
  // The work area ends 100 before the ribbon's right edge.
  auto* pPopup = new CWorkAreaTabPopup(pTab, CRect(rcRibbon.left, 0, rcRibbon.right - 100, 2000));
  EXPECT_TRUE(pPopup->m_dwFlags & kXTPRibbonPopupStyle);
  // The constructor makes a copy of the tab, and the popup lays out and draws that copy.
  // m_pRibbonTab keeps pointing to the original in the ribbon.
  ASSERT_NE(pPopup->m_pTabCopy, nullptr);
  EXPECT_EQ(pPopup->m_pRibbonTab, pTab);
  CXTPRibbonGroups* pCopies = pPopup->m_pTabCopy->GetGroups();
  ASSERT_EQ(pCopies->GetCount(), 2);
  EXPECT_EQ(pCopies->GetAt(0)->GetParent(), pPopup);
  EXPECT_EQ(pCopies->GetAt(1)->GetCount(), 3);
  const CSize sz = pPopup->CalcDynamicLayout(0, 0);
  // The popup stops 4 before the right edge of the work area, which itself ends 100 before the
  // ribbon's: a ribbon 600 wide gives a popup of 496. The height is the ribbon's own group height,
  // so both show the groups alike.
  EXPECT_EQ(sz, CSize(rcRibbon.Width() - 100 - 4, bed.pRibbon->CalcGroupsHeight()));
  EXPECT_EQ(pPopup->m_rcGroups, CRect(0, 0, sz.cx, sz.cy));
  EXPECT_EQ(pCopies->GetAt(0)->GetRect().left, 4);
  EXPECT_EQ(pCopies->GetAt(0)->GetRect().top, 3);
  EXPECT_EQ(pPopup->HitTestGroup(pCopies->GetAt(1)->GetRect().CenterPoint()), pCopies->GetAt(1));
  // The source groups kept their controls.
  EXPECT_EQ(pTab->GetGroups()->GetAt(1)->GetCount(), 3);
  pPopup->InternalRelease();
  // Releasing the popup destroys its copies; the tab's group still has its two controls.
  EXPECT_EQ(pTab->GetGroups()->GetAt(0)->GetCount(), 2);
}

TEST(RibbonPopups, TabPopupTipsOfGroupControlsStandByTheGroupArea) {
  LayoutTestBed bed;
  CXTPRibbonTab* pTab = bed.AddTab(L"Home");
  AddDescribedGroup(bed, pTab, "LL", 100, L"One");
  bed.pRibbon->CalcDockingLayout(600, kCommit);
  bed.pRibbon->SetRibbonMinimized(TRUE);
  CRect rcRibbon;
  bed.pRibbon->GetWindowRect(&rcRibbon);
  auto* pPopup = new CWorkAreaTabPopup(pTab, CRect(rcRibbon.left, 0, rcRibbon.right, 2000));
  pPopup->CalcDynamicLayout(0, 0);
  CXTPControl* pCopy = pPopup->m_pTabCopy->GetGroups()->GetAt(0)->GetAt(0);
  pCopy->SetTooltip(L"Paste");
  TOOLINFO ti = {};
  ti.cbSize = sizeof(ti);
  ASSERT_NE(pPopup->OnToolHitTest(pCopy->GetRect().CenterPoint(), &ti), -1);
  // The tool's rectangle is widened from the control to the whole group area, so the tip stands
  // clear of all the groups and does not cover a neighbouring control.
  EXPECT_EQ(CRect(ti.rect), pPopup->m_rcGroups);
  EXPECT_NE(CRect(ti.rect), pCopy->GetRect());
  // The hit test allocates the text it returns, and the caller frees it through the tooltip
  // context.
  CXTPToolTipContext::FreeToolText(ti.lpszText);
  // The old, shorter record has no rectangle to change.
  TOOLINFO old = {};
  // The size field tells the hit test which form of the record it was given. With this smaller
  // size the widening is skipped and the rectangle stays the control's.
  old.cbSize = XTP_TOOLINFO_SIZE;
  ASSERT_NE(pPopup->OnToolHitTest(pCopy->GetRect().CenterPoint(), &old), -1);
  EXPECT_EQ(CRect(old.rect), pCopy->GetRect());
  CXTPToolTipContext::FreeToolText(old.lpszText);
  pPopup->InternalRelease();
}

TEST(RibbonPopups, GroupPopupIsTheGroupsNaturalSize) {
  LayoutTestBed bed;
  CXTPRibbonTab* pTab = bed.AddTab(L"Home");
  CXTPRibbonGroup* pGroup = AddDescribedGroup(bed, pTab, "LLSSS", 100);
  bed.pRibbon->CalcDockingLayout(600, kCommit);
  auto* pPopup = new CXTPRibbonGroupPopupToolBar(pGroup);
  EXPECT_TRUE(pPopup->m_dwFlags & kXTPRibbonPopupStyle);
  ASSERT_NE(pPopup->m_pGroupCopy, nullptr);
  EXPECT_EQ(pPopup->m_pSourceGroup, pGroup);
  EXPECT_EQ(pPopup->m_pGroupCopy->GetCount(), 5);
  EXPECT_EQ(pPopup->m_rcBorders, CRect(2, 2, 3, 17 + 1));
  // Two large buttons and a column of small ones, unreduced.
  const int nNatural = 2 + 40 + 40 + 60 + 2;
  // The group needs 2 + 40 + 40 + 60 + 2 = 144, and the left and right borders add 2 + 3, so the
  // popup is 149 wide. The height is 93 - 7 = 86.
  EXPECT_EQ(pPopup->CalcDynamicLayout(0, 0), CSize(nNatural + 5, 93 - 7));
  // The point lies inside the 2-pixel border and still finds the group, since the popup has a
  // single group to offer.
  EXPECT_EQ(pPopup->HitTestGroup(CPoint(1, 1)), pPopup->m_pGroupCopy);
  pPopup->InternalRelease();
  // Constructed without a group it has no copy.
  auto* pEmpty = new CXTPRibbonGroupPopupToolBar();
  EXPECT_EQ(pEmpty->m_pGroupCopy, nullptr);
  EXPECT_EQ(pEmpty->m_pRibbonBar, nullptr);
  pEmpty->InternalRelease();
}

TEST(RibbonPopups, EnsureVisibleScrollsAControlIntoTheStrip) {
  LayoutTestBed bed;
  CXTPRibbonTab* pTab = bed.AddTab(L"Home");
  CXTPRibbonGroup* pLast = nullptr;
  for (int i = 0; i < 10; ++i) pLast = AddDescribedGroup(bed, pTab, "L", 100 + i * 10);
  CXTPRibbonBar* pRibbon = bed.pRibbon;
  pRibbon->CalcDockingLayout(300, kCommit);
  CXTPControl* pControl = pLast->GetAt(0);
  // Read before scrolling, because the next layout moves the control and the expected offset is
  // worked out from its unscrolled edge.
  const int nRight = pControl->GetRect().right;
  ASSERT_GT(nRight, 300);
  // A keyboard click on a scroll button does nothing, and so does a mouse
  // click while the left button is not down.
  ASSERT_FALSE(::GetKeyState(VK_LBUTTON) & 0x8000);
  pRibbon->m_pControlScrollGroupsRight->OnClick(TRUE);
  pRibbon->m_pControlScrollGroupsRight->OnClick(FALSE);
  pRibbon->m_pControlScrollGroupsRight->OnLButtonDblClk(CPoint(0, 0));
  pRibbon->CalcDockingLayout(300, kCommit);
  EXPECT_EQ(pTab->GetGroups()->GetScrollPos(), 0);
  EXPECT_EQ(pRibbon->GetGroupsScrollPos(), 0);
  pRibbon->EnsureVisible(pControl);
  // The offset puts the control's right edge 12 before the visible end, room for the scroll
  // button. An edge at 470 gives 12 - 300 + 470 = 182, and 470 - 182 is 288. The value is known at
  // once, but the controls move with the layout that follows.
  EXPECT_EQ(pRibbon->GetGroupsScrollPos(), 12 + (0 - 300) + nRight);
  pRibbon->CalcDockingLayout(300, kCommit);
  EXPECT_LE(pControl->GetRect().right, 300);
  // Back to the first control: its left is below 12, the strip returns.
  pRibbon->EnsureVisible(pTab->GetGroups()->GetAt(0)->GetAt(0));
  pRibbon->CalcDockingLayout(300, kCommit);
  EXPECT_EQ(pTab->GetGroups()->GetScrollPos(), 0);
}

TEST(RibbonPopups, MorePopupTakesTheRibbonsSizes) {
  LayoutTestBed bed;
  bed.pRibbon->SetButtonSize(CSize(30, 30));
  // The popup takes button and icon sizes from the ribbon when it is constructed, so the ribbon's
  // button size has to be set before this.
  auto* pPopup = new CXTPRibbonBarMorePopupToolBar(bed.pRibbon);
  EXPECT_EQ(pPopup->m_rcBorders, CRect(3, 3, 3, 3));
  EXPECT_EQ(pPopup->GetButtonSize(), CSize(30, 30));
  EXPECT_EQ(pPopup->GetIconSize(TRUE), bed.pRibbon->GetIconSize(TRUE));
  pPopup->InternalRelease();
}

namespace {

// Counts the more popup's fills.
class CCountingMoreFill : public CXTPRibbonPlainPaintManager {
 public:
  using CXTPRibbonPlainPaintManager::CXTPRibbonPlainPaintManager;
  // Draws nothing; it records the bar so that the test can tell the popup passed itself on.
  void FillMorePopupToolBar(CDC*, CXTPCommandBar* pBar) override {
    ++nFills;
    pFilled = pBar;
  }
  int nFills = 0;
  CXTPCommandBar* pFilled = nullptr;
};

// A more popup whose own fill replaces the painter's.
class CFilledMorePopup : public CXTPRibbonBarMorePopupToolBar {
 public:
  using CXTPRibbonBarMorePopupToolBar::CXTPRibbonBarMorePopupToolBar;
  void FillCommandBar(CDC*) override { ++nOwnFills; }
  int nOwnFills = 0;
};

}  // namespace

TEST(RibbonPopups, MorePopupFillsThroughItsHook) {
  LayoutTestBed bed;
  CXTPPaintManager* pPaintManager = bed.pRibbon->GetPaintManager();
  CXTPRibbonPaintManager* pPrevious = pPaintManager->GetRibbonPaintManager();
  auto* pCounting = new CCountingMoreFill(pPaintManager);
  // The field is swapped without changing either reference count. The theme's previous painter
  // must therefore go back into it before the counting one is released, or the theme would be left
  // with a destroyed painter.
  pPaintManager->m_pRibbonPaintManager = pCounting;
  zel::testing::DibTarget dib(100, 100);
  CDC* pDC = CDC::FromHandle(dib.dc());
  auto* pPopup = new CXTPRibbonBarMorePopupToolBar(bed.pRibbon);
  pPopup->FillCommandBar(pDC);
  pPopup->DrawCommandBar(pDC, CRect(0, 0, 100, 100));
  // One fill from the direct call and one from DrawCommandBar, which shows that drawing goes
  // through the same FillCommandBar.
  EXPECT_EQ(pCounting->nFills, 2);
  EXPECT_EQ(pCounting->pFilled, pPopup);
  pPopup->InternalRelease();
  // A derived popup's fill stands in the painter's place when drawn.
  auto* pOwn = new CFilledMorePopup(bed.pRibbon);
  pOwn->DrawCommandBar(pDC, CRect(0, 0, 100, 100));
  EXPECT_EQ(pOwn->nOwnFills, 1);
  // Still 2: drawing called the derived FillCommandBar instead, and that one does not pass the
  // fill on to the painter.
  EXPECT_EQ(pCounting->nFills, 2);
  pOwn->InternalRelease();
  pPaintManager->m_pRibbonPaintManager = pPrevious;
  pCounting->InternalRelease();
}

TEST(RibbonPopups, ACollapsedGroupsButtonInTheMorePopupBelongsToItsRibbon) {
  LayoutTestBed bed;
  CXTPRibbonTab* pTab = bed.AddTab(L"Home");
  CXTPRibbonGroup* pGroup = AddDescribedGroup(bed, pTab, "LL", 100, L"One");
  auto* pMore = new CXTPRibbonBarMorePopupToolBar(bed.pRibbon);
  auto* pCopy = dynamic_cast<CXTPRibbonGroupControlPopup*>(
      pMore->GetControls()->AddClone(pGroup->GetControlGroupPopup(), -1, FALSE));
  ASSERT_NE(pCopy, nullptr);
  EXPECT_EQ(pCopy->GetParent(), pMore);
  // The clone's parent is the popup and not the ribbon, so the ribbon cannot be found by the
  // parent's type alone; it has to come through the popup.
  EXPECT_EQ(pCopy->GetRibbonBar(), bed.pRibbon);
  pMore->InternalRelease();
}

TEST(RibbonPopups, TheTipOfACollapsedGroupsControlInTheTabPopupOpensItsPopup) {
  LayoutTestBed bed;
  CXTPRibbonTab* pTab = bed.AddTab(L"Home");
  AddDescribedGroup(bed, pTab, "LLLL", 100, L"First");
  AddDescribedGroup(bed, pTab, "LLLL", 200, L"Last");
  bed.pRibbon->CalcDockingLayout(600, kCommit);
  CRect rcRibbon;
  bed.pRibbon->GetWindowRect(&rcRibbon);
  // A work area that leaves the popup 150 wide: the last group collapses.
  auto* pPopup = new CWorkAreaTabPopup(pTab, CRect(rcRibbon.left, 0, rcRibbon.left + 154, 2000));
  ASSERT_TRUE(pPopup->Create());
  const CSize sz = pPopup->CalcDynamicLayout(0, 0);
  ::SetWindowPos(pPopup->GetSafeHwnd(), nullptr, 0, 0, sz.cx, sz.cy,
                 SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE);
  CXTPRibbonGroup* pLast = pPopup->m_pTabCopy->GetGroups()->GetAt(1);
  ASSERT_TRUE(pLast->IsReduced());
  CXTPControl* pControl = pLast->GetAt(2);
  // The wrap flag alone: the control is hidden by the collapse and by nothing else, so its copy in
  // the group's popup can be shown and run.
  ASSERT_EQ(pControl->GetHideFlags(), static_cast<DWORD>(xtpHideWrap));
  // ID 202 is the third control of the group numbered from 200. The handler lets the site accept
  // the command, and clearing the messages makes the count below start from zero.
  bed.site.AddCommandHandler(202);
  bed.site.Clear();
  pPopup->SetTrackingMode(xtpTrackingKeyboard, FALSE, TRUE);
  CXTPCommandBarKeyboardTip tip(bed.pCommandBars, pControl, L"x", CPoint(0, 0), 0, TRUE);
  // The tip is hidden, as it is for a control inside a collapsed group. OnKeyboardTip must still
  // act on it by opening the group's popup first and then running the copy found there.
  tip.m_bVisible = FALSE;
  pPopup->OnKeyboardTip(&tip);
  // The collapsed group's popup opened from the tab popup and the copy at
  // the same place ran.
  auto* pGroupPopup = dynamic_cast<CXTPRibbonGroupPopupToolBar*>(
      pLast->GetControlGroupPopup()->GetCommandBar());
  ASSERT_NE(pGroupPopup, nullptr);
  // The copy's button stands for the ribbon's own group.
  EXPECT_EQ(pGroupPopup->m_pSourceGroup, pTab->GetGroups()->GetAt(1));
  // Exactly one command: the copy ran, and the hidden control that the tip belongs to did not run
  // as well.
  ASSERT_EQ(bed.site.Count(WM_COMMAND), 1);
  EXPECT_EQ(bed.site.Messages(WM_COMMAND)[0].wParam, 202u);
  // The nested popup closes first, then tracking ends, and pending messages are delivered before
  // the last reference goes. Released earlier, the popup could still be the target of a queued
  // message.
  bed.pCommandBars->ClosePopups();
  pPopup->SetTrackingMode(FALSE);
  PumpTestMessages();
  pPopup->InternalRelease();
}

TEST(RibbonPopups, ACollapsedGroupsButtonOpensItsGroupPopup) {
  LayoutTestBed bed;
  CXTPRibbonTab* pTab = bed.AddTab(L"Home");
  CXTPRibbonGroup* pFirst = AddDescribedGroup(bed, pTab, "LLLL", 100, L"First");
  CXTPRibbonGroup* pLast = AddDescribedGroup(bed, pTab, "LLLL", 200, L"Last");
  CXTPRibbonBar* pRibbon = bed.pRibbon;
  // The minimum lies below the 150 used next, so the ribbon still lays its groups out at that
  // width and has to collapse one.
  pRibbon->SetMinimumVisibleWidth(100);
  pRibbon->CalcDockingLayout(150, kCommit);
  ASSERT_TRUE(pLast->IsReduced());
  // Collapsing begins with the last group; once that has made enough room, the earlier one keeps
  // its full size.
  EXPECT_FALSE(pFirst->IsReduced());
  CXTPRibbonGroupControlPopup* pButton = pLast->GetControlGroupPopup();
  EXPECT_TRUE(pButton->IsVisible());
  // The button takes over the whole rectangle of the collapsed group while the group's own
  // controls are hidden.
  EXPECT_EQ(pButton->GetRect(), pLast->GetRect());
  ASSERT_TRUE(pButton->OnSetPopup(TRUE));
  auto* pPopup = dynamic_cast<CXTPRibbonGroupPopupToolBar*>(pButton->GetCommandBar());
  ASSERT_NE(pPopup, nullptr);
  EXPECT_EQ(pPopup->m_pSourceGroup, pLast);
  ASSERT_TRUE(pPopup->GetSafeHwnd());
  CRect rcWindow;
  pPopup->GetWindowRect(&rcWindow);
  // Four large buttons, unreduced, and the borders.
  EXPECT_EQ(rcWindow.Width(), 2 + 4 * 40 + 2 + 5);
  EXPECT_EQ(rcWindow.Height(), 93 - 7);
  // The mouse over the popup makes its group hot while the site's popup
  // is the active one.
  ::SetForegroundWindow(bed.site.GetSafeHwnd());
  ASSERT_EQ(::GetLastActivePopup(::GetAncestor(pPopup->GetSafeHwnd(), GA_ROOTOWNER)),
            ::GetForegroundWindow());
  // A selected control would keep the group from becoming hot, so the selection is cleared before
  // the first mouse move.
  pPopup->SetSelected(-1);
  pPopup->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(10, 10));
  EXPECT_EQ(pPopup->GetHighlightedGroup(), pPopup->m_pGroupCopy);
  // Not while a control of the popup is selected.
  pPopup->SetHighlightedGroup(nullptr);
  pPopup->m_nSelected = 0;
  pPopup->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(12, 10));
  EXPECT_EQ(pPopup->GetHighlightedGroup(), nullptr);
  pPopup->m_nSelected = -1;
  // Nor while another bar is tracked (a popup opened from this one).
  pPopup->m_nLockRecurse = 1;
  pPopup->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(14, 10));
  EXPECT_EQ(pPopup->GetHighlightedGroup(), nullptr);
  pPopup->m_nLockRecurse = 0;
  // The blocked moves left no group hot, so one is set by hand to give the leave message something
  // to clear.
  pPopup->SetHighlightedGroup(pPopup->m_pGroupCopy);
  pPopup->SendMessage(WM_MOUSELEAVE, 0, 0);
  EXPECT_EQ(pPopup->GetHighlightedGroup(), nullptr);
  pButton->OnSetPopup(FALSE);
  PumpTestMessages();
  // Closing may destroy the window or just hide it, and either result is accepted.
  EXPECT_FALSE(pPopup->GetSafeHwnd() && pPopup->IsWindowVisible());
}

namespace {

// A control that asks its bar for a new layout while it is measured.
class CRelayoutWhileMeasured : public CFixedSizeControl {
  // The popup holds copies of the group's controls. Dynamic creation lets a copy be made as this
  // same class, so the copy asks for a layout just as the original would.
  DECLARE_DYNCREATE(CRelayoutWhileMeasured)

 public:
  CSize GetSize(CDC* pDC) override {
    if (bActive && GetParent()) GetParent()->OnRecalcLayout();
    return CFixedSizeControl::GetSize(pDC);
  }
  // Static, because the control that gets measured is the popup's copy, to which the test has no
  // direct pointer. One switch reaches both the original and the copy.
  static inline BOOL bActive = FALSE;
};
IMPLEMENT_DYNCREATE(CRelayoutWhileMeasured, CFixedSizeControl)

// Counts how deep its layouts nest; a nested one is only counted.
class CNestCountingGroupPopup : public CXTPRibbonGroupPopupToolBar {
 public:
  using CXTPRibbonGroupPopupToolBar::CXTPRibbonGroupPopupToolBar;
  // A call that arrives while another is running is counted and answered with an empty size
  // without going further. A popup that let the request through would thus fail the count below
  // and not recurse without end.
  CSize CalcDynamicLayout(int nLength, DWORD dwMode) override {
    if (nDepth > 0) {
      nNested++;
      return CSize(0, 0);
    }
    ++nDepth;
    const CSize sz = CXTPRibbonGroupPopupToolBar::CalcDynamicLayout(nLength, dwMode);
    --nDepth;
    return sz;
  }
  int nDepth = 0;
  int nNested = 0;
};

}  // namespace

TEST(RibbonPopups, AGroupPopupIgnoresRelayoutRequestsDuringItsLayout) {
  LayoutTestBed bed;
  CXTPRibbonTab* pTab = bed.AddTab(L"Home");
  CXTPRibbonGroup* pGroup = AddDescribedGroup(bed, pTab, "LL", 100, L"One");
  pGroup->AddControl(new CRelayoutWhileMeasured, 110);
  auto* pPopup = new CNestCountingGroupPopup(pGroup);
  ASSERT_TRUE(pPopup->Create());
  ::ShowWindow(pPopup->GetSafeHwnd(), SW_SHOWNA);
  // Switched on just for this one layout, so requests while the window is created or shown do not
  // enter the count.
  CRelayoutWhileMeasured::bActive = TRUE;
  pPopup->OnRecalcLayout();
  CRelayoutWhileMeasured::bActive = FALSE;
  EXPECT_EQ(pPopup->nNested, 0);
  ::ShowWindow(pPopup->GetSafeHwnd(), SW_HIDE);
  pPopup->DestroyWindow();
  pPopup->InternalRelease();
}

TEST(RibbonPopups, ACollapsedGroupsButtonWithoutAGroupOpensAPlainPopupToolBar) {
  LayoutTestBed bed;
  CXTPRibbonTab* pTab = bed.AddTab(L"Home");
  AddDescribedGroup(bed, pTab, "LLLL", 100, L"First");
  CXTPRibbonGroup* pLast = AddDescribedGroup(bed, pTab, "LLLL", 200, L"Last");
  CXTPRibbonBar* pRibbon = bed.pRibbon;
  pRibbon->SetMinimumVisibleWidth(100);
  pRibbon->CalcDockingLayout(150, kCommit);
  ASSERT_TRUE(pLast->IsReduced());
  CXTPRibbonGroupControlPopup* pButton = pLast->GetControlGroupPopup();
  // A button that stands for no group (a copy outside one).
  pButton->m_pPopupGroup = nullptr;
  // Without a group there is nothing to copy, yet the button still opens a popup. The two casts
  // that follow show it is the general popup toolbar and not the group kind.
  ASSERT_TRUE(pButton->OnSetPopup(TRUE));
  CXTPCommandBar* pPopup = pButton->GetCommandBar();
  EXPECT_NE(dynamic_cast<CXTPPopupToolBar*>(pPopup), nullptr);
  EXPECT_EQ(dynamic_cast<CXTPRibbonGroupPopupToolBar*>(pPopup), nullptr);
  EXPECT_TRUE(pPopup && pPopup->GetSafeHwnd());
  // The plain popup has to be connected to the ribbon's command bars as well, although no group
  // could supply them.
  EXPECT_EQ(pPopup ? pPopup->GetCommandBars() : nullptr, pRibbon->GetCommandBars());
  pButton->OnSetPopup(FALSE);
  PumpTestMessages();
  // The group goes back before the bed is destroyed, so the button is torn down in the state the
  // ribbon gave it.
  pButton->m_pPopupGroup = pLast;
}

TEST(RibbonPopups, ACloneOfAGroupPopupIsAnEmptyGroupPopup) {
  LayoutTestBed bed;
  CXTPRibbonTab* pTab = bed.AddTab(L"Home");
  CXTPRibbonGroup* pGroup = AddDescribedGroup(bed, pTab, "LL", 100, L"One");
  auto* pPopup = new CXTPRibbonGroupPopupToolBar(pGroup);
  // The clone keeps the class and the command bars but carries over neither the group copy nor the
  // link to the source group. It has its own reference and is released separately.
  CXTPCommandBar* pClone = pPopup->Clone(FALSE);
  auto* pGroupClone = dynamic_cast<CXTPRibbonGroupPopupToolBar*>(pClone);
  ASSERT_NE(pGroupClone, nullptr);
  EXPECT_EQ(pGroupClone->m_pGroupCopy, nullptr);
  EXPECT_EQ(pGroupClone->m_pSourceGroup, nullptr);
  EXPECT_EQ(pGroupClone->GetCommandBars(), bed.pCommandBars);
  pClone->InternalRelease();
  pPopup->InternalRelease();
}

TEST(RibbonPopups, ClosingAGroupPopupTakesItsChangesBackIntoTheGroup) {
  LayoutTestBed bed;
  CXTPRibbonTab* pTab = bed.AddTab(L"Home");
  AddDescribedGroup(bed, pTab, "LLLL", 100, L"First");
  CXTPRibbonGroup* pLast = AddDescribedGroup(bed, pTab, "LLLL", 200, L"Last");
  CXTPRibbonBar* pRibbon = bed.pRibbon;
  pRibbon->SetMinimumVisibleWidth(100);
  pRibbon->CalcDockingLayout(150, kCommit);
  ASSERT_TRUE(pLast->IsReduced());
  CXTPRibbonGroupControlPopup* pButton = pLast->GetControlGroupPopup();
  const CRect rcButton = pButton->GetRect();
  const int nBarControls = pRibbon->GetControlCount();

  ASSERT_TRUE(pButton->OnSetPopup(TRUE));
  auto* pPopup = dynamic_cast<CXTPRibbonGroupPopupToolBar*>(pButton->GetCommandBar());
  ASSERT_TRUE(pPopup && pPopup->m_pGroupCopy);
  CXTPRibbonGroup* pCopy = pPopup->m_pGroupCopy;
  ASSERT_EQ(pCopy->GetCount(), 4);
  // Changes made inside the popup.
  pCopy->GetAt(1)->SetChecked(TRUE);
  pCopy->GetAt(2)->SetCaption(L"Changed");
  pCopy->GetAt(3)->SetVisible(FALSE);
  CXTPControl* pOldSecond = pLast->GetAt(1);
  // Closing replaces the group's controls. The extra reference keeps the old one alive, so that
  // its address can be compared and its detachment checked afterwards.
  pOldSecond->InternalAddRef();
  // Closing is the moment of transfer: the popup's controls are copied back and take the places of
  // the group's own.
  pButton->OnSetPopup(FALSE);

  // The group holds new copies with the changes, hidden by the collapse as
  // the controls they replace were.
  ASSERT_EQ(pLast->GetCount(), 4);
  EXPECT_NE(pLast->GetAt(1), pOldSecond);
  EXPECT_EQ(pOldSecond->GetControls(), nullptr) << "the old control left the bar";
  pOldSecond->InternalRelease();
  EXPECT_TRUE(pLast->GetAt(1)->GetChecked());
  EXPECT_EQ(pLast->GetAt(2)->GetCaption(), CString(L"Changed"));
  // Every control here carries the wrap flag from the collapse, so that flag is left out of the
  // question. Still not visible means that the SetVisible(FALSE) made in the popup came across.
  EXPECT_FALSE(pLast->GetAt(3)->IsVisible(xtpHideWrap));
  for (int i = 0; i < 4; ++i) {
    CXTPControl* pControl = pLast->GetAt(i);
    SCOPED_TRACE(i);
    EXPECT_EQ(pControl->GetParent(), pRibbon);
    EXPECT_EQ(pControl->m_pRibbonGroup, pLast);
    EXPECT_EQ(pControl->GetID(), 200 + i);
    EXPECT_TRUE(pControl->GetHideFlags() & xtpHideWrap);
    // The tab is the one shown and the ribbon is not minimised, so the new controls must not carry
    // the flag that hides a tab's contents.
    EXPECT_FALSE(pControl->GetHideFlags() & xtpHideRibbonTab);
  }
  // Four controls left the bar and four came in; a larger count would mean that the old ones were
  // still there beside their replacements.
  EXPECT_EQ(pRibbon->GetControlCount(), nBarControls);
  // The button keeps its popup, its group and its place.
  EXPECT_EQ(pButton->GetCommandBar(), pPopup);
  EXPECT_EQ(pButton->m_pPopupGroup, pLast);
  EXPECT_TRUE(pButton->IsVisible());
  EXPECT_EQ(pButton->GetRect(), rcButton);
  // The bar laid out again: the collapse still stands.
  pRibbon->CalcDockingLayout(150, kCommit);
  EXPECT_TRUE(pLast->IsReduced());
  EXPECT_TRUE(pButton->IsVisible());

  // A second close without an opening copies nothing again.
  CXTPControl* pFirst = pLast->GetAt(0);
  pButton->OnSetPopup(FALSE);
  // The same object as before the call. A transfer on each close request would have replaced it
  // once more.
  EXPECT_EQ(pLast->GetAt(0), pFirst);

  // The next popup shows the changes (the checked state is the command
  // update's again once it opens); on a minimised ribbon the controls
  // taken back stay off the bar.
  ASSERT_TRUE(pButton->OnSetPopup(TRUE));
  pPopup = dynamic_cast<CXTPRibbonGroupPopupToolBar*>(pButton->GetCommandBar());
  ASSERT_TRUE(pPopup && pPopup->m_pGroupCopy);
  EXPECT_EQ(pPopup->m_pGroupCopy->GetAt(2)->GetCaption(), CString(L"Changed"));
  // The ribbon is minimised while the popup is open. The controls taken back on closing must then
  // get the tab's hide flag, or they would appear on a bar that shows no groups.
  pRibbon->SetRibbonMinimized(TRUE);
  pButton->OnSetPopup(FALSE);
  for (int i = 0; i < pLast->GetCount(); ++i)
    EXPECT_TRUE(pLast->GetAt(i)->GetHideFlags() & xtpHideRibbonTab) << i;
  PumpTestMessages();
}

TEST(RibbonPopups, TheTabPopupsWindowStandsExactlyWhereItsLayoutPutIt) {
  LayoutTestBed bed;
  CXTPRibbonTab* pTab = bed.AddTab(L"Home");
  AddDescribedGroup(bed, pTab, "LL", 100, L"One");
  CXTPRibbonBar* pRibbon = bed.pRibbon;
  pRibbon->CalcDockingLayout(600, kCommit);
  pRibbon->SetRibbonMinimized(TRUE);
  pRibbon->CalcDockingLayout(600, kCommit);
  CXTPRibbonControlTab* pStrip = pRibbon->GetControlTab();
  CRect rcRibbon, rcStrip = pStrip->GetRect();
  pRibbon->GetWindowRect(&rcRibbon);
  // The strip's rectangle is in the ribbon's client coordinates while the window rectangles are in
  // screen coordinates, so it is converted before the two are compared.
  pRibbon->ClientToScreen(&rcStrip);
  const int nTop = rcStrip.bottom - 1;  // the strip's exclusion ends a pixel up
  const int nHeight = pRibbon->CalcGroupsHeight();
  // Work areas whose bottom lies within a few pixels of the popup's: the
  // general placement keeps a gap above the bottom and would move it.
  for (int nSlack : {0, 2}) {
    SCOPED_TRACE(nSlack);
    // The sides leave 50 to spare, so just the bottom matters. With a slack of 0 the popup ends
    // exactly on the work area's edge and still counts as fitting, so it must not flip above the
    // strip.
    const CRect rcWork(rcRibbon.left - 50, 0, rcRibbon.right + 50, nTop + nHeight + nSlack);
    auto* pPopup = new CWorkAreaTabPopup(pTab, rcWork);
    pStrip->SetCommandBar(pPopup);
    // The strip holds its own reference after SetCommandBar, so the test gives its own up at once.
    // Clearing the strip's bar at the end of the pass lets the popup go.
    pPopup->InternalRelease();
    ASSERT_TRUE(pPopup->Popup(pStrip, FALSE));
    CRect rcWindow;
    pPopup->GetWindowRect(&rcWindow);
    const CRect rcExpected =
        CXTPRibbonTabPopupToolBar::CalcTabPopupRect(rcRibbon, pPopup->m_rcExclude, rcWork, nHeight);
    EXPECT_EQ(rcWindow, rcExpected);
    // Checked a second time against numbers taken from the strip itself, so that a wrong exclusion
    // rectangle, which would shift both sides of the first comparison, is noticed too.
    EXPECT_EQ(rcWindow, CRect(rcRibbon.left, nTop, rcRibbon.right, nTop + nHeight));
    pPopup->SetTrackingMode(FALSE);
    pStrip->SetCommandBar(nullptr);
  }
  PumpTestMessages();
}

TEST(RibbonPopups, GroupPopupTipsStandForTheTabsGroups) {
  LayoutTestBed bed;
  CXTPRibbonTab* pTab = bed.AddTab(L"Home");
  CXTPRibbonGroup* pOther = AddDescribedGroup(bed, pTab, "LL", 100, L"Other");
  CXTPRibbonGroup* pSource = AddDescribedGroup(bed, pTab, "SSS", 200, L"Source");
  // Tips need a caption or a tip text of their own.
  for (CXTPRibbonGroup* pGroup : {pOther, pSource})
    for (int i = 0; i < pGroup->GetCount(); ++i) pGroup->GetAt(i)->SetKeyboardTip(L"K");
  bed.pRibbon->CalcDockingLayout(600, kCommit);
  auto* pPopup = new CXTPRibbonGroupPopupToolBar(pSource);
  const CSize sz = pPopup->CalcDynamicLayout(0, 0);
  // Shown tips lie inside the popup's client area.
  ASSERT_TRUE(pPopup->Create());
  ::SetWindowPos(pPopup->GetSafeHwnd(), nullptr, 0, 0, sz.cx, sz.cy,
                 SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE);
  pPopup->CreateKeyboardTips();
  CXTPCommandBars* pCommandBars = bed.pCommandBars;
  // Two and three controls and a collapsed-group button each.
  ASSERT_EQ(pCommandBars->m_keyboardTips.GetSize(), 2 + 1 + 3 + 1);
  int nZ = 0;
  for (INT_PTR i = 0; i < pCommandBars->m_keyboardTips.GetSize(); ++i) {
    CXTPCommandBarKeyboardTip* pTip = pCommandBars->m_keyboardTips[i];
    auto* pControl = dynamic_cast<CXTPControl*>(pTip->m_pOwner);
    ASSERT_NE(pControl, nullptr);
    // Separates the tips of the popup's copy from those of the tab. The others must belong to
    // pOther, which means the source group's own controls get no tips: the copy stands in their
    // place.
    const BOOL bCopy = pControl->m_pRibbonGroup == pPopup->m_pGroupCopy;
    // Only the copy's shown controls (its collapsed-group button is hidden).
    EXPECT_EQ(pTip->m_bVisible, bCopy && pControl->IsVisible()) << i;
    if (bCopy && !dynamic_cast<CXTPRibbonGroupControlPopup*>(pControl)) {
      EXPECT_TRUE(pTip->m_bVisible) << i;
    }
    if (!bCopy) {
      EXPECT_EQ(pControl->m_pRibbonGroup, pOther) << i;
    }
    const BOOL bButton = dynamic_cast<CXTPRibbonGroupControlPopup*>(pControl) != nullptr;
    if (bButton) ++nZ;
    // The collapsed-group buttons carry the prefix Z, which tells their tips from those of the
    // ordinary controls.
    EXPECT_EQ(pTip->m_strPrefix, CString(bButton ? L"Z" : L"")) << i;
  }
  EXPECT_EQ(nZ, 2);
  // The tips point to controls of the popup's copy, so they are removed before the popup is
  // released.
  pCommandBars->HideKeyboardTips();
  pPopup->InternalRelease();
}

TEST(RibbonPopups, TabPopupScrollsToAKeyboardSelectedControl) {
  LayoutTestBed bed;
  CXTPRibbonTab* pTab = bed.AddTab(L"Home");
  for (int i = 0; i < 10; ++i) AddDescribedGroup(bed, pTab, "L", 100 + i * 10);
  bed.pRibbon->CalcDockingLayout(600, kCommit);
  CRect rcRibbon;
  bed.pRibbon->GetWindowRect(&rcRibbon);
  auto* pPopup = new CWorkAreaTabPopup(pTab, CRect(rcRibbon.left, 0, rcRibbon.left + 304, 2000));
  const CSize sz = pPopup->CalcDynamicLayout(0, 0);
  // The work area is 304 wide and the popup stays 4 clear of its right edge, which leaves 300 for
  // ten groups that need more.
  ASSERT_EQ(sz.cx, 300);
  CXTPRibbonGroups* pCopies = pPopup->m_pTabCopy->GetGroups();
  EXPECT_TRUE(pPopup->m_pControlScrollGroupsRight->IsVisible());
  CXTPControl* pLast = pCopies->GetAt(9)->GetAt(0);
  ASSERT_GT(pLast->GetRect().right, 300);
  // No layout call follows, unlike with the ribbon: the popup lays itself out again within
  // EnsureVisible, so the offset and the rectangles are already the new ones.
  pPopup->EnsureVisible(pLast);
  EXPECT_GT(pCopies->GetScrollPos(), 0);
  EXPECT_LE(pLast->GetRect().right, 300);
  // Any key but Escape hides the keyboard tips.
  CXTPCommandBars* pCommandBars = bed.pCommandBars;
  // Added directly, without CreateKeyboardTips; one entry is enough to see the key empty the list.
  pCommandBars->m_keyboardTips.Add(
      new CXTPCommandBarKeyboardTip(pCommandBars, pLast, L"x", CPoint(0, 0), 0, TRUE));
  pPopup->ProcessSpecialKey(xtpKeyNext);
  EXPECT_EQ(pCommandBars->m_keyboardTips.GetSize(), 0);
  pPopup->InternalRelease();
}

TEST(RibbonPopups, TheTipOfACollapsedGroupsControlOpensItsPopup) {
  LayoutTestBed bed;
  CXTPRibbonTab* pTab = bed.AddTab(L"Home");
  AddDescribedGroup(bed, pTab, "LLLL", 100, L"First");
  CXTPRibbonGroup* pLast = AddDescribedGroup(bed, pTab, "LLLL", 200, L"Last");
  CXTPRibbonBar* pRibbon = bed.pRibbon;
  pRibbon->SetMinimumVisibleWidth(100);
  pRibbon->CalcDockingLayout(150, kCommit);
  ASSERT_TRUE(pLast->IsReduced());
  CXTPControl* pControl = pLast->GetAt(2);
  // Hidden by the collapse alone, as the ribbon requires in order to reach the control through the
  // group's popup.
  ASSERT_EQ(pControl->GetHideFlags(), static_cast<DWORD>(xtpHideWrap));
  bed.site.AddCommandHandler(202);
  bed.site.Clear();
  CXTPCommandBarKeyboardTip tip(bed.pCommandBars, pControl, L"x", CPoint(0, 0), 0, TRUE);
  tip.m_bVisible = FALSE;
  pRibbon->OnKeyboardTip(&tip);
  // The collapsed group's popup opened and the copy at the same place ran.
  auto* pPopup = dynamic_cast<CXTPRibbonGroupPopupToolBar*>(
      pLast->GetControlGroupPopup()->GetCommandBar());
  ASSERT_NE(pPopup, nullptr);
  ASSERT_EQ(bed.site.Count(WM_COMMAND), 1);
  // The ID is the same for the original and its copy, so the receiver of the command cannot tell
  // that it came from a popup.
  EXPECT_EQ(bed.site.Messages(WM_COMMAND)[0].wParam, 202u);
  bed.pCommandBars->ClosePopups();
  PumpTestMessages();
}

TEST(RibbonPopups, TabPopupTipsAndArrowsWalkItsGroups) {
  LayoutTestBed bed;
  CXTPRibbonTab* pTab = bed.AddTab(L"Home");
  CXTPRibbonGroup* pGroup = AddDescribedGroup(bed, pTab, "SSSSSS", 100, L"One");
  for (int i = 0; i < pGroup->GetCount(); ++i) pGroup->GetAt(i)->SetKeyboardTip(L"K");
  bed.pRibbon->CalcDockingLayout(600, kCommit);
  CRect rcRibbon;
  bed.pRibbon->GetWindowRect(&rcRibbon);
  auto* pPopup = new CWorkAreaTabPopup(pTab, CRect(0, 0, 2000, 2000));
  ASSERT_TRUE(pPopup->Create());
  const CSize sz = pPopup->CalcDynamicLayout(0, 0);
  ::SetWindowPos(pPopup->GetSafeHwnd(), nullptr, 0, 0, sz.cx, sz.cy,
                 SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE);
  CXTPRibbonGroup* pCopy = pPopup->m_pTabCopy->GetGroups()->GetAt(0);
  // Every control of the copy has a shown tip; the hidden collapsed-group
  // button's tip is not shown.
  pPopup->CreateKeyboardTips();
  CXTPCommandBars* pCommandBars = bed.pCommandBars;
  int nShown = 0;
  for (INT_PTR i = 0; i < pCommandBars->m_keyboardTips.GetSize(); ++i) {
    CXTPCommandBarKeyboardTip* pTip = pCommandBars->m_keyboardTips[i];
    auto* pControl = dynamic_cast<CXTPControl*>(pTip->m_pOwner);
    ASSERT_NE(pControl, nullptr);
    EXPECT_EQ(pControl->m_pRibbonGroup, pCopy);
    if (pTip->m_bVisible) ++nShown;
  }
  // Equal to the group's control count, so each control has a shown tip and the collapsed-group
  // button adds none.
  EXPECT_EQ(nShown, pCopy->GetCount());
  pCommandBars->HideKeyboardTips();
  // Two columns of three: right from the first goes to the fourth and
  // back round.
  pPopup->SetTrackingMode(xtpTrackingKeyboard, FALSE, TRUE);
  // SetSelected takes the control's index in the popup, which is not the same thing as its
  // position in the group, hence GetIndex.
  pPopup->SetSelected(pCopy->GetAt(0)->GetIndex(), xtpSelectByKeyboard);
  // Positions 0 to 2 form the first column and 3 to 5 the second. Right leads from 0 to 3, and a
  // second time wraps round to 0.
  EXPECT_TRUE(pPopup->ProcessSpecialKey(xtpKeyRight));
  EXPECT_EQ(pPopup->GetControl(pPopup->GetSelected()), pCopy->GetAt(3));
  EXPECT_TRUE(pPopup->ProcessSpecialKey(xtpKeyRight));
  EXPECT_EQ(pPopup->GetControl(pPopup->GetSelected()), pCopy->GetAt(0));
  EXPECT_TRUE(pPopup->ProcessSpecialKey(xtpKeyPopup));
  // This key moves down within the column, from position 0 to 1.
  EXPECT_EQ(pPopup->GetControl(pPopup->GetSelected()), pCopy->GetAt(1));
  pPopup->SetTrackingMode(FALSE);
  pPopup->InternalRelease();
}

TEST(RibbonPopups, RightClickInAPopupOfTheRibbonShowsTheMenuOfItsControl) {
  LayoutTestBed bed;
  CXTPRibbonTab* pTab = bed.AddTab(L"Home");
  AddDescribedGroup(bed, pTab, "LL", 100, L"One");
  bed.pRibbon->CalcDockingLayout(600, kCommit);
  auto* pPopup = new CWorkAreaTabPopup(pTab, CRect(0, 0, 2000, 2000));
  ASSERT_TRUE(pPopup->Create());
  const CSize sz = pPopup->CalcDynamicLayout(0, 0);
  ::SetWindowPos(pPopup->GetSafeHwnd(), nullptr, 0, 0, sz.cx, sz.cy,
                 SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE);
  CXTPRibbonGroup* pCopy = pPopup->m_pTabCopy->GetGroups()->GetAt(0);
  std::vector<CXTPControl*> targets;
  bed.site.onMessage = [&](const CCommandBarsTestSite::Message& m) {
    if (m.message != XTPWM_TOOLBARCONTEXTMENU) return;
    CXTPControls* pItems = reinterpret_cast<CXTPPopupBar*>(m.lParam)->GetControls();
    for (int i = 0; i < pItems->GetCount(); ++i)
      if (pItems->GetAt(i)->GetID() == XTP_ID_RIBBONCUSTOMIZE_ADD)
        targets.push_back(reinterpret_cast<CXTPControl*>(pItems->GetAt(i)->m_nTag));
    // The tags are read before the items go, since RemoveAll takes away the controls that hold
    // them.
    pItems->RemoveAll();
  };
  bed.pRibbon->OnPopupRButtonUp(pPopup, pCopy->GetAt(1)->GetRect().CenterPoint());
  const CRect rcGroup = pCopy->GetRect();
  // Three pixels above the group's bottom edge lies no ordinary control, so the menu is made for
  // the group as a whole, represented by its collapsed-group button.
  bed.pRibbon->OnPopupRButtonUp(pPopup, CPoint(rcGroup.CenterPoint().x, rcGroup.bottom - 3));
  ASSERT_EQ(targets.size(), 2u);
  EXPECT_EQ(targets[0], pCopy->GetAt(1));
  EXPECT_EQ(targets[1], pCopy->GetControlGroupPopup());
  // Nothing in the quick access toolbar's own popups.
  CXTPControl* pCustomize = bed.pRibbon->GetControlQuickAccess();
  CXTPPopupBar* pMenu = bed.pRibbon->CreateContextMenu(pCustomize);
  // With the menu attached to the quick access control, the ribbon can recognise it as that
  // toolbar's popup and ignore the right click. It is detached again before the release.
  static_cast<CXTPControlPopup*>(pCustomize)->SetCommandBar(pMenu);
  bed.pRibbon->OnPopupRButtonUp(pMenu, CPoint(5, 5));
  EXPECT_EQ(targets.size(), 2u);
  static_cast<CXTPControlPopup*>(pCustomize)->SetCommandBar(nullptr);
  pMenu->InternalRelease();
  // The handler refers to targets, which is destroyed before the bed. Cleared here, it cannot be
  // called by a message sent while the bed is torn down.
  bed.site.onMessage = nullptr;
  pPopup->InternalRelease();
}
