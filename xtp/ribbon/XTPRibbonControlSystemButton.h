// The ribbon's system button: a popup control, drawn as the application
// button in the caption (style 0) or as the File tab (any other style),
// and the popup bar it opens. The system menu's own layout, drawing and
// commands are not built yet: the button opens its popup bar as any popup
// control does.
#pragma once

#include "xtp/commandbars/XTPControlPopup.h"
#include "xtp/commandbars/XTPPopupBar.h"

class CXTPRibbonControlSystemButton : public CXTPControlPopup {
  DECLARE_SERIAL(CXTPRibbonControlSystemButton)

 public:
  CXTPRibbonControlSystemButton();
  void Draw(CDC* pDC) override;
  // Style 0 is the caption's round button, any other the File tab.
  BOOL IsTabStyle() const { return GetStyle() != xtpButtonAutomatic; }
};

class CXTPRibbonSystemPopupBar : public CXTPPopupBar {
  DECLARE_SERIAL(CXTPRibbonSystemPopupBar)
};
