// What the process holds in memory, for the leak tests and the creation
// benchmarks; header-only, so that benchmarks need not link the test
// support. Link psapi.
#pragma once

#include <psapi.h>
#include <windows.h>

#include <vector>

namespace zel::testing {

// Bytes in the busy blocks of every heap of the process (the C run time's
// included): what the objects themselves take, without page rounding.
inline SIZE_T HeapBytesInUse() {
  DWORD nHeaps = ::GetProcessHeaps(0, nullptr);
  std::vector<HANDLE> heaps(nHeaps + 16);
  nHeaps = ::GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data());
  SIZE_T total = 0;
  for (DWORD i = 0; i < nHeaps && i < heaps.size(); ++i) {
    if (!::HeapLock(heaps[i])) continue;
    PROCESS_HEAP_ENTRY entry = {};
    while (::HeapWalk(heaps[i], &entry))
      if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) total += entry.cbData;
    ::HeapUnlock(heaps[i]);
  }
  return total;
}

// Committed private bytes of the process; 0 when they cannot be read.
// Wine fills no PrivateUsage: its pagefile usage is the same count there.
inline SIZE_T PrivateBytes() {
  PROCESS_MEMORY_COUNTERS_EX pmc = {};
  pmc.cb = sizeof(pmc);
  if (!::GetProcessMemoryInfo(::GetCurrentProcess(),
                              reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&pmc), sizeof(pmc)))
    return 0;
  return pmc.PrivateUsage ? pmc.PrivateUsage : pmc.PagefileUsage;
}

}  // namespace zel::testing
