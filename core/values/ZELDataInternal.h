// Shared pieces of the typed value implementations (not for callers).
#pragma once

#include <math.h>
#include <stdint.h>
#include <stdlib.h>
#include <wchar.h>

#include "core/helpers/ZELDecimal.h"
#include "mfc/core/String.h"
#include "core/values/ZELData.h"

namespace zel::data {

// The leading decimal integer of text + pos by the C run time's rules
// (leading white space and a sign allowed, 0 without digits), held within
// the int range; 0 when pos is past the end or the text is null.
inline int LeadingInt(LPCWSTR text, int pos = 0) {
  if (!text) return 0;
  for (int i = 0; i < pos; ++i) {
    if (!text[i]) return 0;
  }
  const long long n = wcstoll(text + pos, nullptr, 10);
  if (n > 0x7FFFFFFFLL) return 0x7FFFFFFF;
  if (n < -0x7FFFFFFFLL - 1) return -0x7FFFFFFF - 1;
  return static_cast<int>(n);
}

// The leading decimal number (point and exponent allowed); 0 without one.
inline double LeadingDouble(LPCWSTR text) { return text ? wcstod(text, nullptr) : 0.0; }

inline bool IsEmptyText(LPCWSTR text) { return !text || !*text; }

// trunc(d), held within [-limit, limit]; 0 for NaN.
inline __int64 TruncClamped(double d, __int64 limit) {
  if (d != d) return 0;
  if (d >= static_cast<double>(limit)) return limit;
  if (d <= -static_cast<double>(limit)) return -limit;
  return static_cast<__int64>(trunc(d));
}

// Saturating 64-bit sum, for values read from damaged data.
inline __int64 AddMs(__int64 a, __int64 b) {
  __int64 r;
  if (__builtin_add_overflow(a, b, &r)) return b > 0 ? INT64_MAX : INT64_MIN;
  return r;
}
inline __int64 SubMs(__int64 a, __int64 b) {
  __int64 r;
  if (__builtin_sub_overflow(a, b, &r)) return b < 0 ? INT64_MAX : INT64_MIN;
  return r;
}

inline int Clamp(__int64 v, int lo, int hi) {
  return v < lo ? lo : v > hi ? hi : static_cast<int>(v);
}

template <typename T>
int Order(T a, T b) {
  return a < b ? -1 : a > b ? 1 : 0;
}

// The common comparison of the non-text types: nulls first, another type 0.
template <typename Cls, typename Fn>
int CompareSameType(const Cls& self, const CZELData* other, Fn&& compareValues) {
  if (!other) return 0;
  const bool thisNull = self.IsNull();
  const bool otherNull = other->IsNull();
  if (thisNull || otherNull) {
    if (thisNull && otherNull) return 0;
    return thisNull ? -1 : 1;
  }
  const Cls* same = dynamic_cast<const Cls*>(other);
  if (!same || other->GetType() != self.GetType()) return 0;
  return compareValues(*same);
}

// The archive form of the scalar types: the common part (the caller's), then
// the value as Stored. A loaded value passes through load; true when the
// value was loaded.
template <typename Stored, typename T, typename Load>
bool SerializeValue(CArchive& ar, T& value, Load&& load) {
  if (ar.IsStoring()) {
    ar << static_cast<Stored>(value);
    return false;
  }
  Stored stored = 0;
  ar >> stored;
  value = load(stored);
  return true;
}
template <typename Stored, typename T>
bool SerializeValue(CArchive& ar, T& value) {
  return SerializeValue<Stored>(ar, value, [](Stored stored) { return T(stored); });
}

// Compare of a type ordered by one member.
template <typename Cls, typename T>
int CompareByMember(const Cls& self, const CZELData* other, T Cls::*member) {
  return CompareSameType(self, other,
                         [&](const Cls& same) { return Order(self.*member, same.*member); });
}

// GetInternal's text: empty for a null value.
template <typename... Args>
CString InternalText(const CZELData& self, LPCWSTR format, Args... args) {
  CString text;
  if (!self.IsNull()) text.Format(format, args...);
  return text;
}

// GetInternal's text of a whole number: the text "%d" gives, built without
// the formatter; empty for a null value.
inline CString InternalInt(const CZELData& self, int value) {
  CString text;
  if (self.IsNull()) return text;
  wchar_t digits[kDecimalChars];
  const int at = WriteDecimal(value, digits);
  text.SetString(digits + at, kDecimalChars - at);
  return text;
}

// Writes the framework archive's wide-string form (length prefix, then the
// UTF-16 units) into any buffer.
void WriteArchiveString(CZELBuffer& buffer, const CString& text);

}  // namespace zel::data
