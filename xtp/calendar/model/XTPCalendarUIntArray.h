// Lists of unsigned IDs that an event owns: its categories and its icons.
// Both keep insertion order and allow duplicates.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "xtp/common/XTPArrayT.h"

class CXTPPropExchange;

class CXTPCalendarUIntArray : public CXTPArrayT<UINT, UINT, long> {
  DECLARE_DYNAMIC(CXTPCalendarUIntArray)
 public:
  CXTPCalendarUIntArray() = default;

  virtual BOOL RemoveID(UINT uID) { return RemoveValue(uID); }
  // The values as signed decimals joined by "," ("1,3,12"); empty for none.
  virtual CString SaveToString();
  // Replaces the content. Each comma-separated token is read as a decimal
  // integer the C run time's way (leading blanks and a sign, up to the
  // first other character); a token without digits gives 0, and a
  // trailing comma adds nothing.
  virtual void LoadFromString(LPCTSTR pcszData);
  // The list as the section pcszSection with one pcszItem item per value;
  // nothing without an exchange or either name. Only version 1 is read.
  virtual void DoPropExchange(CXTPPropExchange* pPX, LPCTSTR pcszSection, LPCTSTR pcszItem);
};

class CXTPCalendarEventCategoryIDs : public CXTPCalendarUIntArray {
  DECLARE_DYNAMIC(CXTPCalendarEventCategoryIDs)
 public:
  using CXTPCalendarUIntArray::DoPropExchange;
  // Section "EventCategories", items "CategoryID".
  virtual void DoPropExchange(CXTPPropExchange* pPX);
};

class CXTPCalendarIconIDs : public CXTPCalendarUIntArray {
  DECLARE_DYNAMIC(CXTPCalendarIconIDs)
 public:
  using CXTPCalendarUIntArray::DoPropExchange;
  // Section "CustomIcons", items "IconID".
  virtual void DoPropExchange(CXTPPropExchange* pPX);
};
