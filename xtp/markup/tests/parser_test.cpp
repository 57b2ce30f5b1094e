// The markup tokenizer: token streams of the lexical edge cases, its
// messages, the limits of names and sections, byte input, and the counters.
#include <gtest/gtest.h>

#include <string>

#include "xtp/markup/XTPMarkupParser.h"

namespace {

using P = CXTPMarkupParser;

// The tokens up to the end or an error, written compactly:
// S:start E:end A:name=value T:text W:whitespace D:data C{ C} X{ X} P{ P} !error $
std::wstring Tokens(P& parser, int nLimit = 1000) {
  std::wstring out;
  // The limit ends the loop if a parser never reports an end or an error. The result then closes
  // with "...", which no expected stream contains, so the test fails instead of hanging.
  for (int i = 0; i < nLimit; ++i) {
    // The bar goes before a token, not after it, so an empty text gives a plain "$".
    if (!out.empty()) out += L'|';
    P::TokenType token = parser.NextToken();
    switch (token) {
      // On an error the parser's value is the message, and the stream is not followed any further.
      case P::TokenError: return out + L"!" + parser.GetValue();
      case P::TokenEnd: return out + L"$";
      case P::TokenStartElement: out += std::wstring(L"S:") + parser.GetTagName(); break;
      // A self-closing tag comes through here too: <a/> gives S:a and then E:a, as if it had been
      // closed by name.
      case P::TokenEndElement: out += std::wstring(L"E:") + parser.GetTagName(); break;
      case P::TokenAttribute:
        out += std::wstring(L"A:") + parser.GetAttributeName() + L"=" + parser.GetValue();
        break;
      case P::TokenText: out += std::wstring(L"T:") + parser.GetValue(); break;
      case P::TokenWhitespace: out += std::wstring(L"W:") + parser.GetValue(); break;
      case P::TokenData: out += std::wstring(L"D:") + parser.GetValue(); break;
      case P::TokenCommentStart: out += L"C{"; break;
      case P::TokenCommentEnd: out += L"C}"; break;
      case P::TokenCDataStart: out += L"X{"; break;
      case P::TokenCDataEnd: out += L"X}"; break;
      case P::TokenPIStart: out += L"P{"; break;
      // The end of an instruction carries a value of its own, the same text its data token gave.
      case P::TokenPIEnd: out += std::wstring(L"P}:") + parser.GetValue(); break;
    }
  }
  return out + L"...";
}

// For zero-terminated input: only c_str() is handed over, so a zero inside the string would end
// the text there.
std::wstring Tokens(const std::wstring& text) {
  P parser;
  parser.SetText(text.c_str());
  return Tokens(parser);
}

// Test messages take narrow text, so anything outside ASCII is shown as a question mark.
std::string Narrow(const std::wstring& text) {
  std::string out;
  for (wchar_t c : text) out += c < 0x80 ? static_cast<char>(c) : '?';
  return out;
}

// A resolved reference starts a new text token, so a&amp;b gives "a" and "&b"; inside an attribute
// value it is resolved in place. Numbers follow C prefixes: 0101 is octal 65, the letter A. A code
// keeps its low 16 bits, so x10041 is also A. Unknown names stay as written. A text that stops
// inside a tag name or a quoted value is an error, but one that stops in a comment, a section or
// an attribute name just ends.
TEST(MarkupParser, TokenStreams) {
  struct Row {
    LPCWSTR text;
    LPCWSTR tokens;
  } rows[] = {
      {L"a&amp;b", L"T:a|T:&b|$"},
      {L"&lt;&gt;&apos;&quot;", L"T:<|T:>|T:'|T:\"|$"},
      {L"&#65;&#x41;&#0x41;&#0101;", L"T:A|T:A|T:A|T:A|$"},
      {L"&#0;|&foo;|&nbsp;|&AMP;|&#X41;|&#x;", L"T:&#0;||T:&foo;||T:&nbsp;||T:&AMP;||T:&#X41;||T:&#x;|$"},
      {L"&#x10041;", L"T:A|$"},
      {L"x&abcdefghijklmnopqrstuvwxyz01234", L"T:x|T:&abcdefghijklmnopqrstuvwxyz01234;|$"},
      {L"x&amp", L"T:x|$"},
      {L"  \t\r\n\fab c", L"W:  \t\r\n\f|T:ab|W: |T:c|$"},
      {L"<a/>", L"S:a|E:a|$"},
      {L"<a />", L"S:a|E:a|$"},
      {L"<a>x</a>", L"S:a|T:x|E:a|$"},
      {L"<a >x</a >", L"S:a|T:x|E:a|$"},
      {L"</a b>", L"!Unexpected token. The expected token is '>'"},
      {L"<a/ >", L"S:a|!Unexpected token. The expected token is '>'"},
      {L"<a x='say \"hi\"' y=\"it's\"/>", L"S:a|A:x=say \"hi\"|A:y=it's|E:a|$"},
      {L"<a x = 'v' >", L"S:a|A:x=v|$"},
      {L"<a x='1\n<b>&amp;&#66;'>", L"S:a|A:x=1\n<b>&B|$"},
      {L"<a x='&quot;&foo;'/>", L"S:a|A:x=\"&foo;|E:a|$"},
      {L"<a =''/>", L"S:a|A:=|E:a|$"},
      {L"<a x>", L"S:a|!'>' is an unexpected token. The expected token is '='"},
      {L"<a x<", L"S:a|!'<' is an unexpected token. The expected token is '='"},
      {L"<a x y='1'>", L"S:a|!Unexpected token. The expected token is '='"},
      {L"<a x=1>", L"S:a|!Unexpected token. The expected token is '\"' or '''"},
      {L"<a x='1", L"S:a|!Unexpected token. The expected token is '\"' or '''"},
      {L"<a x='&am", L"S:a|!Unexpected token. The expected token is '\"' or '''"},
      {L"<a x", L"S:a|$"},
      {L"<abc", L"!Unexpected end of file has occurred."},
      {L"<", L"!Unexpected end of file has occurred."},
      {L"<!-- x -->", L"C{|D: x |C}|$"},
      {L"<!---->y", L"C{|D:|C}|T:y|$"},
      {L"<!-- a -- b --->", L"C{|D: a -- b -|C}|$"},
      {L"<!-- open", L"C{|$"},
      {L"<![CDATA[<a>&amp;]]>z", L"X{|D:<a>&amp;|X}|T:z|$"},
      {L"<![CDATA[x", L"X{|$"},
      {L"<?xml version = \"1.0\"\tencoding='utf-8' ?><a/>",
       L"P{|D:xmlversion=\"1.0\"encoding='utf-8'|P}:xmlversion=\"1.0\"encoding='utf-8'|S:a|E:a|$"},
      {L"<? x", L"P{|$"},
      {L"<a><b>t</b></a>", L"S:a|S:b|T:t|E:b|E:a|$"},
      {L"<!a/>", L"S:!a|E:!a|$"},
      {L"<!-x>", L"S:!-x|$"},
      {L"<![CDATA>", L"S:![CDATA|$"},
      {L"<>", L"S:|$"},
      {L"</>", L"E:|$"},
  };
  for (const Row& row : rows) EXPECT_EQ(Tokens(row.text), row.tokens) << Narrow(row.text);
}

// A terminated text ends at its terminator, however often it is asked
// for more; a buffer with an end of its own reads on past a zero.
TEST(MarkupParser, TheTerminatorEndsTheText) {
  // The array holds a zero in the middle and the usual one at its end, so the same characters
  // serve both ways of giving a text.
  const WCHAR text[] = L"<a>x\0<b/>";
  P terminated;
  terminated.SetText(text);
  EXPECT_EQ(Tokens(terminated), L"S:a|T:x|$");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(terminated.NextToken(), P::TokenEnd);
  // Asking again does not step over the zero: the position stays at 4, the length of "<a>x".
  EXPECT_EQ(terminated.GetPosition(), 4);
  P bounded;
  // The end pointer leaves out the array's final zero, so the inner one is the only zero in range
  // and reading goes on to <b/>.
  bounded.SetBuffer(text, text + _countof(text) - 1);
  EXPECT_EQ(Tokens(bounded), L"S:a|T:x|S:b|E:b|$");
  P inTag;
  inTag.SetText(L"<ab");
  EXPECT_EQ(Tokens(inTag), L"!Unexpected end of file has occurred.");
  // The error is reported once; the call after it gives the end.
  EXPECT_EQ(inTag.NextToken(), P::TokenEnd);
}

// The characters beyond 127 are read and dropped, not left in the text. Otherwise the remaining
// 173 would come back as an attribute name of their own.
TEST(MarkupParser, NamesAreCutAt127Characters) {
  std::wstring name(300, L'n');
  std::wstring text = L"<" + name + L" " + name + L"='v'>";
  P parser;
  parser.SetText(text.c_str());
  ASSERT_EQ(parser.NextToken(), P::TokenStartElement);
  EXPECT_EQ(std::wstring(parser.GetTagName()), name.substr(0, 127));
  ASSERT_EQ(parser.NextToken(), P::TokenAttribute);
  EXPECT_EQ(std::wstring(parser.GetAttributeName()), name.substr(0, 127));
  // The closing '>' of a start tag gives no token.
  EXPECT_EQ(parser.NextToken(), P::TokenEnd);
}

TEST(MarkupParser, LongValuesGrowTheBuffer) {
  std::wstring value(5000, L'v');
  std::wstring text = L"<a x='" + value + L"'>" + std::wstring(3000, L't') + L"</a>";
  P parser;
  parser.SetText(text.c_str());
  ASSERT_EQ(parser.NextToken(), P::TokenStartElement);
  ASSERT_EQ(parser.NextToken(), P::TokenAttribute);
  EXPECT_EQ(parser.GetValueLength(), 5000);
  EXPECT_EQ(std::wstring(parser.GetValue()), value);
  ASSERT_EQ(parser.NextToken(), P::TokenText);
  // The length starts again with each token: 3000, not 5000 plus 3000, although the buffer has
  // already grown.
  EXPECT_EQ(parser.GetValueLength(), 3000);
}

TEST(MarkupParser, SectionsComeIn1022CharacterChunks) {
  // The terminator of the second text falls across the chunk boundary.
  for (int nLength : {1500, 1021, 1022, 2044}) {
    // The lengths cover a full chunk with a rest (1022+478), one character short of a chunk,
    // exactly one chunk, and exactly two.
    std::wstring content(nLength, L'c');
    P parser;
    std::wstring text = L"<!--" + content + L"-->";
    parser.SetText(text.c_str());
    ASSERT_EQ(parser.NextToken(), P::TokenCommentStart);
    std::wstring joined;
    for (;;) {
      P::TokenType token = parser.NextToken();
      if (token == P::TokenCommentEnd) break;
      // Anything but data stops the test at once, which also keeps the loop from running on if the
      // text ends without a comment end.
      ASSERT_EQ(token, P::TokenData) << nLength;
      EXPECT_LE(parser.GetValueLength(), 1022);
      joined += parser.GetValue();
    }
    // Joining the chunks shows that nothing is lost or doubled at a boundary, and that no part of
    // the terminator slips into the data.
    EXPECT_EQ(joined, content) << nLength;
    EXPECT_EQ(parser.NextToken(), P::TokenEnd);
  }
  P parser;
  std::wstring text = L"<![CDATA[" + std::wstring(1500, L'd') + L"]]>";
  parser.SetText(text.c_str());
  ASSERT_EQ(parser.NextToken(), P::TokenCDataStart);
  ASSERT_EQ(parser.NextToken(), P::TokenData);
  EXPECT_EQ(parser.GetValueLength(), 1022);
  ASSERT_EQ(parser.NextToken(), P::TokenData);
  EXPECT_EQ(parser.GetValueLength(), 1500 - 1022);
  EXPECT_EQ(parser.NextToken(), P::TokenCDataEnd);
}

// Two- and three-byte UTF-8 sequences become one character each. A four-byte sequence, a stray
// continuation byte and a sequence cut off by the end all end the stream at that point, without an
// error and without the closing tag. The single-byte code pages map each byte to its own
// character.
TEST(MarkupParser, ByteInput) {
  struct Row {
    const char* bytes;
    UINT nCodePage;
    LPCWSTR tokens;
  } rows[] = {
      {"<a x='\xC3\xA9\xE2\x82\xAC'>\xC3\xA4</a>", CP_UTF8, L"S:a|A:x=\x00E9\x20AC|T:\x00E4|E:a|$"},
      {"<a>x\xF0\x9F\x98\x80y</a>", CP_UTF8, L"S:a|T:x|$"},
      {"<a>x\x80y</a>", CP_UTF8, L"S:a|T:x|$"},
      {"<a>x\xE2\x82", CP_UTF8, L"S:a|T:x|$"},
      {"<a>\xE4</a>", 1252, L"S:a|T:\x00E4|E:a|$"},
      {"<a>\xC0\xC1</a>", 1251, L"S:a|T:\x0410\x0411|E:a|$"},
  };
  for (const Row& row : rows) {
    P parser;
    parser.SetEncoding(row.nCodePage);
    // The byte pointer type selects the input that is decoded with the code page, as opposed to
    // the wide text used elsewhere.
    const BYTE* p = reinterpret_cast<const BYTE*>(row.bytes);
    parser.SetBuffer(p, p + strlen(row.bytes));
    EXPECT_EQ(Tokens(parser), row.tokens) << row.bytes;
  }
}

TEST(MarkupParser, FirstTag) {
  struct Row {
    LPCWSTR text;
    BOOL bFound;
  } rows[] = {{L" \r\n\t<a/>", TRUE}, {L"<a/>", TRUE}, {L"", FALSE}, {L"  ", FALSE},
              {L"x<a/>", FALSE},     {L"\xFEFF<a/>", FALSE}};
  for (const Row& row : rows) {
    P parser;
    parser.SetText(row.text);
    EXPECT_EQ(parser.SkipToFirstTag(), row.bFound) << Narrow(row.text);
    // The rows that are found go on to show that the skipped whitespace gives no token and that
    // the '<' has not been consumed.
    if (row.bFound) {
      EXPECT_EQ(Tokens(parser), L"S:a|E:a|$");
    }
  }
}

TEST(MarkupParser, LineAndPosition) {
  P fresh;
  fresh.SetText(L"<a>x\r\n<b c>");
  EXPECT_EQ(Tokens(fresh), L"S:a|T:x|W:\r\n|S:b|!'>' is an unexpected token. The expected token is '='");
  // Lines count from 0, so the text after CR and LF is on index 2. The position counts the
  // characters read on that line, here the five of "<b c>".
  EXPECT_EQ(fresh.GetLine() + 1, 3) << "CR and LF count a line each";
  EXPECT_EQ(fresh.GetPosition(), 5);
  P one;
  one.SetText(L"<ab\ncd");
  EXPECT_EQ(Tokens(one), L"S:ab|$");
  EXPECT_EQ(one.GetLine(), 1);
  EXPECT_EQ(one.GetPosition(), 2);
}

TEST(MarkupParser, CharacterReferencesCanBeResolvedOtherwise) {
  class CNamedParser : public CXTPMarkupParser {
   public:
    WCHAR ResolveCharacterReference(LPCWSTR lpszName, int nLength) override {
      // The name comes without '&' and ';', and its length is passed along, so the length is
      // compared before the characters. The shorter "nb" therefore goes to the base class and
      // stays in the text as written.
      if (nLength == 4 && wcsncmp(lpszName, L"nbsp", 4) == 0) return 0xA0;
      return CXTPMarkupParser::ResolveCharacterReference(lpszName, nLength);
    }
  } parser;
  parser.SetText(L"&nbsp;&#65;&nb;");
  EXPECT_EQ(Tokens(parser), L"T:\x00A0|T:A|T:&nb;|$");
}

}  // namespace
