// CDIBSectionLite: the copy keeps the bitmap's size and depth with bottom-up
// rows, premultiplying touches only 32-bit sections, and bitmaps that cannot
// be copied leave no section behind.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <vector>

#include "DIBSectionLite.h"

namespace {

// A top-down DIB section of the depth whose pixel (x, y) has the bytes
// {x * 10 + 1, y * 10 + 2, 99, 7 * x + y} (the fourth only at 32 bits).
HBITMAP MakeSource(int width, int height, int bpp) {
  BITMAPINFO bmi = {};
  bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  bmi.bmiHeader.biWidth = width;
  bmi.bmiHeader.biHeight = -height;
  bmi.bmiHeader.biPlanes = 1;
  bmi.bmiHeader.biBitCount = static_cast<WORD>(bpp);
  bmi.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP h = CreateDIBSection(nullptr, &bmi, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!h) return nullptr;
  const int bytes = bpp / 8;
  const int pitch = ((width * bpp + 31) / 32) * 4;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      BYTE* p = static_cast<BYTE*>(bits) + y * pitch + x * bytes;
      p[0] = static_cast<BYTE>(x * 10 + 1);
      p[1] = static_cast<BYTE>(y * 10 + 2);
      p[2] = 99;
      if (bytes == 4) p[3] = static_cast<BYTE>(7 * x + y);
    }
  return h;
}

const BYTE* PixelOf(const CDIBSectionLite& s, int x, int y) {
  // Bottom-up: the image's top row is the last one in memory.
  return s.GetDIBits() + (s.GetHeight() - 1 - y) * s.GetPitch() + x * (s.GetBitCount() / 8);
}

TEST(DIBSectionLiteTest, CopyKeepsSizeAndDepthWithBottomUpRows) {
  for (int bpp : {24, 32}) {
    SCOPED_TRACE(testing::Message() << bpp << " bits");
    HBITMAP hSource = MakeSource(5, 3, bpp);
    ASSERT_NE(hSource, nullptr);
    CDIBSectionLite section;
    ASSERT_TRUE(section.SetBitmap(hSource));
    EXPECT_EQ(section.GetWidth(), 5);
    EXPECT_EQ(section.GetHeight(), 3);
    EXPECT_EQ(section.GetBitCount(), bpp);
    DIBSECTION ds = {};
    ASSERT_EQ(GetObjectW(section.GetSafeHandle(), sizeof(ds), &ds), int(sizeof(ds)));
    EXPECT_GT(ds.dsBmih.biHeight, 0);
    EXPECT_EQ(ds.dsBmih.biBitCount, bpp);
    EXPECT_EQ(ds.dsBm.bmBits, section.GetDIBits());
    EXPECT_EQ(ds.dsBm.bmWidthBytes, section.GetPitch());
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 5; ++x) {
        const BYTE* p = PixelOf(section, x, y);
        EXPECT_EQ(p[0], x * 10 + 1) << x << "," << y;
        EXPECT_EQ(p[1], y * 10 + 2) << x << "," << y;
        EXPECT_EQ(p[2], 99) << x << "," << y;
        if (bpp == 32) {
          EXPECT_EQ(p[3], 7 * x + y) << x << "," << y;
        }
      }
    DeleteObject(hSource);
  }
}

TEST(DIBSectionLiteTest, PremultipliesOnlyThirtyTwoBitSections) {
  HBITMAP h32 = MakeSource(5, 3, 32);
  CDIBSectionLite section;
  ASSERT_TRUE(section.SetBitmap(h32));
  ASSERT_TRUE(section.PreMultiply());
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) {
      const unsigned a = 7 * x + y;
      const BYTE* p = PixelOf(section, x, y);
      EXPECT_EQ(p[0], (x * 10 + 1) * a / 255);
      EXPECT_EQ(p[2], 99 * a / 255);
      EXPECT_EQ(p[3], a);
    }
  DeleteObject(h32);

  HBITMAP h24 = MakeSource(5, 3, 24);
  ASSERT_TRUE(section.SetBitmap(h24));
  std::vector<BYTE> before(section.GetDIBits(), section.GetDIBits() + section.GetPitch() * 3);
  EXPECT_FALSE(section.PreMultiply());
  EXPECT_EQ(std::memcmp(before.data(), section.GetDIBits(), before.size()), 0);
  DeleteObject(h24);

  CDIBSectionLite empty;
  EXPECT_FALSE(empty.PreMultiply());
}

TEST(DIBSectionLiteTest, BitmapsThatCannotBeCopiedLeaveNoSection) {
  HBITMAP hGood = MakeSource(4, 4, 32);
  HBITMAP hMono = CreateBitmap(8, 8, 1, 1, nullptr);
  HBITMAP hSelected = MakeSource(4, 4, 32);
  HDC hDC = CreateCompatibleDC(nullptr);
  HGDIOBJ hOld = SelectObject(hDC, hSelected);
  HBRUSH hBrush = CreateSolidBrush(RGB(1, 2, 3));
  struct Case {
    const char* what;
    HBITMAP h;
  };
  const Case cases[] = {{"null", nullptr},
                        {"a brush", reinterpret_cast<HBITMAP>(hBrush)},
                        {"one bit per pixel", hMono},
                        {"selected into a DC", hSelected}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CDIBSectionLite section;
    ASSERT_TRUE(section.SetBitmap(hGood));
    const HBITMAP hPrevious = section.GetSafeHandle();
    EXPECT_FALSE(section.SetBitmap(c.h));
    EXPECT_EQ(section.GetSafeHandle(), nullptr);
    EXPECT_EQ(section.GetDIBits(), nullptr);
    EXPECT_EQ(section.GetWidth(), 0);
    // The section it held was freed, not leaked.
    EXPECT_EQ(GetObjectType(hPrevious), 0u);
  }
  SelectObject(hDC, hOld);
  DeleteDC(hDC);
  DeleteObject(hBrush);
  DeleteObject(hSelected);
  DeleteObject(hMono);
  DeleteObject(hGood);
}

}  // namespace
