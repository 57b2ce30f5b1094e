// What the Office 2007 month view tests share: the calendar window's own
// month view with the Office 2007 theme and its whole part tree, five
// weeks from Sunday 1 March 2026 (so the last days shown are April's),
// the fixed clock (today is 18 March), locale 1033, and the window driven
// by sent messages.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include "xtp/calendar/model/XTPCalendarData.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007MonthView.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007MonthViewDay.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007MonthViewHeaders.h"
#include "xtp/calendar/views/XTPCalendarMonthView.h"
#include "xtp/calendar/views/XTPCalendarMonthViewDay.h"
#include "xtp/calendar/views/XTPCalendarMonthViewGrid.h"
#include "xtp/calendar/views/tests/CalendarViewsTesting.h"
#include "xtp/common/XTPResourceImages.h"
#include "zel/testing/DibDC.h"
#include "zel/testing/DibTarget.h"

namespace office2007_testing {

inline COleDateTime MarchDay(int nDay, int nHour = 0) {
  return COleDateTime(2026, 3, 1, 0, 0, 0) + COleDateTimeSpan(nDay - 1, nHour, 0, 0);
}

class Office2007MonthViewWindow : public ::testing::Test {
 protected:
  explicit Office2007MonthViewWindow(CSize size = CSize(640, 480)) : f(size), m_size(size) {
    // No shared style: colours and pictures of the theme's own set.
    XTPResourceImages()->SetResourceModule(::GetModuleHandleW(nullptr), L"NO_SUCH_INI");
    c().GetCalendarOptions()->bMonthView_CompressWeekendDays = FALSE;
    c().GetCalendarOptions()->nFirstDayOfTheWeek = 1;
    m_pTheme = new CXTPCalendarThemeOffice2007();
    c().SetTheme(m_pTheme);
    c().SetActiveView(view());
    view()->GetGrid()->SetWeeksCount(5);
    view()->GetGrid()->UpdateFirstDayOfWeek();
    view()->ShowDay(MarchDay(1), FALSE);
    Refresh();
  }
  ~Office2007MonthViewWindow() override { c().SetTheme(nullptr); }

  calendar_testing::CountingCalendar& c() { return f.calendar(); }
  CXTPCalendarMonthView* view() { return c().GetMonthView(); }
  HWND hwnd() { return c().GetSafeHwnd(); }
  CXTPCalendarData* data() { return c().GetDataProvider(); }
  void Refresh() {
    c().Populate();
    c().AdjustLayout();
  }
  CXTPCalendarThemeOffice2007::CTOMonthView* ViewPart() { return m_pTheme->GetMonthViewPartX(); }
  CXTPCalendarThemeOffice2007::CTOMonthViewDay* DayPart() { return ViewPart()->GetDayPartX(); }
  // The view day showing dt; null when it is not shown.
  CXTPCalendarMonthViewDay* Cell(const COleDateTime& dt) {
    for (int i = 0; i < view()->GetViewDayCount(); ++i)
      if (CXTPCalendarMonthViewDay* pDay = view()->GetViewDay(i))
        if (CXTPCalendarUtils::IsEqual(pDay->GetDayDate(), dt)) return pDay;
    return nullptr;
  }
  // Empty, and a failure, for a day not shown.
  CRect DayRect(const COleDateTime& dt) {
    CXTPCalendarMonthViewDay* pDay = Cell(dt);
    EXPECT_TRUE(pDay) << "not shown: " << dt.GetMonth() << "/" << dt.GetDay();
    return pDay ? pDay->GetThemeLayout().m_rcDay : CRect(0, 0, 0, 0);
  }
  // The cell's body below its header.
  CRect BodyRect(const COleDateTime& dt) {
    CRect rc = DayRect(dt);
    if (CXTPCalendarMonthViewDay* pDay = Cell(dt))
      rc.top = pDay->GetThemeLayout().m_rcDayHeader.bottom;
    return rc;
  }
  // The window's whole month view drawn into a picture of its size.
  void Draw() {
    dib.Fill(0xFF000000);
    zel::testing::DibDC dc(dib);
    view()->OnDraw(&dc);
  }
  COLORREF Pixel(CPoint pt) const { return dib.Pixel(pt.x, pt.y); }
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
  CSize m_size;
  zel::testing::DibTarget dib{m_size.cx, m_size.cy};
  CXTPCalendarThemeOffice2007* m_pTheme = nullptr;
};

}  // namespace office2007_testing
