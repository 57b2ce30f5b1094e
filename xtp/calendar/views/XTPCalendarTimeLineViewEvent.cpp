/*
 * Places one event's box on the time axis. The horizontal edges come from the event's times, the
 * view's start date and the time per pixel, then the painter's measured size widens the box. The
 * vertical position is provisional until the group has packed its rows and calls SetEventPlace, so
 * that call has to follow the layout, which puts the box back to row 0. Whether a box is selected
 * is looked up in the view and not stored here.
 */
#include "xtp/calendar/views/XTPCalendarTimeLineViewEvent.h"

#include <algorithm>
#include <cmath>

#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/calendar/views/XTPCalendarPainter.h"
#include "xtp/calendar/views/XTPCalendarTimeLineView.h"
#include "xtp/calendar/views/XTPCalendarTimeLineViewGroup.h"

IMPLEMENT_DYNAMIC(CXTPCalendarTimeLineViewEvent, CXTPCalendarViewEvent)

namespace {

// Pixels from the start of the axis to a time, truncated toward zero and
// kept within what a rectangle holds. A quotient within a millionth of a
// pixel of a whole number is that number: the date's rounding error must
// not move a time that lies on a pixel to the pixel before it.
int TimeLinePixelsOf(const COleDateTime& dt, const COleDateTime& dtStart, double dPerPixel) {
  // Written as a negation so that NaN is caught along with zero and negative values; each puts the
  // time at the start of the axis.
  if (!(dPerPixel > 0.0)) return 0;
  double d = static_cast<double>(dt - dtStart) / dPerPixel;
  // Clamped before the cast, because converting a double outside the range of int is undefined.
  // The limit also leaves room for adding the view's left edge and the box width afterwards.
  d = std::max(-1.0e9, std::min(1.0e9, d));
  const double dNearest = std::round(d);
  // A quotient of 24.9999999 becomes 25 here, where the cast alone would give 24.
  if (std::fabs(d - dNearest) < 1.0e-6) d = dNearest;
  return static_cast<int>(d);
}

}  // namespace

CXTPCalendarTimeLineViewEvent::CXTPCalendarTimeLineViewEvent(CXTPCalendarEvent* pEvent,
                                                             CXTPCalendarTimeLineViewGroup* pGroup)
    : CXTPCalendarViewEvent(pEvent, pGroup), m_pGroup(pGroup), m_nTimeSpanWidth(0), m_rcDrawn(0, 0, 0, 0) {
  // An inherited member, so it cannot stand in the initializer list.
  m_nEventTimelinePlace = 0;
}

CXTPCalendarViewGroup* CXTPCalendarTimeLineViewEvent::GetViewGroup_() const { return m_pGroup; }

CXTPCalendarTimeLineView* CXTPCalendarTimeLineViewEvent::GetTimeLineView() const {
  return m_pGroup ? m_pGroup->GetView() : nullptr;
}

BOOL CXTPCalendarTimeLineViewEvent::IsSelected() const {
  CXTPCalendarTimeLineView* pView = GetTimeLineView();
  CXTPCalendarViewEvents* pSelected = pView ? pView->GetSelectedViewEvents() : nullptr;
  // The look-up goes by the event, not by the box.
  return pSelected && GetEvent() && pSelected->Find(GetEvent()) >= 0;
}

CXTPCalendarViewPart* CXTPCalendarTimeLineViewEvent::GetPart() const {
  CXTPCalendarTimeLineView* pView = GetTimeLineView();
  CXTPCalendarPainter* pPainter = pView ? pView->GetPaintManager() : nullptr;
  return pPainter ? pPainter->GetTimeLineViewPart() : nullptr;
}

void CXTPCalendarTimeLineViewEvent::AdjustLayout(CDC* pDC, const CRect& /*rcEventMax*/, int /*nPlace*/) {
  // The rectangle and the place passed in are not used: the box reads its group's rectangle
  // itself, and its row is known only once all boxes have been measured.
  LayoutTimelineBox(pDC);
}

void CXTPCalendarTimeLineViewEvent::LayoutTimelineBox(CDC* pDC) {
  CXTPCalendarTimeLineView* pView = GetTimeLineView();
  CXTPCalendarEvent* pEvent = GetEvent();
  if (!pView || !m_pGroup || !pEvent) return;
  CRect rc = m_pGroup->GetRect();
  rc.top += 2;
  rc.left = pView->GetViewRect().left;
  m_rcEventMax = rc;

  const COleDateTime dtStart = pView->GetStartViewDate();
  CXTPCalendarTimeLineViewTimeScale* pScale = pView->GetTimeScale();
  CXTPCalendarTLV_TimeScaleParams* pParams = pScale ? pScale->GetTimeScaleParams() : nullptr;
  const COleDateTimeSpan spPerPixel = pParams ? pParams->GetTimePerPixel() : COleDateTimeSpan(0.0);
  const double dPerPixel =
      spPerPixel.GetStatus() == COleDateTimeSpan::valid ? static_cast<double>(spPerPixel) : 0.0;
  const int nBase = rc.left;
  rc.left = nBase + TimeLinePixelsOf(pEvent->GetStartTime(), dtStart, dPerPixel);
  rc.right = nBase + TimeLinePixelsOf(pEvent->GetEndTime(), dtStart, dPerPixel);
  // Set before the painter is asked for the size, since the painter receives this box and can read
  // the width through GetTimeSpanWidth.
  m_nTimeSpanWidth = std::max(0, static_cast<int>(rc.right - rc.left));

  CXTPCalendarPainter* pPainter = pView->GetPaintManager();
  const CSize szBox = pPainter && pPainter->GetTimeLineViewPart()
                          ? pPainter->CalcTimeLineEventSize(pDC, this)
                          : CSize(0, 0);
  // At 0.01 days a pixel, an event from 0.5 to 0.75 days after the view's start runs from 50 to
  // 75. A measured width of 60 makes the right edge 110, a width of 20 leaves it at 77. Even an
  // event without duration is therefore at least 2 pixels wide.
  rc.right = std::max(static_cast<int>(rc.left) + static_cast<int>(szBox.cx), static_cast<int>(rc.right) + 2);
  rc.bottom = rc.top + szBox.cy;
  m_rcEvent = rc;
  m_nEventPlaceNumber = 0;
  m_nEventTimelinePlace = 0;
}

void CXTPCalendarTimeLineViewEvent::SetEventPlace(int nPlace) {
  m_nEventTimelinePlace = nPlace;
  const int nGroupTop = m_pGroup ? static_cast<int>(m_pGroup->GetRect().top) : 0;
  // Replaces the measured height with the fixed row height and leaves the left and right edges
  // alone. For a group top of 62, row 2 runs from 62 + 2 + 52 = 116 to 142.
  m_rcEvent.top = nGroupTop + 2 + kRowHeight * nPlace;
  m_rcEvent.bottom = m_rcEvent.top + kRowHeight;
}
