// The date picker's selection and keyboard focus.
#include <math.h>

#include "xtp/common/XTPCalendarUtils.h"
#include "xtp/datepicker/XTPDatePickerControl.h"
#include "xtp/datepicker/XTPDatePickerDaysCollection.h"

namespace {

bool DatePickerSelValid(const COleDateTime& dt) { return dt.GetStatus() == COleDateTime::valid; }

// d1 <= d <= d2 with half a second to spare, in either order of the ends.
bool DatePickerBetween(const COleDateTime& dt, COleDateTime d1, COleDateTime d2) {
  // The ends are copies, so a drag to the left can be put in order here without touching the
  // caller's dates.
  if (d2 < d1) std::swap(d1, d2);
  return (dt >= d1 || CXTPCalendarUtils::IsEqual(dt, d1)) &&
         (dt <= d2 || CXTPCalendarUtils::IsEqual(dt, d2));
}

}  // namespace

// While the mouse selects or deselects, the days between the two clicked dates are answered from
// the drag, over what is stored in m_pSelectedDays. Outside the drag the stored state counts.
BOOL CXTPDatePickerControl::IsSelected(const COleDateTime& dtDay) const {
  const BOOL bSelected = m_pSelectedDays->IsSelected(dtDay);
  if (m_mouseMode != mouseSelecting && m_mouseMode != mouseDeselecting) return bSelected;
  if (!DatePickerBetween(dtDay, m_dtFirstClicked, m_dtLastClicked)) return bSelected;
  if (m_mouseMode == mouseDeselecting) return FALSE;
  if (m_nMaxSelectionDays == -1) return TRUE;
  const double dDays = fabs(double(dtDay - m_dtFirstClicked));
  const int nDays = static_cast<int>(floor(dDays + 0.5));
  // Days too far from the first click for the limit keep their stored state. With a limit of 7, 2
  // stored days and a drag from the 10th, the 14th gives 2 + 4 = 6 and is selected, while the 15th
  // gives 7 and is not added.
  return m_pSelectedDays->GetSelectedDaysCount() + nDays < m_nMaxSelectionDays ? TRUE : bSelected;
}

BOOL CXTPDatePickerControl::IsFocused(const COleDateTime& dtDay) const {
  if (!DatePickerSelValid(m_dtFocused)) return FALSE;
  return CXTPDatePickerDaysCollection::DayNumber(CXTPCalendarUtils::ResetTime(dtDay)) ==
         CXTPDatePickerDaysCollection::DayNumber(CXTPCalendarUtils::ResetTime(m_dtFocused));
}

// Only the status changes. The anchor of a Shift selection goes with the focus, so the next key
// starts over in StartFocus.
void CXTPDatePickerControl::ClearFocus() {
  m_dtFocused.SetStatus(COleDateTime::null);
  m_dtSelectionStart.SetStatus(COleDateTime::null);
}

void CXTPDatePickerControl::SelectDay(const COleDateTime& dtDay) {
  ClearFocus();
  if (m_nMaxSelectionDays == -1 || m_nMaxSelectionDays > m_pSelectedDays->GetSelectedDaysCount()) {
    const LONG n = CXTPDatePickerDaysCollection::DayNumber(dtDay);
    m_pSelectedDays->AddBlock(n, n);
  }
}

void CXTPDatePickerControl::DeselectDay(const COleDateTime& dtDay) {
  ClearFocus();
  m_pSelectedDays->RemoveDay(dtDay);
}

BOOL CXTPDatePickerControl::GetSelRange(COleDateTime& refMinRange,
                                        COleDateTime& refMaxRange) const {
  return m_pSelectedDays->GetMinMaxRange(&refMinRange, &refMaxRange);
}

// The dates may come in either order, as SelectRange sorts them. The clicked dates are set too,
// which lets StartFocus take dtMinRange as its anchor.
BOOL CXTPDatePickerControl::SetSelRange(const COleDateTime& dtMinRange,
                                        const COleDateTime& dtMaxRange) {
  ClearFocus();
  m_pSelectedDays->SelectRange(dtMinRange, dtMaxRange);
  m_dtFirstClicked = dtMinRange;
  m_dtLastClicked = dtMaxRange;
  return TRUE;
}

BOOL CXTPDatePickerControl::GetCurSel(COleDateTime& refDateTime) const {
  // Both ends go to the one variable: the last day wins.
  return m_pSelectedDays->GetMinMaxRange(&refDateTime, &refDateTime);
}

void CXTPDatePickerControl::SetCurSel(const COleDateTime& refDateTime) {
  SetSelRange(refDateTime, refDateTime);
}

void CXTPDatePickerControl::SetMaxSelCount(int nMax) {
  m_nMaxSelectionDays = nMax;
  // A selection over the new limit is dropped as a whole, not trimmed. -1 means no limit.
  if (nMax != -1 && m_pSelectedDays->GetSelectedDaysCount() > nMax) {
    m_pSelectedDays->Clear();
    RedrawControl(FALSE);
  }
}

void CXTPDatePickerControl::ClearSelectionIfNoncontiguous() {
  if (m_pSelectedDays->GetSelectedBlocksCount() > 1) {
    m_pSelectedDays->Clear();
    RedrawControl(FALSE);
  }
}

// --- Keyboard ---

void CXTPDatePickerControl::StartFocus() {
  if (DatePickerSelValid(m_dtFocused)) return;
  COleDateTime dtFirst, dtLast;
  const BOOL bSelection = GetSelRange(dtFirst, dtLast);
  if (bSelection) {
    m_dtFocused = dtFirst;
  } else {
    m_dtFocused = m_dtFirstMonth;
    CXTPCalendarUtils::SetMonthDay(m_dtFocused, 1);
  }
  m_dtFocused.SetStatus(COleDateTime::valid);
  // The first clicked day becomes the anchor if it lies within the selection's outer ends, so
  // Shift with a key extends from the click; otherwise the focused day does.
  if (DatePickerSelValid(m_dtFirstClicked) && bSelection &&
      DatePickerBetween(m_dtFirstClicked, m_dtFocused, dtLast))
    m_dtSelectionStart = m_dtFirstClicked;
  else
    m_dtSelectionStart = m_dtFocused;
}

// Moves the focus only. ApplyFocusSelection turns the move into a selection, and
// EnsureVisibleFocus scrolls to it.
void CXTPDatePickerControl::MoveFocus(XTPDatePickerFocusUnit unit, int nDirection) {
  StartFocus();
  switch (unit) {
    case xtpFocusDay:
      m_dtFocused += COleDateTimeSpan(static_cast<double>(nDirection));
      break;
    case xtpFocusWeek:
      m_dtFocused += COleDateTimeSpan(7.0 * nDirection);
      break;
    case xtpFocusMonth:
    case xtpFocusYear: {
      // Works on a copy, so the focus stays where it was if either step fails.
      COleDateTime dt = m_dtFocused;
      const int nDay = dt.GetDay();
      if (CXTPCalendarUtils::ShiftDate_Month(dt, nDirection * (unit == xtpFocusYear ? 12 : 1)) &&
          CXTPCalendarUtils::SetMonthDay(dt, nDay))
        m_dtFocused = dt;
      break;
    }
    case xtpFocusWeekEdge: {
      // GetDayOfWeek counts from Sunday as 1. For a Wednesday (4) and a first day of 2, (4 + 7 -
      // 2) % 7 = 2 goes back to Monday, and adding 6 gives +4, the Sunday that ends the week.
      int nOffset = -(((m_dtFocused.GetDayOfWeek() + 7 - m_nFirstDayOfWeek) % 7));
      if (nDirection > 0) nOffset += 6;
      m_dtFocused += COleDateTimeSpan(static_cast<double>(nOffset));
      break;
    }
    case xtpFocusMonthEdge: {
      COleDateTime dt = m_dtFocused;
      if (CXTPCalendarUtils::SetMonthDay(dt, nDirection < 0 ? 1 : 31)) m_dtFocused = dt;
      break;
    }
  }
}

// With Shift the anchor stays put, so further keys grow or shrink the same range. Ctrl alone moves
// focus and anchor but leaves the selection, ready for ToggleFocusedDay. With neither, the focused
// day becomes the whole selection.
void CXTPDatePickerControl::ApplyFocusSelection(BOOL bShift, BOOL bCtrl) {
  if (!DatePickerSelValid(m_dtFocused)) return;
  if (bShift) {
    COleDateTime dtFirst = m_dtSelectionStart, dtLast = m_dtFocused;
    if (!DatePickerSelValid(dtFirst)) dtFirst = m_dtFocused;
    if (dtLast < dtFirst) std::swap(dtFirst, dtLast);
    if (m_nMaxSelectionDays != -1) {
      const LONG nDays = CXTPDatePickerDaysCollection::DayNumber(dtLast) -
                         CXTPDatePickerDaysCollection::DayNumber(dtFirst) + 1;
      if (nDays > m_nMaxSelectionDays) {
        const COleDateTimeSpan spMax(static_cast<double>(m_nMaxSelectionDays - 1));
        // The range is cut at the focused end and keeps the anchor: with a limit of 5 and the
        // anchor on the 10th, a focus on the 20th selects 10 to 14, and one on the 1st selects 6
        // to 10.
        if (m_dtFocused > m_dtSelectionStart)
          dtLast = dtFirst + spMax;
        else
          dtFirst = dtLast - spMax;
      }
    }
    m_pSelectedDays->Clear();
    m_pSelectedDays->SelectRange(dtFirst, dtLast);
    return;
  }
  if (!bCtrl) {
    m_pSelectedDays->Clear();
    const LONG n = CXTPDatePickerDaysCollection::DayNumber(m_dtFocused);
    m_pSelectedDays->AddBlock(n, n);
  }
  m_dtSelectionStart = m_dtFocused;
}

// Removing a day is possible at the limit too; adding one there does nothing.
void CXTPDatePickerControl::ToggleFocusedDay() {
  StartFocus();
  if (m_pSelectedDays->IsSelected(m_dtFocused)) {
    m_pSelectedDays->RemoveDay(m_dtFocused);
  } else if (m_nMaxSelectionDays == -1 ||
             m_pSelectedDays->GetSelectedDaysCount() < m_nMaxSelectionDays) {
    const LONG n = CXTPDatePickerDaysCollection::DayNumber(m_dtFocused);
    m_pSelectedDays->AddBlock(n, n);
  }
}
