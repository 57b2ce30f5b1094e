// CStringArgs, SplitString and SplitFirst: how delimited texts fall apart;
// ParseEnumName: which name of an enumeration a text means.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/helpers/StringArgs.h"

namespace {

std::vector<std::wstring> Items(const CStringArray& array) {
  std::vector<std::wstring> out;
  for (INT_PTR i = 0; i < array.GetSize(); ++i) out.emplace_back(array[i].GetString());
  return out;
}

struct SplitCase {
  const wchar_t* text;
  wchar_t delimiter;
  std::vector<std::wstring> items;
};

TEST(SplitString, ItemsBetweenDelimiters) {
  const SplitCase cases[] = {
      {L"", L',', {}},
      {L"a", L',', {L"a"}},
      {L"a,b", L',', {L"a", L"b"}},
      {L"a,,b,", L',', {L"a", L"", L"b", L""}},
      {L",", L',', {L"", L""}},
      {L",a", L',', {L"", L"a"}},
      {L" a , b ", L',', {L" a ", L" b "}},  // nothing is trimmed
      {L"a;b,c", L';', {L"a", L"b,c"}},
      {L"x\xF0FEy\xF0FE", L'\xF0FE', {L"x", L"y", L""}},
  };
  for (const auto& c : cases) {
    CStringArray out;
    out.Add(L"left over");
    SplitString(c.text, c.delimiter, out);
    EXPECT_EQ(Items(out), c.items) << "text: " << testing::PrintToString(std::wstring(c.text));
  }
}

struct SplitFirstCase {
  const wchar_t* text;
  const wchar_t* first;
  const wchar_t* rest;
};

TEST(ParseEnumName, FullNameInAnyCaseOrOneFirstLetter) {
  constexpr LPCWSTR kNames[] = {L"None", L"Single", L"Multi", L"Select"};
  struct Case {
    const wchar_t* text;
    int index;
  };
  const Case cases[] = {
      {L"Multi", 2},    {L"mULTI", 2}, {L"select", 3}, {L"m", 2},
      {L"M", 2},        {L"s", 1},  // the first name with that letter
      {L"Si", 0},                   // two letters are no name
      {L" Multi", 0},               // nothing is trimmed
      {L"Multiple", 0}, {L"Xyz", 0},   {L"", 0},       {nullptr, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ParseEnumName(c.text, kNames, 4), c.index)
        << testing::PrintToString(std::wstring(c.text ? c.text : L"(null)"));
  // Only the first count names are looked at.
  EXPECT_EQ(ParseEnumName(L"Select", kNames, 3), 0);
}

TEST(SplitFirst, TakesTheFirstItemOff) {
  const SplitFirstCase cases[] = {
      {L"a;b;c", L"a", L"b;c"},
      {L"abc", L"abc", L""},
      {L"", L"", L""},
      {L";b", L"", L"b"},
      {L"a;", L"a", L""},
      {L";", L"", L""},
  };
  for (const auto& c : cases) {
    CString text = c.text;
    CString first = SplitFirst(text, L';');
    EXPECT_STREQ(first, c.first) << c.text;
    EXPECT_STREQ(text, c.rest) << c.text;
  }
}

TEST(StringArgs, IndexOutOfRangeIsEmpty) {
  CStringArgs args(L"a,b", L',');
  ASSERT_EQ(args.GetCount(), 2);
  EXPECT_STREQ(args.GetAt(0), L"a");
  EXPECT_STREQ(args.GetAt(1), L"b");
  EXPECT_STREQ(args.GetAt(2), L"");
  EXPECT_STREQ(args.GetAt(-1), L"");
  EXPECT_STREQ(args.GetCurrent(), L"");  // cursor before the first argument
}

TEST(StringArgs, NextStopsAtTheFirstEmptyArgument) {
  CStringArgs args(L"a,b,,d", L',');
  std::vector<std::wstring> walked;
  while (args.Next()) walked.emplace_back(args.GetCurrent().GetString());
  EXPECT_EQ(walked, (std::vector<std::wstring>{L"a", L"b"}));
  EXPECT_EQ(args.m_nCursor, 2);
  // Past the end stays false.
  EXPECT_TRUE(args.Next());
  EXPECT_STREQ(args.GetCurrent(), L"d");
  EXPECT_FALSE(args.Next());
  EXPECT_FALSE(args.Next());
}

TEST(StringArgs, ParseReplacesArgumentsAndResetsTheCursor) {
  CStringArgs args(L"a|b|c", L'|');
  ASSERT_TRUE(args.Next());
  ASSERT_TRUE(args.Next());
  args.Parse(L"x;y", L';');
  EXPECT_EQ(args.m_nCursor, -1);
  EXPECT_EQ(Items(args.m_arrArgs), (std::vector<std::wstring>{L"x", L"y"}));
  args.Parse(L"", L';');
  EXPECT_EQ(args.GetCount(), 0);
  EXPECT_FALSE(args.Next());
}

TEST(StringArgs, TrimRemovesWhiteSpaceAtBothEnds) {
  CStringArgs args(L" a ;\tb\r\n;  ;c d; \x3000" L"e", L';');
  args.Trim();
  EXPECT_EQ(Items(args.m_arrArgs),
            (std::vector<std::wstring>{L"a", L"b", L"", L"c d", iswspace(0x3000) ? L"e" : L"\x3000" L"e"}));
}

}  // namespace
