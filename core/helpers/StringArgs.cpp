#include "core/helpers/StringArgs.h"

#include <cwchar>

#include <wctype.h>

int ParseEnumName(LPCWSTR text, const LPCWSTR* names, int count) {
  const CString t(text != nullptr ? text : L"");
  for (int i = 0; i < count; ++i)
    if (t.CompareNoCase(names[i]) == 0 || (t.GetLength() == 1 && ::towupper(t[0]) == names[i][0]))
      return i;
  return 0;
}

void SplitString(const CString& text, WCHAR delimiter, CStringArray& out) {
  out.RemoveAll();
  const int length = text.GetLength();
  if (length == 0) return;
  int start = 0;
  for (;;) {
    int found = text.Find(delimiter, start);
    if (found < 0) {
      out.Add(text.Mid(start));
      return;
    }
    out.Add(text.Mid(start, found - start));
    start = found + 1;
  }
}

CString SplitFirst(CString& text, WCHAR delimiter) {
  if (text.IsEmpty()) return CString();
  int found = text.Find(delimiter);
  if (found < 0) {
    CString whole = text;
    text.Empty();
    return whole;
  }
  CString first = text.Left(found);
  text = text.Mid(found + 1);
  return first;
}

CStringArgs::CStringArgs(CString text, WCHAR delimiter) { Parse(text, delimiter); }

CStringArgs::~CStringArgs() { m_arrArgs.RemoveAll(); }

void CStringArgs::Parse(CString text, WCHAR delimiter) {
  m_arrArgs.RemoveAll();
  SplitString(text, delimiter, m_arrArgs);
  m_nCursor = -1;
}

CString CStringArgs::GetAt(int index) const {
  if (index < 0 || index >= m_arrArgs.GetSize()) return CString();
  return m_arrArgs[index];
}

void CStringArgs::Trim() {
  for (INT_PTR i = 0; i < m_arrArgs.GetSize(); ++i) {
    CString& arg = m_arrArgs.ElementAt(i);
    const wchar_t* p = arg.GetString();
    int begin = 0;
    int end = arg.GetLength();
    while (begin < end && iswspace(p[begin])) ++begin;
    while (end > begin && iswspace(p[end - 1])) --end;
    if (begin != 0 || end != arg.GetLength()) arg = arg.Mid(begin, end - begin);
  }
}

bool CStringArgs::Next() {
  ++m_nCursor;
  return !GetAt(m_nCursor).IsEmpty();
}

int ArgToInt(const CString& text) {
  return static_cast<int>(std::wcstol(text.GetString(), nullptr, 10));
}
