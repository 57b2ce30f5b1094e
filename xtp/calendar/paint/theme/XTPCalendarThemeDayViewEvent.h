// The bases of the theme's day-view event parts: the multi-day part lays
// bars out in the all-day band, the single-day part boxes in the time
// cells; a derived theme fills in their look.
#pragma once

#include "xtp/calendar/paint/theme/XTPCalendarThemeEvent.h"

class CXTPCalendarViewEvent;

class CXTPCalendarTheme::CTODayViewEvent : public virtual CXTPCalendarTheme::CTOEvent {
 public:
  CTODayViewEvent() = default;
  ~CTODayViewEvent() override = default;

  // Checks the DC and that pObject is a day-view event whose group has a
  // view day.
  void AdjustLayout(CCmdTarget* pObject, CDC* pDC, const CRect& rc, int nEventPlaceNumber) override;
};

class CXTPCalendarTheme::CTODayViewEvent_MultiDay : public virtual CTODayViewEvent {
 public:
  CTODayViewEvent_MultiDay() = default;
  ~CTODayViewEvent_MultiDay() override = default;

  // The bar rectangle of an all-day row; unchanged in the base.
  virtual void CalcEventVerticalRect(CRect& /*rcEvent*/, int /*nEventPlaceNumber*/) {}
};

class CXTPCalendarTheme::CTODayViewEvent_SingleDay : public virtual CTODayViewEvent {
 public:
  CTODayViewEvent_SingleDay() = default;
  ~CTODayViewEvent_SingleDay() override = default;

  // Drawn below every box of the group; nothing in the base.
  virtual void DrawShadow(CDC* /*pDC*/, CXTPCalendarViewEvent* /*pViewEvent*/) {}
};
