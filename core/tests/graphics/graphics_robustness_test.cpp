// The graphics' readers of outside input over mutated input: colour, fill and
// font specifications, image references and the images themselves.
#include <gtest/gtest.h>
#include <windows.h>

// FreeImage's header needs the system's types first.
#include <FreeImage.h>

#include <string>
#include <vector>

#include "core/graphics/ColorFill.h"
#include "core/graphics/ColorString.h"
#include "core/graphics/ZELFont.h"
#include "core/graphics/ZELImage.h"
#include "zel/testing/ArchiveBytes.h"
#include "zel/testing/Fuzz.h"
#include "zel/testing/TempDir.h"

using zel::testing::Bytes;
using zel::testing::FuzzBytes;
using zel::testing::FuzzOptions;
using zel::testing::FuzzText;
using zel::testing::GuardedBuffer;

namespace {

std::string Fail(const char* what) { return what; }

FuzzOptions ColourGrammar() {
  FuzzOptions options;
  options.grammar.brackets = L"(){}";
  options.grammar.delimiters = L", =%+-";
  options.grammar.words = {L"RGB",         L"HSL",    L"L+=",      L"S-=",
                           L" C",          L" G",     L"Auto",     L"None",
                           L"Transparent", L"3DFace", L"Vertical", L"Horizontal",
                           L"Gradient",    L"Border", L"Margin",   L"Rounded"};
  return options;
}

bool SameColour(const CColorString& a, const CColorString& b) {
  return a.GetText() == b.GetText() && a.GetStoredColor() == b.GetStoredColor() &&
         a.GetFlags() == b.GetFlags() && a.GetModifiers() == b.GetModifiers() &&
         a.GetLightnessAmount() == b.GetLightnessAmount() &&
         a.GetSaturationAmount() == b.GetSaturationAmount();
}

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

TEST(GraphicsRobustness, ColourSpecifications) {
  GuardedBuffer buffer;
  FuzzText(
      {L"Red L+=20", L"RGB{255, 128, 0}", L"HSL(120, 50, 25) S-=10 C G", L"3DFace", L"16711680",
       L"Transparent", L"None"},
      [&](const std::wstring& text) {
        CColorString colour(RGB(1, 2, 3), FALSE, TRUE);
        colour.Parse(buffer.PlaceText(text));
        colour.GetColor();
        // The normalised text reads back as the same colour (one or two
        // arguments keep the colour and leave no text).
        if (colour.GetText().IsEmpty()) return std::string();
        CColorString again(RGB(1, 2, 3), FALSE, TRUE);
        again.Parse(colour.GetText());
        if (!SameColour(colour, again)) return Fail("the normalised text reads differently");
        CColorString loaded(RGB(1, 2, 3), FALSE, TRUE);
        zel::testing::LoadArchive(
            zel::testing::ArchiveBytes([&](CArchive& ar) { colour.Serialize(ar); }),
            [&](CArchive& ar) { loaded.Serialize(ar); });
        if (loaded != colour) return Fail("the stored colour loads differently");
        return std::string();
      },
      ColourGrammar());
}

TEST(GraphicsRobustness, FillSpecifications) {
  GuardedBuffer buffer;
  FuzzText(
      {L"Vertical(Gradient(3DFace, White, 30%), Border(3DShadow, 3DHilight))",
       L"Horizontal(Gradient(White, Black, 30%), Margin(2), Rounded(4))",
       L"Gradient(Red L+=10, RGB{1,2,3}, 5), Gradient(Blue), Border(N, , Red, )", L"Auto"},
      [&](const std::wstring& text) {
        CColorFill fill(L"Red");
        fill.ParseText(buffer.PlaceText(text));
        fill.GetDarkestColor();
        // "Auto" of an unreadable single colour paints black until it is
        // stored; loaded, it is the default.
        if (fill.GetText() == L"Auto") return std::string();
        CColorFill loaded(L"Red");
        zel::testing::LoadArchive(
            zel::testing::ArchiveBytes([&](CArchive& ar) { fill.Serialize(ar); }),
            [&](CArchive& ar) { loaded.Serialize(ar); });
        if (loaded != fill) return Fail("the stored fill loads differently");
        return std::string();
      },
      ColourGrammar());
}

TEST(GraphicsRobustness, FontSpecifications) {
  const WCHAR svm = 0xFC;
  const std::wstring d(1, svm);
  LOGFONT base = {};
  base.lfHeight = -11;
  base.lfWeight = FW_NORMAL;
  wcscpy(base.lfFaceName, L"Tahoma");
  FuzzOptions options;
  options.grammar.delimiters = d + L" ";
  FuzzText(
      {L"Arial" + d + L"10" + d + L"700" + d + L"1" + d + L"0" + d + L"0" + d + L"1" + d + L"34" +
           d + L"0" + d + L"4" + d + L"16" + d + L"5",
       L"Tahoma" + d + L"-13", d + d + L"400"},
      [&](const std::wstring& text) {
        CZELFont font;
        font.CreateFontIndirect(&base);
        font.FromString(text.c_str(), svm);
        // The font's specification reads back as the same font.
        const CString spec = font.ToString(svm);
        CZELFont again;
        again.CreateFontIndirect(&base);
        again.FromString(spec, svm);
        if (again.ToString(svm) != spec) return Fail("the written specification reads differently");
        return std::string();
      },
      options);
}

TEST(GraphicsRobustness, Images) {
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

TEST(GraphicsRobustness, ImageReferences) {
  zel::testing::TempDir dir;
  CZELImage keepsFreeImageUp;
  const Bytes png = Encode(FIF_PNG, 24);
  dir.Write(L"a.png", std::string(png.begin(), png.end()));
  wchar_t self[MAX_PATH];
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  FuzzOptions options;
  // Every reference costs about a millisecond of file-system calls under
  // Wine: fewer inputs here, more in runs by hand (ZEL_FUZZ_COUNT).
  options.count = 10000;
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
