// The Schedule control's listening connection and its worker.
#include "ZELScheduleListener.h"

#include <cstring>

#include "controls/schedule/model/ZELScheduleMsg.h"
#include "core/net/ZELSyncServerMsg.h"
#include "server/ZELMessages.h"

namespace {

// A data block is a record only when the record it decodes to encodes to
// the same bytes: a cut or damaged block would otherwise reach the model
// with defaulted fields.
bool IsWholeRecord(const CZELSyncServerMsg& msg, const CZELScheduleMsg& record) {
  if (record.GetKind() == SCHEDMSG_NONE) return false;
  CZELSyncServerMsg again;
  if (!record.WriteTo(again)) return false;
  return again.m_nDataLength == msg.m_nDataLength &&
         (msg.m_nDataLength == 0 ||
          std::memcmp(again.m_pData, msg.m_pData, msg.m_nDataLength) == 0);
}

}  // namespace

std::shared_ptr<CZELScheduleListener> CZELScheduleListener::Make() {
  return std::shared_ptr<CZELScheduleListener>(new CZELScheduleListener);
}

CZELScheduleListener::CZELScheduleListener() : CZELLineWorker(kLockWaitMs, true) {}

BOOL CZELScheduleListener::OpenKept() {
  if (m_strHost.IsEmpty()) return FALSE;
  return OpenLine(m_strHost, m_nPort);
}

BOOL CZELScheduleListener::Open(LPCSTR lpszHost, UINT nPort) {
  m_strHost = lpszHost ? lpszHost : "";
  m_nPort = nPort;
  CloseLine();
  return OpenKept();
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
  int nAttempts = 0;
  while (nAttempts < kSendAttempts) {
    ++nAttempts;
    if (SendLocked(msg)) break;
    Reconnect();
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
    auto pRecord = std::make_unique<CZELScheduleMsg>();
    pRecord->ReadFrom(msg);
    if (IsWholeRecord(msg, *pRecord)) PostObject(WM_SCHEDULEMSG, 0, std::move(pRecord));
  } else if (msg.m_nType == SYNC_RESPONSE) {
    SetReply(msg.GetText());
  }
  return TRUE;
}
