// Tests of an automation object made by ProgID from the registered
// ZelControls.dll: the DLL is registered once per suite, every test gets a
// new object, and a fresh folder is the process's current directory while
// the test runs (where the object writes its log files).
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "zel/testing/DispatchDriver.h"
#include "zel/testing/Regsvr32.h"
#include "zel/testing/TempDir.h"

namespace zel::testing {

class RegisteredObjectTest : public ::testing::Test {
 protected:
  explicit RegisteredObjectTest(const wchar_t* progId) : m_progId(progId) {}

  static void SetUpTestSuite() { s_registered = Regsvr32(L"ZelControls.dll") == 0; }
  void SetUp() override {
    ASSERT_TRUE(s_registered) << "regsvr32 of ZelControls.dll failed";
    m_dispatch = CreateByProgId(m_progId.c_str());
    ASSERT_NE(m_dispatch, nullptr);
    wchar_t cwd[MAX_PATH];
    ::GetCurrentDirectoryW(MAX_PATH, cwd);
    m_cwd = cwd;
    ASSERT_TRUE(::SetCurrentDirectoryW(m_dir.Path().c_str()));
  }
  void TearDown() override {
    if (!m_cwd.empty()) ::SetCurrentDirectoryW(m_cwd.c_str());
    if (m_dispatch) m_dispatch->Release();
  }

  IDispatch* m_dispatch = nullptr;
  TempDir m_dir;

 private:
  static inline bool s_registered = false;
  std::wstring m_progId;
  std::wstring m_cwd;
};

}  // namespace zel::testing
