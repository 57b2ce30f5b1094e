// The Windows 10 look: one frame painter alive after it replaces the
// Office 2013 one, and the caption buttons by state, with the glyph font
// present or missing and with high contrast on.
#include <gtest/gtest.h>

#include <windows.h>

#include "xtp/commandbars/XTPFramePaintManager.h"
#include "xtp/themes/ZELCommandBarsWin10Theme.h"
#include "xtp/themes/ZELFrameThemeWin10.h"
#include "xtp/themes/tests/ThemesTesting.h"
#include "zel/testing/DibTarget.h"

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
