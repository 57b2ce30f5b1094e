// The block allocator of the Sketch's small objects.
#include "controls/sketch/ZELSketchFixedAlloc.h"

#include <new>

namespace {

struct SketchAllocLock {
  explicit SketchAllocLock(SRWLOCK* p) : m_p(p) { ::AcquireSRWLockExclusive(m_p); }
  ~SketchAllocLock() { ::ReleaseSRWLockExclusive(m_p); }
  SketchAllocLock(const SketchAllocLock&) = delete;
  SketchAllocLock& operator=(const SketchAllocLock&) = delete;
  SRWLOCK* m_p;
};

}  // namespace

void* CZELSketchFixedAlloc::Alloc() {
  SketchAllocLock lock(&m_lock);
  if (m_pFree == nullptr) {
    // The global operator new raises the memory exception.
    const size_t nHeader = RoundUp(sizeof(Node));
    auto* pBytes = static_cast<unsigned char*>(::operator new(nHeader + m_nSize * m_nPerBlock));
    auto* pBlock = reinterpret_cast<Node*>(pBytes);
    pBlock->pNext = m_pBlocks;
    m_pBlocks = pBlock;
    // Linked from the end, so that objects are handed out in address order.
    for (size_t i = m_nPerBlock; i-- > 0;) {
      auto* pNode = reinterpret_cast<Node*>(pBytes + nHeader + i * m_nSize);
      pNode->pNext = m_pFree;
      m_pFree = pNode;
    }
  }
  Node* pNode = m_pFree;
  m_pFree = pNode->pNext;
  ++m_nLive;
  return pNode;
}

void CZELSketchFixedAlloc::Free(void* p) noexcept {
  if (p == nullptr) return;
  SketchAllocLock lock(&m_lock);
  auto* pNode = static_cast<Node*>(p);
  pNode->pNext = m_pFree;
  m_pFree = pNode;
  if (--m_nLive != 0) return;
  while (m_pBlocks != nullptr) {
    Node* pNext = m_pBlocks->pNext;
    ::operator delete(m_pBlocks);
    m_pBlocks = pNext;
  }
  m_pFree = nullptr;
}
