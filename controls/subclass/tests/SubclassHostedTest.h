// The Subclass control hosted by ProgID on the host form beside native
// windows: the fixture the hosted test programs share.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include <commctrl.h>

#include "platform/openinsight/hostform/HostForm.h"
#include "zel/testing/ControlTesting.h"
#include "zel/testing/MessagePump.h"
#include "zel/testing/RegisteredControlTest.h"

namespace zel::subclass_testing {

using zel::host::HostedControl;
using zel::testing::VariantArg;

inline constexpr wchar_t kProgId[] = L"ZEL.Subclass.1";

inline BOOL CALLBACK FindBalloon(HWND hWnd, LPARAM p) {
  WCHAR sz[64] = {};
  ::GetClassNameW(hWnd, sz, 64);
  if (lstrcmpiW(sz, TOOLTIPS_CLASSW) == 0 && ::IsWindowVisible(hWnd)) {
    *reinterpret_cast<HWND*>(p) = hWnd;
    return FALSE;
  }
  return TRUE;
}

class SubclassHosted : public zel::testing::RegisteredControlTest {
 protected:
  void SetUp() override {
    RegisteredControlTest::SetUp();
    if (HasFatalFailure()) return;
    m_control = AddControl(kProgId, RECT{300, 10, 400, 40});
    ASSERT_NE(m_control, nullptr);
    ASSERT_EQ(m_control->RecordEvents(), S_OK);
    m_fm = FieldMark();
  }
  // A native window of the host form, as its designer makes one.
  HWND Native(LPCWSTR lpszClass, int y, DWORD dwStyle = 0) {
    HWND hWnd = m_form.AddNativeControl(lpszClass, L"", WS_BORDER | WS_TABSTOP | dwStyle, 0,
                                        RECT{10, y, 160, y + 24});
    EXPECT_NE(hWnd, nullptr) << ::testing::PrintToString(std::wstring(lpszClass));
    return hWnd;
  }
  static long Handle(HWND hWnd) { return static_cast<long>(reinterpret_cast<INT_PTR>(hWnd)); }
  static bool HasRecord(HWND hWnd) { return ::SendMessageW(hWnd, 0x929, 0, 0) == 1; }
  void Call(HostedControl* c, const wchar_t* name, std::initializer_list<VariantArg> args) {
    ASSERT_TRUE(c->Call(name, args).ok()) << ::testing::PrintToString(name);
  }
  void Subclass(HWND hWnd, const wchar_t* name, HostedControl* c = nullptr) {
    Call(c ? c : m_control, L"Subclass", {VariantArg(Handle(hWnd)), VariantArg(name)});
  }
  std::wstring GetIndexed(const wchar_t* prop, const std::wstring& id, HostedControl* c = nullptr) {
    DISPID dispid = 0;
    EXPECT_EQ((c ? c : m_control)->IdOfName(prop, &dispid), S_OK);
    return (c ? c : m_control)->GetIndexed(prop, VariantArg(id)).Text();
  }
  void SetIndexed(const wchar_t* prop, const std::wstring& id, const VariantArg& value,
                  HostedControl* c = nullptr) {
    DISPID dispid = 0;
    ASSERT_EQ((c ? c : m_control)->IdOfName(prop, &dispid), S_OK);
    ASSERT_TRUE((c ? c : m_control)->SetIndexed(prop, VariantArg(id), value).ok());
  }
  // The library's field mark: the Prompt of a record reads back with it.
  std::wstring FieldMark() {
    HWND hEdit = Native(L"Edit", 200);
    Subclass(hEdit, L"probe");
    const std::wstring prompt = GetIndexed(L"Prompt", L"probe");
    Call(m_control, L"Unsubclass", {VariantArg(L"probe")});
    ::DestroyWindow(hEdit);
    return prompt.substr(0, 1);
  }
  // The visible balloon tooltip of this thread, or null.
  static HWND VisibleBalloon() {
    HWND found = nullptr;
    ::EnumThreadWindows(::GetCurrentThreadId(), &FindBalloon, reinterpret_cast<LPARAM>(&found));
    return found;
  }
  std::wstring m_fm;
};

}  // namespace zel::subclass_testing
