// The Office 2007 header above each group column of a day: the group's
// caption on the group header picture, in the day header's settings.
#pragma once

#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeDayViewHeaders.h"

class CXTPCalendarThemeOffice2007::CTODayViewDayGroupHeader
    : public virtual CXTPCalendarThemeOffice2007::CTOHeader,
      public virtual CXTPCalendarTheme::CTODayViewDayGroupHeader {
 public:
  // The picture id bound to the group header image.
  static constexpr int kGroupHeaderBitmapID = -102;
  // The group's layout flag of a hot header.
  static constexpr DWORD kGroupHeaderHot = 0x1;

  CTODayViewDayGroupHeader() = default;
  ~CTODayViewDayGroupHeader() override = default;

  using CXTPCalendarThemeOffice2007::CTOHeader::RefreshMetrics;
  void RefreshMetrics(BOOL bRefreshChildren) override;
  // pObject: the CXTPCalendarDayViewGroup.
  using CXTPCalendarTheme::CTOHeader::Draw;
  void Draw(CCmdTarget* pObject, CDC* pDC) override;
  CXTPCalendarThemePart* CreateChild0() override;
  CTOFormula_MulDivC* GetHeightFormula() override { return GetHeightFormulaX(); }
};
