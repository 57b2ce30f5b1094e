// Storage in blocks for many small objects of a few sizes. Each size, in
// steps of 8 bytes up to kMaxSlot, takes its slots from blocks of the
// general heap and reuses freed slots first; its blocks go back when its
// last slot is freed (a few are kept as spares for the next objects).
// Larger sizes go to the heap one block each. The caller gives the size
// again on free, so a slot carries no header.
#pragma once

#include <windows.h>

#include <stddef.h>

#include <atomic>

class CXTPReportBlockPool {
 public:
  static constexpr size_t kStep = 8;
  static constexpr size_t kMaxSlot = 512;
  static constexpr size_t kBlockSize = 64 * 1024;
  // Spare blocks kept beyond this go back to the heap.
  static constexpr size_t kMaxSpares = 64;

  constexpr CXTPReportBlockPool() = default;
  // The spares and the blocks of sizes without slots go back (at unload).
  ~CXTPReportBlockPool() { ReleaseIdle(); }
  CXTPReportBlockPool(const CXTPReportBlockPool&) = delete;
  CXTPReportBlockPool& operator=(const CXTPReportBlockPool&) = delete;

  // Null when the heap has nothing.
  void* Alloc(size_t nSize) noexcept;
  // p came from Alloc(nSize) of this pool (null does nothing).
  void Free(void* p, size_t nSize) noexcept;
  void ReleaseIdle() noexcept;

  // Blocks taken from the heap and held, spares included.
  size_t GetBlockCount() const noexcept { return m_nBlocks; }
  // Slots handed out and not freed.
  size_t GetSlotCount() const noexcept { return m_nSlots; }

 private:
  struct Block {
    Block* pNext;
    void* pPad;  // keeps the slots 8-byte aligned
  };
  struct Size {
    void* pFree;   // freed slots, each holding the next
    char* pNext;   // the current block's untouched part
    char* pEnd;
    Block* pBlocks;
    size_t nUsed;
  };

  void Lock() noexcept;
  void Unlock() noexcept;
  void* Refill(Size& size, size_t nSlot) noexcept;
  void Retire(Size& size) noexcept;
  void TrimSpares() noexcept;

  Size m_sizes[kMaxSlot / kStep] = {};
  Block* m_pSpares = nullptr;
  size_t m_nSpares = 0;
  size_t m_nBlocks = 0;
  size_t m_nSlots = 0;
  std::atomic<LONG> m_nLock{0};
};
