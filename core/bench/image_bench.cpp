// Image drawing and effects: each effect drawn from a 1000 x 1000 frame into
// a 1000 x 1000 32-bit DIB, next to a plain StretchDIBits of the same bits;
// and load + first draw of a 4000 x 3000 JPEG and PNG (made here), next to
// FreeImage's decode alone and decode + StretchDIBits of the decoded bits.
// Not a test: run by hand (tools/wine-run --prefix P build/bin/core_image_bench.exe).
// "x" columns are our time over the baseline's (how many times slower).
#include <windows.h>

#include <FreeImage.h>
#include <stdio.h>

#include "core/graphics/ZELImage.h"
#include "core/graphics/ZELImageFrame.h"
#include "zel/testing/Bench.h"

namespace {

// Best of `runs` runs of one call, in milliseconds (the inverse of the best rate).
template <typename F>
double BestMs(int runs, F&& body) {
  return 1000.0 / zel::testing::BestOpsPerSecond(runs, 1.0, body);
}

class BenchImage : public CZELImage {
 public:
  void Adopt(FIBITMAP* bitmap) {
    Clear();
    m_pBitmap = bitmap;
    RecalcFrameWidth();
  }
};

class Target {
 public:
  Target(int w, int h) : m_w(w), m_h(h) {
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
    bi.bmiHeader.biWidth = w;
    bi.bmiHeader.biHeight = -h;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    m_dc = CreateCompatibleDC(nullptr);
    m_bmp = CreateDIBSection(m_dc, &bi, DIB_RGB_COLORS, &m_bits, nullptr, 0);
    m_old = SelectObject(m_dc, m_bmp);
    m_cdc.Attach(m_dc);
  }
  ~Target() {
    m_cdc.Detach();
    SelectObject(m_dc, m_old);
    DeleteObject(m_bmp);
    DeleteDC(m_dc);
  }
  HDC dc() const { return m_dc; }
  CDC* cdc() { return &m_cdc; }
  CRect rect() const { return CRect(0, 0, m_w, m_h); }

 private:
  int m_w, m_h;
  HDC m_dc;
  HBITMAP m_bmp;
  HGDIOBJ m_old;
  void* m_bits = nullptr;
  CDC m_cdc;
};

void PlainStretch(HDC hdc, FIBITMAP* bmp, int w, int h) {
  StretchDIBits(hdc, 0, 0, w, h, 0, 0, FreeImage_GetWidth(bmp), FreeImage_GetHeight(bmp), FreeImage_GetBits(bmp),
                FreeImage_GetInfo(bmp), DIB_RGB_COLORS, SRCCOPY);
}

FIBITMAP* Pattern(int w, int h, int bpp) {
  FIBITMAP* bmp = FreeImage_Allocate(w, h, bpp);
  const int bytes = bpp / 8;
  for (int y = 0; y < h; ++y) {
    BYTE* p = FreeImage_GetScanLine(bmp, y);
    for (int x = 0; x < w; ++x, p += bytes) {
      p[0] = static_cast<BYTE>(x * 255 / w);
      p[1] = static_cast<BYTE>(y * 255 / h);
      p[2] = static_cast<BYTE>((x ^ y) & 0xFF);
      if (bytes == 4) p[3] = static_cast<BYTE>((x + y) & 0xFF);
    }
  }
  return bmp;
}

}  // namespace

int main() {
  BenchImage image;  // starts FreeImage
  constexpr int kSide = 1000;
  Target target(kSide, kSide);
  FIBITMAP* pixels = Pattern(kSide, kSide, 32);
  image.Adopt(FreeImage_Clone(pixels));

  const double plain = BestMs(10, [&] { PlainStretch(target.dc(), pixels, kSide, kSide); });
  printf("1000 x 1000 frame into a 1000 x 1000 DIB (best of 10)\n");
  printf("%-28s %10s %8s\n", "operation", "ms", "x plain");
  printf("%-28s %10.2f %8.2f\n", "StretchDIBits (baseline)", plain, 1.0);
  const CRect rc = target.rect();
  CDC* dc = target.cdc();
  struct Row {
    const char* name;
    void (*draw)(CZELImage&, CDC*, const CRect&);
  } rows[] = {
      {"Draw (AlphaBlend)", [](CZELImage& i, CDC* d, const CRect& r) { i.Draw(0, d, r); }},
      {"DrawGrayscale", [](CZELImage& i, CDC* d, const CRect& r) { i.DrawGrayscale(0, d, r); }},
      {"DrawSaturate", [](CZELImage& i, CDC* d, const CRect& r) { i.DrawSaturate(0, d, r); }},
      {"DrawWatermark", [](CZELImage& i, CDC* d, const CRect& r) { i.DrawWatermark(0, d, r); }},
      {"DrawTextcolor", [](CZELImage& i, CDC* d, const CRect& r) { i.DrawTextcolor(0, d, RGB(0, 0, 128), r); }},
      {"DrawLevitate", [](CZELImage& i, CDC* d, const CRect& r) { i.DrawLevitate(0, d, RGB(128, 128, 128), r, 2, 2); }},
      {"DrawDisabled mode 0", [](CZELImage& i, CDC* d, const CRect& r) { i.DrawDisabled(0, d, 0, 0, r); }},
      {"DrawDisabled mode 2", [](CZELImage& i, CDC* d, const CRect& r) { i.DrawDisabled(0, d, 2, RGB(0, 0, 255), r); }},
      {"DrawGrayscale 2x (rescaled)", [](CZELImage& i, CDC* d, const CRect&) { i.DrawGrayscale(0, d, CRect(0, 0, 2000, 2000)); }},
  };
  for (const Row& row : rows) {
    row.draw(image, dc, rc);  // first use makes the frame and its caches
    const double ms = BestMs(10, [&] { row.draw(image, dc, rc); });
    printf("%-28s %10.2f %8.2f\n", row.name, ms, ms / plain);
  }
  FreeImage_Unload(pixels);

  // 4000 x 3000 files, drawn into a 1000 x 750 DIB.
  wchar_t dir[MAX_PATH];
  GetTempPathW(MAX_PATH, dir);
  const CString jpeg = CString(dir) + L"zel_image_bench.jpg";
  const CString png = CString(dir) + L"zel_image_bench.png";
  FIBITMAP* big = Pattern(4000, 3000, 24);
  FreeImage_SaveU(FIF_JPEG, big, jpeg, JPEG_QUALITYGOOD);
  FreeImage_SaveU(FIF_PNG, big, png, PNG_Z_DEFAULT_COMPRESSION);
  FreeImage_Unload(big);
  Target small(1000, 750);
  printf("\n4000 x 3000 file loaded and drawn into 1000 x 750 (best of 3)\n");
  printf("%-6s %12s %14s %14s %9s %9s\n", "file", "decode ms", "+Stretch ms", "CZELImage ms", "x decode",
         "x +Stretch");
  for (const CString* path : {&jpeg, &png}) {
    const FREE_IMAGE_FORMAT fif = FreeImage_GetFileTypeU(*path);
    const double decode = BestMs(3, [&] { FreeImage_Unload(FreeImage_LoadU(fif, *path)); });
    const double stretch = BestMs(3, [&] {
      FIBITMAP* b = FreeImage_LoadU(fif, *path);
      SetStretchBltMode(small.dc(), COLORONCOLOR);
      PlainStretch(small.dc(), b, 1000, 750);
      FreeImage_Unload(b);
    });
    const double ours = BestMs(3, [&] {
      BenchImage img;
      img.LoadFile(*path);
      img.Draw(0, small.cdc(), small.rect());
    });
    printf("%-6s %12.1f %14.1f %14.1f %9.2f %9.2f\n", path == &jpeg ? "JPEG" : "PNG", decode, stretch, ours,
           ours / decode, ours / stretch);
  }
  DeleteFileW(jpeg);
  DeleteFileW(png);
  return 0;
}
