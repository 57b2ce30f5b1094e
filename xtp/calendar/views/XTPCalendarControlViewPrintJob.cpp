// The print job of the calendar print view: it borrows the calendar from
// the first to the last printing call, cuts a day view into pages of time
// rows and a month view into blocks of weeks, and gives the calendar back
// as it was.
#include <algorithm>
#include <cmath>

#include "xtp/calendar/model/XTPCalendarOptions.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarControlView.h"
#include "xtp/calendar/views/XTPCalendarControlViewPrintOptions.h"
#include "xtp/calendar/views/XTPCalendarDayView.h"
#include "xtp/calendar/views/XTPCalendarDayViewTimeScale.h"
#include "xtp/calendar/views/XTPCalendarMonthView.h"
#include "xtp/calendar/views/XTPCalendarMonthViewGrid.h"
#include "xtp/calendar/views/XTPCalendarView.h"
#include "xtp/common/XTPCalendarUtils.h"
#include "xtp/common/XTPDrawHelpers.h"

namespace {

// Half a second as a fraction of a day.
const double kHalfSecondDays = 1.0 / 172800.0;

// Day, work week and full week, and the week shown as day columns.
BOOL IsDayJobType(int nType, BOOL bMultiColumnWeek) {
  // Type 2 counts just when the calendar shows weeks as columns. Type 3, which OnBeginPrinting
  // takes for the month, gives FALSE.
  return nType == 0 || nType == 1 || nType == 4 || (nType == 2 && bMultiColumnWeek);
}

// The active view as a day view when its type prints row by row.
CXTPCalendarDayView* GetPrintableDayView(CXTPCalendarControl* pCalendar) {
  // Null covers a missing calendar, no active view, a type that is not cut into rows and a view of
  // another class. Callers use the result as their test and ask again at each step rather than
  // keep the pointer.
  CXTPCalendarView* pView = pCalendar ? pCalendar->GetActiveView() : nullptr;
  if (!pView || !IsDayJobType(pView->GetViewType(), pCalendar->m_bMultiColumnWeek)) return nullptr;
  return pView->IsKindOf(RUNTIME_CLASS(CXTPCalendarDayView))
             ? static_cast<CXTPCalendarDayView*>(pView)
             : nullptr;
}

// The job shows its pages one at a time in preview; the application's
// count is what the preview frame opens with.
void SetPreviewPageCount(CPrintInfo* pInfo, UINT nPages) {
  pInfo->m_nNumPreviewPages = nPages;
  if (CWinApp* pApp = AfxGetApp()) pApp->m_nNumPreviewPages = nPages;
}

// Drops the date and the seconds, so that two times can be compared by time of day alone: 14:30:45
// on some date becomes 870 / 1440, about 0.604.
COleDateTime TimeOnZeroDate(const COleDateTime& dt) {
  return COleDateTime((dt.GetHour() * 60 + dt.GetMinute()) / 1440.0);
}

}  // namespace

BOOL CXTPCalendarControlView::OnPreparePrinting(CPrintInfo* pInfo) {
  if (!pInfo) return FALSE;
  // Has to be set before DoPreparePrinting, which skips the print dialog for a direct job.
  pInfo->m_bDirect = m_bDirectPrint;
  pInfo->SetMinPage(1);
  // One page is a placeholder for the dialog; OnBeginPrinting and the pages themselves set the
  // real count.
  pInfo->SetMaxPage(1);
  return DoPreparePrinting(pInfo);
}

// Saves what the job is about to change in the calendar, then works out the rows or weeks to
// print. OnEndPrinting undoes these changes, so the two calls belong together.
void CXTPCalendarControlView::OnBeginPrinting(CDC* /*pDC*/, CPrintInfo* pInfo) {
  if (!pInfo) return;
  if (!m_pCalendar) {
    // A view without a calendar prints one empty page.
    m_bDayViewPrint = FALSE;
    // With both flags off OnPrint goes straight to RenderPage without touching a day or month
    // view.
    m_bMonthViewPrint = FALSE;
    pInfo->SetMaxPage(1);
    pInfo->m_nCurPage = 1;
    return;
  }
  pInfo->m_bContinuePrinting = TRUE;
  m_arPageStartRows.RemoveAll();
  m_rcHeader.SetRectEmpty();
  m_rcDateHeader.SetRectEmpty();
  m_rcCalendar.SetRectEmpty();
  m_rcFooter.SetRectEmpty();
  m_rcBody.SetRectEmpty();

  // Held back until OnEndPrinting, so that listeners do not react to the job's temporary settings.
  m_pCalendar->EnableSendNotifications(FALSE);
  delete m_pUpdateContext;
  m_pUpdateContext = new CXTPCalendarControl::CUpdateContext(m_pCalendar, xtpCalendarUpdateRedraw);
  // Comes before the first change to the interval or the top row, or the job's own values would be
  // saved as the user's.
  m_dayViewState.Save(this);

  // Times of day on the zero date, in order and at least one hour apart.
  m_dtPrintFrom = m_pPrintOptions ? m_pPrintOptions->m_dtDayViewPrintFrom : COleDateTime();
  m_dtPrintTo = m_pPrintOptions ? m_pPrintOptions->m_dtDayViewPrintTo : COleDateTime();
  if (m_dtPrintFrom.GetStatus() == COleDateTime::valid)
    m_dtPrintFrom = TimeOnZeroDate(m_dtPrintFrom);
  if (m_dtPrintTo.GetStatus() == COleDateTime::valid)
    m_dtPrintTo = TimeOnZeroDate(m_dtPrintTo);
  else
    m_dtPrintTo = COleDateTime(1899, 12, 30, 23, 59, 59);
  const BOOL bFromValid = m_dtPrintFrom.GetStatus() == COleDateTime::valid;
  // A start after the end is swapped: 17:00 to 8:00 prints 8:00 to 17:00. Equal times are spread
  // by an hour, forwards if the day has room: 9:00 to 9:00 becomes 9:00 to 10:00, and 23:30 to
  // 23:30 becomes 22:30 to 23:30. Different times stay as they are, so 9:00 to 9:20 is kept.
  if (bFromValid && m_dtPrintFrom > m_dtPrintTo) {
    std::swap(m_dtPrintFrom, m_dtPrintTo);
  } else if (bFromValid && std::fabs(m_dtPrintTo.m_dt - m_dtPrintFrom.m_dt) < kHalfSecondDays) {
    if (m_dtPrintTo.GetHour() < 23)
      m_dtPrintTo += COleDateTimeSpan(0, 1, 0, 0);
    else if (m_dtPrintFrom.GetHour() > 1)
      m_dtPrintFrom -= COleDateTimeSpan(0, 1, 0, 0);
  }

  CXTPCalendarView* pActiveView = m_pCalendar->GetActiveView();
  m_bDayViewPrint = FALSE;
  // Provisional: it is cleared further down when the calendar has no month grid to page through.
  m_bMonthViewPrint = pActiveView && pActiveView->GetViewType() == 3;

  CXTPCalendarDayView* pDayView = GetPrintableDayView(m_pCalendar);
  if (pDayView) {
    // Read before the interval changes, because a row number means a time just together with its
    // interval. On a scale from midnight, row 16 is 8:00 with half hours but 16:00 with full
    // hours.
    m_nSavedTopRow = pDayView->GetTopRow();
    m_bDayViewPrint = TRUE;
    m_bDrawPageDecorations = !pDayView->m_bPrintWithoutDecorations;
    m_bDateHeaderOnEveryPage = pDayView->m_bPrintDateHeaderOnEveryPage;
    m_bJobOwnScaleInterval = pDayView->m_bPrintOwnScaleInterval;
    m_bJobWholeScale = pDayView->m_bPrintWholeScale;
    if (m_bJobOwnScaleInterval) {
      m_spanSavedScaleInterval = pDayView->GetScaleInterval();
      const int nMinutes = pDayView->m_nPrintScaleInterval;
      pDayView->SetScaleInterval(nMinutes == 60 ? COleDateTimeSpan(0, 1, 0, 0)
                                                : CXTPCalendarUtils::MinutesToSpan(nMinutes));
      m_pCalendar->RedrawControl(TRUE);
    }
    // Taken before a print range may replace them. OnEndPrinting sets both again in either case.
    m_dtSavedScaleMax = pDayView->GetScaleMaxTime();
    m_dtSavedScaleMin = pDayView->GetScaleMinTime();
    const BOOL bRange = m_pPrintOptions && m_pPrintOptions->m_bDayViewPrintRange;
    // Without a range the job prints the whole scale or, if the view asks for less, the working
    // hours from the calendar's options. With a range the scale itself is narrowed to it.
    if (!bRange) {
      if (m_bJobWholeScale) {
        m_dtPrintFrom = pDayView->GetScaleMinTime();
        m_dtPrintTo = pDayView->GetScaleMaxTime();
      } else if (CXTPCalendarOptions* pOptions = m_pCalendar->GetCalendarOptions()) {
        m_dtPrintFrom = pOptions->dtWorkDayStartTime;
        m_dtPrintTo = pOptions->dtWorkDayEndTime;
      }
    } else {
      pDayView->SetScaleMinTime(m_dtPrintFrom);
      pDayView->SetScaleMaxTime(m_dtPrintTo);
      pDayView->ScrollToWorkDayBegin();
    }
  }

  // Turns the two times into row numbers. With a scale from 0:00 and cells of 30 minutes, 8:00
  // gives first row 16, and 17:00 gives last row 33, the row that ends at 17:00.
  if (m_bDayViewPrint) {
    const COleDateTime dtScaleFirst = pDayView->GetScaleMinTime();
    // A scale that ends within the zero date can subtract its start from the time of day.
    // Otherwise the distance from the scale's start is taken first and then reduced to a time of
    // day.
    const BOOL bWithinFirstDay = pDayView->GetScaleMaxTime().m_dt <= 1.0;
    auto offset = [&](const COleDateTime& dt) -> double {
      if (bWithinFirstDay) return CXTPCalendarUtils::GetTimeOfDay(dt).m_span - dtScaleFirst.m_dt;
      return CXTPCalendarUtils::GetTimeOfDay(COleDateTime(0.0) + (dt - dtScaleFirst)).m_span;
    };
    double dCell = pDayView->GetCellDuration().m_span;
    // A cell of no length would make the divisions below fail, so half an hour takes its place.
    if (dCell <= kHalfSecondDays) dCell = 30.0 / 1440.0;
    // An unreadable start time prints from the scale's first row.
    m_nFirstRow = m_dtPrintFrom.GetStatus() == COleDateTime::valid
                      ? static_cast<int>(offset(m_dtPrintFrom) / dCell + kHalfSecondDays)
                      : 0;
    // A start before the scale's first time names rows the scale does not
    // have (negative rows, a top row above the grid): the print starts at
    // the scale's first row instead.
    m_nFirstRow = std::max(0, m_nFirstRow);
    // The small amount taken off makes the end exclusive: 17:00 lies at 34 cells, which becomes
    // 33.99 and is cut to 33. For the first row it is added instead, so that a quotient just under
    // 16 still gives 16.
    m_nLastRow = static_cast<int>(offset(m_dtPrintTo) / dCell - kHalfSecondDays);
    m_nCurrentRow = m_nFirstRow;
    // Counted in the screen's layout, so the page count from it is an estimate. Rows 16 to 33 are
    // 18 rows: at 10 a page this gives 2 pages, at 9 a page it gives 3. A printed job counts again
    // in OnPrint, and preview lowers the maximum at its last page.
    m_nRowsPerPage = pDayView->GetVisibleRowCount();
    int nMaxPage = 1;
    if (m_nRowsPerPage > 0)
      nMaxPage = static_cast<int>(double(m_nLastRow - m_nFirstRow + 1) / m_nRowsPerPage) + 1;
    pInfo->SetMaxPage(nMaxPage);
    // The dialog's end page came from an estimate; a printed day job ends
    // when its last row is out, through the continue-printing flag.
    if (!pInfo->m_bPreview) pInfo->m_pd.nToPage = 0xFFFF;
    SetPreviewPageCount(pInfo, 1);
  } else {
    SetPreviewPageCount(pInfo, 1);
    CXTPCalendarMonthView* pMonthView = m_pCalendar->GetMonthView();
    CXTPCalendarMonthView::CMonthViewGrid* pGrid = pMonthView ? pMonthView->GetGrid() : nullptr;
    if (m_bMonthViewPrint && pGrid) {
      // Has to be read before GetMonthPageCount, which moves the grid.
      m_dtSavedGridBegin = pGrid->GetBeginDate();
      m_dtMonthPrintFrom =
          m_pPrintOptions ? m_pPrintOptions->m_dtMonthViewPrintFrom : COleDateTime();
      m_dtMonthPrintTo = m_pPrintOptions ? m_pPrintOptions->m_dtMonthViewPrintTo : COleDateTime();
      if (m_dtMonthPrintFrom.GetStatus() != COleDateTime::valid ||
          m_dtMonthPrintTo.GetStatus() != COleDateTime::valid) {
        // Without two readable dates both become the grid's present start, which makes one page of
        // the weeks now on screen.
        m_dtMonthPrintFrom = m_dtSavedGridBegin;
        m_dtMonthPrintTo = m_dtSavedGridBegin;
      }
      const int nPages = GetMonthPageCount();
      pInfo->SetMaxPage(nPages);
      // Replaces the end page from the dialog, which was opened with a maximum of one page.
      pInfo->m_pd.nToPage = static_cast<WORD>(nPages);
    } else {
      m_bMonthViewPrint = FALSE;
      pInfo->SetMaxPage(1);
    }
  }
  pInfo->m_nCurPage = 1;
}

// Moves the grid to the first print date as a side effect and counts from the date the grid then
// reports. With 5 weeks a page covers 35 days: an end 34 days later needs 1 page, 35 days later 2.
// An end before the start still gives 1.
int CXTPCalendarControlView::GetMonthPageCount() {
  CXTPCalendarMonthView* pMonthView = m_pCalendar ? m_pCalendar->GetMonthView() : nullptr;
  CXTPCalendarMonthView::CMonthViewGrid* pGrid = pMonthView ? pMonthView->GetGrid() : nullptr;
  const int nWeeks = pGrid ? pGrid->GetWeeksCount() : 0;
  if (nWeeks < 1) return 1;
  pGrid->SetBeginDate(m_dtMonthPrintFrom);
  const double dDays = (m_dtMonthPrintTo - pGrid->GetBeginDate()).GetTotalDays();
  // The half second keeps a whole number of days from being cut to the one below by rounding in
  // the date arithmetic.
  const int nDays = static_cast<int>(dDays + (dDays < 0 ? -kHalfSecondDays : kHalfSecondDays));
  return std::max(1, nDays / (7 * nWeeks) + 1);
}

void CXTPCalendarControlView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) {
  if (!pDC) return;
  // One logical unit is 1/96 inch on every device.
  pDC->SetMapMode(MM_ANISOTROPIC);
  pDC->SetViewportExt(pDC->GetDeviceCaps(LOGPIXELSX), pDC->GetDeviceCaps(LOGPIXELSY));
  pDC->SetWindowExt(96, 96);
  if (!pInfo || !pInfo->m_bPreview || !m_pCalendar || !m_pCalendar->GetSafeHwnd()) return;
  const DWORD dwExStyle = m_pCalendar->GetExStyle();
  if (dwExStyle & WS_EX_RTLREADING) pDC->SetTextAlign(TA_RTLREADING);
  if (dwExStyle & WS_EX_LAYOUTRTL) CXTPDrawHelpers::SetDCLayout(pDC, LAYOUT_RTL);
}

// Each page goes through the same order: prepare the view, draw, then step on. NextDayViewPage has
// to come last, since it reads how many rows the view shows after the page was laid out.
void CXTPCalendarControlView::OnPrint(CDC* pDC, CPrintInfo* pInfo) {
  if (!m_pPrintOptions || !pDC || !pInfo) return;
  if (m_bDayViewPrint) {
    // The count taken from the screen's rows would be page 1's footer; the
    // pages on this printer are known before it is drawn.
    if (!pInfo->m_bPreview && pInfo->m_nCurPage == 1)
      pInfo->SetMaxPage(static_cast<UINT>(CountDayViewPages(pDC, pInfo)));
    PrepareDayViewPage(pDC, pInfo);
  } else if (m_bMonthViewPrint)
    PrepareMonthViewPage(pInfo);
  RenderPage(pDC, pInfo);
  if (m_bDayViewPrint) NextDayViewPage(pInfo);
}

// Finds the first row of the page and lays the day view out from there. Page 1 restarts at the
// job's first row; later printed pages go on from the row that NextDayViewPage left.
void CXTPCalendarControlView::PrepareDayViewPage(CDC* pDC, CPrintInfo* pInfo) {
  const int nPageIndex = static_cast<int>(pInfo->m_nCurPage) - 1;
  if (pInfo->m_nCurPage == 1) {
    m_nCurrentRow = m_nFirstRow;
    if (m_arPageStartRows.GetSize() == 0) m_arPageStartRows.Add(static_cast<UINT>(m_nFirstRow));
  }
  // A page met before in preview starts where it started then.
  if (pInfo->m_bPreview && nPageIndex >= 0 && nPageIndex < m_arPageStartRows.GetSize())
    m_nCurrentRow = static_cast<int>(m_arPageStartRows[nPageIndex]);

  CRect rcCalendar;
  m_pCalendar->GetClientRect(&rcCalendar);
  CXTPCalendarDayView* pDayView = GetPrintableDayView(m_pCalendar);
  if (!pDayView) return;
  pDayView->SetTopRow(m_nCurrentRow);
  if (CXTPCalendarDayViewTimeScale* pScale = pDayView->GetTimeScale(1))
    rcCalendar.left += pScale->CalcWidth(pDC) / 2;
  if (m_pCalendar->GetTheme())
    pDayView->AdjustLayout2(pDC, rcCalendar, TRUE);
  else
    pDayView->AdjustLayout(pDC, rcCalendar, TRUE);
}

// Runs through the job without drawing, because pages can hold different numbers of rows. For rows
// 16 to 33 with 10 rows on page 1, page 2 starts at row 26, and the count ends at 2 once the next
// start lies past 33. The page number, current row and band rectangles are changed on the way and
// put back at the end.
int CXTPCalendarControlView::CountDayViewPages(CDC* pDC, CPrintInfo* pInfo) {
  const UINT nPage = pInfo->m_nCurPage;
  const int nCurrentRow = m_nCurrentRow;
  const CRect rcHeader = m_rcHeader, rcDateHeader = m_rcDateHeader, rcFooter = m_rcFooter;
  int nPages = 0;
  // The steps of each page as OnPrint takes them, measuring instead of drawing.
  for (pInfo->m_nCurPage = 1; pInfo->m_nCurPage < 0xFFFF; ++pInfo->m_nCurPage) {
    PrepareDayViewPage(pDC, pInfo);
    LayoutCalendarForPage(pDC, LayoutPageBands(pDC, pInfo, GetPageArea(pDC, pInfo), TRUE), pInfo);
    ++nPages;
    CXTPCalendarDayView* pDayView = GetPrintableDayView(m_pCalendar);
    const int nRows = pDayView ? pDayView->GetVisibleRowCount() : 0;
    m_nCurrentRow += nRows;
    // A page with no row would repeat the same start row, so it ends the count; it is still
    // counted itself.
    if (nRows <= 0 || m_nCurrentRow > m_nLastRow) break;
  }
  pInfo->m_nCurPage = nPage;
  m_nCurrentRow = nCurrentRow;
  m_rcHeader = rcHeader;
  m_rcDateHeader = rcDateHeader;
  m_rcFooter = rcFooter;
  return nPages;
}

void CXTPCalendarControlView::PrepareMonthViewPage(CPrintInfo* pInfo) {
  CXTPCalendarMonthView* pMonthView = m_pCalendar ? m_pCalendar->GetMonthView() : nullptr;
  CXTPCalendarMonthView::CMonthViewGrid* pGrid = pMonthView ? pMonthView->GetGrid() : nullptr;
  if (!pGrid) return;
  const int nWeeks = pGrid->GetWeeksCount();
  const int nPageIndex = static_cast<int>(pInfo->m_nCurPage) - 1;
  // Worked out from the page number and not from the previous page, so preview can turn to any
  // page directly. With 5 weeks to a page, page 3 starts 70 days after the first print date.
  pGrid->SetBeginDate(m_dtMonthPrintFrom + COleDateTimeSpan(double(7 * nWeeks * nPageIndex)));
  // Follows the new start date, so that the view is filled for this page's weeks.
  pMonthView->Populate();
}

// Lays the calendar out twice in a day job: once to learn how many rows fit, then in the area that
// may have been cut. The returned rectangle is the one used.
CRect CXTPCalendarControlView::LayoutCalendarForPage(CDC* pDC, CRect rcArea,
                                                     CPrintInfo* /*pInfo*/) {
  if (!m_pCalendar) return rcArea;
  m_pCalendar->AdjustLayout(pDC, rcArea);
  CXTPCalendarDayView* pDayView = m_bDayViewPrint ? GetPrintableDayView(m_pCalendar) : nullptr;
  if (pDayView) {
    // The last page ends just below its last row.
    const int nRowsLeft = m_nLastRow - m_nCurrentRow + 1;
    const int nVisibleRows = pDayView->GetVisibleRowCount();
    // With 8 rows left, 10 visible and a row height of 20, the bottom edge moves up by 40.
    if (nRowsLeft <= nVisibleRows)
      rcArea.bottom -= (nVisibleRows - nRowsLeft) * pDayView->GetRowHeight();
    m_pCalendar->AdjustLayout(pDC, rcArea);
    // Set after both layouts, so the page starts at the job's row whatever top row they left.
    pDayView->SetTopRow(m_nCurrentRow, m_nCurrentRow);
  }
  return rcArea;
}

// A printed job just moves the current row on, since the framework counts the pages itself.
// Preview also notes where the next page starts, so that it can turn back and forth.
void CXTPCalendarControlView::NextDayViewPage(CPrintInfo* pInfo) {
  // Read again after each page, as the bands around the calendar can leave it a different height
  // on another page.
  if (CXTPCalendarDayView* pDayView = GetPrintableDayView(m_pCalendar))
    m_nRowsPerPage = pDayView->GetVisibleRowCount();
  // A page that holds no row would never let the job end: it is the last.
  const BOOL bNoRow = m_nRowsPerPage <= 0;

  if (!pInfo->m_bPreview) {
    m_nCurrentRow += m_nRowsPerPage;
    if (bNoRow || m_nCurrentRow > m_nLastRow) pInfo->m_bContinuePrinting = FALSE;
    return;
  }

  // The list is as long as the page number just when this page is seen for the first time. On page
  // 2 with starts 16 and 26 and 10 rows shown, 36 is added; on a return to page 1 nothing is.
  if (m_arPageStartRows.GetSize() == static_cast<INT_PTR>(pInfo->m_nCurPage)) {
    m_nCurrentRow = static_cast<int>(m_arPageStartRows[pInfo->m_nCurPage - 1]) + m_nRowsPerPage;
    if (!bNoRow) m_arPageStartRows.Add(static_cast<UINT>(m_nCurrentRow));
  }
  // Past the last row the real number of pages is known, and it replaces the estimate from
  // OnBeginPrinting.
  if (bNoRow || m_nCurrentRow > m_nLastRow) {
    pInfo->m_bContinuePrinting = FALSE;
    pInfo->SetMaxPage(pInfo->m_nCurPage);
  } else {
    ++pInfo->m_nCurPage;
  }
}

// Gives the calendar back in steps: scale and scroll position of a day view, start date of a month
// view, then the screen layout. Notifications come on after these, so listeners do not hear of the
// restoring either.
void CXTPCalendarControlView::OnEndPrinting(CDC* /*pDC*/, CPrintInfo* pInfo) {
  if (m_pCalendar) {
    m_dayViewState.Restore(this);
    m_dayViewState.Clear();
    m_arPageStartRows.RemoveAll();

    CXTPCalendarDayView* pDayView = m_bDayViewPrint ? GetPrintableDayView(m_pCalendar) : nullptr;
    if (pDayView) {
      pDayView->SetScaleMinTime(m_dtSavedScaleMin);
      pDayView->SetScaleMaxTime(m_dtSavedScaleMax);
      pDayView->ScrollToWorkDayBegin();
      if (m_bJobOwnScaleInterval) {
        // Comes before ScrollV, because the saved top row counts in rows of this interval.
        pDayView->SetScaleInterval(m_spanSavedScaleInterval);
        m_pCalendar->RedrawControl(TRUE);
      }
      pDayView->ScrollV(m_nSavedTopRow, m_nSavedTopRow);
      m_pCalendar->UpdateScrollBar(SB_VERT);
    }
    if (m_bMonthViewPrint) {
      CXTPCalendarMonthView* pMonthView = m_pCalendar->GetMonthView();
      if (pMonthView && pMonthView->GetGrid()) {
        pMonthView->GetGrid()->SetBeginDate(m_dtSavedGridBegin);
        pMonthView->Populate();
      }
    }
    m_pCalendar->AdjustLayout();
    m_pCalendar->EnableSendNotifications(TRUE);
  }

  m_rcHeader.SetRectEmpty();
  m_rcDateHeader.SetRectEmpty();
  m_rcCalendar.SetRectEmpty();
  m_rcFooter.SetRectEmpty();
  m_rcBody.SetRectEmpty();
  m_bmpPage.DeleteObject();
  delete m_pUpdateContext;
  m_pUpdateContext = nullptr;

  // A day job may have turned this off, and a month job does not set it, so it goes back to its
  // default here.
  m_bDrawPageDecorations = TRUE;
  if (pInfo) pInfo->m_nCurPage = 1;
}

void CXTPCalendarControlView::CDayViewState::Save(CXTPCalendarControlView* pView) {
  // Clearing first means that a save without a printable day view leaves m_bSaved FALSE, and
  // Restore then does nothing.
  Clear();
  CXTPCalendarDayView* pDayView = pView ? GetPrintableDayView(pView->m_pCalendar) : nullptr;
  if (!pDayView) return;
  m_spanScaleInterval = pDayView->GetScaleInterval();
  m_nTopRow = pDayView->GetTopRow();
  m_bSaved = TRUE;
}

void CXTPCalendarControlView::CDayViewState::Restore(CXTPCalendarControlView* pView) {
  if (!m_bSaved || !pView || !pView->m_pCalendar) return;
  CXTPCalendarControl* pCalendar = pView->m_pCalendar;
  CXTPCalendarView* pActiveView = pCalendar->GetActiveView();
  // If the active view is no longer of a day type, the saved interval and row do not apply to it,
  // and just the layout is renewed.
  if (!pActiveView || !IsDayJobType(pActiveView->GetViewType(), pCalendar->m_bMultiColumnWeek)) {
    pCalendar->AdjustLayout();
    return;
  }
  if (!pActiveView->IsKindOf(RUNTIME_CLASS(CXTPCalendarDayView))) return;
  auto* pDayView = static_cast<CXTPCalendarDayView*>(pActiveView);
  // The interval goes first, then the redraw, and the top row after them, since the row number
  // refers to the saved interval.
  pDayView->SetScaleInterval(m_spanScaleInterval);
  pCalendar->RedrawControl(TRUE);
  pDayView->SetTopRow(m_nTopRow, m_nTopRow);
  pCalendar->AdjustLayout();
}
