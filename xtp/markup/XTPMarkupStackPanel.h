// A panel that stacks its children one after the other, vertically unless
// told otherwise; each child gets at least the panel's breadth.
#pragma once

#include <windows.h>

#include "xtp/markup/XTPMarkupPanel.h"

class CXTPMarkupStackPanel : public CXTPMarkupPanel {
  DECLARE_MARKUPCLASS(CXTPMarkupStackPanel)

 public:
  CSize MeasureOverride(CXTPMarkupDrawingContext* pDC, CSize szAvailable) override;
  CSize ArrangeOverride(CSize szFinal) override;

  BOOL IsHorizontal() const;

  static CXTPMarkupDependencyProperty* m_pOrientationProperty;
};
