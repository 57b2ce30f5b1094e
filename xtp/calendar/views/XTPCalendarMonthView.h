// The month view: week rows of day cells laid out by its grid.
#pragma once

#include "xtp/calendar/views/XTPCalendarView.h"
#include "xtp/calendar/views/XTPCalendarViewDay.h"

class CXTPCalendarMonthView;

// A day cell of the month view, at a week row and a day index.
class CXTPCalendarMonthViewDay : public CXTPCalendarViewDay {
  DECLARE_DYNAMIC(CXTPCalendarMonthViewDay)
 public:
  CXTPCalendarMonthViewDay(CXTPCalendarMonthView* pView, int nWeekIndex, int nWeekDayIndex);
  int GetDayWeekIndex() const { return m_nWeekIndex; }
  int GetDayWeekDayIndex() const { return m_nWeekDayIndex; }

 protected:
  int m_nWeekIndex;
  int m_nWeekDayIndex;
};

class CXTPCalendarMonthView : public CXTPCalendarViewT<CXTPCalendarMonthViewDay> {
  DECLARE_DYNAMIC(CXTPCalendarMonthView)
 public:
  class CMonthViewGrid;

  explicit CXTPCalendarMonthView(CXTPCalendarControl* pCalendarControl);
  ~CXTPCalendarMonthView() override;

  void Populate() override;
  COleDateTime GetViewDayDate(int nIndex) const override;
  // Created on first access; NULL outside weeks count x 7.
  CXTPCalendarViewDay* GetViewDay_(int nIndex) const override;
  // The program may replace a day-of-week header text (10663, 0x20).
  virtual void UpdateWeekDayHeaderText(CString& rstrText, int nWeekDay);

  CMonthViewGrid* GetGrid() const { return m_pGrid; }
  void SetRowHeight(int nHeight) { m_nRowHeight = nHeight; }
  // The days collection the grid resizes with its weeks count.
  CXTPCalendarPtrCollectionT<CXTPCalendarViewDay>& GetDaysCollection() { return m_arDays; }

 protected:
  CMonthViewGrid* m_pGrid;
};
