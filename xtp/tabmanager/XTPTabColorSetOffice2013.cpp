#include "xtp/tabmanager/XTPTabColorSetOffice2013.h"

void CXTPTabColorSetOffice2013::RefreshMetrics() {
  CXTPTabPaintManagerColorSet::RefreshMetrics();
  m_clrButtonNormal.SetCustomValue(RGB(255, 255, 255));
  m_clrButtonSelected.SetCustomValue(RGB(43, 87, 154));
  m_clrButtonHighlighted.SetCustomValue(RGB(213, 225, 242));
  m_clrButtonPressed.SetCustomValue(RGB(213, 225, 242));
  m_clrButtonText.SetCustomValue(RGB(0, 0, 0));
  m_clrHighlightText.SetCustomValue(RGB(0, 0, 0));
  m_clrSelectedText.SetCustomValue(RGB(255, 255, 255));
  m_clrFrameBorder.SetCustomValue(RGB(255, 255, 255));
  m_clrHeaderFace.SetStandardValue(RGB(255, 255, 255), RGB(255, 255, 255));
  m_clrHeaderFace.SetDefaultValue();
}

void CXTPTabColorSetOffice2013::FillNavigateButton(CDC*, CXTPTabManagerNavigateButton*, CRect&) {}

COLORREF CXTPTabColorSetOffice2013::GetTabFaceColor(CXTPTabManagerItem* pItem) const {
  // The flat sets ignore the owner's item colours.
  return GetStateFaceColor(pItem);
}
