// The StatusBar made in the test process on an "RTI_PrCl" form (form, host
// child, control), with the visual styles bound off: drawing at pixels, the
// pane timers driven by id, the lock-key hook procedure, clicks, copy data
// and mutated texts.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "controls/statusbar/ZELStatusBarCtrl.h"
#include "controls/statusbar/tests/StatusBarOnForm.h"
#include "core/graphics/ZELTheme.h"
#include "core/helpers/ZELDelimiters.h"
#include "zel/testing/BmpFile.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/Fuzz.h"
#include "zel/testing/MessagePump.h"
#include "zel/testing/RecordingPropertyBag.h"
#include "zel/testing/RecordingTheme.h"

using namespace zel::statusbar;

namespace {

using Access = CZELStatusBarCtrlTestAccess;
using zel::testing::StripBmp;

std::wstring FM() { return std::wstring(1, g_chFM); }

std::wstring Take(BSTR b) {
  std::wstring s = b != nullptr ? b : L"";
  ::SysFreeString(b);
  return s;
}

using zel::statusbar_testing::StatusBarOnForm;
using zel::testing::ThemeCall;

// A StatusBar that counts its paints.
class CountingStatusBar : public CZELStatusBarCtrl {
 public:
  void DrawControl(CDC* pDC, const CRect& rcBounds, const CRect& rcInvalid) override {
    ++m_nPaints;
    CZELStatusBarCtrl::DrawControl(pDC, rcBounds, rcInvalid);
  }
  int m_nPaints = 0;
};

const COLORREF kFace = ::GetSysColor(COLOR_BTNFACE);

// --- Drawing ---

TEST_F(StatusBarOnForm, PanesGetTheirBordersAndTheGripperItsDots) {
  CZELStatusBarCtrl* p = Add();
  ASSERT_NE(p, nullptr);
  FixedPanes(p, {50, 50, 60});
  p->SetPaneBorder(L"2", L"BR");
  p->SetPaneBorder(L"3", L"Divider");
  p->SetPaneBorder(L"ALL", L"x");  // unknown: None for every pane
  EXPECT_EQ(Take(p->GetPaneBorder(L"3")), L"None");
  p->SetPaneBorder(L"1", L"TS");
  p->SetPaneBorder(L"2", L"BR");
  p->SetPaneBorder(L"3", L"div");
  p->SetResizable(1);
  auto dib = Draw(p);
  const int h = dib->height(), w = dib->width();
  const COLORREF shadow = ::GetSysColor(COLOR_BTNSHADOW),
                 hilite = ::GetSysColor(COLOR_BTNHIGHLIGHT);
  // Thin Sunken: shadow top-left, highlight bottom-right.
  EXPECT_EQ(dib->Pixel(0, 0), shadow);
  EXPECT_EQ(dib->Pixel(20, 0), shadow);
  EXPECT_EQ(dib->Pixel(49, h - 1), hilite);
  // Bevel Raised from 52: highlight / dark shadow outside, light / shadow inside.
  EXPECT_EQ(dib->Pixel(52, 5), hilite);
  EXPECT_EQ(dib->Pixel(101, 5), ::GetSysColor(COLOR_3DDKSHADOW));
  EXPECT_EQ(dib->Pixel(53, 5), ::GetSysColor(COLOR_3DLIGHT));
  EXPECT_EQ(dib->Pixel(100, 5), shadow);
  // The last visible pane draws no Divider; the gap and inside show the face.
  EXPECT_EQ(dib->Pixel(50, 5), kFace);
  EXPECT_EQ(dib->Pixel(104 + 59, 5), kFace);
  // Gripper: six 2 x 2 dots in the corner, in the resize colour: "Auto"
  // (the shadow), "None" (light top-left, shadow bottom-right), or as given.
  const POINT dots[] = {{3, 9}, {6, 6}, {3, 6}, {9, 3}, {6, 3}, {3, 3}};
  for (POINT d : dots) {
    EXPECT_EQ(dib->Pixel(w - d.x, h - d.y), shadow) << d.x << "," << d.y;
    EXPECT_EQ(dib->Pixel(w - d.x + 1, h - d.y + 1), shadow) << d.x << "," << d.y;
  }
  EXPECT_EQ(dib->Pixel(w - 9, h - 9), kFace);
  EXPECT_EQ(dib->Pixel(w - 1, h - 1), kFace);
  p->SetResizeColor(L"None");
  auto plain = Draw(p);
  for (POINT d : dots) {
    EXPECT_EQ(plain->Pixel(w - d.x, h - d.y), ::GetSysColor(COLOR_3DLIGHT)) << d.x << "," << d.y;
    EXPECT_EQ(plain->Pixel(w - d.x + 1, h - d.y + 1), shadow) << d.x << "," << d.y;
  }
  p->SetResizeColor(L"Red");
  auto red = Draw(p);
  EXPECT_EQ(red->Pixel(w - 3, h - 9), RGB(255, 0, 0));
  EXPECT_EQ(red->Pixel(w - 2, h - 8), RGB(255, 0, 0));

  // A Divider of a pane that is not the last: two columns at its right edge.
  p->SetPaneCount(4);
  p->SetPaneBehavior(L"4", L"Fixed");
  auto divided = Draw(p);
  EXPECT_EQ(divided->Pixel(104 + 58, 5), shadow);
  EXPECT_EQ(divided->Pixel(104 + 59, 5), hilite);
}

TEST_F(StatusBarOnForm, BlocksFillWholeBlocksBelowAHundredAndTheRestAtAHundred) {
  CZELStatusBarCtrl* p = Add();
  ASSERT_NE(p, nullptr);
  FixedPanes(p, {104});
  p->SetPaneType(L"1", (L"PB" + FM() + L"6").c_str());
  EXPECT_EQ(Take(p->GetPaneType(L"1")), L"Progress Blocks" + FM() + L"6");
  const COLORREF hi = ::GetSysColor(COLOR_HIGHLIGHT);
  const int y = Draw(p)->height() / 2;
  // Inside the thin frame and the bar's own 1-pixel inset: blocks of 6 from
  // x 3, 8 apart; 100 pixels hold 12 of them at 99 % and at 100 %.
  p->SetPanePercent(L"1", 99);
  auto at99 = Draw(p);
  EXPECT_EQ(at99->Pixel(3, y), hi);
  EXPECT_EQ(at99->Pixel(8, y), hi);
  EXPECT_EQ(at99->Pixel(9, y), kFace);
  EXPECT_EQ(at99->Pixel(96, y), hi);
  EXPECT_EQ(at99->Pixel(97, y), kFace);
  EXPECT_EQ(at99->Pixel(100, y), kFace);
  p->SetPanePercent(L"1", 100);
  auto at100 = Draw(p);
  EXPECT_EQ(at100->Pixel(97, y), kFace);
  EXPECT_EQ(at100->Pixel(99, y), hi);
  EXPECT_EQ(at100->Pixel(101, y), hi);
  EXPECT_EQ(at100->Pixel(102, y), kFace);
  // Nothing at 0; a block size below 1 is taken as 1 (no empty step).
  p->SetPanePercent(L"1", 0);
  EXPECT_EQ(Draw(p)->CountColor({0, 0, 104, 22}, hi), 0);
  p->SetPaneType(L"1", (L"PB" + FM() + L"-2").c_str());
  EXPECT_EQ(Take(p->GetPaneType(L"1")), L"Progress Blocks" + FM() + L"1");
  p->SetPanePercent(L"1", 100);
  EXPECT_GT(Draw(p)->CountColor({0, 0, 104, 22}, hi), 0);
}

TEST_F(StatusBarOnForm, PercentTextTakesTheProgressTextColourOverTheFilledPart) {
  CZELStatusBarCtrl* p = Add();
  ASSERT_NE(p, nullptr);
  FixedPanes(p, {200});
  p->SetPaneType(L"1", L"Progress Percent");
  p->SetPaneFont(L"1", (L"Arial" + std::wstring(1, g_chSVM) + L"14").c_str());
  p->SetPaneColors(L"1", (L"Red" + FM() + FM() + L"Blue" + FM() + L"Lime").c_str());
  p->SetPanePercent(L"1", 50);
  auto dib = Draw(p);
  // The frame and the 2-pixel inset leave the bar 1 + 2 .. 197; it fills to 100.
  const int nEdge = 3 + (194 * 50) / 100;
  int redLeft = 0, redRight = 0, blueLeft = 0, blueRight = 0;
  for (int y = 0; y < dib->height(); ++y)
    for (int x = 0; x < dib->width(); ++x) {
      const COLORREF c = dib->Pixel(x, y);
      const bool red = GetRValue(c) > 200 && GetGValue(c) < 60 && GetBValue(c) < 60;
      const bool blue = GetBValue(c) > 200 && GetRValue(c) < 60 && GetGValue(c) < 120;
      (x < nEdge ? redLeft : redRight) += red ? 1 : 0;
      (x < nEdge ? blueLeft : blueRight) += blue ? 1 : 0;
    }
  EXPECT_GT(blueLeft, 5) << "'50' over the bar in the progress text colour";
  EXPECT_GT(redRight, 5) << "'%' beside it in the text colour";
  EXPECT_EQ(redLeft, 0);
  EXPECT_EQ(blueRight, 0);
  EXPECT_EQ(dib->Pixel(10, dib->height() / 2), RGB(0, 255, 0));
  EXPECT_EQ(dib->Pixel(190, dib->height() / 2), kFace);
}

TEST_F(StatusBarOnForm, EffectsChooseTheCaptionsColours) {
  CZELStatusBarCtrl* p = Add();
  ASSERT_NE(p, nullptr);
  FixedPanes(p, {150});
  p->SetPaneBorder(L"1", L"None");
  p->SetPaneFont(L"1", (L"Arial" + std::wstring(1, g_chSVM) + L"14").c_str());
  p->SetPaneCaption(L"1", L"Caption");
  p->SetPaneColors(L"1", L"Red");
  const COLORREF red = RGB(255, 0, 0), shadow = ::GetSysColor(COLOR_BTNSHADOW),
                 hilite = ::GetSysColor(COLOR_BTNHIGHLIGHT);
  struct Case {
    const wchar_t* effect;
    bool red, shadow, hilite;
  };
  const Case cases[] = {{L"Normal", true, false, false},
                        {L"Dimmed", false, true, false},
                        {L"Disabled", false, true, true},
                        {L"Invisible", false, false, false}};
  for (const Case& c : cases) {
    p->SetPaneEffect(L"1", c.effect);
    auto dib = Draw(p);
    const RECT pane = {0, 0, 150, 22};
    EXPECT_EQ(dib->CountColor(pane, red) > 0, c.red) << testing::PrintToString(c.effect);
    EXPECT_EQ(dib->CountColor(pane, shadow) > 0, c.shadow) << testing::PrintToString(c.effect);
    EXPECT_EQ(dib->CountColor(pane, hilite) > 0, c.hilite) << testing::PrintToString(c.effect);
  }
  // "None" draws in the menu-text colour, "Auto" in the button-text colour.
  p->SetPaneEffect(L"1", L"Normal");
  p->SetPaneColors(L"1", L"None");
  EXPECT_GT(Draw(p)->CountColor({0, 0, 150, 22}, ::GetSysColor(COLOR_MENUTEXT)), 0);
  p->SetPaneColors(L"1", L"Auto");
  EXPECT_GT(Draw(p)->CountColor({0, 0, 150, 22}, ::GetSysColor(COLOR_BTNTEXT)), 0);
}

TEST_F(StatusBarOnForm, MarqueeMovesEightPixelsAStepAndWrapsWhenItsFirstBlockLeaves) {
  CZELStatusBarCtrl* p = Add();
  ASSERT_NE(p, nullptr);
  FixedPanes(p, {60});
  p->SetPaneType(L"1", L"pm");
  const COLORREF hi = ::GetSysColor(COLOR_HIGHLIGHT);
  const int y = 11;
  // Frame 1, marquee inset 1, the first block from R.left + 1: x 3 .. 8.
  auto first = Draw(p);
  EXPECT_EQ(first->Pixel(3, y), hi);
  EXPECT_EQ(first->Pixel(8, y), hi);
  EXPECT_EQ(first->Pixel(9, y), kFace);
  EXPECT_EQ(first->Pixel(43, y), kFace) << "five blocks only";
  p->StartMarqueeThread(L"1");
  auto second = Draw(p);
  EXPECT_EQ(second->Pixel(3, y), kFace);
  EXPECT_EQ(second->Pixel(11, y), hi);
  EXPECT_EQ(second->Pixel(43, y), hi);
  // The first block starts at 3 + 8 n; past the right edge (59) it wraps.
  CZELStatusBarPane* pane = Access::Pane(p, 0);
  pane->m_nMarqueePosition = 7;
  auto wrapping = Draw(p);
  EXPECT_EQ(wrapping->Pixel(3, y), hi) << "the later blocks start again at the left";
  EXPECT_EQ(pane->m_nMarqueePosition, 7);
  pane->m_nMarqueePosition = 8;
  Draw(p);
  EXPECT_EQ(pane->m_nMarqueePosition, 0);
  // Methods step one Marquee pane; other types and "ALL" do nothing for the first two.
  p->StopMarqueeThread(L"1");
  p->StartMarqueeThread(L"ALL");
  EXPECT_EQ(pane->m_nMarqueePosition, 1);
  p->UpdateMarquee(L"ALL");
  EXPECT_EQ(pane->m_nMarqueePosition, 2);
}

TEST_F(StatusBarOnForm, TheVisualStyleDrawsTheStatusAndProgressParts) {
  Theme()->SetThemed(true);
  m_bThemed = true;
  CZELTheme::OverrideVistaOrGreater(TRUE);
  CZELStatusBarCtrl* p = Add();
  ASSERT_NE(p, nullptr);
  FixedPanes(p, {100, 100});
  p->SetAllowXPTheme(1);
  p->SetResizable(1);
  EXPECT_EQ(Access::Gripper(p), CRect(288, 10, 300, 22)) << "the style's gripper size";
  p->SetPaneType(L"2", L"PP");
  p->SetPaneColors(L"2", (FM() + L"XP" + FM() + FM() + L"XP").c_str());
  p->SetPanePercent(L"2", 50);
  Theme()->Clear();
  Draw(p);
  std::vector<std::string> drawn;
  for (const ThemeCall& c : Theme()->Calls())
    drawn.push_back(std::to_string(c.theme) + "." + std::to_string((c.bText ? 100 : 0) + c.part) +
                    "." + std::to_string(c.state) + "@" + std::to_string(c.rect.left) + "," +
                    std::to_string(c.rect.right));
  // Background; pane 1's part (not the last pane's); pane 2 is no plain pane:
  // its strip 102..202 becomes the content 103..201, then 2 in from the left:
  // the bar part 105..201 and its content 106..200, filled to 153; the
  // highlight band (pulse in the band's bitmap, move over the bar); the
  // percent text through the style twice; the gripper.
  EXPECT_EQ(drawn,
            (std::vector<std::string>{"1.0.0@0,300", "1.1.0@0,100", "2.1.1@105,201",
                                      "2.5.1@106,153", "2.7.1@0,140", "2.8.1@-44,96",
                                      "2.103.1@107,199", "2.103.1@107,199", "1.3.0@288,300"}));

  // Before Windows 6.0 the chunk part fills an 8-pixel strip that is stretched.
  CZELTheme::OverrideVistaOrGreater(FALSE);
  Theme()->Clear();
  Draw(p);
  bool chunk = false;
  for (const ThemeCall& c : Theme()->Calls())
    chunk |= !c.bText && c.theme == 2 && c.part == 3 && c.rect.right == 8;
  EXPECT_TRUE(chunk);
  // Blocks use the chunk part per block.
  p->SetPaneType(L"2", L"PB");
  Theme()->Clear();
  Draw(p);
  int blocks = 0;
  for (const ThemeCall& c : Theme()->Calls())
    blocks += !c.bText && c.theme == 2 && c.part == 3 ? 1 : 0;
  EXPECT_GT(blocks, 5);
}

// --- Timers ---

TEST_F(StatusBarOnForm, TimersStepTheirPaneAndPauseWhileTheMouseIsCaptured) {
  CZELTheme::OverrideVistaOrGreater(TRUE);
  CZELStatusBarCtrl* p = Add();
  ASSERT_NE(p, nullptr);
  FixedPanes(p, {80, 80, 80, 60});
  p->SetPaneCaption(L"1", L"Scrolling text");
  p->SetPaneType(L"1", L"Scrolling");
  p->SetPaneType(L"2", L"PROG MARQUEE");
  p->SetPaneType(L"3", L"Progress Normal");
  const std::wstring bmp = L"frames.bmp";
  m_dir.Write(bmp, StripBmp(4, 4, {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255)}));
  p->SetPaneImage(L"4", (m_dir / bmp).c_str());
  p->SetPaneFrameCount(L"4", 3);
  p->SetPaneEffect(L"4", L"ANI");
  CZELStatusBarPane *scroll = Access::Pane(p, 0), *marquee = Access::Pane(p, 1),
                    *glow = Access::Pane(p, 2);
  EXPECT_EQ(scroll->m_nScrollPosition, 78);
  EXPECT_EQ(glow->m_nGlowPosition, kGlowRestart);

  // Scrolling: the increment per tick; the caption's extent past the left restarts it.
  p->SetPaneScrollIncrement(L"1", 30);
  Tick(p, 0, kTimerScroll);
  EXPECT_EQ(scroll->m_nScrollPosition, 48);
  scroll->m_nScrollPosition = -scroll->m_nTextWidth + 10;
  Tick(p, 0, kTimerScroll);
  EXPECT_EQ(scroll->m_nScrollPosition, 78);
  // Without a caption the text has no extent: at 0 it restarts.
  p->SetPaneCaption(L"1", L"");
  p->SetPaneScrollIncrement(L"1", 1);
  scroll->m_nScrollPosition = 1;
  Tick(p, 0, kTimerScroll);
  EXPECT_EQ(scroll->m_nScrollPosition, 78);
  // Animation through the three frames and back; marquee; glow and its pause.
  std::vector<int> frames;
  for (int i = 0; i < 4; ++i) {
    Tick(p, 3, kTimerAnimate);
    frames.push_back(p->GetPaneFrame(L"4"));
  }
  EXPECT_EQ(frames, (std::vector<int>{2, 3, 1, 2}));
  Tick(p, 1, kTimerMarquee);
  EXPECT_EQ(marquee->m_nMarqueePosition, 1);
  Tick(p, 2, kTimerGlow);
  EXPECT_EQ(glow->m_nGlowPosition, kGlowRestart + 10);
  Tick(p, 2, kTimerGlowPause);
  EXPECT_EQ(glow->m_nGlowPosition, kGlowRestart);
  // A timer of one kind steps no other kind of the same pane.
  Tick(p, 1, kTimerScroll);
  EXPECT_EQ(marquee->m_nMarqueePosition, 1);

  // Nothing moves while any window holds the capture.
  HWND hCapture = Host({0, 0, 5, 5});
  ::SetCapture(hCapture);
  Tick(p, 0, kTimerScroll);
  Tick(p, 1, kTimerMarquee);
  Tick(p, 3, kTimerAnimate);
  ::ReleaseCapture();
  EXPECT_EQ(scroll->m_nScrollPosition, 78);
  EXPECT_EQ(marquee->m_nMarqueePosition, 1);
  EXPECT_EQ(p->GetPaneFrame(L"4"), 2);

  // The window's timers run under those ids; a new type stops the old one.
  HWND hWnd = p->GetSafeHwnd();
  EXPECT_TRUE(::KillTimer(hWnd, PaneTimerId(3, kTimerAnimate)));
  EXPECT_TRUE(::KillTimer(hWnd, PaneTimerId(1, kTimerMarquee)));
  p->SetPaneType(L"1", L"Normal");
  EXPECT_FALSE(::KillTimer(hWnd, PaneTimerId(0, kTimerScroll)));
}

TEST_F(StatusBarOnForm, AHundredAndTwentyPanesEachStepOnlyThemselves) {
  CZELStatusBarCtrl* p = Add();
  ASSERT_NE(p, nullptr);
  p->SetPaneCount(120);
  p->SetPaneType(L"ALL", L"SCR");
  for (int i = 0; i < 120; ++i) Access::Pane(p, i)->m_nScrollPosition = 1000;
  for (int i = 0; i < 120; ++i) {
    Tick(p, i, kTimerScroll);
    for (int j = 0; j < 120; ++j)
      ASSERT_EQ(Access::Pane(p, j)->m_nScrollPosition, j <= i ? 999 : 1000) << i << " " << j;
  }
  // Ids of the base (balloon 1001, fades from 893000) name no pane.
  int nIndex = 0, nKind = 0;
  EXPECT_FALSE(DecodePaneTimerId(1001, nIndex, nKind));
  EXPECT_FALSE(DecodePaneTimerId(893000 + 500, nIndex, nKind));
  EXPECT_TRUE(DecodePaneTimerId(PaneTimerId(119, kTimerGlowPause), nIndex, nKind));
  EXPECT_EQ(nIndex, 119);
  EXPECT_EQ(nKind, kTimerGlowPause);
}

// --- Layout ---

TEST_F(StatusBarOnForm, HiddenPanesCloseTheGapAndAMaximisedFormHasNoGripper) {
  CZELStatusBarCtrl* p = Add({0, 200, 305, 222});
  ASSERT_NE(p, nullptr);
  FixedPanes(p, {40, 50, 60});
  p->SetPaneBehavior(L"3", L"Maximum");
  Draw(p);
  EXPECT_EQ(Access::Pane(p, 2)->m_nLeft, 94);
  p->SetPaneVisible(L"2", 0);
  Draw(p);
  EXPECT_EQ(Access::Pane(p, 2)->m_nLeft, 42);
  EXPECT_EQ(p->GetPaneWidth(L"3"), 305 - 42);

  p->SetResizable(1);
  EXPECT_EQ(Access::Gripper(p), CRect(305 - 9, 13, 305, 22));
  EXPECT_EQ(p->GetPaneWidth(L"3"), 305 - 42 - 9);
  ::ShowWindow(m_hForm, SW_MAXIMIZE);
  ASSERT_TRUE(::IsZoomed(m_hForm));
  ::SetWindowPos(p->GetSafeHwnd(), nullptr, 0, 0, 305, 22, SWP_NOMOVE | SWP_NOZORDER);
  ::SendMessageW(p->GetSafeHwnd(), WM_SIZE, 0, MAKELPARAM(305, 22));
  EXPECT_TRUE(Access::Gripper(p).IsRectEmpty());
  EXPECT_EQ(p->GetPaneWidth(L"3"), 305 - 42);
  auto dib = Draw(p);
  EXPECT_EQ(dib->Pixel(304, 21), ::GetSysColor(COLOR_BTNHIGHLIGHT)) << "the last pane's frame";
}

TEST_F(StatusBarOnForm, TheGripperAnswersAsTheBottomRightSizingBorder) {
  CZELStatusBarCtrl* p = Add();
  ASSERT_NE(p, nullptr);
  p->SetResizable(1);
  POINT corner = {298, 20}, inside = {100, 10};
  ::ClientToScreen(p->GetSafeHwnd(), &corner);
  ::ClientToScreen(p->GetSafeHwnd(), &inside);
  EXPECT_EQ(::SendMessageW(p->GetSafeHwnd(), WM_NCHITTEST, 0, MAKELPARAM(corner.x, corner.y)),
            HTBOTTOMRIGHT);
  EXPECT_NE(::SendMessageW(p->GetSafeHwnd(), WM_NCHITTEST, 0, MAKELPARAM(inside.x, inside.y)),
            HTBOTTOMRIGHT);
  p->SetResizable(0);
  EXPECT_NE(::SendMessageW(p->GetSafeHwnd(), WM_NCHITTEST, 0, MAKELPARAM(corner.x, corner.y)),
            HTBOTTOMRIGHT);
}

// --- Percent redraws ---

TEST_F(StatusBarOnForm, PercentRedrawsAtOnceWhenTheValueGivenDiffers) {
  auto* p = Add<CountingStatusBar>();
  ASSERT_NE(p, nullptr);
  p->SetPaneType(L"1", L"PP");
  ::UpdateWindow(p->GetSafeHwnd());
  struct Step {
    long value;
    long stored;
    int paints;
  };
  const Step steps[] = {{150, 100, 1}, {100, 100, 0}, {150, 100, 1},
                        {-5, 0, 1},    {0, 0, 0},     {40, 40, 1}};
  for (const Step& s : steps) {
    p->m_nPaints = 0;
    p->SetPanePercent(L"1", s.value);
    EXPECT_EQ(p->GetPanePercent(L"1"), s.stored) << s.value;
    EXPECT_EQ(p->m_nPaints, s.paints) << s.value;
  }
  p->m_nPaints = 0;
  p->SetPanePercent(L"ALL", 40);
  EXPECT_EQ(p->m_nPaints, 1) << "ALL redraws the control at once";
  p->m_nPaints = 0;
  p->SetPanePercent(L"2", 70);
  EXPECT_EQ(p->m_nPaints, 0);
}

// --- Lock keys ---

TEST_F(StatusBarOnForm, NumLockPanesFollowTheKeyThroughTheHook) {
  CZELStatusBarCtrl* p = Add();
  CZELStatusBarCtrl* other = Add({10, 230, 310, 252});
  ASSERT_NE(p, nullptr);
  ASSERT_NE(other, nullptr);
  EXPECT_NE(CZELStatusBarCtrl::GetKeyboardHook(), nullptr);
  FixedPanes(p, {60, 60});
  SetNumLock(false);
  p->SetPaneType(L"2", (L"NUMLOCK" + FM() + L"Invisible").c_str());
  other->SetPaneType(L"1", (L"num" + FM() + L"Normal").c_str());
  EXPECT_EQ(Take(p->GetPaneType(L"2")), L"NumLock" + FM() + L"Invisible");
  EXPECT_EQ(Take(other->GetPaneType(L"1")), L"NumLock" + FM() + L"Dimmed") << "raised to Dimmed";
  EXPECT_EQ(Take(p->GetPaneEffect(L"2")), L"Invisible");
  p->SetPaneCaption(L"2", L"NUM");
  Draw(p);

  HWND hWnd = p->GetSafeHwnd();
  ::ValidateRect(hWnd, nullptr);
  SetNumLock(true);
  EXPECT_EQ(CZELStatusBarCtrl::KeyboardHookProc(HC_ACTION, VK_NUMLOCK, 0), 0);
  EXPECT_EQ(Take(p->GetPaneEffect(L"2")), L"Normal");
  EXPECT_EQ(Take(other->GetPaneEffect(L"1")), L"Normal") << "every bar of the list";
  RECT rcUpdate = {};
  ASSERT_TRUE(::GetUpdateRect(hWnd, &rcUpdate, FALSE));
  EXPECT_GE(rcUpdate.left, 60) << "only the Num Lock pane's strip";
  // Another key, or no change: nothing is repainted.
  ::ValidateRect(hWnd, nullptr);
  CZELStatusBarCtrl::KeyboardHookProc(HC_ACTION, 'A', 0);
  CZELStatusBarCtrl::KeyboardHookProc(HC_ACTION, VK_NUMLOCK, 0);
  EXPECT_FALSE(::GetUpdateRect(hWnd, &rcUpdate, FALSE));
  // Off: Invisible hides the pane's text.
  SetNumLock(false);
  CZELStatusBarCtrl::KeyboardHookProc(HC_ACTION, VK_NUMLOCK, 0);
  EXPECT_EQ(Take(p->GetPaneEffect(L"2")), L"Invisible");
  const COLORREF text = ::GetSysColor(COLOR_MENUTEXT);
  EXPECT_EQ(Draw(p)->CountColor({62, 0, 122, 22}, text, 40), 0);
  SetNumLock(true);
  p->UpdateAutoPanes();
  EXPECT_GT(Draw(p)->CountColor({62, 0, 122, 22}, text, 40), 0);

  // The last bar's window takes the hook with it.
  p->DestroyWindow();
  EXPECT_NE(CZELStatusBarCtrl::GetKeyboardHook(), nullptr);
  other->DestroyWindow();
  EXPECT_EQ(CZELStatusBarCtrl::GetKeyboardHook(), nullptr);
  EXPECT_EQ(CZELStatusBarCtrl::GetStatusBarCount(), 0);
}

// --- Clicks ---

TEST_F(StatusBarOnForm, ClicksReportThePaneUnderTheMouse) {
  CZELStatusBarCtrl* p = Add();
  ASSERT_NE(p, nullptr);
  FixedPanes(p, {50, 50, 50});
  Draw(p);  // pane strips are placed while drawing
  // Left: press on 2, release on 3 fires nothing; press and release on 2 fires.
  Mouse(p, WM_LBUTTONDOWN, {60, 5}, MK_LBUTTON);
  EXPECT_EQ(::GetCapture(), p->GetSafeHwnd());
  Mouse(p, WM_LBUTTONUP, {110, 5});
  EXPECT_EQ(::GetCapture(), nullptr);
  EXPECT_TRUE(Events(0).empty());
  Mouse(p, WM_LBUTTONDOWN, {60, 5}, MK_LBUTTON);
  Mouse(p, WM_LBUTTONUP, {70, 6}, MK_SHIFT);
  // Right and middle fire on the press; double clicks fire OnDblClick.
  Mouse(p, WM_RBUTTONDOWN, {10, 3}, MK_RBUTTON | MK_CONTROL);
  Mouse(p, WM_MBUTTONDOWN, {120, 3});
  Mouse(p, WM_LBUTTONDBLCLK, {140, 4});
  Mouse(p, WM_RBUTTONDBLCLK, {5, 4});
  Mouse(p, WM_MBUTTONDBLCLK, {55, 4});
  // Outside every pane (the gaps and past the last) nothing fires.
  Mouse(p, WM_RBUTTONDOWN, {51, 3});
  Mouse(p, WM_RBUTTONDOWN, {250, 3});
  Mouse(p, WM_LBUTTONDOWN, {250, 3});
  EXPECT_EQ(::GetCapture(), nullptr);
  Mouse(p, WM_LBUTTONUP, {250, 3});
  EXPECT_EQ(Events(0), (std::vector<std::string>{"2:2:70,6:Left:1:0", "2:1:10,3:Right:0:1",
                                                 "2:3:120,3:Middle:0:0", "3:3:140,4:Left:0:0",
                                                 "3:1:5,4:Right:0:0", "3:2:55,4:Middle:0:0"}));
  // BlockEvents: nothing fires.
  p->SetBlockEvents(1);
  Mouse(p, WM_RBUTTONDOWN, {10, 3});
  EXPECT_EQ(Events(0).size(), 6u);
}

// --- Window life ---

TEST_F(StatusBarOnForm, TheWindowStartsWithTheStoredCountOfZelStatusPanes) {
  auto* p = new CZELStatusBarCtrl;
  zel::testing::RecordingPropertyBag bag;
  bag.m_values[L"VerMajor"] = COleVariant(1L);
  bag.m_values[L"VerMinor"] = COleVariant(2L);
  bag.m_values[L"PaneCount"] = COleVariant(3L);
  IPersistPropertyBag* pPersist = nullptr;
  ASSERT_EQ(
      p->ExternalQueryInterface(&IID_IPersistPropertyBag, reinterpret_cast<void**>(&pPersist)),
      S_OK);
  ASSERT_EQ(pPersist->Load(&bag, nullptr), S_OK);
  pPersist->Release();
  EXPECT_EQ(p->GetPaneCount(), 0) << "no pane before the window";
  ASSERT_EQ(Make(Host({10, 200, 310, 222}), p), p);
  ASSERT_EQ(p->GetPaneCount(), 3);
  for (const wchar_t* i : {L"1", L"2", L"3"}) EXPECT_EQ(Take(p->GetPaneType(i)), L"ZEL Status");
  // The window going takes its panes; a new window makes them again.
  HWND hHost = ::GetParent(p->GetSafeHwnd());
  p->SetPaneCount(5);
  p->DestroyWindow();
  EXPECT_EQ(p->GetPaneCount(), 0);
  ASSERT_TRUE(p->CreateControlWindow(hHost, CRect(0, 0, 300, 22)));
  EXPECT_EQ(p->GetPaneCount(), 3) << "PaneCount leaves the stored count";
}

// --- Tooltips ---

TEST_F(StatusBarOnForm, PanesWithATooltipTextHaveOneToolAtTheirStrip) {
  CZELStatusBarCtrl* p = Add();
  ASSERT_NE(p, nullptr);
  FixedPanes(p, {50, 50});
  CToolTipCtrl& tip = Access::ToolTip(p);
  ASSERT_NE(tip.GetSafeHwnd(), nullptr);
  p->SetPaneToolTip(L"2", L"Second");
  EXPECT_EQ(tip.GetToolCount(), 1);
  Draw(p);
  CToolInfo info;
  ASSERT_TRUE(tip.GetToolInfo(info, p, 2));
  EXPECT_EQ(info.rect.left, 52);
  EXPECT_EQ(info.rect.right, 102);
  p->SetPaneToolTip(L"2", L"Other");
  CString s;
  tip.GetText(s, p, 2);
  EXPECT_EQ(s, L"Other");
  EXPECT_EQ(Take(p->GetPaneToolTip(L"2")), L"Other");
  p->SetPaneToolTip(L"ALL", L"");
  EXPECT_EQ(tip.GetToolCount(), 0);
  p->SetPaneToolTip(L"1", L"First");
  p->SetPaneToolTip(L"2", L"Second");
  EXPECT_EQ(tip.GetToolCount(), 2);
  p->SetPaneCount(1);
  EXPECT_EQ(tip.GetToolCount(), 1) << "a deleted pane takes its tool";
}

// --- Outside input ---

TEST_F(StatusBarOnForm, CopyDataIsReadUpToItsSizeAndFiresItsText) {
  CZELStatusBarCtrl* p = Add();
  ASSERT_NE(p, nullptr);
  HWND hOther = ::CreateWindowExW(0, L"RTI_PrCl", L"Other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                                  100, 100, nullptr, nullptr, nullptr, nullptr);
  ::SetForegroundWindow(hOther);
  const std::wstring abc = L"abc";
  COPYDATASTRUCT cds = {7, 8, const_cast<wchar_t*>(abc.c_str())};
  EXPECT_EQ(::SendMessageW(p->GetSafeHwnd(), WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&cds)), TRUE);
  EXPECT_EQ(::GetForegroundWindow(), m_hForm) << "the form comes to the front";
  ::DestroyWindow(hOther);
  EXPECT_EQ(Events(0), (std::vector<std::string>{"4:abc"}));

  // Mutated blocks against a guard page: the whole characters before the
  // first zero, never a byte past cbData.
  zel::testing::GuardedBuffer buffer;
  const auto* chars = reinterpret_cast<const BYTE*>(L"C:\\Import\\file name.dat");
  zel::testing::Bytes sample(chars, chars + 24 * sizeof(wchar_t));
  zel::testing::FuzzOptions options;
  options.count = 3000;
  zel::testing::FuzzBytes(
      {sample},
      [&](const zel::testing::Bytes& bytes) {
        const BYTE* data = buffer.Place(bytes);
        COPYDATASTRUCT c = {0, static_cast<DWORD>(bytes.size()), const_cast<BYTE*>(data)};
        m_sinks[0]->calls.clear();
        ::SendMessageW(p->GetSafeHwnd(), WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&c));
        std::wstring expected(reinterpret_cast<const wchar_t*>(data), bytes.size() / 2);
        expected.resize(wcsnlen(expected.c_str(), expected.size()));
        if (m_sinks[0]->calls.size() != 1) return std::string("not one event");
        const auto& a = m_sinks[0]->calls[0].args;
        const std::wstring got = a.size() == 1 && a[0].vt() == VT_BSTR && V_BSTR(&a[0].get())
                                     ? V_BSTR(&a[0].get())
                                     : L"";
        if (got != expected) return std::string("another text");
        return std::string();
      },
      zel::testing::FromEnvironment(options));
}

TEST_F(StatusBarOnForm, MutatedPropertyTextsTakeDefaultsAndNeverCrash) {
  CZELStatusBarCtrl* p = Add();
  ASSERT_NE(p, nullptr);
  p->SetPaneCount(3);
  const std::wstring fm = FM(), svm(1, g_chSVM);
  zel::testing::FuzzOptions options;
  options.count = 1500;
  options.grammar.delimiters = fm + svm;
  options.grammar.words = {L"ALL",  L"NUMLOCK", L"PB",    L"PM",  L"XP",       L"ZEL",
                           L"Auto", L"None",    L"Fixed", L"MAX", L"Gradient", L"-1"};
  zel::testing::FuzzText(
      {L"PB" + fm + L"10", L"NUMLOCK" + fm + L"INVISIBLE",
       L"Red" + fm + L"XP" + fm + L"Blue" + fm + L"Vertical(Gradient(White, Black))" + fm + L"1" +
           fm + L"0",
       L"Arial" + svm + L"12" + svm + L"1", L"2", L"ALL"},
      [&](const std::wstring& text) {
        const wchar_t* t = text.c_str();
        p->SetPaneType(t, t);
        p->SetPaneType(L"1", t);
        p->SetPaneColors(L"2", t);
        p->SetPaneFont(L"3", t);
        p->SetPaneBehavior(t, t);
        p->SetPaneBorder(L"ALL", t);
        p->SetPaneEffect(L"1", t);
        p->SetPaneJustification(L"2", t);
        p->SetPaneCaption(t, t);
        p->SetPaneWidth(t, _wtoi(t));
        p->SetPanePercent(L"1", _wtoi(t));
        p->SetPaneScrollIncrement(L"1", _wtoi(t));
        Draw(p);
        Tick(p, 0, kTimerScroll);
        Tick(p, 0, kTimerMarquee);
        if (p->GetPaneCount() != 3) return std::string("the pane count changed");
        const long percent = p->GetPanePercent(L"1");
        if (percent < 0 || percent > 100) return std::string("percent out of range");
        if (p->GetPaneScrollIncrement(L"1") < 0) return std::string("negative increment");
        const std::wstring colours = Take(p->GetPaneColors(L"2"));
        if (std::count(colours.begin(), colours.end(), g_chFM) != 5)
          return std::string("colours without six fields");
        return std::string();
      },
      zel::testing::FromEnvironment(options));
}

}  // namespace
