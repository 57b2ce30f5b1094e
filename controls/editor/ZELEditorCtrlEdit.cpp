// The Editor's editing commands: comment toggling, shifts, the clipboard
// commands with the record-mode paste check, whole-line commands, text
// insertion with indentation, case cycling, line replacement and the copy of
// a browser document's selection.
#include <string>

#include "controls/editor/ZELEditorCtrl.h"
#include "controls/editor/ZELTypingAids.h"
#include "core/graphics/ColorUtils.h"
#include "core/helpers/StringBase.h"
#include "core/helpers/ZELMemoryRange.h"
#include "core/helpers/ZELDelimiters.h"

namespace {

BOOL IsCommentChar(WCHAR c) { return c == L'*' || c == L'!'; }
BOOL IsBlankChar(WCHAR c) { return c == L' ' || c == L'\t'; }

BOOL IsExecutable(const void* p) {
  MEMORY_BASIC_INFORMATION mbi;
  if (::VirtualQuery(p, &mbi, sizeof(mbi)) != sizeof(mbi) || mbi.State != MEM_COMMIT) return FALSE;
  if ((mbi.Protect & (PAGE_GUARD | PAGE_NOACCESS)) != 0) return FALSE;
  return (mbi.Protect & (PAGE_EXECUTE | PAGE_EXECUTE_READ | PAGE_EXECUTE_READWRITE |
                         PAGE_EXECUTE_WRITECOPY)) != 0;
}

// The host's number names an object only when it points at readable memory
// whose first pointer (the table of its methods) is readable and whose first
// three entries point at code: a wrong or stale number is then ignored.
IDispatch* AsObject(ULONG_PTR n) {
  const void* p = reinterpret_cast<const void*>(n);
  if (p == nullptr || !zel::IsReadableRange(p, sizeof(void*))) return nullptr;
  const void* const* pTable = *static_cast<const void* const* const*>(p);
  if (!zel::IsReadableRange(pTable, 3 * sizeof(void*))) return nullptr;
  for (int i = 0; i < 3; ++i)
    if (!IsExecutable(pTable[i])) return nullptr;
  return reinterpret_cast<IDispatch*>(n);
}

// A property read or a method call without arguments, by name.
HRESULT InvokeByName(IDispatch* pDispatch, LPCOLESTR lpszName, WORD wFlags, VARIANT* pResult) {
  DISPID dispid = DISPID_UNKNOWN;
  LPOLESTR pszName = const_cast<LPOLESTR>(lpszName);
  HRESULT hr = pDispatch->GetIDsOfNames(IID_NULL, &pszName, 1, LOCALE_USER_DEFAULT, &dispid);
  if (FAILED(hr)) return hr;
  DISPPARAMS params = {nullptr, nullptr, 0, 0};
  ::VariantInit(pResult);
  return pDispatch->Invoke(dispid, IID_NULL, LOCALE_USER_DEFAULT, wFlags, &params, pResult, nullptr,
                           nullptr);
}

// The object a step gives; null when it failed or gave none.
IDispatch* TakeObject(IDispatch* pDispatch, LPCOLESTR lpszName, WORD wFlags) {
  VARIANT v;
  if (FAILED(InvokeByName(pDispatch, lpszName, wFlags, &v))) return nullptr;
  IDispatch* pResult = nullptr;
  if (v.vt == VT_DISPATCH && v.pdispVal != nullptr) {
    pResult = v.pdispVal;
    pResult->AddRef();
  }
  ::VariantClear(&v);
  return pResult;
}

}  // namespace

void CZELEditorCtrl::AutoComment() {
  if (!HasComponent()) return;
  const int nSelStart = static_cast<int>(SendEditor(SCI_GETSELECTIONSTART));
  const int nSelEnd = static_cast<int>(SendEditor(SCI_GETSELECTIONEND));
  const int nFirst = LineOfPosition(nSelStart);
  int nLast = LineOfPosition(nSelEnd);
  if (nSelEnd != nSelStart && nLast > nFirst && LineStart(nLast) == nSelEnd) --nLast;
  const BOOL bSeveral = nLast > nFirst;
  BOOL bComment = FALSE;
  if (bSeveral) {
    for (int l = nFirst; l <= nLast && !bComment; ++l)
      bComment = !IsCommentChar(GetCharAt(LineStart(l)));
  } else {
    const CString strLine = GetLineText(nFirst);
    const int n = LeadingBlanks(strLine).GetLength();
    bComment = n >= strLine.GetLength() || !IsCommentChar(strLine[n]);
  }
  BeginUndoGroup();
  for (int l = nFirst; l <= nLast; ++l) {
    const CString strLine = GetLineText(l) + L"   ";
    const WCHAR c0 = strLine[0], c1 = strLine[1], c2 = strLine[2];
    const int nStart = LineStart(l);
    if (bComment) {
      if (IsCommentChar(c0)) continue;
      ReplaceRange(nStart, nStart, -1, IsBlankChar(c1) || c0 == L' ' ? L"*" : L"* ");
    } else if (IsCommentChar(c0)) {
      DeleteRange(nStart, nStart + (c1 == L' ' && !IsBlankChar(c2) ? 2 : 1));
    } else if (!bSeveral) {
      const int n = LeadingBlanks(strLine).GetLength();
      DeleteRange(nStart + n, nStart + n + (strLine[n + 1] == L' ' ? 2 : 1));
    }
  }
  EndUndoGroup();
  if (bSeveral) {
    SendEditor(SCI_SETSEL, static_cast<uptr_t>(LineStart(nFirst)),
               SendEditor(SCI_GETLINEENDPOSITION, static_cast<uptr_t>(nLast)));
  } else if (!bComment) {
    AlignAssignments();
  }
}

void CZELEditorCtrl::ShiftLeft() { SendEditor(SCI_BACKTAB); }
void CZELEditorCtrl::ShiftRight() { SendEditor(SCI_TAB); }
void CZELEditorCtrl::SetSavePoint() { SendEditor(SCI_SETSAVEPOINT); }
void CZELEditorCtrl::Cut() { SendEditor(SCI_CUT); }
void CZELEditorCtrl::Delete() { SendEditor(SCI_CLEAR); }
void CZELEditorCtrl::SelectAll() { SendEditor(SCI_SELECTALL); }

void CZELEditorCtrl::Paste() {
  if (!HasComponent()) return;
  if (!m_bRecordMode) {
    SendEditor(SCI_PASTE);
    AlignAssignments();
    return;
  }
  const int nSelStart = static_cast<int>(SendEditor(SCI_GETSELECTIONSTART));
  const int nDepth = m_layout.GetDepth(LineOfPosition(nSelStart));
  CString strText;
  if (::OpenClipboard(GetSafeHwnd())) GetClipboardText(strText);  // closes it
  if (IsRecordPasteRefused(strText, nDepth)) {
    static const LPCWSTR kMessages[] = {
        L"Cannot paste text with RECORD MARKS or greater into fields.",
        L"Cannot paste text with FIELD MARKS or greater into values.",
        L"Cannot paste text with VALUE MARKS or greater into subvalues.",
        L"Cannot paste text with SUBVALUE MARKS or greater into text values.",
        L"Cannot paste text with TEXT MARKS or greater into subtext values.",
    };
    if (nDepth >= 0 && nDepth < 5)
      ::MessageBoxW(GetSafeHwnd(), kMessages[nDepth], L"Paste Error", MB_OK | MB_ICONSTOP);
    return;
  }
  SendEditor(SCI_PASTE);
  // Each pasted item of the line's own level gets a line of its own.
  const WCHAR chDelimiter = nDepth >= 0 ? static_cast<WCHAR>(g_chFM - nDepth) : g_chRM;
  const int nEnd = static_cast<int>(SendEditor(SCI_GETCURRENTPOS));
  const CString strPasted = GetTextRange(nSelStart, nEnd);
  for (int i = strPasted.GetLength() - 1; i >= 0; --i) {
    if (strPasted[i] != chDelimiter) continue;
    const int nAt = nSelStart + Utf8Units(strPasted, i);
    ReplaceRange(nAt, nAt + Utf8Units(CString(chDelimiter), 1), -1, L"\r\n");
  }
}

void CZELEditorCtrl::InsertLine() {
  if (!HasComponent()) return;
  BeginUndoGroup();
  const int nStart = LineStart(LineOfPosition(static_cast<int>(SendEditor(SCI_GETCURRENTPOS))));
  ReplaceRange(nStart, nStart, -1, GetEolText());
  SendEditor(SCI_SETSEL, static_cast<uptr_t>(nStart), nStart);
  AutoIndent();
  EndUndoGroup();
}

void CZELEditorCtrl::DeleteLine() {
  if (!HasComponent()) return;
  const int nLine = LineOfPosition(static_cast<int>(SendEditor(SCI_GETCURRENTPOS)));
  const int nLines = static_cast<int>(SendEditor(SCI_GETLINECOUNT));
  if (nLine == nLines - 1 && nLine > 0) {
    DeleteRange(static_cast<int>(SendEditor(SCI_GETLINEENDPOSITION, nLine - 1)),
                static_cast<int>(SendEditor(SCI_GETLINEENDPOSITION, nLine)));
    return;
  }
  const int nStart = LineStart(nLine);
  const int nNext =
      nLine + 1 < nLines ? LineStart(nLine + 1) : static_cast<int>(SendEditor(SCI_GETLENGTH));
  SendEditor(SCI_LINEDOWN);
  DeleteRange(nStart, nNext);
}

void CZELEditorCtrl::InsertText(LPCTSTR lpszText, long nSelStart, long nSelEnd) {
  if (!HasComponent()) return;
  const int nStart = static_cast<int>(SendEditor(SCI_GETSELECTIONSTART));
  const int nLineStart = LineStart(LineOfPosition(nStart));
  CString strIndent = GetTextRange(nLineStart, nStart);
  if (strIndent.IsEmpty() || LeadingBlanks(strIndent) != strIndent) strIndent.Empty();
  int nFrom = nSelStart, nTo = nSelEnd;
  const CString strText =
      IndentInsertedText(lpszText != nullptr ? lpszText : L"", strIndent, &nFrom, &nTo);
  ReplaceSelection(strText);
  if (nSelStart <= 0) return;
  const int nLength = strText.GetLength();
  const auto position = [&](int nOffset) {
    return nStart + Utf8Units(strText, nOffset < nLength ? nOffset : nLength);
  };
  if (nSelEnd <= 0)
    SendEditor(SCI_SETCURRENTPOS, static_cast<uptr_t>(position(nFrom)));
  else
    SendEditor(SCI_SETSEL, static_cast<uptr_t>(position(nFrom)), position(nTo));
  SendEditor(SCI_SETXOFFSET, 0);
  SendEditor(SCI_SCROLLCARET);
}

void CZELEditorCtrl::ConvertCase() {
  if (!HasComponent()) return;
  const sptr_t nAnchor = SendEditor(SCI_GETANCHOR);
  const sptr_t nCaret = SendEditor(SCI_GETCURRENTPOS);
  const int nStart = static_cast<int>(SendEditor(SCI_GETSELECTIONSTART));
  const int nEnd = static_cast<int>(SendEditor(SCI_GETSELECTIONEND));
  if (nStart == nEnd) return;
  const WCHAR chBefore = nStart > 0 ? GetCharAt(nStart - 1) : L'\n';
  const BOOL bWordStart = chBefore == L'\n' || chBefore == L' ' || chBefore == L'\t';
  ReplaceSelection(CycleCase(GetTextRange(nStart, nEnd), bWordStart));
  SendEditor(SCI_SETANCHOR, static_cast<uptr_t>(nAnchor));
  SendEditor(SCI_SETCURRENTPOS, static_cast<uptr_t>(nCaret));
}

void CZELEditorCtrl::ReplaceLines(long nStartLine, long nEndLine, LPCTSTR lpszNewLines) {
  if (!HasComponent()) return;
  const long nLines = static_cast<long>(SendEditor(SCI_GETLINECOUNT));
  if (nStartLine < 1 || nStartLine > nEndLine || nEndLine > nLines) return;
  const sptr_t nCaret = SendEditor(SCI_GETCURRENTPOS);
  const sptr_t nLine = SendEditor(SCI_LINEFROMPOSITION, static_cast<uptr_t>(nCaret));
  const sptr_t nColumn = SendEditor(SCI_GETCOLUMN, static_cast<uptr_t>(nCaret));
  ReplaceRange(LineStart(nStartLine - 1),
               static_cast<int>(SendEditor(SCI_GETLINEENDPOSITION, nEndLine - 1)), -1,
               lpszNewLines != nullptr ? lpszNewLines : L"");
  const sptr_t nPos = SendEditor(SCI_FINDCOLUMN, static_cast<uptr_t>(nLine), nColumn);
  SendEditor(SCI_SETSEL, static_cast<uptr_t>(nPos), nPos);
}

void CZELEditorCtrl::CopyFromShellExplorerDoc(long nDocumentPtr) {
  IDispatch* pDocument = AsObject(static_cast<ULONG_PTR>(static_cast<ULONG>(nDocumentPtr)));
  if (pDocument == nullptr) return;
  CString strText;
  if (IDispatch* pSelection = TakeObject(pDocument, L"Selection", DISPATCH_PROPERTYGET)) {
    if (IDispatch* pRange = TakeObject(pSelection, L"CreateRange", DISPATCH_METHOD)) {
      VARIANT v;
      if (SUCCEEDED(InvokeByName(pRange, L"Text", DISPATCH_PROPERTYGET, &v)) && v.vt == VT_BSTR &&
          v.bstrVal != nullptr)
        strText = v.bstrVal;
      ::VariantClear(&v);
      pRange->Release();
    }
    pSelection->Release();
  }
  if (!strText.IsEmpty() && ::OpenClipboard(GetSafeHwnd())) SetClipboardText(strText);
}
