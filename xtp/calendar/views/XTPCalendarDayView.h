// The day view in the least form the window reaches: the days it shows,
// side by side under a caption row, drawn by the classic painter. The day
// view issue completes the class.
#pragma once

#include "xtp/calendar/views/XTPCalendarView.h"
#include "xtp/calendar/views/XTPCalendarViewDay.h"

class CXTPCalendarDayView;

class CXTPCalendarDayViewDay : public CXTPCalendarViewDay {
  DECLARE_DYNAMIC(CXTPCalendarDayViewDay)
 public:
  CXTPCalendarDayViewDay(CXTPCalendarDayView* pView, const COleDateTime& dtDate);
  ~CXTPCalendarDayViewDay() override = default;
  void AdjustLayout(CDC* pDC, const CRect& rcDay) override;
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

  static constexpr int kHeaderHeight = 20;
};
