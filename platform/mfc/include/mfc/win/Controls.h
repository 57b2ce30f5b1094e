// Wrappers of the system's static, button, edit and scroll bar controls. Each is the
// control's messages under the framework's names; owner-drawn statics and
// buttons get WM_DRAWITEM back from their parent (reflection) as DrawItem.
#pragma once

#include <windows.h>

#include "mfc/win/Wnd.h"

class CStatic : public CWnd {
  DECLARE_DYNAMIC(CStatic)
 public:
  CStatic() = default;
  ~CStatic() override;

  // A "STATIC" window (WS_CHILD and the SS_* style are the caller's).
  virtual BOOL Create(LPCTSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                      UINT nID = 0xffff);

  // SS_ICON, SS_BITMAP, SS_ENHMETAFILE: the image shown; the previous one is
  // answered (the caller still owns both).
  HICON SetIcon(HICON hIcon);
  HICON GetIcon() const;
  HBITMAP SetBitmap(HBITMAP hBitmap);
  HBITMAP GetBitmap() const;
  HCURSOR SetCursor(HCURSOR hCursor);
  HCURSOR GetCursor();
  HENHMETAFILE SetEnhMetaFile(HENHMETAFILE hMetaFile);
  HENHMETAFILE GetEnhMetaFile() const;

  // SS_OWNERDRAW: paints the control. The default paints nothing.
  virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};

class CButton : public CWnd {
  DECLARE_DYNAMIC(CButton)
 public:
  CButton() = default;
  ~CButton() override;

  // A "BUTTON" window; the BS_* type is in dwStyle.
  virtual BOOL Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                      UINT nID);

  // BST_UNCHECKED, BST_CHECKED, BST_INDETERMINATE.
  int GetCheck() const;
  void SetCheck(int nCheck);
  // BST_* check bits plus BST_PUSHED and BST_FOCUS.
  UINT GetState() const;
  // The pushed (highlighted) look.
  void SetState(BOOL bHighlight);
  // The low word of the window style (the BS_* type and options).
  UINT GetButtonStyle() const;
  void SetButtonStyle(UINT nStyle, BOOL bRedraw = TRUE);
  // BS_ICON / BS_BITMAP images; the previous one is answered.
  HICON SetIcon(HICON hIcon);
  HICON GetIcon() const;
  HBITMAP SetBitmap(HBITMAP hBitmap);
  HBITMAP GetBitmap() const;
  HCURSOR SetCursor(HCURSOR hCursor);
  HCURSOR GetCursor();
  // As if clicked: BN_CLICKED reaches the parent.
  void Click();

  // BS_OWNERDRAW: paints the button. The default paints nothing.
  virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};

class CEdit : public CWnd {
  DECLARE_DYNAMIC(CEdit)
 public:
  CEdit() = default;
  ~CEdit() override;

  // An "EDIT" window; the ES_* options are in dwStyle.
  virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

  // --- Selection (character positions; -1 as start removes it) ---
  DWORD GetSel() const;  // start in the low word, end in the high word
  void GetSel(int& nStartChar, int& nEndChar) const;
  // Scrolls the caret into view unless bNoScroll.
  void SetSel(DWORD dwSelection, BOOL bNoScroll = FALSE);
  void SetSel(int nStartChar, int nEndChar, BOOL bNoScroll = FALSE);
  void ReplaceSel(LPCTSTR lpszNewText, BOOL bCanUndo = FALSE);
  void Clear();
  void Copy();
  void Cut();
  void Paste();
  BOOL Undo();
  BOOL CanUndo() const;
  void EmptyUndoBuffer();

  // --- Limits and state ---
  // 0: the system's maximum.
  void LimitText(int nChars = 0);
  void SetLimitText(UINT nMax);
  UINT GetLimitText() const;
  BOOL SetReadOnly(BOOL bReadOnly = TRUE);
  BOOL GetModify() const;
  void SetModify(BOOL bModified = TRUE);
  void SetPasswordChar(TCHAR ch);
  TCHAR GetPasswordChar() const;
  void SetMargins(UINT nLeft, UINT nRight);
  DWORD GetMargins() const;
  void GetRect(LPRECT lpRect) const;
  void SetRect(LPCRECT lpRect);

  // --- Lines (multi-line controls; a single-line one has one line) ---
  int GetLineCount() const;
  int GetFirstVisibleLine() const;
  // The text of line nIndex (no terminator is added) and its length.
  int GetLine(int nIndex, LPTSTR lpszBuffer, int nMaxLength) const;
  int LineIndex(int nLine = -1) const;
  int LineFromChar(int nIndex = -1) const;
  int LineLength(int nLine = -1) const;
  void LineScroll(int nLines, int nChars = 0);
  // Character index in the low word, line in the high word.
  int CharFromPos(CPoint pt) const;
  CPoint PosFromChar(UINT nChar) const;
};

class CScrollBar : public CWnd {
  DECLARE_DYNAMIC(CScrollBar)
 public:
  CScrollBar() = default;
  ~CScrollBar() override;

  // A "SCROLLBAR" window (WS_CHILD and the SBS_* style are the caller's).
  virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

  // The bar's own range, page and position (SB_CTL).
  BOOL SetScrollInfo(LPSCROLLINFO lpScrollInfo, BOOL bRedraw = TRUE);
  BOOL GetScrollInfo(LPSCROLLINFO lpScrollInfo, UINT nMask = SIF_ALL);
};
