// Bar layout: every bar of a parent takes its strip through WM_SIZEPARENT,
// the left-over pane gets the rest, and all windows move in one batch.
#include "mfc/win/BarLayout.h"

#include "mfc/win/Wnd.h"

void AfxRepositionWindow(AFX_SIZEPARENTPARAMS* lpLayout, HWND hWnd, LPCRECT lpRect) {
  HWND hWndParent = ::GetParent(hWnd);
  RECT rcOld;
  ::GetWindowRect(hWnd, &rcOld);
  ::MapWindowPoints(nullptr, hWndParent, reinterpret_cast<LPPOINT>(&rcOld), 2);
  // Unchanged windows stay out of the batch: moving them would repaint them.
  if (::EqualRect(&rcOld, lpRect)) return;
  const int cx = lpRect->right - lpRect->left;
  const int cy = lpRect->bottom - lpRect->top;
  const UINT uFlags = SWP_NOACTIVATE | SWP_NOZORDER;
  if (lpLayout != nullptr && lpLayout->hDWP != nullptr)
    lpLayout->hDWP =
        ::DeferWindowPos(lpLayout->hDWP, hWnd, nullptr, lpRect->left, lpRect->top, cx, cy, uFlags);
  else
    ::SetWindowPos(hWnd, nullptr, lpRect->left, lpRect->top, cx, cy, uFlags);
}

void CWnd::RepositionBars(UINT nIDFirst, UINT nIDLast, UINT nIDLeftOver, UINT nFlags,
                          LPRECT lpRectParam, LPCRECT lpRectClient, BOOL bStretch) {
  AFX_SIZEPARENTPARAMS layout = {};
  layout.bStretch = bStretch;
  if (lpRectClient != nullptr)
    layout.rect = *lpRectClient;
  else
    ::GetClientRect(m_hWnd, &layout.rect);
  if (nFlags != reposQuery) layout.hDWP = ::BeginDeferWindowPos(8);

  HWND hWndLeftOver = nullptr;
  for (HWND hWndChild = ::GetTopWindow(m_hWnd); hWndChild != nullptr;
       hWndChild = ::GetNextWindow(hWndChild, GW_HWNDNEXT)) {
    const UINT nIDC = static_cast<UINT>(static_cast<WORD>(::GetDlgCtrlID(hWndChild)));
    if (nIDC == nIDLeftOver)
      hWndLeftOver = hWndChild;
    else if (nIDC >= nIDFirst && nIDC <= nIDLast)
      ::SendMessageW(hWndChild, WM_SIZEPARENT, 0, reinterpret_cast<LPARAM>(&layout));
  }

  if (nFlags == reposQuery) {
    if (lpRectParam != nullptr) {
      if (bStretch)
        *lpRectParam = layout.rect;
      else
        ::SetRect(lpRectParam, 0, 0, layout.sizeTotal.cx, layout.sizeTotal.cy);
    }
    return;
  }

  if (nIDLeftOver != 0 && hWndLeftOver != nullptr) {
    if (nFlags == reposExtra && lpRectParam != nullptr) {
      layout.rect.left += lpRectParam->left;
      layout.rect.top += lpRectParam->top;
      layout.rect.right -= lpRectParam->right;
      layout.rect.bottom -= lpRectParam->bottom;
    }
    // The pane's own border lies outside the room it gets.
    CWnd* pLeftOver = CWnd::FromHandle(hWndLeftOver);
    pLeftOver->CalcWindowRect(&layout.rect);
    AfxRepositionWindow(&layout, hWndLeftOver, &layout.rect);
  }

  // A bar may have ended the batch (a failed DeferWindowPos frees it).
  if (layout.hDWP != nullptr) ::EndDeferWindowPos(layout.hDWP);
}
