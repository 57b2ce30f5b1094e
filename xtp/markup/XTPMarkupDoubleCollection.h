// A list of single-precision numbers read from text ("1, 2 3,4").
#pragma once

#include <windows.h>

#include <vector>

#include "xtp/markup/XTPMarkupObject.h"

class CXTPMarkupDoubleCollection : public CXTPMarkupObject {
  DECLARE_MARKUPCLASS(CXTPMarkupDoubleCollection)

 public:
  CXTPMarkupDoubleCollection() = default;

  int GetCount() const { return static_cast<int>(m_arrValues.size()); }
  // An index outside the values raises the invalid-argument error.
  float GetAt(int nIndex) const;
  void Add(float fValue) { m_arrValues.push_back(fValue); }

  CXTPMarkupObject* ConvertFrom(CXTPMarkupBuilder* pBuilder, CXTPMarkupObject* pObject) override;

 private:
  std::vector<float> m_arrValues;
};
