// GDI+ for the tests of one program, and a minimal drawing object.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "controls/sketch/ZELSketchObject.h"

namespace sketch_test {

// Started once per program, as the library's application object does.
class GdiplusEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    Gdiplus::GdiplusStartupInput input;
    ASSERT_EQ(Gdiplus::GdiplusStartup(&m_token, &input, nullptr), Gdiplus::Ok);
  }
  void TearDown() override { Gdiplus::GdiplusShutdown(m_token); }

 private:
  ULONG_PTR m_token = 0;
};

// The class id of GDI+'s encoder for a MIME type ("image/png"); all zero
// when there is none.
inline CLSID EncoderClsid(const wchar_t* mime) {
  UINT n = 0, size = 0;
  Gdiplus::GetImageEncodersSize(&n, &size);
  std::string buffer(size, '\0');
  auto* codecs = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
  Gdiplus::GetImageEncoders(n, size, codecs);
  for (UINT i = 0; i < n; ++i)
    if (std::wstring(codecs[i].MimeType) == mime) return codecs[i].Clsid;
  return CLSID{};
}

}  // namespace sketch_test
