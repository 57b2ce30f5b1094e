// The Visual Studio looks: the double gripper of version 6, the 2008
// rounded frame and selection by scheme, borders and gutters, and the 2010
// colours with and without the gradients of Windows version 6.
#include <gtest/gtest.h>

#include <windows.h>

#include "xtp/base/XTPColorManager.h"
#include "xtp/base/XTPWinThemeWrapper.h"
#include "xtp/commandbars/XTPToolBar.h"
#include "xtp/themes/XTPVisualStudio2008Theme.h"
#include "xtp/themes/XTPVisualStudio2010Theme.h"
#include "xtp/themes/XTPVisualStudio6Theme.h"
#include "xtp/themes/tests/ThemeSchemes.h"
#include "xtp/themes/tests/ThemesTesting.h"

namespace {

using zel::testing::DibTarget;

// Windows of a major version for the 2010 look while it lives.
class CWindowsVersion {
 public:
  // The record is set as soon as the object is built, so a test declares it ahead of its theme
  // bed. A bed built first would have set up its theme under whatever version was in force before.
  explicit CWindowsVersion(DWORD dwMajor) {
    // Only the size is given here. Aggregate initialisation zeroes the remaining members, so the
    // minor version and build stay 0 unless assigned below.
    OSVERSIONINFOW version = {sizeof(version)};
    version.dwPlatformId = VER_PLATFORM_WIN32_NT;
    version.dwMajorVersion = dwMajor;
    XTPSetOsVersionRecordForTesting(&version);
  }
  // Locals are destroyed in reverse order, so a bed declared after this object goes first and its
  // theme sees one version for its whole life.
  ~CWindowsVersion() { XTPSetOsVersionRecordForTesting(nullptr); }
  // A copy would clear the record in its own destructor while the first object still counted on
  // it, so copying is ruled out.
  CWindowsVersion(const CWindowsVersion&) = delete;
  CWindowsVersion& operator=(const CWindowsVersion&) = delete;
};

TEST(VisualStudio6Theme, DoubleGripperOfTenPixels) {
  CSchemeBed<CXTPVisualStudio6Theme> f(xtpThemeVisualStudio6, xtpSystemThemeUnknown);
  CXTPVisualStudio6Theme* pTheme = f.theme();
  ASSERT_NE(pTheme, nullptr);
  const COLORREF clrLight = pTheme->GetColor(COLOR_BTNHIGHLIGHT);
  const COLORREF clrShadow = pTheme->GetColor(COLOR_BTNSHADOW);
  DibTarget target(300, 30);
  // The gripper takes its ten pixels along the bar: as width on top and bottom bars, as height on
  // left and right ones. The other dimension is reported as 0.
  const struct {
    XTPBarPosition position;
    CSize sz;
    bool bVertical;
  } cases[] = {{xtpBarTop, CSize(10, 0), false},
               {xtpBarBottom, CSize(10, 0), false},
               {xtpBarLeft, CSize(0, 10), true},
               {xtpBarRight, CSize(0, 10), true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.position);
    f.bed.pBar->m_barPosition = c.position;
    // No device context is passed, so this checks the reported size apart from any drawing. The
    // pixels are checked after the full draw below.
    EXPECT_EQ(pTheme->DrawFloatingCaption(nullptr, f.bed.pBar, FALSE), c.sz);
    f.Draw(f.bed.pBar, target);
    // Two raised lines, 3 to 6 and 7 to 10 across the bar.
    for (int a : {3, 7}) {
      // Each line is sampled at its first and last pixel: 3 and 5 for the first line, 7 and 9 for
      // the second, as the ends 6 and 10 are exclusive. The fixed coordinate 15 falls halfway down
      // the 30 pixel high target and well inside a vertical bar's line.
      const POINT ptLight = c.bVertical ? POINT{15, a} : POINT{a, 15};
      const POINT ptShadow = c.bVertical ? POINT{15, a + 2} : POINT{a + 2, 15};
      EXPECT_EQ(target.Pixel(ptLight.x, ptLight.y), clrLight) << a;
      EXPECT_EQ(target.Pixel(ptShadow.x, ptShadow.y), clrShadow) << a;
    }
    // Pixel 10 is the first one past the gripper's ten, so it must already show the plain bar
    // face.
    const POINT ptAfter = c.bVertical ? POINT{15, 10} : POINT{10, 15};
    EXPECT_EQ(target.Pixel(ptAfter.x, ptAfter.y), pTheme->GetColor(COLOR_BTNFACE));
  }
  // Floating bars keep the caption of the Office 2000 look.
  f.bed.pBar->m_barPosition = xtpBarFloating;
  // This theme is built without a bed, so its metrics are refreshed by hand before its result
  // serves as the reference.
  CXTPCommandBarsOffice2000Theme base;
  base.RefreshMetrics();
  CDC* pDC = CDC::FromHandle(target.dc());
  // Only the returned sizes are compared. Both calls draw to the same target, and its pixels are
  // not looked at afterwards.
  EXPECT_EQ(pTheme->DrawFloatingCaption(pDC, f.bed.pBar, FALSE),
            base.DrawFloatingCaption(pDC, f.bed.pBar, FALSE));
}

// Corner pixels lie between the frame's colour and what was there, the
// one nearer the corner nearer to what was there.
TEST(VisualStudio2008Theme, RoundedFrameBlendsItsCorners) {
  DibTarget target(50, 40);
  // A known white background makes untouched pixels recognisable and gives the blended ones a
  // fixed far end.
  target.Fill(0xFFFFFFFF);
  const COLORREF clr = RGB(0, 0, 128), clrOld = RGB(255, 255, 255);
  CXTPVisualStudio2008Theme::DrawRoundedFrame(CDC::FromHandle(target.dc()), clr,
                                              CRect(10, 10, 40, 30));
  // The rectangle excludes its right and bottom, so the last column is 39 and the last row 29. The
  // pure frame colour is expected from three pixels off a corner: 10 + 3 = 13, 39 - 3 = 36 and 29
  // - 3 = 26.
  EXPECT_EQ(target.Pixel(13, 10), clr);
  EXPECT_EQ(target.Pixel(36, 29), clr);
  EXPECT_EQ(target.Pixel(10, 13), clr);
  EXPECT_EQ(target.Pixel(39, 26), clr);
  EXPECT_EQ(target.Pixel(20, 20), clrOld);
  // For each corner, the corner pixel stays as it was and its diagonal neighbour takes the full
  // frame colour. The two blended pixels follow along the edge, first the one beside the corner.
  // The top corners are sampled along the horizontal edge, the bottom ones along the vertical
  // edge.
  const struct {
    POINT corner, inner, first, second;
  } corners[] = {
      {{10, 10}, {11, 11}, {11, 10}, {12, 10}},
      {{39, 10}, {38, 11}, {38, 10}, {37, 10}},
      {{10, 29}, {11, 28}, {10, 28}, {10, 27}},
      {{39, 29}, {38, 28}, {39, 28}, {39, 27}},
  };
  for (const auto& c : corners) {
    // Folds both coordinates into one number for the failure message, so corner (39, 10) shows as
    // 3910.
    SCOPED_TRACE(c.corner.x * 100 + c.corner.y);
    EXPECT_EQ(target.Pixel(c.corner.x, c.corner.y), clrOld);
    EXPECT_EQ(target.Pixel(c.inner.x, c.inner.y), clr);
    const COLORREF clrFirst = target.Pixel(c.first.x, c.first.y);
    const COLORREF clrSecond = target.Pixel(c.second.x, c.second.y);
    EXPECT_TRUE(ColorBetween(clrFirst, clr, clrOld));
    EXPECT_TRUE(ColorBetween(clrSecond, clr, clrOld));
    // Red runs from 0 in the frame to 255 in the background, so it measures how much background is
    // left. The pixel beside the corner must keep more of it than the next one, yet not all.
    EXPECT_GT(GetRValue(clrFirst), GetRValue(clrSecond));
    EXPECT_LT(GetRValue(clrFirst), 255);
  }
}

TEST(VisualStudio2008Theme, SelectionBySchemeAndItsMenuRow) {
  const struct {
    int nScheme;
    COLORREF clrBorder, clrLight;
    BOOL bLuna;
  } cases[] = {
      {xtpSystemThemeBlue, RGB(152, 181, 226), RGB(239, 243, 250), FALSE},
      {xtpSystemThemeRoyale, RGB(152, 181, 226), RGB(239, 243, 250), FALSE},
      {xtpSystemThemeOlive, RGB(147, 160, 112), RGB(239, 242, 227), FALSE},
      {xtpSystemThemeSilver, RGB(255, 192, 111), RGB(255, 246, 204), FALSE},
      {xtpSystemThemeAero, RGB(150, 217, 249), RGB(241, 248, 251), TRUE},
      {xtpSystemThemeUnknown, XTP_COLOR_UNSET, XTP_COLOR_UNSET, FALSE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nScheme);
    CSchemeBed<CXTPVisualStudio2008Theme> f(xtpThemeVisualStudio2008, c.nScheme);
    CXTPVisualStudio2008Theme* pTheme = f.theme();
    ASSERT_NE(pTheme, nullptr);
    EXPECT_EQ(pTheme->m_bLunaScheme, c.bLuna);
    // The row for the unknown scheme has no fixed colours. Border and fill both fall back to the
    // system highlight, read from the theme so the test holds under any desktop colours.
    const COLORREF clrBorder =
        c.clrBorder == XTP_COLOR_UNSET ? pTheme->GetColor(COLOR_HIGHLIGHT) : c.clrBorder;
    const COLORREF clrLight =
        c.clrLight == XTP_COLOR_UNSET ? pTheme->GetColor(COLOR_HIGHLIGHT) : c.clrLight;
    DibTarget target(200, 30);
    target.Fill(0xFFFFFFFF);
    const CRect rcRow(4, 5, 150, 27);
    pTheme->DrawStateBackground(CDC::FromHandle(target.dc()), rcRow, TRUE, FALSE, TRUE, FALSE,
                                FALSE, xtpBarTypePopup, xtpBarPopup);
    // The row starts at (4, 5), so these two pixels lie on its top and left borders. The next
    // check, at y 6, is the first line inside, where the fill starts with its light colour.
    EXPECT_EQ(target.Pixel(50, 5), clrBorder);
    EXPECT_EQ(target.Pixel(4, 15), clrBorder);
    EXPECT_EQ(target.Pixel(50, 6), clrLight);
    // Text on the system highlight needs the matching system text colour, while the light fills of
    // the named schemes take black.
    EXPECT_EQ(pTheme->GetStateTextColor(TRUE, FALSE, TRUE, FALSE, FALSE, xtpBarTypePopup,
                                        xtpBarPopup),
              c.clrBorder == XTP_COLOR_UNSET ? pTheme->GetColor(COLOR_HIGHLIGHTTEXT) : RGB(0, 0, 0));
  }
}

TEST(VisualStudio2008Theme, MenuBarHighlightAndGutterLine) {
  CSchemeBed<CXTPVisualStudio2008Theme> f(xtpThemeVisualStudio2008, xtpSystemThemeBlue);
  CXTPVisualStudio2008Theme* pTheme = f.theme();
  DibTarget target(200, 30);
  // Black differs from the colours expected below, so the corner pixel can be shown to be left
  // alone.
  target.Fill(0xFF000000);
  CDC* pDC = CDC::FromHandle(target.dc());
  pTheme->DrawStateBackground(pDC, CRect(10, 2, 60, 24), TRUE, FALSE, TRUE, FALSE, FALSE,
                              xtpBarTypeMenuBar, xtpBarTop);
  const COLORREF clrWindow = pTheme->GetColor(COLOR_WINDOW);
  const COLORREF clrBorder = pTheme->GetColor(XPCOLOR_HIGHLIGHT_BORDER);
  // The highlight is layered from the outside in: a window-coloured line at y 2, the border at y
  // 3, then the fill. The corner at (11, 3) is softened between the first two.
  EXPECT_EQ(target.Pixel(30, 2), clrWindow);
  EXPECT_EQ(target.Pixel(10, 2), RGB(0, 0, 0)) << "the corner stays";
  EXPECT_EQ(target.Pixel(30, 3), clrBorder);
  EXPECT_TRUE(ColorBetween(target.Pixel(11, 3), clrBorder, clrWindow));
  EXPECT_EQ(target.Pixel(30, 12), pTheme->GetColor(XPCOLOR_HIGHLIGHT));

  pTheme->FillPopupGutter(pDC, 2, 2, 24, 20, FALSE);
  EXPECT_EQ(target.Pixel(10, 10), RGB(241, 241, 241));
  // The gutter starts at 2 and is given 24, so the separator line lands at 2 + 24 = 26, with the
  // highlight line right after it.
  EXPECT_EQ(target.Pixel(26, 10), pTheme->GetColor(XPCOLOR_SEPARATOR));
  EXPECT_EQ(target.Pixel(27, 10), pTheme->GetColor(COLOR_BTNHIGHLIGHT));
}

TEST(VisualStudioThemes, BarBorders) {
  CSchemeBed<CXTPVisualStudio2008Theme> vs2008(xtpThemeVisualStudio2008, xtpSystemThemeBlue);
  CSchemeBed<CXTPVisualStudio2010Theme> vs2010(xtpThemeVisualStudio2010, xtpSystemThemeBlue);
  const struct {
    XTPBarType type;
    XTPBarPosition position;
    // These rectangles hold four border widths in the order left, top, right, bottom, not an area.
    // A bar docked at the top or bottom has 4 on the left and 2 elsewhere.
    CRect rc2008, rc2010;
  } cases[] = {
      {xtpBarTypePopup, xtpBarPopup, CRect(4, 3, 4, 3), CRect(3, 3, 3, 3)},
      {xtpBarTypeNormal, xtpBarTop, CRect(4, 2, 2, 2), CRect(4, 2, 2, 2)},
      {xtpBarTypeNormal, xtpBarBottom, CRect(4, 2, 2, 2), CRect(4, 2, 2, 2)},
      {xtpBarTypeNormal, xtpBarLeft, CRect(2, 2, 2, 2), CRect(2, 2, 2, 2)},
      {xtpBarTypeNormal, xtpBarFloating, CRect(2, 2, 2, 2), CRect(2, 2, 2, 2)},
  };
  // The bar of one bed is handed to both themes, so each pair of results is for the same type and
  // position.
  CXTPToolBar* pBar = vs2008.bed.pBar;
  for (const auto& c : cases) {
    pBar->m_barType = c.type;
    pBar->m_barPosition = c.position;
    EXPECT_EQ(vs2008.theme()->GetBarBorders(pBar), c.rc2008) << c.position;
    EXPECT_EQ(vs2010.theme()->GetBarBorders(pBar), c.rc2010) << c.position;
  }
}

TEST(VisualStudio2010Theme, GradientsOnlyFromWindowsVersionSix) {
  // Versions 6 and 10 share their expected values, which shows that the gradients start at 6 and
  // are not tied to that version alone.
  const struct {
    DWORD dwMajor;
    BOOL bGradients;
    COLORREF clrMenuBarTop, clrSeparator;
  } cases[] = {
      {6, TRUE, RGB(200, 209, 224), RGB(190, 195, 203)},
      {10, TRUE, RGB(200, 209, 224), RGB(190, 195, 203)},
      {5, FALSE, RGB(173, 186, 206), RGB(189, 195, 206)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dwMajor);
    CWindowsVersion version(c.dwMajor);
    // The scheme does not matter to this look.
    CSchemeBed<CXTPVisualStudio2010Theme> f(xtpThemeVisualStudio2010, xtpSystemThemeOlive);
    CXTPVisualStudio2010Theme* pTheme = f.theme();
    ASSERT_NE(pTheme, nullptr);
    // The runtime class is that of the Office 2003 look, so a check by runtime class cannot tell
    // the two themes apart.
    EXPECT_STREQ(pTheme->GetRuntimeClass()->m_lpszClassName, "CXTPCommandBarsOffice2003Theme");
    // Here the flag follows the Windows version, whereas in the 2008 look it follows the scheme.
    EXPECT_EQ(pTheme->m_bLunaScheme, c.bGradients);
    EXPECT_EQ(pTheme->m_clrSeparator.GetColor(), c.clrSeparator);
    EXPECT_EQ(pTheme->GetColor(XPCOLOR_HIGHLIGHT_BORDER), RGB(231, 195, 99));

    // With top 2 and exclusive bottom 26, the button's border is sampled at y 2 and its fill at 3
    // and 24, close to both ends of the gradient.
    CXTPControl* pHot = f.AddButton(1, CRect(40, 2, 64, 26));
    pHot->m_bSelected = 1;
    DibTarget target(300, 30);
    f.Draw(f.bed.pBar, target);
    EXPECT_EQ(target.Pixel(40, 2), RGB(231, 195, 99));
    if (c.bGradients) {
      EXPECT_TRUE(ColorNear(target.Pixel(50, 3), RGB(255, 252, 242), 8));
      EXPECT_TRUE(ColorNear(target.Pixel(50, 24), RGB(255, 236, 181), 8));
    } else {
      EXPECT_EQ(target.Pixel(50, 3), RGB(255, 243, 206));
      EXPECT_EQ(target.Pixel(50, 24), RGB(255, 243, 206));
    }
    // The docked body: the dock bar's colour inside a toolbar-dark outline.
    const COLORREF clrBar = c.bGradients ? RGB(156, 170, 193) : RGB(173, 186, 206);
    const COLORREF clrOutline = c.bGradients ? RGB(188, 199, 216) : RGB(189, 199, 222);
    EXPECT_EQ(target.Pixel(150, 15), clrBar);
    EXPECT_EQ(target.Pixel(150, 0), clrOutline);
    EXPECT_EQ(target.Pixel(0, 15), clrOutline);
    EXPECT_EQ(target.Pixel(1, 0), clrBar) << "a cut corner";

    // The menu bar: a vertical gradient, or the bar colour flat.
    f.bed.pBar->m_barType = xtpBarTypeMenuBar;
    // The selection is cleared so that the second draw shows the bar alone. The target is not
    // refilled, so the menu bar has to paint over the docked outline left at y 0.
    pHot->m_bSelected = 0;
    f.Draw(f.bed.pBar, target);
    EXPECT_EQ(target.Pixel(150, 0), c.clrMenuBarTop);
    if (c.bGradients) {
      EXPECT_TRUE(ColorNear(target.Pixel(150, 29), RGB(174, 185, 205), 3));
    } else {
      EXPECT_EQ(target.Pixel(150, 29), c.clrMenuBarTop);
    }
  }
}

// Popup separators of the 2010 look: one line in its own colour from the
// gutter's end plus the text gap.
TEST(VisualStudio2010Theme, PopupSeparatorIsOneLine) {
  // The separator colour depends on the Windows version, so it is pinned here. Under version 5 it
  // would be RGB(189, 195, 206) instead.
  CWindowsVersion version(6);
  CSchemeBed<CXTPVisualStudio2010Theme> f(xtpThemeVisualStudio2010, xtpSystemThemeBlue);
  CXTPVisualStudio2010Theme* pTheme = f.theme();
  f.bed.pBar->m_barType = xtpBarTypePopup;
  f.bed.pBar->m_barPosition = xtpBarPopup;
  CXTPControl* pItem = f.AddButton(1, CRect(3, 12, 297, 26));
  DibTarget target(300, 30);
  target.Fill(0xFFFFFFFF);
  pTheme->DrawBarSeparator(CDC::FromHandle(target.dc()), f.bed.pBar, pItem, TRUE);
  // If the gutter width came out as 24, the line would start at 24 + 10 - 1 = 33, and pixel 32
  // would have to stay white. It is drawn at y 10, two pixels above the item's top of 12, and runs
  // to 299, past the item's right edge of 297.
  const int x = pTheme->GetPopupGutterWidth(f.bed.pBar) + 10 - 1;
  EXPECT_EQ(target.Pixel(x, 10), RGB(190, 195, 203));
  EXPECT_EQ(target.Pixel(299, 10), RGB(190, 195, 203));
  EXPECT_EQ(target.Pixel(x - 1, 10), RGB(255, 255, 255));
  EXPECT_EQ(target.Pixel(x, 11), RGB(255, 255, 255)) << "no highlight line";
}

}  // namespace

namespace {

TEST(VisualStudio2005Theme, SchemeEntriesOverTheSystemDefaults) {
  const struct {
    int nScheme, nIndex;
    COLORREF clr;
  } cases[] = {
      {xtpSystemThemeOlive, XPCOLOR_HIGHLIGHT, RGB(182, 198, 141)},
      {xtpSystemThemeOlive, XPCOLOR_HIGHLIGHT_CHECKED, RGB(182, 198, 141)},
      {xtpSystemThemeOlive, XPCOLOR_HIGHLIGHT_PUSHED, RGB(147, 160, 112)},
      {xtpSystemThemeOlive, XPCOLOR_PUSHED_TEXT, RGB(255, 255, 255)},
      {xtpSystemThemeSilver, XPCOLOR_HIGHLIGHT_CHECKED_BORDER, RGB(75, 75, 111)},
      {xtpSystemThemeSilver, 61, RGB(122, 121, 153)},
      {xtpSystemThemeSilver, XPCOLOR_TOOLBAR_FACE, RGB(219, 218, 228)},
  };
  for (const auto& c : cases) {
    // A fresh bed for each row makes the theme load its scheme anew, so no entry can carry over
    // from the row before.
    CSchemeBed<CXTPVisualStudio2005Theme> f(xtpThemeVisualStudio2005, c.nScheme);
    EXPECT_EQ(f.theme()->GetColor(c.nIndex), c.clr) << c.nScheme << " " << c.nIndex;
  }
  CSchemeBed<CXTPVisualStudio2005Theme> olive(xtpThemeVisualStudio2005, xtpSystemThemeOlive);
  // One end of each of four gradients is sampled, to show that the scheme sets these pairs as well
  // as the indexed colours.
  EXPECT_EQ(olive.theme()->m_grcExpandButton.clrDark_.GetColor(), RGB(176, 172, 158));
  EXPECT_EQ(olive.theme()->m_grcCaption.clrLight_.GetColor(), RGB(236, 233, 216));
  EXPECT_EQ(olive.theme()->m_grcGutter.clrLight_.GetColor(), RGB(250, 249, 245));
  EXPECT_EQ(olive.theme()->m_grcMenu.clrDark_.GetColor(), RGB(192, 192, 168));
  // The classic look: the Office 2003 defaults and the 2005 expand button.
  CSchemeBed<CXTPVisualStudio2005Theme> classic(xtpThemeVisualStudio2005, xtpSystemThemeUnknown);
  CXTPVisualStudio2005Theme* pTheme = classic.theme();
  EXPECT_FALSE(pTheme->m_bLunaScheme);
  // The expected values are worked out from the theme's own system colours, as the classic look
  // follows the desktop and has no fixed numbers to compare with.
  EXPECT_EQ(pTheme->m_grcExpandButton.clrLight_.GetColor(),
            CXTPColorManager::MixColors(pTheme->GetColor(COLOR_WINDOW),
                                        pTheme->GetColor(COLOR_BTNFACE), 550));
  EXPECT_EQ(pTheme->m_grcExpandButton.clrDark_.GetColor(), pTheme->GetColor(COLOR_BTNSHADOW));
  EXPECT_EQ(pTheme->m_grcToolBar.clrDark_.GetColor(), pTheme->GetColor(COLOR_BTNFACE));
}

}  // namespace
