// The multi-column drop-down list shown under a cell or an edit field. It is
// never activated: its owner keeps the focus, forwards keys and typed text,
// and hears of a click on a row through kComboPopupSelect.
#pragma once

#include "server/combo/ComboData.h"
#include "core/graphics/ZELFont.h"
#include "mfc/Win.h"

// Sent to the owner on a button release over the list: wParam the current
// selection (-1 none), lParam its value-column text, valid during the call.
constexpr UINT kComboPopupSelect = WM_USER + 20;

class CComboPopup : public CWnd {
 public:
  CComboPopup();
  ~CComboPopup() override;

  // Creates the window once, with a new data object handed out.
  BOOL Create(HWND hOwner, LPCTSTR lpszDefinition, CComboData** ppData);
  CComboData* SetDefinition(LPCTSTR lpszDefinition);
  CString GetDefinition() const;
  bool IsSameDefinition(const CComboPopup& other) const;
  void SetData(CComboData* pData);
  CComboData* GetData() const { return m_pData; }

  void ShowAt(int x, int y, int nMinWidth, int nCellHeight, int* pSel, LPCTSTR lpszText, BOOL bShow,
              CComboData* pData, BOOL bForce);
  void ShowPopup(BOOL bShow, const CPoint* pTopLeft = nullptr);
  void HidePopup();
  void RestorePopup();
  void MovePopup(int nMinWidth, int x, int y);
  void RepositionPopup(int nMinWidth, int x, int y);
  void ClosePopup();
  BOOL IsPopupVisible() const;

  void SetCurSel(int nRow, BOOL bStore);
  int GetCurSel() const { return m_nCurSel; }
  void CommitSelection(BOOL bShow);
  int GetBoundSel() const;
  CString GetSelectedValue() const;
  CString GetSelectedText(int nRow) const;
  CString GetRowText(int nRow) const;
  int SelectValue(const CString& text);
  void AutoComplete(CString& completion, const CString& text, BOOL bShow);
  void FilterByText(const CString& text, BOOL bShow);
  void ResetFilter(BOOL bShow);

  void RecalcLayout();
  void FitDynamicColumns();
  void UpdateScrollBar();
  int GetVisibleRowCount() const;
  // The window's size for the current data, border included.
  CSize GetWindowSize() const;
  // Fits the rectangle to the work area; true when it was shortened.
  bool FitToWorkArea(CRect& rc, const CRect& work, int nMinWidth, int nCellHeight) const;

  // Settings of the definition, in its field order.
  bool m_bHasCaptions = false;
  CZELFont m_font;
  int* m_pSel = nullptr;
  HWND m_hOwner = nullptr;
  int m_nRowHeight = 14;
  int m_nCurSel = -1;
  int m_nHotRow = -1;
  int m_nTop = 0;
  BYTE m_bAutoComplete = 1;
  BYTE m_bCaseSensitive = 0;
  BYTE m_bAutoFilter = 1;
  BYTE m_bOwnerFlag7 = 0;
  BYTE m_bHiddenByHide = 0;
  BYTE m_bOwnerFlag9 = 1;
  BYTE m_bVisibleBeforeHide = 0;
  BYTE m_bHideWhenEmpty = 0;
  BYTE m_bOwnerFlag13 = 0;
  BYTE m_bDropDownWhenEmptyOnly = 0;
  BYTE m_bNoDropDownOnTyping = 0;
  BYTE m_bOwnerFlag16 = 0;
  BYTE m_bOwnerFlag17 = 0;
  BYTE m_bOwnerFlag22 = 0;
  BYTE m_bMatchAnywhere = 0;
  BYTE m_bOwnerFlag18 = 0;
  BYTE m_bOwnerFlag19 = 1;
  CComboData* m_pData = nullptr;
  CArray<CComboColumn*, CComboColumn*> m_columns;
  int m_nTotalWidth = 0;
  int m_nValueColumn = 0;
  int m_nMinRowsBelow = 3;
  int m_nMaxVisibleRows = 0;
  int m_nMinWidth = 0;
  int m_nCellHeight = 0;
  int m_nCellTop = 0;
  CZELArray<int> m_searchColumns;
  // Pixels between a column's edges and its text; an owner edit box
  // matches them to its own margins.
  int m_nTextInsetLeft = 1;
  int m_nTextInsetRight = 1;

 protected:
  afx_msg void OnNcPaint();
  afx_msg LRESULT OnNcHitTest(CPoint point);
  afx_msg void OnPaint();
  // The client area drawn into the given DC, as painting draws it.
  afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
  afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point) { OnLButtonDown(nFlags, point); }
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
  // A click leaves the owner active and focused: the list only reports.
  afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
  DECLARE_MESSAGE_MAP()

 private:
  int HeaderHeight() const { return m_bHasCaptions ? 16 : 0; }
  int CaptionWidth(CDC* pDC, const CComboColumn& col) const;
  void DeleteColumns();
  // Rows fully shown below the header, and the top position's limit.
  int PageRows() const;
  int ScrollLimit() const;
  void DrawHeader(CDC* pDC, const CRect& rc);
  void DrawClient(CDC* pDC);
  CRect WorkAreaAtCursor() const;
  // The selection when the window shows for a text.
  void SelectForText(LPCTSTR lpszText);
  void AfterTyping(int nRow, BOOL bShow);
  HCURSOR m_hArrow = nullptr;
};
