// The scroll-bar look drawn from resource-theme pictures: the library's
// OFFICE2007BLUE theme, and synthetic themes that lack the dark pictures.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "mfc/win/Dc.h"
#include "xtp/common/XTPResourceImage.h"
#include "xtp/common/XTPResourceImages.h"
#include "xtp/common/XTPScrollBarThemeResource.h"
#include "xtp/common/XTPScrollBase.h"
#include "xtp/common/tests/ScrollBarTesting.h"
#include "zel/testing/DibTarget.h"

namespace {

using zel::testing::DibTarget;
using zel::testing::ScrollBarStub;

// Draws the picture-based scroll bar into small DIBs and compares whole areas of pixels, since the
// exact colours belong to the pictures. Draw turns a Drawing into a stub bar, fills the DIB with
// this marker colour and lets the theme paint over it; CountUntouched then tells covered pixels
// from skipped ones, and Same compares two such results. The pictures come from one process-wide
// set. Some tests swap that set through UseSyntheticTheme or unload it, so the order of drawing
// and swapping matters, and TearDown loads the set again.
const std::uint32_t kUntouched = 0xFF123456;

// The defaults describe a resting, enabled vertical bar, so a case names just the fields in which
// it differs. When pressed is not 0 it wins and Draw ignores hot.
struct Drawing {
  int variant = 5;
  BOOL vertical = TRUE;
  BOOL enabled = TRUE;
  BOOL sizeBox = FALSE;
  int pressed = 0;
  int hot = 0;
};

class ScrollBarResourceTheme : public ::testing::Test {
 protected:
  // Loading with a null name replaces whatever set a test left behind. Without it a synthetic or
  // unloaded set would reach the next test, which expects the library theme.
  void TearDown() override { XTPResourceImages()->LoadIni(nullptr); }

  // A bar of 17 x 200 (or 200 x 17), thumb at 92..109 along.
  static void Draw(const Drawing& d, DibTarget* dib) {
    CXTPScrollBarThemeResource theme;
    theme.RefreshMetrics();
    ScrollBarStub bar;
    bar.pm = &theme;
    bar.enabled = d.enabled;
    bar.m_nScrollBarStyle = d.variant;
    bar.m_spi.bVertical = d.vertical;
    bar.m_spi.bSizeBox = d.sizeBox;
    if (!d.vertical) bar.rc = {0, 0, 200, 17};
    if (d.sizeBox) bar.rc = {0, 0, 17, 17};
    bar.UpdateScrollBarLayout();
    // hotPart carries both states: with m_pSBTrack set the part is drawn pressed, without it hot.
    if (d.pressed) {
      bar.m_pSBTrack = &bar.track;
      bar.m_spi.hotPart = d.pressed;
    } else {
      bar.m_spi.hotPart = d.hot;
    }
    dib->Fill(kUntouched);
    theme.DrawScrollBar(dib->dc(), &bar);
  }

  static bool Same(const DibTarget& a, const DibTarget& b, const RECT& area) {
    for (int y = area.top; y < area.bottom; ++y)
      for (int x = area.left; x < area.right; ++x)
        if (a.Pixel(x, y) != b.Pixel(x, y)) return false;
    return true;
  }
  // Adds 1 for each pixel that still has the marker. 0 means the drawing covered the DIB, and 17 *
  // 200 = 3400 on a vertical one means it painted nothing.
  static int CountUntouched(const DibTarget& a) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x) n += a.Argb(x, y) == kUntouched;
    return n;
  }

  // Replaces the process-wide theme by one whose pictures are the named
  // OFFICE2007BLUE ones: "NAME=PICTURE" lines.
  static void UseSyntheticTheme(const std::string& images) {
    CXTPResourceImages* pImages = XTPResourceImages();
    // Loading a name that does not exist empties the set first, so that pictures of the library
    // theme cannot fill in for the ones a test leaves out.
    pImages->LoadIni(L"NO_SUCH_THEME_INI");
    std::string ini = "[Global]\r\nPremultiplyImages=1\r\n[Images]\r\n";
    size_t start = 0;
    while (start < images.size()) {
      // Entries are split at semicolons. For "A=B;C=D" the first end is 3, giving the line
      // A=Office2007Blue\B, and start moves to 4; the last entry finds no semicolon and ends at
      // the size of the text.
      size_t end = images.find(';', start);
      if (end == std::string::npos) end = images.size();
      const std::string line = images.substr(start, end - start);
      const size_t eq = line.find('=');
      ini += line.substr(0, eq) + "=Office2007Blue\\" + line.substr(eq + 1) + "\r\n";
      start = end + 1;
    }
    pImages->ParseIniText(reinterpret_cast<const BYTE*>(ini.data()), static_cast<DWORD>(ini.size()));
    // A fatal assertion leaves this helper only; the calling test goes on.
    ASSERT_TRUE(pImages->IsLoaded());
  }
};

const RECT kWholeV = {0, 0, 17, 200};
const RECT kArrow1V = {0, 0, 17, 17};
// The page areas keep clear of their neighbours: the first arrow ends at 17 and the thumb starts
// at 92, so rows 20 to 87 hold page alone. The second arrow starts at 200 - 17 = 183, below the
// other page area.
const RECT kPage1V = {0, 20, 17, 88};
const RECT kThumbV = {0, 92, 17, 110};
const RECT kPage2V = {0, 115, 17, 180};

TEST_F(ScrollBarResourceTheme, LibraryThemeDrawsEveryPart) {
  ASSERT_TRUE(XTPResourceImages()->IsLoaded());
  DibTarget dib(17, 200);
  Draw({}, &dib);
  EXPECT_EQ(CountUntouched(dib), 0) << "the track covers the bar";
  // The thumb stands out of the page, and the page before matches the one
  // after (both are the track picture's resting state).
  EXPECT_NE(dib.Pixel(8, 100), dib.Pixel(8, 60));
  EXPECT_EQ(dib.Pixel(8, 60), dib.Pixel(8, 150));

  DibTarget horz(200, 17);
  Draw({.vertical = FALSE}, &horz);
  EXPECT_EQ(CountUntouched(horz), 0);
  EXPECT_NE(horz.Pixel(100, 8), horz.Pixel(60, 8));
}

TEST_F(ScrollBarResourceTheme, StatesChangeOnlyTheirPart) {
  DibTarget rest(17, 200);
  Draw({}, &rest);
  const struct {
    const char* name;
    Drawing d;
    RECT changed;
    RECT same;
  } cases[] = {
      {"pressed page before", {.pressed = XTP_HTSCROLLUPPAGE}, kPage1V, kPage2V},
      {"pressed page after", {.pressed = XTP_HTSCROLLDOWNPAGE}, kPage2V, kPage1V},
      {"hot thumb", {.hot = XTP_HTSCROLLTHUMB}, kThumbV, kPage1V},
      {"pressed thumb", {.pressed = XTP_HTSCROLLTHUMB}, kThumbV, kPage2V},
      {"hot arrow", {.hot = XTP_HTSCROLLUP}, kArrow1V, kThumbV},
  };
  // The changed area needs one differing pixel, while the same area needs every pixel equal to the
  // resting bar, which shows that the state did not spill over.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DibTarget dib(17, 200);
    Draw(c.d, &dib);
    EXPECT_FALSE(Same(dib, rest, c.changed));
    EXPECT_TRUE(Same(dib, rest, c.same));
  }
  // Hot and pressed are different states of the arrow.
  DibTarget hot(17, 200), pressed(17, 200);
  Draw({.hot = XTP_HTSCROLLUP}, &hot);
  Draw({.pressed = XTP_HTSCROLLUP}, &pressed);
  EXPECT_FALSE(Same(hot, pressed, kArrow1V));
}

TEST_F(ScrollBarResourceTheme, VariantsPickLightOrDarkPictures) {
  DibTarget v0(17, 200), v5(17, 200), v6(17, 200);
  Draw({.variant = 0}, &v0);
  Draw({.variant = 5}, &v5);
  Draw({.variant = 6}, &v6);
  // Variant 0 takes the light pictures just as 5 does; 6 takes the dark ones.
  EXPECT_TRUE(Same(v0, v5, kWholeV));
  EXPECT_FALSE(Same(v5, v6, kPage1V));
  EXPECT_FALSE(Same(v5, v6, kThumbV));
}

TEST_F(ScrollBarResourceTheme, DisabledBarHasNoThumbAndGreyGlyphs) {
  DibTarget on(17, 200), off(17, 200);
  Draw({}, &on);
  Draw({.enabled = FALSE}, &off);
  for (int x = 0; x < 17; ++x) EXPECT_EQ(off.Pixel(x, 100), off.Pixel(x, 60)) << x;
  EXPECT_FALSE(Same(on, off, kArrow1V));
}

TEST_F(ScrollBarResourceTheme, SizeBoxCarriesTheGripper) {
  DibTarget box(17, 17);
  // Drawn before the swap below: the DIB keeps the pixels of the library theme for the comparison.
  Draw({.sizeBox = TRUE}, &box);
  EXPECT_EQ(CountUntouched(box), 0);
  // The same box without the gripper picture differs in its corner only.
  UseSyntheticTheme("CONTROLGALLERYSCROLLSIZEBOXLIGHT=CONTROLGALLERYSCROLLSIZEBOXLIGHT");
  DibTarget bare(17, 17);
  Draw({.sizeBox = TRUE}, &bare);
  EXPECT_TRUE(Same(box, bare, {0, 0, 5, 5}));
  EXPECT_FALSE(Same(box, bare, {5, 5, 17, 17}));
}

TEST_F(ScrollBarResourceTheme, DarkVariantWithoutDarkPictures) {
  const std::string light =
      "CONTROLGALLERYSCROLLARROWGLYPHS=CONTROLGALLERYSCROLLARROWGLYPHS;"
      "CONTROLGALLERYSCROLLVERTICALLIGHT=CONTROLGALLERYSCROLLVERTICALLIGHT;"
      "CONTROLGALLERYSCROLLARROWSVERTICALLIGHT=CONTROLGALLERYSCROLLARROWSVERTICALLIGHT;"
      "CONTROLGALLERYSCROLLTHUMBVERTICAL=CONTROLGALLERYSCROLLTHUMBVERTICAL;"
      "CONTROLGALLERYSCROLLTHUMBGRIPPERVERTICAL=CONTROLGALLERYSCROLLTHUMBGRIPPERVERTICAL";
  // Dark track and arrows that look like the light ones: the dark variant
  // must then draw exactly the light bar, glyphs and thumb being light.
  const std::string darkFrames =
      ";CONTROLGALLERYSCROLLVERTICALDARK=CONTROLGALLERYSCROLLVERTICALLIGHT;"
      "CONTROLGALLERYSCROLLARROWSVERTICALDARK=CONTROLGALLERYSCROLLARROWSVERTICALLIGHT";
  UseSyntheticTheme(light + darkFrames);
  DibTarget lightBar(17, 200), darkBar(17, 200);
  Draw({.variant = 5, .hot = XTP_HTSCROLLTHUMB}, &lightBar);
  Draw({.variant = 6, .hot = XTP_HTSCROLLTHUMB}, &darkBar);
  EXPECT_TRUE(Same(lightBar, darkBar, kWholeV));
  EXPECT_NE(lightBar.Pixel(8, 100), lightBar.Pixel(8, 60)) << "a thumb was drawn";

  // No dark track: nothing at all.
  UseSyntheticTheme(light + ";CONTROLGALLERYSCROLLARROWSVERTICALDARK=CONTROLGALLERYSCROLLARROWSVERTICALLIGHT");
  DibTarget noTrack(17, 200);
  Draw({.variant = 6}, &noTrack);
  // The dark arrows are there, yet nothing is painted: a missing track picture ends the drawing
  // before the arrows.
  EXPECT_EQ(CountUntouched(noTrack), 17 * 200);

  // No dark arrows: the track alone, as the track picture draws it.
  UseSyntheticTheme(light + ";CONTROLGALLERYSCROLLVERTICALDARK=CONTROLGALLERYSCROLLVERTICALLIGHT");
  DibTarget trackOnly(17, 200);
  Draw({.variant = 6}, &trackOnly);
  DibTarget picture(17, 200);
  // The same marker as in Draw, so pixels that the picture leaves alone match too.
  picture.Fill(kUntouched);
  CXTPResourceImage* pTrack = XTPLoadResourceImage(L"CONTROLGALLERYSCROLLVERTICALDARK");
  ASSERT_NE(pTrack, nullptr);
  pTrack->DrawImage(CDC::FromHandle(picture.dc()), CRect(kWholeV), pTrack->GetSource(0, 2),
                    CRect(1, 0, 1, 0));
  EXPECT_TRUE(Same(trackOnly, picture, kWholeV));
}

TEST_F(ScrollBarResourceTheme, NothingWithoutALoadedTheme) {
  XTPResourceImages()->LoadIni(L"NO_SUCH_THEME_INI");
  ASSERT_FALSE(XTPResourceImages()->IsLoaded());
  const Drawing drawings[] = {{}, {.sizeBox = TRUE}};
  for (const Drawing& d : drawings) {
    DibTarget dib(17, 200);
    Draw(d, &dib);
    EXPECT_EQ(CountUntouched(dib), 17 * 200);
  }
}

}  // namespace
