// The view base: its starting state, a view without a window, its own
// resources and the clean-up that reaches its days before it goes.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "xtp/calendar/model/XTPCalendarResources.h"
#include "xtp/calendar/views/XTPCalendarViewDay.h"
#include "xtp/calendar/views/tests/CalendarViewsTesting.h"

using namespace calendar_testing;

namespace {

// A day that records the clean-up it is told of.
class RecordingDay : public CXTPCalendarViewDay {
 public:
  // The log is held by reference and written to from the destructor, so it must outlive the day;
  // the tests declare it before they create the view.
  RecordingDay(CXTPCalendarView* pView, std::vector<std::string>& log, const char* name)
      : CXTPCalendarViewDay(pView), m_log(log), m_name(name) {}
  ~RecordingDay() override { m_log.push_back(m_name + " deleted"); }
  // Records first and then runs the base clean-up, so the day still behaves as an ordinary one.
  void OnBeforeDestroy() override {
    m_log.push_back(m_name + " before");
    CXTPCalendarViewDay::OnBeforeDestroy();
  }
  std::vector<std::string>& m_log;
  std::string m_name;
};

TEST(CalendarViewBase, AViewStartsEmpty) {
  ClockScope clock;
  CountingCalendar c;
  // Views are reference counted: each test creates one with new and ends with InternalRelease in
  // place of delete.
  auto* pView = new RecordingView(&c);
  EXPECT_EQ(pView->GetCalendarControl(), &c);
  EXPECT_EQ(pView->GetRowHeight(), 18);
  EXPECT_EQ(pView->GetViewDayCount(), 0);
  // With no days at all, the lookups by index and by date return null, and the date of a missing
  // day has null status instead of being some valid default date.
  EXPECT_EQ(pView->GetViewDay_(0), nullptr);
  EXPECT_EQ(pView->GetViewDayByDate(COleDateTime(2026, 1, 1, 0, 0, 0)), nullptr);
  EXPECT_EQ(pView->GetViewDayDate(0).GetStatus(), COleDateTime::null);
  EXPECT_FALSE(pView->GetSelection());
  EXPECT_EQ(pView->GetSelectedViewEvents()->GetCount(), 0);
  EXPECT_FALSE(pView->IsEditingSubject());
  EXPECT_EQ(pView->GetDraggingMode(), 0);
  EXPECT_EQ(pView->GetDraggingEventOrig(), nullptr);
  EXPECT_EQ(pView->GetShowToolTipDelay(), 1400u);
  EXPECT_EQ(pView->GetStartEditSubjectDelay(), 400u);
  EXPECT_TRUE(pView->GetViewRect().IsRectEmpty());
  EXPECT_EQ(pView->GetDefaultTimeSpan().GetTotalSeconds(), 0.0);
  EXPECT_FALSE(pView->QueryDayViewThemeFlag());
  EXPECT_FALSE(pView->GetTimeFormat().strTimeFormat.IsEmpty()) << "filled from the locale";
  SCROLLINFO si = {};
  EXPECT_FALSE(pView->GetScrollBarInfoV(&si));
  EXPECT_FALSE(pView->GetScrollBarInfoH(&si));
  EXPECT_EQ(pView->GetPaintManager(), c.GetPaintManager());
  EXPECT_EQ(pView->GetTheme(), nullptr);
  pView->InternalRelease();
}

TEST(CalendarViewBase, SwitchesAndPicturesAreStoredAsGiven) {
  ClockScope clock;
  CountingCalendar c;
  auto* pView = new RecordingView(&c);
  EXPECT_TRUE(pView->IsScrollVEnabled());
  pView->EnableScrollV(FALSE);
  EXPECT_FALSE(pView->IsScrollVEnabled());
  EXPECT_TRUE(pView->IsScrollHEnabled());
  pView->EnableScrollH(FALSE);
  EXPECT_FALSE(pView->IsScrollHEnabled());
  pView->SetHeaderFormat2(L"d MMM");
  EXPECT_EQ(pView->GetHeaderFormat(2), CString(L"d MMM"));
  // A null format is accepted and stored as an empty string, replacing the earlier value.
  pView->SetHeaderFormat2(nullptr);
  EXPECT_EQ(pView->GetHeaderFormat(2), CString());
  pView->SetDayHeaderFormat(L"dddd");
  EXPECT_EQ(pView->GetDayHeaderFormat(), CString(L"dddd"));
  pView->SetDayHeaderFormat(nullptr);
  EXPECT_EQ(pView->GetDayHeaderFormat(), CString());
  pView->InternalRelease();
}

TEST(CalendarViewBase, AViewWithoutAWindowAnswersNothing) {
  ClockScope clock;
  // The view is given no calendar control, so everything it would fetch from the control comes
  // back null and a timer request returns 0.
  auto* pView = new RecordingView(nullptr);
  EXPECT_EQ(pView->GetCalendarControl(), nullptr);
  EXPECT_EQ(pView->GetPaintManager(), nullptr);
  EXPECT_EQ(pView->GetTheme(), nullptr);
  EXPECT_EQ(pView->GetResources(), nullptr);
  EXPECT_EQ(pView->SetTimer(100), 0u);
  // These three calls have no result to compare; the test is that they return normally although
  // there is no control to reach.
  pView->KillTimer(10);
  pView->SendNotification(XTP_NC_CALENDARVIEWWASCHANGED, 0, 0);
  pView->RedrawControl();
  pView->InternalRelease();
}

TEST(CalendarViewBase, OwnResourcesReplaceTheWindowsUntilCleared) {
  ClockScope clock;
  CountingCalendar c;
  auto* pView = new RecordingView(&c);
  // Listens on the calendar's connection, so it counts the announcements the view makes through
  // its control.
  ConnectionRecorder log(c.GetConnection(), {XTP_NC_CALENDAR_RESOURCES_WHERE_CHANGED});
  EXPECT_EQ(pView->GetResources(), c.GetResources());

  pView->SetResources(nullptr);
  // Clearing when the view has no list of its own changes nothing and must announce nothing.
  EXPECT_EQ(log.Codes().size(), 0u) << "nothing of its own to clear";

  auto* pMine = new CXTPCalendarResources();
  // The test releases the list but not this resource, which it leaves to the list it is added to.
  auto* pResource = new CXTPCalendarResource(&c);
  pResource->SetName(L"Room 2");
  pMine->Add(pResource);
  pView->SetResources(pMine);
  pMine->InternalRelease();  // the view keeps a copy of the list
  CXTPCalendarResources* pOwn = pView->GetResources();
  // The view now answers with a different list from the window's, and the contents are checked
  // after the test has released its own, so the view must not depend on that reference.
  ASSERT_NE(pOwn, static_cast<CXTPCalendarResources*>(c.GetResources()));
  ASSERT_EQ(pOwn->GetCount(), 1);
  EXPECT_EQ(pOwn->GetAt(0)->GetName(), CString(L"Room 2"));
  ASSERT_EQ(log.Codes().size(), 1u);
  EXPECT_EQ(log.WParams()[0], 1u);

  pView->SetResources(nullptr);
  EXPECT_EQ(pView->GetResources(), c.GetResources());
  // Going back to the window's list is a change as well, so the total rises from one to two.
  EXPECT_EQ(log.Codes().size(), 2u);
  pView->InternalRelease();
}

TEST(CalendarViewBase, TheLastReleaseCleansUpTheDaysFirst) {
  ClockScope clock;
  std::vector<std::string> log;
  auto* pView = new RecordingView(nullptr);
  pView->AddViewDay(new RecordingDay(pView, log, "day1"));
  pView->AddViewDay(new RecordingDay(pView, log, "day2"));
  EXPECT_EQ(pView->GetViewDayCount(), 2);
  // Two days occupy the indexes 0 and 1; both 2 and -1 are out of range and give null.
  EXPECT_EQ(pView->GetViewDay_(2), nullptr);
  EXPECT_EQ(pView->GetViewDay_(-1), nullptr);
  pView->InternalRelease();
  // The view's clean-up reaches every day before the first one goes (each
  // day's own last release repeats it for that day).
  ASSERT_GE(log.size(), 3u);
  EXPECT_EQ(log[0], "day1 before");
  EXPECT_EQ(log[1], "day2 before");
  // Counted, not looked up by position, because repeated "before" entries may stand between the
  // deletions. A count of one shows that each day is freed, and freed once.
  EXPECT_EQ(std::count(log.begin(), log.end(), "day1 deleted"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "day2 deleted"), 1);
}

TEST(CalendarViewBase, TheDayOfADateIsClampedToTheShownDays) {
  ClockScope clock;
  std::vector<std::string> log;
  auto* pView = new RecordingView(nullptr);
  // The view shows 16, 17 and 18 March. A time of 13:00 on the 17th still finds index 1, 1 March
  // falls back to the first day, and 1 April to the last, index 2.
  for (int d = 0; d < 3; ++d) {
    auto* pDay = new RecordingDay(pView, log, "day");
    pDay->SetDayDate(COleDateTime(2026, 3, 16 + d, 0, 0, 0));
    pView->AddViewDay(pDay);
  }
  struct Case {
    COleDateTime dt;
    int index;
  };
  const Case cases[] = {{COleDateTime(2026, 3, 17, 13, 0, 0), 1},
                        {COleDateTime(2026, 3, 1, 0, 0, 0), 0},
                        {COleDateTime(2026, 4, 1, 0, 0, 0), 2}};
  for (const Case& k : cases)
    EXPECT_EQ(pView->GetViewDayByDate(k.dt), pView->GetViewDay_(k.index)) << k.index;
  pView->InternalRelease();
}

TEST(CalendarViewBase, TheCleanUpForgetsTheSelectedEvents) {
  ClockScope clock;
  std::vector<std::string> log;
  auto* pView = new RecordingView(nullptr);
  auto* pDay = new RecordingDay(pView, log, "day");
  pView->AddViewDay(pDay);
  // Builds the chain view, day, group, event by hand, each part added to the one above it. The
  // event wraps no calendar event, and it still finds its view through its group.
  auto* pGroup = new CXTPCalendarViewGroup(pDay);
  pDay->AddViewGroup(pGroup);
  auto* pViewEvent = new CXTPCalendarViewEvent(nullptr, pGroup);
  pGroup->AddViewEvent(pViewEvent);
  pView->GetSelectedViewEvents()->Add(pViewEvent, TRUE);
  EXPECT_EQ(pViewEvent->GetView(), pView);
  // The clean-up is called directly, without a release, so the view and its days are still alive
  // to be examined. The log therefore holds one "before" entry and no "deleted" one.
  pView->OnBeforeDestroy();
  EXPECT_EQ(pView->GetSelectedViewEvents()->GetCount(), 0);
  EXPECT_EQ(log, (std::vector<std::string>{"day before"})) << "then the days";
  // Emptying the selection only drops the view's references to selected events; the group still
  // holds its event until the release below.
  EXPECT_EQ(pGroup->GetViewEventsCount(), 1) << "the days keep their events";
  pView->InternalRelease();
}

}  // namespace
