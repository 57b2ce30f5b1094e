// Per-pixel effect functions of image drawing and the blend of effect
// pixels onto a captured background. Pixels are 4 bytes: blue, green, red,
// alpha. Kept apart from CZELImage so that they can be run on plain buffers.
#pragma once

#include <windows.h>

#include <FreeImage.h>

namespace zel::imagefx {

// Source pixel, target pixel, one parameter (an amount or a COLORREF).
using EffectFunction = void (*)(const BYTE* source, BYTE* target, DWORD parameter);

void Copy(const BYTE* source, BYTE* target, DWORD parameter);
// Grey in all channels; alpha lowered by the parameter.
void Grey(const BYTE* source, BYTE* target, DWORD parameter);
// The parameter colour (a COLORREF) with the source alpha.
void Silhouette(const BYTE* source, BYTE* target, DWORD parameter);
// Each channel moved towards white by up to the parameter.
void Lighten(const BYTE* source, BYTE* target, DWORD parameter);
// Alpha lowered by 191; the parameter is not used.
void Fade(const BYTE* source, BYTE* target, DWORD parameter);
// The parameter colour (a COLORREF); alpha lowered by the source's lightness.
void Disabled(const BYTE* source, BYTE* target, DWORD parameter);

constexpr DWORD kLightenAmount = 77;
constexpr int kFadeAmount = 191;

// Source-over of one target pixel with its alpha onto a background pixel of
// 3 or 4 bytes (with 4, the background's alpha is combined too).
void Blend(const BYTE* target, BYTE* background, int backgroundBytes);

// Runs every pixel of source (32 bits) through the effect and blends it onto
// background (24 or 32 bits) with the source's top-left at device (x, y);
// whatever lies outside the background is skipped. Both bitmaps are
// FreeImage bitmaps, rows bottom-up.
void ComposeOnto(FIBITMAP* background, FIBITMAP* source, int x, int y, EffectFunction effect, DWORD parameter);

// A copy of the 32-bit pixels with each colour channel multiplied by alpha,
// rows top-down, for AlphaBlend; width*height*4 bytes into out.
void Premultiply(FIBITMAP* source, BYTE* out);

}  // namespace zel::imagefx
