// A week view day and its one group: the date header, the one-line event
// rows below it and the expand sign of a day whose events do not all fit.
#pragma once

#include "xtp/calendar/views/XTPCalendarViewDay.h"
#include "xtp/calendar/views/XTPCalendarViewGroup.h"
#include "xtp/calendar/views/XTPCalendarWeekViewEvent.h"

class CXTPCalendarWeekView;
class CXTPCalendarWeekViewDay;

class CXTPCalendarWeekViewGroup
    : public CXTPCalendarViewGroupT<CXTPCalendarWeekViewDay, CXTPCalendarWeekViewEvent,
                                    CXTPCalendarWeekViewGroup> {
  DECLARE_DYNAMIC(CXTPCalendarWeekViewGroup)
 public:
  explicit CXTPCalendarWeekViewGroup(CXTPCalendarWeekViewDay* pViewDay);
  CXTPCalendarWeekViewGroup* GetThis() override { return this; }
  CXTPCalendarViewEvent* CreateViewEvent(CXTPCalendarEvent* pEvent) override;
  // The day's record and this group.
  void FillHitTestInfo(XTP_CALENDAR_HITTESTINFO* pInfo) override;
};

class CXTPCalendarWeekViewDay
    : public CXTPCalendarViewDayT<CXTPCalendarWeekView, CXTPCalendarWeekViewGroup,
                                  XTP_CALENDAR_HITTESTINFO, CXTPCalendarWeekViewDay> {
  DECLARE_DYNAMIC(CXTPCalendarWeekViewDay)
 public:
  explicit CXTPCalendarWeekViewDay(CXTPCalendarWeekView* pView);
  CXTPCalendarWeekViewDay* GetThis() override { return this; }

  // Without a theme a press on the expand sign shows the day in the day
  // view unless the program takes the action.
  BOOL OnLButtonDown(UINT nFlags, CPoint point) override;
  void OnMouseMove(UINT nFlags, CPoint point) override;
  // The header strip on top, the group below it.
  void AdjustLayout(CDC* pDC, const CRect& rcDay) override;
  void AdjustLayout2(CDC* pDC, const CRect& rcDay);
  void Draw(CDC* pDC) override;
  BOOL HitTestEx(CPoint pt, XTP_CALENDAR_HITTESTINFO* pInfo) override;
  void FillHitTestInfo(XTP_CALENDAR_HITTESTINFO* pInfo) override;
  CXTPCalendarViewGroup* CreateGroup() override;
  // The header text: the view's picture with the day name added to the
  // day-and-month pictures, offered to the program (10663, kind 8).
  virtual CString GetCaption();
  // Where event rows count as visible: below one row, above the bottom
  // margin (the theme's expand button with a theme).
  CRect GetEventsRect() const;
};
