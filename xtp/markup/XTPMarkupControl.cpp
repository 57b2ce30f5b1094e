#include "xtp/markup/XTPMarkupControl.h"

#include "xtp/markup/XTPMarkupBorder.h"
#include "xtp/markup/XTPMarkupDependencyProperty.h"
#include "xtp/markup/XTPMarkupPanel.h"
#include "xtp/markup/XTPMarkupTextElement.h"
#include "xtp/markup/XTPMarkupType.h"

IMPLEMENT_MARKUPCLASS(L"Control", CXTPMarkupControl, CXTPMarkupFrameworkElement)

// Padding, Background and Foreground are the border's, the panel's and
// the text element's own properties.
void CXTPMarkupControl::RegisterMarkupClass() {
  CXTPMarkupType::EnsureRegistered(MARKUP_TYPE(CXTPMarkupBorder));
  CXTPMarkupBorder::m_pPaddingProperty->AddOwner(MARKUP_TYPE(CXTPMarkupControl));
  CXTPMarkupPanel::m_pBackgroundProperty->AddOwner(MARKUP_TYPE(CXTPMarkupControl));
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
