// The Editor's renderings without a window: the HTML and message-board
// forms and the print format as golden tables over characters and styles,
// the "HTML Format" block's offsets, the UTF-8 decoding of styled cells, and
// mutated documents through all of them.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "controls/editor/ZELEditorExport.h"
#include "core/helpers/StringBase.h"
#include "core/helpers/ZELDelimiters.h"
#include "zel/testing/Fuzz.h"

namespace {

// Black on white Consolas 10, with a blue upper-case bold keyword (2), a
// yellow-backed number (3), a red string (4), a green block comment (6)
// and green whitespace (9).
struct StyleTable {
  EDITOR_STYLE styles[ZEL_EDITOR_STYLE_COUNT] = {};
  StyleTable() {
    EDITOR_STYLE base = {};
    base.clrFore = 0x000000;
    base.clrBack = 0xFFFFFF;
    SetStyleFace(base, L"Consolas");
    base.nSize = 10;
    for (EDITOR_STYLE& s : styles) s = base;
    styles[2].clrFore = 0xFF0000;
    styles[2].nCase = 1;
    styles[2].nBold = 1;
    styles[3].clrBack = 0x00FFFF;
    styles[4].clrFore = 0x0000FF;
    styles[6].clrFore = 0x008000;
    styles[9].clrFore = 0x00FF00;
  }
};

// Cells as the component hands them: each byte of the UTF-8 text with its
// style, one style letter a byte (0-9, then a=10 ...); a short style text
// is padded with its last letter.
std::string Cells(const std::string& text, std::string styles) {
  if (styles.empty()) styles = "0";
  while (styles.size() < text.size()) styles += styles.back();
  std::string cells;
  for (size_t i = 0; i < text.size(); ++i) {
    cells += text[i];
    const char s = styles[i];
    cells += static_cast<char>(s <= '9' ? s - '0' : s - 'a' + 10);
  }
  return cells;
}

std::vector<ZELStyledChar> Chars(const std::string& text, const std::string& styles = "0") {
  const std::string cells = Cells(text, styles);
  return DecodeStyledCells(cells.data(), cells.size() / 2);
}

std::string Utf8Of(wchar_t ch) { return zel::ToUtf8(&ch, 1); }

std::wstring Html(const ZELHtmlSource& source, BOOL bBoard) {
  CZELStringBuffer out;
  RenderHtml(out, source, bBoard);
  const CString s = out.GetString();
  return std::wstring(s.GetString(), static_cast<size_t>(s.GetLength()));
}

std::wstring Print(const ZELPrintSource& source) {
  CZELStringBuffer out;
  RenderPrintFormat(out, source);
  const CString s = out.GetString();
  return std::wstring(s.GetString(), static_cast<size_t>(s.GetLength()));
}

const std::wstring kFirst =
    L"<font style=\"font-family: 'Consolas'; font-size: 10pt; color: #000000;\">";
const std::wstring kBoardFirst =
    L"[<font style=\"font-family: 'Consolas'; font-size: 10pt; color: #000000;\">]";
const std::wstring kReset =
    L"</font><br/><font style=\"font-family: 'Consolas'; font-size: 10pt; color: #000000;\">";
std::wstring Span(const wchar_t* rgb) {
  return std::wstring(L"</font><font style=\" font-size: 10pt; font-family: 'Consolas'; color: #") +
         rgb + L"; \">";
}
const std::wstring kHeader = L"<font=Consolas><size=10><clr=000000><backclr=FFFFFF>";

TEST(EditorExport, DecodingTakesEachCharactersFirstByteAndLastStyle) {
  // a, e acute, euro, U+1F600, a stray continuation byte, a cut sequence.
  const std::vector<ZELStyledChar> chars =
      Chars("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\x80\xE2\x82", "0123456789ab");
  const std::vector<std::pair<UINT32, int>> expected = {
      {L'a', 0}, {0xE9, 2}, {0x20AC, 5}, {0x1F600, 9}, {0xFFFD, 10}, {0xFFFD, 11}, {0xFFFD, 11}};
  ASSERT_EQ(chars.size(), expected.size());
  for (size_t i = 0; i < chars.size(); ++i) {
    EXPECT_EQ(chars[i].nChar, expected[i].first) << i;
    EXPECT_EQ(chars[i].nStyle, expected[i].second) << i;
  }
}

TEST(EditorExport, HtmlAndBoardRenderingsAsGoldenTable) {
  const StyleTable table;
  const std::string vm = Utf8Of(g_chVM);
  struct Case {
    const char* name;
    std::string text;
    std::string styles;
    BOOL board;
    int startColumn;
    std::wstring expected;
  } cases[] = {
      {"four blanks", "a    b", "0", FALSE, 0, kFirst + L"a &nbsp;&nbsp;&nbsp;b</font>"},
      {"tab at column 0", "\tx", "0", FALSE, 0, kFirst + L" &nbsp;&nbsp;&nbsp;x</font>"},
      {"tab at column 2", "\tx", "0", FALSE, 2, kFirst + L" &nbsp;x</font>"},
      {"empty lines: reset, then plain", "a\r\n\r\n\r\nb", "0", FALSE, 0,
       kFirst + L"a<br/>" + kReset + L"<br/>b</font>"},
      {"LF alone breaks too", "a\n\nb", "0", FALSE, 0, kFirst + L"a<br/>" + kReset + L"b</font>"},
      {"no reset inside a block comment", "/*\r\n\r\n*/", "6", FALSE, 0,
       kFirst + Span(L"008000") + L"/*<br/><br/>*/</font>"},
      {"keyword in upper case and its colour", "if x", "2290", FALSE, 0,
       kFirst + Span(L"0000FF") + L"IF" + Span(L"00FF00") + L" " + Span(L"000000") + L"x</font>"},
      {"angle brackets", "a<b>c", "0", FALSE, 0, kFirst + L"a&lt;b&gt;c</font>"},
      {"ampersand shows as written", "a &lt; b", "0", FALSE, 0, kFirst + L"a &amp;lt; b</font>"},
      {"value mark as its image", "a" + vm + "b", "0", FALSE, 0,
       kFirst + L"a<img src=\"images/DelimVM.gif\" align=bottom>b</font>"},
      {"beyond U+FFFF whole", "\xF0\x9F\x98\x80!", "0", FALSE, 0, kFirst + L"\U0001F600!</font>"},
      {"board brackets", "a<b\r\nc", "0", TRUE, 0, kBoardFirst + L"a<b [<br>]c[</font>]"},
      {"board passes & through", "a &lt; b", "0", TRUE, 0, kBoardFirst + L"a &lt; b[</font>]"},
      {"board image in brackets", vm, "0", TRUE, 0,
       kBoardFirst + L"[<img src=\"images/DelimVM.gif\" align=bottom>][</font>]"},
      {"board colour change", "x\"s\"", "04", TRUE, 0,
       kBoardFirst + L"x[</font>][<font style=\" font-size: 10pt; font-family: 'Consolas'; "
                     L"color: #FF0000; \">]\"s\"[</font>]"},
  };
  for (const Case& c : cases) {
    ZELHtmlSource source;
    source.pStyles = table.styles;
    source.nTabWidth = 4;
    source.nStartColumn = c.startColumn;
    source.chars = Chars(c.text, c.styles);
    EXPECT_EQ(Html(source, c.board), c.expected) << c.name;
  }
}

TEST(EditorExport, RecordModeIsATableOfLayoutEntriesBesideTheText) {
  const StyleTable table;
  ZELHtmlSource source;
  source.pStyles = table.styles;
  source.bRecordMode = TRUE;
  source.entries = {L" <1>", L"  <1,2>"};
  source.chars = Chars("a\r\nb");
  EXPECT_EQ(Html(source, FALSE), L"<table> <tr> <td> <pre>" + kFirst +
                                     L"&nbsp;&lt;1&gt;<br/>&nbsp;&nbsp;&lt;1,2&gt;"
                                     L" </font> </pre> </td> <td> <pre>" +
                                     kFirst + L"a<br/>b</font> </font></pre></td></tr></table>");
  EXPECT_EQ(Html(source, TRUE), L"[<table>] [<tr>] [<td>] [<pre>]" + kBoardFirst +
                                    L" <1> [<br>]  <1,2> [</font>] [</td>] [<td>] [<pre>]" +
                                    kBoardFirst +
                                    L"a [<br>]b[</font>] [<br>][</font>][</td>][</tr>][</table>]");
}

ZELPrintSource PrintSource(const StyleTable& table, const std::string& text,
                           const std::string& styles = "0") {
  ZELPrintSource source;
  source.pStyles = table.styles;
  source.chars = Chars(text, styles);
  source.nLineCount = 1;
  for (char ch : text) source.nLineCount += ch == '\n' ? 1 : 0;
  // Far from every line: no selection tags unless a case sets them.
  source.nSelStartLine = source.nSelEndLine = 1000;
  return source;
}

TEST(EditorExport, PrintFormatLabelsEveryLineWithItsNumberWhenAsked) {
  const StyleTable table;
  std::string text;
  for (int i = 0; i < 120; ++i) text += i == 0 ? "x" : "\r\nx";
  ZELPrintSource source = PrintSource(table, text);
  ASSERT_EQ(source.nLineCount, 120);
  const std::wstring plain = Print(source);
  EXPECT_EQ(plain.find(L"<ln="), std::wstring::npos);
  EXPECT_EQ(plain.substr(0, kHeader.size() + 4), kHeader + L"x\r\nx");
  source.bLineNumbers = TRUE;
  const std::wstring numbered = Print(source);
  EXPECT_EQ(numbered.substr(0, kHeader.size() + 26), kHeader + L"<ln=   1 >x\r\n<ln=   2 >x\r\n");
  EXPECT_NE(numbered.find(L"\n<ln= 120 >x"), std::wstring::npos);
}

TEST(EditorExport, PrintFormatAsGoldenTable) {
  const StyleTable table;
  struct Case {
    const char* name;
    std::string text;
    std::string styles;
    int selStart, selEnd;
    BOOL startIsCaret, endIsCaret;
    std::wstring expected;
  } cases[] = {
      {"selection of lines 2 to 4, caret at its end", "a\nb\nc\nd\ne", "0", 1, 3, FALSE, TRUE,
       L"a\n<anc>b\nc\nd\n<pos>e"},
      {"a selection from the first line has its end tag only", "a\nb\nc", "0", 0, 1, TRUE, FALSE,
       L"a\nb\n<anc>c"},
      {"a selection ending on the last line has no end tag", "a\nb", "0", 1, 1, TRUE, TRUE,
       L"a\n<pos>b"},
      {"blanks keep the attributes before them", "a  If", "09922", 1000, 1000, FALSE, FALSE,
       L"a  <clr=FF0000><b>IF"},
      {"a white background is not written after the header", "1s\"", "344", 1000, 1000, FALSE,
       FALSE, L"<backclr=00FFFF>1<clr=0000FF>s\""},
      {"back to the base style", "If x", "2290", 1000, 1000, FALSE, FALSE,
       L"<clr=FF0000><b>IF <clr=000000></b>x"},
      {"tabs, angle brackets, marks and characters beyond U+FFFF",
       "\t<" + Utf8Of(g_chVM) + Utf8Of(g_chRM) + "&\xF0\x9F\x98\x80", "0", 1000, 1000, FALSE, FALSE,
       L"    &lt;<vm><rm>&\U0001F600"},
  };
  for (const Case& c : cases) {
    ZELPrintSource source = PrintSource(table, c.text, c.styles);
    source.nSelStartLine = c.selStart;
    source.nSelEndLine = c.selEnd;
    source.bStartIsCaret = c.startIsCaret;
    source.bEndIsCaret = c.endIsCaret;
    EXPECT_EQ(Print(source), kHeader + c.expected) << c.name;
  }
}

TEST(EditorExport, PrintFormatInRecordModeLabelsWithPaddedEntriesAndMarksHeaders) {
  const StyleTable table;
  ZELPrintSource source = PrintSource(table, "a\r\nb\r\nc");
  source.bRecordMode = TRUE;
  source.bLineNumbers = FALSE;
  source.labels = {L" <1>    ", L"  <1,2> ", L" <1>    "};
  source.headers = {true, false, true};
  EXPECT_EQ(Print(source), kHeader +
                               L"<ln= &lt;1&gt;    >a\r\n<ln=  &lt;1,2&gt; >b\r\n"
                               L"<ln= &lt;1&gt;    ><hl>c");
}

TEST(EditorExport, TheHtmlClipboardBlockCarriesItsOffsets) {
  for (const std::string& fragment :
       {std::string(), std::string("<b>x</b>"), std::string("pre") + "\xC3\xA9" + "suf"}) {
    const std::string block = BuildHtmlClipboardBlock(fragment);
    const size_t L = fragment.size();
    ASSERT_EQ(block.size(), L + 173);
    char expected[128];
    std::snprintf(expected, sizeof(expected),
                  "Version:0.9\r\nStartHTML:00000097\r\nEndHTML:%08zu\r\nStartFragment:00000134\r\n"
                  "EndFragment:%08zu\r\n",
                  172 + L, 134 + L);
    EXPECT_EQ(block.substr(0, 97), expected);
    EXPECT_EQ(block.substr(97, 6), "<html>");
    EXPECT_EQ(block.substr(134, L), fragment);
    EXPECT_EQ(block.substr(134 + L, 18), "<!--EndFragment-->");
    EXPECT_EQ(block.substr(172 + L), std::string("\0", 1)) << "EndHTML is the end of the text";
    EXPECT_EQ(block.substr(172 + L - 7, 7), "</html>");
  }
}

// Every "<" of a rendering begins one of its tags and every "&" one of its
// entities: text can never pass for markup.
std::string CheckEscaped(const std::wstring& out, const std::vector<std::wstring>& tags,
                         const std::vector<std::wstring>& entities) {
  for (size_t i = 0; i < out.size(); ++i) {
    const std::vector<std::wstring>* pKnown =
        out[i] == L'<' ? &tags : (out[i] == L'&' && !entities.empty() ? &entities : nullptr);
    if (pKnown == nullptr) continue;
    bool bKnown = false;
    for (const std::wstring& k : *pKnown) bKnown = bKnown || out.compare(i, k.size(), k) == 0;
    if (!bKnown) return "unescaped at " + std::to_string(i);
  }
  return std::string();
}

TEST(EditorExport, MutatedDocumentsRenderEscapedAndBalanced) {
  const StyleTable table;
  const std::string vm = Utf8Of(g_chVM);
  std::vector<zel::testing::Bytes> samples;
  for (const std::string& cells :
       {Cells("If x < 1 Then\r\n\ty = \"a&b\" ; * c" + vm + "\xF0\x9F\x98\x80\r\n\r\n",
              "22909737222299979444444999555555511111111999"),
        Cells("/* a\r\n\r\n*/ x", "66666669")}) {
    samples.emplace_back(cells.begin(), cells.end());
  }
  zel::testing::FuzzOptions options;
  options.count = 20000;
  zel::testing::FuzzBytes(
      samples,
      [&](const zel::testing::Bytes& bytes) -> std::string {
        const std::vector<ZELStyledChar> chars =
            DecodeStyledCells(reinterpret_cast<const char*>(bytes.data()), bytes.size() / 2);
        if (chars.size() > bytes.size() / 2) return "more characters than bytes";
        ZELHtmlSource html;
        html.pStyles = table.styles;
        html.chars = chars;
        html.nTabWidth = 1 + static_cast<int>(bytes.size() % 8);
        const std::wstring out = Html(html, FALSE);
        size_t nOpen = 0, nClose = 0;
        for (size_t at = out.find(L"<font"); at != std::wstring::npos;
             at = out.find(L"<font", at + 1))
          ++nOpen;
        for (size_t at = out.find(L"</font>"); at != std::wstring::npos;
             at = out.find(L"</font>", at + 1))
          ++nClose;
        if (nOpen != nClose) return "unbalanced spans";
        std::string reason = CheckEscaped(out, {L"<font", L"</font>", L"<br/>", L"<img src="},
                                          {L"&nbsp;", L"&lt;", L"&gt;", L"&amp;"});
        if (!reason.empty()) return "html " + reason;
        Html(html, TRUE);
        ZELPrintSource print;
        print.pStyles = table.styles;
        print.chars = chars;
        print.nLineCount = 1;
        for (const ZELStyledChar& c : chars) print.nLineCount += c.nChar == L'\n' ? 1 : 0;
        print.bLineNumbers = TRUE;
        print.nSelStartLine = 1;
        print.nSelEndLine = 2;
        print.headers.assign(static_cast<size_t>(print.nLineCount), true);
        reason =
            CheckEscaped(Print(print),
                         {L"<font=", L"<size=", L"<clr=", L"<backclr=", L"<b>",   L"</b>",  L"<i>",
                          L"</i>",   L"<u>",    L"</u>",  L"<ln=",      L"<pos>", L"<anc>", L"<hl>",
                          L"<rm>",   L"<fm>",   L"<vm>",  L"<svm>",     L"<tm>",  L"<stm>"},
                         {});
        return reason.empty() ? std::string() : "print " + reason;
      },
      options);
}

}  // namespace
