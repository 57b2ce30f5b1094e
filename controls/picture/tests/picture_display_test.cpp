// The Picture's Ctrl cursors through the base's hook keys: the control must
// be the one under the mouse, which only real input on a display makes it.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "server/shared/ZELMessages.h"
#include "platform/openinsight/hostform/HostForm.h"
#include "zel/testing/MessagePump.h"
#include "zel/testing/Regsvr32.h"
#include "zel/testing/TempDir.h"

namespace {

TEST(PictureOnDisplay, CtrlSwitchesTheCursorOfTheControlUnderTheMouse) {
  ASSERT_EQ(zel::testing::Regsvr32(L"ZelControls.dll"), 0);
  zel::host::HostForm form;
  ASSERT_TRUE(form.Create(::GetModuleHandleW(nullptr)));
  zel::host::HostedControl* c = form.AddControl(L"ZEL.Picture.1", RECT{10, 10, 210, 110});
  ASSERT_NE(c, nullptr);
  // A 400 x 300 image, white with a black corner pixel, in the pan layout.
  zel::testing::TempDir dir;
  const int w = 400, h = 300, stride = w * 3;
  std::string bmp(54 + stride * h, '\xff');
  const auto put32 = [&](size_t at, unsigned v) {
    for (int i = 0; i < 4; ++i) bmp[at + i] = static_cast<char>(v >> (8 * i));
  };
  bmp[0] = 'B';
  bmp[1] = 'M';
  put32(2, static_cast<unsigned>(bmp.size()));
  put32(6, 0);
  put32(10, 54);
  put32(14, 40);
  put32(18, w);
  put32(22, h);
  put32(26, 1 | (24 << 16));
  for (size_t i = 30; i < 54; ++i) bmp[i] = 0;
  dir.Write(L"large.bmp", bmp);
  ASSERT_TRUE(c->SetProperty(L"Image", dir / L"large.bmp").ok());
  ASSERT_TRUE(c->SetProperty(L"Layout", L"Pan").ok());
  ::ShowWindow(form.hwnd(), SW_SHOW);
  ::SetForegroundWindow(form.hwnd());
  zel::testing::PumpFor(100);

  HMODULE lib = ::GetModuleHandleW(L"ZelControls.dll");
  const HCURSOR zoom = ::LoadCursorW(lib, MAKEINTRESOURCEW(5));
  const HCURSOR open = ::LoadCursorW(lib, MAKEINTRESOURCEW(8));
  auto hookKey = [&](UINT message, UINT key) {
    ::SetCursor(nullptr);
    return ::SendMessageW(c->window(), message, key, 0);
  };
  // Not under the mouse: the keys change nothing.
  POINT outside = {300, 300};
  ::ClientToScreen(form.hwnd(), &outside);
  ::SetCursorPos(outside.x, outside.y);
  zel::testing::PumpFor(100);
  EXPECT_EQ(hookKey(ZEL_WM_HOOKKEYDOWN, VK_CONTROL), 0);
  EXPECT_EQ(::GetCursor(), nullptr);
  // Under the mouse: Ctrl down shows the zoom cursor, up the open hand;
  // neither is reported as handled.
  POINT inside = {50, 50};
  ::ClientToScreen(c->window(), &inside);
  ::SetCursorPos(inside.x, inside.y);
  ASSERT_TRUE(zel::testing::PumpUntil(
      [&] {
        hookKey(ZEL_WM_HOOKKEYDOWN, VK_CONTROL);
        return ::GetCursor() == zoom;
      },
      3000))
      << "the control never became the one under the mouse";
  EXPECT_EQ(hookKey(ZEL_WM_HOOKKEYDOWN, VK_CONTROL), 0);
  EXPECT_EQ(::GetCursor(), zoom);
  EXPECT_EQ(hookKey(ZEL_WM_HOOKKEYUP, VK_CONTROL), 0);
  EXPECT_EQ(::GetCursor(), open);
  // Another key, or another layout, leaves the cursor alone.
  hookKey(ZEL_WM_HOOKKEYDOWN, VK_SHIFT);
  EXPECT_EQ(::GetCursor(), nullptr);
  ASSERT_TRUE(c->SetProperty(L"Layout", L"Clip").ok());
  hookKey(ZEL_WM_HOOKKEYDOWN, VK_CONTROL);
  EXPECT_EQ(::GetCursor(), nullptr);
}

}  // namespace
