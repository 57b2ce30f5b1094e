// The Visual Studio 2012 look: a flat bar with a narrow thumb, light or
// dark by the paint variant.
#ifndef ZEL_XTP_COMMON_XTPSCROLLBARTHEMEVISUALSTUDIO2012_H
#define ZEL_XTP_COMMON_XTPSCROLLBARTHEMEVISUALSTUDIO2012_H

#include "xtp/common/XTPScrollBarPaintManager.h"

class CXTPScrollBarThemeVisualStudio2012 : public CXTPScrollBarPaintManager {
 public:
  CXTPScrollBarThemeVisualStudio2012();
  void DrawScrollBar(HDC hDC, CXTPScrollBase* pScrollBar) override;

  // The colours of a variant: 9 dark, every other value light.
  struct Colors {
    COLORREF clrBackground;
    COLORREF clrGlyph;
    COLORREF clrGlyphDisabled;
    COLORREF clrThumb;
    COLORREF clrThumbHot;
    COLORREF clrThumbPressed;
  };
  static const Colors& GetColors(int nVariant);
  static constexpr COLORREF clrGlyphHot = RGB(28, 151, 234);
  static constexpr COLORREF clrGlyphPressed = RGB(0, 122, 204);
};

#endif
