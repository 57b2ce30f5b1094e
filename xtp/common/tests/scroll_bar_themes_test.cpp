// The classic and flat scroll-bar looks drawn into DIBs and probed.
#include <gtest/gtest.h>

#include <windows.h>

#include "xtp/base/XTPColorManager.h"
#include "xtp/base/XTPPaintManagerColor.h"
#include "xtp/common/XTPScrollBarThemeFlat.h"
#include "xtp/common/XTPScrollBarThemeWindowsClassic.h"
#include "xtp/common/XTPScrollBase.h"
#include "zel/testing/DibTarget.h"

namespace {

using zel::testing::DibTarget;

const COLORREF kFace = RGB(10, 200, 30);
const COLORREF kHighlight = RGB(250, 240, 5);
const COLORREF kShadow = RGB(120, 20, 160);

struct ThemeBar : CXTPScrollBase {
  CXTPScrollBarPaintManager* pm = nullptr;
  BOOL enabled = TRUE;
  SCROLLBAR_TRACKING track{};

  CWnd* GetParentWindow() const override { return nullptr; }
  BOOL IsScrollBarEnabled() const override { return enabled; }
  CXTPScrollBarPaintManager* GetScrollBarPaintManager() const override { return pm; }
  void GetScrollBarRect(RECT* p) const override { SetRect(p, 0, 0, 17, 200); }
  void GetScrollInfo(SCROLLINFO* p) const override {
    p->nMin = 0;
    p->nMax = 99;
    p->nPage = 10;
    p->nPos = 45;
  }
  void RedrawScrollBar() override {}
  void DoScroll(int, int) override {}

  // Pressed parts are the hot part while a press is tracked.
  void Press(int part) {
    m_pSBTrack = part ? &track : nullptr;
    m_spi.hotPart = part;
  }
};

class ScrollBarThemes : public ::testing::Test {
 protected:
  void SetUp() override {
    CXTPColorManager* cm = CXTPColorManager::Instance();
    cm->SetColor(COLOR_3DFACE, kFace);
    cm->SetColor(COLOR_3DHIGHLIGHT, kHighlight);
    cm->SetColor(COLOR_3DSHADOW, kShadow);
  }
  void TearDown() override {
    CXTPColorManager* cm = CXTPColorManager::Instance();
    cm->SetColor(COLOR_3DFACE, XTP_COLOR_UNSET);
    cm->SetColor(COLOR_3DHIGHLIGHT, XTP_COLOR_UNSET);
    cm->SetColor(COLOR_3DSHADOW, XTP_COLOR_UNSET);
  }

  // Draws a vertical bar (thumb 92..109) pressed on a part.
  static void Draw(CXTPScrollBarPaintManager* pm, DibTarget* dib, int pressed, BOOL enabled) {
    ThemeBar bar;
    bar.pm = pm;
    bar.enabled = enabled;
    bar.m_spi.bVertical = TRUE;
    bar.UpdateScrollBarLayout();
    bar.Press(pressed);
    dib->Fill(0xFF000000);
    pm->DrawScrollBar(dib->dc(), &bar);
  }
};

COLORREF TrackColour() {
  LOGBRUSH lb;
  GetObject(GetSysColorBrush(COLOR_SCROLLBAR), sizeof(lb), &lb);
  return lb.lbColor;
}

COLORREF Inverted(COLORREF c) { return RGB(255 - GetRValue(c), 255 - GetGValue(c), 255 - GetBValue(c)); }

TEST_F(ScrollBarThemes, ClassicAndFlatInvertOnlyThePageBeforeThePressedThumb) {
  CXTPScrollBarThemeWindowsClassic classic;
  classic.RefreshMetrics();
  CXTPScrollBarThemeFlat flat;
  flat.RefreshMetrics();
  CXTPScrollBarPaintManager* themes[] = {&classic, &flat};
  const COLORREF track = TrackColour();
  struct {
    int pressed;
    COLORREF page1, page2;
  } cases[] = {
      {0, track, track},
      {XTP_HTSCROLLUPPAGE, Inverted(track), track},
      {XTP_HTSCROLLDOWNPAGE, track, track},
  };
  for (CXTPScrollBarPaintManager* pm : themes) {
    for (const auto& c : cases) {
      DibTarget dib(17, 200);
      Draw(pm, &dib, c.pressed, TRUE);
      EXPECT_EQ(dib.Pixel(8, 50), c.page1) << c.pressed;
      EXPECT_EQ(dib.Pixel(8, 150), c.page2) << c.pressed;
      EXPECT_EQ(dib.Pixel(8, 100), kFace) << "custom face on the thumb";
    }
  }
}

TEST_F(ScrollBarThemes, DisabledBarsShowNoThumb) {
  CXTPScrollBarThemeWindowsClassic classic;
  classic.RefreshMetrics();
  CXTPScrollBarThemeFlat flat;
  flat.RefreshMetrics();
  CXTPScrollBarPaintManager* themes[] = {&classic, &flat};
  for (CXTPScrollBarPaintManager* pm : themes) {
    DibTarget dib(17, 200);
    Draw(pm, &dib, 0, FALSE);
    EXPECT_EQ(dib.Pixel(8, 100), TrackColour());
    const RECT track = {0, 17, 17, 183};
    EXPECT_TRUE(dib.IsUniform(track, TrackColour()));
  }
}

TEST_F(ScrollBarThemes, FlatArrowEdgesSwapWhenPressedAndEnabled) {
  CXTPScrollBarThemeFlat flat;
  flat.RefreshMetrics();
  CXTPScrollBarThemeUltraFlat ultra;
  ultra.RefreshMetrics();
  struct {
    CXTPScrollBarPaintManager* pm;
    int pressed;
    BOOL enabled;
    COLORREF topLeft, bottomRight;
  } cases[] = {
      {&flat, 0, TRUE, kHighlight, kShadow},
      {&flat, XTP_HTSCROLLUP, TRUE, kShadow, kHighlight},
      {&flat, XTP_HTSCROLLUP, FALSE, kHighlight, kShadow},
      {&ultra, 0, TRUE, kShadow, kShadow},
  };
  for (const auto& c : cases) {
    DibTarget dib(17, 200);
    Draw(c.pm, &dib, c.pressed, c.enabled);
    EXPECT_EQ(dib.Pixel(0, 0), c.topLeft) << c.pressed << c.enabled;
    EXPECT_EQ(dib.Pixel(16, 16), c.bottomRight) << c.pressed << c.enabled;
    EXPECT_EQ(dib.Pixel(1, 1), kFace);
    // The second arrow keeps its resting edges.
    EXPECT_EQ(dib.Pixel(0, 183), c.pm == &ultra ? kShadow : kHighlight);
  }
}

TEST_F(ScrollBarThemes, FlatArrowGlyphsFollowTheEnabledState) {
  CXTPScrollBarThemeFlat flat;
  flat.RefreshMetrics();
  const RECT arrow = {1, 1, 16, 16};
  DibTarget on(17, 200);
  Draw(&flat, &on, 0, TRUE);
  EXPECT_GT(on.CountColor(arrow, RGB(0, 0, 0)), 0);
  DibTarget off(17, 200);
  Draw(&flat, &off, 0, FALSE);
  EXPECT_EQ(off.CountColor(arrow, RGB(0, 0, 0)), 0);
  EXPECT_GT(off.CountColor(arrow, GetXtremeColor(COLOR_BTNSHADOW)), 0);
}

}  // namespace
