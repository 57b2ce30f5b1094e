// The scroll-bar looks drawn into DIBs and probed.
#include <gtest/gtest.h>

#include <windows.h>

#include <typeinfo>

#include "xtp/base/XTPColorManager.h"
#include "xtp/base/XTPPaintManagerColor.h"
#include "xtp/common/XTPScrollBarThemeFlat.h"
#include "xtp/common/XTPScrollBarThemeOffice2013.h"
#include "xtp/common/XTPScrollBarThemeVisualStudio2012.h"
#include "xtp/common/XTPScrollBarThemeWindowsClassic.h"
#include "xtp/common/XTPScrollBase.h"
#include "xtp/common/tests/ScrollBarTesting.h"
#include "zel/testing/DibTarget.h"

namespace {

using zel::testing::DibTarget;
using zel::testing::ScrollBarStub;

// Draws five scroll-bar looks into 17 x 200 DIBs and probes single pixels: column 8 at rows 50,
// 100 and 150 hits the page before, the thumb and the page after. SetUp puts three unlikely
// colours into the shared colour manager, so a matching pixel shows which colour a look asked for,
// and TearDown unsets them. Draw builds a stub bar, lays it out, sets the tracking state and
// paints. It does not refresh the metrics, so a test calls RefreshMetrics on a look before drawing
// with it. The Office 2013 and Visual Studio 2012 tests expect mostly fixed colours instead.
const COLORREF kFace = RGB(10, 200, 30);
const COLORREF kHighlight = RGB(250, 240, 5);
const COLORREF kShadow = RGB(120, 20, 160);

class ScrollBarThemes : public ::testing::Test {
 protected:
  void SetUp() override {
    CXTPColorManager* cm = CXTPColorManager::Instance();
    cm->SetColor(COLOR_3DFACE, kFace);
    cm->SetColor(COLOR_3DHIGHLIGHT, kHighlight);
    cm->SetColor(COLOR_3DSHADOW, kShadow);
  }
  // The colour manager is one shared instance, so colours left set would change later tests that
  // expect the system ones.
  void TearDown() override {
    CXTPColorManager* cm = CXTPColorManager::Instance();
    cm->SetColor(COLOR_3DFACE, XTP_COLOR_UNSET);
    cm->SetColor(COLOR_3DHIGHLIGHT, XTP_COLOR_UNSET);
    cm->SetColor(COLOR_3DSHADOW, XTP_COLOR_UNSET);
  }

  // Draws a vertical bar (thumb 92..109) pressed on a part, or with a hot
  // part; bInside: the cursor is over the pressed part.
  static void Draw(CXTPScrollBarPaintManager* pm, DibTarget* dib, int pressed, BOOL enabled,
                   int hot = 0, int variant = 0, BOOL bInside = TRUE) {
    ScrollBarStub bar;
    bar.pm = pm;
    bar.enabled = enabled;
    bar.m_nScrollBarStyle = variant;
    bar.m_spi.bVertical = TRUE;
    bar.UpdateScrollBarLayout();
    bar.Press(pressed);
    // Set after Press, so that these values hold whatever Press stored. bThumb marks a drag of the
    // thumb itself, and bInside can then be false, as when the cursor slips off it.
    bar.track.bInside = bInside;
    bar.track.bThumb = pressed == XTP_HTSCROLLTHUMB;
    if (hot) bar.m_spi.hotPart = hot;
    dib->Fill(0xFF000000);
    pm->DrawScrollBar(dib->dc(), &bar);
  }
};

// Reads the colour back from the system brush rather than from the colour manager, in which the
// fixture sets no scroll-bar colour.
COLORREF TrackColour() {
  LOGBRUSH lb;
  GetObject(GetSysColorBrush(COLOR_SCROLLBAR), sizeof(lb), &lb);
  return lb.lbColor;
}

// Each channel becomes 255 minus itself: RGB(200, 200, 200) gives RGB(55, 55, 55).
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
    // The area between the arrows, from 17 to 200 - 17 = 183. Being uniform, it rules out a
    // leftover edge as well as a thumb face.
    const RECT track = {0, 17, 17, 183};
    EXPECT_TRUE(dib.IsUniform(track, TrackColour()));
  }
}

TEST_F(ScrollBarThemes, FlatArrowEdgesSwapWhenPressedAndEnabled) {
  CXTPScrollBarThemeFlat flat;
  flat.RefreshMetrics();
  CXTPScrollBarThemeUltraFlat ultra;
  ultra.RefreshMetrics();
  // The edges swap only when the arrow is both pressed and enabled. The ultra-flat look has no
  // light edge at these corners: both are in the shadow colour.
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
  // Leaves out the one-pixel frame. COLOR_BTNSHADOW and COLOR_3DSHADOW are the same index, so the
  // frame has the colour of a disabled glyph and would be counted as one.
  const RECT arrow = {1, 1, 16, 16};
  DibTarget on(17, 200);
  Draw(&flat, &on, 0, TRUE);
  EXPECT_GT(on.CountColor(arrow, RGB(0, 0, 0)), 0);
  DibTarget off(17, 200);
  Draw(&flat, &off, 0, FALSE);
  EXPECT_EQ(off.CountColor(arrow, RGB(0, 0, 0)), 0);
  EXPECT_GT(off.CountColor(arrow, GetXtremeColor(COLOR_BTNSHADOW)), 0);
}

TEST_F(ScrollBarThemes, Office2013PartsTakeTheirColourSet) {
  CXTPScrollBarThemeOffice2013 office;
  office.RefreshMetrics();
  const COLORREF back = RGB(243, 243, 243), white = RGB(255, 255, 255);
  const COLORREF light = RGB(171, 171, 171), dark = RGB(119, 119, 119), fill = RGB(240, 240, 240);
  // Hot shows differently on each part: a hot arrow gets the dark frame and stays white, a hot
  // thumb gets the grey fill and keeps the light frame. Pressing gives either part both the dark
  // frame and the grey fill.
  const struct {
    const char* name;
    int pressed, hot;
    COLORREF arrowFrame, arrowFill, thumbFrame, thumbFill;
  } cases[] = {
      {"resting", 0, 0, light, white, light, white},
      {"hot arrow", 0, XTP_HTSCROLLUP, dark, white, light, white},
      {"pressed arrow", XTP_HTSCROLLUP, 0, dark, fill, light, white},
      {"hot thumb", 0, XTP_HTSCROLLTHUMB, light, white, light, fill},
      {"pressed thumb", XTP_HTSCROLLTHUMB, 0, light, white, dark, fill},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DibTarget dib(17, 200);
    Draw(&office, &dib, c.pressed, TRUE, c.hot);
    EXPECT_EQ(dib.Pixel(0, 0), back);
    EXPECT_EQ(dib.Pixel(1, 1), c.arrowFrame);
    EXPECT_EQ(dib.Pixel(2, 2), c.arrowFill);
    EXPECT_EQ(dib.Pixel(1, 184), light) << "the second arrow rests";
    EXPECT_EQ(dib.Pixel(0, 100), back) << "the thumb is narrowed";
    EXPECT_EQ(dib.Pixel(1, 100), c.thumbFrame);
    // Row 92 is the first row of the thumb, so the thumb is narrowed across the bar but not along
    // it.
    EXPECT_EQ(dib.Pixel(1, 92), c.thumbFrame);
    EXPECT_EQ(dib.Pixel(8, 100), c.thumbFill);
    EXPECT_EQ(dib.Pixel(8, 50), back) << "page";
    EXPECT_GT(dib.CountColor({0, 0, 17, 17}, dark), c.arrowFrame == dark ? 40 : 0) << "glyph";
  }
}

TEST_F(ScrollBarThemes, Office2013DisabledKeepsArrowsAndDropsTheThumb) {
  CXTPScrollBarThemeOffice2013 office;
  office.RefreshMetrics();
  DibTarget dib(17, 200);
  Draw(&office, &dib, 0, FALSE);
  EXPECT_EQ(dib.Pixel(1, 1), RGB(171, 171, 171));
  EXPECT_EQ(dib.Pixel(2, 2), RGB(255, 255, 255));
  EXPECT_TRUE(dib.IsUniform({0, 17, 17, 183}, RGB(243, 243, 243)));
  EXPECT_EQ(dib.CountColor({0, 0, 17, 17}, RGB(119, 119, 119)), 0);
  // The disabled glyph goes through the colour manager, unlike the frame and the fill, so here it
  // has the custom shadow colour from SetUp.
  EXPECT_GT(dib.CountColor({0, 0, 17, 17}, GetXtremeColor(COLOR_BTNSHADOW)), 0);
}

TEST_F(ScrollBarThemes, VisualStudio2012ColoursByVariant) {
  CXTPScrollBarThemeVisualStudio2012 vs;
  vs.RefreshMetrics();
  const COLORREF hotGlyph = RGB(28, 151, 234), pressedGlyph = RGB(0, 122, 204);
  struct Colours {
    COLORREF back, glyph, glyphOff, thumb, thumbHot, thumbPressed;
  };
  const Colours light = {RGB(232, 232, 236), RGB(134, 137, 153), RGB(202, 203, 211),
                         RGB(208, 209, 215), RGB(136, 136, 136), RGB(106, 106, 106)};
  const Colours dark = {RGB(62, 62, 66),    RGB(153, 153, 153), RGB(85, 85, 88),
                        RGB(104, 104, 104), RGB(158, 158, 158), RGB(239, 235, 239)};
  // Variant 0 takes the light set, like 8.
  const struct {
    int variant;
    const Colours& c;
  } variants[] = {{8, light}, {9, dark}, {0, light}};
  for (const auto& v : variants) {
    SCOPED_TRACE(v.variant);
    // Leaving the part with the cursor matters for an arrow but not for the thumb: a pressed arrow
    // goes back to its resting glyph, while a dragged thumb keeps its pressed colour.
    const struct {
      const char* name;
      int pressed, hot;
      BOOL inside;
      COLORREF glyph1, thumb;
    } cases[] = {
        {"resting", 0, 0, TRUE, v.c.glyph, v.c.thumb},
        {"hot arrow", 0, XTP_HTSCROLLUP, TRUE, hotGlyph, v.c.thumb},
        {"pressed arrow", XTP_HTSCROLLUP, 0, TRUE, pressedGlyph, v.c.thumb},
        {"pressed arrow, cursor off it", XTP_HTSCROLLUP, 0, FALSE, v.c.glyph, v.c.thumb},
        {"hot thumb", 0, XTP_HTSCROLLTHUMB, TRUE, v.c.glyph, v.c.thumbHot},
        {"dragged thumb, cursor off it", XTP_HTSCROLLTHUMB, 0, FALSE, v.c.glyph, v.c.thumbPressed},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(c.name);
      DibTarget dib(17, 200);
      Draw(&vs, &dib, c.pressed, TRUE, c.hot, v.variant, c.inside);
      EXPECT_EQ(dib.Pixel(0, 0), v.c.back);
      EXPECT_EQ(dib.Pixel(8, 50), v.c.back);
      EXPECT_EQ(dib.Pixel(4, 100), v.c.back) << "the thumb is narrowed by 5";
      EXPECT_EQ(dib.Pixel(5, 100), c.thumb);
      // Columns 5 to 11 are the thumb: 17 - 2 * 5 = 7 pixels.
      EXPECT_EQ(dib.Pixel(11, 100), c.thumb);
      EXPECT_EQ(dib.Pixel(12, 100), v.c.back);
      // Counting in the arrow's square avoids fixing the shape of the glyph. The second arrow
      // keeps the resting colour in every case.
      EXPECT_GT(dib.CountColor({0, 0, 17, 17}, c.glyph1), 0);
      EXPECT_GT(dib.CountColor({0, 183, 17, 200}, v.c.glyph), 0);
    }
    DibTarget off(17, 200);
    Draw(&vs, &off, 0, FALSE, 0, v.variant);
    EXPECT_GT(off.CountColor({0, 0, 17, 17}, v.c.glyphOff), 0);
    EXPECT_GT(off.CountColor({0, 183, 17, 200}, v.c.glyphOff), 0);
    EXPECT_TRUE(off.IsUniform({0, 17, 17, 183}, v.c.back)) << "no thumb";
  }
}

TEST_F(ScrollBarThemes, EveryLookShowsTheThumbOnlyWhenEnabled) {
  CXTPScrollBarThemeWindowsClassic classic;
  CXTPScrollBarThemeFlat flat;
  CXTPScrollBarThemeUltraFlat ultra;
  CXTPScrollBarThemeOffice2013 office;
  CXTPScrollBarThemeVisualStudio2012 vs;
  CXTPScrollBarPaintManager* themes[] = {&classic, &flat, &ultra, &office, &vs};
  for (CXTPScrollBarPaintManager* pm : themes) {
    pm->RefreshMetrics();
    for (BOOL enabled : {TRUE, FALSE}) {
      DibTarget dib(17, 200);
      Draw(pm, &dib, 0, enabled);
      // Row 100 crosses the thumb, row 60 the page before it.
      int differing = 0;
      // Comparing two rows of the same drawing needs no colour, so one check serves all five
      // looks. The thumb need not differ in every column: a narrowed one leaves the margins equal,
      // hence a count above 0.
      for (int x = 0; x < 17; ++x) differing += dib.Pixel(x, 100) != dib.Pixel(x, 60);
      if (enabled)
        EXPECT_GT(differing, 0) << typeid(*pm).name();
      else
        EXPECT_EQ(differing, 0) << typeid(*pm).name();
    }
  }
}

}  // namespace
