// The splitter drag: queued moves and keys drive the modal loop; the
// feedback is read from the screen while the drag runs and after it.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <vector>

#include "mfc/win/Wnd.h"
#include "xtp/common/XTPDragTracker.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/ScreenRead.h"

namespace {

using zel::testing::DibTarget;

const COLORREF kBack = RGB(255, 255, 255);
// A number from the WM_APP range cannot clash with a system message. Posted between mouse moves,
// it lets a test look at the drag from inside the modal loop.
const UINT kProbe = WM_APP + 7;
// The window procedure is a plain function and cannot carry captures, so the test's callback
// reaches it through this global. While it is empty, a probe does nothing.
std::function<void()> g_probe;

LRESULT CALLBACK TrackWndProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == kProbe) {
    if (g_probe) g_probe();
    return 0;
  }
  return ::DefWindowProcW(h, m, w, l);
}

BOOL CALLBACK FindShownLayered(HWND h, LPARAM l) {
  // Returning TRUE goes on with the enumeration and FALSE stops it at the first match. Without a
  // match the caller's handle stays null.
  if (!::IsWindowVisible(h) || !(::GetWindowLongW(h, GWL_EXSTYLE) & WS_EX_LAYERED)) return TRUE;
  *reinterpret_cast<HWND*>(l) = h;
  return FALSE;
}

// A white top-level window at (100, 100), 300 x 200, with no frame: its
// client coordinates are its window coordinates.
class DragTracker : public ::testing::Test {
 protected:
  // This runs for each test, so from the second on RegisterClassW fails because the class exists.
  // Its result is left unchecked, and the window is made from the class already there.
  void SetUp() override {
    WNDCLASSW wc = {};
    wc.lpfnWndProc = TrackWndProc;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    // The white brush has to match kBack. It also makes inverted pixels pure black, which is what
    // the feedback tests count.
    wc.hbrBackground = static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = L"ZelDragTrackerHost";
    ::RegisterClassW(&wc);
    wnd_.Attach(::CreateWindowExW(WS_EX_TOOLWINDOW, wc.lpszClassName, L"", WS_POPUP | WS_VISIBLE, 100,
                                  100, 300, 200, nullptr, nullptr, wc.hInstance, nullptr));
    ASSERT_NE(wnd_.m_hWnd, nullptr);
    Settle();
  }
  void TearDown() override {
    // The callback may hold references to locals of a test body that has ended, so it is dropped
    // before DestroyWindow sends its messages. Detach then leaves wnd_ without a handle to
    // destroy.
    g_probe = nullptr;
    ::DestroyWindow(wnd_.Detach());
  }

  void Settle() {
    ::RedrawWindow(wnd_.m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    // Five rounds of emptying the queue and sleeping 20 ms give the screen about 100 ms to catch
    // up. All of the thread's messages are taken, so a queued move would be used up here.
    MSG m;
    for (int i = 0; i < 5; ++i) {
      while (::PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&m);
      ::Sleep(20);
    }
  }

  // The window's pixels as the screen shows them.
  void ReadScreen(DibTarget* dib) {
    // The source starts at 100, 100, the window's corner, so screen x 170 is read back as x 70.
    HDC hScreen = ::GetDC(nullptr);
    ::BitBlt(dib->dc(), 0, 0, 300, 200, hScreen, 100, 100, SRCCOPY);
    ::ReleaseDC(nullptr, hScreen);
  }
  // What was drawn on the window's own DC (the screen may show it later).
  void ReadWindow(DibTarget* dib) {
    HDC hDC = ::GetWindowDC(wnd_.m_hWnd);
    ::BitBlt(dib->dc(), 0, 0, 300, 200, hDC, 0, 0, SRCCOPY);
    ::ReleaseDC(wnd_.m_hWnd, hDC);
  }

  // The move is posted, not sent, so that it waits until the tracker's loop fetches it.
  // Coordinates are the window's, 100 less than on the screen, and a negative x survives as a
  // signed 16-bit word.
  void Move(int x, int y) { ::PostMessageW(wnd_.m_hWnd, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, y)); }
  void Probe() { ::PostMessageW(wnd_.m_hWnd, kProbe, 0, 0); }

  CWnd wnd_;
};

TEST_F(DragTracker, ClampedToBoundsAlongOneAxis) {
  // The grab offset is 152 - 150 = 2. A move to 90 is screen x 190, so the left edge goes to 188.
  // A move to 290 asks for 388 and is held at 330: the bound limits the left or top edge, and the
  // 4 pixel line may stand beyond it.
  const struct {
    const char* name;
    BOOL horz;
    std::vector<POINT> moves;
    bool escape;
    BOOL result;
    RECT want;
  } cases[] = {
      // The line starts at x 150 (screen), grabbed at 152: moves keep the
      // grab offset, y never changes.
      {"horizontal", TRUE, {{70, 40}, {90, 90}}, false, TRUE, {188, 100, 192, 300}},
      {"clamped right", TRUE, {{290, 10}}, false, TRUE, {330, 100, 334, 300}},
      {"clamped left", TRUE, {{-50, 10}}, false, TRUE, {120, 100, 124, 300}},
      {"vertical", FALSE, {{10, 80}}, false, TRUE, {100, 178, 400, 182}},
      {"vertical clamped", FALSE, {{10, 500}}, false, TRUE, {100, 270, 400, 274}},
      // Escape keeps the last place and answers FALSE.
      {"escape", TRUE, {{60, 40}}, true, FALSE, {158, 100, 162, 300}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CXTPDragTracker tracker(TRUE, FALSE);
    CRect rc = c.horz ? CRect(150, 100, 154, 300) : CRect(100, 150, 400, 154);
    const CPoint start = c.horz ? CPoint(152, 150) : CPoint(150, 152);
    const CRect bound = c.horz ? CRect(120, 100, 330, 300) : CRect(100, 120, 400, 270);
    // Track does not return before the drag ends, so the moves and the closing button-up or Escape
    // must all be queued beforehand. Without a closing message the loop would go on waiting.
    for (POINT p : c.moves) Move(p.x, p.y);
    if (c.escape)
      ::PostMessageW(wnd_.m_hWnd, WM_KEYDOWN, VK_ESCAPE, 0);
    else
      ::PostMessageW(wnd_.m_hWnd, WM_LBUTTONUP, 0, 0);
    // rc goes in as the starting place and comes back as the final one, even when the answer is
    // FALSE.
    EXPECT_EQ(tracker.Track(&wnd_, rc, c.horz, bound, start), c.result);
    EXPECT_EQ(rc.left, c.want.left);
    EXPECT_EQ(rc.top, c.want.top);
    EXPECT_EQ(rc.right, c.want.right);
    EXPECT_EQ(rc.bottom, c.want.bottom);
    // Capture has to be given up on both ways out, or the window would go on receiving the mouse.
    EXPECT_EQ(::GetCapture(), nullptr);
  }
}

TEST_F(DragTracker, LostCaptureEndsTheDrag) {
  CXTPDragTracker tracker(TRUE, FALSE);
  CRect rc(150, 100, 154, 300);
  // The grab point is the left edge itself, so the offset is 0 and this move puts the edge at 100
  // + 70 = 170. Had the later move to 90 counted, it would be 190.
  Move(70, 10);
  g_probe = [] { ::ReleaseCapture(); };
  Probe();
  Move(90, 10);  // never seen: the loop ended
  EXPECT_FALSE(tracker.Track(&wnd_, rc, TRUE, CRect(100, 100, 400, 300), CPoint(150, 150)));
  EXPECT_EQ(rc.left, 170);
  MSG m;
  // The move that Track left in the queue is taken out without dispatch, so that it does not
  // linger on the thread.
  while (::PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
  }
}

TEST_F(DragTracker, InvertedFeedbackShowsAndLeavesNoTrace) {
  const zel::testing::ScreenRead screen(wnd_.m_hWnd, wnd_.m_hWnd);
  ASSERT_TRUE(screen.visible()) << "another window stays over the test window";
  DibTarget before(300, 200);
  ReadScreen(&before);
  // The counts below take black pixels for inverted ones, which holds only if the window is wholly
  // white to begin with.
  ASSERT_TRUE(before.IsUniform({0, 0, 300, 200}, kBack));
  const struct {
    const char* name;
    BOOL solid, desktop;
    bool extra;
  } cases[] = {
      {"solid on the window", TRUE, FALSE, false},
      {"halftone on the window", FALSE, FALSE, false},
      // A second rectangle forces the DC feedback on the desktop.
      {"solid on the desktop with an extra rectangle", TRUE, TRUE, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CXTPDragTracker tracker(c.solid, c.desktop);
    // The rectangle is in screen coordinates: x 300 to 310 is 200 to 210 in the captured picture.
    if (c.extra) tracker.m_rcExtra = CRect(300, 110, 310, 290);
    CRect rc(150, 110, 160, 290);
    // The counts start at -1, so a probe that never ran fails the checks and cannot pass for a
    // count of 0.
    int inverted = -1, extraInverted = -1, oldPlace = -1;
    g_probe = [&] {
      DibTarget during(300, 200);
      if (c.desktop)
        ReadScreen(&during);
      else
        ReadWindow(&during);
      // The tracker now stands at x 170 to 180 (screen), so 70 to 80 here.
      inverted = during.CountColor({70, 20, 80, 180}, RGB(0, 0, 0));
      oldPlace = during.CountColor({50, 20, 60, 180}, RGB(0, 0, 0));
      extraInverted = during.CountColor({200, 20, 210, 180}, RGB(0, 0, 0));
    };
    Move(70, 50);
    Probe();
    ::PostMessageW(wnd_.m_hWnd, WM_LBUTTONUP, 0, 0);
    EXPECT_TRUE(tracker.Track(&wnd_, rc, TRUE, CRect(100, 100, 400, 300), CPoint(150, 150)));
    EXPECT_EQ(rc.left, 170);
    // The sample has 1600 pixels. Solid feedback inverts all of them; the halftone pattern inverts
    // about every second one, so 800 is expected, give or take 160.
    const int area = 10 * 160;
    if (c.solid)
      EXPECT_EQ(inverted, area);
    else
      EXPECT_NEAR(inverted, area / 2, area / 10);
    EXPECT_EQ(oldPlace, 0) << "the old place was erased";
    EXPECT_EQ(extraInverted, c.extra ? area : 0);
    Settle();
    DibTarget after(300, 200);
    ReadScreen(&after);
    EXPECT_TRUE(after.IsUniform({0, 0, 300, 200}, kBack)) << "a trace is left";
  }
}

TEST_F(DragTracker, TranslucentWindowFollowsAndGoes) {
  const zel::testing::ScreenRead screen(wnd_.m_hWnd, wnd_.m_hWnd);
  ASSERT_TRUE(screen.visible()) << "another window stays over the test window";
  // These are the flags of the desktop case above, but with no extra rectangle, and so the
  // feedback is a layered window instead of drawing on the desktop.
  CXTPDragTracker tracker(TRUE, TRUE);
  CRect rc(150, 110, 160, 290);
  HWND hLayered = nullptr;
  RECT rcLayered = {};
  LONG ex = 0;
  // Place and style are noted during the drag because the window is gone when Track returns. After
  // that only the handle's value is of use, to ask whether the window still exists.
  g_probe = [&] {
    // The thread's shown layered window.
    ::EnumThreadWindows(::GetCurrentThreadId(), FindShownLayered, reinterpret_cast<LPARAM>(&hLayered));
    if (!hLayered) return;
    ::GetWindowRect(hLayered, &rcLayered);
    ex = ::GetWindowLongW(hLayered, GWL_EXSTYLE);
  };
  Move(70, 50);
  Probe();
  ::PostMessageW(wnd_.m_hWnd, WM_LBUTTONUP, 0, 0);
  EXPECT_TRUE(tracker.Track(&wnd_, rc, TRUE, CRect(100, 100, 400, 300), CPoint(150, 150)));
  // If no layered window was found, the values below are still zero and say nothing about its
  // place, so the test stops here.
  ASSERT_NE(hLayered, nullptr);
  EXPECT_EQ(ex & (WS_EX_LAYERED | WS_EX_TOOLWINDOW | WS_EX_TOPMOST),
            WS_EX_LAYERED | WS_EX_TOOLWINDOW | WS_EX_TOPMOST);
  EXPECT_EQ(rcLayered.left, 170);
  EXPECT_EQ(rcLayered.right, 180);
  EXPECT_EQ(rcLayered.top, 110);
  EXPECT_EQ(rcLayered.bottom, 290);
  EXPECT_FALSE(::IsWindow(hLayered));
  Settle();
  DibTarget after(300, 200);
  ReadScreen(&after);
  EXPECT_TRUE(after.IsUniform({0, 0, 300, 200}, kBack)) << "a trace is left";
}

}  // namespace
