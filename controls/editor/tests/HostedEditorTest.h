// The Editor made by ProgID from the registered library on a shown host form:
// its window at hand for component messages, and the session's delimiters
// read from the options block.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <Scintilla.h>

#include <string>
#include <vector>

#include "zel/testing/RegisteredControlTest.h"
#include "zel/testing/SplitText.h"

namespace editor_test {

inline constexpr wchar_t kProgId[] = L"ZEL.Editor.1";

using zel::testing::Join;
using zel::testing::Split;

class HostedEditorTest : public zel::testing::RegisteredControlTest {
 protected:
  void SetUp() override {
    RegisteredControlTest::SetUp();
    if (HasFatalFailure()) return;
    ::ShowWindow(m_form.hwnd(), SW_SHOW);
    m_control = AddControl(kProgId, RECT{10, 10, 510, 410});
    ASSERT_NE(m_control, nullptr);
    m_hWnd = m_control->window();
    ASSERT_NE(m_hWnd, nullptr);
  }
  void TearDown() override {
    // The options block is the session's: as it was, when a test changed it.
    if (m_control != nullptr && m_bOptionsChanged) Set(L"ZELEditorOptions", m_options);
    RegisteredControlTest::TearDown();
  }
  sptr_t Sci(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
    return ::SendMessageW(m_hWnd, message, wParam, lParam);
  }
  // The options block and its field mark (the character after "Never").
  void ReadOptions() {
    m_options = Text(L"ZELEditorOptions");
    ASSERT_GT(m_options.size(), 5u);
    m_fm = m_options[5];
  }
  // One field (1-based) of the options block; put back after the test.
  void SetOption(int field, const wchar_t* value) {
    std::vector<std::wstring> fields = Split(Text(L"ZELEditorOptions"), m_fm);
    ASSERT_GE(fields.size(), static_cast<size_t>(field));
    fields[static_cast<size_t>(field) - 1] = value;
    m_bOptionsChanged = true;
    Set(L"ZELEditorOptions", Join(fields, m_fm));
  }
  std::wstring Fm() const { return std::wstring(1, m_fm); }
  std::wstring Vm() const { return std::wstring(1, static_cast<wchar_t>(m_fm - 1)); }
  std::wstring Svm() const { return std::wstring(1, static_cast<wchar_t>(m_fm - 2)); }

  HWND m_hWnd = nullptr;
  std::wstring m_options;
  bool m_bOptionsChanged = false;
  wchar_t m_fm = 0;
};

}  // namespace editor_test
