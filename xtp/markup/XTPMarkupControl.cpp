#include "xtp/markup/XTPMarkupControl.h"

#include "xtp/markup/XTPMarkupType.h"

IMPLEMENT_MARKUPCLASS(L"Control", CXTPMarkupControl, CXTPMarkupFrameworkElement)

// Padding, Background and Foreground join under this type with the
// classes that declare them.
void CXTPMarkupControl::RegisterMarkupClass() {}

CSize CXTPMarkupControl::MeasureOverride(CXTPMarkupDrawingContext* pDC, CSize szAvailable) {
  CXTPMarkupUIElement* pChild =
      GetVisualChildrenCount() > 0 ? MarkupDynamicCast<CXTPMarkupUIElement>(GetVisualChild(0)) : nullptr;
  if (!pChild) return CSize(0, 0);
  pChild->Measure(pDC, szAvailable);
  return pChild->GetDesiredSize();
}

CSize CXTPMarkupControl::ArrangeOverride(CSize szFinal) {
  CXTPMarkupUIElement* pChild =
      GetVisualChildrenCount() > 0 ? MarkupDynamicCast<CXTPMarkupUIElement>(GetVisualChild(0)) : nullptr;
  if (pChild) pChild->Arrange(CRect(0, 0, szFinal.cx, szFinal.cy));
  return szFinal;
}
