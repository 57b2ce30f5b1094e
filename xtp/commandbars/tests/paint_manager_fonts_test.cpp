// The command-bar fonts: the height rules from the system menu font and the
// requested height, the configured face, the vertical fonts, the text
// height, and fonts an application replaced.
#include <gtest/gtest.h>

#include <windows.h>

#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/common/XTPResourceManager.h"
#include "xtp/commandbars/XTPCommandBarsOffice2000Theme.h"

namespace {

// The system's metrics with a menu font the test chooses.
struct MenuFont {
  // GDI reads a negative height as character height and a positive one as cell height, so -12 asks
  // for 12-pixel characters.
  LONG lfHeight = -12;
  LONG lfWeight = FW_NORMAL;
  const wchar_t* pszFace = L"Arial";
} g_menu;

// Stands in for the system query. The real call runs first because it fills the whole structure
// and would otherwise overwrite the chosen values. It uses the caller's cbSize, which must be set
// beforehand. Its result is passed on unchanged.
BOOL TestMetrics(NONCLIENTMETRICSW* pMetrics) {
  BOOL bResult = ::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, pMetrics->cbSize, pMetrics, 0);
  pMetrics->lfMenuFont.lfHeight = g_menu.lfHeight;
  pMetrics->lfMenuFont.lfWeight = g_menu.lfWeight;
  lstrcpynW(pMetrics->lfMenuFont.lfFaceName, g_menu.pszFace, LF_FACESIZE);
  // The status font gets a height unlike the menu font's -12, so a test can tell which of the two
  // a font was built from.
  pMetrics->lfStatusFont.lfHeight = -17;
  return bResult;
}

// Reads a font back through GDI, so tests compare what was really created. A null handle is
// reported and leaves the structure zeroed. The check is an EXPECT because an ASSERT cannot be
// used in a function that returns a value.
LOGFONTW LogFontOf(CFont& font) {
  LOGFONTW lf = {};
  EXPECT_NE(font.GetSafeHandle(), nullptr);
  ::GetObjectW(font.GetSafeHandle(), sizeof(lf), &lf);
  return lf;
}

class PaintManagerFonts : public ::testing::Test {
 protected:
  // Tests write to the shared g_menu, so it goes back to its defaults before each one. The metrics
  // source is set on the class, not on an object, so TearDown has to take it back or it would
  // reach tests outside this fixture.
  void SetUp() override {
    g_menu = MenuFont();
    CXTPPaintManager::SetNonClientMetricsSource(TestMetrics);
  }
  void TearDown() override { CXTPPaintManager::SetNonClientMetricsSource(nullptr); }
};

// A requested height of 0 leaves the choice to the menu font: -9 becomes -11, while -15 and the
// cell height 15 stay. A nonzero request overrides the menu font and gives a positive cell height
// in steps: 1 to 12 give 13, 13 gives 16 and 16 gives 20.
TEST_F(PaintManagerFonts, HeightRules) {
  const struct {
    LONG lfMenuHeight;
    int nFontHeight;
    LONG lfExpected;
  } cases[] = {
      {-12, 12, 13},  // what the callers set: a 13-pixel cell
      {-12, 11, 13},  {-12, 1, 13}, {-12, 13, 16}, {-12, 16, 20},
      {-9, 0, -11},   // a small menu font is raised to 11 pixels
      {-11, 0, -11},  {-15, 0, -15},
      {15, 0, 15},    // a cell height is used unchanged
  };
  for (const auto& c : cases) {
    g_menu.lfHeight = c.lfMenuHeight;
    // Each row gets a new theme, made after g_menu is set, so no font from an earlier row can
    // satisfy the check.
    CXTPCommandBarsOffice2000Theme pm;
    pm.SetFontHeight(c.nFontHeight);
    EXPECT_EQ(LogFontOf(pm.m_fontRegular).lfHeight, c.lfExpected)
        << "menu " << c.lfMenuHeight << ", height " << c.nFontHeight;
    EXPECT_EQ(LogFontOf(pm.m_fontRegularBold).lfHeight, c.lfExpected);
  }
}

// Measures a space with an independent copy of the regular font on the screen DC and expects the
// theme to report that height plus 6. The old font is selected back before the copy is deleted,
// since a font should not be deleted while a DC holds it.
TEST_F(PaintManagerFonts, TextHeightIsOneSpacePlusSix) {
  for (int nFontHeight : {0, 12, 24}) {
    CXTPCommandBarsOffice2000Theme pm;
    pm.SetFontHeight(nFontHeight);
    LOGFONTW lf = LogFontOf(pm.m_fontRegular);
    HFONT hFont = ::CreateFontIndirectW(&lf);
    HDC hDC = ::GetDC(nullptr);
    HGDIOBJ hOld = ::SelectObject(hDC, hFont);
    SIZE sz = {};
    ::GetTextExtentPoint32W(hDC, L" ", 1, &sz);
    ::SelectObject(hDC, hOld);
    ::ReleaseDC(nullptr, hDC);
    ::DeleteObject(hFont);
    // Without this, a failed measurement would leave 0 and the next check would compare against a
    // bare 6.
    EXPECT_GT(sz.cy, 0);
    EXPECT_EQ(pm.GetTextHeight(), sz.cy + 6) << "height " << nFontHeight;
  }
  CXTPCommandBarsOffice2000Theme small, large;
  small.SetFontHeight(12);
  large.SetFontHeight(24);
  EXPECT_GT(large.GetTextHeight(), small.GetTextHeight());
}

TEST_F(PaintManagerFonts, VerticalFontsTurnAQuarter) {
  g_menu.lfWeight = FW_NORMAL;
  CXTPCommandBarsOffice2000Theme pm;
  pm.RefreshMetrics();
  const LOGFONTW lfVert = LogFontOf(pm.m_fontVert);
  const LOGFONTW lfVertBold = LogFontOf(pm.m_fontVertBold);
  // GDI counts angles in tenths of a degree, so 2700 is 270 degrees and 900 is 90 degrees.
  EXPECT_EQ(lfVert.lfEscapement, 2700);
  EXPECT_EQ(lfVert.lfOrientation, 900);
  EXPECT_EQ(lfVert.lfWeight, FW_NORMAL);
  EXPECT_EQ(lfVertBold.lfEscapement, 2700);
  EXPECT_EQ(lfVertBold.lfWeight, FW_BOLD);
  EXPECT_STREQ(lfVert.lfFaceName, XTPDrawHelpers()->GetDefaultFontFaceName(pm.m_bUseOfficeFont));
  const LOGFONTW lfRegular = LogFontOf(pm.m_fontRegular);
  EXPECT_EQ(lfRegular.lfEscapement, 0);
  EXPECT_EQ(lfRegular.lfWeight, FW_NORMAL);
  EXPECT_EQ(LogFontOf(pm.m_fontRegularBold).lfWeight, FW_BOLD);
  EXPECT_EQ(lfRegular.lfCharSet, XTPResourceManager()->GetFontCharSet());
  EXPECT_EQ(LogFontOf(pm.m_fontIconBold).lfWeight, FW_BOLD) << "rebuilt after it was dropped";
}

// Once a font with the configured face was given, later faces give way to
// it while it is installed; a face that is not installed is never forced.
TEST_F(PaintManagerFonts, TheConfiguredFaceIsPreferredOnceUsed) {
  // The configured face is "Tahoma"; a prefix may lack it, so the test
  // configures an installed face the same way.
  CString strInstalled;
  // Takes the first candidate that is installed. Finding none skips the test, because the
  // preference can only be shown with a face that exists.
  for (const wchar_t* pszFace : {L"Tahoma", L"DejaVu Sans", L"Arial", L"Liberation Sans",
                                 L"Courier New", L"Times New Roman", L"Symbol"}) {
    if (CXTPDrawHelpers::FontExists(pszFace)) {
      strInstalled = pszFace;
      break;
    }
  }
  if (strInstalled.IsEmpty()) GTEST_SKIP() << "no known face in this prefix";
  CXTPCommandBarsOffice2000Theme pm;
  EXPECT_EQ(pm.m_strOfficeFont, L"Tahoma");
  pm.m_strOfficeFont = strInstalled;
  g_menu.pszFace = L"Other Face";
  pm.RefreshMetrics();
  // A menu face other than the configured one leaves the flag off and is used as given.
  EXPECT_FALSE(pm.m_bUseOfficeFont);
  EXPECT_STREQ(LogFontOf(pm.m_fontRegular).lfFaceName, L"Other Face");
  CString strLower = strInstalled;
  strLower.MakeLower();
  // g_menu keeps a bare pointer into strLower, so that string must stay alive and unchanged until
  // another face is set.
  g_menu.pszFace = strLower;
  pm.RefreshMetrics();
  EXPECT_TRUE(pm.m_bUseOfficeFont);
  // The menu face was given in lower case but the font carries the configured spelling. The match
  // therefore ignores case, and the name is taken from m_strOfficeFont.
  EXPECT_STREQ(LogFontOf(pm.m_fontRegular).lfFaceName, strInstalled.GetString());
  g_menu.pszFace = L"Other Face";
  pm.RefreshMetrics();
  EXPECT_TRUE(pm.m_bUseOfficeFont) << "never cleared";
  EXPECT_STREQ(LogFontOf(pm.m_fontRegular).lfFaceName, strInstalled.GetString());

  // The flag is still set from the steps above. The two names differ in case alone, so the
  // lower-case result shows that the menu face was kept and not replaced by the missing one.
  pm.m_strOfficeFont = L"No Such Face Installed";
  g_menu.pszFace = L"no such face installed";
  pm.RefreshMetrics();
  EXPECT_STREQ(LogFontOf(pm.m_fontRegular).lfFaceName, L"no such face installed");
}

TEST_F(PaintManagerFonts, ReplacedFontsSurviveRefreshes) {
  CXTPCommandBarsOffice2000Theme pm;
  pm.RefreshMetrics();
  EXPECT_EQ(LogFontOf(pm.m_fontStatus).lfHeight, -17) << "standard fonts follow the system";
  LOGFONTW lf = {};
  lf.lfHeight = -30;
  lstrcpynW(lf.lfFaceName, L"Courier New", LF_FACESIZE);
  ASSERT_TRUE(pm.m_fontStatus.SetCustomFont(&lf));
  // A font still following the system would return to -17 here.
  pm.RefreshMetrics();
  EXPECT_FALSE(pm.m_fontStatus.IsStandardFont());
  EXPECT_EQ(LogFontOf(pm.m_fontStatus).lfHeight, -30);
  EXPECT_STREQ(LogFontOf(pm.m_fontStatus).lfFaceName, L"Courier New");
}

TEST_F(PaintManagerFonts, ClearTypeQualityWhenAskedFor) {
  CXTPCommandBarsOffice2000Theme pm;
  pm.RefreshMetrics();
  EXPECT_NE(LogFontOf(pm.m_fontRegular).lfQuality, CLEARTYPE_QUALITY);
  // The flag takes effect when the fonts are rebuilt, hence the second refresh.
  pm.m_bClearTypeTextQuality = TRUE;
  pm.RefreshMetrics();  // Wine reports a system after Windows XP
  EXPECT_EQ(LogFontOf(pm.m_fontRegular).lfQuality, CLEARTYPE_QUALITY);
  EXPECT_EQ(LogFontOf(pm.m_fontIcon).lfQuality, CLEARTYPE_QUALITY);
}

TEST_F(PaintManagerFonts, WithoutTheMenuFontTheCommandBarFontsStay) {
  CXTPCommandBarsOffice2000Theme pm;
  pm.RefreshMetrics();
  LOGFONTW lf = {};
  lf.lfHeight = -25;
  lstrcpynW(lf.lfFaceName, L"Courier New", LF_FACESIZE);
  pm.SetCommandBarsFont(&lf);
  // With the flag off, a refresh must leave the given font alone; rebuilding from the menu font
  // would turn -25 into -12.
  pm.m_bUseStandardFont = FALSE;
  pm.RefreshMetrics();
  EXPECT_EQ(LogFontOf(pm.m_fontRegular).lfHeight, -25);
  // Passing null turns the standard font back on, and the refresh after it brings back the menu
  // font's -12.
  pm.SetCommandBarsFont(nullptr);
  EXPECT_TRUE(pm.m_bUseStandardFont);
  pm.RefreshMetrics();
  EXPECT_EQ(LogFontOf(pm.m_fontRegular).lfHeight, -12);
}

}  // namespace
