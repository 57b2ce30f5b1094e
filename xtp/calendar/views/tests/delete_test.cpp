// Deleting events from the window: the host's veto, the owner's schedule,
// the occurrence-or-series question and its dialog.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>

#include "xtp/calendar/XTPCalendarResourceIds.h"
#include "xtp/calendar/model/XTPCalendarRecurrencePattern.h"
#include "xtp/calendar/model/XTPCalendarSchedules.h"
#include "xtp/calendar/views/XTPCalendarEditOperation.h"
#include "xtp/calendar/views/XTPCalendarOccurSeriesChooseDlg.h"
#include "xtp/calendar/views/tests/CalendarViewsTesting.h"
#include "zel/testing/ModalDialogDriver.h"

using namespace calendar_testing;
using zel::testing::ModalDialogDriver;

namespace {

COleDateTime March(int nDay, int nHour = 0) { return COleDateTime(2026, 3, nDay, nHour, 0, 0); }

// Turns the provider's check of the owner's schedule on.
struct OwnerCheckOn : CXTPCalendarData {
  // Naming the protected member through the derived class passes the access check, yet the
  // pointer's type belongs to the base class. It can therefore be applied to any provider, though
  // pData is no OwnerCheckOn.
  static void Set(CXTPCalendarData* pData) { pData->*(&OwnerCheckOn::m_bOwnerScheduleCheck) = TRUE; }
};

// Refuses the edit queries of one code.
class Refuser : public CXTPNotifySinkBase {
 public:
  Refuser(CXTPNotifyConnection* pConnection, DWORD dwCode) {
    Advise(pConnection, dwCode);
  }
  ~Refuser() override { UnadviseAll(); }
  // The query carries the operation's parameters in wParam and a pointer to the answer in lParam;
  // TRUE there refuses the edit. Each operation is noted, so a test can also see how often it was
  // asked.
  void OnNotify(DWORD, WPARAM wParam, LPARAM lParam, DWORD) override {
    m_operations.push_back(reinterpret_cast<XTP_EVENT_EDIT_OPERATION_PARAMS*>(wParam)->eOperation);
    *reinterpret_cast<BOOL*>(lParam) = TRUE;
  }
  std::vector<int> m_operations;
};

// A daily series from 16 March at 9:00 and a plain event, shown in three
// days.
struct DeleteFixture {
  DeleteFixture() {
    CXTPCalendarData* pData = data();
    CXTPCalendarEventPtr ptrMaster = pData->NewEvent();
    ptrMaster->SetSubject(L"standup");
    CXTPCalendarRecurrencePatternPtr ptrPattern = pData->CreateNewRecurrencePattern(0);
    // 30 December 1899 is day zero of OLE dates, so this value is a bare time of day, 9:00 or
    // 0.375.
    ptrPattern->SetStartTime(COleDateTime(1899, 12, 30, 9, 0, 0));
    ptrPattern->SetDurationMinutes(15);
    XTP_CALENDAR_RECURRENCE_OPTIONS options;
    options.m_nRecurrenceType = xtpCalendarRecurrenceDaily;
    options.m_nData2 = 1;
    ptrPattern->SetRecurrenceOptions(options);
    ptrPattern->SetPatternStartDate(March(16));
    ptrMaster->SetRecurrencePattern(ptrPattern);
    pData->AddEvent(ptrMaster);
    dwMasterID = ptrMaster->GetEventID();
    plain = StoreEvent(pData, March(17, 13), March(17, 14), L"lunch");
    view = new DaysView(&f.calendar(), 3);
    f.calendar().SetActiveView(view);
    view->Populate();
  }
  // Drops the reference held since new. The body runs before the members are destroyed, so the
  // calendar still exists at this point.
  ~DeleteFixture() { view->InternalRelease(); }
  CXTPCalendarData* data() { return f.calendar().GetDataProvider(); }
  // The series' occurrences shown after a fresh population.
  int Occurrences() {
    // Deleting alone need not rebuild the boxes, so the count is taken from a new population. It
    // replaces the boxes, and pointers from an earlier Occurrence call must not be used after it.
    view->Populate();
    return static_cast<int>(view->Boxes(L"standup").size());
  }
  // Index 0 is 16 March, 1 the 17th and 2 the 18th as long as the series is whole. n is not
  // checked against the number of boxes.
  CXTPCalendarViewEvent* Occurrence(int n) { return view->Boxes(L"standup")[n]; }
  CalendarFixture f;
  DaysView* view;
  DWORD dwMasterID = 0;
  CXTPCalendarEventPtr plain;
};

TEST(CalendarDelete, AnOccurrenceAsksWhetherItOrTheSeriesGoes) {
  struct Case {
    const char* name;
    int nChoice;  // 0 cancel; otherwise the option checked before OK
    int nOccurrencesLeft;
    bool bMasterLeft;
  };
  const Case cases[] = {
      {"cancelled", 0, 3, true},
      {"this occurrence", CXTPCalendarOccurSeriesChooseDlg::kOccurrenceID, 2, true},
      {"the series", CXTPCalendarOccurSeriesChooseDlg::kSeriesID, 0, false},
  };
  for (const Case& k : cases) {
    DeleteFixture x;
    ASSERT_EQ(x.Occurrences(), 3) << k.name;
    // Must be in place before DeleteEvent, which does not return until the dialog closes. The step
    // runs while the dialog is open.
    ModalDialogDriver drive(L"Confirm Delete", {[&](HWND hDlg) {
      if (k.nChoice == 0) {
        ModalDialogDriver::Click(hDlg, IDCANCEL);
        return;
      }
      ::CheckRadioButton(hDlg, 101, 102, k.nChoice);
      ModalDialogDriver::Click(hDlg, IDOK);
    }});
    // TRUE comes back even when the user cancels: the result says that the request was dealt with,
    // not that something was deleted. The counts below tell the outcome.
    EXPECT_TRUE(x.f.calendar().DeleteEvent(x.Occurrence(1))) << k.name;
    EXPECT_EQ(drive.StepsRun(), 1u) << k.name;
    // Deleting one of the three occurrences leaves two and keeps the master; deleting the series
    // takes the master with it.
    EXPECT_EQ(x.Occurrences(), k.nOccurrencesLeft) << k.name;
    EXPECT_EQ(x.data()->GetEvent(x.dwMasterID) != nullptr, k.bMasterLeft) << k.name;
  }
}

TEST(CalendarDelete, WithoutAskingTheDefaultChoiceHolds) {
  for (BOOL bOccurrence : {TRUE, FALSE}) {
    DeleteFixture x;
    x.f.calendar().m_bAskOccurrenceOrSeries = FALSE;
    x.f.calendar().m_bOccurrenceByDefault = bOccurrence;
    // No steps are given; the driver is there to count dialogs, and none may appear.
    ModalDialogDriver drive(L"Confirm Delete", {});
    EXPECT_TRUE(x.f.calendar().DeleteEvent(x.Occurrence(0)));
    EXPECT_EQ(drive.DialogsSeen(), 0);
    // The default takes the place of the answer: one of three occurrences goes, or the whole
    // series.
    EXPECT_EQ(x.Occurrences(), bOccurrence ? 2 : 0);
  }
}

TEST(CalendarDelete, TheHostAndTheOwnersScheduleCanKeepAnEvent) {
  struct Case {
    const char* name;
    DWORD dwRefused;  // 0: none
    const wchar_t* pcszOwner;
    const wchar_t* pcszEventSchedule;  // null: none
    bool bDeleted;
  };
  // With the owner check on, an event goes when its schedule bears the owner's name, matched by
  // case, or is the public one. An empty owner name keeps even a public event. The two refused
  // rows leave the check off, so the host's veto alone decides there.
  const Case cases[] = {
      {"refused before", 10642, L"", nullptr, false},
      {"refused at once", 10643, L"", nullptr, false},
      {"the owner's", 0, L"Anna", L"Anna", true},
      {"public", 0, L"Anna", L"Public", true},
      {"someone else's", 0, L"Anna", L"Ben", false},
      {"names differ in case", 0, L"anna", L"Anna", false},
      {"no owner named", 0, L"", L"Public", false},
  };
  for (const Case& k : cases) {
    DeleteFixture x;
    CXTPCalendarData* pData = x.data();
    // Declared after the fixture and so destroyed before it, which lets the sink unadvise while
    // the connection still exists.
    std::unique_ptr<Refuser> refuser;
    if (k.dwRefused) refuser = std::make_unique<Refuser>(x.f.calendar().GetConnection(), k.dwRefused);
    if (k.pcszEventSchedule) {
      OwnerCheckOn::Set(pData);
      for (LPCWSTR pcsz : {L"Anna", L"Ben", L"Public"}) pData->GetSchedules()->AddNewSchedule(pcsz);
      // Schedules are created by name, but an event refers to them by ID, so the ID is looked up.
      for (int i = 0; i < pData->GetSchedules()->GetCount(); ++i)
        if (pData->GetSchedules()->GetAt(i)->GetName() == k.pcszEventSchedule)
          x.plain->SetScheduleID(pData->GetSchedules()->GetAt(i)->GetID());
      // The changed schedule has to reach the provider and then the boxes, since DeleteEvent is
      // given a box and not the event.
      pData->ChangeEvent(x.plain);
      x.view->Populate();
    }
    x.f.calendar().m_strOwnerSchedule = k.pcszOwner;
    EXPECT_TRUE(x.f.calendar().DeleteEvent(x.view->Boxes(L"lunch")[0])) << k.name;
    EXPECT_EQ(pData->GetEvent(x.plain->GetEventID()) == nullptr, k.bDeleted) << k.name;
    if (refuser) {
      // A single deletion asks once, with operation 13; the deletion of a selection further down
      // asks with 12.
      EXPECT_EQ(refuser->m_operations, std::vector<int>{13}) << k.name;
    }
  }
}

TEST(CalendarDelete, TheSelectionGoesAsOneOperation) {
  for (bool bRefused : {false, true}) {
    DeleteFixture x;
    x.f.calendar().m_bAskOccurrenceOrSeries = FALSE;
    x.f.calendar().m_bOccurrenceByDefault = TRUE;
    // The selection is the plain event and the occurrence of 18 March; the occurrence passed to
    // DeleteSelectedEvents is the one of the 16th, which is not selected.
    x.view->SelectEvent(x.plain, TRUE);
    x.view->SelectEvent(x.Occurrence(2)->GetEvent(), TRUE);
    std::unique_ptr<Refuser> refuser;
    if (bRefused) refuser = std::make_unique<Refuser>(x.f.calendar().GetConnection(), 10642);
    EXPECT_TRUE(x.f.calendar().DeleteSelectedEvents(x.Occurrence(0)));
    if (refuser) {
      // One query stands for both events, so a single refusal keeps the two of them.
      EXPECT_EQ(refuser->m_operations, std::vector<int>{12});
    }
    EXPECT_EQ(x.data()->GetEvent(x.plain->GetEventID()) == nullptr, !bRefused);
    EXPECT_EQ(x.Occurrences(), bRefused ? 3 : 2) << "the pressed occurrence stays";
  }
  // Outside the loop: a null event is the one input here for which the result is FALSE.
  DeleteFixture x;
  EXPECT_FALSE(x.f.calendar().DeleteEvent(nullptr));
}

TEST(CalendarOccurSeriesDialog, TheTextsComeInFourParts) {
  ClockScope clock;
  // The constructor alone loads the resource and splits it, so the texts can be read without
  // opening a window.
  CXTPCalendarOccurSeriesChooseDlg dlg(nullptr, XTP_IDS_CALENDAR_OCURR_SERIES_DELETE);
  EXPECT_TRUE(dlg.m_bOccur);
  EXPECT_EQ(dlg.m_strCaption, CString(L"Confirm Delete"));
  EXPECT_EQ(dlg.m_strOccur, CString(L"Delete this &occurrence."));
  EXPECT_EQ(dlg.m_strSeries, CString(L"Delete the &series."));
  // Until SetEvent supplies a subject, the quotes in the message are empty.
  EXPECT_EQ(dlg.m_strMessage,
            CString(L"Do you want to delete all occurrences of the recurring event \"\", or just "
                    L"this one?"));
  CXTPCalendarData data;
  CXTPCalendarEventPtr ptrEvent = data.NewEvent();
  ptrEvent->SetSubject(L"Standup");
  dlg.SetEvent(ptrEvent);
  EXPECT_NE(dlg.m_strMessage.Find(L"\"Standup\""), -1);
  // A resource of one part: the rest stays empty.
  CXTPCalendarOccurSeriesChooseDlg one(nullptr, XTP_IDS_CALENDAR_CATEGORY_FORMAT);
  EXPECT_EQ(one.m_strCaption, CString(L"%s Category"));
  EXPECT_TRUE(one.m_strOccur.IsEmpty() && one.m_strSeries.IsEmpty() && one.m_strMessage.IsEmpty());
}

// What is read from an open dialog, copied out because its windows are gone once DoModal returns.
// The rectangles are in screen coordinates.
struct DialogLayout {
  int nHeight = 0;
  RECT rcMessage{}, rcSeries{}, rcOK{}, rcCancel{};
  bool bOccurChecked = false, bSeriesChecked = false;
  std::wstring caption, message;
};

DialogLayout Read(HWND hDlg) {
  DialogLayout l;
  RECT rc;
  ::GetWindowRect(hDlg, &rc);
  l.nHeight = rc.bottom - rc.top;
  auto item = [&](int nID) {
    RECT r;
    ::GetWindowRect(::GetDlgItem(hDlg, nID), &r);
    return r;
  };
  l.rcMessage = item(100);
  l.rcSeries = item(102);
  l.rcOK = item(IDOK);
  l.rcCancel = item(IDCANCEL);
  l.bOccurChecked = ::IsDlgButtonChecked(hDlg, 101) == BST_CHECKED;
  l.bSeriesChecked = ::IsDlgButtonChecked(hDlg, 102) == BST_CHECKED;
  // Both texts pass through this buffer in turn; a text of 512 characters or more would be cut
  // short.
  wchar_t sz[512] = {};
  ::GetWindowTextW(hDlg, sz, 512);
  l.caption = sz;
  ::GetDlgItemTextW(hDlg, 100, sz, 512);
  l.message = sz;
  return l;
}

TEST(CalendarOccurSeriesDialog, ALongSubjectMakesItTaller) {
  HiddenParent parent;
  CXTPCalendarData data;
  CXTPCalendarEventPtr ptrEvent = data.NewEvent();
  DialogLayout shortOne, longOne;
  // The same event serves both rounds; comparing the pointer picks the subject for the round.
  for (DialogLayout* pLayout : {&shortOne, &longOne}) {
    ptrEvent->SetSubject(pLayout == &shortOne
                             ? L"Standup"
                             : L"A subject long enough to need a third line of the message, "
                               L"and then some more words to be sure of it");
    CXTPCalendarOccurSeriesChooseDlg dlg(&parent, XTP_IDS_CALENDAR_OCURR_SERIES_DELETE);
    dlg.SetEvent(ptrEvent);
    // The opposite of the constructor's choice, so that the checked series button proves the
    // preset was taken from here.
    dlg.m_bOccur = FALSE;
    ModalDialogDriver drive(L"Confirm Delete", {[&](HWND hDlg) {
      *pLayout = Read(hDlg);
      ::CheckRadioButton(hDlg, 101, 102, 101);  // changed, then cancelled
      ModalDialogDriver::Click(hDlg, IDCANCEL);
    }});
    // The step reads the layout before it touches the buttons, so the layout shows the preset. It
    // then checks the other option and cancels; m_bOccur would turn TRUE if cancelling also took
    // over the buttons.
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_FALSE(dlg.m_bOccur) << "cancel keeps the choice";
  }
  EXPECT_TRUE(shortOne.bSeriesChecked && !shortOne.bOccurChecked) << "the preset choice";
  EXPECT_EQ(shortOne.caption, L"Confirm Delete");
  EXPECT_NE(longOne.message.find(L"third line"), std::wstring::npos);
  // All the added height must go to the message: it grows by as much as the dialog, and the
  // buttons move down by the same amount. Comparing button tops on the screen relies on both
  // dialogs opening at the same height.
  const int nGrowth = longOne.nHeight - shortOne.nHeight;
  EXPECT_GT(nGrowth, 0);
  EXPECT_EQ((longOne.rcMessage.bottom - longOne.rcMessage.top) -
                (shortOne.rcMessage.bottom - shortOne.rcMessage.top),
            nGrowth);
  EXPECT_EQ(longOne.rcOK.top - shortOne.rcOK.top, nGrowth) << "the buttons move down with it";
  EXPECT_GE(longOne.rcSeries.top, longOne.rcMessage.bottom) << "options below the message";
  EXPECT_GE(longOne.rcOK.top, longOne.rcSeries.bottom) << "buttons below the options";
  EXPECT_EQ(longOne.rcCancel.top, longOne.rcOK.top);
}

}  // namespace
