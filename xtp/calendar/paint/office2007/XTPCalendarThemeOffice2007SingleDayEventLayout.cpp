// Where a timed event's box lies in its group column: its column from the
// place builder's place and count, its top and bottom from its times.
#include <algorithm>
#include <cmath>

#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007DayViewEvents.h"
#include "xtp/calendar/views/XTPCalendarDayView.h"
#include "xtp/calendar/views/XTPCalendarDayViewDay.h"
#include "xtp/calendar/views/XTPCalendarDayViewEvent.h"
#include "xtp/calendar/views/XTPCalendarDayViewGroup.h"
#include "xtp/common/XTPCalendarUtils.h"

using CTODayViewEvent_SingleDay = CXTPCalendarThemeOffice2007::CTODayViewEvent_SingleDay;

namespace {

// The least height of the strip that shows the real duration.
constexpr int kMinBusyBarHeight = 5;
// Where the text starts, past the busy strip.
constexpr int kTextIndent = 14;
// Room above and below a box for the grippers of a selected event.
constexpr int kGripperRoom = 5;
// A box this close to an edge of the events area counts as hidden there.
constexpr int kHiddenMargin = 10;

int RoundToPixel(double d) { return static_cast<int>(std::floor(d + 0.5)); }

}  // namespace

void CTODayViewEvent_SingleDay::AdjustLayout(CCmdTarget* pObject, CDC* pDC, const CRect& rc,
                                             int /*nEventPlaceNumber*/) {
  auto* pViewEvent = dynamic_cast<CXTPCalendarDayViewEvent*>(pObject);
  CXTPCalendarEvent* pEvent = pViewEvent ? pViewEvent->GetEvent() : nullptr;
  CXTPCalendarDayViewGroup* pGroup = pViewEvent ? pViewEvent->GetTypedViewGroup() : nullptr;
  CXTPCalendarDayViewDay* pViewDay = pGroup ? pGroup->GetDayViewDay() : nullptr;
  CXTPCalendarDayView* pView = pViewDay ? pViewDay->GetDayView() : nullptr;
  if (!pDC || !pEvent || !pView || !dynamic_cast<CXTPCalendarThemeOffice2007*>(GetTheme())) return;

  pViewEvent->m_nMultiDayEventFlags |= xtpCalendarMultiDayNoMultiDay;
  const int nPlace = static_cast<int>(pViewEvent->GetPlaceColumn());
  int nCount = std::max(1, static_cast<int>(pViewEvent->GetPlaceColumns()));

  CRect& rcEvent = pViewEvent->m_rcEvent;
  rcEvent = rc;
  const int W = rcEvent.Width() - kColumnMargin;
  int c = W / nCount;
  if (c <= kNarrowColumnWidth) {
    // Fewer, wider columns; the boxes beyond them are not shown. The most
    // columns wider than the narrow width, found at once: a crowded day
    // has hundreds of columns for each of its boxes.
    nCount = std::clamp(W / (kNarrowColumnWidth + 1), 1, nCount);
    c = W / nCount;
    if (nPlace >= nCount) {
      rcEvent.SetRectEmpty();
      return;
    }
  }
  rcEvent.left = rc.left + c * nPlace;
  rcEvent.right = rcEvent.left + c;

  const int nTopRow = pGroup->GetTopRow();
  const CRect rcRow = pGroup->GetCellRect(nTopRow);
  const CRect rcRow0 = pGroup->GetCellRect(0);
  const COleDateTime dtRow =
      pViewDay->GetDayDate() + COleDateTimeSpan(pView->GetCellTime(nTopRow).m_dt);
  double dCellDays = pView->GetCellDuration().m_span;
  if (dCellDays <= CXTPCalendarUtils::kHalfSecond) dCellDays = 1.0 / 48;
  const int nRowHeight = rcRow.Height();
  const double dPixelsPerDay = nRowHeight / dCellDays;

  // An event starting before the scale's first row begins at row 0.
  const int yStart = std::max<int>(
      rcRow.top + RoundToPixel((pEvent->GetStartTime() - dtRow).m_span * dPixelsPerDay),
      rcRow0.top);
  int yEnd = rcRow.top + RoundToPixel((pEvent->GetEndTime() - dtRow).m_span * dPixelsPerDay);
  const int nBusyHeight = std::max(yEnd - yStart, kMinBusyBarHeight);
  if (yEnd - yStart + 1 < nRowHeight) yEnd = yStart + nRowHeight;

  rcEvent.top = yStart;
  rcEvent.bottom = yEnd;
  pViewEvent->m_rcSelection = rcEvent;
  pViewEvent->m_rcSelection.top = std::max<int>(yStart - kGripperRoom, rc.top);
  pViewEvent->m_rcSelection.bottom = std::min<int>(yEnd + kGripperRoom, rc.bottom);
  pViewEvent->m_rcText = rcEvent;
  pViewEvent->m_rcText.left += kTextIndent;
  pViewEvent->m_rcSubjectEditor = pViewEvent->m_rcText;
  // The strip showing the real duration even where the box is taller.
  pViewEvent->m_rcTimeBar = CRect(rcEvent.left + 1, yStart, rcEvent.left + 5, yStart + nBusyHeight);

  if (yStart >= rc.bottom - kHiddenMargin) pGroup->m_bTimedEventsHiddenBelow = TRUE;
  if (yEnd <= rc.top + kHiddenMargin) pGroup->m_bTimedEventsHiddenAbove = TRUE;
}
