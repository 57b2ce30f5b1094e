/*
 * Checks how the week view turns stored events into boxes: their rectangles, times, text,
 * visibility and hit codes. A test sets options and stores events first, then calls Refresh, which
 * populates the view and lays it out in a rectangle the test chooses, and reads the result through
 * Box. Expected positions are built from the group and event rectangles and from measured widths,
 * so they follow the fonts in use.
 */
#include <gtest/gtest.h>

#include "xtp/calendar/model/XTPCalendarOptions.h"
#include "xtp/calendar/model/XTPCalendarViewPart.h"
#include "xtp/calendar/views/XTPCalendarWeekView.h"
#include "xtp/calendar/views/tests/CalendarViewsTesting.h"

using namespace calendar_testing;

namespace {

// Adds no data. The using declaration makes m_bVisible public here, so a test can clear the flag
// directly.
struct VisibleFlag : CXTPCalendarEvent {
  using CXTPCalendarEvent::m_bVisible;
};

// The 16th is a Monday and has day index 0, so a time on day n belongs to Box(n - 16): At(18, 9)
// is found in Box(2).
COleDateTime At(int nDay, int nHour, int nMin = 0) {
  return COleDateTime(2026, 3, nDay, nHour, nMin, 0);
}

// The window's week view from Monday 16 March 2026, with times as text
// and without the end time unless a test sets them.
class WeekBoxes : public ::testing::Test {
 protected:
  void SetUp() override {
    // Days count from 1 for Sunday, as in COleDateTime::GetDayOfWeek, so 2 starts the week on
    // Monday.
    options()->nFirstDayOfTheWeek = 2;
    options()->bWeekView_ShowTimeAsClocks = FALSE;
    options()->bWeekView_ShowEndDate = FALSE;
    c().SetActiveView(view());
  }
  CountingCalendar& c() { return f.calendar(); }
  CXTPCalendarOptions* options() { return c().GetCalendarOptions(); }
  CXTPCalendarWeekView* view() { return c().GetWeekView(); }
  // The boxes have to exist before they can be given places, so Populate runs before AdjustLayout.
  // The size is independent of the window: Refresh(100) yields two columns of about 50 pixels.
  void Refresh(int cx = 700, int cy = 500) {
    view()->Populate();
    CClientDC dc(&c());
    view()->AdjustLayout(&dc, CRect(0, 0, cx, cy), TRUE);
  }
  // The first box of the day (0 Monday .. 6 Sunday).
  CXTPCalendarWeekViewEvent* Box(int nDay, int nIndex = 0) {
    CXTPCalendarWeekViewGroup* pGroup = view()->GetViewDay(nDay)->GetViewGroup(0);
    // Null stands for a day with no box at this index; the midnight test uses it to show that a
    // day is empty.
    return nIndex < pGroup->GetViewEventsCount() ? pGroup->GetViewEvent(nIndex) : nullptr;
  }
  CXTPCalendarEventPtr Store(const COleDateTime& dtStart, const COleDateTime& dtEnd,
                             LPCWSTR pcszSubject = L"Review", BOOL bAllDay = FALSE) {
    return StoreEvent(c().GetDataProvider(), dtStart, dtEnd, pcszSubject, bAllDay);
  }
  // An extent depends on the font selected into the DC, so the week view's event font goes in
  // first and the old one back afterwards.
  int MaxTimeWidth() {
    CClientDC dc(&c());
    CFont* pOld = dc.SelectObject(c().GetPaintManager()->GetWeekViewEventFont());
    const int w = dc.GetTextExtent(view()->GetMaxTimeText()).cx;
    dc.SelectObject(pOld);
    return w;
  }
  // Members are built in the order written, so the US English locale is set before the calendar
  // exists and outlives it.
  LocaleScope m_locale{1033};
  CalendarFixture f{CSize(700, 500)};
};

TEST_F(WeekBoxes, SingleDayRowsStackOneRowHeightApart) {
  Store(At(17, 9), At(17, 10), L"first");
  Store(At(17, 11), At(17, 12), L"second");
  Refresh();
  const int h = view()->GetRowHeight();
  const CRect rcGroup = view()->GetViewDay(1)->GetViewGroup(0)->GetRect();
  EXPECT_STREQ(view()->GetRuntimeClass()->m_lpszClassName, "CXTPCalendarWeekView");
  EXPECT_STREQ(view()->GetViewDay(1)->GetRuntimeClass()->m_lpszClassName,
               "CXTPCalendarWeekViewDay");
  for (int i = 0; i < 2; ++i) {
    CXTPCalendarWeekViewEvent* pBox = Box(1, i);
    ASSERT_NE(pBox, nullptr);
    EXPECT_STREQ(pBox->GetRuntimeClass()->m_lpszClassName, "CXTPCalendarWeekViewEvent");
    EXPECT_EQ(pBox->GetMultiDayFlags(), 1u);
    const CRect rcRow = pBox->GetEventRowRect();
    // Rows start h apart but are h - 2 high, leaving 2 pixels between them. With h = 20 and the
    // group's top at 0, row 0 spans 1 to 19 and row 1 spans 21 to 39.
    EXPECT_EQ(rcRow, CRect(rcGroup.left + 1, rcGroup.top + 1 + h * i, rcGroup.right,
                           rcGroup.top + 1 + h * i + h - 2));
    EXPECT_EQ(pBox->GetEventRect(),
              CRect(rcGroup.left + 4, rcRow.top, rcGroup.right - 4, rcRow.bottom));
  }
}

TEST_F(WeekBoxes, TimesShowWhereTheyFitOrWhereTheOptionsForceThem) {
  Store(At(18, 9), At(18, 10));
  const int w = MaxTimeWidth() + 2;
  // A 700-pixel layout has room for the times, a 100-pixel one does not, so there nAdditional
  // decides. Either flag forces the start time, even the end flag alone; the end time also needs
  // bShowEnd, as the last two rows show.
  struct Case {
    int cx;
    BOOL bShowEnd;
    int nAdditional;
    bool bStart;
    bool bEnd;
  } cases[] = {
      {700, FALSE, 0, true, false},
      {700, TRUE, 0, true, true},
      {100, TRUE, 0, false, false},
      {100, FALSE, xtpCalendarOptWeekViewShowStartTime, true, false},
      {100, TRUE, xtpCalendarOptWeekViewShowStartTime, true, false},
      {100, TRUE, xtpCalendarOptWeekViewShowEndTime, true, true},
      {100, FALSE, xtpCalendarOptWeekViewShowEndTime, true, false},
  };
  for (const Case& k : cases) {
    options()->bWeekView_ShowEndDate = k.bShowEnd;
    options()->nAdditionalOptions = k.nAdditional;
    Refresh(k.cx);
    CXTPCalendarWeekViewEvent* pBox = Box(2);
    ASSERT_NE(pBox, nullptr);
    const CRect rcEvent = pBox->GetEventRect();
    const CRect rcFirst = pBox->GetFirstClockRect();
    const CRect rcLast = pBox->GetLastClockRect();
    const CRect rcText = pBox->GetTextRect();
    SCOPED_TRACE(testing::Message() << k.cx << " " << k.bShowEnd << " " << k.nAdditional);
    if (!k.bStart) {
      EXPECT_EQ(rcFirst.Width(), 0);
      // No glyphs: the subject starts 3 pixels into the box.
      EXPECT_EQ(rcText.left, rcEvent.left + 3);
      continue;
    }
    EXPECT_EQ(rcFirst.left, rcEvent.left);
    // In a narrow column the time can be wider than the box, so its right edge is cut at the box.
    // With left 4, right 45 and w 60, the result is 45, not 64.
    EXPECT_EQ(rcFirst.right, std::min<LONG>(rcEvent.left + w, rcEvent.right));
    if (k.bEnd) {
      EXPECT_EQ(rcLast.left, std::min<LONG>(rcFirst.right + 1, rcEvent.right));
      // The text begins 8 pixels after the last time shown: 5 for the gap and the same 3 that
      // inset it in a box without times.
      EXPECT_EQ(rcText.left, std::min<LONG>(rcLast.right + 5 + 3, rcEvent.right));
    } else {
      EXPECT_EQ(rcLast.Width(), 0);
      EXPECT_EQ(rcText.left, std::min<LONG>(rcFirst.right + 5 + 3, rcEvent.right));
    }
  }
  const int nWeekTimes = xtpCalendarOptWeekViewShowStartTime | xtpCalendarOptWeekViewShowEndTime;
  // New options have both flags set, so a test that wants times left out of narrow boxes must
  // clear nAdditionalOptions itself, as the table does with 0.
  EXPECT_EQ(CXTPCalendarOptions().nAdditionalOptions & nWeekTimes, nWeekTimes);
}

TEST_F(WeekBoxes, ClocksTakeTheGlyphWidth) {
  options()->bWeekView_ShowTimeAsClocks = TRUE;
  options()->bWeekView_ShowEndDate = TRUE;
  Store(At(18, 9), At(18, 10));
  Refresh();
  CXTPCalendarWeekViewEvent* pBox = Box(2);
  ASSERT_NE(pBox, nullptr);
  EXPECT_TRUE(pBox->IsShowTimeAsClocks());
  EXPECT_TRUE(pBox->IsShowEndDate());
  const int w = c().GetPaintManager()->GetGlyphSize().cx + 2;
  EXPECT_EQ(pBox->GetFirstClockRect().Width(), w);
  EXPECT_EQ(pBox->GetLastClockRect().Width(), w);
}

TEST_F(WeekBoxes, LastPieceShowsAnEndClockUnlessTheEventEndsAtMidnight) {
  // An event ending at 00:00 on the 18th has its last piece on the 17th, index 1, while the one
  // ending at 15:00 on the 20th has it on that day, index 4.
  Store(At(16, 10), At(18, 0), L"to midnight");
  Store(At(19, 10), At(20, 15), L"to three");
  Refresh();
  CXTPCalendarWeekViewEvent* pMidnight = Box(1);
  ASSERT_NE(pMidnight, nullptr);
  EXPECT_TRUE(pMidnight->GetMultiDayFlags() & xtpCalendarMultiDayLast);
  EXPECT_EQ(pMidnight->GetEndTimeRect().Width(), 0);
  EXPECT_EQ(Box(2), nullptr);  // nothing on the day the event ends at 00:00
  CXTPCalendarWeekViewEvent* pThree = Box(4);
  ASSERT_NE(pThree, nullptr);
  EXPECT_TRUE(pThree->GetMultiDayFlags() & xtpCalendarMultiDayLast);
  const CRect rcEvent = pThree->GetEventRect();
  const CRect rcEnd = pThree->GetEndTimeRect();
  // The end clock overhangs the box by one pixel at the right and at the top, and has the bare
  // glyph width without 2 extra pixels.
  EXPECT_EQ(rcEnd.right, rcEvent.right + 1);
  EXPECT_EQ(rcEnd.Width(), c().GetPaintManager()->GetGlyphSize().cx);
  EXPECT_EQ(rcEnd.top, rcEvent.top - 1);
  EXPECT_LE(pThree->GetTextRect().right, rcEnd.left);
  // The first piece has none.
  EXPECT_EQ(Box(3)->GetEndTimeRect().Width(), 0);
}

TEST_F(WeekBoxes, InvisibleEventsAndRowsBelowTheDayAreNotVisible) {
  Store(At(17, 8), At(17, 9), L"hidden");
  for (int i = 0; i < 10; ++i) Store(At(17, 10 + i), At(17, 10 + i, 30), L"row");
  Refresh();
  // The program's visible flag of the shown copy.
  static_cast<VisibleFlag*>(Box(1)->GetEvent())->m_bVisible = 0;
  CXTPCalendarWeekViewDay* pDay = view()->GetViewDay(1);
  CXTPCalendarWeekViewGroup* pGroup = pDay->GetViewGroup(0);
  ASSERT_EQ(pGroup->GetViewEventsCount(), 11);
  int nVisible = 0;
  const CRect rcEvents = pDay->GetEventsRect();
  for (int i = 0; i < pGroup->GetViewEventsCount(); ++i) {
    CXTPCalendarWeekViewEvent* pBox = pGroup->GetViewEvent(i);
    // A row that crosses the lower edge of the events area counts as not fitting, even if part of
    // it would show.
    const BOOL bFits = pBox->GetEventRect().bottom <= rcEvents.bottom;
    if (pBox->GetEvent()->GetSubject() == L"hidden")
      EXPECT_FALSE(pBox->IsVisible());
    else
      EXPECT_EQ(pBox->IsVisible(), bFits) << i;
    nVisible += pBox->IsVisible();
  }
  EXPECT_GT(nVisible, 0);
  EXPECT_LT(nVisible, 10);
  EXPECT_TRUE(pDay->UpdateExpandButton());
  EXPECT_EQ(rcEvents.top, pDay->GetDayRect().top + view()->GetRowHeight());
  EXPECT_EQ(rcEvents.bottom, pDay->GetDayRect().bottom - 2);
}

TEST_F(WeekBoxes, MeasuredTextIsTheSubjectWithTheLocationInBrackets) {
  CXTPCalendarEventPtr ptrEvent = Store(At(18, 9), At(18, 10), L"Review");
  Store(At(18, 11), At(18, 12), L"Lunch");
  ptrEvent->SetLocation(L"Room 4");
  // The location is set after the event was stored, so the change is handed to the data provider
  // before Refresh reads the events again.
  c().GetDataProvider()->ChangeEvent(ptrEvent.GetInterfacePtr());
  Refresh();
  EXPECT_STREQ(Box(2, 0)->GetText().GetString(), L"Review (Room 4)");
  EXPECT_STREQ(Box(2, 1)->GetText().GetString(), L"Lunch");
  CClientDC dc(&c());
  const CSize sz =
      c().GetPaintManager()->GetDayViewEventPart()->GetTextExtent(&dc, L"Review (Room 4)");
  EXPECT_EQ(Box(2, 0)->GetTextSize(), sz);
  // A narrow day cuts the text short: the box offers its tooltip.
  EXPECT_FALSE(Box(2, 0)->IsTextOverflow());
  Refresh(150);
  EXPECT_TRUE(Box(2, 0)->IsTextOverflow());
}

TEST_F(WeekBoxes, HitZonesOfRowsAndBarPieces) {
  Store(At(18, 9), At(18, 10), L"single");
  // The bar has pieces on days 3, 4 and 5. Its two outer ends answer with codes of their own; the
  // inner ends and the middle piece answer as text.
  Store(At(19, 10), At(21, 15), L"bar");
  Refresh();
  struct Probe {
    int nDay;
    int nDx;  // from the left (>= 0) or right (< 0) of the event rectangle
    UINT uHitCode;
  } probes[] = {
      {2, 2, xtpCalendarHitTestEventDragArea},
      {2, -2, xtpCalendarHitTestEventDragArea},
      {3, 1, 0x600},
      {3, -1, xtpCalendarHitTestEventTextArea},
      {4, 1, xtpCalendarHitTestEventTextArea},
      {5, -1, 0xA00},
      {5, 1, xtpCalendarHitTestEventTextArea},
  };
  for (const Probe& p : probes) {
    CXTPCalendarWeekViewEvent* pBox = Box(p.nDay);
    ASSERT_NE(pBox, nullptr) << p.nDay;
    const CRect rc = pBox->GetEventRect();
    const CPoint pt(p.nDx >= 0 ? rc.left + p.nDx : rc.right + p.nDx, rc.CenterPoint().y);
    XTP_CALENDAR_HITTESTINFO hit;
    ASSERT_TRUE(view()->HitTest(pt, &hit)) << p.nDay << " " << p.nDx;
    EXPECT_EQ(hit.uHitCode, p.uHitCode) << p.nDay << " " << p.nDx;
    EXPECT_EQ(hit.pViewEvent, pBox);
    // The date names the day under the point, not the event's start: on day 4 it is the 20th,
    // though the bar starts on the 19th.
    EXPECT_EQ(hit.dt, view()->GetViewDayDate(p.nDay));
  }
  // The text of a single-day box starts after its time.
  CXTPCalendarWeekViewEvent* pSingle = Box(2);
  const CRect rc = pSingle->GetEventRect();
  XTP_CALENDAR_HITTESTINFO hit;
  const CPoint ptText(rc.left + 5 + pSingle->GetFirstClockRect().Width() + 1, rc.CenterPoint().y);
  ASSERT_TRUE(view()->HitTest(ptText, &hit));
  EXPECT_EQ(hit.uHitCode, static_cast<UINT>(xtpCalendarHitTestEventTextArea));
}

}  // namespace
