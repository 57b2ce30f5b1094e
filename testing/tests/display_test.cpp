// Runs with the X11 driver: what a window paints can be read back from the
// screen, which the headless driver cannot do.
#include "zel/testing/MessagePump.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <windowsx.h>

#include <utility>
#include <vector>

#include "zel/testing/InputScript.h"

TEST(Display, ScreenShowsWhatAWindowPainted) {
  WNDCLASSW wc = {};
  wc.lpfnWndProc = DefWindowProcW;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.hbrBackground = CreateSolidBrush(RGB(200, 30, 40));
  wc.lpszClassName = L"ZelDisplayProbe";
  ASSERT_NE(RegisterClassW(&wc), 0);
  HWND wnd = CreateWindowExW(WS_EX_TOPMOST, L"ZelDisplayProbe", L"", WS_POPUP | WS_VISIBLE, 40, 40,
                             120, 120, nullptr, nullptr, wc.hInstance, nullptr);
  ASSERT_NE(wnd, nullptr);
  UpdateWindow(wnd);

  HDC screen = GetDC(nullptr);
  const bool shown =
      zel::testing::PumpUntil([&] { return GetPixel(screen, 100, 100) == RGB(200, 30, 40); }, 5000);
  ReleaseDC(nullptr, screen);
  EXPECT_TRUE(shown);

  DestroyWindow(wnd);
  UnregisterClassW(L"ZelDisplayProbe", wc.hInstance);
  DeleteObject(wc.hbrBackground);
}

namespace {

std::vector<std::pair<UINT, POINT>> g_clicks;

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
  std::vector<InputStep> steps = {{InputStep::MoveTo, {120, 110}}, {InputStep::Press, {}}};
  for (const InputStep& step : zel::testing::InputScript::MovesTo({120, 110}, {180, 150}, 3))
    steps.push_back(step);
  steps.push_back({InputStep::Release, {}});
  {
    zel::testing::InputScript script(steps, 20);
    script.Start();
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
  EXPECT_GE(GetAsyncKeyState(VK_LBUTTON), 0);
  DestroyWindow(wnd);
  UnregisterClassW(wc.lpszClassName, wc.hInstance);
}
