// The Editor's popups over its text: a child window that never takes the
// focus or activation, paints through Draw and slides to new positions
// (300 ms in 50 ms steps) when the system animates tooltips and combo
// boxes. CAutoList is the function list: a list view filling the popup.
#pragma once

#include <windows.h>

#include "mfc/Win.h"

class CEditorPopup : public CWnd {
 public:
  CEditorPopup() = default;
  ~CEditorPopup() override;

  // Creates the popup hidden, as a child of hWndOwner at (0,0,0,0); sliding
  // is allowed only when both system animations are on.
  BOOL Create(HWND hWndOwner);
  // Moves the top-left corner to (x, y) in the parent's client coordinates;
  // dropped while a slide runs.
  void MoveTo(int x, int y);

  // Paints the popup; nothing here.
  virtual void Draw(CDC* pDC, const CRect& rcClient, const CRect& rcPaint);

  BYTE m_bVisible = FALSE;
  BYTE m_bAnimate = FALSE;
  BYTE m_bSliding = FALSE;
  HWND m_hWndOwner = nullptr;
  DWORD m_dwSlideStart = 0;
  POINT m_ptFrom = {0, 0};
  POINT m_ptTo = {0, 0};

  static constexpr UINT_PTR kSlideTimer = 1;
  static constexpr DWORD kSlideMilliseconds = 300;

 protected:
  afx_msg void OnPaint();
  afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
  afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
  afx_msg void OnTimer(UINT_PTR nIDEvent);

  DECLARE_MESSAGE_MAP()
};

class CAutoList : public CEditorPopup {
 public:
  CAutoList();
  ~CAutoList() override;

  static constexpr UINT kListId = 5101;

  CFont m_font;
  CListCtrl m_list;

 protected:
  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnSize(UINT nType, int cx, int cy);

  DECLARE_MESSAGE_MAP()
};
