/*
 * Registers the event records as markup classes without properties of their own, and converts a
 * host-window point to an element's coordinates.
 */
#include "xtp/markup/XTPMarkupEventArgs.h"

#include "xtp/markup/XTPMarkupType.h"
#include "xtp/markup/XTPMarkupVisual.h"

IMPLEMENT_MARKUPCLASS_NOCREATE(nullptr, CXTPMarkupRoutedEventArgs, CXTPMarkupObject)
IMPLEMENT_MARKUPCLASS_NOCREATE(nullptr, CXTPMarkupMouseEventArgs, CXTPMarkupRoutedEventArgs)
IMPLEMENT_MARKUPCLASS_NOCREATE(nullptr, CXTPMarkupMouseButtonEventArgs, CXTPMarkupMouseEventArgs)
IMPLEMENT_MARKUPCLASS_NOCREATE(nullptr, CXTPMarkupMouseWheelEventArgs, CXTPMarkupMouseEventArgs)
IMPLEMENT_MARKUPCLASS_NOCREATE(nullptr, CXTPMarkupQueryCursorEventArgs, CXTPMarkupMouseEventArgs)

void CXTPMarkupRoutedEventArgs::RegisterMarkupClass() {}
void CXTPMarkupMouseEventArgs::RegisterMarkupClass() {}
void CXTPMarkupMouseButtonEventArgs::RegisterMarkupClass() {}
void CXTPMarkupMouseWheelEventArgs::RegisterMarkupClass() {}
void CXTPMarkupQueryCursorEventArgs::RegisterMarkupClass() {}

CPoint CXTPMarkupMouseEventArgs::GetPosition(CXTPMarkupInputElement* pElement) const {
  CPoint point = m_point;
  // Takes off the offset of the element and of each visual above it; parents that are not visuals
  // add nothing. Point (50, 40) with offsets (10, 5) and (20, 20) gives (20, 15). A null element
  // gives the point unchanged.
  for (CXTPMarkupObject* p = pElement; p; p = p->GetLogicalParent()) {
    if (CXTPMarkupVisual* pVisual = MarkupDynamicCast<CXTPMarkupVisual>(p))
      point -= pVisual->GetVisualOffset();
  }
  return point;
}
