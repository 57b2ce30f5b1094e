// Filling the days of a view from the data: which events a day shows, the
// one box per event and provider, a dragged event shown where it is
// dropped, and the view's answer to the provider's change notifications.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "xtp/calendar/model/XTPCalendarMemoryDataProvider.h"
#include "xtp/calendar/model/XTPCalendarOptions.h"
#include "xtp/calendar/model/XTPCalendarResources.h"
#include "xtp/calendar/views/XTPCalendarDayView.h"
#include "xtp/calendar/views/tests/CalendarViewsTesting.h"

using namespace calendar_testing;

namespace {

const COleDateTime kMonday(2026, 3, 16, 0, 0, 0);
const COleDateTime kTuesday(2026, 3, 17, 0, 0, 0);
const COleDateTime kWednesday(2026, 3, 18, 0, 0, 0);

// Hours may be negative: At(kMonday, -5) is Sunday 19:00.
COleDateTime At(const COleDateTime& dtDay, int nHour, int nMinute = 0, int nSecond = 0) {
  return dtDay + COleDateTimeSpan(0, nHour, nMinute, nSecond);
}

// A day view of consecutive days whose drag state and selection the test
// sets and records.
class TestDayView : public CXTPCalendarDayView {
 public:
  // ClearDays comes first so that the view holds exactly the nDays days added here, day i being
  // dtFirst plus i days, whatever the base constructor set up.
  TestDayView(CXTPCalendarControl* pControl, const COleDateTime& dtFirst, int nDays)
      : CXTPCalendarDayView(pControl) {
    ClearDays();
    for (int i = 0; i < nDays; ++i)
      AddViewDay(new CXTPCalendarDayViewDay(this, dtFirst + COleDateTimeSpan(i, 0, 0, 0)));
  }
  // Sets the drag fields directly, without a mouse. Populate has to find them in place, so call
  // this before it; the tests clear the fields again with null events and mode 0 before they
  // release the view.
  void Drag(CXTPCalendarEvent* pOrig, CXTPCalendarEvent* pCopy, int eMode) {
    m_ptrDraggingEventOrig = pOrig;
    m_ptrDraggingEventNew = pCopy;
    m_eDraggingMode = eMode;
  }
  // Records the call and selects nothing, so Populate's requests can be compared by event ID and
  // the view's own selection list is left untouched.
  void SelectEvent(CXTPCalendarEvent* pEvent, BOOL bSelect) override {
    m_selected.push_back({pEvent->GetEventID(), bSelect});
  }
  // Lists the boxes group by group, in the order each group holds them; an event shown by two
  // groups would appear twice. A null day gives an empty list.
  std::vector<std::string> Subjects(int nDay) const {
    std::vector<std::string> subjects;
    CXTPCalendarViewDay* pDay = GetViewDay_(nDay);
    for (int g = 0; pDay && g < pDay->GetViewGroupsCount(); ++g) {
      CXTPCalendarViewGroup* pGroup = pDay->GetViewGroup_(g);
      for (int i = 0; i < pGroup->GetViewEventsCount(); ++i)
        subjects.push_back(
            std::string(CStringA(pGroup->GetViewEvent_(i)->GetEvent()->GetSubject())));
    }
    return subjects;
  }
  std::vector<std::pair<DWORD, BOOL>> m_selected;
};

using Subjects = std::vector<std::string>;

// Each case shows one stored event to a view of Wednesday alone. An end exactly at midnight does
// not reach the new day, while one second more does.
TEST(CalendarPopulation, WhichEventsADayShows) {
  struct Case {
    const char* name;
    // Fractions of a day: 0.25 is 06:00 and 1.25 is 06:00 on the next day. An event on Thursday at
    // 02:00 lies at about 1.08 of Wednesday's scale, inside a maximum of 1.25 but outside 1.0.
    double dScaleMin, dScaleMax;  // days; a maximum above 1 runs past midnight
    COleDateTime dtStart, dtEnd;
    BOOL bAllDay;
    bool bShown;
  };
  const COleDateTime kThursday = kWednesday + COleDateTimeSpan(1.0);
  const Case cases[] = {
      {"ends at midnight", 0.0, 1.0, At(kTuesday, 22), kWednesday, FALSE, false},
      {"ends a second after midnight", 0.0, 1.0, At(kTuesday, 22), At(kWednesday, 0, 0, 1), FALSE,
       true},
      {"next day before the scale end", 0.25, 1.25, At(kThursday, 2), At(kThursday, 3), FALSE, true},
      {"next day all day", 0.25, 1.25, kThursday, kThursday + COleDateTimeSpan(1.0), TRUE, false},
      {"before the scale start", 0.25, 1.25, At(kWednesday, 4), At(kWednesday, 5), FALSE, false},
      {"next day without the long scale", 0.25, 1.0, At(kThursday, 2), At(kThursday, 3), FALSE,
       false},
  };
  for (const Case& k : cases) {
    CalendarFixture f;
    CountingCalendar& c = f.calendar();
    c.GetCalendarOptions()->dtScaleMinTime = COleDateTime(k.dScaleMin);
    c.GetCalendarOptions()->dtScaleMaxTime = COleDateTime(k.dScaleMax);
    StoreEvent(c.GetDataProvider(), k.dtStart, k.dtEnd, L"probe", k.bAllDay);
    auto* pView = new TestDayView(&c, kWednesday, 1);
    pView->Populate();
    EXPECT_EQ(pView->Subjects(0), k.bShown ? Subjects{"probe"} : Subjects{}) << k.name;
    pView->InternalRelease();
  }
}

// Two events with the same ID count as one only if they come from the same provider. The first
// case gives both resources the same provider and expects one box; the second gives them different
// ones and expects two.
TEST(CalendarPopulation, OneBoxPerEventAndProvider) {
  CalendarFixture f;
  CountingCalendar& c = f.calendar();
  CXTPCalendarData* pFirst = c.GetDataProvider();
  StoreEvent(pFirst, At(kWednesday, 9), At(kWednesday, 10), L"first", FALSE, 41);
  auto* pSecond = new CXTPCalendarMemoryDataProvider();
  pSecond->Open();
  StoreEvent(pSecond, At(kWednesday, 9), At(kWednesday, 10), L"second", FALSE, 41);
  // The second case proves nothing unless the IDs really collide, so this is checked on the stored
  // events first.
  ASSERT_EQ(pFirst->RetrieveDayEvents(kWednesday)->GetAt(0)->GetEventID(),
            pSecond->RetrieveDayEvents(kWednesday)->GetAt(0)->GetEventID())
      << "both providers use the same ID";

  struct Case {
    CXTPCalendarData* pOther;
    Subjects expected;
  };
  for (const Case& k : {Case{pFirst, {"first"}}, Case{pSecond, {"first", "second"}}}) {
    auto* pResources = new CXTPCalendarResources();
    for (CXTPCalendarData* pData : {pFirst, k.pOther}) {
      auto* pResource = new CXTPCalendarResource(&c);
      pResource->SetDataProvider(pData, FALSE);
      pResources->Add(pResource);
    }
    auto* pView = new TestDayView(&c, kWednesday, 1);
    pView->SetResources(pResources);
    pView->Populate();
    // One group of both resources shows each event of a provider once.
    CXTPCalendarViewGroup* pGroup = pView->GetViewDay_(0)->GetViewGroup_(0);
    // The group is pointed at both resources and filled again, so that the equal IDs meet within
    // one group.
    pGroup->SetResources(pResources);
    pGroup->Populate(kWednesday);
    Subjects subjects;
    for (int i = 0; i < pGroup->GetViewEventsCount(); ++i)
      subjects.push_back(std::string(CStringA(pGroup->GetViewEvent_(i)->GetEvent()->GetSubject())));
    std::sort(subjects.begin(), subjects.end());
    EXPECT_EQ(subjects, k.expected);
    pResources->InternalRelease();
    pView->InternalRelease();
  }
  // The test made this provider and gives up its reference only after both cases have used it.
  pSecond->InternalRelease();
}

TEST(CalendarPopulation, ADraggedEventShowsWhereItIsDropped) {
  CalendarFixture f;
  CountingCalendar& c = f.calendar();
  CXTPCalendarData* pData = c.GetDataProvider();
  StoreEvent(pData, At(kMonday, 10), At(kMonday, 11), L"moved");
  CXTPCalendarEventPtr ptrOrig(pData->RetrieveDayEvents(kMonday)->GetAt(0), TRUE);
  CXTPCalendarEventPtr ptrCopy = ptrOrig->CloneEvent();
  ptrCopy->SetStartTime(At(kWednesday, 10));
  ptrCopy->SetEndTime(At(kWednesday, 11));

  struct Case {
    const char* name;
    int eMode;
    Subjects monday, tuesday, wednesday;
  };
  // Mode 2 hides the original: Monday is empty and Wednesday has the copy. Mode 1 keeps both.
  // Tuesday lies between the two and stays empty either way.
  const Case cases[] = {{"move", 2, {}, {}, {"moved"}}, {"copy", 1, {"moved"}, {}, {"moved"}}};
  for (const Case& k : cases) {
    auto* pView = new TestDayView(&c, kMonday, 3);
    pView->Drag(ptrOrig, ptrCopy, k.eMode);
    pView->Populate();
    EXPECT_EQ(pView->Subjects(0), k.monday) << k.name;
    EXPECT_EQ(pView->Subjects(1), k.tuesday) << k.name;
    EXPECT_EQ(pView->Subjects(2), k.wednesday) << k.name;
    // The subject is the same in the original and the copy, so only the pointer tells which one is
    // in the box.
    EXPECT_EQ(pView->GetViewDay_(2)->GetViewEvent(0)->GetEvent(), ptrCopy.GetInterfacePtr())
        << k.name << ": the working copy itself";
    pView->Drag(nullptr, nullptr, 0);
    pView->InternalRelease();
  }

  // A copy dropped to end at midnight is not shown on the next day, where
  // the dragged copy alone would reach.
  ptrCopy->SetStartTime(At(kMonday, 22));
  ptrCopy->SetEndTime(kTuesday);
  {
    auto* pView = new TestDayView(&c, kMonday, 3);
    pView->Drag(ptrOrig, ptrCopy, 2);
    pView->Populate();
    // The stored event still lies on Monday at 10:00, but mode 2 hides it, so Monday has exactly
    // one box.
    EXPECT_EQ(pView->Subjects(0), Subjects{"moved"});
    EXPECT_EQ(pView->Subjects(1), Subjects{});
    pView->Drag(nullptr, nullptr, 0);
    pView->InternalRelease();
  }

  // A copy of a schedule the resource does not show stays out.
  ptrCopy->SetScheduleID(7);
  c.GetResources()->GetAt(0)->GetScheduleIDs()->Add(3);
  auto* pView = new TestDayView(&c, kMonday, 3);
  pView->Drag(ptrOrig, ptrCopy, 1);
  pView->Populate();
  EXPECT_EQ(pView->Subjects(2), Subjects{});
  pView->Drag(nullptr, nullptr, 0);
  pView->InternalRelease();
}

TEST(CalendarPopulation, SelectedEventsAreSelectedAgain) {
  CalendarFixture f;
  CountingCalendar& c = f.calendar();
  StoreEvent(c.GetDataProvider(), At(kWednesday, 9), At(kWednesday, 10), L"picked");
  auto* pView = new TestDayView(&c, kWednesday, 1);
  pView->Populate();
  CXTPCalendarViewEvent* pOld = pView->GetViewDay_(0)->GetViewEvent(0);
  ASSERT_NE(pOld, nullptr);
  pView->GetSelectedViewEvents()->Add(pOld, TRUE);
  const DWORD dwID = pOld->GetEvent()->GetEventID();
  pView->Populate();
  EXPECT_NE(pView->GetViewDay_(0)->GetViewEvent(0), pOld) << "new boxes";
  EXPECT_EQ(pView->m_selected, (std::vector<std::pair<DWORD, BOOL>>{{dwID, TRUE}}));
  // SelectEvent is overridden to add nothing, so the list still shows the state in which Populate
  // left it.
  EXPECT_EQ(pView->GetSelectedViewEvents()->GetCount(), 0) << "emptied before selecting again";
  pView->InternalRelease();
}

// The view covers 16 to 18 March. An event added or deleted counts when its times touch these
// days: Sunday 23:00 to Tuesday 01:00 gives 2, Sunday 19:00 to 20:00 gives 0. A change gives 2
// even in 2027, since the event carries only its new times and may have left a shown day. A new
// pattern gives 0 even on Tuesday.
TEST(CalendarPopulation, ProviderChangesConcernTheShownDays) {
  CalendarFixture f;
  CountingCalendar& c = f.calendar();
  auto* pView = new TestDayView(&c, kMonday, 3);
  CXTPCalendarEventPtr ptrEvent = c.GetDataProvider()->NewEvent();
  struct Case {
    DWORD dwCode;
    COleDateTime dtStart, dtEnd;
    int nAnswer;
  };
  const COleDateTime kFar(2027, 1, 1, 10, 0, 0);
  const Case cases[] = {
      {XTP_NC_CALENDAREVENTWASCHANGED, kFar, kFar + COleDateTimeSpan(0, 1, 0, 0), 2},
      {XTP_NC_CALENDAREVENTWASADDED, kFar, kFar + COleDateTimeSpan(0, 1, 0, 0), 0},
      {XTP_NC_CALENDAREVENTWASDELETED, At(kMonday, -5), At(kMonday, -4), 0},
      {XTP_NC_CALENDAREVENTWASADDED, At(kWednesday, 23), At(kWednesday, 23, 30), 2},
      {XTP_NC_CALENDAREVENTWASDELETED, At(kMonday, -1), At(kTuesday, 1), 2},
      {XTP_NC_CALENDARPATTERNWASADDED, At(kTuesday, 1), At(kTuesday, 2), 0},
  };
  for (const Case& k : cases) {
    ptrEvent->SetStartTime(k.dtStart);
    ptrEvent->SetEndTime(k.dtEnd);
    EXPECT_EQ(pView->IsEventChangeVisible(k.dwCode, ptrEvent), k.nAnswer)
        << k.dwCode << " at " << k.dtStart.m_dt;
  }
  // Without an event the answer is 0, even for the code that otherwise ignores the times.
  EXPECT_EQ(pView->IsEventChangeVisible(XTP_NC_CALENDAREVENTWASCHANGED, nullptr), 0);
  pView->InternalRelease();
}

}  // namespace
