// zel::Number: the library's exact decimal number. The value is an integer
// mantissa times a power of ten, so sums are exact whatever their size; only
// division and text output round (half away from zero). Texts are narrow
// strings of the utility library; callers convert wide text first.
//
// Allocation failure raises the framework's memory exception (CMemoryException*),
// and so does an operation whose exact result or text would need more than
// kMaxDigits decimal digits (1e999999999 + 1, or such a value written out).
// Not thread-safe between threads sharing one object; distinct objects are
// independent.
#pragma once

#include <boost/multiprecision/cpp_int.hpp>

#include "core/helpers/StringBase.h"

namespace zel {

class Number {
 public:
  // Upper bound on the decimal digits of any mantissa or text a number makes.
  static constexpr long long kMaxDigits = 100000;

  Number();                                // 0
  Number(long value);                      // exactly value
  Number(const StringBase<char>& text);    // SetText(text)
  Number(const Number& other);
  Number(Number&& other) noexcept;
  virtual ~Number();

  // Takes over the value of other.
  Number& operator=(Number other) noexcept;
  // SetText(text).
  Number& operator=(const StringBase<char>& text);

  // The number at the start of the text: leading white space, an optional
  // sign, digits, optionally '.' and at least one digit, optionally 'e' or
  // 'E', an optional sign and at least one digit; the rest is ignored. A text
  // without such a prefix gives 0.
  void SetText(StringBase<char> text);
  // The shortest text that reads back as the same double, through SetText;
  // infinities and NaN give 0.
  void SetDouble(double value);

  // Fixed-point text. decimals > 0: exactly that many digits after '.';
  // 0: a whole number without '.'; < 0: all significant digits (an integer
  // has no '.'). A zero value gives "0"; a value that rounds to zero has no
  // sign.
  StringBase<char> ToString(int decimals) const;
  // Truncated toward zero and clamped to [-2147483648, 2147483647].
  long ToInt() const;
  // The value as a double within a few units in its last place; +/-HUGE_VAL
  // beyond the range of doubles, 0 far below it (the near-zero range of
  // doubles is less exact).
  double ToDouble() const;
  // The value laid out by a number-format mask ('#', '0', '.', ',', quoted
  // literals); an empty or null mask gives ToString(-1).
  StringBase<char> Format(const char* mask) const;

  // Exact sum.
  Number operator+(const Number& other) const;
  // Quotient rounded to max(30, significant digits of either operand)
  // significant digits; division by zero gives 0 and writes a warning to the
  // standard error stream.
  Number operator/(const Number& other) const;
  Number& operator/=(const Number& other);

  Number Floor() const;     // next integer downward
  Number Ceil() const;      // next integer upward
  Number Truncate() const;  // next integer toward zero

  // A copy of other when this <= other, else a copy of this.
  Number Max(const Number& other) const;
  // A copy of this when this < other, else a copy of other.
  Number Min(const Number& other) const;

  // -1, 0 or 1 as this value is less than, equal to or greater than other.
  int Compare(const Number& other) const;

 private:
  using Int = boost::multiprecision::cpp_int;

  Number(Int mantissa, long long exponent);
  void Normalize();
  int Sign() const { return m_mantissa.sign(); }
  // Digits of the mantissa (its significant digits); 0 for zero.
  long long Digits() const;

  // value = m_mantissa * 10^m_exponent; m_mantissa has no trailing zero
  // digit, and a zero mantissa has exponent 0.
  Int m_mantissa;
  long long m_exponent;
};

}  // namespace zel
