// The Calendar hosted as the host platform hosts it: ZelControls.dll
// registered with regsvr32, the control made by ProgID on a host form and
// driven by name, its events recorded; with the list texts the tests of its
// lists and events build.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "controls/calendar/ZELCalendarIds.h"
#include "platform/openinsight/hostform/HostForm.h"
#include "zel/testing/RegisteredControlTest.h"
#include "zel/testing/SplitText.h"

namespace calendar_testing {

using zel::host::HostedControl;

inline constexpr wchar_t kProgId[] = L"ZEL.Calendar.1";
inline constexpr int kWidth = 780;
inline constexpr int kHeight = 520;

class CalendarHosted : public zel::testing::RegisteredControlTest {
 protected:
  void SetUp() override {
    RegisteredControlTest::SetUp();
    if (HasFatalFailure()) return;
    ::ShowWindow(m_form.hwnd(), SW_SHOWNA);
    m_control = Add(0);
    ASSERT_NE(m_control, nullptr);
    ReadLibraryDelimiters(fm, vm);
  }
  void TearDown() override {
    while (!m_form.controls().empty()) m_form.RemoveControl(m_form.controls().back().get());
  }
  HostedControl* Add(int n) {
    return AddControl(kProgId, {10 + n * 20, 10 + n * 20, 10 + n * 20 + kWidth, 10 + n * 20 + kHeight});
  }

  // Fields joined by @VM, records by @FM.
  std::wstring Record(const std::vector<std::wstring>& fields) const {
    return zel::testing::Join(fields, vm);
  }
  std::wstring List(const std::vector<std::wstring>& records) const {
    return zel::testing::Join(records, fm);
  }
  // A list read back: its records (none for an empty text), each cut into
  // its fields, in sorted order where the control's order is its own.
  std::vector<std::vector<std::wstring>> Records(const std::wstring& text, bool sorted = false) const {
    std::vector<std::vector<std::wstring>> out;
    if (text.empty()) return out;
    for (const std::wstring& r : zel::testing::Split(text, fm)) out.push_back(zel::testing::Split(r, vm));
    if (sorted) std::sort(out.begin(), out.end());
    return out;
  }
  std::wstring Indexed(const wchar_t* name, const wchar_t* id, HostedControl* c = nullptr) {
    return (c ? c : m_control)->GetIndexed(name, id).Text();
  }
  void SetIndexed(const wchar_t* name, const wchar_t* id, const zel::host::VariantArg& v) {
    ASSERT_TRUE(m_control->SetIndexed(name, id, v).ok()) << ::testing::PrintToString(name);
  }
  HWND Child(UINT nId, HostedControl* c = nullptr) const {
    return ::GetDlgItem((c ? c : m_control)->window(), static_cast<int>(nId));
  }

  // Events of the control since RecordEvents, as name and joined arguments.
  std::vector<std::wstring> Events(HostedControl* c = nullptr) const {
    HostedControl* p = c ? c : m_control;
    std::vector<std::wstring> out;
    const DISPID ids[] = {p->EventIdOfName(L"OnApptChange"), p->EventIdOfName(L"OnDateChange"),
                          p->EventIdOfName(L"OnSelChange"), p->EventIdOfName(L"OnViewChange")};
    const wchar_t* names[] = {L"OnApptChange", L"OnDateChange", L"OnSelChange", L"OnViewChange"};
    for (const auto& e : p->events())
      for (int i = 0; i < 4; ++i)
        if (e.dispid == ids[i]) out.push_back(std::wstring(names[i]) + L"(" + zel::testing::JoinedArgs(e) + L")");
    return out;
  }

  wchar_t fm = 0, vm = 0;
};

}  // namespace calendar_testing
