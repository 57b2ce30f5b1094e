/*
 * Big integers past the machine word size are built by shifting and by parsing decimal text, then
 * divided, decremented and multiplied, each result compared with its exact value.
 */
#include <gtest/gtest.h>

#include <boost/multiprecision/cpp_int.hpp>

using boost::multiprecision::cpp_int;

TEST(BoostMultiprecision, PowersOfTwoAreExact)
{
    const cpp_int p = cpp_int(1) << 200;
    EXPECT_EQ(p.str(), "1606938044258990275541962092341162602522202993782792835301376");
    // Exact division back to 1, and a carry across every limb.
    EXPECT_EQ(p / (cpp_int(1) << 199), 2);
    EXPECT_EQ(cpp_int(p - 1).str(), "1606938044258990275541962092341162602522202993782792835301375");
    EXPECT_EQ(cpp_int("-123456789012345678901234567890") * 10 + 5,
              cpp_int("-1234567890123456789012345678895"));
}
