// What the Office 2007 week view tests share: the calendar window's own
// week view on a Monday start with the Office 2007 theme and its whole
// part tree, the fixed clock (today is Wednesday 18 March 2026, so the
// view shows Monday 16 to Sunday 22 March), the window driven by sent
// messages and drawn into a picture of its size.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include "xtp/calendar/model/XTPCalendarOptions.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007WeekView.h"
#include "xtp/calendar/views/XTPCalendarWeekView.h"
#include "xtp/calendar/views/XTPCalendarWeekViewDay.h"
#include "xtp/calendar/views/XTPCalendarWeekViewEvent.h"
#include "xtp/calendar/views/tests/CalendarViewsTesting.h"
#include "xtp/common/XTPResourceImages.h"
#include "zel/testing/DibDC.h"
#include "zel/testing/DibTarget.h"

namespace office2007_testing {

inline COleDateTime WeekOfMarch(int nDay, int nHour = 0, int nMinute = 0) {
  return COleDateTime(2026, 3, nDay, 0, 0, 0) + COleDateTimeSpan(0, nHour, nMinute, 0);
}

class Office2007WeekViewWindow : public ::testing::Test {
 protected:
  explicit Office2007WeekViewWindow(CSize size = CSize(700, 500)) : f(size) {
    // No shared style: colours and pictures of the theme's own set.
    XTPResourceImages()->SetResourceModule(::GetModuleHandleW(nullptr), L"NO_SUCH_INI");
    options()->nFirstDayOfTheWeek = 2;
    view()->UpdateFirstDayOfWeek();
    m_pTheme = new CXTPCalendarThemeOffice2007();
    c().SetTheme(m_pTheme);
    c().SetActiveView(view());
    view()->ShowDay(WeekOfMarch(16), FALSE);
    Refresh();
  }
  ~Office2007WeekViewWindow() override { c().SetTheme(nullptr); }

  calendar_testing::CountingCalendar& c() { return f.calendar(); }
  CXTPCalendarOptions* options() { return c().GetCalendarOptions(); }
  CXTPCalendarWeekView* view() { return c().GetWeekView(); }
  HWND hwnd() { return c().GetSafeHwnd(); }
  CXTPCalendarData* data() { return c().GetDataProvider(); }
  void Refresh() {
    c().Populate();
    c().AdjustLayout();
  }
  // Day i of the view, 0 = Monday 16 March.
  CXTPCalendarWeekViewDay* Day(int i) { return view()->GetViewDay(i); }
  CXTPCalendarThemeOffice2007::CTOWeekView* ViewPart() { return m_pTheme->GetWeekViewPartX(); }
  CXTPCalendarThemeOffice2007::CTOWeekViewDay* DayPart() { return ViewPart()->GetDayPartX(); }
  CXTPCalendarThemeOffice2007::CTOWeekViewDayHeader* HeaderPart() {
    return DayPart()->GetHeaderPartX();
  }
  // The window's whole week view drawn into a picture of the window's size.
  void Draw(zel::testing::DibTarget& dib) {
    zel::testing::DibDC dc(dib);
    view()->OnDraw(&dc);
  }
  void Send(UINT nMsg, WPARAM wParam, CPoint pt) {
    ::SendMessageW(hwnd(), nMsg, wParam, MAKELPARAM(pt.x, pt.y));
  }
  // The cursor at a client point, then the window told of the move.
  void MoveTo(CPoint pt) {
    CPoint ptScreen = pt;
    ::ClientToScreen(hwnd(), &ptScreen);
    ::SetCursorPos(ptScreen.x, ptScreen.y);
    Send(WM_MOUSEMOVE, 0, pt);
  }

  calendar_testing::LocaleScope locale{1033};
  calendar_testing::CalendarFixture f;
  CXTPCalendarThemeOffice2007* m_pTheme = nullptr;
};

}  // namespace office2007_testing
