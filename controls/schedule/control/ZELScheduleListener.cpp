// The Schedule control's listening connection and its worker.
#include "ZELScheduleListener.h"

#include "controls/schedule/model/ZELScheduleMsg.h"
#include "core/net/ZELSyncServerMsg.h"
#include "server/shared/ZELMessages.h"

std::shared_ptr<CZELScheduleListener> CZELScheduleListener::Make() {
  return std::shared_ptr<CZELScheduleListener>(new CZELScheduleListener);
}

CZELScheduleListener::CZELScheduleListener() : CZELLineWorker(kLockWaitMs, true) {}

BOOL CZELScheduleListener::OpenKept() {
  if (m_strHost.IsEmpty()) return FALSE;
  return OpenLine(m_strHost, m_nPort);
}

BOOL CZELScheduleListener::Open(LPCSTR lpszHost, UINT nPort) {
  CloseLine();
  const CStringA strHost = lpszHost ? lpszHost : "";
  if (strHost.IsEmpty() || !OpenLine(strHost, nPort)) return FALSE;
  // Only a host that answered is kept: a reconnect must not retry a
  // server that the control never took.
  m_strHost = strHost;
  m_nPort = nPort;
  return TRUE;
}

void CZELScheduleListener::Disconnect(BOOL bNotifyServer) {
  // A worker that keeps the lock is inside a message that has not come
  // whole: the line is then shut down without the close.
  if (bNotifyServer && m_sock.IsConnected() && LockSocket(kLockWaitMs)) {
    // The server answers the close by dropping the line; a server that
    // keeps it is waited for a moment only.
    const BYTE nKind = SYNC_CLOSE;
    if (m_sock.Send(&nKind, 1, 0) == 1) {
      CZELSocket::CMessageRead read(&m_sock, kDropWaitMs);
      BYTE b = 0;
      m_sock.Receive(&b, 1, 0);
    }
    UnlockSocket();
  }
  CloseLine();
}

BOOL CZELScheduleListener::Reconnect() {
  CloseLine();
  return OpenKept();
}

BOOL CZELScheduleListener::SendLocked(CZELSyncServerMsg& msg) {
  if (!LockSocket(kLockWaitMs)) return FALSE;
  const BOOL bSent = m_sock.IsConnected() && msg.Send(&m_sock);
  UnlockSocket();
  return bSent;
}

int CZELScheduleListener::Broadcast(const CZELScheduleMsg& record, BOOL bLoading) {
  if (bLoading || !m_sock.IsConnected()) return 0;
  CZELSyncServerMsg msg;
  if (!record.WriteTo(msg)) return 0;
  // A reconnect comes between two attempts, none after the last: the
  // record is dropped and the line left as the failed send left it.
  int nAttempts = 1;
  while (!SendLocked(msg) && nAttempts < kSendAttempts) {
    Reconnect();
    ++nAttempts;
  }
  return nAttempts;
}

BOOL CZELScheduleListener::SendValidate() {
  CZELSyncServerMsg msg;
  msg.m_nType = SYNC_VALIDATE;
  return SendLocked(msg);
}

BOOL CZELScheduleListener::OnLineNotice(WPARAM wParam, LPARAM lParam) {
  if (static_cast<LONG>(lParam) != m_nGeneration) return FALSE;
  switch (wParam) {
    case kLineLost:
      CloseLine();
      return TRUE;
    case kLineError:
      Disconnect(TRUE);
      return FALSE;
    case kLineReconnect:
      Reconnect();
      return FALSE;
    default:
      return FALSE;
  }
}

BOOL CZELScheduleListener::OnReconnectTimer() {
  if (!m_sock.IsConnected() && !OpenKept()) return FALSE;
  // The worker ended when it found no line; the new one needs it again.
  if (HasWorker() && !IsWorkerAlive()) StartWorker();
  return TRUE;
}

BOOL CZELScheduleListener::StartListener() { return HasWorker() ? TRUE : StartWorker(); }

LONG CZELScheduleListener::PendingRecords() { return CZELPosted<CZELScheduleMsg>::Pending(); }

void CZELScheduleListener::FreeRecord(LPARAM lParam) { CZELPosted<CZELScheduleMsg>::Free(lParam); }

void CZELScheduleListener::DrainPosted(HWND hWnd) {
  MSG msg;
  while (::PeekMessageW(&msg, hWnd, WM_SCHEDULEMSG, WM_SCHEDULEMSG, PM_REMOVE))
    FreeRecord(msg.lParam);
}

void CZELScheduleListener::OnLineBroken(Break why, LONG nGeneration) {
  LineNotice notice = kLineLost;
  if (why == kPollFailed)
    notice = kLineError;
  else if (why == kNotReady)
    notice = kLineReconnect;
  Post(WM_SCHEDULE_LINE, notice, nGeneration);
}

BOOL CZELScheduleListener::OnReadable() {
  CZELSyncServerMsg msg;
  if (!ReadMessage(msg)) return FALSE;
  if (msg.m_nType == SYNC_DATA) {
    // A cut block would reach the model with defaulted fields; a whole one
    // is taken as it reads, whatever form its texts came in.
    auto pRecord = std::make_unique<CZELScheduleMsg>();
    if (pRecord->ReadFrom(msg)) PostObject(WM_SCHEDULEMSG, 0, std::move(pRecord));
  } else if (msg.m_nType == SYNC_RESPONSE) {
    SetReply(msg.GetText());
  }
  return TRUE;
}
