// Runs with the X11 driver: what a window paints can be read back from the
// screen, which the headless driver cannot do.
#include "zel/testing/MessagePump.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <windowsx.h>

#include <utility>
#include <vector>

#include "zel/testing/InputScript.h"
#include "zel/testing/ScreenRead.h"

// Creates real windows, pumps messages until they have painted or taken input, and checks the
// result against screen pixels or recorded clicks. Each test registers its own window class and
// takes it down again at the end, the windows before their class, because a class cannot be
// unregistered while a window of it exists.
TEST(Display, ScreenShowsWhatAWindowPainted) {
  WNDCLASSW wc = {};
  wc.lpfnWndProc = DefWindowProcW;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.hbrBackground = CreateSolidBrush(RGB(200, 30, 40));
  wc.lpszClassName = L"ZelDisplayProbe";
  ASSERT_NE(RegisterClassW(&wc), 0);
  // Topmost, so that ordinary windows do not hide it. It covers 40 to 159 on both axes, which puts
  // the sampled screen point (100, 100) inside.
  HWND wnd = CreateWindowExW(WS_EX_TOPMOST, L"ZelDisplayProbe", L"", WS_POPUP | WS_VISIBLE, 40, 40,
                             120, 120, nullptr, nullptr, wc.hInstance, nullptr);
  ASSERT_NE(wnd, nullptr);
  UpdateWindow(wnd);

  HDC screen = GetDC(nullptr);
  // What was painted may reach the screen some time after UpdateWindow returns, so the pixel is
  // polled while messages are pumped, for up to 5 seconds.
  const bool shown =
      zel::testing::PumpUntil([&] { return GetPixel(screen, 100, 100) == RGB(200, 30, 40); }, 5000);
  ReleaseDC(nullptr, screen);
  EXPECT_TRUE(shown);

  DestroyWindow(wnd);
  UnregisterClassW(L"ZelDisplayProbe", wc.hInstance);
  DeleteObject(wc.hbrBackground);
}

namespace {

// Global because a plain window procedure has no access to the test's locals; the test clears it
// before it plays any input.
std::vector<std::pair<UINT, POINT>> g_clicks;

// Notes the button messages with their client coordinates, read as signed values, and still passes
// every message on to the default handling.
LRESULT CALLBACK RecordClicks(HWND wnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_LBUTTONDOWN || message == WM_LBUTTONUP)
    g_clicks.push_back({message, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}});
  return DefWindowProcW(wnd, message, wParam, lParam);
}

}  // namespace

TEST(Display, InputScriptPlaysItsStepsInOrder) {
  WNDCLASSW wc = {};
  wc.lpfnWndProc = RecordClicks;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = L"ZelInputScriptProbe";
  ASSERT_NE(RegisterClassW(&wc), 0);
  HWND wnd = CreateWindowExW(WS_EX_TOPMOST, wc.lpszClassName, L"", WS_POPUP | WS_VISIBLE, 100, 100,
                             200, 100, nullptr, nullptr, wc.hInstance, nullptr);
  ASSERT_NE(wnd, nullptr);
  SetForegroundWindow(wnd);
  g_clicks.clear();
  using zel::testing::InputStep;
  // The script's points are screen coordinates. The popup has no border and stands at (100, 100),
  // so the press at (120, 110) arrives as client (20, 10) and the release at (180, 150) as (80,
  // 50).
  std::vector<InputStep> steps = {{InputStep::MoveTo, {120, 110}}, {InputStep::Press, {}}};
  for (const InputStep& step : zel::testing::InputScript::MovesTo({120, 110}, {180, 150}, 3))
    steps.push_back(step);
  steps.push_back({InputStep::Release, {}});
  {
    zel::testing::InputScript script(steps, 20);
    script.Start();
    // Both conditions are needed: the script may have played its last step while the window's
    // button messages still wait to be dispatched.
    EXPECT_TRUE(
        zel::testing::PumpUntil([&] { return script.Finished() && g_clicks.size() >= 2; }, 5000));
  }
  ASSERT_EQ(g_clicks.size(), 2u);
  EXPECT_EQ(g_clicks[0].first, static_cast<UINT>(WM_LBUTTONDOWN));
  EXPECT_EQ(g_clicks[0].second.x, 20);
  EXPECT_EQ(g_clicks[0].second.y, 10);
  EXPECT_EQ(g_clicks[1].first, static_cast<UINT>(WM_LBUTTONUP));
  EXPECT_EQ(g_clicks[1].second.x, 80);
  EXPECT_EQ(g_clicks[1].second.y, 50);
  // The high bit of the answer marks a key that is down, which makes the SHORT negative. Zero or
  // more means the script left the button released.
  EXPECT_GE(GetAsyncKeyState(VK_LBUTTON), 0);
  DestroyWindow(wnd);
  UnregisterClassW(wc.lpszClassName, wc.hInstance);
}

namespace {

// BeginPaint validates the update region; without it the system would keep sending WM_PAINT. The
// brush lives for one paint only.
LRESULT CALLBACK PaintRed(HWND wnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(wnd, &ps);
    RECT rc;
    GetClientRect(wnd, &rc);
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    FillRect(dc, &rc, red);
    DeleteObject(red);
    EndPaint(wnd, &ps);
    return 0;
  }
  return DefWindowProcW(wnd, message, wParam, lParam);
}

}  // namespace

// The window is covered by another one first: the reader brings it up and
// reads what it paints, from the screen.
TEST(Display, ReadScreenReadsTheRedAWindowPaints) {
  // This class has no background brush, so red on the screen can come only from PaintRed's
  // WM_PAINT.
  WNDCLASSW wc = {};
  wc.lpfnWndProc = PaintRed;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = L"ZelRedProbe";
  ASSERT_NE(RegisterClassW(&wc), 0);
  WNDCLASSW cover = {};
  cover.lpfnWndProc = DefWindowProcW;
  cover.hInstance = wc.hInstance;
  cover.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  cover.lpszClassName = L"ZelWhiteCover";
  ASSERT_NE(RegisterClassW(&cover), 0);
  HWND red = CreateWindowExW(0, wc.lpszClassName, L"red", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 60,
                             60, 240, 160, nullptr, nullptr, wc.hInstance, nullptr);
  ASSERT_NE(red, nullptr);
  // The cover spans 40 to 340 by 40 to 260 and the red window 60 to 300 by 60 to 220, so it hides
  // red completely. Being topmost, it also stays above red until the reader raises that window.
  HWND white = CreateWindowExW(WS_EX_TOPMOST, cover.lpszClassName, L"", WS_POPUP | WS_VISIBLE, 40,
                               40, 300, 220, nullptr, nullptr, wc.hInstance, nullptr);
  ASSERT_NE(white, nullptr);
  UpdateWindow(white);
  // Gives the cover time to appear, so that the read starts with the red window really hidden.
  zel::testing::PumpFor(100);

  auto client = zel::testing::ReadScreen(red, red);
  ASSERT_NE(client, nullptr) << "the red window never came into view";
  RECT rc;
  GetClientRect(red, &rc);
  // A client rectangle starts at (0, 0), so its right and bottom are the width and height.
  EXPECT_EQ(client->width(), rc.right);
  EXPECT_EQ(client->height(), rc.bottom);
  EXPECT_TRUE(client->IsUniform(rc, RGB(255, 0, 0)))
      << "red pixels: " << client->CountColor(rc, RGB(255, 0, 0)) << " of "
      << rc.right * rc.bottom;

  // With its frame the picture is larger, its client part still red.
  zel::testing::ScreenReadOptions frame;
  frame.withFrame = true;
  auto whole = zel::testing::ReadScreen(red, red, frame);
  ASSERT_NE(whole, nullptr);
  RECT window;
  GetWindowRect(red, &window);
  EXPECT_EQ(whole->width(), window.right - window.left);
  // Some pixels must differ from the client's red; a picture that was red all over would hold no
  // frame.
  EXPECT_LT(whole->CountColor(RECT{0, 0, whole->width(), whole->height()}, RGB(255, 0, 0)),
            whole->width() * whole->height());

  // Differences count the pixels beyond the tolerance only.
  zel::testing::DibTarget dark(rc.right, rc.bottom);
  // Red 0xF0 is 240 against the window's 255, a difference of 15 on one channel. Tolerance 15
  // therefore counts no pixel and tolerance 14 counts all of them.
  dark.Fill(0xFFF00000);
  EXPECT_EQ(zel::testing::CountDifferences(*client, dark, rc, 15), 0);
  EXPECT_EQ(zel::testing::CountDifferences(*client, dark, rc, 14), rc.right * rc.bottom);

  DestroyWindow(white);
  DestroyWindow(red);
  UnregisterClassW(wc.lpszClassName, wc.hInstance);
  UnregisterClassW(cover.lpszClassName, cover.hInstance);
}
