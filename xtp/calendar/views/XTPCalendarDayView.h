// The day view in the least form the window reaches: the days it shows,
// side by side under a caption row, each with one group of all resources
// whose event boxes stand in rows under the caption, drawn by the classic
// painter. The day view issue completes the classes.
#pragma once

#include "xtp/calendar/views/XTPCalendarView.h"
#include "xtp/calendar/views/XTPCalendarViewDay.h"
#include "xtp/calendar/views/XTPCalendarViewEvent.h"
#include "xtp/calendar/views/XTPCalendarViewGroup.h"

class CXTPCalendarDayView;
class CXTPCalendarDayViewDay;
class CXTPCalendarDayViewGroup;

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
  // One row of the view's row height per box.
  void AdjustLayout(CDC* pDC, const CRect& rcGroup) override;
  void FillHitTestInfo(XTP_CALENDAR_HITTESTINFO* pInfo) override;
};

class CXTPCalendarDayViewDay
    : public CXTPCalendarViewDayT<CXTPCalendarDayView, CXTPCalendarDayViewGroup,
                                  XTP_CALENDAR_HITTESTINFO, CXTPCalendarDayViewDay> {
  DECLARE_DYNAMIC(CXTPCalendarDayViewDay)
 public:
  CXTPCalendarDayViewDay(CXTPCalendarDayView* pView, const COleDateTime& dtDate);
  ~CXTPCalendarDayViewDay() override = default;
  CXTPCalendarDayViewDay* GetPThis() override { return this; }
  void AdjustLayout(CDC* pDC, const CRect& rcDay) override;
  void FillHitTestInfo(XTP_CALENDAR_HITTESTINFO* pInfo) override;
  CXTPCalendarViewGroup* CreateGroup() override;
};

class CXTPCalendarDayView : public CXTPCalendarViewT<CXTPCalendarDayViewDay> {
  DECLARE_DYNAMIC(CXTPCalendarDayView)
 public:
  explicit CXTPCalendarDayView(CXTPCalendarControl* pCalendarControl);
  ~CXTPCalendarDayView() override = default;

  // 0 one day, 4 seven days, 1 any other count.
  int GetViewType() const override;
  // The one day shown, selected as a whole day when asked.
  void ShowDay(const COleDateTime& dt, BOOL bSelect = TRUE) override;
  void AdjustLayout(CDC* pDC, const CRect& rcView, BOOL bCallPostAdjustLayout = TRUE) override;
  void Draw(CDC* pDC) override;
  // The selection becomes the first work-day cell of the first shown day.
  void ScrollToWorkDayBegin();
  int GetMinColumnWidth() const { return m_nMinColumnWidth; }
  void SetMinColumnWidth(int nWidth) { m_nMinColumnWidth = nWidth; }
  // The column width that makes the groups scroll sideways; -1 automatic.
  virtual int GetEffectiveMinColumnWidth() const;

  static constexpr int kHeaderHeight = 20;

 protected:
  int m_nMinColumnWidth = -1;
};
