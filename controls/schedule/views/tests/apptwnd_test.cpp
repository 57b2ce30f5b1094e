// The appointment drag window: a layered tool window at alpha 127 that is
// never activated, shaped by the region it takes over; a region of the same
// box only replaces the shape, another box moves the window and repaints it
// at once; WM_PRINTCLIENT paints through the same drawing, a push-button
// face without a draw procedure.
#include <gtest/gtest.h>

#include "controls/schedule/views/ZELScheduleApptWnd.h"
#include "core/graphics/ZELDraw.h"
#include "zel/testing/DibDC.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/MessagePump.h"

namespace {

int g_draws = 0;
HDC g_lastDC = nullptr;

void CountingDraw(CDC* pDC, CRect rect) {
  ++g_draws;
  g_lastDC = pDC->GetSafeHdc();
  pDC->FillSolidRect(&rect, RGB(10, 200, 30));
}

CRgn* Box(CRgn& rgn, int l, int t, int r, int b) {
  rgn.CreateRectRgn(l, t, r, b);
  return &rgn;
}

}  // namespace

TEST(ScheduleApptWnd, ALayeredToolWindowNeverActive) {
  CZELDraw::Initialize();
  ASSERT_TRUE(CZELDraw::m_pfnSetLayeredWindowAttributes);
  CWnd owner;
  ASSERT_TRUE(owner.CreateEx(0, AfxRegisterWndClass(0), L"owner", WS_POPUP | WS_VISIBLE,
                             CRect(0, 0, 50, 50), nullptr, 0));
  owner.SetForegroundWindow();
  owner.SetActiveWindow();
  CRgn rgn;
  CZELScheduleApptWnd wnd(Box(rgn, 100, 120, 220, 180), &CountingDraw, &owner);
  ASSERT_TRUE(wnd.GetSafeHwnd());
  EXPECT_EQ(rgn.m_hObject, nullptr);  // taken over
  EXPECT_EQ(wnd.m_pfnDraw, &CountingDraw);
  const DWORD exStyle = wnd.GetExStyle();
  EXPECT_TRUE(exStyle & WS_EX_TOOLWINDOW);
  EXPECT_TRUE(exStyle & WS_EX_LAYERED);
  EXPECT_EQ(wnd.GetStyle() & (WS_POPUP | WS_CAPTION | WS_BORDER | WS_CHILD),
            static_cast<DWORD>(WS_POPUP));
  EXPECT_TRUE(wnd.IsWindowVisible());
  BYTE alpha = 0;
  DWORD flags = 0;
  ASSERT_TRUE(::GetLayeredWindowAttributes(wnd.GetSafeHwnd(), nullptr, &alpha, &flags));
  EXPECT_EQ(alpha, 127);
  EXPECT_TRUE(flags & LWA_ALPHA);
  EXPECT_TRUE(::GetClassLongW(wnd.GetSafeHwnd(), GCL_STYLE) & CS_DROPSHADOW);
  EXPECT_EQ(::GetParent(wnd.GetSafeHwnd()), nullptr);
  EXPECT_EQ(::GetWindow(wnd.GetSafeHwnd(), GW_OWNER), nullptr);
  EXPECT_EQ(wnd.GetOwner(), &owner);  // the framework's owner only
  CString title;
  wnd.GetWindowText(title);
  EXPECT_EQ(title, L"Appointment Window");
  CRect rc;
  wnd.GetWindowRect(&rc);
  EXPECT_EQ(rc, CRect(100, 120, 220, 180));
  CRect client;
  wnd.GetClientRect(&client);
  EXPECT_EQ(client, CRect(0, 0, 120, 60));  // no non-client area
  zel::testing::DispatchPending();
  EXPECT_NE(::GetActiveWindow(), wnd.GetSafeHwnd());
  EXPECT_NE(::GetForegroundWindow(), wnd.GetSafeHwnd());
  owner.DestroyWindow();
}

TEST(ScheduleApptWnd, MoveToRegion) {
  CZELDraw::Initialize();
  CRgn rgn;
  CZELScheduleApptWnd wnd(Box(rgn, 100, 100, 200, 150), &CountingDraw, nullptr);
  ASSERT_TRUE(wnd.GetSafeHwnd());
  zel::testing::DispatchPending();

  // The same box: only the shape changes, the window stays.
  CRgn notched, corner;
  notched.CreateRectRgn(100, 100, 200, 150);
  corner.CreateRectRgn(100, 100, 105, 105);
  notched.CombineRgn(&notched, &corner, RGN_DIFF);
  g_draws = 0;
  wnd.MoveToRegion(&notched);
  EXPECT_EQ(notched.m_hObject, nullptr);
  CRect rc;
  wnd.GetWindowRect(&rc);
  EXPECT_EQ(rc, CRect(100, 100, 200, 150));
  EXPECT_EQ(g_draws, 0);  // not painted at once
  CRgn shape;
  shape.CreateRectRgn(0, 0, 0, 0);
  ASSERT_NE(::GetWindowRgn(wnd.GetSafeHwnd(), static_cast<HRGN>(shape.m_hObject)), ERROR);
  EXPECT_FALSE(shape.PtInRegion(1, 1));  // the notch
  EXPECT_TRUE(shape.PtInRegion(50, 25));

  // Another box: moved, sized and painted before the call returns.
  CRgn other;
  wnd.MoveToRegion(Box(other, 300, 200, 380, 260));
  wnd.GetWindowRect(&rc);
  EXPECT_EQ(rc, CRect(300, 200, 380, 260));
  EXPECT_GE(g_draws, 1);
  ::GetWindowRgn(wnd.GetSafeHwnd(), static_cast<HRGN>(shape.m_hObject));
  CRect box;
  shape.GetRgnBox(&box);
  EXPECT_EQ(box, CRect(0, 0, 80, 60));  // relative to the window

  // Nothing happens to a null region or an object without a window.
  wnd.MoveToRegion(nullptr);
  CZELScheduleApptWnd none(nullptr, &CountingDraw, nullptr);
  EXPECT_EQ(none.GetSafeHwnd(), nullptr);
  EXPECT_EQ(none.m_pfnDraw, nullptr);
  CRgn unused;
  none.MoveToRegion(Box(unused, 0, 0, 10, 10));
  EXPECT_NE(unused.m_hObject, nullptr);
}

TEST(ScheduleApptWnd, PrintClientPaintsThroughTheSameDraw) {
  CZELDraw::Initialize();
  CRgn rgn;
  CZELScheduleApptWnd wnd(Box(rgn, 100, 100, 160, 140), &CountingDraw, nullptr);
  zel::testing::DispatchPending();
  zel::testing::DibTarget target(60, 40);
  target.Fill(0xFFFFFFFF);
  g_draws = 0;
  EXPECT_EQ(wnd.SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(target.dc()), PRF_CLIENT), 0);
  EXPECT_EQ(g_draws, 1);
  EXPECT_EQ(g_lastDC, target.dc());  // straight into the DC given
  EXPECT_TRUE(target.IsUniform(CRect(0, 0, 60, 40), RGB(10, 200, 30)));

  // Without a draw procedure: a raised push-button face.
  wnd.m_pfnDraw = nullptr;
  target.Fill(0xFFFFFFFF);
  wnd.SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(target.dc()), PRF_CLIENT);
  EXPECT_EQ(target.Pixel(30, 20), ::GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(target.Pixel(0, 0), ::GetSysColor(COLOR_BTNHIGHLIGHT));
  EXPECT_EQ(target.Pixel(59, 39), ::GetSysColor(COLOR_3DDKSHADOW));
}
