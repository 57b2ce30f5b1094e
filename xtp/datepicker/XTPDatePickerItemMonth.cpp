/*
 * Builds, places and draws the 42 day cells of one month, and turns presses and drags on them into
 * a range of days. PopulateDays makes the cells, either layout method gives them rectangles, and
 * Draw and the hit tests work from those, so a layout has to follow PopulateDays. A press scrolls,
 * opens the month list or starts a range, which OnMouseMove then stretches. The range's two ends,
 * the mouse mode and the week flag are kept in the control, not in the month.
 */
#include "xtp/datepicker/XTPDatePickerItemMonth.h"

#include <math.h>

#include <algorithm>

#include "xtp/common/XTPCalendarUtils.h"
#include "xtp/datepicker/XTPDatePickerControl.h"
#include "xtp/datepicker/XTPDatePickerDaysCollection.h"
#include "xtp/datepicker/XTPDatePickerItemDay.h"
#include "xtp/datepicker/XTPDatePickerPaintManager.h"

namespace {

constexpr int kMonthBand = 18;          // the fixed layout's title and name rows
constexpr UINT_PTR kArrowTimerID = 255;
constexpr UINT kArrowTimerPeriod = 200;
constexpr int kYearArrowZone = 9;       // the year half of a double arrow

bool ItemMonthValid(const COleDateTime& dt) { return dt.GetStatus() == COleDateTime::valid; }

COleDateTime ItemMonthDays(const COleDateTime& dt, int nDays) {
  return dt + COleDateTimeSpan(static_cast<double>(nDays));
}

}  // namespace

// PopulateDays may replace the month, so m_dtMonth can differ from the argument afterwards.
CXTPDatePickerItemMonth::CXTPDatePickerItemMonth(CXTPDatePickerControl* pControl,
                                                 COleDateTime dtMonth, int nRow, int nColumn)
    : m_pControl(pControl), m_nRow(nRow), m_nColumn(nColumn), m_dtMonth(dtMonth) {
  PopulateDays();
}

CXTPDatePickerItemMonth::~CXTPDatePickerItemMonth() { ClearDays(); }

// Gives up the month's own reference to each day. Pointers from GetDay and HitTest carry no
// reference, so they must not be kept across this call.
void CXTPDatePickerItemMonth::ClearDays() {
  for (INT_PTR i = 0; i < m_arrDays.GetSize(); ++i) m_arrDays[i]->InternalRelease();
  m_arrDays.RemoveAll();
}

CXTPDatePickerItemDay* CXTPDatePickerItemMonth::GetDay(int nIndex) const {
  if (nIndex < 0 || nIndex >= m_arrDays.GetSize()) return nullptr;
  return m_arrDays[nIndex];
}

void CXTPDatePickerItemMonth::PopulateDays() {
  ClearDays();
  // February of the year 100 is the earliest month with a whole first week.
  if (ItemMonthValid(m_dtMonth) && m_dtMonth.GetYear() <= 100 && m_dtMonth.GetMonth() <= 2)
    m_dtMonth.SetDate(100, 2, 1);
  // An invalid month becomes today at midnight, so that a year and month can be read below.
  if (!ItemMonthValid(m_dtMonth))
    m_dtMonth = CXTPCalendarUtils::ResetTime(CXTPCalendarUtils::GetCurrentTime());

  COleDateTime dtDay(m_dtMonth.GetYear(), m_dtMonth.GetMonth(), 1, 0, 0, 0);
  // Dates the calendar cannot name keep their weekday 2000 years later.
  COleDateTime dtShadow(m_dtMonth.GetYear() + 2000, m_dtMonth.GetMonth(), 1, 0, 0, 0);
  // Weekdays count from 1 for Sunday, as GetDayOfWeek gives them.
  const int nFirstDayOfWeek = m_pControl ? m_pControl->GetFirstDayOfWeek() : 1;
  // Walks back to the start of the week. If the 1st is a Wednesday (4) and weeks start on Sunday
  // (1), the passes see 4, 3, 2 and 1, and the grid starts three days before the 1st.
  for (int nGuard = 0; nGuard < 7; ++nGuard) {
    int nWeekDay = dtDay.GetDayOfWeek();
    // 2000 years are five cycles of 146097 days, each exactly 20871 weeks. The shadow is stepped
    // back together with dtDay to stay in line.
    if (nWeekDay < 1) nWeekDay = dtShadow.GetDayOfWeek();
    if (nWeekDay == nFirstDayOfWeek || nWeekDay < 1) break;
    const COleDateTime dtPrev = ItemMonthDays(dtDay, -1);
    if (!ItemMonthValid(dtPrev)) break;
    dtDay = dtPrev;
    dtShadow = ItemMonthDays(dtShadow, -1);
  }
  // Six rows are needed: a 31-day month that starts in the last column takes 6 + 31 = 37 cells,
  // more than five rows hold.
  for (int k = 0; k < 42; ++k)
    m_arrDays.Add(new CXTPDatePickerItemDay(m_pControl, this, ItemMonthDays(dtDay, k)));
}

// With cells of 20 by 15, index 17 falls in column 3 and row 2, so it starts 61 pixels right of
// the area's corner and 30 below it.
void CXTPDatePickerItemMonth::LayoutDays(int nCellWidth, int nCellHeight) {
  for (int k = 0; k < static_cast<int>(m_arrDays.GetSize()); ++k) {
    const int x = m_rcDaysArea.left + 1 + (k % 7) * nCellWidth;
    const int y = m_rcDaysArea.top + (k / 7) * nCellHeight;
    m_arrDays[k]->SetRect(CRect(x, y, x + nCellWidth, y + nCellHeight));
  }
}

// Works from the rectangle alone. A month 200 wide leaves 200 - 36 = 164 for the days, so cells
// are 23 wide and the remainder stays empty.
void CXTPDatePickerItemMonth::AdjustLayout(CRect rcClient) {
  m_rcMonth = rcClient;
  m_rcHeader.SetRect(rcClient.left, rcClient.top, rcClient.right, rcClient.top + kMonthBand);
  m_rcDaysOfWeek.SetRect(rcClient.left, rcClient.top + kMonthBand, rcClient.right,
                         rcClient.top + 2 * kMonthBand);
  m_rcWeekNumbers.SetRect(rcClient.left, rcClient.top + 2 * kMonthBand,
                          rcClient.left + kMonthBand, rcClient.bottom);
  m_rcDaysArea.SetRect(rcClient.left + kMonthBand, rcClient.top + 2 * kMonthBand,
                       rcClient.right - kMonthBand, rcClient.bottom);

  // Narrow months get smaller arrows, so the title keeps at least three quarters of the width: at
  // 96 pixels each arrow takes 12. The scroll rectangles are read off the header, so it is
  // deflated first.
  const int nArrow = (std::min)(kMonthBand, rcClient.Width() / 8);
  m_rcHeader.DeflateRect(nArrow, 0);
  m_rcLeftScroll.SetRect(rcClient.left, rcClient.top, m_rcHeader.left, rcClient.top + kMonthBand);
  m_rcRightScroll.SetRect(m_rcHeader.right, rcClient.top, rcClient.right,
                          rcClient.top + kMonthBand);

  // A cell too small for its bands has no room for days.
  LayoutDays((std::max)(0, m_rcDaysArea.Width()) / 7, (std::max)(0, m_rcDaysArea.Height()) / 6);
}

// Here the header keeps its full width and the arrows lie on top of it, so OnLButtonDown has to
// test the arrows before the title. Cells take the painter's size whatever the rectangle's size
// is. Without a painter the old rectangles stay.
void CXTPDatePickerItemMonth::AutoAdjustLayout(CRect rcClient) {
  CXTPDatePickerPaintManager* pPaintManager = m_pControl ? m_pControl->GetPaintManager() : nullptr;
  if (!pPaintManager) return;
  CXTPDatePickerControl::MonthPartSizes sizes;
  if (m_pControl->m_pLayoutSizes) {
    sizes = *m_pControl->m_pLayoutSizes;
  } else {
    // The desktop's device context serves for measuring even while the control has no window.
    CWindowDC dc(CWnd::GetDesktopWindow());
    sizes = {pPaintManager->CalcDayCellSize(&dc), pPaintManager->CalcMonthHeaderSize(&dc),
             pPaintManager->CalcDaysOfWeekSize(&dc), pPaintManager->CalcWeekNumbersSize(&dc)};
  }
  const CSize szDay = sizes.szDay;
  const CSize szHeader = sizes.szHeader;
  const CSize szDaysOfWeek = sizes.szDaysOfWeek;
  const CSize szWeekNumbers = sizes.szWeekNumbers;

  m_rcMonth = rcClient;
  m_rcHeader.SetRect(rcClient.left, rcClient.top, rcClient.right, rcClient.top + szHeader.cy);
  m_rcDaysOfWeek.SetRect(rcClient.left, m_rcHeader.bottom, rcClient.right,
                         m_rcHeader.bottom + szDaysOfWeek.cy);
  m_rcWeekNumbers.SetRect(rcClient.left, m_rcDaysOfWeek.bottom, rcClient.left + szWeekNumbers.cx,
                          rcClient.bottom);
  m_rcDaysArea.SetRect(rcClient.left + szWeekNumbers.cx, m_rcDaysOfWeek.bottom,
                       rcClient.right - szWeekNumbers.cx, rcClient.bottom);
  m_rcLeftScroll.SetRect(rcClient.left, rcClient.top, rcClient.left + 3 + szWeekNumbers.cx,
                         m_rcHeader.bottom);
  m_rcRightScroll.SetRect(rcClient.right - szWeekNumbers.cx - 3, rcClient.top, rcClient.right,
                          m_rcHeader.bottom);
  LayoutDays(szDay.cx, szDay.cy);
}

void CXTPDatePickerItemMonth::Draw(CDC* pDC) {
  CXTPDatePickerPaintManager* pPaintManager = m_pControl ? m_pControl->GetPaintManager() : nullptr;
  if (!pPaintManager) return;
  pPaintManager->DrawMonthHeader(pDC, this);
  pPaintManager->DrawDaysOfWeek(pDC, this);
  {
    // The cells' font is selected once for the run, and put back after it.
    struct DayRun {
      // The reference keeps the painter alive until the run has ended, even if the control lets go
      // of it meanwhile.
      CXTPDatePickerPaintManager* p;
      DayRun(CXTPDatePickerPaintManager* pPainter, CDC* pDC) : p(pPainter) {
        p->InternalAddRef();
        p->BeginDayRun(pDC);
      }
      // Runs on an exception too. The run is ended before the release, which may delete the
      // painter.
      ~DayRun() {
        p->EndDayRun();
        p->InternalRelease();
      }
    } run(pPaintManager, pDC);
    // Each Draw also settles whether its day is visible, so a HitTest that checks visibility finds
    // nothing in cells not yet drawn.
    for (INT_PTR i = 0; i < m_arrDays.GetSize(); ++i) m_arrDays[i]->Draw(pDC);
  }
  pPaintManager->DrawWeekNumbers(pDC, this);
}

// Right and bottom edges lie outside a rectangle, so a point on the border of two cells hits only
// one.
CXTPDatePickerItemDay* CXTPDatePickerItemMonth::HitTest(BOOL bCheckVisible, CPoint point) const {
  for (INT_PTR i = 0; i < m_arrDays.GetSize(); ++i) {
    CXTPDatePickerItemDay* pDay = m_arrDays[i];
    if (pDay->GetRect().PtInRect(point) && (!bCheckVisible || pDay->IsVisible())) return pDay;
  }
  return nullptr;
}

// In week mode only the row counts: x is moved just inside the first column, which starts one
// pixel right of the week numbers. Callers must have checked m_pControl.
CXTPDatePickerItemDay* CXTPDatePickerItemMonth::DayUnder(CPoint point) const {
  if (m_pControl->m_bSelectWeek) point.x = m_rcWeekNumbers.right + 3;
  return HitTest(FALSE, point);
}

void CXTPDatePickerItemMonth::OnLButtonDown(UINT nFlags, CPoint point) {
  CXTPDatePickerControl* pControl = m_pControl;
  if (!pControl) return;
  const BOOL bCtrl = (nFlags & MK_CONTROL) || pControl->m_bAlwaysExtend;
  // A month step of 0 counts as 1.
  const int nStep = pControl->m_nMonthDelta ? pControl->m_nMonthDelta : 1;
  const BOOL bWindow = pControl->GetSafeHwnd() != nullptr;

  // With m_bYearsTriangle the outer 9 pixels of either arrow step by months and the inner 9 by
  // years. On a left arrow 30 wide, a press at 5 goes back nStep months and one at 25 goes back 12
  // * nStep; one at 15 only sets the mode and timer.
  if (m_bShowLeftScroll && !m_rcLeftScroll.IsRectEmpty() && m_rcLeftScroll.PtInRect(point)) {
    pControl->m_mouseMode = mouseScrollingLeft;
    if (bWindow) pControl->m_nTimerID = pControl->SetTimer(kArrowTimerID, kArrowTimerPeriod, nullptr);
    if (!pControl->m_bYearsTriangle) {
      pControl->ScrollLeft(nStep);
    } else if (point.x < m_rcLeftScroll.left + kYearArrowZone) {
      pControl->ScrollLeft(nStep);
    } else if (point.x > m_rcLeftScroll.right - kYearArrowZone && m_dtMonth.GetYear() >= 101) {
      // COleDateTime begins with the year 100, so a month in that year takes no year step back.
      pControl->ScrollLeft(12 * nStep);
    }
    return;
  }
  if (m_bShowRightScroll && !m_rcRightScroll.IsRectEmpty() && m_rcRightScroll.PtInRect(point)) {
    pControl->m_mouseMode = mouseScrollingRight;
    if (bWindow) pControl->m_nTimerID = pControl->SetTimer(kArrowTimerID, kArrowTimerPeriod, nullptr);
    if (!pControl->m_bYearsTriangle) {
      pControl->ScrollRight(nStep);
    } else if (point.x < m_rcRightScroll.left + kYearArrowZone) {
      pControl->ScrollRight(12 * nStep);
    } else if (point.x > m_rcRightScroll.right - kYearArrowZone) {
      pControl->ScrollRight(nStep);
    }
    return;
  }
  if (!m_rcHeader.IsRectEmpty()) {
    CRect rcTitle = m_rcHeader;
    // Keeps 20 pixels free at each end, so that a press where a hidden arrow would be does not
    // open the list.
    rcTitle.DeflateRect(20, 0);
    if (rcTitle.PtInRect(point)) {
      pControl->ShowMonthList(m_rcHeader, m_dtMonth);
      return;
    }
  }

  // Must be set before DayUnder, which reads it; the drag that follows goes by it too.
  pControl->m_bSelectWeek = !m_rcWeekNumbers.IsRectEmpty() && m_rcWeekNumbers.PtInRect(point);
  CXTPDatePickerItemDay* pDay = DayUnder(point);
  if (!pDay) return;
  pControl->ClearFocus();

  const COleDateTime dtDay = pDay->GetDate();
  BOOL bAllSelected = pControl->IsSelected(dtDay);
  // A week counts as selected only when all seven days are, so extending onto a partly selected
  // week selects it.
  if (pControl->m_bSelectWeek)
    for (int i = 0; i < 7; ++i) bAllSelected = bAllSelected && pControl->IsSelected(ItemMonthDays(dtDay, i));

  const BOOL bExtend = bCtrl && pControl->m_bMultiSelectionMode;
  pControl->m_mouseMode = (bAllSelected && bExtend) ? mouseDeselecting : mouseSelecting;
  // The new range is held only in the two clicked dates below; this method adds nothing to
  // m_pSelectedDays.
  if (!bExtend) pControl->m_pSelectedDays->Clear();

  COleDateTime& dtAnchor = pControl->m_dtFirstClicked;
  COleDateTime& dtEnd = pControl->m_dtLastClicked;
  // Shift keeps an old end: the anchor, else the last clicked day, else the control's selected
  // range. In that last case, with 10 to 12 selected, a press on 20 gives 10 to 20 and one on 5
  // gives 5 to 12.
  if (nFlags & MK_SHIFT) {
    COleDateTime dtFirst, dtLast;
    if (ItemMonthValid(dtAnchor)) {
      dtEnd = dtDay;
    } else if (ItemMonthValid(dtEnd)) {
      dtAnchor = dtEnd;
      dtEnd = dtDay;
    } else if (pControl->GetSelRange(dtFirst, dtLast)) {
      dtAnchor = dtFirst;
      dtEnd = dtLast;
      if (dtAnchor < dtDay)
        dtEnd = dtDay;
      else
        dtAnchor = dtDay;
    } else {
      dtAnchor = dtEnd = dtDay;
    }
  } else {
    dtAnchor = dtDay;
    dtEnd = pControl->m_bSelectWeek ? ItemMonthDays(dtDay, 6) : dtDay;
  }
  pControl->RedrawControl(FALSE);
}

void CXTPDatePickerItemMonth::OnMouseMove(UINT /*nFlags*/, CPoint point) {
  CXTPDatePickerControl* pControl = m_pControl;
  if (!pControl) return;
  if (pControl->m_mouseMode != mouseSelecting && pControl->m_mouseMode != mouseDeselecting) return;
  // Outside the days and week numbers the range stays as it last was.
  if (!m_rcDaysArea.PtInRect(point) && !m_rcWeekNumbers.PtInRect(point)) return;
  CXTPDatePickerItemDay* pDay = DayUnder(point);
  if (!pDay) return;

  COleDateTime& dtAnchor = pControl->m_dtFirstClicked;
  COleDateTime& dtEnd = pControl->m_dtLastClicked;
  const COleDateTime dtOldAnchor = dtAnchor, dtOldEnd = dtEnd;
  const COleDateTime dtDay = pDay->GetDate();
  if (!pControl->m_bSelectWeek) {
    dtEnd = dtDay;
  } else {
    // The range covers whole week rows: the anchor sits on its row's first
    // day going forward and on its last day going back.
    const COleDateTime dtWeekEnd = ItemMonthDays(dtDay, 6);
    // Say the press took the row 8 to 14. Dragged to the row 1 to 7, the anchor moves to 14 and
    // the end to 1; dragged on to the row 15 to 21, the anchor returns to 8 and the end becomes
    // 21. A weekday unlike the row's first day shows that the anchor sits on a last day.
    if (dtWeekEnd >= dtAnchor) {
      if (dtAnchor.GetDayOfWeek() != dtDay.GetDayOfWeek()) dtAnchor = ItemMonthDays(dtAnchor, -6);
      dtEnd = dtWeekEnd;
    }
    // Has to read the anchor as the branch above left it: back on the pressed row it is 8 again,
    // and this branch is passed over.
    if (dtDay < dtAnchor) {
      if (dtAnchor.GetDayOfWeek() == dtDay.GetDayOfWeek()) dtAnchor = ItemMonthDays(dtAnchor, 6);
      dtEnd = dtDay;
    }
  }
  const double dMoved = (std::max)(fabs(double(dtEnd - dtOldEnd)), fabs(double(dtAnchor - dtOldAnchor)));
  // Rounding absorbs floating-point error, so 0.9999999 still counts as a day. Moves within one
  // day redraw nothing.
  if (floor(dMoved + 0.5) >= 1) pControl->RedrawControl();
}

// TRUE means the cursor has been set here; FALSE leaves the choice to the caller.
BOOL CXTPDatePickerItemMonth::OnSetCursor(CPoint point) {
  if (m_rcWeekNumbers.IsRectEmpty() || !m_rcWeekNumbers.PtInRect(point) || !m_pControl ||
      !m_pControl->GetPaintManager())
    return FALSE;
  ::SetCursor(m_pControl->GetPaintManager()->GetWeekNumberCursor());
  return TRUE;
}
