// Memory of freed objects of one class, for the next ones: short-lived
// objects made by the thousand (a file's sections, a day read's copies)
// would otherwise each cost a locked heap call to make and one to free.
// The list belongs to the first thread that frees a block (the calling
// program's own thread), which alone reads and writes it, so it needs no
// locked operation; blocks of other threads come from and go to the heap.
// At most the given number of blocks are kept; the rest go back to the
// heap, and so does everything once the module ends. Built with
// ZEL_NO_BLOCK_REUSE, nothing is kept.
#pragma once

#include <windows.h>

#include <atomic>
#include <new>

class CXTPRecycledBlocks {
 public:
  explicit CXTPRecycledBlocks(int nMaxKept) : m_nMaxKept(nMaxKept) {}
  ~CXTPRecycledBlocks() {
    m_bClosed.store(true);
    while (m_pFirst) {
      CBlock* pBlock = m_pFirst;
      m_pFirst = pBlock->pNext;
      ::operator delete(pBlock);
    }
  }
  CXTPRecycledBlocks(const CXTPRecycledBlocks&) = delete;
  CXTPRecycledBlocks& operator=(const CXTPRecycledBlocks&) = delete;

  // A kept block, or null.
  void* Take() {
    // The owner test first: only the owner may read the list.
    if (m_dwOwner.load(std::memory_order_relaxed) != ::GetCurrentThreadId() || !m_pFirst)
      return nullptr;
    CBlock* pBlock = m_pFirst;
    m_pFirst = pBlock->pNext;
    --m_nKept;
    return pBlock;
  }
  // FALSE when the caller frees the block itself.
  bool Keep(void* p) {
#ifdef ZEL_NO_BLOCK_REUSE
    (void)p;
    return false;
#endif
    const DWORD dwThread = ::GetCurrentThreadId();
    DWORD dwOwner = m_dwOwner.load(std::memory_order_relaxed);
    if (dwOwner == 0 && m_dwOwner.compare_exchange_strong(dwOwner, dwThread)) dwOwner = dwThread;
    if (dwOwner != dwThread || m_nKept >= m_nMaxKept || m_bClosed.load(std::memory_order_relaxed))
      return false;
    auto* pBlock = static_cast<CBlock*>(p);
    pBlock->pNext = m_pFirst;
    m_pFirst = pBlock;
    ++m_nKept;
    return true;
  }

  // For a class's operator new and delete: blocks of nClassSize only (a
  // subclass of another size uses the heap).
  void* Allocate(size_t nSize, size_t nClassSize) {
    if (nSize == nClassSize)
      if (void* p = Take()) return p;
    return ::operator new(nSize);
  }
  void Free(void* p, size_t nSize, size_t nClassSize) noexcept {
    if (!p) return;
    if (nSize == nClassSize && Keep(p)) return;
    ::operator delete(p);
  }

 private:
  struct CBlock {
    CBlock* pNext;
  };
  const int m_nMaxKept;
  std::atomic<DWORD> m_dwOwner{0};
  CBlock* m_pFirst = nullptr;
  int m_nKept = 0;
  std::atomic<bool> m_bClosed{false};
};
