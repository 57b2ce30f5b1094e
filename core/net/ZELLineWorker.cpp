#include "core/net/ZELLineWorker.h"

#include "mfc/win/Thread.h"

namespace {

// How long the worker holds the lock looking for bytes.
constexpr DWORD kLockedWaitMs = 50;
// The worker's stop wait, and its wait for the lock, on each pass.
constexpr DWORD kIdleWaitMs = 100;

// The socket lock of one pass, let go also when the pass throws.
class CLockedPass {
 public:
  explicit CLockedPass(HANDLE hLock) : m_hLock(hLock) {}
  ~CLockedPass() { ::ReleaseMutex(m_hLock); }
  CLockedPass(const CLockedPass&) = delete;
  CLockedPass& operator=(const CLockedPass&) = delete;

 private:
  HANDLE m_hLock;
};

}  // namespace

// One worker's stop and end; shared by the object (for its newest worker)
// and the worker, which may outlive the object's interest in it.
struct CZELLineWorker::CSignals {
  HANDLE evStop = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
  HANDLE evDone = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
  ~CSignals() {
    for (HANDLE h : {evStop, evDone})
      if (h) ::CloseHandle(h);
  }
};

// What a worker holds while it runs.
struct CZELLineWorker::CStart {
  std::shared_ptr<CZELLineWorker> self;
  std::shared_ptr<CSignals> signals;
};

CZELLineWorker::CZELLineWorker(DWORD dwLockWaitMs, bool bEndWithoutLine)
    : m_dwLockWaitMs(dwLockWaitMs), m_bEndWithoutLine(bEndWithoutLine) {
  m_hSocketLock = ::CreateMutexW(nullptr, FALSE, nullptr);
  m_evReply = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
  m_evLost = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
  ::InitializeCriticalSection(&m_csReply);
  ::InitializeCriticalSection(&m_csWindow);
}

CZELLineWorker::~CZELLineWorker() {
  m_sock.Close();
  for (HANDLE h : {m_hSocketLock, m_evReply, m_evLost})
    if (h) ::CloseHandle(h);
  ::DeleteCriticalSection(&m_csReply);
  ::DeleteCriticalSection(&m_csWindow);
}

void CZELLineWorker::SetWindow(HWND hWnd) {
  ::EnterCriticalSection(&m_csWindow);
  m_hWnd = hWnd;
  ::LeaveCriticalSection(&m_csWindow);
}

bool CZELLineWorker::LockSocket(DWORD dwMs) {
  const DWORD r = ::WaitForSingleObject(m_hSocketLock, dwMs);
  return r == WAIT_OBJECT_0 || r == WAIT_ABANDONED;
}

void CZELLineWorker::UnlockSocket() { ::ReleaseMutex(m_hSocketLock); }

BOOL CZELLineWorker::CloseLine() {
  const BOOL bWas = m_sock.IsConnected();
  // After the shutdown a worker inside Poll or a read returns at once.
  if (m_sock.m_hSocket) ::shutdown(m_sock.m_hSocket, SD_BOTH);
  if (LockSocket(m_dwLockWaitMs)) {
    m_sock.Close();
    UnlockSocket();
  } else {
    m_sock.Abandon();
  }
  return bWas;
}

BOOL CZELLineWorker::OpenLine(LPCSTR lpszHost, UINT nPort) {
  if (!LockSocket(m_dwLockWaitMs)) return FALSE;
  m_sock.Close();
  const BOOL bOk = m_sock.Create(AF_INET) && m_sock.Connect(lpszHost, nPort);
  if (bOk) {
    ++m_nGeneration;
    ::ResetEvent(m_evLost);
  } else {
    m_sock.Close();
  }
  UnlockSocket();
  return bOk;
}

BOOL CZELLineWorker::StartWorker() {
  StopWorker(kStopWaitMs);
  std::unique_ptr<CStart> start;
  try {
    start.reset(new CStart{weak_from_this().lock(), std::make_shared<CSignals>()});
  } catch (CException* e) {
    e->Delete();
    return FALSE;
  } catch (...) {
    return FALSE;
  }
  if (!start->self || !start->signals->evStop || !start->signals->evDone) return FALSE;
  m_pSignals = start->signals;
  CWinThread* pThread = nullptr;
  try {
    pThread = AfxBeginThread(WorkerEntry, start.get());
  } catch (CException* e) {
    e->Delete();
  } catch (...) {
  }
  if (!pThread) {
    ::SetEvent(m_pSignals->evDone);
    return FALSE;
  }
  start.release();  // the worker's now
  m_bWorker = true;
  return TRUE;
}

void CZELLineWorker::StopWorker(DWORD dwMs) {
  if (!m_bWorker) return;
  m_bWorker = false;
  const HANDLE evDone = m_pSignals->evDone;
  ::SetEvent(m_pSignals->evStop);
  // One pass of the loop ends by itself; a worker still inside a read after
  // that is let go by shutting the line down, never by freeing what it uses.
  const DWORD dwPassMs = dwMs < kPassMs ? dwMs : kPassMs;
  if (::WaitForSingleObject(evDone, dwPassMs) != WAIT_OBJECT_0) {
    if (m_sock.m_hSocket) ::shutdown(m_sock.m_hSocket, SD_BOTH);
    ::WaitForSingleObject(evDone, dwMs - dwPassMs);
  }
}

bool CZELLineWorker::IsWorkerAlive() const {
  return m_pSignals && ::WaitForSingleObject(m_pSignals->evDone, 0) == WAIT_TIMEOUT;
}

void CZELLineWorker::ClearReply() {
  ::EnterCriticalSection(&m_csReply);
  m_strReply.Empty();
  ::ResetEvent(m_evReply);
  ::LeaveCriticalSection(&m_csReply);
}

void CZELLineWorker::SetReply(const CStringA& strReply) {
  ::EnterCriticalSection(&m_csReply);
  m_strReply = strReply;
  ::SetEvent(m_evReply);
  ::LeaveCriticalSection(&m_csReply);
}

BOOL CZELLineWorker::WaitForReply(DWORD dwMs, CStringA& strReply) {
  HANDLE handles[2] = {m_evReply, m_evLost};
  if (::WaitForMultipleObjects(2, handles, FALSE, dwMs) != WAIT_OBJECT_0) return FALSE;
  ::EnterCriticalSection(&m_csReply);
  strReply = m_strReply;
  ::LeaveCriticalSection(&m_csReply);
  return TRUE;
}

BOOL CZELLineWorker::Post(UINT nMsg, WPARAM wParam, LPARAM lParam) {
  BOOL bPosted = FALSE;
  ::EnterCriticalSection(&m_csWindow);
  if (m_hWnd) bPosted = ::PostMessageW(m_hWnd, nMsg, wParam, lParam);
  ::LeaveCriticalSection(&m_csWindow);
  return bPosted;
}

UINT CZELLineWorker::WorkerEntry(LPVOID pParam) {
  const std::unique_ptr<CStart> start(static_cast<CStart*>(pParam));
  try {
    start->self->Run(start->signals->evStop);
  } catch (CException* e) {
    e->Delete();
  } catch (...) {
  }
  ::SetEvent(start->signals->evDone);
  return 0;
}

void CZELLineWorker::Run(HANDLE evStop) {
  // Without a line such a worker has nothing to listen to: its window
  // starts it again once there is one.
  if (m_bEndWithoutLine && !m_sock.IsConnected()) return;
  while (::WaitForSingleObject(evStop, kIdleWaitMs) == WAIT_TIMEOUT) {
    if (!LockSocket(kIdleWaitMs)) continue;
    CLockedPass locked(m_hSocketLock);
    // A lost or closed line: wait for a new one. Poll (half a second) only
    // once something waits, so that the window's thread never waits long
    // for the lock.
    if (m_sock.IsConnected() && SomethingWaits()) Pass();
  }
}

bool CZELLineWorker::SomethingWaits() {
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

void CZELLineWorker::Pass() {
  const LONG nGeneration = m_nGeneration;
  Break why = kReadFailed;
  switch (m_sock.Poll()) {
    case SOCKET_POLL_READ:
      if (OnReadable()) return;
      why = kReadFailed;
      break;
    case SOCKET_POLL_ERROR:
      why = kPollFailed;
      break;
    case SOCKET_POLL_EXCEPT:
    case SOCKET_POLL_NOWRITE:
      why = kNotReady;
      break;
    default:
      return;
  }
  // Nothing more is read from a line left in the middle of a message.
  m_sock.Abandon();
  ::SetEvent(m_evLost);
  OnLineBroken(why, nGeneration);
}
