// Colour texts parsed per second, and 1000 x 1000 fills painted per second
// into a 32-bit DIB next to the plain GDI calls that paint the same area
// (GradientFill, FillRect). Not a test: run by hand
// (tools/wine-run --prefix P build/bin/core_graphics_bench.exe).
// "x plain" is the fill's time over the plain call's (how many times slower).
#include <windows.h>

#include <stdio.h>

#include "core/graphics/ColorFill.h"
#include "core/graphics/ColorString.h"
#include "core/graphics/ZELDraw.h"
#include "zel/testing/Bench.h"

namespace {

using zel::testing::g_sink;

// Best of five runs of `repeat` calls, in calls per second.
template <typename F>
double PerSecond(int repeat, F&& body) {
  // The body gets the loop index, which lets a benchmark rotate through several inputs within one
  // run.
  return zel::testing::BestOpsPerSecond(5, repeat, [&] {
    for (int i = 0; i < repeat; ++i) body(i);
  });
}

constexpr int kSide = 1000;

// The baseline for the gradient rows: one vertical GradientFill over the whole bitmap, without
// parsing, margins or a colour depth check.
void PlainGradient(HDC hdc, COLORREF from, COLORREF to) {
  // TRIVERTEX channels are 16 bits wide with the colour in the high byte, so each 8-bit value is
  // shifted up: 255 becomes 0xFF00. Unshifted values would paint almost black.
  TRIVERTEX v[2] = {{0, 0, static_cast<COLOR16>(GetRValue(from) << 8), static_cast<COLOR16>(GetGValue(from) << 8),
                     static_cast<COLOR16>(GetBValue(from) << 8), 0},
                    {kSide, kSide, static_cast<COLOR16>(GetRValue(to) << 8), static_cast<COLOR16>(GetGValue(to) << 8),
                     static_cast<COLOR16>(GetBValue(to) << 8), 0}};
  // Indices into v: the upper left vertex, then the lower right one.
  GRADIENT_RECT r = {0, 1};
  ::GradientFill(hdc, v, 2, &r, 1, GRADIENT_FILL_RECT_V);
}

}  // namespace

int main() {
  static const wchar_t* const texts[] = {
      L"Red", L"3DFace", L"3DFace L+=20", L"RGB{255, 128, 0}", L"HSL{160, 240, 120}",
      L"OfficeSelect", L"Auto", L"DarkSlateGray C G", L"WindowText S-=30", L"16711680",
  };
  const int nTexts = sizeof(texts) / sizeof(texts[0]);
  // One object parses all the texts, so its construction stays out of the measured time.
  CColorString clr(COLOR_BTNTEXT, TRUE, TRUE);
  const double parses = PerSecond(200000, [&](int i) {
    // 200000 calls over 10 texts parse each one 20000 times per run, so no form weighs more than
    // another.
    clr.Parse(texts[i % nTexts]);
    g_sink = g_sink + clr.GetStoredColor();
  });
  const double resolves = PerSecond(200000, [&](int i) {
    // Static, so the three texts are parsed only on the first call. That cost falls into the first
    // run, and taking the best of five keeps it out of the result.
    static CColorString pre[] = {CColorString(L"Red L+=20"), CColorString(L"3DFace"), CColorString(L"OfficeSelect")};
    g_sink = g_sink + pre[i % 3].GetColor();
  });
  printf("colour texts parsed:          %12.0f /s  (mix of %d forms)\n", parses, nTexts);
  printf("colour values resolved:       %12.0f /s  (modifiers, system, manager)\n", resolves);

  BITMAPINFO bi = {};
  bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
  bi.bmiHeader.biWidth = kSide;
  // A negative height makes the DIB top-down, with row 0 at the top.
  bi.bmiHeader.biHeight = -kSide;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HDC hdc = ::CreateCompatibleDC(nullptr);
  HBITMAP bmp = ::CreateDIBSection(hdc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
  // The previous bitmap is kept because a bitmap cannot be deleted properly while it is selected
  // into a DC.
  HGDIOBJ old = ::SelectObject(hdc, bmp);
  CDC dc;
  // The wrapper and the raw handle now name the same DC, so the plain calls and the fills paint
  // into the same bitmap.
  dc.Attach(hdc);
  const RECT area = {0, 0, kSide, kSide};

  // All fills are parsed before the timing starts; the paint rows measure Draw alone.
  CColorFill gradient;
  gradient.ParseText(L"Vertical(Gradient(White, Black))");
  CColorFill solid;
  solid.ParseText(L"Red");
  CColorFill bands;
  // On 1000 rows the first band takes 30%, which is 300, and the second, having no size, gets the
  // remaining 700. The radius also sends the border through the region code instead of plain
  // lines.
  bands.ParseText(L"Vertical(Gradient(White, Silver, 30%), Gradient(Gray, Black), Border(Blue), Rounded(6))");
  CColorFill fade;
  fade.ParseText(L"Vertical(Gradient(Red, Transparent))");

  // The same colours and direction as the gradient fill, so the two rates differ only by the
  // fill's own work.
  const double plainGradient = PerSecond(20, [&](int) { PlainGradient(hdc, RGB(255, 255, 255), RGB(0, 0, 0)); });
  const double fillGradient = PerSecond(20, [&](int) { gradient.Draw(&dc, area); });
  HBRUSH red = ::CreateSolidBrush(RGB(255, 0, 0));
  const double plainSolid = PerSecond(20, [&](int) { ::FillRect(hdc, &area, red); });
  const double fillSolid = PerSecond(20, [&](int) { solid.Draw(&dc, area); });
  const double fillBands = PerSecond(20, [&](int) { bands.Draw(&dc, area); });
  // The fill checks for a low-colour DC before each gradient band, as it must.
  const double checkedGradient = PerSecond(20, [&](int) {
    g_sink = g_sink + CZELDraw::IsLowColorDC(hdc);
    PlainGradient(hdc, RGB(255, 255, 255), RGB(0, 0, 0));
  });
  // Fewer repeats than the other rows; the rate is per call, so it can still be compared with
  // them.
  const double fillFade = PerSecond(5, [&](int) { fade.Draw(&dc, area); });

  printf("1000x1000 GradientFill:       %12.1f /s\n", plainGradient);
  // Rates are inverse to times, so plain over fill tells how many times slower the fill is: 500/s
  // against 400/s prints 1.25.
  printf("1000x1000 gradient fill:      %12.1f /s  %.2f x plain\n", fillGradient, plainGradient / fillGradient);
  printf("1000x1000 IsLowColorDC + GradientFill: %6.1f /s  (fill %.2f x this)\n", checkedGradient,
         checkedGradient / fillGradient);
  printf("1000x1000 FillRect:           %12.1f /s\n", plainSolid);
  printf("1000x1000 solid fill:         %12.1f /s  %.2f x plain\n", fillSolid, plainSolid / fillSolid);
  printf("1000x1000 two bands, border, rounded: %6.1f /s  %.2f x plain gradient\n", fillBands,
         plainGradient / fillBands);
  printf("1000x1000 fade to transparent: %11.1f /s  %.2f x plain gradient\n", fillFade, plainGradient / fillFade);

  ::DeleteObject(red);
  // Detach before the handle is deleted below, or the CDC destructor would delete the same DC a
  // second time.
  dc.Detach();
  ::SelectObject(hdc, old);
  ::DeleteObject(bmp);
  ::DeleteDC(hdc);
  // Reads the sink once more; the mask makes the exit code 0 whatever was summed.
  return static_cast<int>(g_sink & 0);
}
