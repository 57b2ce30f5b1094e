// The Schedule hosted as the host platform hosts it: ZelControls.dll
// registered with regsvr32, a control made by ProgID on a host form and
// driven by name, the library's profile cleared around each test; and what
// the hosted tests read alike (the library's delimiters, host times, where
// an appointment shows, the events fired, pictures).
#pragma once

#include <winsock2.h>
// After winsock2.h:
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/schedule/ZELScheduleCtrl.h"
#include "platform/openinsight/hostform/FormImage.h"
#include "platform/openinsight/hostform/HostForm.h"
#include "zel/testing/RegisteredControlTest.h"
#include "zel/testing/ScreenshotPath.h"
#include "zel/testing/SplitText.h"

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

  // The library's delimiters into fm and vm.
  void ReadDelimiters() { ReadLibraryDelimiters(fm, vm); }
  // The centre of an appointment's ApptRect (screen coordinates) in the
  // window's client coordinates; a failure and {} where it is not shown.
  POINT ApptCentre(LPCWSTR id, HWND hWnd) {
    const std::vector<std::wstring> rect =
        zel::testing::Split(m_control->GetIndexed(L"ApptRect", id).Text(), fm);
    EXPECT_EQ(rect.size(), 4u) << "shown: " << ::testing::PrintToString(std::wstring(id));
    if (rect.size() != 4u) return {};
    POINT pt = {(_wtoi(rect[0].c_str()) + _wtoi(rect[2].c_str())) / 2,
                (_wtoi(rect[1].c_str()) + _wtoi(rect[3].c_str())) / 2};
    ::ScreenToClient(hWnd, &pt);
    return pt;
  }
  // How many times the control fired the event since RecordEvents.
  size_t Count(const wchar_t* event) const {
    const DISPID id = m_control->EventIdOfName(event);
    size_t n = 0;
    for (const auto& e : m_control->events()) n += e.dispid == id ? 1 : 0;
    return n;
  }
  // The control's picture saved under the name among the screenshots.
  void Picture(const wchar_t* name) {
    auto image = m_control->Capture();
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(zel::host::SaveDibPng(image->bitmap(), zel::testing::ScreenshotPath(name).c_str()));
  }

  wchar_t fm = 0, vm = 0;
};

}  // namespace zel::schedule_testing
