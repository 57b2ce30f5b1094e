// Routed events: registered like properties but holding no values; a
// bubbling event walks the logical parents, a direct one stays on its
// element.
#pragma once

#include <windows.h>

#include "xtp/markup/XTPMarkupDependencyProperty.h"

class CXTPMarkupRoutedEvent : public CXTPMarkupDependencyProperty {
  DECLARE_MARKUPCLASS(CXTPMarkupRoutedEvent)

 public:
  enum RoutingStrategy { routingDirect = 0, routingBubble = 1 };

  BOOL IsEvent() const override { return TRUE; }
  RoutingStrategy GetRoutingStrategy() const {
    return (GetFlags() & routingBubble) ? routingBubble : routingDirect;
  }

  // Kept by the property registry until unload, like a property.
  static CXTPMarkupRoutedEvent* RegisterRoutedEvent(LPCWSTR lpszName, RoutingStrategy strategy,
                                                    CXTPMarkupType* pOwnerType);

 protected:
  CXTPMarkupRoutedEvent() = default;
};
