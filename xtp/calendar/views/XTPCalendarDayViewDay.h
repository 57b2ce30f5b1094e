// One shown day of the day view: its date, its group columns (one per
// resource), its header and the caption in it.
#pragma once

#include "xtp/calendar/views/XTPCalendarDayViewGroup.h"
#include "xtp/calendar/views/XTPCalendarViewDay.h"

class CXTPCalendarDayView;

class CXTPCalendarDayViewDay
    : public CXTPCalendarViewDayT<CXTPCalendarDayView, CXTPCalendarDayViewGroup,
                                  XTP_CALENDAR_HITTESTINFO, CXTPCalendarDayViewDay> {
  DECLARE_DYNAMIC(CXTPCalendarDayViewDay)
 public:
  explicit CXTPCalendarDayViewDay(CXTPCalendarDayView* pView);
  CXTPCalendarDayViewDay(CXTPCalendarDayView* pView, const COleDateTime& dtDate);
  ~CXTPCalendarDayViewDay() override = default;
  CXTPCalendarDayViewDay* GetThis() override { return this; }

  CXTPCalendarWMHandler* GetChildHandlerAt(int nIndex) override { return GetViewGroup(nIndex); }
  // The date to the half second; one group per resource, each populated.
  void Populate(COleDateTime dtDay) override;
  // The header in the view's day-header band, equal group columns.
  void AdjustLayout(CDC* pDC, const CRect& rcDay) override;
  // With a theme: the base's rectangles, then the theme's day part.
  virtual void AdjustLayout2(CDC* pDC, const CRect& rcDay);
  // The groups, then the header through the painter.
  void Draw(CDC* pDC) override;
  // The theme's day part first, then the groups.
  void OnMouseMove(UINT nFlags, CPoint point) override;
  void FillHitTestInfo(XTP_CALENDAR_HITTESTINFO* pInfo) override;
  CXTPCalendarViewGroup* CreateGroup() override;
  // The header text: the view's picture, offered to the program (10663).
  virtual void GetCaption(CString& strCaption);
  CString GetCaption() {
    CString str;
    GetCaption(str);
    return str;
  }
  // The scroll buttons of each group whose all-day area needs them.
  virtual void DrawAllDayScrollButtons(CDC* pDC);
  CXTPCalendarDayView* GetDayView() const { return GetTypedView(); }
};
