// The Editor's process-wide vocabulary beyond the word lists: the built-in
// function signatures (RCDATA 5001 of the library), the signatures the host
// supplied, the keyword list the host may respell and the block ends the
// auto-indentation writes. Filled with the first Editor window of the
// process, emptied with the last (the keyword list and block ends live until
// the library unloads). User-interface thread only, not locked.
#pragma once

#include <windows.h>

#include "controls/editor/ZELWordList.h"
#include "mfc/Core.h"

// Upper-case name to its signature line, e.g. "ABS" -> "Abs(Expression)".
extern CMapStringToString g_mapFunctionSignatures;
// Signatures the host gave through FunctionNeededResponse.
extern CMapStringToString g_mapSuppliedSignatures;

// The "|"-separated keyword list in display spelling; always the entries of
// the default list in its order.
extern CString g_strKeywordList;
LPCWSTR GetDefaultKeywordList();

enum ZELBlockEnd : int {
  kBlockEndPlain = 0,
  kBlockEndApi,
  kBlockEndCase,
  kBlockEndEvent,
  kBlockEndService,
  kBlockEndTest,
  kBlockEndLoop,
  kBlockEndRepeat,
  kBlockEndReturn,
  kBlockEndCount,
};
extern CString g_strBlockEnd[kBlockEndCount];

// Where BuildWordLists takes the signature resource's bytes from: TRUE with
// the ANSI text in *pBytes, FALSE when there is none. By default RCDATA 5001
// of the library's resource module.
using SignatureSource = BOOL (*)(CStringA* pBytes);
// Null restores the default; returns the previous source.
SignatureSource SetSignatureSource(SignatureSource pfnSource);

// Empties and refills the signatures, the function-name lists and the fixed
// vocabularies; bLevelOne also files the keyword list's entries among the
// function names and takes its spellings of the block ends.
void BuildWordLists(BOOL bLevelOne);
// Files a name under its first character (a-z upper-cased); an existing
// spelling stays. Empty or null names are ignored.
void AddFunctionName(LPCWSTR lpszName);
void ClearFunctionLists();
// What the last Editor window of the process takes with it: the function
// lists, both signature tables, the fixed vocabularies and the insert names.
void ReleaseVocabulary();

// The keyword list with the value's spellings of its entries (matched
// without regard to case); words that are no entries are ignored.
CString MergeKeywordList(const CString& strCurrent, LPCWSTR lpszValue);
// AddKeywords' spelling of a name: lower case, "zel" as "ZEL", and a-z
// upper-cased first and after a blank, a tab, "_" or ".".
CString RecaseKeyword(const CString& strName);
