/*
 * Draws with the CZELDraw helpers into in-memory bitmaps and reads the pixels back, so that
 * gradients, blends, fades, text and arrows are checked by their visible result. Alignment
 * keywords, image fitting and window rectangles are checked by return value alone. The system
 * functions the helpers call sit in static pointers shared by the whole process. The DrawTest
 * fixture therefore binds them before each of its tests, and a test that replaces a pointer or the
 * colour depth query must put it back before it ends. Text tests add a font and must call Prepare
 * on a DC before they use the line height.
 */
#include "core/graphics/ZELDraw.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "zel/testing/DibDC.h"
#include "zel/testing/DibTarget.h"

using zel::testing::DibTarget;

namespace {

using zel::testing::DibDC;

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);

int Red(COLORREF c) { return GetRValue(c); }

// Restores a bound function pointer after a test that removes it.
template <typename T>
class PointerScope {
 public:
  // The old value is copied in the initialiser list, before the body overwrites the slot.
  PointerScope(T& slot, T value) : m_slot(slot), m_saved(slot) { m_slot = value; }
  // Restoring in the destructor also covers a test that returns early from a failed ASSERT.
  ~PointerScope() { m_slot = m_saved; }

 private:
  // A reference, so the slot must outlive this object; the static pointers of CZELDraw do.
  T& m_slot;
  T m_saved;
};

class DrawTest : public ::testing::Test {
 protected:
  // Runs before each test because one of them calls Uninitialize. When the functions are already
  // bound, the call changes nothing.
  void SetUp() override { CZELDraw::Initialize(); }
  // By now the DCs and bitmaps local to the test body have been destroyed.
  void TearDown() override { zel::mfc::FreeTemporaryGdiObjects(); }
};

// A font whose pixels are the same in every run.
void MakeFont(CFont& font, int nHeight) {
  LOGFONT lf = {};
  // A negative height asks for the character height, a positive one for the whole cell including
  // internal leading.
  lf.lfHeight = nHeight;
  lf.lfWeight = FW_NORMAL;
  // Without smoothing, a glyph pixel has either the text colour or the background, which lets the
  // ellipsis test compare pixels for equality.
  lf.lfQuality = NONANTIALIASED_QUALITY;
  wcscpy(lf.lfFaceName, L"Arial");
  // A failed ASSERT leaves only this helper, not the calling test, and it needs a function that
  // returns void.
  ASSERT_TRUE(font.CreateFontIndirect(&lf));
}

}  // namespace

// --- Binding ------------------------------------------------------------------

TEST_F(DrawTest, InitializeBindsTheOptionalFunctionsAndNumbersTheEntities) {
  EXPECT_NE(nullptr, CZELDraw::m_hUser32);
  EXPECT_NE(nullptr, CZELDraw::m_pfnSetLayeredWindowAttributes);
  EXPECT_NE(nullptr, CZELDraw::m_pfnUpdateLayeredWindow);
  EXPECT_NE(nullptr, CZELDraw::m_pfnAlphaBlend);
  EXPECT_NE(nullptr, CZELDraw::m_pfnGradientFill);
  EXPECT_NE(nullptr, CZELDraw::m_pfnTransparentBlt);
  int n = 0;
  // The table ends at a null name. Codes follow the index from 2 on, so the 24 entries carry 2 to
  // 25.
  for (; CZELDraw::m_entities[n].pszName; ++n) EXPECT_EQ(n + 2, CZELDraw::m_entities[n].nCode);
  EXPECT_EQ(24, n);

  const HMODULE hUser32 = CZELDraw::m_hUser32;
  CZELDraw::Initialize();  // a second call keeps the binding
  EXPECT_EQ(hUser32, CZELDraw::m_hUser32);

  // Uninitialize must clear the pointers as well as the module handles, since a null pointer is
  // what makes a helper bind again.
  CZELDraw::Uninitialize();
  EXPECT_EQ(nullptr, CZELDraw::m_hUser32);
  EXPECT_EQ(nullptr, CZELDraw::m_pfnSetLayeredWindowAttributes);
  EXPECT_EQ(nullptr, CZELDraw::m_pfnAlphaBlend);
  EXPECT_EQ(nullptr, CZELDraw::m_hMsimg32);

  // Helpers bind on first use when nobody initialised.
  DibTarget target(4, 4);
  target.Fill(0xFF000000);
  DibDC dc(target);
  // Nothing called Initialize since the line above that released the functions, so this fill has
  // to bind them itself. White at 128 over black gives about 128.
  CZELDraw::FillSolidRectAlpha(&dc, 0, 0, 4, 4, kWhite, 128);
  EXPECT_NE(nullptr, CZELDraw::m_pfnAlphaBlend);
  EXPECT_NEAR(128, Red(target.Pixel(1, 1)), 2);
}

// --- Alignment keywords ---------------------------------------------------------

TEST(DrawAlign, KeywordsParseWithoutRegardToCase) {
  // The numbers are the DrawText flags: DT_CENTER 1, DT_RIGHT 2, DT_VCENTER 4, DT_BOTTOM 8. Left
  // and top are 0, and so is the answer for an unknown word, which means "Middle" and "Centre"
  // align left and top. "center" counts for both axes.
  struct Case {
    const wchar_t* text;
    UINT horz;
    UINT vert;
  } cases[] = {
      {L"c", 1, 4},      {L"center", 1, 4}, {L"CENTER", 1, 4}, {L"Right", 2, 0},
      {L"r", 2, 0},      {L"Bottom", 0, 8}, {L"b", 0, 8},      {L"Left", 0, 0},
      {L"Top", 0, 0},    {L"", 0, 0},       {L"Middle", 0, 0}, {L"Centre", 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.horz, CZELDraw::ParseHorzAlign(c.text)) << c.text;
    EXPECT_EQ(c.vert, CZELDraw::ParseVertAlign(c.text)) << c.text;
  }
  EXPECT_EQ(0u, CZELDraw::ParseHorzAlign(nullptr));
  EXPECT_EQ(0u, CZELDraw::ParseVertAlign(nullptr));
}

// The centre bit is tested first on both axes: 3 (centre and right) reads "Center", and so does 12
// (centre and bottom). 9 is 1 + 8, one flag per axis. 0x20 holds no alignment bit and falls back
// to left and top.
TEST(DrawAlign, FlagsFormatAsKeywords) {
  struct Case {
    UINT flags;
    const wchar_t* horz;
    const wchar_t* vert;
  } cases[] = {
      {0, L"Left", L"Top"},     {1, L"Center", L"Top"},    {2, L"Right", L"Top"},
      {3, L"Center", L"Top"},   {4, L"Left", L"Center"},   {8, L"Left", L"Bottom"},
      {12, L"Left", L"Center"}, {9, L"Center", L"Bottom"}, {0x20, L"Left", L"Top"},
  };
  for (const Case& c : cases) {
    EXPECT_STREQ(c.horz, static_cast<LPCWSTR>(CZELDraw::FormatHorzAlign(c.flags))) << c.flags;
    EXPECT_STREQ(c.vert, static_cast<LPCWSTR>(CZELDraw::FormatVertAlign(c.flags))) << c.flags;
  }
}

// --- FitRect ------------------------------------------------------------------------

TEST(DrawFit, ImagesShrinkKeepingTheirAspect) {
  // The result starts at the top left of the box and is not enlarged: 50 x 20 stays as it is. 200
  // x 50 in a box 100 wide becomes 100 x 25, so with top 20 the bottom is 45. 100 x 300 scaled to
  // height 100 is 33 wide, cut from 33.3. For 160 x 100 in 100 x 40, fitting the width would leave
  // a height of 62, so the height decides: 160 * 40 / 100 = 64. A zero width is returned unscaled.
  struct Case {
    RECT box;
    int w, h;
    RECT expected;
  } cases[] = {
      {{0, 0, 100, 100}, 50, 20, {0, 0, 50, 20}},
      {{0, 0, 100, 100}, 200, 100, {0, 0, 100, 50}},
      {{0, 0, 100, 100}, 150, 150, {0, 0, 100, 100}},
      {{0, 0, 100, 100}, 100, 300, {0, 0, 33, 100}},
      {{10, 20, 110, 70}, 200, 50, {10, 20, 110, 45}},
      // Wider overflow, but the height then exceeds the box: fit by height.
      {{0, 0, 100, 40}, 160, 100, {0, 0, 64, 40}},
      {{0, 0, 100, 100}, 0, 300, {0, 0, 0, 300}},
  };
  for (const Case& c : cases) {
    const CRect rc = CZELDraw::FitRect(c.box.left, c.box.top, c.box.right, c.box.bottom, c.w, c.h);
    EXPECT_EQ(CRect(c.expected), rc) << c.w << "x" << c.h;
  }
}

// --- Gradients and blending --------------------------------------------------------------

TEST_F(DrawTest, GradientFillRunsAlongTheChosenDirection) {
  for (BOOL bHorz : {TRUE, FALSE}) {
    DibTarget target(256, 256);
    // The green background appears in neither end colour, so a pixel the gradient missed fails the
    // green check below.
    target.Fill(0xFF00FF00);
    DibDC dc(target);
    const RECT rc = {0, 0, 256, 256};
    CZELDraw::GradientFill(&dc, &rc, kBlack, RGB(255, 0, 255), bHorz);
    // Along the gradient the colour rises; across it, it stays.
    for (int p : {0, 64, 128, 255}) {
      const COLORREF along = bHorz ? target.Pixel(p, 100) : target.Pixel(100, p);
      const COLORREF across = bHorz ? target.Pixel(p, 200) : target.Pixel(200, p);
      // The fill goes from 0 to 255 over 256 pixels, so the channel value at offset p is about p
      // itself.
      EXPECT_NEAR(p, Red(along), 2) << bHorz << " at " << p;
      EXPECT_EQ(0, GetGValue(along));
      EXPECT_NEAR(GetBValue(along), Red(along), 1);
      EXPECT_EQ(along, across);
    }
  }
}

TEST_F(DrawTest, GradientFillIsSolidForEqualColoursEmptyRectsOrNoGradientFunction) {
  DibTarget target(20, 20);
  target.Fill(0xFF000000);
  DibDC dc(target);
  const RECT rc = {2, 2, 18, 18};
  CZELDraw::GradientFill(&dc, &rc, kRed, kRed, TRUE);
  EXPECT_TRUE(target.IsUniform(rc, kRed));
  // The rectangle starts at 2, so this pixel lies just outside it.
  EXPECT_EQ(kBlack, target.Pixel(1, 1));

  // Zero width. This call and the null rectangle must draw nothing, so the red from the first fill
  // is still there.
  const RECT empty = {5, 5, 5, 15};
  CZELDraw::GradientFill(&dc, &empty, kWhite, kBlack, TRUE);
  CZELDraw::GradientFill(&dc, nullptr, kWhite, kBlack, TRUE);
  EXPECT_EQ(kRed, target.Pixel(5, 5));

  // With the function gone, GradientFill falls back to a solid fill in the first colour, while
  // GradientFillRect only reports that it could not draw. The pointer returns at the end of the
  // test.
  PointerScope<PFN_ZEL_GRADIENTFILL> noGradient(CZELDraw::m_pfnGradientFill, nullptr);
  CZELDraw::GradientFill(&dc, &rc, kWhite, kBlack, FALSE);
  EXPECT_TRUE(target.IsUniform(rc, kWhite));
  EXPECT_FALSE(CZELDraw::GradientFillRect(&dc, &rc, kWhite, kBlack, FALSE));
}

TEST_F(DrawTest, LowColourDevicesAreThoseOfAtMostEightBits) {
  HDC hdc = CreateCompatibleDC(nullptr);  // a memory DC with the 1-bit stock bitmap
  ASSERT_NE(nullptr, hdc);
  const int nBits = GetDeviceCaps(hdc, BITSPIXEL);
  // The expected value is computed from the device, because the depth reported for a memory DC
  // depends on the machine's display.
  EXPECT_EQ(nBits >= 1 && nBits <= 8, CZELDraw::IsLowColorDC(hdc) != FALSE);
  DeleteDC(hdc);
  DibTarget target(2, 2);
  EXPECT_FALSE(CZELDraw::IsLowColorDC(target.dc()));
  HDC hScreen = GetDC(nullptr);
  const int nScreen = GetDeviceCaps(hScreen, BITSPIXEL);
  ReleaseDC(nullptr, hScreen);
  // A null DC asks about the screen.
  EXPECT_EQ(nScreen <= 8, CZELDraw::IsLowColorDC(nullptr) != FALSE);
}

// GDI answers the device's depth for memory DCs whatever bitmap they hold, so
// a 256-colour display is stood in for by the depth query.
TEST_F(DrawTest, GradientFillOnALowColourDeviceIsSolid) {
  struct Case {
    int bits;
    bool low;
  } cases[] = {{1, true}, {4, true}, {8, true}, {15, false}, {16, false}, {32, false}};
  for (const Case& c : cases) {
    // Static, because a lambda passed as a plain function pointer cannot capture a local variable.
    static int s_nBits;
    s_nBits = c.bits;
    CZELDraw::SetBitsPixelQuery([](HDC) { return s_nBits; });
    DibTarget target(16, 16);
    target.Fill(0xFF000000);
    DibDC dc(target);
    EXPECT_EQ(c.low, CZELDraw::IsLowColorDC(target.dc()) != FALSE) << c.bits;
    EXPECT_EQ(c.low, CZELDraw::IsLowColorDC(nullptr) != FALSE) << c.bits;
    const RECT rc = {0, 0, 16, 16};
    CZELDraw::GradientFill(&dc, &rc, kRed, kWhite, TRUE);
    // Up to 8 bits the whole rectangle takes the first colour; from 15 bits on a real gradient
    // runs, so it cannot be uniform.
    EXPECT_EQ(c.low, target.IsUniform(rc, kRed) != FALSE) << c.bits;
    // The query is shared state. Left in place, it would make later tests see a false colour
    // depth.
    CZELDraw::SetBitsPixelQuery(nullptr);
  }
}

TEST_F(DrawTest, FillSolidRectAlphaBlendsAtTheOpacity) {
  struct Case {
    // Over black, the red channel equals the opacity. 300 lies beyond the range and acts like 255.
    int opacity;
    int red;
  } cases[] = {{255, 255}, {128, 128}, {64, 64}, {0, 0}, {300, 255}};
  for (const Case& c : cases) {
    DibTarget target(10, 10);
    target.Fill(0xFF000000);
    DibDC dc(target);
    CZELDraw::FillSolidRectAlpha(&dc, 2, 2, 5, 5, kRed, c.opacity);
    EXPECT_NEAR(c.red, Red(target.Pixel(4, 4)), 1) << c.opacity;
    EXPECT_EQ(0, GetGValue(target.Pixel(4, 4)));
    EXPECT_EQ(kBlack, target.Pixel(7, 7));
  }
}

// An opaque fill needs no blending and still works. A half-transparent one is left out entirely
// rather than drawn solid.
TEST_F(DrawTest, WithoutAlphaBlendOnlyOpaqueFillsAreDrawn) {
  PointerScope<PFN_ZEL_ALPHABLEND> noBlend(CZELDraw::m_pfnAlphaBlend, nullptr);
  DibTarget target(10, 10);
  target.Fill(0xFF000000);
  DibDC dc(target);
  CZELDraw::FillSolidRectAlpha(&dc, 0, 0, 10, 10, kRed, 128);
  EXPECT_TRUE(target.IsUniform({0, 0, 10, 10}, kBlack));
  CZELDraw::FillSolidRectAlpha(&dc, 0, 0, 10, 10, kRed, 255);
  EXPECT_TRUE(target.IsUniform({0, 0, 10, 10}, kRed));
  DibTarget src(10, 10);
  DibDC srcDC(src);
  EXPECT_FALSE(CZELDraw::AlphaBlend(&dc, &srcDC, 0, 0, 10, 10, 0, 0, 10, 10));
}

TEST_F(DrawTest, AlphaBlendShowsTheSourceAtAQuarter) {
  DibTarget target(20, 20);
  target.Fill(0xFF000000);
  DibTarget source(10, 10);
  source.Fill(0xFFFFFFFF);
  DibDC dst(target);
  DibDC src(source);
  // White at a quarter over black gives 255 / 4, about 64. This pass covers 10 x 10 pixels, so
  // (15, 15) stays black for the check after it.
  EXPECT_TRUE(CZELDraw::AlphaBlend(&dst, &src, 0, 0, 10, 10, 0, 0, 10, 10));
  EXPECT_NEAR(64, Red(target.Pixel(5, 5)), 1);
  EXPECT_EQ(kBlack, target.Pixel(15, 15));
  // The rectangle form, stretched to 20 x 20.
  EXPECT_TRUE(CZELDraw::AlphaBlend(&dst, &src, CRect(0, 0, 20, 20), CRect(0, 0, 10, 10)));
  EXPECT_NEAR(64, Red(target.Pixel(15, 15)), 1);
  EXPECT_NEAR(112, Red(target.Pixel(5, 5)), 2);  // 64 + 192/4
  EXPECT_FALSE(CZELDraw::AlphaBlend(nullptr, &src, 0, 0, 1, 1, 0, 0, 1, 1));
  EXPECT_FALSE(CZELDraw::AlphaBlend(&dst, nullptr, 0, 0, 1, 1, 0, 0, 1, 1));
}

TEST_F(DrawTest, FadesPaintOneBandPerLine) {
  struct Case {
    BOOL fadeIn;
    BOOL horz;
  } cases[] = {{FALSE, TRUE}, {FALSE, FALSE}, {TRUE, TRUE}, {TRUE, FALSE}};
  for (const Case& c : cases) {
    DibTarget target(120, 120);
    target.Fill(0xFF000000);
    DibDC dc(target);
    const RECT rc = {10, 10, 110, 110};
    if (c.fadeIn)
      CZELDraw::FadeInRect(&dc, &rc, kWhite, c.horz);
    else
      CZELDraw::FadeOutRect(&dc, &rc, kWhite, c.horz);
    // Opacity at offset d: (1 - d/100) * 255 out, d/100 * 255 in, truncated.
    for (int d : {0, 25, 50, 99}) {
      // The rectangle is 100 pixels long, so the offset is also the percentage. At d = 25 a fade
      // out gives 0.75 * 255 = 191 and a fade in 25 * 255 / 100 = 63.
      const int expected = c.fadeIn ? d * 255 / 100 : static_cast<int>((1.0 - d / 100.0) * 255);
      const COLORREF px = c.horz ? target.Pixel(10 + d, 60) : target.Pixel(60, 10 + d);
      // A second pixel of the same band, farther along it: a band must have one colour over its
      // full length.
      const COLORREF other = c.horz ? target.Pixel(10 + d, 105) : target.Pixel(105, 10 + d);
      EXPECT_NEAR(expected, Red(px), 1) << c.fadeIn << c.horz << " at " << d;
      EXPECT_EQ(px, other);
    }
    EXPECT_EQ(kBlack, target.Pixel(5, 60));
    EXPECT_EQ(kBlack, target.Pixel(60, 112));
  }
}

TEST_F(DrawTest, FadesStayInsideTheClipBoxAndOnePixelBandsAreOpaque) {
  DibTarget target(60, 20);
  target.Fill(0xFF000000);
  DibDC dc(target);
  // One pixel wide, so its single band has offset 0, which is full opacity for a fade out.
  const RECT one = {5, 0, 6, 20};
  CZELDraw::FadeOutRect(&dc, &one, kRed, TRUE);
  EXPECT_TRUE(target.IsUniform(one, kRed));

  const RECT oneIn = {8, 0, 9, 20};
  CZELDraw::FadeInRect(&dc, &oneIn, kRed, TRUE);  // its only band has opacity 0
  EXPECT_TRUE(target.IsUniform(oneIn, kBlack));

  // The clip area is narrower than the rectangle below. Pixels 15 and 35 lie inside the rectangle
  // but outside the clip, so they stay black.
  dc.IntersectClipRect(20, 0, 30, 20);
  const RECT wide = {10, 0, 50, 20};
  CZELDraw::FadeOutRect(&dc, &wide, kWhite, TRUE);
  EXPECT_EQ(kBlack, target.Pixel(15, 10));
  EXPECT_EQ(kBlack, target.Pixel(35, 10));
  // The opacity counts from the rectangle's edge at 10, not from the clip's edge at 20; otherwise
  // this pixel would be fully white.
  EXPECT_NEAR(191, Red(target.Pixel(20, 10)), 1);  // (1 - 10/40) * 255
}

// --- DrawText ------------------------------------------------------------------------

class DrawTextTest : public DrawTest {
 protected:
  void SetUp() override {
    // The base version binds the functions and must be called here, because this override replaces
    // it.
    DrawTest::SetUp();
    MakeFont(m_font, -14);
  }
  // Also sets m_nLine, which is 0 until the first call. The font is a fixture member, so it
  // outlives the DCs in the test body that have it selected.
  void Prepare(CDC& dc) {
    dc.SelectObject(&m_font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(kBlack);
    TEXTMETRIC tm = {};
    dc.GetTextMetrics(&tm);
    m_nLine = tm.tmHeight;
  }
  CFont m_font;
  int m_nLine = 0;
};

TEST_F(DrawTextTest, SingleLineTextIsDrawnIntoTheBounds) {
  DibTarget target(200, 40);
  target.Fill(0xFFFFFFFF);
  DibDC dc(target);
  Prepare(dc);
  CRect bounds(10, 5, 190, 35);
  // When the text is drawn on a single line, the answer is the box that was passed in; with
  // DT_CALCRECT it is the size of the text.
  const CRect rc = CZELDraw::DrawText(&dc, L"Hello", &bounds, DT_SINGLELINE | DT_LEFT);
  EXPECT_EQ(bounds, rc);
  EXPECT_GT(target.CountColor({10, 5, 60, 35}, kBlack, 60), 10);

  CRect calc = CZELDraw::DrawText(&dc, L"Hello", &bounds, DT_SINGLELINE | DT_CALCRECT);
  EXPECT_EQ(m_nLine, calc.Height());
  EXPECT_EQ(dc.GetTextExtent(CString(L"Hello")).cx, calc.Width());
}

TEST_F(DrawTextTest, BoundsOutsideTheClipAreaDrawNothing) {
  DibTarget target(200, 60);
  target.Fill(0xFFFFFFFF);
  DibDC dc(target);
  Prepare(dc);
  // The clip area ends at 20 and the bounds start at 30, so they do not meet. Drawing then answers
  // an empty rectangle, on the single-line path and on the wrapping path alike.
  dc.IntersectClipRect(0, 0, 200, 20);
  CRect bounds(0, 30, 200, 60);
  EXPECT_EQ(CRect(0, 0, 0, 0), CZELDraw::DrawText(&dc, L"Hidden", &bounds, DT_SINGLELINE));
  EXPECT_EQ(CRect(0, 0, 0, 0), CZELDraw::DrawText(&dc, L"Hidden text", &bounds, DT_WORDBREAK));
  // Measuring still answers.
  EXPECT_FALSE(CZELDraw::DrawText(&dc, L"Hidden", &bounds, DT_SINGLELINE | DT_CALCRECT)
                   .IsRectEmpty());
}

TEST_F(DrawTextTest, TallWrappedTextEndsInAnEllipsisOnOneLine) {
  for (bool bLong : {false, true}) {
    const CString text =
        bLong ? L"alpha beta gamma delta epsilon zeta eta theta iota kappa" : L"alpha beta gamma delta";
    DibTarget target(300, 100);
    target.Fill(0xFFFFFFFF);
    DibDC dc(target);
    Prepare(dc);
    // Three lines in a 120-wide box; the long case is more than twice the box.
    CRect bounds(10, 10, 130, 10 + m_nLine + (bLong ? 0 : m_nLine / 2));
    CRect full(bounds);
    dc.DrawText(text, &full, DT_WORDBREAK | DT_CALCRECT);
    ASSERT_GT(full.Height(), bounds.Height());
    ASSERT_EQ(bLong, full.Height() > 2 * bounds.Height());

    const CRect rc =
        CZELDraw::DrawText(&dc, text, &bounds, DT_WORDBREAK | DT_END_ELLIPSIS | DT_LEFT);
    EXPECT_EQ(m_nLine, rc.Height()) << bLong;
    EXPECT_EQ(bounds.right, rc.right);
    // Nothing below the first line, nothing right of the box.
    EXPECT_EQ(0, target.CountColor({0, 10 + m_nLine, 300, 100}, kBlack, 100));
    EXPECT_EQ(0, target.CountColor({131, 0, 300, 100}, kBlack, 100));

    // The drawn line ends in "...": find its right end and compare with the
    // dots drawn alone at that place.
    int nRight = 0;
    // The last column with ink wins, so the scan leaves nRight just past the final dot.
    for (int x = 10; x < 131; ++x)
      if (target.CountColor({x, 10, x + 1, 10 + m_nLine}, kBlack, 100)) nRight = x + 1;
    const int nDots = dc.GetTextExtent(CString(L"...")).cx;
    DibTarget dots(300, 100);
    dots.Fill(0xFFFFFFFF);
    DibDC dotsDC(dots);
    Prepare(dotsDC);
    int nDotsRight = 0;
    dotsDC.TextOut(50, 10, CString(L"..."));
    for (int x = 50; x < 50 + nDots; ++x)
      if (dots.CountColor({x, 10, x + 1, 10 + m_nLine}, kBlack, 100)) nDotsRight = x + 1;
    // Measured from the drawing origin to the last ink, so it leaves out the blank advance behind
    // the third dot.
    const int nInk = nDotsRight - 50;
    // Without this guard, a run in which no dots were found would compare nothing and pass.
    ASSERT_GT(nInk, 2);
    // Both images are compared leftwards from their own right ends, since the dots stand at
    // different x positions in each.
    for (int dx = 1; dx <= nInk; ++dx)
      for (int y = 10; y < 10 + m_nLine; ++y)
        ASSERT_EQ(dots.Pixel(nDotsRight - dx, y), target.Pixel(nRight - dx, y))
            << bLong << " dx " << dx << " y " << y;
  }
}

// GDI honours DT_VCENTER and DT_BOTTOM only for single-line text, so for wrapped text the offset
// has to be worked out from the measured height. A text 48 high in the box of 150 would start at
// (150 - 48) / 2 = 51 when centred.
TEST_F(DrawTextTest, WrappedTextIsPlacedVerticallyAndHorizontallyByHand) {
  DibTarget target(300, 200);
  DibDC dc(target);
  Prepare(dc);
  const CString text = L"one two three four five six";
  CRect bounds(0, 0, 120, 150);
  CRect plain = CZELDraw::DrawText(&dc, text, &bounds, DT_WORDBREAK | DT_CALCRECT);
  ASSERT_GT(plain.Height(), m_nLine);  // wraps
  const int H = bounds.Height();
  CRect centred = CZELDraw::DrawText(&dc, text, &bounds, DT_WORDBREAK | DT_VCENTER | DT_CALCRECT);
  EXPECT_EQ((H - plain.Height()) / 2, centred.top);
  CRect bottom = CZELDraw::DrawText(&dc, text, &bounds, DT_WORDBREAK | DT_BOTTOM | DT_CALCRECT);
  EXPECT_EQ(150, bottom.bottom);
  // Drawn (not measured), the answer is where the text went: the text's own
  // measurement (with the same flags) moved right or to the centre.
  auto measured = [&](UINT f) {
    CRect rc(bounds);
    dc.DrawText(text, &rc, f | DT_NOPREFIX | DT_CALCRECT);
    return rc;
  };
  const CRect mRight = measured(DT_WORDBREAK | DT_RIGHT);
  CRect right = CZELDraw::DrawText(&dc, text, &bounds, DT_WORDBREAK | DT_RIGHT);
  EXPECT_EQ(CRect(120 - mRight.Width(), 0, 120, mRight.Height()), right);
  const CRect mCentre = measured(DT_WORDBREAK | DT_CENTER);
  CRect centre = CZELDraw::DrawText(&dc, text, &bounds, DT_WORDBREAK | DT_CENTER);
  EXPECT_EQ((120 - mCentre.Width()) / 2, centre.left);
  EXPECT_EQ(mCentre.Width(), centre.Width());
  CRect both = CZELDraw::DrawText(&dc, text, &bounds, DT_WORDBREAK | DT_BOTTOM | DT_CENTER);
  EXPECT_EQ(150, both.bottom);
  // The top follows from the bottom edge and the unaligned height, so combining both alignments
  // must not change the height.
  EXPECT_EQ(150 - plain.Height(), both.top);
}

TEST_F(DrawTextTest, AmpersandsAreNeverPrefixes) {
  DibTarget target(200, 40);
  DibDC dc(target);
  Prepare(dc);
  CRect bounds(0, 0, 200, 40);
  // With prefix handling, GDI would drop the ampersand and underline the b, and the width would
  // come out smaller than the extent of the three characters.
  const CRect rc = CZELDraw::DrawText(&dc, L"a&b", &bounds, DT_SINGLELINE | DT_CALCRECT);
  EXPECT_EQ(dc.GetTextExtent(CString(L"a&b")).cx, rc.Width());
}

// --- Spin arrow ------------------------------------------------------------------------

TEST_F(DrawTest, SpinArrowKeepsItsMarginAndTakesTheGlyphColour) {
  for (BOOL bUp : {TRUE, FALSE}) {
    DibTarget plain(40, 40);
    plain.Fill(0xFF00FF00);
    DibDC plainDC(plain);
    CZELDraw::DrawSpinArrow(&plainDC, 0, bUp, 10, 10, 30, 30);
    DibTarget red(40, 40);
    red.Fill(0xFF00FF00);
    DibDC redDC(red);
    CZELDraw::DrawSpinArrow(&redDC, kRed, bUp, 10, 10, 30, 30);

    const COLORREF green = RGB(0, 255, 0);
    // Outside the rectangle less its 2-pixel margin nothing changes.
    for (DibTarget* t : {&plain, &red}) {
      // The rectangle from 10 to 30 less the margin is 12 to 28, or 16 x 16. The other 1600 - 256
      // = 1344 pixels must all still be green.
      EXPECT_EQ(40 * 40 - 16 * 16, t->CountColor({0, 0, 40, 40}, green) -
                                       t->CountColor({12, 12, 28, 28}, green));
    }
    // Glyph colour 0 must bring no red in, which shows that the red counted next comes from the
    // colour argument.
    EXPECT_EQ(0, plain.CountColor({0, 0, 40, 40}, kRed));
    EXPECT_GT(red.CountColor({12, 12, 28, 28}, kRed), 4) << bUp;
  }
  CZELDraw::DrawSpinArrow(nullptr, kRed, TRUE, 0, 0, 20, 20);  // nothing, no crash
}

// --- Rectangle holders ------------------------------------------------------------------

TEST(DrawRects, WindowAndClientRectanglesFollowTheirWindow) {
  HWND hWnd = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_BORDER, 100, 50, 200, 100, nullptr,
                              nullptr, nullptr, nullptr);
  ASSERT_NE(nullptr, hWnd);
  HWND hChild = CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 20, 10, 50, 30, hWnd, nullptr,
                                nullptr, nullptr);
  ASSERT_NE(nullptr, hChild);

  const CZELWindowRect rcWnd(hWnd);
  // Right and bottom are position plus size: 100 + 200 and 50 + 100. The size rectangle below has
  // the same extent but starts at the origin.
  EXPECT_EQ(CRect(100, 50, 300, 150), static_cast<const CRect&>(rcWnd));
  EXPECT_EQ(hWnd, rcWnd.m_hWnd);
  CWnd* pWnd = CWnd::FromHandle(hWnd);
  const CZELWindowSizeRect rcSize(pWnd);
  EXPECT_EQ(CRect(0, 0, 200, 100), static_cast<const CRect&>(rcSize));

  CZELClientRect rcClient(hWnd);
  EXPECT_EQ(CRect(0, 0, 198, 98), static_cast<const CRect&>(rcClient));  // inside the border
  EXPECT_FALSE(rcClient.m_bScreen);
  rcClient.ToScreen();
  EXPECT_TRUE(rcClient.m_bScreen);
  // The border is one pixel wide, so the client origin is (101, 51) on the screen, and 198 x 98
  // ends at 299 and 149.
  EXPECT_EQ(CRect(101, 51, 299, 149), static_cast<const CRect&>(rcClient));
  // The flag m_bScreen blocks a second conversion, which would add the window's position again.
  rcClient.ToScreen();  // once only
  EXPECT_EQ(CRect(101, 51, 299, 149), static_cast<const CRect&>(rcClient));

  CZELClientRect rcMap(hWnd);
  // The child sits at (20, 10) in its parent's client area, so seen from the child the parent's
  // edges move by -20 and -10: 198 - 20 = 178 and 98 - 10 = 88.
  EXPECT_EQ(CRect(-20, -10, 178, 88), rcMap.MapTo(hChild));
  EXPECT_EQ(CRect(0, 0, 0, 0), rcMap.MapTo(nullptr));

  DestroyWindow(hWnd);
  // Drops the temporary CWnd that FromHandle made for the destroyed window; pWnd must not be used
  // after this.
  CWnd::DeleteTempMap();
  // The handle is now stale, and a stale handle gives an empty rectangle just as a null one does.
  EXPECT_TRUE(CZELWindowRect(hWnd).IsRectEmpty());
  EXPECT_TRUE(CZELClientRect(hWnd).IsRectEmpty());
  EXPECT_TRUE(CZELWindowRect(static_cast<CWnd*>(nullptr)).IsRectEmpty());
  EXPECT_TRUE(CZELWindowSizeRect(nullptr).IsRectEmpty());
  CZELClientRect gone(static_cast<HWND>(nullptr));
  gone.ToScreen();
  // Without a window nothing was converted, so the flag must stay false.
  EXPECT_FALSE(gone.m_bScreen);
}
