// The Office 2007 day view's time scale: the base scale's layout and
// drawing in the theme's time-scale colours, taller rows (a height
// formula child), large hour numbers one pixel less than a row, and rows
// one pixel lower on whole-hour scales.
#pragma once

#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeDayViewTimeScale.h"

class CXTPCalendarThemeOffice2007::CTODayViewTimeScale
    : public virtual CXTPCalendarTheme::CTODayViewTimeScale {
 public:
  CTODayViewTimeScale() = default;
  ~CTODayViewTimeScale() override = default;

  virtual CTOFormula_MulDivC* GetHeightFormulaX();
  virtual void SetHeightFormula(CTOFormula_MulDivC* pFormula);

  using CXTPCalendarThemePart::RefreshMetrics;
  void RefreshMetrics(BOOL bRefreshChildren = TRUE) override;
  CXTPCalendarThemePart* CreateChild0() override;
  CTOFormula_MulDivC* GetHeightFormula() override { return GetHeightFormulaX(); }
  int CalcHeight(CDC* pDC, CXTPCalendarDayViewTimeScale* pTS) override;
};
