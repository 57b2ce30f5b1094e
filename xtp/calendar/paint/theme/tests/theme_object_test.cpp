// The theme object: its refresh of the base colour and fonts, the flags,
// the style option, the settings layout, font weights, and the expand
// arrow drawn and hit-tested from a four-state picture.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "xtp/calendar/paint/theme/tests/CalendarThemeTesting.h"
#include "xtp/common/XTPResourceImage.h"
#include "xtp/common/XTPResourceImageList.h"
#include "zel/testing/DibDC.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/TestImages.h"

using theme_testing::BindExpandArrow;
using theme_testing::CTestTheme;
using theme_testing::Log;

namespace {

LOGFONT LogFontOf(CFont* pFont) {
  LOGFONT lf = {};
  if (pFont && pFont->GetSafeHandle()) ::GetObjectW(pFont->GetSafeHandle(), sizeof(lf), &lf);
  return lf;
}

TEST(ThemeObject, RefreshSetsTheStandardBaseColourAndIconTitleFonts) {
  CTestTheme theme;
  EXPECT_EQ(theme.m_clrBaseColor.GetStandardColor(), COLORREF(0x00C84632));
  theme.m_clrBaseColor.SetCustomValue(RGB(1, 1, 1));
  theme.Refresh();
  EXPECT_EQ(theme.m_clrBaseColor.GetColor(), RGB(1, 1, 1)) << "a custom colour survives";

  LOGFONT icon = {};
  ::SystemParametersInfoW(SPI_GETICONTITLELOGFONT, sizeof(icon), &icon, 0);
  const LOGFONT base = LogFontOf(theme.m_fntBaseFont.GetValue());
  const LOGFONT bold = LogFontOf(theme.m_fntBaseFontBold.GetValue());
  EXPECT_EQ(base.lfHeight, icon.lfHeight);
  EXPECT_STREQ(base.lfFaceName, icon.lfFaceName);
  EXPECT_EQ(base.lfWeight, icon.lfWeight);
  EXPECT_EQ(bold.lfWeight, FW_BOLD);
  EXPECT_EQ(bold.lfHeight, icon.lfHeight);
  EXPECT_EQ(theme.GetTipFont(), theme.m_fntBaseFont.GetValue());
}

TEST(ThemeObject, BeforeDrawFlagsMatchAnyBitAndNeverNone) {
  CTestTheme theme;
  EXPECT_EQ(theme.GetBeforeDrawFlags(), 0u);
  theme.SetBeforeDrawFlags(0x80 | 0x1000);
  const struct {
    DWORD dwAsk;
    BOOL bSet;
  } rows[] = {{0, FALSE}, {0x80, TRUE}, {0x1000, TRUE}, {0x40, FALSE}, {0x40 | 0x1000, TRUE}};
  for (const auto& row : rows) EXPECT_EQ(theme.IsBeforeDrawFlag(row.dwAsk), row.bSet) << row.dwAsk;
  theme.SetAskItemTextFlags(0x20000);
  EXPECT_EQ(theme.GetAskItemTextFlags(), 0x20000u);
}

TEST(ThemeObject, TheStyleOptionRefreshesTheTreeEvenWhenUnchanged) {
  CTestTheme theme;
  EXPECT_EQ(theme.GetStyleOption(), 2);
  Log().clear();
  theme.SetStyleOption(2);
  EXPECT_EQ(Log().size(), 3u);
  EXPECT_EQ(theme.GetStyleOption(), 2);
}

TEST(ThemeObject, TheBaseHasNoPartsOfItsOwn) {
  CXTPCalendarTheme theme;
  EXPECT_EQ(theme.GetChildCount(), 0) << "the tree is built on request";
  theme.RebuildPartTree();
  EXPECT_EQ(theme.GetChildCount(), 10);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(theme.GetChildAt(i), nullptr);
  EXPECT_EQ(theme.GetColorsSetPart(), nullptr);
  EXPECT_EQ(theme.GetHeaderPart(), nullptr);
  EXPECT_EQ(theme.GetEventPart(), nullptr);
  EXPECT_EQ(theme.GetDayViewPart(), nullptr);
  EXPECT_EQ(theme.GetWeekViewPart(), nullptr);
  EXPECT_EQ(theme.GetMonthViewPart(), nullptr);
  EXPECT_EQ(theme.GetColor(101, RGB(9, 9, 9)), 0u);
  EXPECT_EQ(theme.GetColorByName(L"BaseColor", RGB(9, 9, 9)), 0u);
  EXPECT_EQ(theme.GetBitmap(nullptr), nullptr);
  EXPECT_FALSE(theme.SetBitmapId(static_cast<UINT>(-5), L"NoSuchPicture"));
  EXPECT_FALSE(theme.SetBitmapId(static_cast<UINT>(-5), nullptr));
  EXPECT_EQ(theme.StartEditSubject(nullptr), nullptr);
  EXPECT_NE(theme.GetImageManager(), nullptr);
  EXPECT_NE(theme.GetResourceImageList(), nullptr);
}

TEST(ThemeObject, TheSettingsHoldTheBaseValuesBeforeTheParts) {
  theme_testing::XmlSettings file;
  file.Store([](CXTPPropExchange* pPX) {
    CTestTheme theme;
    theme.m_clrBaseColor.SetCustomValue(RGB(255, 0, 0));
    theme.DoPropExchange(pPX);
  });
  const std::string text = file.Text();
  const size_t nColor = text.find("BaseColor"), nFont = text.find("BaseFont"),
               nBold = text.find("BaseFontBold"), nBranch = text.find("Branch");
  ASSERT_NE(nBranch, std::string::npos) << text;
  EXPECT_LT(nColor, nFont);
  EXPECT_LT(nFont, nBold);
  EXPECT_LT(nBold, nBranch);
  EXPECT_NE(text.find("Schema"), std::string::npos);

  CTestTheme loaded;
  ASSERT_TRUE(file.Load([&](CXTPPropExchange* pPX) { loaded.DoPropExchange(pPX, FALSE); }));
  EXPECT_EQ(loaded.m_clrBaseColor.GetColor(), RGB(255, 0, 0));
}

TEST(ThemeObject, NormalizingAFontGivesItNormalWeightOrTheBaseFont) {
  CTestTheme theme;
  CXTPCalendarThemeFontValue font;
  LOGFONT lf = LogFontOf(theme.m_fntBaseFontBold.GetValue());
  lf.lfHeight = -20;
  font.SetStandardLogFont(&lf);
  theme.NormalizeFontWeight(&font);
  EXPECT_EQ(LogFontOf(font.GetValue()).lfWeight, FW_NORMAL);
  EXPECT_EQ(LogFontOf(font.GetValue()).lfHeight, -20);

  CXTPCalendarThemeFontValue empty;
  theme.NormalizeFontWeight(&empty);
  ASSERT_NE(empty.GetValue(), nullptr);
  EXPECT_NE(empty.GetValue(), theme.m_fntBaseFont.GetValue()) << "a copy";
  EXPECT_EQ(LogFontOf(empty.GetValue()).lfHeight, LogFontOf(theme.m_fntBaseFont.GetValue()).lfHeight);
  theme.NormalizeFontWeight(nullptr);
}

TEST(ThemeObject, TheExpandArrowSitsAtTheRightEdgeAndOnlyItsOpaquePixelsHit) {
  CTestTheme theme;
  CXTPCalendarTheme::s_bExpandArrowImageMissing = FALSE;
  EXPECT_EQ(theme.GetExpandArrowSize(), CSize(0, 0));
  zel::testing::DibTarget target(40, 40);
  zel::testing::DibDC dc(target);
  EXPECT_TRUE(theme.DrawExpandArrow(&dc, CRect(0, 0, 30, 30), TRUE, FALSE).IsRectNull());
  EXPECT_TRUE(CXTPCalendarTheme::s_bExpandArrowImageMissing);

  BindExpandArrow(theme);
  EXPECT_EQ(theme.GetExpandArrowSize(), CSize(10, 10));
  EXPECT_EQ(theme.DrawExpandArrow(&dc, CRect(0, 0, 30, 30), TRUE, FALSE), CRect(20, 0, 30, 10));
  EXPECT_EQ(theme.DrawExpandArrow(&dc, CRect(0, 0, 30, 30), FALSE, TRUE), CRect(20, 20, 30, 30));
  EXPECT_TRUE(theme.DrawExpandArrow(&dc, CRect(0, 0, 9, 30), TRUE, FALSE).IsRectNull()) << "too narrow";
  EXPECT_EQ(target.Pixel(25, 5), RGB(0, 0, 255));

  const CRect rc(0, 0, 30, 30);
  const struct {
    CPoint pt;
    BOOL bUp, bHit;
  } rows[] = {
      {CPoint(25, 5), TRUE, TRUE},   {CPoint(20, 0), TRUE, FALSE},   // transparent corner
      {CPoint(19, 5), TRUE, FALSE},  {CPoint(25, 15), TRUE, FALSE},  // outside
      {CPoint(25, 25), FALSE, TRUE}, {CPoint(20, 20), FALSE, FALSE},
  };
  for (const auto& row : rows)
    EXPECT_EQ(theme.HitTestExpandArrow(row.pt, rc, row.bUp), row.bHit) << row.pt.x << "," << row.pt.y;
}

TEST(ThemeObject, ARoundedRegionCutsTheWindowsCorners) {
  HWND hWnd = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 10, 10, 40, 30, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(hWnd, nullptr);
  CWnd wnd;
  wnd.Attach(hWnd);
  CTestTheme theme;
  theme.SetRoundedWindowRgn(&wnd);
  HRGN hRgn = ::CreateRectRgn(0, 0, 0, 0);
  ASSERT_NE(::GetWindowRgn(hWnd, hRgn), ERROR);
  EXPECT_FALSE(::PtInRegion(hRgn, 0, 0));
  EXPECT_TRUE(::PtInRegion(hRgn, 20, 15));
  EXPECT_TRUE(::PtInRegion(hRgn, 39, 15));
  ::DeleteObject(hRgn);
  wnd.Detach();
  ::DestroyWindow(hWnd);
  theme.SetRoundedWindowRgn(nullptr);
}

}  // namespace
