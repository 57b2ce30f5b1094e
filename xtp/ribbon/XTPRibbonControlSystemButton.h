// The ribbon's system button: a popup control, drawn as the application
// button in the caption (style 0) or as the File tab (any other style),
// and the menu it opens with its page, bottom buttons and list items.
#pragma once

#include "xtp/commandbars/XTPControlPopup.h"
#include "xtp/commandbars/XTPPopupBar.h"

class CXTPRibbonControlSystemButton : public CXTPControlPopup {
  DECLARE_SERIAL(CXTPRibbonControlSystemButton)

 public:
  CXTPRibbonControlSystemButton();
  // Upper case under the command bars' upper-case option.
  CString GetCaption() const override;
  // As the paint manager measures any control; at least 56 x 23 in the
  // caption look.
  CSize GetSize(CDC* pDC) override;
  void Draw(CDC* pDC) override;
  // Closes the popups; the round button of a top-level site closes the
  // site, any other executes.
  BOOL OnLButtonDblClk(CPoint point) override;
  CXTPControl* Clone(BOOL bRecursive = FALSE) override;
  // The system menu overlaps the lower part of the round button.
  void AdjustExcludeRect(CRect& rc, BOOL bVertical) override;

  // Style 0 is the caption's round button, any other the File tab.
  BOOL IsCaptionStyle() const { return GetStyle() != xtpButtonAutomatic; }
  BOOL IsTabStyle() const { return IsCaptionStyle(); }

  int m_nReserved = 0;
  BOOL m_bCloseOnDblClick = TRUE;
};
