// The spin step of the edit record's spin button, as a table: ranges with
// and without wrap, acceleration after 15 units, texts that are no
// numbers, and steps at the ends of the 32-bit range.
#include <gtest/gtest.h>
#include <windows.h>

#include <climits>

#include "controls/subclass/ZELSubEdit.h"

namespace {

using zel::sub::ReadSpinNumber;
using zel::sub::StepSpinValue;

TEST(SpinStep, StepsWithinTheRangeWrapAndAccelerate) {
  struct Row {
    int v, start;
    BOOL up;
    int min, max;
    BOOL wrap;
    int expected;
  } rows[] = {
      {10, 10, TRUE, 0, 10, FALSE, 10},   {10, 10, TRUE, 0, 10, TRUE, 0},
      {0, 0, FALSE, 0, 10, TRUE, 10},     {0, 0, FALSE, 0, 10, FALSE, 0},
      {5, 5, FALSE, 0, 10, FALSE, 4},     {14, 0, TRUE, INT_MIN, INT_MAX, FALSE, 15},
      {15, 0, TRUE, INT_MIN, INT_MAX, FALSE, 20}, {17, 0, TRUE, INT_MIN, INT_MAX, FALSE, 20},
      {-17, 0, FALSE, INT_MIN, INT_MAX, FALSE, -20}, {-3, 0, FALSE, INT_MIN, INT_MAX, FALSE, -4},
      {-4, 0, TRUE, INT_MIN, INT_MAX, FALSE, -3},
      // No step overflows at the ends of the range.
      {INT_MAX, INT_MAX, TRUE, INT_MIN, INT_MAX, FALSE, INT_MAX},
      {INT_MIN, INT_MIN, FALSE, INT_MIN, INT_MAX, FALSE, INT_MIN},
      {INT_MAX, 0, TRUE, INT_MIN, INT_MAX, FALSE, 2147483645},
      {INT_MIN, 0, FALSE, INT_MIN, INT_MAX, FALSE, -2147483645},
      {INT_MAX, INT_MAX, TRUE, INT_MIN, INT_MAX, TRUE, INT_MAX},
      {INT_MIN, INT_MAX, FALSE, 0, 10, TRUE, 10},
  };
  for (const Row& r : rows)
    EXPECT_EQ(StepSpinValue(r.v, r.start, r.up, r.min, r.max, r.wrap), r.expected)
        << r.v << " from " << r.start << (r.up ? " up" : " down") << " in " << r.min << ".."
        << r.max << (r.wrap ? " wrapping" : "");
}

TEST(SpinStep, HoldingFromZeroCountsByOneThenByFive) {
  int v = 0;
  std::vector<int> seen;
  for (int i = 0; i < 18; ++i) seen.push_back(v = StepSpinValue(v, 0, TRUE, INT_MIN, INT_MAX, FALSE));
  const std::vector<int> expected = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 20, 25, 30};
  EXPECT_EQ(seen, expected);
}

TEST(SpinStep, TextsReadAsNumbers) {
  const struct {
    const wchar_t* text;
    int value;
  } rows[] = {{L"12", 12}, {L" -7", -7}, {L"abc", 0}, {L"", 0}, {L"4x", 4},
              {L"99999999999", INT_MAX}, {L"-99999999999", INT_MIN}};
  for (const auto& r : rows) EXPECT_EQ(ReadSpinNumber(r.text), r.value) << testing::PrintToString(r.text);
}

}  // namespace
