// What the host cannot see of the Calendar's lists and selection, read in
// a control made in the test process: the model's ids behind the host's,
// the one counter of event ids, and the master behind an occurrence.
#include <string>

#include "controls/calendar/tests/CalendarFrameTesting.h"
#include "core/helpers/ZELDelimiters.h"
#include "xtp/calendar/model/XTPCalendarData.h"
#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/calendar/model/XTPCalendarEventLabel.h"
#include "xtp/calendar/model/XTPCalendarEvents.h"
#include "xtp/calendar/model/XTPCalendarRecurrencePattern.h"
#include "xtp/calendar/model/tests/ProviderTestSupport.h"
#include "xtp/calendar/views/XTPCalendarView.h"
#include "xtp/calendar/views/XTPCalendarViewDay.h"
#include "xtp/calendar/views/XTPCalendarViewEvent.h"
#include "xtp/calendar/views/XTPCalendarViewGroup.h"

namespace {

using calendar_testing::CalendarFrameTest;

// Fields joined by this process's @VM.
CString Record(std::initializer_list<const wchar_t*> fields) {
  // The flag marks the first field, since testing s for emptiness would fail on an empty one: {"",
  // "a1"} must give a delimiter and then a1, or every later field would move one place forward.
  CString s;
  bool bFirst = true;
  for (const wchar_t* f : fields) {
    if (!bFirst) s += g_chVM;
    s += f;
    bFirst = false;
  }
  return s;
}

class CalendarModel : public CalendarFrameTest {
 protected:
  // Without an argument this is the data of the fixture's own control; a test with a second
  // control passes that one.
  CXTPCalendarData* Data(CZELCalendarCtrl* p = nullptr) {
    return (p ? p : m_p)->GetCalendar().GetDataProvider();
  }
};

TEST_F(CalendarModel, LabelsTakeIdsFromOneInTheirOrder) {
  CString list = Record({L"Work", L"Red"}) + g_chFM + Record({L"Home", L"255"});
  m_p->SetLabels(list);
  CXTPCalendarEventLabels* pLabels = Data()->GetLabelList();
  ASSERT_EQ(pLabels->GetCount(), 2);
  EXPECT_EQ(pLabels->GetAt(0)->m_nLabelID, 1);
  EXPECT_STREQ(pLabels->GetAt(0)->m_strName, L"Work");
  EXPECT_EQ(pLabels->GetAt(0)->m_clrColor, RGB(255, 0, 0));
  EXPECT_EQ(pLabels->GetAt(1)->m_nLabelID, 2);
  EXPECT_EQ(pLabels->GetAt(1)->m_clrColor, 255u);
  m_p->AddLabels(Record({L"Away", L"0"}));
  ASSERT_EQ(Data()->GetLabelList()->GetCount(), 3);
  EXPECT_EQ(Data()->GetLabelList()->GetAt(2)->m_nLabelID, 3);
  m_p->AddAppts(Record({L"", L"a1", L"18000.5", L"18000.6", L"S", L"", L"", L"home"}));
  // Right after an add, the counter holds the id of the event just added, not the one to come. The
  // tests here rely on this to find an event by its model id, so the counter must be read before
  // anything else is added.
  CXTPCalendarEventPtr ptrEvent = Data()->GetEvent(CZELCalendarCtrl::s_nNextEventId);
  ASSERT_TRUE(ptrEvent);
  // The appointment names "home" in small letters, and the model stores the id of the second
  // label.
  EXPECT_EQ(ptrEvent->GetLabelID(), 2);
}

TEST_F(CalendarModel, TwoControlsShareOneCounterThatClearingNeverResets) {
  CZELCalendarCtrl* pOther = new CZELCalendarCtrl;
  ASSERT_TRUE(pOther->CreateControlWindow(m_hHost, CRect(0, 0, 400, 300)));
  // Both controls get the same host id x, which shows that host ids belong to one control while
  // the numbers behind them are shared.
  m_p->AddAppts(Record({L"", L"x", L"18000.5", L"18000.6"}));
  const DWORD dwFirst = CZELCalendarCtrl::s_nNextEventId;
  pOther->AddAppts(Record({L"", L"x", L"18000.5", L"18000.6"}));
  const DWORD dwSecond = CZELCalendarCtrl::s_nNextEventId;
  EXPECT_EQ(dwSecond, dwFirst + 1);
  EXPECT_TRUE(Data()->GetEvent(dwFirst));
  EXPECT_FALSE(Data()->GetEvent(dwSecond));
  EXPECT_TRUE(Data(pOther)->GetEvent(dwSecond));
  m_p->SetApptList(L"");
  m_p->AddAppts(Record({L"", L"y", L"18000.5", L"18000.6"}));
  // If the first event got 7, the second control's got 8, and this one gets 9 although the first
  // control's list was emptied in between.
  EXPECT_EQ(CZELCalendarCtrl::s_nNextEventId, dwSecond + 1);
  EXPECT_TRUE(Data()->GetEvent(dwSecond + 1));
  pOther->DestroyWindow();
  // The control was made with new and is counted by reference, so it is let go by a release after
  // its window is gone, not by delete.
  pOther->ExternalRelease();
}

TEST_F(CalendarModel, AnOccurrenceIsReportedByItsMastersId) {
  // The host's appointment, turned into a daily series from today by the
  // model: the host never makes series, the calendar window can.
  m_p->AddAppts(Record({L"", L"series", L"18000.5", L"18000.6", L"Daily"}));
  const DWORD dwMaster = CZELCalendarCtrl::s_nNextEventId;
  CXTPCalendarData* pData = Data();
  CXTPCalendarEventPtr ptrPlain = pData->GetEvent(dwMaster);
  ASSERT_TRUE(ptrPlain);
  // The plain event has to go first, because the master is added under the same number. The host's
  // id "series" stays tied to that number and so comes to mean the master.
  ASSERT_TRUE(pData->DeleteEvent(ptrPlain));
  COleDateTime today = COleDateTime::GetCurrentTime();
  // Setting only the date drops the time of day, so the series and the view both work from
  // midnight.
  today.SetDate(today.GetYear(), today.GetMonth(), today.GetDay());
  // The start lies two days back, so today falls inside the series and not on its first day.
  CXTPCalendarEventPtr ptrMaster = zel::testing::MakeDailyMaster(
      *pData, dwMaster, 0, today - COleDateTimeSpan(2, 0, 0, 0), 9, 60, 0, L"Daily");
  ASSERT_EQ(ptrMaster->GetRecurrenceState(), xtpCalendarRecurrenceMaster);
  ASSERT_TRUE(pData->AddEvent(ptrMaster));
  ASSERT_EQ(pData->GetEvent(dwMaster)->GetRecurrenceState(), xtpCalendarRecurrenceMaster);

  CXTPCalendarView* pView = m_p->GetCalendar().GetActiveView();
  ASSERT_NE(pView, nullptr);
  pView->ShowDay(today, TRUE);
  // The view events searched below exist only once the view has been filled for the day shown.
  m_p->GetCalendar().Populate();
  CXTPCalendarViewEvent* pOccurrence = nullptr;
  for (int d = 0; d < pView->GetViewDayCount() && !pOccurrence; ++d)
    for (int g = 0; g < pView->GetViewDay_(d)->GetViewGroupsCount() && !pOccurrence; ++g) {
      CXTPCalendarViewGroup* pGroup = pView->GetViewDay_(d)->GetViewGroup_(g);
      // This inner loop does not stop at a match, so it takes the last view event with an event in
      // the first group that has one.
      for (int e = 0; e < pGroup->GetViewEventsCount(); ++e)
        if (pGroup->GetViewEvent_(e)->GetEvent()) pOccurrence = pGroup->GetViewEvent_(e);
    }
  ASSERT_NE(pOccurrence, nullptr) << "today's occurrence is shown";
  ASSERT_EQ(pOccurrence->GetEvent()->GetRecurrenceState(), xtpCalendarRecurrenceOccurrence);
  // The occurrence has a number of its own, which the host's ids do not know. The SERIES expected
  // below can therefore come only by way of the master.
  ASSERT_NE(pOccurrence->GetEvent()->GetEventID(), dwMaster);
  pView->SelectViewEvent(pOccurrence, TRUE);
  EXPECT_STREQ(Take(m_p->GetSelAppts()), L"SERIES");
}

// A host may pass a null text for an empty one.
TEST_F(CalendarModel, NullTextsCountAsEmpty) {
  m_p->SetCalendarList(Record({L"c1", L"Mine"}));
  m_p->AddAppts(Record({L"c1", L"a", L"18000.5", L"18000.6", L"S", L"B", L"L"}));
  using Setter = void (CZELCalendarCtrl::*)(LPCTSTR, LPCTSTR);
  using Getter = BSTR (CZELCalendarCtrl::*)(LPCTSTR);
  // The methods are called directly through member pointers, so a real null pointer reaches each
  // setter.
  const struct {
    const char* name;
    const wchar_t* id;
    Setter set;
    Getter get;
  } cases[] = {
      {"ApptSubject", L"a", &CZELCalendarCtrl::SetApptSubject, &CZELCalendarCtrl::GetApptSubject},
      {"ApptBody", L"a", &CZELCalendarCtrl::SetApptBody, &CZELCalendarCtrl::GetApptBody},
      {"ApptLocation", L"a", &CZELCalendarCtrl::SetApptLocation,
       &CZELCalendarCtrl::GetApptLocation},
      {"ApptReminderSound", L"a", &CZELCalendarCtrl::SetApptReminderSound,
       &CZELCalendarCtrl::GetApptReminderSound},
      {"CalendarName", L"c1", &CZELCalendarCtrl::SetCalendarName,
       &CZELCalendarCtrl::GetCalendarName},
  };
  for (const auto& c : cases) {
    (m_p->*c.set)(c.id, L"x");
    // A visible value goes in first; otherwise the empty text after the null could be just what
    // was there before.
    ASSERT_STREQ(Take((m_p->*c.get)(c.id)), L"x") << c.name;
    (m_p->*c.set)(c.id, nullptr);
    EXPECT_STREQ(Take((m_p->*c.get)(c.id)), L"") << c.name;
  }
  m_p->SetFirstDayOfWeek(L"Monday");
  // A null weekday names no day, so Monday stays, whereas a null view below goes from Month back
  // to Day.
  m_p->SetFirstDayOfWeek(nullptr);
  EXPECT_STREQ(Take(m_p->GetFirstDayOfWeek()), L"Monday");
  m_p->SetTheme(nullptr);
  EXPECT_STREQ(Take(m_p->GetTheme()), L"Office2000");
  m_p->SetView(L"Month");
  m_p->SetView(nullptr);
  EXPECT_STREQ(Take(m_p->GetView()), L"Day");
  m_p->AddLabels(nullptr);
  m_p->AddCalendars(nullptr);
  // The name is empty because the CalendarName case above ended by writing null to c1; the null
  // AddCalendars added no record.
  EXPECT_STREQ(Take(m_p->GetCalendarList()), Record({L"C1", L""})) << "one calendar, still";
  m_p->SetLabels(nullptr);
  EXPECT_STREQ(Take(m_p->GetLabels()), L"");
}

// An event the host never named (pasted or made in the calendar window)
// and a view without an event keep their places in an id list.
TEST_F(CalendarModel, IdListsKeepAPlaceForEventsWithoutIds) {
  m_p->AddAppts(Record({L"", L"a1", L"18000.5", L"18000.6"}));
  CXTPCalendarEventPtr ptrNamed = Data()->GetEvent(CZELCalendarCtrl::s_nNextEventId);
  ASSERT_TRUE(ptrNamed);
  // This event is made straight in the model, so no host id was ever tied to it.
  CXTPCalendarEventPtr ptrUnnamed = Data()->CreateNewEvent(0);
  ASSERT_TRUE(Data()->AddEvent(ptrUnnamed));
  auto* pViews = new CXTPCalendarViewEvents;
  for (CXTPCalendarEvent* pEvent : {ptrUnnamed.GetInterfacePtr(), ptrNamed.GetInterfacePtr(),
                                    static_cast<CXTPCalendarEvent*>(nullptr)})
    pViews->Add(new CXTPCalendarViewEvent(pEvent, nullptr));
  // Three views give three places and two separators: nothing for the unnamed event, A1, and
  // nothing for the view without an event.
  EXPECT_STREQ(m_p->MakeIdList(pViews), L";A1;");
  pViews->InternalRelease();
  auto* pOne = new CXTPCalendarViewEvents;
  pOne->Add(new CXTPCalendarViewEvent(ptrNamed, nullptr));
  // A single id stands alone, with no separator before or after it.
  EXPECT_STREQ(m_p->MakeIdList(pOne), L"A1");
  pOne->InternalRelease();
}

}  // namespace
