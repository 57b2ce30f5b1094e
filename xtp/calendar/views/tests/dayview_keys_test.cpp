// The day view's cell block from the keyboard in a real window: the
// arrows, Page and End with Shift and Ctrl, the edge days, right-to-left
// windows, a day selected for the Tab walk and an all-day bar scrolled
// into view.
#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "xtp/calendar/model/XTPCalendarResources.h"
#include "xtp/calendar/views/XTPCalendarDayView.h"
#include "xtp/calendar/views/tests/CalendarViewsTesting.h"
#include "zel/testing/KeyInput.h"

using namespace calendar_testing;

namespace {

// Dates read as day and time within March 2026, so March(16, 8, 30) is 08:30 on Monday the 16th
// and March(17) is the midnight that ends it.
COleDateTime March(int nDay, int nHour = 0, int nMinute = 0, int nSecond = 0) {
  return COleDateTime(2026, 3, nDay, nHour, nMinute, nSecond);
}

// Equal to well under a second: the block's times are sums of cells.
void ExpectTime(const COleDateTime& dt, const COleDateTime& dtExpected, const char* pcszWhat) {
  // m_dt counts in days: 1e-7 of a day is about 9 milliseconds, while a whole second is about
  // 1.2e-5. So 23:59:59 and the midnight after it still count as different, which the last-row
  // cases depend on.
  EXPECT_NEAR(dt.m_dt, dtExpected.m_dt, 1e-7)
      << pcszWhat << ": " << dt.Format(L"%d %H:%M:%S").GetString() << " for "
      << dtExpected.Format(L"%d %H:%M:%S").GetString();
}

// A day view whose raw block, anchor and layout the tests read.
class KeysView : public CXTPCalendarDayView {
 public:
  using CXTPCalendarDayView::CXTPCalendarDayView;
  using CXTPCalendarDayView::m_LayoutX;
  using CXTPCalendarView::m_bSelectionAllDay;
  using CXTPCalendarView::m_dtSelectionBegin;
  using CXTPCalendarView::m_dtSelectionEnd;
  using CXTPCalendarView::m_nSelectionGroupIndex;
};

// What a case changes before the days are shown. It is filled in member order, so {2, TRUE} means
// two resources in a right-to-left window and {3, FALSE, TRUE, 200} three resources with a minimum
// column width of 200 pixels.
struct ViewSetup {
  int nResources = 1;
  BOOL bRTL = FALSE;
  BOOL bHScroll = TRUE;
  int nMinColumnWidth = -1;
};

// Three days from 16 March in a 600 x 400 window, 30-minute cells.
struct KeysFixture {
  explicit KeysFixture(const ViewSetup& s = ViewSetup()) : f(CSize(600, 400)) {
    view = new KeysView(&f.calendar());
    f.calendar().SetActiveView(view);
    // Gives up the reference that came with new. The fixture goes on using the pointer, so it
    // counts on the calendar holding the view from SetActiveView on; the release has to come after
    // that call.
    view->InternalRelease();
    hWnd = f.calendar().GetSafeHwnd();
    if (s.bRTL)
      ::SetWindowLongW(hWnd, GWL_EXSTYLE, ::GetWindowLongW(hWnd, GWL_EXSTYLE) | WS_EX_LAYOUTRTL);
    // A count of one sets no resources at all, the state that "end without resources" needs. With
    // more, a day has one group for each resource, and they share the window's data provider.
    if (s.nResources > 1) {
      auto* pResources = new CXTPCalendarResources();
      for (int i = 0; i < s.nResources; ++i) {
        auto* pResource = new CXTPCalendarResource(&f.calendar());
        pResource->SetDataProvider(f.calendar().GetDataProvider(), FALSE);
        pResources->Add(pResource);
      }
      view->SetResources(pResources);
      pResources->InternalRelease();
    }
    // The column settings go in before the days are shown. Layout and scroll bars come last,
    // because the keys work with visible rows and column positions that a layout has to produce.
    view->SetMinColumnWidth(s.nMinColumnWidth);
    view->EnableScrollH(s.bHScroll);
    view->ShowDays(March(16), March(18));
    f.calendar().Populate();
    f.calendar().AdjustLayout();
    f.calendar().AdjustScrollBar(-1);
  }
  void Select(const COleDateTime& b, const COleDateTime& e, BOOL bAllDay, int nGroup) {
    view->SetSelection(b, e, bAllDay, nGroup);
  }
  void Key(WORD vk, bool bShift = false, bool bCtrl = false) {
    zel::testing::SetModifierKeys(bShift, bCtrl);
    zel::testing::SendKeyDown(hWnd, vk);
    zel::testing::SetModifierKeys(false, false);
  }
  CalendarFixture f;
  KeysView* view;
  HWND hWnd;
};

// A selection as the view stores it. b stays put while Shift moves e, so e may come before b:
// Shift+Up from 08:00 to 08:30 leaves b at 08:00 and e at 07:30.
struct Block {
  COleDateTime b, e;
  BOOL bAllDay = FALSE;
  int nGroup = 0;
};

struct Press {
  WORD vk;
  bool bShift = false;
  bool bCtrl = false;
};

// Each case sends one key to a fresh window and compares the raw block, the shown days and the
// notices. The last row ends at 23:59:59 because midnight would already be the next date; its
// begin moves by the same second, to 23:29:59.
TEST(DayViewKeys, EachKeyMovesOrExtendsTheBlockAsItShould) {
  const ViewSetup one;
  const ViewSetup two{2};
  // Groups are counted within a day: with two resources, Shift+Right from group 1 of the 16th goes
  // to group 0 of the 17th, so the end becomes 08:30 on the 17th while the begin keeps 08:00 on
  // the 16th.
  struct Case {
    const char* name;
    ViewSetup setup;
    Press key;
    Block before, after;
    COleDateTime dtFirstDay = March(16);
    // A key that finds nowhere to go still gives one notice, as Down on the last row does.
    // Ctrl+End, when it just scrolls the columns, gives none.
    int nNotes = 1;
  } cases[] = {
      {"down", one, {VK_DOWN}, {March(16, 8), March(16, 8, 30)}, {March(16, 8, 30), March(16, 9)}},
      {"up", one, {VK_UP}, {March(16, 8), March(16, 8, 30)}, {March(16, 7, 30), March(16, 8)}},
      {"shift down extends",
       one,
       {VK_DOWN, true},
       {March(16, 8), March(16, 8, 30)},
       {March(16, 8), March(16, 9)}},
      {"shift up meets the begin and steps past it",
       one,
       {VK_UP, true},
       {March(16, 8), March(16, 8, 30)},
       {March(16, 8), March(16, 7, 30)}},
      {"down into the last row keeps the end on its date",
       one,
       {VK_DOWN},
       {March(16, 23), March(16, 23, 30)},
       {March(16, 23, 29, 59), March(16, 23, 59, 59)}},
      {"down on the last row",
       one,
       {VK_DOWN},
       {March(16, 23, 29, 59), March(16, 23, 59, 59)},
       {March(16, 23, 29, 59), March(16, 23, 59, 59)}},
      {"left on the first day shifts the days back",
       one,
       {VK_LEFT},
       {March(16, 8), March(16, 8, 30)},
       {March(15, 8), March(15, 8, 30)},
       March(15)},
      {"left on the first day without horizontal scrolling",
       {1, FALSE, FALSE},
       {VK_LEFT},
       {March(16, 8), March(16, 8, 30)},
       {March(16, 8), March(16, 8, 30)}},
      {"right within the day's groups",
       two,
       {VK_RIGHT},
       {March(16, 8), March(16, 8, 30)},
       {March(16, 8), March(16, 8, 30), FALSE, 1}},
      {"shift right on the last group",
       two,
       {VK_RIGHT, true},
       {March(16, 8), March(16, 8, 30), FALSE, 1},
       {March(16, 8), March(17, 8, 30)}},
      {"left onto the previous day's last group",
       two,
       {VK_LEFT},
       {March(17, 8), March(17, 8, 30)},
       {March(16, 8), March(16, 8, 30), FALSE, 1}},
      {"up from an all-day block",
       one,
       {VK_UP},
       {March(17), March(18), TRUE},
       {March(17, 23), March(17, 23, 30)}},
      {"left in a right-to-left window goes to the next group",
       {2, TRUE},
       {VK_LEFT},
       {March(16, 8), March(16, 8, 30)},
       {March(16, 8), March(16, 8, 30), FALSE, 1}},
      {"right in a right-to-left window goes to the previous group",
       {2, TRUE},
       {VK_RIGHT},
       {March(16, 8), March(16, 8, 30), FALSE, 1},
       {March(16, 8), March(16, 8, 30)}},
      {"ctrl end scrolls the columns only",
       {3, FALSE, TRUE, 200},
       {VK_END, false, true},
       {March(16, 8), March(16, 8, 30)},
       {March(16, 8), March(16, 8, 30)},
       March(16),
       0},
      {"end without resources keeps the block",
       one,
       {VK_END, false, true},
       {March(16, 8), March(16, 8, 30)},
       {March(16, 8), March(16, 8, 30)}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    KeysFixture x(k.setup);
    x.Select(k.before.b, k.before.e, k.before.bAllDay, k.before.nGroup);
    // Connected after Select, so that a notice from setting up the block is not counted as the
    // key's.
    ConnectionRecorder sel(x.f.calendar().GetConnection(), {XTP_NC_CALENDAR_SELECTION_CHANGED});
    x.Key(k.key.vk, k.key.bShift, k.key.bCtrl);
    ExpectTime(x.view->m_dtSelectionBegin, k.after.b, "begin");
    ExpectTime(x.view->m_dtSelectionEnd, k.after.e, "end");
    EXPECT_EQ(x.view->m_bSelectionAllDay, k.after.bAllDay);
    EXPECT_EQ(x.view->m_nSelectionGroupIndex, k.after.nGroup);
    EXPECT_EQ(x.view->GetViewDayDate(0), k.dtFirstDay);
    EXPECT_EQ(x.view->GetViewDayCount(), 3);
    EXPECT_EQ(sel.Count(XTP_NC_CALENDAR_SELECTION_CHANGED), k.nNotes) << "one notice per key";
  }
}

TEST(DayViewKeys, CtrlEndAndHomeMoveTheColumnsToTheirLimits) {
  // Three days with three resources each make nine columns, 1800 pixels at 200 each, in a window
  // 600 wide.
  KeysFixture x({3, FALSE, TRUE, 200});
  SCROLLINFO si = {sizeof(si), SIF_ALL, 0, 0, 0, 0, 0};
  ASSERT_TRUE(x.view->GetScrollBarInfoH(&si)) << "nine columns of 200 pixels do not fit";
  x.Select(March(16, 8), March(16, 8, 30), FALSE, 0);
  x.Key(VK_END, false, true);
  // The last position a Win32 scroll bar can reach is nMax - nPage + 1. With nMax 1800 and a page
  // of 550, say, that is 1251.
  const int nLimit = si.nMax - static_cast<int>(si.nPage) + 1;
  EXPECT_EQ(x.view->GetHorzScrollPos(), nLimit);
  EXPECT_EQ(::GetScrollPos(x.hWnd, SB_HORZ), nLimit);
  x.Key(VK_LEFT, false, true);
  EXPECT_EQ(x.view->GetHorzScrollPos(), nLimit - 200) << "one column back";
  x.Key(VK_HOME, false, true);
  EXPECT_EQ(x.view->GetHorzScrollPos(), 0);
}

// The subject editor opens over its box: a box in a column scrolled out
// of sight is scrolled in first.
TEST(DayViewKeys, EditingASubjectScrollsItsColumnIntoSight) {
  CalendarFixture f(CSize(600, 400));
  CXTPCalendarControl& c = f.calendar();
  CXTPCalendarDayView* pView = c.GetDayView();
  c.SwitchActiveView(xtpCalendarDayView);
  ASSERT_EQ(c.GetActiveView(), static_cast<CXTPCalendarView*>(pView));
  auto* pResources = new CXTPCalendarResources();
  for (int i = 0; i < 3; ++i) {
    auto* pResource = new CXTPCalendarResource(&c);
    pResource->SetDataProvider(c.GetDataProvider(), FALSE);
    pResources->Add(pResource);
  }
  pView->SetResources(pResources);
  pResources->InternalRelease();
  pView->SetMinColumnWidth(200);
  pView->EnableScrollH(TRUE);
  pView->ShowDays(March(16), March(18));
  StoreEvent(c.GetDataProvider(), March(16, 9), March(16, 10), L"first column");
  c.Populate();
  c.AdjustLayout();
  // Scrolled to the end of the columns, as a paint lays it out.
  SCROLLINFO si = {sizeof(si), SIF_ALL, 0, 0, 0, 0, 0};
  ASSERT_TRUE(pView->GetScrollBarInfoH(&si));
  pView->ScrollH(si.nMax, si.nMax);
  // Box rectangles come from the layout, so it runs again before the box is compared with the days
  // area.
  c.AdjustLayout();
  ASSERT_GT(pView->GetHorzScrollPos(), 0);
  CXTPCalendarDayViewGroup* pGroup = pView->GetViewDay(0)->GetViewGroup(0);
  ASSERT_EQ(pGroup->GetViewEventsCount(), 1);
  CXTPCalendarDayViewEvent* pBox = pGroup->GetViewEvent(0);
  ASSERT_LT(pBox->GetEventRect().right, pView->GetDaysAreaRect().left) << "out of sight";
  pView->SelectEvent(pBox->GetEvent());
  ASSERT_NE(pView->StartEditSubject(pBox), nullptr);
  EXPECT_EQ(pView->GetHorzScrollPos(), 0) << "back to the first column";
  CWnd* pEditor = pView->GetSubjectEditor();
  ASSERT_NE(pEditor, nullptr);
  CRect rcClient, rcEditor;
  ::GetClientRect(c.GetSafeHwnd(), &rcClient);
  // GetWindowRect answers in screen coordinates; mapping both corners from the desktop to the
  // calendar makes them comparable with its client area.
  pEditor->GetWindowRect(&rcEditor);
  ::MapWindowPoints(nullptr, c.GetSafeHwnd(), reinterpret_cast<POINT*>(&rcEditor), 2);
  EXPECT_GE(rcEditor.left, rcClient.left);
  EXPECT_LE(rcEditor.right, rcClient.right);
  pView->EndEditSubject(2, FALSE);
}

// A page is the number of visible rows, and the block moves by as many cells as the rows do. With
// 10 visible rows the end goes from 01:30 to 06:30 and the top row from 0 to 10. The exact top row
// needs two pages to fit in the day's 48 rows, or the end of the day would stop the scroll sooner.
TEST(DayViewKeys, PageDownScrollsARowPageAndSelectsTheCellAPageLater) {
  KeysFixture x;
  const int nVisible = x.view->GetVisibleRowCount();
  ASSERT_GT(nVisible, 2);
  x.view->SetTopRow(0);
  x.Select(March(16, 1), March(16, 1, 30), FALSE, 0);  // row 2
  x.Key(VK_NEXT);
  EXPECT_EQ(x.view->m_dtSelectionEnd, March(16, 1, 30) + COleDateTimeSpan(0, 0, 30 * nVisible, 0));
  EXPECT_EQ(x.view->GetTopRow(), nVisible);
  x.Key(VK_PRIOR);
  EXPECT_EQ(x.view->GetTopRow(), 0);
  EXPECT_EQ(x.view->m_dtSelectionEnd, March(16, 1, 30)) << "back to row 2's end";
}

TEST(DayViewKeys, AMoveBelowTheVisibleRowsScrollsThemUnlessForbidden) {
  for (BOOL bVScroll : {TRUE, FALSE}) {
    SCOPED_TRACE(bVScroll ? "scrolling" : "vertical scrolling forbidden");
    KeysFixture x;
    x.view->SetTopRow(0);
    const int nLast = x.view->GetVisibleRowCount() - 1;
    // The begin of the last visible row: with 15 rows from the top, nLast is 14 and the block
    // starts at 07:00. One more Down leaves the visible rows.
    const COleDateTime b = March(16) + COleDateTimeSpan(0, 0, 30 * nLast, 0);
    x.Select(b, b + COleDateTimeSpan(0, 0, 30, 0), FALSE, 0);
    // Set after the top row and the block are in place, so it affects the key alone.
    x.view->EnableScrollV(bVScroll);
    x.Key(VK_DOWN);
    EXPECT_EQ(x.view->GetTopRow(), bVScroll ? 1 : 0);
    EXPECT_EQ(x.view->m_dtSelectionBegin, bVScroll ? b + COleDateTimeSpan(0, 0, 30, 0) : b)
        << "the last visible row is the floor while the rows may not scroll";
  }
}

// SelectDay uses the date of dt and not its time: 15:00 on the 17th leads to a block at midnight.
TEST(DayViewKeys, SelectDayOnlyTakesACellOnTheEdgeDayOrWhenForced) {
  struct Case {
    const char* name;
    // Puts the old block on another day than dt. A block on the same day is treated differently:
    // it shrinks to its begin, as the last part shows with 08:00.
    int nFromDay;
    COleDateTime dt;
    BOOL bLastCell, bForce;
    COleDateTime b1, e1;
  } cases[] = {
      {"an inner day leaves an empty block", 18, March(17, 15), FALSE, FALSE, March(17), March(17)},
      {"forced, its first cell", 18, March(17, 15), FALSE, TRUE, March(17), March(17, 0, 30)},
      {"the first shown day, its first cell", 18, March(16, 15), FALSE, FALSE, March(16),
       March(16, 0, 30)},
      {"the last shown day, its last cell", 16, March(18, 15), TRUE, FALSE, March(18, 23, 30),
       March(19)},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    KeysFixture x;
    x.Select(March(k.nFromDay, 8), March(k.nFromDay, 8, 30), FALSE, 0);
    x.view->SelectDay(k.dt, k.bLastCell, k.bForce);
    ExpectTime(x.view->m_dtSelectionBegin, k.b1, "begin");
    ExpectTime(x.view->m_dtSelectionEnd, k.e1, "end");
  }
  KeysFixture x;
  x.Select(March(17, 8), March(17, 8, 30), FALSE, 0);
  x.view->SelectDay(March(17, 20), FALSE, FALSE);
  EXPECT_EQ(x.view->m_dtSelectionBegin, March(17, 8)) << "the day of the block: it collapses";
  EXPECT_EQ(x.view->m_dtSelectionEnd, March(17, 8));
}

TEST(DayViewKeys, EnsureVisibleScrollsTheAllDayRowsToTheSixthBar) {
  KeysFixture x;
  for (LPCWSTR pcsz : {L"a", L"b", L"c", L"d", L"e", L"f"})
    StoreEvent(x.f.calendar().GetDataProvider(), March(16), March(17), pcsz, TRUE);
  x.f.calendar().Populate();
  x.f.calendar().AdjustLayout();
  CXTPCalendarViewGroup* pGroup = x.view->GetViewDay(0)->GetViewGroup_(0);
  ASSERT_EQ(pGroup->GetViewEventsCount(), 6);
  // The order of the view events is not taken to be that of their rows; the bar with the greatest
  // top is the sixth.
  CXTPCalendarViewEvent* pSixth = pGroup->GetViewEvent_(0);
  for (int i = 1; i < 6; ++i)
    if (pGroup->GetViewEvent_(i)->GetEventRect().top > pSixth->GetEventRect().top)
      pSixth = pGroup->GetViewEvent_(i);
  // Set by hand after the layout, which works out its own values. With rows 0 and 1 showing, the
  // sixth bar is in row 5, so the top must become 5 - 2 + 1 = 4 for it to be the lower of the two.
  x.view->m_LayoutX.m_nVisibleAllDayCount = 2;
  x.view->m_LayoutX.m_nTopAllDayRow = 0;
  EXPECT_TRUE(x.view->EnsureVisible(pSixth));
  EXPECT_EQ(x.view->GetTopAllDayRow(), 4);
  EXPECT_FALSE(x.view->EnsureVisible(nullptr));
}

TEST(DayViewKeys, EnsureVisibleBringsATimedEventBelowTheRowsIntoView) {
  KeysFixture x;
  StoreEvent(x.f.calendar().GetDataProvider(), March(16, 20), March(16, 21), L"late");
  x.f.calendar().Populate();
  x.view->SetTopRow(0);
  x.f.calendar().AdjustLayout();
  CXTPCalendarViewEvent* pLate = x.view->GetViewDay(0)->GetViewGroup_(0)->GetViewEvent_(0);
  ASSERT_NE(pLate, nullptr);
  // Scrolls no further than needed: with 15 visible rows the top becomes 41 - 15 + 1 = 27, and
  // rows 27 to 41 show.
  EXPECT_TRUE(x.view->EnsureVisible(pLate));
  // Rows 40 and 41: the last row of the event is the last visible one.
  EXPECT_EQ(x.view->GetTopRow(), 41 - x.view->GetVisibleRowCount() + 1);
}

TEST(DayViewKeys, TheWorkDayBeginIsSelectedAndItsRowComesToTheTop) {
  KeysFixture x;
  x.view->ScrollToWorkDayBegin();
  COleDateTime b, e;
  ASSERT_TRUE(x.view->GetSelection(&b, &e));
  const COleDateTime dtStart = x.f.calendar().GetCalendarOptions()->dtWorkDayStartTime;
  // The option supplies the time of day, which is joined to the first shown day; the block is one
  // cell long.
  EXPECT_EQ(b, CXTPCalendarUtils::MakeDateTime(March(16), dtStart));
  EXPECT_EQ(e, b + COleDateTimeSpan(0, 0, 30, 0));
  EXPECT_EQ(x.view->GetTopRow(), x.view->GetRowOfTime(dtStart));
}

}  // namespace

namespace {

// The window activates its day view on creation and scrolls it to the
// work-day begin before its first layout has counted any rows.
TEST(DayViewKeys, ANewCalendarShowsTheWorkDayBeginAtTheTop) {
  CalendarFixture f{CSize(600, 400)};
  CXTPCalendarDayView* pView = f.calendar().GetDayView();
  ASSERT_EQ(f.calendar().GetActiveView(), pView);
  f.calendar().AdjustLayout();
  const COleDateTime dtStart = f.calendar().GetCalendarOptions()->dtWorkDayStartTime;
  // A work day beginning at midnight would be in row 0, and the check below would then pass
  // without any scrolling.
  ASSERT_GT(pView->GetRowOfTime(dtStart), 0);
  EXPECT_EQ(pView->GetTopRow(), pView->GetRowOfTime(dtStart));
}

}  // namespace
