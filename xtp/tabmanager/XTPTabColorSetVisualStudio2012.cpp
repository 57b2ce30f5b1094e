#include "xtp/tabmanager/XTPTabColorSetVisualStudio2012.h"


void CXTPTabColorSetVisualStudio2012::RefreshMetrics() {
  CXTPTabPaintManagerColorSet::RefreshMetrics();
  m_clrButtonNormal.SetCustomValue(RGB(239, 239, 242));
  m_clrButtonSelected.SetCustomValue(RGB(0, 122, 204));
  m_clrButtonHighlighted.SetCustomValue(RGB(28, 151, 234));
  m_clrButtonPressed.SetCustomValue(RGB(0, 122, 204));
  m_clrButtonText.SetCustomValue(RGB(30, 30, 30));
  m_clrSelectedText.SetCustomValue(RGB(255, 255, 255));
  m_clrHighlightText.SetCustomValue(RGB(255, 255, 255));
  m_clrFrameBorder = m_clrButtonNormal;
  m_clrHeaderFace.clrLight_ = m_clrButtonNormal;
  m_clrHeaderFace.clrDark_ = m_clrButtonNormal;
}

void CXTPTabColorSetVisualStudio2012::FillNavigateButton(CDC*, CXTPTabManagerNavigateButton*, CRect&) {}

COLORREF CXTPTabColorSetVisualStudio2012::GetTabFaceColor(CXTPTabManagerItem* pItem) const {
  // The flat sets ignore the owner's item colours.
  return GetStateFaceColor(pItem);
}

void CXTPTabColorSetVisualStudio2012Dark::RefreshMetrics() {
  CXTPTabColorSetVisualStudio2012::RefreshMetrics();
  m_clrButtonNormal.SetCustomValue(RGB(45, 45, 48));
  m_clrButtonSelected.SetCustomValue(RGB(0, 122, 204));
  m_clrButtonHighlighted.SetCustomValue(RGB(28, 151, 234));
  m_clrButtonPressed.SetCustomValue(RGB(0, 122, 204));
  m_clrButtonText.SetCustomValue(RGB(211, 239, 239));
  m_clrSelectedText.SetCustomValue(RGB(255, 255, 255));
  m_clrHighlightText.SetCustomValue(RGB(255, 255, 255));
  m_clrFrameBorder.SetCustomValue(RGB(0, 122, 204));
  m_clrHeaderFace.clrLight_ = m_clrButtonNormal;
  m_clrHeaderFace.clrDark_ = m_clrButtonNormal;
}
