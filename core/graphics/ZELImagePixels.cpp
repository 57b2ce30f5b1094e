#include "core/graphics/ZELImagePixels.h"

#include "core/graphics/ColorUtils.h"

namespace zel::imagefx {

namespace {

// Rounded x / 255 for 0 <= x <= 255 * 255: a shift by 8 would turn full
// white into 254 wherever it is blended or premultiplied.
inline BYTE Div255(unsigned x) { return static_cast<BYTE>((x + 127) / 255); }

}  // namespace

void Copy(const BYTE* source, BYTE* target, DWORD) {
  target[0] = source[0];
  target[1] = source[1];
  target[2] = source[2];
  target[3] = source[3];
}

void Grey(const BYTE* source, BYTE* target, DWORD parameter) {
  // Integer weights in thousandths give the truncation of the exact sum.
  const unsigned grey = (299u * source[2] + 587u * source[1] + 114u * source[0]) / 1000u;
  target[0] = target[1] = target[2] = static_cast<BYTE>(grey);
  const int alpha = static_cast<int>(source[3]) - static_cast<int>(parameter);
  target[3] = static_cast<BYTE>(alpha > 0 ? alpha : 0);
}

void Silhouette(const BYTE* source, BYTE* target, DWORD parameter) {
  target[0] = GetBValue(parameter);
  target[1] = GetGValue(parameter);
  target[2] = GetRValue(parameter);
  target[3] = source[3];
}

void Lighten(const BYTE* source, BYTE* target, DWORD parameter) {
  for (int i = 0; i < 3; ++i) {
    const unsigned c = source[i];
    // trunc((1 - c / 255) * p) computed exactly.
    const unsigned add = ((255u - c) * parameter / 255u) % 256u;
    target[i] = static_cast<BYTE>(c + add > 255u ? 255u : c + add);
  }
  target[3] = source[3];
}

void Fade(const BYTE* source, BYTE* target, DWORD) {
  target[0] = source[0];
  target[1] = source[1];
  target[2] = source[2];
  const int alpha = static_cast<int>(source[3]) - kFadeAmount;
  target[3] = static_cast<BYTE>(alpha > 0 ? alpha : 0);
}

void Disabled(const BYTE* source, BYTE* target, DWORD parameter) {
  target[0] = GetBValue(parameter);
  target[1] = GetGValue(parameter);
  target[2] = GetRValue(parameter);
  if (source[3] == 0) {
    target[3] = 0;
    return;
  }
  BYTE hue = 0, saturation = 0, lightness = 0;
  RGBToHSL(RGB(source[2], source[1], source[0]), hue, saturation, lightness);
  const int alpha = static_cast<int>(source[3]) - static_cast<int>(lightness);
  target[3] = static_cast<BYTE>(alpha > 0 ? alpha : 0);
}

void Blend(const BYTE* target, BYTE* background, int backgroundBytes) {
  const unsigned a = target[3];
  if (a == 0) return;
  if (a == 255) {
    background[0] = target[0];
    background[1] = target[1];
    background[2] = target[2];
    if (backgroundBytes == 4) background[3] = 255;
    return;
  }
  for (int i = 0; i < 3; ++i) background[i] = Div255(target[i] * a + background[i] * (255u - a));
  if (backgroundBytes == 4) background[3] = static_cast<BYTE>(a + Div255(background[3] * (255u - a)));
}

void ComposeOnto(FIBITMAP* background, FIBITMAP* source, int x, int y, EffectFunction effect, DWORD parameter) {
  if (!background || !source || !effect) return;
  const int bgBpp = static_cast<int>(FreeImage_GetBPP(background));
  if (FreeImage_GetBPP(source) != 32 || (bgBpp != 24 && bgBpp != 32)) return;
  const int bgBytes = bgBpp / 8;
  const int bgWidth = static_cast<int>(FreeImage_GetWidth(background));
  const int bgHeight = static_cast<int>(FreeImage_GetHeight(background));
  const int width = static_cast<int>(FreeImage_GetWidth(source));
  const int height = static_cast<int>(FreeImage_GetHeight(source));
  const int left = x < 0 ? 0 : x;
  const int top = y < 0 ? 0 : y;
  const int right = x + width > bgWidth ? bgWidth : x + width;
  const int bottom = y + height > bgHeight ? bgHeight : y + height;
  BYTE pixel[4];
  for (int dy = top; dy < bottom; ++dy) {
    // Device rows run top-down, FreeImage scan lines bottom-up.
    const BYTE* src = FreeImage_GetScanLine(source, height - 1 - (dy - y)) + 4 * (left - x);
    BYTE* dst = FreeImage_GetScanLine(background, bgHeight - 1 - dy) + bgBytes * left;
    for (int dx = left; dx < right; ++dx, src += 4, dst += bgBytes) {
      effect(src, pixel, parameter);
      Blend(pixel, dst, bgBytes);
    }
  }
}

void Premultiply(FIBITMAP* source, BYTE* out) {
  const int width = static_cast<int>(FreeImage_GetWidth(source));
  const int height = static_cast<int>(FreeImage_GetHeight(source));
  for (int row = 0; row < height; ++row) {
    const BYTE* src = FreeImage_GetScanLine(source, height - 1 - row);
    for (int col = 0; col < width; ++col, src += 4, out += 4) {
      const unsigned a = src[3];
      out[0] = Div255(src[0] * a);
      out[1] = Div255(src[1] * a);
      out[2] = Div255(src[2] * a);
      out[3] = static_cast<BYTE>(a);
    }
  }
}

}  // namespace zel::imagefx
