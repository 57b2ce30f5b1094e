// The edit-mask engine over a subclassed edit box: the text core
// (MaskText.h) with the box read and written through the window, and the
// handlers the edit record routes its characters, keys, focus, clipboard
// messages and edit commands to. Without a mask in force every handler
// leaves the message to the edit box.
#pragma once

#include <windows.h>

#include <algorithm>

#include "controls/subclass/MaskText.h"
#include "mfc/Win.h"

// Standard edit command identifiers.
inline constexpr UINT ZEL_ID_EDIT_CLEAR = 0xE120;
inline constexpr UINT ZEL_ID_EDIT_COPY = 0xE122;
inline constexpr UINT ZEL_ID_EDIT_CUT = 0xE123;
inline constexpr UINT ZEL_ID_EDIT_PASTE = 0xE125;
inline constexpr UINT ZEL_ID_EDIT_SELECT_ALL = 0xE12A;
inline constexpr UINT ZEL_ID_EDIT_UNDO = 0xE12B;

// TBase supplies the window (m_hWnd, Default, DefWindowProc) and CZELMaskText the editing rules;
// the overrides below join the two on one edit control. TBase is a template parameter, so its
// members have to be reached through this->.
template <class TBase>
class CXTPMaskEditT : public TBase, public CZELMaskText {
 public:
  CXTPMaskEditT() = default;
  ~CXTPMaskEditT() override = default;

  // The seven operations, in this order.
  virtual BOOL SetEditMask(LPCWSTR lpszMask, LPCWSTR lpszTemplate) {
    return StoreEditMask(lpszMask, lpszTemplate);
  }
  // The qualified calls go straight to the core's versions; an unqualified call here would
  // recurse.
  BOOL AcceptCharAt(WCHAR& ch, int nPos) override { return CZELMaskText::AcceptCharAt(ch, nPos); }
  BOOL MatchMaskChar(WCHAR& ch, int nPos) override { return CZELMaskText::MatchMaskChar(ch, nPos); }
  BOOL IsTypableChar(WCHAR ch) override { return CZELMaskText::IsTypableChar(ch); }
  BOOL IsLetterChar(WCHAR ch) override { return CZELMaskText::IsLetterChar(ch); }
  void OnBadPosition() override { ::MessageBeep(static_cast<UINT>(-1)); }
  void OnBadChar(WCHAR, WCHAR) override { ::MessageBeep(static_cast<UINT>(-1)); }

  // The window style is read at each call, so a box made read-only later drops out of the mask
  // without being told.
  BOOL IsMaskActive() override {
    return m_bMaskEnabled && this->m_hWnd && ::IsWindow(this->m_hWnd) &&
           !(::GetWindowLongW(this->m_hWnd, GWL_STYLE) & ES_READONLY) && !m_strMask.IsEmpty();
  }

  // --- The box ---
  CString ReadBoxText() override {
    CString s;
    if (this->m_hWnd) this->GetWindowText(s);
    return s;
  }
  void WriteBoxText(const CString& strText) override {
    if (this->m_hWnd) ::SetWindowTextW(this->m_hWnd, strText);
  }
  // EM_GETSEL fills the two DWORDs in full, while its return value packs the positions into 16
  // bits each. Without a window both ends are 0.
  void ReadBoxSel(int& nStart, int& nEnd) override {
    DWORD s = 0, e = 0;
    if (this->m_hWnd)
      ::SendMessageW(this->m_hWnd, EM_GETSEL, reinterpret_cast<WPARAM>(&s),
                     reinterpret_cast<LPARAM>(&e));
    nStart = static_cast<int>(s);
    nEnd = static_cast<int>(e);
  }
  void WriteBoxSel(int nStart, int nEnd) override {
    if (!this->m_hWnd) return;
    // HideCaret fails when this window doesn't own the caret, and hides are counted, so ShowCaret
    // may run only after a hide that worked.
    const BOOL bHidden = ::HideCaret(this->m_hWnd);
    ::SendMessageW(this->m_hWnd, EM_SETSEL, nStart, nEnd);
    ::SendMessageW(this->m_hWnd, EM_SCROLLCARET, 0, 0);
    if (bHidden) ::ShowCaret(this->m_hWnd);
  }

  // --- Characters, keys and focus ---
  void MaskOnChar(UINT nChar, UINT, UINT) {
    // TypeChar runs only with the mask in force; its kDefault answer passes a control character on
    // to the box.
    if (!IsMaskActive() || TypeChar(static_cast<WCHAR>(nChar)) == CharResult::kDefault)
      this->Default();
  }
  void MaskOnKeyDown(UINT nChar, UINT, UINT) {
    // KeyDown handles no key outside 8 (VK_BACK) to 46 (VK_DELETE), so the others go straight to
    // the box, and letters come back as WM_CHAR.
    if (!IsMaskActive() || nChar < VK_BACK || nChar > VK_DELETE) {
      this->Default();
      return;
    }
    const BOOL bShift = ::GetKeyState(VK_SHIFT) < 0;
    const BOOL bCtrl = ::GetKeyState(VK_CONTROL) < 0;
    // AfterCaretKey reads the moved selection back from the box, so Default has to run before it.
    if (nChar >= VK_END && nChar <= VK_DOWN) {
      this->Default();
      AfterCaretKey(nChar, bShift);
      return;
    }
    if (!KeyDown(nChar, bShift, bCtrl)) this->Default();
  }
  void MaskOnSetFocus(CWnd*) {
    // The box handles the focus first; a selection it sets then can't undo the caret placement.
    this->Default();
    if (IsMaskActive()) PlaceCaretOnFocus();
  }

  // --- Clipboard and undo: TRUE when the mask handled the message ---
  BOOL OnCopy() {
    if (!IsMaskActive()) return PassOn(WM_COPY);
    const CString s = CopySelection();
    // EmptyClipboard has to come before SetClipboardData: it drops the old contents and makes this
    // window the clipboard's owner.
    if (::OpenClipboard(this->m_hWnd)) {
      ::EmptyClipboard();
      CopyToClipboard(s);
      ::CloseClipboard();
    }
    return TRUE;
  }
  BOOL OnCut() {
    if (!IsMaskActive()) return PassOn(WM_CUT);
    // Copying comes first, because clearing removes the characters and collapses the selection.
    OnCopy();
    OnClear();
    return TRUE;
  }
  BOOL OnClear() {
    if (!IsMaskActive()) return PassOn(WM_CLEAR);
    ClearSelection();
    return TRUE;
  }
  BOOL OnPaste() {
    if (!IsMaskActive()) return PassOn(WM_PASTE);
    // PasteText works on the stored text and selection and doesn't read the box, so both are
    // fetched here first.
    SyncSelection(TRUE);
    if (!::OpenClipboard(this->m_hWnd)) return TRUE;
    CString strText;
    if (HANDLE hData = ::GetClipboardData(CF_UNICODETEXT)) {
      // The clipboard's block need not hold its terminating zero.
      const SIZE_T nMax = ::GlobalSize(hData) / sizeof(WCHAR);
      if (const WCHAR* p = static_cast<const WCHAR*>(::GlobalLock(hData))) {
        SIZE_T n = 0;
        while (n < nMax && p[n]) ++n;
        // The copy is made while the block is locked, since p may not be used after GlobalUnlock.
        // The cap keeps the length within an int.
        strText = CString(p, static_cast<int>(std::min<SIZE_T>(n, 0x7FFFFFF)));
        ::GlobalUnlock(hData);
        PasteFromClipboardText(strText);
      }
    }
    ::CloseClipboard();
    return TRUE;
  }
  BOOL OnUndo() {
    if (!IsMaskActive()) return PassOn(EM_UNDO);
    Undo();
    return TRUE;
  }
  // The clipboard is open already.
  BOOL CopyToClipboard(const CString& strText) {
    // One extra WCHAR holds the terminating zero: 3 characters take 8 bytes.
    const SIZE_T nBytes = (static_cast<SIZE_T>(strText.GetLength()) + 1) * sizeof(WCHAR);
    HGLOBAL hMem = ::GlobalAlloc(GMEM_MOVEABLE, nBytes);
    if (!hMem) return FALSE;
    WCHAR* p = static_cast<WCHAR*>(::GlobalLock(hMem));
    if (!p) {
      ::GlobalFree(hMem);
      return FALSE;
    }
    memcpy(p, static_cast<LPCWSTR>(strText), nBytes);
    ::GlobalUnlock(hMem);
    // On success the system owns the block and it must not be freed here; a refused block still
    // belongs to this method.
    if (!::SetClipboardData(CF_UNICODETEXT, hMem)) {
      ::GlobalFree(hMem);
      return FALSE;
    }
    return TRUE;
  }

  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    // The edit commands work without a mask too: the handlers then pass the matching message to
    // the box.
    switch (LOWORD(wParam)) {
      case ZEL_ID_EDIT_CLEAR: OnClear(); return TRUE;
      case ZEL_ID_EDIT_COPY: OnCopy(); return TRUE;
      case ZEL_ID_EDIT_CUT: OnCut(); return TRUE;
      case ZEL_ID_EDIT_PASTE: OnPaste(); return TRUE;
      case ZEL_ID_EDIT_UNDO: OnUndo(); return TRUE;
      // An end of -1 selects to the end of the text. With the template "(__) __" the selection
      // starts at 1, leaving out the bracket.
      case ZEL_ID_EDIT_SELECT_ALL:
        ::SendMessageW(this->m_hWnd, EM_SETSEL, IsMaskActive() ? FirstInputPos() : 0, -1);
        ::SendMessageW(this->m_hWnd, EM_SCROLLCARET, 0, 0);
        return TRUE;
      default: return TBase::OnCommand(wParam, lParam);
    }
  }

  BOOL PreTranslateMessage(MSG* pMsg) override {
    if (pMsg && pMsg->message == WM_KEYDOWN && IsMaskActive()) {
      // Returning TRUE keeps the key-down from being translated and dispatched, so no WM_CHAR
      // follows to type the sign a second time.
      if (::GetKeyState(VK_SUBTRACT) < 0) {
        MaskOnChar(L'-', 1, 0);
        return TRUE;
      }
      if (::GetKeyState(VK_ADD) < 0) {
        MaskOnChar(L'+', 1, 0);
        return TRUE;
      }
      if (::GetKeyState(VK_CONTROL) < 0) {
        switch (pMsg->wParam) {
          case 'C': OnCopy(); return TRUE;
          case 'V': OnPaste(); return TRUE;
          case 'X': OnCut(); return TRUE;
          case 'Z': OnUndo(); return TRUE;
          default: break;
        }
      }
    }
    return TBase::PreTranslateMessage(pMsg);
  }

 protected:
  // OnPaste commits its own text, so KeyDown has nothing left to commit after this hook.
  void DoCopy() override { OnCopy(); }
  void DoPaste() override { OnPaste(); }

 private:
  // DefWindowProc is called directly, because sending the message to the window would bring it
  // back to the record's own handlers. FALSE tells the caller that the mask did nothing.
  BOOL PassOn(UINT message) {
    if (this->m_hWnd) this->DefWindowProc(message, 0, 0);
    return FALSE;
  }
};
