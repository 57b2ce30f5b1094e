// Named VARIANT values attached to a calendar item. Names are case-blind:
// each is lower-cased before use, and saved so. Iteration order is the
// map's and is not defined.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/win/CmdTarget.h"

class CXTPPropExchange;

class CXTPCalendarCustomProperties : public CCmdTarget {
  DECLARE_DYNAMIC(CXTPCalendarCustomProperties)
 public:
  CXTPCalendarCustomProperties();
  ~CXTPCalendarCustomProperties() override;

  // TRUE and a copy of the value when present; rVarValue untouched otherwise.
  virtual BOOL GetProperty(LPCTSTR pcszName, COleVariant& rVarValue);
  // Adds or replaces with a copy; always TRUE.
  virtual BOOL SetProperty(LPCTSTR pcszName, const VARIANT& varValue);
  virtual BOOL RemoveProperty(LPCTSTR pcszName);
  virtual void RemoveAll();
  virtual int GetCount();
  // Section "CustomProperties", "Version" 1, items "CustomProperty" with
  // "Name", "Value" and "VariantType". Loading empties the bag first and
  // converts each value back to its saved type.
  virtual void DoPropExchange(CXTPPropExchange* pPX);

  // Empties pDest and copies every property into it.
  void CopyTo(CXTPCalendarCustomProperties* pDest);

 protected:
  CString PrepareName(LPCTSTR pcszName) const;
  // pValue converted to vtWanted by the load chain; unchanged when every
  // step fails.
  static void ConvertLoadedValue(COleVariant& varValue, VARTYPE vtWanted);

  CMap<CString, LPCWSTR, COleVariant, COleVariant&> m_mapProperties;
  BOOL m_bLowerCaseNames;
};
