// The popup control: the split button's parts by enabled state and bar,
// opening by hover, click and selection, sharing the popup bar on copy,
// upper-case menu-bar captions and the customize-mode guards.
#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "mfc/Core.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPControlPopup.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/commandbars/XTPPopupBar.h"
#include "xtp/commandbars/XTPToolBar.h"
#include "xtp/commandbars/tests/CommandBarsTestSite.h"

namespace {

// A popup bar without a window: it records being shown and hidden.
class CTestPopupBar : public CXTPCommandBar {
 public:
  // The type is set by hand and IsPopupBar answers TRUE on its own, so the stub passes for a popup
  // bar whichever of the two the control asks.
  CTestPopupBar() { m_barType = xtpBarTypePopup; }
  BOOL Popup(CXTPControl* pControl, BOOL bKeyboard) override {
    // The call is recorded before the refusal below, so a showing that fails still counts in
    // m_popups.
    m_popups.push_back({pControl, bKeyboard});
    if (!m_bShows) return FALSE;
    m_bTracking = xtpTrackingPopup;
    return TRUE;
  }
  BOOL SetTrackingMode(int bMode, BOOL, BOOL) override {
    // An unchanged mode returns FALSE and does nothing, so closing a closed bar has no effect.
    if (bMode == m_bTracking) return FALSE;
    m_bTracking = bMode;
    return TRUE;
  }
  BOOL IsPopupBar() const override { return TRUE; }
  struct Call {
    CXTPControl* pControl;
    BOOL bKeyboard;
  };
  std::vector<Call> m_popups;
  // Set to FALSE, it makes Popup refuse after recording the call, and the bar never enters
  // tracking.
  BOOL m_bShows = TRUE;
};

class ControlPopupTest : public ::testing::Test {
 protected:
  // The tests post messages to the bar's window and convert points through it, so a missing window
  // stops the test before its body runs.
  void SetUp() override { ASSERT_NE(bed.pBar->GetSafeHwnd(), nullptr); }
  void TearDown() override {
    // Tracking ends first, so no popup is still open when the fixture gives up its references to
    // the popup bars.
    bed.pBar->SetTrackingMode(FALSE, TRUE, FALSE);
    for (CTestPopupBar* p : bars) p->InternalRelease();
  }
  // A popup control at x..x+60 of the bar with a recording popup bar.
  CXTPControlPopup* AddPopup(XTPControlType type, int nId, int x, CTestPopupBar** ppBar) {
    CXTPControlPopup* pPopup = CXTPControlPopup::CreatePopupControl(type);
    bed.Add(nId, CRect(x, 0, x + 60, 22), pPopup);
    auto* pBar = new CTestPopupBar;
    pBar->SetCommandBars(bed.pCommandBars);
    bars.push_back(pBar);
    // The control takes a reference of its own here. The one from new stays with the fixture, so a
    // test can still read the bar after the control is gone.
    pPopup->SetCommandBar(pBar);
    if (ppBar) *ppBar = pBar;
    return pPopup;
  }
  int Executed(UINT nId) const {
    int n = 0;
    // wParam is compared whole, so a command counts only if its high word is zero.
    for (const auto& m : bed.site.Messages(WM_COMMAND))
      if (m.wParam == nId) ++n;
    return n;
  }

  CCommandBarsTestBed bed;
  // Holds one reference to each recording bar, released in TearDown. A test that creates such a
  // bar itself must add it here too.
  std::vector<CTestPopupBar*> bars;
};

TEST_F(ControlPopupTest, TheSplitButtonsPartsFollowTheEnabledStateAndTheBar) {
  enum Outcome { Executes, Opens, Ignored };
  const struct {
    // As the rows show, 4 enables the command part alone, 5 the arrow alone and 1 both. A click on
    // the disabled part is ignored and does not fall through to the other part.
    int nEnabled;
    BOOL bArrow;
    BOOL bMenu;
    Outcome outcome;
  } cases[] = {
      {4, FALSE, FALSE, Executes}, {4, TRUE, FALSE, Ignored},
      {5, FALSE, FALSE, Ignored},  {5, TRUE, FALSE, Opens},
      {1, FALSE, FALSE, Executes}, {1, TRUE, FALSE, Opens},
      {4, FALSE, TRUE, Executes},  {4, TRUE, TRUE, Ignored},
      {5, FALSE, TRUE, Ignored},   {5, TRUE, TRUE, Opens},
      {1, FALSE, TRUE, Executes},  {1, TRUE, TRUE, Opens},
  };
  int nId = 200;
  // Each row gets a new id, 201 to 212, so a command left over from an earlier row cannot be
  // counted for this one.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "enabled " << c.nEnabled << " arrow " << c.bArrow
                                    << " menu " << c.bMenu);
    // Drops the previous row's control. Its popup bar lives on through the fixture's reference.
    bed.pBar->GetControls()->RemoveAll();
    bed.pBar->m_barType = c.bMenu ? xtpBarTypePopup : xtpBarTypeNormal;
    CTestPopupBar* pPopupBar = nullptr;
    CXTPControlPopup* pSplit = AddPopup(xtpControlSplitButtonPopup, ++nId, 10, &pPopupBar);
    pSplit->SetEnabled(c.nEnabled);
    bed.site.Clear();
    // The control spans 10 to 70, so x = 68 lies two pixels inside its right edge, on the arrow,
    // and x = 20 lies on the command part.
    CPoint pt(c.bArrow ? 68 : 20, 10);
    POINT ptScreen = bed.ScreenPoint(pt.x, pt.y);
    ::SetCursorPos(ptScreen.x, ptScreen.y);
    PumpTestMessages();
    // A toolbar's command part runs the press loop, which this release ends.
    if (!c.bMenu && !c.bArrow) ::PostMessageW(bed.pBar->GetSafeHwnd(), WM_LBUTTONUP, 0, 0);
    pSplit->OnClick(FALSE, pt);
    // The rows on a popup bar post no release, so this call supplies it. On a toolbar the press
    // loop has already seen one, and the count of exactly one command shows that this second
    // release does not run the control again.
    pSplit->OnLButtonUp(pt);
    PumpTestMessages();
    EXPECT_EQ(Executed(nId), c.outcome == Executes ? 1 : 0);
    EXPECT_EQ(pPopupBar->m_popups.size(), c.outcome == Opens ? 1u : 0u);
    EXPECT_EQ(pSplit->IsPopupOpen(), c.outcome == Opens);
    // Ends tracking so that the next row starts with nothing open, and shows that leaving tracking
    // also closes the popup.
    bed.pBar->SetTrackingMode(FALSE, TRUE, FALSE);
    EXPECT_FALSE(pSplit->IsPopupOpen());
  }
  bed.pBar->m_barType = xtpBarTypeNormal;
}

TEST_F(ControlPopupTest, ByKeyboardTheSplitButtonOpensOnlyWhenJustItsArrowIsEnabled) {
  CTestPopupBar* pPopupBar = nullptr;
  CXTPControlPopup* pSplit = AddPopup(xtpControlSplitButtonPopup, 300, 0, &pPopupBar);
  pSplit->SetEnabled(5);
  pSplit->OnClick(TRUE);
  EXPECT_EQ(pPopupBar->m_popups.size(), 1u);
  EXPECT_EQ(Executed(300), 0);
  bed.pBar->SetTrackingMode(FALSE, TRUE, FALSE);
  pSplit->SetEnabled(TRUE);
  pSplit->OnClick(TRUE);
  // The count is still the one from the first click: with both parts enabled the keyboard runs the
  // command and opens nothing.
  EXPECT_EQ(pPopupBar->m_popups.size(), 1u);
  EXPECT_EQ(Executed(300), 1);
}

TEST_F(ControlPopupTest, TheMouseMarksThePartItIsOver) {
  CXTPControlPopup* pSplit = AddPopup(xtpControlSplitButtonPopup, 310, 0, nullptr);
  // The control is marked as selected by hand, so the moves below only have to decide which part
  // is meant.
  pSplit->m_bSelected = 1;
  pSplit->OnMouseMove(CPoint(10, 10));
  // The parts carry the same numbers as in the enabled state: 4 for the command, 5 for the arrow.
  // With a width of 60, x = 10 gives 4 and x = 55 gives 5.
  EXPECT_EQ(pSplit->GetSelected(), 4);
  pSplit->OnMouseMove(CPoint(55, 10));
  EXPECT_EQ(pSplit->GetSelected(), 5);
}

TEST_F(ControlPopupTest, HoverOpensASubMenuButNotAToolbarDropDown) {
  CTestPopupBar* pDropBar = nullptr;
  CXTPControlPopup* pDrop = AddPopup(xtpControlButtonPopup, 320, 0, &pDropBar);
  pDrop->OnMouseHover();
  EXPECT_TRUE(pDropBar->m_popups.empty());
  EXPECT_FALSE(pDrop->IsPopupOpen());

  // The same control on a popup bar (a menu) opens its sub-menu.
  bed.pBar->m_barPosition = xtpBarPopup;
  pDrop->OnMouseHover();
  EXPECT_EQ(pDropBar->m_popups.size(), 1u);
  EXPECT_TRUE(pDrop->IsPopupOpen());
  // The sub-menu is closed while the bar still counts as a popup, and only then does the bar get
  // its old position back.
  bed.pBar->SetOpenPopup(-1);
  bed.pBar->m_barPosition = xtpBarTop;
}

TEST_F(ControlPopupTest, AClickOnAnOpenDropDownClosesIt) {
  CTestPopupBar* pPopupBar = nullptr;
  CXTPControlPopup* pDrop = AddPopup(xtpControlButtonPopup, 330, 0, &pPopupBar);
  pDrop->OnClick(FALSE, CPoint(10, 10));
  ASSERT_TRUE(pDrop->IsPopupOpen());
  EXPECT_EQ(bed.pBar->GetOpenPopup(), pDrop->GetIndex());
  EXPECT_EQ(pPopupBar->GetTrackingMode(), xtpTrackingPopup);
  pDrop->OnClick(FALSE, CPoint(10, 10));
  EXPECT_FALSE(pDrop->IsPopupOpen());
  // An index of -1 means that no popup is open. The bar must forget the index and leave tracking
  // as well, or it would go on acting as if a menu were down.
  EXPECT_EQ(bed.pBar->GetOpenPopup(), -1);
  EXPECT_EQ(pPopupBar->GetTrackingMode(), xtpTrackingNone);
  EXPECT_FALSE(bed.pBar->IsTrackingMode());
}

TEST_F(ControlPopupTest, APopupBarThatFailsToShowLeavesTheControlClosed) {
  CTestPopupBar* pPopupBar = nullptr;
  CXTPControlPopup* pDrop = AddPopup(xtpControlPopup, 340, 0, &pPopupBar);
  pPopupBar->m_bShows = FALSE;
  pDrop->OnClick(FALSE, CPoint(10, 10));
  // The popup bar was asked exactly once. Its refusal has to undo the opening, so neither the
  // control nor the bar's open index may claim a popup.
  EXPECT_EQ(pPopupBar->m_popups.size(), 1u);
  EXPECT_FALSE(pDrop->IsPopupOpen());
  EXPECT_EQ(bed.pBar->GetOpenPopup(), -1);
}

TEST_F(ControlPopupTest, WithAMenuOpenSelectingTheNextTitleOpensItsMenu) {
  CTestPopupBar* pFirstBar = nullptr;
  CTestPopupBar* pSecondBar = nullptr;
  CXTPControlPopup* pFirst = AddPopup(xtpControlPopup, 350, 0, &pFirstBar);
  CXTPControlPopup* pSecond = AddPopup(xtpControlPopup, 351, 60, &pSecondBar);
  // No menu open: the selection only moves.
  bed.pBar->SetTrackingMode(xtpTrackingKeyboard, FALSE, TRUE);
  bed.pBar->SetSelected(pSecond->GetIndex(), xtpSelectKeyboardNext);
  EXPECT_TRUE(pSecondBar->m_popups.empty());
  // Leaves keyboard tracking, so that the second half depends only on the menu opened next.
  bed.pBar->SetTrackingMode(FALSE, TRUE, FALSE);

  ASSERT_TRUE(bed.pBar->SetOpenPopup(pFirst->GetIndex(), TRUE));
  EXPECT_TRUE(pFirst->IsPopupOpen());
  bed.pBar->SetSelected(pSecond->GetIndex(), xtpSelectKeyboardNext);
  EXPECT_FALSE(pFirst->IsPopupOpen());
  EXPECT_TRUE(pSecond->IsPopupOpen());
  EXPECT_EQ(bed.pBar->GetOpenPopup(), pSecond->GetIndex());
  ASSERT_EQ(pSecondBar->m_popups.size(), 1u);
  // The flag is handed on from the selection: a title reached with the keyboard opens its menu in
  // keyboard mode.
  EXPECT_TRUE(pSecondBar->m_popups[0].bKeyboard);
}

TEST_F(ControlPopupTest, DoubleClickOnATitleRunsTheMenusDefaultItem) {
  CTestPopupBar* pPopupBar = nullptr;
  CXTPControlPopup* pTitle = AddPopup(xtpControlPopup, 360, 0, &pPopupBar);
  pPopupBar->GetControls()->Add(xtpControlButton, 361);
  CXTPControl* pDefault = pPopupBar->GetControls()->Add(xtpControlButton, 362);
  // The default is the second item, so running simply the first one would fail the checks below.
  pDefault->SetDefaultItem(TRUE);
  // A real double-click starts with a press that opens the menu, so the press goes through the bar
  // first.
  bed.pBar->OnLButtonDown(0, CPoint(10, 10));
  ASSERT_TRUE(pTitle->IsPopupOpen());
  EXPECT_TRUE(pTitle->OnLButtonDblClk(CPoint(10, 10)));
  EXPECT_EQ(Executed(362), 1);
  EXPECT_EQ(Executed(361), 0);
  // Without a default item nothing runs.
  pDefault->SetDefaultItem(FALSE);
  // The menu may or may not be open after the default item ran. It is pressed only when closed,
  // because a press on an open one could close it.
  if (!pTitle->IsPopupOpen()) bed.pBar->OnLButtonDown(0, CPoint(10, 10));
  EXPECT_FALSE(pTitle->OnLButtonDblClk(CPoint(10, 10)));
  EXPECT_EQ(Executed(362), 1);
}

TEST_F(ControlPopupTest, CopyWithoutRecursionSharesTheBarWhichSurvivesOneOwner) {
  CTestPopupBar* pPopupBar = nullptr;
  CXTPControlPopup* pSource = AddPopup(xtpControlPopup, 370, 0, &pPopupBar);
  pPopupBar->GetControls()->Add(xtpControlButton, 371);
  CXTPControl* pClone = pSource->Clone(FALSE);
  ASSERT_NE(pClone, nullptr);
  EXPECT_STREQ(pClone->GetRuntimeClass()->m_lpszClassName, "CXTPControlPopup");
  EXPECT_EQ(pClone->GetCommandBar(), pPopupBar);
  EXPECT_TRUE(pClone->IsEqual(pSource));
  // Destroys the source and with it the source's reference to the shared bar.
  bed.pBar->GetControls()->RemoveAll();
  // The test's own reference, the clone's; the source's is gone.
  EXPECT_EQ(pPopupBar->m_dwRef, 2);
  EXPECT_EQ(pPopupBar->GetControlCount(), 1);
  pClone->InternalRelease();
  EXPECT_EQ(pPopupBar->m_dwRef, 1);
}

TEST_F(ControlPopupTest, RecursiveCopyClonesTheBar) {
  CTestPopupBar* pPopupBar = nullptr;
  CXTPControlPopup* pSource = AddPopup(xtpControlPopup, 380, 0, &pPopupBar);
  pPopupBar->GetControls()->Add(xtpControlButton, 381);
  CXTPControl* pClone = pSource->Clone(TRUE);
  ASSERT_NE(pClone->GetCommandBar(), nullptr);
  EXPECT_NE(pClone->GetCommandBar(), pPopupBar);
  // The copied bar belongs to the clone alone, so releasing the clone at the end leaves nothing
  // for the test to release.
  EXPECT_EQ(pClone->GetCommandBar()->m_dwRef, 1);
  EXPECT_TRUE(pClone->IsEqual(pSource));
  pClone->InternalRelease();
}

TEST_F(ControlPopupTest, MenuBarCaptionsAreUpperCaseWhenTheManagerSaysSo) {
  CXTPControlPopup* pTitle = AddPopup(xtpControlPopup, 390, 0, nullptr);
  pTitle->SetCaption(L"&File");
  bed.pCommandBars->m_bUpperCaseMenus = TRUE;
  EXPECT_STREQ(pTitle->GetCaption(), L"&File");  // a toolbar
  bed.pBar->m_barType = xtpBarTypeMenuBar;
  EXPECT_STREQ(pTitle->GetCaption(), L"&FILE");
  // The stored text keeps its case. The upper case is made on each read, so switching the option
  // off brings back the original caption.
  EXPECT_STREQ(pTitle->m_strCaption, L"&File");
  bed.pCommandBars->m_bUpperCaseMenus = FALSE;
  EXPECT_STREQ(pTitle->GetCaption(), L"&File");
  bed.pBar->m_barType = xtpBarTypeNormal;
}

TEST_F(ControlPopupTest, AMenuCannotBeDroppedIntoItself) {
  CTestPopupBar* pOuterBar = nullptr;
  CXTPControlPopup* pOuter = AddPopup(xtpControlPopup, 400, 0, &pOuterBar);
  CXTPControlPopup* pInner = CXTPControlPopup::CreatePopupControl();
  // The nesting is now pOuter, pOuterBar, pInner, pInnerBar. ContainsPopup follows it downwards
  // only.
  pOuterBar->GetControls()->AddControl(pInner, 401);
  auto* pInnerBar = new CTestPopupBar;
  bars.push_back(pInnerBar);
  pInner->SetCommandBar(pInnerBar);

  EXPECT_TRUE(pOuter->ContainsPopup(pInner));
  EXPECT_FALSE(pInner->ContainsPopup(pOuter));
  int nEffect = DROPEFFECT_MOVE;
  // Dropping a popup on the bar it opens would make the menu its own descendant, so that target is
  // refused.
  EXPECT_FALSE(pOuter->CanDropOnBar(pOuterBar, CPoint(), nEffect));
  EXPECT_TRUE(pOuter->CanDropOnBar(bed.pBar, CPoint(), nEffect));
  EXPECT_TRUE(pOuter->CanDropOnBar(nullptr, CPoint(), nEffect));

  // Dragged over itself the open popup closes instead of opening.
  ASSERT_TRUE(bed.pBar->SetOpenPopup(pOuter->GetIndex()));
  pOuter->OnDraggedOver(pOuter, CPoint(), nEffect);
  EXPECT_FALSE(pOuter->IsPopupOpen());
  EXPECT_EQ(bed.pBar->GetSelected(), -1);
  // Another control dragged over it opens it for the drop.
  CXTPControl* pButton = bed.Add(402, CRect(100, 0, 120, 22));
  pOuter->OnDraggedOver(pButton, CPoint(), nEffect);
  EXPECT_TRUE(pOuter->IsPopupOpen());
}

// In customize mode a click opens a customizable popup and drags the
// control: released at once it stays, released off every bar it goes.
TEST_F(ControlPopupTest, InCustomizeModeAClickOpensAndDragsTheControl) {
  CTestPopupBar* pMenuBar = nullptr;
  CXTPControlPopup* pMenu = AddPopup(xtpControlPopup, 430, 0, &pMenuBar);
  CTestPopupBar* pFixedBar = nullptr;
  CXTPControlPopup* pFixed = AddPopup(xtpControlButtonPopup, 431, 60, &pFixedBar);
  pFixedBar->m_bCustomizable = FALSE;
  bed.pCommandBars->SetCustomizeMode(TRUE);
  HWND hSite = bed.site.GetSafeHwnd();

  ::PostMessageW(hSite, WM_LBUTTONUP, 0, 0);
  // The release is already queued when the click starts the drag, so the drag ends where it began
  // and the control stays on its bar.
  pMenu->OnClick(FALSE, CPoint(30, 10));
  EXPECT_TRUE(pMenu->IsPopupOpen());
  EXPECT_EQ(bed.pCommandBars->GetDragControl(), pMenu);

  // A popup bar that is not customizable stays closed; the press still
  // drags, and the other control's open popup closes.
  ::PostMessageW(hSite, WM_LBUTTONUP, 0, 0);
  pFixed->OnClick(FALSE, CPoint(90, 10));
  EXPECT_FALSE(pFixed->IsPopupOpen());
  EXPECT_FALSE(pMenu->IsPopupOpen());
  EXPECT_EQ(bed.pCommandBars->GetDragControl(), pFixed);

  // Leaving the bar drops the bar's reference. Without this extra one, GetParent below would read
  // a destroyed control.
  pFixed->InternalAddRef();
  // A point far from every bar. Each coordinate fits a signed 16-bit value, so it survives being
  // packed by MAKELPARAM.
  POINT ptFar = {-3000, -3000};
  ::PostMessageW(hSite, WM_MOUSEMOVE, 0, MAKELPARAM(ptFar.x, ptFar.y));
  pFixed->OnClick(FALSE, CPoint(90, 10));
  EXPECT_EQ(pFixed->GetParent(), nullptr);
  EXPECT_EQ(bed.pBar->GetControlCount(), 1);
  pFixed->InternalRelease();
  bed.pCommandBars->SetCustomizeMode(FALSE);
}

TEST_F(ControlPopupTest, AddTakesThePopupBarTheSiteGives) {
  CXTPPopupBar* pGiven = nullptr;
  bed.site.answers[XTPWM_COMMANDBARS_CREATEBAR] = 1;
  // The handler captures locals by reference, so it is removed at the end of the test, before they
  // go out of scope.
  bed.site.onMessage = [&](const CCommandBarsTestSite::Message& m) {
    if (m.message != XTPWM_COMMANDBARS_CREATEBAR) return;
    auto* pCs = reinterpret_cast<XTP_COMMANDBARS_CREATEBAR*>(m.lParam);
    EXPECT_TRUE(pCs->bPopup);
    EXPECT_EQ(pCs->nID, 420u);
    pGiven = CXTPPopupBar::CreatePopupBar(bed.pCommandBars);
    pCs->pCommandBar = pGiven;
  };
  CXTPControl* pPopup = bed.pBar->GetControls()->Add(xtpControlPopup, 420);
  ASSERT_NE(pGiven, nullptr);
  EXPECT_EQ(pPopup->GetCommandBar(), pGiven);
  // The control takes over the reference the handler created and adds none, so the test must not
  // release this bar.
  EXPECT_EQ(pGiven->m_dwRef, 1);
  // An id below 1 does not ask the site.
  pGiven = nullptr;
  CXTPControl* pNoId = bed.pBar->GetControls()->Add(xtpControlSplitButtonPopup, 0);
  EXPECT_EQ(pGiven, nullptr);
  // Without the site's help the control still gets a popup bar, so callers can rely on one being
  // there.
  ASSERT_NE(pNoId->GetCommandBar(), nullptr);
  bed.site.onMessage = nullptr;
}

}  // namespace
