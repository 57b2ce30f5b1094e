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

  // What the themed frame asks of a ribbon bar among the toolbars: whether
  // its ribbon part is shown and the height of the caption it draws.
  virtual BOOL IsRibbonShown() const { return TRUE; }
  virtual int GetCaptionHeight() const { return 0; }

  BOOL m_bVisible = TRUE;
  BOOL m_bBuiltIn = TRUE;
  BOOL m_bTearOff = FALSE;
  BOOL m_bContextMenuPresent = TRUE;
};
