// A push button: the visual style's push button, or classic raised and
// sunken edges coloured from its Background; the content shifts by a pixel
// while it is pressed and drawn without the visual style.
#pragma once

#include <windows.h>

#include "xtp/markup/XTPMarkupButtonBase.h"

class CXTPMarkupButton : public CXTPMarkupButtonBase {
  DECLARE_MARKUPCLASS(CXTPMarkupButton)

 public:
  CSize MeasureOverride(CXTPMarkupDrawingContext* pDC, CSize szAvailable) override;
  CSize ArrangeOverride(CSize szFinal) override;
  void OnRender(CXTPMarkupDrawingContext* pDC) override;
  void OnRenderFocusVisual(CXTPMarkupDrawingContext* pDC) override;
};
