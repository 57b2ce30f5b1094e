// The decisions behind the Editor's typing aids, over line texts, tokens and
// styles without a window: the blanks a typed line end trims, the
// indentation and block end of the new line, blanks turned into tabs, the
// opener line a typed block end aligns with, and the padding that keeps the
// assignment operators of neighbouring lines in one column. The control
// (ZELEditorCtrlTyping.cpp) reads the document, calls these and applies the
// result. Texts are UTF-16; indices are character indices into them.
#pragma once

#include <windows.h>

#include <functional>
#include <vector>

#include "mfc/Core.h"

// --- Line ends and indentation ---

// The UTF-8 bytes (the component's positions) of the first nChars characters.
int Utf8Units(const CString& str, int nChars);

// The characters of the line end at the end of the text (CR LF, CR, LF or 0).
int LineEndLength(const CString& strLine);
// Tabs count to the next multiple of the tab width (at least 1).
int IndentColumns(const CString& strLine, int nTabWidth);
// The leading run of blanks and tabs.
CString LeadingBlanks(const CString& strLine);
// A tab, or as many blanks as the tab width.
CString IndentUnit(BOOL bUseTabs, int nTabWidth);

// The trailing blanks and tabs [*pStart, *pEnd) of an ended line (given with
// its line end) that the line end removes; FALSE when nothing goes. A line of
// blanks only keeps them.
BOOL FindTrailingBlanks(const CString& strLine, int* pStart, int* pEnd);

// --- Indentation of a new line and block completion ---

struct ZELIndentDecision {
  // Above 0: the new line goes one unit deeper.
  int nCount = 0;
  // The statement to write below the new line; empty for none.
  CString strBlockEnd;
  // An empty line goes after the block end when a line follows.
  BOOL bLineAfter = FALSE;
  // A label or header block: the scan for its end stops only at a label.
  BOOL bHeaderBlock = FALSE;
};

// Classifies the ended line (its text with its line end) from the tokenizer
// state it starts in. The block ends are the process-wide spellings.
ZELIndentDecision ClassifyIndentLine(const CString& strLine, int nLine, int nState, WCHAR chQuote);

// The new line's indentation: the previous line's prefix, one unit deeper
// when the count says so and the prefix is shorter than the line's length
// (nLineBytes, with its line end).
CString NewIndentation(const CString& strPrefix, const ZELIndentDecision& decision, int nLineBytes,
                       const CString& strUnit);

// One line below the new line, as the block-end scan reads it.
struct ZELScanLine {
  CString strText;
  int nIndent = 0;
  BOOL bLabel = FALSE;
};
// Fills the line at nIndex (0 = the line after the new line); FALSE past the
// last line.
using ZELScanReader = std::function<BOOL(int nIndex, ZELScanLine* pLine)>;
// Whether the block end still has to be written: no line before the scan
// stops starts with it.
BOOL NeedsBlockEnd(const ZELScanReader& read, int nPrevIndent, const CString& strBlockEnd,
                   BOOL bHeaderBlock);
// The text after the end of the new line: line end, prefix, block end, and a
// further line end when bLineAfter is set and the next line is not empty.
CString BlockEndInsertion(const CString& strPrefix, const CString& strBlockEnd, LPCWSTR lpszEol,
                          BOOL bLineAfter, BOOL bNextLineEmpty);

// --- Blanks to tabs ---

// The replacement of the nLength characters that end nBack characters before
// the caret; the caret keeps its distance nBack from the range's new end.
struct ZELTabConversion {
  int nBack = 0;
  int nLength = 0;
  CString strText;
};
// Whether the character typed after b stands inside a string: nStyleB is
// b's style, nStyleBeforeB that of the character before it (-1: none).
BOOL IsTypedInString(WCHAR chB, int nStyleB, int nStyleBeforeB);
// strBefore is the caret's line up to the caret, ending in the typed blank or
// tab; nColumn the caret's column. FALSE when nothing changes.
BOOL ConvertTypedBlanks(const CString& strBefore, int nColumn, int nTabWidth,
                        ZELTabConversion* pConversion);

// --- Block-end indentation ---

// The styled document the opener search reads backward.
class CZELStyledText {
 public:
  virtual ~CZELStyledText() = default;
  virtual WCHAR CharAt(int nPos) const = 0;
  virtual int StyleAt(int nPos) const = 0;
  virtual int LineOf(int nPos) const = 0;
  virtual int Length() const = 0;
};

// The line whose keyword opens the block that the keyword ending just before
// nStart closes; -1 when there is none or the text before nStart ends in no
// keyword. nLineUnderTest is the line the closing keyword must stand on for
// an END.
int FindOpenerLine(const CZELStyledText& text, int nStart, int nLineUnderTest);

// The new leading blanks and tabs of the line under test when its first other
// character stands in another column than the opener's; FALSE when it
// stays.
BOOL AlignWithOpener(const CString& strOpener, const CString& strLine, int nTabWidth,
                     CString* pIndent);

// --- Assignment alignment ---

struct ZEL_ASSIGNMENT_INFO {
  int indent;
  int nameEnd;
  int opColumn;
  int opWidth;
};

// FALSE when the line holds no token.
BOOL GetAssignmentInfo(int nLine, const CString& strLine, int nTabWidth,
                       ZEL_ASSIGNMENT_INFO* pInfo);
// Whether the caret line has an "=" or a " TO" from three characters before
// the caret (character index nCaret) on.
BOOL HasAssignmentNearCaret(const CString& strLine, int nCaret);

// The blanks that replace the characters [nStart, nEnd) of a line.
struct ZELAlignEdit {
  int nLine;
  int nStart;
  int nEnd;
  int nBlanks;
};
// Fills the line's text; FALSE when there is no such line.
using ZELLineReader = std::function<BOOL(int nLine, CString* pText)>;
// The edits that align the group around the caret line (empty when nothing
// changes).
std::vector<ZELAlignEdit> ComputeAlignment(const ZELLineReader& read, int nCaretLine,
                                           int nTabWidth);
// The character index of a display column in a line; the line's length
// without its line end when the column lies beyond.
int ColumnToIndex(const CString& strLine, int nColumn, int nTabWidth);

// --- Text rules of the editing commands ---

// ConvertCase's next case of a text: all upper case to lower case, mixed
// case to upper case, no upper case to capitalised words (the first letter
// only when the text starts at a word start).
CString CycleCase(const CString& strText, BOOL bAtWordStart);
// Whether a record-mode paste into a line of the layout depth (-1: an empty
// entry) is refused: only the system delimiters above the delimiter of that
// depth are (for an empty entry, above @RM: none).
BOOL IsRecordPasteRefused(const CString& strText, int nDepth);
// InsertText's text with the indentation after every CR LF; the offsets
// behind a CR LF move with it.
CString IndentInsertedText(const CString& strText, const CString& strIndent, int* pStart,
                           int* pEnd);
