// The per-thread records behind CThreadLocal: one system TLS slot for the
// module, holding each thread's array of objects (indexed by the holders'
// slot numbers), and a list of all records so that a holder or the unload
// can reach the objects of threads other than the caller's. The thread's end
// and the unload reach us through the image's TLS callbacks, which run for a
// program as well as for a DLL.
#include "mfc/core/ThreadLocal.h"

#include <vector>

#include "mfc/core/Exceptions.h"

namespace {

// Allocated like the objects themselves: freed from any thread at unload.
struct ThreadRecord : CNoTrackObject {
  ThreadRecord* pNext = nullptr;
  ThreadRecord* pPrev = nullptr;
  int nSlots = 0;  // the length of pObjects
  CNoTrackObject** pObjects = nullptr;
  ~ThreadRecord() override {
    if (pObjects) ::LocalFree(pObjects);
  }
};

// Usable before any constructor of this module runs: holders at namespace
// scope may be used from other static constructors.
SRWLOCK g_lock = SRWLOCK_INIT;
DWORD g_dwTlsIndex = TLS_OUT_OF_INDEXES;
ThreadRecord* g_pFirstRecord = nullptr;
int g_nThreads = 0;
// Slot numbers in use (index 0 unused); grows, never shrinks.
BYTE* g_pSlotUsed = nullptr;
int g_nSlotCount = 0;

class Lock {
 public:
  Lock() { ::AcquireSRWLockExclusive(&g_lock); }
  ~Lock() { ::ReleaseSRWLockExclusive(&g_lock); }
  Lock(const Lock&) = delete;
  Lock& operator=(const Lock&) = delete;
};

// Called with the lock held.
DWORD TlsIndexLocked() {
  if (g_dwTlsIndex == TLS_OUT_OF_INDEXES) g_dwTlsIndex = ::TlsAlloc();
  return g_dwTlsIndex;
}

int AllocSlotLocked() {
  for (int i = 1; i < g_nSlotCount; ++i) {
    if (!g_pSlotUsed[i]) {
      g_pSlotUsed[i] = 1;
      return i;
    }
  }
  const int nNew = g_nSlotCount < 8 ? 8 : g_nSlotCount * 2;
  void* p = g_pSlotUsed ? ::LocalReAlloc(g_pSlotUsed, nNew, LMEM_MOVEABLE | LMEM_ZEROINIT)
                        : ::LocalAlloc(LPTR, nNew);
  if (!p) return 0;
  g_pSlotUsed = static_cast<BYTE*>(p);
  const int nSlot = g_nSlotCount < 1 ? 1 : g_nSlotCount;
  g_nSlotCount = nNew;
  g_pSlotUsed[nSlot] = 1;
  return nSlot;
}

void Unlink(ThreadRecord* pRecord) {
  if (pRecord->pPrev)
    pRecord->pPrev->pNext = pRecord->pNext;
  else
    g_pFirstRecord = pRecord->pNext;
  if (pRecord->pNext) pRecord->pNext->pPrev = pRecord->pPrev;
  pRecord->pNext = pRecord->pPrev = nullptr;
  --g_nThreads;
}

// Destroys a record's objects in slot order, then the record.
void DestroyRecord(ThreadRecord* pRecord) {
  for (int i = 0; i < pRecord->nSlots; ++i) {
    CNoTrackObject* pObject = pRecord->pObjects[i];
    pRecord->pObjects[i] = nullptr;
    delete pObject;
  }
  delete pRecord;
}

// The calling thread ends: its objects go on this thread.
void TermThread() {
  ThreadRecord* pRecord = nullptr;
  {
    Lock lock;
    if (g_dwTlsIndex == TLS_OUT_OF_INDEXES) return;
    pRecord = static_cast<ThreadRecord*>(::TlsGetValue(g_dwTlsIndex));
    if (!pRecord) return;
    ::TlsSetValue(g_dwTlsIndex, nullptr);
    Unlink(pRecord);
  }
  DestroyRecord(pRecord);
}

void NTAPI OnTlsCallback(PVOID, DWORD dwReason, PVOID) {
  if (dwReason == DLL_THREAD_DETACH) TermThread();
  // A process that exits has stopped its other threads already; their
  // objects go now, before the module's memory does.
  if (dwReason == DLL_PROCESS_DETACH) zel::mfc::TermThreadLocalData();
}

}  // namespace

// Between the C run time's own callbacks (.CRT$XLA to .CRT$XLZ); the
// reference to _tls_used keeps the image's TLS directory.
extern "C" const IMAGE_TLS_DIRECTORY _tls_used;
__attribute__((section(".CRT$XLF"), used)) static const PIMAGE_TLS_CALLBACK g_pfnTlsCallback =
    &OnTlsCallback;
__attribute__((used)) static const void* const g_pTlsUsed = &_tls_used;

CThreadLocalObject::~CThreadLocalObject() {
  const int nSlot = m_nSlot.exchange(0);
  if (nSlot == 0) return;
  std::vector<CNoTrackObject*> objects;
  {
    Lock lock;
    for (ThreadRecord* p = g_pFirstRecord; p; p = p->pNext) {
      if (nSlot < p->nSlots && p->pObjects[nSlot]) {
        try {
          objects.push_back(p->pObjects[nSlot]);
        } catch (...) {
          // No room to defer it: it stays until its thread ends.
          continue;
        }
        p->pObjects[nSlot] = nullptr;
      }
    }
    if (nSlot < g_nSlotCount) g_pSlotUsed[nSlot] = 0;
  }
  // Outside the lock: a destructor may use other thread-local objects.
  for (CNoTrackObject* pObject : objects) delete pObject;
}

CNoTrackObject* CThreadLocalObject::GetDataNA() {
  const int nSlot = m_nSlot.load(std::memory_order_acquire);
  if (nSlot == 0) return nullptr;
  const DWORD dwIndex = g_dwTlsIndex;
  if (dwIndex == TLS_OUT_OF_INDEXES) return nullptr;
  auto* pRecord = static_cast<ThreadRecord*>(::TlsGetValue(dwIndex));
  if (!pRecord || nSlot >= pRecord->nSlots) return nullptr;
  return pRecord->pObjects[nSlot];
}

CNoTrackObject* CThreadLocalObject::GetData(CNoTrackObject* (*pfnCreateObject)()) {
  if (CNoTrackObject* pObject = GetDataNA()) return pObject;

  ThreadRecord* pRecord = nullptr;
  int nSlot = 0;
  {
    Lock lock;
    const DWORD dwIndex = TlsIndexLocked();
    if (dwIndex == TLS_OUT_OF_INDEXES) AfxThrowMemoryException();
    nSlot = m_nSlot.load(std::memory_order_acquire);
    if (nSlot == 0) {
      nSlot = AllocSlotLocked();
      if (nSlot == 0) AfxThrowMemoryException();
      m_nSlot.store(nSlot, std::memory_order_release);
    }
    pRecord = static_cast<ThreadRecord*>(::TlsGetValue(dwIndex));
    if (!pRecord) {
      pRecord = new ThreadRecord;  // throws CMemoryException
      if (!::TlsSetValue(dwIndex, pRecord)) {
        delete pRecord;
        AfxThrowMemoryException();
      }
      pRecord->pNext = g_pFirstRecord;
      if (g_pFirstRecord) g_pFirstRecord->pPrev = pRecord;
      g_pFirstRecord = pRecord;
      ++g_nThreads;
    }
    if (nSlot >= pRecord->nSlots) {
      const int nNew = g_nSlotCount > nSlot ? g_nSlotCount : nSlot + 1;
      const SIZE_T cb = static_cast<SIZE_T>(nNew) * sizeof(CNoTrackObject*);
      void* p = pRecord->pObjects
                    ? ::LocalReAlloc(pRecord->pObjects, cb, LMEM_MOVEABLE | LMEM_ZEROINIT)
                    : ::LocalAlloc(LPTR, cb);
      if (!p) AfxThrowMemoryException();
      pRecord->pObjects = static_cast<CNoTrackObject**>(p);
      pRecord->nSlots = nNew;
    }
  }
  // Made outside the lock: the constructor may use other thread-local
  // objects. Only this thread fills its own record's entries.
  CNoTrackObject* pObject = pfnCreateObject();
  {
    Lock lock;
    // A holder destroyed meanwhile, or an unload, leaves the object unkept.
    if (m_nSlot.load() != nSlot || g_dwTlsIndex == TLS_OUT_OF_INDEXES ||
        ::TlsGetValue(g_dwTlsIndex) != pRecord) {
      delete pObject;
      AfxThrowMemoryException();
    }
    pRecord->pObjects[nSlot] = pObject;
  }
  return pObject;
}

namespace zel::mfc {

void TermThreadLocalData() {
  ThreadRecord* pFirst = nullptr;
  {
    Lock lock;
    pFirst = g_pFirstRecord;
    g_pFirstRecord = nullptr;
    g_nThreads = 0;
    if (g_dwTlsIndex != TLS_OUT_OF_INDEXES) {
      ::TlsFree(g_dwTlsIndex);
      g_dwTlsIndex = TLS_OUT_OF_INDEXES;
    }
  }
  while (pFirst) {
    ThreadRecord* pNext = pFirst->pNext;
    DestroyRecord(pFirst);
    pFirst = pNext;
  }
}

int GetThreadLocalThreadCount() {
  Lock lock;
  return g_nThreads;
}

}  // namespace zel::mfc
