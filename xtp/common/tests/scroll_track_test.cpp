// The modal press loop of a scroll base, fed with input queued before it
// runs; the cursor is moved between queued messages by a posted request.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "mfc/win/Wnd.h"
#include "xtp/common/XTPScrollBarPaintManager.h"
#include "xtp/common/XTPScrollBase.h"

namespace {

const UINT kMoveCursor = WM_APP + 1;  // wParam x, lParam y (client)
const UINT kDropCapture = WM_APP + 2;

struct FixedMetrics : CXTPScrollBarPaintManager {
  FixedMetrics() {
    m_cyVScroll = 17;
    m_cxVScroll = 17;
    m_cxHScroll = 17;
    m_cyHScroll = 17;
  }
};

// The delay is m_nLastRepeatDelay as it stood when the command arrived: 0 at the press, 400 at the
// first repeat, 50 after that.
struct Call {
  int cmd, pos, delay;
  bool operator==(const Call& o) const { return cmd == o.cmd && pos == o.pos && delay == o.delay; }
};

// Puts the bar at 0 to 17 by 0 to 200 in the client area of a real popup. The popup is 60 wide, so
// x 40 is inside the window but off the bar. Input has to be queued before Track, which does not
// return until the press loop ends.
struct TrackBar : CXTPScrollBase {
  FixedMetrics pm;
  SCROLLINFO si{};
  std::vector<Call> calls;
  int ticks = 0;
  CWnd wnd;

  static LRESULT CALLBACK Proc(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m == kMoveCursor) {
      POINT pt = {static_cast<int>(w), static_cast<int>(l)};
      ::ClientToScreen(h, &pt);
      ::SetCursorPos(pt.x, pt.y);
      return 0;
    }
    if (m == kDropCapture) {
      ::ReleaseCapture();
      return 0;
    }
    return ::DefWindowProcW(h, m, w, l);
  }

  TrackBar() {
    // From the second TrackBar on, the class already exists and registering it fails. The result
    // is ignored, and the window is made from the first registration.
    WNDCLASSW wc = {};
    wc.lpfnWndProc = Proc;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.lpszClassName = L"ZelScrollTrackTest";
    ::RegisterClassW(&wc);
    HWND h = ::CreateWindowExW(WS_EX_TOOLWINDOW, wc.lpszClassName, L"", WS_POPUP | WS_VISIBLE, 100,
                               100, 60, 220, nullptr, nullptr, wc.hInstance, nullptr);
    wnd.Attach(h);
    m_spi.bVertical = TRUE;
    si.nMax = 99;
    si.nPage = 10;
    UpdateScrollBarLayout();
  }
  ~TrackBar() override {
    HWND h = wnd.Detach();
    if (h) ::DestroyWindow(h);
  }

  CWnd* GetParentWindow() const override { return nullptr; }
  BOOL IsScrollBarEnabled() const override { return TRUE; }
  CXTPScrollBarPaintManager* GetScrollBarPaintManager() const override {
    return const_cast<FixedMetrics*>(&pm);
  }
  void GetScrollBarRect(RECT* p) const override { SetRect(p, 0, 0, 17, 200); }
  void GetScrollInfo(SCROLLINFO* p) const override {
    p->nMin = si.nMin;
    p->nMax = si.nMax;
    p->nPage = si.nPage;
    p->nPos = si.nPos;
  }
  void RedrawScrollBar() override {}
  void OnAnimationTick() override { ++ticks; }
  // Answers like a parent: line and page commands move the position.
  void DoScroll(int cmd, int pos) override {
    calls.push_back({cmd, pos, m_nLastRepeatDelay});
    const int step = cmd == SB_LINEUP ? -1 : cmd == SB_LINEDOWN ? 1 : cmd == SB_PAGEUP ? -10
                     : cmd == SB_PAGEDOWN ? 10 : 0;
    // Thumb commands and the end of a scroll leave nPos alone, so a drag keeps its starting
    // position 0 to snap back to.
    if (!step) return;
    // 90 is the last position that still shows a full page: 99 - 10 + 1.
    si.nPos = std::max(0, std::min(90, si.nPos + step));
    // The press loop has to find the thumb at its new place on the next tick; without this, paging
    // would not stop under the cursor.
    UpdateScrollBarLayout();
  }

  HWND hwnd() const { return wnd.m_hWnd; }
  void Cursor(int x, int y) { ::PostMessageW(hwnd(), kMoveCursor, x, y); }
  void SetCursorNow(int x, int y) { Proc(hwnd(), kMoveCursor, x, y); }
  // A mouse message whose point is where the cursor is when it is posted.
  void Mouse(UINT m, int x, int y, WPARAM keys) {
    // Windows stamps a message with the cursor position at the time of posting, so the cursor
    // moves now. The queued move then puts it back when the loop reaches this message, because
    // later calls will have moved it on.
    SetCursorNow(x, y);
    Cursor(x, y);
    ::PostMessageW(hwnd(), m, keys, MAKELPARAM(x, y));
  }
  // Stands in for a timer firing, so the tests need not wait: 23345 is the repeat timer, 23346 the
  // animation timer.
  void Tick(UINT_PTR id) { ::PostMessageW(hwnd(), WM_TIMER, id, 0); }
  void Track(int x, int y, BOOL jump = FALSE) {
    POINT pt = {x, y};
    TrackScrollBar(&wnd, &m_spi, jump, pt);
  }
};

class ScrollTrack : public ::testing::Test {
 protected:
  void SetUp() override {
    // The setting is shared by the whole system, so it is saved here and restored in TearDown.
    // Pinning it keeps the expected repeat delays the same on each machine.
    saved = ::GetDoubleClickTime();
    ::SetDoubleClickTime(500);
    MSG m;
    // Messages left over from an earlier test would otherwise be taken by the next press loop.
    while (::PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
    }
  }
  void TearDown() override { ::SetDoubleClickTime(saved); }
  UINT saved = 0;
};

TEST_F(ScrollTrack, PinnedDoubleClickTime) { ASSERT_EQ(::GetDoubleClickTime(), 500u); }

TEST_F(ScrollTrack, ArrowRepeatsAndResumes) {
  // The five line commands are the press, two ticks, the return to the arrow and the tick after
  // it. The tick taken while the cursor is off the arrow gives none, and the return keeps the
  // short delay of 50.
  TrackBar b;
  b.Mouse(WM_MOUSEMOVE, 5, 190, MK_LBUTTON);  // cursor pinned on the down arrow
  b.Tick(23345);
  b.Tick(23345);
  b.Cursor(40, 190);  // off the arrow
  b.Tick(23345);
  b.Mouse(WM_MOUSEMOVE, 40, 190, MK_LBUTTON);
  b.Mouse(WM_MOUSEMOVE, 5, 190, MK_LBUTTON);  // back on it
  b.Tick(23345);
  b.Mouse(WM_LBUTTONUP, 5, 190, 0);
  b.SetCursorNow(5, 190);
  b.Track(5, 190);
  const std::vector<Call> want = {{SB_LINEDOWN, 0, 0},  {SB_LINEDOWN, 0, 400},
                                  {SB_LINEDOWN, 0, 50}, {SB_LINEDOWN, 0, 50},
                                  {SB_LINEDOWN, 0, 50}, {SB_ENDSCROLL, 0, 50}};
  EXPECT_EQ(b.calls, want);
  EXPECT_EQ(b.si.nPos, 5);
  EXPECT_EQ(b.m_pSBTrack, nullptr);
  EXPECT_NE(::GetCapture(), b.hwnd());
}

TEST_F(ScrollTrack, PageStopsAtTheThumb) {
  TrackBar b;  // thumb 17..34; each page moves it by about 15 px
  // The press pages to 10, which puts the thumb at 34 to 51, still short of y 60. The first tick
  // pages to 20, thumb 50 to 67, and the other five ticks find the cursor on the thumb.
  b.SetCursorNow(5, 60);
  for (int i = 0; i < 6; ++i) b.Tick(23345);
  b.Mouse(WM_LBUTTONUP, 5, 60, 0);
  b.Track(5, 60);
  int pages = 0;
  for (const Call& c : b.calls) pages += c.cmd == SB_PAGEDOWN;
  EXPECT_EQ(pages, 2);  // after two the thumb covers the cursor
  EXPECT_EQ(b.si.nPos, 20);
  ASSERT_FALSE(b.calls.empty());
  EXPECT_EQ(b.calls.back().cmd, SB_ENDSCROLL);
}

TEST_F(ScrollTrack, ThumbDragSnapsBackAndShiftJumps) {
  // The press at y 20 holds the thumb 3 pixels below its start. Moving to y 100 makes the start
  // 97, 80 into the track, so 90 * 80 / 149 gives 48; x 200 is too far from the bar and returns 0;
  // y 60 gives 24. A fixed thumb of 17 has the same span but keeps 48. The shift press at 108 puts
  // the start at 108 - 8 = 100, position 50.
  struct Case {
    const char* name;
    BOOL jump;
    int pressY;
    int fixedThumb;
    std::vector<POINT> moves;
    std::vector<Call> want;
  };
  // Track 17, span 149: a start of 17 + px stands for 90 * px / 149.
  const Case cases[] = {
      {"drag", FALSE, 20, 0, {{5, 100}, {200, 100}, {5, 60}},
       {{SB_THUMBTRACK, 0, 0},
        {SB_THUMBTRACK, 48, 0},
        {SB_THUMBTRACK, 0, 0},
        {SB_THUMBTRACK, 24, 0},
        {SB_THUMBPOSITION, 24, 0},
        {SB_ENDSCROLL, 0, 0}}},
      {"fixed thumb never snaps back", FALSE, 20, 17, {{200, 100}},
       {{SB_THUMBTRACK, 0, 0},
        {SB_THUMBTRACK, 48, 0},
        {SB_THUMBPOSITION, 48, 0},
        {SB_ENDSCROLL, 0, 0}}},
      {"shift on a page centres the thumb", TRUE, 108, 0, {},
       {{SB_THUMBTRACK, 0, 0},
        {SB_THUMBTRACK, 50, 0},
        {SB_THUMBPOSITION, 50, 0},
        {SB_ENDSCROLL, 0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TrackBar b;
    b.pm.m_nThumbSize = c.fixedThumb;
    // The constructor laid the bar out before the thumb size was set, so it has to be laid out
    // again.
    b.UpdateScrollBarLayout();
    for (const POINT& p : c.moves) b.Mouse(WM_MOUSEMOVE, p.x, p.y, MK_LBUTTON);
    // Releasing where the last move ended keeps the release from changing the final position.
    POINT last = c.moves.empty() ? POINT{5, c.pressY} : c.moves.back();
    b.Mouse(WM_LBUTTONUP, last.x, last.y, 0);
    b.SetCursorNow(5, c.pressY);
    b.Track(5, c.pressY, c.jump);
    EXPECT_EQ(b.calls, c.want);
  }
}

TEST_F(ScrollTrack, ThumbWithNoRoomIsNotTracked) {
  TrackBar b;
  b.si.nPage = 100;  // thumb fills the track
  b.UpdateScrollBarLayout();
  // Nothing is queued, so Track has to return by itself, before it takes the capture or sends a
  // command.
  b.Track(5, 100);
  EXPECT_TRUE(b.calls.empty());
  EXPECT_NE(::GetCapture(), b.hwnd());
}

TEST_F(ScrollTrack, LostCaptureQuitAndAnimationTicks) {
  {
    TrackBar b;  // animation ticks, then the capture goes away
    b.m_bAnimating = TRUE;
    // With the cursor off the arrow, a real repeat timer firing during the loop adds no commands;
    // the press still counts because its point is passed to Track.
    b.SetCursorNow(40, 190);
    b.Tick(23346);
    b.Tick(23346);
    ::PostMessageW(b.hwnd(), kDropCapture, 0, 0);
    b.Track(5, 190);
    EXPECT_EQ(b.ticks, 2);
    EXPECT_EQ(b.calls.size(), 1u);  // the press only: no end of scroll
    EXPECT_EQ(b.m_pSBTrack, nullptr);
  }
  {
    TrackBar b;  // a quit request ends the loop and stays queued
    b.SetCursorNow(40, 190);
    ::PostQuitMessage(7);
    b.Track(5, 190);
    MSG m;
    // The loop takes the quit message to learn that it must stop, so it has to post it again with
    // its exit code for the outer loop.
    ASSERT_TRUE(::PeekMessageW(&m, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(m.wParam, 7u);
    EXPECT_NE(::GetCapture(), b.hwnd());
  }
  {
    TrackBar b;  // the window goes away under the loop
    b.SetCursorNow(40, 190);
    ::PostMessageW(b.hwnd(), WM_CLOSE, 0, 0);
    b.Track(5, 190);
    EXPECT_FALSE(::IsWindow(b.hwnd()));
    // WM_CLOSE has already destroyed the window; detaching leaves the destructor no handle to
    // destroy.
    b.wnd.Detach();
  }
}

}  // namespace
