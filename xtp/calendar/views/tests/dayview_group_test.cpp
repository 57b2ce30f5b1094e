// A day-view group: hit testing (selected boxes first, cells and the day
// area), the all-day area's scroll window and its cancellable buttons,
// work cells and the per-cell colour query, the subject editor while its
// box scrolls out and back.
#include <gtest/gtest.h>

#include <functional>

#include "xtp/calendar/model/XTPCalendarOptions.h"
#include "xtp/calendar/views/XTPCalendarNotifications.h"
#include "xtp/calendar/views/tests/DayViewGroupTesting.h"

using namespace calendar_testing;

namespace {

// Answers one notification code with a function.
class Answer : public CXTPNotifySinkBase {
 public:
  // The function is stored before Advise runs, so it is ready for the first notification. It often
  // captures a test's locals by reference: declare those before the Answer, so that they outlive
  // it.
  Answer(CXTPNotifyConnection* pConnection, DWORD dwCode, std::function<void(WPARAM, LPARAM)> fn)
      : m_fn(std::move(fn)) {
    Advise(pConnection, dwCode);
  }
  // Unadvised before m_fn is destroyed, so that no later notification can reach a dead function.
  ~Answer() override { UnadviseAll(); }
  // The code is not looked at, because one code alone was advised. What the two parameters point
  // to depends on that code, and the function casts them itself.
  void OnNotify(DWORD, WPARAM wParam, LPARAM lParam, DWORD) override {
    ++m_nCalls;
    m_fn(wParam, lParam);
  }
  std::function<void(WPARAM, LPARAM)> m_fn;
  int m_nCalls = 0;
};

TEST(DayViewGroupHitTest, ASelectedBoxIsHitFirstAndAlsoJustAboveIt) {
  DayViewGroupFixture t;
  t.Show();
  // The two boxes touch at 10:00 and do not overlap in time, so they stand one above the other at
  // full width.
  StoreEvent(t.data(), OnMonday(9, 30), OnMonday(10), L"before");
  StoreEvent(t.data(), OnMonday(10), OnMonday(10, 30), L"after");
  t.Layout();
  CXTPCalendarDayViewEvent* pBefore = t.Box(L"before");
  CXTPCalendarDayViewEvent* pAfter = t.Box(L"after");
  // Three pixels above the later box: still inside the earlier one, and within the 5 pixels by
  // which a selected box's top edge reaches up.
  const CPoint pt(pAfter->GetEventRect().CenterPoint().x, pAfter->GetEventRect().top - 3);
  ASSERT_TRUE(pBefore->GetEventRect().PtInRect(pt)) << "the point lies in the box above";

  XTP_CALENDAR_HITTESTINFO hit;
  ASSERT_TRUE(t.view()->HitTest(pt, &hit));
  EXPECT_EQ(hit.pViewEvent, pBefore) << "nothing selected: the box under the point";
  // The mask drops the bits outside 0xFF0, among them the cell's 0x2000 that the view adds to the
  // box's code.
  EXPECT_EQ(hit.uHitCode & 0xFF0, 0x900u) << "its bottom edge";

  t.view()->SelectEvent(pAfter->GetEvent());
  // Started afresh, so that nothing from the first hit can pass for the second.
  hit = XTP_CALENDAR_HITTESTINFO();
  ASSERT_TRUE(t.view()->HitTest(pt, &hit));
  EXPECT_EQ(hit.pViewEvent, pAfter) << "the selected box first";
  EXPECT_EQ(hit.uHitCode & 0xFF0, 0x500u) << "its top edge reaches 5 pixels up";
  EXPECT_TRUE(hit.uHitCode & 0x2000) << "with the cell under the point";

  // Unselected, the same 3 pixels above a box with nothing above it hit
  // no part of it.
  t.view()->UnselectAllEvents();
  XTP_CALENDAR_HITTESTINFO own;
  // The box is asked by itself here, without the view's order of search, which shows that the
  // reach upwards belongs to the selected box and not to that order.
  EXPECT_FALSE(pBefore->HitTest(CPoint(pt.x, pBefore->GetEventRect().top - 3), &own));
  t.view()->SelectEvent(pBefore->GetEvent());
  EXPECT_TRUE(pBefore->HitTest(CPoint(pt.x, pBefore->GetEventRect().top - 3), &own));
  // Without the view no cell code is added, so the whole value can be compared.
  EXPECT_EQ(own.uHitCode, 0x500u);
}

TEST(DayViewGroupHitTest, CellsAndTheDayAreaOfTheSecondGroup) {
  DayViewGroupFixture t;
  t.Show();
  t.UseResources(2);
  t.Layout();
  // The first index is the day, the second the resource: both groups show the same Monday.
  CXTPCalendarDayViewGroup* pSecond = t.Group(0, 1);
  ASSERT_NE(pSecond, nullptr);
  // The top row is 16 (08:00), so two rows further is row 18, or 09:00.
  const CRect rcCell = pSecond->GetCellRect(t.view()->GetTopRow() + 2);
  XTP_CALENDAR_HITTESTINFO hit;
  ASSERT_TRUE(t.view()->HitTest(rcCell.CenterPoint(), &hit));
  EXPECT_EQ(hit.pViewGroup, pSecond);
  EXPECT_TRUE(hit.uHitCode & 0x2000);
  EXPECT_TRUE(hit.bTimePartValid);
  EXPECT_EQ(hit.dt, OnMonday(9)) << "the third visible cell from 08:00";

  ASSERT_FALSE(pSecond->GetGroupHeaderRect().IsRectEmpty()) << "two resources show the header";
  XTP_CALENDAR_HITTESTINFO header;
  ASSERT_TRUE(t.view()->HitTest(pSecond->GetGroupHeaderRect().CenterPoint(), &header));
  EXPECT_EQ(header.pViewGroup, pSecond);
  EXPECT_TRUE(header.uHitCode & 0x4000);
  // A header stands for the whole day, so the hit gives the date and marks its time part as not
  // valid.
  EXPECT_FALSE(header.bTimePartValid);
  EXPECT_EQ(header.dt, kGroupMonday);
}

// Three all-day events in a view with room for two all-day rows.
class AllDayScroll : public ::testing::Test {
 protected:
  void SetUp() override {
    t.Show();
    for (const wchar_t* s : {L"a", L"b", L"c"})
      StoreEvent(t.data(), kGroupMonday, kGroupMonday + COleDateTimeSpan(1.0), s, TRUE);
    // Populate makes the boxes and AdjustLayout places them, so the order matters.
    t.c().Populate();
    t.c().AdjustLayout();
    // The tests need exactly one row out of sight: 3 rows, 2 of them visible. A failure here ends
    // SetUp and the test body does not run.
    ASSERT_EQ(t.view()->GetAllDayRowCount(), 3);
    ASSERT_EQ(t.view()->GetVisibleAllDayCount(), 2);
  }
  CXTPCalendarDayViewGroup* g() { return t.Group(); }
  // 130 pixels is low enough that the third all-day row does not fit.
  DayViewGroupFixture t{CSize(600, 130)};
};

TEST_F(AllDayScroll, ButtonsFollowTheWindowAndTheLastRowStops) {
  EXPECT_EQ(g()->GetAllDayEventsCount(), 3);
  EXPECT_EQ(g()->GetAllDayFirstVisible(), 0);
  // One past the last row shown: rows 0 and 1 are visible, so the answer is 2.
  EXPECT_EQ(g()->GetAllDayLastVisible(), 2);
  EXPECT_TRUE(g()->IsAllDayScrollNeeded());
  EXPECT_FALSE(g()->IsAllDayScrollUpEnabled());
  EXPECT_TRUE(g()->IsAllDayScrollDownEnabled());
  EXPECT_TRUE(g()->ScrollAllDayDown());
  // The top row can go no further than 3 - 2 = 1, which shows rows 1 and 2.
  EXPECT_EQ(t.view()->GetTopAllDayRow(), 1);
  EXPECT_TRUE(g()->IsAllDayScrollUpEnabled());
  EXPECT_FALSE(g()->IsAllDayScrollDownEnabled());
  // The return value tells whether a listener refused the action, not whether anything moved.
  EXPECT_TRUE(g()->ScrollAllDayDown()) << "answered also when the row does not move";
  EXPECT_EQ(t.view()->GetTopAllDayRow(), 1);
  // The place counts from the top visible row: b is in row 1, and 1 - 1 = 0.
  EXPECT_EQ(t.Box(L"b")->GetEventPlace(), 0) << "the second bar in the first visible row";
}

TEST_F(AllDayScroll, TheDayDrawsTheButtonsWithTheirArrowsEnabledOrNot) {
  t.Draw();
  // The argument picks the button: 0x30000 for up and 0x40000 for down. The hit test of the same
  // buttons answers with other codes, 0x10000 and 0x20000.
  const CRect rcUp = g()->GetAllDayScrollButtonRect(0x30000);
  const CRect rcDown = g()->GetAllDayScrollButtonRect(0x40000);
  // The classic arrows: black when enabled, grey when not, on the area.
  const CPoint up = rcUp.CenterPoint(), down = rcDown.CenterPoint();
  // Nothing has been scrolled yet, so there is no row above and one below.
  EXPECT_EQ(t.m_dib.Pixel(up.x, up.y + 1), RGB(130, 130, 130)) << "up disabled";
  EXPECT_EQ(t.m_dib.Pixel(down.x, down.y - 1), RGB(0, 0, 0)) << "down enabled";
  // The corner beside the tip must not have the arrow's colour; a button filled with that colour
  // would otherwise pass the two checks above.
  EXPECT_NE(t.m_dib.Pixel(rcUp.left + 1, rcUp.top + 1), RGB(130, 130, 130)) << "beside the tip";
  EXPECT_NE(t.m_dib.Pixel(rcDown.left + 1, rcDown.bottom - 2), RGB(0, 0, 0)) << "beside the tip";
}

TEST_F(AllDayScroll, AListenerCancelsAndTheClickStillCounts) {
  std::vector<UINT> actions;
  // The listener records the action and then writes TRUE through lParam, which is how it refuses.
  Answer cancel(t.c().GetConnection(), XTP_NC_CALENDAR_USERACTION, [&](WPARAM w, LPARAM l) {
    actions.push_back(reinterpret_cast<XTP_CALENDAR_USERACTION_PARAMS*>(w)->m_eAction);
    *reinterpret_cast<BOOL*>(l) = TRUE;
  });
  EXPECT_FALSE(g()->ScrollAllDayDown());
  EXPECT_EQ(t.view()->GetTopAllDayRow(), 0);
  const CRect rcDown = g()->GetAllDayScrollButtonRect(0x40000);
  // The button was hit, so the click is used up; answering FALSE would let it pass as a click on
  // whatever lies below.
  EXPECT_TRUE(g()->OnAllDayScrollButtonClick(rcDown.TopLeft())) << "handled though refused";
  EXPECT_EQ(t.view()->GetTopAllDayRow(), 0);
  // The direct call and the click each ask the listener once, with the same action.
  EXPECT_EQ(actions, (std::vector<UINT>{0x20000000u, 0x20000000u}));
}

TEST_F(AllDayScroll, TheUpButtonsRightEdgeIsOutside) {
  // The buttons are placed from the area's right edge: right - 23 and right - 4 hit, right - 3
  // does not. The down button is likewise measured from the bottom, where bottom - 13 hits and
  // bottom - 4 does not.
  const CRect r = g()->GetAllDayEventsRect();
  struct Case {
    CPoint pt;
    UINT uCode;
  } cases[] = {
      {CPoint(r.right - 3, r.top), 0},
      {CPoint(r.right - 23, r.top), 0x10000},
      {CPoint(r.right - 4, r.top + 12), 0x10000},
      {CPoint(r.right - 23, r.bottom - 13), 0x20000},
      {CPoint(r.right - 23, r.bottom - 4), 0},
  };
  for (const Case& k : cases) {
    XTP_CALENDAR_HITTESTINFO hit;
    // A miss must also leave the hit code at 0, so both the answer and the code are compared.
    EXPECT_EQ(g()->HitTestAllDayScrollButtons(k.pt, &hit), k.uCode != 0) << k.pt.x << "," << k.pt.y;
    EXPECT_EQ(hit.uHitCode, k.uCode);
  }
}

TEST(DayViewGroupCells, WorkCellsFollowTheOptionsHoursAndDays) {
  DayViewGroupFixture t;
  CXTPCalendarOptions* pOptions = t.c().GetCalendarOptions();
  pOptions->dtWorkDayStartTime.SetTime(8, 0, 0);
  pOptions->dtWorkDayEndTime.SetTime(17, 0, 0);
  // Sunday and Monday side by side: Sunday has the same hours but is not a work day.
  t.view()->ShowDays(kGroupMonday - COleDateTimeSpan(1.0), kGroupMonday);
  t.Layout();
  CXTPCalendarDayViewGroup* pSunday = t.Group(0);
  CXTPCalendarDayViewGroup* pMonday = t.Group(1);
  std::vector<int> work;
  for (int r = 0; r < 48; ++r) {
    EXPECT_FALSE(pSunday->IsWorkDateTime(pSunday->GetCellDateTime(r))) << r;
    // Rows are gathered in rising order, so front and back are the first and last work cells.
    if (pMonday->IsWorkDateTime(pMonday->GetCellDateTime(r))) work.push_back(r);
  }
  ASSERT_FALSE(work.empty());
  EXPECT_EQ(work.front(), 16) << "08:00";
  EXPECT_EQ(work.back(), 33) << "16:30; the 17:00 cell is not a work cell";
  // 34 - 16 = 18 rows: together with the first and last row this shows that there is no gap
  // between them.
  EXPECT_EQ(work.size(), 18u);

  ConnectionRecorder log(t.c().GetConnection(), {XTP_NC_CALENDAROPTIONSWASCHANGED});
  // The end time is now invalid. The next question replaces it with 23:59:59 and announces the
  // change, so a query can write to the options.
  pOptions->dtWorkDayEndTime.SetStatus(COleDateTime::invalid);
  EXPECT_TRUE(pMonday->IsWorkDateTime(OnMonday(23, 59)));
  // 30 December 1899 is day zero of an OLE date, so the value holds a time of day and no real
  // date.
  EXPECT_EQ(pOptions->dtWorkDayEndTime, COleDateTime(1899, 12, 30, 23, 59, 59));
  EXPECT_TRUE(pMonday->IsWorkDateTime(OnMonday(20)));
  // The second question finds a valid time and has nothing to replace or announce.
  EXPECT_EQ(log.Count(XTP_NC_CALENDAROPTIONSWASCHANGED), 1) << "announced once";
}

TEST(DayViewGroupCells, TheCellQueryChangesOneCellsColour) {
  DayViewGroupFixture t;
  t.Show();
  t.Layout();
  const int nRow = t.view()->GetTopRow() + 3;
  int nCalls = 0;
  // The group comes in wParam and the cell's data in lParam. The listener writes into that data
  // and the paint uses what it finds there.
  Answer recolour(t.c().GetConnection(), XTP_NC_CALENDAR_BEFORE_DRAW_DAYVIEWCELL,
                  [&](WPARAM w, LPARAM l) {
                    ++nCalls;
                    EXPECT_EQ(reinterpret_cast<CXTPCalendarDayViewGroup*>(w), t.Group());
                    auto* pInfo = reinterpret_cast<XTP_CALENDAR_DAY_CELL_INFO*>(l);
                    if (pInfo->nIndex == nRow) pInfo->clrBackgroundColor = RGB(1, 200, 3);
                  });
  t.Draw();
  // One day and one group are shown, so the count is that of the visible rows; rows scrolled out
  // are not asked about.
  EXPECT_EQ(nCalls, t.view()->GetVisibleRowCount()) << "once a visible cell";
  const CRect rcCell = t.Group()->GetCellRect(nRow);
  EXPECT_EQ(t.m_dib.Pixel(rcCell.CenterPoint().x, rcCell.CenterPoint().y), RGB(1, 200, 3));
  const CRect rcNext = t.Group()->GetCellRect(nRow + 1);
  // The next cell keeps its own colour: a change made for one cell must not carry over to the one
  // after it.
  EXPECT_NE(t.m_dib.Pixel(rcNext.CenterPoint().x, rcNext.CenterPoint().y), RGB(1, 200, 3));
}

TEST(DayViewGroupEditor, TheEditorHidesWhileItsBoxIsScrolledOutAndComesBack) {
  DayViewGroupFixture t;
  t.f.m_parent.ShowWindow(SW_SHOW);
  t.Show();
  StoreEvent(t.data(), OnMonday(9), OnMonday(10), L"meeting");
  t.c().Populate();
  // Row 16 is 08:00, so the meeting in rows 18 and 19 is in sight when its editor opens.
  t.view()->SetTopRow(16);
  t.c().AdjustLayout();
  CXTPCalendarDayViewEvent* pBox = t.Box(L"meeting");
  ASSERT_NE(pBox, nullptr);
  // F2 edits the selected event, so the selection has to come first.
  t.view()->SelectEvent(pBox->GetEvent());
  ::SendMessageW(t.c().GetSafeHwnd(), WM_KEYDOWN, VK_F2, 1);
  CWnd* pEditor = t.view()->GetSubjectEditor();
  ASSERT_NE(pEditor, nullptr);
  const HWND hEditor = pEditor->GetSafeHwnd();
  // The style bit is read because it is the editor's own state; IsWindowVisible would also depend
  // on its parents.
  EXPECT_TRUE(::GetWindowLongW(hEditor, GWL_STYLE) & WS_VISIBLE);
  ::SetWindowTextW(hEditor, L"planning");

  // From 15:00 on, the meeting's rows are above the cells.
  t.view()->ScrollV(30, 30);
  t.c().AdjustLayout();
  // The same window must live on: closing it would lose or store the half-typed text.
  ASSERT_EQ(t.view()->GetSubjectEditor(), pEditor) << "kept open";
  EXPECT_FALSE(::GetWindowLongW(hEditor, GWL_STYLE) & WS_VISIBLE);
  // A hidden window that kept the focus would go on taking the keys, so the focus moves to the
  // calendar.
  EXPECT_EQ(::GetFocus(), t.c().GetSafeHwnd());

  t.view()->ScrollV(16, 16);
  t.c().AdjustLayout();
  EXPECT_TRUE(::GetWindowLongW(hEditor, GWL_STYLE) & WS_VISIBLE);
  wchar_t szText[32] = {};
  ::GetWindowTextW(hEditor, szText, 32);
  // The typed text is back and not the event's stored subject, meeting.
  EXPECT_STREQ(szText, L"planning");
  // The box is looked up again after the layouts and not taken from the earlier pointer.
  CXTPCalendarDayViewEvent* pNow = t.Box(L"meeting");
  ASSERT_NE(pNow, nullptr);
  CRect rcEditor;
  ::GetWindowRect(hEditor, &rcEditor);
  ::MapWindowPoints(nullptr, t.c().GetSafeHwnd(), reinterpret_cast<POINT*>(&rcEditor), 2);
  EXPECT_EQ(CRect(rcEditor), pNow->GetSubjectEditorRect());
}

TEST(DayViewGroupEvents, BusyStatusFirstAndLastAndTheEventButtons) {
  DayViewGroupFixture t;
  t.Show();
  // The status is set on the stored event, so ChangeEvent has to hand it back to the data before
  // the layout reads it.
  auto busy = [&](const COleDateTime& a, const COleDateTime& b, LPCWSTR s, BOOL bAllDay, int n) {
    CXTPCalendarEventPtr ptr = StoreEvent(t.data(), a, b, s, bAllDay);
    ptr->SetBusyStatus(n);
    t.data()->ChangeEvent(ptr);
  };
  busy(kGroupMonday, kGroupMonday + COleDateTimeSpan(1.0), L"holiday", TRUE, 1);
  // Exactly 24 hours, which makes it a bar; it counts in the all-day area although its all-day
  // flag is not set.
  busy(OnMonday(6), OnMonday(6, 0, 1), L"long", FALSE, 3);
  busy(OnMonday(11), OnMonday(12), L"late", FALSE, 2);
  busy(OnMonday(9), OnMonday(9, 30), L"early", FALSE, 2);
  t.Layout();
  CXTPCalendarDayViewGroup* g = t.Group();
  // Only the all-day area's events count: the timed ones never do.
  EXPECT_EQ(g->GetBusyStatus(OnMonday(5)), 1) << "the all-day event alone";
  // Both bars cover 06:00, and status 3 wins over the holiday's 1.
  EXPECT_EQ(g->GetBusyStatus(OnMonday(6)), 3) << "the long event from its start on";
  EXPECT_EQ(g->GetBusyStatus(OnMonday(11, 30)), 3);

  CXTPCalendarDayViewEvent *pFirst = nullptr, *pLast = nullptr;
  g->FindFirstLastEvents(&pFirst, &pLast);
  // The bars start sooner than 09:00 but are passed over, since the search is for timed events.
  // The late event was stored before the early one, so the order comes from the times and not from
  // the storing.
  EXPECT_EQ(pFirst, t.Box(L"early"));
  EXPECT_EQ(pLast, t.Box(L"late"));

  std::vector<std::vector<UINT_PTR>> seen;
  // The answer depends on the button: the listener refuses 0x20000 and lets the other kind pass,
  // which shows that the caller reads the answer of each call.
  Answer refuse(t.c().GetConnection(), XTP_NC_CALENDAR_USERACTION, [&](WPARAM w, LPARAM l) {
    auto* p = reinterpret_cast<XTP_CALENDAR_USERACTION_PARAMS*>(w);
    seen.push_back({p->m_eAction, static_cast<UINT_PTR>(p->m_nButtonKind),
                    reinterpret_cast<UINT_PTR>(p->m_pViewGroup)});
    *reinterpret_cast<BOOL*>(l) = p->m_nButtonKind == 0x20000;
  });
  EXPECT_FALSE(g->IsEventButtonActionCancelled(0x10000));
  EXPECT_TRUE(g->IsEventButtonActionCancelled(0x20000));
  const UINT_PTR uGroup = reinterpret_cast<UINT_PTR>(g);
  // Both calls are announced, the one that was let through as well, and each names its button and
  // its group.
  EXPECT_EQ(seen, (std::vector<std::vector<UINT_PTR>>{{0x40000000u, 0x10000u, uGroup},
                                                      {0x40000000u, 0x20000u, uGroup}}));
}

// A paint draws the boxes its layout left within reach of the cells; a
// scroll and a new layout bring the others, and a populate without a
// layout draws no box from the last one.
TEST(DayViewGroupPaint, BoxesInReachAreDrawnAndAScrollWithALayoutBringsTheOthers) {
  constexpr COLORREF kLabel = RGB(165, 222, 99);  // label 3
  DayViewGroupFixture t;
  t.Show();
  for (LPCWSTR pcsz : {L"morning", L"evening"}) {
    // 08:00 is row 16 and 20:00 is row 40, too far apart to be in sight together at this height.
    const int nHour = pcsz[0] == L'm' ? 8 : 20;
    CXTPCalendarEventPtr ptr = StoreEvent(t.data(), OnMonday(nHour), OnMonday(nHour + 1), pcsz);
    ptr->SetLabelID(3);
    t.data()->ChangeEvent(ptr);
  }
  // The rectangle is read at the time of the call, so after a new layout this looks at the box's
  // new place.
  auto ink = [&](LPCWSTR pcsz) {
    const CRect rc = t.Box(pcsz)->GetEventRect();
    return t.m_dib.Pixel(rc.right - 3, rc.bottom - 3);
  };
  t.Layout(600, 400, 16);
  // Kept for later, because the next layout moves the box and its old place must then be found
  // empty.
  const CRect rcMorning = t.Box(L"morning")->GetEventRect();
  ASSERT_GT(t.Box(L"evening")->GetEventRect().top, 400) << "below the cells";
  t.Draw();
  EXPECT_EQ(ink(L"morning"), kLabel);

  // Row 36 is 18:00, which brings the evening box four rows below the top.
  t.Layout(600, 400, 36);
  ASSERT_LT(t.Box(L"evening")->GetEventRect().bottom, 400) << "scrolled into the cells";
  t.Draw();
  EXPECT_EQ(ink(L"evening"), kLabel);
  EXPECT_NE(t.m_dib.Pixel(rcMorning.right - 3, rcMorning.bottom - 3), kLabel)
      << "nothing left where the morning box was";
  // Saved before the populate, since the boxes it makes have no rectangle to ask for.
  const CRect rcEvening = t.Box(L"evening")->GetEventRect();

  // Populated anew, not laid out: the new boxes have no place yet.
  StoreEvent(t.data(), OnMonday(21), OnMonday(22), L"late");
  // The view is populated without a layout on purpose, so the paint meets boxes that have not been
  // placed.
  t.view()->Populate();
  t.Draw();
  EXPECT_NE(t.m_dib.Pixel(rcEvening.right - 3, rcEvening.bottom - 3), kLabel);
  // The busy status and the all-day count read the new events, bars too.
  StoreEvent(t.data(), kGroupMonday, kGroupMonday + COleDateTimeSpan(1.0), L"holiday", TRUE);
  t.view()->Populate();
  EXPECT_EQ(t.Group()->GetAllDayEventsCount(), 1);
  // The event's status was not set here, so the test asks for no certain value, just for something
  // other than -1.
  EXPECT_NE(t.Group()->GetBusyStatus(OnMonday(5)), -1);
  t.Layout(600, 400, 36);
  EXPECT_EQ(t.Group()->GetAllDayEventsCount(), 1);
  EXPECT_NE(t.Group()->GetBusyStatus(OnMonday(5)), -1);
}

// A theme with a day-view group part that lays the group out, takes
// presses and answers one hit code over the group's top-left quarter.
class GroupPartTheme : public CountingPainter {
 public:
  // TRUE makes the group hand its layout, presses and hit tests to the functions below.
  BOOL HasDayViewGroupPart() const override { return TRUE; }
  // The theme writes the group's rectangle itself; the test recognises the theme's layout by the
  // timed area being the whole of rc.
  void AdjustDayViewGroupLayout(CXTPCalendarDayViewGroup* pGroup, CDC*, const CRect& rc) override {
    ++m_nLayouts;
    pGroup->m_rcTimedEvents = rc;
  }
  BOOL OnDayViewGroupLButtonDown(CXTPCalendarDayViewGroup*, UINT, CPoint) override {
    ++m_nPresses;
    return TRUE;
  }
  // 0 means that the theme has no part at the point; any other value becomes the hit code.
  int HitTestDayViewGroup(CXTPCalendarDayViewGroup* pGroup, CPoint pt) override {
    const CRect rc = pGroup->GetGroupRect();
    return pt.x < rc.CenterPoint().x && pt.y < rc.CenterPoint().y ? 0x30000 : 0;
  }
  int m_nLayouts = 0;
  int m_nPresses = 0;
};

TEST(DayViewGroupTheme, TheThemesGroupPartLaysOutTakesPressesAndHitsFirst) {
  DayViewGroupFixture t;
  t.Show();
  t.Layout();
  auto* pTheme = new GroupPartTheme();
  t.c().SetTheme(pTheme);
  CXTPCalendarDayViewGroup* g = t.Group();
  const CRect rc(100, 40, 300, 400);
  // Called on the group directly, so that one layout with a known rectangle is counted.
  g->AdjustLayout2(&t.dc(), rc);
  EXPECT_EQ(pTheme->m_nLayouts, 1);
  EXPECT_EQ(g->GetGroupRect(), rc);
  // The header starts with its bottom at its top, 40, and stays so because this theme does not set
  // it.
  EXPECT_EQ(g->GetGroupHeaderRect(), CRect(100, 40, 300, 40)) << "no height before the theme's";
  EXPECT_EQ(g->GetTimedEventsRect(), rc) << "the rest is the theme's";

  XTP_CALENDAR_HITTESTINFO hit;
  // The middle of rc is (200, 220), so (110, 50) is in the quarter that the theme answers for.
  ASSERT_TRUE(g->HitTest(CPoint(110, 50), &hit));
  EXPECT_EQ(hit.uHitCode, 0x30000u);
  EXPECT_EQ(hit.pViewGroup, g);
  // (250, 300) is outside that quarter: a press goes to the theme whatever its hit test would say.
  EXPECT_TRUE(g->OnLButtonDown(0, CPoint(250, 300)));
  EXPECT_EQ(pTheme->m_nPresses, 1);
  // The theme is taken off while the fixture still stands, so the teardown runs without it.
  t.c().SetTheme(nullptr);
}

}  // namespace
