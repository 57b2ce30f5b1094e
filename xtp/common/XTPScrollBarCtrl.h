// A scroll-bar window drawn by an exchangeable paint manager.
#ifndef ZEL_XTP_COMMON_XTPSCROLLBARCTRL_H
#define ZEL_XTP_COMMON_XTPSCROLLBARCTRL_H

#include <windows.h>

#include "mfc/Win.h"
#include "mfc/win/ScrollBar.h"
#include "xtp/common/XTPScrollBase.h"

class CXTPScrollBarCtrl : public CScrollBar, public CXTPScrollBase {
 public:
  CXTPScrollBarCtrl();
  ~CXTPScrollBarCtrl() override;

  using CScrollBar::GetScrollInfo;

  // Replaces the paint manager by the one of the style and sets the variant.
  void SetScrollBarStyle(int nStyle);
  CXTPScrollBarPaintManager* GetScrollBarPaintManager() const override { return m_pPaintManager; }

  CWnd* GetParentWindow() const override;
  BOOL IsScrollBarEnabled() const override;
  void GetScrollBarRect(RECT* pRect) const override;
  void GetScrollInfo(SCROLLINFO* pInfo) const override;
  void RedrawScrollBar() override;
  void DoScroll(int nCommand, int nPos) override;

 protected:
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  void PreSubclassWindow() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  void Initialize();
  void DrawScrollBar(HDC hDC);
  void SetHotPart(POINT pt);

  BOOL m_bPreSubclassInit;  // attached rather than created
  CXTPScrollBarPaintManager* m_pPaintManager;
};

#endif
