// The Office 2007 day view's header part: it draws nothing (the day view
// has no header band of its own) and carries the header settings that
// the day headers copy, starting from the theme's own header.
#pragma once

#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007.h"

class CXTPCalendarThemeOffice2007::CTODayViewHeader : public virtual CTOHeader {
 public:
  CTODayViewHeader() = default;
  ~CTODayViewHeader() override = default;

  using CTOHeader::RefreshMetrics;
  void RefreshMetrics(BOOL bRefreshChildren) override;
  using CXTPCalendarThemePart::Draw;
  void Draw(CDC* /*pDC*/, const CRect& /*rc*/, DWORD /*dwFlags*/, LPCTSTR /*pcszLeftText*/,
            LPCTSTR /*pcszCenterText*/, LPCTSTR /*pcszRightText*/,
            BOOL /*bNoBackground*/ = FALSE) override {}
};
