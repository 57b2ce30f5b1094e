// The window's day view showing Monday 16 March 2026 (or more days) with
// 30-minute rows, laid out on a DIB, and what the group tests read of it.
#pragma once

#include <map>
#include <string>

#include "xtp/calendar/model/XTPCalendarResources.h"
#include "xtp/calendar/views/XTPCalendarDayView.h"
#include "xtp/calendar/views/XTPCalendarDayViewGroup.h"
#include "xtp/calendar/views/tests/CalendarViewsTesting.h"
#include "zel/testing/DibDC.h"
#include "zel/testing/DibTarget.h"

namespace calendar_testing {

inline const COleDateTime kGroupMonday(2026, 3, 16, 0, 0, 0);

// A time of Monday, with the days after it.
inline COleDateTime OnMonday(int nHour, int nMinute = 0, int nDay = 0) {
  return kGroupMonday + COleDateTimeSpan(nDay, nHour, nMinute, 0);
}

class DayViewGroupFixture {
 public:
  explicit DayViewGroupFixture(CSize size = CSize(600, 400)) : f(size), m_dib(size.cx, size.cy) {}
  CountingCalendar& c() { return f.calendar(); }
  CXTPCalendarDayView* view() { return c().GetDayView(); }
  CXTPCalendarData* data() { return c().GetDataProvider(); }
  void Show(int nDays = 1) {
    view()->ShowDays(kGroupMonday, kGroupMonday + COleDateTimeSpan(nDays - 1.0));
  }
  // The days' groups take nResources resources of the window's provider.
  void UseResources(int nResources) {
    auto* pResources = new CXTPCalendarResources();
    for (int i = 0; i < nResources; ++i) {
      auto* pResource = new CXTPCalendarResource(&c());
      pResource->SetDataProvider(data(), FALSE);
      pResources->Add(pResource);
    }
    view()->SetResources(pResources);
    pResources->InternalRelease();
  }
  // Populated and laid out on the DIB, cx wide, from top row nTopRow.
  void Layout(int cx = 600, int cy = 400, int nTopRow = 16) {
    view()->Populate();
    view()->SetTopRow(nTopRow);
    view()->AdjustLayout(&dc(), CRect(0, 0, cx, cy), TRUE);
  }
  // The view's days and time scales drawn on the DIB.
  void Draw() { view()->Draw(&dc()); }
  CDC& dc() { return m_dc; }
  CXTPCalendarDayViewGroup* Group(int nDay = 0, int nGroup = 0) {
    CXTPCalendarDayViewDay* pDay = view()->GetViewDay(nDay);
    return pDay ? pDay->GetViewGroup(nGroup) : nullptr;
  }
  // The box of the event with the subject in a group, null when none.
  CXTPCalendarDayViewEvent* Box(LPCWSTR pcszSubject, int nDay = 0, int nGroup = 0) {
    CXTPCalendarDayViewGroup* pGroup = Group(nDay, nGroup);
    for (int i = 0; pGroup && i < pGroup->GetViewEventsCount(); ++i) {
      CXTPCalendarDayViewEvent* pBox = pGroup->GetViewEvent(i);
      if (pBox && pBox->GetEvent()->GetSubject() == pcszSubject) return pBox;
    }
    return nullptr;
  }

  CalendarFixture f;
  zel::testing::DibTarget m_dib;
  zel::testing::DibDC m_dc{m_dib};
};

}  // namespace calendar_testing
