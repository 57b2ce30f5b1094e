// The geometry of event boxes: the pieces of a multi-day bar and their
// joining, the glyphs in a box, and moving a box to another row.
#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "xtp/calendar/views/XTPCalendarDayView.h"
#include "xtp/calendar/views/tests/BaseLayoutGroup.h"
#include "xtp/calendar/views/tests/CalendarViewsTesting.h"

using namespace calendar_testing;

namespace {

// Day i of the fixture is kMonday plus i days, so kMonday + COleDateTimeSpan(2, 14, 0, 0) is
// Wednesday at 14:00.
const COleDateTime kMonday(2026, 3, 16, 0, 0, 0);

// Three days from Monday, each with one group, boxes of one event laid
// out as bars in 100-pixel cells.
class BarFixture {
 public:
  BarFixture() {
    // Fixes the size of a drawn time at 30 by 12 before a box is laid out; the widths and edges
    // expected in the tests are computed from it.
    m_c.GetPaintManager()->m_szTimeText = CSize(30, 12);
    m_pView = new CXTPCalendarDayView(&m_c);
    // Removes the days the view may already have, so that GetViewDay_(0) to GetViewDay_(2) are the
    // three added below.
    m_pView->ClearDays();
    for (int i = 0; i < 3; ++i) {
      auto* pDay = new BaseLayoutGroupsDay(m_pView, kMonday + COleDateTimeSpan(i, 0, 0, 0));
      m_pView->AddViewDay(pDay);
      auto* pGroup = static_cast<CXTPCalendarViewGroup*>(pDay->CreateGroup());
      pDay->AddViewGroup(pGroup);
      pGroup->m_rcGroup = Cell(i);
    }
  }
  // The destructor body runs before the members are destroyed, so the view is released while the
  // calendar it was made for still exists.
  ~BarFixture() { m_pView->InternalRelease(); }
  static CRect Cell(int i) { return CRect(i * 100, 50, i * 100 + 100, 150); }
  // Adds the event to the day's group and takes the last box, which is the one just added. The box
  // is then laid out in row nPlace of that day's cell, first as a plain box and then as a bar
  // piece. Calling it again with another day gives the same event another, still unjoined piece.
  CXTPCalendarViewEvent* Piece(int nDay, CXTPCalendarEvent* pEvent, int nPlace = 0) {
    CXTPCalendarViewGroup* pGroup = m_pView->GetViewDay_(nDay)->GetViewGroup_(0);
    pGroup->AddViewEvent(pEvent);
    CXTPCalendarViewEvent* pBox = pGroup->GetViewEvent_(pGroup->GetViewEventsCount() - 1);
    pBox->AdjustLayout(nullptr, Cell(nDay), nPlace);
    pBox->AdjustMultiDayBar(Cell(nDay), nPlace);
    return pBox;
  }
  ClockScope m_clock;
  CountingCalendar m_c;
  CXTPCalendarDayView* m_pView;
};

CXTPCalendarEventPtr MakeEvent(CXTPCalendarControl& c, const COleDateTime& dtStart,
                               const COleDateTime& dtEnd, BOOL bAllDay = FALSE) {
  // The provider makes the event but it is not stored there; the tests hand it to Piece directly,
  // so no populate is involved.
  CXTPCalendarEventPtr ptrEvent = c.GetDataProvider()->NewEvent();
  ptrEvent->SetStartTime(dtStart);
  ptrEvent->SetEndTime(dtEnd);
  ptrEvent->SetAllDayEvent(bAllDay);
  return ptrEvent;
}

TEST(CalendarEventLayout, MultiDayPiecesAndTheirJoinedBar) {
  BarFixture f;
  const int h = f.m_pView->GetRowHeight();
  CXTPCalendarEventPtr ptrTimed = MakeEvent(f.m_c, kMonday + COleDateTimeSpan(0, 10, 0, 0),
                                            kMonday + COleDateTimeSpan(2, 14, 0, 0));
  CXTPCalendarViewEvent* arPieces[3];
  for (int i = 0; i < 3; ++i) arPieces[i] = f.Piece(i, ptrTimed);
  struct Case {
    UINT uFlags;
    int nStartTimeWidth;
  };
  // Before joining, the first, middle and last pieces have the flags 0x02, 0x04 and 0x08, and the
  // start time takes space in the first piece alone.
  const Case before[] = {{0x02, 30}, {0x04, 0}, {0x08, 0}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(arPieces[i]->GetMultiDayFlags(), before[i].uFlags) << "day " << i;
    EXPECT_EQ(arPieces[i]->GetStartTimeRect().Width(), before[i].nStartTimeWidth) << "day " << i;
    EXPECT_EQ(arPieces[i]->GetEventRowRect().top, 51);
    EXPECT_EQ(arPieces[i]->GetEventRowRect().bottom, 51 + h - 2);
    // Cell i runs from i * 100 to i * 100 + 100 with its top at 50. The box is inset by 4 at the
    // sides and 1 at the top, so piece 1 lies at 104..196 from y = 51.
    EXPECT_EQ(arPieces[i]->GetEventRect(), CRect(i * 100 + 4, 51, i * 100 + 96, 51 + h - 2));
  }
  EXPECT_EQ(arPieces[0]->GetStartTimeRect().Height(), 12);
  EXPECT_EQ(arPieces[0]->GetTextRect().left, 4 + 30 + 4) << "text after the start time";

  // As the month view joins the pieces of one week row.
  arPieces[0]->SetMultiDayMasterSlave(TRUE, nullptr);
  for (int i = 1; i < 3; ++i) arPieces[0]->AddMultiDaySlave(arPieces[i], 0);
  // Joining adds 0x20 to the slaves: 0x04 becomes 0x24 and 0x08 becomes 0x28. The master gains
  // 0x10 and also 0x08, the flag of the last piece, since the bar now ends in it: 0x02 + 0x08 +
  // 0x10 = 0x1A.
  const UINT after[] = {0x1A, 0x24, 0x28};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(arPieces[i]->GetMultiDayFlags(), after[i]) << "day " << i;
  EXPECT_EQ(arPieces[1]->GetMasterEvent(), arPieces[0]);
  // 296 is the right edge of the third piece, 2 * 100 + 96.
  EXPECT_EQ(arPieces[0]->GetEventRect().right, 296) << "the master spans the bar";
  const CRect rcEnd = arPieces[0]->GetEndTimeRect();
  EXPECT_EQ(rcEnd, CRect(296 - 31, 51, 296, 51 + 12)) << "the end time at the bar's right end";
  EXPECT_EQ(arPieces[0]->GetTextRect().right, 296 - 30);
}

TEST(CalendarEventLayout, ABarCentresItsTextAndGlyphsWhenTheyFit) {
  struct Case {
    int cxText;
    bool bLeftAligned;
    int nTextLeft, nGlyphLeft;
  };
  // The joined bar runs 4..296; its times take 4..34 and 265..296, so
  // the text has 38..261 with its middle at 149.
  const Case cases[] = {{20, false, 38, 149 - 10 - 15 - 3}, {260, true, 38 + 15, 38}};
  for (const Case& k : cases) {
    BarFixture f;
    CXTPCalendarEventPtr ptrTimed = MakeEvent(f.m_c, kMonday + COleDateTimeSpan(0, 10, 0, 0),
                                              kMonday + COleDateTimeSpan(2, 14, 0, 0));
    ptrTimed->SetReminder(TRUE);
    CXTPCalendarViewEvent* arPieces[3];
    for (int i = 0; i < 3; ++i) arPieces[i] = f.Piece(i, ptrTimed);
    arPieces[0]->SetMultiDayMasterSlave(TRUE, nullptr);
    for (int i = 1; i < 3; ++i) arPieces[0]->AddMultiDaySlave(arPieces[i], 0);
    // The text size is set by hand after joining, and OnPostAdjustLayout places text and glyph
    // from it. A text 20 wide fits into the 223 pixels, so the 15-pixel glyph stands 3 left of the
    // centred text, at 149 - 10 - 15 - 3 = 121. A text 260 wide does not fit: the glyph goes to 38
    // and the text starts after it at 53.
    arPieces[0]->m_szText = CSize(k.cxText, 12);
    arPieces[0]->OnPostAdjustLayout();
    EXPECT_EQ(!!arPieces[0]->IsTextLeftAligned(), k.bLeftAligned) << k.cxText;
    EXPECT_EQ(arPieces[0]->GetTextRect().left, k.nTextLeft) << k.cxText;
    EXPECT_EQ(arPieces[0]->GetTextRect().right, 261) << k.cxText;
    EXPECT_EQ(arPieces[0]->GetReminderGlyphRect().left, k.nGlyphLeft) << k.cxText;
    EXPECT_EQ(arPieces[0]->m_rcToolTip, arPieces[0]->GetEventRect());
  }
}

TEST(CalendarEventLayout, AllDayAndSingleDayPieces) {
  BarFixture f;
  const int h = f.m_pView->GetRowHeight();
  CXTPCalendarEventPtr ptrAllDay =
      MakeEvent(f.m_c, kMonday, kMonday + COleDateTimeSpan(2, 0, 0, 0), TRUE);
  CXTPCalendarViewEvent* pMonday = f.Piece(0, ptrAllDay);
  CXTPCalendarViewEvent* pTuesday = f.Piece(1, ptrAllDay);
  EXPECT_EQ(pMonday->GetMultiDayFlags(), 0x02u);
  EXPECT_EQ(pMonday->GetStartTimeRect().Width(), 0) << "no start time for an all-day event";
  EXPECT_EQ(pTuesday->GetMultiDayFlags(), 0x08u) << "it ends with Tuesday";
  pMonday->AddMultiDaySlave(pTuesday, 0);
  EXPECT_EQ(pMonday->GetEndTimeRect().Width(), 0) << "no end time either";

  CXTPCalendarEventPtr ptrShort = MakeEvent(f.m_c, kMonday + COleDateTimeSpan(0, 9, 0, 0),
                                            kMonday + COleDateTimeSpan(0, 10, 0, 0));
  CXTPCalendarViewEvent* pSingle = f.Piece(0, ptrShort, 2);
  EXPECT_EQ(pSingle->GetMultiDayFlags(), 0x01u);
  // Place 2 is the third row: with rows 18 high the top is 50 + 1 + 36 = 87.
  EXPECT_EQ(pSingle->GetEventRowRect().top, BarFixture::Cell(0).top + 1 + h * 2);
}

TEST(CalendarEventLayout, GlyphsGoBelowWhenARowIsLeft) {
  BarFixture f;
  CXTPCalendarEventPtr ptrEvent = MakeEvent(f.m_c, kMonday + COleDateTimeSpan(0, 9, 0, 0),
                                            kMonday + COleDateTimeSpan(0, 10, 0, 0));
  CXTPCalendarViewEvent* pBox = f.Piece(0, ptrEvent);
  EXPECT_EQ(pBox->LayoutGlyphs(CRect(10, 100, 200, 140)), 0) << "no glyph";
  // The event is changed after its box was made, and the next LayoutGlyphs call takes the new
  // flags into account.
  ptrEvent->SetReminder(TRUE);
  EXPECT_EQ(pBox->LayoutGlyphs(CRect(10, 100, 200, 140)), 15) << "the reminder alone";
  ptrEvent->SetPrivate(TRUE);
  struct Case {
    int nHeight;
    CRect rcPrivate;
    int nWidth;
  };
  // The return value is the width taken beside the text. At height 40 the private glyph fits below
  // the reminder (113..124), so the width stays 15. At height 20 the rectangle ends at 120, the
  // second glyph goes to the right, and the width is 15 + 11 = 26.
  const Case cases[] = {{40, CRect(10, 113, 21, 124), 15}, {20, CRect(25, 102, 36, 113), 26}};
  for (const Case& k : cases) {
    EXPECT_EQ(pBox->LayoutGlyphs(CRect(10, 100, 200, 100 + k.nHeight)), k.nWidth) << k.nHeight;
    EXPECT_EQ(pBox->GetReminderGlyphRect(), CRect(10, 102, 25, 113)) << k.nHeight;
    EXPECT_EQ(pBox->GetPrivateGlyphRect(), k.rcPrivate) << k.nHeight;
  }
  // In a rectangle 8 wide the glyph is cut, but the returned width is still the full 26.
  EXPECT_EQ(pBox->LayoutGlyphs(CRect(10, 100, 18, 120)), 26);
  EXPECT_EQ(pBox->GetReminderGlyphRect().right, 18) << "cut at the rectangle's right";
}

TEST(CalendarEventLayout, AnotherRowMovesEveryRectangle) {
  BarFixture f;
  const int h = f.m_pView->GetRowHeight();
  ASSERT_EQ(h, 18);
  CXTPCalendarEventPtr ptrEvent = MakeEvent(f.m_c, kMonday + COleDateTimeSpan(0, 10, 0, 0),
                                            kMonday + COleDateTimeSpan(2, 14, 0, 0));
  CXTPCalendarViewEvent* pBox = f.Piece(0, ptrEvent, 1);
  pBox->OnPostAdjustLayout();
  pBox->LayoutGlyphs(pBox->GetEventRect());
  // A known rectangle for the end time, so that its move can be followed too: 60..72 must become
  // 96..108.
  pBox->m_rcEndTime = CRect(70, 60, 90, 72);
  auto rects = [&] {
    return std::vector<CRect>{
        pBox->GetStartTimeRect(),    pBox->GetEndTimeRect(),       pBox->GetFirstClockRect(),
        pBox->GetLastClockRect(),    pBox->GetReminderGlyphRect(), pBox->GetRecurrenceGlyphRect(),
        pBox->GetMeetingGlyphRect(), pBox->GetPrivateGlyphRect(),  pBox->GetEventRect(),
        pBox->GetEventRowRect(),     pBox->GetSubjectEditorRect(), pBox->m_rcToolTip,
        pBox->GetTextRect()};
  };
  std::vector<CRect> expected = rects();
  // From row 1 to row 3 is two rows, 36 pixels down. All the rectangles are expected to shift,
  // including those of glyphs the event does not have, so a rectangle left out of the move would
  // fail the comparison.
  for (CRect& rc : expected) rc.OffsetRect(0, 2 * h);
  pBox->SetEventPlace(3);
  EXPECT_EQ(pBox->GetEventPlace(), 3);
  EXPECT_EQ(rects(), expected);

  // The box holding the row taken gets the old one.
  CXTPCalendarViewEvent* pOther = f.Piece(0, MakeEvent(f.m_c, kMonday, kMonday), 1);
  // Row 1 is free since pBox moved to 3, and pOther was laid out there. Asking for row 3 swaps the
  // two, so no two boxes share a row.
  f.m_pView->GetViewDay_(0)->GetViewGroup_(0)->ExchangeEventPlace(pOther, 3);
  EXPECT_EQ(pOther->GetEventPlace(), 3);
  EXPECT_EQ(pBox->GetEventPlace(), 1);
}

TEST(CalendarEventLayout, ABoxCollectionFindsTheSameEvent) {
  BarFixture f;
  CXTPCalendarEventPtr ptrEvent = MakeEvent(f.m_c, kMonday + COleDateTimeSpan(0, 10, 0, 0),
                                            kMonday + COleDateTimeSpan(0, 11, 0, 0));
  CXTPCalendarViewEvent* pBox = f.Piece(0, ptrEvent);
  CXTPCalendarViewEvents boxes;
  boxes.Add(pBox, TRUE);
  boxes.Add(f.Piece(1, ptrEvent), TRUE);
  // The clone is a separate object, so finding it at index 0 shows that events are compared by
  // their data and not by address. Changing the clone's end to 12:00 is enough to break the match.
  CXTPCalendarEventPtr ptrSame = ptrEvent->CloneEvent();
  EXPECT_EQ(boxes.Find(ptrSame.GetInterfacePtr()), 0) << "a copy of the same event";
  ptrSame->SetEndTime(kMonday + COleDateTimeSpan(0, 12, 0, 0));
  EXPECT_EQ(boxes.Find(ptrSame.GetInterfacePtr()), -1) << "another end";
  // Both boxes were added for the same event, and one Remove call has to take out the two of them.
  boxes.Remove(ptrEvent.GetInterfacePtr());
  EXPECT_EQ(boxes.GetCount(), 0) << "every box of it";
  EXPECT_EQ(boxes.Find(static_cast<CXTPCalendarEvent*>(nullptr)), -1);
}

}  // namespace
