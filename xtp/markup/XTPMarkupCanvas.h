// A panel that places each child at its own offsets from its edges, at the
// child's desired size; Left wins over Right and Top over Bottom.
#pragma once

#include <windows.h>

#include "xtp/markup/XTPMarkupPanel.h"

class CXTPMarkupCanvas : public CXTPMarkupPanel {
  DECLARE_MARKUPCLASS(CXTPMarkupCanvas)

 public:
  CSize MeasureOverride(CXTPMarkupDrawingContext* pDC, CSize szAvailable) override;
  CSize ArrangeOverride(CSize szFinal) override;

  static CXTPMarkupDependencyProperty* m_pLeftProperty;
  static CXTPMarkupDependencyProperty* m_pTopProperty;
  static CXTPMarkupDependencyProperty* m_pRightProperty;
  static CXTPMarkupDependencyProperty* m_pBottomProperty;
};
