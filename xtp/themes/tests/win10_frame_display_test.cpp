// The Windows 10 frame on a shown window, read back from the screen: the
// caption buttons idle, hot under the real pointer and pressed, on the
// active window and on an inactive one.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsFrameHook.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/themes/ZELCommandBarsWin10Theme.h"
#include "xtp/themes/ZELFrameThemeWin10.h"
#include "xtp/themes/tests/ThemesTesting.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/InputScript.h"
#include "zel/testing/ScreenRead.h"

namespace {

using zel::testing::DibTarget;
using zel::testing::InputScript;
using zel::testing::InputStep;

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kInactiveGlyph = RGB(170, 170, 170);

// Run by a thread timer, so also inside a button's press loop.
std::function<void()> g_probe;
void CALLBACK ProbeTick(HWND, UINT, UINT_PTR, DWORD) {
  if (g_probe) g_probe();
}

BOOL NoHighContrast() { return FALSE; }
BOOL NoGlyphFont() { return FALSE; }

class CWin10Site : public CWnd {
 public:
  BOOL Create(int x, int y, LPCWSTR lpszTitle) {
    LPCTSTR lpszClass = AfxRegisterWndClass(0, ::LoadCursorW(nullptr, IDC_ARROW),
                                            static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    return CreateEx(0, lpszClass, lpszTitle, WS_OVERLAPPEDWINDOW, CRect(x, y, x + 360, y + 220),
                    nullptr, 0);
  }
};

void Pump(int nRounds) {
  MSG msg;
  for (int i = 0; i < nRounds; ++i) {
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      ::TranslateMessage(&msg);
      ::DispatchMessageW(&msg);
    }
    ::Sleep(10);
  }
}

// What the screen shows of a caption button: its fill near the top-left
// corner and the number of its pixels in a glyph colour.
struct ButtonPixels {
  COLORREF clrFill = CLR_NONE;
  int nGlyph = -1;
};

class Win10FrameOnScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    CZELFrameThemeWin10::SetHighContrastSource(NoHighContrast);
    CZELFrameThemeWin10::SetGlyphFontSource(NoGlyphFont);
    ASSERT_TRUE(site.Create(140, 120, L"Windows 10 frame"));
    ::ShowWindow(site.GetSafeHwnd(), SW_SHOW);
    ::SetForegroundWindow(site.GetSafeHwnd());
    commandBars = new CXTPCommandBars;
    commandBars->SetSite(&site);
    theme = new CZELCommandBarsWin10Theme;
    commandBars->m_pPaintManager = theme;
    theme->RefreshMetrics();
    commandBars->EnableFrameTheme(TRUE);
    hook = commandBars->GetFrameHook();
    ASSERT_NE(hook, nullptr);
    ::SetWindowPos(site.GetSafeHwnd(), nullptr, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    Pump(5);
  }
  void TearDown() override {
    if (other.GetSafeHwnd()) other.DestroyWindow();
    if (commandBars) commandBars->InternalRelease();
    if (site.GetSafeHwnd()) site.DestroyWindow();
    CZELFrameThemeWin10::SetHighContrastSource(nullptr);
    CZELFrameThemeWin10::SetGlyphFontSource(nullptr);
  }

  // The caption button's rectangle on the screen, empty when there is none.
  CRect ButtonOnScreen(int nId) const {
    CXTPControls* pButtons = hook->GetCaptionButtons();
    CRect rcWindow;
    ::GetWindowRect(site.GetSafeHwnd(), &rcWindow);
    for (int i = 0; pButtons && i < pButtons->GetCount(); ++i) {
      CXTPControl* pButton = pButtons->GetAt(i);
      if (pButton->GetID() != nId || !pButton->IsVisible()) continue;
      CRect rc = pButton->GetRect();
      rc.OffsetRect(rcWindow.left, rcWindow.top);
      return rc;
    }
    return CRect(0, 0, 0, 0);
  }
  static ButtonPixels Read(const CRect& rc, COLORREF clrGlyph) {
    DibTarget dib(rc.Width(), rc.Height());
    HDC hScreen = ::GetDC(nullptr);
    ::BitBlt(dib.dc(), 0, 0, rc.Width(), rc.Height(), hScreen, rc.left, rc.top, SRCCOPY);
    ::ReleaseDC(nullptr, hScreen);
    return {dib.Pixel(2, 2), dib.CountColor(CRect(0, 0, rc.Width(), rc.Height()), clrGlyph)};
  }
  // Plays the steps, pumping (and so running any loop they start) until
  // they are done and `until` holds, or a second passed.
  static void Play(std::vector<InputStep> steps, const std::function<bool()>& until) {
    InputScript script(std::move(steps), 30);
    script.Start();
    for (int i = 0; i < 100 && !(script.Finished() && until()); ++i) Pump(1);
    Pump(3);
  }
  static POINT Centre(const CRect& rc) { return {rc.CenterPoint().x, rc.CenterPoint().y}; }

  CWin10Site site;
  CWin10Site other;
  CXTPCommandBars* commandBars = nullptr;  // one reference
  CZELCommandBarsWin10Theme* theme = nullptr;  // held by the command bars
  CXTPCommandBarsFrameHook* hook = nullptr;
};

TEST_F(Win10FrameOnScreen, CaptionButtonsByStateOnARealWindow) {
  const zel::testing::ScreenRead screen(site.GetSafeHwnd(), site.GetSafeHwnd());
  ASSERT_TRUE(screen.visible()) << "another window stays over the test window";
  const CRect rcClose = ButtonOnScreen(SC_CLOSE);
  const CRect rcMinimize = ButtonOnScreen(SC_MINIMIZE);
  ASSERT_EQ(rcClose.Size(), CSize(46, 28));
  ASSERT_EQ(rcMinimize.Size(), CSize(46, 28));
  // Somewhere on the caption away from the buttons.
  const POINT ptCaption = {rcMinimize.left - 60, rcMinimize.CenterPoint().y};

  // Idle on the active window: white, black line glyph.
  Play({{InputStep::MoveTo, ptCaption}}, [&] { return hook->GetHotButton() == nullptr; });
  ButtonPixels idle = Read(rcClose, kBlack);
  EXPECT_EQ(idle.clrFill, kWhite);
  EXPECT_GT(idle.nGlyph, 8);

  // The pointer over the close button: red with a white glyph.
  Play({{InputStep::MoveTo, Centre(rcClose)}}, [&] { return hook->GetHotButton() != nullptr; });
  ButtonPixels hot = Read(rcClose, kWhite);
  EXPECT_EQ(hot.clrFill, RGB(232, 17, 35));
  EXPECT_GT(hot.nGlyph, 8);

  // Pressed: read while the button's own loop runs; released off the
  // button, nothing closes.
  ButtonPixels pressed;
  std::vector<InputStep> press = {{InputStep::MoveTo, Centre(rcClose)},
                                  {InputStep::Press, Centre(rcClose)}};
  for (int i = 0; i < 6; ++i) press.push_back({InputStep::MoveTo, Centre(rcClose)});
  press.push_back({InputStep::MoveTo, ptCaption});
  press.push_back({InputStep::Release, ptCaption});
  g_probe = [&] {
    if (pressed.nGlyph < 0 && hook->IsPressed() && hook->GetHotButton())
      pressed = Read(rcClose, kWhite);
  };
  const UINT_PTR nTimer = ::SetTimer(nullptr, 0, 60, ProbeTick);
  Play(press, [] { return ::GetCapture() == nullptr; });
  ::KillTimer(nullptr, nTimer);
  g_probe = nullptr;
  EXPECT_EQ(pressed.clrFill, RGB(241, 112, 142)) << "read while pressed";
  EXPECT_GT(pressed.nGlyph, 8);
  EXPECT_TRUE(::IsWindow(site.GetSafeHwnd())) << "released off the button";

  // Another window takes the activation: grey glyphs; the hot minimise
  // button of the inactive window has a black glyph on light grey.
  ASSERT_TRUE(other.Create(40, 500, L"Other"));
  ::ShowWindow(other.GetSafeHwnd(), SW_SHOW);
  ::SetForegroundWindow(other.GetSafeHwnd());
  Play({{InputStep::MoveTo, ptCaption}},
       [&] { return ::GetActiveWindow() == other.GetSafeHwnd() && !hook->GetHotButton(); });
  ASSERT_NE(::GetActiveWindow(), site.GetSafeHwnd());
  ButtonPixels inactive = Read(rcClose, kInactiveGlyph);
  EXPECT_EQ(inactive.clrFill, kWhite);
  EXPECT_GT(inactive.nGlyph, 8);
  Play({{InputStep::MoveTo, Centre(rcMinimize)}},
       [&] { return hook->GetHotButton() != nullptr; });
  ButtonPixels hotInactive = Read(rcMinimize, kBlack);
  EXPECT_EQ(hotInactive.clrFill, RGB(229, 229, 229));
  EXPECT_GT(hotInactive.nGlyph, 5);
  EXPECT_EQ(Read(rcMinimize, kInactiveGlyph).nGlyph, 0) << "not the inactive grey";
}

}  // namespace
