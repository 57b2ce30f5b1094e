#include "controls/directconnect/ZELDirectConnectLink.h"

#include "server/ZELMessages.h"
#include "core/net/ZELDirectConnectMsg.h"
#include "core/net/ZELEngineServerMsg.h"
#include "core/net/ZELSyncServerMsg.h"
#include "mfc/win/Thread.h"

namespace {

std::atomic<LONG> g_nPendingTexts{0};

// The loop's stop wait and one poll, with room to spare.
constexpr DWORD kPassMs = 700;
// How long the worker holds the lock looking for bytes.
constexpr DWORD kLockedWaitMs = 50;

// A DC_MESSAGE record whose text fills its block exactly (8-bit or UTF-16
// prefix); any other kind needs its 4 bytes only.
bool IsWholeRecord(const BYTE* p, WORD n) {
  if (!p || n < 4) return false;
  int kind = 0;
  memcpy(&kind, p, 4);
  if (kind != DC_MESSAGE) return true;
  size_t at = 4;
  auto take = [&](size_t k, unsigned long long& v) {
    if (at + k > n) return false;
    v = 0;
    for (size_t i = 0; i < k; ++i) v |= static_cast<unsigned long long>(p[at + i]) << (8 * i);
    at += k;
    return true;
  };
  unsigned long long v = 0;
  unsigned long long charSize = 1;
  if (!take(1, v)) return false;
  if (v == 0xFF) {
    if (!take(2, v)) return false;
    if (v == 0xFFFE) {
      charSize = 2;
      if (!take(1, v)) return false;
      if (v == 0xFF && !take(2, v)) return false;
    }
    if (v == 0xFFFF && !take(4, v)) return false;
    if (v == 0xFFFFFFFFull && !take(8, v)) return false;
  }
  return at + v * charSize == n;
}

}  // namespace

CZELDirectConnectLink::CZELDirectConnectLink(Kind kind) : m_kind(kind) {
  m_hSocketLock = ::CreateMutexW(nullptr, FALSE, nullptr);
  m_evStop = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
  m_evDone = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
  m_evReply = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
  m_evLost = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
  ::InitializeCriticalSection(&m_csReply);
  ::InitializeCriticalSection(&m_csWindow);
}

CZELDirectConnectLink::~CZELDirectConnectLink() {
  m_sock.Close();
  for (HANDLE h : {m_hSocketLock, m_evStop, m_evDone, m_evReply, m_evLost})
    if (h) ::CloseHandle(h);
  ::DeleteCriticalSection(&m_csReply);
  ::DeleteCriticalSection(&m_csWindow);
}

void CZELDirectConnectLink::SetWindow(HWND hWnd) {
  ::EnterCriticalSection(&m_csWindow);
  m_hWnd = hWnd;
  ::LeaveCriticalSection(&m_csWindow);
}

bool CZELDirectConnectLink::LockSocket(DWORD dwMs) {
  const DWORD r = ::WaitForSingleObject(m_hSocketLock, dwMs);
  return r == WAIT_OBJECT_0 || r == WAIT_ABANDONED;
}

void CZELDirectConnectLink::UnlockSocket() { ::ReleaseMutex(m_hSocketLock); }

BOOL CZELDirectConnectLink::CloseLine() {
  const BOOL bWas = m_sock.IsConnected();
  if (m_sock.m_hSocket) ::shutdown(m_sock.m_hSocket, SD_BOTH);
  // After the shutdown a worker inside Poll or a read returns at once.
  if (LockSocket(2000)) {
    m_sock.Close();
    UnlockSocket();
  } else {
    m_sock.Abandon();
  }
  return bWas;
}

BOOL CZELDirectConnectLink::OpenLine(LPCSTR lpszHost, UINT nPort) {
  if (!LockSocket(2000)) return FALSE;
  m_sock.Close();
  BOOL bOk = m_sock.Create(AF_INET) && m_sock.Connect(lpszHost, nPort);
  if (bOk) {
    ++m_nGeneration;
    ::ResetEvent(m_evLost);
  } else {
    m_sock.Close();
  }
  UnlockSocket();
  return bOk;
}

BOOL CZELDirectConnectLink::StartWorker() {
  StopWorker(2000);
  ::ResetEvent(m_evDone);
  ::ResetEvent(m_evStop);
  auto* pRef = new std::shared_ptr<CZELDirectConnectLink>(m_weakSelf.lock());
  if (!*pRef) {
    delete pRef;
    return FALSE;
  }
  CWinThread* pThread = nullptr;
  try {
    pThread = AfxBeginThread(WorkerEntry, pRef);
  } catch (CException* e) {
    e->Delete();
  } catch (...) {
  }
  if (!pThread) {
    delete pRef;
    return FALSE;
  }
  m_bWorker = true;
  return TRUE;
}

void CZELDirectConnectLink::StopWorker(DWORD dwMs) {
  if (!m_bWorker) return;
  ::SetEvent(m_evStop);
  // Let a worker blocked in a read go without freeing anything it uses.
  // One pass of the loop (its wait and a poll) ends by itself; a worker
  // still inside a read after that is let go by shutting the line down,
  // never by freeing what it uses.
  const DWORD dwPassMs = dwMs < kPassMs ? dwMs : kPassMs;
  if (::WaitForSingleObject(m_evDone, dwPassMs) != WAIT_OBJECT_0) {
    if (m_sock.m_hSocket) ::shutdown(m_sock.m_hSocket, SD_BOTH);
    ::WaitForSingleObject(m_evDone, dwMs - dwPassMs);
  }
  m_bWorker = false;
}

void CZELDirectConnectLink::ClearReply() {
  ::EnterCriticalSection(&m_csReply);
  m_strReply.Empty();
  ::ResetEvent(m_evReply);
  ::LeaveCriticalSection(&m_csReply);
}

BOOL CZELDirectConnectLink::WaitForReply(DWORD dwMs, CStringA& strReply) {
  HANDLE handles[2] = {m_evReply, m_evLost};
  if (::WaitForMultipleObjects(2, handles, FALSE, dwMs) != WAIT_OBJECT_0) return FALSE;
  ::EnterCriticalSection(&m_csReply);
  strReply = m_strReply;
  ::LeaveCriticalSection(&m_csReply);
  return TRUE;
}

LONG CZELDirectConnectLink::PendingTexts() { return g_nPendingTexts.load(); }

void CZELDirectConnectLink::FreeText(UINT nMsg, LPARAM lParam) {
  if (!lParam) return;
  if (nMsg == WM_DC_MESSAGE)
    delete reinterpret_cast<CString*>(lParam);
  else
    delete reinterpret_cast<CStringA*>(lParam);
  --g_nPendingTexts;
}

void CZELDirectConnectLink::Post(UINT nMsg, WPARAM wParam, LPARAM lParam) {
  bool bPosted = false;
  ::EnterCriticalSection(&m_csWindow);
  if (m_hWnd) bPosted = ::PostMessageW(m_hWnd, nMsg, wParam, lParam) != FALSE;
  ::LeaveCriticalSection(&m_csWindow);
  if (!bPosted) FreeText(nMsg, lParam);
}

void CZELDirectConnectLink::PostLost(LONG nGeneration) {
  ::SetEvent(m_evLost);
  Post(WM_DC_CONNECTION_LOST, m_kind, nGeneration);
}

UINT CZELDirectConnectLink::WorkerEntry(LPVOID pParam) {
  std::unique_ptr<std::shared_ptr<CZELDirectConnectLink>> ref(
      static_cast<std::shared_ptr<CZELDirectConnectLink>*>(pParam));
  CZELDirectConnectLink* self = ref->get();
  try {
    self->Run();
  } catch (CException* e) {
    e->Delete();
  } catch (...) {
  }
  ::SetEvent(self->m_evDone);
  return 0;
}

void CZELDirectConnectLink::Run() {
  while (::WaitForSingleObject(m_evStop, 100) == WAIT_TIMEOUT) {
    if (!LockSocket(100)) continue;
    // A lost or closed line: wait, without repainting, for a new one.
    // Poll (half a second) only once something waits, so that the window's
    // thread never waits long for the lock.
    if (m_sock.IsConnected() && SomethingWaits()) {
      if (m_kind == kSync)
        RunSync();
      else
        RunEngine();
    }
    UnlockSocket();
  }
}

bool CZELDirectConnectLink::SomethingWaits() {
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

void CZELDirectConnectLink::RunSync() {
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
        PostLost(nGeneration);
        return;
      }
      if (msg.m_nType == SYNC_DATA) {
        if (!IsWholeRecord(msg.m_pData, msg.m_nDataLength)) return;
        CZELDirectConnectMsg record;
        if (!record.ReadFrom(&msg)) return;
        if (record.m_nType == DC_DISCONNECT) {
          Post(WM_DC_DISCONNECT, 0, 0);
        } else if (record.m_nType != DC_MESSAGE) {
          return;
        }
        CString* pText = new CString(record.m_strText);
        ++g_nPendingTexts;
        Post(WM_DC_MESSAGE, 0, reinterpret_cast<LPARAM>(pText));
      } else if (msg.m_nType == SYNC_RESPONSE) {
        ::EnterCriticalSection(&m_csReply);
        m_strReply = msg.GetText();
        ::SetEvent(m_evReply);
        ::LeaveCriticalSection(&m_csReply);
      }
      return;
    }
    case SOCKET_POLL_ERROR:
    case SOCKET_POLL_EXCEPT:
    case SOCKET_POLL_NOWRITE:
      m_sock.Abandon();
      PostLost(nGeneration);
      return;
    default:
      return;
  }
}

void CZELDirectConnectLink::RunEngine() {
  const LONG nGeneration = m_nGeneration;
  switch (m_sock.Poll()) {
    case SOCKET_POLL_READ: {
      CZELEngineServerMsg msg;
      msg.m_nType = -2;
      BOOL bRead = FALSE;
      {
        CZELSocket::CMessageRead read(&m_sock);
        bRead = msg.Receive(&m_sock);
      }
      if (!bRead) {
        PostLost(nGeneration);
        return;
      }
      UINT nMsg = 0;
      switch (msg.m_nType) {
        case ENGINE_MSG_ENGINE_RESPONSE: nMsg = WM_DC_ENGINE_RESPONSE; break;
        case ENGINE_MSG_ENGINE_ERROR: nMsg = WM_DC_ENGINE_ERROR; break;
        case ENGINE_MSG_ENGINE_STATUS: nMsg = WM_DC_ENGINE_STATUS; break;
        case ENGINE_MSG_VALIDATE_RESPONSE:
          ::EnterCriticalSection(&m_csReply);
          m_strReply = msg.GetText();
          ::SetEvent(m_evReply);
          ::LeaveCriticalSection(&m_csReply);
          return;
        default: return;
      }
      CStringA* pText = new CStringA(msg.m_strBody);
      ++g_nPendingTexts;
      Post(nMsg, msg.m_nId, reinterpret_cast<LPARAM>(pText));
      return;
    }
    case SOCKET_POLL_ERROR:
    case SOCKET_POLL_EXCEPT:
    case SOCKET_POLL_NOWRITE:
      m_sock.Abandon();
      PostLost(nGeneration);
      return;
    default:
      return;
  }
}
