// The calendar window's painting through the classic painter: the least
// day view's fill, frame and caption, the red that an unpainted view
// shows, the cached picture reused while nothing changed, and the grey
// picture of a disabled window.
#include <gtest/gtest.h>

#include <windows.h>

#include "xtp/calendar/model/XTPCalendarData.h"
#include "xtp/calendar/model/XTPCalendarEventLabel.h"
#include "xtp/calendar/paint/XTPCalendarPaintManager.h"
#include "xtp/calendar/views/XTPCalendarDayView.h"
#include "xtp/calendar/views/tests/CalendarViewsTesting.h"
#include "zel/testing/DibTarget.h"

using namespace calendar_testing;
using zel::testing::DibTarget;

namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 300;

// What the window shows now: its cached picture, through WM_PRINTCLIENT.
void Capture(CXTPCalendarControl& c, DibTarget& dib) {
  c.UpdateWindow();
  ::SendMessageW(c.GetSafeHwnd(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dib.dc()),
                 PRF_CLIENT);
}

CXTPCalendarPaintManager* PaintManager(CXTPCalendarControl& c) {
  return static_cast<CXTPCalendarPaintManager*>(c.GetPaintManager());
}

// Colours of our own, so that the probes do not depend on the system's:
// the fill and the time cells in one colour.
void UseTestColours(CXTPCalendarControl& c) {
  CXTPCalendarPaintManager* pPaintManager = PaintManager(c);
  pPaintManager->GetControlPart()->m_clrBackground.SetCustomValue(RGB(10, 120, 230));
  pPaintManager->GetControlPart()->m_clrTextColor.SetCustomValue(RGB(0, 90, 0));
  pPaintManager->GetDayViewHeaderPart()->m_clrBackground.SetCustomValue(RGB(250, 200, 0));
  // The classic day header is filled in the painter's face colour.
  pPaintManager->m_clr3DFace.SetCustomValue(RGB(250, 200, 0));
  // Today's header gradient takes the face colour at the refresh.
  pPaintManager->RefreshMetrics();
  pPaintManager->GetDayViewWorkCellPart()->m_clrBackground.SetCustomValue(RGB(10, 120, 230));
  pPaintManager->GetDayViewNonworkCellPart()->m_clrBackground.SetCustomValue(RGB(10, 120, 230));
}

class Painting : public ::testing::Test {
 protected:
  void SetUp() override {
    f.m_parent.ShowWindow(SW_SHOWNOACTIVATE);
    UseTestColours(c());
    c().RedrawControl(TRUE);
  }
  CountingCalendar& c() { return f.calendar(); }
  CalendarFixture f{CSize(kWidth, kHeight)};
};

TEST_F(Painting, TheDayViewShowsTheTimeScaleTheHeaderAndTheCells) {
  DibTarget dib(kWidth, kHeight);
  dib.Fill(0xFF000000);
  Capture(c(), dib);
  CXTPCalendarDayView* pView = c().GetDayView();
  const CRect rcScale = pView->GetTimeScale(1)->GetRect();
  const CRect rcHeader = pView->GetViewDay(0)->m_rcHeader;
  ASSERT_GT(rcScale.Width(), 0);
  EXPECT_EQ(rcHeader.left, rcScale.right) << "the day stands right of the scale";
  EXPECT_EQ(dib.Pixel(rcHeader.left + 5, rcHeader.top + 2), RGB(250, 200, 0)) << "the header";
  const RECT caption = {rcHeader.left + 1, rcHeader.top + 1, rcHeader.right - 1,
                        rcHeader.bottom - 2};
  EXPECT_GT(dib.CountColor(caption, RGB(250, 200, 0)), 0);
  EXPECT_FALSE(dib.IsUniform(caption, RGB(250, 200, 0))) << "the caption's text is drawn";
  const CRect rcCell = pView->GetViewDay(0)->GetViewGroup(0)->GetCellRect(0);
  ASSERT_FALSE(rcCell.IsRectEmpty());
  EXPECT_NE(dib.Pixel(rcCell.left + 5, rcCell.top + 3), RGB(255, 0, 0)) << "the cells are drawn";
}

TEST_F(Painting, AViewThatPaintsNothingLeavesTheRedFill) {
  auto* pView = new RecordingView(&c());
  c().SetActiveView(pView);
  pView->InternalRelease();
  c().RedrawControl(TRUE);
  DibTarget dib(kWidth, kHeight);
  Capture(c(), dib);
  RECT rcClient;
  ::GetClientRect(c().GetSafeHwnd(), &rcClient);
  EXPECT_TRUE(dib.IsUniform(rcClient, RGB(255, 0, 0)));
}

TEST_F(Painting, TheCachedPictureIsReusedWhileNothingChanged) {
  c().UpdateWindow();
  const int nDraws = c().m_nDraws;
  c().InvalidateRect(nullptr, FALSE);
  c().UpdateWindow();
  EXPECT_EQ(c().m_nDraws, nDraws) << "the bitmap is copied again";
  c().RedrawControl(TRUE);
  EXPECT_EQ(c().m_nDraws, nDraws + 1) << "a change draws the view";
}

TEST_F(Painting, ADisabledWindowIsShownInGrey) {
  c().EnableWindow(FALSE);
  DibTarget dib(kWidth, kHeight);
  Capture(c(), dib);
  for (POINT pt : {POINT{200, 150}, POINT{5, 5}}) {
    const COLORREF clr = dib.Pixel(pt.x, pt.y);
    EXPECT_EQ(GetRValue(clr), GetGValue(clr)) << pt.x << "," << pt.y;
    EXPECT_EQ(GetGValue(clr), GetBValue(clr)) << pt.x << "," << pt.y;
  }
  EXPECT_NE(dib.Pixel(200, 150), dib.Pixel(5, 5)) << "grey shades, not one colour";
  c().EnableWindow(TRUE);
  Capture(c(), dib);
  EXPECT_EQ(dib.Pixel(200, 150), RGB(10, 120, 230));
}

TEST_F(Painting, TheDefaultLabelsTakeThePaintersColours) {
  CXTPCalendarEventLabels* pLabels = c().GetDataProvider()->GetLabels();
  ASSERT_EQ(pLabels->GetCount(), 11);
  EXPECT_EQ(pLabels->GetAt(0)->m_clrColor, RGB(255, 255, 255));
  EXPECT_EQ(pLabels->GetAt(1)->m_clrColor, RGB(255, 148, 132));
  EXPECT_EQ(pLabels->GetAt(10)->m_clrColor, RGB(255, 231, 115));
}

TEST(WindowPrinting, WithoutAPictureYetTheViewDrawsIntoTheGivenDC) {
  CalendarFixture f(CSize(kWidth, kHeight));  // never shown, never painted
  CountingCalendar& c = f.calendar();
  UseTestColours(c);
  DibTarget dib(kWidth, kHeight);
  dib.Fill(0xFF000000);
  ::SendMessageW(c.GetSafeHwnd(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dib.dc()), PRF_CLIENT);
  EXPECT_EQ(c.m_nDraws, 1);
  EXPECT_EQ(dib.Pixel(200, 150), RGB(10, 120, 230));
}

TEST_F(Painting, ANewSizeDrawsANewPicture) {
  c().UpdateWindow();
  const int nDraws = c().m_nDraws;
  c().SetWindowPos(nullptr, 0, 0, 300, 200, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  c().UpdateWindow();
  EXPECT_EQ(c().m_nDraws, nDraws + 1);
  DibTarget dib(300, 200);
  Capture(c(), dib);
  // The rows no longer fit: a vertical scroll bar takes its width.
  CRect rcClient;
  c().GetClientRect(&rcClient);
  EXPECT_EQ(c().GetDayView()->GetViewDay(0)->m_rcDay.right, rcClient.right);
  EXPECT_NE(dib.Pixel(rcClient.right - 1, 100), RGB(255, 0, 0)) << "painted to the new edge";
  EXPECT_EQ(c().GetActiveView()->GetViewRect(), rcClient);
}

}  // namespace
