// The horizontal views' sizing, scrolling, keys and cursor: the single-day
// axis kept filled when the window grows, page steps of both bars, the
// single-day bar within TimeRange, the multi-day range moved at either end,
// the wheel, Escape and Ctrl during a drag, and the cursor over the parts
// of the window.
#include <gtest/gtest.h>

#include "HorzTesting.h"
#include "controls/schedule/views/ZELScheduleApptWnd.h"
#include "controls/schedule/views/ZELScheduleNotify.h"

using namespace zel::horz_testing;

namespace {

void SendScroll(CWnd& wnd, UINT msg, UINT code, UINT pos = 0) {
  wnd.SendMessage(msg, MAKEWPARAM(code, pos), 0);
}

// Sizes the view so that its client area is cx wide.
void SizeClient(CWnd& view, int cx, int cy) {
  view.SetWindowPos(nullptr, 0, 0, cx + 4, cy + 4, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

int g_nDragPaints = 0;
void CountDragPaint(CDC*, CRect) { ++g_nDragPaints; }

BOOL NoLayeredWindows() { return FALSE; }
BOOL LayeredWindows() { return TRUE; }

// Replaces the layered-window answer for one test.
class LayeredAnswer {
 public:
  explicit LayeredAnswer(BOOL (*pfn)()) : m_pfnSaved(CZELScheduleHorz::s_pfnHasLayeredWindows) {
    CZELScheduleHorz::s_pfnHasLayeredWindows = pfn;
  }
  ~LayeredAnswer() { CZELScheduleHorz::s_pfnHasLayeredWindows = m_pfnSaved; }

 private:
  BOOL (*m_pfnSaved)();
};

}  // namespace

TEST(ScheduleHorzScroll, AWiderSingleDayWindowShowsTheRangeEndAtItsRight) {
  struct Case {
    int first, width, expected;
  } cases[] = {
      {1200, 900, 0},  // 50 slots seen, 8 left: 1200 - 42 x 30 is below 0
      {1200, 400, 1200 - (18 - 8) * 30},
      {600, 500, 600},  // 25 slots seen, 28 left
      {0, 900, 0},      // not scrolled
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    HostedDayHorz day(300, 300);
    day.view.m_nFirstVisibleMinute = c.first;
    SizeClient(day.view, c.width, 300);
    EXPECT_EQ(day.view.m_nFirstVisibleMinute, c.expected);
  }
}

TEST(ScheduleHorzScroll, VerticalPageStepsAndKeys) {
  HostedDayHorz day(1000, 400);
  day.view.m_bLeftTimeBar = 0;
  day.AddEntities(10);
  day.view.Refresh();
  ASSERT_EQ(day.Scroll(SB_VERT).nMax, 1749);
  SendScroll(day.view, WM_VSCROLL, SB_PAGEDOWN);
  EXPECT_EQ(day.Scroll(SB_VERT).nPos, 175);
  SendScroll(day.view, WM_VSCROLL, SB_PAGEDOWN, 40);
  EXPECT_EQ(day.Scroll(SB_VERT).nPos, 215);
  zel::testing::SendKeyDown(day.view.GetSafeHwnd(), VK_NEXT);  // Page Down: a row's minimum
  EXPECT_EQ(day.Scroll(SB_VERT).nPos, 390);
  SendScroll(day.view, WM_VSCROLL, SB_LINEUP);
  EXPECT_EQ(day.Scroll(SB_VERT).nPos, 374);
  SendScroll(day.view, WM_VSCROLL, SB_PAGEUP, 1000);
  EXPECT_EQ(day.Scroll(SB_VERT).nPos, 0);
  SendScroll(day.view, WM_VSCROLL, SB_BOTTOM);
  const SCROLLINFO si = day.Scroll(SB_VERT);
  EXPECT_EQ(si.nPos, si.nMax - static_cast<int>(si.nPage) + 1);
  SendScroll(day.view, WM_VSCROLL, SB_TOP);
  EXPECT_EQ(day.Scroll(SB_VERT).nPos, 0);
}

TEST(ScheduleHorzScroll, TheWheelScrollsRowsBy32PixelsANotch) {
  HostedMultiHorz multi(1000, 400);
  multi.AddEntities(10);
  multi.view.Refresh();
  multi.view.SetScrollPos(SB_VERT, 200);
  multi.view.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, 240), 0);
  EXPECT_EQ(multi.Scroll(SB_VERT).nPos, 136);
  multi.view.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, 60), 0);
  EXPECT_EQ(multi.Scroll(SB_VERT).nPos, 136);
  multi.view.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-120)), 0);
  EXPECT_EQ(multi.Scroll(SB_VERT).nPos, 168);
}

TEST(ScheduleHorzScroll, SingleDayStepsOfASlotAndAnHour) {
  HostedDayHorz day(500, 300);
  day.view.m_nInterval = 15;
  day.AddEntity(L"A");
  day.view.Refresh();
  SendScroll(day.view, WM_HSCROLL, SB_PAGERIGHT);
  EXPECT_EQ(day.Scroll(SB_HORZ).nPos, 4);
  EXPECT_EQ(day.view.m_nFirstVisibleMinute, 60);
  SendScroll(day.view, WM_HSCROLL, SB_LINERIGHT);
  EXPECT_EQ(day.view.m_nFirstVisibleMinute, 75);
  SendScroll(day.view, WM_HSCROLL, SB_RIGHT);
  const SCROLLINFO si = day.Scroll(SB_HORZ);
  EXPECT_EQ(si.nPos, si.nMax - static_cast<int>(si.nPage) + 1);
  EXPECT_EQ(day.view.m_nFirstVisibleMinute, si.nPos * 15);
}

TEST(ScheduleHorzScroll, SingleDayNeverShowsHoursBeforeTimeRange) {
  HostedDayHorz day(400, 300);
  day.AddEntity(L"A");
  day.view.SetTimeRange(8, 18, 1);
  ASSERT_EQ(day.Scroll(SB_HORZ).nMin, 16);
  day.view.SetScrollPos(SB_HORZ, 17);
  for (UINT code : {SB_PAGELEFT, SB_LINELEFT, SB_LEFT}) {
    SCOPED_TRACE(code);
    SendScroll(day.view, WM_HSCROLL, code);
    EXPECT_EQ(day.Scroll(SB_HORZ).nPos, 16);
    EXPECT_EQ(day.view.m_nFirstVisibleMinute, 480);
  }
}

TEST(ScheduleHorzScroll, MultiDayEndsMoveTheRangeByDaysToScroll) {
  HostedMultiHorz multi(800, 300);
  CZELScheduleMultiHorz& v = multi.view;
  multi.AddEntity(L"A");
  const int today = At(0, 0).GetDate().GetDays();
  v.SetDate(At(0, 0).GetDate(), TRUE);

  v.SetScrollPos(SB_HORZ, 1);
  SendScroll(v, WM_HSCROLL, SB_LINELEFT);
  EXPECT_EQ(v.GetDate().GetDays(), today - 3);
  EXPECT_EQ(multi.Scroll(SB_HORZ).nPos, 144);
  EXPECT_EQ(Label(v.GetRangeStart()), L"-8 00:00");
  EXPECT_EQ(v.m_bKeepScrollPos, 0);
  ASSERT_EQ(multi.parent.received.size(), 1u);
  EXPECT_EQ(multi.parent.received[0].code, UINT(SCHN_DATECHANGED));
  EXPECT_EQ(multi.parent.received[0].date, std::wstring(v.GetDate().GetISO().GetString()));

  SCROLLINFO si = multi.Scroll(SB_HORZ);
  const int L = si.nMax - static_cast<int>(si.nPage) + 1;
  v.SetScrollPos(SB_HORZ, L);
  SendScroll(v, WM_HSCROLL, SB_LINERIGHT);
  EXPECT_EQ(v.GetDate().GetDays(), today);
  EXPECT_EQ(multi.Scroll(SB_HORZ).nPos, L - 144);
  EXPECT_EQ(multi.parent.received.size(), 2u);

  // Steps inside the range move the position only.
  SendScroll(v, WM_HSCROLL, SB_PAGELEFT);
  EXPECT_EQ(multi.Scroll(SB_HORZ).nPos, L - 146);
  EXPECT_EQ(v.GetDate().GetDays(), today);
  EXPECT_EQ(multi.parent.received.size(), 2u);
}

TEST(ScheduleHorzScroll, DraggingTheThumbNeverMovesTheRange) {
  HostedMultiHorz multi(800, 300);
  CZELScheduleMultiHorz& v = multi.view;
  multi.AddEntity(L"A");
  const int today = At(0, 0).GetDate().GetDays();
  v.SetDate(At(0, 0).GetDate(), TRUE);
  v.SetScrollPos(SB_HORZ, 0);
  SendScroll(v, WM_HSCROLL, SB_THUMBTRACK, 0);
  EXPECT_EQ(v.GetDate().GetDays(), today);
  EXPECT_EQ(multi.Scroll(SB_HORZ).nPos, 0);
  SendScroll(v, WM_HSCROLL, SB_THUMBPOSITION, 0);
  EXPECT_EQ(v.GetDate().GetDays(), today - 3);
  EXPECT_EQ(multi.Scroll(SB_HORZ).nPos, 144);
}

TEST(ScheduleHorzScroll, TheCursorFollowsTheHitPartAndTheDrag) {
  HostedDayHorz day(400, 300);
  CZELScheduleDayHorz& v = day.view;
  CZELScheduleEntity* a = day.AddEntity(L"A");
  CZELScheduleAppt* unlocked = day.AddAppt(a, At(9, 0), At(10, 0));
  CZELScheduleAppt* locked = day.AddAppt(a, At(11, 0), At(12, 0));
  locked->m_bLocked = TRUE;
  const HCURSOR hClass = ::LoadCursor(nullptr, IDC_ARROW);
  struct Case {
    int part, state;
    CZELScheduleAppt* appt;
    HCURSOR expected;
  } cases[] = {
      {CZELScheduleHorz::HitApptStartDiv, 0, unlocked, v.m_hCurSizeWE},
      {CZELScheduleHorz::HitApptEndDiv, 0, unlocked, v.m_hCurSizeWE},
      {CZELScheduleHorz::HitApptStartDiv, 0, locked, hClass},
      {CZELScheduleHorz::HitTimeBar, 0, nullptr, v.m_hCurHand},
      {CZELScheduleHorz::HitSecondTimeBar, 0, nullptr, v.m_hCurHand},
      {CZELScheduleHorz::HitEntityDiv, 0, nullptr, v.m_hCurSizeNS},
      {CZELScheduleHorz::HitEntity, CZELScheduleHorz::DragTimeBar, nullptr, v.m_hCurGrab},
      {CZELScheduleHorz::HitEntity, 0, nullptr, hClass},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.part);
    v.m_nHitPart = c.part;
    v.m_nDragState = c.state;
    v.m_pHitAppt = c.appt;
    ::SetCursor(nullptr);
    v.SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(v.GetSafeHwnd()),
                  MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(::GetCursor(), c.expected);
  }
  v.m_nDragState = 0;
}

TEST(ScheduleHorzScroll, EscapeCancelsADrawnOutAppointment) {
  HostedDayHorz day(400, 300);
  CZELScheduleDayHorz& v = day.view;
  CZELScheduleEntity* a = day.AddEntity(L"ROW");
  v.m_nDragState = CZELScheduleHorz::DragNewAppt;
  v.m_pNewAppt = zel::schedule_testing::Appt(At(9, 0), At(10, 0)).release();
  v.m_pHitEntity = a;
  v.SetCapture();
  zel::testing::SendKeyDown(v.GetSafeHwnd(), VK_ESCAPE);
  EXPECT_EQ(v.m_pNewAppt, nullptr);
  EXPECT_EQ(v.m_nDragState, 0);
  EXPECT_EQ(::GetCapture(), nullptr);
  ASSERT_EQ(day.parent.received.size(), 1u);
  EXPECT_EQ(day.parent.received[0].code, UINT(SCHN_CANCELNEWAPPTDRAG));
  EXPECT_EQ(day.parent.received[0].id2, L"ROW");
}

TEST(ScheduleHorzScroll, EscapeDuringAMoveOnlyWithoutLayeredWindows) {
  for (BOOL bLayered : {TRUE, FALSE}) {
    SCOPED_TRACE(bLayered);
    LayeredAnswer answer(bLayered ? &LayeredWindows : &NoLayeredWindows);
    HostedMultiHorz multi(800, 300);
    CZELScheduleMultiHorz& v = multi.view;
    CZELScheduleEntity* a = multi.AddEntity(L"A");
    CZELScheduleAppt* pAppt = multi.AddAppt(a, At(9, 0), At(10, 0), L"MOVED");
    v.m_dtSavedStart = At(9, 0);
    v.m_dtSavedEnd = At(10, 0);
    v.m_pDragOrigEntity = a;
    v.m_dateSaved = At(0, 0).GetDate();
    pAppt->Shift(zel::schedule_testing::Minutes(90), FALSE);  // dragged along
    v.m_pDragAppt = pAppt;
    v.m_nDragState = CZELScheduleHorz::DragApptMove;
    v.SetCapture();
    zel::testing::SendKeyDown(v.GetSafeHwnd(), VK_ESCAPE);
    if (bLayered) {
      // The mouse moves cancel a move with a drag window.
      EXPECT_EQ(v.m_nDragState, CZELScheduleHorz::DragApptMove);
      EXPECT_EQ(Label(pAppt->m_dtStart), L"10:30");
      EXPECT_TRUE(multi.parent.received.empty());
      ::ReleaseCapture();
    } else {
      EXPECT_EQ(v.m_nDragState, 0);
      EXPECT_EQ(Label(pAppt->m_dtStart), L"09:00");
      EXPECT_EQ(Label(pAppt->m_dtEnd), L"10:00");
      EXPECT_EQ(::GetCapture(), nullptr);
      ASSERT_FALSE(multi.parent.received.empty());
      EXPECT_EQ(multi.parent.received.back().code, UINT(SCHN_CANCELAPPTDRAG));
      EXPECT_EQ(multi.parent.received.back().id1, L"MOVED");
    }
  }
}

TEST(ScheduleHorzScroll, CtrlRepaintsTheDragWindowAtOnce) {
  HostedDayHorz day(400, 300);
  CZELScheduleDayHorz& v = day.view;
  CRgn rgn;
  rgn.CreateRectRgn(10, 10, 80, 40);
  v.m_pApptWnd = new CZELScheduleApptWnd(&rgn, &CountDragPaint, &v);
  v.m_pApptWnd->UpdateWindow();
  v.m_nDragState = CZELScheduleHorz::DragApptMove;
  v.SetCapture();
  g_nDragPaints = 0;
  zel::testing::SendKeyDown(v.GetSafeHwnd(), VK_CONTROL);
  EXPECT_EQ(g_nDragPaints, 1);
  v.SendMessage(WM_KEYUP, VK_CONTROL, 0);
  EXPECT_EQ(g_nDragPaints, 2);
  zel::testing::SendKeyDown(v.GetSafeHwnd(), VK_SHIFT);  // another key: nothing
  EXPECT_EQ(g_nDragPaints, 2);
  ::ReleaseCapture();
  zel::testing::SendKeyDown(v.GetSafeHwnd(), VK_CONTROL);  // without the capture: nothing
  EXPECT_EQ(g_nDragPaints, 2);
  v.m_nDragState = 0;
}
