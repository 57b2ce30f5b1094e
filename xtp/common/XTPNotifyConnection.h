// The publishing side of the XTP classes' notifications: sinks advised for
// a code are called in advise order, synchronously, with the lock released.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"

class CXTPNotifySinkBase;

class CXTPNotifyConnection : public CCmdTarget {
 public:
  struct CONNECTION_DESCRIPTOR {
    DWORD dwNotifyCode;
    CXTPNotifySinkBase* pSink;
    DWORD dwAdviseID;
  };

  // A lock that does nothing: the connections live on one thread, but every
  // access is written as a lock, so a derived connection with a real lock
  // is safe across threads as it is.
  class CEmptySyncObject : public CSyncObject {
   public:
    CEmptySyncObject() : CSyncObject(L"XTPEmptySyncObject") {}
    BOOL Lock(DWORD /*dwTimeout*/ = INFINITE) override { return TRUE; }
    BOOL Unlock() override { return TRUE; }
    BOOL Unlock(LONG, LPLONG = nullptr) override { return TRUE; }
  };

  CXTPNotifyConnection();
  // Publishers end a connection with InternalRelease, never by deleting it
  // while sinks hold it.
  ~CXTPNotifyConnection() override;

  virtual CSyncObject* GetLock() { return &m_lock; }
  CSyncObject* GetSyncObject() { return GetLock(); }

  // Called by sinks. The id is non-zero and never used again in the process.
  DWORD Advise(DWORD dwNotifyCode, CXTPNotifySinkBase* pSink);
  void Unadvise(DWORD dwAdviseID);
  int FindAdvise(DWORD dwAdviseID);
  // Whether a sink is advised for the code: a send would reach someone.
  BOOL IsAdvised(DWORD dwNotifyCode);
  // Sinks are not told.
  void RemoveAll();

  // Calls every sink advised for the code when the send began and still
  // advised when its turn comes; TRUE when there was at least one.
  BOOL SendEvent(DWORD dwNotifyCode, WPARAM wParam, LPARAM lParam, DWORD dwFlags = 0);

 protected:
  CArray<CONNECTION_DESCRIPTOR*, CONNECTION_DESCRIPTOR*> m_arrAdvises;
  CArray<CONNECTION_DESCRIPTOR, const CONNECTION_DESCRIPTOR&> m_arrSendStack;
  int m_nSendStackTop = 0;
  CEmptySyncObject m_lock;
};
