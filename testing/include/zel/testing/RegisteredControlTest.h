// Tests of controls made by ProgID from the registered ZelControls.dll, each
// on a host form of its own: the DLL is registered once per suite, every
// test gets a new form. A test links zelhostform.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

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

  static inline bool s_registered = false;
  zel::host::HostForm m_form;
  // The test's main control, where the fixture makes one.
  zel::host::HostedControl* m_control = nullptr;
};

}  // namespace zel::testing
