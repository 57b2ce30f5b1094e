// zel::Number: reading texts, fixed-point texts, integer conversion, exact
// sums, division precision and rounding, comparisons and the digit bound.
#include "core/values/Number.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "mfc/core/Exceptions.h"

namespace {

using zel::Number;

// Literals reach the tests through SetText, so a mistyped one turns into zero or a shorter prefix
// instead of failing here.
Number N(const std::string& text) { return Number(zel::StringBase<char>(text)); }
// The default of -1 asks ToString for all significant digits, so comparing S(x) with a literal
// checks the exact value and not a rounded one.
std::string S(const Number& n, int decimals = -1) { return n.ToString(decimals).str(); }

// MFC throws this exception by pointer, so the handler has to release it with Delete. An exception
// of another type is not caught and fails the calling test.
bool ThrowsMemory(const std::function<void()>& body) {
  try {
    body();
  } catch (CMemoryException* e) {
    e->Delete();
    return true;
  }
  return false;
}

struct TextCase {
  const char* text;
  const char* value;  // ToString(-1)
};

// Each part of the number is optional, but a dot or an exponent letter counts only when digits
// follow it. "1.e5" therefore reads as 1: the scan stops at the dot and never gets to the
// exponent. "12e+" likewise keeps only the 12.
TEST(NumberText, SetTextReadsTheLongestNumberPrefix) {
  const TextCase cases[] = {{"  -12abc", "-12"},
                            {"1,234.5", "1"},
                            {"1E+3", "1000"},
                            {".5", "0.5"},
                            {"5.", "5"},
                            {"-.5e-2", "-0.005"},
                            {"abc", "0"},
                            {"", "0"},
                            {"+", "0"},
                            {"0x1F", "0"},
                            {"-", "0"},
                            {"\t\r\n\v\f 7", "7"},
                            {"+5", "5"},
                            {"1e", "1"},
                            {"12e+", "12"},
                            {"1.e5", "1"},
                            {"e5", "0"},
                            {"1.5.5", "1.5"},
                            {"1 2", "1"},
                            {"abc 12", "0"},
                            {"-0", "0"},
                            {"-0.000", "0"},
                            {"00012.3400", "12.34"},
                            {"1e-3x", "0.001"},
                            {"2.5E2", "250"}};
  for (const auto& c : cases) {
    // Starting from 7 proves that text without a number resets the value to zero rather than
    // leaving the old one in place.
    Number n(7L);
    n.SetText(zel::StringBase<char>(c.text));
    // PrintToString escapes the tabs and line breaks of the white space case, which keeps a
    // failure message readable.
    EXPECT_EQ(S(n), c.value) << "text: " << testing::PrintToString(std::string(c.text));
  }
}

TEST(NumberText, HugeExponentSaturatesInsteadOfOverflowing) {
  // A wrapped exponent would make this tiny or negative.
  const Number huge = N("1e99999999999999999999999");
  // The exponent saturates at 10^15, still above the 10^9 on the other side, so the position of
  // the leading digit settles the comparison.
  EXPECT_EQ(huge.Compare(N("1e1000000000")), 1);
  // A tiny negative value must keep its sign and stay below zero. Compare decides this from the
  // signs alone, without writing out any digits.
  EXPECT_EQ(N("-1e-99999999999999999999").Compare(Number()), -1);
  // Two decimals keep the output short. The value lies so far below 0.01 that no digit of the
  // mantissa is looked at and the result is a padded zero.
  EXPECT_EQ(S(N("1e-99999999999999999999"), 2), "0.00");
}

TEST(NumberText, LongDigitRunsDoNotExhaustTheStack) {
  // A recursive pattern matcher overflows the stack on runs like these.
  const std::string zeros(1000000, '0');
  // Leading zeros are dropped before the digit bound is applied, so a million of them cost nothing
  // and two significant digits remain.
  EXPECT_EQ(S(N(zeros + "1.5")), "1.5");
  // The mantissa is 1 with an exponent of -1000001. Asking for all digits here would need over a
  // million characters and exceed the bound, hence the two decimals.
  EXPECT_EQ(S(N("0." + zeros + "1"), 2), "0.00");
  // The text starts with 9 and ends with 1, so none of its 50001 digits can be stripped as a
  // leading or trailing zero and the output has to match the input character for character.
  std::string wide = "9";
  for (int i = 0; i < 49999; ++i) wide += static_cast<char>('0' + i % 10);
  wide += "1";
  EXPECT_EQ(S(N(wide)), wide);
}

TEST(NumberText, ConstructionAndAssignment) {
  EXPECT_EQ(S(Number()), "0");
  EXPECT_EQ(S(Number(-42L)), "-42");
  EXPECT_EQ(S(Number(1000L)), "1000");
  // The expected text assumes a 32-bit long, as on Windows. LONG_MIN also has no positive
  // counterpart in that type, so its magnitude must be taken in the wider mantissa.
  EXPECT_EQ(S(Number(LONG_MIN)), "-2147483648");
  EXPECT_EQ(S(Number(zel::StringBase<char>("1.25"))), "1.25");

  Number n(5L);
  n = zel::StringBase<char>("-3.5");
  EXPECT_EQ(S(n), "-3.5");
  Number copy(n);
  copy /= Number(2L);
  EXPECT_EQ(S(n), "-3.5") << "a copy shares nothing";
  EXPECT_EQ(S(copy), "-1.75");
  n = copy;
  EXPECT_EQ(S(n), "-1.75");
  Number moved(std::move(copy));
  EXPECT_EQ(S(moved), "-1.75");
}

// A double is read by its shortest decimal text, not by its binary expansion, so 0.1 becomes
// exactly 0.1. Negative zero arrives as "-0" and loses its sign in SetText.
TEST(NumberText, SetDoubleUsesTheShortestRoundTripText) {
  struct {
    double value;
    const char* text;
  } cases[] = {{0.1, "0.1"},
               {-2.5, "-2.5"},
               {1.0 / 3.0, "0.3333333333333333"},
               {-0.0, "0"},
               {123456789.0, "123456789"},
               {1e-7, "0.0000001"}};
  for (const auto& c : cases) {
    Number n;
    n.SetDouble(c.value);
    EXPECT_EQ(S(n), c.text) << c.value;
  }
  Number n(1L);
  n.SetDouble(1e300);
  // The shortest text of this double is a single digit with an exponent, so the result is 1
  // followed by 300 zeros and not the long integer the binary value stands for.
  EXPECT_EQ(S(n), "1" + std::string(300, '0'));
  // NaN and the infinities have no decimal value and become zero. The number still holds 1e300 at
  // this point, so the check also shows that the old value is replaced.
  n.SetDouble(std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(S(n), "0");
  n.SetDouble(-std::numeric_limits<double>::infinity());
  EXPECT_EQ(S(n), "0");
}

struct ToStringCase {
  const char* value;
  int decimals;
  const char* text;
};

// For 99.995 with two decimals the digits 9999 are kept and the dropped 5 carries through all of
// them to 10000, giving "100.00". For 1.0049999 the first dropped digit is a 4, so the nines after
// it have no say. Zero prints as "0" whatever decimals are asked for, and a negative value that
// rounds to zero loses its sign.
TEST(NumberText, ToStringRoundsHalfAwayFromZero) {
  const ToStringCase cases[] = {{"12.5", 2, "12.50"},
                                {"12.5", 0, "13"},
                                {"12", -1, "12"},
                                {"0.05", -1, "0.05"},
                                {"0", 2, "0"},
                                {"-0.125", 2, "-0.13"},
                                {"-0.001", 2, "0.00"},
                                {"-12.5", 0, "-13"},
                                {"0.5", 0, "1"},
                                {"-0.5", 0, "-1"},
                                {"0.4", 0, "0"},
                                {"-0.4", 0, "0"},
                                {"99.995", 2, "100.00"},
                                {"-99.995", 2, "-100.00"},
                                {"1.005", 2, "1.01"},
                                {"1.0049999", 2, "1.00"},
                                {"0.0005", 3, "0.001"},
                                {"0.00049", 3, "0.000"},
                                {"0.00049", 1, "0.0"},
                                {"-7", 2, "-7.00"},
                                {"5", 0, "5"},
                                {"1230", -1, "1230"},
                                {"-2.5", -1, "-2.5"},
                                {"1e-5", -1, "0.00001"},
                                {"-1e-5", -3, "-0.00001"},
                                {"123.456", 1, "123.5"},
                                {"1e20", 1, "100000000000000000000.0"},
                                {"-123456789012345678901234567890.5", 0, "-123456789012345678901234567891"}};
  for (const auto& c : cases)
    EXPECT_EQ(S(N(c.value), c.decimals), c.text) << c.value << " with " << c.decimals;
}

struct ToIntCase {
  const char* value;
  long result;
};

// The fraction is cut before the range check, so 2147483647.9 becomes exactly LONG_MAX and
// -2147483648.5 exactly LONG_MIN. Values far outside the range clamp to the nearer end instead of
// wrapping.
TEST(NumberText, ToIntTruncatesAndClamps) {
  const ToIntCase cases[] = {{"12.9", 12},
                             {"-12.9", -12},
                             {"3000000000", LONG_MAX},
                             {"-3000000000", LONG_MIN},
                             {"2147483647", LONG_MAX},
                             {"2147483646.99", 2147483646},
                             {"2147483647.9", LONG_MAX},
                             {"-2147483648", LONG_MIN},
                             {"-2147483647.5", -2147483647},
                             {"-2147483648.5", LONG_MIN},
                             {"0.999", 0},
                             {"-0.999", 0},
                             {"1e100", LONG_MAX},
                             {"-1e100", LONG_MIN},
                             {"1e-100", 0},
                             {"1e9", 1000000000},
                             {"abc", 0}};
  for (const auto& c : cases) EXPECT_EQ(N(c.value).ToInt(), c.result) << c.value;
}

// Within a few units in the last place of the double the text reads as;
// the ends of the range saturate.
TEST(NumberText, ToDoubleIsCloseToTheValue) {
  // 9007199254740993 is 2^53 + 1, which no double can hold, so its neighbour is the expected
  // result. 1e22 is the largest power of ten a double holds exactly, and 1e23 is the first that is
  // rounded.
  const struct {
    const char* value;
    double result;
  } cases[] = {{"0", 0.0},
               {"1.5", 1.5},
               {"-2.25", -2.25},
               {"0.1", 0.1},
               {"-123.456", -123.456},
               {"1e22", 1e22},
               {"1e23", 1e23},
               {"9007199254740993", 9007199254740992.0},
               {"123456789012345678901234567890.5", 1.2345678901234568e29},
               {"0.000000000000000000000000000001234567890123456789012", 1.234567890123456789e-30},
               {"1.7976931348623157e308", 1.7976931348623157e308},
               {"-2.5e-300", -2.5e-300},
               {"1e309", HUGE_VAL},
               {"-1e400", -HUGE_VAL},
               {"1e-400", 0.0}};
  for (const auto& c : cases) {
    const double d = N(c.value).ToDouble();
    // Zero and infinity need an exact comparison: the relative tolerance would be zero for the
    // first, and subtracting equal infinities gives NaN, which fails any bound.
    if (c.result == 0 || std::isinf(c.result))
      EXPECT_EQ(d, c.result) << c.value;
    else
      EXPECT_LE(std::fabs(d - c.result), 8 * std::numeric_limits<double>::epsilon() * std::fabs(c.result))
          << c.value;
  }
  // Huge mantissas are cut to their leading digits, not overflowed.
  EXPECT_NEAR(N(std::string(400, '7') + "e-399").ToDouble(), 7.7777777777777777, 1e-15);
}

TEST(NumberArithmetic, SumsAreExactWhateverTheirSize) {
  const Number big = N("1e100");
  // The intermediate sum needs 101 digits. A fixed working precision would lose the 1 before the
  // large parts cancel.
  EXPECT_EQ(S(big + Number(1L) + N("-1" + std::string(100, '0'))), "1");
  EXPECT_EQ(S(N("99999999999999999999") + Number(1L)), "100000000000000000000");
  EXPECT_EQ(S(N("0.1") + N("0.2")), "0.3");
  EXPECT_EQ(S(N("-5.25") + N("5.25")), "0");
  EXPECT_EQ(S(N("1e-50") + N("1e50")), "1" + std::string(50, '0') + "." + std::string(49, '0') + "1");
  // Aligning to the smaller exponent turns 1 into 10^30 units of 1e-30, and taking one unit away
  // leaves thirty nines.
  EXPECT_EQ(S(N("-1e-30") + N("1")), "0." + std::string(30, '9'));
  Number sum;
  for (int i = 0; i < 10000; ++i) sum = sum + N("0.1");
  // The final mantissa of 10000 tenths is stored as 1 with exponent 3. Adding binary doubles this
  // way would gather rounding errors.
  EXPECT_EQ(S(sum), "1000") << "ten thousand tenths are exactly 1000";
  const Number a = N("2.5");
  (void)(a + N("1"));
  EXPECT_EQ(S(a), "2.5") << "operands are left unchanged";
}

// The precision is the largest of 30 and the digit counts of both operands. It counts significant
// digits, not decimals: 1 / 0.0003 has four digits before the point and 26 after it. Exact results
// such as 0.125 lose their padding zeros.
TEST(NumberArithmetic, DivisionHasAtLeastThirtySignificantDigits) {
  EXPECT_EQ(S(Number(1L) / Number(3L)), "0." + std::string(30, '3'));
  EXPECT_EQ(S(Number(2L) / Number(3L)), "0.666666666666666666666666666667");
  EXPECT_EQ(S(Number(-2L) / Number(3L)), "-0.666666666666666666666666666667");
  EXPECT_EQ(S(Number(1L) / Number(7L)), "0.142857142857142857142857142857");
  EXPECT_EQ(S(Number(-1L) / N("0.0003")), "-3333.33333333333333333333333333");
  EXPECT_EQ(S(Number(1L) / Number(8L)), "0.125");
  EXPECT_EQ(S(Number(0L) / Number(8L)), "0");
  EXPECT_EQ(S(N("1e50") / N("1e-50")), "1" + std::string(100, '0'));
  // A 40-digit operand raises the precision to 40 digits; trailing zeros
  // are not significant.
  EXPECT_EQ(S(N("1234567890123456789012345678901234567891") / Number(7L)),
            "176366841446208112716049382700176366841.6");
  EXPECT_EQ(S(N("1234567890123456789012345678901234567890") / Number(7L)),
            "176366841446208112716049382700176366841");
}

// Dividing thirty nines by 2 first yields 31 digits, 4999...95. The dropped 5 rounds the rest up
// to a 5 with 29 zeros. The sign is applied after rounding, so negative quotients move away from
// zero in the same way.
TEST(NumberArithmetic, DivisionRoundsHalfAwayFromZero) {
  // Exact halves at the 31st digit.
  EXPECT_EQ(S(N(std::string(30, '9')) / Number(2L)), "5" + std::string(29, '0'));
  EXPECT_EQ(S(N("-" + std::string(30, '9')) / Number(2L)), "-5" + std::string(29, '0'));
  EXPECT_EQ(S(N("300000000000000000000000000001") / Number(2L)), "150000000000000000000000000001");
  EXPECT_EQ(S(N("-300000000000000000000000000001") / Number(2L)), "-150000000000000000000000000001");
  EXPECT_EQ(S(N("300000000000000000000000000001") / Number(-2L)), "-150000000000000000000000000001");
}

TEST(NumberArithmetic, DivisionByZeroGivesZeroWithAWarning) {
  testing::internal::CaptureStderr();
  const Number q = Number(10L) / Number();
  const std::string warning = testing::internal::GetCapturedStderr();
  EXPECT_EQ(S(q), "0");
  // The warning is compared in full, line break included, so changing its wording or its stream
  // breaks this test.
  EXPECT_EQ(warning, "MAPM Warning: 'm_apm_divide', Divide by 0\n");

  Number n(3L);
  testing::internal::CaptureStderr();
  // "0.000" is stored like any other zero and takes the same path. The second capture only keeps
  // the expected warning out of the test output.
  n /= N("0.000");
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(S(n), "0");
  n = Number(3L);
  n /= Number(4L);
  EXPECT_EQ(S(n), "0.75");
}

struct RoundingCase {
  const char* value;
  const char* floor;
  const char* ceil;
  const char* truncate;
};

// The value 1e-100 shows that Ceil looks at whether a fraction exists, not at how large it is.
// Results that reach zero from below, such as the ceiling of -0.3, carry no minus sign.
TEST(NumberArithmetic, FloorCeilTruncate) {
  const RoundingCase cases[] = {
      {"2.5", "2", "3", "2"},
      {"-2.5", "-3", "-2", "-2"},
      {"3", "3", "3", "3"},
      {"-3", "-3", "-3", "-3"},
      {"0", "0", "0", "0"},
      {"0.3", "0", "1", "0"},
      {"-0.3", "-1", "0", "0"},
      {"1e-100", "0", "1", "0"},
      {"-9.99", "-10", "-9", "-9"},
      {"100000000000000000000.5", "100000000000000000000", "100000000000000000001", "100000000000000000000"}};
  for (const auto& c : cases) {
    const Number n = N(c.value);
    EXPECT_EQ(S(n.Floor()), c.floor) << c.value;
    EXPECT_EQ(S(n.Ceil()), c.ceil) << c.value;
    EXPECT_EQ(S(n.Truncate()), c.truncate) << c.value;
  }
}

struct CompareCase {
  const char* a;
  const char* b;
  int result;
};

// Each pair is compared in both directions, so the result must be exactly -1, 0 or 1 and change
// sign when the operands swap. The pair with 1e-1000000 is settled by sign, with no million-digit
// alignment.
TEST(NumberArithmetic, CompareOrdersByValue) {
  const CompareCase cases[] = {
      {"1", "2", -1},        {"1.5", "1.50", 0},   {"-1", "1", -1},        {"-2", "-1", -1},
      {"0", "-0", 0},        {"1e100", "1e99", 1}, {"0.001", "0.0001", 1}, {"-0.001", "-0.0001", -1},
      {"123", "122.999", 1}, {"10", "9.99999", 1}, {"0", "0.0000001", -1}, {"1e-1000000", "0", 1}};
  for (const auto& c : cases) {
    EXPECT_EQ(N(c.a).Compare(N(c.b)), c.result) << c.a << " vs " << c.b;
    EXPECT_EQ(N(c.b).Compare(N(c.a)), -c.result) << c.b << " vs " << c.a;
  }
}

TEST(NumberArithmetic, MaxAndMin) {
  EXPECT_EQ(S(N("1").Max(N("2"))), "2");
  EXPECT_EQ(S(N("2").Max(N("1"))), "2");
  EXPECT_EQ(S(N("-1").Min(N("-2"))), "-2");
  EXPECT_EQ(S(N("-2").Min(N("-1"))), "-2");
  EXPECT_EQ(S(N("1.5").Max(N("1.50"))), "1.5");
}

TEST(NumberLimits, ResultsBeyondTheDigitBoundRaiseTheMemoryException) {
  const std::string tooMany(static_cast<size_t>(Number::kMaxDigits) + 1, '7');
  // One digit over the bound is refused, while the next check, with one digit removed, sits
  // exactly on the bound and must pass.
  EXPECT_TRUE(ThrowsMemory([&] { N(tooMany); }));
  EXPECT_FALSE(ThrowsMemory([&] { N(tooMany.substr(1)); }));
  // One mantissa digit and a large exponent make this value cheap to hold. Only work that writes
  // out its zeros, such as aligning it with 1 or printing it, runs into the bound.
  const Number distant = N("1e999999999");
  EXPECT_TRUE(ThrowsMemory([&] { (void)(distant + Number(1L)); }));
  EXPECT_TRUE(ThrowsMemory([&] { (void)distant.ToString(-1); }));
  EXPECT_TRUE(ThrowsMemory([&] { (void)Number(1L).ToString(1000000); }));
  // What needs no long text still works on such values.
  EXPECT_EQ(distant.ToInt(), LONG_MAX);
  EXPECT_EQ(distant.Compare(Number(1L)), 1);
  EXPECT_EQ(S(N("1e-999999999").Floor()), "0");
  // The exponents cancel in the division and only the one-digit mantissas are divided, so the
  // zeros are never written out.
  EXPECT_EQ(S(distant / distant), "1");
}

}  // namespace
