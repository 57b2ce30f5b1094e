// The month view: week rows of day cells laid out by its grid.
#pragma once

#include "mfc/core/Collections.h"
#include "xtp/calendar/views/XTPCalendarMonthViewDay.h"
#include "xtp/calendar/views/XTPCalendarView.h"
#include "xtp/calendar/views/XTPCalendarViewDay.h"

class CXTPCalendarMonthView : public CXTPCalendarViewT<CXTPCalendarMonthViewDay> {
  DECLARE_DYNAMIC(CXTPCalendarMonthView)
 public:
  class CMonthViewGrid;

  explicit CXTPCalendarMonthView(CXTPCalendarControl* pCalendarControl);
  ~CXTPCalendarMonthView() override;

  // Arrows move by a day or a week, pages by the days shown; leaving the
  // shown weeks makes the new day's week the first row.
  void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
  // A painting theme's month part sees the mouse first.
  BOOL OnLButtonDown(UINT nFlags, CPoint point) override;
  void OnMouseMove(UINT nFlags, CPoint point) override;
  void Populate() override;
  void AdjustLayout(CDC* pDC, const CRect& rcView, BOOL bCallPostAdjustLayout = TRUE) override;
  void AdjustLayout2(CDC* pDC, const CRect& rcView, BOOL bCallPostAdjustLayout = TRUE) override;
  void ShowDay(const COleDateTime& dt, BOOL bSelect = TRUE) override;
  // nTargetPos is the unclamped position, 49 the current month's week.
  void ScrollV(int nPos, int nTargetPos) override;
  BOOL GetScrollBarInfoV(SCROLLINFO* pSI) override;
  void Draw(CDC* pDC) override;
  void Draw2(CDC* pDC) override;
  // 1 no times, 2 the start time, 3 the start and end times.
  virtual int GetEventTimeMode() const { return m_nEventTimeMode; }
  virtual int GetEventTimeWidth() const { return m_nEventTimeWidth; }
  // The widest time text in the month event font, measured once a layout.
  int GetMaxTimeTextWidth() const { return m_nMaxTimeTextWidth; }
  // The mode the column width and the options allow.
  void AdjustEventTimeMode(CDC* pDC);
  COleDateTime GetActiveMonthDate() const { return m_dtActiveMonth; }
  void SetActiveMonthDate(const COleDateTime& dt) { m_dtActiveMonth = dt; }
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
  int m_nEventTimeMode;
  int m_nEventTimeWidth;
  int m_nMaxTimeTextWidth;
  COleDateTime m_dtActiveMonth;
  CString m_strLongDayHeaderFormat;
  CString m_strSmallDayHeaderFormat;
  CMonthViewGrid* m_pGrid;
};
