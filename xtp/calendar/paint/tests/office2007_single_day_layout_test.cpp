// Where the Office 2007 day view puts a timed event's box: across from its
// place and place count, down from its times on the time scale, in a
// calendar window with the theme installed.
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007DayViewEvents.h"
#include "xtp/calendar/paint/tests/Office2007DayViewTesting.h"
#include "zel/testing/DibDC.h"
#include "zel/testing/DibTarget.h"

using calendar_testing::StoreEvent;
using namespace office2007_testing;

namespace {

COleDateTime March16(int nHour, int nMinute = 0) { return March(16, nHour, nMinute); }

class SingleDayLayout : public Office2007DayViewWindow {
 protected:
  CXTPCalendarThemeOffice2007::CTODayViewEvent_SingleDay* Part() {
    return GroupPart()->GetSingleDayEventPartX();
  }
  // The box laid out again at a place of its own in an area of 40
  // pixels from x = 100.
  CRect LayOutAt(CXTPCalendarDayViewEvent* pViewEvent, UINT uPlace, UINT uCount) {
    const CRect rcEvents = Group()->GetTimedEventsRect();
    pViewEvent->SetPlace(uPlace, uCount);
    Part()->AdjustLayout(pViewEvent, &m_dc, CRect(100, rcEvents.top, 140, rcEvents.bottom), 0);
    return pViewEvent->GetEventRect();
  }
  int Top(int nRow) { return Group()->GetCellRect(nRow).top; }

  zel::testing::DibTarget m_dib{10, 10};
  zel::testing::DibDC m_dc{m_dib};
};

TEST_F(SingleDayLayout, OverlappingBoxesShareTheColumn) {
  StoreEvent(data(), March16(9), March16(11), L"A");
  StoreEvent(data(), March16(9, 30), March16(10), L"B");
  StoreEvent(data(), March16(10, 30), March16(11, 30), L"C");
  Refresh();
  const CRect rcEvents = Group()->GetTimedEventsRect();
  const int c = (rcEvents.Width() - 5) / 2;
  EXPECT_EQ(Box(L"A")->GetEventRect().left, rcEvents.left);
  EXPECT_EQ(Box(L"A")->GetEventRect().Width(), c);
  for (const wchar_t* s : {L"B", L"C"}) {
    SCOPED_TRACE(CStringA(s).GetString());
    EXPECT_EQ(Box(s)->GetEventRect().left, rcEvents.left + c);
    EXPECT_EQ(Box(s)->GetEventRect().Width(), c);
  }
  EXPECT_EQ(Box(L"A")->GetEventRect().top, Top(18));
  EXPECT_EQ(Box(L"A")->GetEventRect().bottom, Top(22));
  EXPECT_EQ(Box(L"C")->GetEventRect().top, Top(21));
}

TEST_F(SingleDayLayout, TooManyColumnsShrinkTillFiveFitAndTheRestIsHidden) {
  StoreEvent(data(), March16(9), March16(10), L"A");
  Refresh();
  CXTPCalendarDayViewEvent* pBox = Box(L"A");
  ASSERT_NE(pBox, nullptr);
  // 40 pixels less 5 for 8 columns leaves 4 each: the count drops to 5
  // columns of 7.
  const struct {
    UINT place, count;
    CRect rc;  // across; empty: not shown
  } cases[] = {
      {0, 8, CRect(100, 0, 107, 0)},
      {4, 8, CRect(128, 0, 135, 0)},
      {5, 8, CRect()},
      {7, 8, CRect()},
      {0, 1, CRect(100, 0, 135, 0)},
      {1, 2, CRect(117, 0, 134, 0)},
      {0, 0, CRect(100, 0, 135, 0)},
      // 35 / 5 = 7 fits; 35 / 6 = 5 does not, nor do hundreds of columns.
      {4, 5, CRect(128, 0, 135, 0)},
      {0, 6, CRect(100, 0, 107, 0)},
      {5, 6, CRect()},
      {4, 700, CRect(128, 0, 135, 0)},
      {5, 700, CRect()},
      {699, 700, CRect()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "place " << c.place << " of " << c.count);
    const CRect rc = LayOutAt(pBox, c.place, c.count);
    if (c.rc.IsRectNull()) {
      EXPECT_TRUE(rc.IsRectEmpty());
      continue;
    }
    EXPECT_EQ(rc.left, c.rc.left);
    EXPECT_EQ(rc.right, c.rc.right);
    EXPECT_EQ(rc.top, Top(18));
    EXPECT_EQ(rc.bottom, Top(20));
  }
}

TEST_F(SingleDayLayout, AShortEventIsOneRowHighWithAStripOfItsOwnLength) {
  StoreEvent(data(), March16(9), March16(9, 10), L"short");
  StoreEvent(data(), March16(9), March16(9, 2), L"tiny");
  Refresh();
  const int h = Group()->GetCellRect(18).Height();
  ASSERT_GT(h, 15);
  for (const auto& c : {std::make_pair(L"short", (h + 1) / 3), std::make_pair(L"tiny", 5)}) {
    SCOPED_TRACE(CStringA(c.first).GetString());
    const CRect rc = LayOutAt(Box(c.first), 0, 1);
    EXPECT_EQ(rc.top, Top(18));
    EXPECT_EQ(rc.bottom, Top(18) + h) << "one row";
    const CRect rcBar = Box(c.first)->GetTimeBarRect();
    EXPECT_EQ(rcBar, CRect(rc.left + 1, rc.top, rc.left + 5, rc.top + c.second));
    EXPECT_EQ(Box(c.first)->GetTextRect(), CRect(rc.left + 14, rc.top, rc.right, rc.bottom));
    const CRect rcSel = Box(c.first)->GetSelectionRect();
    EXPECT_EQ(rcSel, CRect(rc.left, rc.top - 5, rc.right, rc.bottom + 5)) << "room for grippers";
  }
}

TEST_F(SingleDayLayout, BoxesOutOfSightMarkTheGroupsHiddenEvents) {
  StoreEvent(data(), COleDateTime(2026, 3, 15, 23, 0, 0), March16(1), L"overnight");
  StoreEvent(data(), March16(23), March16(23, 30), L"late");
  StoreEvent(data(), March16(9), March16(10), L"seen");
  Refresh();
  CXTPCalendarDayViewGroup* pGroup = Group();
  const CRect rcEvents = pGroup->GetTimedEventsRect();
  EXPECT_TRUE(pGroup->GetLayoutX().m_bExpandUp);
  EXPECT_TRUE(pGroup->GetLayoutX().m_bExpandDown);
  const CRect rcOvernight = Box(L"overnight")->GetEventRect();
  EXPECT_EQ(rcOvernight.top, Top(0)) << "from the day's first row";
  EXPECT_EQ(rcOvernight.bottom, Top(2));
  EXPECT_EQ(Box(L"overnight")->GetSelectionRect().top, rcEvents.top) << "kept in the area";
  EXPECT_EQ(Box(L"late")->GetEventRect().top, Top(46));

  data()->RemoveAllEvents();
  StoreEvent(data(), March16(9), March16(10), L"seen");
  Refresh();
  EXPECT_FALSE(Group()->GetLayoutX().m_bExpandUp);
  EXPECT_FALSE(Group()->GetLayoutX().m_bExpandDown);
}

}  // namespace
