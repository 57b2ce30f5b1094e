// The subscribing side of the notifications: sinks that advise connections
// and hold one reference to each while advised.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "xtp/common/XTPNotifyConnection.h"

class CXTPNotifySinkBase {
 public:
  struct ADVISE_DESCRIPTOR {
    DWORD dwNotifyCode;
    CXTPNotifyConnection* pConnection;
    DWORD dwAdviseID;
  };

  CXTPNotifySinkBase() = default;
  // Unadvises what the sink still holds: a sink destroyed while advised
  // must never be called.
  virtual ~CXTPNotifySinkBase();
  CXTPNotifySinkBase(const CXTPNotifySinkBase&) = delete;
  CXTPNotifySinkBase& operator=(const CXTPNotifySinkBase&) = delete;

  virtual void OnNotify(DWORD dwNotifyCode, WPARAM wParam, LPARAM lParam, DWORD dwFlags) = 0;
  // Called for each advise the sink drops, before it is dropped.
  virtual void OnAdviseDropped(DWORD /*dwNotifyCode*/) {}

  // 0 for a null connection or when it refused.
  DWORD Advise(CXTPNotifyConnection* pConnection, DWORD dwNotifyCode);
  void Unadvise(DWORD dwAdviseID);
  void UnadviseAll();

 protected:
  CMap<DWORD, DWORD, ADVISE_DESCRIPTOR, const ADVISE_DESCRIPTOR&> m_mapAdvises;
};

class CXTPNotifySinkDelegate {
 public:
  virtual ~CXTPNotifySinkDelegate() = default;
  virtual void OnNotify(DWORD dwNotifyCode, WPARAM wParam, LPARAM lParam) = 0;
};

// Calls a member of T taking (code, wParam, lParam).
template <class T>
class CXTPNotifySinkClassDelegate : public CXTPNotifySinkDelegate {
 public:
  using PFNMEMBER = void (T::*)(DWORD dwNotifyCode, WPARAM wParam, LPARAM lParam);
  CXTPNotifySinkClassDelegate(T* pObject, PFNMEMBER pfnMember)
      : m_pObject(pObject), m_pfnMember(pfnMember) {}
  void OnNotify(DWORD dwNotifyCode, WPARAM wParam, LPARAM lParam) override {
    (m_pObject->*m_pfnMember)(dwNotifyCode, wParam, lParam);
  }

 protected:
  T* m_pObject;
  PFNMEMBER m_pfnMember;
};

// One delegate per code, owned by the sink.
class CXTPNotifySink : public CXTPNotifySinkBase {
 public:
  CXTPNotifySink() = default;
  ~CXTPNotifySink() override;

  // Replaces (deletes) the code's delegate, also when the advise then fails.
  DWORD Advise(CXTPNotifyConnection* pConnection, DWORD dwNotifyCode,
               CXTPNotifySinkDelegate* pDelegate);
  using CXTPNotifySinkBase::Advise;

  void OnNotify(DWORD dwNotifyCode, WPARAM wParam, LPARAM lParam, DWORD dwFlags) override;
  void OnAdviseDropped(DWORD dwNotifyCode) override;

 protected:
  CMap<DWORD, DWORD, CXTPNotifySinkDelegate*, CXTPNotifySinkDelegate*> m_mapDelegates;
};
