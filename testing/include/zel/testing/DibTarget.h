#pragma once

#include <windows.h>

#include <cstdint>

namespace zel::testing {

// A top-down 32-bit DIB section selected into a memory DC: draw into dc(),
// then probe pixels. Pixels are read as 0xAARRGGBB.
class DibTarget {
 public:
  DibTarget(int width, int height);
  ~DibTarget();
  DibTarget(const DibTarget&) = delete;
  DibTarget& operator=(const DibTarget&) = delete;

  HDC dc() const { return dc_; }
  HBITMAP bitmap() const { return bitmap_; }
  int width() const { return width_; }
  int height() const { return height_; }

  // Fills every pixel, alpha included, with one 0xAARRGGBB value.
  void Fill(std::uint32_t argb);

  std::uint32_t Argb(int x, int y) const;
  // The colour without alpha, as GDI names it.
  COLORREF Pixel(int x, int y) const;

  // Pixels inside `area` (clipped to the target) whose RGB lies within
  // `tolerance` of `color` on every channel.
  int CountColor(const RECT& area, COLORREF color, int tolerance = 0) const;
  bool IsUniform(const RECT& area, COLORREF color, int tolerance = 0) const;

 private:
  int width_;
  int height_;
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ oldBitmap_ = nullptr;
  std::uint32_t* bits_ = nullptr;
};

}  // namespace zel::testing
