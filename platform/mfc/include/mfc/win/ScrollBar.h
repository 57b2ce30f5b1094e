// CScrollBar: a scroll bar control (SB_CTL) under the framework's names.
#pragma once

#include <windows.h>

#include "mfc/win/Wnd.h"

class CScrollBar : public CWnd {
  DECLARE_DYNAMIC(CScrollBar)
 public:
  CScrollBar() = default;
  ~CScrollBar() override;

  // A "SCROLLBAR" child window; SBS_HORZ or SBS_VERT is in dwStyle.
  virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

  // nMask of SIF_* says what is read; the cbSize and fMask are filled in.
  BOOL GetScrollInfo(LPSCROLLINFO lpScrollInfo, UINT nMask = SIF_ALL);
  // The system keeps the position within the range and page.
  BOOL SetScrollInfo(LPSCROLLINFO lpScrollInfo, BOOL bRedraw = TRUE);
  int GetScrollPos() const;
  // Answers the previous position.
  int SetScrollPos(int nPos, BOOL bRedraw = TRUE);
  // The largest position: nMax - max(nPage - 1, 0).
  int GetScrollLimit();
  // Shows or hides the control itself.
  void ShowScrollBar(BOOL bShow = TRUE);
};
