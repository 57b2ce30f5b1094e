// The flat Office 2013 look of the date picker: fixed colours, a light
// background gradient, no border and no week numbers.
#pragma once

#include "xtp/datepicker/XTPDatePickerPaintManager.h"

class CXTPDatePickerThemeOffice2013 : public CXTPDatePickerPaintManager {
 public:
  CXTPDatePickerThemeOffice2013();

  void RefreshMetrics() override;
  void DrawBackground(CDC* pDC, CRect rcClient) override;
  void DrawBorder(CDC* pDC, const CXTPDatePickerControl* pControl, CRect& rcClient,
                  BOOL bDraw) override;
  BOOL DrawDay(CDC* pDC, CXTPDatePickerItemDay* pDay) override;
  void DrawWeekNumbers(CDC* pDC, CXTPDatePickerItemMonth* pMonth) override;
  void DrawDaysOfWeek(CDC* pDC, CXTPDatePickerItemMonth* pMonth) override;

  CXTPPaintManagerColorGradient m_grcBackground;
};
