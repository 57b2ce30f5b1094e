// A decorator that draws a border and a background, optionally with round
// corners, around its child inside the border and the padding.
#pragma once

#include <windows.h>

#include "xtp/markup/XTPMarkupDecorator.h"

class CXTPMarkupBrush;
class CXTPMarkupThickness;

class CXTPMarkupBorder : public CXTPMarkupDecorator {
  DECLARE_MARKUPCLASS(CXTPMarkupBorder)

 public:
  CSize MeasureOverride(CXTPMarkupDrawingContext* pDC, CSize szAvailable) override;
  CSize ArrangeOverride(CSize szFinal) override;
  void OnRender(CXTPMarkupDrawingContext* pDC) override;
  CXTPMarkupInputElement* InputHitTestCore(CPoint point) const override;

  // Borrowed; the shared zero thickness when unset.
  CXTPMarkupThickness* GetThicknessValue(CXTPMarkupDependencyProperty* pProperty) const;
  CXTPMarkupBrush* GetBrushValue(CXTPMarkupDependencyProperty* pProperty) const;
  // The eight radii (horizontal and vertical, clockwise from top-left) of
  // the border or, bBackground, of the background inside it; FALSE when
  // the corners are square.
  BOOL GetCornerRadii(BOOL bBackground, double* pRadii) const;

  // Background is the panel's own property.
  static CXTPMarkupDependencyProperty* m_pBorderBrushProperty;
  static CXTPMarkupDependencyProperty* m_pBorderThicknessProperty;
  static CXTPMarkupDependencyProperty* m_pPaddingProperty;
  static CXTPMarkupDependencyProperty* m_pCornerRadiusProperty;
};
