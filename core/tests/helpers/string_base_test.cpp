// zel::StringBase and the conversions: UTF-8 and UTF-16 round trips, the
// ANSI code page, null and invalid input, and the small text operations.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "core/helpers/StringBase.h"

namespace {

using Narrow = zel::StringBase<char>;
using Wide = zel::StringBase<wchar_t>;

TEST(StringBase, NarrowHoldsUtf8AndConvertsBack) {
  const Narrow narrow(L"Gr\u00F6\u00DFe");
  EXPECT_EQ(narrow.length(), 7u);
  EXPECT_EQ(narrow.str(), "Gr\xC3\xB6\xC3\x9F" "e");
  const Wide wide(narrow.str());
  EXPECT_EQ(wide.length(), 5u);
  EXPECT_STREQ(wide.c_str(), L"Gr\u00F6\u00DFe");
}

TEST(StringBase, RoundTripsOutsideTheBasicPlane) {
  const struct {
    const wchar_t* text;
    size_t bytes;
  } cases[] = {
      {L"", 0},
      {L"abc", 3},
      {L"\u20AC", 3},
      {L"\U0001F600", 4},  // a surrogate pair: 2 units, 4 bytes
      {L"\uF0FE\uF0FD", 6},  // the host's private-use delimiters
      {L"\u00FF", 2},
  };
  for (const auto& c : cases) {
    const Narrow narrow(c.text);
    EXPECT_EQ(narrow.length(), c.bytes) << testing::PrintToString(std::wstring(c.text));
    EXPECT_EQ(zel::FromUtf8(narrow.c_str(), narrow.length()), std::wstring(c.text));
  }
}

TEST(StringBase, NullTextGivesEmptyStrings) {
  const Narrow narrow(static_cast<const wchar_t*>(nullptr));
  const Wide wide(static_cast<const wchar_t*>(nullptr));
  const Narrow narrowChars(static_cast<const char*>(nullptr));
  const Narrow counted(static_cast<const char*>(nullptr), 5);
  EXPECT_TRUE(narrow.empty());
  EXPECT_TRUE(wide.empty());
  EXPECT_TRUE(narrowChars.empty());
  EXPECT_TRUE(counted.empty());
  EXPECT_STREQ(narrow.c_str(), "");
  EXPECT_STREQ(wide.c_str(), L"");
  EXPECT_EQ(zel::ToUtf8(nullptr, 3), "");
  EXPECT_EQ(zel::FromUtf8(nullptr, 3), L"");
  EXPECT_EQ(zel::ToAnsi(nullptr), "");
}

TEST(StringBase, CountedFormsKeepEmbeddedZeros) {
  const wchar_t units[] = {L'a', 0, L'\u00E9'};
  EXPECT_EQ(zel::ToUtf8(units, 3), std::string("a\0\xC3\xA9", 4));
  const char bytes[] = {'x', 0, 'y'};
  EXPECT_EQ(zel::FromUtf8(bytes, 3), std::wstring(L"x\0y", 3));
  const Narrow narrow(bytes, 3);
  EXPECT_EQ(narrow.length(), 3u);
  const Wide wide(units, 3);
  EXPECT_EQ(wide.length(), 3u);
  // The wide C text converts up to its terminator only.
  EXPECT_EQ(Narrow(units).length(), 1u);
}

TEST(StringBase, InvalidInputIsReplacedNotAnError) {
  const std::wstring fromBad = zel::FromUtf8("a\xFF" "b", 3);
  ASSERT_GE(fromBad.size(), 2u);
  EXPECT_EQ(fromBad.front(), L'a');
  EXPECT_EQ(fromBad.back(), L'b');
  const wchar_t lone[] = {L'a', 0xD800, L'b'};
  const std::string fromLone = zel::ToUtf8(lone, 3);
  ASSERT_GE(fromLone.size(), 2u);
  EXPECT_EQ(fromLone.front(), 'a');
  EXPECT_EQ(fromLone.back(), 'b');
}

TEST(StringBase, PartsAndCopiesAreDeep) {
  const std::string text = "hello world";
  const Narrow part(text, 6, 5);
  EXPECT_EQ(part.str(), "world");
  EXPECT_THROW(Narrow(text, 20, 1), std::out_of_range);
  Narrow original("abc");
  Narrow copy = original;
  original = Narrow("changed");
  EXPECT_EQ(copy.str(), "abc");
  EXPECT_EQ(Wide(std::wstring(L"w")).str(), L"w");
}

TEST(StringBase, LeftMidRemove) {
  const Narrow text("1,234.50");
  EXPECT_EQ(text.Left(3).str(), "1,2");
  EXPECT_EQ(text.Left(100).str(), "1,234.50");
  EXPECT_EQ(text.Mid(2).str(), "234.50");
  EXPECT_EQ(text.Mid(8).str(), "");
  EXPECT_EQ(text.Mid(100).str(), "");
  EXPECT_EQ(text.Remove(',').str(), "1234.50");
  EXPECT_EQ(text.Remove('x').str(), "1,234.50");
}

TEST(StringBase, MatchesGivesTheCaptureGroups) {
  static const std::regex number(R"(^\s*([+-]?\d*(?:\.\d+)?(?:[eE][+-]?\d+)?))");
  const struct {
    const char* text;
    const char* capture;
  } cases[] = {
      {"  -12.5e3xyz", "-12.5e3"}, {"abc", ""}, {"+7", "+7"}, {".5.", ".5"}, {"", ""},
  };
  for (const auto& c : cases) {
    const auto groups = Narrow(c.text).Matches(number);
    ASSERT_EQ(groups.size(), 1u) << c.text;
    EXPECT_EQ(groups[0].str(), c.capture) << c.text;
  }
  const auto none = Narrow("abc").Matches(std::regex("(x)(y)"));
  EXPECT_EQ(none.size(), 0u);
  const auto two = Narrow("key=value").Matches(std::regex("(\\w+)=(\\w+)"));
  ASSERT_EQ(two.size(), 2u);
  EXPECT_EQ(two[0].str(), "key");
  EXPECT_EQ(two[1].str(), "value");
}

TEST(StringArrayBase, AppendCopiesAndClearEmpties) {
  zel::StringArrayBase<char> list;
  Narrow item("first");
  list.Append(item);
  item = Narrow("changed");
  list.Append(Narrow(L"\u00E9"));
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].str(), "first");
  EXPECT_EQ(list[1].str(), "\xC3\xA9");
  EXPECT_THROW(list[2], std::out_of_range);
  zel::StringArrayBase<char> copy = list;
  list.Clear();
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(copy.size(), 2u);
  EXPECT_EQ(copy[0].str(), "first");
}

TEST(ToAnsi, UsesTheSystemAnsiCodePage) {
  if (GetACP() != 1252) GTEST_SKIP() << "expects the Western European ANSI code page";
  EXPECT_EQ(zel::ToAnsi(L"Gr\u00F6\u00DFe"), "Gr\xF6\xDF" "e");
  // The shell bridge's separator byte stays one byte.
  EXPECT_EQ(zel::ToAnsi(L"a\u00FF" L"b"), "a\xFF" "b");
  EXPECT_EQ(zel::ToAnsi(L"\u4E2D"), "?");
  const wchar_t units[] = {L'x', 0, L'\u20AC'};
  EXPECT_EQ(zel::ToAnsi(units, 3), std::string("x\0\x80", 3));
}

TEST(FromAnsi, ReadsTheSystemAnsiCodePage) {
  if (GetACP() != 1252) GTEST_SKIP() << "expects the Western European ANSI code page";
  EXPECT_EQ(zel::FromAnsi("Gr\xF6\xDF" "e", 5), L"Gr\u00F6\u00DFe");
  EXPECT_EQ(zel::FromAnsi("a\xFF" "b\x80", 4), L"a\u00FF" L"b\u20AC");
  EXPECT_EQ(zel::FromAnsi("x\0y", 3), std::wstring(L"x\0y", 3));
  EXPECT_EQ(zel::FromAnsi(nullptr, 4), L"");
  EXPECT_EQ(zel::FromAnsi(zel::ToAnsi(L"\u00E9t\u00E9").c_str(), 3), L"\u00E9t\u00E9");
}

}  // namespace
