/*
 * Checks how days get selected: directly in the collection of day blocks, through the picker's
 * functions, by mouse and by keyboard. The collection holds the applied selection, which Blocks()
 * prints, while a mouse drag is only pending and is seen through the picker's IsSelected. The
 * mouse tests call the month items' handlers directly and never release the button, so their
 * results stay pending. Many tests are one long sequence in which each step starts from the state
 * the previous one left, so inserting or reordering steps changes the expected values after them.
 * The last tests cover scroll arrows, hit testing and classic colours.
 */
#include <gtest/gtest.h>

#include "xtp/base/XTPColorManager.h"
#include "xtp/datepicker/tests/DatePickerTesting.h"

using namespace datepicker_testing;

namespace {

// Blocks are given as day numbers, in which neighbouring days differ by 1. That is what lets the
// collection see that two blocks touch.
LONG N(int y, int m, int d) { return CXTPDatePickerDaysCollection::DayNumber(Day(y, m, d)); }

// The blocks stay sorted, apart and as few as possible. Blocks that touch are joined even if they
// share no day, and removing a day from the middle of a block leaves two.
TEST(DaysCollection, BlocksMergeAndSplit) {
  PickerFixture f;
  CXTPDatePickerDaysCollection* days = f.picker().GetSelectedDays();
  days->AddBlock(N(2021, 5, 3), N(2021, 5, 3));
  days->AddBlock(N(2021, 5, 4), N(2021, 5, 4));
  EXPECT_EQ(f.Blocks(), "2021-05-03..2021-05-04");
  days->AddBlock(N(2021, 5, 6), N(2021, 5, 6));
  EXPECT_EQ(f.Blocks(), "2021-05-03..2021-05-04 2021-05-06..2021-05-06");
  // 5 May touches the block before it and the one after it, so three blocks become one of four
  // days.
  days->AddBlock(N(2021, 5, 5), N(2021, 5, 5));
  EXPECT_EQ(f.Blocks(), "2021-05-03..2021-05-06");
  EXPECT_EQ(days->GetSelectedDaysCount(), 4);

  days->RemoveDay(Day(2021, 5, 4));
  EXPECT_EQ(f.Blocks(), "2021-05-03..2021-05-03 2021-05-05..2021-05-06");
  days->RemoveDay(Day(2021, 5, 20));  // not selected
  days->RemoveDay(Day(2021, 5, 6));   // the end of a block
  EXPECT_EQ(f.Blocks(), "2021-05-03..2021-05-03 2021-05-05..2021-05-05");

  // Before the first block, between blocks, and a block already held.
  days->AddBlock(N(2021, 4, 1), N(2021, 4, 2));
  days->AddBlock(N(2021, 5, 4), N(2021, 5, 4));
  EXPECT_EQ(f.Blocks(), "2021-04-01..2021-04-02 2021-05-03..2021-05-05");
  days->AddBlock(N(2021, 4, 20), N(2021, 4, 21));
  EXPECT_EQ(f.Blocks(), "2021-04-01..2021-04-02 2021-04-20..2021-04-21 2021-05-03..2021-05-05");
  // 3 to 4 May already lies inside 3 to 5 May, so the number of blocks stays at three.
  days->AddBlock(N(2021, 5, 3), N(2021, 5, 4));
  EXPECT_EQ(days->GetSelectedBlocksCount(), 3);
  days->AddBlock(N(2021, 4, 19), N(2021, 4, 19));  // touches the next block's start
  EXPECT_EQ(f.Blocks(), "2021-04-01..2021-04-02 2021-04-19..2021-04-21 2021-05-03..2021-05-05");

  COleDateTime first, last;
  // The range runs from the first day of the first block to the last day of the last, across the
  // gaps. 22 April is inside it and still not selected.
  ASSERT_TRUE(days->GetMinMaxRange(&first, &last));
  EXPECT_EQ(Text(first), "2021-04-01");
  EXPECT_EQ(Text(last), "2021-05-05");
  EXPECT_TRUE(days->IsSelected(Day(2021, 4, 20)));
  EXPECT_FALSE(days->IsSelected(Day(2021, 4, 22)));
  EXPECT_FALSE(days->IsSelected(Day(2021, 5, 6)));
  days->Clear();
  // With no blocks there is no range, and the call reports that by its return value.
  EXPECT_FALSE(days->GetMinMaxRange(&first, &last));
}

TEST(DaysCollection, SelectRangeOrdersAndClamps) {
  PickerFixture f;
  CXTPDatePickerDaysCollection* days = f.picker().GetSelectedDays();
  // The later date comes first and carries a time of 15:00. The result is ordered and made of
  // whole days.
  days->SelectRange(COleDateTime(2021, 5, 9, 15, 0, 0), Day(2021, 5, 7));
  EXPECT_EQ(f.Blocks(), "2021-05-07..2021-05-09");
  COleDateTime bad;
  bad.SetStatus(COleDateTime::invalid);
  // An invalid start is taken as 1 January 100, the earliest date a COleDateTime can hold.
  days->SelectRange(bad, Day(100, 1, 3));
  EXPECT_EQ(f.Blocks(), "0100-01-01..0100-01-03");
}

TEST(DatePickerSelection, WindowOperations) {
  PickerFixture f;
  CXTPDatePickerControl& p = f.picker();
  p.SelectDay(Day(2021, 5, 3));
  p.SelectDay(Day(2021, 5, 10));
  EXPECT_EQ(f.Blocks(), "2021-05-03..2021-05-03 2021-05-10..2021-05-10");
  COleDateTime cur;
  ASSERT_TRUE(p.GetCurSel(cur));
  // 10 May is both the latest selected day and the one added last, so this does not show which of
  // the two decides.
  EXPECT_EQ(Text(cur), "2021-05-10");

  // Two separate blocks are cleared altogether, not reduced to one. The single block further down
  // is left alone.
  p.ClearSelectionIfNoncontiguous();
  EXPECT_EQ(f.Blocks(), "");
  EXPECT_FALSE(p.GetCurSel(cur));

  p.SetSelRange(Day(2021, 5, 3), Day(2021, 5, 9));
  p.ClearSelectionIfNoncontiguous();
  EXPECT_EQ(f.Blocks(), "2021-05-03..2021-05-09");
  // A maximum of -1 means no limit. 3 to 9 May is 7 days, so a limit of 7 keeps it, while 6 drops
  // the whole selection and does not shorten it.
  p.SetMaxSelCount(-1);
  EXPECT_EQ(f.Blocks(), "2021-05-03..2021-05-09");
  p.SetMaxSelCount(7);
  EXPECT_EQ(f.Blocks(), "2021-05-03..2021-05-09");
  p.SetMaxSelCount(6);
  EXPECT_EQ(f.Blocks(), "");

  // The maximum stops SelectDay.
  p.SetMaxSelCount(2);
  p.SelectDay(Day(2021, 5, 1));
  p.SelectDay(Day(2021, 5, 3));
  // The third day would exceed the maximum of 2 and is ignored. The days selected earlier are not
  // pushed out.
  p.SelectDay(Day(2021, 5, 5));
  EXPECT_EQ(f.Blocks(), "2021-05-01..2021-05-01 2021-05-03..2021-05-03");
  p.DeselectDay(Day(2021, 5, 1));
  EXPECT_EQ(f.Blocks(), "2021-05-03..2021-05-03");
}

// Presses and drags as the input would route them to the month items.
class MouseSelection : public ::testing::Test {
 protected:
  // Finds the month item under the middle of the day and hands it the press. The ASSERT leaves
  // only this helper, so the calling test goes on after a failure here.
  void Press(const COleDateTime& dt, UINT flags = 0) {
    CXTPDatePickerItemMonth* month = f.picker().HitTestMonth(f.Center(dt));
    ASSERT_NE(month, nullptr);
    month->OnLButtonDown(flags, f.Center(dt));
  }
  void Drag(const COleDateTime& dt) {
    CXTPDatePickerItemMonth* month = f.picker().HitTestMonth(f.Center(dt));
    ASSERT_NE(month, nullptr);
    month->OnMouseMove(MK_LBUTTON, f.Center(dt));
  }
  // What the drag shows as selected, as the release would apply it.
  std::string Shown(const COleDateTime& from, const COleDateTime& to) {
    std::string s;
    // Both ends are included. Only the day of the month is printed, so a range over a month's end
    // reads "30 1 2".
    for (COleDateTime d = from; d <= to; d += COleDateTimeSpan(1.0))
      if (f.picker().IsSelected(d)) s += std::to_string(d.GetDay()) + " ";
    return s;
  }
  PickerFixture f{CSize(400, 300)};
};

// The anchor always stays selected and the far end gives way. With a maximum of 5, dragging from
// 12 to 21 May gives 12 to 16, and dragging back to 3 May gives 8 to 12.
TEST_F(MouseSelection, DragSelectsNoMoreThanTheMaximumNearestTheAnchor) {
  f.picker().SetMaxSelCount(5);
  Press(Day(2021, 5, 12));
  EXPECT_EQ(f.picker().GetMouseMode(), mouseSelecting);
  Drag(Day(2021, 5, 21));
  EXPECT_EQ(Shown(Day(2021, 5, 1), Day(2021, 5, 31)), "12 13 14 15 16 ");
  // Backwards from the anchor alike.
  Drag(Day(2021, 5, 3));
  EXPECT_EQ(Shown(Day(2021, 5, 1), Day(2021, 5, 31)), "8 9 10 11 12 ");
}

// The state of the pressed day decides what the whole drag does: starting on a selected day it
// takes days away, starting on an unselected one it adds them.
TEST_F(MouseSelection, CtrlPressOnASelectedDayDeselects) {
  f.picker().SetSelRange(Day(2021, 5, 10), Day(2021, 5, 14));
  Press(Day(2021, 5, 12), MK_CONTROL);
  EXPECT_EQ(f.picker().GetMouseMode(), mouseDeselecting);
  Drag(Day(2021, 5, 13));
  EXPECT_EQ(Shown(Day(2021, 5, 1), Day(2021, 5, 31)), "10 11 14 ");
  EXPECT_EQ(f.Blocks(), "2021-05-10..2021-05-14");  // kept until the release

  // On an unselected day Ctrl adds.
  f.picker().SetMouseMode(mouseNothing);
  // Setting the mode to mouseNothing dropped the unfinished drag, so 12 and 13 May are selected
  // again and 20 May is added to the full block.
  Press(Day(2021, 5, 20), MK_CONTROL);
  EXPECT_EQ(f.picker().GetMouseMode(), mouseSelecting);
  EXPECT_EQ(Shown(Day(2021, 5, 1), Day(2021, 5, 31)), "10 11 12 13 14 20 ");

  // Without Ctrl-extends every press starts anew.
  f.picker().SetMouseMode(mouseNothing);
  f.picker().SetMultiSelectionMode(FALSE);
  Press(Day(2021, 5, 12), MK_CONTROL);
  EXPECT_EQ(f.picker().GetMouseMode(), mouseSelecting);
  // The applied selection is already emptied at the press, while the pressed day itself is still
  // only pending.
  EXPECT_EQ(f.Blocks(), "");
  EXPECT_EQ(Shown(Day(2021, 5, 1), Day(2021, 5, 31)), "12 ");
}

TEST_F(MouseSelection, WeekNumberPressTakesWholeRows) {
  // May 2021 on Monday-first rows: row 2 is 3-9 May.
  CXTPDatePickerItemMonth* month = f.Month(0);
  const CXTPDatePickerItemDay* day = f.DayItem(Day(2021, 5, 3));
  ASSERT_NE(day, nullptr);
  // The x lies in the week number column and the y comes from a day, so the press falls on exactly
  // that day's row.
  const CPoint pt(month->m_rcWeekNumbers.left + 2, day->GetRect().CenterPoint().y);
  ASSERT_TRUE(month->m_rcWeekNumbers.PtInRect(pt));
  month->OnLButtonDown(0, pt);
  EXPECT_TRUE(f.picker().m_bSelectWeek);
  EXPECT_EQ(Shown(Day(2021, 5, 1), Day(2021, 5, 31)), "3 4 5 6 7 8 9 ");

  // Down two rows, then back above the pressed row.
  const CXTPDatePickerItemDay* later = f.DayItem(Day(2021, 5, 17));
  // The row of 17 May ends on 23 May, so the selection runs from the start of the pressed row to
  // the end of the row under the mouse.
  month->OnMouseMove(MK_LBUTTON, CPoint(pt.x, later->GetRect().CenterPoint().y));
  EXPECT_EQ(Shown(Day(2021, 5, 1), Day(2021, 5, 31)),
            "3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 ");
  const CXTPDatePickerItemDay* earlier = f.DayItem(Day(2021, 5, 1));  // row of 26 April
  month->OnMouseMove(MK_LBUTTON, CPoint(pt.x, earlier->GetRect().CenterPoint().y));
  // When the drag goes above the pressed row, the anchor moves from its first day to its last, 9
  // May. Otherwise 4 to 9 May would drop out of the selection.
  EXPECT_EQ(Text(f.picker().m_dtFirstClicked), "2021-05-09");
  EXPECT_EQ(Text(f.picker().m_dtLastClicked), "2021-04-26");
  EXPECT_EQ(Shown(Day(2021, 4, 26), Day(2021, 5, 31)), "26 27 28 29 30 1 2 3 4 5 6 7 8 9 ");
}

TEST_F(MouseSelection, ShiftClickSelectsTheRangeFromTheLastClick) {
  Press(Day(2021, 5, 4));
  Press(Day(2021, 5, 8), MK_SHIFT);
  EXPECT_EQ(Shown(Day(2021, 5, 1), Day(2021, 5, 31)), "4 5 6 7 8 ");
  // The anchor is still 4 May, since a press with Shift does not move it. Had it moved to 8 May,
  // the result would be 2 to 8.
  Press(Day(2021, 5, 2), MK_SHIFT);
  EXPECT_EQ(Shown(Day(2021, 5, 1), Day(2021, 5, 31)), "2 3 4 ");
}

TEST_F(MouseSelection, PressOutsideTheDaysChangesNothing) {
  f.picker().SetSelRange(Day(2021, 5, 10), Day(2021, 5, 11));
  CXTPDatePickerItemMonth* month = f.Month(0);
  // The point is 50 pixels beyond the month's corner, so no day is hit. The press then neither
  // starts a drag nor clears what is selected.
  month->OnLButtonDown(0, CPoint(month->m_rcMonth.right + 50, month->m_rcMonth.bottom + 50));
  EXPECT_EQ(f.picker().GetMouseMode(), mouseNothing);
  EXPECT_EQ(f.Blocks(), "2021-05-10..2021-05-11");
}

// Moving the focus and selecting are separate steps: MoveFocus only moves the focused day, and
// ApplyFocusSelection or ToggleFocusedDay then changes the selection. 31 January moved on by a
// month becomes 28 February, as the day is cut to the length of the new month.
TEST(DatePickerKeyboard, FocusMovesAndShiftRanges) {
  PickerFixture f;
  CXTPDatePickerControl& p = f.picker();
  p.SetSelRange(Day(2021, 1, 31), Day(2021, 1, 31));
  p.MoveFocus(xtpFocusMonth, 1);  // Page Down
  EXPECT_EQ(Text(p.GetFocusedDay()), "2021-02-28");
  p.MoveFocus(xtpFocusYear, 1);  // Ctrl+Page Down
  EXPECT_EQ(Text(p.GetFocusedDay()), "2022-02-28");
  p.MoveFocus(xtpFocusMonthEdge, -1);  // Ctrl+Home
  EXPECT_EQ(Text(p.GetFocusedDay()), "2022-02-01");
  p.MoveFocus(xtpFocusMonthEdge, 1);  // Ctrl+End
  EXPECT_EQ(Text(p.GetFocusedDay()), "2022-02-28");
  // Monday first: Home and End of the week of Wednesday 16 February.
  p.MoveFocus(xtpFocusWeek, -2);
  EXPECT_EQ(Text(p.GetFocusedDay()), "2022-02-14");
  // From Monday 14 February two days on to Wednesday the 16th, so that both week edges are real
  // moves.
  p.MoveFocus(xtpFocusDay, 2);
  p.MoveFocus(xtpFocusWeekEdge, -1);
  EXPECT_EQ(Text(p.GetFocusedDay()), "2022-02-14");
  p.MoveFocus(xtpFocusWeekEdge, 1);
  EXPECT_EQ(Text(p.GetFocusedDay()), "2022-02-20");

  // Without modifiers the focused day alone is selected and anchors.
  p.ApplyFocusSelection(FALSE, FALSE);
  EXPECT_EQ(f.Blocks(), "2022-02-20..2022-02-20");
  // Shift+arrows with a maximum of 7 cut the end away from the anchor.
  p.SetMaxSelCount(7);
  // The focus goes from 20 February to 2 March, which makes 11 days from the anchor. Seven are
  // kept, 20 to 26 February.
  p.MoveFocus(xtpFocusWeek, 1);
  p.MoveFocus(xtpFocusDay, 3);
  p.ApplyFocusSelection(TRUE, TRUE);  // Shift wins over Ctrl
  EXPECT_EQ(f.Blocks(), "2022-02-20..2022-02-26");
  // Three weeks back from 2 March is 9 February. The anchor is still the 20th, so the seven days
  // nearest to it are 14 to 20 February.
  p.MoveFocus(xtpFocusWeek, -3);
  p.ApplyFocusSelection(TRUE, FALSE);
  EXPECT_EQ(f.Blocks(), "2022-02-14..2022-02-20");
  // Ctrl alone keeps the selection (the focus went to 9 February above).
  p.MoveFocus(xtpFocusDay, 10);
  // The focus is now on 19 February, inside the selection, ready for the toggling below.
  p.ApplyFocusSelection(FALSE, TRUE);
  EXPECT_EQ(f.Blocks(), "2022-02-14..2022-02-20");
  // Ctrl+Space toggles the focused day.
  p.ToggleFocusedDay();
  EXPECT_EQ(f.Blocks(), "2022-02-14..2022-02-18 2022-02-20..2022-02-20");
  // Six days are left after the first toggle, so the 19th fits into the maximum of 7 again and
  // joins the two blocks.
  p.ToggleFocusedDay();
  EXPECT_EQ(f.Blocks(), "2022-02-14..2022-02-20");
  // The time of day is ignored when a date is compared with the focused day.
  EXPECT_TRUE(p.IsFocused(COleDateTime(2022, 2, 19, 18, 0, 0)));
  p.ClearFocus();
  EXPECT_FALSE(p.IsFocused(Day(2022, 2, 19)));
}

TEST(DatePickerKeyboard, FocusStartsOnTheSelectionOrTheFirstMonth) {
  PickerFixture f;
  // A move by 0 only places the focus. With nothing selected it goes to the first day of the first
  // month.
  f.picker().MoveFocus(xtpFocusDay, 0);
  EXPECT_EQ(Text(f.picker().GetFocusedDay()), "2021-05-01");
  f.picker().SetSelRange(Day(2021, 5, 12), Day(2021, 5, 14));
  // The new selection replaces the earlier focus as the starting point: 12 May plus one day is the
  // 13th, where going on from 1 May would give the 2nd.
  f.picker().MoveFocus(xtpFocusDay, 1);
  EXPECT_EQ(Text(f.picker().GetFocusedDay()), "2021-05-13");
}

}  // namespace

namespace {

std::string FirstMonth(CXTPDatePickerControl& p) { return Text(p.GetFirstMonth()); }

TEST(DatePickerArrows, PressScrollsAndStartsTheRepeatTimer) {
  PickerFixture f(CSize(2 * 172 + 8, 300));
  ClickRecordingPicker& p = f.picker();
  ASSERT_EQ(p.GetColumns(), 2);
  CXTPDatePickerItemMonth* first = f.Month(0);
  first->OnLButtonDown(0, first->m_rcLeftScroll.CenterPoint());
  EXPECT_EQ(p.GetMouseMode(), mouseScrollingLeft);
  EXPECT_EQ(p.m_nTimerID, 255u);
  // KillTimer succeeds only if the timer exists, so this proves that the press really started it
  // and also stops it.
  EXPECT_TRUE(::KillTimer(p.GetSafeHwnd(), 255));
  EXPECT_EQ(FirstMonth(p), "2021-04-01");

  // With a delta of 3 one press moves from April to July. With 0, as used below, a press steps by
  // a single month.
  p.SetMonthDelta(3);
  CXTPDatePickerItemMonth* right = f.Month(1);
  right->OnLButtonDown(0, right->m_rcRightScroll.CenterPoint());
  EXPECT_EQ(p.GetMouseMode(), mouseScrollingRight);
  EXPECT_EQ(FirstMonth(p), "2021-07-01");
  ::KillTimer(p.GetSafeHwnd(), 255);

  // With double arrows the outer half of each arrow steps by years.
  p.SetMonthDelta(0);
  p.SetYearsTriangle(TRUE);
  struct Case {
    bool left;
    int dx;  // from the arrow's left edge; negative: from its right edge
    const char* expected;
  } cases[] = {
      {true, 2, "2021-06-01"},   // the outer half of the left arrow: a month back
      {true, -2, "2020-06-01"},  // its inner half: a year back
      {false, 2, "2021-06-01"},  // the inner half of the right arrow: a year on
      {false, -2, "2021-07-01"},
  };
  // The cases depend on their order, each starting where the one before ended: July 2021, a month
  // back to June, a year back to June 2020, a year on to June 2021, a month on to July.
  for (const Case& c : cases) {
    // The left arrow is taken from the first month and the right arrow from the second, and both
    // are looked up anew because the press before has scrolled the picker.
    CXTPDatePickerItemMonth* m = f.Month(c.left ? 0 : 1);
    const CRect& rc = c.left ? m->m_rcLeftScroll : m->m_rcRightScroll;
    m->OnLButtonDown(0, CPoint(c.dx > 0 ? rc.left + c.dx : rc.right + c.dx, rc.CenterPoint().y));
    EXPECT_EQ(FirstMonth(p), c.expected) << c.left << " " << c.dx;
    ::KillTimer(p.GetSafeHwnd(), 255);
  }

  // A press on the title opens the month list there.
  CXTPDatePickerItemMonth* title = f.Month(1);
  // The first month is July again after the cases, so the second one, whose title is pressed, is
  // August.
  title->OnLButtonDown(0, title->m_rcHeader.CenterPoint());
  ASSERT_EQ(p.m_listMonths.size(), 1u);
  EXPECT_EQ(Text(p.m_listMonths[0]), "2021-08-01");
  EXPECT_EQ(p.m_listHeaders[0], title->m_rcHeader);
  // ... but not its ends, which belong to the arrows' side.
  title->OnLButtonDown(0, CPoint(title->m_rcHeader.left + 5, title->m_rcHeader.CenterPoint().y));
  EXPECT_EQ(p.m_listMonths.size(), 1u);
}

TEST(DatePickerDays, TodayMetricsAndCursor) {
  PickerFixture f;
  CXTPDatePickerItemDay* day = f.DayItem(Day(2021, 5, 6));
  ASSERT_NE(day, nullptr);
  // IsToday takes the current time as an argument and compares dates only, so 22:00 on the same
  // day still counts.
  EXPECT_TRUE(day->IsToday(COleDateTime(2021, 5, 6, 22, 0, 0)));
  EXPECT_FALSE(day->IsToday(Day(2021, 5, 7)));
  EXPECT_EQ(f.picker().HitTestMonth(day->GetRect().CenterPoint()), f.Month(0));
  // With FALSE the day is found by its rectangle alone. With TRUE it must be visible as well, and
  // nothing has been drawn in this test yet.
  EXPECT_EQ(f.Month(0)->HitTest(FALSE, day->GetRect().CenterPoint()), day);
  // Days count as visible only once drawn.
  EXPECT_EQ(f.Month(0)->HitTest(TRUE, day->GetRect().CenterPoint()), nullptr);

  XTP_DAYITEM_METRICS metrics;
  metrics.SetFont(nullptr);
  EXPECT_EQ(metrics.GetFont()->GetSafeHandle(), nullptr);
  // Setting a font after the null one must take effect. The weight is read back through the
  // LOGFONT to show that it is the bold one.
  metrics.SetFont(f.picker().GetPaintManager()->GetDayTextFontBold());
  LOGFONT lf = {};
  metrics.GetFont()->GetLogFont(&lf);
  EXPECT_EQ(lf.lfWeight, FW_BOLD);

  CXTPDatePickerItemMonth* month = f.Month(0);
  // TRUE means that the month has set a cursor itself, which it does over the week numbers but not
  // over the days.
  EXPECT_TRUE(month->OnSetCursor(month->m_rcWeekNumbers.CenterPoint()));
  EXPECT_EQ(::GetCursor(), f.picker().GetPaintManager()->GetWeekNumberCursor());
  EXPECT_FALSE(month->OnSetCursor(day->GetRect().CenterPoint()));
}

TEST(DatePickerPainter, ClassicThemesKeepClassicSelectionColours) {
  PickerFixture f(CSize(400, 300), false);
  CXTPDatePickerPaintManager* painter = f.picker().GetPaintManager();
  for (int theme : {0, 1}) {
    for (BOOL themed : {TRUE, FALSE}) {
      // The theme is changed on the painter itself and not through the picker, so one object goes
      // through all four combinations and a colour left over from the previous one would show.
      painter->SetPaintTheme(theme);
      painter->EnableTheme(themed);
      EXPECT_EQ(painter->GetSelectedDayBackColor(), ::GetSysColor(COLOR_BTNFACE)) << theme;
      EXPECT_EQ(painter->GetSelectedDayTextColor(), ::GetSysColor(COLOR_BTNTEXT));
      EXPECT_EQ(painter->GetHighlightTodayColor(), RGB(130, 0, 0));
    }
  }
  // Theme 2 is the contrast: with theming off its highlight for today is a system colour, not the
  // fixed dark red of themes 0 and 1.
  painter->SetPaintTheme(2);
  painter->EnableTheme(FALSE);
  EXPECT_EQ(painter->GetHighlightTodayColor(), ::GetSysColor(COLOR_HIGHLIGHT));
  EXPECT_EQ(painter->GetSelectedDayBackColor(), GetXtremeColor(36));
  EXPECT_EQ(painter->GetMonthHeaderBackColor(), ::GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(painter->GetNonMonthDayTextColor(), ::GetSysColor(COLOR_BTNSHADOW));
}

}  // namespace
