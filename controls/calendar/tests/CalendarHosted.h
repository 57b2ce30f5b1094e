// The Calendar hosted as the host platform hosts it: ZelControls.dll
// registered with regsvr32, the control made by ProgID on a host form and
// driven by name, its events recorded; with the library's delimiters, host
// day numbers and the list texts the tests of its lists and events build.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <stdio.h>

#include <algorithm>
#include <string>
#include <vector>

#include "controls/calendar/ZELCalendarIds.h"
#include "platform/openinsight/hostform/HostForm.h"
#include "platform/openinsight/hostform/PropertySet.h"
#include "zel/testing/RegisteredControlTest.h"
#include "zel/testing/SplitText.h"

namespace calendar_testing {

using zel::host::HostedControl;

inline constexpr wchar_t kProgId[] = L"ZEL.Calendar.1";
inline constexpr int kWidth = 780;
inline constexpr int kHeight = 520;

// The library's @FM and @VM, as it chose them for this process.
inline wchar_t FieldMark() { return zel::host::UsesHighDelimiters() ? L'\xF0FE' : L'\xFE'; }
inline wchar_t ValueMark() { return zel::host::UsesHighDelimiters() ? L'\xF0FD' : L'\xFD'; }

// Today's host day number (days since 31 December 1967).
inline long Today() {
  SYSTEMTIME st;
  ::GetLocalTime(&st);
  st.wHour = st.wMinute = st.wSecond = st.wMilliseconds = 0;
  st.wDayOfWeek = 0;
  SYSTEMTIME day0 = {1967, 12, 0, 31, 0, 0, 0, 0};
  FILETIME a, b;
  ::SystemTimeToFileTime(&st, &a);
  ::SystemTimeToFileTime(&day0, &b);
  const ULONGLONG diff = (ULARGE_INTEGER{{a.dwLowDateTime, a.dwHighDateTime}}.QuadPart -
                          ULARGE_INTEGER{{b.dwLowDateTime, b.dwHighDateTime}}.QuadPart);
  return static_cast<long>(diff / (10000000ull * 86400ull));
}

// The host date-time text of hour:minute on a host day.
inline std::wstring HostTime(long day, int hour, int minute = 0) {
  wchar_t text[32];
  swprintf(text, 32, L"%f", day + (hour * 60 + minute) / 1440.0);
  return text;
}

class CalendarHosted : public zel::testing::RegisteredControlTest {
 protected:
  void SetUp() override {
    RegisteredControlTest::SetUp();
    if (HasFatalFailure()) return;
    ::ShowWindow(m_form.hwnd(), SW_SHOWNA);
    m_control = Add(0);
    ASSERT_NE(m_control, nullptr);
    fm = FieldMark();
    vm = ValueMark();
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
