#include "xtp/report/XTPReportBlockPool.h"

#include <new>

namespace {

constexpr size_t SlotOf(size_t nSize) {
  return nSize == 0 ? CXTPReportBlockPool::kStep
                    : (nSize + CXTPReportBlockPool::kStep - 1) & ~(CXTPReportBlockPool::kStep - 1);
}

// Built for the heap checks, every object is a heap block of its own.
#ifdef ZEL_NO_BLOCK_REUSE
constexpr bool kReuse = false;
#else
constexpr bool kReuse = true;
#endif

}  // namespace

// Objects are made and freed on one thread as a rule, so the lock is almost
// never contended: one exchange to take it, a release store to leave it
// (what was written under the lock is seen by the next holder; no full
// fence is needed for that).
void CXTPReportBlockPool::Lock() noexcept {
  for (int nSpins = 0; m_nLock.exchange(1, std::memory_order_acquire) != 0; nSpins++) {
    if (nSpins < 64)
      YieldProcessor();
    else
      ::Sleep(0);
  }
}

void CXTPReportBlockPool::Unlock() noexcept { m_nLock.store(0, std::memory_order_release); }

void* CXTPReportBlockPool::Alloc(size_t nSize) noexcept {
  if (!kReuse || nSize > kMaxSlot) return ::operator new(nSize, std::nothrow);
  const size_t nSlot = SlotOf(nSize);
  Size& size = m_sizes[nSlot / kStep - 1];
  Lock();
  void* p = size.pFree;
  if (p != nullptr) {
    size.pFree = *static_cast<void**>(p);
  } else if (size.pNext != nullptr && size.pNext + nSlot <= size.pEnd) {
    p = size.pNext;
    size.pNext += nSlot;
  } else {
    p = Refill(size, nSlot);
  }
  if (p != nullptr) {
    size.nUsed++;
    m_nSlots++;
  }
  Unlock();
  return p;
}

// A block for the size, a spare first; its first slot.
void* CXTPReportBlockPool::Refill(Size& size, size_t nSlot) noexcept {
  Block* pBlock = m_pSpares;
  if (pBlock != nullptr) {
    m_pSpares = pBlock->pNext;
    m_nSpares--;
  } else {
    pBlock = static_cast<Block*>(::operator new(kBlockSize, std::nothrow));
    if (pBlock == nullptr) return nullptr;
    m_nBlocks++;
  }
  pBlock->pNext = size.pBlocks;
  size.pBlocks = pBlock;
  char* pFirst = reinterpret_cast<char*>(pBlock + 1);
  size.pNext = pFirst + nSlot;
  size.pEnd = reinterpret_cast<char*>(pBlock) + kBlockSize;
  return pFirst;
}

void CXTPReportBlockPool::Free(void* p, size_t nSize) noexcept {
  if (p == nullptr) return;
  if (!kReuse || nSize > kMaxSlot) {
    ::operator delete(p);
    return;
  }
  Size& size = m_sizes[SlotOf(nSize) / kStep - 1];
  Lock();
  *static_cast<void**>(p) = size.pFree;
  size.pFree = p;
  m_nSlots--;
  if (--size.nUsed == 0) Retire(size);
  Unlock();
}

// The size holds no slot: its blocks become spares.
void CXTPReportBlockPool::Retire(Size& size) noexcept {
  while (Block* pBlock = size.pBlocks) {
    size.pBlocks = pBlock->pNext;
    pBlock->pNext = m_pSpares;
    m_pSpares = pBlock;
    m_nSpares++;
  }
  size = Size{};
  TrimSpares();
}

void CXTPReportBlockPool::TrimSpares() noexcept {
  while (m_nSpares > kMaxSpares) {
    Block* pBlock = m_pSpares;
    m_pSpares = pBlock->pNext;
    m_nSpares--;
    m_nBlocks--;
    ::operator delete(pBlock);
  }
}

void CXTPReportBlockPool::ReleaseIdle() noexcept {
  Lock();
  for (Size& size : m_sizes)
    if (size.nUsed == 0 && size.pBlocks != nullptr) Retire(size);
  while (Block* pBlock = m_pSpares) {
    m_pSpares = pBlock->pNext;
    m_nBlocks--;
    ::operator delete(pBlock);
  }
  m_nSpares = 0;
  Unlock();
}
