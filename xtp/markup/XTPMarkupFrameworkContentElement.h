// The base of the text elements: input elements that take part in no layout
// of their own and have the nearest framework element above them redo
// what their property changes affect.
#pragma once

#include <windows.h>

#include "xtp/markup/XTPMarkupInputElement.h"

class CXTPMarkupFrameworkElement;

class CXTPMarkupFrameworkContentElement : public CXTPMarkupInputElement {
  DECLARE_MARKUPCLASS(CXTPMarkupFrameworkContentElement)

 public:
  // The callback and triggers, then the measure, arrange and render of the
  // nearest framework element above, as the property's flags say.
  void OnPropertyChanged(CXTPMarkupDependencyProperty* pProperty, CXTPMarkupObject* pOldValue,
                         CXTPMarkupObject* pNewValue) override;

  // Borrowed; null when none is above.
  CXTPMarkupFrameworkElement* GetParentFrameworkElement() const;
};
