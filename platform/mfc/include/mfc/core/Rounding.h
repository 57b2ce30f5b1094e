// Whole parts of doubles, answering exactly what trunc, floor and the plain
// casts answer (not-a-number and out-of-range values included).
//
// On a 32-bit build that keeps doubles on the x87 unit, the compiler makes
// each trunc, floor and cast to an integer switch the unit's rounding mode
// and back; a switch stalls the unit, and date arithmetic does several per
// date. Here the value is rounded in whatever mode is set and then moved
// one step towards the wanted side, which gives the same result in every
// mode. Elsewhere these are the plain operations.
#pragma once

#include <math.h>

namespace zel::mfc {

#if defined(__GNUC__) && defined(__i386__) && !defined(__SSE2_MATH__)

namespace detail {

inline double RoundInCurrentMode(double d) noexcept {
  double r;
  __asm__("frndint" : "=t"(r) : "0"(d));
  return r;
}

}  // namespace detail

inline double TruncDouble(double d) noexcept {
  double r = detail::RoundInCurrentMode(d);
  if (d >= 0) {
    if (r > d) r -= 1.0;
  } else if (r < d) {
    r += 1.0;
  }
  // -0.7 rounds to -1, then steps to +0: trunc keeps the sign.
  return __builtin_copysign(r, d);
}

inline double FloorDouble(double d) noexcept {
  double r = detail::RoundInCurrentMode(d);
  if (r > d) r -= 1.0;
  return r;
}

// The stored value is already whole (or not a number, or out of range), so
// the store gives what the cast gives whatever the mode.
inline long TruncToLong(double d) noexcept {
  const double t = TruncDouble(d);
  long n;
  __asm__("fistpl %0" : "=m"(n) : "t"(t) : "st");
  return n;
}

inline long long TruncToLongLong(double d) noexcept {
  const double t = TruncDouble(d);
  long long n;
  __asm__("fistpll %0" : "=m"(n) : "t"(t) : "st");
  return n;
}

#else

inline double TruncDouble(double d) noexcept { return trunc(d); }
inline double FloorDouble(double d) noexcept { return floor(d); }
inline long TruncToLong(double d) noexcept { return static_cast<long>(d); }
inline long long TruncToLongLong(double d) noexcept { return static_cast<long long>(d); }

#endif

}  // namespace zel::mfc
