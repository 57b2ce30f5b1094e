// The Calendar control's lists and selection report against the plain work
// they wrap, in one control with its window:
// - AddAppts of 1 000 and 10 000 records against adding the same events
//   straight to the control's data provider (the same notifications reach
//   the calendar window);
// - the ApptList read of those appointments against fetching the same
//   events from the provider and writing their fields;
// - OnSelChange for 400 and 4 000 selected appointments against joining
//   the same ids.
// Prints milliseconds (best of the rounds, the two measured in turn), the
// ratio to the baseline and, per measure, the growth of both and the ratio
// of the two growths.
#include <windows.h>

#include <stdio.h>

#include <string>
#include <vector>

#include "controls/calendar/ZELCalendarCtrl.h"
#include "controls/calendar/lists/ZELCalendarApptRecord.h"
#include "controls/calendar/lists/ZELCalendarTextForms.h"
#include "core/helpers/ZELStringBuffer.h"
#include "mfc/win/App.h"
#include "core/helpers/ZELDelimiters.h"
#include "xtp/calendar/model/XTPCalendarData.h"
#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/calendar/views/XTPCalendarNotifications.h"
#include "xtp/calendar/views/XTPCalendarView.h"
#include "xtp/calendar/views/XTPCalendarViewEvent.h"
#include "zel/testing/Bench.h"

// Lets the bench forget the reported selection, so that each report runs.
struct CZELCalendarCtrlTestAccess {
  // With the stored entries gone, a selection of one or more events differs in count from the
  // stored one.
  static void ForgetSelection(CZELCalendarCtrl& c) { c.m_selectedEvents.RemoveAll(); }
};

namespace {

constexpr int kRounds = 5;
// Host day 18000 is 12 April 2017; the starts below are spread over the kDays days from there.
constexpr double kFirstDay = 18000;
constexpr int kDays = 100;
// The host's day 0 as a COleDateTime day number.
constexpr double kOleDay0 = 24837;

// The start is a host day number, as the record text carries it; kOleDay0 is added only where an
// event is filled directly.
struct Appt {
  std::wstring id;
  double start;
};

// The seed is fixed, so each run measures the same appointments. Starts fall on days 18000 to
// 18099 at a quarter hour: a remainder of 34 gives 34 / 96 of a day, which is 08:30. The unsigned
// product wraps, which is well defined.
std::vector<Appt> Appts(int count) {
  std::vector<Appt> out;
  unsigned seed = 12345;
  for (int i = 0; i < count; ++i) {
    seed = seed * 1103515245u + 12345u;
    out.push_back({L"A" + std::to_wstring(i), kFirstDay + (seed >> 8) % kDays + ((seed >> 4) % 96) / 96.0});
  }
  return out;
}

// Six decimals resolve about 0.09 seconds, fine enough for the reader's rounding to whole seconds
// to restore the time.
std::wstring Text(double d) {
  wchar_t s[32];
  swprintf(s, 32, L"%f", d);
  return s;
}

// Records "calendar@VMid@VMstart@VMend@VMsubject@VMbody@VMlocation@VMlabel@VMbusy@VMimportance".
std::wstring ApptList(const std::vector<Appt>& appts) {
  const std::wstring vm(1, g_chVM);
  std::wstring s;
  for (size_t i = 0; i < appts.size(); ++i) {
    // The delimiter goes between records only, so no empty record ends the list.
    if (i) s += g_chFM;
    // One record has the thirteen fields that ApptRecord::Parse reads, the end being one hour
    // after the start. The values match the setters in AddAppts: Busy and High both read as 2, and
    // the last three flags are not a meeting, private, not all day.
    s += L"C1" + vm + appts[i].id + vm + Text(appts[i].start) + vm + Text(appts[i].start + 1.0 / 24) +
         vm + L"Subject " + appts[i].id + vm + L"Body" + vm + L"Room" + vm + L"Work" + vm + L"Busy" +
         vm + L"High" + vm + L"0" + vm + L"1" + vm + L"0";
  }
  return s;
}

// Both times are in seconds; Report turns them into milliseconds.
struct Pair {
  double ours, base;
};

Pair AddAppts(CZELCalendarCtrl* p, const std::vector<Appt>& appts, const std::wstring& text) {
  CXTPCalendarData* pData = p->GetCalendar().GetDataProvider();
  // Clearing the list stays outside the timed span, here and before the baseline, so that neither
  // side pays for removing the other's events.
  p->SetApptList(L"");
  double t0 = zel::testing::Now();
  p->AddAppts(text.c_str());
  const double ours = zel::testing::Now() - t0;
  p->SetApptList(L"");
  t0 = zel::testing::Now();
  for (const Appt& a : appts) {
    // The ids come from the control's own counter, which holds the last id given, so these events
    // don't reuse an id the control has handed out.
    CXTPCalendarEventPtr ptrEvent = pData->CreateNewEvent(++CZELCalendarCtrl::s_nNextEventId);
    ptrEvent->SetScheduleID(1);
    ptrEvent->SetStartTime(COleDateTime(a.start + kOleDay0));
    ptrEvent->SetEndTime(COleDateTime(a.start + kOleDay0 + 1.0 / 24));
    ptrEvent->SetSubject((L"Subject " + a.id).c_str());
    ptrEvent->SetBody(L"Body");
    ptrEvent->SetLocation(L"Room");
    ptrEvent->SetBusyStatus(2);
    ptrEvent->SetImportance(2);
    ptrEvent->SetMeeting(FALSE);
    ptrEvent->SetPrivate(TRUE);
    ptrEvent->SetAllDayEvent(FALSE);
    // The label is given by its id, so the baseline spends no time on finding it by name.
    ptrEvent->SetLabelID(1);
    pData->AddEvent(ptrEvent);
  }
  const double base = zel::testing::Now() - t0;
  return {ours, base};
}

// The list is loaded; the baseline reads the same events by the ids the
// control gave them.
Pair ApptListRead(CZELCalendarCtrl* p, const std::vector<Appt>& appts, const std::wstring& text) {
  CXTPCalendarData* pData = p->GetCalendar().GetDataProvider();
  p->SetApptList(text.c_str());
  const DWORD dwLast = CZELCalendarCtrl::s_nNextEventId;
  // The list just loaded holds the last ids given, one per record in record order. With 1 000
  // records and a counter at 5 000 they are 4 001 to 5 000.
  const DWORD dwFirst = dwLast - static_cast<DWORD>(appts.size()) + 1;
  double t0 = zel::testing::Now();
  BSTR list = p->GetApptList();
  const double ours = zel::testing::Now() - t0;
  const size_t oursLength = ::SysStringLen(list);
  ::SysFreeString(list);
  t0 = zel::testing::Now();
  CZELStringBuffer out;
  // Both texts are the same for each record, so they are built once. Only the lengths of the two
  // lists are compared, so the case of the label name has no effect on the check.
  const CString strCalendar(L"C1"), strLabel(L"WORK");
  for (DWORD id = dwFirst; id <= dwLast; ++id) {
    CXTPCalendarEventPtr ptrEvent = pData->GetEvent(id);
    if (!ptrEvent) continue;
    if (id != dwFirst) out.WriteWChar(g_chFM);
    // The distance from the first id is the index of the appointment, which supplies the host's id
    // text that the event is not asked for.
    zel::calendar::WriteApptRecord(out, *ptrEvent, strCalendar, appts[id - dwFirst].id.c_str(),
                                   strLabel, g_chVM);
  }
  // The BSTR is made inside the timed span because GetApptList also returns one.
  BSTR base = out.AllocSysString();
  const double baseTime = zel::testing::Now() - t0;
  const size_t baseLength = ::SysStringLen(base);
  ::SysFreeString(base);
  // Differing lengths mean that the two sides did not write the same list and their times can't be
  // compared; the bench reports it and goes on.
  if (oursLength != baseLength) printf("(list %zu characters, baseline %zu)\n", oursLength, baseLength);
  return {ours, baseTime};
}

// The first n loaded appointments selected in the active view.
Pair SelChange(CZELCalendarCtrl* p, const std::vector<Appt>& appts, int n) {
  CXTPCalendarData* pData = p->GetCalendar().GetDataProvider();
  CXTPCalendarView* pView = p->GetCalendar().GetActiveView();
  CXTPCalendarViewEvents* pSelected = pView->GetSelectedViewEvents();
  pSelected->RemoveAll();
  const DWORD dwFirst = CZELCalendarCtrl::s_nNextEventId - static_cast<DWORD>(appts.size()) + 1;
  for (int i = 0; i < n; ++i) {
    CXTPCalendarEventPtr ptrEvent = pData->GetEvent(dwFirst + static_cast<DWORD>(i));
    pSelected->Add(new CXTPCalendarViewEvent(ptrEvent, nullptr));
  }
  // Each round selects the same events, so the selection remembered from the round before has to
  // go first.
  CZELCalendarCtrlTestAccess::ForgetSelection(*p);
  double t0 = zel::testing::Now();
  // The handler is called directly, which keeps the delivery of the notification out of the time.
  p->OnSelectionChanged(XTP_NC_CALENDAR_SELECTION_CHANGED, 2, 0);
  const double ours = zel::testing::Now() - t0;
  // The reported ids are fetched after the clock has stopped; they serve only the length check.
  BSTR sel = p->GetSelAppts();
  const size_t oursLength = ::SysStringLen(sel);
  ::SysFreeString(sel);
  t0 = zel::testing::Now();
  CZELStringBuffer out;
  for (int i = 0; i < n; ++i) {
    // For 400 ids, A0 to A399, the join has 1 490 characters of ids and 399 separators, 1 889 in
    // all.
    if (i) out.WriteWChar(L';');
    out.WriteString(appts[static_cast<size_t>(i)].id.c_str());
  }
  BSTR joined = out.AllocSysString();
  const double base = zel::testing::Now() - t0;
  if (::SysStringLen(joined) != oursLength) printf("(selection %zu characters, join %u)\n", oursLength, ::SysStringLen(joined));
  ::SysFreeString(joined);
  // The selection is taken back so that the view does not keep these entries after the measure.
  pSelected->RemoveAll();
  return {ours, base};
}

void Report(const char* what, const char* baseline, const int sizes[2], Pair best[2]) {
  for (int i = 0; i < 2; ++i)
    printf("%-9s %6d: %9.2f ms, %-26s %9.2f ms, ratio %.2f\n", what, sizes[i], best[i].ours * 1e3,
           baseline, best[i].base * 1e3, best[i].ours / best[i].base);
  // Both size pairs are tenfold, so linear work grows about 10x. If ours goes from 2 to 24 ms and
  // the baseline from 1 to 10 ms, the growths are 12x and 10x and their ratio is 1.20; above 1 the
  // control scales worse than the plain work.
  const double growOurs = best[1].ours / best[0].ours, growBase = best[1].base / best[0].base;
  printf("%-9s growth %d -> %d: %.2fx, baseline %.2fx, ratio %.2f\n", what, sizes[0], sizes[1],
         growOurs, growBase, growOurs / growBase);
}

// run takes the index of the size, not the size itself, and returns one timing of both sides.
template <class F>
void Measure(const char* what, const char* baseline, const int sizes[2], F run) {
  Pair best[2];
  for (int i = 0; i < 2; ++i) {
    // A start value in seconds that a real round stays far below, so the first round replaces it.
    best[i] = {1e9, 1e9};
    for (int round = 0; round < kRounds; ++round) {
      const Pair t = run(i);
      // The two minima are kept apart and may come from different rounds; the fastest round is the
      // one least disturbed by other work on the machine.
      if (t.ours < best[i].ours) best[i].ours = t.ours;
      if (t.base < best[i].base) best[i].base = t.base;
    }
  }
  Report(what, baseline, sizes, best);
}

}  // namespace

int main() {
  ::OleInitialize(nullptr);
  CWinApp app(L"calendar_ctrl_bench");
  CWnd form;
  form.CreateEx(0, AfxRegisterWndClass(0), L"bench", WS_POPUP | WS_VISIBLE, 0, 0, 800, 560, nullptr,
                nullptr);
  // The control is held by reference count: it is given up by ExternalRelease at the end, not by
  // delete.
  auto* p = new CZELCalendarCtrl;
  if (!p->CreateControlWindow(form.GetSafeHwnd(), CRect(0, 0, 780, 520))) {
    printf("no control window\n");
    return 1;
  }
  // The calendar C1 and the label Work are named by every record, so both are set before any list
  // is loaded.
  p->SetCalendarList((L"C1" + std::wstring(1, g_chVM) + L"Mine").c_str());
  p->SetLabels((L"Work" + std::wstring(1, g_chVM) + L"Red").c_str());

  const int addSizes[2] = {1000, 10000};
  const std::vector<Appt> appts[2] = {Appts(addSizes[0]), Appts(addSizes[1])};
  // The texts are built once, ahead of the measures, so their cost is in no timing.
  const std::wstring texts[2] = {ApptList(appts[0]), ApptList(appts[1])};
  Measure("AddAppts", "AddEvent to the provider", addSizes,
          [&](int i) { return AddAppts(p, appts[i], texts[i]); });
  Measure("ApptList", "provider events written", addSizes,
          [&](int i) { return ApptListRead(p, appts[i], texts[i]); });
  const int selSizes[2] = {400, 4000};
  // SelChange counts back from the last id given, so the larger list is loaded afresh here and
  // both selection sizes pick from it.
  p->SetApptList(texts[1].c_str());
  Measure("SelChange", "joining the ids", selSizes,
          [&](int i) { return SelChange(p, appts[1], selSizes[i]); });

  // The control's window goes first, then the reference to the control, and the parent form last.
  p->DestroyWindow();
  p->ExternalRelease();
  form.DestroyWindow();
  return 0;
}
