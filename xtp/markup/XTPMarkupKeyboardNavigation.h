// The owner of the keyboard-navigation attached properties. Focus moves
// are no part of the engine: the values are accepted and stored.
#pragma once

#include <windows.h>

#include "xtp/markup/XTPMarkupObject.h"

class CXTPMarkupContext;

class CXTPMarkupKeyboardNavigation : public CXTPMarkupObject {
  DECLARE_MARKUPCLASS(CXTPMarkupKeyboardNavigation)

 public:
  explicit CXTPMarkupKeyboardNavigation(CXTPMarkupContext* pContext = nullptr)
      : m_pMarkupContext(pContext) {}
  ~CXTPMarkupKeyboardNavigation() override;

  static CXTPMarkupDependencyProperty* m_pIsTabStopProperty;
  static CXTPMarkupDependencyProperty* m_pTabNavigationProperty;
  static CXTPMarkupDependencyProperty* m_pTabIndexProperty;

 private:
  CXTPMarkupObject* m_pFocused = nullptr;
  CXTPMarkupObject* m_pFocusScope = nullptr;
  CXTPMarkupContext* m_pMarkupContext;
};
