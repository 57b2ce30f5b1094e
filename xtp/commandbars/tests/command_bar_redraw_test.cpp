// Painting through the animation object: the cache, animated and direct
// redraws, the six-step fade read back from the window, WM_PRINTCLIENT and
// DrawCommandBar's order of parts.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <vector>

#include "mfc/Core.h"
#include "xtp/commandbars/XTPCommandBarAnimation.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPToolBar.h"
#include "xtp/commandbars/tests/CommandBarsTestSite.h"
#include "xtp/commandbars/tests/XTPTestPaintManager.h"
#include "zel/testing/DibTarget.h"

namespace {

using zel::testing::DibTarget;

// Pure colours keep the fades easy to check: from red to blue the green channel stays 0, while red
// falls and blue rises.
const COLORREF kBack = RGB(255, 255, 255);
const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kBlue = RGB(0, 0, 255);

// A control that fills its rectangle with one colour.
class CSolidControl : public CXTPControlButton {
 public:
  // Draws no text, icon or state, so a pixel read inside the rectangle is exactly m_clr.
  void Draw(CDC* pDC) override {
    HBRUSH hBrush = ::CreateSolidBrush(m_clr);
    ::FillRect(pDC->GetSafeHdc(), &m_rcControl, hBrush);
    ::DeleteObject(hBrush);
  }
  // Tests change this directly. That asks for no redraw, so the window and the cache go on showing
  // the old colour until something renders the bar again.
  COLORREF m_clr = kRed;
};

// The test paint manager with a white bar background.
class CSolidPaintManager : public CXTPTestPaintManager {
 public:
  void FillBarBackground(CDC* pDC, CXTPCommandBar* pBar) override {
    // The base call comes first because it records the operation that the tests read back through
    // m_calls and Operations(). The white fill then covers whatever it painted.
    CXTPTestPaintManager::FillBarBackground(pDC, pBar);
    CRect rc;
    ::GetClipBox(pDC->GetSafeHdc(), &rc);
    CRect rcClient;
    ::GetClientRect(pBar->GetSafeHwnd(), &rcClient);
    HBRUSH hBrush = ::CreateSolidBrush(kBack);
    ::FillRect(pDC->GetSafeHdc(), &rcClient, hBrush);
    ::DeleteObject(hBrush);
  }
};

// Gives each test a bar that has already been painted once with animation on. The control covers
// (10,5) to (30,25), so the pixel at (20,15) lies inside it and the one at (5,15) shows plain
// background.
class CommandBarRedrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    paint = new CSolidPaintManager;
    bed.pCommandBars->m_pPaintManager = paint;
    control = new CSolidControl;
    bed.Add(1, CRect(10, 5, 30, 25), control);
    bed.pBar->m_dwStyle = 0;  // no gripper
    anim()->m_bAnimation = TRUE;
    // This paint comes last so that the cache holds the finished picture: white background, red
    // control, no gripper. The fades in the tests start from it.
    Paint();
  }
  CXTPCommandBarAnimation* anim() { return bed.pBar->GetAnimation(); }
  HWND hwnd() { return bed.pBar->GetSafeHwnd(); }
  // RDW_UPDATENOW makes the window paint before the call returns; the messages still queued are
  // then handled, so a test goes on from a settled window.
  void Paint() {
    ::RedrawWindow(hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    PumpTestMessages();
  }
  // What the window's DC holds now.
  COLORREF WindowPixel(int x, int y) {
    // The window is copied into a bitmap and read there, so the result is what is on the window
    // and not what the cache holds.
    DibTarget dib(300, 30);
    HDC hDC = ::GetDC(hwnd());
    ::BitBlt(dib.dc(), 0, 0, 300, 30, hDC, 0, 0, SRCCOPY);
    ::ReleaseDC(hwnd(), hDC);
    return dib.Pixel(x, y);
  }
  // Sends the timer message straight to the window, so a fade advances one step per call without
  // waiting. The real timer's messages come through the queue, which the fade tests do not pump
  // between steps.
  void Tick() { ::SendMessageW(hwnd(), WM_TIMER, XTP_TID_ANIMATION, 0); }

  CCommandBarsTestBed bed;
  CSolidPaintManager* paint = nullptr;  // held by the manager
  CSolidControl* control = nullptr;
};

// The expected bytes follow (new * alpha + old * (255 - alpha)) >> 8. Old 200, new 100 and alpha
// 170 give (17000 + 17000) >> 8 = 132. As the shift divides by 256 and not 255, blending 255 with
// 255 gives 254.
TEST(CommandBarAnimationBlendTest, BlendsEveryByteWithAShiftNotADivision) {
  struct Case {
    BYTE oldByte, newByte;
    int alpha;
    BYTE expected;
  } cases[] = {{0, 255, 42, 41},   {255, 0, 42, 212}, {255, 255, 255, 254},
               {0, 0, 127, 0},     {200, 100, 170, 132}, {255, 0, 212, 42}};
  for (const Case& c : cases) {
    BYTE oldPixel[4] = {c.oldByte, c.oldByte, c.oldByte, c.oldByte};
    BYTE newPixel[4] = {c.newByte, c.newByte, c.newByte, c.newByte};
    BYTE out[4] = {};
    CXTPCommandBarAnimation::AlphaBlendBits(out, oldPixel, 1, 1, newPixel, c.alpha);
    // All four bytes of the pixel are blended alike, the fourth included.
    for (BYTE b : out) EXPECT_EQ(b, c.expected) << int(c.oldByte) << " " << int(c.newByte);
  }
}

TEST_F(CommandBarRedrawTest, AFadeBlendsAtOnceAndEndsExactlyOnTheFifthTick) {
  ASSERT_TRUE(anim()->HasCache());
  // Reading a window back depends on the desktop the test runs on. If the red from SetUp cannot be
  // seen, the later colour checks would mean nothing, so the test is skipped.
  if (WindowPixel(20, 15) != kRed) GTEST_SKIP() << "window pixels cannot be read back here";
  control->m_clr = kBlue;
  CRect rc = control->GetRect();
  bed.pBar->Redraw(&rc, TRUE);
  EXPECT_EQ(anim()->GetRunningCount(), 1);
  EXPECT_NE(anim()->GetTimerId(), 0u);
  // Step 1: alpha 42 of blue over red.
  EXPECT_EQ(WindowPixel(20, 15), RGB(212, 0, 41));
  // Steps 2 to 5 use alpha 255 * step / 6, rounded down: 85, 127, 170 and 212. At step 2 red is
  // 255 * 170 >> 8 = 169 and blue is 255 * 85 >> 8 = 84.
  const COLORREF steps[] = {RGB(169, 0, 84), RGB(127, 0, 126), RGB(84, 0, 169), RGB(42, 0, 211)};
  for (COLORREF expected : steps) {
    Tick();
    EXPECT_EQ(WindowPixel(20, 15), expected);
  }
  // The last tick has to show the new picture itself. A blend, even at alpha 255, would leave blue
  // at 254.
  Tick();
  EXPECT_EQ(WindowPixel(20, 15), kBlue);
  EXPECT_EQ(anim()->GetRunningCount(), 0);
  EXPECT_EQ(anim()->GetTimerId(), 0u);
  EXPECT_EQ(WindowPixel(5, 15), kBack);
}

TEST_F(CommandBarRedrawTest, AnUnchangedRectangleStartsNoFade) {
  CRect rc = control->GetRect();
  // A fade was asked for, but the control is still red, so the new picture equals the old one and
  // neither a running fade nor a timer may be left behind.
  bed.pBar->Redraw(&rc, TRUE);
  EXPECT_EQ(anim()->GetRunningCount(), 0);
  EXPECT_EQ(anim()->GetTimerId(), 0u);
}

TEST_F(CommandBarRedrawTest, DirectRedrawsInsideAFadeAreKeptAndCoveringOnesEndIt) {
  if (WindowPixel(20, 15) != kRed) GTEST_SKIP() << "window pixels cannot be read back here";
  control->m_clr = kBlue;
  CRect rc = control->GetRect();
  bed.pBar->Redraw(&rc, TRUE);
  // A direct redraw of the left half shows the new picture and keeps it.
  CRect rcLeft(10, 5, 20, 25);
  bed.pBar->Redraw(&rcLeft, FALSE);
  EXPECT_EQ(WindowPixel(12, 15), kBlue);
  // The next step must not blend red back into the left half, while the right half moves on to
  // step 2 as usual.
  Tick();
  EXPECT_EQ(WindowPixel(12, 15), kBlue);
  EXPECT_EQ(WindowPixel(25, 15), RGB(169, 0, 84));
  // One that covers the whole faded rectangle ends the fade.
  CRect rcAll(0, 0, 40, 30);
  bed.pBar->Redraw(&rcAll, FALSE);
  EXPECT_EQ(anim()->GetRunningCount(), 0);
  EXPECT_EQ(WindowPixel(25, 15), kBlue);
}

TEST_F(CommandBarRedrawTest, WithAnimationOffRedrawsInvalidateAndPaintsKeepNoCache) {
  anim()->m_bAnimation = FALSE;
  // Drops the cache made in SetUp and leaves nothing invalid, so the update rectangle read below
  // comes from Redraw alone.
  Paint();
  EXPECT_FALSE(anim()->HasCache());
  CRect rc = control->GetRect();
  bed.pBar->Redraw(&rc, TRUE);
  RECT rcUpdate;
  ASSERT_TRUE(::GetUpdateRect(hwnd(), &rcUpdate, FALSE));
  EXPECT_EQ(CRect(rcUpdate), rc);
  EXPECT_EQ(anim()->GetRunningCount(), 0);
  Paint();
  EXPECT_FALSE(anim()->HasCache());
}

TEST_F(CommandBarRedrawTest, ThePaintManagersFlagTurnsCachingOnForEveryBar) {
  // The bar's own flag is off, so the cache can only come from the paint manager's flag: either
  // one is enough.
  anim()->m_bAnimation = FALSE;
  paint->m_bEnableAnimation = TRUE;
  Paint();
  EXPECT_TRUE(anim()->HasCache());
  paint->m_bEnableAnimation = FALSE;
}

TEST_F(CommandBarRedrawTest, ResizingRebuildsTheCacheForTheWholeClientArea) {
  ::SetWindowPos(hwnd(), nullptr, 0, 0, 200, 40, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  // The cache from SetUp has the old client size, so this paint must replace it; the bitmap's own
  // dimensions are read to prove it.
  Paint();
  ASSERT_TRUE(anim()->HasCache());
  BITMAP bm = {};
  ::GetObjectW(anim()->m_bmpCache.GetSafeHandle(), sizeof(bm), &bm);
  EXPECT_EQ(bm.bmWidth, 200);
  EXPECT_EQ(bm.bmHeight, 40);
}

TEST_F(CommandBarRedrawTest, PrintClientRendersIntoTheGivenDCAndLeavesTheCache) {
  HGDIOBJ hCache = anim()->m_bmpCache.GetSafeHandle();
  ASSERT_NE(hCache, nullptr);
  DibTarget dib(300, 30);
  // Green is used by neither the bar nor the control, so a pixel left unpainted would fail the
  // checks below.
  dib.Fill(0xFF00FF00);
  control->m_clr = kBlue;
  EXPECT_EQ(::SendMessageW(hwnd(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dib.dc()), 0), 1);
  EXPECT_EQ(dib.Pixel(20, 15), kBlue);
  EXPECT_EQ(dib.Pixel(5, 15), kBack);
  // The same bitmap handle as before: printing did not rebuild the cache. A message without a DC
  // is still answered with 1.
  EXPECT_EQ(anim()->m_bmpCache.GetSafeHandle(), hCache);
  EXPECT_EQ(::SendMessageW(hwnd(), WM_PRINTCLIENT, 0, 0), 1);
}

TEST_F(CommandBarRedrawTest, APaintWithoutARefreshCopiesTheCache) {
  // The control changed without asking for a redraw: the cache still
  // shows the old picture.
  control->m_clr = kBlue;
  ::InvalidateRect(hwnd(), nullptr, FALSE);
  ::UpdateWindow(hwnd());
  // Cleared after one paint has already gone through, so an operation recorded from here on could
  // only come from the second paint.
  paint->ClearCalls();
  ::InvalidateRect(hwnd(), nullptr, FALSE);
  ::UpdateWindow(hwnd());
  EXPECT_TRUE(paint->m_calls.empty());  // nothing rendered
  // A null-rectangle redraw renders afresh.
  bed.pBar->Redraw(nullptr, TRUE);
  ::UpdateWindow(hwnd());
  EXPECT_FALSE(paint->m_calls.empty());
}

TEST_F(CommandBarRedrawTest, DrawCommandBarSkipsTheFirstSeparatorAndMarksCustomizeState) {
  auto* pSecond = new CSolidControl;
  bed.Add(2, CRect(40, 5, 60, 25), pSecond);
  // Both controls begin a group, yet one separator is expected below: nothing stands before the
  // first control for it to be separated from.
  control->SetBeginGroup(TRUE);
  pSecond->SetBeginGroup(TRUE);
  // SetUp cleared the style to remove the gripper; this value brings it back, and it is recorded
  // as DrawFloatingCaption.
  bed.pBar->m_dwStyle = 0x400000;
  paint->ClearCalls();
  DibTarget dib(300, 30);
  bed.pBar->DrawCommandBar(CDC::FromHandle(dib.dc()), CRect(0, 0, 300, 30));
  // The gripper goes through the operation every bar's gripper is drawn with.
  std::vector<std::wstring> expected = {L"FillBarBackground", L"DrawFloatingCaption",
                                        L"DrawBarSeparator"};
  EXPECT_EQ(paint->Operations(), expected);

  // In customize mode the drag control gets a black double frame and the
  // marker inverts its shape.
  bed.pCommandBars->m_bCustomizeMode = TRUE;
  bed.pCommandBars->m_pDragSelected = pSecond;
  pSecond->InternalAddRef();
  bed.pBar->m_rcMarker = CRect(70, 2, 76, 28);
  bed.pBar->DrawCommandBar(CDC::FromHandle(dib.dc()), CRect(0, 0, 300, 30));
  // The frame is two pixels thick, at x = 40 and 41 on the second control's left edge; x = 45 is
  // past it.
  EXPECT_EQ(dib.Pixel(40, 15), RGB(0, 0, 0));
  EXPECT_EQ(dib.Pixel(41, 15), RGB(0, 0, 0));
  EXPECT_EQ(dib.Pixel(45, 15), kRed);  // the control inside the frame
  // Only the marker's shape is inverted, not its whole rectangle: x = 72 changes, while x = 75,
  // still inside 70 to 76, stays white.
  EXPECT_NE(dib.Pixel(72, 15), kBack);  // the marker's upright bar
  EXPECT_EQ(dib.Pixel(75, 15), kBack);
  bed.pCommandBars->m_bCustomizeMode = FALSE;
}

}  // namespace
