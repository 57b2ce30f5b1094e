// The Windows 10 look: one frame painter alive after it replaces the
// Office 2013 one, and the caption buttons by state, with the glyph font
// present or missing and with high contrast on; and the real font query,
// missing in the test prefix and present once the test font of that face
// is installed for this process.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "xtp/commandbars/XTPFramePaintManager.h"
#include "xtp/themes/ZELCommandBarsWin10Theme.h"
#include "xtp/themes/ZELFrameThemeWin10.h"
#include "xtp/themes/tests/ThemesTesting.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/TempDir.h"

namespace {

using zel::testing::DibTarget;

bool g_bHighContrast = false;
bool g_bFont = false;
BOOL InjectedHighContrast() { return g_bHighContrast; }
BOOL InjectedFont() { return g_bFont; }

class Win10Frame : public ::testing::Test {
 protected:
  void SetUp() override {
    CZELFrameThemeWin10::SetHighContrastSource(InjectedHighContrast);
    CZELFrameThemeWin10::SetGlyphFontSource(InjectedFont);
    g_bHighContrast = g_bFont = false;
    theme.RefreshMetrics();
    pFrame = dynamic_cast<CZELFrameThemeWin10*>(theme.GetFramePaintManager());
    ASSERT_NE(pFrame, nullptr);
    pFrame->RefreshMetrics();
  }
  void TearDown() override {
    CZELFrameThemeWin10::SetHighContrastSource(nullptr);
    CZELFrameThemeWin10::SetGlyphFontSource(nullptr);
  }
  // The button drawn at (10, 0); the number of pixels in the glyph colour.
  int Draw(int nId, BOOL bSelected, BOOL bPressed, BOOL bActive, COLORREF clrGlyph) {
    target.Fill(0xFF000000);
    pFrame->DrawCaptionButton(CDC::FromHandle(target.dc()), CRect(10, 0, 56, 28), nId, bSelected,
                              bPressed, bActive);
    return target.CountColor(CRect(10, 0, 56, 28), clrGlyph);
  }
  CZELCommandBarsWin10Theme theme;
  CZELFrameThemeWin10* pFrame = nullptr;
  DibTarget target{70, 30};
};

// The real font query, no source injected.
class Win10GlyphFont : public Win10Frame {
 protected:
  void SetUp() override {
    Win10Frame::SetUp();
    CZELFrameThemeWin10::SetGlyphFontSource(nullptr);
  }
  // The close button hot (white glyph on red); the white pixels.
  int DrawClose() { return Draw(SC_CLOSE, TRUE, FALSE, TRUE, RGB(255, 255, 255)); }
  bool White(int x, int y) { return target.Pixel(x, y) == RGB(255, 255, 255); }
  // Centre of the button at (10, 0, 56, 28); G = 10.
  static constexpr int cx = 33, cy = 14, g = 10;
};

// First in the program: Wine keeps the font it realised for a logical font
// while the face was missing (the injected tests below ask for it) even
// after a font of that face is added, where Windows maps anew.
TEST_F(Win10GlyphFont, TheRealQueryTakesTheInstalledFontAndOnlyThat) {
  // Missing: the close glyph is the two diagonals of the line drawing.
  const int nLines = DrawClose();
  EXPECT_TRUE(White(cx, cy));
  EXPECT_TRUE(White(cx - g / 4, cy - g / 4));
  EXPECT_FALSE(White(cx, cy - g / 4));
  EXPECT_LE(nLines, 2 * g + 2);

  // Installed for this process: the font's square fills the em box.
  HRSRC hRes = ::FindResourceW(nullptr, L"GLYPH_TEST_FONT", MAKEINTRESOURCEW(10));
  ASSERT_NE(hRes, nullptr);
  const char* pData = static_cast<const char*>(::LockResource(::LoadResource(nullptr, hRes)));
  zel::testing::TempDir dir;
  dir.Write(L"GlyphTestFont.ttf", std::string(pData, ::SizeofResource(nullptr, hRes)));
  const std::wstring path = dir / L"GlyphTestFont.ttf";
  ASSERT_GT(::AddFontResourceExW(path.c_str(), FR_PRIVATE, nullptr), 0);
  const int nSquare = DrawClose();
  EXPECT_TRUE(White(cx, cy - g / 4));
  EXPECT_TRUE(White(cx + g / 4, cy + g / 4 - 1));
  EXPECT_GE(nSquare, g * g * 8 / 10);
  EXPECT_EQ(target.Pixel(12, 2), RGB(232, 17, 35));
  EXPECT_TRUE(::RemoveFontResourceExW(path.c_str(), FR_PRIVATE, nullptr));

  // Gone again: the lines come back.
  EXPECT_EQ(DrawClose(), nLines);
}

TEST(Win10Theme, OneFramePainterAliveAfterReplacingOffice2013s) {
  const int nBefore = CXTPFramePaintManager::GetAliveCount();
  {
    CZELCommandBarsWin10Theme theme;
    EXPECT_EQ(CXTPFramePaintManager::GetAliveCount(), nBefore + 1);
    EXPECT_NE(dynamic_cast<CZELFrameThemeWin10*>(theme.GetFramePaintManager()), nullptr);
    EXPECT_STREQ(theme.GetRuntimeClass()->m_lpszClassName, "CZELCommandBarsWin10Theme");
    EXPECT_TRUE(theme.IsKindOf(RUNTIME_CLASS(CXTPCommandBarsOffice2013Theme)));
  }
  EXPECT_EQ(CXTPFramePaintManager::GetAliveCount(), nBefore);
}

TEST_F(Win10Frame, MetricsAndColours) {
  EXPECT_EQ(pFrame->GetCaptionHeight(), 30);
  EXPECT_EQ(pFrame->GetCaptionButtonSize(SC_CLOSE), CSize(46, 28));
  EXPECT_EQ(pFrame->GetCaptionButtonMargins(), CRect(0, 0, 0, 0));
  EXPECT_FALSE(pFrame->m_bCaptionCenterAligned);
  EXPECT_EQ(pFrame->m_rcIconMargin.left, 8);
  EXPECT_EQ(pFrame->m_rcIconMargin.right, 4);
  EXPECT_EQ(pFrame->m_clrFrameBorderActive.GetColor(), RGB(112, 112, 112));
  EXPECT_EQ(pFrame->m_clrFrameBorderInactive.GetColor(), RGB(170, 170, 170));
  EXPECT_EQ(pFrame->m_clrFrameCaptionTextInactive, RGB(170, 170, 170));
  EXPECT_EQ(pFrame->m_clrFrameCaptionTextActive, RGB(0, 0, 0));
}

TEST_F(Win10Frame, ButtonBackgroundsAndLineGlyphsByState) {
  const struct {
    int nId;
    BOOL bSelected, bPressed, bActive;
    COLORREF clrBack, clrGlyph;
  } cases[] = {
      {SC_CLOSE, TRUE, FALSE, TRUE, RGB(232, 17, 35), RGB(255, 255, 255)},
      {SC_CLOSE, TRUE, TRUE, TRUE, RGB(241, 112, 142), RGB(255, 255, 255)},
      {SC_CLOSE, FALSE, FALSE, TRUE, RGB(255, 255, 255), RGB(0, 0, 0)},
      {SC_CLOSE, FALSE, FALSE, FALSE, RGB(255, 255, 255), RGB(170, 170, 170)},
      {SC_MINIMIZE, TRUE, FALSE, FALSE, RGB(229, 229, 229), RGB(0, 0, 0)},  // hot on inactive
      {SC_MAXIMIZE, TRUE, TRUE, TRUE, RGB(204, 204, 204), RGB(0, 0, 0)},
      {SC_RESTORE, FALSE, FALSE, FALSE, RGB(255, 255, 255), RGB(170, 170, 170)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nId + c.bSelected * 10 + c.bPressed * 100 + c.bActive * 1000);
    const int nGlyph = Draw(c.nId, c.bSelected, c.bPressed, c.bActive, c.clrGlyph);
    EXPECT_EQ(target.Pixel(12, 2), c.clrBack);
    EXPECT_EQ(target.Pixel(9, 2), RGB(0, 0, 0));  // outside
    EXPECT_GT(nGlyph, 8);
  }
  // The minimise line runs through the middle, G = (28 + 2) / 3 = 10 wide.
  Draw(SC_MINIMIZE, FALSE, FALSE, TRUE, RGB(0, 0, 0));
  EXPECT_EQ(target.CountColor(CRect(10, 0, 56, 28), RGB(0, 0, 0)), 10);
  EXPECT_EQ(target.Pixel(33, 14), RGB(0, 0, 0));
  // High contrast doubles the lines of a glyph two pixels larger.
  g_bHighContrast = true;
  Draw(SC_MINIMIZE, FALSE, FALSE, TRUE, RGB(0, 0, 0));
  EXPECT_EQ(target.CountColor(CRect(10, 0, 56, 28), RGB(0, 0, 0)), 24);
}

TEST_F(Win10Frame, TheGlyphFontDrawsWhenInstalled) {
  // With the font reported present, the glyph is text of that face; under
  // Wine GDI substitutes a font, so only the background and that some
  // glyph pixels differ from the line glyph are checked.
  g_bFont = false;
  Draw(SC_CLOSE, TRUE, FALSE, TRUE, RGB(255, 255, 255));
  DibTarget lines(70, 30);
  ::BitBlt(lines.dc(), 0, 0, 70, 30, target.dc(), 0, 0, SRCCOPY);
  g_bFont = true;
  Draw(SC_CLOSE, TRUE, FALSE, TRUE, RGB(255, 255, 255));
  EXPECT_EQ(target.Pixel(12, 2), RGB(232, 17, 35));
  int nDifferent = 0;
  for (int y = 0; y < 28; ++y)
    for (int x = 10; x < 56; ++x)
      if (target.Pixel(x, y) != lines.Pixel(x, y)) ++nDifferent;
  EXPECT_GT(nDifferent, 0);
}

}  // namespace
