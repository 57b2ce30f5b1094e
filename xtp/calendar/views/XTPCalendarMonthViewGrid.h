// The month view's table of week rows by day columns: its dates, its
// coordinates, the day-of-week headers and the multi-day bars per row.
#pragma once

#include "mfc/core/Collections.h"
#include "mfc/core/Geometry.h"
#include "mfc/core/OleDateTime.h"
#include "mfc/core/String.h"
#include "xtp/calendar/views/XTPCalendarMonthView.h"

class CDC;

class CXTPCalendarMonthView::CMonthViewGrid {
 public:
  explicit CMonthViewGrid(CXTPCalendarMonthView* pView);
  virtual ~CMonthViewGrid();
  CMonthViewGrid(const CMonthViewGrid&) = delete;
  CMonthViewGrid& operator=(const CMonthViewGrid&) = delete;

  // The whole day moved back to the first day of its week.
  COleDateTime AlignToWeekStart(COleDateTime dt) const;
  void SetBeginDate(COleDateTime dt);
  COleDateTime GetBeginDate() const { return m_dtBeginDate; }
  COleDateTime GetDayDate(int nWeekIndex, int nWeekDayIndex) const;
  // Re-reads the first day of the week and moves the begin date with it.
  void UpdateFirstDayOfWeek();
  int GetFirstDayOfWeek() const { return m_nFirstDayOfWeek; }
  COleDateTime GetCurrentMonthWeekStart() const;
  // 49 is the week that holds the current month's first day.
  int GetScrollPos() const;
  void SetScrollPos(int nPos);

  int GetWeeksCount() const { return m_nWeeksCount; }
  void SetWeeksCount(int nWeeks);
  int GetRowHeight() const { return m_nRowHeight; }
  // A theme's week-day names row writes its height here.
  void SetRowHeight(int nHeight) { m_nRowHeight = nHeight; }

  int GetColsCount() const;
  int GetDayCol(int nWeekDay) const;
  int GetWeekDayOfCol(int nCol) const;
  CRect GetDayRect(int nWeekIndex, int nWeekDayIndex, BOOL bIncludeBorders) const;
  CRect GetFirstWeekColumnRect(int nCol) const;
  CString GetWeekDayHeaderText(int nCol) const;
  const CUIntArray& GetColsCoordinates() const { return m_arColsLeftX; }
  const CUIntArray& GetRowsCoordinates() const { return m_arRowsTopY; }

  void AdjustWeekDayHeaders(CDC* pDC);
  void AdjustGridCoordinates(const CRect& rcCells);
  void AdjustDays(CDC* pDC);
  void AdjustMultiDayEvents();
  void AdjustLayout(CDC* pDC);
  void Draw(CDC* pDC);

 protected:
  BOOL IsCompressWeekendDays() const;
  UINT RowY(int nIndex) const;
  UINT ColX(int nIndex) const;

  COleDateTime m_dtBeginDate;
  int m_nWeeksCount;
  int m_nRowHeight;
  CStringArray m_arWeekDayHeaderText;
  CUIntArray m_arColsLeftX;
  CUIntArray m_arRowsTopY;
  int m_nFirstDayOfWeek;
  CXTPCalendarMonthView* m_pView;
};
