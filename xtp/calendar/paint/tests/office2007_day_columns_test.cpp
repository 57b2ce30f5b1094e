// The Office 2007 day and group columns in the calendar window's own day
// view: the day's border and its today colour, group columns with their
// headers, the expand buttons and the all-day area's scroll arrows, their
// clicks and the redraws when the mouse enters or leaves a header or a
// button.
#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007DayHeader.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007DayViewEvents.h"
#include "xtp/calendar/paint/tests/Office2007DayViewTesting.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarNotifications.h"
#include "zel/testing/DibDC.h"
#include "zel/testing/DibTarget.h"

using calendar_testing::StoreEvent;
using namespace office2007_testing;

namespace {

using GroupPartClass = CXTPCalendarThemeOffice2007::CTODayViewDayGroup;

// The picture keeps red in bits 16 to 23, while a COLORREF keeps it in the lowest byte, so the
// channels are taken apart and put together again. 0xFF010203 becomes RGB(1, 2, 3); alpha is
// dropped.
COLORREF PixelAt(const zel::testing::DibTarget& dib, CPoint pt) {
  const std::uint32_t argb = dib.Argb(pt.x, pt.y);
  return RGB((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF);
}

// The all-day scrolls the window asks about (10664), refused on demand.
class ScrollLog : public CXTPNotifySinkBase {
 public:
  explicit ScrollLog(CXTPNotifyConnection* pConnection) {
    Advise(pConnection, XTP_NC_CALENDAR_USERACTION);
  }
  // Unsubscribes while the object is still whole, so no notification can reach a destroyed log.
  ~ScrollLog() override { UnadviseAll(); }
  void OnNotify(DWORD, WPARAM wParam, LPARAM lParam, DWORD) override {
    // Logged before the refusal is considered, so refused requests count as well. wParam carries a
    // pointer to the action's parameters, lParam one to the answer, where TRUE refuses.
    m_actions.push_back(reinterpret_cast<XTP_CALENDAR_USERACTION_PARAMS*>(wParam)->m_eAction);
    if (m_bRefuse) *reinterpret_cast<BOOL*>(lParam) = TRUE;
  }
  std::vector<UINT> m_actions;
  BOOL m_bRefuse = FALSE;
};

// The bars' part that lays bars out and draws none.
class QuietBars : public CXTPCalendarThemeOffice2007::CTODayViewEvent_MultiDay {
 public:
  // Only the drawing is replaced. The layout is inherited, so the bars still take up rows and
  // still make the area scroll.
  void Draw(CCmdTarget*, CDC*) override {}
};

class ThreeDays : public Office2007DayViewWindow {
 protected:
  ThreeDays() : Office2007DayViewWindow(3, CSize(600, 500)) {}
  // The window's whole day view drawn into a picture of its size.
  void Draw(zel::testing::DibTarget& dib) {
    // Calls OnDraw on a memory DC directly, so the result does not depend on the window being
    // visible or on what part of it needs painting.
    zel::testing::DibDC dc(dib);
    view()->OnDraw(&dc);
  }
};

TEST_F(ThreeDays, TodaysBodyIsInsetTwoPixelsOtherDaysOne) {
  // 18 March is today.
  struct Case {
    int nDay;
    BOOL bFlat;
    // The day's border width at the left and right, in pixels. It is 2 only for today in the
    // ordinary style.
    int nSide;
  } cases[] = {{0, FALSE, 1}, {2, FALSE, 2}, {2, TRUE, 1}, {1, TRUE, 1}};
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "day " << k.nDay << (k.bFlat ? " flat" : ""));
    SetFlatStyle(k.bFlat);
    ASSERT_EQ(c().GetPaintThemeVersion(), k.bFlat ? 4 : 3) << "the flat style is version 4";
    // The inset is part of the layout, so the days must be laid out again after the style changes.
    Refresh();
    const CRect rcDay = Day(k.nDay)->GetDayRect();
    const CRect rcGroup = Group(k.nDay)->GetGroupRect();
    EXPECT_EQ(rcGroup.left, rcDay.left + k.nSide);
    EXPECT_EQ(rcGroup.right, rcDay.right - k.nSide);
    // The bottom inset is one pixel in all four cases, today's two-pixel sides included.
    EXPECT_EQ(rcGroup.bottom, rcDay.bottom - 1);
  }
}

TEST_F(ThreeDays, TheBorderTakesTheHeadersTodayColourForToday) {
  CXTPCalendarThemeOffice2007::CTODayViewDay* pDay = DayPart();
  // With nothing customized, the day's border and the line between groups share the theme's colour
  // 3.
  EXPECT_EQ(pDay->m_clrBorderColor.GetColor(), m_pTheme->GetColor(3, COLORREF(-1)));
  EXPECT_EQ(GroupPart()->m_clrBorderLeft.GetColor(), m_pTheme->GetColor(3, COLORREF(-1)));
  // The today border is derived from this header colour while the metrics are refreshed, so
  // setting it alone changes nothing yet. Refresh then updates the view.
  pDay->GetHeaderPartX()->m_clrTodayBaseColor.SetCustomValue(RGB(1, 2, 3));
  m_pTheme->RefreshMetrics(TRUE);
  Refresh();
  EXPECT_EQ(pDay->m_clrTodayBorderColor.GetColor(), RGB(1, 2, 3)) << "on the next refresh";
  // Different from the today colour, so each pixel below tells which of the two borders was drawn
  // there.
  pDay->m_clrBorderColor.SetCustomValue(RGB(4, 5, 6));

  zel::testing::DibTarget dib(600, 500);
  Draw(dib);
  // A height inside the timed area, below the headers, where the side borders run. The days stand
  // side by side, so it serves for all three.
  const int y = Group(0)->GetTimedEventsRect().CenterPoint().y;
  const CRect rcToday = Day(2)->GetDayRect();
  EXPECT_EQ(PixelAt(dib, CPoint(rcToday.left, y)), RGB(1, 2, 3));
  EXPECT_EQ(PixelAt(dib, CPoint(rcToday.left + 1, y)), RGB(1, 2, 3));
  // The right edge is exclusive: right - 1 is the outer column of the border and right - 2 the
  // inner one, so this pixel proves the second column.
  EXPECT_EQ(PixelAt(dib, CPoint(rcToday.right - 2, y)), RGB(1, 2, 3));
  EXPECT_EQ(PixelAt(dib, CPoint(rcToday.CenterPoint().x, rcToday.bottom - 1)), RGB(1, 2, 3))
      << "the bottom line";
  const CRect rcOther = Day(1)->GetDayRect();
  EXPECT_EQ(PixelAt(dib, CPoint(rcOther.left, y)), RGB(4, 5, 6));
  EXPECT_NE(PixelAt(dib, CPoint(rcOther.left + 1, y)), RGB(4, 5, 6)) << "one pixel only";
  EXPECT_EQ(PixelAt(dib, CPoint(rcOther.CenterPoint().x, rcOther.bottom - 1)), RGB(4, 5, 6));
  // Above the groups the day header stands, not the border.
  const CRect rcHeader = Day(1)->GetThemeLayout().m_rcDayHeader;
  EXPECT_NE(PixelAt(dib, CPoint(rcOther.left, rcHeader.CenterPoint().y)), RGB(4, 5, 6));
}

TEST_F(ThreeDays, GroupColumnsStandSideBySideUnderTheirHeaders) {
  SetGroups(2);
  for (int d = 0; d < 3; ++d) {
    SCOPED_TRACE(testing::Message() << "day " << d);
    ASSERT_EQ(Day(d)->GetViewGroupsCount(), 2);
    const CRect rc0 = Group(d, 0)->GetGroupRect(), rc1 = Group(d, 1)->GetGroupRect();
    // Rectangles exclude their right edge, so equal values mean that the columns touch without a
    // gap or an overlap.
    EXPECT_EQ(rc0.right, rc1.left);
    EXPECT_EQ(rc0.top, rc1.top);
    for (int g = 0; g < 2; ++g) {
      const CRect rcHeader = Group(d, g)->GetHeaderRect();
      EXPECT_FALSE(rcHeader.IsRectEmpty());
      // Together with the next check this fixes the stack from top to bottom: day header, group
      // header, all-day area, with nothing between them.
      EXPECT_EQ(rcHeader.bottom, Group(d, g)->GetAllDayEventsRect().top);
      EXPECT_EQ(rcHeader.top, Day(d)->GetThemeLayout().m_rcDayHeader.bottom);
    }
  }
  // The line is drawn in the first column of a group, and only where another group stands to its
  // left; the first group borders on the day's own frame.
  GroupPart()->m_clrBorderLeft.SetCustomValue(RGB(7, 8, 9));
  zel::testing::DibTarget dib(600, 500);
  Draw(dib);
  const int y = Group(0)->GetTimedEventsRect().CenterPoint().y;
  EXPECT_EQ(PixelAt(dib, CPoint(Group(1, 1)->GetGroupRect().left, y)), RGB(7, 8, 9));
  EXPECT_NE(PixelAt(dib, CPoint(Group(1, 0)->GetGroupRect().left, y)), RGB(7, 8, 9))
      << "no line before the first group";
}

TEST_F(ThreeDays, EnteringAndLeavingAHeaderRedrawsOnce) {
  SetGroups(2);
  const CPoint ptCell = Group(0)->GetTimedEventsRect().CenterPoint();
  const CRect rcGroupHeader = Group(1, 1)->GetHeaderRect();
  const CRect rcDayHeader = Day(2)->GetThemeLayout().m_rcDayHeader;
  // The steps form one path: each starts where the one before it ended, so their order is part of
  // the test. Going straight from one header to another costs one redraw, not one for leaving and
  // one for entering.
  struct Step {
    const char* what;
    CPoint pt;
    int nRedraws;
  } steps[] = {
      {"into a group header", rcGroupHeader.CenterPoint(), 1},
      {"within it", rcGroupHeader.CenterPoint() + CPoint(3, 1), 0},
      {"out to a cell", ptCell, 1},
      {"within the cells", ptCell + CPoint(0, 20), 0},
      {"into a day header", rcDayHeader.CenterPoint(), 1},
      {"within it", rcDayHeader.CenterPoint() + CPoint(-4, 0), 0},
      {"to another day's header", Day(0)->GetThemeLayout().m_rcDayHeader.CenterPoint(), 1},
  };
  // A known start: the mouse is over a cell and the view is drawn before any redraw is counted.
  MoveTo(ptCell);
  Paint();
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    // The counter runs on for the life of the window, so the difference is what belongs to this
    // step.
    const int nBefore = c().m_nRedraws;
    MoveTo(s.pt);
    EXPECT_EQ(c().m_nRedraws - nBefore, s.nRedraws);
    // Draws before the next move, so that move is judged against what is now shown as hot.
    Paint();
  }
}

class OneDay : public Office2007DayViewWindow {
 protected:
  // The centre of an expand button's arrow in a group.
  CPoint ButtonPoint(CXTPCalendarDayViewGroup* pGroup, DWORD dwButton) {
    // The button rectangle spans nearly the whole events area, and the arrow sits in its upper or
    // lower right corner. The point is therefore measured from that corner by half the arrow's
    // size; the 1 is there because right and bottom are exclusive.
    const CRect rc = GroupPart()->GetExpandButtonRect(pGroup->GetLayoutX(), dwButton);
    const CSize sz = m_pTheme->GetExpandArrowSize();
    const int y =
        dwButton == GroupPartClass::kExpandUp ? rc.top + sz.cy / 2 : rc.bottom - sz.cy / 2 - 1;
    return CPoint(rc.right - sz.cx / 2 - 1, y);
  }
  // The user action posted to the window, taken from its queue.
  BOOL TakeUserAction(MSG* pMsg) {
    // The filter lets only this message through, and the call returns FALSE at once when none is
    // queued, so it can also prove that nothing was posted.
    return ::PeekMessageW(pMsg, hwnd(), xtp_wm_UserAction, xtp_wm_UserAction, PM_REMOVE);
  }
  // Stores one event at two in the morning and one at eleven at night, both outside the hours in
  // view, so the group needs both buttons. The flags are read after Refresh because the layout
  // sets them.
  void HiddenAboveAndBelow() {
    StoreEvent(data(), March(16, 2), March(16, 3), L"early");
    StoreEvent(data(), March(16, 23), March(16, 23, 30), L"late");
    Refresh();
    ASSERT_TRUE(Group()->GetLayoutX().m_bExpandUp);
    ASSERT_TRUE(Group()->GetLayoutX().m_bExpandDown);
  }
};

TEST_F(OneDay, TheExpandButtonsLieInTheEventsAreasCorners) {
  const CRect rc = Group()->GetLayoutX().m_rcEvents;
  // The upper button keeps 5 pixels from the top and right edges, the lower one 5 from the bottom
  // and right; the other two sides are those of the events area.
  EXPECT_EQ(GroupPart()->GetExpandButtonRect(Group()->GetLayoutX(), GroupPartClass::kExpandUp),
            CRect(rc.left, rc.top + 5, rc.right - 5, rc.bottom));
  EXPECT_EQ(GroupPart()->GetExpandButtonRect(Group()->GetLayoutX(), GroupPartClass::kExpandDown),
            CRect(rc.left, rc.top, rc.right - 5, rc.bottom - 5));
  // Both button bits at once name no single button, and the answer is a null rectangle.
  EXPECT_TRUE(GroupPart()->GetExpandButtonRect(Group()->GetLayoutX(), 0x30000).IsRectNull());
}

TEST_F(OneDay, AClickOnAnExpandButtonPostsTheUserAction) {
  HiddenAboveAndBelow();
  MSG msg;
  // Empties the queue of earlier actions, so the "once" check below counts only what the click
  // posted.
  while (TakeUserAction(&msg)) {
  }
  struct Case {
    DWORD dwButton;
    WPARAM wAction;
  } cases[] = {{GroupPartClass::kExpandUp, 0x40010000}, {GroupPartClass::kExpandDown, 0x40020000}};
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << k.dwButton);
    // The part is called directly here, and TRUE means that it took the click. A click elsewhere
    // in the group must return FALSE and post nothing.
    EXPECT_TRUE(GroupPart()->OnLButtonDown(Group(), 0, ButtonPoint(Group(), k.dwButton)));
    ASSERT_TRUE(TakeUserAction(&msg));
    EXPECT_EQ(msg.wParam, k.wAction);
    // The low word is the group's index in its day and the high word the day's index in the view.
    // The second group of the only day therefore gives MAKELPARAM(1, 0) further down.
    EXPECT_EQ(msg.lParam, MAKELPARAM(0, 0));
    EXPECT_FALSE(TakeUserAction(&msg)) << "once";
  }
  const CPoint ptCell = Group()->GetTimedEventsRect().CenterPoint();
  EXPECT_FALSE(GroupPart()->OnLButtonDown(Group(), 0, ptCell)) << "elsewhere in the group";
  EXPECT_FALSE(TakeUserAction(&msg));
  // Through the window, by the group's place in its day and view.
  SetGroups(2);
  Click(ButtonPoint(Group(0, 1), GroupPartClass::kExpandDown));
  ASSERT_TRUE(TakeUserAction(&msg));
  EXPECT_EQ(msg.wParam, WPARAM(0x40020000));
  EXPECT_EQ(msg.lParam, MAKELPARAM(1, 0));
}

TEST_F(OneDay, MovingFromOneButtonToTheOtherRedrawsOnce) {
  HiddenAboveAndBelow();
  const CPoint ptCell = Group()->GetTimedEventsRect().CenterPoint();
  const CPoint ptUp = ButtonPoint(Group(), GroupPartClass::kExpandUp);
  const CPoint ptDown = ButtonPoint(Group(), GroupPartClass::kExpandDown);
  // One continuous path again. Moving from one button straight to the other changes both, yet must
  // cost a single redraw.
  struct Step {
    const char* what;
    CPoint pt;
    int nRedraws;
    DWORD dwHot;  // the group's hot buttons after the drawing
  } steps[] = {
      {"onto the upper button", ptUp, 1, GroupPartClass::kExpandUp},
      {"within it", ptUp + CPoint(1, 0), 0, GroupPartClass::kExpandUp},
      {"to the lower one", ptDown, 1, GroupPartClass::kExpandDown},
      {"within it", ptDown + CPoint(-1, 0), 0, GroupPartClass::kExpandDown},
      {"off", ptCell, 1, 0},
  };
  MoveTo(ptCell);
  Paint();
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    const int nBefore = c().m_nRedraws;
    MoveTo(s.pt);
    EXPECT_EQ(c().m_nRedraws - nBefore, s.nRedraws);
    Paint();
    // The mask keeps the two button bits of the flags. Comparing them together shows that the
    // button just left is no longer hot.
    EXPECT_EQ(Group()->GetLayoutX().m_dwFlags & 0x30000u, s.dwHot);
  }
}

TEST_F(OneDay, ThePrintedPageShowsNoExpandButtons) {
  HiddenAboveAndBelow();
  for (const DWORD dwButton : {GroupPartClass::kExpandUp, GroupPartClass::kExpandDown}) {
    SCOPED_TRACE(testing::Message() << std::hex << dwButton);
    const CPoint pt = ButtonPoint(Group(), dwButton);
    // 40 pixels to the left in the same row, clear of the arrow. A difference between the two
    // pixels means that an arrow was drawn.
    const CPoint ptBeside = pt - CPoint(40, 0);
    for (const BOOL bPrinting : {FALSE, TRUE}) {
      zel::testing::DibTarget dib(400, 500);
      zel::testing::DibDC dc(dib);
      // The flag behind CDC::IsPrinting, so the memory DC passes for a printer.
      dc.m_bPrinting = bPrinting;
      view()->OnDraw(&dc);
      // The screen pass must find the arrow and the printed one must not. Without the first, a
      // badly placed probe would let the second pass unnoticed.
      EXPECT_EQ(PixelAt(dib, pt) != PixelAt(dib, ptBeside), !bPrinting)
          << (bPrinting ? "printed" : "on screen");
    }
  }
}

TEST_F(OneDay, TheAllDayArrowsShowAndScrollOnlyWhileTheAreaScrolls) {
  ScrollLog log(c().GetConnection());
  // Both points are worked out from the area at each call, since storing events and refreshing can
  // change its height.
  auto downPoint = [&] {
    const CRect R = Group()->GetAllDayEventsRect();
    // A box 20 wide and 9 high near the lower right corner; its centre lies 13 pixels from the
    // right edge.
    return CRect(R.right - 23, R.bottom - 13, R.right - 3, R.bottom - 4).CenterPoint();
  };
  auto upPoint = [&] {
    const CRect R = Group()->GetAllDayEventsRect();
    return CRect(R.right - 23, R.top, R.right - 3, R.top + 13).CenterPoint();
  };
  // Draws the view afresh and looks at 12 by 6 pixels around the point. Anything that differs from
  // the area's own colour, sampled near its upper left corner, counts as the arrow.
  auto arrowDrawn = [&](CPoint pt) {
    zel::testing::DibTarget dib(400, 500);
    zel::testing::DibDC dc(dib);
    view()->OnDraw(&dc);
    const CRect R = Group()->GetAllDayEventsRect();
    return !dib.IsUniform(RECT{pt.x - 6, pt.y - 3, pt.x + 6, pt.y + 3},
                          PixelAt(dib, CPoint(R.left + 2, R.top + 2)));
  };

  // The bars under the arrows are laid out but left undrawn: the probe
  // looks for the arrows' pixels on the area's own colour.
  auto* pQuietBars = new QuietBars();
  // Handed over to the group part and not released here. It gets its metrics after that, before
  // the first event is laid out.
  GroupPart()->SetMultiDayEventPart(pQuietBars);
  pQuietBars->RefreshMetrics(TRUE);
  StoreEvent(data(), March(16), March(17), L"one", TRUE);
  Refresh();
  // A single bar fits. The click on the place of the arrow must then neither scroll nor even ask
  // the window.
  ASSERT_FALSE(Group()->IsAllDayScrollNeeded());
  EXPECT_FALSE(arrowDrawn(downPoint()));
  Click(downPoint());
  EXPECT_EQ(view()->GetTopAllDayRow(), 0);
  EXPECT_TRUE(log.m_actions.empty());

  // With the first event that makes 31 bars in one day, more than the area can show.
  for (int i = 0; i < 30; ++i) StoreEvent(data(), March(16), March(17), L"all day", TRUE);
  Refresh();
  ASSERT_TRUE(Group()->IsAllDayScrollNeeded());
  EXPECT_TRUE(arrowDrawn(downPoint()));
  // At row 0 there is nothing above to scroll to, so the upper arrow appears only after the first
  // scroll down.
  EXPECT_FALSE(arrowDrawn(upPoint())) << "at the first row";
  Click(downPoint());
  EXPECT_EQ(view()->GetTopAllDayRow(), 1);
  Click(downPoint());
  EXPECT_EQ(view()->GetTopAllDayRow(), 2) << "one row a click";
  EXPECT_TRUE(arrowDrawn(upPoint()));
  Click(upPoint());
  EXPECT_EQ(view()->GetTopAllDayRow(), 1);
  // Two clicks down and one up, in that order. The earlier click without scrolling left no entry.
  EXPECT_EQ(log.m_actions, (std::vector<UINT>{0x20000000, 0x20000000, 0x30000000}));

  // At row 1 both directions are open, so only the refusal can keep the row in place. The two
  // requests are still logged, which makes 3 + 2 = 5.
  log.m_bRefuse = TRUE;
  Click(downPoint());
  Click(upPoint());
  EXPECT_EQ(view()->GetTopAllDayRow(), 1) << "refused";
  EXPECT_EQ(log.m_actions.size(), 5u);
}

}  // namespace
