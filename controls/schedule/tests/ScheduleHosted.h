// The Schedule hosted as the host platform hosts it: ZelControls.dll
// registered with regsvr32, a control made by ProgID on a host form and
// driven by name, the library's profile cleared around each test.
#pragma once

#include <winsock2.h>
// After winsock2.h:
#include <windows.h>

#include <gtest/gtest.h>

#include "controls/schedule/ZELScheduleCtrl.h"
#include "platform/openinsight/hostform/HostForm.h"
#include "zel/testing/RegisteredControlTest.h"

namespace zel::schedule_testing {

using zel::host::HostedControl;

inline constexpr wchar_t kProgId[] = L"ZEL.Schedule.1";
inline constexpr wchar_t kIni[] = L"ZelControls.INI";
inline constexpr int kWidth = 600;
inline constexpr int kHeight = 400;

class ScheduleHosted : public zel::testing::RegisteredControlTest {
 protected:
  void SetUp() override {
    RegisteredControlTest::SetUp();
    if (HasFatalFailure()) return;
    ClearProfile();
    ::ShowWindow(m_form.hwnd(), SW_SHOWNA);
    m_control = Add(0);
    ASSERT_NE(m_control, nullptr);
  }
  void TearDown() override {
    while (!m_form.controls().empty()) m_form.RemoveControl(m_form.controls().back().get());
    ClearProfile();
  }
  static void ClearProfile() {
    ::WritePrivateProfileStringW(L"OLE Schedule", nullptr, nullptr, kIni);
    ::WritePrivateProfileStringW(L"Widths", nullptr, nullptr, kIni);
  }
  HostedControl* Add(int n) {
    return AddControl(kProgId,
                      {10 + n * (kWidth + 10), 10, 10 + n * (kWidth + 10) + kWidth, 10 + kHeight});
  }
  // A pane's rectangle in its control's client coordinates.
  static RECT Pane(HostedControl* c, UINT nId) {
    RECT rc = {};
    HWND h = ::GetDlgItem(c->window(), static_cast<int>(nId));
    if (!h) return rc;
    ::GetWindowRect(h, &rc);
    ::MapWindowPoints(nullptr, c->window(), reinterpret_cast<POINT*>(&rc), 2);
    return rc;
  }
};

}  // namespace zel::schedule_testing
