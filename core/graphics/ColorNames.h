// The colour name tables behind CColorString: the system colours (Windows
// indexes 0-30 and colour-manager indexes above 30) with their short codes,
// and the HTML colour keywords. Constant, sorted by name without regard to
// ASCII case so that lookups are binary searches.
#pragma once

#include <windows.h>

namespace zel::colors {

struct SystemColorRow {
  LPCWSTR pszName;
  DWORD nIndex;
};

struct ShortCodeRow {
  LPCWSTR pszCode;
  int nRow;  // row of the system table
};

struct HtmlColorRow {
  LPCWSTR pszName;
  COLORREF clr;
};

extern const SystemColorRow kSystemColors[];
extern const int kSystemColorCount;  // 59
extern const ShortCodeRow kShortCodes[];
extern const int kShortCodeCount;  // 59
extern const HtmlColorRow kHtmlColors[];
extern const int kHtmlColorCount;  // 147

// Character-wise comparison that folds only A-Z to a-z (<0, 0, >0).
int CompareNameNoCase(LPCWSTR a, LPCWSTR b);

}  // namespace zel::colors
