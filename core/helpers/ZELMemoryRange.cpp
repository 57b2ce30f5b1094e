#include "core/helpers/ZELMemoryRange.h"

namespace {

BOOL IsCommittedRange(const void* p, SIZE_T nSize, DWORD dwAllowed) {
  if (p == nullptr || nSize == 0) return FALSE;
  const auto nStart = reinterpret_cast<ULONG_PTR>(p);
  if (nStart + nSize < nStart) return FALSE;
  const ULONG_PTR nEnd = nStart + nSize;
  for (ULONG_PTR nAt = nStart; nAt < nEnd;) {
    MEMORY_BASIC_INFORMATION info = {};
    if (::VirtualQuery(reinterpret_cast<LPCVOID>(nAt), &info, sizeof(info)) != sizeof(info))
      return FALSE;
    if (info.State != MEM_COMMIT || !(info.Protect & dwAllowed) ||
        (info.Protect & (PAGE_GUARD | PAGE_NOACCESS)))
      return FALSE;
    const ULONG_PTR nRegionEnd = reinterpret_cast<ULONG_PTR>(info.BaseAddress) + info.RegionSize;
    if (nRegionEnd <= nAt) return FALSE;
    nAt = nRegionEnd;
  }
  return TRUE;
}

}  // namespace

namespace zel {

BOOL IsReadableRange(const void* p, SIZE_T nSize) {
  return IsCommittedRange(p, nSize,
                          PAGE_READONLY | PAGE_READWRITE | PAGE_WRITECOPY | PAGE_EXECUTE_READ |
                              PAGE_EXECUTE_READWRITE | PAGE_EXECUTE_WRITECOPY);
}

BOOL IsWritableRange(void* p, SIZE_T nSize) {
  return IsCommittedRange(
      p, nSize, PAGE_READWRITE | PAGE_WRITECOPY | PAGE_EXECUTE_READWRITE | PAGE_EXECUTE_WRITECOPY);
}

}  // namespace zel
