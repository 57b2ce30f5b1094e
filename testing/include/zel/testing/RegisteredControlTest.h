// Tests of controls made by ProgID from the registered ZelControls.dll, each
// on a host form of its own: the DLL is registered once per suite, every
// test gets a new form. A test links zelhostform. Also what such tests write
// and read alike: the library's delimiters, host day numbers and times.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <stdio.h>

#include <algorithm>
#include <ios>
#include <string>

#include "platform/openinsight/hostform/HostForm.h"
#include "zel/testing/Regsvr32.h"

namespace zel::testing {

class RegisteredControlTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { s_registered = Regsvr32(L"ZelControls.dll") == 0; }
  void SetUp() override {
    ASSERT_TRUE(s_registered) << "regsvr32 of ZelControls.dll failed";
    ASSERT_TRUE(m_form.Create(::GetModuleHandleW(nullptr)));
  }

  // A control of progId at rc in an "AtlAxWin" container; null, and the
  // test failed, when it cannot be made.
  zel::host::HostedControl* AddControl(const wchar_t* progId, const RECT& rc) {
    HRESULT hr = E_FAIL;
    zel::host::HostedControl* c =
        m_form.AddControl(progId, rc, zel::host::Container::AtlAxWin, &hr);
    EXPECT_NE(c, nullptr) << std::hex << hr;
    return c;
  }

  // Interface iid of c (the test failed when it answers none).
  template <class I>
  static I* Query(zel::host::HostedControl* c, REFIID iid) {
    I* p = nullptr;
    EXPECT_EQ(c->unknown()->QueryInterface(iid, reinterpret_cast<void**>(&p)), S_OK);
    return p;
  }

  // Properties of c, by default of m_control.
  void Set(const wchar_t* name, const zel::host::VariantArg& v,
           zel::host::HostedControl* c = nullptr) {
    ASSERT_TRUE((c ? c : m_control)->SetProperty(name, v).ok()) << ::testing::PrintToString(name);
  }
  std::wstring Text(const wchar_t* name, zel::host::HostedControl* c = nullptr) {
    return (c ? c : m_control)->GetProperty(name).Text();
  }
  long Long(const wchar_t* name, zel::host::HostedControl* c = nullptr) {
    return (c ? c : m_control)->GetProperty(name).Long();
  }

  // The library's @FM and @VM into fm and vm, as c (by default m_control)
  // writes them. The host program chooses the set when the library starts,
  // so a test reads it from the library, not from its own copy: from
  // BorderColors, which every control answers as four sets of two colours,
  // each colour ended by @VM, the sets joined by @FM (@VM is @FM - 1). A
  // fatal failure for any other text.
  void ReadLibraryDelimiters(wchar_t& fm, wchar_t& vm, zel::host::HostedControl* c = nullptr) {
    const std::wstring colors = Text(L"BorderColors", c);
    ASSERT_FALSE(colors.empty());
    vm = colors.back();
    fm = static_cast<wchar_t>(vm + 1);
    ASSERT_EQ(std::count(colors.begin(), colors.end(), fm), 3) << "BorderColors: four sets";
    ASSERT_EQ(std::count(colors.begin(), colors.end(), vm), 8) << "BorderColors: eight colours";
  }

  // Today's host day number (days since 31 December 1967).
  static long Today() {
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
  // The host date-time text of hour:minute on a host day number.
  static std::wstring HostTime(long day, int hour, int minute = 0) {
    wchar_t text[32];
    swprintf(text, 32, L"%f", day + (hour * 60 + minute) / 1440.0);
    return text;
  }

  static inline bool s_registered = false;
  zel::host::HostForm m_form;
  // The test's main control, where the fixture makes one.
  zel::host::HostedControl* m_control = nullptr;
};

}  // namespace zel::testing
