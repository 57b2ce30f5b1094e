// The Picture's paint of a 4000 x 3000 image into an 800 x 600 control in
// the Stretch, Thumbnail and Pan (zoom 2) layouts, next to the same frame
// drawn by GDI+ with high-quality bilinear resampling (and, for Clip, next to
// StretchDIBits of its bits).
// Not a test: run by hand (tools/wine-run --prefix P build/bin/picture_paint_bench.exe).
// "x" is our time over the baseline's (how many times slower).
#include <windows.h>

#include <FreeImage.h>
#include <gdiplus.h>
#include <ole2.h>

#include <string>

#include "controls/picture/ZELPictureCtrl.h"
#include "core/graphics/ZELImageFrame.h"
#include "zel/testing/Bench.h"
#include "zel/testing/DibDC.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/GdiplusSession.h"

// The bench reads the picture's frame directly.
struct CZELPictureCtrlTestAccess {
  static CZELImage& Image(CZELPictureCtrl* p) { return p->m_image; }
};

namespace {

constexpr int kW = 800, kH = 600;

std::wstring WriteImage() {
  FIBITMAP* bmp = FreeImage_Allocate(4000, 3000, 24);
  for (int y = 0; y < 3000; ++y) {
    BYTE* p = FreeImage_GetScanLine(bmp, y);
    for (int x = 0; x < 4000; ++x, p += 3) {
      p[0] = static_cast<BYTE>(x * 255 / 4000);
      p[1] = static_cast<BYTE>(y * 255 / 3000);
      p[2] = static_cast<BYTE>((x ^ y) & 0xFF);
    }
  }
  wchar_t dir[MAX_PATH];
  GetTempPathW(MAX_PATH, dir);
  const std::wstring path = std::wstring(dir) + L"zel-picture-bench.bmp";
  FreeImage_SaveU(FIF_BMP, bmp, path.c_str(), 0);
  FreeImage_Unload(bmp);
  return path;
}

// The baseline: the frame's 32-bit pixels drawn by GDI+ into the rectangle.
void GdiPlusFrame(HDC dc, FIBITMAP* pixels, const Gdiplus::Rect& rc) {
  const int w = FreeImage_GetWidth(pixels), h = FreeImage_GetHeight(pixels);
  const int pitch = FreeImage_GetPitch(pixels);
  Gdiplus::Bitmap bitmap(w, h, -pitch, PixelFormat32bppARGB, FreeImage_GetScanLine(pixels, h - 1));
  Gdiplus::Graphics g(dc);
  g.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBilinear);
  g.DrawImage(&bitmap, rc);
}

}  // namespace

int main() {
  using zel::testing::BestSeconds;
  OleInitialize(nullptr);
  zel::testing::GdiplusSession gdiplus;
  HWND form = CreateWindowExW(0, L"STATIC", L"bench", WS_POPUP | WS_CLIPCHILDREN, 0, 0, kW + 50,
                              kH + 50, nullptr, nullptr, nullptr, nullptr);
  {
    zel::testing::DibTarget target(kW, kH);
    zel::testing::DibDC cdc(target);
    const CRect bounds(0, 0, kW, kH);

    auto* picture = new CZELPictureCtrl;
    picture->CreateControlWindow(form, bounds);
    const std::wstring path = WriteImage();
    picture->SetImage(path.c_str());
    picture->SetTransparentColor(L"None");
    picture->SetBackgroundColor(L"None");
    picture->DrawControl(&cdc, bounds, bounds);  // cuts and caches the frame
    FIBITMAP* pixels = CZELPictureCtrlTestAccess::Image(picture).GetFrames().GetAt(0)->GetPixels();

    const int runs = 5;
    struct Layout {
      const char* name;
      const wchar_t* layout;
      double zoom;
      Gdiplus::Rect rc;
    };
    const Layout layouts[] = {{"Picture Stretch 4000x3000", L"Stretch", 1.0, {0, 0, kW, kH}},
                              {"Picture Thumbnail 4000x3000", L"Thumbnail", 1.0, {0, 0, kW, kH}},
                              {"Picture Pan zoom 2", L"Pan", 2.0, {0, 0, 8000, 6000}}};
    for (const Layout& l : layouts) {
      picture->SetLayout(l.layout);
      picture->SetZoom(l.zoom);
      const double ours = BestSeconds(runs, [&] { picture->DrawControl(&cdc, bounds, bounds); });
      const double base = BestSeconds(runs, [&] { GdiPlusFrame(target.dc(), pixels, l.rc); });
      zel::testing::PrintTimes(l.name, ours, base);
    }
    picture->SetLayout(L"Clip");
    FIBITMAP* source = CZELPictureCtrlTestAccess::Image(picture).GetBitmap();
    const double ours = BestSeconds(runs, [&] { picture->DrawControl(&cdc, bounds, bounds); });
    const double base = BestSeconds(runs, [&] {
      StretchDIBits(target.dc(), 0, 0, 4000, 3000, 0, 0, 4000, 3000, FreeImage_GetBits(source),
                    FreeImage_GetInfo(source), DIB_RGB_COLORS, SRCCOPY);
    });
    zel::testing::PrintTimes("Picture Clip (StretchDIBits)", ours, base);

    picture->DestroyWindow();
    picture->ExternalRelease();
    DeleteFileW(path.c_str());
  }
  DestroyWindow(form);
  OleUninitialize();
  return 0;
}
