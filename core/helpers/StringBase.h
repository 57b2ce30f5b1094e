// Strings of the small utility library: zel::StringBase<char> always holds
// UTF-8, zel::StringBase<wchar_t> UTF-16. Used where text goes to interfaces
// that want 8-bit text (image metadata keys, the editor's documents, decimal
// numbers). Conversions between the encodings follow the system's rules:
// invalid input is replaced, never an error.
#pragma once

#include <windows.h>

#include <stddef.h>
#include <wchar.h>

#include <memory>
#include <regex>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace zel {

// UTF-8 form of count UTF-16 units (embedded zeros included). A null
// pointer gives an empty string; a count beyond INT_MAX raises
// std::length_error.
std::string ToUtf8(const wchar_t* units, size_t count);
// UTF-16 form of count UTF-8 bytes.
std::wstring FromUtf8(const char* bytes, size_t count);
// 8-bit form in the system ANSI code page (CP_ACP), for interfaces that take
// ANSI text (the host's shell library); unmappable characters become '?'.
std::string ToAnsi(const wchar_t* units, size_t count);
std::string ToAnsi(const wchar_t* text);  // up to the terminator; null is empty
// UTF-16 form of count bytes of ANSI text (CP_ACP).
std::wstring FromAnsi(const char* bytes, size_t count);

// How each form stores wide text and UTF-8 text.
struct StringTraits {
  using CharType = char;
  static std::string FromWide(const wchar_t* units, size_t count) { return ToUtf8(units, count); }
  static std::string FromUtf8(const std::string& utf8) { return utf8; }
};
struct WStringTraits {
  using CharType = wchar_t;
  static std::wstring FromWide(const wchar_t* units, size_t count) { return std::wstring(units, count); }
  static std::wstring FromUtf8(const std::string& utf8) { return zel::FromUtf8(utf8.data(), utf8.size()); }
};

template <class C>
struct DefaultStringTraits;
template <>
struct DefaultStringTraits<char> {
  using type = StringTraits;
};
template <>
struct DefaultStringTraits<wchar_t> {
  using type = WStringTraits;
};

// An ordered list that owns copies of its elements.
template <class T>
class ArrayBase {
 public:
  ArrayBase() = default;
  ArrayBase(const ArrayBase& other) {
    for (const auto& item : other.m_items) Append(*item);
  }
  ArrayBase(ArrayBase&&) noexcept = default;
  ArrayBase& operator=(const ArrayBase& other) {
    if (this != &other) {
      ArrayBase copy(other);
      m_items.swap(copy.m_items);
    }
    return *this;
  }
  ArrayBase& operator=(ArrayBase&&) noexcept = default;
  virtual ~ArrayBase() = default;

  void Append(const T& item) { m_items.push_back(std::make_unique<T>(item)); }
  void Clear() { m_items.clear(); }
  size_t size() const { return m_items.size(); }
  bool empty() const { return m_items.empty(); }
  // The index must be below size().
  const T& operator[](size_t index) const { return *m_items.at(index); }

 protected:
  std::vector<std::unique_ptr<T>> m_items;
};

template <class C, class Traits = typename DefaultStringTraits<C>::type>
class StringBase;

template <class C, class Traits = typename DefaultStringTraits<C>::type>
class StringArrayBase : public ArrayBase<StringBase<C, Traits>> {};

template <class C, class Traits>
class StringBase {
 public:
  using string_type = std::basic_string<C>;
  static constexpr bool kNarrow = std::is_same_v<C, char>;

  StringBase() = default;
  // Narrow: the UTF-8 form of the whole text; wide: a copy. Null is empty.
  StringBase(const wchar_t* text) : m_str(text ? Traits::FromWide(text, wcslen(text)) : string_type()) {}
  // Exactly these characters (bytes or UTF-16 units).
  StringBase(const C* chars, size_t count) : m_str(chars ? string_type(chars, count) : string_type()) {}
  // Narrow: a copy; wide: the UTF-16 form of the UTF-8 text.
  StringBase(const std::string& text) : m_str(Traits::FromUtf8(text)) {}
  StringBase(const std::wstring& text)
    requires(!kNarrow)
      : m_str(text) {}
  // Part of a narrow string (std::out_of_range when start is past its end).
  StringBase(const std::string& text, size_t start, size_t count)
    requires kNarrow
      : m_str(text, start, count) {}
  // Up to the terminator; null is empty.
  StringBase(const char* text)
    requires kNarrow
      : m_str(text ? string_type(text) : string_type()) {}

  StringBase(const StringBase&) = default;
  StringBase(StringBase&&) noexcept = default;
  StringBase& operator=(const StringBase&) = default;
  StringBase& operator=(StringBase&&) noexcept = default;
  virtual ~StringBase() = default;

  const C* c_str() const { return m_str.c_str(); }
  size_t length() const { return m_str.length(); }
  bool empty() const { return m_str.empty(); }
  const string_type& str() const { return m_str; }

  // The first n characters (all of them when n is not below the length).
  StringBase Left(size_t n) const { return StringBase(m_str.substr(0, n), Raw{}); }
  // From index start to the end; empty when start is not below the length.
  StringBase Mid(size_t start) const {
    return start < m_str.length() ? StringBase(m_str.substr(start), Raw{}) : StringBase();
  }
  // A copy without any occurrence of c.
  StringBase Remove(C c) const {
    string_type copy;
    copy.reserve(m_str.length());
    for (C ch : m_str) {
      if (ch != c) copy.push_back(ch);
    }
    return StringBase(std::move(copy), Raw{});
  }
  // The texts of capture groups 1 to n of the first match (search); when
  // the expression engine fails, the groups collected so far.
  StringArrayBase<C, Traits> Matches(const std::basic_regex<C>& pattern) const;

 private:
  struct Raw {};
  StringBase(string_type&& text, Raw) : m_str(std::move(text)) {}

  string_type m_str;
};

template <class C, class Traits>
StringArrayBase<C, Traits> StringBase<C, Traits>::Matches(const std::basic_regex<C>& pattern) const {
  StringArrayBase<C, Traits> groups;
  try {
    std::match_results<typename string_type::const_iterator> match;
    if (std::regex_search(m_str, match, pattern)) {
      for (size_t i = 1; i < match.size(); ++i) groups.Append(StringBase(match[i].str(), Raw{}));
    }
  } catch (const std::regex_error&) {
  }
  return groups;
}

}  // namespace zel
