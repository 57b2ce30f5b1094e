// The selected days of a date picker: ordered, half-open blocks of day
// numbers.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "mfc/core/OleDateTime.h"

class CXTPDatePickerControl;

class CXTPDatePickerDaysCollection : public CCmdTarget {
 public:
  struct SELECTED_BLOCK {
    LONG nDateBegin;  // first selected day
    LONG nDateEnd;    // the day after the last
  };

  explicit CXTPDatePickerDaysCollection(CXTPDatePickerControl* pControl);

  // Days nBegin to nEnd, both included; redraws when something changed.
  void AddBlock(LONG nBegin, LONG nEnd);
  void RemoveDay(const COleDateTime& dtDay);
  void SelectRange(const COleDateTime& dtFirst, const COleDateTime& dtLast);
  BOOL IsSelected(const COleDateTime& dtDay) const;
  BOOL GetMinMaxRange(COleDateTime* pdtFirst, COleDateTime* pdtLast) const;
  int GetSelectedDaysCount() const;
  void Clear() { m_arSelectedBlocks.RemoveAll(); }

  int GetSelectedBlocksCount() const { return static_cast<int>(m_arSelectedBlocks.GetSize()); }
  const SELECTED_BLOCK& GetSelectedBlock(int nIndex) const { return m_arSelectedBlocks[nIndex]; }

  // The integer part of the date, toward zero.
  static LONG DayNumber(const COleDateTime& dt) { return static_cast<LONG>(dt.m_dt); }

 protected:
  CXTPDatePickerControl* m_pControl;
  CArray<SELECTED_BLOCK, const SELECTED_BLOCK&> m_arSelectedBlocks;
};
