#include <gtest/gtest.h>

#include <fenv.h>
#include <float.h>
#include <math.h>
#include <stdint.h>
#include <string.h>

#include <limits>

#include "mfc/core/Rounding.h"

namespace {

uint64_t Bits(double d) {
  uint64_t u = 0;
  memcpy(&u, &d, sizeof u);
  return u;
}

constexpr double kHalfSecond = 0.5 / 86400.0;
constexpr double kFirstDate = -657434.0;                   // 1 January 100
constexpr double kLastDate = 2958465.0 + 86399 / 86400.0;  // 31 December 9999, 23:59:59

// Signs, halves and values a hair from them, the ends of the integer
// ranges, the ends of the valid dates (with the half second the date code
// adds), values past exact integers, infinities and not-a-number.
const double kValues[] = {
    0.0,
    -0.0,
    0.3,
    -0.3,
    0.5,
    -0.5,
    0.7,
    -0.7,
    1.0,
    -1.0,
    1.5,
    -1.5,
    2.5,
    -2.5,
    0.49999999999999994,
    -0.49999999999999994,
    0.9999999999999999,
    -0.9999999999999999,
    5e-324,
    -5e-324,
    DBL_MIN,
    -DBL_MIN,
    4503599627370495.5,
    -4503599627370495.5,
    4503599627370497.0,
    -4503599627370497.0,
    9007199254740993.0,
    -9007199254740993.0,
    2147483647.0,
    2147483647.5,
    2147483647.99,
    2147483648.0,
    2147483648.5,
    -2147483648.0,
    -2147483648.5,
    -2147483648.99,
    -2147483649.0,
    4294967296.5,
    9.2233720368547748e18,
    9.2233720368547758e18,
    -9.2233720368547758e18,
    -9.2233720368547779e18,
    1e300,
    -1e300,
    DBL_MAX,
    -DBL_MAX,
    kFirstDate,
    kFirstDate - kHalfSecond,
    kFirstDate - 1.0 + kHalfSecond,
    kFirstDate - 0.999,
    kLastDate,
    kLastDate + kHalfSecond,
    kLastDate + 1.0,
    2958466.0 - kHalfSecond / 4,
    -1.25,
    -1.75,
    36526.5 - kHalfSecond,
    36526.5 + kHalfSecond,
    -36526.5,
    std::numeric_limits<double>::infinity(),
    -std::numeric_limits<double>::infinity(),
    std::numeric_limits<double>::quiet_NaN(),
    -std::numeric_limits<double>::quiet_NaN(),
};

struct Mode {
  int nRound;
  const char* pszName;
};
const Mode kModes[] = {{FE_TONEAREST, "to nearest"},
                       {FE_DOWNWARD, "downward"},
                       {FE_UPWARD, "upward"},
                       {FE_TOWARDZERO, "toward zero"}};

class RoundingModeScope {
 public:
  explicit RoundingModeScope(int nRound) : m_nOld(fegetround()) { fesetround(nRound); }
  ~RoundingModeScope() { fesetround(m_nOld); }

 private:
  int m_nOld;
};

// Every value in every rounding mode answers what the plain operation
// answers, to the bit (the sign of zero and not-a-number included).
TEST(Rounding, AnswersWhatThePlainOperationsAnswerInEveryMode) {
  for (const Mode& mode : kModes) {
    RoundingModeScope scope(mode.nRound);
    ASSERT_EQ(fegetround(), mode.nRound);
    for (double value : kValues) {
      // Read through a volatile, so that the plain operations run at run time.
      volatile double v = value;
      const double d = v;
      SCOPED_TRACE(testing::Message() << mode.pszName << ", value " << d);
      EXPECT_EQ(Bits(zel::mfc::TruncDouble(d)), Bits(trunc(d)));
      EXPECT_EQ(Bits(zel::mfc::FloorDouble(d)), Bits(floor(d)));
      EXPECT_EQ(zel::mfc::TruncToLong(d), static_cast<long>(v));
      EXPECT_EQ(zel::mfc::TruncToLongLong(d), static_cast<long long>(v));
    }
  }
}

// A fault that the table above would miss only by luck: a sweep of steps
// of a sixteenth around zero and around the ends of the dates.
TEST(Rounding, AgreesOverSweepsAroundZeroAndTheDateEnds) {
  for (double dCentre : {0.0, kFirstDate, kLastDate, 2147483647.0, -2147483648.0}) {
    for (int i = -64; i <= 64; ++i) {
      volatile double v = dCentre + i / 16.0;
      const double d = v;
      SCOPED_TRACE(testing::Message() << "value " << d);
      ASSERT_EQ(Bits(zel::mfc::TruncDouble(d)), Bits(trunc(d)));
      ASSERT_EQ(Bits(zel::mfc::FloorDouble(d)), Bits(floor(d)));
      ASSERT_EQ(zel::mfc::TruncToLong(d), static_cast<long>(v));
      ASSERT_EQ(zel::mfc::TruncToLongLong(d), static_cast<long long>(v));
    }
  }
}

}  // namespace
