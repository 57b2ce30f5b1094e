/*
 * Checks the week view as a whole: the seven-day grid, selection by keys and mouse, scrolling by
 * weeks, the first day of the week, header captions, hit tests and the hand-over to a theme. Keys
 * and clicks are sent as messages to the control's window, and the tests read the outcome through
 * Begin, LastSelected and GetBeginDate. Sinks and recording themes capture what the view reports
 * or delegates. New events and options reach the days through Populate, and the rectangles through
 * the layout that follows it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "xtp/calendar/model/XTPCalendarOptions.h"
#include "xtp/calendar/views/XTPCalendarItemTextRequest.h"
#include "xtp/calendar/views/XTPCalendarWeekView.h"
#include "xtp/calendar/views/tests/CalendarViewsTesting.h"
#include "zel/testing/MessagePump.h"

using namespace calendar_testing;

namespace {

COleDateTime Day(int nMonth, int nDay) { return COleDateTime(2026, nMonth, nDay, 0, 0, 0); }

// A sent WM_KEYDOWN carries no Shift state, so the state is written into this thread's keyboard
// table, where GetKeyState reads it. The high bit, 0x80, means down. Ctrl and Alt are cleared
// either way, so that keys held on the real keyboard do not alter a test.
void SetShift(bool bShift) {
  BYTE keys[256] = {};
  ::GetKeyboardState(keys);
  keys[VK_SHIFT] = bShift ? 0x80 : 0;
  keys[VK_CONTROL] = keys[VK_MENU] = 0;
  ::SetKeyboardState(keys);
}

// The window's week view, active, on a Monday start, laid out on the
// window's DC ("now" is Wednesday 18 March 2026).
class WeekView : public ::testing::Test {
 protected:
  void SetUp() override {
    options()->nFirstDayOfTheWeek = 2;
    c().SetActiveView(view());
    view()->Populate();
    Layout(700, 500);
  }
  // The keyboard table belongs to the thread and outlives the fixture; without this a test that
  // ends with Shift down would pass it on to the next.
  void TearDown() override { SetShift(false); }
  CountingCalendar& c() { return f.calendar(); }
  CXTPCalendarOptions* options() { return c().GetCalendarOptions(); }
  CXTPCalendarWeekView* view() { return c().GetWeekView(); }
  void Layout(int cx, int cy) {
    CClientDC dc(&c());
    view()->AdjustLayout(&dc, CRect(0, 0, cx, cy), TRUE);
  }
  // The null status marks a date that GetSelection has not written: it would not compare equal to
  // a day a test expects.
  COleDateTime Begin() {
    COleDateTime dt;
    dt.SetStatus(COleDateTime::null);
    view()->GetSelection(&dt);
    return dt;
  }
  // The selection ends at the midnight after its last day, hence the day taken off: a block from
  // the 17th to the 19th ends on the 20th at 00:00 and gives the 19th.
  COleDateTime LastSelected() {
    COleDateTime dt;
    dt.SetStatus(COleDateTime::null);
    view()->GetSelection(nullptr, &dt);
    return dt - COleDateTimeSpan(1.0);
  }
  void Key(WPARAM vk) { ::SendMessageW(c().GetSafeHwnd(), WM_KEYDOWN, vk, 1); }
  LocaleScope m_locale{1033};
  CalendarFixture f{CSize(700, 500)};
};

TEST_F(WeekView, ANewViewShowsTodaysWeekFromTheFirstDay) {
  EXPECT_EQ(view()->GetViewType(), 2);
  ASSERT_EQ(view()->GetViewDayCount(), 7);
  EXPECT_EQ(view()->GetBeginDate(), Day(3, 16));
  for (int i = 0; i < 7; ++i) EXPECT_EQ(view()->GetViewDay(i)->GetDayDate(), Day(3, 16 + i));
  SCROLLINFO si = {sizeof(si), SIF_ALL, -3, 0, 0, 0, 0};
  ASSERT_TRUE(view()->GetScrollBarInfoV(&si));
  // Positions count weeks, with the starting week in the middle of 0 to 360, so 181 is the week
  // after it and 179 the week before.
  EXPECT_EQ(si.nPos, 180);
  EXPECT_EQ(si.nMax, 360);
  EXPECT_EQ(si.nPage, 1u);
  EXPECT_EQ(si.nMin, -3);  // left as the caller set it
}

TEST_F(WeekView, RightColumnHoldsTheLastDaysWithTheWeekendSharingACell) {
  // The right column holds days 3 to 6 whatever the first day is. Starting on Wednesday, 4, it has
  // Saturday, Sunday, Monday and Tuesday, so the pair in the shared cell is then Monday and
  // Tuesday.
  struct Case {
    int nFirstDay;
    int arRightColumn[4];  // days of the week, top to bottom
  } cases[] = {{2, {5, 6, 7, 1}}, {1, {4, 5, 6, 7}}, {4, {7, 1, 2, 3}}};
  for (const Case& k : cases) {
    options()->nFirstDayOfTheWeek = k.nFirstDay;
    view()->Populate();
    Layout(700, 500);
    EXPECT_EQ(view()->GetBeginDate().GetDayOfWeek(), k.nFirstDay);
    // Columns 351 wide, cells 167 high, both from one pixel outside.
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(view()->GetViewDay(i)->GetDayRect(), CRect(-1, -1 + 167 * i, 350, 166 + 167 * i))
          << k.nFirstDay << " " << i;
    for (int i = 0; i < 4; ++i) {
      CXTPCalendarWeekViewDay* pDay = view()->GetViewDay(3 + i);
      EXPECT_EQ(pDay->GetDayDate().GetDayOfWeek(), k.arRightColumn[i]) << k.nFirstDay << " " << i;
      EXPECT_EQ(pDay->GetDayRect().left, 350);
      EXPECT_EQ(pDay->GetDayRect().right, 701);
    }
    const CRect rcSixth = view()->GetViewDay(5)->GetDayRect();
    const CRect rcLast = view()->GetViewDay(6)->GetDayRect();
    // The shared cell spans 333 to 500, which is 167 pixels: the upper day gets 83 and the lower
    // one 84.
    EXPECT_EQ(rcSixth, CRect(350, 333, 701, 416)) << k.nFirstDay;
    EXPECT_EQ(rcLast, CRect(350, 416, 701, 500)) << k.nFirstDay;
  }
}

TEST_F(WeekView, DayRectanglesHoldTheHeaderAboveTheGroup) {
  CXTPCalendarWeekViewDay* pDay = view()->GetViewDay(4);
  const CRect rc = pDay->GetDayRect();
  const int h = view()->GetDayHeaderHeight();
  EXPECT_GT(h, 7);
  EXPECT_EQ(pDay->m_rcHeader, CRect(rc.left + 1, rc.top + 1, rc.right - 1, rc.top + h));
  EXPECT_EQ(pDay->GetViewGroup(0)->GetRect(),
            CRect(rc.left + 1, rc.top + h, rc.right - 1, rc.bottom - 1));
  EXPECT_GT(view()->GetRowHeight(), 6);
}

TEST_F(WeekView, KeysMoveAcrossColumnsAndIntoTheNeighbouringWeeks) {
  // Left and right keep the row and change the column, going on into the next or previous week at
  // the edge. The rows are Monday and Thursday, Tuesday and Friday, Wednesday and the weekend. So
  // right from Friday the 20th gives Tuesday the 24th, and left from Wednesday the 18th gives
  // Saturday the 14th, the upper day of the shared cell.
  struct Case {
    COleDateTime dtFrom;
    WPARAM vk;
    COleDateTime dtTo;
    COleDateTime dtBegin;
  } cases[] = {
      {Day(3, 19), VK_RIGHT, Day(3, 23), Day(3, 23)},  // Thursday to next Monday
      {Day(3, 22), VK_RIGHT, Day(3, 25), Day(3, 23)},  // Sunday to next Wednesday
      {Day(3, 16), VK_RIGHT, Day(3, 19), Day(3, 16)},
      {Day(3, 20), VK_RIGHT, Day(3, 24), Day(3, 23)},  // Friday past the weekend cell
      {Day(3, 16), VK_LEFT, Day(3, 12), Day(3, 9)},    // Monday to previous Thursday
      {Day(3, 18), VK_LEFT, Day(3, 14), Day(3, 9)},    // Wednesday to previous Saturday
      {Day(3, 19), VK_LEFT, Day(3, 16), Day(3, 16)},
      {Day(3, 17), VK_UP, Day(3, 16), Day(3, 16)},
      {Day(3, 16), VK_UP, Day(3, 15), Day(3, 9)},
      {Day(3, 21), VK_DOWN, Day(3, 22), Day(3, 16)},
      {Day(3, 22), VK_NEXT, Day(3, 29), Day(3, 23)},  // the last day: one week on
      {Day(3, 16), VK_PRIOR, Day(3, 9), Day(3, 9)},
  };
  for (const Case& k : cases) {
    // Each case starts again from the week of the 16th, because the one before may have scrolled
    // away. The scroll position is read after this, as the base for the week difference below.
    view()->ShowDay(Day(3, 16), FALSE);
    view()->SelectDay(k.dtFrom, 0);
    const int nPos = view()->GetScrollPos();
    Key(k.vk);
    EXPECT_EQ(Begin(), k.dtTo) << k.dtFrom.GetDay() << " " << k.vk;
    EXPECT_EQ(LastSelected(), k.dtTo) << k.dtFrom.GetDay() << " " << k.vk;
    EXPECT_EQ(view()->GetBeginDate(), k.dtBegin) << k.dtFrom.GetDay() << " " << k.vk;
    const int nWeeks = static_cast<int>((k.dtBegin - Day(3, 16)).GetTotalDays()) / 7;
    EXPECT_EQ(view()->GetScrollPos(), nPos + nWeeks);
  }
}

TEST_F(WeekView, ShiftExtendsTheBlockInsideTheWeekOnly) {
  view()->SelectDay(Day(3, 17), 0);
  SetShift(true);
  Key(VK_DOWN);
  Key(VK_DOWN);
  EXPECT_EQ(Begin(), Day(3, 17));
  EXPECT_EQ(LastSelected(), Day(3, 19));
  // Leaving the week selects the single target day.
  view()->SelectDay(Day(3, 22), 0);
  // Shift is still down from above, so this press would extend the block if the 23rd lay in the
  // same week.
  Key(VK_DOWN);
  EXPECT_EQ(Begin(), Day(3, 23));
  EXPECT_EQ(LastSelected(), Day(3, 23));
}

// The week view moves by no Home and End: an extended block stays.
TEST_F(WeekView, HomeAndEndLeaveTheBlock) {
  view()->SelectDay(Day(3, 17), 0);
  SetShift(true);
  Key(VK_DOWN);
  SetShift(false);
  for (WPARAM vk : {VK_HOME, VK_END}) {
    Key(vk);
    EXPECT_EQ(Begin(), Day(3, 17)) << vk;
    EXPECT_EQ(LastSelected(), Day(3, 18)) << vk;
    EXPECT_EQ(view()->GetBeginDate(), Day(3, 16)) << vk;
  }
}

TEST_F(WeekView, RightToLeftLayoutSwapsLeftAndRight) {
  HWND hWnd = c().GetSafeHwnd();
  ::SetWindowLongW(hWnd, GWL_EXSTYLE, ::GetWindowLongW(hWnd, GWL_EXSTYLE) | WS_EX_LAYOUTRTL);
  view()->SelectDay(Day(3, 19), 0);
  // Mirrored, the left key acts as the right key does otherwise: from Thursday the 19th on to
  // Monday the 23rd, not back to the 16th.
  Key(VK_LEFT);
  EXPECT_EQ(Begin(), Day(3, 23));
}

TEST_F(WeekView, WithoutVerticalScrollingTheWeekStaysButShowDayMoves) {
  view()->EnableScrollV(FALSE);
  SCROLLINFO si = {sizeof(si), SIF_ALL, 0, 0, 0, 0, 0};
  EXPECT_FALSE(view()->GetScrollBarInfoV(&si));
  view()->ScrollV(181, 181);
  EXPECT_EQ(view()->GetBeginDate(), Day(3, 16));
  EXPECT_EQ(view()->GetScrollPos(), 180);
  view()->SelectDay(Day(3, 22), 0);
  // Right from Sunday would need the next week, so with scrolling off neither the selection nor
  // the week moves.
  Key(VK_RIGHT);
  EXPECT_EQ(Begin(), Day(3, 22));
  EXPECT_EQ(view()->GetBeginDate(), Day(3, 16));
  Key(VK_UP);  // inside the week keys still work
  EXPECT_EQ(Begin(), Day(3, 21));
  // TRUE also selects the day, unlike the FALSE used elsewhere. 2 April is a Thursday, so its week
  // begins on Monday 30 March.
  view()->ShowDay(Day(4, 2), TRUE);
  EXPECT_EQ(view()->GetBeginDate(), Day(3, 30));
  EXPECT_EQ(Begin(), Day(4, 2));
}

TEST_F(WeekView, ScrollingUsesTheUnclampedPositionAndCarriesTheSelection) {
  view()->SelectDay(Day(3, 18), 0);
  ConnectionRecorder log(c().GetConnection(),
                         {XTP_NC_CALENDARVIEWWASCHANGED, XTP_NC_CALENDAR_SELECTION_CHANGED});
  // The second argument is the one that takes effect, even beyond the maximum of 360: 400 - 180 =
  // 220 weeks, or 1540 days, on. The selection moves by the same amount and so keeps its weekday.
  view()->ScrollV(360, 400);
  EXPECT_EQ(view()->GetScrollPos(), 400);
  EXPECT_EQ(view()->GetBeginDate(), Day(3, 16) + COleDateTimeSpan(220 * 7.0));
  EXPECT_EQ(Begin(), Day(3, 18) + COleDateTimeSpan(220 * 7.0));
  EXPECT_EQ(log.Count(XTP_NC_CALENDARVIEWWASCHANGED), 1);
  EXPECT_EQ(log.Count(XTP_NC_CALENDAR_SELECTION_CHANGED), 1);
  log.Clear();
  view()->ScrollV(360, 400);  // the same position: nothing
  EXPECT_TRUE(log.Codes().empty());
  view()->ScrollV(0, 179);
  EXPECT_EQ(view()->GetBeginDate(), Day(3, 9));
}

TEST_F(WeekView, ChangedFirstDayMovesTheBeginDateAtTheNextPopulation) {
  options()->nFirstDayOfTheWeek = 1;
  view()->ShowDay(Day(3, 18), FALSE);
  EXPECT_EQ(view()->GetBeginDate(), Day(3, 15));  // Sunday 15th
  options()->nFirstDayOfTheWeek = 2;
  // Setting the option alone leaves the begin date as it is. Populate then moves it by the
  // difference of the first-day numbers: from 1 to 2 one day on, from 2 to 1 one day back.
  // ShiftDateToWeekBegin, in contrast, goes back to the start of the week.
  EXPECT_EQ(view()->GetBeginDate(), Day(3, 15));
  view()->Populate();
  EXPECT_EQ(view()->GetBeginDate(), Day(3, 16));  // Monday 16th
  EXPECT_EQ(view()->GetViewDay(0)->GetDayDate(), Day(3, 16));
  options()->nFirstDayOfTheWeek = 1;
  view()->Populate();
  EXPECT_EQ(view()->GetBeginDate(), Day(3, 15));
  // Out of range values are clamped to Sunday and Saturday.
  options()->nFirstDayOfTheWeek = 0;
  view()->Populate();
  EXPECT_EQ(view()->GetFirstDayOfWeek(), 1);
  options()->nFirstDayOfTheWeek = 12;
  view()->Populate();
  EXPECT_EQ(view()->GetFirstDayOfWeek(), 7);
  // Six days on from Sunday 15th, the Saturday that starts the new week.
  EXPECT_EQ(view()->GetBeginDate(), Day(3, 21));
}

TEST_F(WeekView, ShiftDateToWeekBeginKeepsTimeAndStatus) {
  const COleDateTime dt(2026, 3, 19, 10, 30, 0);
  EXPECT_EQ(view()->ShiftDateToWeekBegin(dt), COleDateTime(2026, 3, 16, 10, 30, 0));
  EXPECT_EQ(view()->ShiftDateToWeekBegin(Day(3, 16)), Day(3, 16));
  // The time is dropped here, while ShiftDateToWeekBegin keeps it: from Sunday 3 May, 18:00, the
  // date goes back six days to Monday 27 April, 00:00.
  view()->SetBeginDate(COleDateTime(2026, 5, 3, 18, 0, 0));  // a Sunday evening
  EXPECT_EQ(view()->GetBeginDate(), Day(4, 27));
}

TEST_F(WeekView, HeaderCaptionAddsTheDayNameToDayAndMonthPictures) {
  CXTPCalendarWeekViewDay* pDay = view()->GetViewDay(2);  // Wednesday 18 March
  // The weekday name is added where the picture holds the day and the full month name, MMMM; d
  // alone and the short MMM are left as they are. No layout is needed between setting a picture
  // and reading the caption.
  struct Case {
    LPCWSTR pcszPicture;
    LPCWSTR pcszCaption;
  } cases[] = {
      {L"d MMMM", L"Wednesday 18 March"},
      {L"MMMM d", L"Wednesday March 18"},
      {L"d", L"18"},
      {L"MMM d", L"Mar 18"},
  };
  for (const Case& k : cases) {
    view()->SetDayHeaderFormat(k.pcszPicture);
    EXPECT_STREQ(pDay->GetCaption().GetString(), k.pcszCaption) << k.pcszPicture;
  }
}

// Replaces the week view's day header texts with the day of the month.
class HeaderTexts : public CXTPNotifySinkBase {
 public:
  explicit HeaderTexts(CXTPNotifyConnection* pConnection) {
    Advise(pConnection, XTP_NC_CALENDAR_GETITEMTEXT);
  }
  ~HeaderTexts() override { UnadviseAll(); }
  // The request arrives as a pointer in wParam, and writing through pstrText hands the text back.
  // The item number is recorded whatever is asked, so a test can also show that nothing was asked.
  void OnNotify(DWORD, WPARAM wParam, LPARAM, DWORD) override {
    auto* pRequest = reinterpret_cast<XTP_CALENDAR_ITEMTEXT_REQUEST*>(wParam);
    m_items.push_back(pRequest->nItem);
    if (pRequest->nItem == xtpCalendarItemText_WeekViewDayHeader && pRequest->pViewDay)
      pRequest->pstrText->Format(L"day %d", pRequest->pViewDay->GetDayDate().GetDay());
  }
  std::vector<int> m_items;
};

TEST_F(WeekView, HeaderTextGoesToTheProgramOnlyWhenItAsks) {
  HeaderTexts texts(c().GetConnection());
  view()->SetDayHeaderFormat(L"d");
  CXTPCalendarWeekViewDay* pDay = view()->GetViewDay(5);
  EXPECT_STREQ(pDay->GetCaption().GetString(), L"21");
  EXPECT_TRUE(texts.m_items.empty());
  c().GetPaintManager()->m_dwAskItemTextFlags = xtpCalendarItemText_WeekViewDayHeader;
  EXPECT_STREQ(pDay->GetCaption().GetString(), L"day 21");
  c().GetPaintManager()->m_dwAskItemTextFlags = 0;
}

TEST_F(WeekView, ChosenHeaderPictureFollowsTheColumnWidth) {
  Layout(1400, 500);
  const CString strWide = view()->GetDayHeaderFormat();
  Layout(120, 500);
  const CString strNarrow = view()->GetDayHeaderFormat();
  // The wide column, about 700 pixels, gets picture 0; the narrow one, about 60, has to make do
  // with a different one.
  EXPECT_STREQ(strWide.GetString(), view()->GetHeaderFormat(0).GetString());
  EXPECT_STRNE(strWide.GetString(), strNarrow.GetString());
}

TEST_F(WeekView, EveryLayoutChoosesThePictureAgainAfterAChangeOfLocaleOrPicture) {
  Layout(1400, 500);
  const CString strEnglish = view()->GetDayHeaderFormat();
  // A picture set by hand lasts until the next layout, which picks one anew from the width and
  // locale.
  view()->SetDayHeaderFormat(L"d");
  Layout(1400, 500);
  EXPECT_STREQ(view()->GetDayHeaderFormat().GetString(), strEnglish.GetString());
  {
    // The scope ends with the block, so the last layout runs in US English again and must find the
    // first picture.
    LocaleScope german(1031);
    Layout(1400, 500);
    EXPECT_STREQ(view()->GetDayHeaderFormat().GetString(), view()->GetHeaderFormat(0).GetString());
    EXPECT_STRNE(view()->GetDayHeaderFormat().GetString(), strEnglish.GetString());
  }
  Layout(1400, 500);
  EXPECT_STREQ(view()->GetDayHeaderFormat().GetString(), strEnglish.GetString());
}

TEST_F(WeekView, HitsOnAHeaderAndAnEmptyGroupNameTheDay) {
  CXTPCalendarWeekViewDay* pDay = view()->GetViewDay(3);
  XTP_CALENDAR_HITTESTINFO hit;
  ASSERT_TRUE(view()->HitTest(pDay->m_rcHeader.CenterPoint(), &hit));
  EXPECT_EQ(hit.uHitCode, static_cast<UINT>(xtpCalendarHitTestDayHeader));
  EXPECT_EQ(hit.dt, Day(3, 19));
  EXPECT_EQ(hit.pViewDay, pDay);
  XTP_CALENDAR_HITTESTINFO area;
  const CPoint ptArea(pDay->GetDayRect().CenterPoint().x, pDay->GetDayRect().bottom - 4);
  ASSERT_TRUE(view()->HitTest(ptArea, &area));
  EXPECT_EQ(area.uHitCode, static_cast<UINT>(xtpCalendarHitTestGroupArea));
  EXPECT_EQ(area.dt, Day(3, 19));
  EXPECT_EQ(area.pViewGroup, pDay->GetViewGroup(0));
  EXPECT_EQ(area.nDay, 3);
  XTP_CALENDAR_HITTESTINFO filled;
  pDay->FillHitTestInfo(&filled);
  EXPECT_EQ(filled.uHitCode, 0xFF0u);
}

TEST_F(WeekView, APressOnADaySelectsIt) {
  // The clicks arrive in window coordinates, so the control does its own layout here instead of
  // the test passing in a rectangle.
  c().AdjustLayout();
  for (int nDay : {1, 4, 6}) {
    const CRect rc = view()->GetViewDay(nDay)->GetDayRect();
    const CPoint pt(rc.CenterPoint().x, rc.bottom - 5);
    ::SendMessageW(c().GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    ::SendMessageW(c().GetSafeHwnd(), WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
    EXPECT_EQ(Begin(), view()->GetViewDayDate(nDay)) << nDay;
    EXPECT_EQ(LastSelected(), view()->GetViewDayDate(nDay)) << nDay;
    EXPECT_TRUE(view()->GetViewDay(nDay)->IsSelected());
  }
}

// Answers the expand-day action as handled.
class ExpandHandler : public CXTPNotifySinkBase {
 public:
  explicit ExpandHandler(CXTPNotifyConnection* pConnection) {
    Advise(pConnection, XTP_NC_CALENDAR_USERACTION);
  }
  ~ExpandHandler() override { UnadviseAll(); }
  // Through lParam the sink answers in an int, where 1 says that the program has dealt with the
  // action. The kind is recorded whether or not it answers.
  void OnNotify(DWORD, WPARAM wParam, LPARAM lParam, DWORD) override {
    auto* pParams = reinterpret_cast<XTP_CALENDAR_USERACTION_PARAMS*>(wParam);
    m_kinds.push_back(pParams->m_nButtonKind);
    if (m_bHandle) *reinterpret_cast<int*>(lParam) = 1;
  }
  BOOL m_bHandle = TRUE;
  std::vector<int> m_kinds;
};

TEST_F(WeekView, ExpandSignOfAFullDaySwitchesToThatDayUnlessTheProgramTakesIt) {
  for (int i = 0; i < 12; ++i)
    StoreEvent(c().GetDataProvider(), COleDateTime(2026, 3, 20, 8 + i, 0, 0),
               COleDateTime(2026, 3, 20, 8 + i, 30, 0));
  view()->Populate();
  Layout(700, 500);
  CXTPCalendarWeekViewDay* pDay = view()->GetViewDay(4);
  EXPECT_TRUE(pDay->UpdateExpandButton());
  EXPECT_FALSE(view()->GetViewDay(3)->UpdateExpandButton());
  ASSERT_TRUE(pDay->IsExpandButtonVisible());
  const CPoint pt = pDay->GetExpandButtonRect().CenterPoint();
  HWND hWnd = c().GetSafeHwnd();
  ExpandHandler handler(c().GetConnection());
  ::SendMessageW(hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
  ::SendMessageW(hWnd, WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
  // The switch can come after the click has returned, so messages are pumped here too: a switch
  // that should not happen gets time to show up.
  zel::testing::PumpFor(50);
  EXPECT_EQ(c().GetActiveView(), view());
  ASSERT_EQ(handler.m_kinds.size(), 1u);
  EXPECT_EQ(handler.m_kinds[0], 2);
  handler.m_bHandle = FALSE;
  ::SendMessageW(hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
  ::SendMessageW(hWnd, WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
  ASSERT_TRUE(zel::testing::PumpUntil([&] { return c().GetActiveView() != view(); }, 2000));
  EXPECT_EQ(c().GetActiveView(), static_cast<CXTPCalendarView*>(c().GetDayView()));
  EXPECT_EQ(c().GetDayView()->GetViewDayCount(), 1);
  EXPECT_EQ(c().GetDayView()->GetViewDayDate(0), Day(3, 20));
}

// A theme whose week parts record what the view hands them: the view's
// layout lays its days out in halves, the days their groups.
class RecordingWeekTheme : public CountingPainter {
 public:
  // This answer decides whether the view calls the week hooks below; the derived class turns it
  // off and keeps the counters.
  BOOL HasThemeWeekViewPart() override { return TRUE; }
  // Stacks the days as full-width strips of 40 pixels, so seven fill a height of 280.
  // AdjustLayout2 on a day leads back to AdjustWeekViewDayLayout, which passes the rectangle to
  // the group, and from there to AdjustWeekViewEventLayout for the boxes.
  void AdjustWeekViewLayout(CXTPCalendarWeekView* pView, CDC* pDC, const CRect& rc, BOOL) override {
    m_rcView = rc;
    for (int i = 0; i < pView->GetViewDayCount(); ++i) {
      CRect rcDay(rc.left, rc.top + 40 * i, rc.right, rc.top + 40 * (i + 1));
      pView->GetViewDay(i)->AdjustLayout2(pDC, rcDay);
    }
  }
  void DrawWeekView2(CDC*, CXTPCalendarWeekView*) override { ++m_nDraws; }
  void AdjustWeekViewDayLayout(CXTPCalendarWeekViewDay* pDay, CDC* pDC, const CRect& rc) override {
    ++m_nDayLayouts;
    pDay->GetViewGroup(0)->AdjustLayout2(pDC, rc);
  }
  void AdjustWeekViewEventLayout(CXTPCalendarWeekViewEvent* pViewEvent, CDC*, const CRect&,
                                 int nPlace, BOOL bMultiDay) override {
    m_events.push_back({pViewEvent->GetMultiDayFlags(), bMultiDay, nPlace});
  }
  BOOL HitTestWeekViewDayExpandButton(CXTPCalendarWeekViewDay*, CPoint) override {
    return m_bExpandHit;
  }
  int GetWeekViewDayExpandButtonHeight() override { return 9; }
  // Holds values taken from the box rather than a pointer to it, so a record stays readable
  // whatever happens to the box.
  struct EventCall {
    UINT uFlags;
    BOOL bMultiDay;
    int nPlace;
  };
  CRect m_rcView;
  int m_nDraws = 0;
  int m_nDayLayouts = 0;
  BOOL m_bExpandHit = FALSE;
  std::vector<EventCall> m_events;
};

TEST_F(WeekView, WithAThemeTheLayoutAndDrawingGoThroughItsWeekParts) {
  StoreEvent(c().GetDataProvider(), COleDateTime(2026, 3, 16, 9, 0, 0),
             COleDateTime(2026, 3, 16, 10, 0, 0), L"single");
  StoreEvent(c().GetDataProvider(), COleDateTime(2026, 3, 17, 9, 0, 0),
             COleDateTime(2026, 3, 18, 10, 0, 0), L"bar");
  auto* pTheme = new RecordingWeekTheme();
  c().SetTheme(pTheme);
  view()->Populate();
  CClientDC dc(&c());
  view()->AdjustLayout2(&dc, CRect(0, 0, 300, 280), TRUE);
  EXPECT_EQ(pTheme->m_rcView, CRect(0, 0, 300, 280));
  EXPECT_EQ(view()->GetViewRect(), CRect(0, 0, 300, 280));
  EXPECT_EQ(pTheme->m_nDayLayouts, 7);
  // Three calls for two events: the bar from the 17th to the 18th has one piece per day. They come
  // in day order, Monday's single row first.
  ASSERT_EQ(pTheme->m_events.size(), 3u);
  EXPECT_EQ(pTheme->m_events[0].uFlags, 1u);
  EXPECT_FALSE(pTheme->m_events[0].bMultiDay);
  EXPECT_TRUE(pTheme->m_events[1].bMultiDay);
  EXPECT_TRUE(pTheme->m_events[1].uFlags & xtpCalendarMultiDayFirst);
  EXPECT_TRUE(pTheme->m_events[2].uFlags & xtpCalendarMultiDayLast);
  view()->OnDraw(&dc);
  EXPECT_EQ(pTheme->m_nDraws, 1);

  // The theme's expand button sits below the events area, and only the
  // theme says whether a point hits it.
  CXTPCalendarWeekViewDay* pDay = view()->GetViewDay(0);
  EXPECT_EQ(pDay->GetDayRect(), CRect(0, 0, 300, 40));
  // The theme's button height comes off the strip along with the usual 2 pixels: 40 - 9 - 2 = 29.
  EXPECT_EQ(pDay->GetEventsRect().bottom, 40 - 9 - 2);
  // The recording theme places no sign, so the test sets its rectangle. The point (290, 35) lies
  // inside it, yet is no hit until the theme agrees.
  pDay->m_rcExpandSign = CRect(280, 30, 300, 40);
  XTP_CALENDAR_HITTESTINFO hit;
  ASSERT_TRUE(pDay->HitTestEx(CPoint(290, 35), &hit));
  EXPECT_NE(hit.uHitCode, static_cast<UINT>(xtpCalendarHitTestDayExpandButton));
  pTheme->m_bExpandHit = TRUE;
  ASSERT_TRUE(pDay->HitTestEx(CPoint(290, 35), &hit));
  EXPECT_EQ(hit.uHitCode, static_cast<UINT>(xtpCalendarHitTestDayExpandButton));
  EXPECT_EQ(hit.dt, COleDateTime(2026, 3, 16, 0, 0, 0));
  c().SetTheme(nullptr);
}

// A theme without a week part: the view keeps its classic layout and
// drawing rather than handing them to hooks that do nothing.
class ThemeWithoutWeekPart : public RecordingWeekTheme {
 public:
  BOOL HasThemeWeekViewPart() override { return FALSE; }
};

TEST_F(WeekView, AThemeWithoutAWeekPartLeavesTheClassicLayoutAndDrawing) {
  StoreEvent(c().GetDataProvider(), COleDateTime(2026, 3, 16, 9, 0, 0),
             COleDateTime(2026, 3, 16, 10, 0, 0), L"single");
  view()->Populate();
  CClientDC dc(&c());
  const CRect rcView(0, 0, 300, 280);
  view()->AdjustLayout(&dc, rcView, TRUE);
  // The rectangles are copied before the theme is set, because the view is laid out again below.
  std::vector<CRect> classic;
  for (int i = 0; i < view()->GetViewDayCount(); ++i)
    classic.push_back(view()->GetViewDay(i)->GetDayRect());
  ASSERT_EQ(classic.size(), 7u);

  auto* pTheme = new ThemeWithoutWeekPart();
  c().SetTheme(pTheme);
  view()->Populate();
  // This is the same entry point as in the test before, so the different outcome comes from the
  // theme's answer.
  view()->AdjustLayout2(&dc, rcView, TRUE);
  EXPECT_EQ(pTheme->m_nDayLayouts, 0);
  EXPECT_TRUE(pTheme->m_events.empty());
  for (int i = 0; i < view()->GetViewDayCount(); ++i)
    EXPECT_EQ(view()->GetViewDay(i)->GetDayRect(), classic[i]) << i;
  view()->OnDraw(&dc);
  EXPECT_EQ(pTheme->m_nDraws, 0);
  c().SetTheme(nullptr);
}

}  // namespace
