/*
 * Creates a routed event and enters it in the property registry through RegisterCommon, as a
 * property is. A bubbling event carries its strategy in the flag argument of its metadata, for
 * GetRoutingStrategy to test; a direct one is registered without metadata.
 */
#include "xtp/markup/XTPMarkupRoutedEvent.h"

#include "xtp/markup/XTPMarkupType.h"
#include "xtp/markup/XTPMarkupValues.h"

IMPLEMENT_MARKUPCLASS_NOCREATE(nullptr, CXTPMarkupRoutedEvent, CXTPMarkupDependencyProperty)

void CXTPMarkupRoutedEvent::RegisterMarkupClass() {}

CXTPMarkupRoutedEvent* CXTPMarkupRoutedEvent::RegisterRoutedEvent(LPCWSTR lpszName,
                                                                  RoutingStrategy strategy,
                                                                  CXTPMarkupType* pOwnerType) {
  // The value of an event attribute is a delegate name.
  CXTPMarkupPropertyMetadata* pMetadata =
      strategy == routingBubble ? new CXTPMarkupPropertyMetadata(nullptr, routingBubble) : nullptr;
  CXTPMarkupRoutedEvent* pEvent = new CXTPMarkupRoutedEvent();
  RegisterCommon(pEvent, lpszName, MARKUP_TYPE(CXTPMarkupString), pOwnerType, pMetadata, FALSE);
  return pEvent;
}
