// A variable held at a value for a scope gets its value back however the
// scope ends, nested holds included.
#include <gtest/gtest.h>

#include <windows.h>

#include <stdexcept>

#include "xtp/common/XTPAutoResetValue.h"

namespace {

TEST(AutoResetValue, TheValueComesBackAtTheEndOfTheScope) {
  BOOL bFlag = TRUE;
  {
    CXTPAutoResetValue<BOOL> hold(bFlag, bFlag);
    hold = FALSE;
    EXPECT_FALSE(bFlag);
    {
      CXTPAutoResetValue<BOOL> inner(bFlag, bFlag);
      inner = 7;
      EXPECT_EQ(bFlag, 7);
    }
    EXPECT_FALSE(bFlag) << "the inner scope gives back the outer hold's value";
  }
  EXPECT_TRUE(bFlag);

  int nValue = 3;
  try {
    CXTPAutoResetValue<int> hold(nValue, 10);
    hold = 0;
    throw std::runtime_error("leaves early");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(nValue, 10) << "the given value, also on an early way out";
}

}  // namespace
