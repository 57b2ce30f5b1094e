// The per-object store of property values: one slot per registered property.
#pragma once

#include <windows.h>

#include "xtp/markup/XTPMarkupObject.h"

class CXTPMarkupProperties : public CXTPMarkupObject {
 public:
  // Sized to the properties registered now; pOwner null for stores that
  // belong to no object.
  explicit CXTPMarkupProperties(CXTPMarkupObject* pOwner);
  ~CXTPMarkupProperties() override;

  int GetCount() const { return m_nCount; }
  // Borrowed; null for an empty slot or an index the store does not cover.
  CXTPMarkupObject* Get(int nIndex) const;
  // Takes the value; the owner becomes its logical parent. An index the
  // store does not cover releases the value and changes nothing.
  void Set(int nIndex, CXTPMarkupObject* pValue);

 private:
  CXTPMarkupObject** m_pValues = nullptr;
  int m_nCount = 0;
  CXTPMarkupObject* m_pOwner;
};
