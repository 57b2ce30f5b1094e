/*
 * Accumulates column values one at a time, with Create choosing the kind of accumulator by type
 * number. A formula cannot be reset, so a new calculation starts from new objects.
 */
#include "controls/reporttable/ZELReportFormula.h"

#include <cfloat>

CZELReportFormula* CZELReportFormula::Create(int nType) {
  switch (nType) {
    case 1: return new CZELReportFormulaSum;
    case 2: return new CZELReportFormulaAverage;
    case 3: return new CZELReportFormulaMin;
    case 4: return new CZELReportFormulaMax;
    default: return nullptr;
  }
}

void CZELReportFormulaSum::AddValue(const CZELDataNumber& value) {
  m_value = m_value + value.GetValue();
}

void CZELReportFormulaAverage::AddValue(const CZELDataNumber& value) {
  m_nCount++;
  m_sum = m_sum + value.GetValue();
}

CZELDataNumber* CZELReportFormulaAverage::GetResult() const {
  if (m_nCount == 0) return new CZELDataNumber;
  return new CZELDataNumber(m_sum / zel::Number(static_cast<long>(m_nCount)));
}

namespace {
zel::Number FromDouble(double d) {
  zel::Number n;
  n.SetDouble(d);
  return n;
}
}  // namespace

// Starting at the top of the double range lets the first ordinary value replace it: after 5 and
// then 2, the minimum goes to 5 and then to 2.
CZELReportFormulaMin::CZELReportFormulaMin() : m_value(FromDouble(DBL_MAX)) {}

// On a tie the value just added is kept.
void CZELReportFormulaMin::AddValue(const CZELDataNumber& value) {
  if (value.GetValue().Compare(m_value) <= 0) m_value = value.GetValue();
}

// The negated maximum is needed because DBL_MIN is a tiny positive number, which would beat a
// column of negative values.
CZELReportFormulaMax::CZELReportFormulaMax() : m_value(FromDouble(-DBL_MAX)) {}

void CZELReportFormulaMax::AddValue(const CZELDataNumber& value) {
  if (value.GetValue().Compare(m_value) >= 0) m_value = value.GetValue();
}
