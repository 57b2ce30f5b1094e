// CZELFunctionParser on well-formed, nested, quoted and unbalanced texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/helpers/ZELFunctionParser.h"

namespace {

struct ParseCase {
  const wchar_t* text;
  const wchar_t* name;
  std::vector<std::wstring> args;
  // Text after the closing bracket, with its blanks kept. If nothing closes the list, it is the
  // untrimmed text of the last argument instead: "F(a, b" gives " b".
  const wchar_t* tail;
};

std::vector<std::wstring> Args(const CZELFunctionParser& parser) {
  std::vector<std::wstring> out;
  // GetCount separates a missing argument from an empty one, as GetArg gives an empty string for
  // both.
  for (int i = 0; i < parser.GetCount(); ++i) out.emplace_back(parser.GetArg(i).GetString());
  return out;
}

TEST(ZELFunctionParser, SplitsNameArgumentsAndTail) {
  // A separator met before any opening bracket means there is no name, and the list starts at the
  // beginning of the text. Empty pieces count when a separator or closing bracket ends them, but
  // not at the end of the text: "F(,)" has two arguments, "F(a," one and "F(" none. Blanks are
  // trimmed before the enclosing quotes come off, so "F(' a ')" keeps the inner ones. Nesting is a
  // plain depth: in "F{a[1;2], (b}" the brace closes the inner round bracket and the list stays
  // open.
  const ParseCase cases[] = {
      {L"Gradient(c1, c2)", L"Gradient", {L"c1", L"c2"}, L""},
      {L"Vertical(Gradient(3DFace, 3DFace), Border(3DHilight, 3DShadow))",
       L"Vertical",
       {L"Gradient(3DFace, 3DFace)", L"Border(3DHilight, 3DShadow)"},
       L""},
      {L"Name()", L"Name", {L""}, L""},
      {L"Name", L"Name", {}, L""},
      {L"  Name  ", L"Name", {}, L""},
      {L"a, b", L"", {L"a", L"b"}, L" b"},
      {L"Name;x", L"", {L"Name", L"x"}, L"x"},
      {L"F('a,b', \"c\")", L"F", {L"a,b", L"c"}, L""},
      {L"F(a, b) rest", L"F", {L"a", L"b"}, L" rest"},
      {L"F(a, b", L"F", {L"a", L"b"}, L" b"},
      // Brackets of every kind nest, without being matched to each other.
      {L"F{a[1;2], (b}", L"F", {L"a[1;2]", L"(b}"}, L" (b}"},
      {L"F[x; y]z", L"F", {L"x", L"y"}, L"z"},
      {L" Border ( a ,b ) ", L"Border", {L"a", L"b"}, L" "},
      // Quotes: the other quote is ordinary inside; one pair is taken off.
      {L"F(\"it's\", 'say \"hi\"')", L"F", {L"it's", L"say \"hi\""}, L""},
      {L"F(' a ')", L"F", {L" a "}, L""},
      {L"F(''x'')", L"F", {L"'x'"}, L""},
      {L"F(\"a')", L"F", {L"\"a')"}, L"\"a')"},  // unclosed quote runs to the end
      {L"F('a\")", L"F", {L"'a\")"}, L"'a\")"},
      {L"F(a\"b)c\", d)", L"F", {L"a\"b)c\"", L"d"}, L""},
      // Unbalanced and malformed.
      {L"F(a))x", L"F", {L"a"}, L")x"},
      {L"F(a(b)", L"F", {L"a(b)"}, L"a(b)"},
      {L"F((((", L"F", {L"((("}, L"((("},
      {L"F(", L"F", {}, L""},
      {L"F(a,", L"F", {L"a"}, L""},
      {L"F(,)", L"F", {L"", L""}, L""},
      {L")", L")", {}, L""},  // no opening bracket: all of it is the name
      {L"(a)", L"", {L"a"}, L""},
      {L",", L"", {L""}, L""},
      {L"a,b) tail", L"", {L"a", L"b"}, L" tail"},
      {L"F(\"\")", L"F", {L""}, L""},
      {L"F(\")", L"F", {L"\")"}, L"\")"},
  };
  for (const auto& c : cases) {
    CZELFunctionParser parser(c.text);
    const std::string label = testing::PrintToString(std::wstring(c.text));
    EXPECT_STREQ(parser.m_strName, c.name) << label;
    EXPECT_EQ(Args(parser), c.args) << label;
    EXPECT_STREQ(parser.m_strTail, c.tail) << label;
  }
}

TEST(ZELFunctionParser, EmptyOrNullTextGivesNothing) {
  // The cast gives both elements the same type, which the braced list needs; a bare nullptr would
  // not deduce.
  for (LPCWSTR text : {static_cast<LPCWSTR>(nullptr), L""}) {
    CZELFunctionParser parser(text);
    EXPECT_STREQ(parser.m_strText, L"");
    EXPECT_STREQ(parser.m_strName, L"");
    EXPECT_EQ(parser.GetCount(), 0);
    EXPECT_STREQ(parser.GetArg(0), L"");
  }
}

// Indexes outside the list are answered with an empty string on both sides, so callers may ask for
// optional arguments without checking the count first.
TEST(ZELFunctionParser, ArgumentIndexOutOfRangeIsEmpty) {
  CZELFunctionParser parser(L"F(a)");
  EXPECT_STREQ(parser.GetArg(0), L"a");
  EXPECT_STREQ(parser.GetArg(1), L"");
  EXPECT_STREQ(parser.GetArg(-1), L"");
}

TEST(ZELFunctionParser, ParsingAgainGivesTheSameResult) {
  CZELFunctionParser parser(L"Rounded(4, Margin(1, 2)) x");
  // The constructor has already parsed the text, so this is the second pass. It has to drop the
  // earlier arguments, or four would be listed instead of two, and it depends on the source text
  // being left intact by the first pass.
  parser.Parse();
  EXPECT_STREQ(parser.m_strName, L"Rounded");
  EXPECT_EQ(Args(parser), (std::vector<std::wstring>{L"4", L"Margin(1, 2)"}));
  EXPECT_STREQ(parser.m_strTail, L" x");
}

}  // namespace
