// Walks the items of a delimited text in place, by the rules of CStringArgs:
// an empty text has no item, two delimiters in a row give an empty item and
// a trailing delimiter a trailing empty one. For long lists, where an array
// of copies of every item would cost more than the items' own work.
#pragma once

#include <windows.h>

namespace zel::calendar {

// Calls item(begin, end) for each item, in order; end points at the item's
// delimiter or at the text's end. A null text has no item.
template <class Item>
void ForEachItem(LPCWSTR lpszText, WCHAR chDelimiter, Item item) {
  if (!lpszText || !*lpszText) return;
  LPCWSTR pBegin = lpszText;
  for (LPCWSTR p = lpszText;; ++p) {
    if (*p == chDelimiter || !*p) {
      item(pBegin, p);
      if (!*p) return;
      pBegin = p + 1;
    }
  }
}

}  // namespace zel::calendar
