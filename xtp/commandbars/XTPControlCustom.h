// A command-bar control that hosts any child window of the application: it
// reserves the window's room in the bar, re-parents and moves the window
// onto itself, shows and hides it with itself, forwards its mouse moves to
// the bar for hover tracking and draws as a button where the window hides.
#pragma once

#include <windows.h>

#include "xtp/commandbars/XTPControl.h"
#include "xtp/common/XTPHookManager.h"

class CXTPPropExchange;

// What happens to the window in vertical bars.
enum XTPControlCustomVerticalOptions {
  xtpVerticalHide = 0,        // the control hides
  xtpVerticalShow = 1,        // no change
  xtpVerticalButton = 2,      // the window hides; the control shows as a button
};

class CXTPControlCustom : public CXTPControlButton, public CXTPHookManagerHookAble {
  DECLARE_SERIAL(CXTPControlCustom)

 public:
  CXTPControlCustom();
  ~CXTPControlCustom() override;

  // A new control hosting the window; its id is the window's dialog id.
  static CXTPControlCustom* CreateForWindow(HWND hWnd);
  static CXTPControlCustom* CreateForWindow(CWnd* pWnd) {
    return CreateForWindow(pWnd ? pWnd->GetSafeHwnd() : nullptr);
  }

  // Hooks the window (none for no window) and takes its size.
  void SetControl(HWND hWnd);
  HWND GetControl() const { return m_hwndControl; }
  void SetBorders(int cxLeft, int cyTop, int cxRight, int cyBottom) {
    m_rcBorders.SetRect(cxLeft, cyTop, cxRight, cyBottom);
  }
  CRect GetBorders() const { return m_rcBorders; }
  void SetVerticalPositionOption(int nOption) { m_verticalOptions = nOption; }
  int GetVerticalPositionOption() const { return m_verticalOptions; }
  CSize GetControlSize() const { return m_szControl; }

  // --- Overrides of the control -------------------------------------------------
  void OnEnabledChanged() override;
  void SetRect(CRect rcControl) override;
  void SetHideFlags(DWORD dwFlags) override;
  CSize GetSize(CDC* pDC) override;
  void Draw(CDC* pDC) override;
  void OnBeforeLayout(int nLayoutMode) override;
  void DoPropExchange(CXTPPropExchange* pPX) override;
  void Copy(CXTPControl* pControl, BOOL bRecursive = FALSE) override;
  void OnClick(BOOL bKeyboard = FALSE, CPoint pt = CPoint(0, 0)) override;
  BOOL CanDropOnBar(CXTPCommandBar* pBar, CPoint pt, int& dropEffect) override;
  void OnRemoved() override;
  void OnActionPropertyChanged(int nProperty) override;
  CXTPControl* Clone(BOOL bRecursive = FALSE) override;

  int OnHookMessage(HWND hWnd, UINT nMessage, WPARAM& wParam, LPARAM& lParam, LRESULT& lResult) override;

  // --- Fields, in order -----------------------------------------------------------
  HWND m_hwndControl = nullptr;  // not owned: the control never destroys it
  CRect m_rcBorders{0, 0, 0, 0};
  BOOL m_bControlVisible = TRUE;
  CSize m_szControl{0, 0};
  int m_verticalOptions = xtpVerticalHide;
  int m_nControlID = 0;

 private:
  void ShowHideWindow();
  // The window with the dialog id among the site's and the toolbars' children.
  HWND FindWindowById(int nId) const;
};
