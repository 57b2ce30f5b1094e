// Print options: the default margins, their HIMETRIC form by the locale's
// unit, and their logical form on a screen-like DC, on a DC in a HIMETRIC
// mapping and on one whose attribute DC differs from its output DC.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>

#include "xtp/common/XTPPrintOptions.h"
#include "xtp/common/XTPPrintPageHeaderFooter.h"

namespace {

// The derived options' own locale, as the report's and calendar's give.
class CLocalePrintOptions : public CXTPPrintOptions {
 public:
  explicit CLocalePrintOptions(LCID lcid) : m_lcid(lcid) {}
  LCID GetLocaleId() override { return m_lcid; }
  LCID m_lcid;
};

bool UserDefaultUsesInches() {
  WCHAR sz[4] = {};
  ::GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_IMEASURE, sz, 4);
  return sz[0] == L'1';
}

TEST(PrintOptions, DefaultMarginsFollowTheUserLocaleEvenInDerivedOptions) {
  const int expected = UserDefaultUsesInches() ? 500 : 1000;
  CXTPPrintOptions options;
  EXPECT_EQ(options.m_rcMargins, CRect(expected, expected, expected, expected));
  EXPECT_EQ(options.GetLocaleId(), LCID(LOCALE_USER_DEFAULT));
  // German measures in millimetres, but the base constructor asks the user default.
  CLocalePrintOptions german(MAKELCID(MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN), SORT_DEFAULT));
  EXPECT_EQ(german.m_rcMargins, CRect(expected, expected, expected, expected));
  EXPECT_EQ(options.m_bBlackWhitePrinting, 0);
  EXPECT_EQ(options.m_nBlackWhiteContrast, 0);
  EXPECT_NE(options.GetPageHeader(), nullptr);
  EXPECT_NE(options.GetPageFooter(), nullptr);
  EXPECT_TRUE(options.IsKindOf(RUNTIME_CLASS(CXTPPrintOptions)));
}

TEST(PrintOptions, HimetricMarginsByTheLocalesUnit) {
  struct Case {
    const char* name;
    LCID lcid;
    BOOL bInches;
    CRect margins;
    CRect himetric;
  };
  const LCID us = MAKELCID(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), SORT_DEFAULT);
  const LCID german = MAKELCID(MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN), SORT_DEFAULT);
  const LCID british = MAKELCID(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_UK), SORT_DEFAULT);
  const Case cases[] = {
      {"U.S. half inch", us, TRUE, CRect(500, 500, 500, 500), CRect(1270, 1270, 1270, 1270)},
      // 2.54 and 19.05 truncate.
      {"U.S. odd values", us, TRUE, CRect(1, 750, 0, 1001), CRect(2, 1905, 0, 2542)},
      {"German ten mm", german, FALSE, CRect(1000, 1000, 1000, 1000),
       CRect(1000, 1000, 1000, 1000)},
      {"British unchanged", british, FALSE, CRect(1, 750, 0, 1001), CRect(1, 750, 0, 1001)},
  };
  for (const Case& c : cases) {
    CLocalePrintOptions options(c.lcid);
    options.m_rcMargins = c.margins;
    EXPECT_EQ(options.UsesInchMargins(), c.bInches) << c.name;
    EXPECT_EQ(options.IsMarginsMeasureInches(), c.bInches) << c.name;
    EXPECT_EQ(options.GetActiveLCID(), c.lcid) << c.name;
    EXPECT_EQ(options.GetMarginsHimetric(), c.himetric) << c.name;
  }
}

class LogicalMarginsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_hScreen = ::GetDC(nullptr);
    m_hMemory = ::CreateCompatibleDC(m_hScreen);
    m_hOther = ::CreateCompatibleDC(m_hScreen);
    m_dpiX = ::GetDeviceCaps(m_hMemory, LOGPIXELSX);
    m_dpiY = ::GetDeviceCaps(m_hMemory, LOGPIXELSY);
    // Half an inch on every side.
    m_options.m_rcMargins.SetRect(500, 500, 500, 500);
  }
  void TearDown() override {
    ::DeleteDC(m_hOther);
    ::DeleteDC(m_hMemory);
    ::ReleaseDC(nullptr, m_hScreen);
  }

  HDC m_hScreen = nullptr, m_hMemory = nullptr, m_hOther = nullptr;
  int m_dpiX = 0, m_dpiY = 0;
  CLocalePrintOptions m_options{MAKELCID(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), SORT_DEFAULT)};
};

TEST_F(LogicalMarginsTest, NullDCGivesAnEmptyRectangle) {
  EXPECT_EQ(m_options.GetMarginsLogical(nullptr), CRect(0, 0, 0, 0));
}

TEST_F(LogicalMarginsTest, PixelDCMeasuresHalfAnInchByItsLogicalInch) {
  CDC dc;
  dc.Attach(m_hMemory);
  const CRect rc = m_options.GetMarginsLogical(&dc);
  dc.Detach();
  EXPECT_EQ(rc, CRect(m_dpiX / 2, m_dpiY / 2, m_dpiX / 2, m_dpiY / 2));
}

TEST_F(LogicalMarginsTest, HimetricDCKeepsTheHimetricValues) {
  ::SetMapMode(m_hMemory, MM_HIMETRIC);
  CDC dc;
  dc.Attach(m_hMemory);
  const CRect rc = m_options.GetMarginsLogical(&dc);
  EXPECT_EQ(dc.GetMapMode(), MM_HIMETRIC);  // restored
  dc.Detach();
  // Through device pixels: within one pixel of 12.7 mm.
  const int tolerance = 2540 / m_dpiX + 1;
  EXPECT_NEAR(rc.left, 1270, tolerance);
  EXPECT_NEAR(rc.top, 1270, tolerance);
  EXPECT_NEAR(rc.right, 1270, tolerance);
  EXPECT_NEAR(rc.bottom, 1270, tolerance);
}

TEST_F(LogicalMarginsTest, AttributeDCDecidesTheUnits) {
  // Output in pixels, attribute in tenths of a millimetre (a printer's
  // preview draws this way).
  ::SetMapMode(m_hOther, MM_LOMETRIC);
  CDC dc;
  dc.Attach(m_hMemory);
  dc.SetAttribDC(m_hOther);
  const CRect rc = m_options.GetMarginsLogical(&dc);
  dc.SetAttribDC(m_hMemory);
  dc.Detach();
  const int tolerance = 254 / m_dpiX + 1;
  EXPECT_NEAR(rc.left, 127, tolerance);
  EXPECT_NEAR(rc.bottom, 127, tolerance);
  EXPECT_EQ(::GetMapMode(m_hOther), MM_LOMETRIC);
  EXPECT_EQ(::GetMapMode(m_hMemory), MM_TEXT);
}

}  // namespace
