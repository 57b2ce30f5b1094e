#include "xtp/common/XTPNotifyConnection.h"

#include "xtp/common/XTPNotifySink.h"

namespace {
// Ids come from a counter rather than a descriptor's address: a freed
// descriptor's address may come back for a new advise while a running send
// still holds a copy of the old one, which would then be called.
DWORD NextAdviseID() {
  static LONG s_lLastID = 0;
  LONG lID = ::InterlockedIncrement(&s_lLastID);
  if (lID == 0) lID = ::InterlockedIncrement(&s_lLastID);
  return DWORD(lID);
}
}  // namespace

CXTPNotifyConnection::CXTPNotifyConnection() = default;

CXTPNotifyConnection::~CXTPNotifyConnection() { RemoveAll(); }

DWORD CXTPNotifyConnection::Advise(DWORD dwNotifyCode, CXTPNotifySinkBase* pSink) {
  CSingleLock lock(GetLock(), TRUE);
  auto* pDescriptor = new CONNECTION_DESCRIPTOR{dwNotifyCode, pSink, NextAdviseID()};
  m_arrAdvises.Add(pDescriptor);
  return pDescriptor->dwAdviseID;
}

void CXTPNotifyConnection::Unadvise(DWORD dwAdviseID) {
  CSingleLock lock(GetLock(), TRUE);
  const int nIndex = FindAdvise(dwAdviseID);
  if (nIndex < 0) return;
  delete m_arrAdvises[nIndex];
  m_arrAdvises.RemoveAt(nIndex);
}

int CXTPNotifyConnection::FindAdvise(DWORD dwAdviseID) {
  CSingleLock lock(GetLock(), TRUE);
  for (int i = 0; i < int(m_arrAdvises.GetSize()); ++i)
    if (m_arrAdvises[i]->dwAdviseID == dwAdviseID) return i;
  return -1;
}

BOOL CXTPNotifyConnection::IsAdvised(DWORD dwNotifyCode) {
  CSingleLock lock(GetLock(), TRUE);
  for (int i = 0; i < int(m_arrAdvises.GetSize()); ++i)
    if (m_arrAdvises[i]->dwNotifyCode == dwNotifyCode) return TRUE;
  return FALSE;
}

void CXTPNotifyConnection::RemoveAll() {
  CSingleLock lock(GetLock(), TRUE);
  for (int i = 0; i < int(m_arrAdvises.GetSize()); ++i) delete m_arrAdvises[i];
  m_arrAdvises.RemoveAll();
}

BOOL CXTPNotifyConnection::SendEvent(DWORD dwNotifyCode, WPARAM wParam, LPARAM lParam,
                                     DWORD dwFlags) {
  CSingleLock lock(GetLock(), TRUE);
  // A sink may drop the last outside reference: the connection lives on
  // until the send ends.
  InternalAddRef();

  const int nCount = int(m_arrAdvises.GetSize());
  if (m_arrSendStack.GetSize() < m_nSendStackTop + nCount)
    m_arrSendStack.SetSize(m_nSendStackTop + nCount);
  const int nFirst = m_nSendStackTop;
  for (int i = 0; i < nCount; ++i) {
    if (m_arrAdvises[i]->dwNotifyCode == dwNotifyCode)
      m_arrSendStack[m_nSendStackTop++] = *m_arrAdvises[i];
  }
  const int nLast = m_nSendStackTop - 1;
  lock.Unlock();

  // By index: a nested send may grow, and so move, the stack.
  for (int i = nFirst; i <= nLast; ++i) {
    lock.Lock();
    if (FindAdvise(m_arrSendStack[i].dwAdviseID) < 0) {
      lock.Unlock();
      continue;  // removed during this send
    }
    CXTPNotifySinkBase* pSink = m_arrSendStack[i].pSink;
    lock.Unlock();
    if (pSink) pSink->OnNotify(dwNotifyCode, wParam, lParam, dwFlags);
  }

  lock.Lock();
  m_nSendStackTop = nFirst;
  lock.Unlock();
  InternalRelease();  // may be the last reference
  return nFirst <= nLast;
}
