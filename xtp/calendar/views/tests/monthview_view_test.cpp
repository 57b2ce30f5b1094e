/*
 * Exercises the month view as a user meets it: what it shows at first, how keys and scrolling move
 * the selection and the weeks, and how column width chooses the times, date headers and day names.
 * SetUp makes the view active, fills it and lays it out at 700 by 500. Tests that change an option
 * or a width call Layout again, because the view settles its texts and modes for a width during
 * layout. Keys go straight to OnKeyDown, with Shift taken from the thread's keyboard state, which
 * TearDown releases.
 */
#include <gtest/gtest.h>

#include "xtp/calendar/model/XTPCalendarOptions.h"
#include "xtp/calendar/views/XTPCalendarMonthView.h"
#include "xtp/calendar/views/XTPCalendarMonthViewGrid.h"
#include "xtp/calendar/views/tests/CalendarViewsTesting.h"
#include "xtp/common/XTPGdiObjectDC.h"

using namespace calendar_testing;

namespace {

COleDateTime Day(int nMonth, int nDay) { return COleDateTime(2026, nMonth, nDay, 0, 0, 0); }

// Changes the keyboard state of this thread, where the high bit 0x80 means held down. Ctrl and Alt
// are released as well, so a key held on the real keyboard can't change what the arrows do. The
// state outlasts the call and has to be reset.
void SetShift(bool bShift) {
  BYTE keys[256] = {};
  ::GetKeyboardState(keys);
  keys[VK_SHIFT] = bShift ? 0x80 : 0;
  keys[VK_CONTROL] = keys[VK_MENU] = 0;
  ::SetKeyboardState(keys);
}

// The window's month view, active, laid out on the window's DC.
class MonthView : public ::testing::Test {
 protected:
  void SetUp() override {
    c().SetActiveView(view());
    view()->Populate();
    Layout(700, 500);
  }
  void TearDown() override { SetShift(false); }
  CountingCalendar& c() { return f.calendar(); }
  CXTPCalendarOptions* options() { return c().GetCalendarOptions(); }
  CXTPCalendarMonthView* view() { return c().GetMonthView(); }
  void Layout(int cx, int cy) {
    CClientDC dc(&c());
    // Lays out the view alone, in a rectangle of the test's choosing, whatever size the window
    // has. A width of 7 * n therefore gives seven columns of exactly n pixels without compression.
    view()->AdjustLayout(&dc, CRect(0, 0, cx, cy), TRUE);
  }
  COleDateTime Begin() {
    COleDateTime dt;
    // A default COleDateTime is a valid date, 30 December 1899. Null status lets an untouched
    // result be told from a real selection.
    dt.SetStatus(COleDateTime::null);
    view()->GetSelection(&dt);
    return dt;
  }
  // The end of a selection is exclusive: a single selected day ends at midnight of the next one.
  COleDateTime End() {
    COleDateTime dt;
    dt.SetStatus(COleDateTime::null);
    view()->GetSelection(nullptr, &dt);
    return dt;
  }
  // Declared before the calendar, so it is built first and destroyed last. The English month and
  // day names expected below depend on it.
  LocaleScope m_locale{1033};
  CalendarFixture f{CSize(700, 500)};
};

TEST_F(MonthView, ANewViewShowsFiveWeeksAndItsScrollInformation) {
  EXPECT_EQ(view()->GetViewType(), 3);
  EXPECT_EQ(view()->GetViewDayCount(), 35);
  EXPECT_EQ(view()->GetViewDayDate(0), Day(2, 23));
  EXPECT_LE(view()->GetViewDayDate(0), Day(3, 1));
  // The third field, nMin, gets an odd value in advance to show that the call leaves it alone.
  SCROLLINFO si = {sizeof(si), SIF_ALL, -7, 0, 0, 0, 0};
  ASSERT_TRUE(view()->GetScrollBarInfoV(&si));
  EXPECT_EQ(si.nPos, 49);
  EXPECT_EQ(si.nMax, 105);
  EXPECT_EQ(si.nPage, 5u);
  EXPECT_EQ(si.nMin, -7);  // left as the caller set it
  // Every cell exists after the layout, at its week and day index.
  auto* pDay = view()->GetViewDay(12);
  ASSERT_NE(pDay, nullptr);
  // Cell 12 is row 1, day 5: twelve days after 23 February.
  EXPECT_EQ(pDay->GetDayDate(), Day(3, 7));
  EXPECT_EQ(view()->GetViewDay(35), nullptr);
}

TEST_F(MonthView, EventTimeModeFollowsTheColumnWidthAndTheOptions) {
  // The widths below are for times written as text, so the clock pictures are turned off.
  options()->bMonthView_ShowTimeAsClocks = FALSE;
  struct Case {
    int nColumn;
    BOOL bShowEnd;
    int nAdditional;
    int nMode;
  } cases[] = {
      {200, FALSE, 0, 2}, {60, FALSE, 0, 1},   {200, TRUE, 0, 2},
      {500, TRUE, 0, 3},  {60, FALSE, 495, 2}, {60, TRUE, 495, 3},
  };
  options()->bMonthView_CompressWeekendDays = FALSE;
  // Filled by the first case and compared by later ones, so the case with a 200 pixel column and
  // no end time has to stay ahead of those that show the end.
  int nSingleWidth = 0;
  for (const Case& k : cases) {
    options()->bMonthView_ShowEndDate = k.bShowEnd;
    options()->nAdditionalOptions = k.nAdditional;
    Layout(7 * k.nColumn, 500);
    // A 60 pixel column drops to mode 1 and a 200 pixel one gets mode 2. Asking for the end gives
    // mode 3 at 500 pixels, where two time widths are reserved, but not at 200. With the
    // additional options set, a narrow column keeps mode 2 or 3 yet reserves no width.
    EXPECT_EQ(view()->GetEventTimeMode(), k.nMode) << k.nColumn << " " << k.bShowEnd;
    if (k.nColumn == 200 && !k.bShowEnd) nSingleWidth = view()->GetEventTimeWidth();
    if (k.nColumn == 200 && k.bShowEnd) {
      EXPECT_EQ(view()->GetEventTimeWidth(), nSingleWidth);
    }
    if (k.nColumn == 500 && k.bShowEnd) {
      EXPECT_EQ(view()->GetEventTimeWidth(), 2 * nSingleWidth);
    }
    if (k.nColumn == 60) {
      EXPECT_EQ(view()->GetEventTimeWidth(), 0) << k.nAdditional;
    }
  }
  // Without this, a width of zero would satisfy both the equal and the doubled comparison.
  EXPECT_GT(nSingleWidth, 0);
  // This is what a new options object holds, so the cases with 0 must clear it before the column
  // width alone decides.
  EXPECT_EQ(CXTPCalendarOptions().nAdditionalOptions, 495);
}

TEST_F(MonthView, DayHeaderPictureFitsTheColumnByLevel) {
  options()->bMonthView_CompressWeekendDays = FALSE;
  Layout(7 * 300, 500);
  EXPECT_STREQ(view()->GetLongDayHeaderFormat().GetString(),
               view()->GetHeaderFormat(0).GetString());
  EXPECT_STREQ(view()->GetSmallDayHeaderFormat().GetString(), L"d");
  // The first of a month takes the long format and the other days the small one, which is just the
  // day number.
  EXPECT_STREQ(view()->FormatDayDate(Day(3, 1), FALSE).GetString(), L"March 1");
  EXPECT_STREQ(view()->FormatDayDate(Day(3, 2), FALSE).GetString(), L"2");
  // A column wide enough for level 1 and its margin only.
  int w0 = 0, w1 = 0, ww = 0;
  {
    CClientDC dc(&c());
    // The column is computed from these widths, so they are measured in the event font of the
    // paint manager.
    CXTPFontDC font(&dc, c().GetPaintManager()->GetMonthViewEventFont());
    ww = dc.GetTextExtent(CString(L"WW")).cx;
    w0 = view()->GetFormatWidth(&dc, view()->GetHeaderFormat(0));
    w1 = view()->GetFormatWidth(&dc, view()->GetHeaderFormat(1));
  }
  const int nColumn = w1 + ww + 1;
  // Level 0 is given a margin of one and a half "WW" here. If the font let it fit in this column,
  // the view could rightly stay at level 0 and the next check would mean nothing.
  ASSERT_GE(w0, nColumn - 3 * ww / 2) << "level 0 must not fit";
  Layout(7 * nColumn, 500);
  EXPECT_STREQ(view()->GetLongDayHeaderFormat().GetString(),
               view()->GetHeaderFormat(1).GetString());
  Layout(7 * 10, 500);
  EXPECT_STREQ(view()->GetLongDayHeaderFormat().GetString(),
               view()->GetHeaderFormat(2).GetString());
}

TEST_F(MonthView, ArrowsAndPagesMoveTheDayAndTheGridJumps) {
  struct Case {
    COleDateTime dtSelected;
    UINT nKey;
    COleDateTime dtNew, dtFirstShown;
  } cases[] = {
      {Day(3, 25), VK_DOWN, Day(4, 1), Day(3, 30)},   // last week: its week becomes the first
      {Day(2, 24), VK_UP, Day(2, 17), Day(2, 16)},    // first row: the week before comes in
      {Day(3, 4), VK_NEXT, Day(4, 8), Day(4, 6)},     // 35 days on
      {Day(3, 4), VK_PRIOR, Day(1, 28), Day(1, 26)},  // 35 days back
      {Day(3, 4), VK_RIGHT, Day(3, 5), Day(2, 23)},   // inside: no scrolling
      {Day(3, 4), VK_LEFT, Day(3, 3), Day(2, 23)},
  };
  // When the new day lies outside the shown weeks, its own week becomes the first row; the rows
  // are not simply moved by a page. For Page Down, 23 February plus 35 days would be 30 March, but
  // 4 March moves to 8 April and the first row becomes 6 April.
  for (const Case& k : cases) {
    // Brings back the starting weeks, since the case before may have scrolled.
    view()->ShowDay(Day(2, 23), FALSE);
    view()->SelectDay(k.dtSelected, 0);
    view()->OnKeyDown(k.nKey, 1, 0);
    EXPECT_EQ(Begin(), k.dtNew) << k.nKey;
    EXPECT_EQ(End(), k.dtNew + COleDateTimeSpan(1.0)) << k.nKey;
    EXPECT_EQ(view()->GetViewDayDate(0), k.dtFirstShown) << k.nKey;
  }
}

// From 4 March the block grows to 4 and 5 March, with its end at 6 March. 29 March is the last
// shown cell, so the next step brings in a new first week and the block shrinks to 30 March alone,
// although Shift is still down.
TEST_F(MonthView, ShiftRightExtendsInsideTheWeeksAndSelectsOnlyTheDayWhenItScrolls) {
  view()->SelectDay(Day(3, 4), 0);
  SetShift(true);
  view()->OnKeyDown(VK_RIGHT, 1, 0);
  EXPECT_EQ(Begin(), Day(3, 4));
  EXPECT_EQ(End(), Day(3, 6));
  view()->SelectDay(Day(3, 29), 0);
  view()->OnKeyDown(VK_RIGHT, 1, 0);
  EXPECT_EQ(Begin(), Day(3, 30));
  EXPECT_EQ(End(), Day(3, 31));
  EXPECT_EQ(view()->GetViewDayDate(0), Day(3, 30));
}

// The month view moves by no Home and End: an extended block stays.
TEST_F(MonthView, HomeAndEndLeaveTheBlock) {
  view()->SelectDay(Day(3, 4), 0);
  SetShift(true);
  view()->OnKeyDown(VK_RIGHT, 1, 0);
  // Without Shift a key that moves the selection would replace the two-day block with one day, so
  // an unchanged 4 to 6 March shows that neither key moved it.
  SetShift(false);
  for (UINT nKey : {VK_HOME, VK_END}) {
    view()->OnKeyDown(nKey, 1, 0);
    EXPECT_EQ(Begin(), Day(3, 4)) << nKey;
    EXPECT_EQ(End(), Day(3, 6)) << nKey;
    EXPECT_EQ(view()->GetViewDayDate(0), Day(2, 23)) << nKey;
  }
}

// The mirrored layout puts later days on the left, so Left goes from 4 to 5 March. The style is
// changed on the live window and put back at the end.
TEST_F(MonthView, RightToLeftLeftArrowMovesForward) {
  const LONG lStyle = ::GetWindowLongW(c().GetSafeHwnd(), GWL_EXSTYLE);
  ::SetWindowLongW(c().GetSafeHwnd(), GWL_EXSTYLE, lStyle | WS_EX_LAYOUTRTL);
  view()->SelectDay(Day(3, 4), 0);
  view()->OnKeyDown(VK_LEFT, 1, 0);
  EXPECT_EQ(Begin(), Day(3, 5));
  ::SetWindowLongW(c().GetSafeHwnd(), GWL_EXSTYLE, lStyle);
}

// Down from 25 March would need the week of 30 March. As the weeks may not move, the key leaves
// the selection too, instead of sending it out of sight. ScrollV is ignored in the same way.
TEST_F(MonthView, WithVerticalScrollingOffTheShownWeeksStay) {
  view()->EnableScrollV(FALSE);
  view()->SelectDay(Day(3, 25), 0);
  view()->OnKeyDown(VK_DOWN, 1, 0);
  EXPECT_EQ(Begin(), Day(3, 25));
  EXPECT_EQ(view()->GetViewDayDate(0), Day(2, 23));
  SCROLLINFO si = {sizeof(si), SIF_ALL};
  EXPECT_FALSE(view()->GetScrollBarInfoV(&si));
  view()->ScrollV(50, 50);
  EXPECT_EQ(view()->GetViewDayDate(0), Day(2, 23));
}

TEST_F(MonthView, ScrollingMovesTheRowsAndTheSelectedBlock) {
  view()->SelectDay(Day(3, 4), 0);
  // The weeks follow the second argument: 51 is two past 49, so the first row goes from 23
  // February to 9 March and the selected 4 March becomes the 18th.
  view()->ScrollV(105, 51);
  EXPECT_EQ(view()->GetViewDayDate(0), Day(3, 9));
  EXPECT_EQ(Begin(), Day(3, 18));
  view()->ScrollV(0, -2);
  // A position below zero is not cut off: -2 lies 51 weeks before position 49.
  EXPECT_EQ(view()->GetViewDayDate(0), Day(2, 23) - COleDateTimeSpan(51 * 7));
}

// A theme painter that answers version 4 only with its variant flag.
class VersionTheme : public CountingPainter {
 public:
  explicit VersionTheme(BOOL bVariant) : m_bVariant(bVariant) {}
  int GetPaintTheme() const override { return 4; }
  BOOL IsVersionVariant() const override { return m_bVariant; }
  BOOL m_bVariant;
};

TEST_F(MonthView, OnlyThemeVersionFourFollowsTheSelectedDayAsTheActiveMonth) {
  struct Case {
    int nTheme;  // -1 classic, 0 theme without its variant flag, 1 with it
    bool bFollows;
  } cases[] = {{-1, false}, {0, false}, {1, true}};
  for (const Case& k : cases) {
    // Both themes report version 4 and differ in the variant flag alone, so cases 0 and 1 show
    // that the calendar needs the flag before it answers 4.
    if (k.nTheme >= 0) c().SetTheme(new VersionTheme(k.nTheme));
    ASSERT_EQ(c().GetPaintThemeVersion() == 4, k.bFollows) << k.nTheme;
    // 5 January lies outside the shown weeks, so it can't be mistaken for a date the view has set
    // by itself.
    view()->SetActiveMonthDate(Day(1, 5));
    // Selecting a cell makes it the selected day and, for version 4, the
    // date whose month the theme paints as active.
    auto* pCell = view()->GetViewDay(20);
    ASSERT_NE(pCell, nullptr);
    pCell->SetSelected();
    // Cell 20 is twenty days after 23 February.
    EXPECT_EQ(Begin(), Day(3, 15)) << "the cell's day is the selection a caller reads";
    EXPECT_EQ(view()->GetActiveMonthDate(), k.bFollows ? Day(3, 15) : Day(1, 5)) << k.nTheme;
    // Scrolling two weeks on carries the selection, and for version 4 the
    // active month with its new begin.
    view()->SetActiveMonthDate(Day(1, 5));
    view()->SelectDay(Day(3, 15), 0);
    view()->ScrollV(105, 51);
    EXPECT_EQ(Begin(), Day(3, 29)) << k.nTheme;
    EXPECT_EQ(view()->GetActiveMonthDate(), k.bFollows ? Day(3, 29) : Day(1, 5)) << k.nTheme;
    // The next case expects cell 20 to be 15 March again, so the weeks go back first.
    view()->ScrollV(49, 49);
    c().SetTheme(nullptr);
  }
}

// Even under version 4 the active month follows the selection and not the rows: with nothing
// selected, the weeks move and 5 January stays.
TEST_F(MonthView, ScrollingWithoutASelectionKeepsTheActiveMonth) {
  c().SetTheme(new VersionTheme(TRUE));
  view()->SetActiveMonthDate(Day(1, 5));
  view()->ResetSelection();
  view()->ScrollV(105, 51);
  EXPECT_EQ(view()->GetViewDayDate(0), Day(3, 9));
  EXPECT_EQ(view()->GetActiveMonthDate(), Day(1, 5));
  c().SetTheme(nullptr);
}

TEST_F(MonthView, NarrowColumnsAbbreviateTheDayNamesAndTheWeekendIsAlwaysShort) {
  options()->nFirstDayOfTheWeek = 2;
  // The widest full name with a "Ww" margin on each side is the least
  // column that keeps the full names.
  int nFits = 0;
  {
    CClientDC dc(&c());
    CXTPFontDC font(&dc, c().GetPaintManager()->GetMonthViewHeaderFont());
    for (const wchar_t* psz :
         {L"Monday", L"Tuesday", L"Wednesday", L"Thursday", L"Friday", L"Saturday", L"Sunday"})
      nFits = std::max(nFits, static_cast<int>(dc.GetTextExtent(CString(psz)).cx));
    // One pixel less than this sum must already shorten the names, which the cases test with nFits
    // - 1.
    nFits += 2 * dc.GetTextExtent(CString(L"Ww")).cx;
  }
  const wchar_t* full[] = {L"Monday", L"Tuesday", L"Wednesday", L"Thursday",
                           L"Friday", L"Saturday", L"Sunday"};
  const wchar_t* abbrev[] = {L"Mon", L"Tue", L"Wed", L"Thu", L"Fri", L"Sat", L"Sun"};
  struct Case {
    BOOL bCompress;
    int nColumn;
    bool bFull;
  } cases[] = {{FALSE, nFits, true},     {FALSE, nFits - 1, false}, {FALSE, 30, false},
               {TRUE, nFits + 40, true}, {TRUE, nFits - 1, false}};
  for (const Case& k : cases) {
    options()->bMonthView_CompressWeekendDays = k.bCompress;
    const int nCols = k.bCompress ? 6 : 7;
    Layout(nCols * k.nColumn, 500);
    // The header texts are read by column below, so the number of columns has to be right first.
    ASSERT_EQ(view()->GetGrid()->GetColsCount(), nCols);
    const wchar_t** names = k.bFull ? full : abbrev;
    // Columns 0 to 4 are Monday to Friday in both modes. All of them change together, so one name
    // that is too wide shortens the rest as well.
    for (int i = 0; i < 5; ++i)
      EXPECT_STREQ(view()->GetGrid()->GetWeekDayHeaderText(i).GetString(), names[i])
          << k.nColumn << " " << k.bCompress;
    if (k.bCompress) {
      EXPECT_STREQ(view()->GetGrid()->GetWeekDayHeaderText(5).GetString(), L"Sat/Sun")
          << k.nColumn;
    } else {
      EXPECT_STREQ(view()->GetGrid()->GetWeekDayHeaderText(5).GetString(), names[5]);
      EXPECT_STREQ(view()->GetGrid()->GetWeekDayHeaderText(6).GetString(), names[6]);
    }
  }
}

}  // namespace
