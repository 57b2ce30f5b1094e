// The EditTable's six in-place edit windows (single- and multi-line, each
// left, centred and right aligned) and the one shown over the cell being
// edited. Every operation on the active window but Show, MoveTo and
// FitToText does nothing (0, false, empty) unless it exists and is visible.
#pragma once

#include <windows.h>

#include "controls/edittable/ETEdit.h"

class CEditMgr {
 public:
  // Flag bits of Show.
  enum : UINT {
    kReadOnly = 0x1,
    kEndOnEmptyLine = 0x2,
    kUpperCase = 0x4,
    kLowerCase = 0x8,  // wins over kUpperCase
    kCaretAtEnd = 0x10,
    kOptionCell = 0x20,
    kModified = 0x40,
  };
  static constexpr int kWindowCount = 6;
  static constexpr UINT kFirstId = 6001;
  // Alignment 0 left, 1 centre, 2 right, plus 3 for a multi-line cell.
  static int WindowIndex(int nAlignment, BOOL bMultiline) {
    return nAlignment + (bMultiline ? 3 : 0);
  }

  CEditMgr() = default;
  virtual ~CEditMgr();
  CEditMgr(const CEditMgr&) = delete;
  CEditMgr& operator=(const CEditMgr&) = delete;

  // The six windows, hidden children of the parent; false when one could
  // not be made.
  BOOL Create(CWnd* pParent, HWND hWndContainer, HWND hWndForm);
  // Lays window nIndex over the rectangle (parent client coordinates, kept
  // inside the client area), shows it with the focus and binds the list.
  void Show(const CRect& rect, int nCellWidth, int nCellHeight, const CString& strText, int nIndex,
            COLORREF clrText, COLORREF clrBack, COLORREF clrFrame, HFONT hFont, UINT nFlags,
            int nLeftMargin, int nRightMargin, CComboPopup* pList);
  void MoveTo(const CRect& rect, int nCellWidth, int nCellHeight);
  // Grows a multi-line window to its text inside the parent's client area;
  // an empty text gives it back the cell's size.
  void FitToText();
  void Hide();

  BOOL IsEditVisible() const;
  void SetFont(HFONT hFont);
  CString GetText() const;
  void SetText(const CString& strText);
  BOOL IsEmpty() const;
  BOOL GetModify() const;
  void SetModify(BOOL bModified);
  void SelectAll();
  void ClearSelection();
  void SetSel(int nStart, int nEnd);
  int GetSelStart() const;
  int GetSelEnd() const;
  void SetFocus();
  UINT GetActiveId() const;
  void Copy();
  void Cut();
  void Paste();
  void Undo();

  int GetActiveIndex() const { return m_nActive; }
  BOOL IsMultiline() const { return m_bMultiline; }
  CComboPopup* GetComboPopup() const { return m_pComboPopup; }
  CETEdit& GetWindow(int nIndex) { return m_edits[nIndex]; }
  CETEdit& GetActive() { return m_edits[m_nActive]; }
  int GetCellWidth() const { return m_nCellWidth; }
  int GetCellHeight() const { return m_nCellHeight; }

 private:
  LRESULT SendActive(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

  BOOL m_bMultiline = FALSE;
  int m_nActive = 0;
  CComboPopup* m_pComboPopup = nullptr;
  CETEdit m_edits[kWindowCount];
  CWnd* m_pParent = nullptr;
  int m_nCellWidth = 0;
  int m_nCellHeight = 0;
};
