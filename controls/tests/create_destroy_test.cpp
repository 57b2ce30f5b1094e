// Each control of the library made by ProgID on one host form and removed
// again 200 times in one process, as a form that opens and closes over a
// working day does: what the process holds afterwards (its private bytes,
// the blocks of its heaps, its windows, GDI objects and USER objects) grows
// by no more than a small constant.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "server/ZELControlTable.h"
#include "zel/testing/MessagePump.h"
#include "zel/testing/ProcessMemory.h"
#include "zel/testing/RegisteredControlTest.h"

namespace {

constexpr int kCycles = 200;
// Made first, not counted: caches, window classes and the like that the
// first controls of a kind make once for the process.
constexpr int kWarmUp = 10;
// What 200 more may add: the heap's own bookkeeping, never a block per
// control (a control left behind costs kilobytes each time).
constexpr SIZE_T kMaxPrivateGrowth = 192 * 1024;
constexpr SIZE_T kMaxHeapGrowth = 64 * 1024;
constexpr DWORD kMaxHandleGrowth = 4;

struct Counts {
  SIZE_T privateBytes;
  SIZE_T heapBytes;  // in the blocks of the process's heaps
  DWORD gdiObjects;  // 0 where the platform gives no count
  DWORD userObjects;
  DWORD windows;  // of this thread, children included
};

BOOL CALLBACK CountChild(HWND, LPARAM lParam) {
  ++*reinterpret_cast<DWORD*>(lParam);
  return TRUE;
}

BOOL CALLBACK CountWindow(HWND hWnd, LPARAM lParam) {
  ++*reinterpret_cast<DWORD*>(lParam);
  ::EnumChildWindows(hWnd, CountChild, lParam);
  return TRUE;
}

Counts Measure() {
  return {zel::testing::PrivateBytes(), zel::testing::HeapBytesInUse(),
          ::GetGuiResources(::GetCurrentProcess(), GR_GDIOBJECTS),
          ::GetGuiResources(::GetCurrentProcess(), GR_USEROBJECTS), 0};
}

Counts MeasureAll() {
  Counts counts = Measure();
  ::EnumThreadWindows(::GetCurrentThreadId(), CountWindow,
                      reinterpret_cast<LPARAM>(&counts.windows));
  return counts;
}

// The ProgIDs of the controls the library holds: the table less the ids
// it keeps for types it does not contain.
std::vector<std::wstring> ProgIds() {
  std::vector<std::wstring> ids;
  for (const ZEL_CONTROL_TABLE_ROW& row : g_ZELControlTable)
    if (wcsstr(row.szProgId, L".Reserved") == nullptr) ids.emplace_back(row.szProgId);
  return ids;
}

class CreateDestroy : public zel::testing::RegisteredControlTest,
                      public ::testing::WithParamInterface<std::wstring> {
 protected:
  // The host keeps its shell library loaded for its life, so a control
  // that loads it only counts it; loaded and freed with every EditTable,
  // the stand-in's own C++ run-time would leave 19 KB behind each time.
  void SetUp() override {
    RegisteredControlTest::SetUp();
    m_hShell = ::LoadLibraryW(L"REVSHE32.dll");
  }
  void TearDown() override {
    if (m_hShell) ::FreeLibrary(m_hShell);
    RegisteredControlTest::TearDown();
  }
  HMODULE m_hShell = nullptr;

  void Cycle() {
    zel::host::HostedControl* pControl = AddControl(GetParam().c_str(), RECT{0, 0, 400, 300});
    if (pControl == nullptr) return;
    zel::testing::DispatchPending();
    m_form.RemoveControl(pControl);
    zel::testing::DispatchPending();
  }
};

TEST_P(CreateDestroy, TwoHundredTimesLeaveNoMoreBehind) {
  for (int i = 0; i < kWarmUp && !HasFailure(); ++i) Cycle();
  const Counts before = MeasureAll();
  for (int i = 0; i < kCycles && !HasFailure(); ++i) Cycle();
  const Counts after = MeasureAll();
  ASSERT_NE(0u, before.privateBytes) << "the process's private bytes are not counted";
  ASSERT_NE(0u, before.heapBytes) << "the heaps' blocks are not counted";
  printf("%ls: %ld KB, heap %ld KB, %ld windows, GDI %ld, USER %ld more after %d\n",
         GetParam().c_str(), static_cast<long>(after.privateBytes - before.privateBytes) / 1024,
         static_cast<long>(after.heapBytes - before.heapBytes) / 1024,
         static_cast<long>(after.windows - before.windows),
         static_cast<long>(after.gdiObjects - before.gdiObjects),
         static_cast<long>(after.userObjects - before.userObjects), kCycles);
  EXPECT_LE(after.privateBytes, before.privateBytes + kMaxPrivateGrowth)
      << (after.privateBytes - before.privateBytes) / 1024 << " KB more after " << kCycles;
  EXPECT_LE(after.heapBytes, before.heapBytes + kMaxHeapGrowth)
      << (after.heapBytes - before.heapBytes) / 1024 << " KB more in the heaps after " << kCycles;
  // Windows are USER objects that Wine counts: none may stay.
  EXPECT_LE(after.windows, before.windows) << "windows left behind";
  // Wine counts neither kind of handle (GetGuiResources answers 0).
  if (before.gdiObjects != 0)
    EXPECT_LE(after.gdiObjects, before.gdiObjects + kMaxHandleGrowth) << "GDI objects";
  if (before.userObjects != 0)
    EXPECT_LE(after.userObjects, before.userObjects + kMaxHandleGrowth) << "USER objects";
}

INSTANTIATE_TEST_SUITE_P(Controls, CreateDestroy, ::testing::ValuesIn(ProgIds()),
                         [](const ::testing::TestParamInfo<std::wstring>& info) {
                           std::string name;
                           for (wchar_t ch : info.param)
                             if (iswalnum(ch)) name += static_cast<char>(ch);
                           return name;
                         });

}  // namespace
