// What the object model needs of the markup builder: its error, and the
// conversion of a markup value to a property's type. The token loop that
// builds trees from markup text stands on these.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "xtp/markup/XTPMarkupObject.h"

// A builder error; thrown by pointer like every framework exception and
// freed by its catcher with Delete().
class CXTPMarkupBuilderException : public CSimpleException {
 public:
  // Messages longer than 255 characters are cut.
  explicit CXTPMarkupBuilderException(LPCWSTR lpszMessage);

  BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError,
                       PUINT pnHelpContext = nullptr) const override;
  LPCWSTR GetMessage() const { return m_szMessage; }

 private:
  WCHAR m_szMessage[256];
};

class CXTPMarkupBuilder {
 public:
  CXTPMarkupBuilder() = default;
  virtual ~CXTPMarkupBuilder() = default;

  // Raises a CXTPMarkupBuilderException with the formatted message ("%ls"
  // for wide texts).
  [[noreturn]] static void ThrowBuilderException(LPCWSTR lpszFormat, ...);

  // A new value of the property's type made from pValue (not taken): the
  // metadata's converter first, then the value type's ConvertFrom; raises
  // when neither gives one.
  CXTPMarkupObject* ConvertValue(CXTPMarkupDependencyProperty* pProperty, CXTPMarkupObject* pValue);

 protected:
  // An object of the type for one conversion (a new reference).
  virtual CXTPMarkupObject* CreateObject(CXTPMarkupType* pType);
};
