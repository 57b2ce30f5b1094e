// The two kinds of items of the backstage menu: a command that closes the
// view and runs its id, and a tab that shows a page window beside the menu.
#pragma once

#include "xtp/commandbars/XTPControl.h"

class CXTPRibbonBackstageCommand : public CXTPControl {
  DECLARE_DYNCREATE(CXTPRibbonBackstageCommand)

 public:
  CXTPRibbonBackstageCommand();
  CXTPControl* Clone(BOOL bRecursive = FALSE) override;
};

class CXTPRibbonBackstageTab : public CXTPControl {
  DECLARE_DYNCREATE(CXTPRibbonBackstageTab)

 public:
  CXTPRibbonBackstageTab() = default;
  // A copy has no page window and no minimum size.
  CXTPControl* Clone(BOOL bRecursive = FALSE) override;

  HWND GetControlPaneWindow() const { return m_hwndControl; }
  void SetControlPaneWindow(HWND hWnd) { m_hwndControl = hWnd; }

  HWND m_hwndControl = nullptr;  // the page window; not owned
  int m_nMinPageWidth = 0;
  int m_nMinPageHeight = 0;
};
