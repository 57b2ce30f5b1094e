// The markup ribbon looks: which part each tab state, grouped control and
// header draws (recorded, not read from pixels), their metrics, and a
// ribbon drawn in both looks into a DIB.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "xtp/base/XTPWinThemeWrapper.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/ribbon/XTPRibbonMarkupTheme.h"
#include "xtp/ribbon/XTPRibbonOffice2013Theme.h"
#include "xtp/ribbon/XTPRibbonTab.h"
#include "xtp/ribbon/XTPRibbonTabPopupToolBar.h"
#include "xtp/themes/XTPCommandBarsModernUITheme.h"
#include "xtp/markup/XTPMarkupContext.h"
#include "xtp/ribbon/XTPRibbonThemeOffice2007System.h"
#include "xtp/ribbon/tests/RibbonTesting.h"
#include "xtp/tabmanager/XTPTabPaintManager.h"
#include "xtp/tabmanager/XTPTabPaintManagerColorSet.h"
#include "xtp/themes/tests/OneColourTheme.h"
#include "xtp/commandbars/XTPCommandBarsFrameHook.h"
#include "xtp/themes/XTPFrameThemeOffice2007System.h"
#include "xtp/commandbars/tests/XTPTestPaintManager.h"
#include "xtp/common/XTPImageManager.h"
#include "xtp/markup/XTPMarkupTextBlock.h"
#include "xtp/markup/XTPMarkupUIElement.h"
#include "xtp/markup/XTPMarkupValues.h"
#include "xtp/ribbon/XTPRibbonControlSystemButton.h"
#include "xtp/ribbon/XTPRibbonControls.h"
#include "xtp/common/XTPImageManagerImageHandle.h"
#include "xtp/commandbars/XTPControlPopup.h"
#include "xtp/markup/XTPMarkupBrush.h"
#include "xtp/markup/XTPMarkupTextElement.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/TestImages.h"

namespace {

// A horizontal docked layout that the bar keeps, so that tabs and groups have their rectangles
// when a test draws them.
constexpr DWORD kCommit = LM_COMMIT | LM_HORZDOCK;

// The Office 2007 system look, recording the table parts it draws.
class CPartRecordingTheme : public CXTPRibbonThemeOffice2007System {
 public:
  using CXTPRibbonThemeOffice2007System::CXTPRibbonThemeOffice2007System;
  // The number is noted before the base class draws, so the list holds the parts in drawing order
  // while the picture stays that of the plain look.
  void DrawPart(CDC* pDC, int nPart, CRect rc) override {
    parts.push_back(nPart);
    CXTPRibbonThemeOffice2007System::DrawPart(pDC, nPart, rc);
  }
  // Grows with every draw. Tests clear it before the call they want to examine.
  std::vector<int> parts;
};

// Puts a look in place of the bar's ribbon painter for the life of the
// object.
template <class TLook>
class LookScope {
 public:
  // The look is fully measured before it is installed. The previous painter is only remembered as
  // a pointer, not released, because the destructor puts it back.
  explicit LookScope(CXTPRibbonBar* pRibbon) : m_pPaintManager(pRibbon->GetPaintManager()) {
    m_pPrevious = m_pPaintManager->GetRibbonPaintManager();
    pLook = new TLook(m_pPaintManager);
    pLook->RefreshMetrics();
    m_pPaintManager->m_pRibbonPaintManager = pLook;
  }
  // The old painter returns first, so the paint manager never points at a released look. Declare
  // the scope after the test bed: it is then destroyed first, while the paint manager still
  // exists.
  ~LookScope() {
    m_pPaintManager->m_pRibbonPaintManager = m_pPrevious;
    pLook->InternalRelease();
  }
  // A copy would restore the painter and release the same look a second time.
  LookScope(const LookScope&) = delete;
  LookScope& operator=(const LookScope&) = delete;
  TLook* pLook;

 private:
  CXTPPaintManager* m_pPaintManager;
  CXTPRibbonPaintManager* m_pPrevious;
};

}  // namespace

TEST(RibbonMarkupTheme, TheSystemLookIsTheRibbonPainterEveryThemeGets) {
  XTPRegisterRibbonCreators();
  // The lookup answers a creator function, which is then called with the same theme number. The
  // caller owns the theme and releases it at the end.
  CXTPPaintManager* pTheme = XTPFindThemeCreator(xtpThemeOfficeXP)(xtpThemeOfficeXP);
  auto* pRibbon = dynamic_cast<CXTPRibbonThemeOffice2007System*>(pTheme->GetRibbonPaintManager());
  ASSERT_NE(pRibbon, nullptr);
  // Its parts come from the archive in the program's resources.
  EXPECT_TRUE(pRibbon->IsPartsLoaded());
  for (int i = 0; i < xtpRibbonPartCount; ++i)
    EXPECT_TRUE(pRibbon->GetPart(i)->HasElement()) << i;
  // The group and system menu parts are held as pointers, so each is tested for null before it is
  // asked for its element.
  for (auto* pPart : pRibbon->m_pGroupParts) EXPECT_TRUE(pPart && pPart->HasElement());
  for (auto* pPart : pRibbon->m_pSystemMenuParts) EXPECT_TRUE(pPart && pPart->HasElement());
  EXPECT_TRUE(pRibbon->m_partSystemPopupEntry.HasElement());
  pTheme->InternalRelease();
  // The registration at the top is shared by the whole process. The plain painters are put back
  // here for the tests that run afterwards.
  XTPRegisterRibbonPainterOps(&kPlainRibbonPainterOpsForTests);
}

TEST(RibbonMarkupTheme, EachLookParsesTheSystemPopupPartsInTheContextItsThemeGives) {
  XTPRegisterRibbonCreators();
  // One theme has a markup context of its own and the other has none, which covers both ways the
  // popup parts can get theirs.
  for (int nTheme : {xtpThemeOffice2013, xtpThemeOfficeXP}) {
    SCOPED_TRACE(nTheme);
    CXTPPaintManager* pTheme = XTPFindThemeCreator(nTheme)(nTheme);
    pTheme->RefreshMetrics();  // as installing a theme does
    auto* pRibbon = dynamic_cast<CXTPRibbonMarkupTheme*>(pTheme->GetRibbonPaintManager());
    ASSERT_NE(pRibbon, nullptr);
    ASSERT_TRUE(pRibbon->IsPartsLoaded());
    ASSERT_TRUE(pRibbon->m_partSystemPopupEntry.HasElement());
    ASSERT_TRUE(pRibbon->GetPart(0)->HasElement());
    // The Office 2013 command-bar theme's own context; the system look,
    // on a theme without one, its painter's.
    auto* pModern = dynamic_cast<CXTPCommandBarsModernUITheme*>(pTheme);
    // The popup parts should follow the command-bar theme when it offers a context and otherwise
    // the ribbon painter, the same rule the expectations below check by comparing pointers.
    CXTPMarkupContext* pPopupContext =
        pModern ? pModern->GetMarkupContext() : pRibbon->GetMarkupContext();
    // Guards the choice above: if the cast failed for Office 2013 or succeeded for the system
    // look, the loop would compare against the wrong context.
    EXPECT_EQ(nTheme == xtpThemeOffice2013, pModern != nullptr);
    for (CXTPMarkupThemePart* pPart :
         {&pRibbon->m_partSystemPopupEntry, &pRibbon->m_partSystemPopupButtonNormal,
          &pRibbon->m_partSystemPopupButtonSelected})
      EXPECT_EQ(pPart->GetElement()->GetMarkupContext(), pPopupContext);
    // The tab, group and system menu parts stay in the painter's context.
    EXPECT_EQ(pRibbon->GetPart(0)->GetElement()->GetMarkupContext(), pRibbon->GetMarkupContext());
    EXPECT_EQ(pRibbon->m_pGroupParts[0]->GetElement()->GetMarkupContext(),
              pRibbon->GetMarkupContext());
    pTheme->InternalRelease();
  }
  XTPRegisterRibbonPainterOps(&kPlainRibbonPainterOpsForTests);
}

TEST(RibbonMarkupTheme, AMinimisedRibbonsTabLooksSelectedWhileItsRealPopupTracks) {
  RibbonTestBed bed;
  bed.AddTab(L"Home");
  CXTPRibbonTab* pTab = bed.AddTab(L"Format");
  bed.AddGroup(pTab, L"Font", 100, 2);
  CXTPRibbonBar* pRibbon = bed.pRibbon;
  pRibbon->CalcDockingLayout(600, kCommit);
  LookScope<CPartRecordingTheme> look(pRibbon);
  CXTPRibbonControlTab* pStrip = pRibbon->GetControlTab();
  pStrip->SetSelectedItem(pTab);
  // Minimising changes what counts as selected: the strip still has its selected tab, but it
  // should look selected only while the popup with the groups is open.
  pRibbon->SetRibbonMinimized(TRUE);
  pRibbon->CalcDockingLayout(600, kCommit);
  // Draws the tab alone and answers the parts of that one call. The small bitmap merely supplies a
  // device context; its pixels are not read.
  const auto PartsDrawn = [&]() {
    look.pLook->parts.clear();
    zel::testing::DibTarget target(100, 40);
    look.pLook->DrawTab(CDC::FromHandle(target.dc()), pTab);
    return look.pLook->parts;
  };
  // Colour 0 is a plain tab and 4 a red context tab, so both the plain and the coloured selected
  // part are checked with a real popup window.
  for (int nColor : {0, 4}) {
    SCOPED_TRACE(nColor);
    pTab->SetContextColor(nColor);
    pStrip->SetSelectedItem(pTab);
    EXPECT_TRUE(PartsDrawn().empty()) << "minimised, nothing open";
    pStrip->ShowPopupBar(FALSE);
    auto* pPopup = dynamic_cast<CXTPRibbonTabPopupToolBar*>(pStrip->GetCommandBar());
    ASSERT_NE(pPopup, nullptr);
    // Both conditions are needed before the drawing is checked: the popup must exist as a window
    // and be in tracking mode, otherwise the tab would rightly draw nothing.
    ASSERT_TRUE(pPopup->GetSafeHwnd() && pPopup->IsTrackingMode());
    ASSERT_TRUE(pStrip->IsPopupOpen());
    // Selected, never hot, while the groups' popup tracks: 13 plain, 38 red.
    pStrip->m_pHighlighted = pTab;
    EXPECT_EQ(PartsDrawn(), std::vector<int>{nColor == 4 ? 38 : 13});
    // Without this reset the tab would still be hot after the popup closes and would draw part 12,
    // so the check for an empty list at the end of the round would fail.
    pStrip->m_pHighlighted = nullptr;
    pRibbon->SetTrackingMode(FALSE);
    // Messages posted while the popup closes are handled here, before the strip is asked whether
    // it is still open.
    PumpTestMessages();
    EXPECT_FALSE(pStrip->IsPopupOpen());
    EXPECT_TRUE(PartsDrawn().empty()) << "closed again";
  }
  pRibbon->SetRibbonMinimized(FALSE);
}

TEST(RibbonMarkupTheme, TabStatesChooseTheirParts) {
  RibbonTestBed bed;
  CXTPRibbonTab* pHome = bed.AddTab(L"Home");
  CXTPRibbonTab* pTab = bed.AddTab(L"Format");
  bed.AddGroup(pHome, L"Clipboard", 100, 2);
  CXTPRibbonBar* pRibbon = bed.pRibbon;
  pRibbon->CalcDockingLayout(600, kCommit);
  LookScope<CPartRecordingTheme> look(pRibbon);
  CXTPRibbonControlTab* pStrip = pRibbon->GetControlTab();
  // Putting this index into the bar's m_nSelected makes the strip the bar's selected control, the
  // state called bStripSelected in the table.
  const int nStripIndex = pStrip->GetIndex();

  // Each row describes the complete state of one tab and the single part expected for it. The bits
  // are written straight into the objects, so combinations need no mouse or keyboard input.
  struct Case {
    int nColor;
    bool bSelected, bFocused, bHot, bMinimized, bStripSelected, bPopupTracking;
    int nPart;  // -1: nothing drawn
  };
  // For a selected tab the focused part follows the plain one and the hot part comes next: 13, 14,
  // 15 without colour and 38, 39, 40 for red. Colour 9 has no parts of its own and falls back to
  // 13. An unselected tab draws 12 when hot, whatever its colour, and nothing otherwise.
  const Case cases[] = {
      {4, true, true, false, false, false, false, 39},  // "RibbonTabSelectedFocusedRed.xaml"
      {4, true, false, true, false, false, false, 40},
      {4, true, false, false, false, false, false, 38},
      {1, true, true, false, false, false, false, 24},
      {2, true, false, false, false, false, false, 41},
      {7, true, false, true, false, false, false, 34},
      {0, true, true, false, false, false, false, 14},
      {0, true, false, true, false, false, false, 15},
      {0, true, false, false, false, false, false, 13},
      {9, true, false, false, false, false, false, 13},
      {0, false, false, true, false, false, false, 12},
      {4, false, false, true, false, false, false, 12},
      {0, false, false, false, false, false, false, -1},
      {4, false, false, false, false, false, false, -1},
      // Minimised: selected only while the groups popup is open and tracking.
      {4, true, false, true, true, false, true, 38},
      {0, true, true, false, true, false, true, 13},
      {0, true, true, false, true, true, false, 12},
      {0, true, false, false, true, true, false, -1},
      {0, true, false, true, true, false, false, 12},
      {4, true, false, false, true, false, false, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "colour " << c.nColor << " selected " << c.bSelected
                                    << " focused " << c.bFocused << " hot " << c.bHot
                                    << " minimised " << c.bMinimized << " strip selected "
                                    << c.bStripSelected << " tracking " << c.bPopupTracking);
    pTab->SetContextColor(c.nColor);
    // Selecting Home is how the tested tab becomes unselected, since the strip has one selected
    // item.
    pStrip->SetSelectedItem(c.bSelected ? pTab : pHome);
    pStrip->m_pHighlighted = c.bHot ? pTab : nullptr;
    pStrip->m_bFocused = c.bFocused;
    pRibbon->m_bMinimized = c.bMinimized;
    pRibbon->m_nSelected = c.bStripSelected ? nStripIndex : -1;
    // The strip's real popup pointer is kept, because the tracking cases overwrite it with the
    // ribbon bar.
    CXTPCommandBar* pPopup = pStrip->m_pCommandBar;
    pStrip->m_bPopup = c.bPopupTracking;
    if (c.bPopupTracking) {
      // No popup window is opened here: the bar itself is entered as the strip's popup and marked
      // as tracking, which is enough for the painter to see an open popup.
      pStrip->m_pCommandBar = pRibbon;
      pRibbon->m_bTracking = 1;
    }
    look.pLook->parts.clear();
    zel::testing::DibTarget target(100, 40);
    look.pLook->DrawTab(CDC::FromHandle(target.dc()), pTab);
    // The pointer and both flags are put back before the result is compared, so the next case
    // starts without an open popup and the strip does not keep the bar as its own.
    pStrip->m_pCommandBar = pPopup;
    pStrip->m_bPopup = FALSE;
    pRibbon->m_bTracking = 0;
    // Comparing whole lists also catches a tab that draws two parts, such as a hot one over a
    // selected one.
    EXPECT_EQ(look.pLook->parts, c.nPart < 0 ? std::vector<int>{} : std::vector<int>{c.nPart});
  }
  pRibbon->m_bMinimized = FALSE;
  pRibbon->m_nSelected = -1;
  pStrip->m_bFocused = FALSE;
  EXPECT_STREQ(CXTPRibbonMarkupTheme::GetPartFileName(39), L"RibbonTabSelectedFocusedRed.xaml");
  EXPECT_STREQ(CXTPRibbonMarkupTheme::GetPartFileName(14), L"RibbonTabSelectedFocused.xaml");
}

TEST(RibbonMarkupTheme, ContextHeadersDrawThePartOfTheirColour) {
  // Indexed by context colour; -1 means no header part. Colour 4 gives 21, whose file is the red
  // one, and the parts do not follow the order of the colours.
  const int headers[8] = {-1, 16, 22, 18, 21, 20, 17, 19};
  for (int nColor = 0; nColor < 8; ++nColor)
    EXPECT_EQ(CXTPRibbonMarkupTheme::GetContextHeaderPart(nColor), headers[nColor]) << nColor;
  // 8 is the first colour past the table and must answer -1 instead of a neighbouring part.
  EXPECT_EQ(CXTPRibbonMarkupTheme::GetContextHeaderPart(8), -1);
  EXPECT_STREQ(CXTPRibbonMarkupTheme::GetPartFileName(21), L"RibbonContextTabRed.xaml");
}

TEST(RibbonMarkupTheme, GroupedControlsDrawLeftEntryRightOrLeftRightAlone) {
  RibbonTestBed bed;
  CXTPRibbonTab* pTab = bed.AddTab(L"Home");
  CXTPRibbonGroup* pRow = bed.AddGroup(pTab, L"Font", 100, 3);
  CXTPRibbonGroup* pSingle = bed.AddGroup(pTab, L"Size", 200, 1);
  pRow->SetControlsGrouping(TRUE);
  pSingle->SetControlsGrouping(TRUE);
  // The begin-group flag starts a run of joined controls. With only the first control flagged, the
  // three form one run, while the control of the other group is a run by itself.
  pRow->GetAt(0)->SetBeginGroup(TRUE);
  pSingle->GetAt(0)->SetBeginGroup(TRUE);
  bed.pRibbon->CalcDockingLayout(600, kCommit);
  LookScope<CPartRecordingTheme> look(bed.pRibbon);
  zel::testing::DibTarget target(600, 150);
  CDC* pDC = CDC::FromHandle(target.dc());
  for (int i = 0; i < 3; ++i) look.pLook->DrawControlGroupEntry(pDC, pRow->GetAt(i));
  look.pLook->DrawControlGroupEntry(pDC, pSingle->GetAt(0));
  // The row of three gives 6 for its left end, 5 for the middle and 8 for its right end. The
  // single control is both ends at once and gives 7.
  EXPECT_EQ(look.pLook->parts, (std::vector<int>{6, 5, 8, 7}));
  // A selected control, or one of a group without grouping, draws nothing.
  look.pLook->parts.clear();
  pRow->GetAt(1)->m_bSelected = TRUE;
  look.pLook->DrawControlGroupEntry(pDC, pRow->GetAt(1));
  pRow->GetAt(1)->m_bSelected = FALSE;
  // The control still has its begin-group flag, so an empty list here shows that the group's own
  // setting decides.
  pSingle->SetControlsGrouping(FALSE);
  look.pLook->DrawControlGroupEntry(pDC, pSingle->GetAt(0));
  EXPECT_TRUE(look.pLook->parts.empty());
}

TEST(RibbonMarkupTheme, OptionButtonIsAlways15By14) {
  RibbonTestBed bed;
  CXTPRibbonGroup* pGroup = bed.AddGroup(bed.AddTab(L"Home"), L"Font", 100, 1);
  LookScope<CXTPRibbonThemeOffice2007System> look(bed.pRibbon);
  zel::testing::DibTarget target(60, 40);
  CXTPControl* pOption = pGroup->GetAt(0);
  // The rectangle has exactly the expected size: 25 - 10 = 15 wide and 24 - 10 = 14 high. The two
  // calls below differ only in their last argument, and neither value may change the answer.
  pOption->SetRect(CRect(10, 10, 25, 24));
  EXPECT_EQ(look.pLook->DrawGroupOptionButton(CDC::FromHandle(target.dc()), pOption, FALSE), CSize(15, 14));
  EXPECT_EQ(look.pLook->DrawGroupOptionButton(CDC::FromHandle(target.dc()), pOption, TRUE), CSize(15, 14));
}

TEST(RibbonMarkupTheme, CaptionHeightsOfBothLooks) {
  RibbonTestBed bed;
  bed.AddTab(L"Home");
  CXTPRibbonBar* pRibbon = bed.pRibbon;
  // Read from the system, so the expectations hold for any caption size the machine uses.
  const int nCaption = ::GetSystemMetrics(SM_CYCAPTION);
  {
    LookScope<CXTPRibbonThemeOffice2007System> look(pRibbon);
    pRibbon->m_bShowQuickAccess = TRUE;
    pRibbon->ShowQuickAccessBelow(FALSE);
    // The full caption height is kept only while the quick access controls are shown above the
    // ribbon. Moved below or hidden, they leave it 4 pixels lower: a caption of 23 becomes 19.
    EXPECT_EQ(look.pLook->GetCaptionHeight(pRibbon), nCaption);
    pRibbon->ShowQuickAccessBelow(TRUE);
    EXPECT_EQ(look.pLook->GetCaptionHeight(pRibbon), nCaption - 4);
    pRibbon->ShowQuickAccessBelow(FALSE);
    pRibbon->m_bShowQuickAccess = FALSE;
    EXPECT_EQ(look.pLook->GetCaptionHeight(pRibbon), nCaption - 4);
    pRibbon->m_bShowQuickAccess = TRUE;
  }
  {
    // Without composition (none here) 28, whatever the system caption.
    LookScope<CXTPRibbonOffice2013Theme> look(pRibbon);
    // A null bar must be accepted and give the same height as a real one.
    EXPECT_EQ(look.pLook->GetCaptionHeight(nullptr), 28);
    EXPECT_EQ(look.pLook->GetCaptionHeight(pRibbon), 28);
    // With the frame hook but no composition: still 28.
    pRibbon->EnableFrameTheme(TRUE);
    EXPECT_EQ(look.pLook->GetCaptionHeight(pRibbon), 28);
    pRibbon->EnableFrameTheme(FALSE);
  }
}

TEST(RibbonMarkupTheme, TheSystemLookSwitchesToSegoeUIFromVersion6) {
  const struct {
    DWORD dwMajor;
    bool bSegoe;
  } cases[] = {{5, false}, {6, true}, {10, true}};
  for (const auto& c : cases) {
    OSVERSIONINFOW os = {};
    os.dwOSVersionInfoSize = sizeof(os);
    os.dwPlatformId = VER_PLATFORM_WIN32_NT;
    os.dwMajorVersion = c.dwMajor;
    os.dwMinorVersion = 1;
    // The record has to be in place before the theme and the look are created, because the font is
    // chosen while the look is constructed.
    XTPSetOsVersionRecordForTesting(&os);
    CXTPPaintManager* pTheme = XTPFindThemeCreator(xtpThemeOfficeXP)(xtpThemeOfficeXP);
    // Taken before the look exists: for version 5 the height must stay as it was, and from version
    // 6 on it must become 12.
    const int nHeightBefore = pTheme->m_nFontHeight;
    auto* pLook = new CXTPRibbonThemeOffice2007System(pTheme);
    EXPECT_EQ(pTheme->m_bUseOfficeFont != FALSE, c.bSegoe) << c.dwMajor;
    EXPECT_EQ(pTheme->m_strOfficeFont == L"Segoe UI", c.bSegoe) << c.dwMajor;
    EXPECT_EQ(pTheme->m_nFontHeight, c.bSegoe ? 12 : nHeightBefore) << c.dwMajor;
    // The font checks above run before this call and so test the constructor alone. The icon
    // settings below are checked after the refresh and must be the same for every version.
    pLook->RefreshMetrics();
    EXPECT_FALSE(pTheme->m_bEnableFadedIcons);
    EXPECT_TRUE(pTheme->m_bUseDisabledIcons);
    EXPECT_FALSE(pTheme->m_bEnableIconsShadow);
    // The look was built on the theme, so it is released first.
    pLook->InternalRelease();
    pTheme->InternalRelease();
  }
  // The version record outlives the loop as process-wide state, so the test's own is taken away
  // before other tests ask for the version.
  XTPSetOsVersionRecordForTesting(nullptr);
}

TEST(RibbonMarkupTheme, ARibbonDrawsInBothLooks) {
  RibbonTestBed bed;
  CXTPRibbonTab* pHome = bed.AddTab(L"Home");
  bed.AddTab(L"Insert");
  bed.AddGroup(pHome, L"Clipboard", 100, 3);
  CXTPRibbonBar* pRibbon = bed.pRibbon;
  pRibbon->SetCurSel(0);
  // bEdge: the flat look's selected tab is white inside a grey edge.
  auto Check = [&](bool bEdge, const char* pszLook) {
    SCOPED_TRACE(pszLook);
    // The layout is repeated for each look because the tab and group rectangles depend on the
    // metrics of the painter in place.
    pRibbon->CalcDockingLayout(600, kCommit);
    zel::testing::DibTarget target(600, 150);
    target.Fill(0xFF000000);
    pRibbon->DrawCommandBar(CDC::FromHandle(target.dc()), CRect(0, 0, 600, 150));
    const CRect rcTab = pHome->GetRect();
    const CRect rcGroups = pRibbon->m_rcGroups;
    // Inside the lambda an ASSERT leaves only the lambda. It keeps the pixel reads below from
    // working on empty rectangles.
    ASSERT_FALSE(rcTab.IsRectEmpty());
    ASSERT_FALSE(rcGroups.IsRectEmpty());
    // Something was drawn over the black, and the selected tab is not the
    // groups area's colour.
    EXPECT_FALSE(target.IsUniform(rcGroups, RGB(0, 0, 0)));
    // The flat look's tab and groups are both white, so its tab can be told apart only at the left
    // edge, at half height. The other look is sampled inside the tab, 3 pixels below its top.
    const COLORREF clrTab = bEdge ? target.Pixel(rcTab.left, rcTab.CenterPoint().y)
                                  : target.Pixel(rcTab.CenterPoint().x, rcTab.top + 3);
    EXPECT_NE(clrTab, RGB(0, 0, 0));
    EXPECT_NE(clrTab, target.Pixel(rcGroups.right - 10, rcGroups.bottom - 6));
  };
  {
    LookScope<CXTPRibbonThemeOffice2007System> look(pRibbon);
    Check(false, "Office 2007 system");
  }
  {
    LookScope<CXTPRibbonOffice2013Theme> look(pRibbon);
    Check(true, "Office 2013");
    EXPECT_EQ(look.pLook->m_clrRibbonFace, RGB(255, 255, 255));
    // Flat: a selected tab opens white into the groups.
    zel::testing::DibTarget target(600, 150);
    pRibbon->DrawCommandBar(CDC::FromHandle(target.dc()), CRect(0, 0, 600, 150));
    const CRect rcTab = pHome->GetRect();
    // Three pixels above the tab's bottom no line may separate it from the groups, so the pixel
    // must be the same white as the ribbon face.
    EXPECT_EQ(target.Pixel(rcTab.CenterPoint().x, rcTab.bottom - 3), RGB(255, 255, 255));
  }
}

TEST(RibbonMarkupTheme, Office2013HeadersHaveAFourPixelAccentOverALightBody) {
  RibbonTestBed bed;
  bed.AddTab(L"Home");
  LookScope<CXTPRibbonOffice2013Theme> look(bed.pRibbon);
  CXTPRibbonTabContextHeaders headers;
  auto* pHeader = new CXTPRibbonTabContextHeader(nullptr);
  pHeader->m_nColor = 4;
  pHeader->m_strCaption = L"Table Tools";
  // The rows divide into the accent, 5 to 8, and the light body, 9 to 29. Row 30 is the first one
  // outside, since the bottom of a rectangle is exclusive, and must keep the black fill.
  pHeader->m_rcHeader = CRect(10, 5, 130, 30);
  headers.Add(pHeader);
  const COLORREF clrAccent = CXTPRibbonOffice2013Theme::GetContextAccentColor(4);
  const COLORREF clrLight = CXTPRibbonOffice2013Theme::GetContextLightColor(4);
  EXPECT_EQ(clrAccent, RGB(226, 101, 102));
  EXPECT_EQ(clrLight, RGB(248, 212, 212));
  for (bool bGdiplus : {true, false}) {
    SCOPED_TRACE(bGdiplus ? "GDI+" : "GDI");
    const ULONG_PTR nToken = look.pLook->m_nGdiplusToken;
    // A token of -1 makes the look draw with plain GDI, so both drawing paths are held to the same
    // picture.
    if (!bGdiplus) look.pLook->m_nGdiplusToken = static_cast<ULONG_PTR>(-1);
    zel::testing::DibTarget target(140, 40);
    target.Fill(0xFF000000);
    look.pLook->DrawContextHeaders(CDC::FromHandle(target.dc()), bed.pRibbon, &headers);
    // The real token goes back straight after the drawing, before the look is released with a
    // value that is not its own.
    look.pLook->m_nGdiplusToken = nToken;
    EXPECT_TRUE(target.IsUniform(CRect(10, 5, 130, 9), clrAccent, 1));
    // GDI+ writes the light body with alpha 254: within one step.
    EXPECT_EQ(target.CountColor(CRect(12, 9, 13, 10), clrLight, 1), 1);
    // Row 29 is the last of the body. Together with row 9 it shows that the light colour reaches
    // from the accent to the bottom edge.
    EXPECT_EQ(target.CountColor(CRect(12, 29, 13, 30), clrLight, 1), 1);
    EXPECT_EQ(target.Pixel(12, 30), RGB(0, 0, 0));
    // The caption is drawn in the text colour of its row.
    EXPECT_GT(target.CountColor(CRect(10, 9, 130, 30), clrLight, 1), 0);
    // With a tolerance of 8 the body alone would count as uniform, so only the caption's text can
    // make this false.
    EXPECT_FALSE(target.IsUniform(CRect(10, 9, 130, 30), clrLight, 8));
  }
}

TEST(RibbonMarkupFrame, BordersAreDrawnThoughTheRibbonDrawsTheCaption) {
  RibbonTestBed bed;
  bed.AddTab(L"Home");
  bed.pRibbon->m_barPosition = xtpBarTop;
  bed.pRibbon->EnableFrameTheme(TRUE);
  CXTPCommandBarsFrameHook* pHook = bed.pCommandBars->GetFrameHook();
  ASSERT_NE(pHook, nullptr);
  auto* pFrame = dynamic_cast<CXTPFrameThemeOffice2007System*>(pHook->GetFramePaintManager());
  ASSERT_NE(pFrame, nullptr) << "the markup system frame is the default";
  CRect rcWindow;
  ::GetWindowRect(bed.site.GetSafeHwnd(), &rcWindow);
  for (BOOL bRibbonShown : {TRUE, FALSE}) {
    SCOPED_TRACE(bRibbonShown ? "the ribbon draws the caption" : "the frame draws the caption");
    // The flag takes effect on the frame through RecalcFrameLayout, so the recalculation has to
    // follow before the caption rectangle or the drawing is examined.
    bed.pRibbon->m_bRibbonBarVisible = bRibbonShown;
    pHook->RecalcFrameLayout();
    EXPECT_EQ(pHook->DrawsOwnCaption() != FALSE, !bRibbonShown);
    // The ribbon's caption lies in the client area; the frame's above it.
    const CRect rcCaption = pFrame->GetCaptionRect(pHook);
    EXPECT_EQ(rcCaption.Height() > 0, !bRibbonShown);
    zel::testing::DibTarget target(rcWindow.Width(), rcWindow.Height());
    // A fill colour the frame is not expected to use: a pixel that still has it was not drawn.
    target.Fill(0xFF0A0B0C);
    pFrame->DrawFrame(CDC::FromHandle(target.dc()), pHook);
    // The left and bottom borders, then the caption only when the frame
    // draws it.
    EXPECT_NE(target.Pixel(0, rcWindow.Height() / 2), RGB(0x0A, 0x0B, 0x0C));
    // The middle of the last row lies in the bottom border, which the frame must draw in both
    // rounds, whoever draws the caption.
    EXPECT_NE(target.Pixel(rcWindow.Width() / 2, rcWindow.Height() - 1), RGB(0x0A, 0x0B, 0x0C));
    if (!bRibbonShown) {
      EXPECT_FALSE(target.IsUniform(rcCaption, RGB(0x0A, 0x0B, 0x0C)));
    }
  }
  bed.pRibbon->m_bRibbonBarVisible = TRUE;
}

TEST(RibbonMarkupTheme, CollapsedGroupIconsSit9Or4PixelsBelowTheTop) {
  RibbonTestBed bed;
  CXTPRibbonGroup* pGroup = bed.AddGroup(bed.AddTab(L"Home"), L"Font", 100, 1);
  CXTPControl* pPopup = pGroup->GetControlGroupPopup();
  ASSERT_NE(pPopup, nullptr);
  ASSERT_EQ(pPopup->m_pRibbonGroup, pGroup);
  HICON hIcon = ::LoadIconW(nullptr, MAKEINTRESOURCEW(32516));
  for (int nSize : {16, 32}) {
    // The shared icon is copied at the wanted size. The ids are 700 plus that size, 716 and 732,
    // so the second loop can pick an icon by its size.
    HICON hSized = static_cast<HICON>(::CopyImage(hIcon, IMAGE_ICON, nSize, nSize, 0));
    CXTPImageManagerImageHandle handle(hSized, FALSE);
    bed.pRibbon->GetImageManager()->SetIcon(handle, static_cast<UINT>(700 + nSize), 0, CSize(nSize, nSize));
  }
  // A paint manager that records the calls made to it, so the icon's place can be read from the
  // call instead of searched for in the pixels.
  auto* pOwner = new CXTPTestPaintManager;
  pOwner->RefreshMetrics();
  auto* pLook = new CXTPRibbonThemeOffice2007System(pOwner);
  pLook->RefreshMetrics();
  zel::testing::DibTarget target(80, 90);
  pPopup->SetRect(CRect(10, 5, 60, 71));
  for (int nSize : {16, 32}) {
    SCOPED_TRACE(nSize);
    pPopup->SetIconId(700 + nSize);
    pOwner->ClearCalls();
    const CSize sz = pLook->DrawGroupPopupButton(CDC::FromHandle(target.dc()), pPopup, TRUE);
    EXPECT_GE(sz.cx, 42);
    const CXTPTestPaintManager::Call* pImage = nullptr;
    // The recorded calls include other drawing, so the image call is picked by name; the last one
    // found is used.
    for (const auto& call : pOwner->m_calls)
      if (call.operation == L"DrawControlImage") pImage = &call;
    ASSERT_NE(pImage, nullptr);
    // The button's top is 5, so the small icon starts at 14 and the large one at 9. The button is
    // centred on x = (10 + 60) / 2 = 35, which puts their left edges at 27 and 19.
    EXPECT_EQ(pImage->rc.top, 5 + (nSize == 16 ? 9 : 4));
    EXPECT_EQ(pImage->rc.left, 35 - nSize / 2);
  }
  pLook->InternalRelease();
  pOwner->InternalRelease();
}

TEST(RibbonMarkupTheme, Office2013HeadersTakeCapitalsWithTheUpperCaseOption) {
  RibbonTestBed bed;
  bed.AddTab(L"Home");
  LookScope<CXTPRibbonOffice2013Theme> look(bed.pRibbon);
  look.pLook->m_nGdiplusToken = static_cast<ULONG_PTR>(-1);  // GDI: text the DC can compare
  CXTPRibbonTabContextHeaders headers;
  auto* pHeader = new CXTPRibbonTabContextHeader(nullptr);
  pHeader->m_nColor = 1;
  pHeader->m_strCaption = L"tools";
  pHeader->m_rcHeader = CRect(0, 0, 120, 26);
  headers.Add(pHeader);
  // Draws the header into a fresh bitmap and answers all 120 * 26 = 3120 pixels, so two captions
  // can be compared as whole pictures.
  auto Draw = [&](BOOL bUpper, LPCWSTR lpszCaption) {
    bed.pCommandBars->m_bUpperCaseMenus = bUpper;
    pHeader->m_strCaption = lpszCaption;
    zel::testing::DibTarget target(120, 26);
    look.pLook->DrawContextHeaders(CDC::FromHandle(target.dc()), bed.pRibbon, &headers);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < 26; ++y)
      for (int x = 0; x < 120; ++x) pixels.push_back(target.Pixel(x, y));
    return pixels;
  };
  // Lower case with the option on must look exactly like capitals with it off. The next check is
  // the counterpart: without the option the two captions differ, so equal pictures are not just
  // two empty ones.
  EXPECT_EQ(Draw(TRUE, L"tools"), Draw(FALSE, L"TOOLS"));
  EXPECT_NE(Draw(FALSE, L"tools"), Draw(FALSE, L"TOOLS"));
  bed.pCommandBars->m_bUpperCaseMenus = FALSE;
}

TEST(RibbonMarkupTheme, SystemButtonDrawsTheRoundPartOfItsStateOrTheCaptionMenu) {
  RibbonTestBed bed;
  bed.AddTab(L"Home");
  CXTPRibbonControlSystemButton* pButton = bed.pRibbon->AddSystemButton();
  ASSERT_NE(pButton, nullptr);
  bed.pRibbon->CalcDockingLayout(600, kCommit);
  LookScope<CPartRecordingTheme> look(bed.pRibbon);
  zel::testing::DibTarget target(100, 60);
  const CRect rc(0, 0, 54, 50);
  // An open menu wins over selection: part 3 is expected with and without bSelected. Only a closed
  // button shows 4 when selected and 2 when idle.
  const struct {
    BOOL bSelected, bPopuped;
    int nPart;
  } cases[] = {{FALSE, FALSE, 2}, {TRUE, FALSE, 4}, {TRUE, TRUE, 3}, {FALSE, TRUE, 3}};
  for (const auto& c : cases) {
    look.pLook->parts.clear();
    pButton->m_bSelected = c.bSelected;
    pButton->m_bPopup = c.bPopuped;
    look.pLook->DrawSystemButton(CDC::FromHandle(target.dc()), pButton, rc);
    EXPECT_EQ(look.pLook->parts, std::vector<int>{c.nPart}) << c.bSelected << c.bPopuped;
  }
  // The caption style draws the system menu part with the caption, without
  // its ampersands.
  pButton->m_bSelected = FALSE;
  pButton->m_bPopup = FALSE;
  pButton->SetStyle(xtpButtonCaption);
  pButton->SetCaption(L"&File");
  look.pLook->parts.clear();
  look.pLook->DrawSystemButton(CDC::FromHandle(target.dc()), pButton, rc);
  // The caption style does not go through DrawPart, so the recorder stays empty and the result is
  // read from the markup element itself.
  EXPECT_TRUE(look.pLook->parts.empty());
  CXTPMarkupThemePart* pMenu = look.pLook->m_pSystemMenuParts[CXTPRibbonMarkupTheme::kSystemMenuNormal];
  ASSERT_TRUE(pMenu && pMenu->HasElement());
  // The drawing leaves the caption in the part's text block. It is found there by its name, and
  // the text is then read back from the block's property.
  auto* pText = MarkupDynamicCast<CXTPMarkupTextBlock>(pMenu->GetElement()->FindName(L"Caption"));
  ASSERT_NE(pText, nullptr);
  auto* pValue = MarkupDynamicCast<CXTPMarkupString>(pText->GetValue(CXTPMarkupTextBlock::m_pTextProperty));
  ASSERT_NE(pValue, nullptr);
  EXPECT_STREQ(static_cast<LPCWSTR>(*pValue), L"File");
}

// The parts are read once: a later load, even without an archive, keeps them.
TEST(RibbonMarkupTheme, ThePartsAreLoadedOnlyOnce) {
  XTPRegisterRibbonCreators();
  CXTPPaintManager* pTheme = XTPFindThemeCreator(xtpThemeOfficeXP)(xtpThemeOfficeXP);
  auto* pRibbon = dynamic_cast<CXTPRibbonThemeOffice2007System*>(pTheme->GetRibbonPaintManager());
  ASSERT_NE(pRibbon, nullptr);
  ASSERT_TRUE(pRibbon->IsPartsLoaded());
  // The part objects' addresses are kept: if the later load built the parts again, the pointers
  // would change even though the contents looked the same.
  CXTPRibbonMarkupThemePartSystemMenu* pMenuPart = pRibbon->m_pSystemMenuParts[0];
  CXTPRibbonMarkupThemePartGroup* pGroupPart = pRibbon->m_pGroupParts[0];
  // Null for both arguments gives the call nothing to read from, so parts that still have their
  // elements afterwards must come from the first load.
  pRibbon->LoadParts(nullptr, nullptr);
  EXPECT_EQ(pRibbon->m_pSystemMenuParts[0], pMenuPart);
  EXPECT_EQ(pRibbon->m_pGroupParts[0], pGroupPart);
  EXPECT_TRUE(pRibbon->GetPart(0)->HasElement());
  EXPECT_TRUE(pRibbon->m_partSystemPopupEntry.HasElement());
  pTheme->InternalRelease();
  XTPRegisterRibbonPainterOps(&kPlainRibbonPainterOpsForTests);
}

namespace {

// Records the states every image is drawn in.
class CImageStateRecorder : public CXTPTestPaintManager {
 public:
  struct States {
    BOOL bSelected, bPressed, bEnabled, bChecked, bPopuped;
  };
  // The state flags are kept in the order they arrive, and the call is passed on so that the base
  // class still records and handles it.
  void DrawControlImage(CDC* pDC, CPoint pt, CSize sz, CXTPImageManagerIcon* pIcon,
                        BOOL bSelected, BOOL bPressed, BOOL bEnabled, BOOL bChecked,
                        BOOL bPopuped, BOOL bToolBarImage) override {
    states.push_back({bSelected, bPressed, bEnabled, bChecked, bPopuped});
    CXTPTestPaintManager::DrawControlImage(pDC, pt, sz, pIcon, bSelected, bPressed, bEnabled,
                                           bChecked, bPopuped, bToolBarImage);
  }
  std::vector<States> states;
};

// Every pixel has the same colour and full opacity, so one pixel tells which icon was drawn. Bytes
// go in blue, green, red order: RGB(200, 0, 0) becomes {0, 0, 200, 255}. The caller destroys the
// icon.
HICON SolidIcon(int nSize, COLORREF clr) {
  return zel::testing::MakeIcon(nSize, nSize, [clr](int, int) {
    return zel::testing::Bgra{GetBValue(clr), GetGValue(clr), GetRValue(clr), 255};
  });
}

}  // namespace

// A collapsed group's button draws its icon in the button's own selected,
// pressed, enabled and open states, never checked.
TEST(RibbonMarkupTheme, CollapsedGroupIconsTakeTheButtonsStates) {
  RibbonTestBed bed;
  CXTPRibbonGroup* pGroup = bed.AddGroup(bed.AddTab(L"Home"), L"Font", 100, 1);
  auto* pPopup = dynamic_cast<CXTPControlPopup*>(pGroup->GetControlGroupPopup());
  ASSERT_NE(pPopup, nullptr);
  HICON hIcon = SolidIcon(16, RGB(200, 0, 0));
  bed.pRibbon->GetImageManager()->SetIcon(CXTPImageManagerImageHandle(hIcon, FALSE), 716, 0,
                                          CSize(16, 16));
  pPopup->SetIconId(716);
  pPopup->SetRect(CRect(10, 5, 60, 71));
  // The look is built on the recorder instead of the bar's own paint manager, so the images it
  // draws arrive there with their states.
  auto* pOwner = new CImageStateRecorder;
  pOwner->RefreshMetrics();
  auto* pLook = new CXTPRibbonThemeOffice2007System(pOwner);
  pLook->RefreshMetrics();
  zel::testing::DibTarget target(80, 90);
  const struct {
    const char* name;
    BOOL bSelected, bPressed, bEnabled, bOpen;
  } cases[] = {
      {"idle", FALSE, FALSE, TRUE, FALSE},
      {"disabled", FALSE, FALSE, FALSE, FALSE},
      {"hot and pressed", TRUE, TRUE, TRUE, FALSE},
      {"open", TRUE, FALSE, TRUE, TRUE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    pPopup->m_bSelected = c.bSelected;
    pPopup->m_bPressed = c.bPressed;
    pPopup->SetEnabled(c.bEnabled);
    pPopup->m_bPopup = c.bOpen;
    pOwner->states.clear();
    pLook->DrawGroupPopupButton(CDC::FromHandle(target.dc()), pPopup, TRUE);
    // Exactly one image per button, so the flags compared below cannot belong to a second call.
    ASSERT_EQ(pOwner->states.size(), 1u);
    const CImageStateRecorder::States& s = pOwner->states[0];
    // The double negation reduces both sides to 0 or 1, since a BOOL may hold any non-zero value
    // for true.
    EXPECT_EQ(!!s.bSelected, !!c.bSelected);
    EXPECT_EQ(!!s.bPressed, !!c.bPressed);
    EXPECT_EQ(!!s.bEnabled, !!c.bEnabled);
    EXPECT_FALSE(s.bChecked);
    EXPECT_EQ(!!s.bPopuped, !!c.bOpen);
  }
  // The last case leaves the button marked as open without a popup behind it, so the flag is
  // cleared before the objects are taken down.
  pPopup->m_bPopup = FALSE;
  pLook->InternalRelease();
  pOwner->InternalRelease();
  ::DestroyIcon(hIcon);
}

// The round system button's icon: the pressed image while its menu is
// open, the hot one while it is selected, else the normal one.
TEST(RibbonMarkupTheme, TheRoundSystemButtonsIconIsTheImageOfItsState) {
  RibbonTestBed bed;
  bed.AddTab(L"Home");
  CXTPRibbonControlSystemButton* pButton = bed.pRibbon->AddSystemButton();
  ASSERT_NE(pButton, nullptr);
  bed.pRibbon->CalcDockingLayout(600, kCommit);
  constexpr COLORREF kNormal = RGB(200, 0, 0), kHot = RGB(0, 200, 0), kPressed = RGB(0, 0, 200);
  // One colour for each state makes the drawn image recognisable from a single pixel. The icons
  // stay the test's own and are destroyed at its end.
  const HICON icons[] = {SolidIcon(32, kNormal), SolidIcon(32, kHot), SolidIcon(32, kPressed)};
  CXTPImageManager* pImages = bed.pRibbon->GetImageManager();
  // All three images share the id 732 and differ by state, so the button keeps one icon id while
  // the look chooses among them.
  pImages->SetIcon(CXTPImageManagerImageHandle(icons[0], FALSE), 732, xtpImageNormal, CSize(32, 32));
  pImages->SetIcon(CXTPImageManagerImageHandle(icons[1], FALSE), 732, xtpImageHot, CSize(32, 32));
  pImages->SetIcon(CXTPImageManagerImageHandle(icons[2], FALSE), 732, xtpImagePressed, CSize(32, 32));
  pButton->SetIconId(732);
  ASSERT_NE(pButton->GetImage(32), nullptr);
  LookScope<CXTPRibbonThemeOffice2007System> look(bed.pRibbon);
  const struct {
    BOOL bSelected, bPopuped;
    COLORREF clr;
  } cases[] = {{FALSE, FALSE, kNormal}, {TRUE, FALSE, kHot}, {TRUE, TRUE, kPressed},
               {FALSE, TRUE, kPressed}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "selected " << c.bSelected << ", open " << c.bPopuped);
    zel::testing::DibTarget target(100, 60);
    pButton->m_bSelected = c.bSelected;
    pButton->m_bPopup = c.bPopuped;
    // The icon stands at ((0 + 54 - 32) / 2, (0 + 1 + 50 - 32) / 2) = (11, 9).
    look.pLook->DrawSystemButton(CDC::FromHandle(target.dc()), pButton, CRect(0, 0, 54, 50));
    EXPECT_EQ(target.Pixel(11, 9), c.clr);
    // The icon's last pixel: 11 + 31 = 42 and 9 + 31 = 40. With the first one checked above, this
    // fixes both its place and its size of 32.
    EXPECT_EQ(target.Pixel(42, 40), c.clr);
  }
  pButton->m_bSelected = FALSE;
  pButton->m_bPopup = FALSE;

  // On glass the icon is drawn composited: its pixels come out opaque in
  // the alpha channel, which plain GDI drawing leaves alone.
  bed.pRibbon->m_barPosition = xtpBarTop;
  // The frame hook is needed for the glass cases, as its two flags are set by hand below; no real
  // composition has to be running.
  bed.pRibbon->EnableFrameTheme(TRUE);
  CXTPCommandBarsFrameHook* pHook = bed.pCommandBars->GetFrameHook();
  ASSERT_NE(pHook, nullptr);
  for (BOOL bGlass : {FALSE, TRUE}) {
    SCOPED_TRACE(bGlass ? "on glass" : "off glass");
    pHook->m_bDwmEnabled = bGlass;
    pHook->m_bCaptionComposited = bGlass;
    // Makes sure the flags really reach the button. Otherwise the glass round would repeat the
    // plain one.
    ASSERT_EQ(!!pButton->HasDwmCompositedRect(), !!bGlass);
    zel::testing::DibTarget target(100, 60);
    // The fill has an alpha of 0, so a later value of 0xFF can only come from the drawing. The
    // colour check before it must hold in both rounds.
    target.Fill(0x00808080);
    look.pLook->DrawSystemButton(CDC::FromHandle(target.dc()), pButton, CRect(0, 0, 54, 50));
    EXPECT_EQ(target.Pixel(20, 20), kNormal);
    EXPECT_EQ(target.Argb(20, 20) >> 24, bGlass ? 0xFFu : 0u);
  }
  // Both flags are withdrawn while the hook is still there, before the frame theme is switched
  // off.
  pHook->m_bDwmEnabled = FALSE;
  pHook->m_bCaptionComposited = FALSE;
  bed.pRibbon->EnableFrameTheme(FALSE);
  for (HICON hIcon : icons) ::DestroyIcon(hIcon);
}

// A group's caption loses its mnemonic ampersands; a doubled one stands
// for one ampersand. The caption takes the group caption colour.
TEST(RibbonMarkupTheme, AGroupsCaptionIsShownWithoutItsMnemonics) {
  RibbonTestBed bed;
  CXTPRibbonGroup* pGroup = bed.AddGroup(bed.AddTab(L"Home"), L"R&&D &Tools", 100, 1);
  bed.pRibbon->CalcDockingLayout(600, kCommit);
  LookScope<CXTPRibbonThemeOffice2007System> look(bed.pRibbon);
  // The colour is set after the scope has refreshed the look's metrics, so the refresh cannot
  // replace it.
  look.pLook->m_clrGroupCaption = RGB(10, 20, 30);
  zel::testing::DibTarget target(600, 150);
  look.pLook->DrawGroup(CDC::FromHandle(target.dc()), pGroup);
  CXTPMarkupThemePart* pPart = look.pLook->m_pGroupParts[CXTPRibbonMarkupTheme::kGroupNormal];
  ASSERT_TRUE(pPart && pPart->HasElement());
  auto* pText = MarkupDynamicCast<CXTPMarkupTextBlock>(pPart->GetElement()->FindName(L"CaptionText"));
  ASSERT_NE(pText, nullptr);
  auto* pValue = MarkupDynamicCast<CXTPMarkupString>(pText->GetValue(CXTPMarkupTextBlock::m_pTextProperty));
  ASSERT_NE(pValue, nullptr);
  // In "R&&D &Tools" the doubled ampersand leaves one and the single one before the T disappears,
  // which gives "R&D Tools".
  EXPECT_STREQ(static_cast<LPCWSTR>(*pValue), L"R&D Tools");
  auto* pBrush = MarkupDynamicCast<CXTPMarkupSolidColorBrush>(
      pText->GetValue(CXTPMarkupTextElement::m_pForegroundProperty));
  ASSERT_NE(pBrush, nullptr);
  // The mask drops the top byte of the brush colour, so only red, green and blue are compared.
  EXPECT_EQ(pBrush->GetColor() & 0xFFFFFF, RGB(10, 20, 30));
}

TEST(RibbonMarkupTheme, Office2013TabTextColoursComeFromTheThemeIni) {
  RibbonTestBed bed;
  bed.AddTab(L"Home");
  struct Case {
    LPCWSTR lpszIni;
    COLORREF clr;  // the custom value of all three
  } cases[] = {{L"OFFICE2013WHITE_INI", RGB(68, 68, 68)}, {L"NO_SUCH_THEME_INI", XTP_COLOR_UNSET}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clr);
    // The ini is loaded before the look is created, because the scope refreshes the look's metrics
    // at once and the colours are taken from the ini then.
    LoadTestThemeIni(c.lpszIni);
    LookScope<CXTPRibbonOffice2013Theme> look(bed.pRibbon);
    CXTPTabPaintManagerColorSet* pSet = look.pLook->GetTabPaintManager()->GetColorSet();
    ASSERT_NE(pSet, nullptr);
    // The three text colours share one source: with the known ini all are RGB(68, 68, 68), and
    // with a name that does not exist all stay unset.
    EXPECT_EQ(pSet->m_clrButtonText.GetCustomColor(), c.clr);
    EXPECT_EQ(pSet->m_clrHighlightText.GetCustomColor(), c.clr);
    EXPECT_EQ(pSet->m_clrSelectedText.GetCustomColor(), c.clr);
    // Expected in both rounds, so the group caption colour does not depend on the ini being found.
    EXPECT_EQ(look.pLook->m_clrGroupCaption, RGB(119, 119, 119));
  }
  // The loaded ini outlives this test, so it ends with the name that finds none.
  LoadTestThemeIni(L"NO_SUCH_THEME_INI");
}

TEST(RibbonMarkupTheme, TheSystemLookBandsTheQuickAccessControlsAboveTheRibbon) {
  RibbonTestBed bed;
  bed.AddTab(L"Home");
  CXTPRibbonBar* pRibbon = bed.pRibbon;
  LookScope<CXTPRibbonThemeOffice2007System> look(pRibbon);
  CXTPControl* pControl = pRibbon->GetQuickAccessControls()->Add(xtpControlButton, 300);
  // The band needs all three conditions at once: quick access shown, placed above the ribbon, and
  // at least one visible control. Each later row breaks just one of them.
  struct Case {
    const char* name;
    BOOL bShown, bBelow, bControlVisible;
    bool bBand;
  } cases[] = {
      {"above", TRUE, FALSE, TRUE, true},
      {"below", TRUE, TRUE, TRUE, false},
      {"hidden", FALSE, FALSE, TRUE, false},
      {"no visible control", TRUE, FALSE, FALSE, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pRibbon->m_bShowQuickAccess = c.bShown;
    pRibbon->m_bShowQuickAccessBelow = c.bBelow;
    pControl->SetVisible(c.bControlVisible);
    // Set by hand because no layout runs in this test. The band is then looked for inside x 30 to
    // 140, while everything from x = 142 or y = 36 on must stay black.
    pRibbon->m_rcQuickAccess = CRect(40, 10, 140, 34);
    zel::testing::DibTarget target(200, 60);
    target.Fill(0xFF000000);
    look.pLook->DrawCaptionDecoration(CDC::FromHandle(target.dc()), pRibbon);
    // A translucent white band from 15 left of the controls to their right.
    EXPECT_EQ(!target.IsUniform(CRect(30, 15, 140, 30), RGB(0, 0, 0)), c.bBand);
    EXPECT_TRUE(target.IsUniform(CRect(142, 0, 200, 60), RGB(0, 0, 0)));
    EXPECT_TRUE(target.IsUniform(CRect(0, 36, 200, 60), RGB(0, 0, 0)));
  }
  pRibbon->m_bShowQuickAccess = TRUE;
  pRibbon->m_bShowQuickAccessBelow = FALSE;
}
