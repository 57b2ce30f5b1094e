// One in-place edit window of the EditTable, laid over the cell being
// edited. It keeps the text keys, hands the navigation and command keys to
// the grid (its parent) as posted messages, works a bound drop-down list
// while the user types, and paints itself in the cell's colours with a
// frame and a size grip when it holds several lines. User-interface thread
// only.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"

class CComboPopup;

// The grid's message for a right-button press in an edit window whose
// context menu is off: wParam WM_RBUTTONDOWN, lParam the point in the grid's
// client coordinates (x low word, y high word).
constexpr UINT kEditRightButton = WM_USER + 13;

class CETEdit : public CEdit {
 public:
  CETEdit();
  ~CETEdit() override;

  BOOL IsMultiLine() const { return m_hWnd && (GetStyle() & ES_MULTILINE) != 0; }
  // The rules of a bound list after a change of the text from strOld by the
  // key or character nKey.
  void ApplyTypingRules(const CString& strOld, UINT nKey);
  // The wheel and the focus window's private queries go to the grid, with
  // its answer.
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  BYTE m_bOptionCell = 0;
  BYTE m_bEndOnEmptyLine = 0;
  BYTE m_bContextMenu = 1;
  int m_nMinWidth = 0;
  int m_nMinHeight = 0;
  COLORREF m_clrBack = 0;
  COLORREF m_clrText = 0;
  COLORREF m_clrFrame = 0;
  CBrush m_brBack;
  CComboPopup* m_pComboPopup = nullptr;
  CString m_strPrevText;
  HWND m_hWndForm = nullptr;

 protected:
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnSetFocus(CWnd* pOldWnd);
  afx_msg void OnKillFocus(CWnd* pNewWnd);
  afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
  afx_msg HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
  afx_msg void OnNcPaint();
  afx_msg LRESULT OnPrint(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnNcHitTest(CPoint point);
  afx_msg void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
  DECLARE_MESSAGE_MAP()

 private:
  HWND Grid() const { return ::GetParent(m_hWnd); }
  // The grid itself or one of its children.
  bool IsInGrid(HWND hWnd) const;
  void Post(UINT message, WPARAM wParam, LPARAM lParam) const;
  // The list's choice moved by a key: the edit shows its value, selected.
  void MoveListSelection(UINT nChar, UINT nFlags);
  // The margins' fill and the frame, onto a DC whose origin is the window's
  // corner.
  void DrawFrame(HDC hdc) const;
};
