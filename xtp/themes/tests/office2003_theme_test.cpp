// The Office 2003 look and its Visual Studio variants drawn through a real
// docked toolbar into 32-bit DIBs, per Windows XP scheme: the toolbar
// body's gradient, the dock gradient beside it, the hot button's box; the
// 256-colour fallback; custom colours across a scheme change; borders; the
// flat bar; grippers, separators and the expand button's glyph.
#include <gtest/gtest.h>

#include <windows.h>

#include "xtp/base/XTPColorManager.h"
#include "xtp/base/XTPWinThemeWrapper.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPDialogBar.h"
#include "xtp/commandbars/XTPToolBar.h"
#include "xtp/common/XTPShadowManager.h"
#include "xtp/themes/XTPCommandBarsOffice2003Theme.h"
#include "xtp/themes/XTPVisualStudio2010Theme.h"
#include "xtp/themes/tests/ThemeSchemes.h"
#include "xtp/themes/tests/ThemesTesting.h"

namespace {

using zel::testing::DibTarget;

// The high byte is set, which RGB() leaves at zero, so this marker cannot collide with a real
// expected colour in a table row. A field that holds it is compared with what the theme itself
// reports.
constexpr COLORREF kSystem = 0xFFFFFFFE;  // the theme's own table entry

// Each row builds a fresh bed, marks one button hot, draws the bar into a 300 by 30 DIB and reads
// single pixels at fixed places. Rows with RGB values pin the scheme's own colours; rows with
// kSystem pin how the theme derives its colours from the system ones.
TEST(Office2003Theme, DockedToolBarColoursByScheme) {
  // The initialiser fills the first member, the structure's size, and zeroes the rest. Reporting
  // version 6 on the NT platform keeps the expected colours from depending on the machine that
  // runs the test.
  OSVERSIONINFOW version = {sizeof(version)};
  version.dwPlatformId = VER_PLATFORM_WIN32_NT;
  version.dwMajorVersion = 6;
  XTPSetOsVersionRecordForTesting(&version);

  // Body, dock and hot colours are resolved separately, so a row may mix fixed and system values:
  // "2005 blue" has a fixed body but a system-coloured hot button. Where bHotGradient is FALSE the
  // button has one fill, taken from clrHotLight, and clrHotDark is not read.
  const struct {
    const char* name;
    int nTheme, nScheme;
    COLORREF clrBodyTop, clrBodyBottom, clrDock;
    BOOL bHotGradient;
    COLORREF clrHotLight, clrHotDark, clrHotBorder;
  } cases[] = {
      {"2003 blue", xtpThemeOffice2003, xtpSystemThemeBlue, RGB(221, 236, 254),
       RGB(129, 169, 226), RGB(158, 190, 245), TRUE, RGB(255, 242, 200), RGB(255, 212, 151),
       RGB(0, 0, 128)},
      {"2003 Royale as blue", xtpThemeOffice2003, xtpSystemThemeRoyale, RGB(221, 236, 254),
       RGB(129, 169, 226), RGB(158, 190, 245), TRUE, RGB(255, 242, 200), RGB(255, 212, 151),
       RGB(0, 0, 128)},
      {"2003 olive", xtpThemeOffice2003, xtpSystemThemeOlive, RGB(244, 247, 222),
       RGB(183, 198, 145), RGB(217, 217, 167), TRUE, RGB(255, 242, 200), RGB(255, 212, 151),
       RGB(63, 93, 56)},
      {"2003 silver", xtpThemeOffice2003, xtpSystemThemeSilver, RGB(249, 249, 255),
       RGB(156, 155, 183), RGB(215, 215, 229), TRUE, RGB(255, 242, 200), RGB(255, 212, 151),
       RGB(75, 75, 111)},
      {"2003 classic", xtpThemeOffice2003, xtpSystemThemeUnknown, kSystem, kSystem, kSystem,
       FALSE, kSystem, kSystem, kSystem},
      {"2005 blue", xtpThemeVisualStudio2005, xtpSystemThemeBlue, RGB(250, 249, 245),
       RGB(192, 192, 168), RGB(229, 229, 215), FALSE, kSystem, kSystem, kSystem},
      {"2005 silver", xtpThemeVisualStudio2005, xtpSystemThemeSilver, RGB(243, 244, 250),
       RGB(153, 151, 181), RGB(215, 215, 229), FALSE, RGB(255, 238, 194), RGB(255, 238, 194),
       RGB(75, 75, 111)},
      // The 2005 colours know no Royale: the system-colour defaults stay.
      {"2008 Royale", xtpThemeVisualStudio2008, xtpSystemThemeRoyale, kSystem, kSystem, kSystem,
       FALSE, kSystem, kSystem, kSystem},
      {"2008 Aero", xtpThemeVisualStudio2008, xtpSystemThemeAero, RGB(250, 250, 253),
       RGB(196, 203, 219), RGB(233, 236, 250), TRUE, RGB(237, 248, 253), RGB(129, 192, 224),
       RGB(41, 153, 255)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The bed belongs to one row, so no button or colour is carried over from the scheme before
    // it.
    CSchemeBed<CXTPCommandBarsOffice2003Theme> f(c.nTheme, c.nScheme);
    CXTPCommandBarsOffice2003Theme* pTheme = f.theme();
    ASSERT_NE(pTheme, nullptr);
    // CRect leaves out its right and bottom edges, so the last pixel of this button is (63, 25),
    // which is where the far corner of its border is read below.
    CXTPControl* pHot = f.AddButton(1, CRect(40, 2, 64, 26));
    // The hot state is set in the field itself, so the drawing needs no mouse message and does not
    // depend on where the pointer is.
    pHot->m_bSelected = 1;
    DibTarget target(300, 30);
    f.Draw(f.bed.pBar, target);

    // For a kSystem row the expected value comes from the theme's gradient, so the pixel check
    // alone would only show that the drawing uses that gradient. The block below ties the gradient
    // to the system colours as well.
    const COLORREF clrBodyTop =
        c.clrBodyTop == kSystem ? pTheme->m_grcToolBar.clrLight_.GetColor() : c.clrBodyTop;
    const COLORREF clrBodyBottom =
        c.clrBodyBottom == kSystem ? pTheme->m_grcToolBar.clrDark_.GetColor() : c.clrBodyBottom;
    const COLORREF clrDock = c.clrDock == kSystem ? pTheme->m_grcBar.clrLight_.GetColor() : c.clrDock;
    // Testing the body top alone is enough, because the rows that have kSystem there have it for
    // the body bottom and the dock too. The light end must be the mix of face and window, while
    // the dark end and the dock are the plain face.
    if (c.clrBodyTop == kSystem) {
      const COLORREF clrFace = pTheme->GetColor(COLOR_BTNFACE);
      EXPECT_EQ(clrBodyTop,
                CXTPColorManager::MixColors(clrFace, pTheme->GetColor(COLOR_WINDOW), 205));
      EXPECT_EQ(clrBodyBottom, clrFace);
      EXPECT_EQ(clrDock, clrFace);
    }
    // The body from row 1 to its first row's bottom, then the dark strip,
    // then the edge line; the dock gradient beside its left end.
    EXPECT_EQ(target.Pixel(150, 1), clrBodyTop);
    // Row 26 is still inside the gradient, one step short of its end, so it is only near the dark
    // colour. Row 27 belongs to the solid strip and must match exactly.
    EXPECT_TRUE(ColorNear(target.Pixel(150, 26), clrBodyBottom, 12));
    EXPECT_EQ(target.Pixel(150, 27), clrBodyBottom);
    EXPECT_EQ(target.Pixel(150, 29), pTheme->m_clrToolBarEdge.GetColor());
    // Column 0 lies left of the body, so the dock gradient shows there, at its light end.
    EXPECT_EQ(target.Pixel(0, 15), clrDock);
    // If the body reached column 3 in row 1, this pixel would differ from the one above it, which
    // lies outside the body.
    EXPECT_EQ(target.Pixel(3, 1), target.Pixel(3, 0)) << "the rounded corner";

    // The hot button.
    const COLORREF clrBorder =
        c.clrHotBorder == kSystem ? pTheme->GetColor(XPCOLOR_HIGHLIGHT_BORDER) : c.clrHotBorder;
    // Two opposite corners prove both the border's colour and that the box fills the button's
    // whole rectangle.
    EXPECT_EQ(target.Pixel(40, 2), clrBorder);
    EXPECT_EQ(target.Pixel(63, 25), clrBorder);
    // The samples lie one pixel inside the border at the top and bottom, where a gradient has
    // already moved a little from its end colour; hence the tolerance of 14. A flat fill has no
    // such drift and is compared exactly.
    if (c.bHotGradient) {
      EXPECT_TRUE(ColorNear(target.Pixel(50, 3), c.clrHotLight, 14));
      EXPECT_TRUE(ColorNear(target.Pixel(50, 24), c.clrHotDark, 14));
    } else {
      const COLORREF clrFill =
          c.clrHotLight == kSystem ? pTheme->GetColor(XPCOLOR_HIGHLIGHT) : c.clrHotLight;
      EXPECT_EQ(target.Pixel(50, 3), clrFill);
      EXPECT_EQ(target.Pixel(50, 24), clrFill);
    }
  }
  // Ends the version override while the local record it points to still exists, so that later
  // tests see the real system again.
  XTPSetOsVersionRecordForTesting(nullptr);
}

// Reads single table entries through GetColor without drawing anything, so a wrong entry shows up
// here under its index and not as a wrong pixel. Entry 61 has no named constant here; the floating
// bar test reads the same entry as its frame colour.
TEST(Office2003Theme, SchemeTableEntries) {
  const struct {
    int nScheme, nIndex;
    COLORREF clr;
  } cases[] = {
      {xtpSystemThemeBlue, XPCOLOR_MENUBAR_BORDER, RGB(0, 45, 150)},
      {xtpSystemThemeAero, XPCOLOR_TOOLBAR_GRIPPER, RGB(39, 65, 118)},
      {xtpSystemThemeOlive, XPCOLOR_SEPARATOR, RGB(96, 128, 88)},
      {xtpSystemThemeSilver, COLOR_APPWORKSPACE, RGB(155, 154, 179)},
      {xtpSystemThemeSilver, XPCOLOR_GRAYTEXT, RGB(141, 141, 141)},
      {xtpSystemThemeOlive, 61, RGB(116, 134, 94)},
  };
  // The bed is rebuilt for each entry even when the scheme repeats, and the flag is checked each
  // time: all the schemes listed, Aero among them, count as Luna schemes.
  for (const auto& c : cases) {
    CSchemeBed<CXTPCommandBarsOffice2003Theme> f(xtpThemeOffice2003, c.nScheme);
    EXPECT_EQ(f.theme()->GetColor(c.nIndex), c.clr) << c.nScheme << " " << c.nIndex;
    EXPECT_TRUE(f.theme()->m_bLunaScheme);
  }
  // With no known scheme the flag is off and there is no fixed table to compare with, so the
  // entries are checked against their sources: the colour manager's dock bar gradient and the
  // button shadow.
  CSchemeBed<CXTPCommandBarsOffice2003Theme> classic(xtpThemeOffice2003, xtpSystemThemeUnknown);
  EXPECT_FALSE(classic.theme()->m_bLunaScheme);
  EXPECT_EQ(classic.theme()->GetColor(XPCOLOR_SPLITTER_FACE),
            XTPColorManager()->grcDockBar.clrDark_.GetColor());
  EXPECT_EQ(classic.theme()->m_clrFloatingGripper.GetColor(),
            classic.theme()->GetColor(COLOR_BTNSHADOW));
}

// Each scheme's popup shadow colour; a refresh without a scheme (classic)
// goes back to black, and the Visual Studio 2010 look is black in every one.
TEST(Office2003Theme, ShadowColourByScheme) {
  // One bed serves the whole table, so each step is a refresh of a theme that already holds the
  // colour of the step before.
  CSchemeBed<CXTPCommandBarsOffice2003Theme> f(xtpThemeOffice2003, xtpSystemThemeBlue);
  ASSERT_NE(f.theme(), nullptr);
  // The order of the rows matters. The classic row follows silver, so black there proves that the
  // refresh resets the shadow and does not keep RGB(36, 32, 41). Royale comes next and shows the
  // blue value returning from black.
  const struct {
    int nScheme;
    COLORREF clr;
  } cases[] = {
      {xtpSystemThemeBlue, RGB(22, 30, 54)},   {xtpSystemThemeOlive, RGB(31, 34, 25)},
      {xtpSystemThemeSilver, RGB(36, 32, 41)}, {xtpSystemThemeUnknown, 0},
      {xtpSystemThemeRoyale, RGB(22, 30, 54)}, {xtpSystemThemeAero, RGB(22, 30, 54)},
  };
  for (const auto& c : cases) {
    f.SetScheme(c.nScheme);
    EXPECT_EQ(f.theme()->GetShadowManager()->GetShadowColor(), c.clr) << c.nScheme;
  }
  // Silver is chosen because the 2003 look gives it a shadow that is not black, so a zero here
  // cannot be that scheme's own value.
  CSchemeBed<CXTPVisualStudio2010Theme> vs2010(xtpThemeVisualStudio2010, xtpSystemThemeSilver);
  ASSERT_NE(vs2010.theme(), nullptr);
  EXPECT_EQ(vs2010.theme()->GetShadowManager()->GetShadowColor(), 0u);
}

// High-contrast black: face and window black, text white.
COLORREF WINAPI HighContrastColor(int nIndex) {
  // The signature is that of GetSysColor, so the colour manager can call this function in its
  // place.
  switch (nIndex) {
    case COLOR_BTNTEXT:
    case COLOR_WINDOWTEXT:
    case COLOR_MENUTEXT:
    case COLOR_BTNHIGHLIGHT:
    case COLOR_HIGHLIGHTTEXT:
      return RGB(255, 255, 255);
    case COLOR_HIGHLIGHT:
      return RGB(0, 255, 255);
    // The face and window colours both fall through to black, and mixing two equal colours gives
    // the same colour again. That is what makes the default gradients flat in this mode.
    default:
      return RGB(0, 0, 0);
  }
}

// With 256 colours or fewer every gradient is the flat face, whatever the
// scheme would give; high-contrast black (where the style is off) mixes
// its defaults from a face and a window of one colour, flat too.
TEST(Office2003Theme, LowColourAndHighContrastDrawFlatFace) {
  // The 256-colour row keeps the blue scheme on purpose: the scheme alone would turn the Luna flag
  // on, so finding it off shows that the colour depth wins.
  const struct {
    const char* name;
    bool bLowColour;
    int nScheme;
  } modes[] = {{"256 colours", true, xtpSystemThemeBlue},
               {"high contrast", false, xtpSystemThemeUnknown}};
  for (const auto& m : modes) {
    for (int nTheme : {xtpThemeOffice2003, xtpThemeVisualStudio2005, xtpThemeVisualStudio2008}) {
      SCOPED_TRACE(m.name);
      SCOPED_TRACE(nTheme);
      // The scheme, the colour depth and the system colour source all have to be in place before
      // RefreshMetrics below, because the refresh is what turns them into the theme's colours.
      CXTPTestWindowsTheme scheme(m.nScheme);
      if (m.bLowColour) CXTPColorManager::SetLowResolutionOverride(1);
      if (!m.bLowColour) XTPColorManager()->SetGetSysColorFunction(&HighContrastColor);
      // The cast is not checked at run time, so the loop may only name themes whose class derives
      // from the Office 2003 one.
      auto* pTheme =
          static_cast<CXTPCommandBarsOffice2003Theme*>(CXTPPaintManager::CreateTheme(nTheme));
      pTheme->RefreshMetrics();
      EXPECT_FALSE(pTheme->m_bLunaScheme);
      // The bed is declared after the scheme object and so is destroyed before it.
      CCommandBarsTestBed bed;
      // The pointer is overwritten directly in the next statement, so the manager the bed came
      // with has to be released by hand first. The new theme is stored without a further
      // reference: the command bars take over the one held since its creation.
      if (bed.pCommandBars->m_pPaintManager) bed.pCommandBars->m_pPaintManager->InternalRelease();
      bed.pCommandBars->m_pPaintManager = pTheme;
      bed.pBar->m_barPosition = xtpBarTop;
      DibTarget target(300, 30);
      // The DIB starts white, so where the face is another colour a pixel that the bar failed to
      // paint is counted as a deviation too.
      target.Fill(0xFFFFFFFF);
      bed.pBar->DrawCommandBar(CDC::FromHandle(target.dc()), CRect(0, 0, 300, 30));
      const COLORREF clrFace = pTheme->GetColor(COLOR_BTNFACE);
      EXPECT_EQ(pTheme->m_grcBar.clrDark_.GetColor(), clrFace);
      EXPECT_EQ(pTheme->m_grcToolBar.clrLight_.GetColor(), clrFace);
      EXPECT_EQ(pTheme->m_grcExpandedButton.clrLight_.GetColor(), clrFace);
      // Columns before 12 are skipped because the gripper's dots are there. From 12 on, every
      // third column gives 96 samples in each of the 30 rows, 2880 in all, and row 29 is among
      // them, so the bottom edge line has to be the face colour as well.
      int nOther = 0;
      for (int y = 0; y < 30; ++y)
        for (int x = 12; x < 300; x += 3) nOther += target.Pixel(x, y) != clrFace;
      EXPECT_EQ(nOther, 0);
      // The colour source is cleared at the end of each pass; a high-contrast pass sets it again
      // before its own refresh.
      XTPColorManager()->SetGetSysColorFunction(nullptr);
    }
  }
  // The colour manager is shared by all the tests in the process, so the depth override is taken
  // off and the colours are computed again, or later tests would start from this one's values.
  CXTPColorManager::SetLowResolutionOverride(-1);
  XTPColorManager()->RefreshColors(FALSE);
}

// A colour entry holds a standard value and an optional custom one. The scheme change replaces the
// standard value, while GetColor goes on returning the custom one, and the drawing at the end has
// to follow GetColor.
TEST(Office2003Theme, CustomColoursSurviveASchemeChange) {
  CSchemeBed<CXTPCommandBarsOffice2003Theme> f(xtpThemeOffice2003, xtpSystemThemeBlue);
  CXTPCommandBarsOffice2003Theme* pTheme = f.theme();
  pTheme->m_arrColor[XPCOLOR_HIGHLIGHT_BORDER].SetCustomValue(RGB(1, 2, 3));
  // The light end comes first: RGB(10, 20, 30) appears at the top of the body and RGB(40, 50, 60)
  // in the dark strip at its foot.
  pTheme->m_grcToolBar.SetCustomValue(RGB(10, 20, 30), RGB(40, 50, 60));
  f.SetScheme(xtpSystemThemeOlive);
  // The standard value has moved on to olive's border colour underneath, which proves that the
  // refresh did run and that the custom value only covers it.
  EXPECT_EQ(pTheme->m_arrColor[XPCOLOR_HIGHLIGHT_BORDER].GetStandardColor(), RGB(63, 93, 56));
  EXPECT_EQ(pTheme->GetColor(XPCOLOR_HIGHLIGHT_BORDER), RGB(1, 2, 3));
  // The dock gradient was given no custom value, so it follows the new scheme.
  EXPECT_EQ(pTheme->m_grcBar.clrLight_.GetColor(), RGB(217, 217, 167));

  CXTPControl* pHot = f.AddButton(1, CRect(40, 2, 64, 26));
  pHot->m_bSelected = 1;
  DibTarget target(300, 30);
  f.Draw(f.bed.pBar, target);
  EXPECT_EQ(target.Pixel(40, 2), RGB(1, 2, 3));
  EXPECT_EQ(target.Pixel(150, 1), RGB(10, 20, 30));
  EXPECT_EQ(target.Pixel(150, 27), RGB(40, 50, 60));
}

// The gripper lies along the bar's leading end, so its size is a width of 6 on a horizontal bar
// and a height of 9 on a vertical one. Only the horizontal bars have the wider left border of 4.
TEST(Office2003Theme, BorderAndGripperSizes) {
  CSchemeBed<CXTPCommandBarsOffice2003Theme> f(xtpThemeOffice2003, xtpSystemThemeBlue);
  CXTPCommandBarsOffice2003Theme* pTheme = f.theme();
  CXTPToolBar* pBar = f.bed.pBar;
  const struct {
    XTPBarPosition position;
    CRect rcBorders;
    CSize szGripper;
  } cases[] = {
      {xtpBarTop, CRect(4, 2, 2, 2), CSize(6, 0)},
      {xtpBarBottom, CRect(4, 2, 2, 2), CSize(6, 0)},
      {xtpBarLeft, CRect(2, 2, 2, 2), CSize(0, 9)},
      {xtpBarRight, CRect(2, 2, 2, 2), CSize(0, 9)},
  };
  for (const auto& c : cases) {
    pBar->m_barPosition = c.position;
    EXPECT_EQ(pTheme->GetBarBorders(pBar), c.rcBorders) << c.position;
    // With no device context and FALSE for drawing, the call only measures, and it leaves the
    // other dimension at 0.
    EXPECT_EQ(pTheme->DrawFloatingCaption(nullptr, pBar, FALSE), c.szGripper) << c.position;
  }
  // The dots of a top bar: a window-coloured dot below and right of each
  // gripper-coloured one, every 4 pixels.
  pBar->m_barPosition = xtpBarTop;
  DibTarget target(300, 30);
  f.Draw(pBar, target);
  const COLORREF clrDots = pTheme->GetColor(XPCOLOR_TOOLBAR_GRIPPER);
  // The last dot in a bar 30 pixels high starts at row 21. The next in the series would start at
  // row 25, and the check after the loop makes sure that it is missing.
  for (int y : {5, 9, 13, 17, 21}) {
    EXPECT_EQ(target.Pixel(6, y), clrDots) << y;
    EXPECT_EQ(target.Pixel(8, y + 2), pTheme->GetColor(COLOR_WINDOW)) << y;
  }
  EXPECT_NE(target.Pixel(6, 25), clrDots);
}

// A flat bar is the dock gradient running across it, with no body.
TEST(Office2003Theme, FlatBarContinuesTheDockGradient) {
  CSchemeBed<CXTPCommandBarsOffice2003Theme> f(xtpThemeOffice2003, xtpSystemThemeBlue);
  // Set after the theme's refresh and followed only by a draw, so the flag has to be read at
  // drawing time.
  f.theme()->m_bFlatToolBar = TRUE;
  DibTarget target(300, 30);
  f.Draw(f.bed.pBar, target);
  EXPECT_EQ(target.Pixel(0, 15), RGB(158, 190, 245));
  // Equal pixels in rows 0 and 29 rule out the body: a normal bar would have its dark edge line in
  // row 29. The gradient therefore varies along x alone, which the comparison of columns 20 and
  // 290 confirms.
  for (int x : {20, 150, 290}) {
    EXPECT_EQ(target.Pixel(x, 0), target.Pixel(x, 29)) << x;
    EXPECT_TRUE(ColorBetween(target.Pixel(x, 15), RGB(158, 190, 245), RGB(196, 218, 250))) << x;
  }
  EXPECT_NE(target.Pixel(20, 15), target.Pixel(290, 15));
  // The site is 400 wide, narrower than half the screen: the gradient is
  // laid over that much, so the bar's right end is not yet the dark end.
  const int nWidth = std::max(400, ::GetSystemMetrics(SM_CXFULLSCREEN) / 2);
  // On a screen 1920 pixels wide nWidth is 960, so column 299 is about 31 per cent along and its
  // red is near 170, well short of 196. On a screen of 800 pixels or less nWidth is 400, and the
  // check is skipped.
  if (nWidth > 400) {
    EXPECT_FALSE(ColorNear(target.Pixel(299, 15), RGB(196, 218, 250), 1));
  }
}

// The gap between the buttons runs from column 44 to 49. The separator's line is in column 46,
// rows 6 to 21, and its highlight in column 47, one row lower, rows 7 to 22.
TEST(Office2003Theme, SeparatorsWithAndWithoutHighlight) {
  CSchemeBed<CXTPCommandBarsOffice2003Theme> f(xtpThemeOffice2003, xtpSystemThemeBlue);
  CXTPCommandBarsOffice2003Theme* pTheme = f.theme();
  f.AddButton(1, CRect(20, 2, 44, 26));
  CXTPControl* pSecond = f.AddButton(2, CRect(50, 2, 74, 26));
  // The group mark on the second button is what puts a separator in front of it; the gap between
  // the rectangles alone would draw none.
  pSecond->SetBeginGroup(TRUE);
  DibTarget target(300, 30);
  f.Draw(f.bed.pBar, target);
  const COLORREF clrLine = pTheme->GetColor(XPCOLOR_SEPARATOR);
  const COLORREF clrLight = pTheme->GetColor(COLOR_BTNHIGHLIGHT);
  EXPECT_EQ(target.Pixel(46, 6), clrLine);
  EXPECT_EQ(target.Pixel(46, 21), clrLine);
  EXPECT_NE(target.Pixel(46, 22), clrLine);
  EXPECT_EQ(target.Pixel(47, 7), clrLight);
  EXPECT_EQ(target.Pixel(47, 22), clrLight);

  // The flag takes effect without a refresh. The target still holds the first drawing, so the
  // highlight disappears only if this second draw covers it.
  pTheme->m_bNoSeparatorHighlight = TRUE;
  f.Draw(f.bed.pBar, target);
  EXPECT_EQ(target.Pixel(46, 6), clrLine);
  EXPECT_NE(target.Pixel(47, 7), clrLight);
}

// The popup expand button's glyph: the shade table between menu gradient
// A's dark (0) and light (255 transparent) colours.
TEST(Office2003Theme, ExpandGlyphIsShadedFromMenuGradient) {
  CSchemeBed<CXTPCommandBarsOffice2003Theme> f(xtpThemeOffice2003, xtpSystemThemeBlue);
  HIMAGELIST hGlyphs = f.theme()->GetGlyphImageList();
  ASSERT_NE(hGlyphs, nullptr);
  EXPECT_EQ(::ImageList_GetImageCount(hGlyphs), 1);
  DibTarget target(16, 16);
  // Magenta lies outside the range of the gradient's colours, so a pixel that is still magenta
  // after the draw can only be a transparent one.
  target.Fill(0xFFFF00FF);
  ASSERT_TRUE(::ImageList_Draw(hGlyphs, 0, target.dc(), 0, 0, ILD_NORMAL));
  const COLORREF clrDark = RGB(129, 169, 226), clrLight = RGB(227, 239, 254);
  // Repeats the blend in integers, where the division truncates towards zero. For v = 234 the red
  // part is 129 - (-98 * 234 / 255) = 129 + 89 = 218, and the whole colour is RGB(218, 233, 251).
  // Rounding instead would give a red of 219 and fail the exact comparison.
  auto shade = [&](int v) {
    auto c = [&](int d, int l) { return d - (d - l) * v / 255; };
    return RGB(c(GetRValue(clrDark), GetRValue(clrLight)), c(GetGValue(clrDark), GetGValue(clrLight)),
               c(GetBValue(clrDark), GetBValue(clrLight)));
  };
  EXPECT_EQ(target.Pixel(0, 0), RGB(255, 0, 255)) << "transparent";
  EXPECT_EQ(target.Pixel(13, 12), shade(0));
  EXPECT_EQ(target.Pixel(4, 0), shade(234));
  EXPECT_EQ(target.Pixel(0, 7), shade(180));
  // A shade of 252 is almost the light end but still has to be drawn; only 255 is left out.
  EXPECT_EQ(target.Pixel(15, 4), shade(252));
}

// The same method lays the button out and draws it, and its last argument changes type with the
// task: a pointer to the bar's size when it is called without a device context, and a pointer to
// the hidden-controls flag when it draws.
TEST(Office2003Theme, ExpandButtonOfAToolBar) {
  CSchemeBed<CXTPCommandBarsOffice2003Theme> f(xtpThemeOffice2003, xtpSystemThemeBlue);
  CXTPCommandBarsOffice2003Theme* pTheme = f.theme();
  CXTPControl* pButton = f.AddButton(1, CRect(0, 0, 0, 0));
  CSize szBar(300, 30);
  // The layout result goes into the button's own rectangle. On a top bar the button takes the last
  // 12 columns, 300 - 12 = 288, from row 1 down. On a left bar it takes the last 12 rows, 30 - 12
  // = 18, over the full width.
  pTheme->DrawSpecialButton(nullptr, 0, pButton, f.bed.pBar, FALSE, &szBar);
  EXPECT_EQ(pButton->GetRect(), CRect(288, 1, 300, 30));
  f.bed.pBar->m_barPosition = xtpBarLeft;
  pTheme->DrawSpecialButton(nullptr, 0, pButton, f.bed.pBar, FALSE, &szBar);
  EXPECT_EQ(pButton->GetRect(), CRect(0, 18, 300, 30));

  // The layout call for the left bar has left its rectangle in the button, so the position and the
  // rectangle are both put back before drawing.
  f.bed.pBar->m_barPosition = xtpBarTop;
  pButton->SetRect(CRect(288, 1, 300, 30));
  DibTarget target(300, 30);
  // White shows which pixels the button leaves alone: its left column and its right corners.
  target.Fill(0xFFFFFFFF);
  // TRUE asks for the chevron near the top as well as the arrow at the foot; it is checked last.
  BOOL bHidden = TRUE;
  pTheme->DrawSpecialButton(CDC::FromHandle(target.dc()), 0, pButton, f.bed.pBar, TRUE, &bHidden);
  EXPECT_EQ(target.Pixel(293, 1), RGB(117, 166, 241)) << "the light end at the top";
  EXPECT_EQ(target.Pixel(288, 10), RGB(255, 255, 255)) << "the left column is left out";
  EXPECT_EQ(target.Pixel(299, 1), RGB(255, 255, 255)) << "and the right corners";
  const COLORREF clrGlyph = pTheme->GetColor(XPCOLOR_TOOLBAR_TEXT);
  EXPECT_EQ(target.Pixel(292, 20), clrGlyph) << "the arrow's bar";
  EXPECT_EQ(target.Pixel(293, 21), pTheme->GetColor(COLOR_BTNHIGHLIGHT)) << "its highlight";
  EXPECT_EQ(target.Pixel(291, 6), clrGlyph) << "the hidden-controls chevron";
}

}  // namespace

namespace {

// A floating dockable bar: the toolbar face inside a double frame, and the
// toolbar gradient once per row of controls below the caption.
TEST(Office2003Theme, FloatingBarBandsPerRow) {
  // The bar is 300 by 60 with two rows of controls, at heights 22 to 40 and 40 to 57. Each row has
  // to carry its own complete gradient, so the colour jumps back to the light end where the second
  // row begins.
  CSchemeBed<CXTPCommandBarsOffice2003Theme> f(xtpThemeOffice2003, xtpSystemThemeBlue);
  CXTPCommandBarsOffice2003Theme* pTheme = f.theme();
  CXTPToolBar* pBar = f.bed.pBar;
  pBar->m_barPosition = xtpBarFloating;
  ASSERT_TRUE(pTheme->HasThemedFloatingFrame(pBar));
  CXTPControl* pFirst = f.AddButton(1, CRect(3, 22, 27, 40));
  // The row rectangle spans the inside of the frame from 3 to 297, while the button covers only
  // its left end. Column 150, where the bands are read, lies in the row but outside the buttons.
  pFirst->m_rcRow = CRect(3, 22, 297, 40);
  CXTPControl* pSecond = f.AddButton(2, CRect(3, 40, 27, 57));
  pSecond->m_rcRow = CRect(3, 40, 297, 57);
  // The wrap mark is on the control that opens the second row.
  pSecond->m_bWrap = TRUE;
  // Past the toolbar's own size rules.
  ::SetWindowPos(pBar->GetSafeHwnd(), nullptr, 0, 0, 300, 60,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSENDCHANGING);
  CRect rcClient;
  pBar->GetClientRect(&rcClient);
  // The pixel positions below are client coordinates and rely on this exact size, so the test
  // stops here if the window refused it.
  ASSERT_EQ(rcClient, CRect(0, 0, 300, 60));
  DibTarget target(300, 60);
  f.Draw(pBar, target);
  // The points lie on the outer edge and in the inner corners. The corner pixel (2, 2) still has
  // the frame colour, while (2, 30) in the same column is already toolbar face.
  for (POINT pt : {POINT{0, 0}, POINT{1, 1}, POINT{2, 2}, POINT{297, 57}, POINT{299, 30}})
    EXPECT_EQ(target.Pixel(pt.x, pt.y), pTheme->GetColor(61)) << pt.x << "," << pt.y;
  EXPECT_EQ(target.Pixel(2, 30), pTheme->GetColor(XPCOLOR_TOOLBAR_FACE));
  const COLORREF clrLight = RGB(221, 236, 254), clrDark = RGB(129, 169, 226);
  EXPECT_EQ(target.Pixel(150, 40), clrLight) << "the second band starts again";
  // Row 39 is the last of the first band, so it must have left the light end, whereas row 40 below
  // it is exactly light.
  EXPECT_TRUE(ColorBetween(target.Pixel(150, 39), clrLight, clrDark));
  EXPECT_NE(target.Pixel(150, 39), clrLight);
  // The second band is 17 rows high and red falls by 92 over it, a little over 5 a row, so its
  // last row is near the dark end without reaching it.
  EXPECT_TRUE(ColorNear(target.Pixel(150, 56), clrDark, 24));

  // Without dock sides it is the Office XP floating look.
  pBar->m_dwFlags &= ~DWORD(0xF);
  // The low four flag bits hold the dock sides. With them cleared the themed frame is refused, and
  // the point where the second band began shows the plain face.
  EXPECT_FALSE(pTheme->HasThemedFloatingFrame(pBar));
  f.Draw(pBar, target);
  EXPECT_EQ(target.Pixel(150, 40), pTheme->GetColor(XPCOLOR_TOOLBAR_FACE));
}

// The fill gets only a device context and a window, so it must tell the sides apart from the
// window itself. A top dock bar is a gradient across its width; a right one is solid in the colour
// where that gradient ends.
TEST(Office2003Theme, DockBarsAndTheRightDockBar) {
  CSchemeBed<CXTPCommandBarsOffice2003Theme> f(xtpThemeOffice2003, xtpSystemThemeBlue);
  CXTPCommandBarsOffice2003Theme* pTheme = f.theme();
  const COLORREF clrLight = RGB(158, 190, 245), clrDark = RGB(196, 218, 250);
  // The two windows are plain STATIC children that differ in place, size and low style bits.
  HWND hTop = ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | 0x2800, 0, 40, 300, 30,
                                f.bed.site.GetSafeHwnd(), nullptr, nullptr, nullptr);
  HWND hRight = ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | 0x4100, 340, 0, 40,
                                  160, f.bed.site.GetSafeHwnd(), nullptr, nullptr, nullptr);
  ASSERT_TRUE(hTop && hRight);
  DibTarget target(300, 30);
  pTheme->FillDockBarBackground(CDC::FromHandle(target.dc()), CWnd::FromHandle(hTop));
  EXPECT_EQ(target.Pixel(0, 10), clrLight);
  // Equal pixels at the top and bottom of one column show that the gradient has no vertical part.
  EXPECT_EQ(target.Pixel(150, 0), target.Pixel(150, 29));
  EXPECT_TRUE(ColorBetween(target.Pixel(150, 10), clrLight, clrDark));
  pTheme->FillDockBarBackground(CDC::FromHandle(target.dc()), CWnd::FromHandle(hRight));
  EXPECT_EQ(target.Pixel(20, 10), clrDark);

  // A toolbar on the right dock bar: the dark colour beside a body that
  // runs across the bar.
  CXTPToolBar* pBar = f.bed.pBar;
  ::SetParent(pBar->GetSafeHwnd(), hRight);
  // The bar is now a child of the right-hand window, so these coordinates are relative to it. It
  // goes back to the site before that window is destroyed, because DestroyWindow takes the
  // children along with the parent.
  pBar->MoveWindow(0, 0, 30, 150);
  pBar->m_barPosition = xtpBarRight;
  CXTPControl* pButton = f.AddButton(1, CRect(3, 12, 27, 36));
  // The row ends at column 26 and row 140, so the pixels read at column 28 and row 1 lie outside
  // it and show the dock colour.
  pButton->m_rcRow = CRect(2, 12, 26, 140);
  DibTarget bar(30, 150);
  f.Draw(pBar, bar);
  EXPECT_EQ(bar.Pixel(15, 1), clrDark) << "the top 3 pixels";
  EXPECT_EQ(bar.Pixel(28, 80), clrDark) << "beside the body";
  EXPECT_EQ(bar.Pixel(1, 80), RGB(221, 236, 254)) << "the body's light side";
  // On a vertical bar the edge line runs down the last column, not along the last row.
  EXPECT_EQ(bar.Pixel(29, 80), pTheme->m_clrToolBarEdge.GetColor());
  ::SetParent(pBar->GetSafeHwnd(), f.bed.site.GetSafeHwnd());
  ::DestroyWindow(hTop);
  ::DestroyWindow(hRight);
}

}  // namespace

namespace {

// At rest the frame and the fill have the same colour, so the strip looks unframed; when selected
// it gets the hot fill and the dark blue border. Drawing and measuring must both report a height
// of 9.
TEST(Office2003Theme, TearOffStripAndGutters) {
  CSchemeBed<CXTPCommandBarsOffice2003Theme> f(xtpThemeOffice2003, xtpSystemThemeBlue);
  CXTPCommandBarsOffice2003Theme* pTheme = f.theme();
  DibTarget target(120, 12);
  CDC* pDC = CDC::FromHandle(target.dc());
  const struct {
    BOOL bSelected;
    COLORREF clrFill, clrFrame;
  } cases[] = {{FALSE, RGB(169, 199, 240), RGB(169, 199, 240)},
               {TRUE, RGB(255, 238, 194), RGB(0, 0, 128)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bSelected);
    target.Fill(0xFFFFFFFF);
    EXPECT_EQ(pTheme->DrawTearOffHandle(pDC, CRect(0, 0, 100, 9), c.bSelected, TRUE), CSize(0, 9));
    EXPECT_EQ(target.Pixel(1, 1), RGB(246, 246, 246)) << "the menu face around it";
    EXPECT_EQ(target.Pixel(2, 2), c.clrFrame);
    EXPECT_EQ(target.Pixel(10, 7), c.clrFill);
    // Dots from the centre (51) out by at most 32 pixels, every 4.
    EXPECT_EQ(target.Pixel(12, 4), c.clrFill);
    // The dots run from column 16 to column 76 in steps of 4, which makes 16 of them, or 64 pixels
    // in all. Columns 12 and 80, one step beyond either end, must show the plain fill.
    EXPECT_EQ(target.Pixel(16, 4), RGB(39, 65, 118));
    EXPECT_EQ(target.Pixel(18, 6), RGB(255, 255, 255));
    EXPECT_EQ(target.Pixel(76, 4), RGB(39, 65, 118));
    EXPECT_EQ(target.Pixel(80, 4), c.clrFill);
    EXPECT_EQ(target.Pixel(14, 4), c.clrFill);
  }
  // No device context and no drawing: the strip's height has to be known before a menu can be laid
  // out.
  EXPECT_EQ(pTheme->DrawTearOffHandle(nullptr, CRect(0, 0, 100, 9), FALSE, FALSE), CSize(0, 9));

  // The gutter: the toolbar gradient across, or the expanded one.
  target.Fill(0xFFFFFFFF);
  // The gutters cover columns 0 to 23 and 30 to 53, so the two gradients can be read from one DIB
  // without touching.
  pTheme->FillPopupGutter(pDC, 0, 0, 24, 12, FALSE);
  pTheme->FillPopupGutter(pDC, 30, 0, 24, 12, TRUE);
  EXPECT_EQ(target.Pixel(0, 5), RGB(221, 236, 254));
  EXPECT_EQ(target.Pixel(0, 0), target.Pixel(0, 11));
  EXPECT_EQ(target.Pixel(30, 5), RGB(203, 221, 246));
  // Column 53 is the last of the second gutter, so it is only near the dark end.
  EXPECT_TRUE(ColorNear(target.Pixel(53, 5), RGB(121, 161, 220), 12));
}

// The gripper's fill is read at its first and last rows. An inactive bar uses the toolbar gradient
// in both schemes; an active one uses the checked gradient under a Luna scheme and one flat
// checked colour in classic.
TEST(Office2003Theme, AnActiveDialogBarsGripperIsDrawnChecked) {
  const struct {
    int nScheme;
    BOOL bActive;
  } cases[] = {{xtpSystemThemeBlue, FALSE},
               {xtpSystemThemeBlue, TRUE},
               {xtpSystemThemeUnknown, FALSE},
               {xtpSystemThemeUnknown, TRUE}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nScheme * 10 + c.bActive);
    CSchemeBed<CXTPCommandBarsOffice2003Theme> f(xtpThemeOffice2003, c.nScheme);
    CXTPCommandBarsOffice2003Theme* pTheme = f.theme();
    auto* pBar = new CXTPDialogBar;
    // The command bars are set before the window is created, so the bar already belongs to them
    // while it is being built.
    pBar->SetCommandBars(f.bed.pCommandBars);
    ASSERT_TRUE(pBar->CreateToolBarWindow(&f.bed.site, TRUE));
    pBar->SetWindowPos(nullptr, 0, 0, 60, 60, SWP_NOZORDER | SWP_NOACTIVATE);
    // The flag is set directly, so the test needs no focus change and the window need not be
    // activated.
    pBar->m_bActive = c.bActive;
    DibTarget target(60, 60);
    target.Fill(0xFFFFFFFF);
    // The height returned here locates the strip's last row for the second sample, which saves the
    // test from fixing that height itself.
    const CSize sz = pTheme->DrawBarGripper(CDC::FromHandle(target.dc()), pBar, TRUE);
    EXPECT_EQ(sz.cx, 8);
    // The strip from (3, 3), its fill read between the dots.
    const COLORREF clrTop = target.Pixel(20, 3);
    const COLORREF clrBottom = target.Pixel(20, 3 + sz.cy - 1);
    if (!c.bActive) {
      EXPECT_TRUE(ColorNear(clrTop, pTheme->m_grcToolBar.clrLight_.GetColor(), 8));
      EXPECT_TRUE(ColorNear(clrBottom, pTheme->m_grcToolBar.clrDark_.GetColor(), 8));
    } else if (pTheme->m_bLunaScheme) {
      EXPECT_TRUE(ColorNear(clrTop, pTheme->m_grcChecked.clrLight_.GetColor(), 8));
      EXPECT_TRUE(ColorNear(clrBottom, pTheme->m_grcChecked.clrDark_.GetColor(), 8));
    } else {
      // The flat fill has no gradient steps, so both ends are compared exactly.
      EXPECT_EQ(clrTop, pTheme->GetColor(XPCOLOR_HIGHLIGHT_CHECKED));
      EXPECT_EQ(clrBottom, pTheme->GetColor(XPCOLOR_HIGHLIGHT_CHECKED));
    }
    // The window is destroyed first and the reference from new is dropped after it, while the bed
    // that holds the command bars is still alive.
    pBar->DestroyWindow();
    pBar->InternalRelease();
  }
}

}  // namespace

namespace {

// The state boxes of a Windows XP scheme, each border told apart by a
// custom colour of its own.
TEST(Office2003Theme, StateBoxesByState) {
  // Each row draws one box on a white target and reads two border corners and two points of the
  // fill. Border and fill are expected separately, because two states may share one and differ in
  // the other.
  CSchemeBed<CXTPCommandBarsOffice2003Theme> f(xtpThemeOffice2003, xtpSystemThemeBlue);
  CXTPCommandBarsOffice2003Theme* pTheme = f.theme();
  ASSERT_TRUE(pTheme->m_bLunaScheme);
  const int kBorders[] = {XPCOLOR_HIGHLIGHT_BORDER, XPCOLOR_HIGHLIGHT_PUSHED_BORDER,
                          XPCOLOR_HIGHLIGHT_CHECKED_BORDER, 58, XPCOLOR_MENUBAR_BORDER};
  // The red channel carries the entry's index, so a wrong border pixel names the entry that was
  // used in its place. Only the borders are customised; the fills keep the blue scheme's colours.
  for (int n : kBorders) pTheme->m_arrColor[n].SetCustomValue(RGB(n, 1, 2));

  // The order must match kFills below, which is indexed by these values.
  enum Fill { kNone, kHot, kPushed, kChecked, kExpanded, kIndeterminate, kFlatHot };
  // nSelected and nPressed are numbers, not flags: 1 is the pointer, and larger values come from
  // the keyboard. A disabled button ignores a selection of 1 but still shows 2 and 3. nChecked 2
  // is the indeterminate state, and a border of -1 means that nothing is drawn.
  const struct {
    const char* name;
    int nSelected, nPressed;
    BOOL bEnabled;
    int nChecked;
    BOOL bPopuped;
    int barType, barPosition;
    Fill fill;
    int nBorder;
  } cases[] = {
      {"hot", 1, 0, TRUE, 0, FALSE, xtpBarTypeNormal, xtpBarTop, kHot, XPCOLOR_HIGHLIGHT_BORDER},
      {"pressed, pointer outside", 0, 1, TRUE, 0, FALSE, xtpBarTypeNormal, xtpBarTop, kHot,
       XPCOLOR_HIGHLIGHT_BORDER},
      {"pressed", 1, 1, TRUE, 0, FALSE, xtpBarTypeNormal, xtpBarTop, kPushed,
       XPCOLOR_HIGHLIGHT_PUSHED_BORDER},
      {"pressed from the keyboard", 0, 2, TRUE, 0, FALSE, xtpBarTypeNormal, xtpBarBottom, kPushed,
       XPCOLOR_HIGHLIGHT_PUSHED_BORDER},
      {"normal", 0, 0, TRUE, 0, FALSE, xtpBarTypeNormal, xtpBarTop, kNone, -1},
      {"checked", 0, 0, TRUE, 1, FALSE, xtpBarTypeNormal, xtpBarTop, kChecked,
       XPCOLOR_HIGHLIGHT_CHECKED_BORDER},
      {"checked and hot", 1, 0, TRUE, 1, FALSE, xtpBarTypeNormal, xtpBarTop, kPushed,
       XPCOLOR_HIGHLIGHT_PUSHED_BORDER},
      {"checked, pressed outside", 0, 1, TRUE, 1, FALSE, xtpBarTypeNormal, xtpBarTop, kHot,
       XPCOLOR_HIGHLIGHT_BORDER},
      {"indeterminate", 0, 0, TRUE, 2, FALSE, xtpBarTypeNormal, xtpBarFloating, kIndeterminate,
       XPCOLOR_HIGHLIGHT_PUSHED_BORDER},
      {"indeterminate and hot", 1, 0, TRUE, 2, FALSE, xtpBarTypeNormal, xtpBarTop, kPushed,
       XPCOLOR_HIGHLIGHT_PUSHED_BORDER},
      {"disabled", 1, 0, FALSE, 0, FALSE, xtpBarTypeNormal, xtpBarTop, kNone, -1},
      {"disabled and checked", 1, 0, FALSE, 1, FALSE, xtpBarTypeNormal, xtpBarTop, kChecked, 58},
      {"disabled, keyboard selection", 2, 0, FALSE, 0, FALSE, xtpBarTypeNormal, xtpBarTop, kHot,
       XPCOLOR_HIGHLIGHT_PUSHED_BORDER},
      {"disabled and checked, keyboard selection", 3, 0, FALSE, 1, FALSE, xtpBarTypeNormal,
       xtpBarTop, kPushed, XPCOLOR_HIGHLIGHT_PUSHED_BORDER},
      {"popped up", 1, 0, TRUE, 1, TRUE, xtpBarTypeNormal, xtpBarTop, kExpanded,
       XPCOLOR_MENUBAR_BORDER},
      {"hot in a popup bar", 1, 0, TRUE, 0, FALSE, xtpBarTypePopup, xtpBarFloating, kFlatHot,
       XPCOLOR_HIGHLIGHT_BORDER},
      {"hot at the popup position", 1, 0, TRUE, 0, FALSE, xtpBarTypeNormal, xtpBarPopup, kFlatHot,
       XPCOLOR_HIGHLIGHT_BORDER},
  };
  // One entry for each Fill value, giving the colour just inside the top border and just inside
  // the bottom one. The states with equal colours are flat, and the first entry is the white of an
  // untouched target.
  const struct {
    COLORREF clrLight, clrDark;
  } kFills[] = {{RGB(255, 255, 255), RGB(255, 255, 255)},
                {RGB(255, 242, 200), RGB(255, 212, 151)},
                {RGB(254, 142, 75), RGB(255, 207, 139)},
                {RGB(255, 213, 140), RGB(255, 173, 85)},
                {RGB(227, 239, 255), RGB(147, 181, 231)},
                {RGB(216, 231, 252), RGB(216, 231, 252)},
                {RGB(255, 238, 194), RGB(255, 238, 194)}};
  DibTarget target(50, 30);
  CDC* pDC = CDC::FromHandle(target.dc());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    target.Fill(0xFFFFFFFF);
    pTheme->DrawStateBackground(pDC, CRect(10, 2, 34, 26), c.nSelected, c.nPressed, c.bEnabled,
                                c.nChecked, c.bPopuped, c.barType, c.barPosition);
    // With no border expected, the corner must keep the white of the fill above.
    const COLORREF clrBorder = c.nBorder < 0 ? RGB(255, 255, 255) : RGB(c.nBorder, 1, 2);
    EXPECT_EQ(target.Pixel(10, 2), clrBorder);
    EXPECT_EQ(target.Pixel(33, 25), clrBorder);
    EXPECT_TRUE(ColorNear(target.Pixel(20, 3), kFills[c.fill].clrLight, 14));
    EXPECT_TRUE(ColorNear(target.Pixel(20, 24), kFills[c.fill].clrDark, 14));
  }

  // On a side bar the gradient runs across.
  target.Fill(0xFFFFFFFF);
  // Left bars are vertical, so the same hot gradient is turned: its light end is next to the left
  // border at column 11 and its dark end next to the right one at column 32, and a column keeps
  // one colour from top to bottom.
  pTheme->DrawStateBackground(pDC, CRect(10, 2, 34, 26), TRUE, FALSE, TRUE, FALSE, FALSE,
                              xtpBarTypeNormal, xtpBarLeft);
  EXPECT_TRUE(ColorNear(target.Pixel(11, 14), RGB(255, 242, 200), 14));
  EXPECT_TRUE(ColorNear(target.Pixel(32, 14), RGB(255, 212, 151), 14));
  EXPECT_EQ(target.Pixel(20, 3), target.Pixel(20, 24));
}

// The expand button at the foot of a collapsed menu: 18 high whether
// measured or drawn, the shaded glyph left of its centre under two black
// chevrons.
TEST(Office2003Theme, ExpandButtonOfACollapsedMenu) {
  // The second argument, 1 here and 0 for a toolbar's button, selects the menu form. It needs no
  // size or flag, so the last argument is null both when measuring and when drawing.
  CSchemeBed<CXTPCommandBarsOffice2003Theme> f(xtpThemeOffice2003, xtpSystemThemeBlue);
  CXTPCommandBarsOffice2003Theme* pTheme = f.theme();
  CXTPControl* pButton = f.AddButton(1, CRect(0, 20, 100, 38));
  EXPECT_EQ(pTheme->DrawSpecialButton(nullptr, 1, pButton, f.bed.pBar, FALSE, nullptr),
            CSize(0, 18));
  DibTarget target(100, 40);
  target.Fill(0xFFFFFFFF);
  EXPECT_EQ(pTheme->DrawSpecialButton(CDC::FromHandle(target.dc()), 1, pButton, f.bed.pBar, TRUE,
                                      nullptr),
            CSize(0, 18));
  // The glyph at (50 - 7, 21): its darkest pixel (13, 12), a transparent
  // corner.
  EXPECT_EQ(target.Pixel(56, 33), RGB(129, 169, 226));
  EXPECT_EQ(target.Pixel(43, 21), RGB(255, 255, 255));
  // Each chevron is two pixels thick and points down: its arms at columns 48 and 52 are dark two
  // rows above its tip at column 50. They overlap the area of the glyph, so they must be drawn
  // after it.
  for (int y : {25, 26, 29, 30}) {
    EXPECT_EQ(target.Pixel(48, y), RGB(0, 0, 0)) << y;
    EXPECT_EQ(target.Pixel(50, y + 2), RGB(0, 0, 0)) << y;
    EXPECT_EQ(target.Pixel(52, y), RGB(0, 0, 0)) << y;
  }
}

}  // namespace

namespace {

// Menu gradient A, which shades the menu expand glyph, keeps a custom
// value across a refresh, as the other gradients do.
TEST(Office2003Theme, MenuGradientKeepsItsCustomValueAcrossARefresh) {
  // Both kinds of refresh are covered, the one that derives colours from the system and the one
  // that takes them from a scheme.
  for (int nScheme : {xtpSystemThemeUnknown, xtpSystemThemeBlue}) {
    SCOPED_TRACE(nScheme);
    CSchemeBed<CXTPCommandBarsOffice2003Theme> f(xtpThemeOffice2003, nScheme);
    CXTPCommandBarsOffice2003Theme* pTheme = f.theme();
    pTheme->m_grcMenu.SetCustomValue(RGB(10, 20, 30), RGB(40, 50, 60));
    pTheme->RefreshMetrics();
    EXPECT_EQ(pTheme->m_grcMenu.clrLight_.GetColor(), RGB(10, 20, 30));
    EXPECT_EQ(pTheme->m_grcMenu.clrDark_.GetColor(), RGB(40, 50, 60));
    // The custom value has to stay with the menu gradient; if it leaked into the expanded button's
    // gradient, that gradient would stop following the scheme.
    EXPECT_FALSE(pTheme->m_grcExpandedButton.clrLight_.IsCustomValue());
  }
}

}  // namespace
