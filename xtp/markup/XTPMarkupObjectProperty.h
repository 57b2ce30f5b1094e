// What the builder keeps open for a property element ("Type.Prop"): the
// property and the value its children build.
#pragma once

#include <windows.h>

#include "xtp/markup/XTPMarkupObject.h"

class CXTPMarkupObjectProperty : public CXTPMarkupObject {
  DECLARE_MARKUPCLASS(CXTPMarkupObjectProperty)

 public:
  explicit CXTPMarkupObjectProperty(CXTPMarkupDependencyProperty* pProperty = nullptr);
  ~CXTPMarkupObjectProperty() override;

  // Content of the property's type replaces the value; text is kept for the
  // final conversion; other content goes to the value, which is made on the
  // first item when there is none (collections take their items so).
  void AddContent(CXTPMarkupBuilder* pBuilder, CXTPMarkupObject* pContent) override;
  BOOL HasContent() const override { return m_pValue != nullptr; }

  CXTPMarkupDependencyProperty* GetProperty() const { return m_pProperty; }
  // Borrowed.
  CXTPMarkupObject* GetPropertyValue() const { return m_pValue; }
  // Hands the value over (a new reference for the caller), leaving none.
  CXTPMarkupObject* DetachValue();

 private:
  CXTPMarkupDependencyProperty* m_pProperty;
  CXTPMarkupObject* m_pValue = nullptr;
};
