// The Office 2007 day view's group part: what the group column answers
// for its all-day band, whether the view's selection covers the group's
// day as an all-day block and which of its scroll buttons a point hits.
// The rest of the part (headers, cells, events and its expand buttons)
// comes with the day column parts.
#pragma once

#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeDayViewGroup.h"

class CXTPCalendarThemeOffice2007::CTODayViewDayGroup
    : public virtual CXTPCalendarTheme::CTODayViewDayGroup {
 public:
  // What a point on the all-day band's scroll buttons hits.
  static constexpr DWORD kHitAllDayScrollUp = 0x30000;
  static constexpr DWORD kHitAllDayScrollDown = 0x40000;

  CTODayViewDayGroup() = default;
  ~CTODayViewDayGroup() override = default;

  // The selection spans whole days holding the group's day; with more
  // than one group in the day view it must be an all-day block of this
  // group.
  BOOL IsAllDaySelected(CXTPCalendarViewGroup* pGroup) override;
  // kHitAllDayScrollUp, kHitAllDayScrollDown or 0; only while the band
  // scrolls.
  virtual DWORD HitTestAllDayScrollButtons(CXTPCalendarDayViewGroup* pGroup, const CPoint& pt);
};
