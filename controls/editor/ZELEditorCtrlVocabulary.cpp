// The Editor's vocabulary members: the insert names, the function names the
// host adds, and the keyword list it may respell at completion level 1.
#include "controls/editor/ZELEditorCtrl.h"
#include "controls/editor/ZELEditorVocabulary.h"

#include <cstring>

#include "core/helpers/StringArgs.h"
#include "core/helpers/StringBase.h"
#include "core/oledll/ZELDelimiters.h"

BSTR CZELEditorCtrl::GetInserts() {
  const char* pszList = g_insertWords.GetList(0);
  return CString(zel::FromUtf8(pszList, std::strlen(pszList)).c_str()).AllocSysString();
}

void CZELEditorCtrl::SetInserts(LPCTSTR lpszNewValue) {
  g_insertWords.RemoveAll();
  g_insertWords.AddWords(lpszNewValue, FALSE);
}

void CZELEditorCtrl::AddKeywords(LPCTSTR lpszNewValue) {
  CStringArray names;
  SplitString(lpszNewValue != nullptr ? CString(lpszNewValue) : CString(), g_chFM, names);
  for (INT_PTR i = 0; i < names.GetSize(); ++i) AddFunctionName(RecaseKeyword(names[i]));
}

BSTR CZELEditorCtrl::GetKeywordList() { return g_strKeywordList.AllocSysString(); }

void CZELEditorCtrl::SetKeywordList(LPCTSTR lpszNewValue) {
  // Respelling files the entries among the function names: level 1 only.
  if (m_pOptions == nullptr || GetAutoCompleteLevel(*m_pOptions) != 1) return;
  g_strKeywordList = MergeKeywordList(g_strKeywordList, lpszNewValue);
  ClearFunctionLists();
  BuildWordLists(TRUE);
  SetModifiedFlag();
}

BSTR CZELEditorCtrl::GetDefaultKeywordList() {
  return CString(::GetDefaultKeywordList()).AllocSysString();
}
