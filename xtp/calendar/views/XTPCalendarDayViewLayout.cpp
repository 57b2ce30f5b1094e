// The day view's layout: time rows, bands, day columns, scrolling, and the
// selection kept inside the shown days.
#include <math.h>

#include <algorithm>

#include "mfc/core/Rounding.h"
#include "xtp/calendar/model/XTPCalendarResources.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarDayView.h"
#include "xtp/calendar/views/XTPCalendarPainter.h"
#include "xtp/common/XTPCalendarUtils.h"
#include "xtp/common/XTPGdiObjectDC.h"

namespace {

// Computes the day view's geometry and keeps the block and scroll positions consistent with it.
// The classic path counts the time rows, sets the time headers at the left, splits the height
// between header, all-day band and rows, shares the remaining width among the days and then checks
// the selection. The theme path prepares the same counts and lets the theme place the parts,
// falling back to the classic path when it can't. Both fill m_LayoutX, which the row, time and
// scroll methods read, so these depend on an earlier layout. Times are fractions of a day; this
// constant is half a second.
constexpr double kLayoutHalfSecond = 5.787037037037037e-06;

int LayoutTruncInt(double d) { return static_cast<int>(zel::mfc::TruncDouble(d)); }

}  // namespace

// Counts from the start of the scale and carries no shown date, so callers add one. With 30-minute
// cells from midnight, row 17 is 8:30. The row is not checked, and the row count itself gives the
// end of the scale.
COleDateTime CXTPCalendarDayView::GetCellTime(int nRow) const {
  return m_dtScaleMinTime + COleDateTimeSpan(GetCellDuration().m_span * nRow);
}

COleDateTimeSpan CXTPCalendarDayView::GetCellDuration() const {
  // A zero duration marks the state without a time header. GetRowOfTime puts half an hour in its
  // place before dividing.
  if (!m_pTimeScaleHeader) return COleDateTimeSpan(0.0);
  if (!m_pTimeScaleHeader->GetView()) return COleDateTimeSpan(0, 0, 1, 0);
  return GetScaleInterval();
}

// With bEnd a time on a row boundary belongs to the row it closes, otherwise to the one it opens:
// on a 30-minute scale from midnight, 9:30 is row 18 as an end and row 19 as a start. The result
// is not limited to the row count.
int CXTPCalendarDayView::GetRowOfTime(const COleDateTime& dt, BOOL bEnd) const {
  double dTime;
  // A scale that runs past midnight needs its times measured from its own start. From 6:00 to
  // 30:00, the time 2:00 goes back to 20:00, comes out as 26:00 and falls in row 40 of 30 minutes;
  // its plain time of day would give a row before the first.
  if (m_dtScaleMaxTime.m_dt <= 1.0)
    dTime = CXTPCalendarUtils::GetTimeOfDay(dt).m_span;
  else
    dTime = m_dtScaleMinTime.m_dt +
            CXTPCalendarUtils::GetTimeOfDay(dt - COleDateTimeSpan(m_dtScaleMinTime.m_dt)).m_span;
  double d = GetCellDuration().m_span;
  if (d <= kLayoutHalfSecond) d = 30.0 / 1440.0;
  return LayoutTruncInt((dTime - m_dtScaleMinTime.m_dt) / d + (bEnd ? -kLayoutHalfSecond : kLayoutHalfSecond));
}

int CXTPCalendarDayView::CalcDayHeaderHeight(CDC* pDC, int nDayWidth) {
  CXTPCalendarPainter* pPainter = GetPaintManager();
  if (!pDC || !pPainter || !pPainter->HasDayViewHeaderPart()) return 19;
  CFont* pFont = pPainter->GetDayViewHeaderFont();
  ChooseHeaderFormatOnce(pDC, nDayWidth, pFont);
  // The fixed start keeps the measured text from being empty when there are no days or captions.
  // The height of the text is what counts here; the width is not used.
  CString strText = L"QW(";
  for (int i = 0; i < GetViewDayCount(); ++i)
    if (CXTPCalendarDayViewDay* pDay = GetViewDay(i)) strText += pDay->GetCaption();
  // The font has to be selected before the measurement, which uses whatever font the device
  // context holds.
  CXTPFontDC fnt(pDC, pFont);
  SIZE sz = {0, 0};
  ::GetTextExtentPoint32W(pDC->GetSafeHdc(), strText, strText.GetLength(), &sz);
  return std::max(19, static_cast<int>(sz.cy) + 6);
}

BOOL CXTPCalendarDayView::IsGroupHeaderVisible() const {
  CXTPCalendarResources* pResources = GetResources();
  // The header row is dropped in one case: a single resource whose schedule set is empty. No
  // resource list, or a null entry, keeps it visible.
  if (!pResources || pResources->GetCount() != 1) return TRUE;
  CXTPCalendarResource* pResource = pResources->GetAt(0);
  return !(pResource && pResource->IsSchedulesSetEmpty());
}

void CXTPCalendarDayView::AdjustLayout(CDC* pDC, const CRect& rcView,
                                       BOOL bCallPostAdjustLayout) {
  if (!pDC) return;
  m_pTimeScaleHeader->SetCaption(GetScaleLabel());
  m_pTimeScaleHeader2->SetCaption(GetScale2Label());
  m_pTimeScaleHeader->SetVisible(TRUE);
  m_pTimeScaleHeader2->SetVisible(IsScale2Visible());

  // The base gets FALSE so that the post-layout step does not run before the days are placed; it
  // comes at the end, if asked for.
  CXTPCalendarView::AdjustLayout(pDC, rcView, FALSE);

  COleDateTimeSpan spInterval =
      m_pTimeScaleHeader->GetView() ? GetScaleInterval() : COleDateTimeSpan(0, 0, 1, 0);
  // At least one second, as the next step divides by it.
  if (spInterval.m_span < 1.0 / 86400.0) spInterval = COleDateTimeSpan(0, 0, 0, 1);
  XTP_CALENDAR_THEME_DAYVIEW_LAYOUT& L = m_LayoutX;
  // The half added before truncation rounds to the nearest row: one day in 30-minute steps gives
  // 48.5 and so 48 rows.
  L.m_nRowCount = LayoutTruncInt((m_dtScaleMaxTime.m_dt - m_dtScaleMinTime.m_dt) / spInterval.m_span + 0.5);

  int x = rcView.left;
  if (m_pTimeScaleHeader2->IsVisible()) {
    const int w2 = m_pTimeScaleHeader2->CalcWidth(pDC);
    m_pTimeScaleHeader2->SetRect(CRect(x, rcView.top, x + w2, rcView.bottom));
    // From here on x is the left edge of what is still free. The second time header takes its
    // width first, then the main one, and the days get the rest.
    x += w2;
    AdjustScale2TimeZone();
  }
  const int w1 = m_pTimeScaleHeader->CalcWidth(pDC);
  m_pTimeScaleHeader->SetRect(CRect(x, rcView.top, x + w1, rcView.bottom));
  x += w1;

  CXTPCalendarPainter* pPainter = GetPaintManager();
  const int nDays = GetViewDayCount();
  // Without the painter's header part or without days the method ends here. The time headers and
  // row count are set by then, but the selection check and the post-layout step do not run.
  if (!pPainter || !pPainter->HasDayViewHeaderPart() || nDays == 0) return;

  const int nHeaderHeight = CalcDayHeaderHeight(pDC, (rcView.right - x) / std::max(1, nDays));
  int nAllDayRows = std::max(1, GetMaxAllDayEventsCount());
  // During these drag modes the band may grow but not shrink: the largest count so far is kept and
  // used as the minimum for the next layout.
  if (m_eDraggingMode >= 1 && m_eDraggingMode <= 4) {
    nAllDayRows = std::max(nAllDayRows, m_nAllDayEventsCountMin_WhenDrag);
    m_nAllDayEventsCountMin_WhenDrag = nAllDayRows;
  }
  L.m_nAllDayEventsCountMin = nAllDayRows;
  const int nHeaderRows = IsGroupHeaderVisible() ? 2 : 1;
  const int nHeight = rcView.Height();
  // Rows share the height evenly but are at least as high as a header. With a height of 600, 2
  // header rows, 1 all-day row and 48 time rows the share is 11, so a header height of 19 wins.
  const int nRow =
      std::max(nHeight / std::max(1, nHeaderRows + nAllDayRows + L.m_nRowCount), nHeaderHeight);
  m_nRowHeight = nRow;
  L.m_nAllDayEventHeight = nRow;

  const double dFit = static_cast<double>(nHeight) / std::max(1, nRow);
  // Continues that example: 600 / 19 is 31.58, less 1.2 for the band and 2 for the headers leaves
  // 28 rows. The alternative is half of what fits, 15, so a tall band can't squeeze the time rows
  // below that, unless the scale has fewer.
  const int nCandidate = LayoutTruncInt(dFit - (nAllDayRows + 0.2) - nHeaderRows);
  const int nHalf = std::max(0, LayoutTruncInt(dFit) / 2);
  L.m_nVisibleRowCount = std::clamp(nCandidate > nHalf ? nCandidate : nHalf, 0, L.m_nRowCount);
  // Pulls the top row back so that the last page is full: 48 rows with 28 visible stop at 20.
  // Printing keeps the row it was given.
  if (!pDC->IsPrinting() && L.m_nTopRow + L.m_nVisibleRowCount >= L.m_nRowCount)
    L.m_nTopRow = L.m_nRowCount - L.m_nVisibleRowCount;

  // The band takes the pixels the rows and headers leave over, in the example 600 - 532 - 38 = 30,
  // enough for one row of 19.
  const int nAllDayHeight =
      std::max(0, static_cast<int>(rcView.bottom - L.m_nVisibleRowCount * nRow -
                                   nHeaderRows * nHeaderHeight - rcView.top));
  L.m_rcDayHeader = CRect(x, rcView.top, rcView.right, rcView.top + nHeaderHeight);
  const int nAllDayTop = rcView.top + nHeaderRows * nHeaderHeight;
  L.m_rcAllDayEvents = CRect(x, nAllDayTop, rcView.right, nAllDayTop + nAllDayHeight);
  L.m_nVisibleAllDayCount = std::max(1, static_cast<int>(nAllDayHeight / nRow));

  const int nGroups = GetTotalGroupsCount();
  int nPlaced = 0;
  for (int i = 0; i < nDays; ++i) {
    CXTPCalendarDayViewDay* pDay = GetViewDay(i);
    const int nDayGroups = pDay ? pDay->GetViewGroupsCount() : 0;
    // A day with no group left to share the width with takes what remains.
    int nWidth = nGroups - nPlaced > 0 ? nDayGroups * ((rcView.right - x) / (nGroups - nPlaced))
                                       : rcView.right - x;
    // The last day absorbs the rounding. 1000 pixels for three days of one group give 333, 333 and
    // 334, so the columns end exactly at the right edge of the view.
    if (i == nDays - 1) nWidth = rcView.right - x;
    if (pDay) pDay->AdjustLayout(pDC, CRect(x, rcView.top, x + nWidth, rcView.bottom));
    nPlaced += nDayGroups;
    x += nWidth;
  }

  CXTPCalendarDayViewDay* pFirst = GetViewDay(0);
  CXTPCalendarDayViewGroup* pGroup =
      pFirst && pFirst->GetViewGroupsCount() > 0 ? pFirst->GetViewGroup(0) : nullptr;
  if (pGroup) {
    // The groups set their own band rectangle while the days are laid out, so the estimate above
    // is replaced by the first group's real top and bottom.
    L.m_rcAllDayEvents.top = pGroup->GetAllDayEventsRect().top;
    L.m_rcAllDayEvents.bottom = pGroup->GetAllDayEventsRect().bottom;
  }

  // Multi-day events can cross day borders, so this waits until the loop has placed the days.
  AdjustMultiDayEvents();
  m_pTimeScaleHeader->AdjustLayout(pDC);
  m_pTimeScaleHeader2->AdjustLayout(pDC);

  // Comes after the row numbers are final, because a missing block is rebuilt from the top row and
  // the visible row count.
  CheckSelectionInShownDays();
  if (bCallPostAdjustLayout) OnPostAdjustLayout();
}

void CXTPCalendarDayView::AdjustLayout2(CDC* pDC, const CRect& rcView,
                                        BOOL bCallPostAdjustLayout) {
  CXTPCalendarPainter* pTheme = GetTheme();
  if (!pDC || !pTheme) return;
  // A theme without its day-view part lays out through the classic
  // geometry.
  if (!pTheme->HasDayViewPart()) {
    AdjustLayout(pDC, rcView, bCallPostAdjustLayout);
    return;
  }
  m_pTimeScaleHeader->SetCaption(GetScaleLabel());
  m_pTimeScaleHeader2->SetCaption(GetScale2Label());
  m_pTimeScaleHeader->SetVisible(TRUE);
  m_pTimeScaleHeader2->SetVisible(IsScale2Visible());
  CXTPCalendarView::AdjustLayout2(pDC, rcView, FALSE);

  COleDateTimeSpan spInterval =
      m_pTimeScaleHeader->GetView() ? GetScaleInterval() : COleDateTimeSpan(0, 0, 1, 0);
  if (spInterval.m_span < 1.0 / 86400.0) spInterval = COleDateTimeSpan(0, 0, 0, 1);
  XTP_CALENDAR_THEME_DAYVIEW_LAYOUT& L = m_LayoutX;
  L.m_nRowCount = LayoutTruncInt((m_dtScaleMaxTime.m_dt - m_dtScaleMinTime.m_dt) / spInterval.m_span + 0.5);
  if (m_pTimeScaleHeader2->IsVisible()) AdjustScale2TimeZone();

  int nAllDayRows = std::max(1, GetMaxAllDayEventsCount());
  if (m_eDraggingMode >= 1 && m_eDraggingMode <= 4) {
    nAllDayRows = std::max(nAllDayRows, m_nAllDayEventsCountMin_WhenDrag);
    m_nAllDayEventsCountMin_WhenDrag = nAllDayRows;
  }
  // The row count and this minimum are stored before the theme's layout is called with the view.
  // If it declines, AdjustLayout works them out again.
  L.m_nAllDayEventsCountMin = nAllDayRows;

  // The part lays out only the window's own day view; another one keeps
  // the classic geometry.
  if (!pTheme->AdjustDayViewLayout(this, pDC, rcView)) {
    AdjustLayout(pDC, rcView, bCallPostAdjustLayout);
    return;
  }

  CheckSelectionInShownDays();
  if (bCallPostAdjustLayout) {
    OnPostAdjustLayout();
    pTheme->AfterDayViewLayout(this);
  }
}

// The multi-day step by itself: AdjustLayout runs it inline, while AdjustLayout2 has no direct
// call to it on the theme path.
void CXTPCalendarDayView::AdjustLayoutFinish() { AdjustMultiDayEvents(); }

void CXTPCalendarDayView::CheckSelectionInShownDays() {
  if (GetViewDayCount() == 0) return;
  const COleDateTime dtFirst = GetViewDayDate(0);
  const COleDateTime dtLast = GetViewDayDate(GetViewDayCount() - 1);
  COleDateTime dtBegin = m_dtSelectionBegin;
  COleDateTime dtEnd = m_dtSelectionEnd;
  BOOL bChanged = FALSE;
  BOOL bAllDay = m_bSelectionAllDay;
  int nGroup = m_nSelectionGroupIndex;
  // A block with an edge that is not valid is replaced whole by a timed cell on the first shown
  // day, up to two rows below the top one, in group 0.
  if (dtBegin.GetStatus() != COleDateTime::valid || dtEnd.GetStatus() != COleDateTime::valid) {
    const int nRow = m_LayoutX.m_nTopRow + std::min(m_LayoutX.m_nVisibleRowCount, 2);
    dtBegin = CXTPCalendarUtils::MakeDateTime(dtFirst, GetCellTime(nRow));
    dtEnd = dtBegin + GetCellDuration();
    bAllDay = FALSE;
    nGroup = 0;
    bChanged = TRUE;
  }
  // Shifts an edge by the distance between its day and the nearest shown one, which keeps its
  // time. With Monday to Friday shown, Saturday 9:00 becomes Friday 9:00. The half second keeps
  // rounding from counting as a day outside.
  auto clampDay = [&](COleDateTime& dt, const COleDateTime& dtDay) {
    if (dtDay < dtFirst - COleDateTimeSpan(kLayoutHalfSecond)) {
      dt = dt + COleDateTimeSpan(dtFirst.m_dt - dtDay.m_dt);
      bChanged = TRUE;
    } else if (dtDay > dtLast + COleDateTimeSpan(kLayoutHalfSecond)) {
      dt = dt - COleDateTimeSpan(dtDay.m_dt - dtLast.m_dt);
      bChanged = TRUE;
    }
  };
  clampDay(dtBegin, GetLogicalDay(dtBegin));
  // The end's day is read one second earlier, so a block that closes at the midnight after the
  // last day still belongs to that day and is not moved.
  clampDay(dtEnd, GetLogicalDay(dtEnd - COleDateTimeSpan(0, 0, 0, 1)));
  // SetSelection is called when something moved, so a layout with the block in place leaves the
  // selection alone.
  if (bChanged) SetSelection(dtBegin, dtEnd, bAllDay, nGroup);
}

BOOL CXTPCalendarDayView::GetScrollBarInfoV(SCROLLINFO* pSI) {
  if (!pSI || m_bScrollV_Disabled) return FALSE;
  pSI->nMax = m_LayoutX.m_nRowCount - 1;
  pSI->nPage = m_LayoutX.m_nVisibleRowCount;
  pSI->nPos = m_LayoutX.m_nTopRow;
  // Rows are the scroll unit. With 48 rows and 28 visible, nMax is 47 and the last position 47 -
  // 28 + 1 = 20, the same limit SetTopRow keeps. FALSE means all rows fit, though the fields are
  // filled then too; nMin is left to the caller.
  return m_LayoutX.m_nVisibleRowCount != m_LayoutX.m_nRowCount;
}

void CXTPCalendarDayView::ScrollV(int nIndex, int /*nPos_raw*/) {
  if (m_bScrollV_Disabled) return;
  SetTopRow(nIndex);
}

void CXTPCalendarDayView::SetTopRow(int nRow, BOOL /*bUnused*/) {
  XTP_CALENDAR_THEME_DAYVIEW_LAYOUT& L = m_LayoutX;
  // Before the first layout has counted the rows (the window scrolls a new
  // view to the work-day begin then) the row is kept; that layout clamps it.
  if (L.m_nRowCount == 0) {
    L.m_nTopRow = std::max(0, nRow);
    return;
  }
  // Past the last full page the row is held at the count less the visible rows: with 48 and 28, a
  // request for 30 gives 20.
  L.m_nTopRow = nRow + L.m_nVisibleRowCount < L.m_nRowCount ? nRow
                                                             : L.m_nRowCount - L.m_nVisibleRowCount;
}

// A setting of 0 or more is used as it is, whatever the resources. For negative ones a list of at
// most one resource gives -1, which turns column scrolling off; otherwise -1 means an eighth of
// the full-screen width, 240 of 1920, and a value such as -150 means 150 pixels.
int CXTPCalendarDayView::GetEffectiveMinColumnWidth() const {
  if (m_nMinColumnWidth >= 0) return m_nMinColumnWidth;
  CXTPCalendarResources* pResources = GetResources();
  if (pResources && pResources->GetCount() <= 1) return -1;
  if (m_nMinColumnWidth == -1) return ::GetSystemMetrics(SM_CXFULLSCREEN) / 8;
  return -m_nMinColumnWidth;
}

BOOL CXTPCalendarDayView::GetScrollBarInfoH(SCROLLINFO* pSI, int* /*pnScrollStep*/) {
  if (!pSI) return FALSE;
  const int nWidth = GetEffectiveMinColumnWidth();
  if (nWidth <= 0) return FALSE;
  // The range is in pixels over all groups of all days. 10 groups of 100 in an area of 700 give
  // nMax 1000 and page 700; in an area of 1000 they fit, and the caller's structure is left
  // untouched.
  const int nTotal = GetTotalGroupsCount() * nWidth;
  const CRect rcDays = GetDaysAreaRect();
  if (nTotal <= rcDays.Width()) return FALSE;
  pSI->nMin = 0;
  pSI->nMax = nTotal;
  pSI->nPage = rcDays.Width();
  pSI->nPos = std::min(m_nScrollOffsetX, nTotal);
  return TRUE;
}

void CXTPCalendarDayView::ScrollH(int nPos, int nPos_raw) {
  SCROLLINFO si = {sizeof(si), SIF_ALL, 0, 0, 0, 0, 0};
  const BOOL bRange = GetScrollBarInfoH(&si);
  // The offset is held between nMin and the last thumb position and falls back to 0 once there is
  // no range, so a view that has become wide enough returns to its left edge. This happens even
  // when horizontal scrolling is disabled.
  m_nScrollOffsetX =
      bRange ? std::clamp(nPos, si.nMin, std::max(si.nMin, si.nMax - static_cast<int>(si.nPage) + 1))
             : 0;
  if (m_bScrollH_Disabled) return;
  // With a minimum column width the move ends at the offset and a redraw. Paging the days below is
  // left to views without one.
  if (GetEffectiveMinColumnWidth() > 0) {
    RedrawControl();
    return;
  }
  // Without a range a raw position past 0 asks for the next day.
  const int nLast = bRange ? si.nMax - static_cast<int>(si.nPage) + 1 : 0;
  if (nPos_raw < 0)
    ScrollDaysToPrev(1);
  else if (nPos_raw > nLast)
    ScrollDaysToNext(1);
}
