// Completion's readings of the typed line without a window: the statement's
// words, the word being typed, the call and arguments around the caret.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/editor/ZELCompletion.h"
#include "controls/editor/ZELEditorParser.h"

namespace {

std::vector<std::wstring> Words(const std::wstring& text) {
  CStringArray words;
  GetStatementWords(text.c_str(), static_cast<int>(text.size()), words);
  std::vector<std::wstring> out;
  for (INT_PTR i = 0; i < words.GetSize(); ++i) out.emplace_back(words[i].GetString());
  return out;
}

using V = std::vector<std::wstring>;

TEST(CompletionWords, OnlyWordsWithABlankOrLineEndBeforeThemCount) {
  struct Case {
    std::wstring text;
    V words;
  } cases[] = {
      {L"\nGOSUB ", {L"GOSUB"}},
      {L"\r\n\tgosub\tIn", {L"GOSUB", L"IN"}},
      {L"\nON x GOSUB A, ", {L"ON", L"X", L"GOSUB", L"A,"}},
      {L"\n  a   b  ", {L"A", L"B"}},
      // The first word of the text has nothing before it.
      {L"GOSUB ", {}},
      {L"GOSUB a", {L"A"}},
      // Nothing before a ";": the word after it has no blank before it.
      {L"\na;GOSUB ", {}},
      {L"\na; GOSUB ", {L"GOSUB"}},
      {L"\nx = 1 ; EVENT MENU.FILE", {L"EVENT", L"MENU.FILE"}},
      // Only the line: the previous line's words stay out.
      {L"\nIF x THEN\r\nGOSUB ", {L"GOSUB"}},
      {L"\n\u00fcber x", {L"\u00fcBER", L"X"}},
      {L"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Words(c.text), c.words) << ::testing::PrintToString(c.text);
}

// The characters of the text with the styles given one digit each ('4' a
// string), and the caret at the "|" (removed).
std::vector<ZELStyledChar> Styled(const std::wstring& text, const std::string& strings,
                                  int* pCaret) {
  std::vector<ZELStyledChar> chars;
  *pCaret = -1;
  size_t j = 0;
  for (wchar_t c : text) {
    if (c == L'|') {
      *pCaret = static_cast<int>(chars.size());
      continue;
    }
    const bool bString = j < strings.size() && strings[j] == '4';
    chars.push_back({static_cast<UINT32>(c), static_cast<BYTE>(bString ? kTokenString : 0)});
    ++j;
  }
  if (*pCaret < 0) *pCaret = static_cast<int>(chars.size());
  return chars;
}

TEST(CompletionWords, TheCallAroundTheCaretWithItsArguments) {
  struct Case {
    std::wstring text;
    std::string strings;  // '4' under the characters styled as strings
    std::wstring function;
    V args;
  } cases[] = {
      {L"x = F(a, b", "", L"F", {L"a", L"b"}},
      {L"x = Rti_Svc.x$(  'a' ,", "", L"Rti_Svc.x$", {L"'a'", L""}},
      {L"x = F('a,b', c", "      44444", L"F", {L"'a,b'", L"c"}},
      // Inside an unclosed inner parenthesis: a call without a name.
      {L"x = F(a, (c", "", L"", {L"c"}},
      {L"x = F(g(1, 2), h[3], ", "", L"F", {L"g(1, 2)", L"h[3]", L""}},
      {L"x = F(a, (b, c), d", "", L"F", {L"a", L"(b, c)", L"d"}},
      {L"x = F(\"(\", ", "      444", L"F", {L"\"(\"", L""}},
      // The caret before a closing or an opening parenthesis.
      {L"x = F(a|)", "", L"F", {L"a"}},
      {L"x = F(g(a|))", "", L"g", {L"a"}},
      {L"x = F|(a)", "", L"", {}},
      // No call, or a blank before the parenthesis.
      {L"x = a, b", "", L"", {}},
      {L"x = F (a", "", L"", {L"a"}},
      {L"x = F(a) + b", "", L"", {}},
      {L"F(a\nb", "", L"", {}},
  };
  for (const Case& c : cases) {
    int nCaret = 0;
    const std::vector<ZELStyledChar> chars = Styled(c.text, c.strings, &nCaret);
    CString strFunction = L"?";
    CStringArray args;
    FindCallArguments(chars, nCaret, &strFunction, args);
    V got;
    for (INT_PTR i = 0; i < args.GetSize(); ++i) got.emplace_back(args[i].GetString());
    EXPECT_EQ(std::wstring(strFunction.GetString()), c.function) << ::testing::PrintToString(c.text);
    EXPECT_EQ(got, c.args) << ::testing::PrintToString(c.text);
  }
}

TEST(CompletionWords, TheTypedWordStartsAfterTheLastDelimiter) {
  struct Case {
    std::wstring text;
    int start;
  } cases[] = {{L"x = Ge", 4},         {L"Get", 0},        {L"f('Ser", 2}, {L"EVENT MENU.F", 6},
               {L"a+b-c*d/e:f!g", 12}, {L"x<y>z[w]{v}", 11}, {L"x = ", 4},  {L"", 0}};
  for (const Case& c : cases) {
    int nCaret = 0;
    const std::vector<ZELStyledChar> chars = Styled(c.text, "", &nCaret);
    EXPECT_EQ(FindCompletionWordStart(chars, nCaret), c.start) << ::testing::PrintToString(c.text);
  }
}

}  // namespace
