// Real pointer and key input on a shown calendar: a click on an event
// opens its subject editor when the real start timer fires, typed keys go
// into the editor and Enter stores them; keys typed on a time block create
// an event there.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "xtp/calendar/views/tests/CalendarViewsTesting.h"
#include "zel/testing/InputScript.h"
#include "zel/testing/KeyInput.h"
#include "zel/testing/MessagePump.h"

using namespace calendar_testing;
using zel::testing::InputScript;
using zel::testing::InputStep;

namespace {

COleDateTime March(int nDay, int nHour = 0) { return COleDateTime(2026, 3, nDay, nHour, 0, 0); }

struct ShownFixture : InteractionFixture {
  // Days wide enough beside the time scale for a box's editor to take
  // the typed subject on one line.
  ShownFixture() : InteractionFixture(4, CSize(600, 300)) {
    zel::testing::ResetPointer();
    f.m_parent.SetWindowPos(nullptr, 40, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    f.m_parent.ShowWindow(SW_SHOW);
    ::SetForegroundWindow(f.m_parent.GetSafeHwnd());
    zel::testing::PumpFor(50);
  }
  ~ShownFixture() { zel::testing::ParkPointer(); }
  POINT Screen(CPoint pt) {
    calendar().ClientToScreen(&pt);
    return pt;
  }
  // Plays the steps and waits until they and their messages are done.
  void Play(std::vector<InputStep> steps, UINT nAfterMs = 100) {
    InputScript script(std::move(steps), 40, 6000);
    script.Start();
    zel::testing::PumpUntil([&] { return script.Finished(); }, 6000);
    zel::testing::PumpFor(nAfterMs);
  }
};

TEST(CalendarRealInput, AClickOpensTheEditorOnItsTimerAndEnterStoresWhatWasTyped) {
  ShownFixture x;
  CXTPCalendarEventPtr ptrEvent = StoreEvent(x.data(), March(17, 9), March(17, 10), L"meeting");
  // The window's re-population after the new event, which would end a
  // waiting edit, comes first.
  zel::testing::PumpFor(400);
  x.Refresh();
  x.Play({{InputStep::MoveTo, x.Screen(x.Centre(x.Box(L"meeting")))},
          {InputStep::Press, {}},
          {InputStep::Release, {}}});
  zel::testing::PumpUntil([&] { return x.Editor() != nullptr; }, 2000);
  ASSERT_NE(x.Editor(), nullptr) << "the start timer opened the editor";
  EXPECT_EQ(::GetFocus(), x.Editor());
  x.Play(InputScript::Keys({'X', 'Y', VK_RETURN}));
  EXPECT_EQ(x.Editor(), nullptr) << "Enter ended the edit";
  EXPECT_EQ(std::wstring(x.data()->GetEvent(ptrEvent->GetEventID())->GetSubject()), L"xymeeting")
      << "typed before the subject, where the caret starts";
}

TEST(CalendarRealInput, KeysTypedOnATimeBlockCreateAnEvent) {
  ShownFixture x;
  // The day view's own press on the all-day band selects the day.
  x.view->m_bOwnInput = TRUE;
  const CRect rcDay = x.view->GetViewDay_(2)->GetDayRect();
  const CPoint ptBand(rcDay.CenterPoint().x, x.view->GetAllDayEventsRectangle().CenterPoint().y);
  x.Play({{InputStep::MoveTo, x.Screen(ptBand)}, {InputStep::Press, {}}, {InputStep::Release, {}}});
  ASSERT_EQ(x.Editor(), nullptr);
  COleDateTime dtBegin, dtEnd;
  BOOL bAllDay = FALSE;
  ASSERT_TRUE(x.view->GetSelection(&dtBegin, &dtEnd, &bAllDay));
  EXPECT_EQ(dtBegin, March(18));
  EXPECT_TRUE(bAllDay);
  x.Play(InputScript::Keys({'N', 'E', 'W'}));
  ASSERT_NE(x.Editor(), nullptr) << "the first key created the event";
  x.Play(InputScript::Keys({VK_RETURN}));
  std::vector<CXTPCalendarEventPtr> stored = x.DayEvents(March(18));
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0]->GetSubject(), CString(L"new"));
  EXPECT_TRUE(stored[0]->IsAllDayEvent());
}

}  // namespace
