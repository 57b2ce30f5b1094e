// The Ribbon control as the host platform hosts it: ZelControls.dll
// registered with regsvr32, the control made by ProgID on the host form and
// driven by name, its events recorded. RibbonHostedInputTest is the same on
// a form in the foreground, for tests driven by real keys.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "controls/ribbon/tests/RibbonEvents.h"
#include "platform/openinsight/hostform/PropertySet.h"
#include "zel/testing/KeyInput.h"
#include "zel/testing/MessagePump.h"
#include "zel/testing/RegisteredControlTest.h"

namespace zel::ribbontest {

inline constexpr wchar_t kProgId[] = L"ZEL.Ribbon.1";

// The form's visible direct children.
inline std::vector<HWND> VisibleChildren(HWND hForm) {
  std::vector<HWND> out;
  for (HWND h = ::GetWindow(hForm, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT))
    if (::IsWindowVisible(h)) out.push_back(h);
  return out;
}

// The form's visible direct children that are not among those before.
inline std::vector<HWND> AddedChildren(HWND hForm, const std::vector<HWND>& before) {
  std::vector<HWND> out;
  for (HWND h : VisibleChildren(hForm))
    if (std::find(before.begin(), before.end(), h) == before.end()) out.push_back(h);
  return out;
}

// The ribbon bar among the form's descendants, by its window text.
inline BOOL CALLBACK FindBarStep(HWND h, LPARAM l) {
  WCHAR sz[32] = {};
  ::GetWindowTextW(h, sz, 32);
  if (lstrcmpW(sz, L"The Ribbon") != 0) return TRUE;
  *reinterpret_cast<HWND*>(l) = h;
  return FALSE;
}
inline HWND FindBar(HWND hForm) {
  HWND hBar = nullptr;
  ::EnumChildWindows(hForm, &FindBarStep, reinterpret_cast<LPARAM>(&hBar));
  return hBar;
}

// The library's field and value marks, by the rule it applies.
inline wchar_t FieldMark() { return zel::host::UsesHighDelimiters() ? L'\xF0FE' : L'\xFE'; }
inline wchar_t ValueMark() { return zel::host::UsesHighDelimiters() ? L'\xF0FD' : L'\xFD'; }

class RibbonHostedTest : public zel::testing::RegisteredControlTest {
 protected:
  void SetUp() override { Host(SW_SHOWNA); }

  // The form shown with nShow and the control on it at (10, 300), its
  // events recorded.
  void Host(int nShow) {
    RegisteredControlTest::SetUp();
    if (HasFatalFailure()) return;
    ::ShowWindow(m_form.hwnd(), nShow);
    m_control = AddControl(kProgId, RECT{10, 300, 210, 340});
    ASSERT_NE(m_control, nullptr);
    ASSERT_NE(m_control->window(), nullptr);
    ASSERT_EQ(m_control->RecordEvents(), S_OK);
  }

  static std::wstring FM() { return std::wstring(1, FieldMark()); }

  // Methods and indexed properties by name.
  void Init(const std::wstring& xml) { Call(L"Init", xml); }
  void Call(const wchar_t* name, const std::wstring& arg) {
    ASSERT_TRUE(m_control->Call(name, {zel::testing::VariantArg(arg.c_str())}).ok())
        << ::testing::PrintToString(name);
  }
  long Indexed(const wchar_t* name, const wchar_t* key) {
    return m_control->GetIndexed(name, zel::testing::VariantArg(key)).Long();
  }
  std::wstring IndexedText(const wchar_t* name, const wchar_t* key) {
    return m_control->GetIndexed(name, zel::testing::VariantArg(key)).Text();
  }
  void SetIndexed(const wchar_t* name, const wchar_t* key, const zel::testing::VariantArg& value) {
    ASSERT_TRUE(m_control->SetIndexed(name, zel::testing::VariantArg(key), value).ok())
        << ::testing::PrintToString(name);
  }

  // The events since the last call.
  std::vector<Fired> Events() {
    std::vector<Fired> out = FiredOf(m_control->events());
    m_control->ClearEvents();
    return out;
  }

};

class RibbonHostedInputTest : public RibbonHostedTest {
 protected:
  void SetUp() override {
    Host(SW_SHOW);
    if (HasFatalFailure()) return;
    Foreground();
  }

  // The form in the foreground, where the keys go.
  void Foreground() {
    ::SetForegroundWindow(m_form.hwnd());
    zel::testing::PumpFor(100);
    ASSERT_EQ(::GetForegroundWindow(), m_form.hwnd());
  }

  // A visible child of the form that is not among those before, waited
  // for up to three seconds; null when none came.
  HWND WaitForNewChild(const std::vector<HWND>& before) {
    HWND hNew = nullptr;
    zel::testing::PumpUntil(
        [&] {
          const std::vector<HWND> added = AddedChildren(m_form.hwnd(), before);
          if (!added.empty()) hNew = added.back();
          return hNew != nullptr;
        },
        3000);
    return hNew;
  }

  // The modifier held while the key goes down and up.
  static void Chord(WORD modifier, WORD vk) {
    ASSERT_TRUE(zel::testing::SendKeyEdge(modifier, false));
    ASSERT_TRUE(zel::testing::SendKeyEdge(vk, false));
    ASSERT_TRUE(zel::testing::SendKeyEdge(vk, true));
    ASSERT_TRUE(zel::testing::SendKeyEdge(modifier, true));
    zel::testing::PumpFor(150);
  }
};

}  // namespace zel::ribbontest
