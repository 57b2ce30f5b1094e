/*
 * Cuts source text into tokens by looking at the character where the last token ended: Next
 * chooses a Take method, which sets the class and returns the token's end. Words go on to
 * ClassifyWord, a chain of tests in which the first match decides. Flags for the statement and the
 * line carry context from token to token, so a word's class can depend on what was read before it.
 * A caller that starts in the middle of a text has to pass the line number, state and quote that
 * hold there.
 */
#include "controls/editor/ZELEditorParser.h"

#include <cwchar>
#include <iterator>

#include "controls/editor/ZELEditorVocabulary.h"
#include "controls/editor/ZELWordList.h"
#include "core/helpers/ZELDelimiters.h"

namespace {

inline bool IsAsciiLetter(wchar_t c) {
  return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z');
}
inline bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }
inline bool IsHexDigit(wchar_t c) {
  return IsDigit(c) || (c >= L'a' && c <= L'f') || (c >= L'A' && c <= L'F');
}
// Digits, "." and the suffix characters count as word characters, so "0x1F", "@FM" and "name$" are
// each one token and are told apart later.
inline bool IsWordChar(wchar_t c) {
  return IsAsciiLetter(c) || IsDigit(c) || c == L'_' || c == L'.' || c == L'$' || c == L'%' ||
         c == L'@';
}
inline bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t'; }
inline bool IsLineEndChar(wchar_t c) { return c == L'\r' || c == L'\n'; }
// The test for 0 is needed because wcschr also finds the terminator of its string, which would
// make a zero an operator.
inline bool IsOperatorChar(wchar_t c) { return c != 0 && std::wcschr(L"*/=#[]{,}+-:<>()!", c); }
// Brackets and commas are tokens of their own, also next to other operators:
// inside a run such as "*(" the bracket would not be styled an operator and
// the bracket highlight would report "a*(b)" as unbalanced.
inline bool IsSingleOperatorChar(wchar_t c) { return c != 0 && std::wcschr(L"[]{},()", c); }
inline bool IsDelimiterChar(wchar_t c) { return c >= g_chSTM && c <= g_chRM; }

// p is a place in the text and has no terminator at n, so the length decides the end. The last
// test rejects a mere prefix: "end" with n = 3 matches "END" but not "END API". lpszUpper must
// already be in capitals.
bool EqualsNoCaseAscii(const wchar_t* p, int n, LPCWSTR lpszUpper) {
  for (int i = 0; i < n; ++i) {
    wchar_t c = p[i];
    if (c >= L'a' && c <= L'z') c = static_cast<wchar_t>(c - 32);
    if (lpszUpper[i] == 0 || c != lpszUpper[i]) return false;
  }
  return lpszUpper[n] == 0;
}

const CZELWordList& Vocabulary(int n) { return g_aWordLists[n]; }

}  // namespace

// The length is computed from m_pszText, so that member must stay declared before m_nLength:
// members are initialised in the order of their declaration.
CZELEditorParser::CZELEditorParser(LPCWSTR lpszText, int nFirstLine, int nState, WCHAR chQuote)
    : m_pszText(lpszText != nullptr ? lpszText : L""),
      m_nLength(static_cast<int>(std::wcslen(m_pszText))),
      m_chQuote(chQuote),
      m_nLine(nFirstLine),
      m_nState(nState) {}

int CZELEditorParser::LineEndLength(int i) const {
  if (i >= m_nLength) return 0;
  if (m_pszText[i] == L'\r') return i + 1 < m_nLength && m_pszText[i + 1] == L'\n' ? 2 : 1;
  return m_pszText[i] == L'\n' ? 1 : 0;
}

// CR LF counts once, as do a lone CR and a lone LF. "a\r\nb\rc" gives 2.
int CZELEditorParser::CountLineEnds(int nFrom, int nTo) const {
  int n = 0;
  for (int i = nFrom; i < nTo; ++i) {
    if (m_pszText[i] == L'\r') {
      ++n;
      if (i + 1 < nTo && m_pszText[i + 1] == L'\n') ++i;
    } else if (m_pszText[i] == L'\n') {
      ++n;
    }
  }
  return n;
}

// Counts without converting: "aé€" is 1 + 2 + 3 = 6 bytes. A surrogate without its partner counts
// as 3, the length of the replacement character U+FFFD.
int CZELEditorParser::Utf8Length(int nFrom, int nTo) const {
  int n = 0;
  for (int i = nFrom; i < nTo; ++i) {
    const wchar_t c = m_pszText[i];
    if (c < 0x80) {
      n += 1;
    } else if (c < 0x800) {
      n += 2;
    } else if (c >= 0xD800 && c <= 0xDBFF && i + 1 < nTo && m_pszText[i + 1] >= 0xDC00 &&
               m_pszText[i + 1] <= 0xDFFF) {
      // A surrogate pair is one character of four bytes.
      n += 4;
      ++i;
    } else {
      n += 3;
    }
  }
  return n;
}

// The debug and label flags are left alone here, because they last past ";" to the end of the
// line; Next clears them there.
void CZELEditorParser::ClearStatementFlags() {
  m_bGotoMode = FALSE;
  m_bStatementStarted = FALSE;
  m_bDirectiveLine = FALSE;
  m_bHeaderLine = FALSE;
  m_bTestHeader = FALSE;
}

BOOL CZELEditorParser::IsPreviousToken(LPCWSTR lpszUpper) const {
  return EqualsNoCaseAscii(m_pszText + m_nPreviousStart, m_nPreviousLength, lpszUpper);
}

CString CZELEditorParser::GetPreviousToken() const {
  return UpperAscii(CString(m_pszText + m_nPreviousStart, m_nPreviousLength));
}

// Moves past the current token, clears what belongs to one token and dispatches on the next
// character. While the new token is classified, the previous-token fields still describe the one
// before it, which is what IsPreviousToken relies on.
int CZELEditorParser::Next() {
  m_nTokenStart += m_nTokenLength;
  m_bPrecompilerMark = FALSE;
  m_bWindowNameMark = FALSE;
  m_nClass = kTokenDefault;
  m_nTokenLength = 0;
  m_nTokenBytes = 0;
  if (m_nTokenStart >= m_nLength) {
    m_nTokenStart = m_nLength;
    m_nPreviousStart = m_nLength;
    m_nPreviousLength = 0;
    return 0;
  }

  // Read before a Take method sets the flag. Whitespace leaves the flag alone, so an indented "*"
  // still begins a comment.
  const BOOL bStatementStart = !m_bStatementStarted;
  const int i = m_nTokenStart;
  const wchar_t c = m_pszText[i];
  const wchar_t c1 = i + 1 < m_nLength ? m_pszText[i + 1] : 0;
  int nEnd = i + 1;
  // A continuation that finds its line empty has ended.
  if ((m_nState == kParseString || m_nState == kParseStarComment) && IsLineEndChar(c))
    m_nState = kParseNormal;
  // A piece that starts inside a comment or a string goes on with it, so
  // restyling from any line gives what styling from the top gave.
  if (m_nState == kParseBlockComment) {
    nEnd = TakeBlockComment(i, TRUE);
  } else if (m_nState == kParseStarComment) {
    nEnd = TakeLineComment(i, kTokenCommentStar);
  } else if (m_nState == kParseString) {
    nEnd = TakeString(i);
  } else if (c == L'/' && c1 == L'*') {
    nEnd = TakeBlockComment(i, FALSE);
  } else if ((bStatementStart || m_bLabelSeen) &&
             (c == L'*' || c == L'!' || (c == L'/' && c1 == L'/'))) {
    // In "LBL: * note" the word and the colon have already started the statement; m_bLabelSeen is
    // what still makes the "*" a comment and not a multiplication.
    nEnd = TakeLineComment(i, c == L'*'   ? kTokenCommentStar
                              : c == L'!' ? kTokenCommentBang
                                          : kTokenCommentSlash);
  } else if (c == L'\'' || c == L'"') {
    nEnd = TakeString(i);
  } else if (c == L'\\') {
    nEnd = TakeBackslash(i);
  } else if (IsWordChar(c)) {
    nEnd = TakeWord(i, bStatementStart);
  } else if (IsBlank(c)) {
    while (nEnd < m_nLength && IsBlank(m_pszText[nEnd])) ++nEnd;
    m_nClass = kTokenWhitespace;
  } else if (IsLineEndChar(c)) {
    nEnd = i + LineEndLength(i);
    // The line number moves on with the line end itself, so after that token GetLine already
    // answers the following line.
    ++m_nLine;
    ClearStatementFlags();
    m_bDebugSeen = FALSE;
    m_bLabelSeen = FALSE;
  } else if (c == L';') {
    m_nClass = kTokenOperator;
    ClearStatementFlags();
  } else if (IsOperatorChar(c)) {
    nEnd = TakeOperator(i, bStatementStart);
  } else if (!IsDelimiterChar(c)) {
    // Characters that no other branch takes, such as accented letters, form one default token up
    // to a blank, line end or delimiter. A delimiter character skips this branch and stays a token
    // of length 1.
    while (nEnd < m_nLength) {
      const wchar_t ch = m_pszText[nEnd];
      if (IsBlank(ch) || IsLineEndChar(ch) || IsDelimiterChar(ch)) break;
      ++nEnd;
    }
  }

  m_nTokenLength = nEnd - i;
  m_nTokenBytes = Utf8Length(i, nEnd);
  // Blanks are not remembered, so in "END   SERVICE" the previous token is still END. Line ends
  // and comments are remembered, so such a pair is not matched across lines.
  if (m_nClass != kTokenWhitespace) {
    m_nPreviousStart = i;
    m_nPreviousLength = m_nTokenLength;
  }
  return m_nTokenLength;
}

// Line ends have the default class, so they are returned here and not skipped.
int CZELEditorParser::NextNonBlank() {
  int n = 0;
  do {
    n = Next();
  } while (n > 0 && m_nClass == kTokenWhitespace);
  return n;
}

int CZELEditorParser::TakeBlockComment(int nStart, BOOL bContinued) {
  // "/*/" is a whole comment: the closing "*" may be the opening one.
  int nEnd = m_nLength;
  BOOL bClosed = FALSE;
  for (int j = bContinued ? nStart : nStart + 1; j + 1 < m_nLength; ++j) {
    if (m_pszText[j] == L'*' && m_pszText[j + 1] == L'/') {
      nEnd = j + 2;
      bClosed = TRUE;
      break;
    }
  }
  // A block comment is one token over several lines, so its line ends are counted here; Next sees
  // none of them.
  m_nLine += CountLineEnds(nStart, nEnd);
  m_nClass = kTokenCommentBlock;
  if (bClosed) m_nState = kParseNormal;
  return nEnd;
}

// Takes everything to the end of the line, ";" included, and leaves the line end as a token of its
// own. Lines joined by "|" become one token: "* a |", CR LF, "b" is a single comment.
int CZELEditorParser::TakeLineComment(int nStart, int nClass) {
  int j = nStart;
  for (;;) {
    while (j < m_nLength && !IsLineEndChar(m_pszText[j])) ++j;
    if (j >= m_nLength) break;
    // Blanks after the bar are ignored. On an empty continuation line the search stops at the line
    // end before it, finds no bar and ends the comment.
    int k = j - 1;
    while (k >= nStart && IsBlank(m_pszText[k])) --k;
    if (k < nStart || m_pszText[k] != L'|') break;
    // "|" last on the line: the comment goes on on the next one.
    j += LineEndLength(j);
    ++m_nLine;
  }
  m_nClass = nClass;
  m_nState = kParseNormal;
  m_bStatementStarted = TRUE;
  return j;
}

int CZELEditorParser::TakeString(int nStart) {
  // Has to be read before m_nState is reset below. A continued string has no opening quote in this
  // piece, so the quote comes from the constructor.
  const BOOL bContinued = m_nState == kParseString;
  const wchar_t chQuote = bContinued ? m_chQuote : m_pszText[nStart];
  m_nClass = kTokenString;
  m_nState = kParseNormal;
  // Continued from the line above: the quote closes it at once.
  if (bContinued && m_pszText[nStart] == chQuote) return nStart + 1;
  int j = bContinued ? nStart : nStart + 1;
  for (;;) {
    while (j < m_nLength && m_pszText[j] != chQuote && !IsLineEndChar(m_pszText[j])) ++j;
    // A string without its closing quote stops before the line end, so Next still sees that line
    // end and clears the flags. There is no escape for a quote: "a""b" is read as two string
    // tokens.
    if (j >= m_nLength) return j;
    if (m_pszText[j] == chQuote) return j + 1;
    int k = j - 1;
    while (k >= nStart && IsBlank(m_pszText[k])) --k;
    if (k < nStart || m_pszText[k] != L'|') return j;
    // "|" last on the line: the string goes on on the next one.
    j += LineEndLength(j);
    ++m_nLine;
  }
}

int CZELEditorParser::TakeBackslash(int nStart) {
  int j = nStart + 1;
  while (j < m_nLength && m_pszText[j] != L'\\' && !IsLineEndChar(m_pszText[j])) ++j;
  const int nLast = j - 1;
  m_nClass = nLast > nStart && IsHexDigit(m_pszText[nLast]) ? kTokenHex : kTokenDefault;
  return j < m_nLength && m_pszText[j] == L'\\' ? j + 1 : j;
}

int CZELEditorParser::TakeWord(int nStart, BOOL bStatementStart) {
  int nEnd = nStart;
  while (nEnd < m_nLength && IsWordChar(m_pszText[nEnd])) ++nEnd;
  // Only a word made of digits alone is a number here; "12" is, while "0x1F" goes to ClassifyWord.
  bool bDigits = true;
  for (int k = nStart; k < nEnd && bDigits; ++k) bDigits = IsDigit(m_pszText[k]);
  if (bDigits)
    m_nClass = kTokenNumber;
  else
    ClassifyWord(nStart, nEnd, bStatementStart);
  m_bStatementStarted = TRUE;
  return nEnd;
}

// k is the index just after the word. A label needs a single colon with a line end, ";", "*", "/"
// or the end of the text after it: "LBL:" and "LBL: * note" qualify, "a: b" and "a::b" do not.
BOOL CZELEditorParser::IsLabelDefinitionAt(int k) const {
  while (k < m_nLength && IsBlank(m_pszText[k])) ++k;
  if (k >= m_nLength || m_pszText[k] != L':') return FALSE;
  ++k;
  if (k < m_nLength && m_pszText[k] == L':') return FALSE;
  while (k < m_nLength && IsBlank(m_pszText[k])) ++k;
  if (k >= m_nLength) return TRUE;
  const wchar_t c = m_pszText[k];
  return IsLineEndChar(c) || c == L';' || c == L'*' || c == L'/';
}

// The order of the tests is the rule here: moving one changes the class of words that fit several.
// A word that fits none keeps the default class set by Next. The word has at least one character,
// which the look at its last character below depends on.
void CZELEditorParser::ClassifyWord(int nStart, int nEnd, BOOL bStatementStart) {
  const int n = nEnd - nStart;
  // The upper-cased word, on the stack unless it is long.
  wchar_t szShort[64];
  CString strLong;
  const wchar_t* pWord = szShort;
  // The buffer holds 63 characters and the terminator; a longer word is upper-cased in a CString
  // instead.
  if (n < static_cast<int>(std::size(szShort))) {
    for (int k = 0; k < n; ++k) {
      const wchar_t c = m_pszText[nStart + k];
      szShort[k] = c >= L'a' && c <= L'z' ? static_cast<wchar_t>(c - 32) : c;
    }
    szShort[n] = 0;
  } else {
    strLong = UpperAscii(CString(m_pszText + nStart, n));
    pWord = strLong.GetString();
  }
  // Most words differ from a special one in length already.
  auto is = [&]<size_t N>(const wchar_t(&lpsz)[N]) {
    return n == static_cast<int>(N - 1) && std::wmemcmp(pWord, lpsz, N - 1) == 0;
  };
  auto set = [this](int nClass, BOOL bMark) {
    m_nClass = nClass;
    if (bMark) m_bPrecompilerMark = TRUE;
  };
  const bool bHeaderWord = is(L"EVENT") || is(L"SERVICE") || is(L"TEST") || is(L"API");

  // Comes first so that a name which is also a keyword is still coloured as the name. In "SERVICE
  // Open(Ref x)" SERVICE opens the header, Open becomes the label, and m_bLabelSeen sends the
  // later words through the normal tests.
  if (m_bHeaderLine && !m_bLabelSeen) {  // the header's name
    set(kTokenLabel, TRUE);
    m_bLabelSeen = TRUE;
    return;
  }
  if (bStatementStart && !is(L"CASE") && IsLabelDefinitionAt(nEnd)) {
    if (bHeaderWord) {
      set(kTokenKeyword, TRUE);
      m_bHeaderLine = TRUE;
      m_bTestHeader = is(L"TEST");
    } else {
      set(kTokenLabel, FALSE);
      m_bLabelSeen = TRUE;
    }
    return;
  }
  if (is(L"DEBUG")) {
    set(kTokenDebug, FALSE);
    m_bDebugSeen = TRUE;
    return;
  }
  if (is(L"GOSUB") || is(L"GOTO")) {
    set(kTokenKeyword, FALSE);
    m_bGotoMode = TRUE;
    return;
  }
  if (is(L"INSERT") && m_nLine != 0) return set(kTokenFunction, FALSE);
  // Stands before the vocabularies, so in "GOSUB Open" the word Open gets the label class and not
  // that of a keyword. The mode lasts until ";" or the line end.
  if (m_bGotoMode) return set(kTokenGoSubLabel, FALSE);
  if (is(L"INSERT") || Vocabulary(kVocabularyKeywords).Contains(pWord, n)) {
    set(m_bDirectiveLine ? kTokenDirective : kTokenKeyword, FALSE);
    if (!m_bDirectiveLine) {
      // RETURN is remembered by line number and not by a flag, so an OR after ";" on the same line
      // is marked too. An OR on the next line is not.
      if (is(L"RETURN"))
        m_nReturnLine = m_nLine;
      else if (is(L"OR") && m_nReturnLine == m_nLine)
        m_bPrecompilerMark = TRUE;
    }
    return;
  }
  // The map's keys are upper-cased by the same a-z folding, so pWord can be looked up as it is. A
  // name that is also a keyword never gets here.
  if (g_mapFunctionSignatures.PLookup(pWord) != nullptr) return set(kTokenFunction, FALSE);
  if (Vocabulary(kVocabularyOperators).Contains(pWord, n)) return set(kTokenOperator, FALSE);
  if (Vocabulary(kVocabularyDelimiters).Contains(pWord, n)) return set(kTokenDelimiter, FALSE);
  if (Vocabulary(kVocabularySystemVariables).Contains(pWord, n))
    return set(kTokenSystemVariable, FALSE);
  // Suffixes are tested after the vocabularies, so a listed word that ends in "$", "%" or "@"
  // keeps its listed class.
  switch (pWord[n - 1]) {
    case L'$':
      return set(kTokenIdentifierDollar, FALSE);
    case L'%':
      return set(kTokenIdentifierPercent, FALSE);
    case L'@':
      return set(kTokenIdentifierAt, FALSE);
    default:
      break;
  }
  // The word is in capitals, so "0x" is found as "0X". "0x1f" is hex; "0x1G" falls back to
  // default.
  if (n >= 2 && pWord[0] == L'0' && pWord[1] == L'X') {
    m_nClass = kTokenHex;
    for (int k = 2; k < n; ++k) {
      if (!IsHexDigit(pWord[k])) {
        m_nClass = kTokenDefault;
        break;
      }
    }
    return;
  }
  if (bHeaderWord) {
    if (bStatementStart) {
      // "test = 1" and "test(1)" keep the default class, while "TEST Name" opens a header because
      // the letter "N" comes before a "=" or "(".
      if (IsAssignOrCallNext(nEnd)) return;  // a variable of that name
      set(kTokenKeyword, TRUE);
      m_bHeaderLine = TRUE;
      m_bTestHeader = is(L"TEST");
    } else if (FirstWordOfLineIs(L"END") && IsPreviousToken(L"END")) {
      set(kTokenKeyword, TRUE);  // END SERVICE and its kin
    }
    return;
  }
  // After FOR the word must follow directly; on a line that begins with SELECT it may stand
  // anywhere after that word.
  if (is(L"EACH") && !bStatementStart &&
      ((FirstWordOfLineIs(L"FOR") && IsPreviousToken(L"FOR")) || FirstWordOfLineIs(L"SELECT")))
    return set(kTokenKeyword, TRUE);
  if (m_bDirectiveLine && Vocabulary(kVocabularyPragmaWords).Contains(pWord, n))
    return set(kTokenDirective, FALSE);
  if (bStatementStart &&
      (is(L"GOTOEVENT") || is(L"GOTOSERVICE") || is(L"GOTOTEST") || is(L"GOTOAPI")))
    return set(kTokenKeyword, TRUE);
  if (m_nLine == 0 && (is(L"@PARAMS") || is(L"@SERVICE") || is(L"@TEST") || is(L"@API")))
    return set(kTokenKeyword, TRUE);
  // REF counts only while the header's statement lasts, and not in a TEST header.
  if (is(L"REF") && m_bHeaderLine && !m_bTestHeader) return set(kTokenKeyword, TRUE);
  if (is(L"ASSERT") && bStatementStart && IsValueNext(nEnd)) return set(kTokenKeyword, TRUE);
  if (is(L"EQUALS") && FirstWordOfLineIs(L"ASSERT")) return set(kTokenKeyword, FALSE);
  if (is(L"OPTIONS") && bStatementStart && IsIdentifierNext(nEnd)) return set(kTokenKeyword, FALSE);
  // The directive token includes its "#", so one comparison finds it. The name must be the last
  // thing on its line; its class stays default, and the marks alone set it apart.
  if (IsPreviousToken(L"#WINDOW") && IsRestOfLineBlank(nEnd)) {
    set(kTokenDefault, TRUE);
    m_bWindowNameMark = TRUE;
  }
}

int CZELEditorParser::TakeOperator(int nStart, BOOL bStatementStart) {
  const wchar_t c = m_pszText[nStart];
  const wchar_t c1 = nStart + 1 < m_nLength ? m_pszText[nStart + 1] : 0;
  int nEnd = nStart + 1;
  m_nClass = kTokenOperator;
  m_bStatementStarted = TRUE;
  if (IsSingleOperatorChar(c)) {
    if (c == L'(' && bStatementStart) m_bPrecompilerMark = TRUE;
  } else if (c == L'<' || c == L'>' || c == L'=' || c == L'!') {
    // "<=", ">=", "==" and "!=" are one token. Other pairs are cut: "<>" gives "<" and ">", and
    // "=-" gives "=" and "-".
    if (c1 == L'=') nEnd = nStart + 2;
  } else if (c == L':' && c1 != L':') {
  } else if (c == L'#') {
    int k = nEnd;
    while (k < m_nLength && IsWordChar(m_pszText[k])) ++k;
    // The lookup includes the "#". If the word is not a directive, nEnd is unchanged: the "#"
    // alone is the operator and the word is read by the next call.
    if (k > nEnd && Vocabulary(kVocabularyDirectives).Contains(m_pszText + nStart, k - nStart)) {
      m_nClass = kTokenDirective;
      m_bDirectiveLine = TRUE;
      if (EqualsNoCaseAscii(m_pszText + nStart, k - nStart, L"#WINDOW")) m_bPrecompilerMark = TRUE;
      nEnd = k;
    }
  } else {
    // "*", "/", "+", "-" and "::" take the run of operators after them.
    while (nEnd < m_nLength && IsOperatorChar(m_pszText[nEnd]) &&
           !IsSingleOperatorChar(m_pszText[nEnd]))
      ++nEnd;
    // A run is taken whole and looked up whole; one that the vocabulary does not list is a default
    // token and is not split into shorter operators.
    if (!Vocabulary(kVocabularyOperators).Contains(m_pszText + nStart, nEnd - nStart))
      m_nClass = kTokenDefault;
  }
  return nEnd;
}

CString CZELEditorParser::GetToken() const {
  return CString(m_pszText + m_nTokenStart, m_nTokenLength);
}

BOOL CZELEditorParser::IsNumber() const {
  if (m_nTokenLength < 1) return FALSE;
  for (int i = 0; i < m_nTokenLength; ++i)
    if (!IsDigit(m_pszText[m_nTokenStart + i])) return FALSE;
  return TRUE;
}

// Scans back from the token to the line start and cuts at the first blank only, so for a token
// after "a=b c" the answer is "a=b".
CString CZELEditorParser::GetFirstWordOfLine() const {
  int nLineStart = m_nTokenStart;
  while (nLineStart > 0 && !IsLineEndChar(m_pszText[nLineStart - 1])) --nLineStart;
  CString str(m_pszText + nLineStart, m_nTokenStart - nLineStart);
  str.Trim(L" \t");
  const int nCut = str.FindOneOf(L" \t\r\n");
  return nCut >= 0 ? str.Left(nCut) : str;
}

BOOL CZELEditorParser::FirstWordOfLineIs(LPCWSTR lpszWord) const {
  const CString str = UpperAscii(GetFirstWordOfLine());
  return str == UpperAscii(CString(lpszWord != nullptr ? lpszWord : L""));
}

BOOL CZELEditorParser::IsIdentifierNext(int k) const {
  while (k >= 0 && k < m_nLength && IsBlank(m_pszText[k])) ++k;
  if (k < 0 || k >= m_nLength) return FALSE;
  const wchar_t c = m_pszText[k];
  return IsAsciiLetter(c) || c == L'$' || c == L'%' || c == L'.' || c == L'@' || c == L'_';
}

// Passes over blanks, digits and other signs until a letter or name character, which means no, or
// a "=" or "(", which means yes.
BOOL CZELEditorParser::IsAssignOrCallNext(int k) const {
  for (; k >= 0 && k < m_nLength; ++k) {
    const wchar_t c = m_pszText[k];
    if (IsLineEndChar(c) || IsAsciiLetter(c) || c == L'_' || c == L'.' || c == L'$' || c == L'%' ||
        c == L'@')
      return FALSE;
    if (c == L'=' || c == L'(') return TRUE;
  }
  return FALSE;
}

BOOL CZELEditorParser::IsValueNext(int k) const {
  while (k >= 0 && k < m_nLength && IsBlank(m_pszText[k])) ++k;
  if (k < 0 || k >= m_nLength) return FALSE;
  const wchar_t c = m_pszText[k];
  // c cannot be 0, because the text's length ends at its first zero; wcschr therefore cannot match
  // its own terminator.
  return IsAsciiLetter(c) || IsDigit(c) || std::wcschr(L"\"'$%.@\\_", c) != nullptr;
}

BOOL CZELEditorParser::IsRestOfLineBlank(int k) const {
  if (k < 0) return FALSE;
  while (k < m_nLength && IsBlank(m_pszText[k])) ++k;
  return k >= m_nLength || IsLineEndChar(m_pszText[k]);
}
