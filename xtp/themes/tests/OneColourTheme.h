// Reading the tests' one-colour theme (RIBBONTEST_INI of the tests' theme,
// made by resources/make_theme_resources.py): each row of its pictures is
// one solid colour whose red is 8 + 15 x row and whose green is 4 x the
// picture's tag (its place in testtheme.toml), so one pixel tells which
// picture and row a look drew there.
#pragma once

#include <windows.h>

#include <ostream>

#include "xtp/common/XTPResourceImages.h"

struct Drawn {
  int nTag;
  int nRow;
  bool operator==(const Drawn&) const = default;
};

// {-1, -1} for a pixel no picture of the theme drew.
inline Drawn ReadDrawn(COLORREF clr) {
  const int r = GetRValue(clr), g = GetGValue(clr);
  if (g % 4 != 0 || g == 0 || r < 8 || (r - 8) % 15 != 0) return {-1, -1};
  return {g / 4, (r - 8) / 15};
}

inline std::ostream& operator<<(std::ostream& os, const Drawn& d) {
  return os << "{tag " << d.nTag << ", row " << d.nRow << "}";
}

// The process-wide theme-image set on the program's INI of that name (an
// unknown name leaves it without an INI), its picture cache emptied.
inline void LoadTestThemeIni(LPCWSTR lpszIni) {
  XTPResourceImages()->RemoveAll();
  XTPResourceImages()->SetResourceModule(::GetModuleHandleW(nullptr), lpszIni);
}
