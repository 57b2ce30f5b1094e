// The popup window as a class: placement beside the task bar (a seam stands
// in for the shell), the animation steps, hover, clicks and the drag loop,
// with an owner window that records what the popup tells it.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "xtp/common/XTPMonitorHelper.h"
#include "xtp/taskpanel/XTPPopupControl.h"
#include "xtp/taskpanel/XTPPopupItem.h"
#include "xtp/taskpanel/XTPPopupThemeOffice2013.h"
#include "zel/testing/DibTarget.h"

namespace {

// What the owner heard: the code, the parameter and the popup's state then.
struct Heard {
  WPARAM code;
  LPARAM value;
  int state;
};

class RecordingOwner {
 public:
  // The class is registered once per process: for later owners the registration fails because the
  // name exists, and the window is created from the class already there. That is why the result is
  // not checked.
  RecordingOwner() {
    WNDCLASSW wc = {};
    wc.lpfnWndProc = &RecordingOwner::Proc;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.lpszClassName = L"PopupTestOwner";
    ::RegisterClassW(&wc);
    m_hWnd = ::CreateWindowExW(0, wc.lpszClassName, L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                               wc.hInstance, this);
    ::SetWindowLongPtrW(m_hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  }
  ~RecordingOwner() { ::DestroyWindow(m_hWnd); }
  // FromHandle may return a temporary MFC object, so the pointer is asked for at each use and not
  // stored.
  CWnd* Wnd() { return CWnd::FromHandle(m_hWnd); }
  std::vector<WPARAM> Codes() const {
    std::vector<WPARAM> v;
    for (const Heard& h : m_heard) v.push_back(h.code);
    return v;
  }
  std::vector<int> States() const {
    std::vector<int> v;
    for (const Heard& h : m_heard)
      if (h.code == XTP_POPUPN_STATECHANGED) v.push_back(h.state);
    return v;
  }

  HWND m_hWnd = nullptr;
  std::vector<Heard> m_heard;

 private:
  static LRESULT CALLBACK Proc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == XTP_WM_POPUPNOTIFY) {
      // The pointer is stored only after the window has been created, so it is null until then and
      // is tested before use.
      auto* self = reinterpret_cast<RecordingOwner*>(::GetWindowLongPtrW(hWnd, GWLP_USERDATA));
      int state = -1;
      // With a click the parameter is the item, not the popup, and must not be cast to a popup; -1
      // stands for no state. For the other codes the state is read now, because it will have moved
      // on by the time a test looks.
      if (wParam != XTP_POPUPN_CLICKED) state = reinterpret_cast<CXTPPopupControl*>(lParam)->GetPopupState();
      if (self) self->m_heard.push_back({wParam, lParam, state});
      return 0;
    }
    return ::DefWindowProcW(hWnd, msg, wParam, lParam);
  }
};

// The task bar the seam reports; empty: the shell has none.
CRect g_rcTaskBar;
// The popup takes a plain function pointer with no room for a context, so the rectangle travels
// through a global that SetUp empties before each test.
BOOL FakeTaskBar(RECT* pRect) {
  if (g_rcTaskBar.IsRectEmpty()) return FALSE;
  *pRect = g_rcTaskBar;
  return TRUE;
}

// The alpha values the popup gave its layered window.
std::vector<int> g_alphas;
// Reports success without touching the window, so the tests see just the values the popup asked
// for.
BOOL WINAPI RecordAlpha(HWND, COLORREF, BYTE nAlpha, DWORD) {
  g_alphas.push_back(nAlpha);
  return TRUE;
}

class PopupWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_alphas.clear();
    g_rcTaskBar.SetRectEmpty();
    m_popup.m_pfnGetTaskBarPos = &FakeTaskBar;
    m_popup.m_pfnSetLayeredWindowAttributes = &RecordAlpha;
    // The anchor is the popup's bottom-right corner. With the popup 170 x 130 in size, the
    // rectangle shown in full is (500 - 170, 400 - 130, 500, 400), the (330, 270, 500, 400) the
    // tests compare with.
    m_popup.SetPopupPos(CPoint(500, 400));
  }
  // Closes a popup that a test left open while its owner window still exists. With nothing open,
  // Close just returns FALSE.
  void TearDown() override { m_popup.Close(); }

  // Creates and starts a show, as the popup's owner does.
  void Show() {
    // A failed ASSERT leaves this helper only; the calling test goes on.
    ASSERT_TRUE(m_popup.Create(m_owner.Wnd()));
    m_popup.OnExpanding(TRUE);
  }
  void Timer(UINT_PTR id, int n = 1) {
    // The ticks are sent straight to the window, so no time passes and a test can stop at a chosen
    // step. The handle is tested before each one because a tick may close the popup and destroy
    // its window.
    for (int i = 0; i < n && m_popup.GetSafeHwnd(); ++i) m_popup.SendMessage(WM_TIMER, id, 0);
  }
  // The coordinates are the window's client ones. While the popup may be moved, sending the button
  // down does not return until the drag loop has ended.
  void Mouse(UINT msg, int x, int y) { m_popup.SendMessage(msg, msg == WM_LBUTTONDOWN ? MK_LBUTTON : 0, MAKELPARAM(x, y)); }
  CRect WindowRect() {
    CRect rc;
    ::GetWindowRect(m_popup.GetSafeHwnd(), &rc);
    return rc;
  }
  CXTPPopupItem* Item(CRect rc, BOOL bHyperLink = TRUE) {
    auto* p = new CXTPPopupItem;
    p->m_rcItem = rc;
    p->m_bHyperLink = bHyperLink;
    p->m_strCaption = L"item";
    // The popup keeps the pointer and the test never deletes it. The order of the calls fixes the
    // items' indexes.
    return m_popup.AddItem(p);
  }

  // The owner is declared first and so destroyed last: the popup never outlives the window it
  // reports to.
  RecordingOwner m_owner;
  CXTPPopupControl m_popup;
};

}  // namespace

TEST_F(PopupWindowTest, PlacementBesideTheTaskBarOnEachSide) {
  // Both coordinates at -1 mean that no anchor has been set, which leaves the choice to the task
  // bar.
  m_popup.SetPopupPos(CPoint(-1, -1));
  const CRect wa = XTPMonitorHelper()->GetWorkArea(CRect(0, 0, 1, 1));
  const CSize sz = m_popup.GetPopupSize();
  CRect primary;
  ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &primary, 0);
  // The anchor is a bottom-right corner, so a bar at the left or the top needs the popup's size
  // added: wa.left + sz.cx or wa.top + sz.cy. The bars lie inside the work area and their 30
  // pixels do not enter the result. A bar covering the whole area has no side and counts like
  // none.
  struct Case {
    const char* side;
    CRect bar;
    CPoint anchor;
  } cases[] = {
      {"bottom", {wa.left, wa.bottom - 30, wa.right, wa.bottom}, {wa.right, wa.bottom}},
      {"left", {wa.left, wa.top, wa.left + 30, wa.bottom}, {wa.left + sz.cx, wa.bottom}},
      {"top", {wa.left, wa.top, wa.right, wa.top + 30}, {wa.right, wa.top + sz.cy}},
      {"right", {wa.right - 30, wa.top, wa.right, wa.bottom}, {wa.right, wa.bottom}},
      {"none", {0, 0, 0, 0}, {primary.right, primary.bottom}},
      {"covering", {wa.left, wa.top, wa.right, wa.bottom}, {primary.right, primary.bottom}},
  };
  for (const Case& c : cases) {
    g_rcTaskBar = c.bar;
    EXPECT_EQ(c.anchor, m_popup.CalculatePosition()) << c.side;
  }
  // Left: the bottom-left corner at the work area's; top: the top-right.
  g_rcTaskBar = cases[1].bar;
  // Without an animation the window has its final place as soon as Show returns.
  m_popup.SetPopupAnimation(xtpPopupAnimationNone);
  Show();
  EXPECT_EQ(CRect(wa.left, wa.bottom - sz.cy, wa.left + sz.cx, wa.bottom), WindowRect());

  // One coordinate set is enough for an anchor of its own.
  for (CPoint pt : {CPoint(-1, 300), CPoint(250, -1)}) {
    m_popup.SetPopupPos(pt);
    // The point comes back unchanged, its -1 included, as an ordinary coordinate.
    EXPECT_EQ(pt, m_popup.CalculatePosition());
  }
}

TEST_F(PopupWindowTest, StepCountsFollowTheAnimationDelay) {
  // The counts fit one step per 16 of delay, rounded down: 256 gives 16 and 100 gives 6. A
  // positive delay below 16 still gets one step, while zero and a negative delay get none.
  struct Case {
    int animation;
    UINT delay;
    int steps;  // remaining after the start; 0: shown at once
  } cases[] = {
      {xtpPopupAnimationSlide, 256, 16},
      {xtpPopupAnimationFade, 100, 6},
      {xtpPopupAnimationUnfold, 15, 1},
      {xtpPopupAnimationSlide, 0, 0},
      {xtpPopupAnimationNone, 256, 0},
      {xtpPopupAnimationSlide, static_cast<UINT>(-5), 0},  // a negative delay animates nothing
  };
  for (const Case& c : cases) {
    // The record would otherwise still hold the previous case's states, the closing included.
    m_owner.m_heard.clear();
    m_popup.SetPopupAnimation(c.animation);
    m_popup.SetAnimateDelay(c.delay);
    Show();
    if (c.steps) {
      EXPECT_EQ(xtpPopupStateExpanding, m_popup.GetPopupState()) << c.delay;
      EXPECT_EQ(c.steps, m_popup.GetRemainingSteps()) << c.delay;
      // All ticks but the last must leave the popup expanding, so a count that is one too short
      // fails here. With a single step this sends nothing.
      Timer(XTP_TID_EXPANDING, c.steps - 1);
      EXPECT_EQ(xtpPopupStateExpanding, m_popup.GetPopupState()) << c.delay;
      Timer(XTP_TID_EXPANDING);
    }
    EXPECT_EQ(xtpPopupStateShow, m_popup.GetPopupState()) << c.delay;
    // Expanding is 1 and shown is 2. The cases without steps report both as well, so an owner
    // hears the same order either way.
    EXPECT_EQ((std::vector<int>{1, 2}), m_owner.States()) << c.delay;
    EXPECT_EQ(CRect(330, 270, 500, 400), WindowRect()) << c.delay;
    EXPECT_EQ(c.delay, m_popup.GetAnimateDelay());  // reads back as set
    m_popup.Close();
  }
}

TEST_F(PopupWindowTest, SlideGrowsFromTheBottomEdgeAndUnfoldFromTheAnchor) {
  // Slide starts at full width and zero height on the bottom edge; unfold starts with neither, at
  // the anchor point itself. The target is the same for both.
  struct Case {
    int animation;
    CRect start;
  } cases[] = {
      {xtpPopupAnimationSlide, {330, 400, 500, 400}},
      {xtpPopupAnimationUnfold, {500, 400, 500, 400}},
  };
  for (const Case& c : cases) {
    m_popup.SetPopupAnimation(c.animation);
    Show();
    EXPECT_EQ(c.start, m_popup.GetCurrentState().rcPopup);
    EXPECT_EQ(c.start, WindowRect());
    EXPECT_EQ(CRect(330, 270, 500, 400), m_popup.GetTargetState().rcPopup);
    m_popup.Close();
  }
}

TEST_F(PopupWindowTest, EachStepMovesAShareOfTheDistanceAndTheLastLandsOnTheTarget) {
  m_popup.SetPopupAnimation(xtpPopupAnimationUnfold);
  Show();
  // From the point (500, 400) toward (330, 270, 500, 400) in 16 steps.
  m_popup.Animate(16);
  // The division drops the remainder: 170 / 16 = 10 and 130 / 16 = 8, so the left goes to 490 and
  // the top to 392. The right and bottom are already on the target and stay.
  EXPECT_EQ(CRect(500 - 170 / 16, 400 - 130 / 16, 500, 400), m_popup.GetCurrentState().rcPopup);
  // A distance below the step count still moves one pixel.
  m_popup.Animate(1000);
  EXPECT_EQ(CRect(500 - 170 / 16 - 1, 400 - 130 / 16 - 1, 500, 400), m_popup.GetCurrentState().rcPopup);
  // The divisor falls by one with each step. The last, 1, covers all that remains, so what earlier
  // divisions dropped cannot leave the window short of its target.
  for (int n = 15; n >= 1; --n) m_popup.Animate(n);
  EXPECT_EQ(CRect(330, 270, 500, 400), m_popup.GetCurrentState().rcPopup);
  EXPECT_EQ(CRect(330, 270, 500, 400), WindowRect());

  // Below one step the current state is the target at once.
  m_popup.Close();
  Show();
  m_popup.Animate(0);
  EXPECT_EQ(CRect(330, 270, 500, 400), WindowRect());
}

TEST_F(PopupWindowTest, HoverDuringACollapseShowsAFadeAtOnceAndPlaysASlideBack) {
  for (int animation : {xtpPopupAnimationFade, xtpPopupAnimationSlide}) {
    m_popup.SetPopupAnimation(animation);
    Show();
    // No delay is set in this test; the default gives 16 steps.
    Timer(XTP_TID_EXPANDING, 16);
    ASSERT_EQ(xtpPopupStateShow, m_popup.GetPopupState());
    // One tick of the show delay ends the time on display and starts the collapse.
    Timer(XTP_TID_SHOWDELAY);
    ASSERT_EQ(xtpPopupStateCollapsing, m_popup.GetPopupState());
    Timer(XTP_TID_COLLAPSING, 5);
    EXPECT_EQ(11, m_popup.GetRemainingSteps());
    Mouse(WM_MOUSEMOVE, 10, 10);
    if (animation == xtpPopupAnimationFade) {
      EXPECT_EQ(xtpPopupStateShow, m_popup.GetPopupState());
      EXPECT_EQ(255, m_popup.GetCurrentState().nTransparency);
    } else {
      EXPECT_EQ(xtpPopupStateExpanding, m_popup.GetPopupState());
      // Five of 16 steps were taken, 11 remained, and playing them back takes 16 - 11 = 5.
      EXPECT_EQ(16 - 11, m_popup.GetRemainingSteps());  // the steps already done
      Timer(XTP_TID_EXPANDING, 5);
      EXPECT_EQ(xtpPopupStateShow, m_popup.GetPopupState());
      EXPECT_EQ(CRect(330, 270, 500, 400), WindowRect());
    }
    m_popup.Close();
  }
}

TEST_F(PopupWindowTest, HoverKeepsThePopupOpaqueUntilTheMouseLeaves) {
  m_popup.SetTransparency(128);
  Show();
  ASSERT_TRUE(m_popup.GetExStyle() & WS_EX_LAYERED);
  // A single entry: showing the popup applies its alpha once.
  EXPECT_EQ(std::vector<int>{128}, g_alphas);
  Mouse(WM_MOUSEMOVE, 10, 10);
  EXPECT_TRUE(m_popup.IsHovered());
  // Under the mouse these ticks are ignored, however many come; the first one after the mouse has
  // left closes the popup.
  Timer(XTP_TID_SHOWDELAY, 3);
  EXPECT_EQ(xtpPopupStateShow, m_popup.GetPopupState());
  m_popup.SendMessage(WM_MOUSELEAVE);
  EXPECT_FALSE(m_popup.IsHovered());
  // Opaque while hovered, then back to the configured 128 and not to some default.
  EXPECT_EQ((std::vector<int>{128, 255, 128}), g_alphas);
  Timer(XTP_TID_SHOWDELAY);
  EXPECT_EQ(xtpPopupStateClosed, m_popup.GetPopupState());  // no animation: closed at once
  EXPECT_EQ(nullptr, m_popup.GetSafeHwnd());
}

TEST_F(PopupWindowTest, PreventedHoverKeepsOpacityCollapsesAndIgnoresClicksWhileExpanding) {
  m_popup.SetTransparency(128);
  m_popup.SetPreventMouseHoverActivation(TRUE);
  m_popup.SetPopupAnimation(xtpPopupAnimationSlide);
  Show();
  Mouse(WM_LBUTTONDOWN, 1, 1);
  Mouse(WM_LBUTTONUP, 1, 1);
  // Neither the press nor the release may cut the expansion short here; all 16 ticks are still
  // needed to finish it.
  EXPECT_EQ(xtpPopupStateExpanding, m_popup.GetPopupState());
  Timer(XTP_TID_EXPANDING, 16);
  Mouse(WM_MOUSEMOVE, 10, 10);
  EXPECT_FALSE(m_popup.IsHovered());
  EXPECT_EQ(std::vector<int>{128}, g_alphas);
  // The mouse is still over the window, but since it does not count as hovering, the first tick
  // starts the collapse.
  Timer(XTP_TID_SHOWDELAY);
  EXPECT_EQ(xtpPopupStateCollapsing, m_popup.GetPopupState());

  // Without the prevention a click finishes the expansion.
  m_popup.Close();
  m_popup.SetPreventMouseHoverActivation(FALSE);
  Show();
  // The press alone finishes it; no release is sent.
  Mouse(WM_LBUTTONDOWN, 1, 1);
  EXPECT_EQ(xtpPopupStateShow, m_popup.GetPopupState());
  EXPECT_EQ(CRect(330, 270, 500, 400), WindowRect());
}

TEST_F(PopupWindowTest, AClickReachesTheOwnerOnlyWhenReleasedOverThePressedItem) {
  CXTPPopupItem* a = Item({10, 10, 80, 30});
  CXTPPopupItem* b = Item({10, 40, 80, 60});
  EXPECT_EQ(1, b->m_nIndex);
  EXPECT_EQ(&m_popup, b->m_pControl);
  Show();
  // Showing has already reported its states; from here on only clicks should arrive.
  m_owner.m_heard.clear();
  Mouse(WM_MOUSEMOVE, 20, 20);
  Mouse(WM_LBUTTONDOWN, 20, 20);
  EXPECT_EQ(a, m_popup.GetPressedItem());
  Mouse(WM_MOUSEMOVE, 20, 50);
  EXPECT_EQ(nullptr, m_popup.GetHotItem());  // another item while one is pressed
  Mouse(WM_LBUTTONUP, 20, 50);
  EXPECT_EQ(nullptr, m_popup.GetPressedItem());
  // The release ends the press before the hot item is looked up again, so the item under the mouse
  // becomes hot although it was not clicked.
  EXPECT_EQ(b, m_popup.GetHotItem());
  EXPECT_TRUE(m_owner.m_heard.empty());

  Mouse(WM_LBUTTONDOWN, 20, 50);
  Mouse(WM_LBUTTONUP, 20, 50);
  ASSERT_EQ(std::vector<WPARAM>{XTP_POPUPN_CLICKED}, m_owner.Codes());
  EXPECT_EQ(reinterpret_cast<LPARAM>(b), m_owner.m_heard[0].value);
  // The later item wins where two overlap.
  Item({0, 0, 100, 100});
  EXPECT_EQ(2, m_popup.HitTest(CPoint(20, 50))->m_nIndex);
  EXPECT_EQ(nullptr, m_popup.HitTest(CPoint(100, 50)));  // right edge excluded
}

TEST_F(PopupWindowTest, TheDragLoopEndsOnEscapeOrQuitAndStillReportsTheMove) {
  m_popup.AllowMove(TRUE);
  Item({10, 10, 80, 30}, FALSE);  // a plain text drags too
  struct Case {
    const char* name;
    UINT endMessage;
    WPARAM endParam;
  } cases[] = {
      {"escape", WM_KEYDOWN, VK_ESCAPE},
      {"button up", WM_LBUTTONUP, 0},
      {"quit", WM_QUIT, 7},
  };
  int nMove = 0;
  for (const Case& c : cases) {
    Show();
    m_owner.m_heard.clear();
    const CRect rcStart = WindowRect();
    POINT pt;
    ::GetCursorPos(&pt);
    // The drag is measured from the real cursor position, not from the (20, 20) of the button
    // message, so the target is built from the cursor: 20 to the right and 10 up, in client
    // coordinates.
    pt.x += 20;
    pt.y -= 10;
    ::ScreenToClient(m_popup.GetSafeHwnd(), &pt);
    ::PostMessageW(m_popup.GetSafeHwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y));
    ::PostMessageW(m_popup.GetSafeHwnd(), WM_KEYDOWN, 'A', 0);  // dropped
    // Windows hands out the quit message only when no posted message is left in the queue, so the
    // move before it is still handled.
    if (c.endMessage == WM_QUIT)
      ::PostQuitMessage(static_cast<int>(c.endParam));
    else
      ::PostMessageW(m_popup.GetSafeHwnd(), c.endMessage, c.endParam, 0);
    // The drag loop runs inside this call and reads the messages posted above. They must be in the
    // queue beforehand: without one that ends the loop, the call would not return.
    Mouse(WM_LBUTTONDOWN, 20, 20);
    CRect rcMoved(rcStart);
    rcMoved.OffsetRect(20, -10);
    EXPECT_EQ(rcMoved, WindowRect()) << c.name;
    // The anchor follows the window as its bottom-right corner, here (520, 390), so a later show
    // would open at the new place.
    EXPECT_EQ(rcMoved.BottomRight(), m_popup.GetPopupPos()) << c.name;
    EXPECT_EQ(rcMoved, m_popup.GetCurrentState().rcPopup) << c.name;
    // One report for the whole drag, and the same for each ending: Escape stops the move but does
    // not take it back.
    EXPECT_EQ(std::vector<WPARAM>{XTP_POPUPN_POSITIONCHANGED}, m_owner.Codes()) << c.name;
    EXPECT_EQ(nullptr, ::GetCapture()) << c.name;
    if (c.endMessage == WM_QUIT) {
      MSG msg;
      // The loop has consumed the quit message, so the exit code 7 must be posted again for the
      // outer loop. Taking it out here also keeps it from ending the next case's drag.
      ASSERT_TRUE(::PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) << "quit posted again";
      EXPECT_EQ(7u, msg.wParam);
    }
    m_popup.Close();
    // The drag changed the anchor; each case has to start from the same one.
    m_popup.SetPopupPos(CPoint(500, 400));
    ++nMove;
  }
  EXPECT_EQ(3, nMove);
}

TEST_F(PopupWindowTest, TheDragStaysInsideTheWorkArea) {
  m_popup.AllowMove(TRUE);
  Show();
  POINT pt;
  ::GetCursorPos(&pt);
  const CRect wa = XTPMonitorHelper()->GetWorkArea(WindowRect());
  // Far beyond the top left of the work area, yet small enough for the 16 bits that a mouse
  // message has for each coordinate.
  POINT ptFar = {pt.x - 5000, pt.y - 5000};
  ::ScreenToClient(m_popup.GetSafeHwnd(), &ptFar);
  ::PostMessageW(m_popup.GetSafeHwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(ptFar.x, ptFar.y));
  ::PostMessageW(m_popup.GetSafeHwnd(), WM_LBUTTONUP, 0, 0);
  Mouse(WM_LBUTTONDOWN, 20, 20);
  // The window stops at the work area's corner and keeps its size of 170 x 130; it is moved back,
  // not cut.
  EXPECT_EQ(CRect(wa.left, wa.top, wa.left + 170, wa.top + 130), WindowRect());
}

TEST_F(PopupWindowTest, ClosingReportsTheClosedStateOnlyForAnOpenPopup) {
  EXPECT_FALSE(m_popup.Close());
  EXPECT_TRUE(m_owner.m_heard.empty());
  Show();
  m_owner.m_heard.clear();
  EXPECT_TRUE(m_popup.Close());
  EXPECT_EQ(std::vector<int>{0}, m_owner.States());
  EXPECT_FALSE(m_popup.Close());
  // The second Close found nothing open and so added no report.
  EXPECT_EQ(1u, m_owner.m_heard.size());
  // An owner's end takes the owned window with it; nothing is heard.
  Show();
  ::DestroyWindow(m_owner.m_hWnd);
  m_owner.m_heard.clear();
  EXPECT_EQ(nullptr, m_popup.GetSafeHwnd());
  EXPECT_FALSE(m_popup.Close());
  EXPECT_TRUE(m_owner.m_heard.empty());
}

TEST_F(PopupWindowTest, TheLayeredStyleIsChosenAtCreationOnly) {
  // A layered window takes a transparency below 255 or a fade, and the function that applies the
  // alpha. With that function missing, even a fade gets a plain window.
  struct Case {
    int transparency;
    int animation;
    bool function;
    bool layered;
  } cases[] = {
      {255, xtpPopupAnimationNone, true, false}, {255, xtpPopupAnimationFade, true, true},
      {200, xtpPopupAnimationSlide, true, true}, {200, xtpPopupAnimationFade, false, false},
  };
  for (const Case& c : cases) {
    // Everything the style depends on is set before Create, since later changes do not alter it.
    m_popup.SetTransparency(c.transparency);
    m_popup.SetPopupAnimation(c.animation);
    m_popup.m_pfnSetLayeredWindowAttributes = c.function ? &RecordAlpha : nullptr;
    ASSERT_TRUE(m_popup.Create(m_owner.Wnd()));
    EXPECT_EQ(c.layered, (m_popup.GetExStyle() & WS_EX_LAYERED) != 0) << c.transparency;
    EXPECT_EQ(xtpPopupStateClosed, m_popup.GetPopupState());
    EXPECT_TRUE(m_popup.GetExStyle() & WS_EX_TOPMOST);
    EXPECT_TRUE(m_popup.GetExStyle() & WS_EX_TOOLWINDOW);
    // The applied value is remembered even where it cannot be applied.
    g_alphas.clear();
    // The formula gives 55 for 255 and 110 for 200, so it differs from the value in force and
    // counts as a change.
    EXPECT_EQ(c.layered ? TRUE : FALSE, m_popup.SetLayeredTransparency(300 - c.transparency + 10));
    EXPECT_TRUE(m_popup.SetLayeredTransparency(300 - c.transparency + 10));  // unchanged: TRUE
    EXPECT_EQ(c.layered ? TRUE : FALSE, m_popup.SetLayeredTransparency(400));  // as 255
    // The repeated value in the middle is not passed on, which leaves two entries; 400 arrives as
    // 255.
    EXPECT_EQ(c.layered ? (std::vector<int>{300 - c.transparency + 10, 255}) : std::vector<int>{},
              g_alphas);
    m_popup.Close();
  }
  ASSERT_TRUE(m_popup.Create(m_owner.Wnd()));
  // A click must not activate the popup, or it would take the focus from the window the user is
  // working in.
  EXPECT_EQ(MA_NOACTIVATE, m_popup.SendMessage(WM_MOUSEACTIVATE));
}

// What the window shows, read back from its DC (the null driver keeps the
// pixels of a window's surface).
TEST_F(PopupWindowTest, PaintsTheWholePictureAndShowsItsTopLeftWhileSliding) {
  m_popup.SetTheme(new CXTPPopupThemeOffice2013);
  m_popup.SetPopupAnimation(xtpPopupAnimationSlide);
  Show();
  Timer(XTP_TID_EXPANDING, 2);  // two steps up from the bottom edge
  const CRect rcPart = WindowRect();
  // The height is only bounded, not fixed, so the picture is read at whatever size the second step
  // gave.
  ASSERT_GT(rcPart.Height(), 0);
  ASSERT_LT(rcPart.Height(), 130);
  auto read = [&](int cx, int cy) {
    auto t = std::make_unique<zel::testing::DibTarget>(cx, cy);
    const HDC hdc = ::GetDC(m_popup.GetSafeHwnd());
    ::BitBlt(t->dc(), 0, 0, cx, cy, hdc, 0, 0, SRCCOPY);
    ::ReleaseDC(m_popup.GetSafeHwnd(), hdc);
    return t;
  };
  auto part = read(170, rcPart.Height());
  // Without the frame's colour in the corner and with black at (5, 1), the surface holds nothing
  // that could be read, and the checks below would say nothing about the popup.
  if (part->Pixel(0, 0) != RGB(167, 171, 176) && part->Pixel(5, 1) == 0)
    GTEST_SKIP() << "this driver keeps no pixels of a window";
  EXPECT_EQ(RGB(167, 171, 176), part->Pixel(0, 0));    // the frame's top-left
  // The frame's bottom line belongs to row 129 of the picture. Finding it here would mean that the
  // picture had been squeezed into the small window instead of cut off.
  EXPECT_NE(RGB(167, 171, 176), part->Pixel(5, rcPart.Height() - 1));  // not its bottom edge
  // Two steps were taken above, so 14 more complete the 16 and show the popup in full.
  Timer(XTP_TID_EXPANDING, 14);
  auto whole = read(170, 130);
  EXPECT_EQ(RGB(167, 171, 176), whole->Pixel(0, 0));
  EXPECT_EQ(RGB(167, 171, 176), whole->Pixel(169, 129));
  EXPECT_EQ(RGB(170, 169, 187), whole->Pixel(5, 1));  // the gripper band
}

TEST_F(PopupWindowTest, ACollapseRunsTowardTheAnchorInForceWhenItStarts) {
  m_popup.SetPopupAnimation(xtpPopupAnimationSlide);
  Show();
  Timer(XTP_TID_EXPANDING, 16);
  // The window still stands at the old anchor; only the anchor changes.
  m_popup.SetPopupPos(CPoint(600, 450));  // moved while shown
  m_popup.OnCollapsing();
  // The new anchor gives 600 - 170 = 430 for the left, and a slide ends with no height at the
  // bottom, y = 450.
  EXPECT_EQ(CRect(430, 450, 600, 450), m_popup.GetTargetState().rcPopup);
  Timer(XTP_TID_COLLAPSING, 15);
  EXPECT_EQ(xtpPopupStateCollapsing, m_popup.GetPopupState());
  Timer(XTP_TID_COLLAPSING);
  EXPECT_EQ(xtpPopupStateClosed, m_popup.GetPopupState());
  // The whole life of a popup in its order: expanding, shown, collapsing, closed, each reported
  // once.
  EXPECT_EQ(std::vector<int>({1, 2, 3, 0}), m_owner.States());
}
