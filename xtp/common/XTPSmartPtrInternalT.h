// A counted pointer to one command target: the holder keeps one reference
// and releases it when it is destroyed or given another object.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/win/CmdTarget.h"

template <class T>
class CXTPSmartPtrInternalT {
 public:
  // Takes over the caller's reference, or adds one of its own when
  // bCallInternalAddRef is TRUE.
  CXTPSmartPtrInternalT(T* pObject = nullptr, BOOL bCallInternalAddRef = FALSE)
      : m_pObject(pObject) {
    if (m_pObject && bCallInternalAddRef) m_pObject->InternalAddRef();
  }
  CXTPSmartPtrInternalT(const CXTPSmartPtrInternalT& other) : m_pObject(other.m_pObject) {
    if (m_pObject) m_pObject->InternalAddRef();
  }
  // A move hands the reference over: no count changes (each change is a
  // locked operation). The source holds nothing afterwards.
  CXTPSmartPtrInternalT(CXTPSmartPtrInternalT&& other) noexcept : m_pObject(other.m_pObject) {
    other.m_pObject = nullptr;
  }
  virtual ~CXTPSmartPtrInternalT() {
    if (m_pObject) m_pObject->InternalRelease();
  }

  // Adds a reference to the new object, then releases the old one (so that
  // assigning the held object to itself keeps it alive).
  CXTPSmartPtrInternalT& operator=(T* pObject) {
    if (pObject) pObject->InternalAddRef();
    T* pOld = m_pObject;
    m_pObject = pObject;
    if (pOld) pOld->InternalRelease();
    return *this;
  }
  CXTPSmartPtrInternalT& operator=(const CXTPSmartPtrInternalT& other) {
    return *this = other.m_pObject;
  }
  CXTPSmartPtrInternalT& operator=(CXTPSmartPtrInternalT&& other) noexcept {
    if (this == &other) return *this;
    T* pOld = m_pObject;
    m_pObject = other.m_pObject;
    other.m_pObject = nullptr;
    if (pOld) pOld->InternalRelease();
    return *this;
  }

  // No reference is added by reading.
  T* GetInterfacePtr() const { return m_pObject; }
  operator T*() const { return m_pObject; }
  T* operator->() const { return m_pObject; }
  BOOL operator!() const { return m_pObject == nullptr; }

  // Gives the held reference to the caller and holds nothing.
  T* Detach() {
    T* p = m_pObject;
    m_pObject = nullptr;
    return p;
  }

 protected:
  T* m_pObject;
};
