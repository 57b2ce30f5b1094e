// The window print: the client area at its offset inside the frame and the
// scroll bars, and a client paint kept out of both even when it resets
// its clipping.
#include <gtest/gtest.h>
#include <windows.h>

#include "core/graphics/ZELScrollBarPrint.h"
#include "zel/testing/DibTarget.h"

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr wchar_t kClass[] = L"ZelScrollBarPrintTest";

// How the client paint treats the DC's clipping.
bool g_resetClip = false;

// The print request goes to the code under test, and the red client area can only appear if
// WM_PRINTCLIENT then reaches this procedure.
LRESULT CALLBACK Proc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_PRINT:
      ZELPrintWindow(hWnd, reinterpret_cast<HDC>(wParam), lParam);
      return 0;
    case WM_ERASEBKGND:
      // Nonzero reports the background as erased, so the default procedure adds no colour of its
      // own.
      return 1;
    case WM_PRINTCLIENT: {
      const auto hdc = reinterpret_cast<HDC>(wParam);
      // Drops the clip region altogether, so in this mode the frame and bars cannot depend on the
      // region surviving the client's paint.
      if (g_resetClip) ::SelectClipRgn(hdc, nullptr);
      // Reaches far past the 160 by 120 window on all four sides, so a leak in any direction
      // leaves red outside the client area.
      const RECT all = {-500, -500, 1000, 1000};
      HBRUSH brush = ::CreateSolidBrush(kRed);
      ::FillRect(hdc, &all, brush);
      ::DeleteObject(brush);
      return 0;
    }
    default:
      return ::DefWindowProcW(hWnd, msg, wParam, lParam);
  }
}

class WindowPrint : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    WNDCLASSW wc = {};
    wc.lpfnWndProc = Proc;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.lpszClassName = kClass;
    ::RegisterClassW(&wc);
    m_hWnd = ::CreateWindowExW(WS_EX_CLIENTEDGE, kClass, L"", WS_POPUP | WS_VSCROLL | WS_HSCROLL,
                               10, 10, 160, 120, nullptr, nullptr, wc.hInstance, nullptr);
    ASSERT_NE(m_hWnd, nullptr);
    // A page of 20 in a range of 0 to 100 leaves something to scroll, so both bars have a thumb to
    // draw.
    const SCROLLINFO si = {sizeof(si), SIF_RANGE | SIF_PAGE | SIF_POS, 0, 100, 20, 40, 0};
    ::SetScrollInfo(m_hWnd, SB_VERT, &si, FALSE);
    ::SetScrollInfo(m_hWnd, SB_HORZ, &si, FALSE);
  }
  void TearDown() override {
    // The window goes first, since a class cannot be unregistered while a window of it exists.
    if (m_hWnd) ::DestroyWindow(m_hWnd);
    ::UnregisterClassW(kClass, ::GetModuleHandleW(nullptr));
    g_resetClip = false;
  }
  HWND m_hWnd = nullptr;
};

TEST_P(WindowPrint, TheClientPaintStaysInsideTheFrameAndTheBars) {
  g_resetClip = GetParam();
  // Both rectangles end up relative to the window's top left corner, which is the bitmap's origin:
  // client goes to screen coordinates, then loses the window's position.
  RECT window, client;
  ::GetWindowRect(m_hWnd, &window);
  ::GetClientRect(m_hWnd, &client);
  ::MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<POINT*>(&client), 2);
  ::OffsetRect(&client, -window.left, -window.top);
  // With no edge the client area would start at 0, and a missing offset would go unnoticed.
  ASSERT_GT(client.left, 0) << "a client edge";
  zel::testing::DibTarget dib(window.right - window.left, window.bottom - window.top);
  dib.Fill(0xFF00FF00);
  ::SendMessageW(m_hWnd, WM_PRINT, reinterpret_cast<WPARAM>(dib.dc()),
                 PRF_NONCLIENT | PRF_CLIENT | PRF_ERASEBKGND);
  EXPECT_TRUE(dib.IsUniform(client, kRed)) << "the client area at its offset";
  const int area = dib.width() * dib.height();
  const int clientArea = (client.right - client.left) * (client.bottom - client.top);
  // The client area is already known to be fully red, so an equal total means no red pixel lies
  // outside it.
  EXPECT_EQ(dib.CountColor(RECT{0, 0, dib.width(), dib.height()}, kRed), clientArea)
      << "of " << area << " pixels";
  // The scroll bars are drawn, not left to the client's red.
  SCROLLBARINFO sbi = {sizeof(sbi)};
  ASSERT_TRUE(::GetScrollBarInfo(m_hWnd, OBJID_VSCROLL, &sbi));
  RECT bar = sbi.rcScrollBar;
  ::OffsetRect(&bar, -window.left, -window.top);
  EXPECT_EQ(dib.CountColor(bar, kRed), 0);
  // A drawn bar has more than one shade, so it must not match a single pixel taken from near its
  // corner.
  EXPECT_FALSE(dib.IsUniform(bar, dib.Pixel(bar.left + 1, bar.top + 1), 8));
}

INSTANTIATE_TEST_SUITE_P(Clipping, WindowPrint, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? std::string("ResetByThePaint")
                                             : std::string("KeptByThePaint");
                         });

}  // namespace
