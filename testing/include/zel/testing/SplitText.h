// A text cut at every delimiter, empty parts kept: "a,,b" gives "a", "",
// "b"; an empty text gives one empty part. Join puts the parts back.
#pragma once

#include <string>
#include <vector>

namespace zel::testing {

inline std::vector<std::wstring> Split(const std::wstring& text, wchar_t delimiter) {
  std::vector<std::wstring> parts(1);
  for (wchar_t c : text) {
    if (c == delimiter)
      parts.emplace_back();
    else
      parts.back() += c;
  }
  return parts;
}

// The parts with the delimiter between them: Join(Split(t, d), d) is t.
// The delimiter may be a text of its own ("" glues the parts); a braced
// list of parts is taken as it is.
inline std::wstring Join(const std::vector<std::wstring>& parts, const std::wstring& delimiter) {
  std::wstring text;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i) text += delimiter;
    text += parts[i];
  }
  return text;
}

inline std::wstring Join(const std::vector<std::wstring>& parts, wchar_t delimiter) {
  return Join(parts, std::wstring(1, delimiter));
}

}  // namespace zel::testing
