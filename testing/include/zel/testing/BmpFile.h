// Image files that tests write: a 24-bit BMP strip of single-colour frames.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace zel::testing {

// The bytes of a 24-bit BMP file of frames of w x h side by side, frame i in
// colours[i].
inline std::string StripBmp(int w, int h, const std::vector<COLORREF>& colours) {
  const int width = w * static_cast<int>(colours.size());
  const int stride = (width * 3 + 3) & ~3;
  std::string pixels(static_cast<size_t>(stride) * h, '\0');
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < width; ++x) {
      const COLORREF c = colours[x / w];
      char* p = &pixels[static_cast<size_t>(y) * stride + x * 3];
      p[0] = static_cast<char>(GetBValue(c));
      p[1] = static_cast<char>(GetGValue(c));
      p[2] = static_cast<char>(GetRValue(c));
    }
  BITMAPINFOHEADER bih = {sizeof(bih), width, h, 1, 24, BI_RGB, static_cast<DWORD>(pixels.size())};
  BITMAPFILEHEADER bfh = {};
  bfh.bfType = 0x4D42;
  bfh.bfOffBits = sizeof(bfh) + sizeof(bih);
  bfh.bfSize = bfh.bfOffBits + static_cast<DWORD>(pixels.size());
  return std::string(reinterpret_cast<const char*>(&bfh), sizeof(bfh)) +
         std::string(reinterpret_cast<const char*>(&bih), sizeof(bih)) + pixels;
}

}  // namespace zel::testing
