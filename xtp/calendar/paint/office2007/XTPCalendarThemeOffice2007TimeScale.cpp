#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007TimeScale.h"

#include "xtp/calendar/views/XTPCalendarDayView.h"
#include "xtp/calendar/views/XTPCalendarDayViewTimeScale.h"
#include "xtp/common/XTPCalendarUtils.h"

CXTPCalendarTheme::CTOFormula_MulDivC*
CXTPCalendarThemeOffice2007::CTODayViewTimeScale::GetHeightFormulaX() {
  return GetChildCount() > 0 ? dynamic_cast<CTOFormula_MulDivC*>(GetChildAt(0)) : nullptr;
}

void CXTPCalendarThemeOffice2007::CTODayViewTimeScale::SetHeightFormula(
    CTOFormula_MulDivC* pFormula) {
  // Before the part is attached its child list does not exist yet.
  if (GetChildCount() == 0) {
    if (pFormula) pFormula->InternalRelease();
    return;
  }
  if (pFormula && !pFormula->HasTheme()) pFormula->SetTheme(GetTheme(), this);
  if (pFormula) pFormula->SetInstanceName(L"HeightFormula");
  SetChildAt(0, pFormula);
}

CXTPCalendarThemePart* CXTPCalendarThemeOffice2007::CTODayViewTimeScale::CreateChild0() {
  auto* pFormula = new CTOFormula_MulDivC();
  pFormula->SetInstanceName(L"HeightFormula");
  return pFormula;
}

void CXTPCalendarThemeOffice2007::CTODayViewTimeScale::RefreshMetrics(BOOL /*bRefreshChildren*/) {
  auto* pTheme = dynamic_cast<CXTPCalendarThemeOffice2007*>(GetTheme());
  if (!pTheme) return;
  CXTPCalendarTheme::CTODayViewTimeScale::RefreshMetrics(TRUE);
  if (CTOFormula_MulDivC* pFormula = GetHeightFormulaX()) pFormula->SetStandardValue(18, 13, 5);
  m_hourFontFormula.SetStandardValue(1, 1, -1);

  m_clrBackground.SetStandardValue(pTheme->GetColorByName(L"TimeScaleBk", RGB(227, 239, 255)));
  m_clrLine.SetStandardValue(pTheme->GetColorByName(L"TimeScaleLine", RGB(101, 147, 207)));
  const COLORREF clrText =
      pTheme->GetColorByName(L"TimeScaleTextColor", m_clrLine.GetStandardColor());
  for (CThemeFontColorSetValue* pSet :
       {&m_fcsetCaption, &m_fcsetAMPM, &m_fcsetSmall, &m_fcsetBigBase})
    pSet->m_clrColor.SetStandardValue(clrText);
  m_fcsetBigHourFont.m_clrColor.SetStandardValue(m_fcsetBigBase.GetColor());

  m_grclrNowLineBk.SetStandardValue(m_clrBackground.GetColor(), RGB(247, 202, 95), 0.5f);
  m_clrNowLine.SetStandardValue(RGB(187, 85, 3));
}

int CXTPCalendarThemeOffice2007::CTODayViewTimeScale::CalcHeight(
    CDC* pDC, CXTPCalendarDayViewTimeScale* pTS) {
  if (!pDC || !pTS) return 0;
  const int nHeight = CXTPCalendarTheme::CTODayViewTimeScale::CalcHeight(pDC, pTS);
  CXTPCalendarDayView* pView = pTS->GetView();
  const COleDateTimeSpan spInterval =
      pView ? pView->GetScaleInterval() : CXTPCalendarUtils::MinutesToSpan(1);
  const int nMinutes = CXTPCalendarUtils::GetTotalMinutes(spInterval);
  return nMinutes % 60 == 0 && nHeight > 0 ? nHeight - 1 : nHeight;
}
