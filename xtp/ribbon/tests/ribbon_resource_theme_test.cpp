// The picture-drawn ribbon: rows and pictures read back from one pixel of
// the tests' one-colour theme (red tells the row, green the picture), the
// context-tab row rule, the File button's seven rows, the large system
// button, the collapsed-group button's size, the segmented blocks of
// grouped controls, the frame caption and its title, the application
// menu, the quick access area, the minimised ribbon's selected tab, what
// is left without an INI, and a ribbon in the ribbon look drawn from the
// library's Office 2010 Blue pictures.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdlib>

#include "xtp/commandbars/XTPCommandBarsFrameHook.h"
#include "xtp/commandbars/XTPControlPopup.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPFramePaintManager.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/commandbars/XTPPopupBar.h"
#include "xtp/commandbars/tests/CommandBarsTestSite.h"
#include "xtp/ribbon/XTPRibbonControls.h"
#include "xtp/common/XTPImageManager.h"
#include "xtp/common/XTPImageManagerIcon.h"
#include "xtp/common/XTPResourceImage.h"
#include "xtp/common/XTPResourceImages.h"
#include "xtp/ribbon/XTPRibbonControlSystemButton.h"
#include "xtp/ribbon/XTPRibbonTab.h"
#include "xtp/ribbon/XTPRibbonThemeResource.h"
#include "xtp/ribbon/tests/RibbonTesting.h"
#include "xtp/themes/XTPRibbonTheme.h"
#include "xtp/themes/tests/OneColourTheme.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/TestImages.h"

namespace {

using zel::testing::DibTarget;

// LM_COMMIT makes CalcDockingLayout keep the rectangles it works out instead of just returning a
// size. The tests need that, because they take their sample points and drawing areas from those
// rectangles afterwards.
constexpr DWORD kCommit = LM_COMMIT | LM_HORZDOCK;

// Tags of the tests' pictures (their order in testtheme.toml).
enum {
  // Both context pictures have rows of 20 pixels (60 / 3 and 100 / 5), so the height of the whole
  // picture is what tells the two layouts apart. With the limit at 70, the first counts as three
  // rows and the second as five.
  kContextTabBlue = 25,   // three rows, 60 pixels
  kContextTabGreen = 26,  // five rows, 100 pixels
  kContextGroupClient = 27,
  kContextGroupCaption = 28,
  kContextRedGroupClient = 29,
  kGroupClient = 30,
  kGroupCaption = 31,
  kRibbonTab = 32,
  kFileButton = 33,
  kSystemButton = 34,
  kSystemButton52 = 35,
  kSpecialSingle = 44,
  kSpecialLeft = 45,
  kSpecialRight = 46,
  kSpecialCenter = 47,
  kFrameTopLeft = 48,
  kFrameTopCenter = 49,
  kFrameTopRight = 50,
  kSystemMenu = 51,
  kQuickAccessArea = 52,
};

// A ribbon whose painter is the picture-drawn one, on the tests' theme.
class RibbonResourceTheme : public ::testing::Test {
 protected:
  // The order matters: the INI has to be loaded before RefreshMetrics, which reads the painter's
  // colours and the File button's row count from it. The painter goes into the paint manager last,
  // once it is ready, and the one it replaces is kept for TearDown.
  void SetUp() override {
    LoadTestThemeIni(L"RIBBONTEST_INI");
    pHome = bed.AddTab(L"Home");
    bed.AddGroup(pHome, L"Clipboard", 100, 2);
    pPainter = new CXTPRibbonThemeResource(bed.pRibbon->GetPaintManager());
    pPainter->RefreshMetrics();
    CXTPPaintManager* pPaintManager = bed.pRibbon->GetPaintManager();
    pPrevious = pPaintManager->m_pRibbonPaintManager;
    pPaintManager->m_pRibbonPaintManager = pPainter;
  }
  // The old painter goes back before the test's own is released. The bed is a member and outlives
  // this call, so its paint manager would otherwise be left pointing at a painter that may be
  // gone. Loading a name that does not exist drops the test theme, so that the next test starts
  // without it.
  void TearDown() override {
    bed.pRibbon->GetPaintManager()->m_pRibbonPaintManager = pPrevious;
    pPainter->InternalRelease();
    LoadTestThemeIni(L"NO_SUCH_THEME_INI");
  }
  // Draws one tab on white and reads the picture and row back from the pixel at its centre. A tab
  // that draws nothing leaves the white there, which reads as {-1, -1}. The tab needs a rectangle
  // from a committed layout first, and the 600 pixel target matches the width the tests lay out
  // with.
  Drawn DrawTabAt(CXTPRibbonTab* pTab) {
    DibTarget dib(600, 150);
    dib.Fill(0xFFFFFFFF);
    pPainter->DrawTab(CDC::FromHandle(dib.dc()), pTab);
    return ReadDrawn(dib.Pixel(pTab->GetRect().CenterPoint().x, pTab->GetRect().CenterPoint().y));
  }

  RibbonTestBed bed;
  // The bed's tabs are numbered in the order they are added, so pHome is tab 0 in SetCurSel and a
  // test's own tabs start at 1.
  CXTPRibbonTab* pHome = nullptr;
  CXTPRibbonThemeResource* pPainter = nullptr;
  // Borrowed, unlike pPainter, which SetUp creates and TearDown releases.
  CXTPRibbonPaintManager* pPrevious = nullptr;
};

TEST_F(RibbonResourceTheme, ContextTabsOf70PixelsOrMoreTakeTheFiveRowPicture) {
  CXTPRibbonTab* pBlue = bed.AddTab(L"Blue");
  pBlue->SetContextColor(xtpRibbonTabContextColorBlue);
  CXTPRibbonTab* pGreen = bed.AddTab(L"Green");
  pGreen->SetContextColor(xtpRibbonTabContextColorGreen);
  bed.pRibbon->CalcDockingLayout(600, kCommit);
  CXTPRibbonControlTab* pStrip = bed.pRibbon->GetControlTab();
  ASSERT_NE(pStrip, nullptr);
  bed.pRibbon->SetCurSel(1);
  ASSERT_EQ(pStrip->GetSelectedItem(), pBlue);
  // The same state has a different row in each layout: selected is row 1 of three but row 3 of
  // five. A wrong choice of layout therefore shows up in the row as well as in the tag.
  EXPECT_EQ(DrawTabAt(pBlue), (Drawn{kContextTabBlue, 1})) << "selected, three rows";
  bed.pRibbon->SetCurSel(2);
  EXPECT_EQ(DrawTabAt(pGreen), (Drawn{kContextTabGreen, 3})) << "selected, five rows";
  // Hot, not selected: row 0 of three, row 1 of five.
  pStrip->m_pHighlighted = pBlue;
  // Green is still the selected tab here, so Blue is hot without being selected.
  EXPECT_EQ(DrawTabAt(pBlue), (Drawn{kContextTabBlue, 0}));
  pStrip->m_pHighlighted = pGreen;
  EXPECT_EQ(DrawTabAt(pGreen), (Drawn{kRibbonTab, 5})) << "selected and hot: the ribbon tab";
  bed.pRibbon->SetCurSel(0);
  EXPECT_EQ(DrawTabAt(pGreen), (Drawn{kContextTabGreen, 1}));
  // An ordinary tab: hot row 1, selected and hot row 4.
  pStrip->m_pHighlighted = pHome;
  EXPECT_EQ(DrawTabAt(pHome), (Drawn{kRibbonTab, 4}));
  // The row rule on its own, without drawing. The third flag alone gives row 1 and together with
  // the fourth row 2. The first three together give 5, the row the selected and hot Green tab
  // showed above, and no flag at all gives -1, which stands for no row.
  EXPECT_EQ(CXTPRibbonThemeResource::GetTabRow(FALSE, FALSE, TRUE, FALSE), 1);
  EXPECT_EQ(CXTPRibbonThemeResource::GetTabRow(FALSE, FALSE, TRUE, TRUE), 2);
  EXPECT_EQ(CXTPRibbonThemeResource::GetTabRow(TRUE, TRUE, TRUE, FALSE), 5);
  EXPECT_EQ(CXTPRibbonThemeResource::GetTabRow(FALSE, FALSE, FALSE, FALSE), -1);
}

TEST_F(RibbonResourceTheme, GroupsTakeTheirTabsContextPictures) {
  CXTPRibbonTab* pRed = bed.AddTab(L"Red");
  pRed->SetContextColor(xtpRibbonTabContextColorRed);
  CXTPRibbonGroup* pRedGroup = bed.AddGroup(pRed, L"Red group", 200, 2);
  CXTPRibbonTab* pBlue = bed.AddTab(L"Blue");
  pBlue->SetContextColor(xtpRibbonTabContextColorBlue);
  CXTPRibbonGroup* pBlueGroup = bed.AddGroup(pBlue, L"Blue group", 300, 2);
  const struct {
    int nTab;
    CXTPRibbonGroup* pGroup;
    Drawn client, caption;
  } cases[] = {
      {0, pHome->GetGroups()->GetAt(0), {kGroupClient, 0}, {kGroupCaption, 0}},
      // A colour with its own group picture: no caption picture.
      {1, pRedGroup, {kContextRedGroupClient, 0}, {kContextRedGroupClient, 0}},
      // Without it, the generic context pictures.
      {2, pBlueGroup, {kContextGroupClient, 0}, {kContextGroupCaption, 0}},
  };
  // The tab is selected and laid out again on each pass, because a group's rectangle is wanted for
  // the tab that is showing. The check for an empty rectangle stops the test before it samples
  // points that mean nothing.
  for (const auto& c : cases) {
    bed.pRibbon->SetCurSel(c.nTab);
    bed.pRibbon->CalcDockingLayout(600, kCommit);
    const CRect rc = c.pGroup->GetRect();
    ASSERT_FALSE(rc.IsRectEmpty());
    DibTarget dib(600, 200);
    dib.Fill(0xFFFFFFFF);
    pPainter->DrawGroup(CDC::FromHandle(dib.dc()), c.pGroup);
    // Two samples in one column: 10 pixels below the top lies in the client part, 2 above the
    // bottom in the caption strip. For Red both must show the same picture, which proves that no
    // caption picture was laid over the group's own.
    const int x = rc.left + 8;
    EXPECT_EQ(ReadDrawn(dib.Pixel(x, rc.top + 10)), c.client) << "tab " << c.nTab;
    EXPECT_EQ(ReadDrawn(dib.Pixel(x, rc.bottom - 2)), c.caption) << "tab " << c.nTab;
  }
}

TEST_F(RibbonResourceTheme, TheOpenFileButtonWithSevenRowsReachesOnePixelLower) {
  // Seven is the count RefreshMetrics took from the tests' INI. The loop below overwrites it by
  // hand to get the three-row case from the same picture, and it needs no restoring, since each
  // test gets a new painter.
  ASSERT_EQ(pPainter->m_nFileButtonImageCount, 7);
  CXTPControlPopup button;
  button.SetRect(CRect(10, 10, 60, 30));
  for (int nCount : {7, 3}) {
    for (BOOL bOpen : {FALSE, TRUE}) {
      SCOPED_TRACE(testing::Message() << nCount << " rows, " << (bOpen ? "open" : "closed"));
      pPainter->m_nFileButtonImageCount = nCount;
      button.m_bPopup = bOpen;
      button.m_bSelected = bOpen;
      DibTarget dib(70, 40);
      dib.Fill(0xFFFFFFFF);
      pPainter->DrawSystemButton(CDC::FromHandle(dib.dc()), &button, button.GetRect());
      // The tests' picture has seven rows; read as three, row r of three
      // shows at its middle the seventh (r + 1/2) x 7 / 3.
      const int nRow = nCount == 7 ? (bOpen ? 3 : 0) : ((bOpen ? 2 : 0) * 2 + 1) * 7 / 6;
      // For seven rows the row is read directly, 0 closed and 3 open. For three rows, closed is
      // row 0 and gives (0 x 2 + 1) x 7 / 6 = 1, and open is row 2 and gives (2 x 2 + 1) x 7 / 6 =
      // 5, both rounded down by the integer division.
      EXPECT_EQ(ReadDrawn(dib.Pixel(35, 20)), (Drawn{kFileButton, nRow}));
      const bool bLonger = nCount == 7 && bOpen;
      // The button's rectangle runs from 10 to 30 and its bottom is exclusive, so y = 29 is its
      // last line and y = 30 the first one below it. Just the open button with seven rows may
      // paint there.
      EXPECT_EQ(ReadDrawn(dib.Pixel(35, 30)).nTag, bLonger ? kFileButton : -1);
      EXPECT_EQ(ReadDrawn(dib.Pixel(35, 29)).nTag, kFileButton);
    }
  }
  // With seven rows, FALSE as the second argument gives row 5 whatever the others hold here.
  // Otherwise TRUE as the third gives row 3, and without it a last argument of 2 gives row 4. With
  // fewer rows the numbers close up: the open button is row 2 of five, as it is row 2 of three in
  // the loop above.
  EXPECT_EQ(CXTPRibbonThemeResource::GetFileButtonRow(7, TRUE, TRUE, 1), 3);
  EXPECT_EQ(CXTPRibbonThemeResource::GetFileButtonRow(7, TRUE, FALSE, 2), 4);
  EXPECT_EQ(CXTPRibbonThemeResource::GetFileButtonRow(7, FALSE, TRUE, 1), 5);
  EXPECT_EQ(CXTPRibbonThemeResource::GetFileButtonRow(3, TRUE, FALSE, 2), 1);
  EXPECT_EQ(CXTPRibbonThemeResource::GetFileButtonRow(5, TRUE, TRUE, 0), 2);
}

TEST_F(RibbonResourceTheme, ASystemButtonAbove54By54TakesTheLargePicture) {
  CXTPRibbonControlSystemButton* pSystem = bed.pRibbon->AddSystemButton();
  ASSERT_NE(pSystem, nullptr);
  // The button must not be in the tab style here, or the size rule for the round pictures would
  // not be what is tested.
  ASSERT_FALSE(pSystem->IsTabStyle());
  bed.pRibbon->m_bShowCaptionAlways = TRUE;
  const struct {
    CRect rc;
    BOOL bSelected;
    Drawn drawn;
  } cases[] = {
      {CRect(0, 0, 55, 55), FALSE, {kSystemButton52, 0}},
      {CRect(0, 0, 54, 60), FALSE, {kSystemButton, 0}},
      {CRect(0, 0, 60, 54), TRUE, {kSystemButton, 1}},
      {CRect(0, 0, 70, 70), TRUE, {kSystemButton52, 1}},
  };
  for (const auto& c : cases) {
    pSystem->m_bSelected = c.bSelected;
    DibTarget dib(80, 80);
    dib.Fill(0xFFFFFFFF);
    pPainter->DrawSystemButton(CDC::FromHandle(dib.dc()), pSystem, c.rc);
    EXPECT_EQ(ReadDrawn(dib.Pixel(c.rc.CenterPoint().x, c.rc.CenterPoint().y - 8)), c.drawn)
        << c.rc.Width() << " x " << c.rc.Height();
  }
}

// The round button's icon is the image of its state, composited on glass.
TEST_F(RibbonResourceTheme, TheRoundSystemButtonsIconIsTheImageOfItsState) {
  CXTPRibbonControlSystemButton* pButton = bed.pRibbon->AddSystemButton();
  ASSERT_NE(pButton, nullptr);
  bed.pRibbon->m_bShowCaptionAlways = TRUE;
  bed.pRibbon->CalcDockingLayout(600, kCommit);
  constexpr COLORREF kNormal = RGB(200, 0, 0), kHot = RGB(0, 200, 0), kPressed = RGB(0, 0, 200),
                     kDisabled = RGB(200, 200, 0);
  auto solid = [](COLORREF clr) {
    // Bgra takes blue first while a COLORREF holds red lowest, so the channels are picked out one
    // by one. Alpha 255 makes the icon opaque, which lets the pixels be compared with the exact
    // colour.
    return zel::testing::MakeIcon(32, 32, [clr](int, int) {
      return zel::testing::Bgra{GetBValue(clr), GetGValue(clr), GetRValue(clr), 255};
    });
  };
  // The order must match states[] below, since one index pairs an icon with its state. The handles
  // stay the test's own and are destroyed at its end, after the last drawing.
  const HICON icons[] = {solid(kNormal), solid(kHot), solid(kPressed), solid(kDisabled)};
  CXTPImageManager* pImages = bed.pRibbon->GetImageManager();
  const int states[] = {xtpImageNormal, xtpImageHot, xtpImagePressed, xtpImageDisabled};
  for (int i = 0; i < 4; ++i)
    pImages->SetIcon(CXTPImageManagerImageHandle(icons[i], FALSE), 733, states[i], CSize(32, 32));
  pButton->SetIconId(733);
  ASSERT_NE(pButton->GetImage(32), nullptr);
  const struct {
    const char* name;
    BOOL bSelected, bPopuped, bEnabled;
    COLORREF clr;
  } cases[] = {
      {"idle", FALSE, FALSE, TRUE, kNormal},
      {"selected", TRUE, FALSE, TRUE, kHot},
      {"open", TRUE, TRUE, TRUE, kPressed},
      {"disabled", FALSE, FALSE, FALSE, kDisabled},
  };
  // The open case sets both the selected and the popup flag and expects the pressed image, so
  // being open wins over being hot.
  for (const auto& c : cases) {
    pButton->m_bSelected = c.bSelected;
    pButton->m_bPopup = c.bPopuped;
    pButton->SetEnabled(c.bEnabled);
    DibTarget dib(100, 60);
    dib.Fill(0xFFFFFFFF);
    // The icon stands at ((0 + 54 - 32) / 2, (0 + 1 + 50 - 32) / 2) = (11, 9).
    pPainter->DrawSystemButton(CDC::FromHandle(dib.dc()), pButton, CRect(0, 0, 54, 50));
    // The icon is 32 pixels square, so (11, 9) is its first pixel and (11 + 31, 9 + 31) = (42, 40)
    // its last. Checking both corners fixes its position and its size.
    EXPECT_EQ(dib.Pixel(11, 9), c.clr) << c.name;
    EXPECT_EQ(dib.Pixel(42, 40), c.clr) << c.name;
  }
  pButton->m_bSelected = FALSE;
  pButton->m_bPopup = FALSE;
  pButton->SetEnabled(TRUE);

  // On glass the icon is drawn composited: its pixels come out opaque in
  // the alpha channel, which plain GDI drawing leaves alone.
  bed.pRibbon->m_barPosition = xtpBarTop;
  bed.pRibbon->EnableFrameTheme(TRUE);
  CXTPCommandBarsFrameHook* pHook = bed.pCommandBars->GetFrameHook();
  ASSERT_NE(pHook, nullptr);
  for (BOOL bGlass : {FALSE, TRUE}) {
    // Glass is imitated by setting the hook's two flags directly, so the result does not depend on
    // the desktop the test runs on. The assertion below confirms that the button's own query
    // follows them.
    pHook->m_bDwmEnabled = bGlass;
    pHook->m_bCaptionComposited = bGlass;
    ASSERT_EQ(!!pButton->HasDwmCompositedRect(), !!bGlass);
    DibTarget dib(100, 60);
    // The fill has alpha 0, so that drawing which leaves the alpha channel alone reads as 0 and
    // composited drawing as 0xFF. The colour is the same both ways, which is why the alpha is
    // checked separately.
    dib.Fill(0x00808080);
    pPainter->DrawSystemButton(CDC::FromHandle(dib.dc()), pButton, CRect(0, 0, 54, 50));
    EXPECT_EQ(dib.Pixel(20, 20), kNormal) << (bGlass ? "on glass" : "off glass");
    EXPECT_EQ(dib.Argb(20, 20) >> 24, bGlass ? 0xFFu : 0u) << (bGlass ? "on glass" : "off glass");
  }
  // The forced flags are put back while the frame theme is still on, since pHook was obtained
  // under it.
  pHook->m_bDwmEnabled = FALSE;
  pHook->m_bCaptionComposited = FALSE;
  bed.pRibbon->EnableFrameTheme(FALSE);
  for (HICON hIcon : icons) ::DestroyIcon(hIcon);
}

TEST_F(RibbonResourceTheme, ACollapsedGroupButtonIsAtLeast42WideAndThreeRowsHigh) {
  CXTPRibbonGroup* pGroup = pHome->GetGroups()->GetAt(0);
  CXTPRibbonGroupControlPopup button(pGroup);
  button.m_pRibbonGroup = pGroup;
  button.SetCaption(L"A");
  CXTPPaintManager* pPaintManager = bed.pRibbon->GetPaintManager();
  DibTarget dib(10, 10);
  CDC* pDC = CDC::FromHandle(dib.dc());
  // The calls pass FALSE and the test looks at nothing but the size returned, so a 10 x 10 target
  // will do.
  const CSize sz = pPainter->DrawGroupPopupButton(pDC, &button, FALSE);
  EXPECT_GE(sz.cx, 42);
  EXPECT_GE(sz.cx, 2 * pPaintManager->GetTextHeight() - 3);
  // Three rows, each as high as an edit control but at least 22: an edit height of 20 gives 3 x 22
  // = 66, one of 24 gives 72.
  EXPECT_EQ(sz.cy, 3 * std::max(22, pPaintManager->m_nEditHeight));
  EXPECT_EQ(pPainter->DrawGroupOptionButton(pDC, &button, FALSE), CSize(15, 14));
  // Without an INI the button reports an empty size, as the look has it;
  // the option button keeps its size.
  LoadTestThemeIni(L"NO_SUCH_THEME_INI");
  EXPECT_EQ(pPainter->DrawGroupPopupButton(pDC, &button, FALSE), CSize(0, 0));
  EXPECT_EQ(pPainter->DrawGroupOptionButton(pDC, &button, FALSE), CSize(15, 14));
}

TEST_F(RibbonResourceTheme, GroupedControlsJoinIntoSegmentedBlocks) {
  CXTPRibbonTab* pTab = bed.AddTab(L"Grouped");
  CXTPRibbonGroup* pGroup = bed.AddGroup(pTab, L"Block", 400, 6);
  pGroup->m_bControlsGrouping = TRUE;
  // Only the selected tab's controls are shown; the layout hides the
  // group's option and collapsed-group buttons.
  bed.pRibbon->SetCurSel(1);
  bed.pRibbon->CalcDockingLayout(600, kCommit);
  CXTPControl* p[6];
  for (int i = 0; i < 6; ++i) {
    p[i] = pGroup->GetAt(i);
    // Each control is 25 pixels wide with a gap of 5 to the next: control 0 runs from 10 to 35,
    // control 1 from 40 to 65. The layout is committed before this, since a later one could
    // replace these rectangles.
    p[i]->SetRect(CRect(10 + 30 * i, 10, 35 + 30 * i, 32));
    p[i]->m_bWrap = FALSE;
  }
  // [0 1 2] (3 hidden) [4] [5 wrapped to a row of its own]
  p[0]->SetBeginGroup(TRUE);
  p[3]->SetHideFlags(xtpHideGeneric);
  p[3]->SetBeginGroup(TRUE);
  p[4]->SetBeginGroup(TRUE);
  p[5]->m_bWrap = TRUE;
  // Control 2 closes the first block because the next visible control, 4, begins a group; 3 is
  // hidden and gets no picture. Control 4 stands alone because 5 wraps to a new row, and 5 because
  // nothing follows it there.
  const int nPictures[] = {kSpecialLeft, kSpecialCenter, kSpecialRight, -1, kSpecialSingle,
                           kSpecialSingle};
  for (int i = 0; i < 6; ++i) {
    if (i == 3) continue;
    DibTarget dib(200, 40);
    dib.Fill(0xFFFFFFFF);
    EXPECT_TRUE(pPainter->DrawControlGroupEntry(CDC::FromHandle(dib.dc()), p[i])) << i;
    const CPoint pt = p[i]->GetRect().CenterPoint();
    EXPECT_EQ(ReadDrawn(dib.Pixel(pt.x, pt.y)), (Drawn{nPictures[i], 0})) << "control " << i;
  }
  // Rows of five by state, on the middle control.
  const struct {
    BOOL bEnabled, bChecked, bPopup;
    int nSelected, nPressed, nRow;
  } states[] = {
      {TRUE, FALSE, FALSE, 1, 0, 1},  {TRUE, FALSE, FALSE, 0, 1, 1},
      {TRUE, FALSE, FALSE, 1, 1, 2},  {TRUE, FALSE, FALSE, 0, 2, 2},
      {TRUE, TRUE, FALSE, 0, 0, 3},   {TRUE, TRUE, FALSE, 1, 0, 4},
      {FALSE, FALSE, FALSE, 1, 0, 0}, {FALSE, FALSE, FALSE, 2, 0, 1},
  };
  // Every field is set on each pass, so no state leaks into the next. Enabled and unchecked,
  // selected or pressed alone gives row 1, while both together, or a pressed value of 2, give row
  // 2. Checked gives 3, and 4 when also selected. A disabled control stays at row 0 unless its
  // selected value is 2, which still gives row 1.
  for (const auto& c : states) {
    p[1]->m_bEnabled = c.bEnabled;
    p[1]->m_bChecked = c.bChecked;
    p[1]->m_bSelected = c.nSelected;
    p[1]->m_bPressed = c.nPressed;
    DibTarget dib(200, 40);
    dib.Fill(0xFFFFFFFF);
    pPainter->DrawControlGroupEntry(CDC::FromHandle(dib.dc()), p[1]);
    const CPoint pt = p[1]->GetRect().CenterPoint();
    EXPECT_EQ(ReadDrawn(dib.Pixel(pt.x, pt.y)), (Drawn{kSpecialCenter, c.nRow}))
        << c.bEnabled << c.bChecked << " selected " << c.nSelected << " pressed " << c.nPressed;
  }
  // A split button, and a group that does not join its controls: no block.
  DibTarget dib(200, 40);
  // The split button is added after the loops, because another control behind number 5 could
  // change which picture that one takes. The target is not filled, since just the return value
  // counts here.
  CXTPControl* pSplit = pGroup->Add(xtpControlSplitButtonPopup, 410);
  EXPECT_FALSE(pPainter->DrawControlGroupEntry(CDC::FromHandle(dib.dc()), pSplit));
  pGroup->m_bControlsGrouping = FALSE;
  // The same control returned TRUE above, so the group's flag is the one thing that can have
  // changed the answer.
  EXPECT_FALSE(pPainter->DrawControlGroupEntry(CDC::FromHandle(dib.dc()), p[0]));
}

TEST_F(RibbonResourceTheme, TheFrameCaptionAndItsTitleOfAMaximizedWindow) {
  bed.site.SetWindowText(L"MMMMMM");
  // A sizing frame, so that the top border is more than a pixel.
  bed.site.ModifyStyle(0, WS_THICKFRAME, SWP_FRAMECHANGED);
  bed.pRibbon->EnableFrameTheme(TRUE);
  ASSERT_NE(bed.pRibbon->GetFrameHook(), nullptr);
  CXTPFramePaintManager* pFrame = bed.pRibbon->GetPaintManager()->GetFramePaintManager();
  ASSERT_NE(pFrame, nullptr);
  // The title moves down by half the top border in whole pixels. A border of 1 would give 1 / 2 =
  // 0 and no move to measure, so at least 2 is needed.
  ASSERT_GE(pFrame->CalcFrameBorder(bed.pRibbon->GetFrameHook()).top, 2);
  bed.pRibbon->CalcDockingLayout(600, kCommit);
  const CRect rc = bed.pRibbon->m_rcCaption;
  const CRect rcText = bed.pRibbon->m_rcCaptionText;
  ASSERT_GT(rc.Height(), 10);
  ASSERT_GT(rcText.Width(), 0);
  // The caption reaches above and left of the bar's origin: the target
  // is drawn into with its origin moved by the margin.
  constexpr int kMargin = 20;
  // The margin is added on both sides, so the target holds caption coordinates from -20 up to 20
  // past the right and bottom edges.
  DibTarget dib(rc.right + 2 * kMargin, rc.bottom + 2 * kMargin);
  auto draw = [&](BOOL bActive) {
    dib.Fill(0xFFFFFFFF);
    ::SetViewportOrgEx(dib.dc(), kMargin, kMargin, nullptr);
    pPainter->DrawFrameCaption(CDC::FromHandle(dib.dc()), bed.pRibbon, bActive);
    ::SetViewportOrgEx(dib.dc(), 0, 0, nullptr);
  };
  // Takes a point in the bar's coordinates and adds the margin the drawing was moved by: (-5, -3)
  // is read at (15, 17).
  auto at = [&](int x, int y) { return ReadDrawn(dib.Pixel(x + kMargin, y + kMargin)); };
  // The first row from the top where the title's text shows.
  auto titleTop = [&]() {
    // Any pixel in the title's columns that does not read as the centre picture counts as text.
    // This relies on that picture being the whole background behind the title.
    for (int y = rc.top; y < rc.bottom; ++y)
      for (int x = rcText.left; x < rcText.right; ++x)
        if (at(x, y).nTag != kFrameTopCenter) return y;
    return -1;
  };
  for (BOOL bActive : {TRUE, FALSE}) {
    SCOPED_TRACE(bActive ? "active" : "inactive");
    draw(bActive);
    const int nRow = bActive ? 0 : 1;
    EXPECT_EQ(at(rc.left + 2, rc.top + 2), (Drawn{kFrameTopLeft, nRow}));
    EXPECT_EQ(at(rc.left + 10, rc.top + 2), (Drawn{kFrameTopCenter, nRow}));
    EXPECT_EQ(at(rc.right - 2, rc.top + 2), (Drawn{kFrameTopRight, nRow}));
    const int nNormal = titleTop();
    ASSERT_GE(nNormal, rc.top) << "the title is drawn";
    // Just the style bit is set; the window is not really maximised and the layout is not run
    // again. The caption's rectangles stay as they were, so a lower title can come from the
    // painter's own handling of the style alone.
    bed.site.ModifyStyle(0, WS_MAXIMIZE);
    draw(bActive);
    const int nMaximized = titleTop();
    bed.site.ModifyStyle(WS_MAXIMIZE, 0);
    // The text rectangle's top moves down by half the top border; the
    // centred text follows it.
    EXPECT_GT(nMaximized, nNormal);
  }
  bed.pRibbon->EnableFrameTheme(FALSE);
}

TEST_F(RibbonResourceTheme, TheApplicationMenuFillsWithItsPictureAndTheRecentFileRow) {
  CXTPPopupBar* pPopup = CXTPPopupBar::CreatePopupBar(bed.pCommandBars);
  // The popup gets a real window of 120 x 80, the size of the target, so that its client area and
  // the sampled points agree.
  ASSERT_TRUE(CreateTestBarWindow(pPopup, &bed.site, CRect(0, 0, 120, 80)));
  // The first control that starts a row has its row filled; a later one
  // does not.
  pPopup->GetControls()->Add(xtpControlButton, 600);
  CXTPControl* pFirstRow = pPopup->GetControls()->Add(xtpControlButton, 601);
  pFirstRow->m_bWrap = TRUE;
  pFirstRow->m_rcRow = CRect(10, 20, 60, 40);
  CXTPControl* pSecondRow = pPopup->GetControls()->Add(xtpControlButton, 602);
  pSecondRow->m_bWrap = TRUE;
  pSecondRow->m_rcRow = CRect(10, 50, 60, 70);
  DibTarget dib(120, 80);
  dib.Fill(0xFFFFFFFF);
  pPainter->FillSystemPopupBar(CDC::FromHandle(dib.dc()), pPopup);
  EXPECT_EQ(ReadDrawn(dib.Pixel(90, 40)), (Drawn{kSystemMenu, 0}));
  // Samples near two opposite corners show that the picture covers the whole client area.
  EXPECT_EQ(ReadDrawn(dib.Pixel(1, 1)), (Drawn{kSystemMenu, 0}));
  EXPECT_EQ(ReadDrawn(dib.Pixel(118, 78)), (Drawn{kSystemMenu, 0}));
  // (35, 30) is the middle of the first row's rectangle and (35, 60) that of the second. Both
  // controls start a row, so the second sample proves that the fill stops after the first.
  EXPECT_EQ(dib.Pixel(35, 30), RGB(40, 50, 60)) << "[Ribbon] RecentFileListBackground";
  EXPECT_EQ(ReadDrawn(dib.Pixel(35, 60)), (Drawn{kSystemMenu, 0}));
  pPopup->DestroyWindow();
  // The popup is reference counted: its window is destroyed first, then the test gives up its
  // reference instead of deleting the object.
  pPopup->InternalRelease();
}

TEST_F(RibbonResourceTheme, TheQuickAccessAreaShowsAboveTheRibbonBesideTheRoundButton) {
  CXTPRibbonControlSystemButton* pSystem = bed.pRibbon->AddSystemButton();
  ASSERT_NE(pSystem, nullptr);
  CXTPControl* pQuick = bed.pRibbon->GetQuickAccessControls()->Add(xtpControlButton, 500);
  const CRect rcQuick(100, 4, 200, 24);
  const int nHeight = 20;
  const struct {
    const char* name;
    BOOL bBelow, bShown, bVisibleControl, bTabStyle, bDrawn;
  } cases[] = {
      {"above", FALSE, TRUE, TRUE, FALSE, TRUE},
      {"below", TRUE, TRUE, TRUE, FALSE, FALSE},
      {"hidden", FALSE, FALSE, TRUE, FALSE, FALSE},
      {"no visible control", FALSE, TRUE, FALSE, FALSE, FALSE},
      {"File tab", FALSE, TRUE, TRUE, TRUE, FALSE},
  };
  // The first case meets all four conditions: above the ribbon, shown, with a visible control,
  // beside a round button. Each later case breaks exactly one of them, so a failure names the
  // condition that was missed.
  for (const auto& c : cases) {
    bed.pRibbon->m_bShowQuickAccessBelow = c.bBelow;
    bed.pRibbon->m_bShowQuickAccess = c.bShown;
    pQuick->SetHideFlags(c.bVisibleControl ? 0 : xtpHideGeneric);
    pSystem->SetStyle(c.bTabStyle ? xtpButtonCaption : xtpButtonAutomatic);
    ASSERT_EQ(pSystem->IsTabStyle(), c.bTabStyle);
    // The rectangle and the height are written after the flags and the style, so that the painter
    // sees these values whatever the setters did.
    bed.pRibbon->m_rcQuickAccess = rcQuick;
    bed.pRibbon->m_nQuickAccessHeight = nHeight;
    DibTarget dib(300, 60);
    dib.Fill(0xFFFFFFFF);
    pPainter->DrawQuickAccessArea(CDC::FromHandle(dib.dc()), bed.pRibbon);
    // The area starts 15 pixels left of the bar and 2 below its top.
    const Drawn drawn = c.bDrawn ? Drawn{kQuickAccessArea, 0} : Drawn{-1, -1};
    // With the bar at (100, 4) to (200, 24) and a height of 20, the area begins at (85, 6) and its
    // last line is 4 + 1 + 20 = 25. The two points here lie just inside it. The three below lie
    // just outside: x = 84, y = 5 and y = 26.
    EXPECT_EQ(ReadDrawn(dib.Pixel(rcQuick.left - 15, rcQuick.top + 2)), drawn) << c.name;
    EXPECT_EQ(ReadDrawn(dib.Pixel(rcQuick.right - 1, rcQuick.top + 1 + nHeight)), drawn) << c.name;
    EXPECT_EQ(ReadDrawn(dib.Pixel(rcQuick.left - 16, rcQuick.top + 10)).nTag, -1) << c.name;
    EXPECT_EQ(ReadDrawn(dib.Pixel(rcQuick.left, rcQuick.top + 1)).nTag, -1) << c.name;
    EXPECT_EQ(ReadDrawn(dib.Pixel(rcQuick.left, rcQuick.top + 2 + nHeight)).nTag, -1) << c.name;
  }
  bed.pRibbon->m_bShowQuickAccessBelow = FALSE;
  bed.pRibbon->m_bShowQuickAccess = TRUE;
}

TEST_F(RibbonResourceTheme, TheQuickAccessFrameBelowTheRibbonOnlyWhileShown) {
  // The tests' theme has no frame picture of its own: the area's stands in.
  const char ini[] = "[Images]\r\nRIBBONQUICKACCESSFRAME=TestTheme\\RIBBONQUICKACCESSAREA.bmp\r\n";
  // The length leaves out the string's closing zero, which is not part of the INI text. Because
  // the frame's name is mapped to the area's bitmap, a drawn frame reads back with the area's tag.
  XTPResourceImages()->ParseIniText(reinterpret_cast<const BYTE*>(ini), sizeof(ini) - 1);
  bed.pRibbon->SetCurSel(0);
  bed.pRibbon->CalcDockingLayout(600, kCommit);
  CRect rcClient;
  bed.pRibbon->GetClientRect(&rcClient);
  ASSERT_GT(rcClient.Height(), 40);
  // A hidden toolbar keeps a rectangle from the layout.
  const CRect rcQuick(100, rcClient.bottom - 30, 200, rcClient.bottom - 10);
  const struct {
    const char* name;
    BOOL bBelow, bShown, bDrawn;
  } cases[] = {
      {"shown below", TRUE, TRUE, TRUE},
      {"hidden below", TRUE, FALSE, FALSE},
      {"shown above", FALSE, TRUE, FALSE},
  };
  for (const auto& c : cases) {
    bed.pRibbon->m_bShowQuickAccessBelow = c.bBelow;
    bed.pRibbon->m_bShowQuickAccess = c.bShown;
    // The same rectangle is set in every case, the hidden one included, so the flags alone decide
    // whether the frame is drawn. An empty rectangle would let the hidden case pass for the wrong
    // reason.
    bed.pRibbon->m_rcQuickAccess = rcQuick;
    DibTarget dib(rcClient.Width(), rcClient.Height());
    dib.Fill(0xFFFFFFFF);
    pPainter->FillRibbonBar(CDC::FromHandle(dib.dc()), bed.pRibbon);
    const Drawn drawn = ReadDrawn(dib.Pixel(rcQuick.CenterPoint().x, rcQuick.CenterPoint().y));
    EXPECT_EQ(drawn, c.bDrawn ? (Drawn{kQuickAccessArea, 0}) : (Drawn{-1, -1})) << c.name;
  }
  bed.pRibbon->m_bShowQuickAccessBelow = FALSE;
  bed.pRibbon->m_bShowQuickAccess = TRUE;
}

TEST_F(RibbonResourceTheme, AMinimizedRibbonDrawsItsSelectedTabOnlyWhileItsPopupIsOpen) {
  bed.pRibbon->SetCurSel(0);
  bed.pRibbon->CalcDockingLayout(600, kCommit);
  CXTPRibbonControlTab* pStrip = bed.pRibbon->GetControlTab();
  ASSERT_NE(pStrip, nullptr);
  ASSERT_EQ(pStrip->GetSelectedItem(), pHome);
  bed.pRibbon->m_bMinimized = TRUE;
  CXTPPopupBar* pPopup = CXTPPopupBar::CreatePopupBar(bed.pCommandBars);
  CXTPCommandBar* pPreviousBar = pStrip->m_pCommandBar;
  // The strip's open popup is imitated by putting a popup bar into its pointer and setting the
  // flags by hand; no window is created. The previous pointer is kept to be put back.
  pStrip->m_pCommandBar = pPopup;
  const struct {
    const char* name;
    BOOL bPopup, bTracking, bStripSelected, bFocused, bHot;
    Drawn drawn;
  } cases[] = {
      // Open and tracking: selected, neither hot nor focused.
      {"open", TRUE, TRUE, FALSE, TRUE, TRUE, {kRibbonTab, 3}},
      // Keyboard focus on the selected tab, no popup: hot.
      {"focused", FALSE, FALSE, TRUE, TRUE, FALSE, {kRibbonTab, 1}},
      // Otherwise nothing, even when hot.
      {"hot", FALSE, FALSE, FALSE, FALSE, TRUE, {-1, -1}},
      {"open, not tracking", TRUE, FALSE, FALSE, FALSE, FALSE, {-1, -1}},
  };
  // Two ways lead to a drawn tab. An open popup that is tracking gives row 3, even with the hot
  // and focus flags set. Without one, the strip must be both the ribbon's selected control and
  // focused, which gives row 1.
  for (const auto& c : cases) {
    pStrip->m_bPopup = c.bPopup;
    pPopup->m_bTracking = c.bTracking;
    bed.pRibbon->m_nSelected = c.bStripSelected ? pStrip->GetIndex() : -1;
    pStrip->m_bFocused = c.bFocused;
    pStrip->m_pHighlighted = c.bHot ? pHome : nullptr;
    EXPECT_EQ(DrawTabAt(pHome), c.drawn) << c.name;
  }
  pStrip->m_bPopup = FALSE;
  pPopup->m_bTracking = 0;
  pStrip->m_bFocused = FALSE;
  pStrip->m_pHighlighted = nullptr;
  bed.pRibbon->m_nSelected = -1;
  // The strip must let go of the popup before the release below, or it would keep a pointer to an
  // object that may be gone. The flags are put back for the same reason: the bed still uses the
  // strip when it is torn down.
  pStrip->m_pCommandBar = pPreviousBar;
  pPopup->InternalRelease();
  bed.pRibbon->m_bMinimized = FALSE;
}

TEST_F(RibbonResourceTheme, WithoutAnIniNothingIsDrawnAndTheColoursStay) {
  LoadTestThemeIni(L"NO_SUCH_THEME_INI");
  // A second painter is needed, because the fixture's has already read the INI. This one is
  // created and refreshed after the INI is gone, so it shows the defaults, such as three File
  // button rows instead of seven.
  auto* pBare = new CXTPRibbonThemeResource(bed.pRibbon->GetPaintManager());
  pBare->RefreshMetrics();
  EXPECT_EQ(pBare->m_nFileButtonImageCount, 3);
  bed.pRibbon->GetPaintManager()->m_pRibbonPaintManager = pBare;
  bed.pRibbon->SetCurSel(0);
  bed.pRibbon->CalcDockingLayout(600, kCommit);
  DibTarget dib(600, 150);
  dib.Fill(0xFFFFFFFF);
  pBare->FillRibbonBar(CDC::FromHandle(dib.dc()), bed.pRibbon);
  pBare->DrawTab(CDC::FromHandle(dib.dc()), pHome);
  pBare->DrawGroup(CDC::FromHandle(dib.dc()), pHome->GetGroups()->GetAt(0));
  // The whole target is compared, not one pixel, so a stray line or a piece of text anywhere in
  // the three drawings would fail.
  EXPECT_TRUE(dib.IsUniform(CRect(0, 0, 600, 150), RGB(255, 255, 255)));
  // Nor the application menu's buttons, caption and all.
  CXTPPopupBar* pPopup = CXTPPopupBar::CreatePopupBar(bed.pCommandBars);
  ASSERT_TRUE(CreateTestBarWindow(pPopup, &bed.site, CRect(0, 0, 120, 80)));
  CXTPControl* pButton = pPopup->GetControls()->Add(xtpControlButton, 600);
  pButton->SetCaption(L"MMMM");
  pButton->SetRect(CRect(10, 10, 110, 40));
  pBare->DrawSystemPopupBarButton(CDC::FromHandle(dib.dc()), pButton);
  EXPECT_TRUE(dib.IsUniform(CRect(0, 0, 600, 150), RGB(255, 255, 255)));
  pPopup->DestroyWindow();
  pPopup->InternalRelease();
  // The fixture's painter goes back in before the bare one is released, which leaves the state
  // TearDown expects.
  bed.pRibbon->GetPaintManager()->m_pRibbonPaintManager = pPainter;
  pBare->InternalRelease();
  // pPainter was not refreshed after the INI was dropped, so it still holds the colour it read in
  // SetUp.
  EXPECT_EQ(pPainter->m_clrRibbonFace, RGB(10, 20, 30)) << "read from the tests' INI";
}

// The centre colour of row nRow of nRows of a library picture.
COLORREF PictureCentre(LPCWSTR lpszName, int nRow, int nRows) {
  CXTPResourceImage* pImage = XTPResourceImages()->GetImage(lpszName);
  // A missing picture gives 0xFFFFFFFF. An RGB value has a zero top byte, so this cannot be
  // mistaken for a real colour, not even white.
  if (!pImage) return COLORREF(-1);
  const CRect rc = pImage->GetSource(nRow, nRows);
  DibTarget dib(rc.Width(), rc.Height());
  dib.Fill(0xFF000000);
  // Drawn at its own size, so the row is not stretched and its centre pixel comes through unmixed.
  pImage->DrawImage(CDC::FromHandle(dib.dc()), CRect(0, 0, rc.Width(), rc.Height()), rc);
  return dib.Pixel(rc.Width() / 2, rc.Height() / 2);
}

TEST(RibbonLookOffice2010Blue, TheSelectedTabAndTheGroupsShowTheirPictures) {
  // The library's registration, as the module makes it, for this test.
  XTPRegisterRibbonCreators();
  // The theme's pictures must be in place before RefreshMetrics runs on the new paint manager
  // further down.
  LoadTestThemeIni(L"OFFICE2010BLUE_INI");
  {
    // The inner block ends the bed's life before the painter registration and the INI are changed
    // back below, so nothing is torn down under the wrong set.
    RibbonTestBed bed;
    CXTPPaintManager* pTheme = CXTPPaintManager::CreateTheme(xtpThemeRibbon);
    ASSERT_NE(dynamic_cast<CXTPRibbonTheme*>(pTheme), nullptr) << "factory number 6";
    pTheme->RefreshMetrics();
    bed.pCommandBars->m_pPaintManager = pTheme;
    // The theme must have picked the picture-drawn painter through the registration. With another
    // one, the comparisons below would say nothing about the pictures.
    ASSERT_NE(dynamic_cast<CXTPRibbonThemeResource*>(pTheme->GetRibbonPaintManager()), nullptr);
    CXTPRibbonTab* pHome = bed.AddTab(L"Home");
    bed.AddTab(L"View");
    bed.AddGroup(pHome, L"Clipboard", 100, 2);
    bed.pRibbon->SetCurSel(0);
    bed.pRibbon->CalcDockingLayout(600, kCommit);
    DibTarget dib(600, 150);
    dib.Fill(0xFF000000);
    bed.pRibbon->DrawCommandBar(CDC::FromHandle(dib.dc()), CRect(0, 0, 600, 150));
    const CRect rcTab = pHome->GetRect();
    const CRect rcGroups = bed.pRibbon->m_rcGroups;
    ASSERT_FALSE(rcTab.IsRectEmpty());
    ASSERT_FALSE(rcGroups.IsRectEmpty());
    // Row 3 of six is the row for a selected tab that is not hot, the same one the test theme
    // shows for an open minimised ribbon.
    EXPECT_EQ(dib.Pixel(rcTab.CenterPoint().x, rcTab.CenterPoint().y + 1),
              PictureCentre(L"RIBBONTAB", 3, 6))
        << "the selected tab";
    // The groups picture is a vertical gradient stretched over the area:
    // its middle row lands on the area's middle within a step of shade.
    const COLORREF clrGroups = dib.Pixel(rcGroups.right - 20, rcGroups.CenterPoint().y);
    const COLORREF clrPicture = PictureCentre(L"RIBBONGROUPS", 0, 1);
    ASSERT_NE(clrPicture, COLORREF(-1));
    // The channel values are bytes that become ints in the subtraction, so the difference can be
    // negative and needs abs. A step of 2 passes, 100 against 102, while 103 fails.
    EXPECT_LE(std::abs(GetRValue(clrGroups) - GetRValue(clrPicture)), 2) << "the groups area beside the groups";
    EXPECT_LE(std::abs(GetGValue(clrGroups) - GetGValue(clrPicture)), 2);
    EXPECT_LE(std::abs(GetBValue(clrGroups) - GetBValue(clrPicture)), 2);
    EXPECT_NE(clrGroups, bed.pRibbon->GetRibbonPaintManager()->m_clrRibbonFace) << "not the plain face";
  }
  // Both settings outlive this test, so the plain painter is registered again and the INI dropped
  // for the tests that follow.
  XTPRegisterRibbonPainterOps(&kPlainRibbonPainterOpsForTests);
  LoadTestThemeIni(L"NO_SUCH_THEME_INI");
}

}  // namespace

namespace {

TEST(RibbonLookText, ControlsOnTheRibbonBarTakeTheRibbonTextColours) {
  XTPRegisterRibbonCreators();
  LoadTestThemeIni(L"OFFICE2007BLACK_INI");  // ribbon text white, grey (194, 194, 194)
  {
    RibbonTestBed bed;
    auto* pTheme = dynamic_cast<CXTPRibbonTheme*>(CXTPPaintManager::CreateTheme(xtpThemeRibbon));
    ASSERT_NE(pTheme, nullptr);
    pTheme->RefreshMetrics();
    bed.pCommandBars->m_pPaintManager = pTheme;
    CXTPRibbonTab* pHome = bed.AddTab(L"Home");
    CXTPRibbonGroup* pGroup = bed.AddGroup(pHome, L"Clipboard", 100, 1);
    // These two controls are added to the ribbon bar itself, unlike the one in the group. That
    // difference decides which rule gives their text colour.
    CXTPControl* pCheck = bed.pRibbon->GetControls()->Add(xtpControlCheckBox, 200);
    CXTPControl* pButton = bed.pRibbon->GetControls()->Add(xtpControlButton, 201);
    ASSERT_EQ(bed.pRibbon->GetType(), xtpBarTypeRibbon);
    const struct {
      CXTPControl* pControl;
      BOOL bEnabled, bSelected;
      COLORREF clr;
    } cases[] = {
        {pCheck, TRUE, FALSE, RGB(255, 255, 255)},
        {pCheck, TRUE, TRUE, RGB(255, 255, 255)},  // check boxes keep it when hot
        {pCheck, FALSE, FALSE, RGB(194, 194, 194)},
        {pButton, TRUE, FALSE, RGB(255, 255, 255)},
        {pButton, FALSE, FALSE, RGB(194, 194, 194)},
        // In a group: the bars' rule, the group text.
        {pGroup->GetAt(0), TRUE, FALSE, RGB(70, 70, 70)},
    };
    // The state is written straight into the fields and the colour asked for directly, so no
    // layout or drawing is needed.
    for (const auto& c : cases) {
      c.pControl->m_bEnabled = c.bEnabled;
      c.pControl->m_bSelected = c.bSelected;
      EXPECT_EQ(pTheme->GetControlStateTextColor(c.pControl), c.clr)
          << "control " << c.pControl->GetID() << (c.bEnabled ? " enabled" : " disabled")
          << (c.bSelected ? " hot" : "");
    }
    // A hot button on the bar: the bars' rule.
    pButton->m_bEnabled = TRUE;
    pButton->m_bSelected = TRUE;
    // This is the same colour as the group's text above. A hot button leaves the ribbon's white,
    // while a hot check box in the table keeps it.
    EXPECT_EQ(pTheme->GetControlStateTextColor(pButton), RGB(70, 70, 70));
  }
  XTPRegisterRibbonPainterOps(&kPlainRibbonPainterOpsForTests);
  LoadTestThemeIni(L"NO_SUCH_THEME_INI");
}

}  // namespace
