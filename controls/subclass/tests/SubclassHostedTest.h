// The Subclass control hosted by ProgID on the host form beside native
// windows: the fixture the hosted test programs share.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include <commctrl.h>

#include "platform/openinsight/hostform/HostForm.h"
#include "zel/testing/ControlTesting.h"
#include "zel/testing/KeyInput.h"
#include "zel/testing/MessagePump.h"
#include "zel/testing/RegisteredControlTest.h"

namespace zel::subclass_testing {

using zel::host::HostedControl;
using zel::testing::VariantArg;

inline constexpr wchar_t kProgId[] = L"ZEL.Subclass.1";

inline std::wstring WindowText(HWND hWnd) {
  std::wstring text(static_cast<size_t>(::GetWindowTextLengthW(hWnd)) + 1, L'\0');
  text.resize(static_cast<size_t>(::GetWindowTextW(hWnd, text.data(), static_cast<int>(text.size()))));
  return text;
}

inline DWORD CaretOf(HWND hWnd) {
  DWORD s = 0, e = 0;
  ::SendMessageW(hWnd, EM_GETSEL, reinterpret_cast<WPARAM>(&s), reinterpret_cast<LPARAM>(&e));
  return s;
}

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
  // A native window of the host form, as its designer makes one: an edit
  // line scrolls its text. (Wine's edit without ES_AUTOHSCROLL frees its
  // text layout twice when a character is typed into a text wider than the
  // box, and the damaged heap fails the program later, anywhere.)
  HWND Native(LPCWSTR lpszClass, int y, DWORD dwStyle = 0) {
    if (lstrcmpiW(lpszClass, L"Edit") == 0) dwStyle |= ES_AUTOHSCROLL;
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
  long Number(const wchar_t* prop, const wchar_t* id) { return _wtol(GetIndexed(prop, id).c_str()); }
  static int ClientWidth(HWND hWnd) {
    RECT rc{};
    ::GetClientRect(hWnd, &rc);
    return rc.right - rc.left;
  }
  // The screen point of the option button.
  static POINT OptionPoint(HWND hWnd) {
    RECT rc{};
    ::GetWindowRect(hWnd, &rc);
    return POINT{rc.right - 6, (rc.top + rc.bottom) / 2};
  }
  // A press in the non-client area as the system reports it: the move
  // over the button first, then the button going down.
  void Press(HWND hWnd, POINT screen) {
    ::ShowWindow(m_form.hwnd(), SW_SHOW);
    ::SetForegroundWindow(m_form.hwnd());
    ::SetActiveWindow(m_form.hwnd());
    const LPARAM lp = MAKELPARAM(screen.x, screen.y);
    ::SendMessageW(hWnd, WM_NCMOUSEMOVE, HTOBJECT, lp);
    ::SendMessageW(hWnd, WM_NCLBUTTONDOWN, HTOBJECT, lp);
  }
  // The release, after a move to a screen point, in client coordinates
  // (the record holds the capture).
  void Release(HWND hWnd, POINT screen) {
    ::ScreenToClient(hWnd, &screen);
    const LPARAM lp = MAKELPARAM(static_cast<short>(screen.x), static_cast<short>(screen.y));
    ::SendMessageW(hWnd, WM_MOUSEMOVE, 0, lp);
    ::SendMessageW(hWnd, WM_LBUTTONUP, 0, lp);
  }
  size_t CountEvents(DISPID dispid) const {
    size_t n = 0;
    for (const auto& e : m_control->events()) n += e.dispid == dispid;
    return n;
  }
  // Real keys into the focused edit, each pumped through.
  void Keys(HWND hEdit, const std::wstring& keys) {
    ::ShowWindow(m_form.hwnd(), SW_SHOW);
    ::SetForegroundWindow(m_form.hwnd());
    ::SetFocus(hEdit);
    for (wchar_t k : keys) {
      ASSERT_TRUE(zel::testing::TypeKey(static_cast<WORD>(k)));
      zel::testing::PumpFor(10);
    }
    zel::testing::DispatchPending();
  }
  std::wstring m_fm;
};

}  // namespace zel::subclass_testing
