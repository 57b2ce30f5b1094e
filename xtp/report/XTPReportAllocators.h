// Storage of the report's many small objects. Each allocator counts its live
// objects (interlocked, so any thread could share it); the storage is one
// general-heap block per object. The private-heap and batch strategies are
// not built: their switches stay off, so every object takes this path.
#pragma once

#include <windows.h>

#include <new>

#include "mfc/core/Exceptions.h"

// One state set per allocator.
struct CXTPReportRowAllocatorData {
  static inline volatile LONG m_nLiveCount = 0;
  static constexpr BOOL m_bUsePrivateHeap = FALSE;
};
struct CXTPReportAllocatorDefaultData {
  static inline volatile LONG m_nLiveCount = 0;
  static constexpr BOOL m_bUsePrivateHeap = FALSE;
};
struct CXTPReportDataAllocatorData {
  static inline volatile LONG m_nLiveCount = 0;
  static constexpr BOOL m_bUsePrivateHeap = FALSE;
};

template <class TData>
class CXTPHeapAllocatorT {
 public:
  // Raises the framework's memory exception when the heap (after the new
  // handler's retries) has nothing; the count changes only on success.
  static void* Alloc(size_t nSize) {
    void* p = ::operator new(nSize, std::nothrow);
    if (p == nullptr) AfxThrowMemoryException();
    ::InterlockedIncrement(&TData::m_nLiveCount);
    return p;
  }
  static void Free(void* p) {
    if (p == nullptr) return;
    // A count already at 0 stays there.
    LONG n = TData::m_nLiveCount;
    while (n > 0) {
      const LONG seen = ::InterlockedCompareExchange(&TData::m_nLiveCount, n - 1, n);
      if (seen == n) break;
      n = seen;
    }
    ::operator delete(p);
  }
  static LONG GetLiveCount() { return TData::m_nLiveCount; }
};

class CXTPReportRowAllocator : public CXTPHeapAllocatorT<CXTPReportRowAllocatorData> {};
class CXTPReportAllocatorDefault : public CXTPHeapAllocatorT<CXTPReportAllocatorDefaultData> {};
class CXTPReportDataAllocator : public CXTPHeapAllocatorT<CXTPReportDataAllocatorData> {};

// A class whose objects take their storage from TAllocator. A constructor
// that throws gives the storage back through the matching delete.
template <class TBase, class TAllocator>
class CXTPHeapObjectT : public TBase {
 public:
  using TBase::TBase;

  static void* operator new(size_t nSize) { return TAllocator::Alloc(nSize); }
  static void operator delete(void* p) { TAllocator::Free(p); }
  static void* operator new(size_t, void* pWhere) noexcept { return pWhere; }
  static void operator delete(void*, void*) noexcept {}
};

// Batch variants of the rows: the batch switch is off, so their storage
// comes from the row allocator as for any other row.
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
  static void Free(void* p) { TAllocator::Free(p); }
  static BOOL IsBatchEnabled() { return TBatchData::m_bBatchEnabled; }
};

template <class TObject, class TBatchData, class TAllocator>
class CXTPBatchAllocObjT : public TObject {
 public:
  using TObject::TObject;
  using Manager = CXTPBatchAllocManagerT<TAllocator, TBatchData>;

  static void* operator new(size_t nSize) { return Manager::Alloc(nSize); }
  static void operator delete(void* p) { Manager::Free(p); }
  static void* operator new(size_t, void* pWhere) noexcept { return pWhere; }
  static void operator delete(void*, void*) noexcept {}
};
