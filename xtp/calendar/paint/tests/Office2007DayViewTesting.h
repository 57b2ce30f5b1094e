// What the Office 2007 day column tests share: the calendar window's own
// day view from Monday 16 March 2026 with the Office 2007 theme installed
// and its whole part tree, the rows from 08:00 in sight, the fixed clock
// (today is 18 March), and the window driven by sent messages. The theme
// is the events tests' one, whose flat style the test sets.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include "xtp/calendar/model/XTPCalendarResources.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007DayView.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007DayViewDay.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007DayViewGroup.h"
#include "xtp/calendar/paint/tests/Office2007EventsTesting.h"
#include "xtp/calendar/views/XTPCalendarDayView.h"
#include "xtp/calendar/views/XTPCalendarDayViewDay.h"
#include "xtp/calendar/views/XTPCalendarDayViewEvent.h"
#include "xtp/calendar/views/XTPCalendarDayViewGroup.h"
#include "xtp/calendar/views/tests/CalendarViewsTesting.h"
#include "xtp/common/XTPResourceImages.h"

namespace office2007_testing {

inline COleDateTime March(int nDay, int nHour = 0, int nMinute = 0) {
  return COleDateTime(2026, 3, nDay, 0, 0, 0) + COleDateTimeSpan(0, nHour, nMinute, 0);
}

// The window and its theme, for a test fixture or for one case of a table.
class Office2007DayViewScene {
 public:
  explicit Office2007DayViewScene(int nDays = 1, CSize size = CSize(400, 500)) : f(size) {
    // No shared style: colours and pictures of the theme's own set.
    XTPResourceImages()->SetResourceModule(::GetModuleHandleW(nullptr), L"NO_SUCH_INI");
    m_pTheme = new TestTheme();
    c().SetTheme(m_pTheme);
    view()->ShowDays(March(16), March(16 + nDays - 1));
    Refresh();
    view()->SetTopRow(16);
    Refresh();
  }
  ~Office2007DayViewScene() { c().SetTheme(nullptr); }
  Office2007DayViewScene(const Office2007DayViewScene&) = delete;
  Office2007DayViewScene& operator=(const Office2007DayViewScene&) = delete;

  calendar_testing::CountingCalendar& c() { return f.calendar(); }
  CXTPCalendarDayView* view() { return c().GetDayView(); }
  HWND hwnd() { return c().GetSafeHwnd(); }
  CXTPCalendarData* data() { return c().GetDataProvider(); }
  void Refresh() {
    c().Populate();
    c().AdjustLayout();
  }
  CXTPCalendarDayViewDay* Day(int nDay) { return view()->GetViewDay(nDay); }
  CXTPCalendarDayViewGroup* Group(int nDay = 0, int nGroup = 0) {
    return Day(nDay)->GetViewGroup(nGroup);
  }
  CXTPCalendarDayViewEvent* Box(LPCWSTR pcszSubject, int nDay = 0) {
    CXTPCalendarDayViewGroup* pGroup = Group(nDay);
    for (int i = 0; i < pGroup->GetViewEventsCount(); ++i)
      if (pGroup->GetViewEvent(i)->GetEvent()->GetSubject() == pcszSubject)
        return pGroup->GetViewEvent(i);
    return nullptr;
  }
  CXTPCalendarThemeOffice2007::CTODayViewDay* DayPart() {
    return m_pTheme->GetDayViewPartX()->GetDayPartX();
  }
  CXTPCalendarThemeOffice2007::CTODayViewDayGroup* GroupPart() {
    return DayPart()->GetGroupPartX();
  }
  // Every day shows nResources groups, all of the window's provider,
  // named "Group 1", "Group 2", ...
  void SetGroups(int nResources) {
    auto* pResources = new CXTPCalendarResources();
    for (int i = 0; i < nResources; ++i) {
      auto* pResource = new CXTPCalendarResource(&c());
      pResource->SetDataProvider(data(), FALSE);
      CString strName;
      strName.Format(L"Group %d", i + 1);
      pResource->SetName(strName);
      pResources->Add(pResource);
    }
    view()->SetResources(pResources);
    pResources->InternalRelease();
    Refresh();
  }
  void Send(UINT nMsg, WPARAM wParam, CPoint pt) {
    ::SendMessageW(hwnd(), nMsg, wParam, MAKELPARAM(pt.x, pt.y));
  }
  void Click(CPoint pt) {
    Send(WM_LBUTTONDOWN, MK_LBUTTON, pt);
    Send(WM_LBUTTONUP, 0, pt);
  }
  // The cursor at a client point, then the window told of the move.
  void MoveTo(CPoint pt) {
    CPoint ptScreen = pt;
    ::ClientToScreen(hwnd(), &ptScreen);
    ::SetCursorPos(ptScreen.x, ptScreen.y);
    Send(WM_MOUSEMOVE, 0, pt);
  }
  // A paint now: the drawing writes the hot marks of what the cursor is on.
  void Paint() { ::SendMessageW(hwnd(), WM_PAINT, 0, 0); }

  calendar_testing::LocaleScope locale{1033};
  calendar_testing::CalendarFixture f;
  // The theme's flat style, as a theme INI sets it, for the drawing.
  void SetFlatStyle(BOOL bFlat) { static_cast<TestTheme*>(m_pTheme)->SetFlatStyle(bFlat); }

  CXTPCalendarThemeOffice2007* m_pTheme = nullptr;
};

class Office2007DayViewWindow : public ::testing::Test, public Office2007DayViewScene {
 protected:
  explicit Office2007DayViewWindow(int nDays = 1, CSize size = CSize(400, 500))
      : Office2007DayViewScene(nDays, size) {}
};

}  // namespace office2007_testing
