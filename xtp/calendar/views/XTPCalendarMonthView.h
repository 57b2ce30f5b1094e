// The month view: week rows of day cells laid out by its grid.
#pragma once

#include "mfc/core/Collections.h"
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

  // Appends the pieces of a date picture; a quoted literal joins the
  // piece in front of it.
  static void SplitDatePicture(const CString& strPicture, CStringArray& arTokens);
  // The four header pictures (day and month, abbreviated month, month
  // number, day alone) a long date picture gives.
  static void BuildDayHeaderFormats(const CString& strLongDate, CString arFormats[4]);
  void BuildDefaultDayHeaderFormats();
  // The widest level of picture that fits the column, else level 2.
  void AdjustDayHeaderFormats(CDC* pDC);
  // The long picture for the first cell and each month's first day.
  CString FormatDayDate(COleDateTime dtDay, BOOL bLong) const;
  CString GetLongDayHeaderFormat() const { return m_strLongDayHeaderFormat; }
  CString GetSmallDayHeaderFormat() const { return m_strSmallDayHeaderFormat; }

  CMonthViewGrid* GetGrid() const { return m_pGrid; }
  void SetRowHeight(int nHeight) { m_nRowHeight = nHeight; }
  // The days collection the grid resizes with its weeks count.
  CXTPCalendarPtrCollectionT<CXTPCalendarViewDay>& GetDaysCollection() { return m_arDays; }

 protected:
  CString m_strLongDayHeaderFormat;
  CString m_strSmallDayHeaderFormat;
  CMonthViewGrid* m_pGrid;
};
