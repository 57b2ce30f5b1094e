// COleControl in the system's real container windows: "AtlAxWin" (atl.dll)
// and "AtlAxWin100" (atl100.dll), as hosts that embed ActiveX controls use
// them. The container activates the control in place; its window must be a
// child of the container window of the container's size, paint through
// OnDraw and follow the container's size.
#include <windows.h>

#include <ocidl.h>
#include <olectl.h>

#include <gtest/gtest.h>

#include <string>

#include "TestControlAndSite.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/MessagePump.h"

namespace {

using AtlAxWinInitFn = BOOL(WINAPI*)();
using AtlAxAttachControlFn = HRESULT(WINAPI*)(IUnknown*, HWND, IUnknown**);

struct Host {
  const wchar_t* dll;
  const wchar_t* windowClass;
};

std::string HostName(const ::testing::TestParamInfo<Host>& info) {
  return info.param.dll[3] == '.' ? "atl" : "atl100";
}

template <class F>
F Proc(HMODULE h, const char* name) {
  return reinterpret_cast<F>(reinterpret_cast<void*>(::GetProcAddress(h, name)));
}

class ControlHostTest : public ::testing::TestWithParam<Host> {
 protected:
  void SetUp() override {
    // Loaded and initialised once per process: the container classes stay
    // registered once made.
    m_hAtl = ::GetModuleHandleW(GetParam().dll);
    if (m_hAtl == nullptr) {
      m_hAtl = ::LoadLibraryW(GetParam().dll);
      if (m_hAtl == nullptr) {
        GTEST_SKIP() << "this system has no " << GetParam().dll;
      }
      auto pfnInit = Proc<AtlAxWinInitFn>(m_hAtl, "AtlAxWinInit");
      ASSERT_TRUE(pfnInit);
      ASSERT_TRUE(pfnInit());
    }
    m_pfnAttach = Proc<AtlAxAttachControlFn>(m_hAtl, "AtlAxAttachControl");
    ASSERT_TRUE(m_pfnAttach);
    m_hWndTop = zel::testing::CreateHostWindow();
    m_hWndContainer =
        ::CreateWindowExW(0, GetParam().windowClass, nullptr, WS_CHILD | WS_VISIBLE, 10, 10, 120,
                          60, m_hWndTop, nullptr, ::GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(m_hWndContainer, nullptr) << "no window class " << GetParam().windowClass;
  }

  void TearDown() override {
    if (m_pContainer) m_pContainer->Release();
    if (m_hWndTop) ::DestroyWindow(m_hWndTop);
    zel::testing::PumpFor(10);
    if (m_pUnk) {
      EXPECT_EQ(m_pUnk->Release(), 0u);
    }
    EXPECT_EQ(CTestControl::s_nLive, 0);
  }

  // Attaches a new test control to the container window.
  void Attach() {
    m_pUnk = zel::testing::NewTestControl(&m_pControl);
    ASSERT_EQ(m_pfnAttach(m_pUnk, m_hWndContainer, &m_pContainer), S_OK);
    zel::testing::PumpFor(10);
  }

  HMODULE m_hAtl = nullptr;
  AtlAxAttachControlFn m_pfnAttach = nullptr;
  HWND m_hWndTop = nullptr;
  HWND m_hWndContainer = nullptr;
  CTestControl* m_pControl = nullptr;
  IUnknown* m_pUnk = nullptr;
  IUnknown* m_pContainer = nullptr;
};

TEST_P(ControlHostTest, TheContainerActivatesTheControlInItsWindow) {
  Attach();
  EXPECT_TRUE(m_pControl->IsInPlaceActive());
  EXPECT_NE(m_pControl->GetClientSite(), nullptr);
  HWND hWnd = zel::testing::FindControlWindow(m_hWndContainer);
  ASSERT_NE(hWnd, nullptr);
  EXPECT_EQ(hWnd, m_pControl->m_hWnd);
  EXPECT_TRUE(::IsWindowVisible(hWnd));
  RECT rc;
  ::GetWindowRect(hWnd, &rc);
  ::MapWindowPoints(nullptr, m_hWndContainer, reinterpret_cast<POINT*>(&rc), 2);
  EXPECT_EQ(rc.left, 0);
  EXPECT_EQ(rc.top, 0);
  EXPECT_EQ(rc.right, 120);
  EXPECT_EQ(rc.bottom, 60);
}

TEST_P(ControlHostTest, TheHostedControlPaintsThroughOnDraw) {
  Attach();
  HWND hWnd = m_pControl->m_hWnd;
  ASSERT_NE(hWnd, nullptr);
  m_pControl->SetColor(RGB(20, 160, 90));
  zel::testing::DibTarget dib(120, 60);
  for (UINT message : {static_cast<UINT>(WM_PRINT), static_cast<UINT>(WM_PRINTCLIENT)}) {
    SCOPED_TRACE(message);
    dib.Fill(0xFF000000);
    ::SendMessageW(hWnd, message, reinterpret_cast<WPARAM>(dib.dc()), PRF_CLIENT);
    EXPECT_TRUE(dib.IsUniform(RECT{0, 0, 120, 60}, RGB(20, 160, 90)));
  }
}

TEST_P(ControlHostTest, TheControlFollowsTheContainersSize) {
  Attach();
  HWND hWnd = m_pControl->m_hWnd;
  ASSERT_NE(hWnd, nullptr);
  ::MoveWindow(m_hWndContainer, 10, 10, 200, 90, TRUE);
  zel::testing::PumpFor(10);
  RECT rc;
  ::GetClientRect(hWnd, &rc);
  EXPECT_EQ(rc.right, 200);
  EXPECT_EQ(rc.bottom, 90);
  int cx = 0, cy = 0;
  m_pControl->GetControlSize(&cx, &cy);
  EXPECT_EQ(cx, 200);
  EXPECT_EQ(cy, 90);
}

TEST_P(ControlHostTest, AClickUIActivatesTheControlAndFocusesIt) {
  Attach();
  HWND hWnd = m_pControl->m_hWnd;
  ASSERT_NE(hWnd, nullptr);
  ::SetFocus(m_hWndTop);
  ::SendMessageW(hWnd, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(m_hWndTop),
                 MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN));
  EXPECT_TRUE(m_pControl->IsUIActive());
  EXPECT_EQ(::GetFocus(), hWnd);
}

TEST_P(ControlHostTest, DestroyingTheContainerEndsTheControlWindow) {
  Attach();
  HWND hWnd = m_pControl->m_hWnd;
  ASSERT_NE(hWnd, nullptr);
  ::DestroyWindow(m_hWndContainer);
  zel::testing::PumpFor(10);
  EXPECT_FALSE(::IsWindow(hWnd));
  EXPECT_EQ(m_pControl->m_hWnd, nullptr);
  // The object outlives its window until the last reference goes (TearDown).
  EXPECT_EQ(CTestControl::s_nLive, 1);
}

INSTANTIATE_TEST_SUITE_P(Containers, ControlHostTest,
                         ::testing::Values(Host{L"atl.dll", L"AtlAxWin"},
                                           Host{L"atl100.dll", L"AtlAxWin100"}),
                         HostName);

}  // namespace
