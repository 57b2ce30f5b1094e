// Completion lists while BASIC+ is typed: the context list the line's words
// call for (labels, inserts, windows, a window's controls and a control's
// events), the values the called function's metadata allows for the
// argument being typed, or else the function names beginning with the typed
// word; and the completion members of the dispatch interface.
#include "controls/editor/ZELEditorCtrl.h"

#include <cstring>
#include <string>

#include "controls/editor/ZELCompletion.h"
#include "controls/editor/ZELEditorEventData.h"
#include "controls/editor/ZELEditorMetaData.h"
#include "controls/editor/ZELEditorParser.h"
#include "controls/editor/ZELEditorVocabulary.h"
#include "core/helpers/StringBase.h"
#include "core/helpers/ZELDelimiters.h"

namespace {

int Utf8Length(const CString& str) {
  return static_cast<int>(zel::ToUtf8(str.GetString(), static_cast<size_t>(str.GetLength())).size());
}

BOOL IsQuote(WCHAR ch) { return ch == L'"' || ch == L'\''; }

BOOL IsCommentStyle(int nStyle) {
  return nStyle == kTokenCommentStar || nStyle == kTokenCommentBlock ||
         nStyle == kTokenCommentBang || nStyle == kTokenCommentSlash;
}

}  // namespace

int CZELEditorCtrl::GetCompletionLevel() const {
  return m_pOptions != nullptr ? GetAutoCompleteLevel(*m_pOptions) : 0;
}

void CZELEditorCtrl::RedrawNow() {
  if (GetSafeHwnd() != nullptr) RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CZELEditorCtrl::ShowCompletionList(const char* pszList, int nTypedBytes) {
  // An empty list shows nothing (the component would open an empty box).
  if (pszList == nullptr || *pszList == 0) return;
  SendEditor(SCI_AUTOCSHOW, static_cast<uptr_t>(nTypedBytes), reinterpret_cast<sptr_t>(pszList));
}

void CZELEditorCtrl::GetLineWords(int nPos, CStringArray& words) {
  words.RemoveAll();
  if (!HasComponent() || nPos <= 0) return;
  // From the previous line's end: a word starting the line has a line end
  // before it, one starting the text has nothing.
  const int nLineStart = LineStart(LineOfPosition(nPos));
  const CString strText = GetTextRange(nLineStart > 0 ? nLineStart - 1 : 0, nPos);
  GetStatementWords(strText.GetString(), strText.GetLength(), words);
}

BOOL CZELEditorCtrl::ShowContextList(BOOL bTyping, int ch) {
  if (!HasComponent() || GetCompletionLevel() == 0 || !m_bColorize) return FALSE;
  const int nCaret = static_cast<int>(SendEditor(SCI_GETCURRENTPOS));
  if (nCaret < SendEditor(SCI_GETLENGTH) && !IsCompletionDelimiter(GetCharAt(nCaret))) return FALSE;

  CStringArray words;
  GetLineWords(nCaret, words);
  INT_PTR n = words.GetSize();
  const CString strLastWord = n > 0 ? words[n - 1] : CString();
  CString strEntered;
  if (bTyping && n > 0) {
    strEntered = words[--n];
    words.RemoveAt(n);
  }
  const int nTyped = Utf8Length(strEntered);
  const auto showLabels = [&] {
    if (!m_labels.IsEmpty()) ShowCompletionList(m_labels.GetCompletionList(), nTyped);
    return TRUE;
  };

  if (n == 1) {
    const CString& strWord = words[0];
    if (strWord == L"GOSUB" || strWord == L"GOTO") return showLabels();
    if (strWord == L"$INSERT") {
      if (g_insertWords.GetCount() > 0) ShowCompletionList(g_insertWords.GetList(0), nTyped);
      return TRUE;
    }
    if (strWord == L"#WINDOW") {
      // The function names may still take over.
      if (g_windowWords.GetCount() > 0) ShowCompletionList(g_windowWords.GetList(0), nTyped);
      return FALSE;
    }
    if (strWord == L"EVENT" && !m_windowWords.GetWindowName().IsEmpty()) {
      ShowCompletionList(m_windowWords.GetWords().GetList(0), nTyped);
      return TRUE;
    }
    return FALSE;
  }
  if (n >= 3 && words[0] == L"ON" && (words[2] == L"GOSUB" || words[2] == L"GOTO"))
    return showLabels();
  if (n == 2 && words[0] == L"EVENT" && ch == '.' && !m_windowWords.GetWindowName().IsEmpty()) {
    // "EVENT MENU." goes on to the menu entries among the control words.
    if (strLastWord.GetLength() >= 5 && strLastWord.Left(5).CompareNoCase(L"MENU.") == 0)
      return FALSE;
    CString strControl = strLastWord;
    strControl.Remove(L'.');
    const CString strType = m_windowWords.GetType(strControl);
    m_strEventObjectType = strType;
    if (!g_mapEventLists.Exists(strType)) LoadControlEvents(strType);
    CZELWordList* pEvents = g_mapEventLists.GetValue(strType);
    if (pEvents == nullptr) return FALSE;
    ShowCompletionList(pEvents->GetList(0), nTyped);
    return TRUE;
  }
  return FALSE;
}

void CZELEditorCtrl::ShowWordCompletion() {
  if (!HasComponent() || GetCompletionLevel() == 0 || SendEditor(SCI_AUTOCACTIVE) != 0 ||
      !m_bColorize || ShowContextList(TRUE, ' '))
    return;
  // The styles of what was just typed.
  RedrawNow();
  const int nCaret = static_cast<int>(SendEditor(SCI_GETCURRENTPOS));
  EnsureStyled(nCaret);
  if (nCaret <= 0) return;

  const int p = static_cast<int>(SendEditor(SCI_POSITIONBEFORE, static_cast<uptr_t>(nCaret)));
  const WCHAR q = GetCharAt(p);
  const int nStyle = StyleAt(p);
  BOOL bInString = !IsQuote(q) && nStyle == kTokenString;
  if (IsQuote(q) && p > 0) {
    const int nBefore = static_cast<int>(SendEditor(SCI_POSITIONBEFORE, static_cast<uptr_t>(p)));
    bInString = StyleAt(nBefore) != kTokenString;
  }
  if (IsCommentStyle(nStyle)) return;
  if (nCaret < SendEditor(SCI_GETLENGTH) && !IsCompletionDelimiter(GetCharAt(nCaret))) return;

  const int nLineStart = LineStart(LineOfPosition(nCaret));
  const std::vector<ZELStyledChar> chars = ReadStyledChars(nLineStart, nCaret);
  const int nEnd = static_cast<int>(chars.size());
  const CString strWord = StyledCharsToText(chars, FindCompletionWordStart(chars, nEnd), nEnd);
  if (strWord.IsEmpty()) return;
  const char* pszList = BuildCompletionList(strWord, bInString);
  if (pszList == nullptr) return;
  ShowCompletionList(pszList, Utf8Length(strWord));
  // The list opens below the line: the tip goes above it.
  if (m_wndCallTip.IsShown()) MoveCallTipUp();
}

const char* CZELEditorCtrl::BuildCompletionList(const CString& strWord, BOOL bInString) {
  if (strWord.IsEmpty() || !HasComponent()) return nullptr;
  WCHAR chFirst = strWord[0];
  if (chFirst >= L'a' && chFirst <= L'z') chFirst = static_cast<WCHAR>(chFirst - 32);
  const int nLevel = GetCompletionLevel();

  // The call around the caret, from its line.
  const int nCaret = static_cast<int>(SendEditor(SCI_GETCURRENTPOS));
  const int nLineStart = LineStart(LineOfPosition(nCaret));
  std::vector<ZELStyledChar> chars = ReadStyledChars(nLineStart, nCaret);
  const int nCaretIndex = static_cast<int>(chars.size());
  const int nAfter = static_cast<int>(SendEditor(SCI_POSITIONAFTER, static_cast<uptr_t>(nCaret)));
  for (const ZELStyledChar& c : ReadStyledChars(nCaret, nAfter)) chars.push_back(c);
  CString strFunction;
  CStringArray args;
  FindCallArguments(chars, nCaretIndex, &strFunction, args);

  CZELEditorMetaData* pRecord =
      nLevel != 0 && !strFunction.IsEmpty() ? g_mapMetaData.GetValue(strFunction) : nullptr;
  if (pRecord != nullptr) {
    const int nArg = static_cast<int>(args.GetSize()) - 1;
    const auto argText = [&](int nIndex) {
      return nIndex >= 0 && nIndex < args.GetSize() ? Unquote(args[nIndex]) : CString();
    };
    const BOOL bModuleFirst = pRecord->m_nModuleArgument >= 0 &&
                              pRecord->m_nModuleArgument < pRecord->m_nServiceArgument;
    // The record of the module typed before the service, when it is known.
    const auto moduleRecord = [&]() -> CZELEditorMetaData* {
      const CString strTarget =
          g_mapModuleTargets.GetValue(argText(pRecord->m_nModuleArgument));
      return g_mapMetaData.GetValue(strTarget);
    };
    CZELWordList* pList = nullptr;
    BOOL bQuoteList = FALSE;
    if (nArg == pRecord->m_nModuleArgument) {
      pList = &g_serviceModuleWords;
      bQuoteList = pRecord->m_bQuotedModules;
    } else if (nArg == pRecord->m_nServiceArgument) {
      bQuoteList = pRecord->m_bQuotedServices;
      pList = &pRecord->m_serviceNames;
      if (bModuleFirst) {
        if (CZELEditorMetaData* pModule = moduleRecord()) pList = &pModule->m_serviceNames;
      }
    } else {
      const int k = nArg - pRecord->m_nFirstParameter;
      CZELEditorMetaData* pSource = bModuleFirst ? moduleRecord() : pRecord;
      if (k >= 0 && pSource != nullptr) {
        const CZELEditorMetaDataService* pService =
            pSource->GetService(argText(pRecord->m_nServiceArgument));
        if (pService != nullptr && k < pService->m_parameters.GetSize()) {
          const CZELEditorMetaDataParameter* pParameter = pService->m_parameters[k];
          bQuoteList = pParameter->m_bQuoted;
          pList = pParameter->m_pValues;
        }
      }
    }
    if (pList != nullptr) {
      const BOOL bQuoted = IsQuote(strWord[0]);
      if (!bQuoteList && !bQuoted) return pList->GetList(0);
      if (bQuoteList && bQuoted) return pList->GetList(strWord[0]);
    }
  }

  if (nLevel == 3 || bInString) return nullptr;
  CZELWordList* pNames = GetFunctionList(chFirst);
  if (pNames == nullptr || !pNames->HasPrefix(strWord)) return nullptr;
  return pNames->GetList(0);
}

// --- Dispatch members ---

void CZELEditorCtrl::ShowFunctionList() {
  if (!HasComponent() || m_wndAutoList.GetSafeHwnd() == nullptr || m_wndAutoList.m_bVisible)
    return;
  const sptr_t nCaret = SendEditor(SCI_GETCURRENTPOS);
  const int x = static_cast<int>(SendEditor(SCI_POINTXFROMPOSITION, 0, nCaret));
  const int y = static_cast<int>(SendEditor(SCI_POINTYFROMPOSITION, 0, nCaret));
  const int nLineHeight = static_cast<int>(
      SendEditor(SCI_TEXTHEIGHT, static_cast<uptr_t>(LineOfPosition(static_cast<int>(nCaret)))));
  ::SetWindowPos(m_wndAutoList.GetSafeHwnd(), HWND_TOPMOST, x, y + nLineHeight + 2, 100, 100,
                 SWP_SHOWWINDOW | SWP_NOACTIVATE);
}

CString CZELEditorCtrl::GetNameAt(int nPos, CString* pKind) {
  const int nLength = static_cast<int>(SendEditor(SCI_GETLENGTH));
  if (StyleAt(nPos) != kTokenDefault) return CString();
  // Line ends have the default style too; a name stops at them.
  const auto isName = [&](int i) {
    const sptr_t ch = SendEditor(SCI_GETCHARAT, static_cast<uptr_t>(i));
    return ch != '\r' && ch != '\n' && StyleAt(i) == kTokenDefault;
  };
  int nStart = nPos;
  while (nStart > 0 && isName(nStart - 1)) --nStart;
  int nEnd = nPos;
  while (nEnd < nLength && isName(nEnd)) ++nEnd;
  const CString strName = GetTextRange(nStart, nEnd);
  if (strName.IsEmpty()) return strName;
  *pKind = L"Procedure";
  int nKeywordEnd = nStart;
  while (nKeywordEnd > 0 && StyleAt(nKeywordEnd - 1) != kTokenKeyword) --nKeywordEnd;
  if (nKeywordEnd > 0) {
    int nKeywordStart = nKeywordEnd - 1;
    while (nKeywordStart > 0 && StyleAt(nKeywordStart - 1) == kTokenKeyword) --nKeywordStart;
    if (GetTextRange(nKeywordStart, nKeywordEnd).CompareNoCase(L"$insert") == 0)
      *pKind = L"Insert";
  }
  return strName;
}

BSTR CZELEditorCtrl::GetNearestFunction() {
  CString strResult;
  if (HasComponent()) {
    RedrawNow();
    EnsureStyled(static_cast<int>(SendEditor(SCI_GETLENGTH)));
    CString strKind;
    CString strName = GetNameAt(static_cast<int>(SendEditor(SCI_GETCURRENTPOS)), &strKind);
    if (strName.IsEmpty())
      strName = GetNameAt(static_cast<int>(SendEditor(SCI_GETANCHOR)), &strKind);
    if (!strName.IsEmpty()) strResult = strName + g_chFM + strKind;
  }
  return strResult.AllocSysString();
}

long CZELEditorCtrl::GetAutoCompleteActive() { return SendEditor(SCI_AUTOCACTIVE) != 0 ? 1 : 0; }

void CZELEditorCtrl::CancelAutoComplete() { SendEditor(SCI_AUTOCCANCEL); }
