// The timeline view in the least form the window reaches; the timeline
// issue completes the class.
#pragma once

#include "xtp/calendar/views/XTPCalendarView.h"

class CXTPCalendarTimeLineView : public CXTPCalendarView {
  DECLARE_DYNAMIC(CXTPCalendarTimeLineView)
 public:
  explicit CXTPCalendarTimeLineView(CXTPCalendarControl* pCalendarControl)
      : CXTPCalendarView(pCalendarControl) {}
  int GetViewType() const override { return xtpCalendarTimeLineView; }
};
