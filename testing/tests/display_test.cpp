// Runs with the X11 driver: what a window paints can be read back from the
// screen, which the headless driver cannot do.
#include "zel/testing/MessagePump.h"

#include <gtest/gtest.h>

#include <windows.h>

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
