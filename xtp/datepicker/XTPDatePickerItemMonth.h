// One month of the date picker's grid: its rectangles, its 42 days and the
// mouse rules of a press and a drag on it.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "mfc/core/OleDateTime.h"
#include "xtp/datepicker/XTPDatePickerItemDay.h"

class CXTPDatePickerControl;
class CXTPDatePickerItemDay;

class CXTPDatePickerItemMonth : public CCmdTarget {
 public:
  CXTPDatePickerItemMonth(CXTPDatePickerControl* pControl, COleDateTime dtMonth, int nRow,
                          int nColumn);
  ~CXTPDatePickerItemMonth() override;

  virtual void Draw(CDC* pDC);

  void PopulateDays();
  void ClearDays();
  CXTPDatePickerItemDay* GetDay(int nIndex) const;
  int GetDayCount() const { return static_cast<int>(m_arrDays.GetSize()); }

  // The fixed layout (bands of 18 pixels) and the layout by the painter's sizes.
  void AdjustLayout(CRect rcClient);
  void AutoAdjustLayout(CRect rcClient);

  CXTPDatePickerItemDay* HitTest(BOOL bCheckVisible, CPoint point) const;
  void OnLButtonDown(UINT nFlags, CPoint point);
  void OnMouseMove(UINT nFlags, CPoint point);
  BOOL OnSetCursor(CPoint point);

  const COleDateTime& GetMonth() const { return m_dtMonth; }
  // The month's year x 12 + month (CXTPDatePickerDateParts).
  int GetMonthIndex() const { return m_parts.MonthIndex(m_dtMonth); }
  int GetRow() const { return m_nRow; }
  int GetColumn() const { return m_nColumn; }
  BOOL GetShowDaysBefore() const { return m_bShowDaysBefore; }
  BOOL GetShowDaysAfter() const { return m_bShowDaysAfter; }
  BOOL GetShowLeftScroll() const { return m_bShowLeftScroll; }
  BOOL GetShowRightScroll() const { return m_bShowRightScroll; }
  void SetShowDaysBefore(BOOL b) { m_bShowDaysBefore = b; }
  void SetShowDaysAfter(BOOL b) { m_bShowDaysAfter = b; }
  void SetShowLeftScroll(BOOL b) { m_bShowLeftScroll = b; }
  void SetShowRightScroll(BOOL b) { m_bShowRightScroll = b; }

  CXTPDatePickerControl* m_pControl;
  int m_nRow;
  int m_nColumn;
  COleDateTime m_dtMonth;
  mutable CXTPDatePickerDateParts m_parts;
  BOOL m_bShowDaysBefore = FALSE;
  BOOL m_bShowDaysAfter = FALSE;
  BOOL m_bShowLeftScroll = FALSE;
  BOOL m_bShowRightScroll = FALSE;
  CRect m_rcMonth;
  CRect m_rcHeader;
  CRect m_rcDaysOfWeek;
  CRect m_rcWeekNumbers;
  CRect m_rcDaysArea;
  CRect m_rcLeftScroll;
  CRect m_rcRightScroll;
  CArray<CXTPDatePickerItemDay*, CXTPDatePickerItemDay*> m_arrDays;

 protected:
  void LayoutDays(int nCellWidth, int nCellHeight);
  // The day a press or a drag at the point is about (the week row's first
  // day in the week-number column).
  CXTPDatePickerItemDay* DayUnder(CPoint point) const;
};
