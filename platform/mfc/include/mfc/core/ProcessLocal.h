// Objects the framework keeps outside its own allocation tracking, and the
// holder of one such object per process, made on first use.
#pragma once

#include <windows.h>

#include <atomic>
#include <cstddef>

// Allocated from the process heap directly, so such objects can outlive the
// C run time's own bookkeeping at unload and be freed from any thread.
class CNoTrackObject {
 public:
  virtual ~CNoTrackObject() = default;

  // Throws CMemoryException when the heap has no room.
  void* operator new(size_t nSize);
  void* operator new(size_t nSize, const char* lpszFileName, int nLine) { return operator new(nSize); }
  void operator delete(void* p) noexcept;
  void operator delete(void* p, const char*, int) noexcept { operator delete(p); }
};

// One object of TYPE (a CNoTrackObject) for the whole process, made by the
// first caller of GetData and destroyed with the holder (at unload for a
// holder at namespace scope). GetData answers null when no object can be made.
template <class TYPE>
class CProcessLocal {
 public:
  CProcessLocal() = default;
  CProcessLocal(const CProcessLocal&) = delete;
  CProcessLocal& operator=(const CProcessLocal&) = delete;
  ~CProcessLocal() { delete m_pObject.exchange(nullptr); }

  TYPE* GetData() {
    TYPE* pObject = m_pObject.load(std::memory_order_acquire);
    if (pObject) return pObject;
    TYPE* pNew = CreateObject();
    if (!pNew) return nullptr;
    // Two first callers race: one object wins, the other is dropped.
    if (m_pObject.compare_exchange_strong(pObject, pNew, std::memory_order_acq_rel)) return pNew;
    delete pNew;
    return pObject;
  }
  TYPE* operator->() { return GetData(); }
  operator TYPE*() { return GetData(); }

 private:
  static TYPE* CreateObject() {
    try {
      return new TYPE;
    } catch (...) {
      // The memory exception of CNoTrackObject, or the object's own.
      return nullptr;
    }
  }

  std::atomic<TYPE*> m_pObject{nullptr};
};
