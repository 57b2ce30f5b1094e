// Exact decimal arithmetic of zel::Number on a cpp_int mantissa and a power
// of ten. Text conversions work on the mantissa's digit string, so rounding
// never needs a big division.
#include "core/values/Number.h"

#include <stdio.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <climits>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "mfc/core/Exceptions.h"

namespace zel {

namespace {

using Int = boost::multiprecision::cpp_int;
using boost::multiprecision::limb_type;

// Limbs may be 32 or 64 bits wide depending on the platform. Bits and Small derive their shifts
// from this width, so they work with either.
constexpr int kLimbBits = sizeof(limb_type) * 8;
// Exponents read from text saturate here: far beyond anything that can be
// written out, yet never near overflow when exponents are added.
constexpr long long kExponentCap = 1000000000000000LL;  // 10^15
// A quotient's exponent beyond this counts as exhaustion (it would take
// thousands of chained divisions of absurd values to get there).
constexpr long long kExponentLimit = 100000000000000000LL;  // 10^17
// The index is the power of ten. 10^19 is the largest one that fits 64 bits, which is why users of
// the table stop at index 19.
constexpr unsigned long long kPow10U64[] = {1ULL,
                                            10ULL,
                                            100ULL,
                                            1000ULL,
                                            10000ULL,
                                            100000ULL,
                                            1000000ULL,
                                            10000000ULL,
                                            100000000ULL,
                                            1000000000ULL,
                                            10000000000ULL,
                                            100000000000ULL,
                                            1000000000000ULL,
                                            10000000000000ULL,
                                            100000000000000ULL,
                                            1000000000000000ULL,
                                            10000000000000000ULL,
                                            100000000000000000ULL,
                                            1000000000000000000ULL,
                                            10000000000000000000ULL};

// Callers run this before they allocate or multiply, so an absurd exponent ends in an exception
// and not in a huge allocation. A count equal to kMaxDigits still passes.
void CheckDigits(long long count) {
  if (count > Number::kMaxDigits) AfxThrowMemoryException();
}

// The table is built on the first call and never changes afterwards, so the returned reference
// stays valid. The index is not checked.
const Int& TablePow10(int k) {  // 0 <= k < 64
  static const std::vector<Int> table = [] {
    std::vector<Int> powers;
    Int p = 1;
    for (int i = 0; i < 64; ++i) {
      powers.push_back(p);
      p *= 10u;
    }
    return powers;
  }();
  return table[k];
}

// Multiplies in place and keeps the sign of v; a k of zero or less leaves it unchanged. Larger
// powers narrow k to unsigned, so callers must bound it first.
void MulPow10(Int& v, long long k) {
  if (k <= 0) return;
  if (k < 20) {
    v *= kPow10U64[k];
  } else if (k < 64) {
    v *= TablePow10(static_cast<int>(k));
  } else {
    v *= boost::multiprecision::pow(Int(10), static_cast<unsigned>(k));
  }
}

// Unlike MulPow10 this has no guard for a negative k, which would index in front of the table.
// Callers pass only zero or positive values.
Int Pow10(long long k) {
  if (k < 64) return TablePow10(static_cast<int>(k));
  return boost::multiprecision::pow(Int(10), static_cast<unsigned>(k));
}

// cpp_int keeps its sign apart from the limbs, so the limbs alone give the magnitude. Full limbs
// below the top one count whole: 1000 fits one limb and yields 10.
unsigned long long Bits(const Int& v) {  // bit length of |v|; 0 for 0
  const auto& b = v.backend();
  const limb_type top = b.limbs()[b.size() - 1];
  if (b.size() == 1 && top == 0) return 0;
  return static_cast<unsigned long long>(b.size() - 1) * kLimbBits + std::bit_width(top);
}

unsigned long long Small(const Int& v) {  // |v|, when it fits 64 bits
  const auto& b = v.backend();
  unsigned long long u = 0;
  for (unsigned i = b.size(); i-- > 0;) {
    // With 64-bit limbs there is just one limb to take. The modulo keeps the shift count of the
    // other arm below the width of the type, since shifting by 64 would be undefined.
    u = kLimbBits >= 64 ? static_cast<unsigned long long>(b.limbs()[i])
                        : (u << (kLimbBits % 64)) | b.limbs()[i];
  }
  return u;
}

// Returns 1 for zero. The limit of 20 stops the search at the end of the table, and a 64-bit value
// has no more digits than that.
int SmallDigits(unsigned long long u) {
  int d = 1;
  while (d < 20 && u >= kPow10U64[d]) ++d;
  return d;
}

// A value of b bits lies between 2^(b-1) and 2^b, which narrows the digit count to one or two
// candidates without converting to text. For 67 bits they are 20 and 21, and only then is a
// comparison with 10^20 needed.
long long DecimalDigits(const Int& v) {  // v != 0
  const unsigned long long bits = Bits(v);
  if (bits <= 64) return SmallDigits(Small(v));
  constexpr double kLog10Of2 = 0.30102999566398119521;
  const long long lo = static_cast<long long>(std::floor((bits - 1) * kLog10Of2)) + 1;
  const long long hi = static_cast<long long>(std::floor(bits * kLog10Of2)) + 1;
  if (lo == hi) return lo;
  const Int magnitude = abs(v);
  return magnitude >= Pow10(lo) ? lo + 1 : lo;
}

std::string MagnitudeText(const Int& v) {  // v != 0
  if (Bits(v) <= 64) {
    char buf[24];
    // to_chars writes no terminating zero, so the string is built from the returned end. The
    // buffer has room for the 20 digits a 64-bit value can have.
    const auto end = std::to_chars(buf, buf + sizeof buf, Small(v)).ptr;
    return std::string(buf, end);
  }
  return Int(abs(v)).str();
}

// Adds one to a string of decimal digits.
void Increment(std::string& digits) {
  for (size_t i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return;
    }
    digits[i] = '0';
  }
  // Reached when every digit was a 9: "999" has become "000" and turns into "1000", one character
  // longer than before.
  digits.insert(digits.begin(), '1');
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// The white space of the number pattern's "\s" in the "C" locale.
bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace

Number::Number() : m_mantissa(0), m_exponent(0) {}

Number::Number(long value) : m_mantissa(value), m_exponent(0) { Normalize(); }

Number::Number(const StringBase<char>& text) : Number() { SetText(text); }

Number::Number(const Number& other) = default;

// Starting from zero and swapping leaves the source as a valid zero that can still be used.
Number::Number(Number&& other) noexcept : Number() {
  m_mantissa.swap(other.m_mantissa);
  std::swap(m_exponent, other.m_exponent);
}

// Arithmetic results come in through here, so operators may pass a mantissa with trailing zeros
// and leave the cleanup to Normalize.
Number::Number(Int mantissa, long long exponent) : m_mantissa(std::move(mantissa)), m_exponent(exponent) {
  Normalize();
}

Number::~Number() = default;

// The parameter is taken by value, so a copy that fails throws before this object is touched. The
// body only swaps, which also makes self-assignment harmless.
Number& Number::operator=(Number other) noexcept {
  m_mantissa.swap(other.m_mantissa);
  std::swap(m_exponent, other.m_exponent);
  return *this;
}

Number& Number::operator=(const StringBase<char>& text) {
  SetText(text);
  return *this;
}

// Establishes the form the other methods rely on: zero has exponent 0, and any other mantissa has
// no factor of ten. 1200 becomes 12 with exponent 2. Floor and Ceil depend on it to treat a
// negative exponent as proof of a fraction, and Digits to count significant digits only.
void Number::Normalize() {
  if (m_mantissa.is_zero()) {
    m_exponent = 0;
    return;
  }
  if (m_mantissa.backend().limbs()[0] & 1) return;  // odd: no factor 10
  if (Bits(m_mantissa) <= 64) {
    unsigned long long u = Small(m_mantissa);
    if (u % 10) return;
    // Small drops the sign, so it is remembered here and put back once the zeros are gone.
    const bool negative = m_mantissa.sign() < 0;
    do {
      u /= 10;
      ++m_exponent;
    } while (u % 10 == 0);
    m_mantissa = u;
    if (negative) m_mantissa = -m_mantissa;
    return;
  }
  // Nine zeros go at a time, as 10^9 still fits a 32-bit divisor, and the loop below removes the
  // rest one by one. Twelve trailing zeros take one pass here and three there.
  while (boost::multiprecision::integer_modulus(m_mantissa, 1000000000u) == 0) {
    m_mantissa /= 1000000000u;
    m_exponent += 9;
  }
  while (boost::multiprecision::integer_modulus(m_mantissa, 10u) == 0) {
    m_mantissa /= 10u;
    ++m_exponent;
  }
}

long long Number::Digits() const { return m_mantissa.is_zero() ? 0 : DecimalDigits(m_mantissa); }

// Works on locals and stores the result last, so a text with too many digits throws and leaves the
// old value intact. "-.5e-2" gives the digit 5, an exponent of -2 less one fraction digit, and so
// -5 * 10^-3.
void Number::SetText(StringBase<char> text) {
  // The longest prefix of the form \s*[+-]?\d*(\.\d+)?([eE][+-]?\d+)?,
  // scanned by hand: the standard library's regular expressions recurse
  // once per character and overflow the stack on long digit runs.
  const std::string& s = text.str();
  const size_t n = s.size();
  size_t i = 0;
  while (i < n && IsSpace(s[i])) ++i;
  bool negative = false;
  if (i < n && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  const size_t intStart = i;
  while (i < n && IsDigit(s[i])) ++i;
  const size_t intEnd = i;
  size_t fracStart = i, fracEnd = i;
  // The dot is consumed only if a digit follows. Otherwise the scan stays on it, and the exponent
  // check below finds no "e" there.
  if (i + 1 < n && s[i] == '.' && IsDigit(s[i + 1])) {
    fracStart = ++i;
    while (i < n && IsDigit(s[i])) ++i;
    fracEnd = i;
  }
  long long exponent = 0;
  if (i + 1 < n && (s[i] == 'e' || s[i] == 'E')) {
    // A separate index looks ahead, so an "e" without digits after it leaves the exponent at zero
    // and the number read so far stands.
    size_t j = i + 1;
    bool expNegative = false;
    if (j < n && (s[j] == '+' || s[j] == '-')) expNegative = s[j++] == '-';
    if (j < n && IsDigit(s[j])) {
      for (; j < n && IsDigit(s[j]); ++j) {
        exponent = exponent * 10 + (s[j] - '0');
        // Capping inside the loop keeps the next multiplication by ten near 10^16, so the exponent
        // cannot overflow however many digits follow.
        if (exponent > kExponentCap) exponent = kExponentCap;
      }
      if (expNegative) exponent = -exponent;
    }
  }

  // Significant digits: integer and fraction digits without the zeros at
  // either end.
  std::string digits;
  digits.reserve((intEnd - intStart) + (fracEnd - fracStart));
  digits.append(s, intStart, intEnd - intStart);
  digits.append(s, fracStart, fracEnd - fracStart);
  // Joining the fraction to the integer digits scales the value up, and this scales it back:
  // "1.25" becomes 125 with exponent -2.
  exponent -= static_cast<long long>(fracEnd - fracStart);
  size_t first = 0;
  while (first < digits.size() && digits[first] == '0') ++first;
  size_t last = digits.size();
  // Moving trailing zeros into the exponent gives the normalized form directly, so Normalize need
  // not run on the result.
  while (last > first && digits[last - 1] == '0') {
    --last;
    ++exponent;
  }
  // Covers both text without digits and text with only zeros. Resetting here discards any sign or
  // exponent, so "-0" and "0e5" are plain zero.
  if (first == last) {
    *this = Number();
    return;
  }
  CheckDigits(static_cast<long long>(last - first));

  Int mantissa;
  // Nineteen digits always fit 64 bits, twenty may not.
  if (last - first <= 19) {
    unsigned long long u = 0;
    for (size_t k = first; k < last; ++k) u = u * 10 + (digits[k] - '0');
    mantissa = u;
  } else {
    // The substring starts at a nonzero digit. That matters because cpp_int reads a text with a
    // leading zero as octal.
    mantissa = Int(digits.substr(first, last - first));
  }
  if (negative) mantissa = -mantissa;
  m_mantissa.swap(mantissa);
  m_exponent = exponent;
}

void Number::SetDouble(double value) {
  if (!std::isfinite(value)) {
    *this = Number();
    return;
  }
  char buf[64];
  const auto end = std::to_chars(buf, buf + sizeof buf, value).ptr;
  SetText(StringBase<char>(buf, static_cast<size_t>(end - buf)));
}

StringBase<char> Number::ToString(int decimals) const {
  if (Sign() == 0) return StringBase<char>("0");
  bool negative = Sign() < 0;
  std::string digits = MagnitudeText(m_mantissa);
  const long long length = static_cast<long long>(digits.size());
  std::string out;

  if (decimals < 0) {
    // All significant digits; an integer has no fraction part.
    if (m_exponent >= 0) {
      CheckDigits(length + m_exponent);
      digits.append(static_cast<size_t>(m_exponent), '0');
      out = std::move(digits);
    } else {
      // For 125 with exponent -2 the point falls after one digit, giving "1.25". For 5 with
      // exponent -3 it is -2, so two zeros go between "0." and the digit.
      const long long point = length + m_exponent;  // digits before the '.'
      if (point > 0) {
        out = digits.substr(0, static_cast<size_t>(point)) + '.' + digits.substr(static_cast<size_t>(point));
      } else {
        CheckDigits(1 - point + length);
        out = "0.";
        out.append(static_cast<size_t>(-point), '0');
        out += digits;
      }
    }
    if (negative) out.insert(out.begin(), '-');
    return StringBase<char>(out);
  }

  // q = |value| * 10^decimals rounded half away from zero, as digits.
  const long long shift = m_exponent + decimals;
  if (shift >= 0) {
    CheckDigits(length + shift);
    digits.append(static_cast<size_t>(shift), '0');
    out = std::move(digits);
  } else if (length + shift < 0) {
    // The scaled value is below 0.1 here and cannot reach one half, so it rounds to zero without a
    // look at its digits.
    out = "0";
  } else {
    // keep may be 0 when the scaled value lies between 0.1 and 1. The first digit then decides
    // between 0 and 1.
    const size_t keep = static_cast<size_t>(length + shift);
    const bool roundUp = digits[keep] >= '5';
    out = keep ? digits.substr(0, keep) : std::string("0");
    if (roundUp) Increment(out);
  }
  if (out == "0") negative = false;  // rounds to zero: no sign
  CheckDigits(decimals + 1LL);
  // Padding guarantees at least one digit in front of the point: "5" with three decimals becomes
  // "0005" and then "0.005".
  const size_t width = static_cast<size_t>(decimals) + 1;
  if (out.size() < width) out.insert(out.begin(), width - out.size(), '0');
  if (decimals > 0) out.insert(out.end() - decimals, '.');
  if (negative) out.insert(out.begin(), '-');
  return StringBase<char>(out);
}

// The range is checked on the truncated value before the conversion, so convert_to sees only
// values that fit a long.
long Number::ToInt() const {
  const Number t = Truncate();
  if (t.Compare(Number(LONG_MAX)) >= 0) return LONG_MAX;
  if (t.Compare(Number(LONG_MIN)) <= 0) return LONG_MIN;
  Int v = t.m_mantissa;  // |t| < 2^31, so the exponent is at most 9
  MulPow10(v, t.m_exponent);
  return v.convert_to<long>();
}

double Number::ToDouble() const {
  const int sign = Sign();
  if (sign == 0) return 0.0;
  // At most the 19 leading digits (truncated: a relative error below
  // 1e-18), then the power of ten in steps that are each exact.
  unsigned long long digits;
  long long exponent = m_exponent;
  if (Bits(m_mantissa) <= 64) {
    digits = Small(m_mantissa);
  } else {
    // A mantissa over 64 bits has at least 20 digits, so at least one is dropped. The 19 that
    // remain fit the 64-bit integer.
    const long long drop = DecimalDigits(m_mantissa) - 19;
    digits = Small(Int(abs(m_mantissa) / Pow10(drop)));
    exponent += drop;
  }
  // The leading digit's place is exponent + 1 to exponent + 20: only far
  // out may it leave the doubles' range (a sort asks this of every key).
  if (exponent > 290 || exponent < -310) {
    // Settling extreme values here also keeps the loops below short, as the exponent may be
    // astronomically large. Values nearer the limits go on and overflow or underflow in the loops
    // by themselves.
    const long long lead = exponent + SmallDigits(digits);
    if (lead > 310) return sign * HUGE_VAL;
    if (lead < -330) return 0.0;
  }
  static constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                      1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                      1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  double d = static_cast<double>(digits);
  // 1e22 is the largest power of ten a double holds exactly. Negative exponents divide by it,
  // because 1e-22 has no exact double. An exponent of 30 is applied as 1e22 and then 1e8.
  for (; exponent > 22; exponent -= 22) d *= 1e22;
  for (; exponent < -22; exponent += 22) d /= 1e22;
  d = exponent >= 0 ? d * kPow10[exponent] : d / kPow10[-exponent];
  return sign * d;
}

Number Number::operator+(const Number& other) const {
  // Zero operands return early because their exponent of 0 says nothing about scale. Aligning
  // 1e999999999 with it would exceed the digit bound for no reason.
  if (other.Sign() == 0) return *this;
  if (Sign() == 0) return other;
  if (m_exponent == other.m_exponent) return Number(m_mantissa + other.m_mantissa, m_exponent);
  // The operand with the higher exponent is scaled down to the lower one, so nothing is rounded.
  // For 2 + 1.5 the 2 becomes 20 tenths and the sum is 35 tenths.
  const Number& high = m_exponent > other.m_exponent ? *this : other;
  const Number& low = m_exponent > other.m_exponent ? other : *this;
  const long long shift = high.m_exponent - low.m_exponent;
  CheckDigits(shift);
  CheckDigits(high.Digits() + shift);
  Int aligned = high.m_mantissa;
  MulPow10(aligned, shift);
  aligned += low.m_mantissa;
  return Number(std::move(aligned), low.m_exponent);
}

Number Number::operator/(const Number& other) const {
  if (other.Sign() == 0) {
    fprintf(stderr, "MAPM Warning: %s\n", "'m_apm_divide', Divide by 0");
    return Number();
  }
  if (Sign() == 0) return Number();
  const long long da = Digits();
  const long long db = other.Digits();
  const long long precision = std::max({30LL, da, db});

  // floor(|a| * 10^s / |b|) has precision or precision + 1 digits.
  const long long s = precision + db - da;
  Int numerator = abs(m_mantissa);
  Int denominator = abs(other.m_mantissa);
  if (s >= 0) {
    MulPow10(numerator, s);
  } else {
    MulPow10(denominator, -s);
  }
  Int quotient, remainder;
  // Both operands are magnitudes here, so raising the quotient by one rounds away from zero. The
  // sign follows only after that.
  boost::multiprecision::divide_qr(numerator, denominator, quotient, remainder);
  long long exponent = m_exponent - other.m_exponent - s;
  bool roundUp;
  if (DecimalDigits(quotient) > precision) {
    // One digit too many: the dropped digit decides (the remainder only
    // adds to it, so 5 or more is at least half).
    const unsigned dropped = boost::multiprecision::integer_modulus(quotient, 10u);
    quotient /= 10u;
    ++exponent;
    roundUp = dropped >= 5;
  } else {
    // The quotient has exactly the wanted digits, so the remainder decides: twice the remainder
    // reaching the denominator means at least one half. For 2 / 3 the remainder is 2, and 4 >= 3
    // rounds up.
    roundUp = remainder * 2 >= denominator;
  }
  // A quotient of all nines gains a digit here, but it is then a one followed by zeros, which
  // Normalize strips.
  if (roundUp) ++quotient;
  if (exponent > kExponentLimit || exponent < -kExponentLimit) AfxThrowMemoryException();
  if ((Sign() < 0) != (other.Sign() < 0)) quotient = -quotient;
  return Number(std::move(quotient), exponent);
}

Number& Number::operator/=(const Number& other) {
  *this = *this / other;
  return *this;
}

Number Number::Truncate() const {
  if (m_exponent >= 0) return *this;
  // Beyond giving the answer for small values, this keeps the power of ten below within the
  // mantissa's digit count, so 1e-999999999 never asks for a giant divisor.
  if (Digits() + m_exponent <= 0) return Number();  // |value| < 1
  Int whole = m_mantissa / Pow10(-m_exponent);   // toward zero
  return Number(std::move(whole), 0);
}

Number Number::Floor() const {
  if (m_exponent >= 0) return *this;  // whole already (no trailing zeros)
  Number t = Truncate();
  // Truncation moves a negative value up, so a fraction costs one more: -2.5 goes to -2 and then
  // -3. The fraction is certain, since values without one returned above.
  return Sign() < 0 ? t + Number(-1L) : t;
}

Number Number::Ceil() const {
  if (m_exponent >= 0) return *this;
  Number t = Truncate();
  return Sign() > 0 ? t + Number(1L) : t;
}

Number Number::Max(const Number& other) const { return Compare(other) <= 0 ? other : *this; }

Number Number::Min(const Number& other) const { return Compare(other) < 0 ? *this : other; }

int Number::Compare(const Number& other) const {
  const int sa = Sign();
  const int sb = other.Sign();
  if (sa != sb) return sa < sb ? -1 : 1;
  if (sa == 0) return 0;
  // Position of the leading digit decides first.
  const long long pa = Digits() + m_exponent;
  const long long pb = other.Digits() + other.m_exponent;
  // Among negative numbers the one whose leading digit stands higher is the smaller, so the result
  // flips with the sign.
  if (pa != pb) return (pa < pb) == (sa > 0) ? -1 : 1;
  int c;
  if (m_exponent == other.m_exponent) {
    c = m_mantissa.compare(other.m_mantissa);
  } else if (m_exponent > other.m_exponent) {
    Int a = m_mantissa;
    MulPow10(a, m_exponent - other.m_exponent);  // at most the digit count apart
    c = a.compare(other.m_mantissa);
  } else {
    Int b = other.m_mantissa;
    MulPow10(b, other.m_exponent - m_exponent);
    c = m_mantissa.compare(b);
  }
  // The library's compare promises only a sign, while callers are given exactly -1, 0 or 1.
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

}  // namespace zel
