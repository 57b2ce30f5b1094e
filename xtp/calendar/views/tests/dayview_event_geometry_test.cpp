// Where a day-view event stands: bars and boxes, narrow columns merged,
// the time bar, the midnight end and the split across midnight, the end
// glyph of a bar's last piece.
#include <gtest/gtest.h>

#include "xtp/calendar/views/tests/DayViewGroupTesting.h"

using namespace calendar_testing;

namespace {

TEST(DayViewEventGeometry, NarrowColumnsMergeAndTheLastEventGetsNoRoom) {
  DayViewGroupFixture t;
  t.Show();
  for (const wchar_t* s : {L"a", L"b", L"c"})
    StoreEvent(t.data(), OnMonday(10), OnMonday(10, 30), s);
  t.Layout();
  // The scale's width is read after a first layout, so that the second can be given just enough
  // width to leave 15 pixels for the timed events.
  const int nScales = t.view()->GetTimeScaleWidth();
  t.Layout(nScales + 15);
  CXTPCalendarDayViewGroup* pGroup = t.Group();
  // The numbers below hold for a width of 15, so a layout that gives another width stops the test
  // here.
  ASSERT_EQ(pGroup->GetTimedEventsRect().Width(), 15);
  const LONG x0 = pGroup->GetTimedEventsRect().left;
  // The place keeps the cluster's own column count: still 3, although the merge leaves room for
  // two.
  EXPECT_EQ(t.Box(L"a")->GetPlaceColumns(), 3u);
  // 15 / 3 = 5 is too narrow: two columns of 7, less the right margin.
  EXPECT_EQ(t.Box(L"a")->GetEventRect().left, x0);
  // The margin is 5 pixels: a runs from 0 to 7 - 5 = 2 and b from 7 to 14 - 5 = 9.
  EXPECT_EQ(t.Box(L"a")->GetEventRect().right, x0 + 2);
  EXPECT_EQ(t.Box(L"b")->GetEventRect().left, x0 + 7);
  EXPECT_EQ(t.Box(L"b")->GetEventRect().right, x0 + 9);
  EXPECT_TRUE(t.Box(L"c")->GetEventRect().IsRectEmpty());
  XTP_CALENDAR_HITTESTINFO hit;
  // x0 + 12 is inside the 15 pixel area but right of b's edge at x0 + 9, at the height of the
  // boxes: a click where a third column would stand must not find c.
  EXPECT_FALSE(
      t.Box(L"c")->HitTest(CPoint(x0 + 12, t.Box(L"a")->GetEventRect().CenterPoint().y), &hit));
}

// However many columns a cluster has, the merge keeps the most columns of
// more than 5 pixels; the events beyond them get no room.
TEST(DayViewEventGeometry, ColumnsMergeToTheMostThatHoldMoreThanFivePixels) {
  // 12 / 2 = 6 keeps both columns, while 11 / 2 = 5 is not more than 5 and leaves one. A width of
  // 5 is too narrow even for one column, yet one stays. 101 / 17 = 5 falls back to 16 columns, 102
  // / 17 = 6 keeps 17, and 190 gives 31, since 190 / 31 = 6 but 190 / 32 = 5.
  struct Case {
    int cx;        // the timed events rectangle's width
    int nEvents;   // overlapping events, one column each
    int nColumns;  // columns left after the merge
  } cases[] = {
      {12, 2, 2}, {11, 2, 1}, {5, 4, 1}, {100, 40, 16}, {101, 17, 16}, {102, 17, 17},
      {190, 700, 31},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.cx << " pixels, " << k.nEvents << " events");
    // A new fixture for each case, so that the events of one case do not add columns to the next.
    DayViewGroupFixture t;
    t.Show();
    for (int i = 0; i < k.nEvents; ++i) {
      CString strSubject;
      // Boxes are looked up by subject, so each event needs one of its own.
      strSubject.Format(L"e%d", i);
      StoreEvent(t.data(), OnMonday(10), OnMonday(10, 30), strSubject);
    }
    t.Layout();
    t.Layout(t.view()->GetTimeScaleWidth() + k.cx);
    ASSERT_EQ(t.Group()->GetTimedEventsRect().Width(), k.cx);
    const LONG x0 = t.Group()->GetTimedEventsRect().left;
    // Whole pixels: the remainder stays unused at the right, as 100 / 16 = 6 leaves 4 pixels over.
    const int w = k.cx / k.nColumns;
    int nPlaced = 0;
    for (int i = 0; i < k.nEvents; ++i) {
      CString strSubject;
      strSubject.Format(L"e%d", i);
      CXTPCalendarDayViewEvent* pBox = t.Box(strSubject);
      ASSERT_NE(pBox, nullptr);
      const UINT c = pBox->GetPlaceColumn();
      const CRect rc = pBox->GetEventRect();
      // The column index counts from 0 and is not renumbered by the merge, so the events to be
      // left out are those at nColumns and above.
      if (static_cast<int>(c) >= k.nColumns) {
        EXPECT_TRUE(rc.IsRectEmpty()) << "column " << c;
        continue;
      }
      ++nPlaced;
      EXPECT_EQ(rc.left, x0 + static_cast<LONG>(c) * w) << "column " << c;
      // For the 5 pixel case this gives x0 + 5 - 5 = x0, a box of no width; it still counts as
      // placed, because the branch above goes by the column and not by the empty rectangle.
      EXPECT_EQ(rc.right, x0 + static_cast<LONG>(c + 1) * w - 5) << "column " << c;
    }
    // Checks that the kept columns are really filled: the loop alone would also pass if no event
    // had a column below nColumns.
    EXPECT_EQ(nPlaced, k.nColumns);
  }
}

TEST(DayViewEventGeometry, ADayOrMoreIsABarAndLessIsABox) {
  // The third argument of OnMonday is a number of days to add, so the first case ends on Tuesday
  // at 06:00, exactly 24 hours later. The second is one minute short of a day, and the third has
  // no length at all, so the flag alone makes it a bar.
  struct Case {
    const char* name;
    COleDateTime dtStart, dtEnd;
    BOOL bAllDay;
    BOOL bBar;
  } cases[] = {
      {"24 hours", OnMonday(6), OnMonday(6, 0, 1), FALSE, TRUE},
      {"23:59", OnMonday(0), OnMonday(23, 59), FALSE, FALSE},
      {"all day, any length", OnMonday(0), OnMonday(0), TRUE, TRUE},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    DayViewGroupFixture t;
    t.Show();
    StoreEvent(t.data(), k.dtStart, k.dtEnd, L"e", k.bAllDay);
    t.Layout();
    CXTPCalendarDayViewEvent* pBox = t.Box(L"e");
    ASSERT_NE(pBox, nullptr);
    EXPECT_EQ(pBox->IsMultiDayEvent(), k.bBar);
    // The flag must agree with IsMultiDayEvent: it is set for a box and clear for a bar.
    EXPECT_EQ((pBox->GetMultiDayFlags() & xtpCalendarMultiDayNoMultiDay) != 0, !k.bBar);
    const CRect rcArea =
        k.bBar ? t.Group()->GetAllDayEventsRect() : t.Group()->GetTimedEventsRect();
    const CRect rc = pBox->GetEventRect();
    // Left and right only; the vertical place differs between the two kinds and is checked below.
    EXPECT_TRUE(rc.left >= rcArea.left && rc.right <= rcArea.right) << "in its area's column";
    // The box case starts at 00:00, hence row 0. Its top is compared with the row's rectangle, not
    // with the visible area, so the check holds wherever the cells are scrolled.
    if (k.bBar)
      EXPECT_TRUE(pBox->IsVisible()) << "a bar stands inside the all-day area";
    else
      EXPECT_EQ(rc.top, t.Group()->GetCellRect(0).top - 1) << "a box from its start row";
  }
}

// The answer is asked many times a paint and kept between askings: it
// still follows every change of the event's times or all-day flag.
TEST(DayViewEventGeometry, BarOrBoxFollowsTheEventsChangedTimes) {
  DayViewGroupFixture t;
  t.Show();
  StoreEvent(t.data(), OnMonday(10), OnMonday(11), L"e");
  t.Layout();
  CXTPCalendarDayViewEvent* pBox = t.Box(L"e");
  ASSERT_NE(pBox, nullptr);
  CXTPCalendarEvent* pEvent = pBox->GetEvent();
  ASSERT_NE(pEvent, nullptr);
  // Bars and boxes alternate, so an answer kept from the step before would be wrong at nearly
  // every step. The all-day step has the same times as its neighbours: a kept answer that watched
  // the times alone would miss it.
  struct Step {
    const char* name;
    COleDateTime dtStart, dtEnd;
    BOOL bAllDay;
    BOOL bBar;
  } steps[] = {
      {"an hour", OnMonday(10), OnMonday(11), FALSE, FALSE},
      {"end a day later", OnMonday(10), OnMonday(10) + COleDateTimeSpan(1, 0, 0, 0), FALSE, TRUE},
      {"back to an hour", OnMonday(10), OnMonday(11), FALSE, FALSE},
      {"start a day earlier", OnMonday(10) - COleDateTimeSpan(1, 0, 0, 0), OnMonday(11), FALSE,
       TRUE},
      {"an hour all day", OnMonday(10), OnMonday(11), TRUE, TRUE},
      {"an hour again", OnMonday(10), OnMonday(11), FALSE, FALSE},
  };
  for (const Step& k : steps) {
    SCOPED_TRACE(k.name);
    // No layout or populate runs between the change and the question, so the box has to notice the
    // new values by itself.
    pEvent->SetStartTime(k.dtStart);
    pEvent->SetEndTime(k.dtEnd);
    pEvent->SetAllDayEvent(k.bAllDay);
    EXPECT_EQ(pBox->IsMultiDayEvent(), k.bBar);
    // The first question may work the answer out, the second may use the kept one; both must
    // agree.
    EXPECT_EQ(pBox->IsMultiDayEvent(), k.bBar) << "asked again";
  }
}

TEST(DayViewEventGeometry, TheTimeBarMarksTheStartAndEndInsideTheCells) {
  DayViewGroupFixture t;
  t.Show();
  StoreEvent(t.data(), OnMonday(10), OnMonday(10, 30), L"whole");
  // 12:10 to 12:20 is the middle third of the half-hour cell from 12:00. The box fills the cell
  // and the time bar alone shows the real times.
  StoreEvent(t.data(), OnMonday(12, 10), OnMonday(12, 20), L"third");
  StoreEvent(t.data(), OnMonday(14), OnMonday(14), L"none");
  t.Layout();
  const int h = t.view()->GetRowHeight();
  // A third of 9 pixels is 3, which stays clear of the 1 pixel tolerance used below.
  ASSERT_GE(h, 9);
  CXTPCalendarDayViewEvent* pWhole = t.Box(L"whole");
  // Rows are half an hour, so 10:00 is row 20.
  const CRect rcCell = t.Group()->GetCellRect(20);
  // A box starts one pixel above its first row and ends two pixels short of its last row's bottom;
  // the other tests here count on the same offsets.
  EXPECT_EQ(pWhole->GetEventRect().top, rcCell.top - 1);
  EXPECT_EQ(pWhole->GetEventRect().bottom, rcCell.bottom - 2);
  EXPECT_TRUE(pWhole->IsTimesMatchCells());
  EXPECT_EQ(pWhole->GetTimeBarRect().top, pWhole->GetEventRect().top);
  EXPECT_EQ(pWhole->GetTimeBarRect().bottom, pWhole->GetEventRect().bottom);
  // The bar is a strip 4 pixels wide, one pixel in from the box's left edge.
  EXPECT_EQ(pWhole->GetTimeBarRect().left, pWhole->GetEventRect().left + 1);
  EXPECT_EQ(pWhole->GetTimeBarRect().right, pWhole->GetEventRect().left + 5);

  CXTPCalendarDayViewEvent* pThird = t.Box(L"third");
  EXPECT_FALSE(pThird->IsTimesMatchCells());
  const CRect rcEvent = pThird->GetEventRect();
  // A third of the cell above and below the bar.
  EXPECT_NEAR(pThird->GetTimeBarRect().top - rcEvent.top, h / 3.0, 1.0);
  // The tolerance takes up the rounding of h / 3 to whole pixels.
  EXPECT_NEAR(rcEvent.bottom - pThird->GetTimeBarRect().bottom, h / 3.0, 1.0);

  // An event without length has no stretch to mark, so both ends hold the marker value and not a
  // place on the screen.
  EXPECT_EQ(t.Box(L"none")->GetTimeBarRect().top, CXTPCalendarDayViewEvent::kNoTimeBar);
  EXPECT_EQ(t.Box(L"none")->GetTimeBarRect().bottom, CXTPCalendarDayViewEvent::kNoTimeBar);
}

TEST(DayViewEventGeometry, MidnightEndsAndEventsAcrossMidnight) {
  DayViewGroupFixture t;
  t.Show(2);
  // This ends on Tuesday at 00:00, the first moment of the second day shown.
  StoreEvent(t.data(), OnMonday(23), OnMonday(0, 0, 1), L"to midnight");
  StoreEvent(t.data(), OnMonday(22), OnMonday(2, 0, 1), L"overnight");
  t.Layout(600, 400, 40);
  // Row 47 is 23:30 to 24:00, the last of the day.
  const CRect rcLast = t.Group(0)->GetCellRect(47);
  // An end at midnight would be row 48, which this day does not have, so it must close row 47
  // instead.
  EXPECT_EQ(t.Box(L"to midnight")->GetEventRect().bottom, rcLast.bottom - 2)
      << "the last row of its start day";
  EXPECT_EQ(t.Box(L"to midnight", 1), nullptr) << "not on the next day";

  // An event of four hours stays a box, so each day gets its own piece, found by the day's index.
  CXTPCalendarDayViewEvent* pMonday = t.Box(L"overnight", 0);
  CXTPCalendarDayViewEvent* pTuesday = t.Box(L"overnight", 1);
  ASSERT_NE(pMonday, nullptr);
  ASSERT_NE(pTuesday, nullptr);
  // 22:00 is row 44, and Monday's piece runs on to the end of the day.
  EXPECT_EQ(pMonday->GetEventRect().top, t.Group(0)->GetCellRect(44).top - 1);
  EXPECT_EQ(pMonday->GetEventRect().bottom, rcLast.bottom - 2);
  EXPECT_EQ(pTuesday->GetEventRect().top, t.Group(1)->GetCellRect(0).top - 1);
  // Tuesday's piece starts at row 0 and ends at 02:00, the bottom of row 3 (01:30 to 02:00).
  EXPECT_EQ(pTuesday->GetEventRect().bottom, t.Group(1)->GetCellRect(3).bottom - 2);
}

TEST(DayViewEventGeometry, ABarsLastPieceShowsItsEndGlyphUnlessItEndsAtMidnight) {
  struct Case {
    const char* name;
    COleDateTime dtEnd;
    int nGlyphWidth;
  } cases[] = {
      {"ends at 15:00", OnMonday(15, 0, 1), 15},
      {"ends at midnight", OnMonday(0, 0, 2), 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    DayViewGroupFixture t;
    // Tuesday alone is shown while the trip starts on Monday, so the piece under test is not the
    // first.
    t.view()->ShowDay(kGroupMonday + COleDateTimeSpan(1.0), FALSE);
    StoreEvent(t.data(), OnMonday(10), k.dtEnd, L"trip");
    t.Layout();
    CXTPCalendarDayViewEvent* pBar = t.Box(L"trip");
    ASSERT_NE(pBar, nullptr);
    // Ending on Wednesday at 00:00 must still make Tuesday the last day; otherwise the midnight
    // case would have no glyph merely for being a middle piece.
    ASSERT_TRUE(pBar->GetMultiDayFlags() & xtpCalendarMultiDayLast);
    EXPECT_EQ(pBar->GetEndTimeRect().Width(), k.nGlyphWidth);
    if (k.nGlyphWidth) {
      EXPECT_EQ(pBar->GetEndTimeRect().right, pBar->GetEventRect().right);
      // The glyph sits flush with the bar's right edge and starts one pixel above it.
      EXPECT_EQ(pBar->GetEndTimeRect().top, pBar->GetEventRect().top - 1);
    }
  }
}

TEST(DayViewEventGeometry, CellTimesOfAScalePastMidnightFallOnTheNextDate) {
  DayViewGroupFixture t;
  // The value is in days: 1 + 2 / 24 is 26:00, which makes 26 * 2 = 52 half-hour rows.
  t.view()->SetScaleMaxTime(COleDateTime(1.0 + 2.0 / 24.0));
  t.Show();
  t.Layout();
  EXPECT_EQ(t.view()->GetTotalRowCount(), 52);
  // Row 49 is 24:30, that is 00:30 on Tuesday; the date must carry over, not wrap back to Monday.
  EXPECT_EQ(t.Group()->GetCellDateTime(49), OnMonday(0, 30, 1));
  EXPECT_EQ(t.Group()->GetCellDateTime(20), OnMonday(10));
}

TEST(DayViewEventGeometry, VisibilityAndTheTooltipOfABoxStartingAboveTheCells) {
  DayViewGroupFixture t;
  t.Show();
  StoreEvent(t.data(), OnMonday(7), OnMonday(9), L"early");
  // The cells start at 08:00, so this box is wholly above them, while the other one, from 07:00 to
  // 09:00, is cut by their top edge.
  StoreEvent(t.data(), OnMonday(5), OnMonday(6), L"gone");
  t.Layout();  // from 08:00
  CXTPCalendarDayViewEvent* pEarly = t.Box(L"early");
  CXTPCalendarDayViewEvent* pGone = t.Box(L"gone");
  const CRect rcTimed = t.Group()->GetTimedEventsRect();
  EXPECT_TRUE(pEarly->IsVisible()) << "partly in sight";
  // The first argument chooses the edge that is asked about: TRUE for the top, FALSE for the
  // bottom.
  EXPECT_FALSE(pEarly->IsVisibleEx(TRUE, TRUE, TRUE)) << "its top is not";
  EXPECT_TRUE(pEarly->IsVisibleEx(FALSE, TRUE, TRUE)) << "its bottom is";
  EXPECT_FALSE(pGone->IsVisible());
  EXPECT_TRUE(t.Group()->m_bTimedEventsHiddenAbove);
  EXPECT_FALSE(t.Group()->m_bTimedEventsHiddenBelow);
  EXPECT_EQ(pEarly->m_rcToolTip.top, rcTimed.top) << "the tooltip starts at the cells' top";
  EXPECT_EQ(pEarly->m_rcToolTip.bottom, pEarly->GetEventRect().bottom);
  EXPECT_EQ(pGone->m_rcToolTip.top, rcTimed.top);
  // Cut to the cells, this box would have no height left, so the tooltip keeps a least height.
  EXPECT_EQ(pGone->m_rcToolTip.bottom, rcTimed.top + 10) << "kept 10 pixels high";
  XTP_CALENDAR_HITTESTINFO hit;
  // The point lies inside the tooltip's 10 pixels but below the box itself: the hit test goes by
  // the box.
  EXPECT_FALSE(pGone->HitTest(CPoint(pGone->GetEventRect().CenterPoint().x, rcTimed.top), &hit));
}

TEST(DayViewEventGeometry, ABarsEdgesAreItsResizeAreasAndABoxsLeftStripDragsIt) {
  DayViewGroupFixture t;
  t.Show();
  StoreEvent(t.data(), kGroupMonday, kGroupMonday + COleDateTimeSpan(1.0), L"bar", TRUE);
  StoreEvent(t.data(), OnMonday(9), OnMonday(10), L"box");
  t.Layout();
  const CRect rcBar = t.Box(L"bar")->GetEventRect();
  const CRect rcBox = t.Box(L"box")->GetEventRect();
  // The bar covers one day, so this single piece holds both its begin and its end; the two edge
  // cases below need that.
  ASSERT_TRUE(t.Box(L"bar")->GetMultiDayFlags() & xtpCalendarMultiDayFirst);
  ASSERT_TRUE(t.Box(L"bar")->GetMultiDayFlags() & xtpCalendarMultiDayLast);
  struct Case {
    const char* name;
    LPCWSTR subject;
    CPoint pt;
    UINT uCode;
  } cases[] = {
      {"bar begin", L"bar", CPoint(rcBar.left + 2, rcBar.CenterPoint().y), 0x600},
      {"bar end", L"bar", CPoint(rcBar.right - 2, rcBar.CenterPoint().y), 0xa00},
      {"bar body", L"bar", rcBar.CenterPoint(), 0x20},
      {"box drag strip", L"box", CPoint(rcBox.left + 3, rcBox.CenterPoint().y), 0x10},
      {"box top", L"box", CPoint(rcBox.CenterPoint().x, rcBox.top + 2), 0x500},
      {"box bottom", L"box", CPoint(rcBox.CenterPoint().x, rcBox.bottom - 2), 0x900},
      {"box body", L"box", rcBox.CenterPoint(), 0x20},
  };
  for (const Case& k : cases) {
    XTP_CALENDAR_HITTESTINFO hit;
    // The box is asked directly, so the codes can be compared whole; a hit through the view also
    // carries the code of the cell.
    ASSERT_TRUE(t.Box(k.subject)->HitTest(k.pt, &hit)) << k.name;
    EXPECT_EQ(hit.uHitCode, k.uCode) << k.name;
    EXPECT_EQ(hit.pViewEvent, t.Box(k.subject)) << k.name;
  }
  // An index just outside either end gives nullptr.
  EXPECT_EQ(t.Group()->GetViewEvent(-1), nullptr);
  EXPECT_EQ(t.Group()->GetViewEvent(t.Group()->GetViewEventsCount()), nullptr);
  // The two styles differ in the 0x40 bit alone: a box's editor has it and a bar's has not.
  EXPECT_EQ(t.Box(L"box")->GetSubjectEditorStyle(), 0x144u);
  EXPECT_EQ(t.Box(L"bar")->GetSubjectEditorStyle(), 0x104u);
}

}  // namespace
