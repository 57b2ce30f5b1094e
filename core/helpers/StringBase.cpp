#include "core/helpers/StringBase.h"

#include <limits.h>

#include <stdexcept>

namespace zel {

namespace {

int CheckedCount(size_t count) {
  if (count > static_cast<size_t>(INT_MAX)) throw std::length_error("text too long to convert");
  return static_cast<int>(count);
}

std::string ToCodePage(UINT codePage, const wchar_t* units, size_t count) {
  std::string result;
  if (!units || count == 0) return result;
  const int n = CheckedCount(count);
  const int size = ::WideCharToMultiByte(codePage, 0, units, n, nullptr, 0, nullptr, nullptr);
  if (size <= 0) return result;
  result.resize(static_cast<size_t>(size));
  const int written = ::WideCharToMultiByte(codePage, 0, units, n, result.data(), size, nullptr, nullptr);
  result.resize(written > 0 ? static_cast<size_t>(written) : 0);
  return result;
}

}  // namespace

std::string ToUtf8(const wchar_t* units, size_t count) { return ToCodePage(CP_UTF8, units, count); }

std::string ToAnsi(const wchar_t* units, size_t count) { return ToCodePage(CP_ACP, units, count); }

std::string ToAnsi(const wchar_t* text) { return text ? ToAnsi(text, wcslen(text)) : std::string(); }

namespace {

std::wstring FromCodePage(UINT codePage, const char* bytes, size_t count) {
  std::wstring result;
  if (!bytes || count == 0) return result;
  const int n = CheckedCount(count);
  const int size = ::MultiByteToWideChar(codePage, 0, bytes, n, nullptr, 0);
  if (size <= 0) return result;
  result.resize(static_cast<size_t>(size));
  const int written = ::MultiByteToWideChar(codePage, 0, bytes, n, result.data(), size);
  result.resize(written > 0 ? static_cast<size_t>(written) : 0);
  return result;
}

}  // namespace

std::wstring FromUtf8(const char* bytes, size_t count) { return FromCodePage(CP_UTF8, bytes, count); }

std::wstring FromAnsi(const char* bytes, size_t count) { return FromCodePage(CP_ACP, bytes, count); }

}  // namespace zel
