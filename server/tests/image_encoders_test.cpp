// The image encoder lookup by MIME type.
#include <gtest/gtest.h>
#include <windows.h>

#include <gdiplus.h>

#include "server/ZELImageEncoders.h"

// Starts GDI+, looks encoder CLSIDs up by MIME type and shuts GDI+ down again. A hit returns true
// and fills the CLSID.
TEST(ImageEncoders, FindsTheBmpEncoderAndNoneForAnUnknownType) {
  Gdiplus::GdiplusStartupInput input;
  ULONG_PTR token = 0;
  ASSERT_EQ(Gdiplus::GdiplusStartup(&token, &input, nullptr), Gdiplus::Ok);
  CLSID bmp = {}, png = {}, none = {};
  EXPECT_TRUE(ZELFindImageEncoder(L"image/bmp", bmp));
  EXPECT_TRUE(ZELFindImageEncoder(L"image/png", png));
  EXPECT_FALSE(IsEqualCLSID(bmp, CLSID{}));
  EXPECT_FALSE(IsEqualCLSID(bmp, png));
  EXPECT_FALSE(ZELFindImageEncoder(L"image/x-none", none));
  EXPECT_FALSE(ZELFindImageEncoder(L"IMAGE/BMP", none)) << "the MIME type as written";
  EXPECT_FALSE(ZELFindImageEncoder(nullptr, none));
  // The same CLSID went through all three refused lookups, so zero here means none of them left a
  // value.
  EXPECT_TRUE(IsEqualCLSID(none, CLSID{}));
  Gdiplus::GdiplusShutdown(token);
}
