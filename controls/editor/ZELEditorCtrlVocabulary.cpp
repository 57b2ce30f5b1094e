// The Editor's vocabulary members: the insert names, the function names the
// host adds, the keyword list it may respell at completion level 1, and the
// window and event data completion offers after #WINDOW and EVENT.
#include "controls/editor/ZELEditorCtrl.h"
#include "controls/editor/ZELEditorEventData.h"
#include "controls/editor/ZELEditorVocabulary.h"

#include <cstring>

#include "core/helpers/StringArgs.h"
#include "core/helpers/StringBase.h"
#include "core/helpers/ZELDelimiters.h"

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

BSTR CZELEditorCtrl::GetWindowData() { return CString().AllocSysString(); }

void CZELEditorCtrl::SetWindowData(LPCTSTR lpszNewValue) { m_windowWords.Load(lpszNewValue); }

BSTR CZELEditorCtrl::GetEventData() { return CString().AllocSysString(); }

void CZELEditorCtrl::SetEventData(LPCTSTR lpszNewValue) { ::SetEventData(lpszNewValue); }

BSTR CZELEditorCtrl::GetWindows() { return CString().AllocSysString(); }

void CZELEditorCtrl::SetWindows(LPCTSTR lpszNewValue) {
  g_windowWords.AddWords(lpszNewValue, TRUE);
}

void CZELEditorCtrl::AddWindow(LPCTSTR lpszWindowName) { g_windowWords.AddWord(lpszWindowName); }

BSTR CZELEditorCtrl::GetCurrentWindow() { return m_windowWords.GetWindowName().AllocSysString(); }

void CZELEditorCtrl::OnAutoCSelection(const SCNotification& notification) {
  if (m_strEventObjectType.IsEmpty()) {
    // A menu entry after EVENT is completed as the menu's event.
    CStringArray words;
    GetLineWords(static_cast<int>(SendEditor(SCI_GETCURRENTPOS)), words);
    if (words.GetSize() < 2 || words[0] != L"EVENT" || words[1].Left(4) != L"MENU") return;
    const sptr_t nPos = notification.position;
    SendEditor(SCI_INSERTTEXT, static_cast<uptr_t>(nPos), reinterpret_cast<sptr_t>(".MENU()"));
    SendEditor(SCI_SETSEL, static_cast<uptr_t>(nPos + 7), nPos + 7);
    return;
  }
  const char* pszChosen = notification.text != nullptr ? notification.text : "";
  const CString strEvent(zel::FromUtf8(pszChosen, std::strlen(pszChosen)).c_str());
  const CString strSignature = GetEventSignature(m_strEventObjectType, strEvent);
  const std::string utf8 = zel::ToUtf8(strSignature.GetString(), strSignature.GetLength());
  const sptr_t nPos = notification.position;
  SendEditor(SCI_INSERTTEXT, static_cast<uptr_t>(nPos), reinterpret_cast<sptr_t>(utf8.c_str()));
  const sptr_t nEnd = nPos + static_cast<sptr_t>(utf8.size());
  SendEditor(SCI_SETSEL, static_cast<uptr_t>(nEnd), nEnd);
  m_strEventObjectType.Empty();
}
