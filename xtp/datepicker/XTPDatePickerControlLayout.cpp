// The date picker's grid: its layout, its months, their names and the
// scrolling within the range of dates.
#include <algorithm>

#include "xtp/common/XTPOSVersion.h"
#include "xtp/datepicker/XTPCalendarUtils.h"
#include "xtp/datepicker/XTPDatePickerControl.h"
#include "xtp/datepicker/XTPDatePickerDaysCollection.h"
#include "xtp/datepicker/XTPDatePickerItemDay.h"
#include "xtp/datepicker/XTPDatePickerItemMonth.h"
#include "xtp/datepicker/XTPDatePickerPaintManager.h"

namespace {

bool DatePickerValid(const COleDateTime& dt) { return dt.GetStatus() == COleDateTime::valid; }

// Year and month of a date; -1 and -1 when it has none.
void DatePickerYearMonth(const COleDateTime& dt, int& nYear, int& nMonth) {
  SYSTEMTIME st = {};
  if (dt.GetStatus() == COleDateTime::valid && dt.GetAsSystemTime(st)) {
    nYear = st.wYear;
    nMonth = st.wMonth;
  } else {
    nYear = nMonth = -1;
  }
}

// Shrinks the grid until it holds no more than nMonths months.
void DatePickerFitGrid(int& nRows, int& nCols, int nMonths) {
  // The longer side shrinks first, and the columns on a tie: 3 rows by 4 columns for 6 months goes
  // to 3 by 3, then 3 by 2. It stops at 1 by 1 even when nMonths is 0 or less.
  while (nRows * nCols > nMonths) {
    if (nRows > nCols) {
      if (nRows == 1) break;
      --nRows;
    } else {
      if (nCols == 1) break;
      --nCols;
    }
  }
}

}  // namespace

// Days are ignored: 30 November 2023 to 1 February 2024 gives 12 + 2 - 11 = 3. The result is
// negative for an earlier dtTo, and a count that includes both end months needs 1 added.
int CXTPDatePickerControl::MonthsBetween(const COleDateTime& dtFrom, const COleDateTime& dtTo) {
  return (dtTo.GetYear() - dtFrom.GetYear()) * 12 + dtTo.GetMonth() - dtFrom.GetMonth();
}

// With auto size on, the rows and columns follow from the room, so the months are released and
// created anew. Otherwise the existing months are only placed. A month pointer kept from before an
// auto-sized layout no longer belongs to the grid.
void CXTPDatePickerControl::AdjustLayout(CRect rcClient) {
  if (!m_hWnd) return;
  if (m_nUpdateBatch > 0) {
    // The batch's end lays out once, in the last rectangle asked.
    m_rcControl = rcClient;
    m_bLayoutHeld = TRUE;
    m_bChanged = TRUE;
    return;
  }
  if (CXTPCalendarUtils::GetActiveLCID() != m_lcidActiveLocale) {
    m_lcidActiveLocale = CXTPCalendarUtils::GetActiveLCID();
    InitNames();
  }
  m_dtToday = CXTPCalendarUtils::GetCurrentTime();
  m_rcControl = rcClient;
  const CSize szButtons = CalcButtonsSize();

  m_rcGrid = rcClient;
  m_pPaintManager->DrawBorder(nullptr, this, m_rcGrid, FALSE);
  // The strip for the buttons comes off before the grid is divided, or the months would take its
  // room.
  if (m_arrButtons.GetVisibleCount() > 0) m_rcGrid.bottom -= szButtons.cy;

  CSize szMonth;
  if (!m_bAutoSize) {
    szMonth.cx = m_rcGrid.Width() / (std::max)(1, m_nColumns);
    szMonth.cy = m_rcGrid.Height() / (std::max)(1, m_nRows);
  } else {
    szMonth = CalcAutoGrid(m_rcGrid);
    if (m_bRestrictMode) {
      m_nRows = (std::min)(m_nRows, m_nMaxRows);
      m_nColumns = (std::min)(m_nColumns, m_nMaxColumns);
    }
    // Centres the grid: two columns of 200 between 0 and 500 start at 50. A grid too large for its
    // area could start below 0, and the limit keeps its top left corner in view.
    const LONG nLeft = (std::max)(0L, (m_rcGrid.left + m_rcGrid.right - m_nColumns * szMonth.cx) / 2);
    const LONG nTop = (std::max)(0L, (m_rcGrid.top + m_rcGrid.bottom - m_nRows * szMonth.cy) / 2);
    m_rcGrid.SetRect(nLeft, nTop, nLeft + m_nColumns * szMonth.cx, nTop + m_nRows * szMonth.cy);
    ClearMonths();
    CreateMonths();
  }

  AdjustButtonsLayout();

  // Every month measures the same parts: measured once for all of them.
  MonthPartSizes sizes;
  // m_pLayoutSizes points to a local, so it must not outlive this call. The scope object is
  // declared after sizes and is therefore destroyed first, whichever way the call ends.
  struct SizesScope {
    CXTPDatePickerControl* p;
    ~SizesScope() { p->m_pLayoutSizes = nullptr; }
  } scope{this};
  if (m_bAutoSize && m_arrMonths.GetSize() > 1) {
    CWindowDC dc(CWnd::GetDesktopWindow());
    sizes = {m_pPaintManager->CalcDayCellSize(&dc), m_pPaintManager->CalcMonthHeaderSize(&dc),
             m_pPaintManager->CalcDaysOfWeekSize(&dc), m_pPaintManager->CalcWeekNumbersSize(&dc)};
    m_pLayoutSizes = &sizes;
  }

  int nIndex = 0;
  for (int nRow = 0; nRow < m_nRows; ++nRow) {
    for (int nCol = 0; nCol < m_nColumns; ++nCol, ++nIndex) {
      if (nIndex >= m_arrMonths.GetSize()) break;
      CRect rcCell(m_rcGrid.left + nCol * szMonth.cx, m_rcGrid.top + nRow * szMonth.cy,
                   m_rcGrid.left + (nCol + 1) * szMonth.cx, m_rcGrid.top + (nRow + 1) * szMonth.cy);
      // Leaves one pixel free on each side, which matches the 2 that CalcAutoGrid adds to the
      // height.
      rcCell.DeflateRect(1, 1);
      if (m_bAutoSize)
        m_arrMonths[nIndex]->AutoAdjustLayout(rcCell);
      else
        m_arrMonths[nIndex]->AdjustLayout(rcCell);
    }
  }
  m_bChanged = TRUE;
}

// Sets the rows and columns that fit in rcArea, at least 1 by 1, and returns the size of one cell.
// With a valid last date it may also trim the grid and move m_dtFirstMonth, so it has to run
// before CreateMonths.
CSize CXTPDatePickerControl::CalcAutoGrid(CRect rcArea) {
  CWnd* pOwner = GetOwner();
  CClientDC dc(pOwner);
  CSize szMonth = m_pPaintManager->CalcMonthSize(&dc);
  szMonth.cy += 2;
  szMonth.cx = (std::max)(1L, szMonth.cx);

  m_nRows = (std::max)(1, static_cast<int>(rcArea.Height() / (std::max)(1L, szMonth.cy)));
  m_nColumns = (std::max)(1, static_cast<int>(rcArea.Width() / szMonth.cx));
  if (!DatePickerValid(m_dtMaxRange)) return szMonth;

  const int nMonths = MonthsBetween(m_dtFirstMonth, m_dtMaxRange) + 1;
  if (DatePickerValid(m_dtMinRange)) {
    const int nRange = MonthsBetween(m_dtMinRange, m_dtMaxRange) + 1;
    // A range of twelve months gets a shape of its own: 8 columns by 3 rows become 6 by 2, and 5
    // by 4 become 4 by 3. DatePickerFitGrid alone would give 4 by 3 and 3 by 4.
    if (nRange == 12) {
      if (m_nColumns >= 6 && m_nRows >= 2) {
        m_nColumns = 6;
        m_nRows = 2;
      }
      if (m_nColumns == 5 && m_nRows >= 3) {
        m_nColumns = 4;
        m_nRows = 3;
      }
    }
    DatePickerFitGrid(m_nRows, m_nColumns, nRange);
  }
  // A grid that would run past the last allowed month starts earlier: 6 cells with 4 months left
  // move the first month back by 2.
  if (m_nRows * m_nColumns > nMonths)
    CXTPCalendarUtils::ShiftDate_Month(m_dtFirstMonth, -(m_nRows * m_nColumns - nMonths));
  if (DatePickerValid(m_dtMinRange) && m_dtFirstMonth < m_dtMinRange) {
    m_dtFirstMonth = m_dtMinRange;
    DatePickerFitGrid(m_nRows, m_nColumns, nMonths);
  }
  return szMonth;
}

void CXTPDatePickerControl::CreateMonths() {
  CreateMonthsOf([](CXTPDatePickerControl* pControl, COleDateTime dtMonth, int nRow,
                    int nColumn) -> CXTPDatePickerItemMonth* {
    return new CXTPDatePickerItemMonth(pControl, dtMonth, nRow, nColumn);
  });
}

// Fills row by row, so a month's index is row * m_nColumns + column, the order AdjustLayout walks
// in. It only appends: without ClearMonths beforehand the old months would stay in front and be
// laid out instead.
void CXTPDatePickerControl::CreateMonthsOf(PFNNEWMONTH pfnNewMonth) {
  COleDateTime dtMonth = m_dtFirstMonth;
  for (int nRow = 0; nRow < m_nRows; ++nRow) {
    for (int nCol = 0; nCol < m_nColumns; ++nCol) {
      m_arrMonths.Add(pfnNewMonth(this, dtMonth, nRow, nCol));
      CXTPCalendarUtils::ShiftDate_Month(dtMonth, 1);
    }
  }
  if (m_arrMonths.GetSize() == 0) return;
  CXTPDatePickerItemMonth* pFirst = m_arrMonths[0];
  CXTPDatePickerItemMonth* pLast = m_arrMonths[m_arrMonths.GetSize() - 1];
  // Only the outer ends of the grid show days of other months; between two months they would
  // repeat days the neighbour already shows.
  if (m_bShowNonMonthDays) {
    pFirst->SetShowDaysBefore(TRUE);
    pLast->SetShowDaysAfter(TRUE);
  }
  const BOOL bAtMin = DatePickerValid(m_dtMinRange) &&
                      (pFirst->GetMonth() <= m_dtMinRange ||
                       CXTPCalendarUtils::IsEqual(pFirst->GetMonth(), m_dtMinRange));
  pFirst->SetShowLeftScroll(!bAtMin);
  if (m_nColumns - 1 < m_arrMonths.GetSize()) {
    CXTPDatePickerItemMonth* pRight = m_arrMonths[m_nColumns - 1];
    // The arrow sits on the first row but answers for the last month shown.
    const BOOL bAtMax = DatePickerValid(m_dtMaxRange) &&
                        pLast->GetMonth() + COleDateTimeSpan(30.0) >= m_dtMaxRange;
    pRight->SetShowRightScroll(!bAtMax);
  }
}

void CXTPDatePickerControl::ClearMonths() {
  for (INT_PTR i = 0; i < m_arrMonths.GetSize(); ++i) m_arrMonths[i]->InternalRelease();
  m_arrMonths.RemoveAll();
}

// Rebuilds the grid from m_dtFirstMonth, which the caller sets first. In auto size AdjustLayout
// replaces the months made here, but while m_rcControl is empty they are the ones that stay. The
// focus is lost, so a caller that needs it keeps a copy. The notices go out last, once the new
// months are in place.
void CXTPDatePickerControl::Populate() {
  ClearMonths();
  CreateMonths();
  if (!m_rcControl.IsRectEmpty()) AdjustLayout(m_rcControl);
  RedrawControl(FALSE);
  ClearFocus();
  SendNotification(XTP_NC_DATEPICKERMONTHCHANGED);
  NotifyOwner(XTP_DPN_MONTHCHANGED);
}

void CXTPDatePickerControl::InitNames() {
  for (int i = 0; i < 12; ++i)
    m_arMonthNames[i] = CXTPCalendarUtils::GetLocaleString(LOCALE_SMONTHNAME1 + i, 255);
  // The locale counts from Monday, the names from Sunday.
  for (int i = 0; i < 7; ++i)
    m_arDayOfWeekNames[(i + 1) % 7] =
        CXTPCalendarUtils::GetLocaleString(LOCALE_SABBREVDAYNAME1 + i, 255);

  // Finds the beginning that all seven names share, comparing each with Monday; i % 7 brings
  // Sunday in last. Names AB1 to AB7 give 2 and are cut to 1 to 7. strMonday refers into the
  // array, so nothing may be cut before the length is known.
  const CString& strMonday = m_arDayOfWeekNames[1];
  int nPrefix = 255;
  for (int i = 2; i <= 7 && nPrefix > 0; ++i) {
    const CString& strName = m_arDayOfWeekNames[i % 7];
    int n = 0;
    while (n < strName.GetLength() && n < strMonday.GetLength() && strName[n] == strMonday[n]) ++n;
    nPrefix = (std::min)(nPrefix, n);
  }
  if (!m_bRightToLeft && nPrefix > 0) {
    for (int i = 0; i < 7; ++i) m_arDayOfWeekNames[i].Delete(0, nPrefix);
  }
  if (m_bRightToLeft) {
    for (int i = 0; i < 7; ++i) {
      CString& strName = m_arDayOfWeekNames[i];
      if (strName.IsEmpty()) continue;
      strName = strName.Find(L' ') >= 0 ? strName.Right(1) : strName.Left(1);
    }
  }

  // Emptied first, so that a system below Windows NT 5 does not keep the format of an earlier
  // locale.
  m_strYearMonthFormat.Empty();
  const CXTPOSVersion& os = XTPOSVersion();
  if (os.dwPlatformId == VER_PLATFORM_WIN32_NT && os.dwMajorVersion >= 5)
    m_strYearMonthFormat = CXTPCalendarUtils::GetLocaleString(LOCALE_SYEARMONTH, 256);
}

// --- Scrolling ---

void CXTPDatePickerControl::ScrollLeft(int nMonthCount) {
  int nYear, nMonth;
  DatePickerYearMonth(m_dtFirstMonth, nYear, nMonth);
  // COleDateTime starts at the year 100, so the scroll ends here near that limit. The -1 of a date
  // without a value is caught as well.
  if (nYear < 100 || (nYear == 100 && nMonth <= 2)) return;
  nYear -= nMonthCount / 12;
  // The remainder is below 12, so one borrow is enough: February 2024 less 14 gives month 0 of
  // 2023, which becomes December 2022.
  nMonth -= nMonthCount % 12;
  if (nMonth < 1) {
    nMonth += 12;
    nYear -= 1;
  }
  if (DatePickerValid(m_dtMinRange)) {
    const int nMinYear = m_dtMinRange.GetYear();
    const int nMinMonth = m_dtMinRange.GetMonth();
    if (nYear < nMinYear) {
      nYear = nMinYear;
      nMonth = nMinMonth;
    } else if (nYear == nMinYear && nMonth < nMinMonth) {
      nMonth = nMinMonth;
    }
  }
  m_dtFirstMonth.SetDate(nYear, nMonth, 1);
  Populate();
}

// Stops where the grid ends with the last allowed month. The closing ScrollLeft(0) applies the
// lower limit and calls Populate, so the lower limit wins when the range is shorter than the grid.
void CXTPDatePickerControl::ScrollRight(int nMonthCount) {
  int nYear, nMonth;
  DatePickerYearMonth(m_dtFirstMonth, nYear, nMonth);
  nYear += nMonthCount / 12;
  nMonth += nMonthCount % 12;
  if (nMonth > 12) {
    nMonth -= 12;
    nYear += 1;
  }
  if (DatePickerValid(m_dtMaxRange)) {
    const int nMaxYear = m_dtMaxRange.GetYear();
    // The latest start that still ends the grid at the maximum. For March 2025 and 6 cells this is
    // 3 - 6 + 1 = -2, which the branch below turns into month 12 - 2 = 10 of 2024: October to
    // March.
    int nLastMonth = m_dtMaxRange.GetMonth() - m_nRows * m_nColumns + 1;
    int nLastYear = nMaxYear;
    if (nLastMonth < 1) {
      nLastYear = nMaxYear - 1 + nLastMonth / 12;
      nLastMonth = 12 - ((-nLastMonth) % 12);
    }
    if (nLastYear < nYear) {
      nYear = nLastYear;
      nMonth = nLastMonth;
    } else if (nLastYear == nYear && nMonth > nLastMonth) {
      nMonth = nLastMonth;
    }
  }
  m_dtFirstMonth.SetDate(nYear, nMonth, 1);
  ScrollLeft(0);
}

// Leaves the grid alone when the month is already in it. Otherwise that month becomes the first
// one, though an auto-sized layout may start earlier to end at the last allowed month.
void CXTPDatePickerControl::EnsureVisible(const COleDateTime& dtDate) {
  for (INT_PTR i = 0; i < m_arrMonths.GetSize(); ++i) {
    const COleDateTime& dtMonth = m_arrMonths[i]->GetMonth();
    if (dtMonth.GetYear() == dtDate.GetYear() && dtMonth.GetMonth() == dtDate.GetMonth()) return;
  }
  m_dtFirstMonth.SetDate(dtDate.GetYear(), dtDate.GetMonth(), 1);
  Populate();
}

void CXTPDatePickerControl::EnsureVisibleSelection() {
  COleDateTime dtFirstVisible, dtLastVisible, dtSelFirst, dtSelLast;
  if (!GetVisibleRange(dtFirstVisible, dtLastVisible) || !GetSelRange(dtSelFirst, dtSelLast))
    return;
  if (dtSelFirst > dtLastVisible) {
    // The two distances add up to the one to the last selected day: from 31 March, a selection of
    // 10 May to 5 June gives 2 + 1 = 3. If trailing days up to 5 April are visible, 20 April gives
    // 0, hence the minimum of 1.
    ScrollRight((std::max)(1, MonthsBetween(dtLastVisible, dtSelFirst) +
                                  MonthsBetween(dtSelFirst, dtSelLast)));
  } else if (dtSelLast > dtLastVisible) {
    ScrollRight((std::max)(1, MonthsBetween(dtLastVisible, dtSelLast)));
  }
  if (!GetVisibleRange(dtFirstVisible, dtLastVisible) || !GetSelRange(dtSelFirst, dtSelLast))
    return;
  if (dtSelFirst < dtFirstVisible || dtSelLast > dtLastVisible) {
    // The order matters: when both ends do not fit, the second call decides, and the start of the
    // selection is the end that stays in view.
    EnsureVisible(dtSelLast);
    EnsureVisible(dtSelFirst);
  }
}

// Tries the shorter way to the right first. EnsureVisible then serves a focus before the grid, or
// one that ScrollRight did not reach.
void CXTPDatePickerControl::EnsureVisibleFocus() {
  COleDateTime dtFirstVisible, dtLastVisible;
  if (!DatePickerValid(m_dtFocused) || !GetVisibleRange(dtFirstVisible, dtLastVisible)) return;
  if (m_dtFocused > dtLastVisible) {
    const COleDateTime dtFocused = m_dtFocused;
    ScrollRight((std::max)(1, MonthsBetween(dtLastVisible, dtFocused)));
    // Scrolling clears the focus; the key keeps it.
    m_dtFocused = dtFocused;
    m_dtFocused.SetStatus(COleDateTime::valid);
  }
  if (!GetVisibleRange(dtFirstVisible, dtLastVisible)) return;
  if (m_dtFocused < dtFirstVisible || m_dtFocused > dtLastVisible) {
    const COleDateTime dtFocused = m_dtFocused;
    EnsureVisible(dtFocused);
    m_dtFocused = dtFocused;
  }
}

BOOL CXTPDatePickerControl::GetVisibleRange(COleDateTime& refFirstVisibleDay,
                                            COleDateTime& refLastVisibleDay) const {
  if (m_arrMonths.GetSize() == 0) return FALSE;
  const CXTPDatePickerItemMonth* pFirst = m_arrMonths[0];
  const CXTPDatePickerItemMonth* pLast = m_arrMonths[m_arrMonths.GetSize() - 1];
  if (!pFirst || !pLast || pFirst->GetDayCount() == 0 || pLast->GetDayCount() == 0) return FALSE;

  int nDay = 0;
  refFirstVisibleDay = pFirst->GetDay(0)->GetDate();
  // Leading days that are not shown do not count: if the cells of May start at 28 April, the loop
  // passes three of them and ends at 1 May.
  if (!pFirst->GetShowDaysBefore()) {
    for (nDay = 1; nDay < pFirst->GetDayCount() &&
                   refFirstVisibleDay.GetMonth() != pFirst->GetMonth().GetMonth();
         ++nDay)
      refFirstVisibleDay = pFirst->GetDay(nDay)->GetDate();
  }
  nDay = pLast->GetDayCount() - 1;
  refLastVisibleDay = pLast->GetDay(nDay)->GetDate();
  if (!pLast->GetShowDaysAfter()) {
    for (--nDay; nDay >= 1 && refLastVisibleDay.GetMonth() != pLast->GetMonth().GetMonth(); --nDay)
      refLastVisibleDay = pLast->GetDay(nDay)->GetDate();
  }
  return TRUE;
}

int CXTPDatePickerControl::GetMonthRange(COleDateTime& refMinRange, COleDateTime& refMaxRange,
                                         BOOL bOwnMonthsOnly) {
  // The upper end is exclusive: from March with 6 cells it is September, and the count is 6.
  refMinRange = refMaxRange = m_dtFirstMonth;
  CXTPCalendarUtils::ShiftDate_Month(refMaxRange, m_nRows * m_nColumns);
  int nCount = m_nRows * m_nColumns;
  if (!bOwnMonthsOnly && m_arrMonths.GetSize() > 0) {
    const CXTPDatePickerItemMonth* pLast = m_arrMonths[m_arrMonths.GetSize() - 1];
    const CXTPDatePickerItemDay* pLastDay = pLast->GetDay(41);
    if (pLastDay && pLastDay->GetDate().GetMonth() != refMaxRange.GetMonth()) {
      CXTPCalendarUtils::ShiftDate_Month(refMaxRange, 1);
      ++nCount;
    }
    const CXTPDatePickerItemDay* pFirstDay = m_arrMonths[0]->GetDay(0);
    if (pFirstDay && pFirstDay->GetDate().GetMonth() != refMinRange.GetMonth()) {
      CXTPCalendarUtils::ShiftDate_Month(refMinRange, -1);
      ++nCount;
    }
  }
  return nCount;
}

// Returns null for a point outside the months, such as the gaps between them. The control keeps
// its reference to the month, so the pointer should not be held across Populate.
CXTPDatePickerItemMonth* CXTPDatePickerControl::HitTestMonth(CPoint point) const {
  for (INT_PTR i = 0; i < m_arrMonths.GetSize(); ++i)
    if (m_arrMonths[i]->m_rcMonth.PtInRect(point)) return m_arrMonths[i];
  return nullptr;
}

// --- Buttons ---

void CXTPDatePickerControl::AddButton(UINT nID) {
  CXTPDatePickerButton* pButton = new CXTPDatePickerButton();
  pButton->m_nID = nID;
  m_arrButtons.Add(pButton);
}

// All buttons share one size, taken from the widest and the highest caption. Hidden buttons count
// too, so showing one later does not change the size.
CSize CXTPDatePickerControl::CalcButtonsSize() const {
  if (m_arrButtons.GetSize() == 0) return CSize(0, 0);
  CWindowDC dc(CWnd::GetDesktopWindow());
  CFont* pOld = dc.SelectObject(&m_pPaintManager->m_fntButton);
  CSize szMax(0, 0);
  for (INT_PTR i = 0; i < m_arrButtons.GetSize(); ++i) {
    const CSize sz = dc.GetTextExtent(m_arrButtons[i]->GetCaption());
    szMax.cx = (std::max)(szMax.cx, sz.cx);
    szMax.cy = (std::max)(szMax.cy, sz.cy);
  }
  dc.SelectObject(pOld);
  return CSize(szMax.cx + 12, szMax.cy + 6);
}

void CXTPDatePickerControl::LayoutButtons() {
  const CSize sz = CalcButtonsSize();
  const int nVisible = m_arrButtons.GetVisibleCount();
  // The last button has no gap after it, hence the -10. Three buttons of 50 take 3 * 60 - 10 =
  // 170, so around a centre of 200 they run from 115 to 285.
  int x = (m_rcGrid.left + m_rcGrid.right) / 2 - (nVisible * (sz.cx + 10) - 10) / 2;
  for (INT_PTR i = 0; i < m_arrButtons.GetSize(); ++i) {
    CXTPDatePickerButton* pButton = m_arrButtons[i];
    if (!pButton->m_bVisible) continue;
    pButton->m_rcButton.SetRect(x, m_rcGrid.bottom + 1, x + sz.cx, m_rcGrid.bottom + 1 + sz.cy);
    x += sz.cx + 10;
  }
}

void CXTPDatePickerControl::AdjustButtonsLayout() { LayoutButtons(); }

void CXTPDatePickerControl::DrawButtons(CDC* pDC) {
  for (INT_PTR i = 0; i < m_arrButtons.GetSize(); ++i) {
    CXTPDatePickerButton* pButton = m_arrButtons[i];
    if (!pButton->m_bVisible) continue;
    m_pPaintManager->DrawButton(pDC, pButton->m_rcButton, pButton->GetCaption(),
                                pButton->m_bPressed, pButton->m_bHighlight);
  }
}

void CXTPDatePickerControl::UpdateButtonsState(CPoint point) {
  for (INT_PTR i = 0; i < m_arrButtons.GetSize(); ++i) {
    CXTPDatePickerButton* pButton = m_arrButtons[i];
    const BOOL bInside = pButton->m_rcButton.PtInRect(point);
    // While the mouse is captured, the button is pressed only as long as the pointer is over it,
    // so dragging off and back releases and presses it again without a click.
    if (pButton == m_pButtonCaptured) {
      if (bInside != pButton->m_bPressed) {
        pButton->m_bPressed = bInside;
        RedrawControl(FALSE);
      }
    } else if (pButton->m_bPressed) {
      // A pressed button without capture has just been let go. The click therefore depends on
      // m_pButtonCaptured being reset before this call, and a release outside the button cancels
      // it.
      pButton->m_bPressed = FALSE;
      if (bInside) OnButtonClick(pButton->m_nID);
      RedrawControl(FALSE);
    }
    const BOOL bHighlight = pButton == m_pButtonCaptured || (!m_pButtonCaptured && bInside);
    if (bHighlight != pButton->m_bHighlight) {
      pButton->m_bHighlight = bHighlight;
      RedrawControl(FALSE);
    }
  }
}
