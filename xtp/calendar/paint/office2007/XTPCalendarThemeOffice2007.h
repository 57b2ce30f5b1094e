// The Office 2007 calendar theme, in the least form the window reaches:
// the Office 2007 theme issue completes it with its parts and colour table.
#pragma once

#include "xtp/calendar/paint/theme/XTPCalendarTheme.h"

class CXTPCalendarThemeOffice2007 : public CXTPCalendarTheme {
  DECLARE_DYNAMIC(CXTPCalendarThemeOffice2007)
 public:
  CXTPCalendarThemeOffice2007();
  ~CXTPCalendarThemeOffice2007() override;

  using CXTPCalendarTheme::RefreshMetrics;
  void RefreshMetrics(BOOL bRefreshChildren) override;
  void SetCalendarControl(CXTPCalendarControl* pControl) override;
  // Lightened from the base colour by the colour's share (101, 102 and 120
  // so far); clrDefault for any other number.
  COLORREF GetColor(int nIndex, COLORREF clrDefault) const override;
  // Set: the window reports paint-theme version 4, else 3.
  BOOL IsVersionVariant() const override { return m_bVersionVariant; }

  BOOL m_bVersionVariant;
};
