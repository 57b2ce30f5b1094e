// The decimal digits of a whole number, as "%d" writes them, without the
// formatter (lists write one per cell).
#pragma once

#include <wchar.h>

namespace zel {

constexpr int kDecimalChars = 12;  // sign and ten digits, with room

// Writes the text at the end of out; returns where it starts.
inline int WriteDecimal(int value, wchar_t (&out)[kDecimalChars]) {
  int at = kDecimalChars;
  // In unsigned arithmetic, so that the lowest int has a magnitude.
  unsigned int magnitude = value < 0 ? 0u - static_cast<unsigned int>(value) : value;
  do {
    out[--at] = static_cast<wchar_t>(L'0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (value < 0) out[--at] = L'-';
  return at;
}

}  // namespace zel
