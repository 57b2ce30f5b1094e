// The BASIC+ tokenizer over the fixed vocabularies and a few signatures:
// token classes and marks as a table of sources, line numbers over
// continued strings and comments, UTF-8 byte lengths, the helpers, and
// mutated sources that must always be cut whole.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/editor/ZELEditorParser.h"
#include "controls/editor/ZELEditorVocabulary.h"
#include "controls/editor/ZELParentheses.h"
#include "core/helpers/ZELDelimiters.h"
#include "zel/testing/Fuzz.h"

namespace {

// Gives the vocabulary a fixed set of functions, one per line, so the expected tokens do not
// depend on a host. Len and Insert take class 13 in the table below because they are listed here.
BOOL Signatures(CStringA* pBytes) {
  *pBytes = "Len(Text)\r\nDate()\r\nInsert(Arg1 [, Arg2, ...])\r\nGet_Property(Object, Property)";
  return TRUE;
}

class Parser : public ::testing::Test {
 protected:
  // Runs once for all tests of the fixture, which share the word lists. The source has to be set
  // before BuildWordLists, or the lists would be built without these signatures.
  static void SetUpTestSuite() {
    SetSignatureSource(&Signatures);
    BuildWordLists(FALSE);
  }
  // Also clears the source, so no pointer to the test's function stays behind for later tests.
  static void TearDownTestSuite() {
    ReleaseVocabulary();
    SetSignatureSource(nullptr);
  }
};

std::string Narrow(const CString& s) {
  std::string out;
  for (int i = 0; i < s.GetLength(); ++i) {
    const wchar_t c = s[i];
    if (c == L'\r')
      out += "\\r";
    else if (c == L'\n')
      out += "\\n";
    else if (c >= 32 && c < 127)
      out += static_cast<char>(c);
    else
      out += "<" + std::to_string(c) + ">";
  }
  return out;
}

// The tokens that are not whitespace as "text/class", with "m" for the
// precompiler mark and "w" for the window-name mark.
std::string Tokens(const wchar_t* text, int line = 0, int state = kParseNormal, WCHAR quote = 0) {
  // Line ends are not blanks here: NextNonBlank returns them as tokens of class 0, so they show up
  // in the result. At the end of the text it gives 0, which ends the loop.
  CZELEditorParser parser(text, line, state, quote);
  std::string out;
  while (parser.NextNonBlank() > 0) {
    if (!out.empty()) out += ' ';
    out += Narrow(parser.GetToken()) + "/" + std::to_string(parser.GetClass());
    if (parser.HasPrecompilerMark()) out += 'm';
    if (parser.HasWindowNameMark()) out += 'w';
  }
  return out;
}

// A row gives a source and its tokens, where the number is the class: in "Lbl/11 :/7" the label
// has class 11 and the colon 7. Many rows come in pairs that differ in one detail, such as "Lbl:"
// and "Lbl::", to pin down where a rule stops applying.
TEST_F(Parser, TokensTakeTheirClassesAndMarks) {
  struct Case {
    const wchar_t* text;
    const char* tokens;
    int line = 0;
    // What the text before this piece left open. In kParseString the quote says which character
    // closes it: with a single quote, "* not a comment'" is the tail of a string and no star
    // comment.
    int state = kParseNormal;
    WCHAR quote = 0;
  } cases[] = {
      {L"", ""},
      // Labels: one colon alone, or before ";", "*" or "/".
      {L"Lbl:", "Lbl/11 :/7"},
      {L"Lbl :\r\nX", "Lbl/11 :/7 \\r\\n/0 X/0"},
      {L"Lbl:;x", "Lbl/11 :/7 ;/7 x/0"},
      {L"Lbl: * note", "Lbl/11 :/7 * note/5"},
      {L"Lbl: X = 1", "Lbl/0 :/7 X/0 =/7 1/3"},
      {L"Lbl::", "Lbl/0 ::/0"},
      {L"Case:", "Case/2 :/7"},
      {L"Event:", "Event/2m :/7"},
      // Headers of the precompiler dialect.
      {L"Service GetThing(Ref Param)", "Service/2m GetThing/11m (/7 Ref/2m Param/0 )/7"},
      {L"Test Check(Ref X)", "Test/2m Check/11m (/7 Ref/0 X/0 )/7"},
      {L"Service = 5", "Service/0 =/7 5/3"},
      {L"End Service", "End/2 Service/2m"},
      {L"X = Service", "X/0 =/7 Service/0"},
      {L"GoToEvent Here", "GoToEvent/2m Here/0"},
      {L"For Each X In L", "For/2 Each/2m X/0 In/2 L/0"},
      {L"Select Each", "Select/2 Each/2m"},
      {L"If A Then Return Or B", "If/2 A/0 Then/2 Return/2 Or/2m B/0"},
      {L"X = A Or B", "X/0 =/7 A/0 Or/2 B/0"},
      {L"Assert X Equals 1", "Assert/2m X/0 Equals/2 1/3"},
      {L"Assert = 1", "Assert/0 =/7 1/3"},
      {L"Options Foo", "Options/2 Foo/0"},
      {L"(x)", "(/7m x/0 )/7"},
      // GoSub and GoTo lists end with the statement.
      {L"GoSub A, B", "GoSub/2 A/12 ,/7 B/12"},
      {L"On X GoTo A, B", "On/2 X/0 GoTo/2 A/12 ,/7 B/12"},
      {L"GoSub A, Then", "GoSub/2 A/12 ,/7 Then/12"},
      {L"GoSub A; B", "GoSub/2 A/12 ;/7 B/0"},
      {L"GoSub A\nB", "GoSub/2 A/12 \\n/0 B/0"},
      // Comments: "*", "!" and "//" only where a statement starts.
      {L"* note", "* note/5"},
      {L"! note", "! note/15"},
      {L"// note", "// note/16"},
      {L"X = A * B", "X/0 =/7 A/0 */7 B/0"},
      {L"X = 1 ; * note", "X/0 =/7 1/3 ;/7 * note/5"},
      {L"X != Y", "X/0 !=/7 Y/0"},
      {L"/*/ x", "/*//6 x/0"},
      {L"x /* a\r\nb */ y", "x/0 /* a\\r\\nb *//6 y/0"},
      // Strings and literals.
      {L"X = 'it''s'", "X/0 =/7 'it'/4 's'/4"},
      {L"\"open", "\"open/4"},
      {L"\\41\\", "\\41\\/14"},
      {L"\\4G\\", "\\4G\\/0"},
      {L"\\\\", "\\\\/0"},
      {L"0x1F", "0x1F/14"},
      {L"0X1G", "0X1G/0"},
      {L"0X", "0X/14"},
      {L"1.5 123", "1.5/0 123/3"},
      // Words by list, by ending and by line.
      {L"Debug", "Debug/10"},
      {L"x$ y% z@", "x$/18 y%/20 z@/19"},
      {L"@RM @ID EQ _gec", "@RM/1 @ID/8 EQ/7 _gec/7"},
      {L"Len(x)", "Len/13 (/7 x/0 )/7"},
      {L"Insert @Params", "Insert/2 @Params/2m"},
      {L"Insert @Params", "Insert/13 @Params/0", 1},
      // Operators.
      {L"a+=1", "a/0 +=/7 1/3"},
      {L"a*-b", "a/0 *-/0 b/0"},
      {L"x = -(y)", "x/0 =/7 -/7 (/7 y/0 )/7"},
      {L"a :: b", "a/0 ::/0 b/0"},
      {L"a::: b", "a/0 :::/7 b/0"},
      {L"#define X 1", "#define/21 X/0 1/3"},
      {L"#pragma precomp On", "#pragma/21 precomp/21 On/21"},
      {L"#foo", "#/7 foo/0"},
      {L"#WINDOW MyWin", "#WINDOW/21m MyWin/0mw"},
      {L"#WINDOW MyWin X", "#WINDOW/21m MyWin/0 X/0"},
      // Other characters.
      {L"\u00e9t\u00e9=1 x", "<233>t<233>=1/0 x/0"},
      // Pieces that start inside something.
      {L"still */ X", "still *//6 X/0", 0, kParseBlockComment},
      {L"*/ X", "*//6 X/0", 0, kParseBlockComment},
      {L"never closed\r\nX", "never closed\\r\\nX/6", 0, kParseBlockComment},
      {L"tail\" X", "tail\"/4 X/0", 0, kParseString, L'"'},
      {L"\" X", "\"/4 X/0", 0, kParseString, L'"'},
      {L"* not a comment' X", "* not a comment'/4 X/0", 0, kParseString, L'\''},
      {L"more\r\nX", "more/5 \\r\\n/0 X/0", 0, kParseStarComment},
      {L"\r\n\"X\"", "\\r\\n/0 \"X\"/4", 0, kParseString, L'"'},
      {L"\n* c", "\\n/0 * c/5", 0, kParseStarComment},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Tokens(c.text, c.line, c.state, c.quote), c.tokens)
        << Narrow(c.text) << " (line " << c.line << ", state " << c.state << ")";
  }
  CZELEditorParser empty(L"");
  // An empty text gives 0 at the very first call.
  EXPECT_EQ(empty.Next(), 0);
}

// STM and RM stand side by side and still come out as two tokens, so delimiters neither join a
// word nor each other.
TEST_F(Parser, SystemDelimitersStandAlone) {
  const CString text = CString(L"ab") + g_chFM + L"cd" + g_chSTM + g_chRM;
  CZELEditorParser parser(text);
  std::vector<std::pair<int, int>> tokens;  // length, bytes
  while (parser.Next() > 0) {
    EXPECT_EQ(parser.GetClass(), kTokenDefault);
    tokens.emplace_back(parser.GetTokenLength(), parser.GetTokenBytes());
  }
  // The delimiter set can be a high or a low one, and UTF-8 takes three bytes from U+0800 on and
  // two below, so the expected length follows the set in use.
  const int nDelimiterBytes = g_chFM >= 0x800 ? 3 : 2;
  EXPECT_EQ(tokens,
            (std::vector<std::pair<int, int>>{
                {2, 2}, {1, nDelimiterBytes}, {2, 2}, {1, nDelimiterBytes}, {1, nDelimiterBytes}}));
}

TEST_F(Parser, ContinuedStringsAndCommentsCountEachLineOnce) {
  struct Case {
    const wchar_t* text;
    int tokenLine;  // of the token after the continued one
    int lineAtEnd;
  } cases[] = {
      {L"X = \"a |\r\nb\" Y\r\nZ", 1, 2}, {L"X = \"a |\nb\" Y\nZ", 1, 2},
      {L"X = \"a |\rb\" Y\rZ", 1, 2},     {L"* a |  \r\nb |\r\nc\r\nY", 3, 3},
      {L"/* a\r\nb\nc\r */ Y", 3, 3},
  };
  for (const Case& c : cases) {
    CZELEditorParser parser(c.text);
    // Stays -1 if Y is swallowed by the token before it, so that shows as a wrong line.
    int nYLine = -1;
    while (parser.Next() > 0)
      if (parser.GetToken() == L"Y") nYLine = parser.GetLine();
    EXPECT_EQ(nYLine, c.tokenLine) << Narrow(c.text);
    // After the last token the line equals the number of line ends in the whole text.
    EXPECT_EQ(parser.GetLine(), c.lineAtEnd) << Narrow(c.text);
  }
}

TEST_F(Parser, ByteLengthsAreTheUtf8Lengths) {
  struct Case {
    const wchar_t* text;
    std::vector<int> bytes;
  } cases[] = {
      {L"\u00e9 If", {2, 1, 2}},
      {L"\u20ac If", {3, 1, 2}},
      {L"\U0001F600 If", {4, 1, 2}},  // a surrogate pair is four bytes, not six
      {L"'\U0001F600\U0001F600' If", {10, 1, 2}},
      {L"* \U0001F600", {6}},
  };
  for (const Case& c : cases) {
    CZELEditorParser parser(c.text);
    std::vector<int> bytes;
    while (parser.Next() > 0) bytes.push_back(parser.GetTokenBytes());
    EXPECT_EQ(bytes, c.bytes) << Narrow(c.text);
  }
  CZELEditorParser parser(L"\U0001F600 If");
  parser.NextNonBlank();
  // The first call took the emoji as a whole. If it had stopped between the two surrogates, this
  // call would return the second half and not the two characters of If.
  EXPECT_EQ(parser.NextNonBlank(), 2);
  EXPECT_EQ(parser.GetClass(), kTokenKeyword) << "the keyword after the emoji";
}

// The helpers with an index look ahead from it without moving the parser, while GetFirstWordOfLine
// and GetPreviousToken depend on the tokens taken so far. The calls must therefore stay in this
// order.
TEST_F(Parser, HelpersLookAtTheRestOfTheLine) {
  const wchar_t text[] = L"  End  Else X = (1) $y\r\nnext";
  CZELEditorParser parser(text);
  parser.NextNonBlank();  // End
  // End is itself the first word, so there is none before it.
  EXPECT_EQ(parser.GetFirstWordOfLine(), CString());
  parser.NextNonBlank();  // Else
  EXPECT_EQ(parser.GetFirstWordOfLine(), CString(L"End"));
  EXPECT_TRUE(parser.FirstWordOfLineIs(L"end"));
  // Comes back in upper case, unlike GetFirstWordOfLine, which keeps the spelling of the source.
  EXPECT_EQ(parser.GetPreviousToken(), CString(L"ELSE")) << "this token, once taken";
  parser.NextNonBlank();  // X
  EXPECT_EQ(parser.GetFirstWordOfLine(), CString(L"End"));
  EXPECT_FALSE(parser.IsNumber());
  // The index just behind X: 12 + 1 = 13, where " = (1)" begins.
  const int after = parser.GetTokenStart() + parser.GetTokenLength();
  EXPECT_TRUE(parser.IsAssignOrCallNext(after));
  EXPECT_FALSE(parser.IsIdentifierNext(after));
  EXPECT_FALSE(parser.IsRestOfLineBlank(after));
  struct Case {
    int index;
    // The four answers for the text from index on. The line end at 22 and the end of the text at
    // 28 both count as blank.
    BOOL identifier, assignOrCall, value, blank;
  } cases[] = {
      {7, TRUE, FALSE, TRUE, FALSE},    // "Else"
      {13, FALSE, TRUE, FALSE, FALSE},  // " = (1)"
      {16, FALSE, TRUE, FALSE, FALSE},  // "(1)"
      {17, FALSE, FALSE, TRUE, FALSE},  // "1) $y": "$" before any "=" or "("
      {19, TRUE, FALSE, TRUE, FALSE},   // " $y"
      {22, FALSE, FALSE, FALSE, TRUE},  // the line end
      {28, FALSE, FALSE, FALSE, TRUE},  // the end of the text
  };
  for (const Case& c : cases) {
    EXPECT_EQ(parser.IsIdentifierNext(c.index), c.identifier) << c.index;
    EXPECT_EQ(parser.IsAssignOrCallNext(c.index), c.assignOrCall) << c.index;
    EXPECT_EQ(parser.IsValueNext(c.index), c.value) << c.index;
    EXPECT_EQ(parser.IsRestOfLineBlank(c.index), c.blank) << c.index;
  }
  // The token is compared before Next is called, so the loop stops on "next" itself; the test of
  // Next ends it if that token never comes.
  while (parser.GetToken() != L"next" && parser.Next() > 0) {
  }
  // The helpers above did not disturb the count: one line end has been passed.
  EXPECT_EQ(parser.GetLine(), 1);
  EXPECT_EQ(parser.GetFirstWordOfLine(), CString()) << "first on its line";
  parser.Next();
  EXPECT_EQ(parser.GetPreviousToken(), CString()) << "the end is an empty token";
}

TEST_F(Parser, ParenthesesPairOnlyAsOperators) {
  struct Case {
    const wchar_t* text;
    // A position in characters, counted from 0. It may be on a parenthesis: 11 in the second row
    // is the inner ")" and finds the pair 9 and 11.
    int anchor;
    int open, close;
  } cases[] = {
      {L"x = (a + (b)) + c", 6, 4, 12},     // the outer pair around "a"
      {L"x = (a + (b)) + c", 11, 9, 11},    // the inner one
      {L"x = (a + b", 7, 4, -1},            // open alone: bad
      {L"x = 'a(' + b)", 11, -1, 12},       // the "(" in the string does not count
      {L"(a) (b)", 3, -1, -1},              // between two pairs
      {L"* (comment)", 4, -1, -1},          // comments hold no operators
      {L"f(g(1), \"(\")", 8, 1, 11},  // the string's "(" is skipped
  };
  for (const Case& c : cases) {
    // Holds one class per character, not per token: a token of three characters adds three
    // entries. That lets the callback below look up a class by position.
    std::vector<int> classes;
    CZELEditorParser parser(c.text);
    while (parser.Next() > 0)
      classes.insert(classes.end(), parser.GetTokenLength(), parser.GetClass());
    const std::wstring text = c.text;
    const int end = static_cast<int>(text.size());
    // The callback accepts a character only when its token is an operator, which is what hides
    // parentheses in strings and comments. The test against end comes first, as it guards both
    // lookups.
    const ZELParenthesisPair pair = FindParenthesisPair(c.anchor, 0, end, [&](int p, char ch) {
      return p < end && text[p] == static_cast<wchar_t>(ch) && classes[p] == kTokenOperator;
    });
    // -1 stands for a missing side: "x = (a + b" gives 4 and -1, and a place outside all pairs
    // gives -1 for both.
    EXPECT_EQ(pair.nOpen, c.open) << Narrow(c.text) << " at " << c.anchor;
    EXPECT_EQ(pair.nClose, c.close) << Narrow(c.text) << " at " << c.anchor;
  }
}

// With no output buffer WideCharToMultiByte returns the size it would need. It treats a length of
// 0 as an error, so the empty text is answered beforehand. Without flags a lone surrogate is
// converted to U+FFFD, three bytes, and the parser has to count it the same way.
int Utf8Bytes(const std::wstring& text) {
  return text.empty()
             ? 0
             : ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                     nullptr, 0, nullptr, nullptr);
}

// An independent count to hold against the parser's: \r, \n and \r\n are one line end each, so
// "a\r\n\rb\n" has three.
int LineEnds(const std::wstring& text) {
  int n = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == L'\r') {
      ++n;
      // Steps over the \n of a pair, which would otherwise count again.
      if (i + 1 < text.size() && text[i + 1] == L'\n') ++i;
    } else if (text[i] == L'\n') {
      ++n;
    }
  }
  return n;
}

TEST_F(Parser, MutatedSourcesAreCutWhole) {
  zel::testing::FuzzOptions options;
  options.grammar.brackets = L"()[]{}";
  // Words that open, close or continue something, and ones whose class depends on their
  // neighbours, so that mutations often hit the places where the parser changes state.
  options.grammar.words = {L"GoSub", L"Service", L"End", L"#WINDOW",   L"/*",      L"*/",
                           L"|\r\n", L"\"",      L"'",   L"\\",        L"0x",      L"Debug",
                           L"Each",  L"Ref",     L"::",  L"Return Or", L"@Params", L"\U0001F600"};
  const std::vector<std::wstring> samples = {
      L"Service GetThing(Ref Param)\r\n  x = \"a |\r\n b\" : @FM\r\n  GoSub Lbl, Two\r\nReturn\r\n",
      L"Lbl: * note |\r\n more\r\n/* block\r\n */ For Each X In L ; Next X\r\n",
      L"#WINDOW MyWin\r\n#pragma precomp on\r\nIf x$ GE 0x1F Then y% = \\4A\\ ! bang\r\n",
      L"\u00e9t\u00e9 = 'caf\u00e9' // slash\nEnd Service\rDebug",
  };
  zel::testing::FuzzText(
      samples,
      [](const std::wstring& input) -> std::string {
        const std::wstring text(input.c_str());  // the parser reads up to a NUL
        // The mutated text is also read as the rest of a comment or string, as happens when a
        // piece starts in the middle of one.
        for (int state = kParseNormal; state <= kParseStarComment; ++state) {
          CZELEditorParser parser(text.c_str(), 7, state, L'"');
          long long chars = 0, bytes = 0, calls = 0;
          int n = 0;
          while ((n = parser.Next()) > 0) {
            // Together with the total checked after the loop this proves that no character is
            // skipped or taken twice.
            if (parser.GetTokenStart() != chars)
              return "a token does not start where the last ended";
            chars += n;
            bytes += parser.GetTokenBytes();
            const int cls = parser.GetClass();
            // Classes run from 0 to 21, and 17 is not given to a token.
            if (cls < 0 || cls == 17 || cls > 21) return "a class no token takes";
            // A token has at least one character, so a higher count means the parser returns
            // tokens without moving on. This also ends such a loop.
            if (++calls > static_cast<long long>(text.size())) return "more tokens than characters";
          }
          if (chars != static_cast<long long>(text.size()))
            return "the tokens do not cover the text";
          if (bytes != Utf8Bytes(text)) return "the byte lengths do not add up to the UTF-8 length";
          // Must hold for all starting states, so also where line ends lie inside strings and
          // comments.
          if (parser.GetLine() != 7 + LineEnds(text)) return "a line end counted not exactly once";
          // The end is final: asking again gives 0 and not a stale token.
          if (parser.Next() != 0) return "a token after the end";
        }
        return std::string();
      },
      options);
}

}  // namespace
