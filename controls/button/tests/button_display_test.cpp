// The Button's keyboard hook with real keys on a display (a posted key never
// reaches a hook): Escape typed in an edit clicks the form's cancel Button,
// typed in a window that uses Escape itself it is left there; Enter typed
// in an edit clicks the default Button, typed on a native push button it
// is left to that button.
#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

#include "controls/button/ZELButtonCtrl.h"
#include "controls/button/tests/ButtonTesting.h"
#include "platform/openinsight/hostform/HostForm.h"
#include "zel/testing/ControlTesting.h"
#include "zel/testing/KeyInput.h"
#include "zel/testing/MessagePump.h"
#include "zel/testing/RecordingSink.h"
#include "zel/testing/Regsvr32.h"

namespace {

using zel::testing::TypeKey;

LRESULT CALLBACK EscapeUserProc(HWND h, UINT m, WPARAM wp, LPARAM lp) {
  if (m == ZEL_WM_QUERYESCAPE) return 1;
  return ::DefWindowProcW(h, m, wp, lp);
}

class ButtonOnDisplay : public ::testing::Test {
 protected:
  void SetUp() override {
    zel::testing::RegisterClassOnce(L"RTI_PrCl", &::DefWindowProcW);
    zel::testing::RegisterClassOnce(L"RTIOLECONTROL", &::DefWindowProcW);
    zel::testing::RegisterClassOnce(L"ZelEscapeUser", &EscapeUserProc);
    m_hForm = ::CreateWindowExW(0, L"RTI_PrCl", L"Form", WS_POPUP | WS_VISIBLE, 100, 100, 400, 300,
                                nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(m_hForm, nullptr);
    ::SetForegroundWindow(m_hForm);
    ::SetActiveWindow(m_hForm);
    m_hEdit = Child(L"Edit", 0, {10, 100, 110, 120});
    m_hUser = Child(L"ZelEscapeUser", 0, {10, 130, 110, 150});
    m_hNative = Child(L"Button", BS_PUSHBUTTON, {10, 160, 110, 190});
    m_pCancel = Add({10, 10, 110, 40});
    m_pDefault = Add({150, 10, 250, 40});
    ASSERT_NE(m_pDefault, nullptr);
    m_pCancel->SetCancel(1);
    m_pDefault->SetDefault(true);
    zel::testing::PumpFor(100);
  }
  void TearDown() override {
    for (CZELButtonCtrl* p : m_controls) {
      p->DestroyWindow();
      p->ExternalRelease();
    }
    for (auto* s : m_sinks) s->Release();
    ::DestroyWindow(m_hForm);
    // The host form of the test below registers its own form class.
    ::UnregisterClassW(L"RTI_PrCl", ::GetModuleHandleW(nullptr));
  }

  HWND Child(LPCWSTR cls, DWORD style, const RECT& rc) {
    return ::CreateWindowExW(0, cls, L"", WS_CHILD | WS_VISIBLE | style, rc.left, rc.top,
                             rc.right - rc.left, rc.bottom - rc.top, m_hForm, nullptr,
                             ::GetModuleHandleW(nullptr), nullptr);
  }
  CZELButtonCtrl* Add(const RECT& rc) {
    HWND hHost = Child(L"RTIOLECONTROL", 0, rc);
    CZELButtonCtrl* p = zel::testing::MakeButton(hHost, L"Standard");
    if (p == nullptr) return nullptr;
    m_controls.push_back(p);
    m_sinks.push_back(zel::testing::AdviseRecordingSink(p, DIID__DZELButtonEvents));
    return p;
  }
  // Whether the Button at index i fired OnClick within the time.
  bool Clicked(size_t i, unsigned ms) {
    return zel::testing::PumpUntil(
        [&] {
          for (const auto& c : m_sinks[i]->calls)
            if (c.dispid == 3) return true;
          return false;
        },
        ms);
  }
  void Focus(HWND h) {
    ::SetFocus(h);
    ASSERT_EQ(::GetFocus(), h);
    for (auto* s : m_sinks) s->calls.clear();
  }

  HWND m_hForm = nullptr, m_hEdit = nullptr, m_hUser = nullptr, m_hNative = nullptr;
  CZELButtonCtrl* m_pCancel = nullptr;
  CZELButtonCtrl* m_pDefault = nullptr;
  std::vector<CZELButtonCtrl*> m_controls;
  std::vector<zel::testing::RecordingSink*> m_sinks;
};

TEST_F(ButtonOnDisplay, TypedEscapeClicksTheCancelButtonUnlessTheFocusUsesIt) {
  Focus(m_hUser);
  ASSERT_TRUE(TypeKey(VK_ESCAPE));
  EXPECT_FALSE(Clicked(0, 500)) << "Escape was taken from a window that uses it";
  Focus(m_hEdit);
  ASSERT_TRUE(TypeKey(VK_ESCAPE));
  EXPECT_TRUE(Clicked(0, 3000)) << "the typed Escape did not click the cancel Button";
  EXPECT_EQ(::GetFocus(), m_pCancel->GetSafeHwnd());
}

TEST_F(ButtonOnDisplay, TypedEnterClicksTheDefaultButtonButNotOnANativeButton) {
  Focus(m_hNative);
  ASSERT_TRUE(TypeKey(VK_RETURN));
  EXPECT_FALSE(Clicked(1, 500)) << "Enter was taken from a native push button";
  Focus(m_hEdit);
  ASSERT_TRUE(TypeKey(VK_RETURN));
  EXPECT_TRUE(Clicked(1, 3000)) << "the typed Enter did not click the default Button";
}

// The same through the registered library: Buttons made by ProgID on the
// host form, their roles set by name, the library's own hook.
TEST(ButtonHostedOnDisplay, TypedKeysClickTheRolesSetByName) {
  ASSERT_EQ(zel::testing::Regsvr32(L"ZelControls.dll"), 0);
  zel::host::HostForm form;
  ASSERT_TRUE(form.Create(::GetModuleHandleW(nullptr)));
  ::ShowWindow(form.hwnd(), SW_SHOW);
  ::SetForegroundWindow(form.hwnd());
  zel::host::HostedControl* pCancel = form.AddControl(L"ZEL.Button.1", RECT{10, 10, 110, 40});
  zel::host::HostedControl* pDefault = form.AddControl(L"ZEL.Button.1", RECT{150, 10, 250, 40});
  ASSERT_TRUE(pCancel != nullptr && pDefault != nullptr);
  ASSERT_EQ(pCancel->RecordEvents(), S_OK);
  ASSERT_EQ(pDefault->RecordEvents(), S_OK);
  ASSERT_TRUE(pCancel->SetProperty(L"Cancel", 1L).ok());
  ASSERT_TRUE(pDefault->SetProperty(L"Default", 1L).ok());
  HWND hEdit = ::CreateWindowExW(0, L"Edit", L"", WS_CHILD | WS_VISIBLE, 10, 100, 100, 20,
                                 form.hwnd(), nullptr, ::GetModuleHandleW(nullptr), nullptr);
  const auto clicked = [](zel::host::HostedControl* c) {
    return zel::testing::PumpUntil(
        [c] {
          for (const auto& e : c->events())
            if (e.dispid == 3) return true;
          return false;
        },
        3000);
  };
  ::SetFocus(hEdit);
  ASSERT_EQ(::GetFocus(), hEdit);
  ASSERT_TRUE(TypeKey(VK_ESCAPE));
  EXPECT_TRUE(clicked(pCancel)) << "Escape did not click the cancel Button";
  ::SetFocus(hEdit);
  ASSERT_TRUE(TypeKey(VK_RETURN));
  EXPECT_TRUE(clicked(pDefault)) << "Enter did not click the default Button";
}

}  // namespace
