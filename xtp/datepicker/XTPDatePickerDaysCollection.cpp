/*
 * Keeps the selected days as blocks of day numbers, in which the first day is included and the end
 * is the day after the last. The blocks stand in ascending order, and the queries rely on it: the
 * first and last block give the outer ends of the selection. AddBlock joins a new day to its
 * neighbours, RemoveDay splits a block around a day, and SelectRange replaces everything with one
 * block. AddBlock asks the control for a redraw when it changes something.
 */
#include "xtp/datepicker/XTPDatePickerDaysCollection.h"

#include "xtp/datepicker/XTPDatePickerControl.h"

CXTPDatePickerDaysCollection::CXTPDatePickerDaysCollection(CXTPDatePickerControl* pControl)
    : m_pControl(pControl) {}

// nEnd is the last day itself and is stored as nEnd + 1, so a single day 5 becomes 5 to 6. Days
// added in ascending order are settled by the last block alone, without the search.
void CXTPDatePickerDaysCollection::AddBlock(LONG nBegin, LONG nEnd) {
  const SELECTED_BLOCK added = {nBegin, nEnd + 1};
  const INT_PTR nCount = m_arSelectedBlocks.GetSize();
  if (nCount == 0) {
    m_arSelectedBlocks.Add(added);
  } else if (m_arSelectedBlocks[nCount - 1].nDateEnd == nBegin) {
    m_arSelectedBlocks[nCount - 1].nDateEnd = nEnd + 1;
  } else if (m_arSelectedBlocks[nCount - 1].nDateEnd < nBegin) {
    m_arSelectedBlocks.Add(added);
  } else {
    BOOL bMatched = FALSE;
    for (INT_PTR i = 0; i < m_arSelectedBlocks.GetSize(); ++i) {
      SELECTED_BLOCK& block = m_arSelectedBlocks[i];
      if (block.nDateBegin <= nBegin && block.nDateEnd > nEnd) return;  // nothing new
      if (block.nDateEnd == nBegin) {
        block.nDateEnd = nEnd + 1;
        // The new day may close the gap to the next block: 1 to 5 and 6 to 9 with day 5 added
        // become 1 to 9.
        if (i + 1 < m_arSelectedBlocks.GetSize() &&
            m_arSelectedBlocks[i + 1].nDateBegin == nEnd + 1) {
          block.nDateEnd = m_arSelectedBlocks[i + 1].nDateEnd;
          m_arSelectedBlocks.RemoveAt(i + 1);
        }
        bMatched = TRUE;
        break;
      }
      // The block before needs no look here: had it ended at nBegin, the previous pass would have
      // joined it.
      if (block.nDateBegin == nEnd + 1) {
        block.nDateBegin = nBegin;
        bMatched = TRUE;
        break;
      }
      if (block.nDateBegin > nEnd) {
        // The first block beyond the new one marks its place and keeps the order. InsertAt may
        // move the array, so block must not be used after it.
        m_arSelectedBlocks.InsertAt(i, added);
        bMatched = TRUE;
        break;
      }
    }
    if (!bMatched) m_arSelectedBlocks.Add(added);
  }
  if (m_pControl) m_pControl->RedrawControl(FALSE);
}

void CXTPDatePickerDaysCollection::RemoveDay(const COleDateTime& dtDay) {
  const LONG n = DayNumber(dtDay);
  for (INT_PTR i = 0; i < m_arSelectedBlocks.GetSize(); ++i) {
    // A copy, since the block is removed before its parts are put back. Taking 12 out of 10 to 15
    // leaves 10 to 12 and 13 to 15; a day at either edge leaves one part, and a block of one day
    // leaves none.
    const SELECTED_BLOCK block = m_arSelectedBlocks[i];
    if (block.nDateBegin > n || n >= block.nDateEnd) continue;
    m_arSelectedBlocks.RemoveAt(i);
    INT_PTR nAt = i;
    if (block.nDateBegin != n) {
      const SELECTED_BLOCK before = {block.nDateBegin, n};
      m_arSelectedBlocks.InsertAt(nAt++, before);
    }
    if (block.nDateEnd - 1 != n) {
      const SELECTED_BLOCK after = {n + 1, block.nDateEnd};
      m_arSelectedBlocks.InsertAt(nAt, after);
    }
    return;
  }
}

namespace {

// The day at 0:00; a year before 100 or a date without fields becomes the year 100.
COleDateTime DaysCollectionClampDay(const COleDateTime& dt) {
  SYSTEMTIME st = {};
  int nYear = 100, nMonth = 1, nDay = 1;
  if (dt.GetStatus() == COleDateTime::valid && dt.GetAsSystemTime(st)) {
    nYear = st.wYear;
    nMonth = st.wMonth;
    nDay = st.wDay;
  }
  if (nYear < 100) nYear = 100;
  COleDateTime r(nYear, nMonth, nDay, 0, 0, 0);
  // 29 February of a leap year is no day of the year 100.
  if (r.GetStatus() != COleDateTime::valid) r = COleDateTime(100, nMonth, 28, 0, 0, 0);
  return r;
}

}  // namespace

void CXTPDatePickerDaysCollection::SelectRange(const COleDateTime& dtFirst,
                                               const COleDateTime& dtLast) {
  LONG nLo = DayNumber(DaysCollectionClampDay(dtFirst));
  LONG nHi = DayNumber(DaysCollectionClampDay(dtLast));
  if (nLo > nHi) std::swap(nLo, nHi);
  // An identical selection is left as it is.
  if (m_arSelectedBlocks.GetSize() == 1 && m_arSelectedBlocks[0].nDateBegin == nLo &&
      m_arSelectedBlocks[0].nDateEnd == nHi + 1)
    return;
  m_arSelectedBlocks.RemoveAll();
  const SELECTED_BLOCK block = {nLo, nHi + 1};
  m_arSelectedBlocks.Add(block);
}

BOOL CXTPDatePickerDaysCollection::IsSelected(const COleDateTime& dtDay) const {
  const INT_PTR nCount = m_arSelectedBlocks.GetSize();
  if (nCount == 0) return FALSE;
  const LONG n = DayNumber(dtDay);
  if (n < m_arSelectedBlocks[0].nDateBegin || n >= m_arSelectedBlocks[nCount - 1].nDateEnd)
    return FALSE;
  for (INT_PTR i = 0; i < nCount; ++i)
    if (m_arSelectedBlocks[i].nDateBegin <= n && n < m_arSelectedBlocks[i].nDateEnd) return TRUE;
  return FALSE;
}

BOOL CXTPDatePickerDaysCollection::GetMinMaxRange(COleDateTime* pdtFirst,
                                                  COleDateTime* pdtLast) const {
  const INT_PTR nCount = m_arSelectedBlocks.GetSize();
  if (nCount == 0) return FALSE;
  if (pdtFirst) *pdtFirst = COleDateTime(static_cast<DATE>(m_arSelectedBlocks[0].nDateBegin));
  // The stored end is exclusive, hence the -1. The last day is written after the first, which
  // GetCurSel relies on when it passes one variable for both.
  if (pdtLast) *pdtLast = COleDateTime(static_cast<DATE>(m_arSelectedBlocks[nCount - 1].nDateEnd - 1));
  return TRUE;
}

// With exclusive ends the difference is the number of days: 10 to 15 holds 5.
int CXTPDatePickerDaysCollection::GetSelectedDaysCount() const {
  int nDays = 0;
  for (INT_PTR i = 0; i < m_arSelectedBlocks.GetSize(); ++i)
    nDays += m_arSelectedBlocks[i].nDateEnd - m_arSelectedBlocks[i].nDateBegin;
  return nDays;
}
