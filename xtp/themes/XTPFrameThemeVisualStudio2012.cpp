/*
 * Takes both caption fills from the given images' INI; without images the colours stay unchanged.
 */
#include "xtp/themes/XTPFrameThemeVisualStudio2012.h"

#include "xtp/common/XTPResourceImages.h"

void CXTPFrameThemeVisualStudio2012::LoadColors(CXTPResourceImages* pImages) {
  if (!pImages) return;
  // Passed as the default; FillFrame skips a caption with this colour.
  const COLORREF kNone = static_cast<COLORREF>(-1);
  m_clrFrameCaptionActive = pImages->GetIniColor(L"Frame.Active", L"CaptionColor", kNone);
  m_clrFrameCaptionInactive = pImages->GetIniColor(L"Frame.Inactive", L"CaptionColor", kNone);
}
