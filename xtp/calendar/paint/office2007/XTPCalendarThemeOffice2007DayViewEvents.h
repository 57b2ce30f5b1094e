// The Office 2007 day view's two event parts of a group column: the
// bars of all-day and multi-day events in the all-day area, and the boxes
// of timed events in the time cells, which stand side by side where their
// times overlap. Both take the theme's common event part as their base;
// their look (bars, boxes, texts, shadows) comes with the event parts.
#pragma once

#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007Event.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeDayViewEvent.h"

class CXTPCalendarThemeOffice2007::CTODayViewEvent_MultiDay
    : public virtual CXTPCalendarThemeOffice2007::CTOEvent,
      public virtual CXTPCalendarTheme::CTODayViewEvent_MultiDay {
 public:
  CTODayViewEvent_MultiDay() = default;
  ~CTODayViewEvent_MultiDay() override = default;
};

class CXTPCalendarThemeOffice2007::CTODayViewEvent_SingleDay
    : public virtual CXTPCalendarThemeOffice2007::CTOEvent,
      public virtual CXTPCalendarTheme::CTODayViewEvent_SingleDay {
 public:
  // Pixels at the right of the column that no box covers.
  static constexpr int kColumnMargin = 5;
  // Columns this narrow or narrower make the column count shrink.
  static constexpr int kNarrowColumnWidth = 5;

  CTODayViewEvent_SingleDay() = default;
  ~CTODayViewEvent_SingleDay() override = default;

  // The box of a day-view event in rc, the group's events area: across
  // from the event's place and place count, down from its times on the
  // time scale. nEventPlaceNumber is not read: the view event holds its
  // place.
  void AdjustLayout(CCmdTarget* pObject, CDC* pDC, const CRect& rc, int nEventPlaceNumber) override;
};
