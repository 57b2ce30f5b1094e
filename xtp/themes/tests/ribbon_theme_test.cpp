// The ribbon command-bar look: which picture row each control state takes
// (as tables, then read back from one pixel of the tests' one-colour theme,
// whose red tells the row and green the picture), its fonts with and
// without Segoe UI, its colours from the library's INIs, and what it keeps
// of the Office 2003 look without an INI.
#include <gtest/gtest.h>

#include <windows.h>

#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsFrameHook.h"
#include "xtp/commandbars/XTPCommandBarsOptions.h"
#include "xtp/commandbars/XTPControlEdit.h"
#include "xtp/commandbars/XTPControlGallery.h"
#include "xtp/commandbars/XTPControlPopup.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/commandbars/XTPPopupBar.h"
#include "xtp/commandbars/XTPStatusBar.h"
#include "xtp/commandbars/XTPToolBar.h"
#include "xtp/commandbars/tests/CommandBarsTestSite.h"
#include "xtp/commandbars/tests/GalleryTesting.h"
#include "xtp/common/XTPResourceImages.h"
#include "xtp/themes/XTPCommandBarsOffice2003Theme.h"
#include "xtp/themes/XTPControlGalleryResourceTheme.h"
#include "xtp/themes/XTPRibbonOffice2007FrameTheme.h"
#include "xtp/themes/XTPRibbonTheme.h"
#include "xtp/themes/tests/ThemesTesting.h"
#include "xtp/themes/tests/OneColourTheme.h"
#include "zel/testing/DibTarget.h"

namespace {

using zel::testing::DibTarget;

// Tags of the tests' pictures (their order in testtheme.toml).
enum {
  // The values must follow the picture order in testtheme.toml: inserting a picture there shifts
  // the tags after it. ReadDrawn() turns a pixel into a pair of tag and row, and the tests expect
  // {-1, -1} where nothing was drawn.
  kButtons22 = 1,
  kButtons50 = 2,
  kMenuSelected22 = 3,
  kMenuSelected54 = 4,
  kMenuDisabled22 = 5,
  kMenuDisabled54 = 6,
  kMenuChecked = 7,
  kSpinBack = 16,
  kSpinGlyphsSmall = 17,
  kSpinGlyphsLarge = 18,
  kCheckBox = 19,
  kMenuSplitItem = 22,
  kMenuSplitDrop = 23,
  kSwitches = 24,
  kPopupFrame = 37,
  kGalleryUp = 38,
};

// White, the same colour as the 0xFFFFFFFF that the targets are filled with.
constexpr COLORREF kPaper = RGB(255, 255, 255);

// Loads the one-colour INI before a test. The two sources and the image set are shared by the
// process, so TearDown() puts all of them back; a font source left in place would change the fonts
// of themes made by later tests.
class RibbonTheme : public ::testing::Test {
 protected:
  void SetUp() override { LoadTestThemeIni(L"RIBBONTEST_INI"); }
  void TearDown() override {
    CXTPRibbonTheme::SetFontExistsSource(nullptr);
    CXTPPaintManager::SetNonClientMetricsSource(nullptr);
    LoadTestThemeIni(L"NO_SUCH_THEME_INI");
  }
  // The factory's look, refreshed on the loaded INI.
  static CXTPRibbonTheme* Make() {
    // Null when the factory yields another type. The caller owns the reference. RefreshMetrics()
    // reads the INI loaded at that moment, so a test that wants another one loads it before Make()
    // or refreshes again afterwards.
    auto* p = dynamic_cast<CXTPRibbonTheme*>(CXTPPaintManager::CreateTheme(xtpThemeRibbon));
    if (p) p->RefreshMetrics();
    return p;
  }
};

// --- State to row ---------------------------------------------------------------------

TEST(RibbonThemeRows, ToolbarButtons) {
  // S is the selected state, P pressed, E enabled, C checked, Pop open; row -1 draws nothing.
  // Being open counts like being checked, both giving row 2 at rest. Disabling beats checked and
  // open (-1), but a disabled button at S 2 still gets row 0, while at S 1 it gets nothing.
  const struct {
    int S, P;
    BOOL E;
    int C;
    BOOL Pop;
    int nRow;
  } cases[] = {
      {0, 0, TRUE, 0, FALSE, -1}, {1, 0, TRUE, 0, FALSE, 0}, {0, 1, TRUE, 0, FALSE, 0},
      {1, 1, TRUE, 0, FALSE, 1},  {0, 2, TRUE, 0, FALSE, 1},  // released over it after a press
      {0, 0, TRUE, 1, FALSE, 2},  {1, 0, TRUE, 1, FALSE, 3}, {1, 1, TRUE, 1, FALSE, 1},
      {0, 0, TRUE, 0, TRUE, 2},   {1, 0, FALSE, 0, FALSE, -1}, {2, 0, FALSE, 0, FALSE, 0},
      {0, 0, FALSE, 1, TRUE, -1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CXTPRibbonTheme::GetToolbarButtonRow(c.S, c.P, c.E, c.C, c.Pop), c.nRow)
        << "S " << c.S << " P " << c.P << " E " << c.E << " C " << c.C << " Pop " << c.Pop;
}

TEST(RibbonThemeRows, SplitButtonParts) {
  // Command part of 6 and drop part of 5; F the flat-group flag.
  const struct {
    // S, P and E carry part numbers, not just flags: 4 is the command part, 5 the drop part, 1 the
    // control as a whole. S 4 with E 1 gives the command part its hot row 0 and the drop part row
    // 4, the look of a half whose neighbour is hot. With E 5 only the drop part is enabled, so at
    // S 1 the command part falls to row 4.
    int S, P, E, C;
    BOOL Pop, F;
    int nCommand, nDrop;
  } cases[] = {
      {0, 0, 1, 0, FALSE, FALSE, -1, -1},
      {1, 0, 1, 0, FALSE, FALSE, 5, 4},  // hot, not over a part
      {4, 0, 1, 0, FALSE, FALSE, 0, 4},  // over the command part
      {5, 0, 1, 0, FALSE, FALSE, 5, 0},  // over the drop part
      {1, 1, 1, 0, FALSE, FALSE, 1, 0},  {1, 1, 1, 0, FALSE, TRUE, 1, 4},
      {0, 1, 1, 0, FALSE, FALSE, 5, 4},  {0, 0, 1, 0, TRUE, TRUE, 1, 2},  // Office 2010 open
      {0, 0, 1, 0, TRUE, FALSE, 5, 2},                                     // Office 2007 open
      {0, 0, 1, 1, FALSE, FALSE, 2, 2},  {1, 0, 1, 1, FALSE, FALSE, 3, 4},
      {1, 0, 1, 1, FALSE, TRUE, 3, 2},   {5, 0, 1, 1, FALSE, FALSE, 3, 0},
      {0, 2, 1, 1, FALSE, FALSE, 1, 0},  {1, 0, 5, 0, FALSE, FALSE, 4, 4},  // drop part alone enabled
      {0, 0, 5, 0, FALSE, FALSE, -1, -1}, {1, 0, 4, 0, FALSE, FALSE, 5, 3},  // command part alone
      {1, 0, 0, 0, FALSE, FALSE, -1, -1}, {2, 0, 0, 0, FALSE, FALSE, 5, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "S " << c.S << " P " << c.P << " E " << c.E << " C " << c.C
                                    << " Pop " << c.Pop << " F " << c.F);
    // Both halves are computed from the same state by separate functions, so they are checked
    // together: a change to one must keep the pair matching.
    EXPECT_EQ(CXTPRibbonTheme::GetSplitCommandRow(c.S, c.P, c.E, c.C, c.Pop, c.F), c.nCommand);
    EXPECT_EQ(CXTPRibbonTheme::GetSplitDropRow(c.S, c.P, c.E, c.C, c.Pop, c.F), c.nDrop);
  }
}

TEST(RibbonThemeRows, CheckBoxesOptionButtonsAndSpinHalves) {
  // The rows come in fours for each check value: plain, hot, pressed, disabled. Value 2 pressed is
  // 2 * 4 + 2 = 10, and value 1 disabled is 1 * 4 + 3 = 7. With the last argument TRUE a value of
  // 2 is drawn as 1, so hot gives 1 * 4 + 1 = 5 instead of 9.
  EXPECT_EQ(CXTPRibbonTheme::GetCheckBoxRow(FALSE, FALSE, FALSE, 1, FALSE), 7);
  EXPECT_EQ(CXTPRibbonTheme::GetCheckBoxRow(FALSE, FALSE, TRUE, 2, FALSE), 8);
  EXPECT_EQ(CXTPRibbonTheme::GetCheckBoxRow(TRUE, TRUE, TRUE, 2, FALSE), 10);
  EXPECT_EQ(CXTPRibbonTheme::GetCheckBoxRow(TRUE, FALSE, TRUE, 0, FALSE), 1);
  EXPECT_EQ(CXTPRibbonTheme::GetCheckBoxRow(TRUE, FALSE, TRUE, 2, TRUE), 5);
  EXPECT_EQ(CXTPRibbonTheme::GetCheckBoxRow(FALSE, FALSE, FALSE, 1, TRUE), 7);
  const struct {
    // Backgrounds have five rows per half: plain, hot elsewhere, hot, pressed, disabled; the lower
    // half adds 5. Arrows have no pressed row, so four per half, and the lower one adds 4. With S
    // 5 and P 5 the lower background is 5 + 3 = 8, while its arrow stays at the hot row, 4 + 2 =
    // 6. A pressed half wins even when S is only 1.
    int S, P;
    BOOL E;
    int nUp, nDown, nUpArrow, nDownArrow;
  } spins[] = {
      {0, 0, TRUE, 0, 5, 0, 4},  {1, 0, TRUE, 1, 6, 1, 5},  {4, 0, TRUE, 2, 6, 2, 5},
      {5, 0, TRUE, 1, 7, 1, 6},  {4, 4, TRUE, 3, 6, 2, 5},  {5, 5, TRUE, 1, 8, 1, 6},
      {1, 5, TRUE, 1, 8, 1, 6},  {0, 0, FALSE, 4, 9, 3, 7},
  };
  for (const auto& c : spins) {
    SCOPED_TRACE(testing::Message() << "S " << c.S << " P " << c.P << " E " << c.E);
    EXPECT_EQ(CXTPRibbonTheme::GetSpinRow(TRUE, c.S, c.P, c.E), c.nUp);
    EXPECT_EQ(CXTPRibbonTheme::GetSpinRow(FALSE, c.S, c.P, c.E), c.nDown);
    EXPECT_EQ(CXTPRibbonTheme::GetSpinArrowRow(TRUE, c.S, c.P, c.E), c.nUpArrow);
    EXPECT_EQ(CXTPRibbonTheme::GetSpinArrowRow(FALSE, c.S, c.P, c.E), c.nDownArrow);
  }
}

// --- Drawn from the pictures ------------------------------------------------------------

TEST_F(RibbonTheme, ToolbarButtonsTakeThe50PixelPictureAbove32) {
  CXTPRibbonTheme* p = Make();
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(XTPResourceImages()->IsLoaded());
  // The heights 32 and 33 sit on either side of the switch: 32 still takes the 22-pixel picture.
  // The row does not depend on the height, so the other cases mix heights and states.
  const struct {
    int h, S, P, C;
    Drawn drawn;
  } cases[] = {
      {32, 1, 0, 0, {kButtons22, 0}}, {33, 1, 0, 0, {kButtons50, 0}}, {22, 1, 1, 0, {kButtons22, 1}},
      {40, 0, 0, 1, {kButtons50, 2}}, {22, 1, 0, 1, {kButtons22, 3}}, {22, 0, 0, 0, {-1, -1}},
  };
  for (const auto& c : cases) {
    DibTarget dib(40, 60);
    dib.Fill(0xFFFFFFFF);
    p->DrawStateBackground(CDC::FromHandle(dib.dc()), CRect(0, 0, 40, c.h), c.S, c.P, TRUE, c.C, FALSE,
                           xtpBarTypeNormal, xtpBarTop);
    // The centre is sampled because the pictures have one colour per row of states; only the tag
    // and row matter, not how the picture is stretched.
    EXPECT_EQ(ReadDrawn(dib.Pixel(20, c.h / 2)), c.drawn) << "height " << c.h;
  }
  p->InternalRelease();
}

TEST_F(RibbonTheme, MenuRowsTakeThe54PixelPicturesAbove32) {
  CXTPRibbonTheme* p = Make();
  ASSERT_NE(p, nullptr);
  // S is a number here too: a disabled row shows the disabled picture at S 2 and 3 but nothing at
  // S 1. The checked picture uses its row for enabled (0) or disabled (1).
  const struct {
    int h, S;
    BOOL E, C;
    Drawn drawn;
  } cases[] = {
      {32, 1, TRUE, FALSE, {kMenuSelected22, 0}},  {33, 1, TRUE, FALSE, {kMenuSelected54, 0}},
      {32, 2, FALSE, FALSE, {kMenuDisabled22, 0}}, {33, 3, FALSE, FALSE, {kMenuDisabled54, 0}},
      {32, 1, FALSE, FALSE, {-1, -1}},             {32, 0, TRUE, TRUE, {kMenuChecked, 0}},
      {32, 0, FALSE, TRUE, {kMenuChecked, 1}},
  };
  for (const auto& c : cases) {
    DibTarget dib(40, 60);
    dib.Fill(0xFFFFFFFF);
    p->DrawStateBackground(CDC::FromHandle(dib.dc()), CRect(0, 0, 40, c.h), c.S, FALSE, c.E, c.C,
                           FALSE, xtpBarTypePopup, xtpBarPopup);
    EXPECT_EQ(ReadDrawn(dib.Pixel(20, c.h / 2)), c.drawn) << "height " << c.h << " S " << c.S;
  }
  p->InternalRelease();
}

TEST_F(RibbonTheme, SplitMenuRowsOf33PixelsGetOnlyTheDropPart) {
  CXTPRibbonTheme* p = Make();
  ASSERT_NE(p, nullptr);
  // The two heights differ only in the command part: at 33 it stays blank although the pointer is
  // over it, at 34 it shows row 2. The drop part is drawn in both.
  for (int h : {33, 34}) {
    CXTPControlPopup control;
    control.m_controlType = xtpControlSplitButtonPopup;
    control.SetRect(CRect(0, 0, 100, h));
    // The member holds the number of the part under the pointer, so 4 is more than TRUE.
    control.m_bSelected = 4;  // over the command part
    DibTarget dib(100, 40);
    dib.Fill(0xFFFFFFFF);
    p->DrawPopupSplitDivider(CDC::FromHandle(dib.dc()), &control);
    const Drawn command = ReadDrawn(dib.Pixel(30, h / 2));
    if (h == 33)
      EXPECT_EQ(command, (Drawn{-1, -1}));
    else
      EXPECT_EQ(command, (Drawn{kMenuSplitItem, 2}));
    // 13 pixels in from the right edge, x 87, lies inside the drop part at both heights. Its row 1
    // is the look it has while the other part is hot.
    EXPECT_EQ(ReadDrawn(dib.Pixel(100 - 13, h / 2)), (Drawn{kMenuSplitDrop, 1})) << h;
  }
  p->InternalRelease();
}

TEST_F(RibbonTheme, SpinHalvesOver12PixelsHighTakeTheLargeArrows) {
  CXTPRibbonTheme* p = Make();
  ASSERT_NE(p, nullptr);
  // The upper half is (right - 18, top + 1, right - 1, middle): 12 pixels
  // high in a 26-pixel edit, 13 in a 28-pixel one.
  for (int h : {26, 28}) {
    // The spin buttons have to be switched on first; a plain edit has no halves to draw.
    CXTPControlEdit edit;
    edit.ShowSpinButtons(TRUE);
    edit.SetRect(CRect(0, 0, 80, h));
    edit.m_bSelected = xtpEditPartSpinUp;
    DibTarget dib(80, 30);
    dib.Fill(0xFFFFFFFF);
    p->DrawEditControl(CDC::FromHandle(dib.dc()), &edit, TRUE);
    // The centre of the upper half, where the arrow covers the background: x is (62 + 79) / 2 =
    // 70, and y is 7 for both heights, (1 + 13) / 2 and (1 + 14) / 2.
    const int xCentre = (80 - 18 + 80 - 1) / 2;
    const int yUp = (1 + h / 2) / 2;
    EXPECT_EQ(ReadDrawn(dib.Pixel(xCentre, yUp)),
              (Drawn{h == 26 ? kSpinGlyphsSmall : kSpinGlyphsLarge, 2}))
        << "arrow of the hot upper half, height " << h;
    // Sampled near the half's left and bottom edges, clear of the arrow, to see the background.
    // Row 6 is 5 + 1: the lower half while the upper one is hot.
    EXPECT_EQ(ReadDrawn(dib.Pixel(80 - 17, h - 3)), (Drawn{kSpinBack, 6})) << "lower half, " << h;
  }
  p->InternalRelease();
}

TEST_F(RibbonTheme, CheckBoxGlyphRowsAndNothingWithoutAnIni) {
  CXTPRibbonTheme* p = Make();
  ASSERT_NE(p, nullptr);
  DibTarget dib(20, 20);
  CDC* pDC = CDC::FromHandle(dib.dc());
  // The size is asked for before anything is drawn; the drawing call below must return the same
  // one.
  EXPECT_EQ(p->DrawCheckBoxGlyph(pDC, CRect(0, 0, 13, 13), FALSE, FALSE, FALSE, 0, TRUE), CSize(13, 13));
  dib.Fill(0xFFFFFFFF);
  EXPECT_EQ(p->DrawCheckBoxGlyph(pDC, CRect(0, 0, 13, 13), TRUE, FALSE, FALSE, 1, FALSE), CSize(13, 13));
  EXPECT_EQ(ReadDrawn(dib.Pixel(6, 6)), (Drawn{kCheckBox, 7}));
  // The theme is not refreshed after the switch, so the painter has to look at the image set when
  // it draws. It then returns a zero size as well as painting nothing, which lets a caller reserve
  // no room.
  LoadTestThemeIni(L"NO_SUCH_THEME_INI");
  dib.Fill(0xFFFFFFFF);
  EXPECT_EQ(p->DrawCheckBoxGlyph(pDC, CRect(0, 0, 13, 13), TRUE, FALSE, FALSE, 1, FALSE), CSize(0, 0));
  EXPECT_TRUE(dib.IsUniform(CRect(0, 0, 20, 20), kPaper));
  p->InternalRelease();
}

TEST(RibbonThemeRegion, APopupKeepsEveryPixelButItsFourCorners) {
  // The smallest size is the edge case: a 2 x 2 popup is all corners, so its region is empty, 2 *
  // 2 - 4 = 0. The others keep 15 - 4 = 11 and 680 - 4 = 676 pixels.
  for (const SIZE sz : {SIZE{2, 2}, SIZE{3, 5}, SIZE{40, 17}}) {
    // The region belongs to the caller, who deletes it at the end of the round.
    HRGN hRgn = CXTPRibbonTheme::CreateCornerlessRegion(sz.cx, sz.cy);
    int nIn = 0;
    // The loops run one pixel beyond the rectangle on each side, so a region that is too large
    // fails as well as one that is too small.
    for (int y = -1; y <= sz.cy; ++y)
      for (int x = -1; x <= sz.cx; ++x) {
        const bool bCorner = (x == 0 || x == sz.cx - 1) && (y == 0 || y == sz.cy - 1);
        const bool bInside = x >= 0 && y >= 0 && x < sz.cx && y < sz.cy;
        EXPECT_EQ(::PtInRegion(hRgn, x, y) != 0, bInside && !bCorner) << sz.cx << "x" << sz.cy << " " << x << "," << y;
        nIn += ::PtInRegion(hRgn, x, y) != 0;
      }
    EXPECT_EQ(nIn, sz.cx * sz.cy - 4);
    ::DeleteObject(hRgn);
  }
}

// Every way a popup of the ribbon look opens gives its window the corner-cut
// region: at a point or under its control, shown at once or animated.
TEST_F(RibbonTheme, APopupOpensWithItsCornersCutOnEveryShowPath) {
  // This theme is not released at the end like the others: its reference passes to the command
  // bars below.
  CXTPRibbonTheme* pTheme = Make();
  ASSERT_NE(pTheme, nullptr);
  pTheme->m_nAnimationSteps = 2;  // the animated paths, cheaply
  pTheme->m_nAnimationTime = 0;
  CCommandBarsTestBed bed;
  // The command bars' own painter gives up its reference before the pointer is overwritten, or it
  // would leak.
  if (bed.pCommandBars->m_pPaintManager) bed.pCommandBars->m_pPaintManager->InternalRelease();
  bed.pCommandBars->m_pPaintManager = pTheme;
  auto* pControl = static_cast<CXTPControlPopup*>(bed.pBar->GetControls()->Add(xtpControlPopup, 0));
  pControl->SetRect(CRect(10, 0, 60, 22));
  auto* pSubMenu = static_cast<CXTPPopupBar*>(pControl->GetCommandBar());
  pSubMenu->GetControls()->Add(xtpControlButton, 701);
  // Made on its own, with no control to open it, so the test holds the reference and releases it
  // after the loop.
  CXTPPopupBar* pMenu = CXTPPopupBar::CreatePopupBar(bed.pCommandBars);
  pMenu->GetControls()->Add(xtpControlButton, 601);
  pMenu->GetControls()->Add(xtpControlButton, 602);

  const struct {
    const char* name;
    XTPAnimationType type;
    bool bAtPoint;
  } cases[] = {
      {"at a point, shown at once", xtpAnimateNone, true},
      {"at a point, unfolding", xtpAnimateUnfold, true},
      {"under its control, shown at once", xtpAnimateNone, false},
      {"under its control, fading", xtpAnimateFade, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    bed.pCommandBars->GetOptions()->animationType = c.type;
    // Reset for each case, because the count shows below whether the popup really took the
    // animated path; without that check an animation that was skipped would pass unnoticed.
    pTheme->m_nAnimationFrames = 0;
    CXTPPopupBar* pPopup = c.bAtPoint ? pMenu : pSubMenu;
    if (c.bAtPoint) {
      ASSERT_TRUE(pMenu->PopupAt(150, 150));
    } else {
      // Asks for animation on the bar as well as in the options, as this popup is opened through a
      // control of the bar.
      bed.pBar->m_bAnimatePopup = TRUE;
      pControl->OnClick(FALSE, CPoint(20, 10));
      ASSERT_TRUE(pControl->IsPopupOpen());
    }
    EXPECT_EQ(pTheme->m_nAnimationFrames > 0, c.type != xtpAnimateNone);
    HWND hWnd = pPopup->GetSafeHwnd();
    ASSERT_NE(hWnd, nullptr);
    // The rectangle is in screen coordinates and only its width and height are used: a window
    // region is measured from the window's own top left corner.
    CRect rc;
    ::GetWindowRect(hWnd, &rc);
    // A width over 2 makes (1, 0) a pixel of the top edge that is not a corner, which the check
    // below relies on.
    ASSERT_GT(rc.Width(), 2);
    // GetWindowRgn() copies into a region that must already exist, hence the empty one. It returns
    // ERROR for a window without a region, which is the failure this test looks for.
    HRGN hRgn = ::CreateRectRgn(0, 0, 0, 0);
    EXPECT_NE(::GetWindowRgn(hWnd, hRgn), ERROR);
    for (const POINT pt : {POINT{0, 0}, POINT{rc.Width() - 1, 0}, POINT{0, rc.Height() - 1},
                           POINT{rc.Width() - 1, rc.Height() - 1}})
      EXPECT_FALSE(::PtInRegion(hRgn, pt.x, pt.y)) << pt.x << "," << pt.y;
    EXPECT_TRUE(::PtInRegion(hRgn, 1, 0));
    EXPECT_TRUE(::PtInRegion(hRgn, rc.Width() / 2, rc.Height() / 2));
    ::DeleteObject(hRgn);
    if (c.bAtPoint)
      pMenu->SetTrackingMode(FALSE, TRUE, FALSE);
    else
      bed.pBar->SetTrackingMode(FALSE, TRUE, FALSE);
    // Closing has to destroy the window, so the next case for the same popup starts with a new one
    // and must cut its corners again.
    EXPECT_EQ(pPopup->GetSafeHwnd(), nullptr);
  }
  pMenu->InternalRelease();
}

TEST_F(RibbonTheme, StatusBarSwitchesMeasure19At18Between19AndMirrorTheirColumns) {
  CXTPRibbonTheme* p = Make();
  ASSERT_NE(p, nullptr);
  CXTPStatusBar bar;
  CXTPStatusBarPane* pPane = bar.AddPane(1);
  pPane->m_arrSwitches.SetSize(3);
  // With no device context the call measures: it stores a width in each switch and returns the
  // sum, 19 + 18 + 19 = 56. Drawing returns 0 instead and follows after the measuring here.
  EXPECT_EQ(p->DrawStatusBarSwitchPane(nullptr, CRect(0, 0, 0, 0), pPane), 56);
  EXPECT_EQ(pPane->m_arrSwitches[0].nWidth, 19);
  EXPECT_EQ(pPane->m_arrSwitches[1].nWidth, 18);
  EXPECT_EQ(pPane->m_arrSwitches[2].nWidth, 19);
  CXTPStatusBarPane* pLone = bar.AddPane(2);
  pLone->m_arrSwitches.SetSize(1);
  EXPECT_EQ(p->DrawStatusBarSwitchPane(nullptr, CRect(0, 0, 0, 0), pLone), 19);
  const struct {
    // Left to right, column 0 is the first switch, 1 a middle one, 2 the last and 3 a lone one.
    // Right to left the column is 3 minus that: the first of three gives 3 - 0 = 3, the last 3 - 2
    // = 1, a lone one 3 - 3 = 0.
    int nIndex, nCount;
    BOOL bRtl;
    int nColumn;
  } columns[] = {{0, 1, FALSE, 3}, {0, 3, FALSE, 0}, {1, 3, FALSE, 1}, {2, 3, FALSE, 2},
                 {0, 3, TRUE, 3},  {2, 3, TRUE, 1},  {0, 1, TRUE, 0}};
  for (const auto& c : columns)
    EXPECT_EQ(CXTPRibbonTheme::GetSwitchColumn(c.nIndex, c.nCount, c.bRtl), c.nColumn)
        << c.nIndex << " of " << c.nCount << (c.bRtl ? " right to left" : "");
  // Drawn: the first switch checked and hot from column 0, row 4; the pane
  // disabled draws row 5.
  pPane->m_arrSwitches[0].bChecked = TRUE;
  pPane->m_arrSwitches[0].bHot = TRUE;
  DibTarget dib(60, 22);
  dib.Fill(0xFFFFFFFF);
  EXPECT_EQ(p->DrawStatusBarSwitchPane(CDC::FromHandle(dib.dc()), CRect(0, 0, 56, 22), pPane), 0);
  const COLORREF clr = dib.Pixel(9, 11);
  EXPECT_EQ(ReadDrawn(clr), (Drawn{kSwitches, 4}));
  // Blue tells the column in this picture. The second probe, at x 28, lies in the second switch,
  // which covers 19 to 36.
  EXPECT_EQ(GetBValue(clr), 40) << "column 0";
  EXPECT_EQ(GetBValue(dib.Pixel(19 + 9, 11)), 90) << "column 1";
  // The bit disables the pane. The switch is still checked and hot, so row 5 shows that disabled
  // wins over both.
  pPane->m_nStyle |= 0x4000000;
  p->DrawStatusBarSwitchPane(CDC::FromHandle(dib.dc()), CRect(0, 0, 56, 22), pPane);
  EXPECT_EQ(ReadDrawn(dib.Pixel(9, 11)), (Drawn{kSwitches, 5}));
  p->InternalRelease();
}

TEST_F(RibbonTheme, TheStatusBarsLightPartEndsBeforeTheFirstShownPaneAfterIt) {
  CXTPRibbonTheme* p = Make();
  ASSERT_NE(p, nullptr);
  CXTPStatusBar bar;
  ASSERT_TRUE(bar.CreateEx(0, L"STATIC", L"", WS_POPUP, CRect(0, 0, 300, 22), nullptr, 0));
  const int lefts[] = {0, 60, 120, 200};
  // All four panes share the ID 1, as the test finds them by position. Their left edges are set by
  // hand because no layout has run.
  for (int nLeft : lefts) bar.AddPane(1)->m_cxLeft = nLeft;
  bar.GetPane(1)->m_dwHideFlags = xtpHideStatusPane;
  // The end of the light part when no shown pane follows it: the width less both borders and a
  // scroll bar. With a border of 1 and a scroll bar of 17 this is 300 - 2 - 17 = 281.
  const int nDefault = 300 - 2 * ::GetSystemMetrics(SM_CXBORDER) - ::GetSystemMetrics(SM_CXVSCROLL);
  // D; the light picture ends at D - 3, the divider (4 wide) follows.
  const struct {
    // D is the left edge of the next shown pane less 3. With last light pane 0, pane 1 at 60 is
    // skipped as hidden and pane 2 at 120 gives 117.
    int nLastLight, D;
  } cases[] = {
      {0, 120 - 3},  // pane 1 is hidden: pane 2 ends the light part
      {1, 120 - 3},  {2, 200 - 3},
      {3, nDefault},  // the light part reaches the last pane
  };
  for (const auto& c : cases) {
    bar.m_nLastLightPane = c.nLastLight;
    DibTarget dib(300, 22);
    dib.Fill(0xFFFFFFFF);
    p->FillStatusBarBackground(CDC::FromHandle(dib.dc()), &bar);
    // For D 117 the divider covers 114 to 117, so 113 is the last light column and 118 the first
    // dark one. Probing both sides of each border catches a shift by one pixel.
    const int xDivider = c.D - 3;
    EXPECT_EQ(ReadDrawn(dib.Pixel(xDivider - 1, 11)).nTag, 41) << "light, last light pane " << c.nLastLight;
    EXPECT_EQ(ReadDrawn(dib.Pixel(xDivider, 11)).nTag, 42) << "divider, " << c.nLastLight;
    EXPECT_EQ(ReadDrawn(dib.Pixel(xDivider + 4, 11)).nTag, 43) << "dark, " << c.nLastLight;
  }
  bar.DestroyWindow();
  p->InternalRelease();
}

// A menu row neither checked nor selected, pressed or open, is drawn as the
// Office 2003 look draws it, with the theme's INI and without one.
TEST_F(RibbonTheme, OtherMenuRowStatesKeepTheOffice2003Drawing) {
  // Pressed and open are tried one at a time, each with and without the INI, so that neither the
  // state nor the pictures can hide a wrong branch.
  const struct {
    BOOL bIni, bPressed, bPopuped;
  } cases[] = {{TRUE, TRUE, FALSE}, {TRUE, FALSE, TRUE}, {FALSE, TRUE, FALSE}, {FALSE, FALSE, TRUE}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.bIni ? "with" : "without") << " an INI, pressed "
                                    << c.bPressed << ", open " << c.bPopuped);
    LoadTestThemeIni(c.bIni ? L"RIBBONTEST_INI" : L"NO_SUCH_THEME_INI");
    CXTPRibbonTheme* p = Make();
    ASSERT_NE(p, nullptr);
    DibTarget office(40, 22), dib(40, 22);
    office.Fill(0xFFFFFFFF);
    dib.Fill(0xFFFFFFFF);
    // The qualified name bypasses the ribbon's override and runs the inherited drawing on the same
    // object, with the same colours; comparing with a separate Office 2003 theme would mix in the
    // INI's colour changes.
    p->CXTPResourceTheme::DrawStateBackground(CDC::FromHandle(office.dc()), CRect(0, 0, 40, 22), FALSE,
                                              c.bPressed, TRUE, FALSE, c.bPopuped, xtpBarTypePopup,
                                              xtpBarPopup);
    p->DrawStateBackground(CDC::FromHandle(dib.dc()), CRect(0, 0, 40, 22), FALSE, c.bPressed, TRUE, FALSE,
                           c.bPopuped, xtpBarTypePopup, xtpBarPopup);
    // The reference must have drawn something, or two blank targets would count as a match.
    EXPECT_NE(office.Pixel(20, 11), kPaper);
    // The corner stands for the frame, the centre for the fill.
    for (const POINT pt : {POINT{0, 0}, POINT{20, 11}})
      EXPECT_EQ(dib.Pixel(pt.x, pt.y), office.Pixel(pt.x, pt.y)) << pt.x << "," << pt.y;
    p->InternalRelease();
  }
}

// Separators span the row the layout gave the control, not the control:
// a new column of a popup from the row's top - 1 to its bottom, and the
// quick-access separator on glass inset from the row's top and bottom.
TEST_F(RibbonTheme, SeparatorsSpanTheControlsRow) {
  CXTPRibbonTheme* p = Make();
  ASSERT_NE(p, nullptr);
  CXTPPopupBar* pPopup = CXTPPopupBar::CreatePopupBar(nullptr);
  CXTPControl* pColumn = pPopup->GetControls()->Add(xtpControlButton, 1);
  pColumn->m_bWrap = TRUE;
  pColumn->SetRect(CRect(50, 30, 100, 52));
  // The row is much taller than the control, 4 to 80 against 30 to 52, so the two can be told
  // apart.
  pColumn->m_rcRow = CRect(50, 4, 100, 80);
  DibTarget dib(120, 100);
  dib.Fill(0xFFFFFFFF);
  p->DrawBarSeparator(CDC::FromHandle(dib.dc()), pPopup, pColumn, TRUE);
  // The line runs two pixels left of the column, from y 3 (4 - 1) to 80 inclusive. The probes at
  // 10 and 60 lie outside the control but inside the row; 2 and 81 must stay blank.
  for (int y : {3, 10, 60, 80}) EXPECT_EQ(dib.Pixel(48, y), p->m_clrMenuSeparator) << "column at " << y;
  EXPECT_EQ(dib.Pixel(48, 2), kPaper);
  EXPECT_EQ(dib.Pixel(48, 81), kPaper);
  pPopup->InternalRelease();

  // The library's Windows 7 look has the quick-access separator picture.
  LoadTestThemeIni(L"WINDOWS7BLUE_INI");
  // Needed after the change of INI, since the theme computed its colours from the former one.
  p->RefreshMetrics();
  CCommandBarsTestBed bed;
  bed.pCommandBars->EnableFrameTheme(TRUE);
  CXTPCommandBarsFrameHook* pHook = bed.pCommandBars->GetFrameHook();
  ASSERT_NE(pHook, nullptr);
  // Both flags are set by hand to imitate glass, so the result does not depend on whether the
  // machine composes its desktop. IsDwmEnabled() below confirms that this is enough for a bar at
  // the top.
  pHook->m_bDwmEnabled = TRUE;
  pHook->m_bCaptionComposited = TRUE;
  bed.pBar->m_barPosition = xtpBarTop;
  ASSERT_TRUE(bed.pBar->IsDwmEnabled());
  CXTPControl* pControl = bed.Add(2, CRect(40, 14, 60, 26));
  pControl->SetBeginGroup(TRUE);
  // Again a row taller than the control, 0 to 40 against 14 to 26, so a separator sized by the
  // control would miss both probes.
  pControl->m_rcRow = CRect(0, 0, 200, 40);
  DibTarget glass(100, 50);
  glass.Fill(0xFFFFFFFF);
  // When it draws, the call returns a zero size; the gap is reported only by the measuring calls
  // further down.
  EXPECT_EQ(p->DrawBarSeparator(CDC::FromHandle(glass.dc()), bed.pBar, pControl, TRUE), CSize(0, 0));
  // The picture covers (36, 0 + 4 + 1, 39, 40 - 4 + 1); its middle column is dark.
  EXPECT_FALSE(glass.IsUniform(CRect(36, 8, 39, 12), kPaper)) << "above the control, inside the row";
  EXPECT_FALSE(glass.IsUniform(CRect(36, 28, 39, 33), kPaper)) << "below the control, inside the row";
  // The picture ends at rows 5 and 37, so the strips above and below it are untouched: the inset
  // keeps the separator off the row's edges.
  EXPECT_TRUE(glass.IsUniform(CRect(36, 0, 39, 5), kPaper));
  EXPECT_TRUE(glass.IsUniform(CRect(36, 37, 39, 50), kPaper));
  // Measured, it keeps the Office 2003 gap the picture is drawn in, with
  // no control too, as the layout measures it.
  CDC* pGlassDC = CDC::FromHandle(glass.dc());
  EXPECT_EQ(p->DrawBarSeparator(pGlassDC, bed.pBar, pControl, FALSE), CSize(6, 6));
  EXPECT_EQ(p->DrawBarSeparator(pGlassDC, bed.pBar, nullptr, FALSE), CSize(6, 6));
  bed.pCommandBars->EnableFrameTheme(FALSE);
  p->InternalRelease();
}

// Bar backgrounds: black on glass; the popup frame picture only with an
// INI; without one nothing for popups and docked bars, while floating bars
// keep the Office 2003 background.
TEST_F(RibbonTheme, BarBackgroundsByPositionGlassAndIni) {
  CXTPRibbonTheme* p = Make();
  ASSERT_NE(p, nullptr);
  CCommandBarsTestBed bed;
  CRect rc;
  bed.pBar->GetClientRect(&rc);
  ASSERT_GT(rc.Width(), 20);
  const POINT pt = {rc.Width() / 2, rc.Height() / 2};
  // Paints the whole bar on a fresh target and returns its centre pixel. With bBase it runs the
  // inherited version on the same object, which gives the reference for floating bars.
  auto fill = [&](bool bBase) {
    DibTarget dib(rc.Width(), rc.Height());
    dib.Fill(0xFFFFFFFF);
    CDC* pDC = CDC::FromHandle(dib.dc());
    if (bBase)
      p->CXTPResourceTheme::FillBarBackground(pDC, bed.pBar);
    else
      p->FillBarBackground(pDC, bed.pBar);
    return dib.Pixel(pt.x, pt.y);
  };

  // The order of the steps matters: position and INI are changed in place, so the popup is tried
  // while the INI is still loaded, and what follows runs without one.
  bed.pBar->m_barPosition = xtpBarPopup;
  EXPECT_EQ(ReadDrawn(fill(false)), (Drawn{kPopupFrame, 0})) << "popup with an INI";

  LoadTestThemeIni(L"NO_SUCH_THEME_INI");
  p->RefreshMetrics();
  EXPECT_EQ(fill(false), kPaper) << "popup without an INI";
  bed.pBar->m_barPosition = xtpBarTop;
  EXPECT_EQ(fill(false), kPaper) << "docked without an INI";
  bed.pBar->m_barPosition = xtpBarFloating;
  // Shows that the inherited background paints at all, so the equality in the next check is not
  // between two blank targets.
  EXPECT_NE(fill(true), kPaper);
  EXPECT_EQ(fill(false), fill(true)) << "floating without an INI";

  bed.pBar->m_barPosition = xtpBarTop;
  bed.pCommandBars->EnableFrameTheme(TRUE);
  CXTPCommandBarsFrameHook* pHook = bed.pCommandBars->GetFrameHook();
  ASSERT_NE(pHook, nullptr);
  pHook->m_bDwmEnabled = TRUE;
  pHook->m_bCaptionComposited = TRUE;
  // Black is the fill for glass because GDI writes it with zero alpha, which the desktop
  // composition shows as transparent. It applies here with no INI loaded, so glass is decided
  // before the pictures.
  EXPECT_EQ(fill(false), RGB(0, 0, 0)) << "on glass";
  bed.pCommandBars->EnableFrameTheme(FALSE);
  p->InternalRelease();
}

// The expand button takes a 12-pixel strip at the bar's far end, from the
// bar's top edge (the Office 2003 look starts it one pixel lower), and is
// not drawn without an INI.
TEST_F(RibbonTheme, TheExpandButtonsStripAndNothingWithoutAnIni) {
  CXTPRibbonTheme* p = Make();
  ASSERT_NE(p, nullptr);
  CCommandBarsTestBed bed;
  // Starts with an empty rectangle, since the measuring call is what places the control.
  CXTPControl* pExpand = bed.Add(9001, CRect(0, 0, 0, 0));
  CSize szBar(200, 26);
  const struct {
    XTPBarPosition position;
    // At the top the strip is cut from the right, 200 - 12 = 188. Vertical bars and popups lose it
    // at the bottom, 26 - 12 = 14, across the full width.
    CRect rc;
  } cases[] = {{xtpBarTop, CRect(188, 0, 200, 26)},
               {xtpBarLeft, CRect(0, 14, 200, 26)},
               {xtpBarPopup, CRect(0, 14, 200, 26)}};
  for (const auto& c : cases) {
    bed.pBar->m_barPosition = c.position;
    // The last argument changes its type with the flag before it: a CSize with the bar's size when
    // measuring, a BOOL when drawing. Passing the wrong one would be read as the other.
    EXPECT_EQ(p->DrawSpecialButton(nullptr, 0, pExpand, bed.pBar, FALSE, &szBar), CSize(0, 0));
    EXPECT_EQ(pExpand->GetRect(), c.rc) << "position " << c.position;
  }
  bed.pBar->m_barPosition = xtpBarTop;
  pExpand->SetRect(CRect(0, 0, 12, 26));
  LoadTestThemeIni(L"NO_SUCH_THEME_INI");
  p->RefreshMetrics();
  DibTarget dib(20, 30);
  dib.Fill(0xFFFFFFFF);
  BOOL bHidden = TRUE;
  // The button has a rectangle and the hidden flag is set, so the missing INI is what keeps the
  // target blank.
  p->DrawSpecialButton(CDC::FromHandle(dib.dc()), 0, pExpand, bed.pBar, TRUE, &bHidden);
  EXPECT_TRUE(dib.IsUniform(CRect(0, 0, 20, 30), kPaper));
  p->InternalRelease();
}

// --- Construction, fonts and colours ----------------------------------------------------

BOOL NoFonts(LPCTSTR) { return FALSE; }
// With NoFonts, stands in for the lookup of installed fonts, so both outcomes can be tested on one
// machine.
BOOL AllFonts(LPCTSTR) { return TRUE; }
// A global because the metrics source is a plain function pointer and cannot carry data. It has to
// be set before the theme is made.
LONG g_nMenuHeight = -12;
BOOL TestMetrics(NONCLIENTMETRICSW* pMetrics) {
  // cbSize must be set before the call and match the size passed, or SystemParametersInfo() fails.
  // The machine's metrics are then kept except for the menu font's height and the two face names,
  // which the test fixes so that its numbers hold everywhere.
  pMetrics->cbSize = 504;
  ::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, 504, pMetrics, 0);
  pMetrics->lfMenuFont.lfHeight = g_nMenuHeight;
  lstrcpynW(pMetrics->lfMenuFont.lfFaceName, L"Tahoma", LF_FACESIZE);
  lstrcpynW(pMetrics->lfStatusFont.lfFaceName, L"Tahoma", LF_FACESIZE);
  return TRUE;
}

TEST_F(RibbonTheme, FontsFromTheMenuFontWithSegoeUiWhenInstalled) {
  CXTPPaintManager::SetNonClientMetricsSource(TestMetrics);
  const struct {
    // The menu height is negative, a character height, whereas the font that results has a
    // positive one, a cell height. The first and last cases differ only in the face: the sizes
    // follow the menu font, not Segoe UI.
    LONG nMenu;
    BOOL bSegoe;
    LONG nCell;
    int nTextHeight, nControlHeight;
    LPCWSTR lpszFace;
  } cases[] = {
      {-12, TRUE, 13, 22, 22, L"Segoe UI"},
      {-15, TRUE, 18, 28, 30, L"Segoe UI"},
      {-12, FALSE, 13, 22, 22, L"Tahoma"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "menu font " << c.nMenu << (c.bSegoe ? " with" : " without")
                                    << " Segoe UI");
    g_nMenuHeight = c.nMenu;
    // Must come before Make(), which chooses the face and creates the fonts.
    CXTPRibbonTheme::SetFontExistsSource(c.bSegoe ? AllFonts : NoFonts);
    CXTPRibbonTheme* p = Make();
    ASSERT_NE(p, nullptr);
    LOGFONT lf = {};
    p->GetRegularFont()->GetLogFont(&lf);
    EXPECT_EQ(lf.lfHeight, c.nCell);
    EXPECT_STREQ(lf.lfFaceName, c.lpszFace);
    EXPECT_EQ(p->GetTextHeight(), c.nTextHeight);
    EXPECT_EQ(p->m_nEditHeight, c.nControlHeight);
    // Half the text height but at least 12: a text height of 22 gives 11 and is raised to 12,
    // while 28 gives 14.
    EXPECT_EQ(p->m_nSplitButtonDropDownWidth, std::max(c.nTextHeight / 2, 12));
    LOGFONT lfStatus = {};
    CFont* pStatus = &p->m_fontStatus;
    pStatus->GetLogFont(&lfStatus);
    EXPECT_STREQ(lfStatus.lfFaceName, c.bSegoe ? L"Segoe UI" : L"Tahoma") << "status font";
    p->InternalRelease();
  }
}

TEST_F(RibbonTheme, TheLibraryIniGiveItsRibbonColoursAndTheFlatGroupFlag) {
  const struct {
    LPCWSTR lpszIni;
    BOOL bFlat;
    // Only these colours vary with the INI. The two text colours checked at the end of the loop
    // are the same for all four, even for the black one, whose ribbon grey is 194 rather than 141.
    COLORREF clrGroupText, clrEditSelected, clrRibbonGray;
  } cases[] = {
      {L"OFFICE2007BLUE_INI", FALSE, RGB(21, 66, 139), RGB(255, 255, 255), RGB(141, 141, 141)},
      {L"OFFICE2007BLACK_INI", FALSE, RGB(70, 70, 70), RGB(255, 255, 255), RGB(194, 194, 194)},
      {L"OFFICE2010BLUE_INI", TRUE, RGB(30, 57, 91), RGB(242, 247, 252), RGB(141, 141, 141)},
      {L"WINDOWS7BLUE_INI", FALSE, RGB(30, 57, 91), RGB(255, 255, 255), RGB(141, 141, 141)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lpszIni);
    LoadTestThemeIni(c.lpszIni);
    CXTPRibbonTheme* p = Make();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(XTPResourceImages()->IsLoaded());
    EXPECT_EQ(p->m_bFlatGroups, c.bFlat);
    EXPECT_EQ(p->GetColor(XPCOLOR_TOOLBAR_TEXT), c.clrGroupText);
    EXPECT_EQ(p->m_clrEditSelected, c.clrEditSelected);
    EXPECT_EQ(p->m_clrRibbonGrayText, c.clrRibbonGray);
    EXPECT_EQ(p->GetColor(XPCOLOR_MENUBAR_FACE), RGB(250, 250, 250));
    // The frame painter must take over the flag of the theme: flat groups mean a flat frame, and a
    // frame status bar is drawn only when they are off.
    auto* pFrame = dynamic_cast<CXTPRibbonOffice2007FrameTheme*>(p->GetFramePaintManager());
    ASSERT_NE(pFrame, nullptr);
    EXPECT_EQ(pFrame->m_bFlatFrame, c.bFlat);
    EXPECT_EQ(pFrame->m_bFrameStatusBar, !c.bFlat);
    // Text in popups and on bars, enabled and not.
    EXPECT_EQ(p->GetStateTextColor(FALSE, FALSE, FALSE, FALSE, FALSE, xtpBarTypeNormal, xtpBarTop),
              RGB(141, 141, 141));
    EXPECT_EQ(p->GetStateTextColor(TRUE, FALSE, FALSE, FALSE, FALSE, xtpBarTypePopup, xtpBarPopup),
              RGB(167, 167, 167));
    p->InternalRelease();
  }
}

TEST_F(RibbonTheme, GroupSpacingOtherThanZeroLeavesTheFlagClear) {
  // The tests' INI has GroupSpacing=0; a spacing of 2 is no flat group.
  CXTPRibbonTheme* p = Make();
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->m_bFlatGroups);
  const char szMore[] = "[Ribbon]\r\nGroupSpacing=2\r\n";
  // Parses the extra text on top of the loaded INI, so the new value replaces the 0. The size
  // leaves out the terminating null, which is no part of the text.
  XTPResourceImages()->ParseIniText(reinterpret_cast<const BYTE*>(szMore), sizeof(szMore) - 1);
  // The flag is computed here, not when the text is parsed.
  p->RefreshMetrics();
  EXPECT_FALSE(p->m_bFlatGroups);
  p->InternalRelease();
}

TEST_F(RibbonTheme, WithoutAnIniTheOffice2003LookStaysAndPopupsGetNoPictures) {
  LoadTestThemeIni(L"NO_SUCH_THEME_INI");
  CXTPRibbonTheme* p = Make();
  ASSERT_NE(p, nullptr);
  ASSERT_FALSE(XTPResourceImages()->IsLoaded());
  // Supplies the expected colours and, further down, the reference drawing; it has its own
  // reference to release.
  CXTPPaintManager* pOffice2003 = CXTPPaintManager::CreateTheme(xtpThemeOffice2003);
  pOffice2003->RefreshMetrics();
  EXPECT_EQ(p->GetColor(XPCOLOR_TOOLBAR_TEXT), pOffice2003->GetColor(XPCOLOR_TOOLBAR_TEXT));
  EXPECT_EQ(p->GetColor(XPCOLOR_MENUBAR_FACE), pOffice2003->GetColor(XPCOLOR_MENUBAR_FACE));
  EXPECT_EQ(p->m_clrEditSelected, RGB(255, 255, 255));
  EXPECT_FALSE(p->m_bFlatGroups);

  DibTarget dib(40, 40);
  CDC* pDC = CDC::FromHandle(dib.dc());
  // No state backgrounds for toolbar buttons or hot and checked menu rows.
  dib.Fill(0xFFFFFFFF);
  // The two calls fill rows 0 to 22 and 22 to 40, so together they cover the whole target, and one
  // check for uniform paper proves that neither drew.
  p->DrawStateBackground(pDC, CRect(0, 0, 40, 22), TRUE, TRUE, TRUE, FALSE, FALSE, xtpBarTypeNormal,
                         xtpBarTop);
  p->DrawStateBackground(pDC, CRect(0, 22, 40, 40), TRUE, FALSE, TRUE, TRUE, FALSE, xtpBarTypePopup,
                         xtpBarPopup);
  EXPECT_TRUE(dib.IsUniform(CRect(0, 0, 40, 40), kPaper));
  // Another popup case keeps the Office 2003 drawing.
  DibTarget office(40, 22);
  office.Fill(0xFFFFFFFF);
  // A popup bar type at a docked position is not one of the ribbon's menu cases, so the hot row
  // falls through to the Office 2003 drawing even without an INI.
  pOffice2003->DrawStateBackground(CDC::FromHandle(office.dc()), CRect(0, 0, 40, 22), TRUE, FALSE, TRUE,
                                   FALSE, FALSE, xtpBarTypePopup, xtpBarLeft);
  dib.Fill(0xFFFFFFFF);
  p->DrawStateBackground(pDC, CRect(0, 0, 40, 22), TRUE, FALSE, TRUE, FALSE, FALSE, xtpBarTypePopup,
                         xtpBarLeft);
  EXPECT_EQ(dib.Pixel(20, 11), office.Pixel(20, 11));
  // Rules out that the two pixels matched only because nothing was drawn.
  EXPECT_NE(dib.Pixel(20, 11), kPaper);
  pOffice2003->InternalRelease();
  p->InternalRelease();
}

// --- The resource look's gallery ------------------------------------------------------

TEST_F(RibbonTheme, TheResourceGalleryTakesItsColoursAndPicturesFromTheTheme) {
  // Not the ribbon theme: the fixture's INI is read here by its base look, which has a gallery
  // painter of its own.
  auto* pTheme = dynamic_cast<CXTPResourceTheme*>(CXTPPaintManager::CreateTheme(xtpThemeResource));
  ASSERT_NE(pTheme, nullptr);
  pTheme->RefreshMetrics();
  auto* pGalleryPaint = dynamic_cast<CXTPControlGalleryResourceTheme*>(pTheme->GetGalleryPaintManager());
  ASSERT_NE(pGalleryPaint, nullptr) << "the resource look's gallery painter";
  EXPECT_EQ(pGalleryPaint->m_cyPopupUp, 21);
  EXPECT_EQ(pGalleryPaint->m_clrNormal, RGB(21, 22, 23));
  EXPECT_EQ(pGalleryPaint->m_clrBorder, RGB(31, 32, 33));

  CWindowlessGalleryBed t(CSize(40, 20));
  CXTPPopupBar* pGalleryPopup = CXTPPopupBar::CreatePopupBar(nullptr);
  // The gallery needs a popup as its command bar; the test gives up its own reference at once and
  // leaves the popup to the gallery.
  t.gallery->SetCommandBar(pGalleryPopup);
  pGalleryPopup->InternalRelease();
  // More items than the gallery shows at once, so that it can scroll down from the top but not up.
  t.items.AddNumbered(30);
  // Lays out the gallery; the rectangle read next sizes the target and positions the probes.
  t.gallery->Reposition();
  const CRect rc = t.gallery->GetRect();
  DibTarget dib(rc.right + 10, rc.bottom + 10);
  CDC* pDC = CDC::FromHandle(dib.dc());
  // The up button cannot scroll at the top: state 4.
  dib.Fill(0xFFFFFFFF);
  pGalleryPaint->DrawScrollButtons(pDC, t.gallery);
  EXPECT_EQ(ReadDrawn(dib.Pixel(rc.right - 7, rc.top + 10)), (Drawn{kGalleryUp, 4}));
  // On a bar the normal colour; in a popup menu the owner's menu colour.
  dib.Fill(0xFFFFFFFF);
  pGalleryPaint->FillControl(pDC, rc, t.gallery);
  EXPECT_EQ(dib.Pixel(rc.left + 5, rc.top + 5), RGB(21, 22, 23));
  // Type and position are changed together, as a real popup menu has both. They are put back
  // afterwards so the rest of the test sees a docked bar again.
  t.bar.m_barType = xtpBarTypePopup;
  t.bar.m_barPosition = xtpBarPopup;
  dib.Fill(0xFFFFFFFF);
  pGalleryPaint->FillControl(pDC, rc, t.gallery);
  EXPECT_EQ(dib.Pixel(rc.left + 5, rc.top + 5), pTheme->GetColor(XPCOLOR_MENUBAR_FACE));
  t.bar.m_barType = xtpBarTypeNormal;
  t.bar.m_barPosition = xtpBarTop;

  // Without theme images no scroll strip at all.
  LoadTestThemeIni(L"NO_SUCH_THEME_INI");
  // The painter keeps its own metrics, so it is refreshed itself. The up button's height drops
  // from the picture's 21 to the default 19.
  pGalleryPaint->RefreshMetrics();
  EXPECT_EQ(pGalleryPaint->m_cyPopupUp, 19);
  dib.Fill(0xFFFFFFFF);
  pGalleryPaint->DrawScrollButtons(pDC, t.gallery);
  EXPECT_TRUE(dib.IsUniform(CRect(0, 0, dib.width(), dib.height()), kPaper));
  pTheme->InternalRelease();
}

}  // namespace
