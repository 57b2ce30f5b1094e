// Cost of the image manager's drawing and lookup.
// Not a test: run by hand
// (tools/wine-run --prefix P build/i686/bin/xtp_common_image_manager_bench.exe).
//  - draw: 1 000 16 x 16 alpha icons packed into one strip, drawn through
//    CXTPImageManagerIcon::Draw, against ImageList_Draw of the same
//    pictures from a 32-bit image list (the ratio should stay within 1.5);
//  - lookup: GetImage per call with 10^2, 10^3 and 10^4 command ids. The
//    icon-set map keeps 127 buckets, so chains grow above about 10^3 ids;
//    recorded, no target.
#include <windows.h>
#include <commctrl.h>

#include <stdio.h>

#include <vector>

#include "xtp/common/XTPImageManager.h"
#include "zel/testing/Bench.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/TestImages.h"

namespace {

using zel::testing::Bgra;
using zel::testing::BestSeconds;
using zel::testing::g_sink;

constexpr int kIcons = 1000;

HBITMAP AlphaPicture(int i) {
  zel::testing::Dib32 dib(16, 16);
  dib.Fill([i](int x, int y) {
    return Bgra{static_cast<BYTE>(i), static_cast<BYTE>(x * 16), static_cast<BYTE>(y * 16),
                static_cast<BYTE>((x + y) * 8)};
  });
  return dib.Release();
}

void Draw() {
  CXTPImageManager manager;
  HIMAGELIST list = ImageList_Create(16, 16, ILC_COLOR32, 0, kIcons);
  for (int i = 0; i < kIcons; ++i) {
    HBITMAP hbm = AlphaPicture(i);
    manager.SetIcon(CXTPImageManagerImageHandle(hbm), static_cast<UINT>(i + 1), 0, CSize(16, 16));
    ImageList_Add(list, hbm, nullptr);
    DeleteObject(hbm);
  }
  std::vector<CXTPImageManagerIcon*> icons;
  for (int i = 0; i < kIcons; ++i) icons.push_back(manager.GetImage(static_cast<UINT>(i + 1), 16));
  zel::testing::DibTarget target(640, 400);
  CDC* pDC = CDC::FromHandle(target.dc());
  const double manager_s = BestSeconds(5, [&] {
    for (int i = 0; i < kIcons; ++i) icons[i]->Draw(pDC, CPoint((i % 40) * 16, (i / 40) * 16));
  });
  const double list_s = BestSeconds(5, [&] {
    for (int i = 0; i < kIcons; ++i)
      ImageList_Draw(list, i, target.dc(), (i % 40) * 16, (i / 40) * 16, ILD_TRANSPARENT);
  });
  g_sink = g_sink + target.Pixel(5, 5);
  printf("draw %d alpha icons: manager %.3f ms, image list %.3f ms, ratio %.2f\n", kIcons,
         manager_s * 1e3, list_s * 1e3, manager_s / list_s);
  ImageList_Destroy(list);
}

void Lookup() {
  HICON icon = zel::testing::MakeIcon(16, 16, [](int, int) { return Bgra{0, 0, 200, 255}; });
  for (int count : {100, 1000, 10000}) {
    CXTPImageManager manager;
    for (int i = 0; i < count; ++i)
      manager.SetIcon(CXTPImageManagerImageHandle(icon, TRUE), static_cast<UINT>(i * 3 + 1), 0,
                      CSize(16, 16));
    const int calls = 100000;
    const double s = BestSeconds(3, [&] {
      for (int i = 0; i < calls; ++i)
        g_sink = g_sink + (manager.GetImage(static_cast<UINT>((i % count) * 3 + 1), 16) != nullptr);
    });
    printf("GetImage with %5d ids: %.1f ns per lookup\n", count, s / calls * 1e9);
  }
  DestroyIcon(icon);
}

}  // namespace

int main() {
  Draw();
  Lookup();
  return 0;
}
