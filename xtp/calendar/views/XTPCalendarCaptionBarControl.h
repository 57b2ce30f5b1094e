// The caption bar window above a calendar window: a one-pixel frame at the
// top, buffered painting, and its painting, sizing and input handed to its
// theme.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"

class CXTPCalendarCaptionBarTheme;

class CXTPCalendarCaptionBarControl : public CWnd {
  DECLARE_DYNAMIC(CXTPCalendarCaptionBarControl)
 public:
  CXTPCalendarCaptionBarControl();
  ~CXTPCalendarCaptionBarControl() override;

  virtual CRect CalcMinRect(BOOL bCompact = FALSE);
  using CWnd::Create;
  virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
  virtual void AdjustLayout(CDC* pDC = nullptr, const CRect* prc = nullptr);
  virtual void SetBorders(int nLeft, int nTop, int nRight, int nBottom);
  virtual void UpdateFrame();
  void SetOneRowLayout(BOOL bOneRow);
  // The print view installs what lays out a print view parent again after
  // the bar's layout changed; it does nothing for other parents.
  using ParentLayoutHandler = void (*)(CWnd* pParent);
  static void SetParentLayoutHandler(ParentLayoutHandler pfn);

  CXTPCalendarCaptionBarTheme* GetTheme() const { return m_pTheme; }

  static const wchar_t kClassName[];

  // The Calendar control and the print view call the theme through it.
  CXTPCalendarCaptionBarTheme* m_pTheme;

 protected:
  afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
  afx_msg void OnNcPaint();
  afx_msg void OnPaint();
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnTimer(UINT_PTR nIDEvent);
  afx_msg void OnKillFocus(CWnd* pNewWnd);
  afx_msg void OnDestroy();
  afx_msg void OnEnable(BOOL bEnable);
  afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnPrint(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

  CRect m_rcBorders;

 private:
  static ParentLayoutHandler s_pfnParentLayout;
};
