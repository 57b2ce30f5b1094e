// Cut, copy and paste of events through the real clipboard: pasted twice,
// cut and pasted once, the paste offset on cell boundaries, kept
// distances, occurrences, the editor's own copy, and the exchange locale
// of a block from elsewhere.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "mfc/ole/DataObject.h"
#include "xtp/calendar/model/XTPCalendarRecurrencePattern.h"
#include "xtp/calendar/views/tests/CalendarViewsTesting.h"
#include "xtp/common/XTPPropExchange.h"
#include "zel/testing/Clipboard.h"

using namespace calendar_testing;

namespace {

COleDateTime March(int nDay, int nHour = 0, int nMinute = 0, int nSecond = 0) {
  return COleDateTime(2026, 3, nDay, nHour, nMinute, nSecond);
}

// Gives up quietly when the clipboard cannot be opened. A test that finds it held elsewhere then
// starts with whatever is in it.
void EmptyTheClipboard() {
  if (!::OpenClipboard(nullptr)) return;
  ::EmptyClipboard();
  ::CloseClipboard();
}

// Starts of the day's events with the subject, as "HH:MM", in order.
std::vector<std::wstring> Starts(InteractionFixture& x, const COleDateTime& dtDay,
                                 LPCWSTR pcszSubject) {
  std::vector<std::wstring> starts;
  for (const CXTPCalendarEventPtr& ptr : x.DayEvents(dtDay))
    if (ptr->GetSubject() == pcszSubject)
      starts.push_back(std::wstring(ptr->GetStartTime().Format(L"%H:%M")));
  // Hours and minutes have two digits, so sorting the texts sorts the times. Duplicates stay in
  // the list, which lets a test count two pastes at the same time.
  std::sort(starts.begin(), starts.end());
  return starts;
}

// Empties the clipboard before and after each test, because it is shared by the whole session and
// a block left by one test would make the next one able to paste.
struct ClipFixture : InteractionFixture {
  ClipFixture() {
    EmptyTheClipboard();
    // The event goes straight into the data, behind the view's back, so a refresh has to follow
    // before a test can find its box.
    lunch = StoreEvent(data(), March(17, 12), March(17, 13), L"lunch");
    Refresh();
  }
  ~ClipFixture() { EmptyTheClipboard(); }
  // Goes through the window's command message, as a menu would, so the routing of the command is
  // tested along with the operation.
  void Command(UINT nID) { ::SendMessageW(hWnd, WM_COMMAND, nID, 0); }
  // The block becomes the day's cell at the time (timed, 30-minute cells).
  void SelectCell(int nDay, COleDateTimeSpan spTimeOfDay) {
    // The cell size and time are written first and the day selected afterwards, so that the block
    // starts out from these values.
    view->m_spCell = COleDateTimeSpan(0, 0, 30, 0);
    view->m_spTimeOfDay = spTimeOfDay;
    view->SelectDay(March(nDay), 0);
  }
  CXTPCalendarEventPtr lunch;
};

TEST(CalendarClipboard, CopyThenPasteTwiceGivesTwoNewEvents) {
  ClipFixture x;
  x.view->SelectEvent(x.Box(L"lunch")->GetEvent());
  ASSERT_TRUE(x.view->CanCopy());
  x.Command(ID_EDIT_COPY);
  x.view->SelectAllDay(March(19));
  ASSERT_TRUE(x.view->CanPaste());
  x.Command(ID_EDIT_PASTE);
  x.Command(ID_EDIT_PASTE);
  // Two equal entries mean two separate events. The second paste neither moved the first nor was
  // refused.
  EXPECT_EQ(Starts(x, March(19), L"lunch"), (std::vector<std::wstring>{L"12:00", L"12:00"}))
      << "whole-day cells keep the time of day";
  EXPECT_EQ(Starts(x, March(17), L"lunch"), std::vector<std::wstring>{L"12:00"}) << "the copied one stays";
  EXPECT_TRUE(x.view->CanPaste()) << "copied data can be pasted again";
}

TEST(CalendarClipboard, CutThenPasteMovesTheEventOnce) {
  ClipFixture x;
  x.view->SelectEvent(x.Box(L"lunch")->GetEvent());
  x.Command(ID_EDIT_CUT);
  EXPECT_TRUE(Starts(x, March(17), L"lunch").empty()) << "cut deletes";
  x.view->SelectAllDay(March(18));
  x.Command(ID_EDIT_PASTE);
  EXPECT_EQ(Starts(x, March(18), L"lunch"), std::vector<std::wstring>{L"12:00"});
  // Both the question and the act must refuse, and the count afterwards shows that the refused
  // paste added nothing.
  EXPECT_FALSE(x.view->CanPaste()) << "cut data is pasted once";
  EXPECT_FALSE(x.view->Paste());
  EXPECT_EQ(Starts(x, March(18), L"lunch").size(), 1u);
}

TEST(CalendarClipboard, ThePasteLandsOnTheFirstCellBoundaryFromTheEventsStart) {
  struct Case {
    const char* name;
    COleDateTimeSpan spPasteAt;
    std::wstring strStart;
  };
  // The event starts at 10:15 and the cells last 30 minutes, so the possible starts are 10:15 plus
  // or minus steps of 30. For 14:00, 13:45 is too early and 14:15 is taken. For 9:00 the steps run
  // backwards: 8:45 is too early, 9:15 fits.
  const Case cases[] = {
      {"into 14:00", COleDateTimeSpan(0, 14, 0, 0), L"14:15"},
      {"into 10:14:55, five seconds count as none", COleDateTimeSpan(0, 10, 14, 55), L"10:15"},
      {"into 10:14:40", COleDateTimeSpan(0, 10, 14, 40), L"10:15"},
      {"into 9:00, earlier", COleDateTimeSpan(0, 9, 0, 0), L"09:15"},
  };
  for (const Case& k : cases) {
    // A new fixture per case, so that pasted events from the case before do not appear on 18
    // March.
    ClipFixture x;
    StoreEvent(x.data(), March(17, 10, 15), March(17, 10, 45), L"call");
    x.Refresh();
    x.view->SelectEvent(x.Box(L"call")->GetEvent());
    x.Command(ID_EDIT_COPY);
    x.SelectCell(18, k.spPasteAt);
    x.Command(ID_EDIT_PASTE);
    EXPECT_EQ(Starts(x, March(18), L"call"), std::vector<std::wstring>{k.strStart}) << k.name;
  }
}

TEST(CalendarClipboard, PastedEventsKeepTheirDistances) {
  ClipFixture x;
  StoreEvent(x.data(), March(17, 9), March(17, 10), L"first");
  StoreEvent(x.data(), March(17, 11, 30), March(17, 12), L"second");
  x.Refresh();
  x.view->SelectEvent(x.Box(L"first")->GetEvent());
  // The second call adds to the selection, so the copy takes both events.
  x.view->SelectEvent(x.Box(L"second")->GetEvent());
  x.Command(ID_EDIT_COPY);
  x.SelectCell(18, COleDateTimeSpan(0, 14, 0, 0));
  x.Command(ID_EDIT_PASTE);
  // The earliest event goes to the cell and sets the shift for both: 9:00 to 14:00 is five hours,
  // so 11:30 becomes 16:30.
  EXPECT_EQ(Starts(x, March(18), L"first"), std::vector<std::wstring>{L"14:00"});
  EXPECT_EQ(Starts(x, March(18), L"second"), std::vector<std::wstring>{L"16:30"});
}

TEST(CalendarClipboard, ACutOccurrenceBecomesAnExceptionACopiedOneAPlainEvent) {
  struct Case {
    UINT nCommand;
    std::vector<std::pair<std::wstring, int>> shown;  // start, recurrence state
  };
  // After the cut the 9:00 occurrence is gone from the day and its place is taken by one exception
  // at 14:00. After the copy it is still there, beside an event that does not belong to the
  // series.
  const Case cases[] = {
      {ID_EDIT_CUT, {{L"14:00", xtpCalendarRecurrenceException}}},
      {ID_EDIT_COPY,
       {{L"09:00", xtpCalendarRecurrenceOccurrence}, {L"14:00", xtpCalendarRecurrenceNotRecurring}}},
  };
  for (const Case& k : cases) {
    ClipFixture x;
    CXTPCalendarEventPtr ptrMaster = x.data()->NewEvent();
    ptrMaster->SetSubject(L"standup");
    CXTPCalendarRecurrencePatternPtr ptrPattern = x.data()->CreateNewRecurrencePattern(0);
    // 30 December 1899 is day zero of COleDateTime, so this value is a bare time of day, 9:00.
    ptrPattern->SetStartTime(COleDateTime(1899, 12, 30, 9, 0, 0));
    ptrPattern->SetDurationMinutes(15);
    XTP_CALENDAR_RECURRENCE_OPTIONS options;
    options.m_nRecurrenceType = xtpCalendarRecurrenceDaily;
    options.m_nData2 = 1;
    ptrPattern->SetRecurrenceOptions(options);
    ptrPattern->SetPatternStartDate(March(16));
    ptrMaster->SetRecurrencePattern(ptrPattern);
    x.data()->AddEvent(ptrMaster);
    x.Refresh();
    // The series starts on 16 March, so index 1 is its second day. Cutting and pasting then both
    // take place on 17 March, which leaves the 18th as a check.
    x.view->SelectEvent(x.view->Boxes(L"standup")[1]->GetEvent());  // 17 March
    x.Command(k.nCommand);
    x.SelectCell(17, COleDateTimeSpan(0, 14, 0, 0));
    x.Command(ID_EDIT_PASTE);
    std::vector<std::pair<std::wstring, int>> shown;
    for (const CXTPCalendarEventPtr& ptr : x.DayEvents(March(17)))
      if (ptr->GetSubject() == L"standup")
        shown.push_back({std::wstring(ptr->GetStartTime().Format(L"%H:%M")),
                         ptr->GetRecurrenceState()});
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, k.shown) << (k.nCommand == ID_EDIT_CUT ? "cut" : "copy");
    EXPECT_EQ(Starts(x, March(18), L"standup"), std::vector<std::wstring>{L"09:00"})
        << "the series goes on";
  }
}

TEST(CalendarClipboard, WhileEditingTheCommandsActOnTheEditorsText) {
  ClipFixture x;
  ::ShowWindow(x.f.m_parent.GetSafeHwnd(), SW_SHOWNA);
  x.view->SelectDay(March(17), 0);  // a paste needs a time block
  x.view->SelectEvent(x.Box(L"lunch")->GetEvent());
  x.Key(VK_F2);
  ASSERT_NE(x.Editor(), nullptr);
  ::SetFocus(x.Editor());
  // The commands choose between the editor and the events, and the editor must really have the
  // focus for that. A hidden window could not take it, hence the parent shown above.
  ASSERT_EQ(::GetFocus(), x.Editor());
  ::SendMessageW(x.Editor(), EM_SETSEL, 0, 4);
  ASSERT_TRUE(x.view->CanCopy());
  x.Command(ID_EDIT_COPY);
  // Characters 0 to 4 of "lunch" are selected, without the last one. The shortened text proves
  // that the selection was copied and not the subject.
  EXPECT_EQ(zel::testing::ClipboardText(), L"lunc");
  EXPECT_FALSE(::IsClipboardFormatAvailable(CXTPCalendarView::GetClipboardFormat()))
      << "no event went to the clipboard";

  ::SendMessageW(x.Editor(), EM_SETSEL, 0, 2);
  ::SendMessageW(x.Editor(), WM_CHAR, 0x03, 1);  // Ctrl+C typed in the editor
  EXPECT_EQ(zel::testing::ClipboardText(), L"lu");

  ::SendMessageW(x.Editor(), EM_SETSEL, 5, 5);
  ASSERT_TRUE(x.view->CanPaste());
  x.Command(ID_EDIT_PASTE);
  wchar_t szText[32] = {};
  ::GetWindowTextW(x.Editor(), szText, 32);
  // The caret stood at the end, position 5, and the clipboard held "lu" from the typed copy.
  EXPECT_STREQ(szText, L"lunchlu");
  x.EditorKey(VK_ESCAPE);
  // Still one event: the paste went into the text and did not add an event to the selected block.
  EXPECT_EQ(Starts(x, March(17), L"lunch").size(), 1u);
  ::ShowWindow(x.f.m_parent.GetSafeHwnd(), SW_HIDE);
}

TEST(CalendarClipboard, ABlockWithAnotherLocaleLeavesThisProcessesLocale) {
  ClipFixture x;
  const LCID lcidBefore = CXTPPropExchange::m_lcidDateTime;
  x.view->SelectEvent(x.Box(L"lunch")->GetEvent());
  // A block as a process with another exchange locale writes it.
  CXTPPropExchange::m_lcidDateTime = 1031;
  COleDataSource* pSource = x.view->CopyToClipboardData(0);
  // Put back before the assertion below, which leaves the test on failure. The locale is static,
  // and a changed one would stay for the tests that follow.
  CXTPPropExchange::m_lcidDateTime = lcidBefore;
  ASSERT_NE(pSource, nullptr);
  pSource->SetClipboard();
  x.view->SelectAllDay(March(19));
  EXPECT_TRUE(x.view->Paste());
  // The paste has to read the dates in the locale of the block, and then leave the process with
  // its own. The start of 12:00 below shows that they were read correctly.
  EXPECT_EQ(CXTPPropExchange::m_lcidDateTime, lcidBefore);
  EXPECT_EQ(Starts(x, March(19), L"lunch"), std::vector<std::wstring>{L"12:00"});
}

TEST(CalendarClipboard, ADamagedBlockPastesNothing) {
  ClipFixture x;
  x.view->SelectEvent(x.Box(L"lunch")->GetEvent());
  COleDataSource* pWhole = x.view->CopyToClipboardData(0);
  ASSERT_NE(pWhole, nullptr);
  COleDataObject whole;
  // Takes the block out of the data source through a data object, without going through the
  // clipboard, to get the exact bytes of a real copy.
  whole.Attach(pWhole->GetDataObject(TRUE));
  HGLOBAL hWhole = whole.GetGlobalData(CXTPCalendarView::GetClipboardFormat());
  whole.Release();
  pWhole->InternalRelease();
  ASSERT_NE(hWhole, nullptr);
  // The block as another process would leave it, cut short before its end.
  const SIZE_T nCut = ::GlobalSize(hWhole) - 6;
  HGLOBAL hCut = ::GlobalAlloc(GMEM_MOVEABLE, nCut);
  // Copies all but the last six bytes, so the beginning of the block is intact and the reading
  // fails only near its end.
  std::memcpy(::GlobalLock(hCut), ::GlobalLock(hWhole), nCut);
  ::GlobalUnlock(hCut);
  ::GlobalUnlock(hWhole);
  ::GlobalFree(hWhole);
  auto* pCut = new COleDataSource();
  // The data source takes over the memory here, so the test does not free hCut, unlike hWhole.
  pCut->CacheGlobalData(CXTPCalendarView::GetClipboardFormat(), hCut);
  pCut->SetClipboard();
  x.view->SelectDay(March(19), 0);
  // CanPaste goes by the format on offer and not by the content. The damage is found by Paste,
  // which must return FALSE and leave no half-read event behind.
  ASSERT_TRUE(x.view->CanPaste()) << "the format is offered";
  EXPECT_FALSE(x.view->Paste());
  EXPECT_TRUE(x.DayEvents(March(19)).empty());
}

TEST(CalendarClipboard, ACutThatCannotSetTheClipboardDeletesNothing) {
  ClipFixture x;
  x.view->SelectEvent(x.Box(L"lunch")->GetEvent());
  // Another window holds the clipboard open.
  HWND hOwner = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                  ::GetModuleHandleW(nullptr), nullptr);
  ASSERT_TRUE(::OpenClipboard(hOwner));
  // The result is kept and the clipboard closed before the checks, so that a failure does not
  // leave it open for the next test.
  const BOOL bCut = x.view->Cut();
  ::CloseClipboard();
  ::DestroyWindow(hOwner);
  EXPECT_FALSE(bCut);
  // The event may be deleted only once its copy is on the clipboard; with the order reversed it
  // would be lost here.
  EXPECT_EQ(Starts(x, March(17), L"lunch").size(), 1u);
}

TEST(CalendarClipboard, ARefusedCopyOrAnEmptySelectionPutsNothingThere) {
  ClipFixture x;
  EXPECT_FALSE(x.view->CanCopy());
  EXPECT_FALSE(x.view->Copy()) << "nothing selected";
  x.view->SelectEvent(x.Box(L"lunch")->GetEvent());
  {
    EditRefuser refuse(x.calendar().GetConnection(), XTP_NC_CALENDAR_BEFORE_EVENT_EDIT_OPERATION);
    EXPECT_FALSE(x.view->Cut());
    // The listener was asked exactly once, and its refusal stopped the cut before anything reached
    // the clipboard.
    EXPECT_EQ(refuse.m_asked, std::vector<int>{9});
  }
  EXPECT_FALSE(::IsClipboardFormatAvailable(CXTPCalendarView::GetClipboardFormat()));
  EXPECT_EQ(Starts(x, March(17), L"lunch").size(), 1u) << "a refused cut deletes nothing";
}

}  // namespace
