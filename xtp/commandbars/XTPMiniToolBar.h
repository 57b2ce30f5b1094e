// A small floating toolbar shown near the pointer: it fades with the
// pointer's distance and closes when the user moves away, types or clicks
// elsewhere; it can be shown with a context menu above or below it. It runs
// its own message loop while it is shown.
#pragma once

#include "xtp/commandbars/XTPPopupBar.h"

class CXTPMiniToolBar : public CXTPPopupToolBar {
  DECLARE_SERIAL(CXTPMiniToolBar)

 public:
  typedef BOOL(WINAPI* PFNSETLAYEREDWINDOWATTRIBUTES)(HWND, COLORREF, BYTE, DWORD);
  typedef BOOL(WINAPI* PFNUPDATELAYEREDWINDOW)(HWND, HDC, POINT*, SIZE*, HDC, POINT*, COLORREF,
                                               BLENDFUNCTION*, DWORD);

  CXTPMiniToolBar();

  // Shows the bar with its bottom edge at the point and runs its loop until
  // it closes; FALSE when it cannot be shown.
  BOOL TrackMiniBar(UINT nFlags, int x, int y);
  // Shows the bar with a context popup below (or above) it at the point and
  // runs until either closes. With TPM_RETURNCMD the chosen command (0 for
  // none), else TRUE; FALSE when a window cannot be made or the popup
  // cannot be shown.
  int TrackPopupMenu(CXTPPopupBar* pPopup, UINT nFlags, int x, int y);
  // The cursor is over the bar or over a popup opened from it.
  BOOL IsCursorInside() const;
  // Opacity from the cursor's distance; too far away ends the bar's life.
  void UpdateOpacity();

  // The bar is placed and shown as a popup but does not keep tracking:
  // leaving tracking keeps its window.
  BOOL SetTrackingMode(int bMode, BOOL bSelectFirst = TRUE, BOOL bKeyboard = FALSE) override;
  BOOL Create() override;
  // The toolbar layout, at least as wide as the context popup beside it.
  CSize CalcDynamicLayout(int nLength, DWORD dwMode) override;
  int OnHookMessage(HWND hWnd, UINT nMessage, WPARAM& wParam, LPARAM& lParam,
                    LRESULT& lResult) override;
  INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;
  // Nothing while a context popup is linked: the keys are the popup's.
  BOOL ProcessSpecialKey(int nCode) override;

  BOOL IsAlive() const { return m_bActive; }
  int GetOpacity() const { return m_nOpacity; }

  PFNSETLAYEREDWINDOWATTRIBUTES m_pfnSetLayeredWindowAttributes = nullptr;
  PFNUPDATELAYEREDWINDOW m_pfnUpdateLayeredWindow = nullptr;
  BOOL m_bOpaque = FALSE;  // was fully opaque once
  int m_nOpacity = 0;
  BOOL m_bActive = FALSE;  // alive
  CXTPPopupBar* m_pContextMenu = nullptr;  // not owned; linked while shown together
  // Typing into one of the bar's own edit windows does not close it.
  BOOL m_bKeepForEditControls = FALSE;
  int m_nMinWidth = 0;  // while shown with a wider context popup

 protected:
  // Applies the opacity to the bar and its shadows.
  void SetOpacity(int nOpacity);
  // Runs while the bar is alive.
  void PumpMessage();
  // Whether the message rules close the bar.
  void FilterMessage(const MSG& msg);
  BOOL IsOwnEditWindow(HWND hWnd) const;
  void EndLife();
  void DestroyMiniBar();
};
