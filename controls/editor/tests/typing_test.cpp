// The typing aids' decisions without a window: trimmed line ends, the new
// line's indentation and block end, blanks to tabs, the opener a block end
// aligns with, and assignment alignment; over CR LF and LF texts, and over
// mutated sources that must never crash or hang.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/editor/ZELEditorParser.h"
#include "controls/editor/ZELEditorVocabulary.h"
#include "controls/editor/ZELTypingAids.h"
#include "core/helpers/ZELDelimiters.h"
#include "zel/testing/Fuzz.h"

namespace {

// Checks the editor's typing decisions as plain functions from text to result, with no window
// involved. The tests run tables of cases, and Narrow turns line ends and tabs into visible
// escapes for comparison and failure messages. Functions that need surrounding lines get them
// through reader callbacks, while the opener search runs on a StyledDoc, which holds text, token
// styles and line numbers. The word lists are built once for the suite and released after its last
// test. The final test feeds mutated sources to most of the same functions and checks ranges and
// offsets instead of exact results.
class TypingAids : public ::testing::Test {
 protected:
  // Runs once before the first test, not before each one, so a test that changed the word lists
  // would pass the change on to the tests after it.
  static void SetUpTestSuite() { BuildWordLists(FALSE); }
  static void TearDownTestSuite() { ReleaseVocabulary(); }
};

// Walks the string by length and writes CR, LF and tab as two visible characters each, which is
// why expected values read "\\r\\n". Other characters are cut to one byte, so text above that
// range can't be told apart by its narrowed form.
std::string Narrow(const CString& s) {
  std::string out;
  for (int i = 0; i < s.GetLength(); ++i) {
    const wchar_t c = s[i];
    if (c == L'\r')
      out += "\\r";
    else if (c == L'\n')
      out += "\\n";
    else if (c == L'\t')
      out += "\\t";
    else
      out += static_cast<char>(c);
  }
  return out;
}

// A document styled by the tokenizer, lines split at CR LF, CR or LF.
class StyledDoc : public CZELStyledText {
 public:
  // Styles the whole text up front by running the parser to its end. Characters that no token
  // covers keep kTokenDefault from the assign above the loop.
  explicit StyledDoc(const wchar_t* text) : m_text(text) {
    m_styles.assign(m_text.size(), kTokenDefault);
    CZELEditorParser parser(m_text.c_str());
    // Token positions index m_styles directly, so this relies on the parser reporting tokens that
    // lie within the text it was given.
    while (parser.Next() > 0)
      for (int i = 0; i < parser.GetTokenLength(); ++i)
        m_styles[parser.GetTokenStart() + i] = parser.GetClass();
    int nLine = 0;
    // Each character is given the line it stands on before the count moves, so a line end belongs
    // to the line it closes. For "a\r\nb" the entries are 0, 0, 0, 1.
    for (size_t i = 0; i < m_text.size(); ++i) {
      m_lines.push_back(nLine);
      // The CR of a CR LF pair must not count by itself, or every such line end would advance the
      // number twice.
      const bool bCrLf = m_text[i] == L'\r' && i + 1 < m_text.size() && m_text[i + 1] == L'\n';
      if ((m_text[i] == L'\r' && !bCrLf) || m_text[i] == L'\n') ++nLine;
    }
    // One entry more than there are characters: the opener search starts at Length(), and LineOf
    // must answer for that position too. StyleAt has no such extra entry, so its argument must
    // stay below Length().
    m_lines.push_back(nLine);
  }
  WCHAR CharAt(int nPos) const override { return m_text[nPos]; }
  int StyleAt(int nPos) const override { return m_styles[nPos]; }
  int LineOf(int nPos) const override { return m_lines[nPos]; }
  int Length() const override { return static_cast<int>(m_text.size()); }

 private:
  std::wstring m_text;
  std::vector<int> m_styles;
  std::vector<int> m_lines;
};

// The removed range is half-open and stops before the line end: "x = 1   \r\n" gives 5 to 8,
// leaving the CR at 8 in place.
TEST_F(TypingAids, EndedLinesLoseTheirTrailingBlanksOnly) {
  struct Case {
    const wchar_t* line;
    int start;  // -1: nothing removed
    int end;
  } cases[] = {
      {L"x = 1   \r\n", 5, 8},
      {L"x = 1 \t\n", 5, 7},
      {L"x = 1\r\n", -1, 0},
      {L"x = 1  ", 5, 7},
      // Lines of blanks keep their indentation whatever their line end.
      {L"    \r\n", -1, 0},
      {L"    \n", -1, 0},
      {L"\t\t\r", -1, 0},
      {L"", -1, 0},
      {L"\r\n", -1, 0},
  };
  for (const Case& c : cases) {
    int nStart = -1, nEnd = 0;
    const BOOL bTrim = FindTrailingBlanks(c.line, &nStart, &nEnd);
    EXPECT_EQ(bTrim, c.start >= 0) << Narrow(c.line);
    // Offsets are compared only when a trim was both expected and reported; a disagreement is
    // already recorded by the check above.
    if (bTrim && c.start >= 0) {
      EXPECT_EQ(nStart, c.start) << Narrow(c.line);
      EXPECT_EQ(nEnd, c.end) << Narrow(c.line);
    }
  }
}

// The indent column holds the new line's whole indentation, not just what is added. A line can
// indent without needing a block end, as "Case" and "While" do, and lineAfter is expected only for
// the label and the service header.
TEST_F(TypingAids, EndedLinesGiveIndentationAndBlockEnd) {
  struct Case {
    const wchar_t* line;
    const char* indent;  // with a unit of two blanks
    const char* blockEnd;
    BOOL lineAfter = FALSE;
  } cases[] = {
      {L"  If x Then\r\n", "    ", "end"},
      {L"  If x Then\n", "    ", "end"},
      {L"If x Then y = 1\r\n", "", ""},
      {L"If x Then y = 1\n", "", ""},
      {L"If x Then Return\r\n", "", ""},
      {L"If x Then ; * why\r\n", "  ", "end"},
      {L"End Else\r\n", "  ", "end"},
      {L"Begin Case\r\n", "  ", "End Case"},
      {L"  Case x = 1\r\n", "    ", ""},
      {L"For i = 1 To 3\r\n", "  ", "Next i"},
      {L"For Each item In list\n", "  ", "Next item"},
      {L"Select Each row\r\n", "  ", "Next row"},
      {L"Select list\r\n", "", ""},
      {L"Loop\r\n", "  ", "Repeat"},
      {L"  While x\r\n", "    ", ""},
      {L"Lbl:\r\n", "  ", "return", TRUE},
      {L"Service GetThing(Ref Param)\r\n", "  ", "end service", TRUE},
      {L"End Service\r\n", "", ""},
      {L"\tx = 1\r\n", "\\t", ""},
      {L"    \r\n", "    ", ""},
  };
  for (const Case& c : cases) {
    const CString strLine = c.line;
    const ZELIndentDecision d = ClassifyIndentLine(strLine, 3, kParseNormal, 0);
    // The ended line's own blanks are the base and the decision adds units to them: "  If x Then"
    // has two blanks and gains one unit of two, giving four. A leading tab is kept as it is, even
    // though the unit here is blanks.
    const CString strIndent =
        NewIndentation(LeadingBlanks(strLine), d, strLine.GetLength(), IndentUnit(FALSE, 2));
    EXPECT_EQ(Narrow(strIndent), c.indent) << Narrow(strLine);
    EXPECT_EQ(Narrow(d.strBlockEnd), c.blockEnd) << Narrow(strLine);
    EXPECT_EQ(d.bLineAfter, c.lineAfter) << Narrow(strLine);
  }
}

TEST_F(TypingAids, TheIndentUnitFollowsTabsAndWidth) {
  EXPECT_EQ(Narrow(IndentUnit(TRUE, 4)), "\\t");
  EXPECT_EQ(Narrow(IndentUnit(FALSE, 3)), "   ");
  // A tab advances to the next stop instead of adding a fixed width. With stops every 4 columns, a
  // tab and two blanks reach 6, while two blanks and a tab reach only 4.
  EXPECT_EQ(IndentColumns(L"\t  x", 4), 6);
  EXPECT_EQ(IndentColumns(L"  \tx", 4), 4);
}

// The scan goes down from the ended line until it meets the block end or something that rules it
// out. Blank lines don't stop it even when indented less, letter case and outer blanks are
// ignored, and "Next j" doesn't close a block that waits for "Next i".
TEST_F(TypingAids, TheBlockEndIsWrittenUnlessTheBlockIsClosed) {
  struct Line {
    const wchar_t* text;
    int indent;
    BOOL label = FALSE;
  };
  struct Case {
    std::vector<Line> below;
    int prevIndent;
    const wchar_t* blockEnd;
    BOOL header;
    BOOL needed;
  } cases[] = {
      {{}, 0, L"end", FALSE, TRUE},
      {{{L"   x = 1\r\n", 3}, {L"end\r\n", 0}}, 0, L"end", FALSE, FALSE},
      {{{L"\r\n", 0}, {L"  END  \r\n", 2}}, 2, L"end", FALSE, FALSE},
      // A line indented less than the ended one closes its own block.
      {{{L"  end\r\n", 2}}, 4, L"end", FALSE, TRUE},
      {{{L"return\r\n", 0}, {L"end\r\n", 0}}, 0, L"end", FALSE, TRUE},
      {{{L"If y Then\r\n", 0}, {L"end\r\n", 0}}, 0, L"end", FALSE, TRUE},
      {{{L"For j = 1 To 2\r\n", 0}, {L"Next j\r\n", 0}}, 0, L"Next i", FALSE, TRUE},
      {{{L"  x = 1\r\n", 2}, {L"Next i\r\n", 0}}, 0, L"Next i", FALSE, FALSE},
      // Header blocks look at any indentation up to the next label.
      {{{L"x = 1\r\n", 0}, {L"  end service\r\n", 2}}, 0, L"end service", TRUE, FALSE},
      {{{L"Lbl:\r\n", 0, TRUE}, {L"end service\r\n", 0}}, 0, L"end service", TRUE, TRUE},
      {{{L"return\r\n", 0}}, 0, L"return", TRUE, FALSE},
  };
  for (const Case& c : cases) {
    // Index 0 is the first line below the ended one. Returning FALSE past the last line is what
    // tells the scan that the text is over, so an empty list means the block end is needed.
    const ZELScanReader read = [&](int i, ZELScanLine* pLine) {
      if (i >= static_cast<int>(c.below.size())) return FALSE;
      pLine->strText = c.below[i].text;
      pLine->nIndent = c.below[i].indent;
      pLine->bLabel = c.below[i].label;
      return TRUE;
    };
    EXPECT_EQ(NeedsBlockEnd(read, c.prevIndent, c.blockEnd, c.header), c.needed)
        << Narrow(c.blockEnd) << " below " << c.below.size();
  }
  // The insertion begins with the line end because it is placed behind existing text. In these
  // cases a second line end follows only when the fourth argument is TRUE and the fifth is FALSE.
  EXPECT_EQ(Narrow(BlockEndInsertion(L"  ", L"end", L"\r\n", FALSE, FALSE)), "\\r\\n  end");
  EXPECT_EQ(Narrow(BlockEndInsertion(L"", L"return", L"\n", TRUE, FALSE)), "\\nreturn\\n");
  EXPECT_EQ(Narrow(BlockEndInsertion(L"", L"return", L"\n", TRUE, TRUE)), "\\nreturn");
}

// The replaced range is counted leftwards from the caret: skip back characters, then take length
// characters. For five blanks and a tab, back 1 steps over the tab and the 5 blanks become one
// tab, so the text still ends at column 8. With three blanks before the tab the replacement is
// empty, since the tab alone reaches column 4.
TEST_F(TypingAids, BlanksBecomeTabsAtTabStops) {
  struct Case {
    const wchar_t* before;  // the line up to the caret
    int column;
    int back;  // -1: nothing changes
    int length;
    const char* text;
  } cases[] = {
      {L"    ", 4, 0, 4, "\\t"},           {L"x   ", 4, -1, 0, ""}, {L"   ", 3, -1, 0, ""},
      {L"\t    ", 8, 0, 4, "\\t"},         {L"   \t", 4, 1, 3, ""}, {L"     \t", 8, 1, 5, "\\t"},
      {L"        \t", 12, 1, 8, "\\t\\t"}, {L"x\t", 4, -1, 0, ""},
  };
  for (const Case& c : cases) {
    ZELTabConversion conv;
    const BOOL bChange = ConvertTypedBlanks(c.before, c.column, 4, &conv);
    EXPECT_EQ(bChange, c.back >= 0) << Narrow(c.before);
    if (bChange && c.back >= 0) {
      EXPECT_EQ(conv.nBack, c.back) << Narrow(c.before);
      EXPECT_EQ(conv.nLength, c.length) << Narrow(c.before);
      EXPECT_EQ(Narrow(conv.strText), c.text) << Narrow(c.before);
    }
  }
  // A letter follows the first style given. A quote has that same style on both ends of a string,
  // so the second style decides whether it opens or closes.
  EXPECT_TRUE(IsTypedInString(L'a', kTokenString, kTokenString));
  EXPECT_TRUE(IsTypedInString(L'"', kTokenString, kTokenDefault));   // opens
  EXPECT_FALSE(IsTypedInString(L'\'', kTokenString, kTokenString));  // closes
  EXPECT_FALSE(IsTypedInString(L'a', kTokenDefault, kTokenDefault));
}

TEST_F(TypingAids, BlockEndsFindTheirOpener) {
  struct Case {
    const wchar_t* text;  // the search starts at its end
    int lineUnderTest;
    int opener;
  } cases[] = {
      {L"IF A THEN\r\n   X = 1\r\n   END\r\n", 2, 0},
      {L"IF A THEN\n   X = 1\n   END\n", 2, 0},
      {L"if a then\r\n  x = 1\r\n  end\r\n", 2, 0},
      // A one-line IF opens nothing: the search looks further back.
      {L"IF A THEN B = 1\r\nEND\r\n", 1, -1},
      {L"IF Q THEN\r\n  IF A THEN B = 1\r\n  END\r\n", 2, 0},
      {L"IF A THEN /* c */\r\n  END\r\n", 1, 0},
      // An operator after THEN starts a statement: no block opens.
      {L"IF A THEN ;\r\n  END\r\n", 1, -1},
      {L"IF A THEN\r\n  IF B THEN\r\n  END\r\n  END\r\n", 3, 0},
      {L"IF A THEN\r\n  END\r\n", 0, -1},
      {L"    FOR I = 1 TO 3\r\n      X = I\r\n        NEXT ", 2, 0},
      {L"FOR I = 1 TO 3\r\n  FOR J = 1 TO 3\r\n  NEXT J\r\n  NEXT ", 3, 0},
      {L"LOOP\r\n  X = 1\r\n  WHILE ", 2, 0},
      {L"LOOP\r\n  X = 1\r\n  WHILE X ", 2, -1},
      {L"LOOP\r\n  LOOP\r\n  REPEAT\r\n  X = 1\r\n    REPEAT ", 4, 0},
      {L"BEGIN CASE\r\n  CASE A\r\n    X = 1\r\n    CASE ", 3, 1},
      {L"BEGIN CASE\r\n    CASE ", 1, -1},
      {L"BEGIN CASE\r\n  CASE 1\r\n  END CASE\r\n", 2, -1},
      {L"BEGIN CASE\r\n  CASE 1\r\n    BEGIN CASE\r\n    CASE 2\r\n    END CASE\r\n      CASE ", 5,
       1},
      {L"X = 'END'\r\n", 0, -1},
      {L"END", 0, -1},
      {L"", 0, -1},
  };
  for (const Case& c : cases) {
    const StyledDoc doc(c.text);
    EXPECT_EQ(FindOpenerLine(doc, doc.Length(), c.lineUnderTest), c.opener) << Narrow(c.text);
  }
  CString strIndent;
  // On success the opener's leading blanks are handed back. The second call returns FALSE because
  // a tab of width 4 and four blanks already reach the same column.
  EXPECT_TRUE(AlignWithOpener(L"  IF A THEN\r\n", L"      END\r\n", 4, &strIndent));
  EXPECT_EQ(Narrow(strIndent), "  ");
  EXPECT_FALSE(AlignWithOpener(L"\tIF A THEN\r\n", L"    END\r\n", 4, &strIndent));
}

// All positions are columns with tabs expanded, not character offsets: in "\tx<1> = 1" the name
// starts at 4, ends at 8 and the operator stands at 9. Blanks inside brackets don't end the name,
// and EQU or Equate counts as part of it, with TO as the operator.
TEST_F(TypingAids, AssignmentsAreAnalysed) {
  struct Case {
    const wchar_t* line;
    int indent, nameEnd, opColumn, opWidth;
  } cases[] = {
      {L"x = 1", 0, 1, 2, 1},
      {L"longname += 2\r\n", 0, 8, 9, 2},
      {L"a(i, j) = 3", 0, 7, 8, 1},
      {L"x := 5", 0, 1, 2, 2},
      {L"x -= 5", 0, 1, 2, 2},
      {L"  EQU A TO 1", 2, 7, 8, 2},
      {L"Equate LONGNAME To 2", 0, 15, 16, 2},
      {L"\tx<1> = 1", 4, 8, 9, 1},
      {L"If x = 1 Then", 0, 2, -1, 0},
      {L"x", 0, 1, -1, 0},
  };
  for (const Case& c : cases) {
    ZEL_ASSIGNMENT_INFO info{};
    // A line without an assignment still succeeds, with opColumn -1, so that it can stay within a
    // group. Only the blank line below returns FALSE. The assert ends the test on failure, since
    // the fields would then mean nothing.
    ASSERT_TRUE(GetAssignmentInfo(0, c.line, 4, &info)) << Narrow(c.line);
    EXPECT_EQ(info.indent, c.indent) << Narrow(c.line);
    EXPECT_EQ(info.nameEnd, c.nameEnd) << Narrow(c.line);
    EXPECT_EQ(info.opColumn, c.opColumn) << Narrow(c.line);
    EXPECT_EQ(info.opWidth, c.opWidth) << Narrow(c.line);
  }
  ZEL_ASSIGNMENT_INFO info{};
  EXPECT_FALSE(GetAssignmentInfo(0, L"  \r\n", 4, &info));
  EXPECT_TRUE(HasAssignmentNearCaret(L"x = 1", 5));
  EXPECT_FALSE(HasAssignmentNearCaret(L"x = 1 ; yy", 9));
  EXPECT_TRUE(HasAssignmentNearCaret(L"EQU A TO 1", 1));
}

// The lines after the edits, applied from the last to the first.
std::vector<std::string> Aligned(std::vector<std::wstring> lines, int caretLine) {
  // Refusing numbers on both sides lets the search run up and down from the caret line without
  // knowing how many lines there are.
  const ZELLineReader read = [&](int nLine, CString* pText) {
    if (nLine < 0 || nLine >= static_cast<int>(lines.size())) return FALSE;
    *pText = lines[nLine].c_str();
    return TRUE;
  };
  // All edits are computed before the first one is applied, so their offsets refer to the unedited
  // lines.
  const std::vector<ZELAlignEdit> edits = ComputeAlignment(read, caretLine, 4);
  for (const ZELAlignEdit& e : edits)
    lines[e.nLine].replace(e.nStart, e.nEnd - e.nStart, std::wstring(e.nBlanks, L' '));
  std::vector<std::string> out;
  for (const std::wstring& l : lines) out.push_back(Narrow(l.c_str()));
  return out;
}

// Operators line up at their right edge, one blank after the longest name. Beside "longname +=",
// whose operator fills columns 9 and 10, the "=" of "x" goes to column 10, so the single blank
// after "x" becomes nine.
TEST_F(TypingAids, AssignmentGroupsAlignTheirOperators) {
  using V = std::vector<std::string>;
  EXPECT_EQ(Aligned({L"x = 1\r\n", L"longname += 2\r\n"}, 0),
            (V{"x         = 1\\r\\n", "longname += 2\\r\\n"}));
  EXPECT_EQ(Aligned({L"x = 1\n", L"longname += 2\n"}, 1),
            (V{"x         = 1\\n", "longname += 2\\n"}));
  EXPECT_EQ(Aligned({L"EQU A TO 1", L"EQUATE LONGNAME TO 2"}, 0),
            (V{"EQU A           TO 1", "EQUATE LONGNAME TO 2"}));
  EXPECT_EQ(Aligned({L"a(i, j) = 3", L"bb = 4"}, 1), (V{"a(i, j) = 3", "bb      = 4"}));
  EXPECT_EQ(Aligned({L"x := 5", L"yyy = 6"}, 0), (V{"x   := 5", "yyy  = 6"}));
  // Another indentation ends the group; a line without an operator stays in it.
  EXPECT_EQ(Aligned({L"  q = 0", L"x = 1", L"call f", L"longname += 2", L"  r = 9"}, 1),
            (V{"  q = 0", "x         = 1", "call f", "longname += 2", "  r = 9"}));
  // Too many blanks shrink to what the group needs; tabs count to their stop.
  EXPECT_EQ(Aligned({L"x      = 1", L"yy = 2"}, 0), (V{"x  = 1", "yy = 2"}));
  EXPECT_EQ(Aligned({L"x\t= 1", L"abcde = 2"}, 1), (V{"x     = 1", "abcde = 2"}));
  // A caret line beyond the text yields no edits.
  EXPECT_EQ(Aligned({L"x = 1", L"yy = 2"}, 5), (V{"x = 1", "yy = 2"}));
}

// The present case of the text selects the next one. A letter after an underscore or a digit
// counts as a word start, so "get_next" becomes "Get_Next" and "2x" becomes "2X". With wordStart
// FALSE the first letter continues a word begun before the text and stays lower, as in "ello
// World".
TEST_F(TypingAids, CaseCyclesThroughLowerCapitalisedAndUpper) {
  struct Case {
    const wchar_t* text;
    BOOL wordStart;
    const char* next;
  } cases[] = {
      {L"hello world", TRUE, "Hello World"},
      {L"Hello World", TRUE, "HELLO WORLD"},
      {L"HELLO WORLD", TRUE, "hello world"},
      {L"ello world", FALSE, "ello World"},
      {L"get_next\r\nline 2x", TRUE, "Get_Next\\r\\nLine 2X"},
      {L"x1 = 12", TRUE, "X1 = 12"},
      {L"123", TRUE, "123"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Narrow(CycleCase(c.text, c.wordStart)), c.next) << Narrow(c.text);
}

TEST_F(TypingAids, RecordPastesAreRefusedOnlyForHigherSystemDelimiters) {
  // The delimiter table is global, so its values are kept here and put back at the end. The checks
  // in between must be EXPECT and not ASSERT, because an early return would leave the changed
  // table to later tests.
  const WCHAR saved[6] = {SystemDelimiters[0], SystemDelimiters[1], SystemDelimiters[2],
                          SystemDelimiters[3], SystemDelimiters[4], SystemDelimiters[5]};
  for (WCHAR chRM : {static_cast<WCHAR>(0xF0FF), static_cast<WCHAR>(0x00FF)}) {
    // The six values descend from chRM, for example 0xF0FF down to 0xF0FA. The delimiter strings
    // are built after this on each pass, and must stay behind it.
    for (int i = 0; i < 6; ++i) SystemDelimiters[i] = static_cast<WCHAR>(chRM - i);
    const CString rm(g_chRM), fm(g_chFM), vm(g_chVM), svm(g_chSVM), stm(g_chSTM);
    struct Case {
      CString text;
      int depth;
      BOOL refused;
    } cases[] = {
        {L"x" + vm + L"y", 0, FALSE},
        {L"x" + fm + L"y", 0, FALSE},
        {L"x" + rm + L"y", 0, TRUE},
        {L"x" + fm + L"y", 1, TRUE},
        {L"x" + vm + L"y", 1, FALSE},
        {L"x" + vm + L"y", 2, TRUE},
        {L"x" + stm, 4, FALSE},
        {L"x" + svm, 4, TRUE},
        {rm, -1, FALSE},
        // Ordinary characters above the delimiters' values paste anywhere.
        {L"\u20AC \u03A9 \u4E2D \uF100 \uFFFD", 4, FALSE},
        {L"", 4, FALSE},
    };
    for (const Case& c : cases)
      EXPECT_EQ(IsRecordPasteRefused(c.text, c.depth), c.refused)
          << "depth " << c.depth << " set " << std::hex << static_cast<int>(chRM);
  }
  for (int i = 0; i < 6; ++i) SystemDelimiters[i] = saved[i];
}

// Offsets move with the text inserted before them, and one that sits exactly at an insertion point
// moves behind it. In "a\r\nb\r\nc" with a tab, 4 passes one insertion and becomes 5, while 6
// stands at the second and becomes 8. LF alone gets no indentation, and a start greater than the
// end is kept in that order.
TEST_F(TypingAids, InsertedTextTakesTheIndentationAfterEachLineEnd) {
  struct Case {
    const wchar_t* text;
    const wchar_t* indent;
    int start, end;
    const char* result;
    int newStart, newEnd;
  } cases[] = {
      {L"a\r\nb", L"    ", 0, 0, "a\\r\\n    b", 0, 0},
      {L"a\r\nb\r\nc", L"\t", 4, 6, "a\\r\\n\\tb\\r\\n\\tc", 5, 8},
      {L"ab\r\n", L"  ", 1, 2, "ab\\r\\n  ", 1, 2},
      {L"a\nb", L"  ", 2, 0, "a\\nb", 2, 0},
      {L"a\r\nb", L"", 3, 3, "a\\r\\nb", 3, 3},
  };
  for (const Case& c : cases) {
    int nStart = c.start, nEnd = c.end;
    EXPECT_EQ(Narrow(IndentInsertedText(c.text, c.indent, &nStart, &nEnd)), c.result)
        << Narrow(c.text);
    EXPECT_EQ(nStart, c.newStart) << Narrow(c.text);
    EXPECT_EQ(nEnd, c.newEnd) << Narrow(c.text);
  }
}

TEST_F(TypingAids, MutatedSourcesNeverBreakTheDecisions) {
  zel::testing::FuzzOptions options;
  options.count = 20000;
  options.grammar.brackets = L"()[]{}<>";
  options.grammar.words = {L"If",   L"Then",    L"End",    L"Begin", L"Case", L"For",  L"Each",
                           L"Next", L"Loop",    L"Repeat", L"While", L"Equ",  L" TO ", L"+=",
                           L":=",   L"Service", L"Lbl:",   L"\r\n",  L"\n",   L"\t",   L"/*",
                           L"'",    L"\uF0FE",  L"\uF0FD", L"\u00FE"};
  // The samples mix CR LF and LF texts, and the last one has no closing line end, so mutations
  // start from each of these forms.
  const std::vector<std::wstring> samples = {
      L"  If x Then\r\n    y(1, 2) = 3\r\n  End\r\n",
      L"Begin Case\n  Case a\n    x := 1\n  Case b\nEnd Case\n",
      L"For Each i In l\r\n\tEQU A TO 1\r\n\tlongname += 2\r\nNext i\r\n",
      L"Lbl:\r\nLoop\r\n  While x\r\nRepeat\r\nService S(Ref P)\r\nend service",
  };
  zel::testing::FuzzText(
      samples,
      [](const std::wstring& input) -> std::string {
        // Cuts the input at its first null character. The functions below receive null-terminated
        // text, and the line list has to cover the same characters as they do.
        const std::wstring text(input.c_str());
        std::vector<std::wstring> lines;
        size_t nStart = 0;
        // The loop runs one step past the last character so that the rest after the final LF
        // becomes a line too, even if empty. The list therefore has at least one entry, which
        // keeps the last line's number at 0 or more.
        for (size_t i = 0; i <= text.size(); ++i) {
          if (i == text.size() || text[i] == L'\n') {
            // The added comparison is 1 at an LF and 0 at the end of the text, so each line keeps
            // its LF: "a\nb" splits into "a\n" and "b".
            lines.push_back(text.substr(nStart, i + (i < text.size()) - nStart));
            nStart = i + 1;
          }
        }
        for (const std::wstring& l : lines) {
          const CString strLine = l.c_str();
          int a = 0, b = 0;
          // A reported trim must cover at least one character; an empty range counts as a failure
          // just like one outside the line.
          if (FindTrailingBlanks(strLine, &a, &b) && (a < 0 || b > strLine.GetLength() || a >= b))
            return "a trimmed range outside the line";
          const ZELIndentDecision d = ClassifyIndentLine(strLine, 0, kParseNormal, 0);
          if (d.nCount < 0) return "a negative count";
          ZEL_ASSIGNMENT_INFO info{};
          if (GetAssignmentInfo(0, strLine, 4, &info) &&
              (info.nameEnd < info.indent || (info.opColumn >= 0 && info.opColumn < info.indent)))
            return "an assignment out of order";
          if (CycleCase(strLine, TRUE).GetLength() != strLine.GetLength())
            return "a case change altered the length";
          // The offsets may lie beyond a short line. Whatever the text, they must not move back,
          // and the end must not grow by more than the length that was inserted.
          int nFrom = 3, nTo = 7;
          const CString strIndented = IndentInsertedText(strLine, L"  ", &nFrom, &nTo);
          if (nFrom < 3 || nTo < 7 || nTo > 7 + strIndented.GetLength() - strLine.GetLength())
            return "an insertion offset out of step with its text";
          // The result is not checked; the call only has to return. The depth varies with the line
          // length from -1 to 4, and the cast comes before the subtraction so that 0 gives -1 and
          // doesn't wrap around.
          IsRecordPasteRefused(strLine, static_cast<int>(l.size() % 6) - 1);
          ZELTabConversion conv;
          // Both counts run leftwards from the caret at the line's end, so together they can't
          // exceed its length. The conversion is read only when the call reports a change.
          if (ConvertTypedBlanks(strLine, strLine.GetLength(), 4, &conv) &&
              conv.nBack + conv.nLength > strLine.GetLength())
            return "a conversion beyond the line";
        }
        const ZELLineReader read = [&](int n, CString* p) {
          if (n < 0 || n >= static_cast<int>(lines.size())) return FALSE;
          *p = lines[n].c_str();
          return TRUE;
        };
        for (const ZELAlignEdit& e : ComputeAlignment(read, 0, 4)) {
          const int nLength = static_cast<int>(lines[e.nLine].size());
          // An edit may replace an empty range, but it has to leave at least one blank between
          // name and operator.
          if (e.nStart < 0 || e.nStart > e.nEnd || e.nEnd > nLength || e.nBlanks < 1)
            return "an alignment edit outside its line";
        }
        const StyledDoc doc(text.c_str());
        const int nOpener = FindOpenerLine(doc, doc.Length(), static_cast<int>(lines.size()) - 1);
        // The value -1 for no opener passes, because the line count is cast to a signed number
        // before the comparison.
        if (nOpener >= static_cast<int>(lines.size())) return "an opener beyond the text";
        return std::string();
      },
      options);
}

}  // namespace
