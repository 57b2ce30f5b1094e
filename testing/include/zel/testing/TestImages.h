// Small pictures that image tests build in memory: 32-bit DIB sections with
// straight or premultiplied pixels, masked and alpha icons, and the bytes of
// .ico files.
#pragma once

#include <windows.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

namespace zel::testing {

// A pixel of a 32-bit DIB: blue, green, red, alpha.
struct Bgra {
  BYTE b, g, r, a;
};

// A bottom-up 32-bit DIB section; pixel(x, y) counts y from the top.
class Dib32 {
 public:
  Dib32(int width, int height) : width_(width), height_(height) {
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bmi.bmiHeader.biWidth = width;
    bmi.bmiHeader.biHeight = height;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    bitmap_ = CreateDIBSection(nullptr, &bmi, DIB_RGB_COLORS, &bits, nullptr, 0);
    bits_ = static_cast<Bgra*>(bits);
  }
  ~Dib32() {
    if (bitmap_) DeleteObject(bitmap_);
  }
  Dib32(const Dib32&) = delete;
  Dib32& operator=(const Dib32&) = delete;

  HBITMAP bitmap() const { return bitmap_; }
  // Gives the bitmap to the caller.
  HBITMAP Release() {
    HBITMAP h = bitmap_;
    bitmap_ = nullptr;
    return h;
  }
  Bgra& At(int x, int y) { return bits_[(height_ - 1 - y) * width_ + x]; }
  void Fill(const std::function<Bgra(int x, int y)>& fn) {
    GdiFlush();
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x) At(x, y) = fn(x, y);
  }

 private:
  int width_, height_;
  HBITMAP bitmap_ = nullptr;
  Bgra* bits_ = nullptr;
};

// Bytes of a bottom-up pixel block at (x, y) counted from the top.
inline const BYTE* PixelOf(const BYTE* bits, int width, int height, int x, int y) {
  return bits + (static_cast<size_t>(height - 1 - y) * width + x) * 4;
}

// An icon whose pixels fn gives; alpha 0 pixels are transparent in the mask
// as well. With straight = false the colour bitmap keeps alpha 0 (a plain
// masked icon).
inline HICON MakeIcon(int width, int height, const std::function<Bgra(int x, int y)>& fn,
                      bool withAlpha = false) {
  Dib32 color(width, height);
  std::vector<BYTE> mask(((width + 15) / 16) * 2 * height, 0);
  const int stride = ((width + 15) / 16) * 2;
  color.Fill([&](int x, int y) {
    Bgra p = fn(x, y);
    if (p.a == 0) {
      mask[y * stride + x / 8] |= static_cast<BYTE>(0x80 >> (x % 8));
      return Bgra{0, 0, 0, 0};
    }
    if (!withAlpha) p.a = 0;
    return p;
  });
  HBITMAP hMask = CreateBitmap(width, height, 1, 1, mask.data());
  ICONINFO ii = {TRUE, 0, 0, hMask, color.bitmap()};
  HICON icon = CreateIconIndirect(&ii);
  DeleteObject(hMask);
  return icon;
}

// One image of an .ico file: 32 bits (colour with alpha, then the mask) or
// 24 bits (colour, then the mask). fn gives straight pixels; alpha 0 marks
// transparent pixels in the mask.
inline std::vector<BYTE> IconImageBytes(int width, int height, int bpp,
                                        const std::function<Bgra(int x, int y)>& fn) {
  BITMAPINFOHEADER bih = {};
  bih.biSize = sizeof(bih);
  bih.biWidth = width;
  bih.biHeight = height * 2;
  bih.biPlanes = 1;
  bih.biBitCount = static_cast<WORD>(bpp);
  const int colorStride = ((width * bpp + 31) / 32) * 4;
  const int maskStride = ((width + 31) / 32) * 4;
  std::vector<BYTE> out(sizeof(bih) + (colorStride + maskStride) * height, 0);
  std::memcpy(out.data(), &bih, sizeof(bih));
  BYTE* colors = out.data() + sizeof(bih);
  BYTE* mask = colors + colorStride * height;
  for (int y = 0; y < height; ++y) {
    const int row = height - 1 - y;
    for (int x = 0; x < width; ++x) {
      const Bgra p = fn(x, y);
      BYTE* c = colors + row * colorStride + x * (bpp / 8);
      c[0] = p.b;
      c[1] = p.g;
      c[2] = p.r;
      if (bpp == 32) c[3] = p.a;
      if (p.a == 0) mask[row * maskStride + x / 8] |= static_cast<BYTE>(0x80 >> (x % 8));
    }
  }
  return out;
}

struct IcoEntry {
  int width, height;
  std::vector<BYTE> data;
};

// An .ico file of the entries (type 1 unless given).
inline std::vector<BYTE> IcoFileBytes(const std::vector<IcoEntry>& entries, WORD type = 1) {
  std::vector<BYTE> out(6 + 16 * entries.size(), 0);
  out[2] = static_cast<BYTE>(type);
  out[4] = static_cast<BYTE>(entries.size());
  DWORD offset = static_cast<DWORD>(out.size());
  for (size_t i = 0; i < entries.size(); ++i) {
    BYTE* e = out.data() + 6 + 16 * i;
    e[0] = static_cast<BYTE>(entries[i].width);
    e[1] = static_cast<BYTE>(entries[i].height);
    e[4] = 1;
    e[6] = 32;
    const DWORD size = static_cast<DWORD>(entries[i].data.size());
    std::memcpy(e + 8, &size, 4);
    std::memcpy(e + 12, &offset, 4);
    offset += size;
  }
  for (const IcoEntry& e : entries) out.insert(out.end(), e.data.begin(), e.data.end());
  return out;
}

}  // namespace zel::testing
