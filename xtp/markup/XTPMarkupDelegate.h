// A handler of routed events; called with the element on whose handler table
// it was found as sender.
#pragma once

#include <windows.h>

#include "xtp/markup/XTPMarkupObject.h"

class CXTPMarkupRoutedEventArgs;

class CXTPMarkupDelegate : public CXTPMarkupObject {
  DECLARE_MARKUPCLASS(CXTPMarkupDelegate)

 public:
  virtual void Execute(CXTPMarkupObject* pSender, CXTPMarkupRoutedEventArgs* pArgs) = 0;
};
