#include "xtp/markup/XTPMarkupObjectPool.h"

#include <atomic>
#include <new>

namespace {

const size_t kPoolGranule = 8;
const size_t kPoolClasses = CXTPMarkupObjectPool::kMaxPooledSize / kPoolGranule;

struct PoolBlock {
  PoolBlock* pNext;
};

// Plain data, so it is there before any constructor runs and after every
// destructor: objects may be made and freed by other statics.
struct PoolState {
  std::atomic<bool> bLocked;
  bool bClosed;
  size_t nKeptBytes;
  PoolBlock* arrFree[kPoolClasses];
};
PoolState s_pool;

class PoolLock {
 public:
  PoolLock() {
    while (s_pool.bLocked.exchange(true, std::memory_order_acquire)) ::SwitchToThread();
  }
  ~PoolLock() { s_pool.bLocked.store(false, std::memory_order_release); }
  PoolLock(const PoolLock&) = delete;
  PoolLock& operator=(const PoolLock&) = delete;
};

// Gives the kept blocks back when the library unloads; later frees go to
// the heap directly.
struct PoolCloser {
  ~PoolCloser() {
    PoolBlock* arrFree[kPoolClasses];
    {
      PoolLock lock;
      s_pool.bClosed = true;
      for (size_t i = 0; i < kPoolClasses; ++i) {
        arrFree[i] = s_pool.arrFree[i];
        s_pool.arrFree[i] = nullptr;
      }
      s_pool.nKeptBytes = 0;
    }
    for (PoolBlock* pBlock : arrFree) {
      while (pBlock) {
        PoolBlock* pNext = pBlock->pNext;
        ::operator delete(pBlock);
        pBlock = pNext;
      }
    }
  }
};
PoolCloser s_poolCloser;

size_t PoolClass(size_t nSize) { return (nSize + kPoolGranule - 1) / kPoolGranule - 1; }

}  // namespace

void* CXTPMarkupObjectPool::Allocate(size_t nSize) {
  if (nSize == 0) nSize = 1;
  if (nSize > kMaxPooledSize) return ::operator new(nSize);
  size_t nClass = PoolClass(nSize);
  {
    PoolLock lock;
    if (PoolBlock* pBlock = s_pool.arrFree[nClass]) {
      s_pool.arrFree[nClass] = pBlock->pNext;
      s_pool.nKeptBytes -= (nClass + 1) * kPoolGranule;
      return pBlock;
    }
  }
  // Every block of a class has the class's full size, so any can serve it.
  return ::operator new((nClass + 1) * kPoolGranule);
}

void CXTPMarkupObjectPool::Free(void* p, size_t nSize) {
  if (!p) return;
  if (nSize == 0) nSize = 1;
  if (nSize <= kMaxPooledSize) {
    size_t nClass = PoolClass(nSize);
    size_t nBytes = (nClass + 1) * kPoolGranule;
    PoolLock lock;
    if (!s_pool.bClosed && s_pool.nKeptBytes + nBytes <= kMaxKeptBytes) {
      PoolBlock* pBlock = static_cast<PoolBlock*>(p);
      pBlock->pNext = s_pool.arrFree[nClass];
      s_pool.arrFree[nClass] = pBlock;
      s_pool.nKeptBytes += nBytes;
      return;
    }
  }
  ::operator delete(p);
}
