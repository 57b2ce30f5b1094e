// A month view cell and its groups: the header strip, the events area and
// the more-events glyph.
#pragma once

#include "xtp/calendar/views/XTPCalendarMonthViewEvent.h"
#include "xtp/calendar/views/XTPCalendarViewDay.h"
#include "xtp/calendar/views/XTPCalendarViewGroup.h"

class CXTPCalendarMonthView;
class CXTPCalendarMonthViewDay;

class CXTPCalendarMonthViewGroup
    : public CXTPCalendarViewGroupT<CXTPCalendarMonthViewDay, CXTPCalendarMonthViewEvent,
                                    CXTPCalendarMonthViewGroup> {
  DECLARE_DYNAMIC(CXTPCalendarMonthViewGroup)
 public:
  explicit CXTPCalendarMonthViewGroup(CXTPCalendarMonthViewDay* pViewDay);
  CXTPCalendarMonthViewGroup* GetThis() override { return this; }
  // The bottom strip, one row high.
  CRect GetTooltipRect(const CPoint& pt, const XTP_CALENDAR_HITTESTINFO& hit) override;
  CXTPCalendarViewEvent* CreateViewEvent(CXTPCalendarEvent* pEvent) override;
};

// A cell at a week row and a day index of the grid.
class CXTPCalendarMonthViewDay
    : public CXTPCalendarViewDayT<CXTPCalendarMonthView, CXTPCalendarMonthViewGroup,
                                  XTP_CALENDAR_HITTESTINFO, CXTPCalendarMonthViewDay> {
  DECLARE_DYNAMIC(CXTPCalendarMonthViewDay)
 public:
  CXTPCalendarMonthViewDay(CXTPCalendarMonthView* pView, int nWeekIndex, int nWeekDayIndex);
  CXTPCalendarMonthViewDay* GetThis() override { return this; }
  CXTPCalendarWMHandler* GetChildHandlerAt(int nIndex) override { return GetViewGroup(nIndex); }

  // A click on the more-events glyph asks the program, else shows the day;
  // a painting theme's day part sees the mouse first.
  BOOL OnLButtonDown(UINT nFlags, CPoint point) override;
  void OnMouseMove(UINT nFlags, CPoint point) override;
  void AdjustLayout(CDC* pDC, const CRect& rcDay) override;
  // The day rectangles, then the theme's day part lays the day out.
  void AdjustLayout2(CDC* pDC, const CRect& rcDay);
  // A painting theme's expand button is hit code 4.
  BOOL HitTestEx(CPoint pt, XTP_CALENDAR_HITTESTINFO* pInfo) override;
  void Draw(CDC* pDC) override;
  void FillHitTestInfo(XTP_CALENDAR_HITTESTINFO* pInfo) override;
  // The view's time block becomes this day.
  void SetSelected() override;
  CXTPCalendarViewGroup* CreateGroup() override;
  // The cell, no header, the expand button empty at the bottom-right; the
  // groups laid out over the whole cell.
  void AdjustDayRects(CDC* pDC, const CRect& rcDay);
  // The same from group nFirstGroup on.
  void AdjustDayRects(CDC* pDC, const CRect& rcDay, int nFirstGroup);
  // Below the header, above the bottom margin (with a theme, and the
  // theme's margin).
  CRect GetEventsRect() const;
  int GetDayWeekIndex() const { return m_nWeekIndex; }
  int GetDayWeekDayIndex() const { return m_nWeekDayIndex; }

 protected:
  int m_nWeekIndex;
  int m_nWeekDayIndex;
};
