/*
 * Holds UI elements for a parent element and asks that parent for a new measure when its items
 * change.
 */
#include "xtp/markup/XTPMarkupUIElementCollection.h"

#include "xtp/markup/XTPMarkupType.h"
#include "xtp/markup/XTPMarkupUIElement.h"

IMPLEMENT_MARKUPCLASS(nullptr, CXTPMarkupUIElementCollection, CXTPMarkupCollection)

void CXTPMarkupUIElementCollection::RegisterMarkupClass() {}

CXTPMarkupUIElementCollection::CXTPMarkupUIElementCollection()
    : CXTPMarkupCollection(MARKUP_TYPE(CXTPMarkupUIElement)) {}

CXTPMarkupUIElement* CXTPMarkupUIElementCollection::GetElement(int nIndex) const {
  if (nIndex < 0 || nIndex >= GetCount()) return nullptr;
  // The cast is unchecked: it relies on the element type that the constructor hands to the base
  // class.
  return static_cast<CXTPMarkupUIElement*>(m_arrItems[nIndex]);
}

void CXTPMarkupUIElementCollection::OnChanged() {
  CXTPMarkupUIElement* pParent = MarkupDynamicCast<CXTPMarkupUIElement>(GetLogicalParent());
  if (pParent) pParent->InvalidateMeasure();
}
