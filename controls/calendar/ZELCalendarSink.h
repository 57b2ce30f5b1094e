// The notification sink of the Calendar control: each subscribed code calls
// one member handler of its owner, taking (code, wParam, lParam).
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "xtp/common/XTPNotifySink.h"

// TInformator names the owner's field that holds the sink; the owner is
// given at construction.
template <class TOwner, class TInformator>
class CXTPNotifySinkBaseImpl : public CXTPNotifySinkBase {
 public:
  using PFNHANDLER = void (TOwner::*)(DWORD dwNotifyCode, WPARAM wParam, LPARAM lParam);

  explicit CXTPNotifySinkBaseImpl(TOwner* pOwner) : m_pOwner(pOwner) {
    m_mapHandlers.InitHashTable(101);
  }
  ~CXTPNotifySinkBaseImpl() override {
    UnadviseAll();
    m_mapHandlers.RemoveAll();
  }

  // Stores the handler of the code and subscribes to it; 0 when the
  // connection refused.
  DWORD Advise(CXTPNotifyConnection* pConnection, DWORD dwNotifyCode, PFNHANDLER pfnHandler) {
    m_mapHandlers.SetAt(dwNotifyCode, pfnHandler);
    return CXTPNotifySinkBase::Advise(pConnection, dwNotifyCode);
  }

  // Calls the code's handler; a code without one is ignored.
  virtual void OnEvent(DWORD dwNotifyCode, WPARAM wParam, LPARAM lParam) {
    PFNHANDLER pfn = nullptr;
    if (m_pOwner && m_mapHandlers.Lookup(dwNotifyCode, pfn) && pfn)
      (m_pOwner->*pfn)(dwNotifyCode, wParam, lParam);
  }
  void OnNotify(DWORD dwNotifyCode, WPARAM wParam, LPARAM lParam, DWORD) override {
    OnEvent(dwNotifyCode, wParam, lParam);
  }

  bool HasHandler(DWORD dwNotifyCode) const {
    PFNHANDLER pfn = nullptr;
    return m_mapHandlers.Lookup(dwNotifyCode, pfn) != FALSE;
  }

 protected:
  TOwner* m_pOwner;
  CMap<DWORD, DWORD, PFNHANDLER, PFNHANDLER> m_mapHandlers;
};
