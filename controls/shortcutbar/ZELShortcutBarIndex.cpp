#include "controls/shortcutbar/ZELShortcutBarIndex.h"

#include <cstdlib>

#include "core/helpers/StringArgs.h"
#include "server/ZELOleBase.h"

BOOL ParseIndexRange(LPCWSTR lpszText, int nCount, int* pnFirst, int* pnLast) {
  CString text(lpszText ? lpszText : L"");
  text.Trim();
  int nFirst = -1, nLast = -1;
  if (text.IsEmpty()) {
    return FALSE;
  } else if (IsIntegerText(text)) {
    const int k = _wtoi(text);
    if (k >= 1 && k <= nCount) nFirst = nLast = k - 1;
  } else if (text.CompareNoCase(L"All") == 0) {
    nFirst = 0;
    nLast = nCount - 1;
  } else if (text.Find(L'-') >= 0) {
    CStringArgs parts(text, L'-');
    nFirst = _wtoi(parts.GetAt(0)) - 1;
    nLast = _wtoi(parts.GetAt(1)) - 1;
    auto clamp = [nCount](int n) { return n < 0 ? 0 : (n > nCount - 1 ? nCount - 1 : n); };
    nFirst = clamp(nFirst);
    nLast = clamp(nLast);
    if (nFirst > nLast) {
      const int t = nFirst;
      nFirst = nLast;
      nLast = t;
    }
  }
  if (nFirst < 0 || nLast < 0 || nFirst > nLast) return FALSE;
  *pnFirst = nFirst;
  *pnLast = nLast;
  return TRUE;
}
