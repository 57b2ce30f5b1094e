// The manager's toolbars as check items after a placeholder: executing one
// shows or hides its toolbar.
#pragma once

#include "xtp/commandbars/XTPControl.h"

class CXTPControlToolbars : public CXTPControlButton {
  DECLARE_SERIAL(CXTPControlToolbars)

 public:
  // One item of the list: its tag is the toolbar's index in the manager.
  class CXTPControlToolbar : public CXTPControlButton {
   public:
    void OnExecute() override;
  };

  void OnBeforeLayout(int nLayoutMode) override;
  BOOL CanDropOnBar(CXTPCommandBar* pBar, CPoint pt, int& dropEffect) override;

  // Inserts an item per toolbar that lists itself in context menus and can
  // be closed, at nIndex of pBar's controls; with bAddCustomize the
  // customize button follows when the site offers customization.
  static void AddToolbarItems(CXTPCommandBar* pBar, int nIndex, int nId, BOOL bAddCustomize,
                              BOOL bBeginGroup);
};
