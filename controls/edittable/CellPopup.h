// The small top-most window that shows the whole text of a cell whose text
// does not fit. The grid paints the cell's content into it; a key or a click
// hides it and reaches the grid. When it shows is the tooltips' business.
#pragma once

#include <windows.h>

#include "controls/edittable/CellPosition.h"
#include "mfc/Core.h"
#include "mfc/Win.h"

class CCell;
class CAppearance;
class CCellType;

class CCellPopup : public CWnd {
 public:
  CCellPopup() = default;
  ~CCellPopup() override;

  // A window made before is destroyed first.
  BOOL Create(CWnd* pOwner);
  // Nothing without a text or a window.
  void Show(LPCTSTR lpszText, const CRect& rect, const CCellPosition& pos, CCell* pCell,
            CAppearance* pAppearance, CCellType* pType);
  BOOL IsVisible() const { return GetSafeHwnd() && IsWindowVisible(); }
  void Hide();

  const CString& GetText() const { return m_strText; }
  const CCellPosition& GetPosition() const { return m_pos; }

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  afx_msg void OnPaint();
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnMouseLeave();
  afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
  DECLARE_MESSAGE_MAP()

 private:
  HWND Owner() const { return m_pOwner ? m_pOwner->GetSafeHwnd() : nullptr; }

  CString m_strText;
  BOOL m_bTracking = FALSE;
  CWnd* m_pOwner = nullptr;
  CCell* m_pCell = nullptr;
  CAppearance* m_pAppearance = nullptr;
  CCellType* m_pType = nullptr;
  CCellPosition m_pos{-1, -1};
};
