// What the theme tests share: the themes' creators registered before any
// test runs, as the module's start-up does, and a one-colour icon.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include "xtp/themes/XTPThemeCreators.h"
#include "zel/testing/TestImages.h"

class ThemeCreatorsRegistration : public ::testing::Environment {
 public:
  void SetUp() override { XTPRegisterThemeCreators(); }
};
inline ::testing::Environment* const g_themeCreatorsRegistration =
    ::testing::AddGlobalTestEnvironment(new ThemeCreatorsRegistration);

// A 16 x 16 icon: a tile of one colour at (2, 2, 14, 14), transparent around
// it. The caller destroys it.
inline HICON MakeTileIcon(COLORREF clr) {
  const zel::testing::Bgra tile = {GetBValue(clr), GetGValue(clr), GetRValue(clr), 255};
  return zel::testing::MakeIcon(16, 16, [&](int x, int y) {
    return x >= 2 && x < 14 && y >= 2 && y < 14 ? tile : zel::testing::Bgra{0, 0, 0, 0};
  });
}
