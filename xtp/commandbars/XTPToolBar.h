// The toolbar the manager lists (the menu bar is one too). Here only what the
// manager's list needs: a bar with a visible flag; toolbars grow their
// windows, docking and layout in place.
#pragma once

#include "xtp/commandbars/XTPCommandBar.h"

class CXTPToolBar : public CXTPCommandBar {
  DECLARE_DYNCREATE(CXTPToolBar)

 public:
  CXTPToolBar();

  BOOL IsVisible() const override { return m_bVisible; }
  // Shows or hides the window and keeps the flag.
  void SetVisible(BOOL bVisible) override;

  BOOL m_bVisible = TRUE;
  BOOL m_bBuiltIn = TRUE;
  BOOL m_bTearOff = FALSE;
  BOOL m_bContextMenuPresent = TRUE;
};
