// Functions found by name at run time: the system's own answer for present
// and missing entries, null for a missing module, and the bound pointer
// cleared when a later lookup fails.
#include <gtest/gtest.h>

#include <windows.h>

#include "core/helpers/ZELRuntimeLink.h"

namespace {

using ProcessIdFn = DWORD(WINAPI*)();

TEST(RuntimeLink, FindsWhatTheSystemFinds) {
  struct Case {
    const wchar_t* module;
    const char* name;
    bool found;
  };
  const Case cases[] = {
      {L"kernel32.dll", "GetCurrentProcessId", true},
      {L"user32.dll", "MessageBoxW", true},
      {L"kernel32.dll", "ZelNoSuchEntry", false},
      {L"user32.dll", "messageboxw", false},  // names are case-sensitive
  };
  for (const Case& c : cases) {
    HMODULE hModule = ::GetModuleHandleW(c.module);
    ASSERT_NE(hModule, nullptr) << c.module;
    auto pfn = zel::FindProc<ProcessIdFn>(hModule, c.name);
    const FARPROC pfnSystem = ::GetProcAddress(hModule, c.name);
    EXPECT_EQ(reinterpret_cast<void*>(pfn), reinterpret_cast<void*>(pfnSystem)) << c.name;
    EXPECT_EQ(pfn != nullptr, c.found) << c.name;
  }
}

TEST(RuntimeLink, FoundFunctionIsCallable) {
  auto pfn = zel::FindProc<ProcessIdFn>(::GetModuleHandleW(L"kernel32.dll"), "GetCurrentProcessId");
  ASSERT_NE(pfn, nullptr);
  EXPECT_EQ(pfn(), ::GetCurrentProcessId());
}

TEST(RuntimeLink, MissingModuleGivesNull) {
  // A library that is not there: LoadLibrary's null is looked up safely.
  HMODULE hMissing = ::LoadLibraryW(L"zel_no_such_library.dll");
  ASSERT_EQ(hMissing, nullptr);
  EXPECT_EQ(zel::FindProc<ProcessIdFn>(hMissing, "GetCurrentProcessId"), nullptr);
}

TEST(RuntimeLink, BindClearsPointerWhenMissing) {
  HMODULE hKernel = ::GetModuleHandleW(L"kernel32.dll");
  ProcessIdFn pfn = nullptr;
  EXPECT_TRUE(zel::BindProc(hKernel, pfn, "GetCurrentProcessId"));
  ASSERT_NE(pfn, nullptr);
  EXPECT_FALSE(zel::BindProc(hKernel, pfn, "ZelNoSuchEntry"));
  EXPECT_EQ(pfn, nullptr);
  pfn = &::GetCurrentProcessId;
  EXPECT_FALSE(zel::BindProc(nullptr, pfn, "GetCurrentProcessId"));
  EXPECT_EQ(pfn, nullptr);
}

}  // namespace
