// Real clicks through the system's input queue (SendInput needs a display):
// the hook sees them before their target does.
#include <gtest/gtest.h>

#include <map>

#include "xtp/report/XTPReportInplaceList.h"
#include "zel/testing/MessagePump.h"

namespace {

std::map<HWND, int> g_downs;
std::map<HWND, int> g_ups;

LRESULT CALLBACK ProbeProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) {
  if (nMsg == WM_LBUTTONDOWN) ++g_downs[hWnd];
  if (nMsg == WM_LBUTTONUP) ++g_ups[hWnd];
  return DefWindowProcW(hWnd, nMsg, wParam, lParam);
}

void Click(int x, int y) {
  const int cx = GetSystemMetrics(SM_CXSCREEN) - 1;
  const int cy = GetSystemMetrics(SM_CYSCREEN) - 1;
  INPUT in[3] = {};
  for (INPUT& i : in) {
    i.type = INPUT_MOUSE;
    i.mi.dx = x * 65535 / cx;
    i.mi.dy = y * 65535 / cy;
  }
  in[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  in[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_ABSOLUTE;
  in[2].mi.dwFlags = MOUSEEVENTF_LEFTUP | MOUSEEVENTF_ABSOLUTE;
  SendInput(3, in, sizeof(INPUT));
}

}  // namespace

TEST(InplaceListDisplay, AClickOutsideTheOpenListOnlyClosesIt) {
  WNDCLASSW wc = {};
  wc.lpfnWndProc = ProbeProc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  wc.lpszClassName = L"ZelHookProbe";
  ASSERT_NE(0, RegisterClassW(&wc));
  HWND hForm = CreateWindowExW(WS_EX_TOPMOST, L"ZelHookProbe", L"", WS_POPUP | WS_VISIBLE, 100,
                               100, 300, 200, nullptr, nullptr, wc.hInstance, nullptr);
  ASSERT_NE(nullptr, hForm);
  CXTPReportInplaceList list;
  ASSERT_TRUE(list.CreateEx(0, L"ZelHookProbe", L"", WS_CHILD | WS_VISIBLE, 20, 20, 100, 80, hForm,
                            nullptr));
  SetForegroundWindow(hForm);
  zel::testing::PumpFor(200);
  ::SetFocus(list.m_hWnd);
  ASSERT_TRUE(list.HookMouse());

  Click(170, 150);  // inside the list (screen 120..220, 120..200)
  EXPECT_TRUE(zel::testing::PumpUntil([&] { return g_ups[list.m_hWnd] == 1; }, 3000));
  EXPECT_EQ(1, g_downs[list.m_hWnd]);
  EXPECT_EQ(list.m_hWnd, ::GetFocus());

  Click(350, 250);  // on the form, outside the list
  EXPECT_TRUE(zel::testing::PumpUntil([&] { return g_ups[hForm] == 1; }, 3000));
  EXPECT_EQ(0, g_downs[hForm]);  // swallowed
  EXPECT_EQ(hForm, ::GetFocus());

  list.UnhookMouse();
  Click(350, 250);  // without the hook the click arrives
  EXPECT_TRUE(zel::testing::PumpUntil([&] { return g_downs[hForm] == 1; }, 3000));

  list.DestroyWindow();
  DestroyWindow(hForm);
  UnregisterClassW(L"ZelHookProbe", wc.hInstance);
}
