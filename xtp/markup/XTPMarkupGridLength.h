// The size of a grid row or column: pixels, Auto (fit the content) or a
// star share of what is left.
#pragma once

#include <windows.h>

#include "xtp/markup/XTPMarkupObject.h"

class CXTPMarkupGridLength : public CXTPMarkupObject {
  DECLARE_MARKUPCLASS(CXTPMarkupGridLength)

 public:
  enum { unitTypeAuto = 0, unitTypePixel = 1, unitTypeStar = 2 };

  explicit CXTPMarkupGridLength(double dValue = 0, int nUnitType = unitTypePixel)
      : m_dValue(dValue), m_nUnitType(nUnitType) {}

  double GetValue() const { return m_dValue; }
  int GetUnitType() const { return m_nUnitType; }
  BOOL IsAuto() const { return m_nUnitType == unitTypeAuto; }
  BOOL IsStar() const { return m_nUnitType == unitTypeStar; }

  BOOL IsEqualTo(const CXTPMarkupObject* pObject) const override;
  // "Auto", "*", a number followed by "*", or a number of pixels.
  CXTPMarkupObject* ConvertFrom(CXTPMarkupBuilder* pBuilder, CXTPMarkupObject* pObject) override;

 private:
  double m_dValue;
  int m_nUnitType;
};
