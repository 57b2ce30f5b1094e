// Picture files the host names for the icon registry, mutated from small
// valid PNGs (with and without alpha, a BMP): registering, drawing in both
// looks and hit testing must never crash or hang, and a picture is
// registered only with its file.
#include <gtest/gtest.h>

#include <string>

#include "SketchTestObjects.h"
#include "controls/sketch/ZELSketchIcon.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/Fuzz.h"
#include "zel/testing/TempDir.h"

// The static initialiser registers the environment before main runs, so it is set up before the
// first test. Google Test takes ownership and deletes it, so nothing here may.
static ::testing::Environment* const g_gdiplus =
    ::testing::AddGlobalTestEnvironment(new sketch_test::GdiplusEnvironment);

namespace {

// Saves the picture into a memory stream and copies the result out. The TRUE passed at creation
// ties the memory block to the stream, so Release frees it and the copy must be made first.
zel::testing::Bytes Encode(Gdiplus::Bitmap& bitmap, const wchar_t* mime) {
  const CLSID clsid = sketch_test::EncoderClsid(mime);
  IStream* pStream = nullptr;
  ::CreateStreamOnHGlobal(nullptr, TRUE, &pStream);
  bitmap.Save(pStream, &clsid, nullptr);
  HGLOBAL hGlobal = nullptr;
  ::GetHGlobalFromStream(pStream, &hGlobal);
  // The length comes from the stream because the memory block can be larger than what was written.
  // STATFLAG_NONAME avoids a name string that would have to be freed.
  STATSTG stat = {};
  pStream->Stat(&stat, STATFLAG_NONAME);
  const auto* p = static_cast<const BYTE*>(::GlobalLock(hGlobal));
  zel::testing::Bytes bytes(p, p + stat.cbSize.QuadPart);
  ::GlobalUnlock(hGlobal);
  pStream->Release();
  return bytes;
}

// Alpha is the first colour argument, so it grows with x: a 6 pixel wide ARGB picture runs from 0
// to 200. The 24 bit formats drop it.
zel::testing::Bytes Picture(int w, int h, Gdiplus::PixelFormat format, const wchar_t* mime) {
  Gdiplus::Bitmap bitmap(w, h, format);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      bitmap.SetPixel(x, y,
                      Gdiplus::Color(static_cast<BYTE>(x * 40), 200, 0, static_cast<BYTE>(y)));
  return Encode(bitmap, mime);
}

TEST(SketchIconRobustness, MutatedPictureFiles) {
  const std::vector<zel::testing::Bytes> samples = {
      Picture(6, 4, PixelFormat32bppARGB, L"image/png"),
      Picture(3, 3, PixelFormat24bppRGB, L"image/png"),
      Picture(4, 2, PixelFormat24bppRGB, L"image/bmp"),
  };
  for (const auto& s : samples) ASSERT_GT(s.size(), 20u);
  zel::testing::TempDir dir;
  const std::wstring path = dir / L"icon.img";
  zel::testing::DibTarget target(64, 64);
  zel::testing::FuzzOptions options;
  options.count = 4000;  // each input is a file and a decoder run
  zel::testing::FuzzBytes(
      samples,
      [&](const zel::testing::Bytes& bytes) -> std::string {
        dir.Write(L"icon.img", std::string(bytes.begin(), bytes.end()));
        CZELSketchIcon::RegisterIcon(L"Fuzzed", path.c_str(), L"d");
        std::string failure;
        // The name is looked up in other cases than it was registered in, so lookup has to ignore
        // case for this block to run. A null image is accepted, since a mutated file may not
        // decode.
        if (Gdiplus::Bitmap* pImage = CZELSketchIcon::GetIconImage(L"fuzzed")) {
          if (CZELSketchIcon::GetIconFile(L"FUZZED") != CString(path.c_str()))
            failure = "registered without its file";
          Gdiplus::Graphics g(target.dc());
          CZELSketchIcon icon;
          icon.m_fX = 32;
          icon.m_fY = 32;
          icon.m_strIconName = L"Fuzzed";
          for (BOOL bHot : {FALSE, TRUE}) {
            icon.SetHot(bHot);
            icon.Draw(&g);
            for (float x = 20; x < 44; x += 1.5f) icon.HitTest(x, 32);
          }
          if (pImage->GetWidth() == 0 && icon.m_rcImage.Width != 0) failure = "size mismatch";
        }
        // Empties the registry so the next input cannot find this one's picture. pImage must not
        // be used after this.
        CZELSketchIcon::DeleteAllIcons();
        return failure;
      },
      zel::testing::FromEnvironment(options));
}

}  // namespace
