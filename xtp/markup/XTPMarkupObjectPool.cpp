#include "xtp/markup/XTPMarkupObjectPool.h"

#include <atomic>
#include <new>

namespace {

const size_t kPoolGranule = 8;
const size_t kPoolClasses = CXTPMarkupObjectPool::kMaxPooledSize / kPoolGranule;

struct PoolBlock {
  PoolBlock* pNext;
};

struct PoolLists {
  size_t nKeptBytes;
  PoolBlock* arrFree[kPoolClasses];
};

// Plain data, so it is there before any constructor runs and after every
// destructor: objects may be made and freed by other statics.
struct PoolState {
  // The first thread to allocate owns the first lists and uses them
  // without a lock (markup lives on one thread as a rule); the others
  // share the second ones under the lock.
  std::atomic<void*> pOwner;
  PoolLists owner;
  SRWLOCK lockShared;  // zero is SRWLOCK_INIT
  PoolLists shared;
  bool bClosed;
};
PoolState s_pool;

class PoolLock {
 public:
  PoolLock() { ::AcquireSRWLockExclusive(&s_pool.lockShared); }
  ~PoolLock() { ::ReleaseSRWLockExclusive(&s_pool.lockShared); }
  PoolLock(const PoolLock&) = delete;
  PoolLock& operator=(const PoolLock&) = delete;
};

// Threads are told apart by their thread block, read inline (the thread
// id takes a call).
bool PoolOwnedByCaller() {
  void* pThread = NtCurrentTeb();
  void* pOwner = s_pool.pOwner.load(std::memory_order_relaxed);
  if (!pOwner && s_pool.pOwner.compare_exchange_strong(pOwner, pThread)) return true;
  // A thread with the owner's block is the owner, or came after it ended.
  return pOwner == pThread;
}

void* PoolTake(PoolLists& lists, size_t nClass) {
  PoolBlock* pBlock = lists.arrFree[nClass];
  if (!pBlock) return nullptr;
  lists.arrFree[nClass] = pBlock->pNext;
  lists.nKeptBytes -= (nClass + 1) * kPoolGranule;
  return pBlock;
}

void PoolRelease(PoolLists& lists);

bool PoolKeep(PoolLists& lists, void* p, size_t nClass) {
  size_t nBytes = (nClass + 1) * kPoolGranule;
  if (s_pool.bClosed) return false;
  if (lists.nKeptBytes + nBytes > CXTPMarkupObjectPool::kMaxKeptBytes) {
    // A tree larger than the pool is being released. Blocks kept by size
    // from it would hand later trees memory strewn over its whole extent
    // (objects of one size lie between those of others), which slows
    // every walk over them; all of it goes back to the heap instead, which
    // joins it and hands it out in order again.
    PoolRelease(lists);
    return false;
  }
  PoolBlock* pBlock = static_cast<PoolBlock*>(p);
  pBlock->pNext = lists.arrFree[nClass];
  lists.arrFree[nClass] = pBlock;
  lists.nKeptBytes += nBytes;
  return true;
}

void PoolRelease(PoolLists& lists) {
  for (PoolBlock*& pFirst : lists.arrFree) {
    PoolBlock* pBlock = pFirst;
    pFirst = nullptr;
    while (pBlock) {
      PoolBlock* pNext = pBlock->pNext;
      ::operator delete(pBlock);
      pBlock = pNext;
    }
  }
  lists.nKeptBytes = 0;
}

// Gives the kept blocks back when the library unloads, when no other
// thread runs markup; later frees go to the heap directly.
struct PoolCloser {
  ~PoolCloser() {
    PoolLock lock;
    s_pool.bClosed = true;
    PoolRelease(s_pool.owner);
    PoolRelease(s_pool.shared);
  }
};
PoolCloser s_poolCloser;

size_t PoolClass(size_t nSize) { return (nSize + kPoolGranule - 1) / kPoolGranule - 1; }

// Built for the heap checks, every object is a heap block of its own.
#ifdef ZEL_NO_BLOCK_REUSE
constexpr size_t kPooledLimit = 0;
#else
constexpr size_t kPooledLimit = CXTPMarkupObjectPool::kMaxPooledSize;
#endif

}  // namespace

void* CXTPMarkupObjectPool::Allocate(size_t nSize) {
  if (nSize == 0) nSize = 1;
  if (nSize > kPooledLimit) return ::operator new(nSize);
  size_t nClass = PoolClass(nSize);
  if (PoolOwnedByCaller()) {
    if (void* p = PoolTake(s_pool.owner, nClass)) return p;
  } else {
    PoolLock lock;
    if (void* p = PoolTake(s_pool.shared, nClass)) return p;
  }
  // Every block of a class has the class's full size, so any can serve it.
  return ::operator new((nClass + 1) * kPoolGranule);
}

bool CXTPMarkupObjectPool::IsOwnedByCaller() { return PoolOwnedByCaller(); }

void CXTPMarkupObjectPool::Free(void* p, size_t nSize) {
  if (!p) return;
  if (nSize == 0) nSize = 1;
  if (nSize <= kPooledLimit) {
    size_t nClass = PoolClass(nSize);
    if (PoolOwnedByCaller()) {
      if (PoolKeep(s_pool.owner, p, nClass)) return;
    } else {
      PoolLock lock;
      if (PoolKeep(s_pool.shared, p, nClass)) return;
    }
  }
  ::operator delete(p);
}
