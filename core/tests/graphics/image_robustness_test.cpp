// Images and image references over mutated input: a picture loads whole or
// not at all, and a reference loads only as itself.
#include <gtest/gtest.h>
#include <windows.h>

// FreeImage's header needs the system's types first.
#include <FreeImage.h>

#include <string>
#include <vector>

#include "core/graphics/ZELImage.h"
#include "zel/testing/Fuzz.h"
#include "zel/testing/TempDir.h"

using zel::testing::Bytes;
using zel::testing::FuzzBytes;
using zel::testing::FuzzOptions;
using zel::testing::FuzzText;
using zel::testing::GuardedBuffer;

namespace {

std::string Fail(const char* what) { return what; }

Bytes Encode(FREE_IMAGE_FORMAT format, int bpp) {
  FIBITMAP* dib = FreeImage_Allocate(5, 3, bpp);
  for (int x = 0; x < 5; ++x)
    for (int y = 0; y < 3; ++y) {
      RGBQUAD c = {BYTE(x * 50), BYTE(y * 80), 200, 255};
      if (bpp <= 8) {
        BYTE index = BYTE(x + y);
        FreeImage_SetPixelIndex(dib, x, y, &index);
      } else {
        FreeImage_SetPixelColor(dib, x, y, &c);
      }
    }
  FIMEMORY* mem = FreeImage_OpenMemory();
  FreeImage_SaveToMemory(format, dib, mem, 0);
  BYTE* data = nullptr;
  DWORD size = 0;
  FreeImage_AcquireMemory(mem, &data, &size);
  Bytes bytes(data, data + size);
  FreeImage_CloseMemory(mem);
  FreeImage_Unload(dib);
  return bytes;
}

}  // namespace

TEST(ImageRobustness, Images) {
  GuardedBuffer buffer;
  CZELImage keepsFreeImageUp;
  std::vector<Bytes> samples = {Encode(FIF_PNG, 32), Encode(FIF_BMP, 24), Encode(FIF_JPEG, 24)};
  // FreeImage's GIF and TIFF readers cost 20 and 4 ms a picture even when
  // sound: they join runs by hand (ZEL_FUZZ_SLOW_IMAGES set).
  if (GetEnvironmentVariableA("ZEL_FUZZ_SLOW_IMAGES", nullptr, 0) > 0) {
    samples.push_back(Encode(FIF_GIF, 8));
    samples.push_back(Encode(FIF_TIFF, 24));
  }
  for (size_t i = 0; i < samples.size(); ++i) ASSERT_GT(samples[i].size(), 8u) << i;
  FuzzBytes(samples, [&](const Bytes& bytes) {
    CZELImage image;
    const BYTE* data = buffer.Place(bytes);
    if (image.LoadFromMemory(data, static_cast<DWORD>(bytes.size()))) {
      image.SetFrameCount(2);
      image.GetFrame(1);
      image.DetectTransparentColor();
      if (image.GetFrameWidth() < 0 || image.GetHeight() < 0) return Fail("a negative size");
    } else if (!image.IsEmpty()) {
      return Fail("a failed load left a picture");
    }
    return std::string();
  });
}

TEST(ImageRobustness, ImageReferences) {
  zel::testing::TempDir dir;
  CZELImage keepsFreeImageUp;
  const Bytes png = Encode(FIF_PNG, 24);
  dir.Write(L"a.png", std::string(png.begin(), png.end()));
  wchar_t self[MAX_PATH];
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  FuzzOptions options;
  // Every reference costs about a millisecond of file-system calls under
  // Wine: fewer inputs here, more in runs by hand (ZEL_FUZZ_COUNT).
  options.count = 5000;
  options.grammar.delimiters = L"#\\/.:";
  options.grammar.brackets = L"";
  FuzzText(
      {dir / L"a.png", dir / L"a.png#1", std::wstring(self) + L"#1"},
      [&](const std::wstring& text) {
        CZELImage image;
        if (image.Load(text.c_str()) && image.GetSource() != text.c_str())
          return Fail("a loaded image has another source");
        return std::string();
      },
      options);
}
