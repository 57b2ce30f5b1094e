// A window whose scroll bars are owner-drawn scroll-bar children in place
// of its own: they follow WS_HSCROLL and WS_VSCROLL, and a size box fills
// the corner while both are shown.
#ifndef ZEL_XTP_COMMON_XTPSCROLLBARCONTAINER_H
#define ZEL_XTP_COMMON_XTPSCROLLBARCONTAINER_H

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "xtp/common/XTPScrollBarCtrl.h"
#include "xtp/common/XTPScrollBarPaintManager.h"

template <class TBase = CWnd>
class CXTPScrollBarContainer : public TBase {
 public:
  CXTPScrollBarContainer() : m_bInitialized(FALSE), m_pOwner(this), m_nScrollBarStyle(1) {}

  ~CXTPScrollBarContainer() override {
    POSITION pos = m_lstExtraBars.GetHeadPosition();
    while (pos) DeleteBar(m_lstExtraBars.GetNext(pos));
    m_lstExtraBars.RemoveAll();
    DeleteEntry(m_sizeBox);
    DeleteEntry(m_hScroll);
    DeleteEntry(m_vScroll);
  }

  CScrollBar* GetScrollBarCtrl(int nBar) const override {
    if (nBar == SB_HORZ) return IsBarWindow(m_hScroll.pBar) ? m_hScroll.pBar : nullptr;
    if (nBar == SB_VERT) return IsBarWindow(m_vScroll.pBar) ? m_vScroll.pBar : nullptr;
    return nullptr;
  }

  void SetScrollBarStyle(int nStyle) {
    m_nScrollBarStyle = nStyle;
    CXTPScrollBarCtrl* bars[] = {m_vScroll.pBar, m_hScroll.pBar, m_sizeBox.pBar};
    for (CXTPScrollBarCtrl* pBar : bars)
      if (IsBarWindow(pBar)) pBar->SetScrollBarStyle(nStyle);
    POSITION pos = m_lstExtraBars.GetHeadPosition();
    while (pos) {
      CXTPScrollBarCtrl* pBar = m_lstExtraBars.GetNext(pos);
      if (IsBarWindow(pBar)) pBar->SetScrollBarStyle(nStyle);
    }
  }
  int GetScrollBarStyle() const { return m_nScrollBarStyle; }

  void RefreshMetrics() {
    CXTPScrollBarCtrl* bars[] = {m_hScroll.pBar, m_vScroll.pBar, m_sizeBox.pBar};
    for (CXTPScrollBarCtrl* pBar : bars)
      if (IsBarWindow(pBar)) pBar->GetScrollBarPaintManager()->RefreshMetrics();
    POSITION pos = m_lstExtraBars.GetHeadPosition();
    while (pos) {
      CXTPScrollBarCtrl* pBar = m_lstExtraBars.GetNext(pos);
      if (IsBarWindow(pBar)) pBar->GetScrollBarPaintManager()->RefreshMetrics();
    }
  }

  // Shows or hides the own bar of SB_HORZ or SB_VERT, and the system's in
  // step with it, so that the style and the non-client space follow.
  void ShowScrollBar(UINT nBar, BOOL bShow = TRUE) {
    if (!m_bInitialized || (nBar != SB_HORZ && nBar != SB_VERT)) return;
    ::ShowScrollBar(this->m_hWnd, static_cast<int>(nBar), bShow);
    BarEntry& entry = nBar == SB_HORZ ? m_hScroll : m_vScroll;
    if (bShow)
      CreateEntry(entry, nBar == SB_HORZ ? SBS_HORZ : SBS_VERT);
    else
      DeleteEntry(entry);
    if (IsBarWindow(m_hScroll.pBar) && IsBarWindow(m_vScroll.pBar))
      CreateEntry(m_sizeBox, SBS_SIZEGRIP);
    else
      DeleteEntry(m_sizeBox);
    ::SetWindowPos(this->m_hWnd, nullptr, 0, 0, 0, 0,
                   SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    RepositionScrollBars();
  }

 protected:
  struct BarEntry {
    CXTPScrollBarCtrl* pBar = nullptr;
    BOOL bVisible = FALSE;
  };

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    const LRESULT lResult = TBase::WindowProc(message, wParam, lParam);
    switch (message) {
      case WM_CREATE:
        if (lResult != -1) {
          m_bInitialized = TRUE;
          const DWORD dwStyle = this->GetStyle();
          if (dwStyle & WS_HSCROLL) ShowScrollBar(SB_HORZ, TRUE);
          if (dwStyle & WS_VSCROLL) ShowScrollBar(SB_VERT, TRUE);
        }
        break;
      case WM_WINDOWPOSCHANGING:
      case WM_WINDOWPOSCHANGED:
        RepositionScrollBars();
        break;
      case WM_STYLECHANGED:
        if (wParam == static_cast<WPARAM>(GWL_STYLE) && m_bInitialized) {
          const STYLESTRUCT* ps = reinterpret_cast<const STYLESTRUCT*>(lParam);
          const DWORD bits = WS_HSCROLL | WS_VSCROLL;
          if ((ps->styleOld ^ ps->styleNew) & bits) {
            ShowScrollBar(SB_HORZ, (ps->styleNew & WS_HSCROLL) != 0);
            ShowScrollBar(SB_VERT, (ps->styleNew & WS_VSCROLL) != 0);
          }
        }
        break;
      case WM_NCCALCSIZE: {
        // The client area takes back the space the system keeps for its bars.
        RECT* prc = wParam ? &reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0]
                           : reinterpret_cast<RECT*>(lParam);
        if (IsBarWindow(m_vScroll.pBar)) prc->right += ::GetSystemMetrics(SM_CXVSCROLL);
        if (IsBarWindow(m_hScroll.pBar)) prc->bottom += ::GetSystemMetrics(SM_CYHSCROLL);
        break;
      }
    }
    return lResult;
  }

  void RepositionScrollBars() {
    if (!::IsWindow(this->m_hWnd)) return;
    RECT rc;
    ::GetClientRect(this->m_hWnd, &rc);
    const int W = rc.right, H = rc.bottom;
    const int h = ::GetSystemMetrics(SM_CYHSCROLL), v = ::GetSystemMetrics(SM_CXVSCROLL);
    PlaceEntry(m_hScroll, 0, H - h, W - (m_vScroll.bVisible ? v : 0), h, m_hScroll.bVisible);
    PlaceEntry(m_vScroll, W - v, 0, v, H - (m_hScroll.bVisible ? h : 0), m_vScroll.bVisible);
    PlaceEntry(m_sizeBox, W - v, H - h, v, h,
               m_sizeBox.bVisible && m_hScroll.bVisible && m_vScroll.bVisible);
  }

  static BOOL IsBarWindow(const CXTPScrollBarCtrl* pBar) {
    return pBar && pBar->m_hWnd && ::IsWindow(pBar->m_hWnd);
  }

  static void DeleteBar(CXTPScrollBarCtrl* pBar) {
    if (!pBar) return;
    if (IsBarWindow(pBar)) pBar->DestroyWindow();
    delete pBar;
  }

  static void DeleteEntry(BarEntry& entry) {
    DeleteBar(entry.pBar);
    entry.pBar = nullptr;
    entry.bVisible = FALSE;
  }

  void CreateEntry(BarEntry& entry, DWORD dwBarStyle) {
    if (entry.pBar) return;
    CXTPScrollBarCtrl* pBar = new CXTPScrollBarCtrl;
    const RECT rcEmpty = {0, 0, 0, 0};
    if (!pBar->Create(dwBarStyle | WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, rcEmpty, m_pOwner, 0)) {
      delete pBar;
      return;
    }
    entry.pBar = pBar;
    pBar->SetScrollBarStyle(m_nScrollBarStyle);
    entry.bVisible = TRUE;
  }

  static void PlaceEntry(const BarEntry& entry, int x, int y, int cx, int cy, BOOL bShow) {
    if (!IsBarWindow(entry.pBar)) return;
    ::SetWindowPos(entry.pBar->m_hWnd, HWND_TOP, x, y, cx < 0 ? 0 : cx, cy < 0 ? 0 : cy,
                   SWP_NOACTIVATE | (bShow ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
  }

  BOOL m_bInitialized;
  BarEntry m_hScroll;
  BarEntry m_vScroll;
  BarEntry m_sizeBox;
  CWnd* m_pOwner;
  int m_nScrollBarStyle;
  // Further bars of a derived window that style and metric changes reach.
  CList<CXTPScrollBarCtrl*, CXTPScrollBarCtrl*> m_lstExtraBars;
};

#endif
