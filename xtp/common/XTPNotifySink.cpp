/*
 * Ties sinks to connections in both directions and passes each event on to the delegate kept for
 * its code. Advising registers the sink with the connection and records the returned id with a
 * counted reference; the connection then calls OnNotify, which finds the delegate by code.
 * Unadvise undoes both halves, and the drop hook it calls on the way deletes the delegate.
 */
#include "xtp/common/XTPNotifySink.h"

#include "xtp/common/XTPNotifySinkMessage.h"

namespace {
const UINT g_nMsgSinkMTOnEvent = ::RegisterWindowMessageW(L"XTPNotificationSinkMTOnEvent");
}  // namespace

UINT XTPNotificationSinkMTOnEventMessage() { return g_nMsgSinkMTOnEvent; }

CXTPNotifySinkBase::~CXTPNotifySinkBase() { UnadviseAll(); }

DWORD CXTPNotifySinkBase::Advise(CXTPNotifyConnection* pConnection, DWORD dwNotifyCode) {
  if (!pConnection) return 0;
  const DWORD dwID = pConnection->Advise(dwNotifyCode, this);
  if (!dwID) return 0;
  // Keeps the connection alive until Unadvise gives this reference back.
  pConnection->InternalAddRef();
  m_mapAdvises.SetAt(dwID, ADVISE_DESCRIPTOR{dwNotifyCode, pConnection, dwID});
  return dwID;
}

void CXTPNotifySinkBase::Unadvise(DWORD dwAdviseID) {
  ADVISE_DESCRIPTOR advise;
  if (!m_mapAdvises.Lookup(dwAdviseID, advise)) return;
  // With the entry gone before the drop hook runs, a nested Unadvise of the same id stops at the
  // lookup and cannot release twice.
  m_mapAdvises.RemoveKey(dwAdviseID);
  if (advise.pConnection) {
    OnAdviseDropped(advise.dwNotifyCode);
    advise.pConnection->Unadvise(dwAdviseID);
    // Last, as this may destroy the connection.
    advise.pConnection->InternalRelease();
  }
}

void CXTPNotifySinkBase::UnadviseAll() {
  // Taken out of the map first: a drop handler may advise or unadvise.
  while (!m_mapAdvises.IsEmpty()) {
    POSITION pos = m_mapAdvises.GetStartPosition();
    DWORD dwID = 0;
    ADVISE_DESCRIPTOR advise;
    m_mapAdvises.GetNextAssoc(pos, dwID, advise);
    Unadvise(dwID);
  }
}

CXTPNotifySink::~CXTPNotifySink() {
  // Needed here although the base destructor does the same: by then the virtual OnAdviseDropped
  // would reach the base's empty version.
  UnadviseAll();
  // Delegates kept for advises that failed.
  POSITION pos = m_mapDelegates.GetStartPosition();
  while (pos) {
    DWORD dwCode = 0;
    CXTPNotifySinkDelegate* pDelegate = nullptr;
    m_mapDelegates.GetNextAssoc(pos, dwCode, pDelegate);
    delete pDelegate;
  }
  m_mapDelegates.RemoveAll();
}

DWORD CXTPNotifySink::Advise(CXTPNotifyConnection* pConnection, DWORD dwNotifyCode,
                             CXTPNotifySinkDelegate* pDelegate) {
  CXTPNotifySinkDelegate* pOld = nullptr;
  // The same delegate passed again is kept, or the map would hold a deleted pointer.
  if (m_mapDelegates.Lookup(dwNotifyCode, pOld) && pOld != pDelegate) delete pOld;
  m_mapDelegates.SetAt(dwNotifyCode, pDelegate);
  return CXTPNotifySinkBase::Advise(pConnection, dwNotifyCode);
}

void CXTPNotifySink::OnNotify(DWORD dwNotifyCode, WPARAM wParam, LPARAM lParam, DWORD) {
  CXTPNotifySinkDelegate* pDelegate = nullptr;
  if (m_mapDelegates.Lookup(dwNotifyCode, pDelegate) && pDelegate)
    pDelegate->OnNotify(dwNotifyCode, wParam, lParam);
}

void CXTPNotifySink::OnAdviseDropped(DWORD dwNotifyCode) {
  CXTPNotifySinkDelegate* pDelegate = nullptr;
  if (!m_mapDelegates.Lookup(dwNotifyCode, pDelegate)) return;
  m_mapDelegates.RemoveKey(dwNotifyCode);
  delete pDelegate;
}
