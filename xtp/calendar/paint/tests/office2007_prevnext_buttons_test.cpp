// The Office 2007 previous/next event buttons in the calendar window's own
// day view (Monday 16 March 2026, today 18 March, no event unless a test
// stores one): their places by the size of the day area, when they show,
// the timer's search for days with events driven tick by tick, the click
// that goes to the day found, and the day cache that the search fills.
#include <gtest/gtest.h>

#include <windows.h>

#include <climits>

#include "Office2007DayViewTesting.h"
#include "Office2007MonthViewTesting.h"
#include "Office2007WeekViewTesting.h"
#include "xtp/calendar/model/XTPCalendarData.h"
#include "xtp/calendar/model/XTPCalendarOptions.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007PrevNextEventButtons.h"
#include "xtp/calendar/views/XTPCalendarNotifications.h"
#include "zel/testing/DibTarget.h"

namespace {

using office2007_testing::March;
using DaysMap = CTOPrevNextEventButtons::CDaysMap;

// The whole part of an OLE date counts days from 30 December 1899 and the fraction is the time of
// day, so the cast drops the time: 16 March 9:00 and 16 March 0:00 give the same number.
int DayNumber(const COleDateTime& dt) { return static_cast<int>(dt.m_dt); }

// The map tests write their expected bounds as offsets from this number, which holds only while
// the test clock stands on the same day, 18 March.
const int kToday = DayNumber(March(18));

// The window's timer messages, as many as the search asks for (bounded).
int RunSearch(CTOPrevNextEventButtons* pPair, HWND hwnd) {
  // SendMessage runs the window's timer handler before it returns, so the search advances one tick
  // per pass without a message loop or any waiting.
  int nTicks = 0;
  // The id is read again on every pass, because a tick can end the search and leave the timer at
  // 0, which ends the loop.
  while (UINT uTimer = pPair->GetScanTimer()) {
    // A search that does not end leaves here with nTicks at 5001, so the callers' check against
    // 5000 fails instead of the test hanging.
    if (++nTicks > 5000) break;
    ::SendMessageW(hwnd, WM_TIMER, uTimer, 0);
  }
  return nTicks;
}

// In an empty view of the window with one event far ahead: once the search
// has run, a click through the window on the next button's centre shows
// the event's day in a view of the same type and selects that day, not the
// cell under the button.
void ExpectTheNextButtonShowsTheDay(calendar_testing::CountingCalendar& c,
                                    CXTPCalendarThemeOffice2007* pTheme,
                                    const COleDateTime& dtDay) {
  // A failed ASSERT leaves only this helper, not the test that called it; the callers do nothing
  // after the call that would depend on it.
  CTOPrevNextEventButtons* pPair = pTheme->GetPrevNextEventButtonsPartX();
  CTOPrevNextEventButton* pNext = pPair->GetNextButton();
  CXTPCalendarView* pView = c.GetActiveView();
  const int nViewType = pView->GetViewType();
  ASSERT_TRUE(pNext->IsVisible());
  // This has to be asked before RunSearch: the button is on screen from the first layout, but
  // stays disabled until a day with events is known.
  ASSERT_TRUE(pNext->IsDisabled()) << "nothing known before the search";
  EXPECT_LE(RunSearch(pPair, c.GetSafeHwnd()), 5000) << "the search ends";
  ASSERT_FALSE(pNext->IsDisabled());

  // The rectangle is in the window's client coordinates, the same that the hit test takes and the
  // mouse messages below carry in lParam.
  const CPoint pt = pNext->GetRect().CenterPoint();
  XTP_CALENDAR_HITTESTINFO hit;
  ASSERT_TRUE(pView->HitTest(pt, &hit));
  EXPECT_EQ(hit.uHitCode, static_cast<UINT>(xtpCalendarHitTestNextEventButton));
  EXPECT_EQ(hit.pViewDay, nullptr) << "no day under the button";
  EXPECT_EQ(hit.ptHit, pt);
  ::SendMessageW(c.GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
  ::SendMessageW(c.GetSafeHwnd(), WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));

  // The click may have put another view in place, so the pointer fetched before it is not used
  // again.
  pView = c.GetActiveView();
  ASSERT_NE(pView, nullptr);
  EXPECT_EQ(pView->GetViewType(), nViewType) << "the same view type";
  // A week or month view may begin on any day around the event's, so it is enough that one of the
  // days shown is the event's.
  BOOL bShown = FALSE;
  for (int i = 0; i < pView->GetViewDayCount(); ++i)
    bShown = bShown || pView->GetViewDayDate(i) == dtDay;
  EXPECT_TRUE(bShown);
  // The selection's end is the first moment after it: for 8 April it runs from 8 April 0:00 to 9
  // April 0:00, although the event itself lasts only from 9:00 to 10:00.
  COleDateTime dtBegin, dtEnd;
  ASSERT_TRUE(pView->GetSelection(&dtBegin, &dtEnd));
  // That day alone, not a cell under the button.
  EXPECT_EQ(dtBegin, dtDay);
  EXPECT_EQ(dtEnd, dtDay + COleDateTimeSpan(1, 0, 0, 0));
}

// The empty class only gives the week view's test a suite name of its own; window, data and theme
// come from the base fixture.
class Office2007PrevNextButtonsInWeekView : public office2007_testing::Office2007WeekViewWindow {};

TEST_F(Office2007PrevNextButtonsInWeekView, TheNextButtonTakesTheClickAndShowsTheEventsDay) {
  const COleDateTime dtEvent(2026, 4, 8, 9, 0, 0);  // Wednesday, three weeks on
  calendar_testing::StoreEvent(data(), dtEvent, dtEvent + COleDateTimeSpan(0, 1, 0, 0));
  // The event is stored before the view is refreshed and searched, so that the search meets it on
  // its way forward.
  Refresh();
  ExpectTheNextButtonShowsTheDay(c(), m_pTheme, COleDateTime(2026, 4, 8, 0, 0, 0));
}

class Office2007PrevNextButtonsInMonthView : public office2007_testing::Office2007MonthViewWindow {
};

TEST_F(Office2007PrevNextButtonsInMonthView, TheNextButtonTakesTheClickAndShowsTheEventsDay) {
  // The event must lie beyond the days in view: one on a shown day would hide both buttons, and
  // the helper would stop at its first check.
  const COleDateTime dtEvent(2026, 4, 22, 9, 0, 0);  // after the five weeks shown
  calendar_testing::StoreEvent(data(), dtEvent, dtEvent + COleDateTimeSpan(0, 1, 0, 0));
  Refresh();
  ExpectTheNextButtonShowsTheDay(c(), m_pTheme, COleDateTime(2026, 4, 22, 0, 0, 0));
}

class Office2007PrevNextButtons : public office2007_testing::Office2007DayViewWindow {
 protected:
  // The pair is asked of the theme at each call, so after a test replaces it these helpers work on
  // the new one. A test that sets m_pTheme to null can no longer call them.
  CTOPrevNextEventButtons* Pair() { return m_pTheme->GetPrevNextEventButtonsPartX(); }
  CTOPrevNextEventButton* Prev() { return Pair()->GetPrevButton(); }
  CTOPrevNextEventButton* Next() { return Pair()->GetNextButton(); }
  // The leading :: is needed, since the member's name hides the free function and an unqualified
  // call would not find it.
  int RunSearch() { return ::RunSearch(Pair(), hwnd()); }
  // An hour's event on 6 April at 9:00, found by a search run to its end.
  CXTPCalendarEventPtr StoreFarEventAndSearch() {
    // 6 April is 21 days after the day shown, far enough that the view itself does not hold it and
    // the search has to pass empty days first.
    const COleDateTime dtFar(2026, 4, 6, 9, 0, 0);
    CXTPCalendarEventPtr ptrFar =
        calendar_testing::StoreEvent(data(), dtFar, dtFar + COleDateTimeSpan(0, 1, 0, 0));
    Refresh();
    RunSearch();
    // The event is handed back so that a test can move or delete it once the map knows its day.
    return ptrFar;
  }
  // Places the buttons for a day area of the test's choice, in place of the one the window last
  // used. A later Refresh lays the pair out by the window's own size again.
  void LayOut(CDC* pDC, const CRect& rcArea) { Pair()->AdjustLayout(nullptr, pDC, rcArea); }
  // For tests that don't care about the DC: the window's screen DC serves for measuring and is
  // released when the call ends.
  void LayOut(const CRect& rcArea) {
    CClientDC dc(CWnd::FromHandle(hwnd()));
    LayOut(&dc, rcArea);
  }
};

TEST_F(Office2007PrevNextButtons, TheThemeCreatesThePairAsChildSevenWithItsButtons) {
  ASSERT_NE(Pair(), nullptr);
  EXPECT_EQ(m_pTheme->GetChildAt(7), static_cast<CXTPCalendarThemePart*>(Pair()));
  EXPECT_EQ(m_pTheme->GetPrevNextEventButtonsPart(), static_cast<CXTPCalendarThemePart*>(Pair()));
  EXPECT_EQ(Pair()->GetInstanceName(), CString(L"PrevNextEventButtons"));
  // Both buttons are checked by one loop; the child number is the button's place in the pair, 0
  // for previous and 1 for next.
  struct Case {
    CTOPrevNextEventButton* pButton;
    int nChild;
    LPCWSTR pcszName;
    BOOL bPrev;
    LPCWSTR pcszCaption;
  } cases[] = {
      {Prev(), 0, L"PrevEventButton", TRUE, L"Previous Appointment"},
      {Next(), 1, L"NextEventButton", FALSE, L"Next Appointment"},
  };
  for (const Case& c : cases) {
    ASSERT_NE(c.pButton, nullptr) << c.pcszName;
    EXPECT_EQ(Pair()->GetChildAt(c.nChild), static_cast<CXTPCalendarThemePart*>(c.pButton));
    EXPECT_EQ(c.pButton->GetInstanceName(), CString(c.pcszName));
    EXPECT_EQ(c.pButton->IsPrev(), c.bPrev) << c.pcszName;
    EXPECT_EQ(c.pButton->m_strCaption.GetValue(), CString(c.pcszCaption));
    EXPECT_EQ(c.pButton->m_nBackImageId.GetValue(), -150);
    LOGFONT lf = {};
    c.pButton->m_fcText.GetFont()->GetLogFont(&lf);
    // lfEscapement counts tenths of a degree counterclockwise, so 900 turns the line by 90
    // degrees.
    EXPECT_EQ(lf.lfEscapement, 900) << "the text runs upwards";
  }

  // A replaced pair joins the tree at the same place; the old one goes.
  auto* pNew = new CTOPrevNextEventButtons();
  // The theme takes the new pair over, so the test doesn't release it. The button pointers in the
  // table above belong to the old pair and are not used from here on.
  m_pTheme->SetPrevNextEventButtonsPart(pNew);
  EXPECT_EQ(m_pTheme->GetChildAt(7), static_cast<CXTPCalendarThemePart*>(pNew));
  EXPECT_EQ(pNew->GetTheme(), static_cast<CXTPCalendarTheme*>(m_pTheme));
  EXPECT_EQ(pNew->GetInstanceName(), CString(L"PrevNextEventButtons"));
  ASSERT_NE(pNew->GetNextButton(), nullptr) << "built with its children on attach";
  // A single button can be replaced in a pair that is already attached; it then gets its name and
  // theme from its new place, without a further call.
  auto* pButton = new CTOPrevNextEventButton();
  pNew->SetNextButton(pButton);
  EXPECT_EQ(pNew->GetChildAt(1), static_cast<CXTPCalendarThemePart*>(pButton));
  EXPECT_EQ(pButton->GetInstanceName(), CString(L"NextEventButton"));
  EXPECT_EQ(pButton->GetTheme(), static_cast<CXTPCalendarTheme*>(m_pTheme));
}

TEST_F(Office2007PrevNextButtons, ButtonsTakeTheirSizeFromTheDayArea) {
  // A button is 23 wide and lies 1 inside the area's edge: 50 + 1 = 51 to 74 on the left, 426 to
  // 450 - 1 = 449 on the right. It is 172 high in an area of at least 242, else 34, and centred:
  // (242 - 172) / 2 = 35, (240 - 34) / 2 = 103. An odd rest is cut off, so 241 gives 103 too.
  struct Case {
    CRect rcArea;
    // Areas up to 34 high or 46 wide get no buttons. At 47 wide both fit, but share one column: 51
    // to 74 and 73 to 96.
    CRect rcPrev;  // empty: no button
    CRect rcNext;
  } cases[] = {
      {CRect(50, 0, 450, 240), CRect(51, 103, 74, 137), CRect(426, 103, 449, 137)},
      {CRect(50, 0, 450, 241), CRect(51, 103, 74, 137), CRect(426, 103, 449, 137)},
      {CRect(50, 0, 450, 242), CRect(51, 35, 74, 207), CRect(426, 35, 449, 207)},
      {CRect(50, 10, 450, 310), CRect(51, 74, 74, 246), CRect(426, 74, 449, 246)},
      {CRect(50, 0, 97, 35), CRect(51, 0, 74, 34), CRect(73, 0, 96, 34)},
      {CRect(50, 0, 450, 30), CRect(), CRect()},
      {CRect(50, 0, 450, 34), CRect(), CRect()},
      {CRect(50, 0, 90, 300), CRect(), CRect()},
      {CRect(50, 0, 96, 300), CRect(), CRect()},
  };
  for (const Case& c : cases) {
    LayOut(c.rcArea);
    const CRect rcArea = c.rcArea;
    SCOPED_TRACE(::testing::Message() << rcArea.Width() << " x " << rcArea.Height());
    // Too small an area doesn't count as hidden: the buttons stay visible, but get empty
    // rectangles, and these keep them from being hit or drawn.
    ASSERT_TRUE(Prev()->IsVisible());
    if (c.rcPrev.IsRectEmpty()) {
      EXPECT_TRUE(Prev()->GetRect().IsRectEmpty());
      EXPECT_TRUE(Next()->GetRect().IsRectEmpty());
      // The middle of the area and a point near each side, where the buttons would lie if they had
      // been given a size.
      for (CPoint pt : {rcArea.CenterPoint(), CPoint(rcArea.left + 10, rcArea.CenterPoint().y),
                        CPoint(rcArea.right - 10, rcArea.CenterPoint().y)})
        EXPECT_EQ(Pair()->HitTest(&pt), 0);
      // The bitmap is larger than any area in the table, so a stray pixel outside the area would
      // be noticed as well.
      zel::testing::DibTarget dib(500, 320);
      dib.Fill(0xFFFFFFFF);
      Pair()->Draw(nullptr, CDC::FromHandle(dib.dc()));
      EXPECT_TRUE(dib.IsUniform(RECT{0, 0, 500, 320}, RGB(255, 255, 255))) << "nothing drawn";
      continue;
    }
    EXPECT_EQ(Prev()->GetRect(), c.rcPrev);
    EXPECT_EQ(Next()->GetRect(), c.rcNext);
    CPoint ptPrev = c.rcPrev.TopLeft();
    // A rectangle's right and bottom edges are outside it, so the last pixel of the button is one
    // less in both directions, and the point at rcPrev.bottom already misses.
    CPoint ptNext(c.rcNext.right - 1, c.rcNext.bottom - 1);
    CPoint ptBelow(c.rcPrev.left, c.rcPrev.bottom);
    EXPECT_EQ(Pair()->HitTest(&ptPrev), xtpCalendarHitTestPrevEventButton);
    EXPECT_EQ(Pair()->HitTest(&ptNext), xtpCalendarHitTestNextEventButton);
    EXPECT_EQ(Pair()->HitTest(&ptBelow), 0);
  }
}

// A cell's tooltip rectangle stops at the buttons beside it; a cell above
// them keeps its whole width.
TEST_F(Office2007PrevNextButtons, TheButtonsTrimTheCellsTooltipRectangle) {
  // The rectangles come from the window's own layout here, so it has to be current before they are
  // read.
  Refresh();
  const CRect rcPrev = Prev()->GetRect(), rcNext = Next()->GetRect();
  ASSERT_FALSE(rcPrev.IsRectEmpty());
  ASSERT_FALSE(rcNext.IsRectEmpty());
  CXTPCalendarDayViewGroup* pGroup = Group();
  struct Case {
    // One row runs through the middle of the buttons, the other lies 30 above their top edge.
    int y;
    BOOL bBeside;
  } cases[] = {{rcPrev.CenterPoint().y, TRUE}, {rcPrev.top - 30, FALSE}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.y);
    // The middle of the event column keeps the point clear of both buttons, so the hit is a cell
    // in either case.
    const CPoint pt(pGroup->GetTimedEventsRect().CenterPoint().x, k.y);
    XTP_CALENDAR_HITTESTINFO hit;
    ASSERT_TRUE(view()->HitTest(pt, &hit));
    // The group's answer is the cell before trimming; the view's answer further down is the one
    // that takes the buttons into account. Only left and right may differ.
    const CRect rcCell = pGroup->GetTooltipRect(pt, hit);
    ASSERT_FALSE(rcCell.IsRectEmpty());
    const CRect rc = view()->GetTooltipRect(pt, hit);
    EXPECT_EQ(rc.top, rcCell.top);
    EXPECT_EQ(rc.bottom, rcCell.bottom);
    // One pixel is kept free on each side: with a previous button ending at 74 the tooltip's
    // rectangle begins at 75.
    EXPECT_EQ(rc.left, k.bBeside ? rcPrev.right + 1 : rcCell.left);
    EXPECT_EQ(rc.right, k.bBeside ? rcNext.left - 1 : rcCell.right);
    EXPECT_TRUE(rc.PtInRect(pt)) << "the point stays inside";
  }
}

// Pixels of the text colour (or near it) inside rc.
int TextPixels(const zel::testing::DibTarget& dib, const CRect& rc, COLORREF clr) {
  // The 40 is how far a pixel may be from the colour and still count; the edges of smoothed
  // letters seldom have the exact colour.
  return dib.CountColor(rc, clr, 40);
}

TEST_F(Office2007PrevNextButtons, TallButtonsDrawBackgroundArrowAndUpwardText) {
  // 300 is above the limit of 242 where the buttons become tall and have room for text; 240 is
  // below it and leaves a button 34 high with the arrow alone.
  struct Case {
    int nHeight;
    BOOL bText;
  } cases[] = {{300, TRUE}, {240, FALSE}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nHeight);
    LayOut(CRect(50, 0, 450, c.nHeight));
    // Disabled buttons have a text colour of their own, so the grey looked for below is right only
    // while no search has found anything.
    ASSERT_TRUE(Next()->IsDisabled()) << "no day with events is known yet";
    zel::testing::DibTarget dib(500, 320);
    dib.Fill(0xFFFFFFFF);
    Pair()->Draw(nullptr, CDC::FromHandle(dib.dc()));
    for (CTOPrevNextEventButton* pButton : {Prev(), Next()}) {
      const CRect rc = pButton->GetRect();
      ASSERT_FALSE(rc.IsRectEmpty());
      // Four below the top is still above the arrow, which begins at 12, so this pixel can only
      // come from the background.
      EXPECT_NE(dib.Pixel(rc.CenterPoint().x, rc.top + 4), RGB(255, 255, 255)) << "background";
      EXPECT_EQ(dib.Pixel(rc.left - 1, rc.CenterPoint().y), RGB(255, 255, 255)) << "inside only";
      // The arrow: 8 x 9 from 9 right and 12 below the corner, magenta
      // left out.
      const CRect rcArrow(rc.left + 9, rc.top + 12, rc.left + 17, rc.top + 21);
      EXPECT_EQ(dib.CountColor(rcArrow, RGB(255, 0, 255)), 0);
      // What is left below the arrow: in the tall button at 64 to 236 the rows 88 to 232, in the
      // short one at 103 to 137 the rows 127 to 133, which must hold no text.
      const CRect rcText(rc.left + 1, rcArrow.bottom + 3, rc.right - 1, rc.bottom - 3);
      const int nGrey = TextPixels(dib, rcText, RGB(136, 128, 128));
      if (c.bText)
        EXPECT_GT(nGrey, 20) << "the disabled text colour";
      else
        EXPECT_TRUE(rcText.IsRectEmpty() || nGrey == 0);
    }
  }
  // The text runs upwards: taller than wide.
  LayOut(CRect(50, 0, 450, 300));
  // A new bitmap, because the loop ended with the short buttons, which have no text to measure.
  zel::testing::DibTarget dib(500, 320);
  dib.Fill(0xFFFFFFFF);
  Pair()->Draw(nullptr, CDC::FromHandle(dib.dc()));
  const CRect rc = Next()->GetRect();
  // The box starts inside out, top at the button's bottom and left at its right, so the first text
  // pixel sets all four sides. If none is found, nTop stays above nBottom in value and the check
  // after the loop fails.
  int nTop = rc.bottom, nBottom = rc.top, nLeft = rc.right, nRight = rc.left;
  // The scan starts 24 down, which is the arrow's 12 + 9 and a gap of 3, so that dark arrow pixels
  // don't count as text.
  for (int y = rc.top + 24; y < rc.bottom - 3; ++y)
    for (int x = rc.left + 1; x < rc.right - 1; ++x)
      if (TextPixels(dib, CRect(x, y, x + 1, y + 1), RGB(136, 128, 128))) {
        nTop = std::min(nTop, y);
        nBottom = std::max(nBottom, y);
        nLeft = std::min(nLeft, x);
        nRight = std::max(nRight, x);
      }
  ASSERT_LE(nTop, nBottom);
  EXPECT_GT(nBottom - nTop, 3 * (nRight - nLeft)) << "a vertical line of text";
}

TEST_F(Office2007PrevNextButtons, DrawingLeavesTheCallersDCAsItWas) {
  // The two heights take different ways through the drawing, and only the tall button selects a
  // font for text, so both must put the DC back.
  for (int nHeight : {300, 240}) {  // with and without the text
    SCOPED_TRACE(nHeight);
    LayOut(CRect(50, 0, 450, nHeight));
    zel::testing::DibTarget dib(500, 320);
    const HDC hdc = dib.dc();
    ::SetTextColor(hdc, RGB(1, 2, 3));
    ::SetBkMode(hdc, OPAQUE);
    ::SetBkColor(hdc, RGB(4, 5, 6));
    // The font is compared by its handle: one left selected would stay in the caller's DC and
    // could not be deleted properly by its owner. The odd colours set above make a forgotten
    // restore visible in the same way.
    const HGDIOBJ hFont = ::GetCurrentObject(hdc, OBJ_FONT);
    Pair()->Draw(nullptr, CDC::FromHandle(hdc));
    EXPECT_EQ(::GetTextColor(hdc), RGB(1, 2, 3));
    EXPECT_EQ(::GetBkMode(hdc), OPAQUE);
    EXPECT_EQ(::GetBkColor(hdc), RGB(4, 5, 6));
    EXPECT_EQ(::GetCurrentObject(hdc, OBJ_FONT), hFont);
  }
}

TEST_F(Office2007PrevNextButtons, AMissingBackgroundHidesTheButtonUntilTheNextLayout) {
  // Only the next button loses its image; the previous one keeps its own and shows that one
  // failure doesn't stop the other's drawing.
  Next()->m_nBackImageId.SetCustomValue(-999);  // no such image
  LayOut(CRect(50, 0, 450, 300));
  // The layout doesn't look at the image, so the button counts as visible until the drawing fails
  // to find it.
  ASSERT_TRUE(Next()->IsVisible());
  zel::testing::DibTarget dib(500, 320);
  dib.Fill(0xFFFFFFFF);
  Pair()->Draw(nullptr, CDC::FromHandle(dib.dc()));
  EXPECT_FALSE(Next()->IsVisible());
  // The bitmap is split at x = 250: the next button at 426 to 449 is in the right half, the
  // previous one at 51 to 74 in the left.
  EXPECT_TRUE(dib.IsUniform(RECT{250, 0, 500, 320}, RGB(255, 255, 255))) << "nothing of it drawn";
  EXPECT_FALSE(dib.IsUniform(RECT{0, 0, 250, 320}, RGB(255, 255, 255))) << "the other one is";
  // Inside the rectangle the layout gave the next button, 426 to 449 by 64 to 236, so only its
  // being hidden can make the hit fail.
  CPoint pt(437, 150);
  EXPECT_EQ(Pair()->HitTest(&pt), 0);
  LayOut(CRect(50, 0, 450, 300));
  // The image is still missing, yet the layout shows the button again and it takes hits until it
  // is drawn the next time.
  EXPECT_TRUE(Next()->IsVisible());
  EXPECT_EQ(Pair()->HitTest(&pt), xtpCalendarHitTestNextEventButton);
}

TEST_F(Office2007PrevNextButtons, ButtonsShowOnlyOverDaysWithoutEventsOnScreen) {
  // Each value stands for the one thing changed in its case, so that a hidden pair can be traced
  // to a single cause; the changes are undone at the end of the pass.
  enum { kNothing, kEventShown, kOptionOff, kHideAlways, kPrinting };
  struct Case {
    int nChange;
    BOOL bVisible;
  } cases[] = {{kNothing, TRUE},    {kEventShown, FALSE}, {kOptionOff, FALSE},
               {kHideAlways, FALSE}, {kPrinting, FALSE}};
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.nChange);
    CXTPCalendarEventPtr ptrShown;
    // On the only day in view. The events of the other tests lie on other days and leave the
    // buttons visible.
    if (tc.nChange == kEventShown) ptrShown = calendar_testing::StoreEvent(data(), March(16, 9), March(16, 10));
    if (tc.nChange == kOptionOff) c().GetCalendarOptions()->bEnablePrevNextEventButtons = FALSE;
    if (tc.nChange == kHideAlways) Pair()->m_bHideAlways.SetCustomValue(TRUE);
    Refresh();
    CClientDC dc(CWnd::FromHandle(hwnd()));
    // The flag is set by hand on a screen DC, which is enough for the layout to treat it as a
    // printer's. It is set after Refresh and taken back right after the layout, so it acts on this
    // one layout only.
    dc.m_bPrinting = tc.nChange == kPrinting;
    LayOut(&dc, CRect(50, 0, 450, 300));
    dc.m_bPrinting = FALSE;

    EXPECT_EQ(Prev()->IsVisible(), tc.bVisible);
    EXPECT_EQ(Next()->IsVisible(), tc.bVisible);
    // Without a button to enable there is nothing to look for, so no timer may be left running
    // behind a hidden pair.
    EXPECT_EQ(Pair()->GetScanTimer() != 0, tc.bVisible) << "a hidden pair searches nothing";
    CPoint pt(62, 150);
    // The point lies in the previous button of this layout, 51 to 74 by 64 to 236.
    EXPECT_EQ(Pair()->HitTest(&pt) != 0, tc.bVisible);
    EXPECT_EQ(Next()->GetRect().IsRectEmpty(), !tc.bVisible);

    // The event is deleted while its pointer is still held; left in place it would hide the
    // buttons in every later case.
    if (ptrShown) data()->DeleteEvent(ptrShown.GetInterfacePtr());
    c().GetCalendarOptions()->bEnablePrevNextEventButtons = TRUE;
    Pair()->m_bHideAlways.SetCustomValue(FALSE);
  }
}

TEST_F(Office2007PrevNextButtons, TheTimerFindsAnEventThreeWeeksAheadAndTheClickShowsItsDay) {
  struct Case {
    BOOL bWorkWeek;
    int nViewType;
  } cases[] = {{FALSE, xtpCalendarDayView}, {TRUE, xtpCalendarWorkWeekView}};
  const COleDateTime dtEvent(2026, 4, 6, 9, 0, 0);  // 21 days after 16 March
  // Stored once for both cases, so the second one starts with a pair that may have learned the day
  // in the first.
  calendar_testing::StoreEvent(data(), dtEvent, dtEvent + COleDateTimeSpan(0, 1, 0, 0));
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.nViewType);
    // The first case's click left the view on 6 April, so each pass has to bring it back to March
    // before it looks for the buttons.
    if (tc.bWorkWeek) view()->ShowWorkingDays(March(16));
    else view()->ShowDays(March(16), March(16));
    Refresh();
    ASSERT_EQ(view()->GetViewType(), tc.nViewType);
    ASSERT_TRUE(Next()->IsVisible());
    // Only the first case begins with an empty day map. In the second the next button may be
    // enabled at once, without another search.
    if (!tc.bWorkWeek) {
      EXPECT_TRUE(Next()->IsDisabled()) << "nothing known before the search";
      EXPECT_NE(Pair()->GetScanTimer(), 0u);
    }
    const int nTicks = RunSearch();
    EXPECT_LE(nTicks, 5000) << "the search ends";
    EXPECT_EQ(Pair()->GetScanTimer(), 0u);
    EXPECT_FALSE(Next()->IsDisabled());
    // Both directions are searched before the timer stops, so the missing earlier event is known
    // by now and not merely unsearched.
    EXPECT_TRUE(Prev()->IsDisabled()) << "no earlier event anywhere";
    COleDateTime dtFound;
    ASSERT_TRUE(Pair()->FindNextEventDay(&dtFound));
    // The answer is the day at 0:00, not the event's start at 9:00.
    EXPECT_EQ(dtFound, COleDateTime(2026, 4, 6, 0, 0, 0));
    EXPECT_FALSE(Pair()->FindPrevEventDay(&dtFound));
    // A failed question doesn't leave the old answer standing: dtFound held 6 April and is set to
    // 0.
    EXPECT_EQ(dtFound, COleDateTime(0.0));

    // The day view's hit test reports the button; the click goes there.
    const CPoint pt = Next()->GetRect().CenterPoint();
    XTP_CALENDAR_HITTESTINFO hit;
    ASSERT_TRUE(view()->HitTest(pt, &hit));
    EXPECT_EQ(hit.uHitCode, static_cast<UINT>(xtpCalendarHitTestNextEventButton));
    Click(pt);
    // Fetched after the click, since going to the day may have changed the active view.
    CXTPCalendarView* pActive = c().GetActiveView();
    ASSERT_NE(pActive, nullptr);
    EXPECT_EQ(pActive->GetViewType(), tc.nViewType) << "the same view type";
    BOOL bShown = FALSE;
    for (int i = 0; i < pActive->GetViewDayCount(); ++i)
      bShown = bShown || pActive->GetViewDayDate(i) == COleDateTime(2026, 4, 6, 0, 0, 0);
    EXPECT_TRUE(bShown);
    // Whether the buttons show is decided by the layout, so the view must be laid out again with
    // the new day before asking.
    Refresh();
    EXPECT_FALSE(Next()->IsVisible()) << "the event is in view now";
  }
}

TEST_F(Office2007PrevNextButtons, AnEventOnDayZeroIsNeverFoundAndEndsTheSearch) {
  // Day 0 is 30 December 1899; no day up to it is ever found.
  struct Case {
    const char* pcszName;
    // The shown days lie on either side of day 0: 5 January 1900 is day 6 and 20 December 1899 is
    // day -10, so the event is reached once backward and once forward.
    COleDateTime dtShown;
    COleDateTime dtEvent;
  } cases[] = {
      {"backward onto day 0", COleDateTime(1900, 1, 5, 0, 0, 0),
       COleDateTime(1899, 12, 30, 9, 0, 0)},
      {"forward onto day 0", COleDateTime(1899, 12, 20, 0, 0, 0),
       COleDateTime(1899, 12, 30, 9, 0, 0)},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.pcszName);
    CXTPCalendarEventPtr ptrEvent =
        calendar_testing::StoreEvent(data(), k.dtEvent, k.dtEvent + COleDateTimeSpan(0, 1, 0, 0));
    view()->ShowDays(k.dtShown, k.dtShown);
    Refresh();
    // The event is not on the day shown, so the pair is visible and really searches.
    ASSERT_TRUE(Next()->IsVisible());
    EXPECT_LT(RunSearch(), 5000) << "the passes end";
    EXPECT_EQ(Pair()->GetScanTimer(), 0u);
    // With a null pointer only the yes or no is wanted; no date is written.
    EXPECT_FALSE(Pair()->FindPrevEventDay(nullptr));
    EXPECT_FALSE(Pair()->FindNextEventDay(nullptr));
    // Asked again after the two questions above, because a question without an answer could
    // otherwise start a new search.
    EXPECT_EQ(Pair()->GetScanTimer(), 0u) << "nothing left to search";
    EXPECT_TRUE(Prev()->IsDisabled());
    EXPECT_TRUE(Next()->IsDisabled());
    // Taken away before the next case, which stores its own event at the same time.
    data()->DeleteEvent(ptrEvent.GetInterfacePtr());
  }
}

// A pair that knows no earlier day with events and a later one, and
// counts the clicks' questions (the ones with a date to fill).
class KnowingPair : public CTOPrevNextEventButtons {
 public:
  BOOL FindPrevEventDay(COleDateTime* pdtDay) override {
    // A null pointer means that only a button's state is asked for, for instance whether it is
    // disabled; such calls come at times the test doesn't control and are left out of the count.
    if (pdtDay) ++m_nPrevAsked;
    return FALSE;
  }
  BOOL FindNextEventDay(COleDateTime* pdtDay) override {
    // The comma joins both steps into one statement, so the date and the count are both done only
    // for a call that has a date to fill.
    if (pdtDay) *pdtDay = March(30), ++m_nNextAsked;
    return TRUE;
  }
  int m_nPrevAsked = 0;
  int m_nNextAsked = 0;
};

TEST_F(Office2007PrevNextButtons, WhereTheButtonsOverlapOneClickGoesOneWay) {
  auto* pPair = new KnowingPair();
  // Replaced before the layout, so that LayOut works on the new pair and its buttons get their
  // rectangles.
  m_pTheme->SetPrevNextEventButtonsPart(pPair);
  LayOut(CRect(50, 0, 97, 300));  // 47 wide: both hold x = 73
  CPoint pt(73, 150);
  // Each button alone would claim the point: the previous one reaches up to 73 and the next one
  // begins there. The pair therefore has to choose.
  ASSERT_EQ(pPair->GetPrevButton()->HitTest(&pt), xtpCalendarHitTestPrevEventButton);
  ASSERT_EQ(pPair->GetNextButton()->HitTest(&pt), xtpCalendarHitTestNextEventButton);
  // The click counts as handled even though no day was found; otherwise it would go on to the next
  // button and jump forward.
  EXPECT_TRUE(pPair->OnLButtonDown(nullptr, 0, pt));
  EXPECT_EQ(pPair->m_nPrevAsked, 1);
  EXPECT_EQ(pPair->m_nNextAsked, 0) << "the first button took the click, finding nothing";
  EXPECT_EQ(view()->GetViewDayDate(0), March(16)) << "and the view stays";
}

TEST_F(Office2007PrevNextButtons, EventChangesUncheckTheirDaysSoTheNextSearchSeesThem) {
  CXTPCalendarEventPtr ptrFar = StoreFarEventAndSearch();
  // The reference stays good as long as this pair stays in the theme; the same map is looked at
  // before and after each change.
  DaysMap& map = Pair()->GetDaysCache();
  const int nApril1 = DayNumber(COleDateTime(2026, 4, 1, 0, 0, 0));
  const int nApril6 = DayNumber(COleDateTime(2026, 4, 6, 0, 0, 0));
  // The search went day by day towards 6 April, so the days before it are known to be empty and
  // not just unknown.
  ASSERT_EQ(map.GetDayState(nApril1), DaysMap::kNoEvents);
  ASSERT_EQ(map.GetDayState(nApril6), DaysMap::kHasEvents);

  // Added on a day known to be empty: the day is unchecked, and the next
  // search finds it first.
  const COleDateTime dtNear(2026, 4, 1, 15, 0, 0);
  CXTPCalendarEventPtr ptrNear =
      calendar_testing::StoreEvent(data(), dtNear, dtNear + COleDateTimeSpan(0, 1, 0, 0));
  // Checked before Refresh: storing the event is enough to uncheck its day, through the notice the
  // pair gets.
  EXPECT_EQ(map.GetDayState(nApril1), DaysMap::kUnchecked);
  EXPECT_EQ(map.GetDayState(nApril1 - 1), DaysMap::kNoEvents) << "only the event's days";
  Refresh();
  RunSearch();
  COleDateTime dtFound;
  ASSERT_TRUE(Pair()->FindNextEventDay(&dtFound));
  EXPECT_EQ(dtFound, COleDateTime(2026, 4, 1, 0, 0, 0));

  // Deleted: both gone, the search runs out of days and the button is
  // disabled.
  data()->DeleteEvent(ptrNear.GetInterfacePtr());
  // With both events gone no day ahead has one, so the search that follows can only end by running
  // out of days.
  data()->DeleteEvent(ptrFar.GetInterfacePtr());
  EXPECT_EQ(map.GetDayState(nApril1), DaysMap::kUnchecked);
  EXPECT_EQ(map.GetDayState(nApril6), DaysMap::kUnchecked);
  Refresh();
  RunSearch();
  EXPECT_EQ(Pair()->GetScanTimer(), 0u);
  EXPECT_FALSE(Pair()->FindNextEventDay(nullptr));
  EXPECT_TRUE(Next()->IsDisabled());
}

// A pair that notes the interval of the timer it asks for.
class IntervalPair : public CTOPrevNextEventButtons {
 public:
  UINT SetTimer(UINT uTimeOut) override {
    // The value is noted before the base class starts the real timer, so the search runs as usual
    // and the test sees what was asked for.
    m_uAskedMs = uTimeOut;
    return CTOPrevNextEventButtons::SetTimer(uTimeOut);
  }
  UINT m_uAskedMs = 0;
};

TEST_F(Office2007PrevNextButtons, CustomIntervalsAndRangesAreKeptInTheirBounds) {
  // The interval is held between 10 and 1000 milliseconds. The table has the values on and next to
  // both bounds and the extremes of int: 9 becomes 10, 1001 becomes 1000, and 120 stays.
  struct Interval {
    int nCustom;
    UINT uMs;
  } intervals[] = {{INT_MIN, 10}, {-1, 10},     {0, 10},      {9, 10},        {10, 10},
                   {120, 120},    {1000, 1000}, {1001, 1000}, {INT_MAX, 1000}};
  for (const Interval& k : intervals) {
    SCOPED_TRACE(k.nCustom);
    // A new pair for each value, because a pair whose timer already runs would not have to ask for
    // another. The value is set before Refresh, which starts the search.
    auto* pPair = new IntervalPair();
    m_pTheme->SetPrevNextEventButtonsPart(pPair);
    pPair->m_nScanTimerMs.SetCustomValue(k.nCustom);
    Refresh();
    ASSERT_NE(pPair->GetScanTimer(), 0u) << "a search runs";
    EXPECT_EQ(pPair->m_uAskedMs, k.uMs);
  }

  // The number of days is held between 3 and 36600. Without the upper bound INT_MAX would ask for
  // a day map of more than two billion entries.
  struct Range {
    int nDays;
    int nCount;
  } ranges[] = {{INT_MIN, 3},   {2, 3},         {3, 3},          {100, 100},
                {36600, 36600}, {36601, 36600}, {INT_MAX, 36600}};
  for (const Range& k : ranges) {
    SCOPED_TRACE(k.nDays);
    DaysMap& map = Pair()->GetDaysCache();
    // Read before the change, from the map as the previous case left it. With 100 days the first
    // one is 50 before this centre, with 3 days it is 1 before it.
    const int nCentre = map.GetFirstDay() + map.GetDaysCount() / 2;
    EXPECT_NO_THROW(Pair()->SetScanRange(k.nDays));
    EXPECT_EQ(map.GetDaysCount(), k.nCount);
    // The limit follows the size, so a map set to a range by hand doesn't grow beyond it.
    EXPECT_EQ(map.m_nDaysLimit, k.nCount);
    EXPECT_EQ(map.GetFirstDay(), nCentre - k.nCount / 2) << "around the same centre";
  }
}

TEST_F(Office2007PrevNextButtons, AViewChangeForgetsTheDaysOnlyWithTheViewsResources) {
  for (BOOL bViewResources : {FALSE, TRUE}) {
    SCOPED_TRACE(bViewResources);
    Pair()->m_bViewResources.SetCustomValue(bViewResources);
    DaysMap& map = Pair()->GetDaysCache();
    // An entry set by hand shows whether the notice clears the map, without a search that could
    // fill it again.
    map.SetDayState(kToday + 5, DaysMap::kNoEvents);
    const int nSize = map.GetDaysCount();
    // The notice is sent without any real change of view, so whatever happens to the map comes
    // from the pair's answer to it.
    c().SendNotification(XTP_NC_CALENDARVIEWWASCHANGED, 0, 0);
    EXPECT_EQ(map.GetDayState(kToday + 5), bViewResources ? DaysMap::kUnchecked : DaysMap::kNoEvents);
    // The days are forgotten in place: the map keeps its range and only the states go back to
    // unchecked.
    EXPECT_EQ(map.GetDaysCount(), nSize);
    // Forgetting is no limit: a search far ahead still grows the map.
    map.EnsureDay(map.GetLastDay() + 400);
    EXPECT_GT(map.GetDaysCount(), nSize);
  }
}

// Moved away from the only day it was on, an event leaves that day to be
// searched again: the next search finds its new day, not the old one.
TEST_F(Office2007PrevNextButtons, AMovedEventLeavesItsOldDayUnchecked) {
  CXTPCalendarEventPtr ptrFar = StoreFarEventAndSearch();
  DaysMap& map = Pair()->GetDaysCache();
  const int nApril6 = DayNumber(COleDateTime(2026, 4, 6, 0, 0, 0));
  ASSERT_EQ(map.GetDayState(nApril6), DaysMap::kHasEvents);
  const COleDateTime dtLater(2026, 4, 20, 9, 0, 0);
  // Setting the times changes the event object; it is the ChangeEvent call below that tells the
  // pair about it.
  ptrFar->SetStartTime(dtLater);
  ptrFar->SetEndTime(dtLater + COleDateTimeSpan(0, 1, 0, 0));
  data()->ChangeEvent(ptrFar.GetInterfacePtr());
  // By now the event holds only its new times, so the old day can't be read from it and has to be
  // unchecked all the same. Left as a day with events, 6 April would be found first, being nearer
  // than 20 April.
  EXPECT_EQ(map.GetDayState(nApril6), DaysMap::kUnchecked);
  Refresh();
  RunSearch();
  COleDateTime dtFound;
  ASSERT_TRUE(Pair()->FindNextEventDay(&dtFound));
  EXPECT_EQ(dtFound, COleDateTime(2026, 4, 20, 0, 0, 0));
}

TEST_F(Office2007PrevNextButtons, TheMouseRedrawsOnlyWhenItEntersOrLeavesAButton) {
  Refresh();
  const CRect rc = Next()->GetRect();
  ASSERT_FALSE(rc.IsRectEmpty());
  // The steps build on each other, since each move is judged against where the pointer was before:
  // into the button, on within it, out of it, and on outside.
  struct Step {
    CPoint pt;
    BOOL bRedraw;
    int nHotAfterPaint;
  } steps[] = {
      {CPoint(rc.left + 5, rc.top + 5), TRUE, xtpCalendarHitTestNextEventButton},
      {CPoint(rc.left + 6, rc.top + 40), FALSE, xtpCalendarHitTestNextEventButton},
      {CPoint(rc.left - 30, rc.top + 40), TRUE, 0},
      {CPoint(rc.left - 31, rc.top + 41), FALSE, 0},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.pt.x);
    // The counter only grows, so it is compared with its value just before the move and not with a
    // fixed number.
    const int nBefore = c().m_nRedraws;
    MoveTo(s.pt);
    EXPECT_EQ(c().m_nRedraws > nBefore, s.bRedraw);
    // The hot state is looked at after painting, so the paint has to come before the check and
    // before the next move.
    Paint();
    EXPECT_EQ(Next()->m_nHotHit, s.nHotAfterPaint);
  }
}

TEST_F(Office2007PrevNextButtons, DetachingTheThemeStopsTheSearch) {
  Refresh();
  // Kept by value, as the pair no longer tells its old timer's id once the search has stopped.
  const UINT uTimer = Pair()->GetScanTimer();
  ASSERT_NE(uTimer, 0u);
  // Without this reference the theme could go away with SetTheme(nullptr), and pPair with it,
  // before the checks below.
  m_pTheme->InternalAddRef();
  CTOPrevNextEventButtons* pPair = Pair();
  c().SetTheme(nullptr);
  EXPECT_EQ(pPair->GetScanTimer(), 0u);
  // KillTimer returns FALSE if the window has no timer of that id, so it serves as the question
  // whether one is left.
  EXPECT_FALSE(::KillTimer(hwnd(), uTimer)) << "the window's timer is gone";
  m_pTheme->InternalRelease();
  // The reference has been given back, so the fixture must not use the theme through this pointer
  // any more.
  m_pTheme = nullptr;
}

// A pair that counts the window's event notices it gets.
class ListeningPair : public CTOPrevNextEventButtons {
 public:
  void OnEventChanged(DWORD nCode, WPARAM wParam, LPARAM lParam) override {
    // Counted before the base class acts, so the notice is noted whatever that does with it.
    ++m_nNotices;
    CTOPrevNextEventButtons::OnEventChanged(nCode, wParam, lParam);
  }
  int m_nNotices = 0;
};

TEST_F(Office2007PrevNextButtons, ADetachedPairNoLongerListensToTheWindow) {
  auto* pPair = new ListeningPair();
  m_pTheme->SetPrevNextEventButtonsPart(pPair);
  // A reference of the test's own, so that the counter can still be read after the theme has been
  // taken off the window.
  pPair->InternalAddRef();
  const COleDateTime dt = March(20, 9);
  calendar_testing::StoreEvent(data(), dt, dt + COleDateTimeSpan(0, 1, 0, 0));
  // Shows first that the counter works; otherwise the unchanged count further down would prove
  // nothing.
  ASSERT_GT(pPair->m_nNotices, 0) << "attached, it listens";
  const int nBefore = pPair->m_nNotices;
  m_pTheme->InternalAddRef();
  c().SetTheme(nullptr);  // the theme stays alive
  calendar_testing::StoreEvent(data(), dt, dt + COleDateTimeSpan(0, 2, 0, 0));
  // The second event is stored through the same data as the first, so a pair still subscribed
  // would have counted it.
  EXPECT_EQ(pPair->m_nNotices, nBefore);
  m_pTheme->InternalRelease();
  m_pTheme = nullptr;
  // The theme's reference is given back first and the pair's last, so pPair stays usable up to
  // this line.
  pPair->InternalRelease();
}

TEST_F(Office2007PrevNextButtons, AReplacedPairTakesItsSearchTimerWithIt) {
  // The case with the window destroyed has to come last, since nothing in the fixture can bring
  // the window back for another pass.
  for (BOOL bWindowGone : {FALSE, TRUE}) {
    SCOPED_TRACE(bWindowGone ? "window destroyed while searching" : "window alive");
    // Each pass starts with a pair of its own, which has searched nothing and so is sure to start
    // a timer at Refresh.
    m_pTheme->SetPrevNextEventButtonsPart(new CTOPrevNextEventButtons());
    Refresh();
    // The handle is kept, because after DestroyWindow the fixture's window no longer has one to
    // ask for.
    const HWND hWnd = hwnd();
    const UINT uTimer = Pair()->GetScanTimer();
    ASSERT_NE(uTimer, 0u) << "a search runs";
    if (bWindowGone) ::DestroyWindow(hWnd);

    auto* pNew = new CTOPrevNextEventButtons();
    m_pTheme->SetPrevNextEventButtonsPart(pNew);
    // A destroyed window takes its timers with it, so in that pass the call fails in any case, and
    // the point is that replacing the pair copes with a dead window.
    EXPECT_FALSE(::KillTimer(hWnd, uTimer)) << "the old pair's timer is gone";
    if (bWindowGone) continue;
    // Subscribed at once: an event added on a day it knows to be empty
    // unchecks that day.
    const int nDay = kToday + 40;
    // Set by hand as known to be empty, 40 days from today: only a notice that reaches the new
    // pair can change it back to unchecked.
    pNew->GetDaysCache().SetDayState(nDay, DaysMap::kNoEvents);
    // Half a day added to the day number is noon, so the hour's event stays within that one day.
    const COleDateTime dt(static_cast<double>(nDay) + 0.5);
    calendar_testing::StoreEvent(data(), dt, dt + COleDateTimeSpan(0, 1, 0, 0));
    EXPECT_EQ(pNew->GetDaysCache().GetDayState(nDay), DaysMap::kUnchecked);
    EXPECT_EQ(pNew->GetNextButton()->m_strCaption.GetValue(), CString(L"Next Appointment"));
  }
}

// A window created again while a search runs searches on: its own timer
// drives the search, not the id of the timer that died with the old one.
TEST_F(Office2007PrevNextButtons, AWindowCreatedAgainSearchesWithATimerOfItsOwn) {
  const COleDateTime dtEvent(2026, 4, 6, 9, 0, 0);
  calendar_testing::StoreEvent(data(), dtEvent, dtEvent + COleDateTimeSpan(0, 1, 0, 0));
  Refresh();
  // The window must go while the timer runs; only then does the pair hold an id that has lost its
  // window.
  ASSERT_NE(Pair()->GetScanTimer(), 0u) << "a search runs";
  ASSERT_TRUE(c().DestroyWindow());
  // The same window object gets a new handle, so hwnd() gives another window from here on, while
  // theme, data and pair are still those of before.
  ASSERT_TRUE(c().Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 500), &f.m_parent, 1001));
  Refresh();
  const UINT uTimer = Pair()->GetScanTimer();
  ASSERT_NE(uTimer, 0u);
  // Only a timer that belongs to the new handle can be killed here. That also stops it, so it is
  // set again with the same id before the search goes on.
  EXPECT_TRUE(::KillTimer(hwnd(), uTimer)) << "a timer of the new window";
  ::SetTimer(hwnd(), uTimer, 120, nullptr);
  EXPECT_LE(RunSearch(), 5000);
  COleDateTime dtFound;
  ASSERT_TRUE(Pair()->FindNextEventDay(&dtFound));
  EXPECT_EQ(dtFound, COleDateTime(2026, 4, 6, 0, 0, 0));
}

TEST(Office2007PrevNextDaysMap, StartsAroundTodayAndGrowsAroundItsCentre) {
  // The clock must be fixed before the map is made, as the map lays its first range around today
  // when it is constructed.
  calendar_testing::ClockScope clock;
  DaysMap map;
  // Half of the 1464 days lie before today: 1464 / 2 = 732. The last day is thus today + 731.
  EXPECT_EQ(map.GetFirstDay(), kToday - 732);
  EXPECT_EQ(map.GetDaysCount(), 1464);
  EXPECT_EQ(map.m_nDaysLimit, 7320);
  // One mark at the centre and one near the start: both would land on other days if growing moved
  // the states without regard to the new first day.
  map.SetDayState(kToday, DaysMap::kHasEvents);
  map.SetDayState(kToday - 700, DaysMap::kNoEvents);

  // The cases run on one map in this order, each starting from the range the one before it left.
  struct Case {
    int nDay;
    int nFirst;
    int nCount;
  } cases[] = {
      {kToday, kToday - 732, 1464},                 // inside: nothing
      {kToday - 732 + 11, kToday - 732, 1464},      // 11 from the start: nothing
      {kToday + 2000, kToday - 1536, 3072},         // grows to a multiple of 768
      {kToday - 1536 + 10, kToday - 1920, 3840},    // at the edge: one step more
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nDay - kToday);
    // Growth is shared by both sides, so the centre stays on today: 3072 days begin 3072 / 2 =
    // 1536 before it, and one step of 768 more gives 3840 days beginning 1920 before it.
    map.EnsureDay(c.nDay);
    EXPECT_EQ(map.GetFirstDay(), c.nFirst);
    EXPECT_EQ(map.GetDaysCount(), c.nCount);
    EXPECT_EQ(map.GetDayState(kToday), DaysMap::kHasEvents) << "known days keep their place";
    EXPECT_EQ(map.GetDayState(kToday - 700), DaysMap::kNoEvents);
  }
  // Asking for the day after the last one makes the map grow step by step until another step would
  // pass the limit of 7320.
  for (int i = 0; i < 20; ++i) {
    map.EnsureDay(map.GetLastDay() + 1);
    ASSERT_LT(map.GetDaysCount(), map.m_nDaysLimit) << "never grows to the limit";
  }
  // Nine steps of 768 make 6912; a tenth would make 7680, which is over the limit, so the map
  // stays there however often it is asked.
  EXPECT_EQ(map.GetDaysCount(), 6912);
}

TEST(Office2007PrevNextDaysMap, RecentersClearsAndResizes) {
  calendar_testing::ClockScope clock;
  // A map of 1464 days moves only if the day is at least a quarter of that, 366, from the centre.
  // For today - 800 it first grows by 768 to 2232 and is then centred: -800 - 1116 = -1916. Today
  // is then still inside, as the last day is today + 315.
  struct Case {
    int nDay;         // Recenter on it
    int nFirst;       // then
    int nCount;
    int nTodayState;  // of a marked today
  } cases[] = {
      {kToday + 365, kToday - 732, 1464, DaysMap::kHasEvents},        // near the centre: stays
      {kToday + 366, kToday + 366 - 732, 1464, DaysMap::kHasEvents},  // moves, today still in
      // Near the start: grown first, then moved.
      {kToday - 800, kToday - 1916, 2232, DaysMap::kHasEvents},
      {kToday + 5000, kToday + 1928, 6144, DaysMap::kUnchecked},
      // Too far to grow: moved by more than its size.
      {kToday + 20000, kToday + 20000 - 732, 1464, DaysMap::kUnchecked},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nDay - kToday);
    // A new map for each case, since the expected numbers all start from the first range of 1464
    // days around today.
    DaysMap map;
    map.SetDayState(kToday, DaysMap::kHasEvents);
    map.Recenter(c.nDay);
    EXPECT_EQ(map.GetDaysCount(), c.nCount);
    EXPECT_EQ(map.GetFirstDay(), c.nFirst);
    // A day outside the map reads as unchecked: with the first day at today + 1928 the mark on
    // today has dropped out.
    EXPECT_EQ(map.GetDayState(kToday), c.nTodayState);
    EXPECT_EQ(map.GetDayState(c.nDay), DaysMap::kUnchecked);
  }

  DaysMap map;
  // Every day is marked as known first, so that each unchecked day found below was cleared by
  // ClearRange and nothing else.
  for (int d = map.GetFirstDay(); d <= map.GetLastDay(); ++d) map.SetDayState(d, DaysMap::kNoEvents);
  // Both ends belong to the range: three days are cleared, and the neighbours at 2 days' distance
  // keep their state.
  map.ClearRange(kToday - 1, kToday + 1);
  EXPECT_EQ(map.GetDayState(kToday - 2), DaysMap::kNoEvents);
  EXPECT_EQ(map.GetDayState(kToday - 1), DaysMap::kUnchecked);
  EXPECT_EQ(map.GetDayState(kToday + 1), DaysMap::kUnchecked);
  EXPECT_EQ(map.GetDayState(kToday + 2), DaysMap::kNoEvents);
  // A last day of 0 or below (an event without a valid end) reaches to
  // the window's end.
  map.ClearRange(kToday + 700, 0);
  EXPECT_EQ(map.GetDayState(kToday + 699), DaysMap::kNoEvents);
  EXPECT_EQ(map.GetDayState(kToday + 700), DaysMap::kUnchecked);
  EXPECT_EQ(map.GetDayState(map.GetLastDay()), DaysMap::kUnchecked);
  map.ClearRange(kToday + 600, -5);
  // The day before the range is checked each time, so that an end of 0 or -5 is not taken for a
  // range running backward from the first day.
  EXPECT_EQ(map.GetDayState(kToday + 599), DaysMap::kNoEvents);
  EXPECT_EQ(map.GetDayState(kToday + 600), DaysMap::kUnchecked);
  // A range wholly before the window touches nothing of it.
  map.ClearRange(map.GetFirstDay() - 9, map.GetFirstDay() - 1);
  EXPECT_EQ(map.GetDayState(map.GetFirstDay()), DaysMap::kNoEvents);

  map.SetRange(100);
  EXPECT_EQ(map.GetDaysCount(), 100);
  EXPECT_EQ(map.m_nDaysLimit, 100);
  // The new range lies around the old centre, which is today here: 100 / 2 = 50 days before it.
  EXPECT_EQ(map.GetFirstDay(), kToday - 50);
  EXPECT_EQ(map.GetDayState(kToday - 2), DaysMap::kUnchecked) << "all unchecked";
  // Well outside the range, whose last day is now today + 49; without the limit the map would grow
  // for it.
  map.EnsureDay(kToday + 200);
  EXPECT_EQ(map.GetDaysCount(), 100) << "the limit holds";
  map.SetRange(1);
  // One day is raised to the smallest range of 3, and the limit goes along with it.
  EXPECT_EQ(map.GetDaysCount(), 3);
  EXPECT_EQ(map.m_nDaysLimit, 3);
}

}  // namespace
