// Ranges of the address space checked page by page before a host's address
// is read or written.
#include <gtest/gtest.h>
#include <windows.h>

#include "core/helpers/ZELMemoryRange.h"

namespace {

TEST(MemoryRange, EveryPageMustAllowTheAccess) {
  SYSTEM_INFO si;
  ::GetSystemInfo(&si);
  const SIZE_T page = si.dwPageSize;
  // Read-write, read-only, reserved only.
  auto* block = static_cast<BYTE*>(::VirtualAlloc(nullptr, 3 * page, MEM_RESERVE, PAGE_NOACCESS));
  ASSERT_NE(block, nullptr);
  ASSERT_NE(::VirtualAlloc(block, page, MEM_COMMIT, PAGE_READWRITE), nullptr);
  ASSERT_NE(::VirtualAlloc(block + page, page, MEM_COMMIT, PAGE_READONLY), nullptr);
  struct Case {
    SIZE_T offset, size;
    BOOL readable, writable;
  } cases[] = {
      {0, page, TRUE, TRUE},
      {page / 2, page, TRUE, FALSE},  // into the read-only page
      {page, page, TRUE, FALSE},
      {page, page + 1, FALSE, FALSE},  // one byte into the reserved page
      {2 * page, 1, FALSE, FALSE},
      {0, 0, FALSE, FALSE},  // nothing to check is no range
  };
  for (const Case& c : cases) {
    EXPECT_EQ(zel::IsReadableRange(block + c.offset, c.size), c.readable)
        << c.offset << "+" << c.size;
    EXPECT_EQ(zel::IsWritableRange(block + c.offset, c.size), c.writable)
        << c.offset << "+" << c.size;
  }
  EXPECT_FALSE(zel::IsReadableRange(nullptr, 1));
  EXPECT_FALSE(zel::IsWritableRange(block, ~static_cast<SIZE_T>(0))) << "wraps around";
  DWORD old = 0;
  ASSERT_TRUE(::VirtualProtect(block, page, PAGE_READWRITE | PAGE_GUARD, &old));
  EXPECT_FALSE(zel::IsReadableRange(block, 1)) << "guard page";
  ::VirtualFree(block, 0, MEM_RELEASE);
}

}  // namespace
