// What the Button's two test programs share.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "controls/button/ZELButtonCtrl.h"

namespace zel::testing {

// A 24-bit BMP file of a strip of frames of w x h, frame i in colours[i].
inline std::string StripBmp(int w, int h, const std::vector<COLORREF>& colours) {
  const int width = w * static_cast<int>(colours.size());
  const int stride = (width * 3 + 3) & ~3;
  std::string pixels(static_cast<size_t>(stride) * h, '\0');
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < width; ++x) {
      const COLORREF c = colours[x / w];
      char* p = &pixels[static_cast<size_t>(y) * stride + x * 3];
      p[0] = static_cast<char>(GetBValue(c));
      p[1] = static_cast<char>(GetGValue(c));
      p[2] = static_cast<char>(GetRValue(c));
    }
  BITMAPINFOHEADER bih = {sizeof(bih), width, h, 1, 24, BI_RGB, static_cast<DWORD>(pixels.size())};
  BITMAPFILEHEADER bfh = {};
  bfh.bfType = 0x4D42;
  bfh.bfOffBits = sizeof(bfh) + sizeof(bih);
  bfh.bfSize = bfh.bfOffBits + static_cast<DWORD>(pixels.size());
  return std::string(reinterpret_cast<const char*>(&bfh), sizeof(bfh)) +
         std::string(reinterpret_cast<const char*>(&bih), sizeof(bih)) + pixels;
}

// Registers a window class of this module once (a second call fails quietly).
inline void RegisterClassOnce(LPCWSTR lpszName, WNDPROC pfnProc) {
  WNDCLASSW wc = {};
  wc.lpfnWndProc = pfnProc;
  wc.hInstance = ::GetModuleHandleW(nullptr);
  wc.lpszClassName = lpszName;
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  ::RegisterClassW(&wc);
}

// A Button of the style made in the test process inside the host window,
// filling it and shown; null (the object released) when the window fails.
inline CZELButtonCtrl* MakeButton(HWND hHost, LPCWSTR lpszStyle) {
  RECT rc = {};
  ::GetClientRect(hHost, &rc);
  auto* p = new CZELButtonCtrl;
  p->SetStyle(lpszStyle);
  if (!p->CreateControlWindow(hHost, CRect(rc))) {
    p->ExternalRelease();
    return nullptr;
  }
  ::ShowWindow(p->GetSafeHwnd(), SW_SHOWNA);
  return p;
}

}  // namespace zel::testing
