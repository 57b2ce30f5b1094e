// A customizable linear formula, (x * Multiplier) / Divisor + Constant,
// that the event, time-scale and header parts take their heights from.
#pragma once

#include "xtp/calendar/paint/theme/XTPCalendarTheme.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeCustomizableValues.h"

class CXTPCalendarTheme::CTOFormula_MulDivC : public virtual CXTPCalendarThemePart {
 public:
  CTOFormula_MulDivC();
  ~CTOFormula_MulDivC() override = default;

  // Each standard value becomes pSrc's effective one.
  virtual void SetStandardFrom(const CTOFormula_MulDivC* pSrc);
  virtual void SetStandardValue(int nMultiplier, int nDivisor, int nConstant);
  // A divisor of 0 counts as 1; the division truncates toward zero.
  virtual int Calculate(int x) const;

  void Serialize(CArchive& ar) override;
  // Section "Formula_MulDivC".
  void DoPropExchange(CXTPPropExchange* pPX) override;

  CXTPCalendarThemeIntValue m_Multiplier;
  CXTPCalendarThemeIntValue m_Divisor;
  CXTPCalendarThemeIntValue m_Constant;
};
