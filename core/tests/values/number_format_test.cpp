// zel::Number::Format: placeholders, minimum digits, grouping and scaling
// commas, literals, and the sign taken before rounding.
#include <gtest/gtest.h>

#include <string>

#include "core/values/Number.h"

namespace {

using zel::Number;

// Builds the number from text and not from a double, so a value such as 1234.5678 or one of 30
// digits arrives exactly.
Number N(const std::string& text) { return Number(zel::StringBase<char>(text)); }

struct FormatCase {
  const char* value;
  const char* mask;
  const char* text;
};

// Scaling comes first, then rounding, then grouping. With "#,##0," 1234567 becomes 1234.567 and
// then 1,235; 999.5 rounds to 1000 and so gains a comma. Halves round away from zero: 0.25 gives
// 0.3 and -1234567.5 gives -1,234,568. The minus of -0.001 survives as "-0.00". Padding zeros are
// grouped too, as in 000,005. Inside quotes a doubled quote stands for one, the other kind of
// quote is plain text, and a literal left open runs to the end of the mask.
TEST(NumberFormat, LaysOutTheValue) {
  const FormatCase cases[] = {{"1234.5", "#,##0.00", "1,234.50"},
                              {"1234567.891", "#,##0.00", "1,234,567.89"},
                              {"5", "#,##0.00", "5.00"},
                              {"-0.5", "#,##0.00", "-0.50"},
                              {"12", "0000", "0012"},
                              {"9.99", "0.0", "10.0"},
                              {"0", "#,##0.00", "0.00"},
                              {"1.5", "#.##", "1.5"},
                              {"1", "#.##", "1.0"},
                              {"0", "#.##", "0."},
                              {"1.5", "0.0#", "1.50"},
                              {"1234567", "#,##0,", "1,235"},
                              {"1234567", "0,,", "1"},
                              {"5", "'USD' 0.00", "USD 5.00"},
                              {"5", "0 'o''clock'", "5 o'clock"},
                              {"-0.001", "0.00", "-0.00"},
                              // Beyond the listed cases.
                              {"0.001", "#,##0.00", "0.00"},
                              {"1234567", "#,##0", "1,234,567"},
                              {"-1234567.5", "#,##0", "-1,234,568"},
                              {"999.5", "#,##0", "1,000"},
                              {"123", "#,##0", "123"},
                              {"5", "0,000", "0,005"},
                              {"5", "000,000", "000,005"},
                              {"1234567890", "#,##0,,", "1,235"},
                              {"1234.5678", "0.###", "1234.568"},
                              {"1234", "#,##0.##", "1,234.0"},
                              {"0", "0.0#", "0.0"},
                              {"-42", "#", "-42"},
                              {"5", "\"$\"0", "$5"},
                              {"5", "0''", "5'"},
                              {"5", "0 \"a\"\"b\"", "5 a\"b"},
                              {"5", "0 'it''s", "5 it's"},
                              {"5", "'#0' 0", "#0 5"},
                              {"5", "0 \"it's\"", "5 it's"},
                              {"5", "#%", "5%"},
                              {"0.25", "0.0 'x'", "0.3 x"},
                              // No integer placeholder: the integer digits stand before the point.
                              {"5", ".00", "5.00"},
                              {"0.5", ".00", "0.50"},
                              {"1234.5", ",.00", "1,234.50"}};
  for (const auto& c : cases) {
    EXPECT_EQ(N(c.value).Format(c.mask).str(), c.text) << c.value << " with mask " << c.mask;
  }
}

// Without a mask nothing is rounded or grouped; the text has to equal ToString(-1), so a null
// pointer is a valid argument meaning no mask.
TEST(NumberFormat, EmptyOrNullMaskGivesAllDigits) {
  for (const char* value : {"1234.5", "-0.05", "12", "0"}) {
    const Number n = N(value);
    EXPECT_EQ(n.Format("").str(), n.ToString(-1).str()) << value;
    EXPECT_EQ(n.Format(nullptr).str(), n.ToString(-1).str()) << value;
  }
}

TEST(NumberFormat, WideValuesKeepEveryDigit) {
  const Number n = N("123456789012345678901234567890.125");
  // 30 integer digits are more than a double can hold, so a detour through floating point would
  // show up as wrong digits. The .125 rounds up to .13.
  EXPECT_EQ(n.Format("#,##0.00").str(), "123,456,789,012,345,678,901,234,567,890.13");
  // Three trailing commas divide by 1000 three times, which drops the last nine integer digits and
  // leaves 21.
  EXPECT_EQ(n.Format("#,##0,,,").str(), "123,456,789,012,345,678,901");
}

}  // namespace
