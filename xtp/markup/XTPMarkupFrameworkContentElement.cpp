/*
 * Passes property changes of text elements on to the framework element that lays them out. The
 * element is looked up through the logical parents at each change, so nothing has to be updated
 * when the tree is rearranged.
 */
#include "xtp/markup/XTPMarkupFrameworkContentElement.h"

#include "xtp/markup/XTPMarkupDependencyProperty.h"
#include "xtp/markup/XTPMarkupFrameworkElement.h"
#include "xtp/markup/XTPMarkupType.h"

IMPLEMENT_MARKUPCLASS(L"FrameworkContentElement", CXTPMarkupFrameworkContentElement,
                      CXTPMarkupInputElement)

void CXTPMarkupFrameworkContentElement::RegisterMarkupClass() {
  // m_pTagProperty is null until the framework element class has registered, so that has to happen
  // before AddOwner is called on it.
  CXTPMarkupType::EnsureRegistered(MARKUP_TYPE(CXTPMarkupFrameworkElement));
  CXTPMarkupFrameworkElement::m_pTagProperty->AddOwner(MARKUP_TYPE(CXTPMarkupFrameworkContentElement));
}

CXTPMarkupFrameworkElement* CXTPMarkupFrameworkContentElement::GetParentFrameworkElement() const {
  for (CXTPMarkupObject* p = m_pLogicalParent; p; p = p->GetLogicalParent())
    if (CXTPMarkupFrameworkElement* pElement = MarkupDynamicCast<CXTPMarkupFrameworkElement>(p))
      return pElement;
  return nullptr;
}

void CXTPMarkupFrameworkContentElement::OnPropertyChanged(CXTPMarkupDependencyProperty* pProperty,
                                                          CXTPMarkupObject* pOldValue,
                                                          CXTPMarkupObject* pNewValue) {
  CXTPMarkupInputElement::OnPropertyChanged(pProperty, pOldValue, pNewValue);
  CXTPMarkupFrameworkElement* pElement = GetParentFrameworkElement();
  // Without a framework element above, for instance before the text is attached, there is no
  // layout to invalidate.
  if (!pElement) return;
  DWORD dwFlags = pProperty->GetFlags();
  if (dwFlags & CXTPMarkupPropertyMetadata::MetadataAffectsMeasure) pElement->InvalidateMeasure();
  if (dwFlags & CXTPMarkupPropertyMetadata::MetadataAffectsArrange) pElement->InvalidateArrange();
  if (dwFlags & CXTPMarkupPropertyMetadata::MetadataAffectsRender) pElement->InvalidateVisual();
}
