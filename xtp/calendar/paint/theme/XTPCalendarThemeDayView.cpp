/*
 * Lays out and draws the day view as a whole, handing the details to the day part and the time
 * scale part. AdjustLayout measures headers, events and scales, splits the height into headers,
 * all-day band and time rows, puts the scales at the left, and lets AdjustDays share the remaining
 * width. Its results go into the layout structure held by the view, which also supplies the row
 * count, the top row and the least number of all-day rows. Draw paints the days, then their scroll
 * arrows, then the scales. A missing sub-part counts as size 0 and does not stop the layout.
 */
#include "xtp/calendar/paint/theme/XTPCalendarThemeDayView.h"

#include <algorithm>

#include "xtp/calendar/model/XTPCalendarOptions.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeDayViewDay.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeDayViewEvent.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeDayViewGroup.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeDayViewTimeScale.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeHeader.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarDayView.h"

namespace {

using CTODayView = CXTPCalendarTheme::CTODayView;

CXTPCalendarTheme::CTODayViewDayGroup* GroupPartOf(CXTPCalendarTheme::CTODayViewDay* pDayPart) {
  return pDayPart ? pDayPart->GetGroupPart() : nullptr;
}

}  // namespace

CXTPCalendarDayView* CTODayView::GetDayView() const {
  CXTPCalendarTheme* pTheme = GetTheme();
  CXTPCalendarControl* pControl = pTheme ? pTheme->GetCalendarControl() : nullptr;
  return pControl ? pControl->GetDayView() : nullptr;
}

BOOL CTODayView::IsScale2Visible() const {
  CXTPCalendarTheme* pTheme = GetTheme();
  CXTPCalendarControl* pControl = pTheme ? pTheme->GetCalendarControl() : nullptr;
  CXTPCalendarOptions* pOptions = pControl ? pControl->GetCalendarOptions() : nullptr;
  return pOptions && pOptions->bDayView_Scale2Visible;
}

// The least height at which a time row can hold both the scale's text and a single-day event: the
// largest of the measured heights. The second scale counts only while the options show it.
int CTODayView::CalcMinRowHeight(CDC* pDC, CXTPCalendarDayView* pView) {
  if (!pDC || !pView || !GetTheme()) return kDefaultRowHeight;
  int nHeight = 0;
  if (CTODayViewTimeScale* pScalePart = GetTimeScalePart()) {
    if (CXTPCalendarDayViewTimeScale* pTS = pView->GetTimeScale(1))
      nHeight = std::max(nHeight, pScalePart->CalcHeight(pDC, pTS));
    CXTPCalendarDayViewTimeScale* pTS2 = pView->GetTimeScale(2);
    if (IsScale2Visible() && pTS2) nHeight = std::max(nHeight, pScalePart->CalcHeight(pDC, pTS2));
  }
  CTODayViewDayGroup* pGroupPart = GroupPartOf(GetDayPart());
  if (CTODayViewEvent_SingleDay* pEventPart =
          pGroupPart ? pGroupPart->GetSingleDayEventPart() : nullptr)
    nHeight = std::max(nHeight, pEventPart->CalcMinEventHeight(pDC));
  // Still 0 when there is neither a scale nor an event part, so callers must not divide by it
  // unguarded.
  return nHeight;
}

void CTODayView::AdjustLayout(CDC* pDC, const CRect& rc) {
  CXTPCalendarDayView* pView = GetDayView();
  if (!pDC || !pView || pView->GetViewDayCount() == 0) return;
  // A reference into the view: what is written here stays after the call, and the top row carries
  // over from the previous layout.
  XTP_CALENDAR_THEME_DAYVIEW_LAYOUT& L = pView->GetThemeLayout();
  const int W = rc.Width();
  const int H = rc.Height();
  const BOOL bScale2 = IsScale2Visible();

  CXTPCalendarDayViewDay* pFirstDay = pView->GetViewDay(0);
  const int nGroups0 =
      pFirstDay && pFirstDay->GetViewGroupsCount() > 0 ? pFirstDay->GetViewGroupsCount() : 1;
  // Used for measuring header heights alone; the real widths come from AdjustDays. A width of 1000
  // with 5 days and one scale gives 200 - 42 = 158, and a very narrow view gives 0 rather than a
  // negative width.
  const int nEstimatedDayWidth =
      std::max(0, W / std::max(pView->GetViewDayCount(), 1) - (bScale2 ? 84 : 42));
  const BOOL bGroupHeaders = pView->IsGroupHeaderVisible();
  const int nRowMin = CalcMinRowHeight(pDC, pView);

  CTODayViewDay* pDayPart = GetDayPart();
  CTODayViewDayGroup* pGroupPart = GroupPartOf(pDayPart);
  CTODayViewEvent_MultiDay* pBarPart = pGroupPart ? pGroupPart->GetMultiDayEventPart() : nullptr;
  const int hAllDayEvent = pBarPart ? pBarPart->CalcMinEventHeight(pDC) : 0;
  L.m_nAllDayEventHeight = hAllDayEvent;
  CTOHeader* pDayHeader = pDayPart ? pDayPart->GetHeaderPart() : nullptr;
  const int hDayHeader = pDayHeader ? pDayHeader->CalcHeight(pDC, nEstimatedDayWidth) : 0;
  CTOHeader* pGroupHeader = pGroupPart ? pGroupPart->GetHeaderPart() : nullptr;
  // Hidden group headers take no height, so the all-day band moves up directly below the day
  // header.
  const int hGroupHeader = bGroupHeaders && pGroupHeader
                               ? pGroupHeader->CalcHeight(pDC, nEstimatedDayWidth / nGroups0)
                               : 0;
  const int nAvail = H - hGroupHeader - hDayHeader;

  // The band holds its rows and a third of one, but never more than a
  // quarter of the height below the headers.
  const int hAllDay = std::min(
      std::max(L.m_nAllDayEventsCountMin, 1) * hAllDayEvent + hAllDayEvent / 3, nAvail / 4);
  // Example: 580 below the headers, 20 per all-day event and a least count of 1 give min(20 + 6,
  // 145) = 26 for the band and 554 for the rows.
  const int nCells = nAvail - hAllDay;
  // Rows stretch to fill the height when all of them fit, and otherwise keep their least height
  // and scroll. With 48 rows and a least height of 18, 554 / 48 = 11 is too small, so 18 is used.
  const int nRowHeight = std::max(nCells / std::max(L.m_nRowCount, 1), nRowMin);
  pView->SetRowHeight(nRowHeight);
  // Counts whole rows: 554 / 18 = 30, never more than there are.
  L.m_nVisibleRowCount =
      std::clamp(nCells / std::max(nRowHeight, 1), 0, std::max(L.m_nRowCount, 0));
  // Pulls the top row back so that no empty space follows the last row: with 48 rows and 30
  // visible, a top row of 25 becomes 18. Printing keeps the top row it was given.
  if (!pDC->IsPrinting() && L.m_nTopRow + L.m_nVisibleRowCount >= L.m_nRowCount)
    L.m_nTopRow = L.m_nRowCount - L.m_nVisibleRowCount;
  // What the rows leave goes to the all-day band.
  const int hAllDayBand = std::max(0, nAvail - L.m_nVisibleRowCount * nRowHeight);
  // At least one row is reported, even without an event height to divide by. In the example the
  // band grows to 580 - 30 * 18 = 40, which holds 2 events of 20.
  L.m_nVisibleAllDayCount = hAllDayEvent <= 0 ? 1 : std::max(1, hAllDayBand / hAllDayEvent);

  CTODayViewTimeScale* pScalePart = GetTimeScalePart();
  CXTPCalendarDayViewTimeScale* pTS1 = pView->GetTimeScale(1);
  CXTPCalendarDayViewTimeScale* pTS2 = bScale2 ? pView->GetTimeScale(2) : nullptr;
  // Widths depend on the row height, so the scales can be measured only after it is settled. A
  // hidden first scale gets width 0 but is still given a rectangle below.
  const int w1 =
      pScalePart && pTS1 && pTS1->IsVisible() ? pScalePart->CalcWidth(pDC, pTS1, nRowHeight) : 0;
  const int w2 = pScalePart && pTS2 ? pScalePart->CalcWidth(pDC, pTS2, nRowHeight) : 0;
  const int x = rc.left + w1 + w2;
  L.m_rcDayHeader = CRect(x, rc.top, rc.right, rc.top + hDayHeader);
  const int nAllDayTop = rc.top + hDayHeader + hGroupHeader;
  L.m_rcAllDayEvents = CRect(x, nAllDayTop, rc.right, nAllDayTop + hAllDayBand);

  // The second scale at the far left, the first between it and the days.
  if (pTS2) {
    const CRect rcScale(rc.left, rc.top, rc.left + w2, rc.bottom);
    pTS2->SetRect(rcScale);
    if (pScalePart) pScalePart->AdjustLayout(pTS2, pDC, rcScale);
  }
  if (pTS1) {
    const CRect rcScale(rc.left + w2, rc.top, rc.left + w2 + w1, rc.bottom);
    pTS1->SetRect(rcScale);
    if (pScalePart) pScalePart->AdjustLayout(pTS1, pDC, rcScale);
  }

  // Emptied before the days are laid out, so that no entry from the previous layout outlives it.
  if (CXTPCalendarTheme* pTheme = GetTheme()) pTheme->m_mapLayout.RemoveAll();
  AdjustDays(pView, pDC, rc, x);
  pView->AdjustLayoutFinish();
}

// Shares the width from x to the right edge by group count, so a day with two groups gets about
// twice the width of a day with one.
void CTODayView::AdjustDays(CXTPCalendarDayView* pView, CDC* pDC, const CRect& rc, int x) {
  // A day without groups counts as one group, so that no division runs
  // out of groups to share the width and a view without schedules does
  // not fold every day but the last to nothing.
  auto groupsOf = [](CXTPCalendarDayViewDay* pDay) {
    return std::max(1, pDay->GetViewGroupsCount());
  };
  const int nDays = pView->GetViewDayCount();
  int nTotal = 0;
  int nLast = -1;
  for (int i = 0; i < nDays; ++i) {
    if (CXTPCalendarDayViewDay* pDay = pView->GetViewDay(i)) {
      // Null days are left out of the total, and nLast is the last day that exists, so the day
      // that takes the remaining width is a real one.
      nTotal += groupsOf(pDay);
      nLast = i;
    }
  }
  int nBefore = 0;
  for (int i = 0; i <= nLast; ++i) {
    CXTPCalendarDayViewDay* pDay = pView->GetViewDay(i);
    if (!pDay) continue;
    const int nRemaining = rc.right - x;
    const int nGroups = groupsOf(pDay);
    // Each share is worked out from what is still left, so rounding losses pass to the later days
    // and the last day ends exactly at the right edge. A width of 100 for three days of one group
    // each gives 33, 33 and 34.
    const int nWidth =
        i == nLast ? nRemaining : nRemaining / std::max(1, nTotal - nBefore) * nGroups;
    pDay->AdjustLayout2(pDC, CRect(x, rc.top, x + nWidth, rc.bottom));
    nBefore += nGroups;
    x += nWidth;
  }
}

void CTODayView::Draw(CDC* pDC) {
  CXTPCalendarDayView* pView = GetDayView();
  if (!pDC || !pView) return;
  pDC->SetBkMode(TRANSPARENT);
  CTODayViewDay* pDayPart = GetDayPart();
  if (pDayPart) {
    // Holds the day part's values for both loops; restoring after each day keeps a notification
    // handler's changes for one day from showing in the next.
    CXTPPropsStateContext context(pDayPart, kDrawDay);
    for (int i = pView->GetViewDayCount() - 1; i >= 0; --i) {
      CXTPCalendarDayViewDay* pDay = pView->GetViewDay(i);
      if (!pDay) continue;
      context.SendBeforeDrawThemeObject(reinterpret_cast<LPARAM>(pDay));
      pDayPart->Draw(pDay, pDC);
      context.RestoreState();
    }
    // A later day never paints over the arrows of an earlier one.
    for (int i = pView->GetViewDayCount() - 1; i >= 0; --i) {
      CXTPCalendarDayViewDay* pDay = pView->GetViewDay(i);
      if (!pDay) continue;
      // No notification is sent in this second pass, so the arrows are drawn with the part's
      // restored values.
      pDayPart->DrawAllDayScrollArrows(pDay, pDC);
      context.RestoreState();
    }
    context.Clear();
  }
  CTODayViewTimeScale* pScalePart = GetTimeScalePart();
  // The scales are drawn after the days and do not depend on the day part being present.
  if (!pScalePart) return;
  CXTPCalendarDayViewTimeScale* pTS2 = pView->GetTimeScale(2);
  if (IsScale2Visible() && pTS2) pScalePart->Draw(pTS2, pDC);
  if (CXTPCalendarDayViewTimeScale* pTS1 = pView->GetTimeScale(1)) pScalePart->Draw(pTS1, pDC);
}
