// The Calendar's events on a hosted control: edits asked about before they
// happen and refused through Cancel, subjects never edited in place, the
// selection reported when it changes, the view and the shown dates.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "controls/calendar/ZELCalendarCtrl.h"
#include "controls/calendar/tests/CalendarHosted.h"
#include "core/helpers/ZELDelimiters.h"
#include "zel/testing/MessagePump.h"
#include "xtp/calendar/views/XTPCalendarCaptionBarTheme.h"
#include "xtp/calendar/views/XTPCalendarCaptionBarThemePart.h"
#include "xtp/calendar/views/XTPCalendarView.h"
#include "xtp/calendar/views/XTPCalendarViewDay.h"
#include "xtp/calendar/views/XTPCalendarViewEvent.h"
#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/datepicker/XTPDatePickerControl.h"
#include "xtp/datepicker/XTPDatePickerItemDay.h"
#include "xtp/datepicker/XTPDatePickerItemMonth.h"

namespace {

using namespace calendar_testing;
using Fields = std::vector<std::wstring>;

// How many times c occurs in s.
size_t Count(const std::wstring& s, wchar_t c) {
  size_t n = 0;
  for (wchar_t x : s) n += x == c ? 1 : 0;
  return n;
}

BOOL CALLBACK FindEdit(HWND h, LPARAM p) {
  wchar_t name[32] = {};
  ::GetClassNameW(h, name, 32);
  if (_wcsicmp(name, L"Edit") == 0) *reinterpret_cast<bool*>(p) = true;
  return TRUE;
}

// Whether a window of class "Edit" lies below hWnd.
bool HasEditChild(HWND hWnd) {
  bool found = false;
  ::EnumChildWindows(hWnd, FindEdit, reinterpret_cast<LPARAM>(&found));
  return found;
}

// An identical control made in the test process, with the same list:
// where it lays out a part, the hosted control lays it out too.
class Twin {
 public:
  // The list in the hosted library's delimiters fm and vm.
  Twin(HWND hParent, std::wstring strApptList, wchar_t fm, wchar_t vm) {
    // This process's copy of the library keeps delimiters of its own.
    for (wchar_t& ch : strApptList) ch = ch == fm ? g_chFM : ch == vm ? g_chVM : ch;
    m_hHost = ::CreateWindowExW(0, L"Static", L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0,
                                kWidth, kHeight, hParent, nullptr, ::GetModuleHandleW(nullptr),
                                nullptr);
    if (!m_p->CreateControlWindow(m_hHost, CRect(0, 0, kWidth, kHeight))) return;
    m_p->SetApptList(strApptList.c_str());
    ::UpdateWindow(m_p->GetCalendar().GetSafeHwnd());
  }
  ~Twin() {
    if (m_p->GetSafeHwnd()) m_p->DestroyWindow();
    m_p->ExternalRelease();
    ::DestroyWindow(m_hHost);
  }
  // In the caption bar's client coordinates; {} when not laid out.
  POINT MonthButton() const {
    CXTPCalendarCaptionBarTheme* pTheme = m_p->GetCaptionBar().GetTheme();
    if (!pTheme || !pTheme->m_pMonthButton) return {};
    const CPoint c = pTheme->m_pMonthButton->GetRect().CenterPoint();
    return {c.x, c.y};
  }
  void SetView(const wchar_t* pszView) { m_p->SetView(pszView); }
  HWND Picker() { return m_p->GetDatePicker().GetSafeHwnd(); }
  // In the date picker's client coordinates; {} when not shown.
  POINT PickerForwardArrow() {
    CXTPDatePickerControl& picker = m_p->GetDatePicker();
    for (int i = picker.GetMonthCount() - 1; i >= 0; --i) {
      CXTPDatePickerItemMonth* pMonth = picker.GetMonthItem(i);
      if (pMonth && pMonth->GetShowRightScroll() && !pMonth->m_rcRightScroll.IsRectEmpty()) {
        const CPoint c = pMonth->m_rcRightScroll.CenterPoint();
        return {c.x, c.y};
      }
    }
    return {};
  }
  // The 15th of the picker's first month: its centre and its day number.
  POINT PickerMidMonthDay(long* pnDay) {
    CXTPDatePickerControl& picker = m_p->GetDatePicker();
    CXTPDatePickerItemMonth* pMonth = picker.GetMonthCount() ? picker.GetMonthItem(0) : nullptr;
    for (INT_PTR d = 0; pMonth && d < pMonth->m_arrDays.GetSize(); ++d) {
      CXTPDatePickerItemDay* pDay = pMonth->m_arrDays[d];
      const COleDateTime& dt = pDay->GetDate();
      if (dt.GetDay() == 15 && dt.GetMonth() == pMonth->GetMonth().GetMonth()) {
        // The host counts from 31 December 1967, 24837 days after day 0 here.
        *pnDay = static_cast<long>(static_cast<double>(dt)) - 24837;
        const CPoint c = pDay->GetRect().CenterPoint();
        return {c.x, c.y};
      }
    }
    return {};
  }
  // The centre of the shown appointment of that subject, in the calendar
  // window's client coordinates; {} when not shown.
  POINT Appt(const wchar_t* pszSubject) const {
    CXTPCalendarView* pView = m_p->GetCalendar().GetActiveView();
    for (int d = 0; pView && d < pView->GetViewDayCount(); ++d) {
      CXTPCalendarViewDay* pDay = pView->GetViewDay_(d);
      for (int g = 0; pDay && g < pDay->GetViewGroupsCount(); ++g) {
        CXTPCalendarViewGroup* pGroup = pDay->GetViewGroup_(g);
        for (int e = 0; pGroup && e < pGroup->GetViewEventsCount(); ++e) {
          CXTPCalendarViewEvent* pViewEvent = pGroup->GetViewEvent_(e);
          CXTPCalendarEvent* pEvent = pViewEvent ? pViewEvent->GetEvent() : nullptr;
          if (pEvent && pEvent->GetSubject() == pszSubject) {
            const CPoint c = pViewEvent->GetEventRect().CenterPoint();
            return {c.x, c.y};
          }
        }
      }
    }
    return {};
  }

 private:
  HWND m_hHost = nullptr;
  CZELCalendarCtrl* m_p = new CZELCalendarCtrl;
};

class CalendarEvents : public CalendarHosted {
 protected:
  static constexpr unsigned kPopulateWaitMs = 5000;

  // The hosted control has just been given m_strList: a new twin gets it
  // too. Calendar windows show added events after a short timer of theirs;
  // the hosted one started its timer first, so it has shown them once the
  // twin has.
  void ShowList() {
    m_twin = std::make_unique<Twin>(m_form.hwnd(), m_strList, fm, vm);
    ASSERT_TRUE(zel::testing::PumpUntil([this] { return m_twin->Appt(L"Third").x > 0; },
                                        kPopulateWaitMs));
  }

  void SetUp() override {
    CalendarHosted::SetUp();
    if (HasFatalFailure()) return;
    const long day = Today();
    m_strList = List({Record({L"", L"a", HostTime(day, 9), HostTime(day, 9, 30), L"First"}),
                      Record({L"", L"b", HostTime(day, 10), HostTime(day, 10, 30), L"Second"}),
                      Record({L"", L"c", HostTime(day, 11), HostTime(day, 11, 30), L"Third"})});
    Set(L"ApptList", m_strList);
    ShowList();
    ASSERT_EQ(m_control->RecordEvents(), S_OK);
    m_calendar = Child(ZEL_CALENDAR_WINDOW_ID);
    ASSERT_NE(m_calendar, nullptr);
  }
  void Key(UINT vk) {
    ::SendMessageW(m_calendar, WM_KEYDOWN, vk, 1);
    ::SendMessageW(m_calendar, WM_KEYUP, vk, 0xC0000001);
  }
  // A click on the appointment of that subject, with Ctrl held when bAdd.
  void Click(const wchar_t* pszSubject, bool bAdd = false) {
    const POINT pt = m_twin->Appt(pszSubject);
    ASSERT_TRUE(pt.x > 0 && pt.y > 0) << "shown";
    ClickAt(pt, bAdd ? MK_CONTROL : 0);
  }
  void ClickAt(POINT pt, WPARAM keys = 0) {
    ::UpdateWindow(m_calendar);
    ::SendMessageW(m_calendar, WM_LBUTTONDOWN, MK_LBUTTON | keys, MAKELPARAM(pt.x, pt.y));
    ::SendMessageW(m_calendar, WM_LBUTTONUP, keys, MAKELPARAM(pt.x, pt.y));
  }
  void SelectThree() {
    Click(L"First");
    Click(L"Second", true);
    Click(L"Third", true);
  }
  // The events of one name, as their joined arguments.
  std::vector<std::wstring> Args(const wchar_t* name) const {
    const DISPID id = m_control->EventIdOfName(name);
    std::vector<std::wstring> out;
    for (const auto& e : m_control->events())
      if (e.dispid == id) out.push_back(zel::testing::JoinedArgs(e));
    return out;
  }
  // A handler that answers OnApptChange with Cancel = bRefuse.
  void Answer(bool bRefuse) {
    const DISPID id = m_control->EventIdOfName(L"OnApptChange");
    m_control->SetEventHandler([this, id, bRefuse](DISPID dispid, DISPPARAMS*) {
      if (dispid == id && bRefuse) m_control->SetProperty(L"Cancel", 1);
      return S_OK;
    });
  }
  size_t ApptCount() { return Records(Text(L"ApptList")).size(); }

  HWND m_calendar = nullptr;
  std::wstring m_strList;
  std::unique_ptr<Twin> m_twin;
};

// The calendar asks once, for the whole selection, and then deletes it.
TEST_F(CalendarEvents, DeletingThreeSelectedAppointmentsAsksOnceWithTheirIds) {
  SelectThree();
  ASSERT_EQ(Text(L"SelAppts"), L"A;B;C");
  m_control->ClearEvents();
  Key(VK_DELETE);
  const std::vector<std::wstring> asked = Args(L"OnApptChange");
  ASSERT_EQ(asked.size(), 1u) << ::testing::PrintToString(asked);
  EXPECT_EQ(Count(asked[0], L';'), 2u);
  std::vector<std::wstring> ids = zel::testing::Split(asked[0], L';');
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(ids, (Fields{L"A", L"B", L"C"}));
  EXPECT_EQ(ApptCount(), 0u);
}

TEST_F(CalendarEvents, AHandlerSettingCancelKeepsThemUntilItLetsGo) {
  SelectThree();
  Answer(true);
  m_control->ClearEvents();
  Key(VK_DELETE);
  EXPECT_EQ(Args(L"OnApptChange").size(), 1u);
  EXPECT_EQ(ApptCount(), 3u) << "refused";
  EXPECT_EQ(m_control->GetProperty(L"Cancel").Long(), 1);
  // Cancel is cleared before each question: a handler that says nothing
  // lets the next delete go ahead.
  Answer(false);
  Key(VK_DELETE);
  EXPECT_EQ(Args(L"OnApptChange").size(), 2u) << "one question for the selection";
  EXPECT_EQ(ApptCount(), 0u);
}

// Dragging asks before each step; a refused step is not taken, a later one
// that passes is.
TEST_F(CalendarEvents, EachDragStepIsAskedAbout) {
  const DISPID id = m_control->EventIdOfName(L"OnApptChange");
  struct Case {
    int refused;  // the first questions the handler refuses
    bool moved;
  } const cases[] = {{0, true}, {1000, false}, {1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.refused);
    Set(L"ApptList", m_strList);
    ShowList();
    const std::wstring start = Indexed(L"ApptStart", L"a");
    int asked = 0;
    m_control->SetEventHandler([&](DISPID dispid, DISPPARAMS*) {
      if (dispid == id && asked++ < c.refused) m_control->SetProperty(L"Cancel", 1);
      return S_OK;
    });
    m_control->ClearEvents();
    const POINT pt = m_twin->Appt(L"First");
    ASSERT_TRUE(pt.x > 0 && pt.y > 0);
    ::UpdateWindow(m_calendar);
    ::SendMessageW(m_calendar, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    for (int step = 1; step <= 4; ++step)
      ::SendMessageW(m_calendar, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(pt.x, pt.y + step * 25));
    ::SendMessageW(m_calendar, WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y + 100));
    const std::vector<std::wstring> args = Args(L"OnApptChange");
    EXPECT_GE(args.size(), 2u) << "one question per step";
    for (const std::wstring& a : args) EXPECT_EQ(a, L"A");
    EXPECT_EQ(Indexed(L"ApptStart", L"a") != start, c.moved) << ::testing::PrintToString(start);
    m_control->SetEventHandler(nullptr);
  }
}

constexpr UINT kCut = 0xE123, kCopy = 0xE122;

// Cut and copy ask with the selected ids; a refused cut keeps them.
TEST_F(CalendarEvents, CutAndCopyAskWithTheSelectedIds) {
  Click(L"First");
  Click(L"Second", true);
  for (UINT nCommand : {kCut, kCopy}) {
    SCOPED_TRACE(nCommand);
    Answer(true);
    m_control->ClearEvents();
    ::SendMessageW(m_calendar, WM_COMMAND, nCommand, 0);
    EXPECT_EQ(Args(L"OnApptChange"), Fields{L"A;B"});
    EXPECT_EQ(ApptCount(), 3u) << "refused";
  }
}

TEST_F(CalendarEvents, BlockedEventsCannotRefuse) {
  Click(L"First");
  Click(L"Second", true);
  Answer(true);
  Set(L"BlockEvents", 1);
  m_control->ClearEvents();
  Key(VK_DELETE);
  EXPECT_EQ(Events(), std::vector<std::wstring>{});
  EXPECT_EQ(ApptCount(), 1u) << "the host's handler did not run";
}

TEST_F(CalendarEvents, F2OpensNoSubjectEditor) {
  Click(L"Second");
  m_control->ClearEvents();
  Key(VK_F2);
  EXPECT_FALSE(HasEditChild(m_calendar));
  EXPECT_EQ(Events(), std::vector<std::wstring>{}) << "refused without asking the host";
  Key('X');
  EXPECT_EQ(Indexed(L"ApptSubject", L"b"), L"Second");
}

TEST_F(CalendarEvents, TheSelectionIsReportedWhenItChanges) {
  RECT rc;
  ::GetClientRect(m_calendar, &rc);
  const POINT empty = {(rc.left + rc.right) / 2, rc.bottom - 8};
  ClickAt(empty);
  EXPECT_EQ(Args(L"OnSelChange"), Fields{}) << "only the time selection changed";
  Click(L"First");
  EXPECT_EQ(Args(L"OnSelChange"), Fields{L"A"});
  Click(L"First");
  EXPECT_EQ(Args(L"OnSelChange"), Fields{L"A"}) << "the same selection again";
  Click(L"Third");
  Click(L"Second", true);
  EXPECT_EQ(Args(L"OnSelChange"), (Fields{L"A", L"C", L"C;B"}));
  EXPECT_EQ(Text(L"SelAppts"), L"C;B");
  // A click on an empty cell drops the event selection.
  ClickAt(empty);
  EXPECT_EQ(Args(L"OnSelChange"), (Fields{L"A", L"C", L"C;B", L""}));
  EXPECT_EQ(Text(L"SelAppts"), L"");
  // Deleting the selected appointment leaves the last report as it was.
  Click(L"Second");
  Key(VK_DELETE);
  EXPECT_EQ(ApptCount(), 2u);
  EXPECT_EQ(Text(L"SelAppts"), L"B");
}

// EnsureVisible shows an appointment without selecting it; SelectAppt
// selects it and reports the new selection.
TEST_F(CalendarEvents, EnsureVisibleShowsWithoutSelecting) {
  Set(L"View", L"Month");
  m_control->ClearEvents();
  ASSERT_TRUE(m_control->Call(L"EnsureVisible", {L"c"}).ok());
  EXPECT_EQ(Text(L"View"), L"Day");
  EXPECT_EQ(Args(L"OnSelChange"), Fields{});
  EXPECT_EQ(Text(L"SelAppts"), L"");
  ASSERT_TRUE(m_control->Call(L"SelectAppt", {L"b"}).ok());
  ASSERT_FALSE(Args(L"OnSelChange").empty());
  EXPECT_EQ(Args(L"OnSelChange").back(), L"B");
  EXPECT_EQ(Text(L"SelAppts"), L"B");
  m_control->ClearEvents();
  ASSERT_TRUE(m_control->Call(L"EnsureVisible", {L"c"}).ok());
  for (const std::wstring& strSelection : Args(L"OnSelChange"))
    EXPECT_EQ(strSelection.find(L'C'), std::wstring::npos) << "C is never selected";
  EXPECT_NE(Text(L"SelAppts"), L"C");
}

// One call, one report: SelectAppt from the day view or from another view
// reports the new selection once, and a view switch that carries a
// selection over reports nothing, as the selection has not changed.
TEST_F(CalendarEvents, SelectApptAndViewSwitchesReportTheSelectionOnce) {
  RECT rc;
  ::GetClientRect(m_calendar, &rc);
  const POINT empty = {(rc.left + rc.right) / 2, rc.bottom - 8};
  for (const wchar_t* pszView : {L"Day", L"Month", L"Week"}) {
    SCOPED_TRACE(pszView);
    Set(L"View", L"Day");
    ClickAt(empty);
    Set(L"View", pszView);
    m_control->ClearEvents();
    ASSERT_TRUE(m_control->Call(L"SelectAppt", {L"b"}).ok());
    EXPECT_EQ(Args(L"OnSelChange"), Fields{L"B"});
    ASSERT_TRUE(m_control->Call(L"SelectAppt", {L"b"}).ok());
    EXPECT_EQ(Args(L"OnSelChange"), Fields{L"B"});
    for (const wchar_t* pszNext : {L"Month", L"Day", L"Week", L"Day"}) Set(L"View", pszNext);
    EXPECT_EQ(Args(L"OnSelChange"), Fields{L"B"});
    EXPECT_EQ(Text(L"SelAppts"), L"B");
  }
}

// Clearing the lists reports no new selection: SelAppts keeps the text of
// the last report, though the ids in it are no longer mapped.
TEST_F(CalendarEvents, SelApptsKeepsTheLastReportAfterTheListsAreCleared) {
  Click(L"First");
  Click(L"Second", true);
  ASSERT_EQ(Args(L"OnSelChange"), (Fields{L"A", L"A;B"}));
  Set(L"ApptList", L"");
  ASSERT_EQ(ApptCount(), 0u);
  EXPECT_EQ(Args(L"OnSelChange"), (Fields{L"A", L"A;B"}));
  EXPECT_EQ(Text(L"SelAppts"), L"A;B");
}

TEST_F(CalendarEvents, MonthInTheCaptionBarReportsTheViewThenTheDates) {
  const POINT pt = m_twin->MonthButton();
  ASSERT_TRUE(pt.x > 0 && pt.y > 0) << "the month button was laid out";
  HWND hBar = Child(ZEL_CALENDAR_CAPTIONBAR_ID);
  m_control->ClearEvents();
  ::SendMessageW(hBar, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
  ::SendMessageW(hBar, WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
  EXPECT_EQ(Text(L"View"), L"Month");
  const std::vector<std::wstring> events = Events();
  ASSERT_EQ(events.size(), 2u) << ::testing::PrintToString(events);
  EXPECT_EQ(events[0], L"OnViewChange(Month)");
  const std::vector<std::wstring> dates = Args(L"OnDateChange");
  ASSERT_EQ(dates.size(), 1u);
  const Fields days = zel::testing::Split(dates[0], L'|');
  ASSERT_EQ(days.size(), 2u);
  const long first = _wtol(days[0].c_str()), last = _wtol(days[1].c_str());
  EXPECT_EQ(days[0], std::to_wstring(first)) << "whole day numbers";
  EXPECT_EQ((last - first + 1) % 7, 0) << "whole weeks";
  EXPECT_GE(last - first + 1, 28);
  EXPECT_LE(first, Today());
  EXPECT_GE(last, Today());
  // The same view again reports nothing.
  m_control->ClearEvents();
  ::SendMessageW(hBar, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
  ::SendMessageW(hBar, WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
  EXPECT_EQ(Events(), std::vector<std::wstring>{});
}

// In the month view the date picker moves the view: its arrow only turns
// the picker's pages, and a day picked on a page shows that day's month,
// which is reported as new dates alone, the view being the same.
TEST_F(CalendarEvents, TheDatePickerMovesTheMonthViewReportingOnlyTheDates) {
  Set(L"View", L"Month");
  m_twin->SetView(L"Month");
  HWND hPicker = Child(ZEL_CALENDAR_DATEPICKER_ID);
  ASSERT_NE(hPicker, nullptr);
  auto click = [&](POINT pt) {
    for (HWND h : {hPicker, m_twin->Picker()}) {
      ::SendMessageW(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
      ::SendMessageW(h, WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
    }
  };
  m_control->ClearEvents();
  for (int page = 0; page < 2; ++page) {
    const POINT arrow = m_twin->PickerForwardArrow();
    ASSERT_TRUE(arrow.x > 0 && arrow.y > 0) << "the forward arrow was laid out";
    click(arrow);
  }
  EXPECT_EQ(Events(), std::vector<std::wstring>{}) << "turning pages moves no view";
  long day = 0;
  const POINT pt = m_twin->PickerMidMonthDay(&day);
  ASSERT_TRUE(pt.x > 0 && pt.y > 0) << "the 15th was laid out";
  ASSERT_GT(day, Today() + 31);
  click(pt);
  EXPECT_EQ(Text(L"View"), L"Month");
  // The controller passes through the picked day's week on its way to the
  // month, each step a view change of its own: dates only, the last the
  // month shown.
  const std::vector<std::wstring> events = Events();
  const std::vector<std::wstring> dates = Args(L"OnDateChange");
  ASSERT_FALSE(dates.empty());
  EXPECT_EQ(dates.size(), events.size()) << ::testing::PrintToString(events);
  const Fields days = zel::testing::Split(dates.back(), L'|');
  ASSERT_EQ(days.size(), 2u);
  const long first = _wtol(days[0].c_str()), last = _wtol(days[1].c_str());
  EXPECT_LE(first, day);
  EXPECT_GE(last, day);
  EXPECT_GE(last - first + 1, 28) << "a month, not a week";
  EXPECT_GT(first, Today()) << "the month of the picked day, not today's";
}

// A switch the host makes is no view change of the user's, but the days
// it shows are new.
TEST_F(CalendarEvents, AHostsSwitchReportsOnlyTheNewDates) {
  Set(L"View", L"Month");
  std::vector<std::wstring> events = Events();
  ASSERT_EQ(events.size(), 1u) << ::testing::PrintToString(events);
  EXPECT_EQ(events[0].rfind(L"OnDateChange(", 0), 0u);
  m_control->ClearEvents();
  Set(L"View", L"Month");
  EXPECT_EQ(Events(), std::vector<std::wstring>{}) << "the same days again";
}

}  // namespace
