// The bordered window template: each type's frame and width, the themed
// border's state (disabled over focused over hot over normal) as the
// colour its part is drawn in, and the hover rules.
#include <gtest/gtest.h>

#include "ViewTesting.h"
#include "controls/schedule/views/ZELBorder.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/MessagePump.h"
#include "zel/testing/RecordingTheme.h"

using zel::testing::DibTarget;
using zel::testing::RecordingTheme;
using zel::view_testing::RecordingParent;

namespace {

// The same magenta that Framed fills its target with, so a pixel still in this colour is one the
// border left alone. Red and blue are equal, so it reads the same in either byte order.
constexpr COLORREF kBack = RGB(255, 0, 255);

// Gives each state from 0 to 4 its own colour, so one pixel tells which state was drawn. State 0
// is RGB(1, 1, 1) rather than black, which keeps it apart from a state out of range.
COLORREF StateColour(int state) {
  static const COLORREF colours[] = {RGB(1, 1, 1), RGB(10, 20, 30), RGB(200, 40, 40),
                                     RGB(40, 200, 40), RGB(90, 90, 90)};
  return state >= 0 && state <= 4 ? colours[state] : RGB(0, 0, 0);
}

RecordingTheme::Options PaintingTheme() {
  RecordingTheme::Options options;
  options.classes = {L"EDIT"};
  // Fills the whole rectangle and ignores the part. An untouched interior therefore comes from the
  // border's own drawing, and the part has to be checked through the recorded calls.
  options.paint = [](HDC hdc, int, int state, const RECT& rc) {
    HBRUSH brush = ::CreateSolidBrush(StateColour(state));
    ::FillRect(hdc, &rc, brush);
    ::DeleteObject(brush);
  };
  return options;
}

// Draws one border type into a fresh 40 x 30 target and keeps the pixels for probing. The type is
// written into the window passed in and stays there afterwards.
struct Framed {
  Framed(CZELBorder<CWnd>& wnd, int type) : target(40, 30) {
    target.Fill(0xFFFF00FF);
    wnd.m_nBorderType = type;
    CDC dc;
    dc.Attach(target.dc());
    wnd.DrawBorderFrame(&dc, CRect(0, 0, 40, 30));
    // The DC belongs to the target. Left attached, it would be deleted by the CDC destructor while
    // the pixels are still to be read.
    dc.Detach();
  }
  DibTarget target;
};

class BorderWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    // Saved before the assertion, because TearDown runs even when SetUp fails and would otherwise
    // restore the member's default.
    m_bVista = CZELTheme::IsVistaOrGreater();
    ASSERT_TRUE(wnd.CreateEx(0, AfxRegisterWndClass(0), L"", WS_CHILD | WS_VISIBLE,
                             CRect(10, 10, 210, 110), CWnd::FromHandle(parent.hwnd()), 1));
  }
  void TearDown() override {
    ::ReleaseCapture();
    wnd.DestroyWindow();
    CZELTheme::OverrideVistaOrGreater(m_bVista);
  }
  RecordingParent parent;
  CZELBorder<CWnd> wnd;
  BOOL m_bVista = FALSE;
};

}  // namespace

TEST(ScheduleBorder, TypesPaintFramesOfTheirWidth) {
  RecordingTheme unthemed(RecordingTheme::Options{}, false);
  // Indexed by border type. Type 1 with width 2 must paint columns 0, 1, 38 and 39 and rows 0, 1,
  // 28 and 29, leaving x 2 to 37 and y 2 to 27 in the background. Type 0 skips the probes and must
  // leave the whole target untouched.
  const int widths[] = {0, 2, 2, 1, 1, 2, 2, 1, 2, 1};
  CZELBorder<CWnd> wnd;
  for (int type = 0; type < 10; ++type) {
    SCOPED_TRACE(type);
    EXPECT_EQ(ZELBorderWidth(type), widths[type]);
    Framed f(wnd, type);
    const int w = widths[type];
    for (int d = 0; d < w; ++d) {
      EXPECT_NE(f.target.Pixel(d, 15), kBack) << "left " << d;
      EXPECT_NE(f.target.Pixel(39 - d, 15), kBack) << "right " << d;
      EXPECT_NE(f.target.Pixel(20, d), kBack) << "top " << d;
      EXPECT_NE(f.target.Pixel(20, 29 - d), kBack) << "bottom " << d;
    }
    // Nothing inside the frame.
    EXPECT_TRUE(f.target.IsUniform(RECT{w, w, 40 - w, 30 - w}, kBack));
  }
  const COLORREF shadow = ::GetSysColor(COLOR_3DSHADOW), light = ::GetSysColor(COLOR_3DHIGHLIGHT);
  // One-pixel frames can be checked by exact colour: 3 and 4 swap light and shadow, while 7 and 9
  // are shadow on all four sides.
  const struct {
    int type;
    COLORREF topLeft, bottomRight;
  } thin[] = {{3, light, shadow}, {4, shadow, light}, {7, shadow, shadow}, {9, shadow, shadow}};
  for (const auto& c : thin) {
    Framed f(wnd, c.type);
    EXPECT_EQ(f.target.Pixel(0, 15), c.topLeft) << c.type;
    EXPECT_EQ(f.target.Pixel(20, 0), c.topLeft) << c.type;
    EXPECT_EQ(f.target.Pixel(39, 15), c.bottomRight) << c.type;
    EXPECT_EQ(f.target.Pixel(20, 29), c.bottomRight) << c.type;
  }
  // Without visual styles the XP border is the sunken bevel.
  Framed xp(wnd, 8), sunken(wnd, 1);
  for (int d = 0; d < 2; ++d) {
    EXPECT_EQ(xp.target.Pixel(d, 15), sunken.target.Pixel(d, 15));
    EXPECT_EQ(xp.target.Pixel(39 - d, 15), sunken.target.Pixel(39 - d, 15));
  }
}

TEST_F(BorderWindow, ThemedBorderShowsTheStateThatWins) {
  RecordingTheme theme(PaintingTheme());
  CZELTheme::OverrideVistaOrGreater(TRUE);
  wnd.InitThemedBorder();
  EXPECT_EQ(wnd.m_nBorderType, 8);
  EXPECT_TRUE(wnd.GetExStyle() & WS_EX_CLIENTEDGE);
  const struct {
    const char* name;
    bool hover, focus, enabled;
    int state;
  } cases[] = {
      {"normal", false, false, true, 1},    {"hot", true, false, true, 2},
      {"focused", false, true, true, 3},    {"focused over hot", true, true, true, 3},
      {"disabled", false, false, false, 4}, {"disabled over focused and hot", true, true, false, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Enabled before the focus is set, since a disabled window would refuse it. Focus also carries
    // over from the previous case, so unfocused cases hand it to the parent.
    wnd.EnableWindow(c.enabled);
    if (c.focus && c.enabled)
      wnd.SetFocus();
    else
      ::SetFocus(parent.hwnd());
    // Set directly, without a mouse message, so UpdateBorderState has to be called for the stored
    // state to follow.
    wnd.m_bHover = c.hover;
    if (c.focus && !c.enabled) {
      // A disabled window cannot take the focus: the state still says disabled.
      EXPECT_EQ(wnd.ComputeBorderState(), 4);
    }
    wnd.UpdateBorderState();
    EXPECT_EQ(wnd.ComputeBorderState(), c.state);
    // Drops the calls recorded so far, so that the last one comes from the drawing below.
    theme.Clear();
    Framed f(wnd, 8);
    EXPECT_EQ(f.target.Pixel(0, 15), StateColour(c.state));
    EXPECT_EQ(f.target.Pixel(39, 29), StateColour(c.state));
    EXPECT_TRUE(f.target.IsUniform(RECT{2, 2, 38, 28}, kBack));
    ASSERT_FALSE(theme.Calls().empty());
    EXPECT_EQ(theme.Calls().back().part, 6);
    EXPECT_EQ(theme.Calls().back().state, c.state);
    EXPECT_EQ(wnd.m_animState.m_nPrevState, c.state);  // shown
  }
  wnd.EnableWindow(TRUE);
  // Before theme transitions: part 0, state 0.
  CZELTheme::OverrideVistaOrGreater(FALSE);
  theme.Clear();
  // An enabled window computes a state from 1 to 3, yet 0 is drawn here. Type 9 is one pixel wide,
  // so the interior starts at 1.
  Framed old(wnd, 9);
  ASSERT_FALSE(theme.Calls().empty());
  EXPECT_EQ(theme.Calls().back().part, 0);
  EXPECT_EQ(theme.Calls().back().state, 0);
  EXPECT_EQ(old.target.Pixel(0, 15), StateColour(0));
  EXPECT_TRUE(old.target.IsUniform(RECT{1, 1, 39, 29}, kBack));
}

// The frame lies outside the client area: the fade's steps repaint it,
// until the last one shows the new state and the fade ends.
TEST_F(BorderWindow, AFadeBetweenStatesRunsToItsEndOnTheFrame) {
  RecordingTheme::Options options = PaintingTheme();
  options.transitionMs = 100;
  RecordingTheme theme(options);
  CZELTheme::OverrideVistaOrGreater(TRUE);
  wnd.InitThemedBorder();
  wnd.UpdateWindow();
  // Lets the normal state reach the screen first, so the focus change has something to fade from.
  zel::testing::PumpFor(50);
  wnd.SetFocus();
  // The stored state changes at once; only the picture lags behind during the 100 ms fade.
  ASSERT_EQ(wnd.m_animState.m_nState, 3);
  ASSERT_TRUE(zel::testing::PumpUntil([&] { return wnd.m_animBuffer.IsRunning(); }, 1000))
      << "the state change starts a fade";
  EXPECT_TRUE(zel::testing::PumpUntil([&] { return !wnd.m_animBuffer.IsRunning(); }, 2000))
      << "the fade never came to its end";
  EXPECT_EQ(wnd.m_animState.m_nPrevState, 3);
}

TEST_F(BorderWindow, HoverFollowsTheMouseUnlessCaptured) {
  ::SetCapture(wnd.GetSafeHwnd());
  wnd.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
  EXPECT_EQ(wnd.m_bHover, 0);
  EXPECT_EQ(wnd.ComputeBorderState(), 1);
  ::ReleaseCapture();
  wnd.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
  EXPECT_EQ(wnd.m_bHover, 1);
  EXPECT_EQ(wnd.m_animState.m_nState, 2);
  wnd.SendMessage(WM_MOUSELEAVE, 0, 0);
  EXPECT_EQ(wnd.m_bHover, 0);
  EXPECT_EQ(wnd.m_animState.m_nState, 1);
  // Non-client hover has its own flag. The client flag is already 0 here, so state 2 comes from
  // this one alone.
  wnd.SendMessage(WM_NCMOUSEMOVE, HTBORDER, MAKELPARAM(15, 15));
  EXPECT_EQ(wnd.m_bNcHover, 1);
  EXPECT_EQ(wnd.ComputeBorderState(), 2);
  wnd.SendMessage(WM_NCMOUSELEAVE, 0, 0);
  EXPECT_EQ(wnd.m_bNcHover, 0);
  EXPECT_EQ(wnd.ComputeBorderState(), 1);
}
