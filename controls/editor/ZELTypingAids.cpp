#include "controls/editor/ZELTypingAids.h"

#include "controls/editor/ZELEditorParser.h"
#include "controls/editor/ZELEditorVocabulary.h"
#include "controls/editor/ZELWordList.h"
#include "core/helpers/StringBase.h"
#include "core/helpers/ZELDelimiters.h"

namespace {

BOOL IsAidBlank(WCHAR c) { return c == L' ' || c == L'\t'; }
BOOL IsAidLineEnd(WCHAR c) { return c == L'\r' || c == L'\n'; }

int NextTabStop(int nColumn, int nTabWidth) {
  const int w = nTabWidth > 0 ? nTabWidth : 1;
  return (nColumn / w + 1) * w;
}

}  // namespace

int Utf8Units(const CString& str, int nChars) {
  return static_cast<int>(zel::ToUtf8(str.GetString(), static_cast<size_t>(nChars)).size());
}

int LineEndLength(const CString& strLine) {
  const int n = strLine.GetLength();
  if (n >= 2 && strLine[n - 2] == L'\r' && strLine[n - 1] == L'\n') return 2;
  if (n >= 1 && IsAidLineEnd(strLine[n - 1])) return 1;
  return 0;
}

int IndentColumns(const CString& strLine, int nTabWidth) {
  int nColumn = 0;
  for (int i = 0; i < strLine.GetLength() && IsAidBlank(strLine[i]); ++i)
    nColumn = strLine[i] == L'\t' ? NextTabStop(nColumn, nTabWidth) : nColumn + 1;
  return nColumn;
}

CString LeadingBlanks(const CString& strLine) {
  int i = 0;
  while (i < strLine.GetLength() && IsAidBlank(strLine[i])) ++i;
  return strLine.Left(i);
}

CString IndentUnit(BOOL bUseTabs, int nTabWidth) {
  if (bUseTabs) return CString(L"\t");
  CString str;
  for (int i = 0; i < nTabWidth; ++i) str.AppendChar(L' ');
  return str;
}

BOOL FindTrailingBlanks(const CString& strLine, int* pStart, int* pEnd) {
  // The blank run is compared with the line without its own line end, so a
  // line of blanks keeps them whatever its line end is.
  const int e = strLine.GetLength() - LineEndLength(strLine);
  int p = e;
  while (p > 0 && strLine[p - 1] != 0 && IsAidBlank(strLine[p - 1])) --p;
  if (p >= e || e - p == e) return FALSE;
  *pStart = p;
  *pEnd = e;
  return TRUE;
}

// --- Indentation of a new line ---

ZELIndentDecision ClassifyIndentLine(const CString& strLine, int nLine, int nState, WCHAR chQuote) {
  ZELIndentDecision d;
  CZELEditorParser parser(strLine, nLine, nState, chQuote);
  CString strPrevKeyword;
  int nPrevKeywordLine = 0;
  const auto remember = [&](const CString& strKeyword) {
    strPrevKeyword = strKeyword;
    nPrevKeywordLine = parser.GetLine();
  };
  const auto clearPlainEnd = [&] {
    if (d.strBlockEnd.CompareNoCase(g_strBlockEnd[kBlockEndPlain]) == 0) d.strBlockEnd.Empty();
  };
  const auto loopEnd = [&](const CString& strVariable) {
    d.strBlockEnd = g_strBlockEnd[kBlockEndLoop];
    if (!strVariable.IsEmpty()) d.strBlockEnd += L" " + strVariable;
  };
  while (parser.Next() > 0) {
    const int nClass = parser.GetClass();
    if (nClass == kTokenKeyword) {
      const CString k = UpperAscii(parser.GetToken());
      if (k == L"CASE") {
        if (strPrevKeyword == L"BEGIN") {
          ++d.nCount;
          d.strBlockEnd = g_strBlockEnd[kBlockEndCase];
          break;
        }
        if (strPrevKeyword != L"END" || nPrevKeywordLine != parser.GetLine()) {
          ++d.nCount;
          break;
        }
        remember(k);
        continue;
      }
      if (k == L"FOR" || k == L"SELECT") {
        CString strNext = parser.NextNonBlank() > 0 ? parser.GetToken() : CString();
        const BOOL bEach = UpperAscii(strNext) == L"EACH";
        if (bEach) strNext = parser.NextNonBlank() > 0 ? parser.GetToken() : CString();
        if (k == L"FOR" || bEach) {
          loopEnd(strNext);
          ++d.nCount;
        }
        break;
      }
      if (k == L"LOOP") {
        ++d.nCount;
        d.strBlockEnd = g_strBlockEnd[kBlockEndRepeat];
        break;
      }
      if (k == L"WHILE" || k == L"UNTIL") {
        ++d.nCount;
        break;
      }
      if (k == L"THEN" || k == L"ELSE") {
        if (strPrevKeyword != L"RETURN") {
          ++d.nCount;
          d.strBlockEnd = g_strBlockEnd[kBlockEndPlain];
        } else {
          d.nCount = 0;
        }
        remember(k);
        continue;
      }
      const ZELBlockEnd nHeaderEnd = k == L"EVENT"     ? kBlockEndEvent
                                     : k == L"SERVICE" ? kBlockEndService
                                     : k == L"API"     ? kBlockEndApi
                                     : k == L"TEST"    ? kBlockEndTest
                                                       : kBlockEndCount;
      if (nHeaderEnd != kBlockEndCount) {
        if (strPrevKeyword != L"END") {
          ++d.nCount;
          d.strBlockEnd = g_strBlockEnd[nHeaderEnd];
          d.bLineAfter = d.bHeaderBlock = TRUE;
        }
        break;
      }
      d.nCount = 0;
      remember(k);
      continue;
    }
    if (nClass == kTokenLabel) {
      if (strPrevKeyword.IsEmpty()) {
        ++d.nCount;
        d.strBlockEnd = g_strBlockEnd[kBlockEndReturn];
        d.bLineAfter = d.bHeaderBlock = TRUE;
        break;
      }
      continue;
    }
    if (nClass == kTokenWhitespace) continue;
    // The line's own end (CR LF, or a single CR or LF) is no statement.
    const CString strToken = parser.GetToken();
    const BOOL bLineEnd = strToken.FindOneOf(L"\r\n") >= 0;
    if (d.nCount != 0) {
      if ((nClass == kTokenDefault || nClass == kTokenDebug) && !bLineEnd) {
        d.nCount = 0;
        clearPlainEnd();
      }
    } else {
      clearPlainEnd();
    }
  }
  return d;
}

CString NewIndentation(const CString& strPrefix, const ZELIndentDecision& decision, int nLineBytes,
                       const CString& strUnit) {
  CString str = strPrefix;
  if (decision.nCount > 0 && str.GetLength() < nLineBytes) str += strUnit;
  return str;
}

namespace {

BOOL IsWordSeparator(WCHAR c, BOOL bSemicolon) {
  if (c == L';') return bSemicolon;
  return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n' ||
         wcschr(L"\"()<>[]{}:+-*/\\',.?#=", c) != nullptr;
}

CString FirstWord(const CString& t) {
  int i = 0;
  while (i < t.GetLength() && !IsWordSeparator(t[i], TRUE)) ++i;
  return t.Left(i);
}

// The last non-empty piece before the first piece holding a semicolon.
CString LastWord(const CString& t) {
  CString strLast;
  CString strPiece;
  for (int i = 0; i <= t.GetLength(); ++i) {
    if (i == t.GetLength() || IsWordSeparator(t[i], FALSE)) {
      if (strPiece.Find(L';') >= 0) break;
      if (!strPiece.IsEmpty()) strLast = strPiece;
      strPiece.Empty();
    } else {
      strPiece.AppendChar(t[i]);
    }
  }
  return strLast.IsEmpty() ? FirstWord(t) : strLast;
}

}  // namespace

BOOL NeedsBlockEnd(const ZELScanReader& read, int nPrevIndent, const CString& strBlockEnd,
                   BOOL bHeaderBlock) {
  const CString strEnd = UpperAscii(strBlockEnd);
  ZELScanLine line;
  for (int i = 0; read(i, &line); ++i) {
    if (bHeaderBlock && line.bLabel) return TRUE;
    CString t = UpperAscii(line.strText);
    t.Trim();
    if (t.IsEmpty()) continue;
    if (!bHeaderBlock && line.nIndent < nPrevIndent) return TRUE;
    if (!bHeaderBlock && line.nIndent == 0 && t.Left(6) == L"RETURN") return TRUE;
    if (line.nIndent == nPrevIndent) {
      const CString strLast = LastWord(t);
      const CString strFirst = FirstWord(t);
      if (strLast == L"ELSE" || strLast == L"THEN" || strFirst == L"FOR" || strFirst == L"LOOP" ||
          strFirst == L"BEGIN")
        return TRUE;
    }
    if (t.Left(strEnd.GetLength()) == strEnd) return FALSE;
  }
  return TRUE;
}

CString BlockEndInsertion(const CString& strPrefix, const CString& strBlockEnd, LPCWSTR lpszEol,
                          BOOL bLineAfter, BOOL bNextLineEmpty) {
  CString str = lpszEol + strPrefix + strBlockEnd;
  if (bLineAfter && !bNextLineEmpty) str += lpszEol;
  return str;
}

// --- Blanks to tabs ---

BOOL IsTypedInString(WCHAR chB, int nStyleB, int nStyleBeforeB) {
  const BOOL bQuote = chB == L'"' || chB == L'\'';
  if (!bQuote) return nStyleB == kTokenString;
  return nStyleBeforeB != kTokenString;
}

BOOL ConvertTypedBlanks(const CString& strBefore, int nColumn, int nTabWidth,
                        ZELTabConversion* pConversion) {
  const int n = strBefore.GetLength();
  if (n == 0 || nTabWidth <= 0) return FALSE;
  const WCHAR c = strBefore[n - 1];
  if (c == L'\t') {
    int nRun = 0;
    while (nRun < n - 1 && strBefore[n - 2 - nRun] == L' ') ++nRun;
    if (nRun == 0) return FALSE;
    pConversion->nBack = 1;
    pConversion->nLength = nRun;
    pConversion->strText.Empty();
    for (int i = 0; i < nRun / nTabWidth; ++i) pConversion->strText.AppendChar(L'\t');
    return TRUE;
  }
  if (c != L' ' || nColumn % nTabWidth != 0 || n < nTabWidth) return FALSE;
  for (int i = n - nTabWidth; i < n; ++i)
    if (strBefore[i] != L' ') return FALSE;
  pConversion->nBack = 0;
  pConversion->nLength = nTabWidth;
  pConversion->strText = L"\t";
  return TRUE;
}

// --- Block-end indentation ---

namespace {

// Comments and the blanks between tokens count as nothing after a keyword.
// The comment styles by the style table's names (7 is the operators').
BOOL IsCommentStyle(int nStyle) {
  return nStyle == kTokenCommentStar || nStyle == kTokenCommentBlock ||
         nStyle == kTokenCommentBang || nStyle == kTokenCommentSlash;
}

struct Keyword {
  CString strUpper;
  int nStart = 0;
  int nEnd = 0;
};

class KeywordReader {
 public:
  explicit KeywordReader(const CZELStyledText& text) : m_text(text) {}

  // The keyword ending at or before nPos - 1; empty at the document start.
  Keyword Before(int nPos) const {
    Keyword k;
    int p = nPos;
    while (p > 0 && m_text.StyleAt(p - 1) != kTokenKeyword) --p;
    k.nEnd = p;
    while (p > 0 && m_text.StyleAt(p - 1) == kTokenKeyword) --p;
    k.nStart = p;
    for (int i = p; i < k.nEnd; ++i) k.strUpper.AppendChar(m_text.CharAt(i));
    k.strUpper = UpperAscii(k.strUpper);
    return k;
  }

  int Line(const Keyword& k) const { return m_text.LineOf(k.nStart); }

  // Only blanks, line ends and comments follow the keyword on its line.
  BOOL EndsItsLine(const Keyword& k) const {
    for (int i = k.nEnd; i < m_text.Length(); ++i) {
      const WCHAR c = m_text.CharAt(i);
      if (IsAidLineEnd(c)) return TRUE;
      if (IsAidBlank(c) || IsCommentStyle(m_text.StyleAt(i))) continue;
      return FALSE;
    }
    return TRUE;
  }

 private:
  const CZELStyledText& m_text;
};

int FindCaseOpener(const KeywordReader& reader, const Keyword& terminator) {
  int nLater = reader.Line(terminator);
  int nDepth = 0;
  Keyword k = reader.Before(terminator.nStart);
  while (!k.strUpper.IsEmpty()) {
    if (nDepth == 0 && k.strUpper == L"CASE") {
      const Keyword before = reader.Before(k.nStart);
      if (before.strUpper == L"END" && reader.Line(before) == reader.Line(k)) {
        nDepth = 1;
        k = before;
      } else {
        return before.strUpper != L"BEGIN" ? reader.Line(k) : -1;
      }
    } else if (k.strUpper == L"BEGIN") {
      if (nDepth == 0) return -1;
      --nDepth;
    } else if (k.strUpper == L"END" && reader.Line(k) == nLater) {
      if (nDepth == 0) return -1;
      ++nDepth;
    }
    nLater = reader.Line(k);
    k = reader.Before(k.nStart);
  }
  return -1;
}

}  // namespace

int FindOpenerLine(const CZELStyledText& text, int nStart, int nLineUnderTest) {
  int p = nStart;
  while (p > 0) {
    const WCHAR c = text.CharAt(p - 1);
    if (!IsAidBlank(c) && !IsAidLineEnd(c)) break;
    --p;
  }
  if (p == 0 || text.StyleAt(p - 1) != kTokenKeyword) return -1;
  const KeywordReader reader(text);
  const Keyword terminator = reader.Before(p);
  const CString& t = terminator.strUpper;
  if (t == L"CASE") return FindCaseOpener(reader, terminator);

  std::vector<LPCWSTR> nest;
  std::vector<LPCWSTR> open;
  if (t == L"END") {
    if (reader.Line(terminator) != nLineUnderTest) return -1;
    nest = {L"END"};
  } else if (t == L"NEXT") {
    nest = {L"NEXT"};
    open = {L"FOR"};
  } else if (t == L"WHILE" || t == L"UNTIL") {
    nest = {L"REPEAT", L"NEXT"};
    open = {L"LOOP", L"FOR"};
  } else if (t == L"REPEAT") {
    nest = {L"REPEAT"};
    open = {L"LOOP"};
  } else {
    return -1;
  }
  const auto in = [](const std::vector<LPCWSTR>& words, const CString& str) {
    for (LPCWSTR w : words)
      if (str == w) return TRUE;
    return FALSE;
  };
  int nDepth = 0;
  for (Keyword k = reader.Before(terminator.nStart); !k.strUpper.IsEmpty();
       k = reader.Before(k.nStart)) {
    BOOL bOpener = in(open, k.strUpper);
    if (t == L"END")
      bOpener = k.strUpper == L"BEGIN" ||
                ((k.strUpper == L"THEN" || k.strUpper == L"ELSE") && reader.EndsItsLine(k));
    if (bOpener) {
      if (nDepth == 0) return reader.Line(k);
      --nDepth;
    } else if (in(nest, k.strUpper)) {
      ++nDepth;
    }
  }
  return -1;
}

BOOL AlignWithOpener(const CString& strOpener, const CString& strLine, int nTabWidth,
                     CString* pIndent) {
  if (IndentColumns(strOpener, nTabWidth) == IndentColumns(strLine, nTabWidth)) return FALSE;
  *pIndent = LeadingBlanks(strOpener);
  return TRUE;
}

// --- Assignment alignment ---

namespace {

CString ExpandTabs(const CString& strLine, int nTabWidth) {
  CString str;
  for (int i = 0; i < strLine.GetLength(); ++i) {
    const WCHAR c = strLine[i];
    if (IsAidLineEnd(c)) continue;
    if (c == L'\t') {
      const int nStop = NextTabStop(str.GetLength(), nTabWidth);
      while (str.GetLength() < nStop) str.AppendChar(L' ');
    } else {
      str.AppendChar(c);
    }
  }
  return str;
}

}  // namespace

BOOL GetAssignmentInfo(int nLine, const CString& strLine, int nTabWidth,
                       ZEL_ASSIGNMENT_INFO* pInfo) {
  const CString strText = ExpandTabs(strLine, nTabWidth);
  CZELEditorParser parser(strText, nLine, kParseNormal);
  if (parser.NextNonBlank() <= 0) return FALSE;
  const auto end = [&] { return parser.GetTokenStart() + parser.GetTokenLength(); };
  pInfo->indent = parser.GetTokenStart();
  pInfo->nameEnd = end();
  pInfo->opColumn = -1;
  pInfo->opWidth = 0;
  const int nFirstClass = parser.GetClass();
  const CString strFirst = UpperAscii(parser.GetToken());
  if (nFirstClass == kTokenKeyword && (strFirst == L"EQUATE" || strFirst == L"EQU")) {
    while (parser.Next() > 0) {
      if (parser.GetClass() == kTokenWhitespace) continue;
      if (parser.GetClass() == kTokenKeyword && UpperAscii(parser.GetToken()) == L"TO") {
        pInfo->opColumn = parser.GetTokenStart();
        pInfo->opWidth = 2;
        break;
      }
      pInfo->nameEnd = end();
    }
    return TRUE;
  }
  if (nFirstClass != kTokenDefault && nFirstClass != kTokenFunction &&
      nFirstClass != kTokenSystemVariable && nFirstClass != kTokenIdentifierDollar &&
      nFirstClass != kTokenIdentifierAt && nFirstClass != kTokenIdentifierPercent)
    return TRUE;
  CString strStack;
  BOOL bPending = FALSE;
  while (parser.Next() > 0) {
    const int nClass = parser.GetClass();
    if (nClass == kTokenWhitespace) continue;
    const CString t = parser.GetToken();
    static const wchar_t kOpen[] = L"(<{[";
    static const wchar_t kClose[] = L")>}]";
    const wchar_t* pOpen = t.GetLength() == 1 ? wcschr(kOpen, t[0]) : nullptr;
    const wchar_t* pClose = t.GetLength() == 1 ? wcschr(kClose, t[0]) : nullptr;
    if (pOpen != nullptr) {
      strStack.AppendChar(t[0]);
    } else if (pClose != nullptr) {
      const int n = strStack.GetLength();
      if (n > 0 && strStack[n - 1] == kOpen[pClose - kClose]) strStack = strStack.Left(n - 1);
    } else if (strStack.IsEmpty() && nClass == kTokenOperator) {
      if (t == L"+=" || t == L"-=") {
        pInfo->opColumn = parser.GetTokenStart();
        pInfo->opWidth = 2;
        break;
      }
      if (t == L"=") {
        pInfo->opColumn = parser.GetTokenStart() - (bPending ? 1 : 0);
        pInfo->opWidth = bPending ? 2 : 1;
        break;
      }
      bPending = t == L":" || t == L"+" || t == L"-";
    } else {
      bPending = FALSE;
    }
    if (!bPending) pInfo->nameEnd = end();
  }
  return TRUE;
}

BOOL HasAssignmentNearCaret(const CString& strLine, int nCaret) {
  const int n = strLine.GetLength();
  for (int i = nCaret - 3 > 0 ? nCaret - 3 : 0; i < n; ++i) {
    const WCHAR c = strLine[i];
    if (IsAidLineEnd(c)) break;
    if (c == L'=') return TRUE;
    if ((c == L'O' || c == L'o') && i >= 2 && (strLine[i - 1] == L'T' || strLine[i - 1] == L't') &&
        IsAidBlank(strLine[i - 2]))
      return TRUE;
  }
  return FALSE;
}

int ColumnToIndex(const CString& strLine, int nColumn, int nTabWidth) {
  int nCol = 0;
  int i = 0;
  const int n = strLine.GetLength() - LineEndLength(strLine);
  for (; i < n && nCol < nColumn; ++i)
    nCol = strLine[i] == L'\t' ? NextTabStop(nCol, nTabWidth) : nCol + 1;
  return i;
}

std::vector<ZELAlignEdit> ComputeAlignment(const ZELLineReader& read, int nCaretLine,
                                           int nTabWidth) {
  std::vector<ZELAlignEdit> edits;
  CString strCaret;
  ZEL_ASSIGNMENT_INFO caret;
  if (!read(nCaretLine, &strCaret) || !GetAssignmentInfo(nCaretLine, strCaret, nTabWidth, &caret) ||
      caret.opColumn < 0)
    return edits;
  struct Member {
    int nLine;
    CString strText;
    ZEL_ASSIGNMENT_INFO info;
  };
  std::vector<Member> members{{nCaretLine, strCaret, caret}};
  int nMaxNameEnd = caret.nameEnd + 1;
  int nMaxOpWidth = caret.opWidth;
  for (int nStep : {-1, 1}) {
    for (int nLine = nCaretLine + nStep; nLine >= 0; nLine += nStep) {
      Member m{nLine, CString(), {}};
      if (!read(nLine, &m.strText) || !GetAssignmentInfo(nLine, m.strText, nTabWidth, &m.info) ||
          m.info.indent != caret.indent)
        break;
      if (m.info.opColumn >= 0) {
        if (m.info.nameEnd + 1 > nMaxNameEnd) nMaxNameEnd = m.info.nameEnd + 1;
        if (m.info.opWidth > nMaxOpWidth) nMaxOpWidth = m.info.opWidth;
      }
      members.push_back(m);
    }
  }
  for (const Member& m : members) {
    const ZEL_ASSIGNMENT_INFO& i = m.info;
    if (i.opColumn < 0) continue;
    int nBlanks = nMaxOpWidth + nMaxNameEnd - i.opWidth - i.nameEnd;
    if (nBlanks < 1) nBlanks = 1;
    if (i.opColumn - i.nameEnd == nBlanks) continue;
    edits.push_back({m.nLine, ColumnToIndex(m.strText, i.nameEnd, nTabWidth),
                     ColumnToIndex(m.strText, i.opColumn, nTabWidth), nBlanks});
  }
  return edits;
}

// --- Text rules of the editing commands ---

CString CycleCase(const CString& strText, BOOL bAtWordStart) {
  int nUpper = 0, nLower = 0;
  for (int i = 0; i < strText.GetLength(); ++i) {
    const WCHAR c = strText[i];
    if (c >= L'A' && c <= L'Z') ++nUpper;
    if (c >= L'a' && c <= L'z') ++nLower;
  }
  CString str = strText;
  if (nUpper > 0) {
    const BOOL bToLower = nLower == 0;
    for (int i = 0; i < str.GetLength(); ++i) {
      const WCHAR c = str[i];
      if (bToLower && c >= L'A' && c <= L'Z') str.SetAt(i, static_cast<WCHAR>(c + 32));
      if (!bToLower && c >= L'a' && c <= L'z') str.SetAt(i, static_cast<WCHAR>(c - 32));
    }
    return str;
  }
  BOOL bPending = bAtWordStart;
  for (int i = 0; i < str.GetLength(); ++i) {
    const WCHAR c = str[i];
    if (c >= L'a' && c <= L'z') {
      if (bPending) str.SetAt(i, static_cast<WCHAR>(c - 32));
      bPending = FALSE;
    } else if (c == L'\r' || c == L'\n' || c == L' ' || c == L'\t' || c == L'_') {
      bPending = TRUE;
    }
  }
  return str;
}

BOOL IsRecordPasteRefused(const CString& strText, int nDepth) {
  // Only delimiters count: with the lowered set every character past U+00FF
  // lies above them and would refuse ordinary text.
  const WCHAR chLimit = nDepth >= 0 ? static_cast<WCHAR>(g_chFM - nDepth) : g_chRM;
  for (int i = 0; i < strText.GetLength(); ++i) {
    const WCHAR c = strText[i];
    if (c <= chLimit) continue;
    for (WCHAR chDelimiter : SystemDelimiters)
      if (c == chDelimiter) return TRUE;
  }
  return FALSE;
}

CString IndentInsertedText(const CString& strText, const CString& strIndent, int* pStart,
                           int* pEnd) {
  if (strIndent.IsEmpty()) return strText;
  CString str;
  int nStart = *pStart, nEnd = *pEnd;
  for (int i = 0; i < strText.GetLength(); ++i) {
    str.AppendChar(strText[i]);
    if (strText[i] == L'\r' && i + 1 < strText.GetLength() && strText[i + 1] == L'\n') {
      str.AppendChar(L'\n');
      ++i;
      str += strIndent;
      if (*pStart > 0 && *pStart > i) nStart += strIndent.GetLength();
      if (*pEnd > 0 && *pEnd > i) nEnd += strIndent.GetLength();
    }
  }
  *pStart = nStart;
  *pEnd = nEnd;
  return str;
}
