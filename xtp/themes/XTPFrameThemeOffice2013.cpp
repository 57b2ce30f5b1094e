/*
 * Replaces the caption height, button size, margins and caption colours of the flat base frame
 * with fixed values.
 */
#include "xtp/themes/XTPFrameThemeOffice2013.h"

CXTPFrameThemeOffice2013::CXTPFrameThemeOffice2013(CXTPPaintManager* pPaintManager)
    : CXTPFrameThemeModernUI(pPaintManager) {
  m_rcIconMargin = CRect(10, 0, 10, 0);
  m_bFlatFrame = FALSE;
  m_clrFrameCaptionActive = RGB(255, 255, 255);
  m_clrFrameCaptionInactive = RGB(255, 255, 255);
}

void CXTPFrameThemeOffice2013::RefreshMetrics() {
  CXTPFrameThemeModernUI::RefreshMetrics();
  // Has to follow the base call, which sets a caption height of its own.
  m_nFrameCaptionHeight = 26;
}

CSize CXTPFrameThemeOffice2013::GetCaptionButtonSize(UINT) { return CSize(29, 25); }

CRect CXTPFrameThemeOffice2013::GetCaptionButtonMargins() { return CRect(0, 3, 0, 0); }
