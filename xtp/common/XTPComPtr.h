// One counted reference to a COM object: AddRef on copy, Release on reset
// and destruction. Used wherever the XTP classes hold interfaces (the XML
// exchange, tooltips, the markup context).
#pragma once

#include <windows.h>
#include <unknwn.h>

#include <memory>

template <class T>
class CXTPComPtr {
 public:
  CXTPComPtr() noexcept = default;
  // Takes a reference of its own.
  CXTPComPtr(T* p) noexcept : m_p(p) {  // NOLINT: converts like the raw pointer
    if (m_p) m_p->AddRef();
  }
  CXTPComPtr(const CXTPComPtr& other) noexcept : CXTPComPtr(other.m_p) {}
  CXTPComPtr(CXTPComPtr&& other) noexcept : m_p(other.m_p) { other.m_p = nullptr; }
  ~CXTPComPtr() { Release(); }

  CXTPComPtr& operator=(const CXTPComPtr& other) noexcept { return *this = other.m_p; }
  CXTPComPtr& operator=(CXTPComPtr&& other) noexcept {
    if (this != std::addressof(other)) {
      Release();
      m_p = other.m_p;
      other.m_p = nullptr;
    }
    return *this;
  }
  CXTPComPtr& operator=(T* p) noexcept {
    if (p) p->AddRef();  // first: p may be the object this holds
    Release();
    m_p = p;
    return *this;
  }

  // Takes over a reference the caller owned.
  void Attach(T* p) noexcept {
    Release();
    m_p = p;
  }
  // Hands the reference over.
  T* Detach() noexcept {
    T* p = m_p;
    m_p = nullptr;
    return p;
  }
  void Release() noexcept {
    if (T* p = m_p) {
      m_p = nullptr;
      p->Release();
    }
  }

  // For out-parameters: drops the current reference first.
  T** operator&() noexcept {
    Release();
    return &m_p;
  }
  T* operator->() const noexcept { return m_p; }
  operator T*() const noexcept { return m_p; }
  T* Get() const noexcept { return m_p; }
  explicit operator bool() const noexcept { return m_p != nullptr; }

  // Another interface of the same object; null on failure (the HRESULT
  // into *phr when given).
  template <class Q>
  CXTPComPtr<Q> QueryInterface(REFIID riid, HRESULT* phr = nullptr) const {
    CXTPComPtr<Q> q;
    HRESULT hr = m_p ? m_p->QueryInterface(riid, reinterpret_cast<void**>(&q)) : E_POINTER;
    if (phr) *phr = hr;
    return q;
  }

 private:
  T* m_p = nullptr;
};
