// The scroll viewer and its bars with a host window: bars made as the
// visibility settings need them, offsets kept in range, wheel, line and
// page steps, the arrow's repeat timing, the Shift jump and the corner.
#include <gtest/gtest.h>

#include "xtp/markup/XTPMarkupContext.h"
#include "xtp/markup/XTPMarkupDrawingContext.h"
#include "xtp/markup/XTPMarkupFrameworkElement.h"
#include "xtp/markup/XTPMarkupScrollBar.h"
#include "xtp/markup/XTPMarkupScrollViewer.h"
#include "xtp/markup/XTPMarkupValues.h"
#include "xtp/markup/tests/MarkupPanelTesting.h"
#include "zel/testing/DibTarget.h"

namespace {

typedef CXTPMarkupScrollBar SB;

// The host posts the button's release when its own timer fires.
UINT g_nReleaseTimer = 77;
// Client coordinates of the host. PressAndHold stores them before it starts the timer, because the
// window procedure reads them when the timer fires.
CPoint g_ptRelease;
// Run by the host when the release is due, before posting it.
void (*g_pfnBeforeRelease)() = nullptr;
// Stands in for the user's finger: one timer tick becomes one posted WM_LBUTTONUP. The timer is
// killed first, so a press gets a single release. The release is posted and not sent, so it
// arrives through the queue of whatever message loop is running at that moment.
LRESULT CALLBACK ScrollHostProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_TIMER && wParam == g_nReleaseTimer) {
    ::KillTimer(hWnd, g_nReleaseTimer);
    // The hook runs before the release is in the queue, so whatever it changes happens while the
    // button still counts as held.
    if (g_pfnBeforeRelease) g_pfnBeforeRelease();
    ::PostMessageW(hWnd, WM_LBUTTONUP, 0, MAKELPARAM(g_ptRelease.x, g_ptRelease.y));
    return 0;
  }
  return ::DefWindowProcW(hWnd, message, wParam, lParam);
}

// Fixture with a real window behind the markup context, because the press tests need timers and
// queued messages. A test loads a viewer, feeds it messages or scroll commands, lays it out again
// and then reads the offset. The viewer shown is 100 by 100, so content 300 high leaves a range of
// 0 to 200.
class MarkupScrollViewer : public MarkupPanelTest {
 protected:
  void SetUp() override {
    MarkupPanelTest::SetUp();
    WNDCLASSW wc = {};
    wc.lpfnWndProc = ScrollHostProc;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    // The class stays registered between tests. Later registrations in the same process fail
    // because the name exists, and the window is then created from the first one.
    wc.lpszClassName = L"MarkupScrollHost";
    ::RegisterClassW(&wc);
    m_hWnd = ::CreateWindowExW(0, wc.lpszClassName, L"", WS_POPUP, 0, 0, 200, 200, nullptr, nullptr,
                               wc.hInstance, nullptr);
    // A failure here skips the test body, but TearDown still runs, with m_pViewer null.
    ASSERT_NE(m_hWnd, nullptr);
    m_pContext->m_hContextWnd = m_hWnd;
  }
  void TearDown() override {
    // The viewer goes before its window and before the base class tears down. It is null when a
    // test has released it itself or when loading failed.
    if (m_pViewer) m_pViewer->Release();
    ::DestroyWindow(m_hWnd);
    MarkupPanelTest::TearDown();
  }
  // Puts one Border of fixed size into a viewer and lays it out at 100 by 100. The attributes go
  // into the opening tag as they stand, so they need single quotes. The old m_pViewer is
  // overwritten without a release, so a test that loads twice must release the first viewer
  // itself.
  void Load(const std::wstring& attributes, int nContentHeight, int nContentWidth = 50) {
    m_pViewer = MarkupDynamicCast<CXTPMarkupScrollViewer>(
        Build(L"<ScrollViewer " + attributes + L"><Border Width='" + std::to_wstring(nContentWidth) +
              L"' Height='" + std::to_wstring(nContentHeight) + L"'/></ScrollViewer>"));
    ASSERT_NE(m_pViewer, nullptr);
    LayOut(m_pViewer, 100, 100);
  }
  // Changes the height on the living Border and lays out again, since bars and range are brought
  // up to date by the layout.
  void SetContentHeight(int cy) {
    m_pViewer->GetContent()->SetValue(CXTPMarkupFrameworkElement::m_pHeightProperty, new CXTPMarkupInt(cy));
    LayOut(m_pViewer, 100, 100);
  }
  // Hands the message straight to the context, past the window procedure, and returns whether it
  // was handled. The point is packed into lParam, as mouse messages carry it.
  BOOL Send(UINT message, CPoint pt, WPARAM wParam = 0) {
    LRESULT lResult = 0;
    return m_pContext->OnWndMsg(m_pViewer, message, wParam, MAKELPARAM(pt.x, pt.y), &lResult);
  }
  // A press at a host point, released by the host after nHoldMs.
  void PressAndHold(CPoint pt, UINT nHoldMs) {
    // Point and timer are set before the press goes out. No test pumps messages itself, so the
    // release can only be picked up by a loop that the press enters, and Send returns when that
    // loop ends.
    g_ptRelease = pt;
    ::SetTimer(m_hWnd, g_nReleaseTimer, nHoldMs, nullptr);
    Send(WM_MOUSEMOVE, pt);
    Send(WM_LBUTTONDOWN, pt, MK_LBUTTON);
    LayOut(m_pViewer, 100, 100);
  }
  int Offset() const { return m_pViewer->GetOffset(TRUE); }

  HWND m_hWnd = nullptr;
  CXTPMarkupScrollViewer* m_pViewer = nullptr;
};

TEST_F(MarkupScrollViewer, BarsFollowTheVisibilitySettings) {
  struct Case {
    const wchar_t* attributes;
    int nHeight, nWidth;
    bool bVertical, bHorizontal;
  } const cases[] = {
      {L"", 50, 50, true, false},
      {L"VerticalScrollBarVisibility='Auto'", 50, 50, false, false},
      {L"VerticalScrollBarVisibility='auto'", 150, 50, true, false},
      {L"VerticalScrollBarVisibility='Disabled' HorizontalScrollBarVisibility='Visible'", 150, 50, false, true},
      {L"HorizontalScrollBarVisibility='Auto'", 50, 90, true, true},
      {L"HorizontalScrollBarVisibility='Auto' VerticalScrollBarVisibility='Auto'", 50, 90, false, false},
  };
  // The fifth row is the subtle one: the content is 90 wide in a view of 100, but the vertical
  // bar, visible by default, takes its width away, so the horizontal Auto bar is needed too. In
  // the sixth row neither bar is there to start this, and 90 by 50 fits.
  for (const Case& c : cases) {
    Load(c.attributes, c.nHeight, c.nWidth);
    std::string name(c.attributes, c.attributes + lstrlenW(c.attributes));
    EXPECT_EQ(m_pViewer->GetScrollBar(TRUE) != nullptr, c.bVertical) << name;
    EXPECT_EQ(m_pViewer->GetScrollBar(FALSE) != nullptr, c.bHorizontal) << name;
    EXPECT_EQ(m_pViewer->GetGripper() != nullptr, c.bVertical && c.bHorizontal) << name;
    // Load would overwrite the pointer, and the null keeps TearDown from releasing the last viewer
    // twice.
    m_pViewer->Release();
    m_pViewer = nullptr;
  }
}

TEST_F(MarkupScrollViewer, AnAutoBarComesAndGoesWithTheContent) {
  Load(L"VerticalScrollBarVisibility='Auto'", 50);
  EXPECT_EQ(m_pViewer->GetScrollBar(TRUE), nullptr);
  SetContentHeight(300);
  ASSERT_NE(m_pViewer->GetScrollBar(TRUE), nullptr);
  SB* pBar = m_pViewer->GetScrollBar(TRUE);
  int cxBar = ::GetSystemMetrics(SM_CXVSCROLL);
  // With no horizontal bar the vertical one takes the full height at the right edge.
  EXPECT_EQ(pBar->GetFinalRect(), CRect(100 - cxBar, 0, 100, 100));
  // nMax is the last position inclusive, 300 - 1. With a page of 100 the highest offset is 299 -
  // 100 + 1 = 200.
  EXPECT_EQ(pBar->GetScrollInfo().nMax, 299);
  EXPECT_EQ(pBar->GetScrollInfo().nPage, 100);
  m_pViewer->OnScroll(TRUE, SB_LINEDOWN, 0);
  LayOut(m_pViewer, 100, 100);
  EXPECT_EQ(Offset(), 16);
  SetContentHeight(60);
  EXPECT_EQ(m_pViewer->GetScrollBar(TRUE), nullptr);
  // Content of 60 fits into 100, so the bar goes and the 16 scrolled before must not remain.
  EXPECT_EQ(Offset(), 0);
}

TEST_F(MarkupScrollViewer, OffsetsStayInRange) {
  Load(L"", 300);
  struct Step {
    int nCommand, nTrack, nExpected;
  } const steps[] = {
      {SB_LINEDOWN, 0, 16}, {SB_PAGEDOWN, 0, 116}, {SB_PAGEDOWN, 0, 200}, {SB_LINEDOWN, 0, 200},
      {SB_PAGEUP, 0, 100},  {SB_THUMBTRACK, 150, 150}, {SB_THUMBPOSITION, 900, 200}, {SB_TOP, 0, 0},
      {SB_LINEUP, 0, 0},    {SB_BOTTOM, 0, 200}, {SB_ENDSCROLL, 0, 200},
  };
  // The steps build on one another, so their order matters: 0 + 16 = 16, + 100 = 116, + 100 = 216
  // cut to 200. The thumb commands take their position from nTrack, and 900 is cut to 200 as well.
  for (const Step& s : steps) {
    m_pViewer->OnScroll(TRUE, s.nCommand, s.nTrack);
    LayOut(m_pViewer, 100, 100);
    EXPECT_EQ(Offset(), s.nExpected) << s.nCommand;
  }
  // Scrolling moves the content up, so its top is the negative offset.
  EXPECT_EQ(m_pViewer->GetContent()->GetFinalRect().top, -200);
  // Shrunk while at the end, the offset comes back to the content's end.
  SetContentHeight(150);
  EXPECT_EQ(Offset(), 50);
  // Without a horizontal bar its commands do nothing.
  m_pViewer->OnScroll(FALSE, SB_LINEDOWN, 0);
  EXPECT_EQ(m_pViewer->GetOffset(FALSE), 0);
}

TEST_F(MarkupScrollViewer, TheWheelScrolls48AndIsAlwaysHandled) {
  Load(L"", 300);
  // Puts the pointer over the content first, as the wheel messages below carry zero for their
  // position.
  Send(WM_MOUSEMOVE, CPoint(20, 20));
  LRESULT lResult = 0;
  EXPECT_TRUE(m_pContext->OnWndMsg(m_pViewer, WM_MOUSEWHEEL, MAKEWPARAM(0, -1), 0, &lResult));
  LayOut(m_pViewer, 100, 100);
  EXPECT_EQ(Offset(), 48);
  // The size of the delta does not count, just its sign: -1 gave 48 and -360 gives another 48, not
  // three times as much.
  m_pContext->OnWndMsg(m_pViewer, WM_MOUSEWHEEL, MAKEWPARAM(0, -360), 0, &lResult);
  LayOut(m_pViewer, 100, 100);
  EXPECT_EQ(Offset(), 96);
  // Three steps up from 96 would reach -48, so the offset stops at 0.
  for (int i = 0; i < 3; ++i) m_pContext->OnWndMsg(m_pViewer, WM_MOUSEWHEEL, MAKEWPARAM(0, 120), 0, &lResult);
  LayOut(m_pViewer, 100, 100);
  EXPECT_EQ(Offset(), 0);
  // Already at the top, the message still counts as handled although nothing moves.
  EXPECT_TRUE(m_pContext->OnWndMsg(m_pViewer, WM_MOUSEWHEEL, MAKEWPARAM(0, 120), 0, &lResult));
}

TEST_F(MarkupScrollViewer, BarClicksStepByLineAndPage) {
  Load(L"", 300);
  SB* pBar = m_pViewer->GetScrollBar(TRUE);
  ASSERT_NE(pBar, nullptr);
  CRect rcBar = m_pContext->GetClientBoundingRect(pBar);
  // A reference into the bar, so later reads show the layout of that moment.
  const SB::POSITIONINFO& g = pBar->GetPositionInfo();
  CPoint ptDown(rcBar.CenterPoint().x, rcBar.bottom - 2);
  // HitTest wants coordinates relative to the bar, hence the subtraction of its corner.
  EXPECT_EQ(pBar->HitTest(ptDown - rcBar.TopLeft()), SB::htArrowSecond);
  PressAndHold(ptDown, 10);
  EXPECT_EQ(Offset(), 16);
  EXPECT_FALSE(pBar->IsTracking());
  EXPECT_EQ(m_pContext->GetCaptureElement(), nullptr);
  // The last pixel before the second arrow. It belongs to the page area as long as the thumb is
  // not at the end, and here the offset is 16 of 200.
  CPoint ptPage(rcBar.CenterPoint().x, rcBar.top + g.nArrowStart - 1);
  EXPECT_EQ(pBar->HitTest(ptPage - rcBar.TopLeft()), SB::htPageSecond);
  PressAndHold(ptPage, 10);
  // One page of 100 on top of the 16 from the arrow.
  EXPECT_EQ(Offset(), 116);
  EXPECT_GE(g.nThumbLength, 16);
}

TEST_F(MarkupScrollViewer, HoldingAnArrowRepeatsAfterFourFifthsThenEveryTenth) {
  // Content of 5000 leaves a range of 4900, so the end cannot cut the number of steps short.
  Load(L"", 5000);
  SB* pBar = m_pViewer->GetScrollBar(TRUE);
  ASSERT_NE(pBar, nullptr);
  CRect rcBar = m_pContext->GetClientBoundingRect(pBar);
  CPoint ptDown(rcBar.CenterPoint().x, rcBar.bottom - 2);
  UINT nDoubleClick = ::GetDoubleClickTime();
  // Released before the first repeat: one step.
  PressAndHold(ptDown, nDoubleClick * 4 / 5 - 150);
  EXPECT_EQ(Offset(), 16);
  // Held for the first delay and six tenths more: about eight steps.
  m_pViewer->OnScroll(TRUE, SB_TOP, 0);
  LayOut(m_pViewer, 100, 100);
  // With a double-click time of 500 ms the hold is 400 + 300 + 20 = 720 ms. The press steps once
  // and repeats fall at 400, 450 and so on to 700, which makes 8. The bounds of 4 and 9 leave room
  // for late timers.
  PressAndHold(ptDown, nDoubleClick * 4 / 5 + nDoubleClick * 6 / 10 + 20);
  int nSteps = Offset() / 16;
  EXPECT_GE(nSteps, 4);
  EXPECT_LE(nSteps, 9);
}

TEST_F(MarkupScrollViewer, ShiftClickOnThePageAreaJumpsTheThumb) {
  Load(L"", 300);
  SB* pBar = m_pViewer->GetScrollBar(TRUE);
  ASSERT_NE(pBar, nullptr);
  CRect rcBar = m_pContext->GetClientBoundingRect(pBar);
  const SB::POSITIONINFO& g = pBar->GetPositionInfo();
  CPoint ptPage(rcBar.CenterPoint().x, rcBar.top + g.nArrowStart - 1);
  BYTE keys[256];
  ::GetKeyboardState(keys);
  // The high bit marks a key as down. It is cleared again right after the press, before any check,
  // so that Shift does not stay down for later tests.
  keys[VK_SHIFT] = 0x80;
  ::SetKeyboardState(keys);
  PressAndHold(ptPage, 10);
  keys[VK_SHIFT] = 0;
  ::SetKeyboardState(keys);
  // The thumb's centre went to the pointer: the end, not one page.
  EXPECT_EQ(Offset(), 200);
  EXPECT_FALSE(pBar->IsTracking());
}

TEST_F(MarkupScrollViewer, TheHotPartFollowsThePointer) {
  Load(L"", 300);
  SB* pBar = m_pViewer->GetScrollBar(TRUE);
  ASSERT_NE(pBar, nullptr);
  CRect rcBar = m_pContext->GetClientBoundingRect(pBar);
  const SB::POSITIONINFO& g = pBar->GetPositionInfo();
  int x = rcBar.CenterPoint().x;
  struct Case {
    int y;
    int nHot;
  } const cases[] = {
      {rcBar.top + 1, SB::htArrowFirst},
      {rcBar.top + (g.nThumbStart + g.nThumbEnd) / 2, SB::htThumb},
      {rcBar.top + g.nArrowStart - 1, SB::htPageSecond},
      {rcBar.bottom - 1, SB::htArrowSecond},
  };
  for (const Case& c : cases) {
    Send(WM_MOUSEMOVE, CPoint(x, c.y));
    // No button is down; the move alone changes the hot part, read here through the live
    // reference.
    EXPECT_EQ(g.nHot, c.nHot) << c.y;
  }
  // This point lies over the content, so leaving the bar must clear the hot part.
  Send(WM_MOUSEMOVE, CPoint(10, 10));
  EXPECT_EQ(g.nHot, SB::htNone);
}

// Before the first arrange there is no range to hold an offset to.
TEST_F(MarkupScrollViewer, AnOffsetSetBeforeArrangeIsTakenAsItIs) {
  // Load is not used because it would lay the viewer out at once.
  m_pViewer = MarkupDynamicCast<CXTPMarkupScrollViewer>(Build(L"<ScrollViewer><Border Height='300'/></ScrollViewer>"));
  ASSERT_NE(m_pViewer, nullptr);
  m_pViewer->SetOffset(TRUE, 5000);
  EXPECT_EQ(Offset(), 5000);
  m_pViewer->SetOffset(TRUE, -3);
  // The lower limit of 0 needs no range, so it holds even now.
  EXPECT_EQ(Offset(), 0);
  m_pViewer->SetOffset(TRUE, 250);
  LayOut(m_pViewer, 100, 100);
  // Arrange pulls it back to the end.
  EXPECT_EQ(Offset(), 200);
  m_pViewer->SetOffset(TRUE, 5000);
  EXPECT_EQ(Offset(), 200);
}

// A lambda that becomes a plain function pointer cannot capture, so the viewer reaches it through
// this global. It holds no reference of its own.
CXTPMarkupScrollViewer* g_pDroppingViewer = nullptr;

// The host lays the viewer out without its bar while the bar tracks.
TEST_F(MarkupScrollViewer, ABarReleasedWhileItTracksEndsCleanly) {
  Load(L"", 300);
  SB* pBar = m_pViewer->GetScrollBar(TRUE);
  ASSERT_NE(pBar, nullptr);
  CRect rcBar = m_pContext->GetClientBoundingRect(pBar);
  g_pDroppingViewer = m_pViewer;
  g_pfnBeforeRelease = [] {
    g_pDroppingViewer->SetValue(CXTPMarkupScrollViewer::m_pVerticalScrollBarVisibilityProperty,
                                CXTPMarkupEnum::CreateValue(CXTPMarkupScrollViewer::visibilityDisabled));
    CXTPMarkupDrawingContext dc(g_pDroppingViewer->GetMarkupContext());
    // Measuring with the bar disabled is what drops it, in the middle of the press on its arrow.
    // pBar is not touched after this.
    g_pDroppingViewer->Measure(&dc, CSize(100, 100));
  };
  PressAndHold(CPoint(rcBar.CenterPoint().x, rcBar.bottom - 2), 30);
  // Left set, the hook would run at the next test's release with a viewer that is gone.
  g_pfnBeforeRelease = nullptr;
  EXPECT_EQ(m_pViewer->GetScrollBar(TRUE), nullptr);
  EXPECT_EQ(m_pContext->GetCaptureElement(), nullptr);
  EXPECT_EQ(Offset(), 0);
}

TEST_F(MarkupScrollViewer, TheCornerIsPaintedInTheButtonFace) {
  Load(L"HorizontalScrollBarVisibility='Visible'", 300, 300);
  ASSERT_NE(m_pViewer->GetGripper(), nullptr);
  int cx = ::GetSystemMetrics(SM_CXVSCROLL), cy = ::GetSystemMetrics(SM_CYHSCROLL);
  // The horizontal bar stops short of the right edge by the width of the vertical one, which
  // leaves the corner free.
  EXPECT_EQ(m_pViewer->GetScrollBar(FALSE)->GetFinalRect(), CRect(0, 100 - cy, 100 - cx, 100));
  zel::testing::DibTarget target(100, 100);
  // Green shows up any corner pixel that is left unpainted. The two pixels checked are the
  // corner's last and first.
  target.Fill(0xFF00FF00);
  CXTPMarkupDrawingContext dc(m_pContext, target.dc());
  m_pViewer->Render(&dc);
  EXPECT_EQ(target.Pixel(99, 99), ::GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(target.Pixel(100 - cx, 100 - cy), ::GetSysColor(COLOR_BTNFACE));
}

}  // namespace
