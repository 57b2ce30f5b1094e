// A text cut at every delimiter, empty parts kept: "a,,b" gives "a", "",
// "b"; an empty text gives one empty part.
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

}  // namespace zel::testing
