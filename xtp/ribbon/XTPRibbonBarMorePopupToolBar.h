// The popup that shows the ribbon bar's controls that did not fit: a popup
// toolbar with borders of 3 whose sizes and background come from the
// ribbon.
#pragma once

#include "xtp/commandbars/XTPPopupBar.h"

class CXTPRibbonBar;

class CXTPRibbonBarMorePopupToolBar : public CXTPPopupToolBar {
 public:
  explicit CXTPRibbonBarMorePopupToolBar(CXTPRibbonBar* pRibbonBar);

  CSize GetIconSize(BOOL bLarge = TRUE) const override;
  CSize GetButtonSize() const override;
  void DrawCommandBar(CDC* pDC, CRect rcClipBox) override;
  // The ribbon painter fills the background.
  void FillCommandBar(CDC* pDC) override;

  CXTPRibbonBar* m_pRibbonBar;  // not owned
};
