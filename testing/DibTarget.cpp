#include "zel/testing/DibTarget.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace zel::testing {

DibTarget::DibTarget(int width, int height) : width_(width), height_(height) {
  if (width <= 0 || height <= 0) throw std::invalid_argument("DibTarget needs a positive size");
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down: row 0 is the top row
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  bitmap_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  dc_ = CreateCompatibleDC(nullptr);
  if (!bitmap_ || !dc_) {
    if (bitmap_) DeleteObject(bitmap_);
    if (dc_) DeleteDC(dc_);
    throw std::runtime_error("DibTarget: cannot create the DIB section");
  }
  bits_ = static_cast<std::uint32_t*>(bits);
  oldBitmap_ = SelectObject(dc_, bitmap_);
}

DibTarget::~DibTarget() {
  SelectObject(dc_, oldBitmap_);
  DeleteDC(dc_);
  DeleteObject(bitmap_);
}

void DibTarget::Fill(std::uint32_t argb) {
  GdiFlush();
  std::fill(bits_, bits_ + static_cast<size_t>(width_) * height_, argb);
}

std::uint32_t DibTarget::Argb(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_)
    throw std::out_of_range("DibTarget: pixel outside the target");
  GdiFlush();
  return bits_[static_cast<size_t>(y) * width_ + x];
}

COLORREF DibTarget::Pixel(int x, int y) const {
  const std::uint32_t v = Argb(x, y);
  return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
}

int DibTarget::CountColor(const RECT& area, COLORREF color, int tolerance) const {
  const int left = std::max<int>(area.left, 0), top = std::max<int>(area.top, 0);
  const int right = std::min<int>(area.right, width_), bottom = std::min<int>(area.bottom, height_);
  int count = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      const COLORREF p = Pixel(x, y);
      if (std::abs(GetRValue(p) - GetRValue(color)) <= tolerance &&
          std::abs(GetGValue(p) - GetGValue(color)) <= tolerance &&
          std::abs(GetBValue(p) - GetBValue(color)) <= tolerance)
        ++count;
    }
  }
  return count;
}

bool DibTarget::IsUniform(const RECT& area, COLORREF color, int tolerance) const {
  const int left = std::max<int>(area.left, 0), top = std::max<int>(area.top, 0);
  const int right = std::min<int>(area.right, width_), bottom = std::min<int>(area.bottom, height_);
  if (right <= left || bottom <= top) return false;
  return CountColor(area, color, tolerance) == (right - left) * (bottom - top);
}

}  // namespace zel::testing
