// What the theme tests share: the themes' creators registered before any
// test runs, as the module's start-up does, and a one-colour icon.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include "xtp/themes/XTPThemeCreators.h"

class ThemeCreatorsRegistration : public ::testing::Environment {
 public:
  void SetUp() override { XTPRegisterThemeCreators(); }
};
inline ::testing::Environment* const g_themeCreatorsRegistration =
    ::testing::AddGlobalTestEnvironment(new ThemeCreatorsRegistration);

// A 16 x 16 icon: a tile of one colour at (2, 2, 14, 14), transparent around
// it. The caller destroys it.
inline HICON MakeTileIcon(COLORREF clr) {
  HDC hScreen = ::GetDC(nullptr);
  HBITMAP hColor = ::CreateCompatibleBitmap(hScreen, 16, 16);
  HBITMAP hMask = ::CreateBitmap(16, 16, 1, 1, nullptr);
  HDC hDC = ::CreateCompatibleDC(hScreen);
  HGDIOBJ hOld = ::SelectObject(hDC, hColor);
  RECT rcAll = {0, 0, 16, 16}, rcTile = {2, 2, 14, 14};
  ::FillRect(hDC, &rcAll, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
  HBRUSH hBrush = ::CreateSolidBrush(clr);
  ::FillRect(hDC, &rcTile, hBrush);
  ::DeleteObject(hBrush);
  ::SelectObject(hDC, hMask);
  ::FillRect(hDC, &rcAll, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
  ::FillRect(hDC, &rcTile, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
  ::SelectObject(hDC, hOld);
  ::DeleteDC(hDC);
  ::ReleaseDC(nullptr, hScreen);
  ICONINFO info = {TRUE, 0, 0, hMask, hColor};
  HICON hIcon = ::CreateIconIndirect(&info);
  ::DeleteObject(hColor);
  ::DeleteObject(hMask);
  return hIcon;
}
