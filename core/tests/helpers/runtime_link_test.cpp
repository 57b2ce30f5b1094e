// Functions found by name at run time: the system's own answer for present
// and missing entries, null for a missing module, and the bound pointer
// cleared when a later lookup fails; a shared module loaded by its first user
// and freed by its last.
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

TEST(RuntimeModule, LoadedByTheFirstUseAndFreedByTheLast) {
  // A DLL of the tests' own that nothing else loads, so the system's own
  // count shows what the shared module does.
  const wchar_t* const pszName = L"core_empty_probe.dll";
  ASSERT_EQ(::GetModuleHandleW(pszName), nullptr) << "the test needs a DLL nobody else loaded";
  zel::CRuntimeModule module(pszName);
  HMODULE hFirst = module.Acquire();
  ASSERT_NE(hFirst, nullptr);
  EXPECT_EQ(module.Acquire(), hFirst);
  EXPECT_EQ(module.GetUseCount(), 2);

  module.Release();
  EXPECT_EQ(::GetModuleHandleW(pszName), hFirst) << "one user let go; the other still holds it";
  EXPECT_EQ(module.Get(), hFirst);
  module.Release();
  EXPECT_EQ(::GetModuleHandleW(pszName), nullptr);
  EXPECT_EQ(module.Get(), nullptr);
}

TEST(RuntimeModule, MissingModuleIsCountedSoUsesStayBalanced) {
  zel::CRuntimeModule module(L"zel_no_such_library.dll");
  EXPECT_EQ(module.Acquire(), nullptr);
  EXPECT_EQ(module.Acquire(), nullptr);
  EXPECT_EQ(module.GetUseCount(), 2);
  module.Release();
  module.Release();
  module.Release();  // one too many is ignored
  EXPECT_EQ(module.GetUseCount(), 0);
}

}  // namespace
