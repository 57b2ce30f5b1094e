// A radio button: clicking checks it, never unchecks it; checking it
// unchecks the radio buttons that share its visual parent.
#pragma once

#include <windows.h>

#include "xtp/markup/XTPMarkupToggleButton.h"

class CXTPMarkupRadioButton : public CXTPMarkupToggleButton {
  DECLARE_MARKUPCLASS(CXTPMarkupRadioButton)

 public:
  CSize MeasureOverride(CXTPMarkupDrawingContext* pDC, CSize szAvailable) override;
  CSize ArrangeOverride(CSize szFinal) override;
  void OnRender(CXTPMarkupDrawingContext* pDC) override;
  void OnRenderFocusVisual(CXTPMarkupDrawingContext* pDC) override { RenderGlyphFocus(pDC); }
  void OnToggle() override;
  void OnChecked(CXTPMarkupRoutedEventArgs* pArgs) override;
};
