// One object per thread: CThreadLocal<TYPE> makes the calling thread's
// object (a CNoTrackObject) on its first GetData. A thread's objects are
// destroyed on that thread when it ends; destroying the holder destroys its
// objects of every thread, and the objects still alive when the module
// unloads are destroyed on the unloading thread (their destructors should
// only release handles and unhook).
#pragma once

#include <windows.h>

#include <atomic>

#include "mfc/core/ProcessLocal.h"

// The holder's part that does not depend on the type: its slot, made on
// first use, in the module's per-thread records.
class CThreadLocalObject {
 public:
  constexpr CThreadLocalObject() = default;
  CThreadLocalObject(const CThreadLocalObject&) = delete;
  CThreadLocalObject& operator=(const CThreadLocalObject&) = delete;
  // Destroys this holder's object of every thread and frees the slot.
  ~CThreadLocalObject();

  // The calling thread's object, made by pfnCreateObject when missing.
  // Throws CMemoryException when there is no storage for it (and whatever
  // the object's constructor throws).
  CNoTrackObject* GetData(CNoTrackObject* (*pfnCreateObject)());
  // The calling thread's object, null when it has none; never makes one.
  CNoTrackObject* GetDataNA();

 private:
  std::atomic<int> m_nSlot{0};  // 0: no slot yet
};

template <class TYPE>
class CThreadLocal : public CThreadLocalObject {
 public:
  constexpr CThreadLocal() = default;

  TYPE* GetData() { return static_cast<TYPE*>(CThreadLocalObject::GetData(&CreateObject)); }
  TYPE* GetDataNA() { return static_cast<TYPE*>(CThreadLocalObject::GetDataNA()); }
  TYPE* operator->() { return GetData(); }
  operator TYPE*() { return GetData(); }

  static CNoTrackObject* CreateObject() { return new TYPE; }
};

namespace zel::mfc {

// Destroys every thread's remaining objects on the calling thread and frees
// the system's slot. Runs when the module unloads (tests call it to play an
// unload); a later GetData starts afresh.
void TermThreadLocalData();

// Threads that hold thread-local objects now (tests).
int GetThreadLocalThreadCount();

}  // namespace zel::mfc
