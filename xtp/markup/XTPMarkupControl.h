// The base of the markup controls: lays out its first visual child, if
// any, in its whole box.
#pragma once

#include <windows.h>

#include "xtp/markup/XTPMarkupFrameworkElement.h"

class CXTPMarkupControl : public CXTPMarkupFrameworkElement {
  DECLARE_MARKUPCLASS(CXTPMarkupControl)

 public:
  CSize MeasureOverride(CXTPMarkupDrawingContext* pDC, CSize szAvailable) override;
  CSize ArrangeOverride(CSize szFinal) override;
};
