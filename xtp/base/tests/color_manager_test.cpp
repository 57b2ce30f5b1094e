// The colour manager: index ranges, the classic and high-contrast schemes from
// injected system colours, low colour depth, theme detection and gradients
// from an injected visual style, custom colours, and the contrast maths.
#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <cstring>
#include <map>

#include "xtp/base/XTPColorManager.h"
#include "xtp/base/XTPWinThemeWrapper.h"
#include "zel/testing/ArchiveBytes.h"

namespace {

std::map<int, COLORREF> g_sys;
COLORREF WINAPI FakeSysColor(int n) {
  auto it = g_sys.find(n);
  return it != g_sys.end() ? it->second : ::GetSysColor(n);
}

// Injected visual style.
BOOL g_bThemeActive = FALSE;
const wchar_t* g_pszFile = L"";
const wchar_t* g_pszColor = L"";
BOOL WINAPI FakeIsThemeActive() { return g_bThemeActive; }
HRESULT WINAPI FakeThemeName(LPWSTR f, int nf, LPWSTR c, int nc, LPWSTR s, int ns) {
  lstrcpynW(f, g_pszFile, nf);
  lstrcpynW(c, g_pszColor, nc);
  lstrcpynW(s, L"NormalSize", ns);
  return S_OK;
}
HTHEME WINAPI FakeOpen(HWND, LPCWSTR) { return reinterpret_cast<HTHEME>(0x1234); }
HRESULT WINAPI FakeClose(HTHEME) { return S_OK; }
BOOL WINAPI FakeAppThemed() { return TRUE; }
HRESULT WINAPI FakeThemeColor(HTHEME, int, int, int prop, COLORREF* p) {
  if (prop != 3801) return E_INVALIDARG;
  *p = RGB(1, 2, 3);
  return S_OK;
}

class ColorManager : public ::testing::Test {
 protected:
  void SetUp() override {
    m = CXTPColorManager::Instance();
    g_sys.clear();
    fake.pfnIsThemeActive = FakeIsThemeActive;
    fake.pfnGetCurrentThemeName = FakeThemeName;
    g_bThemeActive = FALSE;
    CXTPWinThemeWrapper::OverrideBinding(&fake);
    CXTPColorManager::SetLowResolutionOverride(0);
    m->SetGetSysColorFunction(FakeSysColor);
  }
  void TearDown() override {
    m->SetGetSysColorFunction(nullptr);
    CXTPColorManager::SetLowResolutionOverride(-1);
    CXTPWinThemeWrapper::OverrideBinding(nullptr);
    m->RefreshColors(TRUE);
  }
  void Classic() {
    g_sys = {{5, 0xFFFFFF}, {15, 0xC0C0C0}, {16, 0x808080}, {13, 0x800000}, {14, 0xFFFFFF},
             {17, 0x808080}, {18, 0}, {7, 0}, {8, 0}};
    m->RefreshColors(TRUE);
  }
  void Theme(const wchar_t* file, const wchar_t* color) {
    g_bThemeActive = TRUE;
    g_pszFile = file;
    g_pszColor = color;
    m->RefreshColors(TRUE);
  }
  static COLORREF C(UINT n) { return CXTPColorManager::GetColor(n); }
  CXTPColorManager* m = nullptr;
  XTP_UXTHEME_FUNCTIONS fake;
};

TEST_F(ColorManager, IndexRanges) {
  m->SetGetSysColorFunction(nullptr);
  m->RefreshColors(TRUE);
  EXPECT_EQ(C(0), 0u);
  for (UINT i : {1u, 5u, 8u, 13u, 15u, 29u}) EXPECT_EQ(C(i), ::GetSysColor(int(i))) << i;
  EXPECT_EQ(C(62), 0u);  // never set
  EXPECT_EQ(C(63), 63u);
  EXPECT_EQ(C(0x00FF00FF), 0x00FF00FFu);
  EXPECT_EQ(C(0xFFFFFFFF), 0xFFFFFFFFu);
}

TEST_F(ColorManager, ClassicSchemeValues) {
  Classic();
  EXPECT_EQ(C(30), 0xCACACAu);
  EXPECT_EQ(C(41), 0xF6F6F6u);
  EXPECT_EQ(C(48), 0xE3E3E3u);
  EXPECT_EQ(C(49), 0x555555u);
  EXPECT_EQ(C(22), 0xCFCFCFu);
  EXPECT_EQ(C(53), C(30));
  EXPECT_EQ(C(58), C(40));
  // Classic gradients come from the system colours.
  EXPECT_EQ(m->grcCaption.clrLight_.GetColor(), 0x808080u);
  EXPECT_EQ(m->grcDockBar.clrDark_.GetColor(), CXTPColorManager::MixColors(0xC0C0C0, 0xFFFFFF, 215));
  EXPECT_EQ(m->GetCurrentTheme(), 0);
}

// Every row of the contrast table, worked by hand from the mixes: in the
// classic scheme only the selection (31) and the gripper (38) lack contrast;
// in a scheme of near greys every row adjusts, each against its own
// reference as the rows before it left that reference.
TEST_F(ColorManager, ContrastRowsOfTheClassicAndANearGreyScheme) {
  const struct {
    UINT index;
    COLORREF classic, nearGrey;
  } rows[] = {
      {31, 0xD1ADAD, 0xB1AAA3}, {32, 0x800000, 0x938D86}, {33, 0xC08080, 0xBEB6AE},
      {35, 0xA6A6A6, 0x95979A}, {37, 0x800000, 0x817C76}, {38, 0x999999, 0x909497},
      {39, 0xA6A6A6, 0xA4A8AB}, {43, 0x666666, 0x888B92}, {61, 0x6D6D6D, 0x858A91},
      {40, 0x8D8D8D, 0x91969C}, {44, 0x000000, 0x605E5C}, {45, 0x000000, 0x434046},
      {46, 0x000000, 0x615C61}, {47, 0xFFFFFF, 0x504D4A},
  };
  Classic();
  for (const auto& row : rows) EXPECT_EQ(C(row.index), row.classic) << "classic " << row.index;
  g_sys = {{5, 0xD0C8C0},  {15, 0xC0C4C8}, {16, 0xA0A8B0}, {13, 0xB8B0A8}, {14, 0xC8C0B8},
           {17, 0xB0B8C0}, {18, 0xA8A0A8}, {7, 0xB0A8B8},  {8, 0xB8B4B0}};
  m->RefreshColors(TRUE);
  EXPECT_EQ(C(30), 0xC3C5C7u);
  EXPECT_EQ(C(41), 0xCEC7C1u);
  for (const auto& row : rows) EXPECT_EQ(C(row.index), row.nearGrey) << "near grey " << row.index;
}

TEST_F(ColorManager, HighContrastSkipsTheMixes) {
  g_sys = {{5, 0}, {15, 0}, {16, 0xFFFFFF}, {13, 0x00FF00}, {14, 0}, {17, 0x00FF00}, {18, 0xFFFFFF}};
  m->RefreshColors(TRUE);
  EXPECT_EQ(m->GetStandardColor(36), 0x00FF00u);  // step 11 skipped: stays the highlight
  EXPECT_EQ(m->GetStandardColor(50), 0x00FF00u);
  // 30 stays the face (black): no mix with the window colour.
  EXPECT_EQ(C(30), 0u);
  EXPECT_EQ(C(38), 0xFFFFFFu);
}

TEST_F(ColorManager, LowColourDepthKeepsStartingValues) {
  CXTPColorManager::SetLowResolutionOverride(1);
  Classic();
  EXPECT_EQ(C(30), 0xC0C0C0u);  // the face, not mixed
  EXPECT_EQ(C(31), 0xFFFFFFu);
  EXPECT_EQ(C(44), 0u);
  EXPECT_EQ(m->grcDockBar.clrLight_.GetColor(), 0xC0C0C0u);
  EXPECT_EQ(m->grcDockBar.clrDark_.GetColor(), 0xC0C0C0u);
  EXPECT_EQ(m->grcToolBar.clrLight_.GetColor(), 0xC0C0C0u);
  EXPECT_EQ(m->grcToolBar.fGradientFactor_, 0.5f);
  EXPECT_EQ(m->DetectTheme(), 0);
}

TEST_F(ColorManager, IsLowResolutionOfADeviceContext) {
  CXTPColorManager::SetLowResolutionOverride(-1);
  HDC hMem = ::CreateCompatibleDC(nullptr);
  auto depth = [&](int bits) {
    BITMAPINFO bi{};
    bi.bmiHeader = {sizeof(BITMAPINFOHEADER), 4, 4, 1, WORD(bits), BI_RGB};
    void* p = nullptr;
    HBITMAP h = ::CreateDIBSection(hMem, &bi, DIB_RGB_COLORS, &p, nullptr, 0);
    HGDIOBJ old = ::SelectObject(hMem, h);
    BOOL b = CXTPColorManager::IsLowResolution(hMem);
    ::SelectObject(hMem, old);
    ::DeleteObject(h);
    return b;
  };
  // A memory DC reports the depth of its device (the screen), whatever is selected.
  const BOOL bScreen = CXTPColorManager::IsLowResolution(nullptr);
  EXPECT_EQ(depth(8), bScreen);
  EXPECT_FALSE(bScreen);  // Wine's screen is 32 bits
  ::DeleteDC(hMem);
}

// Bits per pixel by DC for IsLowResolution, and how often it was asked.
std::map<HDC, int> g_depths;
int g_nDefaultDepth = 32;  // of every other DC
int g_nDepthQueries = 0;
int WINAPI FakeDeviceCaps(HDC hDC, int nIndex) {
  EXPECT_EQ(nIndex, BITSPIXEL);
  ++g_nDepthQueries;
  const auto it = g_depths.find(hDC);
  return it == g_depths.end() ? g_nDefaultDepth : it->second;
}

TEST_F(ColorManager, ALowResolutionScopeAsksItsDcOnce) {
  CXTPColorManager::SetGetDeviceCapsFunction(FakeDeviceCaps);
  const HDC hLow = reinterpret_cast<HDC>(0x1010), hHigh = reinterpret_cast<HDC>(0x2020);
  g_depths = {{hLow, 8}, {hHigh, 32}};
  g_nDepthQueries = 0;
  auto low = [](HDC h) { return CXTPColorManager::IsLowResolution(h); };
  {
    const CXTPColorManager::CLowResolutionScope outer(hLow);
    EXPECT_EQ(g_nDepthQueries, 1);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(low(hLow));
    EXPECT_EQ(g_nDepthQueries, 1) << "the scope's DC is not asked again";
    EXPECT_FALSE(low(hHigh));
    EXPECT_EQ(g_nDepthQueries, 2) << "another DC is asked";
    {
      const CXTPColorManager::CLowResolutionScope inner(hHigh);
      EXPECT_FALSE(low(hHigh));
      EXPECT_TRUE(low(hLow));
      EXPECT_EQ(g_nDepthQueries, 4) << "the inner scope's DC once, the outer's asked";
      const CXTPColorManager::CLowResolutionScope same(hHigh);
      EXPECT_EQ(g_nDepthQueries, 4) << "a scope of the same DC keeps its answer";
    }
    EXPECT_TRUE(low(hLow));
    EXPECT_EQ(g_nDepthQueries, 4) << "the outer scope again";
    const CXTPColorManager::CLowResolutionScope none(nullptr);
    EXPECT_TRUE(low(hLow)) << "a null DC leaves the scope as it is";
    EXPECT_EQ(g_nDepthQueries, 4);
  }
  g_depths[hLow] = 32;
  EXPECT_FALSE(low(hLow)) << "after the scope the DC is asked again";
  EXPECT_EQ(g_nDepthQueries, 5);
  CXTPColorManager::SetGetDeviceCapsFunction(nullptr);
}

TEST_F(ColorManager, ARefreshAsksTheScreensDepthOnceAndNotAfterwards) {
  // The screen itself, through the fake.
  CXTPColorManager::SetLowResolutionOverride(-1);
  CXTPColorManager::SetGetDeviceCapsFunction(FakeDeviceCaps);
  g_depths.clear();
  g_nDepthQueries = 0;
  CXTPColorManager* p = CXTPColorManager::Instance();
  p->RefreshColors();
  EXPECT_EQ(g_nDepthQueries, 1);
  const COLORREF clrHigh = p->GetStandardColor(36);
  // Outside a refresh every question is asked again.
  EXPECT_FALSE(CXTPColorManager::IsLowResolution(nullptr));
  EXPECT_EQ(g_nDepthQueries, 2);

  // A screen of 256 colours: the one answer holds for the whole refresh,
  // which keeps the system colour where more colours mix their own.
  g_nDefaultDepth = 8;
  g_nDepthQueries = 0;
  p->RefreshColors();
  EXPECT_EQ(g_nDepthQueries, 1);
  EXPECT_EQ(p->GetStandardColor(36), ::GetSysColor(COLOR_WINDOW));
  EXPECT_NE(clrHigh, ::GetSysColor(COLOR_WINDOW)) << "the two depths give the same colour";
  EXPECT_TRUE(CXTPColorManager::IsLowResolution(nullptr));
  g_nDefaultDepth = 32;
  CXTPColorManager::SetGetDeviceCapsFunction(nullptr);
  p->RefreshColors();
}

TEST_F(ColorManager, ThemeDetectionTable) {
  struct Case {
    BOOL active;
    const wchar_t* file;
    const wchar_t* color;
    int theme;
  } cases[] = {
      {TRUE, L"C:\\WINDOWS\\Resources\\Themes\\Luna\\Luna.msstyles", L"NormalColor", 1},
      {TRUE, L"c:\\x\\luna.msstyles", L"HomeStead", 2},
      {TRUE, L"c:\\x\\WinXP.Luna.kvstyles", L"Metallic", 3},
      {TRUE, L"c:\\x\\luna.msstyles", L"Unknown", 0},
      {TRUE, L"c:\\x\\Royale.msstyles", L"NormalColor", 4},
      {TRUE, L"c:\\x\\aero.msstyles", L"NormalColor", 5},
      {TRUE, L"c:\\x\\light.msstyles", L"Blue", 0},
      {FALSE, L"c:\\x\\luna.msstyles", L"NormalColor", 0},
  };
  for (const Case& c : cases) {
    g_bThemeActive = c.active;
    g_pszFile = c.file;
    g_pszColor = c.color;
    EXPECT_EQ(m->DetectTheme(), c.theme) << c.file << " " << c.color;
  }
  // No uxtheme at all.
  XTP_UXTHEME_FUNCTIONS none;
  CXTPWinThemeWrapper::OverrideBinding(&none);
  EXPECT_EQ(m->DetectTheme(), 0);
}

TEST_F(ColorManager, GradientsFollowTheDetectedTheme) {
  Classic();
  Theme(L"c:\\x\\luna.msstyles", L"homestead");
  EXPECT_EQ(m->GetCurrentTheme(), 2);
  EXPECT_EQ(C(54), 0x588060u);
  EXPECT_EQ(m->grcCaption.clrLight_.GetColor(), 0x82C0AFu);
  EXPECT_EQ(m->grcShortcutBarGripper.clrDark_.GetColor(), 0x435B49u);
  EXPECT_EQ(m->grcToolBar.fGradientFactor_, 0.3f);
  EXPECT_EQ(m->grcCaption.fGradientFactor_, 0.5f);

  Theme(L"c:\\x\\aero.msstyles", L"NormalColor");
  EXPECT_EQ(C(54), 0x962D00u);
  EXPECT_EQ(m->grcToolBar.clrDark_.GetColor(), 0xE2A981u);
  EXPECT_EQ(m->grcToolBar.fGradientFactor_, 0.75f);

  m->m_bDisableLunaColors = TRUE;
  m->RefreshColors(FALSE);
  m->m_bDisableLunaColors = FALSE;
  EXPECT_EQ(m->grcCaption.clrLight_.GetColor(), 0x808080u);
  EXPECT_EQ(C(54), 0x808080u);  // the starting value: col(16)
}

// A manager of its own whose theme setting the test chooses.
struct SettableManager : CXTPColorManager {
  void Set(int nSetting) { m_nThemeSetting = nSetting; }
};

// 6 and 7 follow the detected theme, any other setting is the theme; the
// no-scheme flag turns the painters' theme off without changing either.
TEST_F(ColorManager, ThemeSettingAndTheNoSchemeFlag) {
  Theme(L"c:\\x\\luna.msstyles", L"metallic");
  SettableManager own;
  ASSERT_EQ(own.GetDetectedTheme(), 3);
  EXPECT_EQ(own.GetCurrentTheme(), 3) << "the setting starts at 6";
  const struct {
    int nSetting, nTheme;
  } cases[] = {{6, 3}, {7, 3}, {0, 0}, {1, 1}, {2, 2}, {5, 5}};
  for (const auto& c : cases) {
    own.Set(c.nSetting);
    EXPECT_EQ(own.GetCurrentTheme(), c.nTheme) << c.nSetting;
    EXPECT_EQ(own.GetCurrentSystemTheme(), c.nTheme) << c.nSetting;
    own.m_bDisableLunaColors = TRUE;
    EXPECT_EQ(own.GetCurrentTheme(), c.nTheme) << c.nSetting;
    EXPECT_EQ(own.GetCurrentSystemTheme(), 0) << c.nSetting;
    own.m_bDisableLunaColors = FALSE;
  }
  // A setting other than 6 or 7 picks its own gradients after a refresh.
  own.Set(2);
  own.RefreshColors(FALSE);
  EXPECT_EQ(own.grcDockBar.clrDark_.GetColor(), 0xE4F1F2u);
  EXPECT_EQ(own.GetStandardColor(54), 0x588060u);
}

TEST_F(ColorManager, TreeViewBorderFromTheVisualStyle) {
  Classic();
  EXPECT_EQ(C(57), 0x808080u);
  fake.pfnOpenThemeData = FakeOpen;
  fake.pfnCloseThemeData = FakeClose;
  fake.pfnIsAppThemed = FakeAppThemed;
  fake.pfnGetThemeColor = FakeThemeColor;
  m->RefreshColors(FALSE);
  EXPECT_EQ(C(57), RGB(1, 2, 3));
}

TEST_F(ColorManager, CustomColoursSurviveARefreshWithoutReset) {
  Classic();
  m->SetColor(31, RGB(9, 9, 9));
  m->SetColor(5, RGB(8, 8, 8));
  m->RefreshColors(FALSE);
  EXPECT_EQ(C(31), RGB(9, 9, 9));
  EXPECT_EQ(m->GetStandardColor(31) == RGB(9, 9, 9), false);
  // The custom window colour takes part in the derived colours.
  EXPECT_EQ(C(30), CXTPColorManager::LimitContrast(0xC0C0C0, CXTPColorManager::MixColors(
                                                                RGB(8, 8, 8), 0xC0C0C0, 165), 35));
  m->RefreshColors(TRUE);
  EXPECT_EQ(C(31) == RGB(9, 9, 9), false);
  EXPECT_EQ(C(5), 0xFFFFFFu);
}

TEST(ColorManagerMaths, MixColors) {
  EXPECT_EQ(CXTPColorManager::MixColors(0xFFFFFF, 0, 50), 0x808080u);
  EXPECT_EQ(CXTPColorManager::MixColors(0xFFFFFF, 0, 165), RGB(42, 42, 42));  // 16.5 %
  EXPECT_EQ(CXTPColorManager::MixColors(RGB(100, 0, 0), RGB(0, 200, 0), 100), RGB(10, 180, 0));
  EXPECT_EQ(CXTPColorManager::MixColors(RGB(1, 2, 3), RGB(4, 5, 6), 0), RGB(4, 5, 6));
}

TEST(ColorManagerMaths, DistanceAndContrast) {
  EXPECT_FLOAT_EQ(CXTPColorManager::ColorDistance(0xFFFFFF, 0), 195.f * 195 + 390.f * 390 + 65.f * 65);
  EXPECT_FLOAT_EQ(CXTPColorManager::ColorDistance(RGB(255, 0, 0), 0), 195.f * 195);
  // Black reference, contrast 50: r = 100.
  EXPECT_FALSE(CXTPColorManager::ContrastExceeds(0, RGB(0, 65, 0), 50));   // 99.4 away
  EXPECT_TRUE(CXTPColorManager::ContrastExceeds(0, RGB(0, 67, 0), 50));    // 102.5 away
  // White reference asks for half: r = 50.
  EXPECT_TRUE(CXTPColorManager::ContrastExceeds(0xFFFFFF, RGB(255, 220, 255), 50));
}

TEST(ColorManagerMaths, EnsureAndLimitContrast) {
  EXPECT_EQ(CXTPColorManager::EnsureContrast(0, 0, 50), 0x3A3A3Au);
  // A bright reference goes darker, at distance r = 50 (rounding aside).
  const COLORREF d = CXTPColorManager::EnsureContrast(0xFFFFFF, 0xFFFFFF, 50);
  EXPECT_LT(GetGValue(d), 255);
  EXPECT_NEAR(std::sqrt(CXTPColorManager::ColorDistance(0xFFFFFF, d)), 50.0, 2.0);
  // A mid grey (brightness 221, so r = 80) with a lighter neighbour: no room
  // is missing on the light side, so the result is lighter, r away.
  const COLORREF e = CXTPColorManager::EnsureContrast(0x808080, 0x888888, 80);
  EXPECT_GT(GetGValue(e), 0x88);
  EXPECT_NEAR(std::sqrt(CXTPColorManager::ColorDistance(0x808080, e)), 80.0, 2.5);
  // Limit pulls a far colour back onto the sphere, on the line to it.
  const COLORREF l = CXTPColorManager::LimitContrast(0, 0xFFFFFF, 50);
  EXPECT_NEAR(std::sqrt(CXTPColorManager::ColorDistance(0, l)), 100.0, 2.0);
  EXPECT_EQ(GetRValue(l), GetGValue(l));
  // Equal colours: no direction, unchanged.
  EXPECT_EQ(CXTPColorManager::LimitContrast(0x123456, 0x123456, 50), 0x123456u);
}

TEST(PaintManagerColor, CustomWinsAndSerialises) {
  CXTPPaintManagerColor c;
  EXPECT_EQ(c.GetColor(), XTP_COLOR_UNSET);
  c.SetStandardValue(RGB(1, 2, 3));
  EXPECT_EQ(COLORREF(c), RGB(1, 2, 3));
  c.SetCustomValue(RGB(4, 5, 6));
  c.SetStandardValue(RGB(7, 8, 9));
  EXPECT_EQ(COLORREF(c), RGB(4, 5, 6));

  CXTPPaintManagerColorGradient g(RGB(10, 0, 0), RGB(0, 10, 0), 0.25f);
  g.clrDark_.SetCustomValue(RGB(0, 0, 10));

  const zel::testing::Bytes bytes = zel::testing::ArchiveBytes([&](CArchive& ar) {
    c.Serialize(ar);
    g.Serialize(ar);
  });
  ASSERT_EQ(bytes.size(), 8u + 8u + 8u + 4u);
  DWORD first = 0;
  memcpy(&first, bytes.data(), 4);
  EXPECT_EQ(first, RGB(7, 8, 9));  // standard value first
  CXTPPaintManagerColor c2;
  CXTPPaintManagerColorGradient g2;
  zel::testing::LoadArchive(bytes, [&](CArchive& ar) {
    c2.Serialize(ar);
    g2.Serialize(ar);
  });
  EXPECT_EQ(c2.m_clrStandardValue, RGB(7, 8, 9));
  EXPECT_EQ(c2.m_clrCustomValue, RGB(4, 5, 6));
  EXPECT_EQ(g2.clrLight_.GetColor(), RGB(10, 0, 0));
  EXPECT_EQ(g2.clrDark_.GetColor(), RGB(0, 0, 10));
  EXPECT_EQ(g2.clrDark_.GetStandardColor(), RGB(0, 10, 0));
  EXPECT_EQ(g2.fGradientFactor_, 0.25f);
}

}  // namespace
