/*
 * Fills the shared tables in which words are looked up: function signatures, function names
 * grouped by first character, and the fixed vocabularies. BuildWordLists empties and refills them,
 * taking signatures from a replaceable source and, at level one, adding the keyword list, whose
 * spellings also set the block ends. ReleaseVocabulary empties them again. MergeKeywordList and
 * RecaseKeyword only compute new strings and change none of this state.
 */
#include "controls/editor/ZELEditorVocabulary.h"

#include "controls/editor/ZELEditorIds.h"
#include "core/helpers/StringArgs.h"
#include "mfc/Win.h"

CMapStringToString g_mapFunctionSignatures;
CMapStringToString g_mapSuppliedSignatures;

namespace {

// The order of the entries matters: MergeKeywordList pairs a current list with this one by
// position.
constexpr wchar_t kDefaultKeywordList[] =
    L"@Admin|@Ans|@AppId|@AppInfo|@DBID|@Default.Stops|@Default_Stops|@Dict|@Environ_Set|"
    L"@File.Error|@File_Error|@Fole_Error_Mode|@Files.System|@Files_SysDict|@Files_SysEnv|"
    L"@Files_SysObj|@Files_SysPtrs|@HFActive|@ID|@List_Active|@Lower.Case|@Lower_Case|@LptrHigh|"
    L"@LptrWide|@MDIActive|@MDIFrame|@MV|@Page|@PRI_File|@PrintMode|@Query_Dict|@RecCount|"
    L"@Record|@ReCur1|@ReCur2|@ReCur3|@ReCur4|@Reduction_Done|@Return.Value|@RN_Counter|"
    L"@Station|@System_Tables|@Tables|@Upper.Case|@Upper_Case|@User0|@User1|@User2|@User3|"
    L"@User4|@UserName|@Volumes|@Window|@RM|@FM|@VM|@SVM|@TM|@STM|#define|#undefine|#Ifdef|"
    L"#ifndef|#endif|#pragma|#window|$Insert|All|AND|API|at|Begin Case|by|Byte|Call|Case|"
    L"ClearSelect|ColLength|Common|Compile function|Compile subroutine|Convert|Declare function|"
    L"Declare subroutine|Debug|Dim|Dimension|Double|else|end|end api|End Case|end else|end event|"
    L"end service|end test|Equ|Equate|Event|Float|Flush|Footing|For|FreeCommon|from|Function|"
    L"GarbageCollect|GoSub|GoTo|GoToAPI|GoToEvent|GoToService|GoToTest|Heading|If|in|InitDir|"
    L"InitRnd|Length|Locate|LockVariable|Long|Loop|LPByte|LPChar|LPDouble|LPLong|LPShort|LPUByte|"
    L"LPUShort|LPVoid|Mat|MatParse|MatRead|MatWrite|Next|Null|on|Open|OR|OSBRead|OSBWrite|"
    L"OSClose|OSDelete|OSOpen|OSRead|OSWrite|Page|Print|Printer|Read|ReadNext|ReadO|ReadV|Remove|"
    L"Repeat|return|Select|Service|setting|Short|step|Subroutine|Swap|Test|then|to|Transfer|UByte|"
    L"Unlock|UnlockVariable|Until|UShort|using|While|with|Write|WriteV";

// Each block end and the keyword-list entry that respells it; the case end
// keeps its spelling.
struct BlockEndWord {
  ZELBlockEnd nEnd;
  const wchar_t* pszInitial;
  const wchar_t* pszEntry;
};
// Each row has to stand at the index its nEnd names: g_strBlockEnd is first filled by position and
// later written through nEnd.
constexpr BlockEndWord kBlockEnds[kBlockEndCount] = {
    {kBlockEndPlain, L"end", L"END"},
    {kBlockEndApi, L"end api", L"END API"},
    {kBlockEndCase, L"End Case", nullptr},
    {kBlockEndEvent, L"end event", L"END EVENT"},
    {kBlockEndService, L"end service", L"END SERVICE"},
    {kBlockEndTest, L"end test", L"END TEST"},
    {kBlockEndLoop, L"Next", L"NEXT"},
    {kBlockEndRepeat, L"Repeat", L"REPEAT"},
    {kBlockEndReturn, L"return", L"RETURN"},
};

BOOL ReadSignatureResource(CStringA* pBytes) {
  HMODULE hModule = AfxGetResourceHandle();
  HRSRC hResource = ::FindResourceW(hModule, MAKEINTRESOURCEW(IDR_ZELEDITOR_SIGNATURES), RT_RCDATA);
  if (hResource == nullptr) return FALSE;
  HGLOBAL hData = ::LoadResource(hModule, hResource);
  const DWORD cb = ::SizeofResource(hModule, hResource);
  const auto* p = hData != nullptr ? static_cast<const char*>(::LockResource(hData)) : nullptr;
  if (p == nullptr) return FALSE;
  // The resource's bytes need not end in a zero, so the length comes from SizeofResource. The
  // locked memory belongs to the module and is not freed.
  pBytes->SetString(p, static_cast<int>(cb));
  return TRUE;
}

SignatureSource g_pfnSignatureSource = &ReadSignatureResource;

// Converts by explicit length, so no terminator is counted: the first call measures, the second
// fills. A failed measurement gives an empty string.
CString AnsiToWide(const CStringA& strBytes) {
  const int n = strBytes.GetLength();
  if (n == 0) return CString();
  const int cch = ::MultiByteToWideChar(CP_ACP, 0, strBytes.GetString(), n, nullptr, 0);
  CString str;
  if (cch <= 0) return str;
  ::MultiByteToWideChar(CP_ACP, 0, strBytes.GetString(), n, str.GetBufferSetLength(cch), cch);
  str.ReleaseBuffer(cch);
  return str;
}

// Reads lines of the form "Name(arguments)". "Abs(x)" adds the name "Abs" to the list for "A" and
// stores "Abs(x)" under the key "ABS". A line without "(" is skipped.
void LoadSignatures() {
  CStringA strBytes;
  if (g_pfnSignatureSource == nullptr || !g_pfnSignatureSource(&strBytes)) return;
  const CString strText = AnsiToWide(strBytes);
  const int nLength = strText.GetLength();
  for (int nPos = 0; nPos < nLength;) {
    int nEnd = strText.Find(L'\r', nPos);
    const bool bLast = nEnd < 0;
    if (bLast) nEnd = nLength;
    if (nEnd == nPos) break;  // the first empty line ends the list
    CString strLine = strText.Mid(nPos, nEnd - nPos);
    strLine.Trim(L" \t");
    const int nParen = strLine.Find(L'(');
    if (nParen >= 0) {
      const CString strName = strLine.Left(nParen);
      AddFunctionName(strName);
      g_mapFunctionSignatures.SetAt(UpperAscii(strName), strLine);
    }
    if (bLast) break;
    // Only the CR was searched for, so the text must use CR LF; with a lone CR this step would
    // lose the first character of the next line.
    nPos = nEnd + 2;  // past CR LF
  }
}

}  // namespace

CString g_strKeywordList = kDefaultKeywordList;
CString g_strBlockEnd[kBlockEndCount] = {
    kBlockEnds[0].pszInitial, kBlockEnds[1].pszInitial, kBlockEnds[2].pszInitial,
    kBlockEnds[3].pszInitial, kBlockEnds[4].pszInitial, kBlockEnds[5].pszInitial,
    kBlockEnds[6].pszInitial, kBlockEnds[7].pszInitial, kBlockEnds[8].pszInitial,
};

LPCWSTR GetDefaultKeywordList() { return kDefaultKeywordList; }

// Null restores the resource reader. The old source is returned so that a caller can put it back;
// a change shows at the next BuildWordLists.
SignatureSource SetSignatureSource(SignatureSource pfnSource) {
  const SignatureSource pfnOld = g_pfnSignatureSource;
  g_pfnSignatureSource = pfnSource != nullptr ? pfnSource : &ReadSignatureResource;
  return pfnOld;
}

// Lists are keyed by the folded first character, so "open" and "Open" share the list for "O", and
// "@Admin" goes under "@". A new list is owned by the map until ClearFunctionLists.
void AddFunctionName(LPCWSTR lpszName) {
  if (lpszName == nullptr || *lpszName == 0) return;
  WCHAR chKey = lpszName[0];
  if (chKey >= L'a' && chKey <= L'z') chKey = static_cast<WCHAR>(chKey - 32);
  CZELWordList* pList = GetFunctionList(chKey);
  if (pList == nullptr) {
    pList = new CZELWordList(L'|', L'|');
    g_mapFunctionLists.SetAt(chKey, pList);
  }
  pList->AddWords(lpszName, FALSE);
}

// The map holds raw pointers, so the lists are deleted before the entries go. A pointer taken from
// the map earlier is dangling after this call.
void ClearFunctionLists() {
  for (auto* pPair = g_mapFunctionLists.PGetFirstAssoc(); pPair != nullptr;
       pPair = g_mapFunctionLists.PGetNextAssoc(pPair))
    delete pPair->value;
  g_mapFunctionLists.RemoveAll();
}

// Clearing comes first, because LoadSignatures adds to the maps. Without level one the keyword
// list is not added and the block ends keep the spelling they had. g_mapSuppliedSignatures is not
// touched.
void BuildWordLists(BOOL bLevelOne) {
  g_mapFunctionSignatures.RemoveAll();
  ClearFunctionLists();
  LoadSignatures();
  for (int i = 0; i < kVocabularyCount; ++i) {
    g_aWordLists[i].RemoveAll();
    g_aWordLists[i].AddWords(GetVocabularyText(i), FALSE);
  }
  if (!bLevelOne) return;
  CStringArray entries;
  SplitString(g_strKeywordList, L'|', entries);
  for (INT_PTR i = 0; i < entries.GetSize(); ++i) {
    const CString& strEntry = entries[i];
    if (strEntry.IsEmpty()) continue;
    for (const BlockEndWord& end : kBlockEnds) {
      // An entry "End" equals "END" when folded, so the plain block end becomes "End". The row
      // with a null pszEntry is passed over.
      if (end.pszEntry != nullptr && UpperAscii(strEntry) == end.pszEntry)
        g_strBlockEnd[end.nEnd] = strEntry;
    }
    AddFunctionName(strEntry);
  }
}

void ReleaseVocabulary() {
  ClearFunctionLists();
  g_mapFunctionSignatures.RemoveAll();
  g_mapSuppliedSignatures.RemoveAll();
  for (CZELWordList& list : g_aWordLists) list.RemoveAll();
  g_insertWords.RemoveAll();
}

// The result has the default entries in the default order; lpszValue can change their spelling
// only. With "OPEN|Foo" the entry Open becomes OPEN and Foo is dropped.
CString MergeKeywordList(const CString& strCurrent, LPCWSTR lpszValue) {
  // The entries are ASCII: a-z folded, so no other character stands in for one.
  CMapStringToString spellings;
  CStringArray values;
  SplitString(lpszValue != nullptr ? CString(lpszValue) : CString(), L'|', values);
  // A later duplicate wins: "open|OPEN" leaves "OPEN".
  for (INT_PTR i = 0; i < values.GetSize(); ++i) spellings.SetAt(UpperAscii(values[i]), values[i]);
  CStringArray current, defaults;
  SplitString(strCurrent, L'|', current);
  SplitString(kDefaultKeywordList, L'|', defaults);
  CString strResult;
  for (INT_PTR i = 0; i < defaults.GetSize(); ++i) {
    if (i > 0) strResult += L'|';
    CString strSpelling;
    if (spellings.Lookup(UpperAscii(defaults[i]), strSpelling))
      strResult += strSpelling;
    else
      strResult += i < current.GetSize() ? current[i] : defaults[i];
  }
  return strResult;
}

CString RecaseKeyword(const CString& strName) {
  CString str = strName;
  str.MakeLower();
  // Replace is case-sensitive, so it has to follow MakeLower.
  str.Replace(L"zel", L"ZEL");
  const int n = str.GetLength();
  for (int i = 0; i < n; ++i) {
    const wchar_t c = str[i];
    if (c < L'a' || c > L'z') continue;
    // The start counts as following a blank: "END_CASE" becomes "End_Case". "@" is no separator,
    // so "@LOWER.CASE" becomes "@lower.Case".
    const wchar_t chBefore = i > 0 ? str[i - 1] : L' ';
    if (chBefore == L' ' || chBefore == L'\t' || chBefore == L'_' || chBefore == L'.')
      str.SetAt(i, static_cast<wchar_t>(c - 32));
  }
  return str;
}
