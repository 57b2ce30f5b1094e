// A string array with a look-up by value.
#pragma once

#include "mfc/Core.h"

class CZELStringArray : public CStringArray {
 public:
  ~CZELStringArray() override = default;

  virtual void RemoveAll();
  // Index of the first element equal to value (exactly, or ignoring case with
  // _wcsicmp), -1 when there is none. A null value raises
  // CInvalidArgException* unless the array is empty.
  virtual int Find(LPCWSTR value, BOOL caseSensitive) const;
};
