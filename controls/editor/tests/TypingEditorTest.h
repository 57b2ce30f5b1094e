// The hosted Editor typed into: keys and characters sent to its window with
// the key state set, its state reports let through, its events recorded.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <Scintilla.h>

#include <string>
#include <vector>

#include "zel/testing/MessagePump.h"

#include "HostedEditorTest.h"

namespace editor_test {

// An event argument as text.
inline std::wstring ArgText(const zel::testing::RecordedInvoke& e, size_t i) {
  if (i >= e.args.size()) return L"<none>";
  VARIANT v;
  ::VariantInit(&v);
  if (FAILED(::VariantChangeType(&v, const_cast<VARIANT*>(&e.args[i].get()), 0, VT_BSTR)))
    return L"<bad>";
  std::wstring s = V_BSTR(&v) != nullptr ? V_BSTR(&v) : L"";
  ::VariantClear(&v);
  return s;
}

class TypingEditorTest : public HostedEditorTest {
 protected:
  void SetUp() override {
    HostedEditorTest::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_EQ(m_control->RecordEvents(), S_OK);
    SetKeys(false, false);
  }
  void TearDown() override {
    SetKeys(false, false);
    HostedEditorTest::TearDown();
  }
  static void SetKeys(bool shift, bool ctrl) {
    BYTE keys[256];
    ::GetKeyboardState(keys);
    keys[VK_SHIFT] = keys[VK_LSHIFT] = shift ? 0x80 : 0;
    keys[VK_CONTROL] = keys[VK_LCONTROL] = ctrl ? 0x80 : 0;
    ::SetKeyboardState(keys);
  }
  void Key(WPARAM vk) const { ::SendMessageW(m_hWnd, WM_KEYDOWN, vk, 1); }
  void Char(wchar_t ch) const { ::SendMessageW(m_hWnd, WM_CHAR, ch, 1); }
  // A key as a user types it: down, then its character.
  void Type(const std::wstring& text) const {
    for (wchar_t ch : text) {
      const WPARAM vk = ch == L' ' ? VK_SPACE : ch == L'\t' ? VK_TAB : 0;
      if (vk != 0) Key(vk);
      Char(ch);
    }
  }
  void Enter() const {
    Key(VK_RETURN);
    Char(L'\r');
  }
  // Lets the component report its state (SCN_UPDATEUI comes with painting).
  void Settle() const {
    ::InvalidateRect(m_hWnd, nullptr, FALSE);
    ::UpdateWindow(m_hWnd);
    zel::testing::DispatchPending();
  }
  void SetText(const std::wstring& text) {
    Set(L"Text", text);
    Sci(SCI_COLOURISE, 0, -1);
  }
  std::wstring DocText() { return Text(L"Text"); }
  void Caret(sptr_t pos) const { Sci(SCI_SETSEL, pos, pos); }
  // The events of the given identifiers as "id(args)".
  std::vector<std::wstring> Events(std::vector<DISPID> ids) const {
    std::vector<std::wstring> out;
    for (const auto& e : m_control->events()) {
      bool wanted = false;
      for (DISPID id : ids) wanted = wanted || id == e.dispid;
      if (!wanted) continue;
      std::wstring s = std::to_wstring(e.dispid) + L"(";
      for (size_t i = 0; i < e.args.size(); ++i) s += (i ? L"," : L"") + ArgText(e, i);
      out.push_back(s + L")");
    }
    return out;
  }
};

}  // namespace editor_test
