// CZELStringArray: look-up by value, exact or ignoring case.
#include <gtest/gtest.h>

#include "core/helpers/ZELStringArray.h"

namespace {

TEST(ZELStringArray, FindFirstEqualElement) {
  CZELStringArray array;
  EXPECT_EQ(array.Find(L"a", TRUE), -1);
  EXPECT_EQ(array.Find(L"a", FALSE), -1);
  array.Add(L"Alpha");
  array.Add(L"beta");
  array.Add(L"ALPHA");
  array.Add(L"");
  struct {
    const wchar_t* value;
    BOOL caseSensitive;
    int index;
  } cases[] = {
      {L"Alpha", TRUE, 0}, {L"ALPHA", TRUE, 2}, {L"alpha", TRUE, -1}, {L"alpha", FALSE, 0},
      {L"BETA", FALSE, 1}, {L"", TRUE, 3},      {L"gamma", FALSE, -1}, {L"Alph", FALSE, -1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(array.Find(c.value, c.caseSensitive), c.index) << testing::PrintToString(std::wstring(c.value));
}

TEST(ZELStringArray, NullValueIsAnInvalidArgument) {
  CZELStringArray array;
  array.Add(L"a");
  for (BOOL caseSensitive : {FALSE, TRUE}) {
    bool raised = false;
    try {
      array.Find(nullptr, caseSensitive);
    } catch (CInvalidArgException* e) {
      raised = true;
      e->Delete();
    }
    EXPECT_TRUE(raised) << caseSensitive;
  }
}

}  // namespace
