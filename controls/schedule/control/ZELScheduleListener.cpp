// The Schedule control's listening connection and its worker.
#include "ZELScheduleListener.h"

#include <cstring>

#include "controls/schedule/model/ZELScheduleMsg.h"
#include "core/net/ZELSyncServerMsg.h"
#include "mfc/win/Thread.h"
#include "server/ZELMessages.h"

namespace {

std::atomic<LONG> g_nPendingRecords{0};

// How long the worker holds the lock looking for bytes.
constexpr DWORD kLockedWaitMs = 50;
// The worker's pass: its stop wait, the lock and one poll, with room.
constexpr DWORD kPassMs = 700;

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
  std::shared_ptr<CZELScheduleListener> p(new CZELScheduleListener);
  p->m_weakSelf = p;
  return p;
}

CZELScheduleListener::CZELScheduleListener() {
  m_hSocketLock = ::CreateMutexW(nullptr, FALSE, nullptr);
  m_evStop = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
  m_evStopped = ::CreateEventW(nullptr, TRUE, TRUE, nullptr);
  m_evReply = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
  ::InitializeCriticalSection(&m_csReply);
  ::InitializeCriticalSection(&m_csWindow);
}

CZELScheduleListener::~CZELScheduleListener() {
  m_sock.Close();
  for (HANDLE h : {m_hSocketLock, m_evStop, m_evStopped, m_evReply})
    if (h) ::CloseHandle(h);
  ::DeleteCriticalSection(&m_csReply);
  ::DeleteCriticalSection(&m_csWindow);
}

void CZELScheduleListener::SetWindow(HWND hWnd) {
  ::EnterCriticalSection(&m_csWindow);
  m_hWnd = hWnd;
  ::LeaveCriticalSection(&m_csWindow);
}

bool CZELScheduleListener::LockSocket(DWORD dwMs) {
  const DWORD r = ::WaitForSingleObject(m_hSocketLock, dwMs);
  return r == WAIT_OBJECT_0 || r == WAIT_ABANDONED;
}

void CZELScheduleListener::UnlockSocket() { ::ReleaseMutex(m_hSocketLock); }

void CZELScheduleListener::CloseLine() {
  if (m_sock.m_hSocket) ::shutdown(m_sock.m_hSocket, SD_BOTH);
  if (LockSocket(kLockWaitMs)) {
    m_sock.Close();
    UnlockSocket();
  } else {
    // The worker still holds a handle that is shut down: it lets go soon,
    // and the handle is left to it rather than freed under it.
    m_sock.Abandon();
  }
}

BOOL CZELScheduleListener::OpenLine() {
  if (m_strHost.IsEmpty() || !LockSocket(kLockWaitMs)) return FALSE;
  m_sock.Close();
  const BOOL bOk = m_sock.Create(AF_INET) && m_sock.Connect(m_strHost, m_nPort);
  if (bOk)
    ++m_nGeneration;
  else
    m_sock.Close();
  UnlockSocket();
  return bOk;
}

BOOL CZELScheduleListener::Open(LPCSTR lpszHost, UINT nPort) {
  m_strHost = lpszHost ? lpszHost : "";
  m_nPort = nPort;
  CloseLine();
  return OpenLine();
}

BOOL CZELScheduleListener::IsConnected() { return m_sock.IsConnected(); }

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
  return OpenLine();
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
  if (!m_sock.IsConnected() && !OpenLine()) return FALSE;
  // The worker ended when it found no line; the new one needs it again.
  if (m_bRunning && !IsWorkerAlive()) {
    m_bRunning = false;
    StartListener();
  }
  return TRUE;
}

bool CZELScheduleListener::IsWorkerAlive() const {
  return ::WaitForSingleObject(m_evStopped, 0) == WAIT_TIMEOUT;
}

BOOL CZELScheduleListener::StartListener() {
  if (m_bRunning) return TRUE;
  ::ResetEvent(m_evStop);
  ::ResetEvent(m_evStopped);
  auto* pRef = new std::shared_ptr<CZELScheduleListener>(m_weakSelf.lock());
  CWinThread* pThread = nullptr;
  if (*pRef) {
    try {
      pThread = AfxBeginThread(WorkerEntry, pRef);
    } catch (CException* e) {
      e->Delete();
    } catch (...) {
    }
  }
  if (!pThread) {
    delete pRef;
    ::SetEvent(m_evStopped);
    return FALSE;
  }
  m_bRunning = true;
  return TRUE;
}

void CZELScheduleListener::StopListener(DWORD dwMs) {
  if (!m_bRunning) return;
  ::SetEvent(m_evStop);
  // One pass ends by itself; a worker still inside a read after that is
  // let go by shutting the line down, never by freeing what it uses.
  const DWORD dwPassMs = dwMs < kPassMs ? dwMs : kPassMs;
  if (::WaitForSingleObject(m_evStopped, dwPassMs) != WAIT_OBJECT_0) {
    if (m_sock.m_hSocket) ::shutdown(m_sock.m_hSocket, SD_BOTH);
    ::WaitForSingleObject(m_evStopped, dwMs - dwPassMs);
  }
  m_bRunning = false;
}

void CZELScheduleListener::ClearReply() {
  ::EnterCriticalSection(&m_csReply);
  m_strReply.Empty();
  ::ResetEvent(m_evReply);
  ::LeaveCriticalSection(&m_csReply);
}

void CZELScheduleListener::EndReplyWait() {
  ::EnterCriticalSection(&m_csReply);
  m_strReply.Empty();
  ::SetEvent(m_evReply);
  ::LeaveCriticalSection(&m_csReply);
}

BOOL CZELScheduleListener::WaitForReply(DWORD dwMs, CStringA& strReply) {
  if (::WaitForSingleObject(m_evReply, dwMs) != WAIT_OBJECT_0) return FALSE;
  ::EnterCriticalSection(&m_csReply);
  strReply = m_strReply;
  ::LeaveCriticalSection(&m_csReply);
  return TRUE;
}

LONG CZELScheduleListener::PendingRecords() { return g_nPendingRecords.load(); }

void CZELScheduleListener::FreeRecord(LPARAM lParam) {
  if (!lParam) return;
  delete reinterpret_cast<CZELScheduleMsg*>(lParam);
  --g_nPendingRecords;
}

void CZELScheduleListener::DrainPosted(HWND hWnd) {
  MSG msg;
  while (::PeekMessageW(&msg, hWnd, WM_SCHEDULEMSG, WM_SCHEDULEMSG, PM_REMOVE))
    FreeRecord(msg.lParam);
}

void CZELScheduleListener::Post(UINT nMsg, WPARAM wParam, LPARAM lParam) {
  bool bPosted = false;
  ::EnterCriticalSection(&m_csWindow);
  if (m_hWnd) bPosted = ::PostMessageW(m_hWnd, nMsg, wParam, lParam) != FALSE;
  ::LeaveCriticalSection(&m_csWindow);
  if (!bPosted && nMsg == WM_SCHEDULEMSG) FreeRecord(lParam);
}

UINT CZELScheduleListener::WorkerEntry(LPVOID pParam) {
  std::unique_ptr<std::shared_ptr<CZELScheduleListener>> ref(
      static_cast<std::shared_ptr<CZELScheduleListener>*>(pParam));
  CZELScheduleListener* self = ref->get();
  try {
    self->Run();
  } catch (CException* e) {
    e->Delete();
  } catch (...) {
  }
  ::SetEvent(self->m_evStopped);
  return 0;
}

void CZELScheduleListener::Run() {
  // Without a line there is nothing to listen to: the reconnect timer
  // starts the worker again once there is one.
  if (!m_sock.IsConnected()) return;
  while (::WaitForSingleObject(m_evStop, 100) == WAIT_TIMEOUT) {
    if (!LockSocket(100)) continue;
    // Poll (half a second) only once something waits, so that the window's
    // thread never waits long for the lock.
    if (m_sock.IsConnected() && SomethingWaits()) RunOnce();
    UnlockSocket();
  }
}

bool CZELScheduleListener::SomethingWaits() {
  fd_set readable;
  fd_set exceptional;
  FD_ZERO(&readable);
  FD_ZERO(&exceptional);
  FD_SET(m_sock.m_hSocket, &readable);
  FD_SET(m_sock.m_hSocket, &exceptional);
  timeval wait = {0, static_cast<long>(kLockedWaitMs * 1000)};
  // A failed select is Poll's to report.
  return ::select(0, &readable, nullptr, &exceptional, &wait) != 0;
}

void CZELScheduleListener::RunOnce() {
  const LONG nGeneration = m_nGeneration;
  switch (m_sock.Poll()) {
    case SOCKET_POLL_READ: {
      CZELSyncServerMsg msg;
      BOOL bRead = FALSE;
      {
        CZELSocket::CMessageRead read(&m_sock);
        bRead = msg.Receive(&m_sock);
      }
      if (!bRead) {
        // Nothing more is read from a line left in the middle of a message.
        m_sock.Abandon();
        EndReplyWait();
        Post(WM_SCHEDULE_LINE, kLineLost, nGeneration);
        return;
      }
      if (msg.m_nType == SYNC_DATA) {
        auto* pRecord = new CZELScheduleMsg;
        pRecord->ReadFrom(msg);
        if (!IsWholeRecord(msg, *pRecord)) {
          delete pRecord;
          return;
        }
        ++g_nPendingRecords;
        Post(WM_SCHEDULEMSG, 0, reinterpret_cast<LPARAM>(pRecord));
      } else if (msg.m_nType == SYNC_RESPONSE) {
        ::EnterCriticalSection(&m_csReply);
        m_strReply = msg.GetText();
        ::SetEvent(m_evReply);
        ::LeaveCriticalSection(&m_csReply);
      }
      return;
    }
    case SOCKET_POLL_ERROR:
      m_sock.Abandon();
      EndReplyWait();
      Post(WM_SCHEDULE_LINE, kLineError, nGeneration);
      return;
    case SOCKET_POLL_EXCEPT:
    case SOCKET_POLL_NOWRITE:
      m_sock.Abandon();
      EndReplyWait();
      Post(WM_SCHEDULE_LINE, kLineReconnect, nGeneration);
      return;
    default:
      return;
  }
}
