#include "xtp/markup/XTPMarkupControl.h"

#include "xtp/markup/XTPMarkupDependencyProperty.h"
#include "xtp/markup/XTPMarkupTextElement.h"
#include "xtp/markup/XTPMarkupType.h"

IMPLEMENT_MARKUPCLASS(L"Control", CXTPMarkupControl, CXTPMarkupFrameworkElement)

// Padding and Background join under this type with the border and the
// panel that declare them.
void CXTPMarkupControl::RegisterMarkupClass() {
  CXTPMarkupType::EnsureRegistered(MARKUP_TYPE(CXTPMarkupTextElement));
  CXTPMarkupTextElement::m_pForegroundProperty->AddOwner(MARKUP_TYPE(CXTPMarkupControl));
}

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
