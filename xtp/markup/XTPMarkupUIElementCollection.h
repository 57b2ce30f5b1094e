// The children of a panel: UI elements only; a change re-measures the panel.
#pragma once

#include <windows.h>

#include "xtp/markup/XTPMarkupCollection.h"

class CXTPMarkupUIElement;

class CXTPMarkupUIElementCollection : public CXTPMarkupCollection {
  DECLARE_MARKUPCLASS(CXTPMarkupUIElementCollection)

 public:
  CXTPMarkupUIElementCollection();

  // Borrowed; null for an index outside the items.
  CXTPMarkupUIElement* GetElement(int nIndex) const;

 protected:
  void OnChanged() override;
};
