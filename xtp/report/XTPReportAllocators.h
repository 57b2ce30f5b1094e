// Storage of the report's many small objects. Each allocator counts its live
// objects (interlocked, so any thread could share it). The default allocator
// takes one general-heap block per object; the data allocator (records,
// items and item arrays) and the row allocator (a row per record and group,
// all rebuilt by every populate) take their storage in blocks
// (XTPReportBlockPool.h), each from a pool of its own. The private-heap and
// batch strategies are not built: their switches stay off.
#pragma once

#include <windows.h>

#include <stdint.h>
#include <string.h>

#include <algorithm>
#include <new>

#include "mfc/core/Exceptions.h"
#include "xtp/report/XTPReportBlockPool.h"

// One state set per allocator.
struct CXTPReportRowAllocatorData {
  static inline volatile LONG m_nLiveCount = 0;
  static constexpr BOOL m_bUsePrivateHeap = FALSE;
  static inline CXTPReportBlockPool m_pool;
};
struct CXTPReportAllocatorDefaultData {
  static inline volatile LONG m_nLiveCount = 0;
  static constexpr BOOL m_bUsePrivateHeap = FALSE;
};
struct CXTPReportDataAllocatorData {
  static inline volatile LONG m_nLiveCount = 0;
  static constexpr BOOL m_bUsePrivateHeap = FALSE;
  static inline CXTPReportBlockPool m_pool;
};

template <class TData>
class CXTPHeapAllocatorT {
 public:
  // Whether the storage comes from blocks, which need the size on free.
  static constexpr bool kBlocks = requires { TData::m_pool; };

  // Raises the framework's memory exception when the heap (after the new
  // handler's retries) has nothing; the count changes only on success.
  static void* Alloc(size_t nSize) {
    void* p = AllocStorage(nSize);
    ::InterlockedIncrement(&TData::m_nLiveCount);
    return p;
  }
  static void Free(void* p) requires(!kBlocks) {
    if (p == nullptr) return;
    Uncount();
    ::operator delete(p);
  }
  static void Free(void* p, size_t nSize) {
    if (p == nullptr) return;
    Uncount();
    FreeStorage(p, nSize);
  }
  static LONG GetLiveCount() { return TData::m_nLiveCount; }

  // Storage that is no object of its own (the records' item arrays): the
  // same source, not counted.
  static void* AllocStorage(size_t nSize) {
    // Both take their heap blocks through the framework's new, which runs
    // the new handler before it gives up.
    void* p;
    if constexpr (kBlocks)
      p = TData::m_pool.Alloc(nSize);
    else
      p = ::operator new(nSize, std::nothrow);
    if (p == nullptr) AfxThrowMemoryException();
    return p;
  }
  static void FreeStorage(void* p, size_t nSize) noexcept {
    if constexpr (kBlocks)
      TData::m_pool.Free(p, nSize);
    else
      ::operator delete(p);
  }

 private:
  // A count already at 0 stays there.
  static void Uncount() {
    LONG n = TData::m_nLiveCount;
    while (n > 0) {
      const LONG seen = ::InterlockedCompareExchange(&TData::m_nLiveCount, n - 1, n);
      if (seen == n) break;
      n = seen;
    }
  }
};

class CXTPReportRowAllocator : public CXTPHeapAllocatorT<CXTPReportRowAllocatorData> {};
class CXTPReportAllocatorDefault : public CXTPHeapAllocatorT<CXTPReportAllocatorDefaultData> {};
class CXTPReportDataAllocator : public CXTPHeapAllocatorT<CXTPReportDataAllocatorData> {};

// Element storage for a CArray from an allocator's uncounted storage.
template <class TAllocator>
struct CXTPAllocatorElementStorage {
  static void* Alloc(size_t nCount, size_t nSize) {
    if (nSize != 0 && nCount > SIZE_MAX / nSize) AfxThrowMemoryException();
    return TAllocator::AllocStorage(nCount * nSize);
  }
  static void* Realloc(void* p, size_t nOldCount, size_t nCount, size_t nSize) {
    void* pNew = Alloc(nCount, nSize);
    if (p != nullptr) {
      memcpy(pNew, p, std::min(nOldCount, nCount) * nSize);
      TAllocator::FreeStorage(p, nOldCount * nSize);
    }
    return pNew;
  }
  static void Free(void* p, size_t nCount, size_t nSize) noexcept {
    TAllocator::FreeStorage(p, nCount * nSize);
  }
};

// A class whose objects take their storage from TAllocator. A constructor
// that throws gives the storage back through the matching delete.
template <class TBase, class TAllocator>
class CXTPHeapObjectT : public TBase {
 public:
  using TBase::TBase;

  static void* operator new(size_t nSize) { return TAllocator::Alloc(nSize); }
  // Sized: a virtual destructor passes the size of the object's own class,
  // which block storage needs to find the slot's size.
  static void operator delete(void* p, size_t nSize) { TAllocator::Free(p, nSize); }
  static void* operator new(size_t, void* pWhere) noexcept { return pWhere; }
  static void operator delete(void*, void*) noexcept {}
};

// Batch variants of the rows: the batch switch is off, so their storage
// comes from the row allocator as for any other row (sized, as its blocks
// need).
struct CXTPReportRow_BatchData {
  static constexpr BOOL m_bBatchEnabled = FALSE;
};
struct CXTPReportGroupRow_BatchData {
  static constexpr BOOL m_bBatchEnabled = FALSE;
};

template <class TAllocator, class TBatchData>
class CXTPBatchAllocManagerT {
 public:
  static void* Alloc(size_t nSize) { return TAllocator::Alloc(nSize); }
  static void Free(void* p, size_t nSize) { TAllocator::Free(p, nSize); }
  static BOOL IsBatchEnabled() { return TBatchData::m_bBatchEnabled; }
};

template <class TObject, class TBatchData, class TAllocator>
class CXTPBatchAllocObjT : public TObject {
 public:
  using TObject::TObject;
  using Manager = CXTPBatchAllocManagerT<TAllocator, TBatchData>;

  static void* operator new(size_t nSize) { return Manager::Alloc(nSize); }
  static void operator delete(void* p, size_t nSize) { Manager::Free(p, nSize); }
  static void* operator new(size_t, void* pWhere) noexcept { return pWhere; }
  static void operator delete(void*, void*) noexcept {}
};
