/*
 * Keeps sorted word lists that ignore the case of A to Z, and looks words up in them by binary
 * search. Texts are split at a separator and merged into the sorted array; the finished list is
 * joined again into one UTF-8 string, which stays cached for the quote character it was built
 * with. Adding or clearing words discards that string. Insertion, bulk merge and lookup share one
 * comparison, because a search only works in the order the array was built in. A second class
 * fills such a list from a window's delimited record and stores a type beside the words.
 */
#include "controls/editor/ZELWordList.h"

#include "controls/editor/ZELEditorVocabulary.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/helpers/StringArgs.h"
#include "core/helpers/ZELDelimiters.h"

CZELWordList g_aWordLists[kVocabularyCount];
CMap<WCHAR, WCHAR, CZELWordList*, CZELWordList*> g_mapFunctionLists;
namespace {
// The map's lists go with the library (destroyed before the map itself).
struct FunctionListsOwner {
  // Must stay declared below g_mapFunctionLists: objects of one source file are destroyed in
  // reverse order, so the map still exists when this runs.
  ~FunctionListsOwner() { ClearFunctionLists(); }
} g_functionListsOwner;
}  // namespace
// With "|" as separator, a word in these two lists may contain blanks.
CZELWordList g_insertWords(L'|', L'|');
CZELWordList g_windowWords(L'|', L'|');

namespace {

// More words than this in one AddWords are sorted and merged in one pass
// instead of being inserted one by one (each insertion moves the array).
constexpr size_t kSequentialWords = 16;

constexpr wchar_t kKeywords[] =
    L"$INSERT ALL AND AT BEGIN BY BYTE CALL CASE CHAR CLEARSELECT COLLENGTH COMMON COMPILE "
    L"CONVERT DECLARE DELETE DIM DIMENSION DOUBLE ELSE END EQU EQUATE FLOAT FLUSH FOOTING FOR "
    L"FREECOMMON FROM FUNCTION GARBAGECOLLECT GOSUB GOTO HEADING IF IN INITDIR INITRND INSERT "
    L"LENGTH LOCATE LOCK LOCKVARIABLE LONG LOOP LPBYTE LPCHAR LPDOUBLE LPLONG LPSHORT LPUBYTE "
    L"LPUSHORT LPVOID MAT MATPARSE MATREAD MATWRITE NEXT NULL ON OPEN OR OSBREAD OSBWRITE "
    L"OSCLOSE OSDELETE OSOPEN OSREAD OSWRITE PAGE PRINT PRINTER READ READNEXT READO READV REMOVE "
    L"REPEAT RETURN SELECT SETTING SHORT STEP SUBROUTINE SWAP THEN TO TRANSFER UBYTE UNLOCK "
    L"UNLOCKVARIABLE UNTIL USHORT USING WHILE WITH WRITE WRITEV";
// The tab between ">" and "+=" is a word of its own.
constexpr wchar_t kOperators[] =
    L"EQ NE LT LE GT GE _EQC _NEC _LTC _LEC _GTC _GEC _EQX _NEX _LTX _LEX _GTX _GEX MATCHES "
    L"* / = # ( ) [ ] { } + - : , < > \t += -= := <= >= +++ --- *** /// :::";
constexpr wchar_t kSystemVariables[] =
    L"@ADMIN @ANS @APPID @APPINFO @DBID @DEFAULT.STOPS @DEFAULT_STOPS @DICT @ENVIRON_SET "
    L"@FILE.ERROR @FILE_ERROR @FOLE_ERROR_MODE @FILES.SYSTEM @FILES_SYSDICT @FILES_SYSENV "
    L"@FILES_SYSOBJ @FILES_SYSPTRS @HFACTIVE @ID @LIST_ACTIVE @LOWER.CASE @LOWER_CASE @LPTRHIGH "
    L"@LPTRWIDE @MDIACTIVE @MDIFRAME @MV @PAGE @PRI_FILE @PRINTMODE @QUERY_DICT @RECCOUNT "
    L"@RECORD @RECUR1 @RECUR2 @RECUR3 @RECUR4 @REDUCTION_DONE @RETURN.VALUE @RN_COUNTER "
    L"@STATION @SYSTEM_TABLES @TABLES @UPPER.CASE @UPPER_CASE @USER0 @USER1 @USER2 @USER3 "
    L"@USER4 @USERNAME @VOLUMES @WINDOW";
constexpr wchar_t kDelimiters[] = L"@RM @FM @VM @SVM @TM @STM";
constexpr wchar_t kDirectives[] = L"#DEFINE #UNDEFINE #IFDEF #IFNDEF #ENDIF #PRAGMA #WINDOW";
constexpr wchar_t kPragmaWords[] = L"PRECOMP OUTPUT COMMENTS COMMENTCOLLAPSE LMCOLLAPSE ON OFF";

// Folds to lower case, which also fixes where "_" sorts: at 95 it comes before "s" at 115, so
// @FILE_ERROR precedes @FILES_SYSDICT. The comparisons and the sort keys in AddWords all rely on
// this same folding.
inline wchar_t FoldAZ(wchar_t c) {
  return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c + 32) : c;
}
inline unsigned char FoldAZ(unsigned char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c;
}

// Compares UTF-16 units; when one text begins with the other, the shorter comes first, as LE
// before LEC.
int CompareFoldedWide(const wchar_t* pA, int nA, const wchar_t* pB, int nB) {
  const int n = std::min(nA, nB);
  for (int i = 0; i < n; ++i) {
    const wchar_t a = FoldAZ(pA[i]), b = FoldAZ(pB[i]);
    if (a != b) return a < b ? -1 : 1;
  }
  return nA == nB ? 0 : (nA < nB ? -1 : 1);
}

// The ANSI form of a text; *pLossy when a character had no place in it.
std::string ToAnsi(const wchar_t* p, int n, bool* pLossy) {
  *pLossy = false;
  if (n <= 0) return std::string();
  const UINT cp = ::GetACP();
  // A UTF-8 system code page takes neither the flag nor the report.
  const DWORD dwFlags = cp == CP_UTF8 ? 0 : WC_NO_BEST_FIT_CHARS;
  // WC_NO_BEST_FIT_CHARS keeps Windows from quietly substituting a similar character, so a
  // character the code page lacks sets this flag and the caller learns that bytes alone cannot
  // tell the texts apart.
  BOOL bUsedDefault = FALSE;
  BOOL* pUsedDefault = cp == CP_UTF8 ? nullptr : &bUsedDefault;
  const int cb = ::WideCharToMultiByte(cp, dwFlags, p, n, nullptr, 0, nullptr, pUsedDefault);
  std::string out(static_cast<size_t>(std::max(cb, 0)), '\0');
  if (cb > 0) ::WideCharToMultiByte(cp, dwFlags, p, n, out.data(), cb, nullptr, pUsedDefault);
  *pLossy = bUsedDefault != FALSE || cb <= 0;
  return out;
}

// Orders by the bytes of the system code page, so the order of non-ASCII words depends on the
// machine's setting.
int CompareAnsi(const wchar_t* pA, int nA, const wchar_t* pB, int nB) {
  bool bLossyA = false, bLossyB = false;
  const std::string a = ToAnsi(pA, nA, &bLossyA);
  const std::string b = ToAnsi(pB, nB, &bLossyB);
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    // The cast to unsigned matters: where char is signed, bytes from 0x80 up would be negative and
    // sort before ASCII.
    const unsigned char ca = FoldAZ(static_cast<unsigned char>(a[i]));
    const unsigned char cb = FoldAZ(static_cast<unsigned char>(b[i]));
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  // Equal forms of different texts (characters the code page lacks).
  if (bLossyA || bLossyB) return CompareFoldedWide(pA, nA, pB, nB);
  return 0;
}

// "MAIN.OK" gives "OK" and "A.B.C" gives "B.C"; a text without a dot, or whose first dot is its
// last character, comes back whole.
CString AfterFirstDot(const CString& str) {
  const int nDot = str.Find(L'.');
  return nDot >= 0 && nDot + 1 < str.GetLength() ? str.Mid(nDot + 1) : str;
}

}  // namespace

int CompareWordsNoCase(const wchar_t* pA, int nA, const wchar_t* pB, int nB) {
  // ASCII is the same in every ANSI code page: compare it in place.
  const int n = std::min(nA, nB);
  for (int i = 0; i < n; ++i) {
    wchar_t a = pA[i], b = pB[i];
    // The characters before i are already equal, so the rest alone decides the order.
    if (a >= 0x80 || b >= 0x80) return CompareAnsi(pA + i, nA - i, pB + i, nB - i);
    a = FoldAZ(a);
    b = FoldAZ(b);
    if (a != b) return a < b ? -1 : 1;
  }
  return nA == nB ? 0 : (nA < nB ? -1 : 1);
}

// The pointer form serves m_words; passing on to the other overload keeps insertion and Contains
// in the same order.
int CompareWordsNoCase(const CString* pA, const CString* pB) {
  return CompareWordsNoCase(pA->GetString(), pA->GetLength(), pB->GetString(), pB->GetLength());
}

// Changes only a to z, whatever the locale, so the length and other letters stay as they are.
CString UpperAscii(const CString& str) {
  CString out = str;
  const int n = out.GetLength();
  for (int i = 0; i < n; ++i) {
    const wchar_t c = out[i];
    if (c >= L'a' && c <= L'z') out.SetAt(i, static_cast<wchar_t>(c - 32));
  }
  return out;
}

LPCWSTR GetVocabularyText(int nVocabulary) {
  // A text's position is its vocabulary number, so reordering the entries would hand callers the
  // wrong words.
  static const LPCWSTR kTexts[kVocabularyCount] = {kKeywords,   kOperators,  kSystemVariables,
                                                   kDelimiters, kDirectives, kPragmaWords};
  return nVocabulary >= 0 && nVocabulary < kVocabularyCount ? kTexts[nVocabulary] : nullptr;
}

// The character is looked up as given, without folding its case; null when no list is stored under
// it.
CZELWordList* GetFunctionList(WCHAR chFirst) {
  CZELWordList* pList = nullptr;
  return g_mapFunctionLists.Lookup(chFirst, pList) ? pList : nullptr;
}

// --- CZELWordList ---

CZELWordList::CZELWordList() : CZELWordList(L' ', L' ') {}

// The word separator splits the text in AddWords, the list separator joins the words in GetList;
// the two may differ, as in CWindowWordList.
CZELWordList::CZELWordList(WCHAR chWordSeparator, WCHAR chListSeparator)
    : m_chWordSeparator(chWordSeparator),
      m_chListSeparator(chListSeparator),
      m_words(&CompareWordsNoCase) {}

CZELWordList::~CZELWordList() { FreeCache(); }

// Invalidates the pointer GetList last returned. Setting it to null makes a repeated call
// harmless.
void CZELWordList::FreeCache() {
  delete[] m_pszList;
  m_pszList = nullptr;
}

// Leaves the cached list alone, so that AddWords can free it once after many insertions; a caller
// has to call FreeCache itself.
void CZELWordList::AddOne(const CString& strWord, BOOL bReplace) {
  int nAt = 0;
  // When the word is absent, nAt receives the place that keeps the array sorted.
  const int nFound = m_words.Find(&strWord, &nAt);
  if (nFound < 0) {
    m_words.InsertAt(nAt, strWord);
  } else if (bReplace) {
    // An equal word keeps its place.
    m_words[nFound] = strWord;
  }
}

void CZELWordList::AddWords(LPCWSTR lpszText, BOOL bReplace) {
  // The pieces as places in the text, each with its first characters
  // folded into a key: most comparisons of a sort end in the keys.
  struct Piece {
    // Four folded characters fill each number, the first in the top 16 bits, so comparing numbers
    // compares the characters in order. "END" gives 0x0065006E00640000; the zero padding puts EQ
    // before EQU.
    uint64_t key[2];
    bool bKeyed;  // the key holds the piece's order (its first 8 are ASCII)
    // Points into the caller's text, which must stay unchanged until the words are copied into
    // CStrings.
    const wchar_t* p;
    int n;
  };
  std::vector<Piece> pieces;
  auto add = [&pieces](const wchar_t* pStart, int n) {
    Piece piece{{0, 0}, true, pStart, n};
    for (int i = 0; i < 8; ++i) {
      const wchar_t c = i < n ? pStart[i] : 0;
      if (c >= 0x80) {
        piece.bKeyed = false;
        break;
      }
      piece.key[i / 4] |= static_cast<uint64_t>(FoldAZ(c)) << (16 * (3 - i % 4));
    }
    pieces.push_back(piece);
  };
  const wchar_t* p = lpszText != nullptr ? lpszText : L"";
  // The terminator also ends a piece, so the last word is added. Empty pieces are kept: two
  // separators in a row, or an empty or null text, yield an empty word.
  for (const wchar_t* pStart = p;; ++p) {
    if (*p != m_chWordSeparator && *p != 0) continue;
    add(pStart, static_cast<int>(p - pStart));
    if (*p == 0) break;
    pStart = p + 1;
  }

  if (pieces.size() <= kSequentialWords) {
    for (const Piece& piece : pieces) AddOne(CString(piece.p, piece.n), bReplace);
    FreeCache();
    return;
  }

  // The same result as one insertion after the other: equal pieces keep the
  // first (or with bReplace the last) spelling, then one merge.
  auto compare = [](const Piece& a, const Piece& b) {
    if (a.bKeyed && b.bKeyed) {
      if (a.key[0] != b.key[0]) return a.key[0] < b.key[0] ? -1 : 1;
      if (a.key[1] != b.key[1]) return a.key[1] < b.key[1] ? -1 : 1;
    }
    // Equal keys do not prove equal words: @DEFAULT.STOPS and @DEFAULT_STOPS share their first
    // eight characters and are only told apart here.
    return CompareWordsNoCase(a.p, a.n, b.p, b.n);
  };
  // The sort must be stable: the choice between first and last spelling below relies on equal
  // pieces keeping their order in the text.
  std::stable_sort(pieces.begin(), pieces.end(),
                   [&](const Piece& a, const Piece& b) { return compare(a, b) < 0; });
  size_t nUnique = 0;
  for (size_t i = 0; i < pieces.size();) {
    size_t j = i + 1;
    while (j < pieces.size() && compare(pieces[i], pieces[j]) == 0) ++j;
    // Pieces i to j - 1 are equal. For "end End END" bReplace keeps "END", otherwise "end" stays.
    // nUnique never passes i, so no unread piece is overwritten.
    pieces[nUnique++] = pieces[bReplace ? j - 1 : i];
    i = j;
  }
  pieces.resize(nUnique);

  const int nOld = GetCount();
  // The merge moves strings out of this array, so m_words holds no usable list until the merged
  // words are written back.
  CString* pOld = m_words.GetData();
  std::vector<CString> merged;
  merged.reserve(static_cast<size_t>(nOld) + pieces.size());
  int i = 0;
  size_t j = 0;
  while (i < nOld && j < pieces.size()) {
    const Piece& piece = pieces[j];
    const int c = CompareWordsNoCase(pOld[i].GetString(), pOld[i].GetLength(), piece.p, piece.n);
    if (c < 0) {
      merged.push_back(std::move(pOld[i++]));
    } else if (c > 0) {
      merged.emplace_back(piece.p, piece.n);
      ++j;
    } else {
      // Both sides advance, so a word present in both ends up in the list once.
      merged.push_back(bReplace ? CString(piece.p, piece.n) : std::move(pOld[i]));
      ++i;
      ++j;
    }
  }
  while (i < nOld) merged.push_back(std::move(pOld[i++]));
  for (; j < pieces.size(); ++j) merged.emplace_back(pieces[j].p, pieces[j].n);

  // SetSize may move the storage; pOld must not be used after it, and the data pointer is fetched
  // again.
  m_words.SetSize(static_cast<INT_PTR>(merged.size()));
  CString* pWords = m_words.GetData();
  for (size_t k = 0; k < merged.size(); ++k) pWords[k] = std::move(merged[k]);
  FreeCache();
}

// Does not split: a word containing the separator stays one entry. An equal word takes the new
// spelling.
void CZELWordList::AddWord(LPCWSTR lpszWord) {
  AddOne(CString(lpszWord != nullptr ? lpszWord : L""), TRUE);
  FreeCache();
}

// Takes a length, so the word may be a stretch of a longer text without a terminator. In an empty
// list hi starts at -1 and the answer is FALSE.
BOOL CZELWordList::Contains(const wchar_t* pWord, int nLength) const {
  int lo = 0, hi = GetCount() - 1;
  const CString* pWords = m_words.GetData();
  while (lo <= hi) {
    const int mid = lo + (hi - lo) / 2;
    const int c =
        CompareWordsNoCase(pWord, nLength, pWords[mid].GetString(), pWords[mid].GetLength());
    if (c == 0) return TRUE;
    if (c < 0)
      hi = mid - 1;
    else
      lo = mid + 1;
  }
  return FALSE;
}

BOOL CZELWordList::Contains(LPCWSTR lpszWord) const {
  if (lpszWord == nullptr) lpszWord = L"";
  return Contains(lpszWord, static_cast<int>(wcslen(lpszWord)));
}

// Any word that begins with the prefix will do: in FOOTING, FOR, FROM the prefix "fo" already hits
// FOR, the first word probed. An empty prefix matches as soon as the list holds a word.
BOOL CZELWordList::HasPrefix(LPCWSTR lpszPrefix) const {
  if (lpszPrefix == nullptr) lpszPrefix = L"";
  const int nPrefix = static_cast<int>(wcslen(lpszPrefix));
  int lo = 0, hi = GetCount() - 1;
  const CString* pWords = m_words.GetData();
  while (lo <= hi) {
    const int mid = lo + (hi - lo) / 2;
    const CString& strWord = pWords[mid];
    if (strWord.GetLength() >= nPrefix &&
        CompareFoldedWide(strWord.GetString(), nPrefix, lpszPrefix, nPrefix) == 0)
      return TRUE;
    if (CompareFoldedWide(lpszPrefix, nPrefix, strWord.GetString(), strWord.GetLength()) < 0)
      hi = mid - 1;
    else
      lo = mid + 1;
  }
  return FALSE;
}

// The list owns the returned text. It lasts until words are added or removed or another quote
// character is asked for, so callers must not delete or keep it. A quote of 0 means none; words AT
// and BY with quote ' and separator | give 'AT'|'BY'.
const char* CZELWordList::GetList(WCHAR chQuote) {
  if (m_pszList != nullptr && m_chCacheQuote == chQuote) return m_pszList;
  FreeCache();
  const int nWords = GetCount();
  int nLength = 0;
  // The 3 covers two quotes and a separator per word.
  for (int i = 0; i < nWords; ++i) nLength += m_words[i].GetLength() + 3;
  CString strList;
  strList.Preallocate(std::max(nLength, 2048));
  for (int i = 0; i < nWords; ++i) {
    if (i > 0) strList.AppendChar(m_chListSeparator);
    if (chQuote != 0) strList.AppendChar(chQuote);
    strList.Append(m_words[i]);
    if (chQuote != 0) strList.AppendChar(chQuote);
  }
  // The extra character is the terminator, so cb includes it and the converted text ends in a zero
  // byte.
  const int cb = ::WideCharToMultiByte(CP_UTF8, 0, strList.GetString(), strList.GetLength() + 1,
                                       nullptr, 0, nullptr, nullptr);
  m_pszList = new char[std::max(cb, 1)];
  // Leaves a valid empty string should the conversion fail.
  m_pszList[0] = 0;
  if (cb > 0)
    ::WideCharToMultiByte(CP_UTF8, 0, strList.GetString(), strList.GetLength() + 1, m_pszList, cb,
                          nullptr, nullptr);
  m_chCacheQuote = chQuote;
  return m_pszList;
}

void CZELWordList::RemoveAll() {
  FreeCache();
  m_words.RemoveAll();
  m_chCacheQuote = 0;
}

// --- CWindowWordList ---

CWindowWordList::CWindowWordList() : m_words(g_chVM, L'|') {}

// Uses the first record only: the first value of field 0 is the window name, and the later fields
// describe one control each. Earlier contents are dropped.
void CWindowWordList::Load(LPCWSTR lpszWindowData) {
  CString strText = lpszWindowData != nullptr ? lpszWindowData : L"";
  const CString strRecord = SplitFirst(strText, g_chRM);
  CStringArray fields;
  SplitString(strRecord, g_chFM, fields);
  CString strName;
  if (fields.GetSize() > 0) {
    CString strField = fields[0];
    strName = SplitFirst(strField, g_chVM);
  }
  m_words.RemoveAll();
  m_types.RemoveAll();
  m_strWindowName = strName;

  auto add = [this](const CString& strWord, const CString& strType) {
    m_words.AddWord(strWord);
    m_types.SetValue(strWord, strType);
  };
  // Added before the controls, so even null or empty data leaves this one word.
  add(L"WINDOW", L"WINDOW");
  CStringArray values, subvalues;
  for (INT_PTR f = 1; f < fields.GetSize(); ++f) {
    SplitString(fields[f], g_chVM, values);
    const CString strControl = AfterFirstDot(values.GetSize() > 0 ? values[0] : CString());
    // A control named MENU, in any case, is not added itself; its items are. For other controls
    // value 2 is the type, left empty when missing.
    if (strControl.CompareNoCase(L"MENU") != 0) {
      add(strControl, values.GetSize() > 2 ? values[2] : CString());
      continue;
    }
    // Menu entries start at value 4. In each, subvalue 0 must be ITEM and subvalue 2 holds the
    // name, so "MENU.OPEN" becomes the word OPEN with type MENU.
    for (INT_PTR v = 4; v < values.GetSize(); ++v) {
      SplitString(values[v], g_chSVM, subvalues);
      const CString strType = subvalues.GetSize() > 0 ? subvalues[0] : CString();
      if (strType.CompareNoCase(L"ITEM") != 0) continue;
      add(AfterFirstDot(subvalues.GetSize() > 2 ? subvalues[2] : CString()), L"MENU");
    }
  }
}

CString CWindowWordList::GetType(LPCWSTR lpszWord) const {
  return m_types.GetValue(lpszWord != nullptr ? lpszWord : L"");
}
