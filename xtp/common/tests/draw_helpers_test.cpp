// The drawing helpers: colour arithmetic, mnemonics, gradients on the fast
// and the per-line path, layout and window helpers, the icon font.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <string>

#include "core/helpers/ZELRuntimeLink.h"
#include "xtp/base/XTPColorManager.h"
#include "xtp/base/XTPPaintManagerColor.h"
#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/common/XTPResourceManager.h"
#include "xtp/common/XTPRichRender.h"
#include "zel/testing/DibTarget.h"

namespace {

using zel::testing::DibTarget;

// The channels are compared one by one, because as whole numbers two colours that differ by 1 in
// blue are 65536 apart. The macros give bytes that widen to int, so a difference may be negative
// and abs is needed.
bool Near(COLORREF a, COLORREF b, int tolerance) {
  return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance &&
         std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
         std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

// Helpers whose gradients take the per-line path.
struct SlowHelpers : CXTPDrawHelpers {
  // A null pointer is what sends GradientFill down the per-line path. Only this object is changed;
  // the shared one from XTPDrawHelpers() keeps its function.
  SlowHelpers() { m_pfnGradientFill = nullptr; }
};

TEST(XTPDrawHelpers, BindsMsimg32ThroughTheSharedModule) {
  CXTPDrawHelpers* p = XTPDrawHelpers();
  EXPECT_EQ(p, XTPDrawHelpers());
  ASSERT_NE(p->m_hMsImgDll, nullptr);
  // The helpers must use the handle of the shared module link, not one they loaded separately.
  EXPECT_EQ(p->m_hMsImgDll, zel::Msimg32Module().Get());
  EXPECT_GE(zel::Msimg32Module().GetUseCount(), 1);
  EXPECT_NE(p->m_pfnAlphaBlend, nullptr);
  EXPECT_NE(p->m_pfnTransparentBlt, nullptr);
  EXPECT_NE(p->m_pfnGradientFill, nullptr);
}

TEST(XTPDrawHelpers, HslOfKnownColours) {
  // An HSL value travels in a COLORREF: hue in the red byte, saturation in the green, luminance in
  // the blue. Greys have no hue and get 239 there. The way back truncates, so 255 can return as
  // 253 and 128 as 127, hence the separate column.
  struct Case {
    COLORREF rgb, hsl, back;
  } cases[] = {
      {RGB(255, 0, 0), RGB(0, 239, 120), RGB(253, 0, 0)},
      {RGB(128, 128, 128), RGB(239, 0, 120), RGB(127, 127, 127)},
      {RGB(255, 255, 255), RGB(239, 0, 240), RGB(255, 255, 255)},
      {RGB(0, 0, 0), RGB(239, 0, 0), RGB(0, 0, 0)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CXTPDrawHelpers::RGBtoHSL(c.rgb), c.hsl) << std::hex << c.rgb;
    EXPECT_EQ(CXTPDrawHelpers::HSLtoRGB(c.hsl), c.back) << std::hex << c.hsl;
  }
}

TEST(XTPDrawHelpers, HslRoundTripsStayCloseAndInRange) {
  // The steps 17, 51 and 85 all divide 255, so each channel meets both 0 and 255. That makes 16 *
  // 6 * 4 = 384 colours.
  for (int r = 0; r < 256; r += 17)
    for (int g = 0; g < 256; g += 51)
      for (int b = 0; b < 256; b += 85) {
        const COLORREF clr = RGB(r, g, b);
        const COLORREF hsl = CXTPDrawHelpers::RGBtoHSL(clr);
        // The ranges are checked with ASSERT before the way back, since hue has 240 steps numbered
        // 0 to 239 while the other two run up to and including 240.
        ASSERT_LE(GetRValue(hsl), 239);
        ASSERT_LE(GetGValue(hsl), 240);
        ASSERT_LE(GetBValue(hsl), 240);
        const COLORREF back = CXTPDrawHelpers::HSLtoRGB(hsl);
        // Hue steps of 1/240 and truncating divisions lose up to about 15 per channel.
        EXPECT_TRUE(Near(back, clr, 16)) << std::hex << clr << " came back as " << back;
        // The top byte must stay zero, because GDI reads other values there as a palette reference
        // and not as a plain colour.
        EXPECT_EQ(back >> 24, 0u);
      }
}

TEST(XTPDrawHelpers, BlendLightenDarken) {
  // The factor is the weight of the first colour: red is 200 * 0.25 = 50, green 25 + 75 = 100 and
  // blue 200 * 0.75 = 150. So 1.0 gives the first colour and 0.0 the second.
  EXPECT_EQ(CXTPDrawHelpers::BlendColors(RGB(200, 100, 0), RGB(0, 100, 200), 0.25),
            RGB(50, 100, 150));
  EXPECT_EQ(CXTPDrawHelpers::BlendColors(RGB(1, 2, 3), RGB(9, 9, 9), 1.0), RGB(1, 2, 3));
  EXPECT_EQ(CXTPDrawHelpers::BlendColors(RGB(1, 2, 3), RGB(9, 9, 9), 0.0), RGB(9, 9, 9));
  EXPECT_EQ(CXTPDrawHelpers::BlendColors(RGB(255, 255, 255), RGB(255, 255, 255), 1.5),
            RGB(255, 255, 255));  // capped
  EXPECT_EQ(CXTPDrawHelpers::DarkenColor(255, RGB(10, 200, 255)), RGB(0, 0, 0));
  EXPECT_EQ(CXTPDrawHelpers::DarkenColor(0, RGB(10, 200, 255)), RGB(10, 200, 255));
  // 51 is a fifth of 255, so each channel loses a fifth of itself: 100 to 80, 200 to 160, 255 to
  // 204.
  EXPECT_EQ(CXTPDrawHelpers::DarkenColor(51, RGB(100, 200, 255)), RGB(80, 160, 204));
  EXPECT_EQ(CXTPDrawHelpers::LightenColor(255, RGB(10, 200, 0)), RGB(255, 255, 255));
  EXPECT_EQ(CXTPDrawHelpers::LightenColor(0, RGB(10, 200, 0)), RGB(10, 200, 0));
  // Lightening moves each channel towards 255 by the given share of what is left: 0 rises by 128,
  // while 255 has no room and stays.
  EXPECT_EQ(CXTPDrawHelpers::LightenColor(128, RGB(0, 255, 0)), RGB(128, 255, 128));
}

TEST(XTPDrawHelpers, TheTwoMnemonicRules) {
  // The two rules part only where three ampersands stand in a row. RemoveAmpersands turns a pair
  // into one and drops a single one, so "&&&x" gives "&x". StripMnemonics takes one away from the
  // run and leaves "&&x".
  struct Case {
    const wchar_t *text, *removed, *stripped;
  } cases[] = {
      {L"&&a&b", L"&ab", L"&ab"},  {L"&&&", L"&", L"&&"},   {L"&&&x", L"&x", L"&&x"},
      {L"a&", L"a", L"a"},         {L"&File", L"File", L"File"}, {L"", L"", L""},
      {L"&&", L"&", L"&"},         {L"no mnemonic", L"no mnemonic", L"no mnemonic"},
  };
  for (const Case& c : cases) {
    CString str(c.text);
    CXTPDrawHelpers::RemoveAmpersands(str);
    EXPECT_STREQ(str, c.removed) << "RemoveAmpersands " << CStringA(c.text).GetString();
    // StripMnemonics shortens the text in place, so it needs a writable copy. The wstring keeps
    // its old size afterwards, which is why the result is read through c_str() up to the first
    // null.
    std::wstring buffer(c.text);
    CXTPDrawHelpers::StripMnemonics(buffer.data());
    EXPECT_STREQ(buffer.c_str(), c.stripped) << "StripMnemonics " << CStringA(c.text).GetString();
  }
  // Neither argument points to text. LPSTR_TEXTCALLBACKW is the common controls' marker for text
  // supplied on demand, so it must be recognised by value before anything is read.
  CXTPDrawHelpers::StripMnemonics(nullptr);
  CXTPDrawHelpers::StripMnemonics(LPSTR_TEXTCALLBACKW);  // never written through
}

// ---- gradients ----

constexpr COLORREF kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255), kBack = RGB(1, 2, 3);

TEST(XTPDrawHelpers, GradientDrawsNothingForNullOrEmptyAndSolidForOneColour) {
  DibTarget target(20, 10);
  target.Fill(0xFF010203);
  CDC* pDC = CDC::FromHandle(target.dc());
  SlowHelpers helpers;
  helpers.GradientFill(pDC, nullptr, kRed, kBlue, TRUE);
  // This rectangle is 4 high but has no width, so one empty dimension is enough for nothing to be
  // drawn.
  CRect rcEmpty(5, 5, 5, 9);
  helpers.GradientFill(pDC, rcEmpty, kRed, kBlue, TRUE);
  EXPECT_TRUE(target.IsUniform(CRect(0, 0, 20, 10), kBack));
  CRect rc(2, 2, 12, 8);
  XTPDrawHelpers()->GradientFill(pDC, rc, kRed, kRed, FALSE);
  EXPECT_TRUE(target.IsUniform(rc, kRed));
  // The rectangle holds 10 * 6 = 60 pixels. The same count over the whole target shows that no red
  // fell outside it.
  EXPECT_EQ(target.CountColor(CRect(0, 0, 20, 10), kRed), rc.Width() * rc.Height());
}

// The replacement is a plain function, so the depth it reports has to come from a global. Other
// indexes go to the real call, and only the reported depth changes, never the bitmap's own.
int g_nFakeBits = 32;
int WINAPI FakeDeviceCaps(HDC hDC, int nIndex) {
  return nIndex == BITSPIXEL ? g_nFakeBits : ::GetDeviceCaps(hDC, nIndex);
}

// A DC of 8 bits or fewer gets one solid fill in the start colour, on
// either path; more bits get the gradient.
TEST(XTPDrawHelpers, GradientIsOneSolidFillOnALowColourDc) {
  // The replacement is set for the whole process, not for one helper object, so it has to be taken
  // out again at the end of this test.
  CXTPColorManager::SetGetDeviceCapsFunction(FakeDeviceCaps);
  const struct {
    int nBits;
    bool bSolid;
  } cases[] = {{1, true}, {4, true}, {8, true}, {16, false}, {32, false}};
  for (bool bFast : {true, false}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << (bFast ? "fast " : "slow ") << c.nBits << " bits");
      g_nFakeBits = c.nBits;
      CXTPDrawHelpers fast;
      SlowHelpers slow;
      CXTPDrawHelpers& helpers = bFast ? fast : static_cast<CXTPDrawHelpers&>(slow);
      DibTarget target(60, 20);
      target.Fill(0xFF010203);
      // The second rectangle runs downwards with the colours swapped. A solid fill must therefore
      // be red in one and blue in the other, which tells the start colour from a fixed choice.
      const CRect rcH(0, 0, 50, 8), rcV(0, 10, 50, 20);
      helpers.GradientFill(CDC::FromHandle(target.dc()), rcH, kRed, kBlue, TRUE);
      helpers.GradientFill(CDC::FromHandle(target.dc()), rcV, kBlue, kRed, FALSE);
      EXPECT_EQ(target.IsUniform(rcH, kRed), c.bSolid);
      EXPECT_EQ(target.IsUniform(rcV, kBlue), c.bSolid);
      // The ten columns on the right and the two rows between the rectangles lie outside both
      // fills and must keep the background.
      EXPECT_TRUE(target.IsUniform(CRect(50, 0, 60, 20), kBack));
      EXPECT_TRUE(target.IsUniform(CRect(0, 8, 50, 10), kBack));
    }
  }
  // The checks in the loop are EXPECTs, so a failed one still reaches this reset. Leaving the fake
  // in place would change the depth that later tests see.
  g_nFakeBits = 32;
  CXTPColorManager::SetGetDeviceCapsFunction(nullptr);
}

TEST(XTPDrawHelpers, GradientOnTheFastAndTheSlowPath) {
  for (bool bFast : {true, false}) {
    SCOPED_TRACE(bFast ? "fast" : "slow");
    CXTPDrawHelpers fast;
    SlowHelpers slow;
    CXTPDrawHelpers& helpers = bFast ? fast : static_cast<CXTPDrawHelpers&>(slow);
    if (bFast) {
      ASSERT_NE(helpers.m_pfnGradientFill, nullptr);
    }
    // The system's GradientFill does its own interpolation and may differ slightly from
    // BlendColors. The per-line path has to match it exactly.
    const int tolerance = bFast ? 4 : 0;

    DibTarget target(110, 40);
    target.Fill(0xFF010203);
    CDC* pDC = CDC::FromHandle(target.dc());
    CRect rcH(0, 0, 100, 10);
    helpers.GradientFill(pDC, rcH, kRed, kBlue, TRUE);
    EXPECT_TRUE(Near(target.Pixel(0, 5), kRed, tolerance));
    EXPECT_TRUE(Near(target.Pixel(50, 5), CXTPDrawHelpers::BlendColors(kRed, kBlue, 0.5), tolerance));
    // The start colour's weight at column x is 1 - x / 100, so the last column, 99, still holds
    // one hundredth of it. The pure end colour would belong to column 100, which is outside.
    EXPECT_TRUE(Near(target.Pixel(99, 5), CXTPDrawHelpers::BlendColors(kRed, kBlue, 0.01), tolerance));
    EXPECT_EQ(target.Pixel(100, 5), kBack);
    EXPECT_EQ(target.Pixel(50, 10), kBack);
    // Going from red to blue, the red channel may stay level or fall from one column to the next,
    // but never rise.
    for (int x = 1; x < 100; ++x) ASSERT_LE(GetRValue(target.Pixel(x, 3)), GetRValue(target.Pixel(x - 1, 3)));

    CRect rcV(0, 20, 10, 40);
    helpers.GradientFill(pDC, rcV, kRed, kBlue, FALSE);
    EXPECT_TRUE(Near(target.Pixel(5, 20), kRed, tolerance));
    // Row 30 is 10 of 20 rows down, so both colours weigh one half.
    EXPECT_TRUE(Near(target.Pixel(5, 30), CXTPDrawHelpers::BlendColors(kRed, kBlue, 0.5), tolerance));
    EXPECT_TRUE(Near(target.Pixel(5, 20), target.Pixel(9, 20), 0));  // rows are uniform
  }
}

TEST(XTPDrawHelpers, SlowGradientStaysInsideTheClipBoxAndWidthOneIsTheStartColour) {
  DibTarget target(100, 10);
  target.Fill(0xFF010203);
  CDC* pDC = CDC::FromHandle(target.dc());
  SlowHelpers helpers;
  // SelectClipRgn works with a copy of the region, so the handle can be deleted before the
  // gradient is drawn.
  HRGN hRgn = ::CreateRectRgn(40, 0, 60, 10);
  ::SelectClipRgn(target.dc(), hRgn);
  ::DeleteObject(hRgn);
  helpers.GradientFill(pDC, CRect(0, 0, 100, 10), kRed, kBlue, TRUE);
  ::SelectClipRgn(target.dc(), nullptr);
  EXPECT_EQ(target.Pixel(39, 5), kBack);
  EXPECT_EQ(target.Pixel(60, 5), kBack);
  // Column 40 is 40 of 100 along the whole rectangle, so red weighs 0.6. Had the gradient started
  // at the clip's edge, this pixel would be pure red.
  EXPECT_EQ(target.Pixel(40, 5), CXTPDrawHelpers::BlendColors(kRed, kBlue, 0.6));

  // With a single column there is only the first step, at offset 0, so the result is the start
  // colour with no trace of blue.
  helpers.GradientFill(pDC, CRect(80, 0, 81, 10), kRed, kBlue, TRUE);
  EXPECT_TRUE(target.IsUniform(CRect(80, 0, 81, 10), kRed));
}

TEST(XTPDrawHelpers, ClippedGradientKeepsTheColoursOfTheWhole) {
  SlowHelpers helpers;
  DibTarget whole(90, 4), clipped(90, 4);
  whole.Fill(0xFF010203);
  clipped.Fill(0xFF010203);
  const CRect rc(0, 0, 90, 4);
  helpers.GradientFill(CDC::FromHandle(whole.dc()), rc, kRed, kBlue, TRUE);
  // Here the clip is passed as an argument and the DC has no clip region. The whole and the
  // clipped drawing go to separate targets, so the pixels can be compared at the same places.
  const CRect rcClip(30, 0, 60, 4);
  helpers.GradientFillClipped(CDC::FromHandle(clipped.dc()), rc, kRed, kBlue, TRUE, rcClip);
  EXPECT_TRUE(clipped.IsUniform(CRect(0, 0, 30, 4), kBack));
  EXPECT_TRUE(clipped.IsUniform(CRect(60, 0, 90, 4), kBack));
  // 30 and 59 are the first and last columns inside the clip, where a gradient squeezed into it
  // would differ most from the whole.
  for (int x : {30, 45, 59}) EXPECT_TRUE(Near(clipped.Pixel(x, 1), whole.Pixel(x, 1), 3)) << x;

  // A clip beside the rectangle along the gradient's axis draws nothing.
  DibTarget missed(90, 4);
  missed.Fill(0xFF010203);
  // The clip starts at column 50, past the rectangle's right edge at 40. In the next call it
  // starts at row 3, below the bottom at 2, so both axes are covered.
  helpers.GradientFillClipped(CDC::FromHandle(missed.dc()), CRect(0, 0, 40, 4), kRed, kBlue, TRUE,
                              CRect(50, 0, 90, 4));
  helpers.GradientFillClipped(CDC::FromHandle(missed.dc()), CRect(0, 0, 90, 2), kRed, kBlue,
                              FALSE, CRect(0, 3, 90, 4));
  EXPECT_TRUE(missed.IsUniform(CRect(0, 0, 90, 4), kBack));
}

TEST(XTPDrawHelpers, FillGradientFactorChoosesTheMiddleColour) {
  SlowHelpers helpers;
  const COLORREF light = RGB(250, 250, 250), dark = RGB(0, 50, 100);
  DibTarget target(101, 4);
  target.Fill(0xFF010203);
  // The factor is the weight of the light colour in the middle one: red 75, green 75 + 35 = 110,
  // blue 75 + 70 = 145. An even blend would be 125, 150, 175.
  CXTPPaintManagerColorGradient grc(light, dark, 0.3f);
  helpers.FillGradient(CDC::FromHandle(target.dc()), CRect(0, 0, 101, 4), grc, TRUE);
  const COLORREF mid = CXTPDrawHelpers::BlendColors(light, dark, 0.3f);
  EXPECT_EQ(target.Pixel(0, 1), light);
  // The factor changes the middle colour but not where the halves meet. The second half begins
  // with exactly that colour, while column 50 ends the first half and only has to come close.
  EXPECT_EQ(target.Pixel(51, 1), mid);  // the second half starts at 51
  EXPECT_TRUE(Near(target.Pixel(50, 1), mid, 3));
  EXPECT_TRUE(Near(target.Pixel(100, 1), dark, 3));

  // Without a factor the middle is the even blend. This target needs no fill beforehand, because
  // the gradient covers all of it.
  DibTarget half(101, 4);
  helpers.FillGradient(CDC::FromHandle(half.dc()), CRect(0, 0, 101, 4),
                       CXTPPaintManagerColorGradient(light, dark), TRUE);
  EXPECT_TRUE(Near(half.Pixel(50, 1), CXTPDrawHelpers::BlendColors(light, dark, 0.5), 3));
}

// The vertical split lies at the middle too, and a clip limits both halves
// without changing the colours either half has inside it.
TEST(XTPDrawHelpers, FillGradientSplitsVerticallyAndClipsBothHalves) {
  SlowHelpers helpers;
  const COLORREF light = RGB(250, 250, 250), dark = RGB(0, 50, 100);
  const CXTPPaintManagerColorGradient grc(light, dark, 0.3f);
  const COLORREF mid = CXTPDrawHelpers::BlendColors(light, dark, 0.3f);
  const CRect rc(0, 0, 4, 101);
  // One target takes the unclipped gradient as the reference, one a clip that spans the split, and
  // one a clip inside a single half.
  DibTarget whole(4, 101), clipped(4, 101), missed(4, 101);
  for (DibTarget* p : {&whole, &clipped, &missed}) p->Fill(0xFF010203);
  helpers.FillGradient(CDC::FromHandle(whole.dc()), rc, grc, FALSE);
  EXPECT_EQ(whole.Pixel(1, 0), light);
  EXPECT_EQ(whole.Pixel(1, 51), mid);  // the second half starts at 51
  EXPECT_TRUE(Near(whole.Pixel(1, 50), mid, 3));
  EXPECT_TRUE(Near(whole.Pixel(1, 100), dark, 3));
  EXPECT_EQ(whole.Pixel(0, 30), whole.Pixel(3, 30));  // rows are uniform

  const CRect rcClip(0, 40, 4, 60);
  helpers.FillGradient(CDC::FromHandle(clipped.dc()), rc, grc, FALSE, rcClip);
  EXPECT_TRUE(clipped.IsUniform(CRect(0, 0, 4, 40), kBack));
  EXPECT_TRUE(clipped.IsUniform(CRect(0, 60, 4, 101), kBack));
  // 50 and 51 lie on either side of the split, and 40 and 59 are the clip's first and last rows,
  // so both halves are compared where a shifted colour would show.
  for (int y : {40, 45, 50, 51, 55, 59}) EXPECT_TRUE(Near(clipped.Pixel(1, y), whole.Pixel(1, y), 3)) << y;

  // A clip inside one half leaves the other half undrawn.
  helpers.FillGradient(CDC::FromHandle(missed.dc()), rc, grc, FALSE, CRect(0, 70, 4, 80));
  EXPECT_TRUE(missed.IsUniform(CRect(0, 0, 4, 70), kBack));
  EXPECT_TRUE(missed.IsUniform(CRect(0, 80, 4, 101), kBack));
  EXPECT_TRUE(Near(missed.Pixel(1, 75), whole.Pixel(1, 75), 3));
}

TEST(XTPDrawHelpers, DrawLineRestoresThePen) {
  DibTarget target(10, 10);
  target.Fill(0xFFFFFFFF);
  CDC* pDC = CDC::FromHandle(target.dc());
  const HGDIOBJ hPen = ::GetCurrentObject(target.dc(), OBJ_PEN);
  EXPECT_FALSE(XTPDrawHelpers()->DrawLine(nullptr, 0, 0, 5, 0, kRed));
  EXPECT_TRUE(XTPDrawHelpers()->DrawLine(pDC, 0, 2, 8, 2, kRed));
  // The end point is not drawn: from x 0 to 8 the pixels are 0 to 7, eight in all.
  EXPECT_EQ(target.CountColor(CRect(0, 2, 10, 3), kRed), 8);
  EXPECT_EQ(::GetCurrentObject(target.dc(), OBJ_PEN), hPen);
}

// ---- layout and windows ----

TEST(XTPDrawHelpers, DcLayout) {
  DibTarget target(4, 4);
  CDC* pDC = CDC::FromHandle(target.dc());
  EXPECT_EQ(CXTPDrawHelpers::GetDCLayout(nullptr), 0u);
  EXPECT_EQ(CXTPDrawHelpers::GetDCLayout(pDC), 0u);
  // The layout is set through the CDC overload and put back through the one that takes an HDC, so
  // both are seen to act on the same DC.
  CXTPDrawHelpers::SetDCLayout(pDC, LAYOUT_RTL);
  EXPECT_NE(CXTPDrawHelpers::GetDCLayout(pDC), 0u);
  CXTPDrawHelpers::SetDCLayout(target.dc(), 0);
  EXPECT_EQ(CXTPDrawHelpers::GetDCLayout(pDC), 0u);
  CXTPDrawHelpers::SetDCLayout(static_cast<CDC*>(nullptr), LAYOUT_RTL);  // nothing
}

TEST(XTPDrawHelpers, RightToLeftWindows) {
  for (bool bRtl : {false, true}) {
    // The window spans x 100 to 180 on the screen and has no frame.
    HWND hWnd = ::CreateWindowExW(bRtl ? WS_EX_LAYOUTRTL : 0, L"STATIC", L"", WS_POPUP, 100, 50,
                                  80, 40, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(hWnd);
    CWnd* pWnd = CWnd::FromHandle(hWnd);
    POINT pt{110, 60};
    CXTPDrawHelpers::ScreenToWindow(pWnd, &pt);
    EXPECT_EQ(pt.y, 10);
    // A mirrored window counts x from its right edge at 180, so screen x 110 becomes 70 instead of
    // 10. The y value is 60 - 50 = 10 either way.
    EXPECT_EQ(pt.x, bRtl ? 180 - 110 : 10);
    // Both functions are called on the same window, one with each horizontal arrow. They swap left
    // and right only for the mirrored window, and up stays as it is.
    UINT nLeft = VK_LEFT, nRight = VK_RIGHT, nUp = VK_UP;
    CXTPDrawHelpers::SwapArrowKeysForLayout(pWnd, &nLeft);
    CXTPDrawHelpers::KeyToLayout(pWnd, &nRight);
    CXTPDrawHelpers::SwapArrowKeysForLayout(pWnd, &nUp);
    EXPECT_EQ(nLeft, UINT(bRtl ? VK_RIGHT : VK_LEFT));
    EXPECT_EQ(nRight, UINT(bRtl ? VK_LEFT : VK_RIGHT));
    EXPECT_EQ(nUp, UINT(VK_UP));
    ::DestroyWindow(hWnd);
  }
}

LRESULT CALLBACK OwnTextProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) {
  // This stands for a window that answers with a text of its own. A buffer of five characters or
  // fewer falls through to DefWindowProcW, and the 3 returned is the length of "own" without its
  // terminator.
  if (nMsg == WM_GETTEXT && wParam > 5) {
    lstrcpynW(reinterpret_cast<LPWSTR>(lParam), L"own", int(wParam));
    return 3;
  }
  if (nMsg == WM_GETTEXTLENGTH) return 3;
  return ::DefWindowProcW(hWnd, nMsg, wParam, lParam);
}

TEST(XTPDrawHelpers, WindowClassAndDefaultText) {
  EXPECT_TRUE(CXTPDrawHelpers::RegisterWndClass(nullptr, L"XTPDrawHelpersTestClass", CS_DBLCLKS));
  // Registering the same name again has to succeed, although RegisterClass itself fails for a
  // class that exists.
  EXPECT_TRUE(CXTPDrawHelpers::RegisterWndClass(nullptr, L"XTPDrawHelpersTestClass", CS_DBLCLKS));
  WNDCLASSW wc{};
  // With a null module the class must be found under AfxGetInstanceHandle(), the same instance
  // that the window below is created with.
  ASSERT_TRUE(::GetClassInfoW(AfxGetInstanceHandle(), L"XTPDrawHelpersTestClass", &wc));
  EXPECT_EQ(wc.style, UINT(CS_DBLCLKS));
  EXPECT_EQ(wc.hCursor, ::LoadCursorW(nullptr, IDC_ARROW));
  EXPECT_EQ(wc.lpfnWndProc, &::DefWindowProcW);
  // A class that exists is left as it is.
  EXPECT_TRUE(CXTPDrawHelpers::RegisterWndClass(nullptr, L"XTPDrawHelpersTestClass", CS_HREDRAW));
  ASSERT_TRUE(::GetClassInfoW(AfxGetInstanceHandle(), L"XTPDrawHelpersTestClass", &wc));
  EXPECT_EQ(wc.style, UINT(CS_DBLCLKS));

  HWND hWnd = ::CreateWindowExW(0, L"XTPDrawHelpersTestClass", L"Window caption", WS_POPUP, 0, 0,
                                10, 10, nullptr, nullptr, AfxGetInstanceHandle(), nullptr);
  // The procedure is replaced only after creation, so DefWindowProcW has already stored the
  // caption. From now on the two sources of text differ.
  ASSERT_TRUE(hWnd);
  ::SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&OwnTextProc));
  wchar_t szOwn[32] = {};
  ::GetWindowTextW(hWnd, szOwn, 32);
  EXPECT_STREQ(szOwn, L"own");
  // GetWindowTextW has just returned "own" through the window's procedure. GetDefWindowText must
  // get past that procedure to the stored caption.
  EXPECT_STREQ(CXTPDrawHelpers::GetDefWindowText(hWnd), L"Window caption");
  ::SetWindowTextW(hWnd, L"");
  EXPECT_STREQ(CXTPDrawHelpers::GetDefWindowText(hWnd), L"");
  ::DestroyWindow(hWnd);
}

// ---- fonts ----

int CALLBACK FirstFamily(const LOGFONTW* plf, const TEXTMETRICW*, DWORD, LPARAM lParam) {
  // The buffer behind lParam must hold LF_FACESIZE characters. Returning 0 ends the enumeration,
  // so the first family is the one kept.
  lstrcpynW(reinterpret_cast<LPWSTR>(lParam), plf->lfFaceName, LF_FACESIZE);
  return 0;
}

TEST(XTPDrawHelpers, FontFaces) {
  wchar_t szFace[LF_FACESIZE] = {};
  HDC hDC = ::GetDC(nullptr);
  LOGFONTW lf{};
  // DEFAULT_CHARSET together with an empty face name enumerates the families of all character
  // sets, so any installed font will do.
  lf.lfCharSet = DEFAULT_CHARSET;
  ::EnumFontFamiliesExW(hDC, &lf, FirstFamily, LPARAM(szFace), 0);
  ::ReleaseDC(nullptr, hDC);
  // The name comes from the machine itself, so the test depends on no particular font. Where none
  // is reported, these checks are skipped.
  if (szFace[0]) {
    EXPECT_TRUE(CXTPDrawHelpers::FontExists(szFace));
    CString strUpper(szFace);
    // Face names are matched without regard to case.
    strUpper.MakeUpper();
    EXPECT_TRUE(CXTPDrawHelpers::FontExists(strUpper));
  }
  EXPECT_FALSE(CXTPDrawHelpers::FontExists(L"No Such Face Anywhere"));
  EXPECT_FALSE(CXTPDrawHelpers::FontExists(L""));

  LOGFONTW lfGui{};
  ::GetObjectW(::GetStockObject(DEFAULT_GUI_FONT), sizeof(lfGui), &lfGui);
  const CString strPlain = XTPDrawHelpers()->GetDefaultFontFaceName(FALSE);
  const CString strTahoma = XTPDrawHelpers()->GetDefaultFontFaceName(TRUE);
  // The answer depends on the installed fonts, so the allowed results are listed: the plain name
  // is the GUI font's or Arial, and Tahoma is accepted only where the plain name is Arial.
  EXPECT_TRUE(strPlain == lfGui.lfFaceName || strPlain == L"Arial") << CStringA(strPlain).GetString();
  EXPECT_TRUE(strTahoma == strPlain || (strTahoma == L"Tahoma" && strPlain == L"Arial"));
  if (!CXTPDrawHelpers::FontExists(L"Arial")) {
    EXPECT_STREQ(strPlain, lfGui.lfFaceName);
  }
}

TEST(XTPDrawHelpers, IconFontTakesTheResourceManagersCharSet) {
  // The system's icon title font is the reference for face and height. The character set is the
  // exception, as it comes from the resource manager.
  LOGFONT sys{};
  ::SystemParametersInfoW(SPI_GETICONTITLELOGFONT, sizeof(sys), &sys, 0);
  CXTPResourceManager* pManager = XTPResourceManager();
  LOGFONT lf;
  EXPECT_TRUE(XTPDrawHelpers()->GetIconLogFont(&lf));
  EXPECT_STREQ(lf.lfFaceName, sys.lfFaceName);
  EXPECT_EQ(lf.lfHeight, sys.lfHeight);
  EXPECT_EQ(lf.lfCharSet, pManager->m_nSystemCharSet);

  // Choosing a language is not enough by itself. The character set follows it only once
  // m_bUseLanguageCharSet is on as well, which the next steps show one at a time.
  pManager->SelectLanguage(0x0419);
  EXPECT_EQ(XTPDrawHelpers()->GetIconLogFont(&lf), TRUE);
  EXPECT_EQ(lf.lfCharSet, pManager->m_nSystemCharSet);  // language sets not in use
  pManager->m_bUseLanguageCharSet = TRUE;
  XTPDrawHelpers()->GetIconLogFont(&lf);
  EXPECT_EQ(lf.lfCharSet, RUSSIAN_CHARSET);
  // The manager is shared, so the flag is cleared and another language selected. Otherwise fonts
  // requested later would still get RUSSIAN_CHARSET.
  pManager->m_bUseLanguageCharSet = FALSE;
  pManager->SelectLanguage(0x0409);
}

TEST(XTPRichRender, NothingWithoutTextServices) {
  CXTPRichRender render;
  // With no text service set, DrawText has nothing to draw with and must return without using the
  // null pointer. The DC and rectangle are valid, so the missing service is the only thing under
  // test.
  render.SetTextService(nullptr);
  HDC hDC = ::CreateCompatibleDC(nullptr);
  RECT rc{0, 0, 10, 10};
  render.DrawText(CDC::FromHandle(hDC), &rc);  // must not crash
  EXPECT_EQ(render.GetTextService(), nullptr);
  ::DeleteDC(hDC);
}

}  // namespace
