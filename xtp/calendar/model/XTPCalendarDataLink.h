// How a store's own copies of events and patterns reach the provider that
// made them. A counted reference there would keep the store alive through
// its own contents; the copies hold this link instead, and the provider
// clears it as it goes, so that a copy that outlives it finds no provider.
#pragma once

#include <windows.h>

class CXTPCalendarData;

class CXTPCalendarDataLink {
 public:
  explicit CXTPCalendarDataLink(CXTPCalendarData* pData) : m_pData(pData), m_nRef(1) {}
  CXTPCalendarDataLink(const CXTPCalendarDataLink&) = delete;
  CXTPCalendarDataLink& operator=(const CXTPCalendarDataLink&) = delete;

  // Null once the provider has gone.
  CXTPCalendarData* Get() const { return m_pData; }
  void AddRef() { ::InterlockedIncrement(&m_nRef); }
  void Release() {
    if (::InterlockedDecrement(&m_nRef) == 0) delete this;
  }
  void Clear() { m_pData = nullptr; }

 private:
  ~CXTPCalendarDataLink() = default;

  CXTPCalendarData* m_pData;
  LONG m_nRef;
};
