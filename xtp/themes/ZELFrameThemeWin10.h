// The Windows 10 frame: the Office 2013 frame with a 30-pixel caption,
// 46 x 28 caption buttons drawn as glyphs of the system icon font (or as
// lines where that font is missing), a red close button and grey hovers.
#pragma once

#include "xtp/themes/XTPFrameThemeOffice2013.h"

class CZELFrameThemeWin10 : public CXTPFrameThemeOffice2013 {
 public:
  explicit CZELFrameThemeWin10(CXTPPaintManager* pPaintManager);

  void RefreshMetrics() override;
  CSize GetCaptionButtonSize(UINT nId) override;
  CRect GetCaptionButtonMargins() override { return CRect(0, 0, 0, 0); }
  void DrawCaptionButton(CDC* pDC, CRect rc, int nId, BOOL bSelected, BOOL bPressed,
                         BOOL bActive) override;

  // Test seams: whether high contrast is on and whether the glyph font is
  // installed (null restores the system's answers).
  typedef BOOL (*PFNQUERY)();
  static void SetHighContrastSource(PFNQUERY pfn);
  static void SetGlyphFontSource(PFNQUERY pfn);
};
