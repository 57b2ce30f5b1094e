/*
 * Fills the month grid row by row with items one calendar month apart, starting at m_dtFirstMonth,
 * then turns on the scroll arrows and neighbouring days on the outer months.
 */
#include "controls/schedule/views/ZELScheduleDatePickerControlEx.h"

#include "xtp/datepicker/ZELDatePickerItemMonth.h"
#include "xtp/common/XTPCalendarUtils.h"
#include "xtp/datepicker/XTPDatePickerItemMonth.h"

CZELScheduleDatePickerControlEx::~CZELScheduleDatePickerControlEx() = default;

void CZELScheduleDatePickerControlEx::CreateMonths() {
  COleDateTime dtMonth = m_dtFirstMonth;
  for (int nRow = 0; nRow < m_nRows; ++nRow)
    for (int nCol = 0; nCol < m_nColumns; ++nCol) {
      m_arrMonths.Add(new CZELDatePickerItemMonth(this, dtMonth, nRow, nCol));
      CXTPCalendarUtils::ShiftDate_Month(dtMonth, 1);
    }
  if (m_arrMonths.GetSize() == 0) return;
  CXTPDatePickerItemMonth* pFirst = m_arrMonths[0];
  CXTPDatePickerItemMonth* pLast = m_arrMonths[m_arrMonths.GetSize() - 1];
  if (m_bShowNonMonthDays) {
    pFirst->SetShowDaysBefore(TRUE);
    pLast->SetShowDaysAfter(TRUE);
  }
  pFirst->SetShowLeftScroll(TRUE);
  // The last month of the top row: with 2 rows of 3, index 2, while pLast is index 5.
  m_arrMonths[m_nColumns - 1]->SetShowRightScroll(TRUE);
}
