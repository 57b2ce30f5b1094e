#include "xtp/calendar/paint/theme/XTPCalendarThemeFormula.h"

#include "xtp/common/XTPPropExchange.h"
#include "xtp/common/XTPPropExchangeSection.h"

CXTPCalendarTheme::CTOFormula_MulDivC::CTOFormula_MulDivC() { SetStandardValue(14, 10, 1); }

void CXTPCalendarTheme::CTOFormula_MulDivC::SetStandardFrom(const CTOFormula_MulDivC* pSrc) {
  if (!pSrc) return;
  SetStandardValue(pSrc->m_Multiplier.GetValue(), pSrc->m_Divisor.GetValue(), pSrc->m_Constant.GetValue());
}

void CXTPCalendarTheme::CTOFormula_MulDivC::SetStandardValue(int nMultiplier, int nDivisor, int nConstant) {
  m_Multiplier.SetStandardValue(nMultiplier);
  m_Divisor.SetStandardValue(nDivisor);
  m_Constant.SetStandardValue(nConstant);
}

int CXTPCalendarTheme::CTOFormula_MulDivC::Calculate(int x) const {
  const int nDivisor = m_Divisor.GetValue() ? m_Divisor.GetValue() : 1;
  // In 64 bits: a large multiplier must not overflow before the division.
  return static_cast<int>(static_cast<long long>(x) * m_Multiplier.GetValue() / nDivisor) +
         m_Constant.GetValue();
}

void CXTPCalendarTheme::CTOFormula_MulDivC::Serialize(CArchive& ar) {
  m_Multiplier.Serialize(ar);
  m_Divisor.Serialize(ar);
  m_Constant.Serialize(ar);
  CXTPCalendarThemePart::Serialize(ar);
}

void CXTPCalendarTheme::CTOFormula_MulDivC::DoPropExchange(CXTPPropExchange* pPX) {
  if (!pPX) return;
  CXTPPropExchangeSection px(pPX->GetSection(L"Formula_MulDivC"));
  if (!px) return;
  if (px->IsStoring()) px->EmptySection();
  m_Multiplier.DoPropExchange(px, L"Multiplier");
  m_Divisor.DoPropExchange(px, L"Divisor");
  m_Constant.DoPropExchange(px, L"Constant");
  CXTPCalendarThemePart::DoPropExchange(px);
}
