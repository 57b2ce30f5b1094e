// A check box: the glyph of its state beside its content.
#pragma once

#include <windows.h>

#include "xtp/markup/XTPMarkupToggleButton.h"

class CXTPMarkupCheckBox : public CXTPMarkupToggleButton {
  DECLARE_MARKUPCLASS(CXTPMarkupCheckBox)

 public:
  CSize MeasureOverride(CXTPMarkupDrawingContext* pDC, CSize szAvailable) override;
  CSize ArrangeOverride(CSize szFinal) override;
  void OnRender(CXTPMarkupDrawingContext* pDC) override;
  void OnRenderFocusVisual(CXTPMarkupDrawingContext* pDC) override { RenderGlyphFocus(pDC); }
};
