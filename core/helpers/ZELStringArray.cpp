#include "core/helpers/ZELStringArray.h"

void CZELStringArray::RemoveAll() { SetSize(0); }

int CZELStringArray::Find(LPCWSTR value, BOOL caseSensitive) const {
  for (INT_PTR i = 0; i < GetSize(); ++i) {
    const CString& element = GetAt(i);
    // Both comparisons raise the invalid-argument exception for null.
    const int result = caseSensitive ? element.Compare(value) : element.CompareNoCase(value);
    if (result == 0) return static_cast<int>(i);
  }
  return -1;
}
