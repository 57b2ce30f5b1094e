/*
 * Replaces the colours of the Office 2003 theme with fixed ones that do not depend on the Windows
 * scheme; the drawing itself is inherited.
 */
#include "xtp/taskpanel/XTPPopupThemeOffice2013.h"

void CXTPPopupThemeOffice2013::RefreshMetrics() {
  CXTPPopupThemeOffice2003::RefreshMetrics();
  for (CXTPPaintManagerColorGradient* p : {&m_clrBackground, &m_clrFrame, &m_clrGripper,
                                           &m_clrButtonSelectedBorder, &m_clrButtonPressedBorder})
    p->SetDefaultValue();
  m_clrGripper.SetStandardValue(RGB(170, 169, 187), RGB(122, 117, 147));
  m_clrFrame.SetStandardValue(RGB(167, 171, 176), RGB(167, 171, 176));
  m_clrBackground.SetStandardValue(RGB(232, 235, 241), RGB(179, 186, 196));
  m_clrText = RGB(68, 68, 68);
  m_clrButtonSelectedBorder.SetStandardValue(RGB(146, 192, 224), RGB(146, 192, 224));
  m_clrButtonSelected = RGB(205, 230, 247);
  m_clrButtonPressedBorder.SetStandardValue(RGB(42, 141, 212), RGB(42, 141, 212));
  m_clrButtonPressed = RGB(146, 192, 224);
  // DrawButton grows the item's rectangle by this on each side: an item from 10 to 60 gets a
  // button from 8 to 62.
  m_nButtonOutset = 2;
}
