#include "xtp/taskpanel/XTPPopupThemeResource.h"

#include "xtp/common/XTPResourceImages.h"

void CXTPPopupThemeResource::RefreshMetrics() { RefreshMetricsFrom(XTPResourceImages()); }

void CXTPPopupThemeResource::RefreshMetricsFrom(CXTPResourceImages* pImages) {
  // The font is the base's; a theme set first keeps whatever font there is,
  // and makes one only when there is none, so items without a font of
  // their own still draw in the interface font.
  if (!m_fntText.GetSafeHandle()) RefreshFont();
  if (!pImages) return;
  auto color = [pImages](LPCTSTR lpszKey) {
    return pImages->GetIniColor(L"PopupControl", lpszKey, XTP_COLOR_UNSET);
  };
  m_clrBackground.SetStandardValue(color(L"BackgroundLight"), color(L"BackgroundDark"));
  m_clrGripper.SetStandardValue(color(L"CaptionLight"), color(L"CaptionDark"));
  const COLORREF clrFrame = color(L"FrameBorder");
  m_clrFrame.SetStandardValue(clrFrame, clrFrame);
  m_clrText = color(L"NormalText");
  m_clrButtonSelected = color(L"ButtonSelected");
  m_clrButtonPressed = color(L"ButtonPressed");
  const COLORREF clrBorder = color(L"ButtonBorder");
  m_clrButtonSelectedBorder.SetStandardValue(clrBorder, clrBorder);
  m_clrButtonPressedBorder.SetStandardValue(clrBorder, clrBorder);
}
