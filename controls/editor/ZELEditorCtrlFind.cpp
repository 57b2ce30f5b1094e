// The Editor's search and navigation members: find and replace, going to
// lines, labels, fields and marked lines, bookmarks, and the find and
// conversion entries of the edit menu.
#include <cwchar>
#include <string>

#include "controls/editor/ZELEditorCtrl.h"
#include "core/helpers/StringBase.h"
#include "core/helpers/ZELDelimiters.h"

namespace {

// Bookmarks, debug lines, error lines, mismatch lines, unassigned variables.
constexpr int kNavigationMask = 0x73;
constexpr size_t kCaretLineShownOffset = 40;
constexpr UINT kFindCommand = 5236;
constexpr int kEditMenuFindPosition = 6;
constexpr int kConversionItems = 9;

std::string FindUtf8(LPCTSTR lpszText) {
  if (lpszText == nullptr) return std::string();
  return zel::ToUtf8(lpszText, std::char_traits<wchar_t>::length(lpszText));
}

int SearchFlags(long bMatchCase, long bWordsOnly) {
  return (bMatchCase ? SCFIND_MATCHCASE : 0) | (bWordsOnly ? SCFIND_WHOLEWORD : 0);
}

}  // namespace

// --- Lines ---

void CZELEditorCtrl::GoToLine(int nLine, BOOL bHighlight) {
  if (!HasComponent()) return;
  const uptr_t nAt = static_cast<uptr_t>(nLine);
  SendEditor(SCI_GOTOPOS, static_cast<uptr_t>(SendEditor(SCI_POSITIONFROMLINE, nAt)));
  const BYTE bCaretLineShown =
      m_pOptions != nullptr ? reinterpret_cast<const BYTE*>(m_pOptions)[kCaretLineShownOffset] : 0;
  if (bHighlight && bCaretLineShown == 0)
    SendEditor(SCI_SETANCHOR, static_cast<uptr_t>(SendEditor(SCI_GETLINEENDPOSITION, nAt)));
  const int nOnScreen = static_cast<int>(SendEditor(SCI_LINESONSCREEN));
  const int nFirst = static_cast<int>(SendEditor(SCI_GETFIRSTVISIBLELINE));
  SendEditor(SCI_LINESCROLL, 0, nLine - nOnScreen / 2 - nFirst);
}

void CZELEditorCtrl::GotoLine(long nLineNo, long bHighlight) {
  if (nLineNo < 1 || nLineNo > static_cast<long>(SendEditor(SCI_GETLINECOUNT))) return;
  GoToLine(static_cast<int>(nLineNo - 1), bHighlight != 0);
}

void CZELEditorCtrl::GotoLabel(LPCTSTR lpszLabel) {
  const int nLine = m_labels.FindLabel(lpszLabel != nullptr ? lpszLabel : L"");
  if (nLine >= 0 && nLine < static_cast<int>(SendEditor(SCI_GETLINECOUNT))) GoToLine(nLine, TRUE);
}

long CZELEditorCtrl::GotoField(long nFieldNo) {
  if (!HasComponent()) return 0;
  const int nCount = static_cast<int>(SendEditor(SCI_GETLINECOUNT));
  if (!m_bRecordMode) {
    if (nFieldNo >= 1 && nFieldNo <= nCount) GoToLine(static_cast<int>(nFieldNo - 1), TRUE);
    return 1;
  }
  for (int l = 0; l < nCount; ++l) {
    if (m_layout.GetCounter(l, 0) == nFieldNo) {
      GoToLine(l, TRUE);
      return 1;
    }
  }
  return 0;
}

long CZELEditorCtrl::GetLineField(long nLine) {
  if (!m_bRecordMode || nLine < 1 || nLine > static_cast<long>(SendEditor(SCI_GETLINECOUNT)))
    return -1;
  return m_layout.GetCounter(static_cast<int>(nLine - 1), 0);
}

// --- Marked lines ---

long CZELEditorCtrl::GotoMarker() {
  if (!HasComponent()) return 0;
  const int nCaretLine = static_cast<int>(
      SendEditor(SCI_LINEFROMPOSITION, static_cast<uptr_t>(SendEditor(SCI_GETCURRENTPOS))));
  sptr_t nFound = SendEditor(SCI_MARKERNEXT, static_cast<uptr_t>(nCaretLine + 1), kNavigationMask);
  if (nFound < 0 && nCaretLine != 0) nFound = SendEditor(SCI_MARKERNEXT, 0, kNavigationMask);
  if (nFound < 0) return 0;
  GoToLine(static_cast<int>(nFound), TRUE);
  return 1;
}

long CZELEditorCtrl::GotoMarkerPrev() {
  if (!HasComponent()) return 0;
  const int nCaretLine = static_cast<int>(
      SendEditor(SCI_LINEFROMPOSITION, static_cast<uptr_t>(SendEditor(SCI_GETCURRENTPOS))));
  sptr_t nFound = nCaretLine > 0 ? SendEditor(SCI_MARKERPREVIOUS,
                                              static_cast<uptr_t>(nCaretLine - 1), kNavigationMask)
                                 : -1;
  if (nFound < 0) {
    const sptr_t nLast = SendEditor(SCI_GETLINECOUNT) - 1;
    nFound = SendEditor(SCI_MARKERPREVIOUS, static_cast<uptr_t>(nLast), kNavigationMask);
  }
  if (nFound < 0) return 0;
  GoToLine(static_cast<int>(nFound), TRUE);
  return 1;
}

void CZELEditorCtrl::ToggleBookmark() {
  if (!HasComponent()) return;
  const uptr_t nLine = static_cast<uptr_t>(
      SendEditor(SCI_LINEFROMPOSITION, static_cast<uptr_t>(SendEditor(SCI_GETCURRENTPOS))));
  const BOOL bOn = (SendEditor(SCI_MARKERGET, nLine) & (1 << kMarkerBookmark)) == 0;
  if (bOn)
    SendEditor(SCI_MARKERADD, nLine, kMarkerBookmark);
  else
    SendEditor(SCI_MARKERDELETE, nLine, kMarkerBookmark);
  FireBookmarkToggled(static_cast<long>(nLine), bOn ? 1 : 0);
}

void CZELEditorCtrl::ClearBookmarks() { SendEditor(SCI_MARKERDELETEALL, kMarkerBookmark); }

BSTR CZELEditorCtrl::GetBookmarks() { return MarkedLines(kMarkerBookmark).AllocSysString(); }

void CZELEditorCtrl::SetBookmarks(LPCTSTR lpszNewValue) {
  if (!HasComponent() || lpszNewValue == nullptr) return;
  const CString strValue = lpszNewValue;
  const int nCount = static_cast<int>(SendEditor(SCI_GETLINECOUNT));
  int nStart = 0;
  for (;;) {
    const int nAt = strValue.Find(g_chFM, nStart);
    CString strPart = nAt < 0 ? strValue.Mid(nStart) : strValue.Mid(nStart, nAt - nStart);
    strPart.Trim(L" \t");
    // An empty part names no line.
    if (!strPart.IsEmpty()) {
      const long n = std::wcstol(strPart.GetString(), nullptr, 10);
      // Set once: the component would stack a second one.
      if (n >= 0 && n < nCount &&
          (SendEditor(SCI_MARKERGET, static_cast<uptr_t>(n)) & (1 << kMarkerBookmark)) == 0)
        SendEditor(SCI_MARKERADD, static_cast<uptr_t>(n), kMarkerBookmark);
    }
    if (nAt < 0) break;
    nStart = nAt + 1;
  }
}

// --- Find and replace ---

BOOL CZELEditorCtrl::SearchAndSelect(LPCTSTR lpszText, long bMatchCase, long bWordsOnly,
                                     BOOL bForward) {
  if (!HasComponent()) return FALSE;
  const int nAnchor = static_cast<int>(SendEditor(SCI_GETANCHOR));
  const int nCaret = static_cast<int>(SendEditor(SCI_GETCURRENTPOS));
  const int nStart = static_cast<int>(SendEditor(SCI_GETSELECTIONSTART));
  const int nEnd = static_cast<int>(SendEditor(SCI_GETSELECTIONEND));
  const std::string text = FindUtf8(lpszText);
  // The component finds an empty text everywhere; backward from the start
  // there is nothing before the selection.
  BOOL bFound = FALSE;
  if (!text.empty() && (bForward || nStart > 0)) {
    // Backward: the component looks at matches starting before the anchor.
    const int nFrom = bForward ? nEnd : nStart;
    SendEditor(SCI_SETEMPTYSELECTION, static_cast<uptr_t>(nFrom));
    SendEditor(SCI_SEARCHANCHOR);
    const sptr_t nPos = SendEditor(bForward ? SCI_SEARCHNEXT : SCI_SEARCHPREV,
                                   static_cast<uptr_t>(SearchFlags(bMatchCase, bWordsOnly)),
                                   reinterpret_cast<sptr_t>(text.c_str()));
    if (nPos >= 0) {
      const sptr_t nMatchEnd = SendEditor(SCI_GETSELECTIONEND);
      SendEditor(SCI_SETSEL, static_cast<uptr_t>(nPos), nMatchEnd);
      SendEditor(SCI_SETXOFFSET, 0);
      SendEditor(SCI_SCROLLCARET);
      bFound = TRUE;
    }
  }
  if (!bFound) SendEditor(SCI_SETSEL, static_cast<uptr_t>(nAnchor), nCaret);
  return bFound;
}

long CZELEditorCtrl::FindNext(LPCTSTR lpszText, long bMatchCase, long bWordsOnly) {
  return SearchAndSelect(lpszText, bMatchCase, bWordsOnly, TRUE) ? 1 : 0;
}

long CZELEditorCtrl::FindPrevious(LPCTSTR lpszText, long bMatchCase, long bWordsOnly) {
  return SearchAndSelect(lpszText, bMatchCase, bWordsOnly, FALSE) ? 1 : 0;
}

long CZELEditorCtrl::ReplaceNext(LPCTSTR lpszTarget, LPCTSTR lpszReplace, long bMatchCase,
                                 long bWordsOnly) {
  if (!HasComponent()) return 0;
  const CString strTarget = lpszTarget != nullptr ? lpszTarget : L"";
  const int nStart = static_cast<int>(SendEditor(SCI_GETSELECTIONSTART));
  const int nEnd = static_cast<int>(SendEditor(SCI_GETSELECTIONEND));
  if (nStart < nEnd && !strTarget.IsEmpty()) {
    const CString strSelected = GetTextRange(nStart, nEnd);
    const BOOL bEqual =
        bMatchCase ? strSelected == strTarget : strSelected.CompareNoCase(strTarget) == 0;
    if (bEqual) {
      const std::string replacement = FindUtf8(lpszReplace);
      SendEditor(SCI_REPLACESEL, 0, reinterpret_cast<sptr_t>(replacement.c_str()));
    }
  }
  return FindNext(lpszTarget, bMatchCase, bWordsOnly);
}

long CZELEditorCtrl::ReplaceAll(LPCTSTR lpszTarget, LPCTSTR lpszReplace, long bMatchCase,
                                long bWordsOnly, long bSelection) {
  // A read-only text takes no replacement; counting them would report
  // changes that never happened.
  if (!HasComponent() || SendEditor(SCI_GETREADONLY) != 0) return 0;
  const std::string target = FindUtf8(lpszTarget);
  if (target.empty()) return 0;
  const std::string replacement = FindUtf8(lpszReplace);
  sptr_t nStart = 0;
  sptr_t nEnd = SendEditor(SCI_GETLENGTH);
  if (bSelection) {
    nStart = SendEditor(SCI_GETSELECTIONSTART);
    nEnd = SendEditor(SCI_GETSELECTIONEND);
  }
  SendEditor(SCI_SETSEARCHFLAGS, static_cast<uptr_t>(SearchFlags(bMatchCase, bWordsOnly)));
  BeginUndoGroup();
  long nCount = 0;
  sptr_t nLastStart = -1;
  sptr_t nLastLength = 0;
  while (nStart <= nEnd) {
    SendEditor(SCI_SETTARGETRANGE, static_cast<uptr_t>(nStart), nEnd);
    const sptr_t nPos =
        SendEditor(SCI_SEARCHINTARGET, target.size(), reinterpret_cast<sptr_t>(target.c_str()));
    if (nPos < 0) break;
    const sptr_t nMatchLength = SendEditor(SCI_GETTARGETEND) - nPos;
    const sptr_t nReplaced = SendEditor(SCI_REPLACETARGET, replacement.size(),
                                        reinterpret_cast<sptr_t>(replacement.c_str()));
    nLastStart = nPos;
    nLastLength = nReplaced;
    nStart = nPos + nReplaced;
    nEnd += nReplaced - nMatchLength;
    ++nCount;
  }
  EndUndoGroup();
  if (nCount > 0) SendEditor(SCI_SETSEL, static_cast<uptr_t>(nLastStart), nLastStart + nLastLength);
  return nCount;
}

// --- Conversion lists and the edit menu ---

BSTR CZELEditorCtrl::GetOConv() { return m_strOConv.AllocSysString(); }
void CZELEditorCtrl::SetOConv(LPCTSTR lpszNewValue) { StoreText(m_strOConv, lpszNewValue); }
BSTR CZELEditorCtrl::GetIConv() { return m_strIConv.AllocSysString(); }
void CZELEditorCtrl::SetIConv(LPCTSTR lpszNewValue) { StoreText(m_strIConv, lpszNewValue); }

CString CZELEditorCtrl::GetFindText() {
  const int nStart = static_cast<int>(SendEditor(SCI_GETSELECTIONSTART));
  const int nEnd = static_cast<int>(SendEditor(SCI_GETSELECTIONEND));
  if (nStart < nEnd) return GetTextRange(nStart, nEnd);
  const uptr_t nPos = static_cast<uptr_t>(SendEditor(SCI_GETCURRENTPOS));
  return GetTextRange(static_cast<int>(SendEditor(SCI_WORDSTARTPOSITION, nPos, 1)),
                      static_cast<int>(SendEditor(SCI_WORDENDPOSITION, nPos, 1)));
}

void CZELEditorCtrl::PrepareConversionMenu(int nPosition, const CString& strList,
                                           LPCWSTR lpszCaption, UINT nDisabledId, UINT nFirstId) {
  const HMENU hMenu = m_menuEdit.m_hMenu;
  // Removing the item destroys the submenu a previous opening built.
  ::DeleteMenu(hMenu, static_cast<UINT>(nPosition), MF_BYPOSITION);
  if (strList.IsEmpty()) {
    ::InsertMenuW(hMenu, static_cast<UINT>(nPosition), MF_BYPOSITION | MF_STRING | MF_GRAYED,
                  nDisabledId, lpszCaption);
    return;
  }
  const HMENU hSub = ::CreatePopupMenu();
  if (hSub == nullptr) return;
  int nStart = 0;
  for (int i = 0; i < kConversionItems; ++i) {
    const int nAt = strList.Find(g_chFM, nStart);
    CString strEntry = nAt < 0 ? strList.Mid(nStart) : strList.Mid(nStart, nAt - nStart);
    strEntry.Replace(g_chVM, L'\t');
    strEntry.Trim(L" \t");
    ::AppendMenuW(hSub, MF_STRING, nFirstId + static_cast<UINT>(i), strEntry.GetString());
    if (nAt < 0) break;
    nStart = nAt + 1;
  }
  ::InsertMenuW(hMenu, static_cast<UINT>(nPosition), MF_BYPOSITION | MF_POPUP | MF_STRING,
                reinterpret_cast<UINT_PTR>(hSub), lpszCaption);
}

void CZELEditorCtrl::PrepareEditMenu() {
  if (m_menuEdit.m_hMenu == nullptr) return;
  PrepareConversionMenu(0, m_strIConv, L"IConv", 5201, 5451);
  PrepareConversionMenu(1, m_strOConv, L"OConv", 5202, 5401);
  CString strText = GetFindText();
  CString strCaption = L"Find";
  if (!strText.IsEmpty()) {
    if (strText.GetLength() > 22) strText = strText.Left(20) + L"...";
    strCaption.Format(L"Find \"%s\"", strText.GetString());
  }
  ::ModifyMenuW(m_menuEdit.m_hMenu, kEditMenuFindPosition, MF_BYPOSITION | MF_STRING, kFindCommand,
                strCaption.GetString());
}
