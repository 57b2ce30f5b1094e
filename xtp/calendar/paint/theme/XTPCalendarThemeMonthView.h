// The theme's month view part and its day part: how the view is cut into
// the week-day names row and the grid's day cells, the common event row
// height, each cell's header strip and events area, and the order in which
// the days are drawn. Headers, events and looks come from the sub-parts a
// derived theme gives through the getters; a missing sub-part leaves its
// step out.
#pragma once

#include "xtp/calendar/paint/theme/XTPCalendarThemeDay.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeMonthViewEvent.h"

class CXTPCalendarMonthView;

class CXTPCalendarTheme::CTOMonthViewDay : public virtual CXTPCalendarTheme::CTODay {
 public:
  CTOMonthViewDay() = default;
  ~CTOMonthViewDay() override = default;

  // pObject: the month view day; rc its cell.
  virtual void AdjustLayout(CCmdTarget* pObject, CDC* pDC, const CRect& rc);
  virtual CTOMonthViewDayHeader* GetHeaderPart() { return nullptr; }
  virtual CTOMonthViewEvent_MultiDay* GetMultiDayEventPart() { return nullptr; }
  virtual CTOMonthViewEvent_SingleDay* GetSingleDayEventPart() { return nullptr; }
};

class CXTPCalendarTheme::CTOMonthView : public virtual CXTPCalendarThemePart {
 public:
  CTOMonthView() = default;
  ~CTOMonthView() override = default;

  // The window's month view in rc; bCallPostAdjustLayout is not used.
  virtual void AdjustLayout(CDC* pDC, const CRect& rc, BOOL bCallPostAdjustLayout);
  // The week-day names, then the days from the last to the first.
  virtual void Draw(CDC* pDC);
  virtual CTOHeader* GetHeaderPart() { return nullptr; }
  virtual CTOMonthViewEvent* GetEventPart() { return nullptr; }
  virtual CTOMonthViewWeekDayHeader* GetWeekDayHeaderPart() { return nullptr; }
  virtual CTOMonthViewDay* GetDayPart() { return nullptr; }

  using CXTPCalendarThemePart::Draw;

  // The calendar window's month view; null without the window, the view or
  // its grid.
  CXTPCalendarMonthView* GetMonthView() const;
};
