// Cost of a cached theme picture drawn in nine parts against one plain
// AlphaBlend of the same size. Not a test: run by hand
// (tools/wine-run --prefix P build/i686/bin/xtp_common_resource_image_bench.exe).
// A 30 x 30 state of a three-state picture goes into 200 x 30 with 3-pixel
// margins; the nine-part draw should cost at most twice the blend.
#include <windows.h>

#include <stdio.h>

#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/common/XTPResourceImage.h"
#include "xtp/common/XTPResourceImages.h"
#include "zel/testing/Bench.h"

namespace {

HBITMAP Dib(int cx, int cy, DWORD** ppBits) {
  BITMAPINFO bmi = {};
  bmi.bmiHeader = {sizeof(BITMAPINFOHEADER), cx, cy, 1, 32, BI_RGB};
  return ::CreateDIBSection(nullptr, &bmi, DIB_RGB_COLORS, reinterpret_cast<void**>(ppBits), nullptr, 0);
}

}  // namespace

int wmain() {
  constexpr int kDraws = 20000;
  CXTPResourceImages images;
  CXTPResourceImage image(&images);
  DWORD* pSrc = nullptr;
  HBITMAP hSrc = Dib(30, 90, &pSrc);
  for (int i = 0; i < 30 * 90; ++i) pSrc[i] = 0xFF000000u | (i * 2654435761u >> 8);
  image.SetBitmap(hSrc, TRUE);  // consumed
  image.PreMultiply();

  DWORD* pDest = nullptr;
  HBITMAP hDest = Dib(200, 30, &pDest);
  HDC hdc = ::CreateCompatibleDC(nullptr);
  ::SelectObject(hdc, hDest);
  CDC* pDC = CDC::FromHandle(hdc);
  const CRect src = image.GetStateSourceRect(1, 3);

  double nine = zel::testing::BestOpsPerSecond(5, kDraws, [&] {
    for (int i = 0; i < kDraws; ++i) image.DrawImage(pDC, CRect(0, 0, 200, 30), src, CRect(3, 3, 3, 3));
  });

  DWORD* pPlain = nullptr;
  HBITMAP hPlain = Dib(30, 90, &pPlain);
  HDC hdcSrc = ::CreateCompatibleDC(nullptr);
  ::SelectObject(hdcSrc, hPlain);
  auto pfnAlphaBlend = XTPDrawHelpers()->m_pfnAlphaBlend;
  BLENDFUNCTION bf = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  double plain = zel::testing::BestOpsPerSecond(5, kDraws, [&] {
    for (int i = 0; i < kDraws; ++i) pfnAlphaBlend(hdc, 0, 0, 200, 30, hdcSrc, 0, 30, 30, 30, bf);
  });

  printf("nine-part DrawImage: %.0f draws/s\none AlphaBlend:       %.0f draws/s\nratio: %.2f\n", nine, plain,
         plain / nine);
  ::DeleteDC(hdcSrc);
  ::DeleteObject(hPlain);
  ::DeleteDC(hdc);
  ::DeleteObject(hDest);
  return 0;
}
