// Shared by the tests of the Tree's item model: delimiters, record texts,
// property reads and the mutation of texts for the robustness tests.
#pragma once

#include <windows.h>

#include <cstdlib>
#include <initializer_list>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "controls/tree/ZELTreeItem.h"
#include "controls/tree/ZELTreeItemStyleManager.h"
#include "core/helpers/ZELStringBuffer.h"
#include "core/helpers/ZELDelimiters.h"
#include "zel/testing/SplitText.h"

namespace zel::tree_testing {

inline CString Join(std::initializer_list<CString> parts, WCHAR delimiter) {
  const std::vector<std::wstring> texts(parts.begin(), parts.end());
  return zel::testing::Join(texts, delimiter).c_str();
}

// Sub-fields of a field at @FM: joined by @VM.
inline CString Sub(std::initializer_list<CString> parts) { return Join(parts, g_chVM); }

inline CString Format(const CZELTreeItem& item, WCHAR d) {
  CZELStringBuffer out(4096);
  item.Format(out, d);
  return out.GetString();
}

inline CString Get(CZELTreeItem& item, int index, LPCWSTR field = nullptr,
                   const CZELCondition* filter = nullptr) {
  CZELStringBuffer out(4096);
  item.GetProperty(index, field, out, g_chFM, filter);
  return out.GetString();
}

inline void Set(CZELTreeItem& item, int index, LPCWSTR value, LPCWSTR field = nullptr) {
  item.SetProperty(index, field, value, g_chFM);
}

// A record of the given fields (from the first), separated by d.
inline CString Record(std::initializer_list<CString> fields, WCHAR d) { return Join(fields, d); }

// A detached item on the default style.
inline CZELTreeItem* NewItem(LPCWSTR key, LPCWSTR text = nullptr) {
  auto* item = new CZELTreeItem(key, nullptr, FALSE);
  if (text) Set(*item, CZELTreeItem::propText, text);
  return item;
}

// The default font's specification text (its fields at @SVM).
inline CString DefaultFontText() {
  return CZELFont::GetString(const_cast<CZELFont*>(&CZELTreeItemStyle::GetDefault().m_font),
                             g_chSVM);
}

// The seed of the random trees, overridable by ZEL_FUZZ_SEED.
inline unsigned FuzzSeed() {
  const char* text = std::getenv("ZEL_FUZZ_SEED");
  return text && *text ? static_cast<unsigned>(std::strtoul(text, nullptr, 10)) : 20261217u;
}

// Archive bytes built by hand, little-endian as the archive writes them.
inline void AppendBytes(std::vector<BYTE>& bytes, const std::vector<BYTE>& more) {
  bytes.insert(bytes.end(), more.begin(), more.end());
}

inline void AppendInt(std::vector<BYTE>& bytes, int value) {
  for (int i = 0; i < 4; ++i)
    bytes.push_back(static_cast<BYTE>((static_cast<unsigned>(value) >> (8 * i)) & 0xFF));
}

// A short Unicode string as the framework's archive writes it: 0xFF, 0xFFFE,
// the count as one byte, the UTF-16 units.
inline void AppendString(std::vector<BYTE>& bytes, const wchar_t* text) {
  const size_t n = wcslen(text);
  bytes.insert(bytes.end(), {0xFF, 0xFE, 0xFF, static_cast<BYTE>(n)});
  for (size_t i = 0; i < n; ++i) {
    bytes.push_back(static_cast<BYTE>(text[i] & 0xFF));
    bytes.push_back(static_cast<BYTE>(text[i] >> 8));
  }
}

}  // namespace zel::tree_testing

// Readable CString values in test failures.
inline void PrintTo(const CStringW& text, std::ostream* os) {
  *os << '"' << CStringA(text).GetString() << '"';
}
