// The day view's group columns and their event boxes, in the least form:
// the time cells of the group and one row per box, without arranging
// overlapping events.
#pragma once

#include "xtp/calendar/views/XTPCalendarViewDay.h"
#include "xtp/calendar/views/XTPCalendarViewEvent.h"
#include "xtp/calendar/views/XTPCalendarViewGroup.h"

class CXTPCalendarDayView;
class CXTPCalendarDayViewDay;
class CXTPCalendarDayViewGroup;

// One time cell handed to the painter's cell part (and to the program
// through notification 10661, which may change the colour).
struct XTP_CALENDAR_DAY_CELL_INFO {
  int nIndex = 0;
  DATE dtBeginTime = 0.0;
  BOOL bSelected = FALSE;
  COLORREF clrBackgroundColor = 0;
};

class CXTPCalendarDayViewEvent : public CXTPCalendarViewEventT<CXTPCalendarDayViewGroup> {
  DECLARE_DYNAMIC(CXTPCalendarDayViewEvent)
 public:
  CXTPCalendarDayViewEvent(CXTPCalendarEvent* pEvent, CXTPCalendarDayViewGroup* pViewGroup);
  // Whole inside its group.
  BOOL IsVisible() const override;
  // The box's body.
  BOOL HitTestEx(CPoint pt, XTP_CALENDAR_HITTESTINFO* pInfo) override;
  void Draw(CDC* pDC) override;
};

class CXTPCalendarDayViewGroup
    : public CXTPCalendarViewGroupT<CXTPCalendarDayViewDay, CXTPCalendarDayViewEvent,
                                    CXTPCalendarDayViewGroup> {
  DECLARE_DYNAMIC(CXTPCalendarDayViewGroup)
 public:
  explicit CXTPCalendarDayViewGroup(CXTPCalendarDayViewDay* pViewDay);
  CXTPCalendarDayViewGroup* GetPThis() override { return this; }
  // The all-day band and the time cells below it; one row of the view's
  // row height per box.
  void AdjustLayout(CDC* pDC, const CRect& rcGroup) override;
  // The visible time cells, then the boxes.
  void Draw(CDC* pDC) override;
  void FillHitTestInfo(XTP_CALENDAR_HITTESTINFO* pInfo) override;
  CXTPCalendarDayView* GetDayView() const;
  CRect GetAllDayEventsRect() const { return m_rcAllDayEvents; }
  // The cell of a visible row, empty outside them.
  CRect GetCellRect(int nVisibleRow) const;

  CRect m_rcAllDayEvents;
  // Set by the boxes' layout for timed events outside the visible cells.
  BOOL m_bTimedEventsHiddenAbove = FALSE;
  BOOL m_bTimedEventsHiddenBelow = FALSE;
};
