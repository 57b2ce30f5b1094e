// Worker threads: AfxBeginThread, the thread entry and its exception barrier.
#include <process.h>

#include "WinState.h"
#include "mfc/win/Thread.h"

CWinThread::CWinThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam) : CWinThread() {
  // Not a thread yet: no handle or id until CreateThread.
  m_hThread = nullptr;
  m_nThreadID = 0;
  m_pfnThreadProc = pfnThreadProc;
  m_pThreadParams = pParam;
}

// Runs on the new thread. The object is registered as current before the thread function runs, and
// it may be deleted here, so nothing after that may use it.
unsigned __stdcall CWinThread::ThreadEntry(void* pThis) {
  auto* pThread = static_cast<CWinThread*>(pThis);
  zel::mfc::SetCurrentThreadObject(pThread);
  // Stays the exit code when the thread function throws.
  UINT nExitCode = static_cast<UINT>(-1);
  try {
    nExitCode = pThread->m_pfnThreadProc(pThread->m_pThreadParams);
  } catch (...) {
    // A zeroed message is neither WM_CREATE nor WM_PAINT, so the handler reports and does nothing
    // window-specific.
    MSG msg = {};
    zel::mfc::detail::HandleCurrentException(msg);
  }
  // Nothing may leave the entry; a failing clean-up leaks its wrappers.
  try {
    CWnd::DeleteTempMap();
  } catch (...) {
  }
  zel::mfc::SetCurrentThreadObject(nullptr);
  if (pThread->m_bAutoDelete) delete pThread;
  return nExitCode;
}

BOOL CWinThread::CreateThread(DWORD dwCreateFlags, UINT nStackSize,
                              LPSECURITY_ATTRIBUTES lpSecurityAttrs) {
  // One object starts one thread: once the handle is owned, a second call is refused.
  if (m_pfnThreadProc == nullptr || m_bOwnsHandle) return FALSE;
  // Started suspended so that the object is complete before the thread can
  // delete it.
  unsigned nThreadID = 0;
  // _beginthreadex, unlike the bare system call, prepares the C runtime for the thread.
  uintptr_t h = ::_beginthreadex(lpSecurityAttrs, nStackSize, &ThreadEntry, this,
                                 dwCreateFlags | CREATE_SUSPENDED, &nThreadID);
  if (h == 0) return FALSE;
  m_hThread = reinterpret_cast<HANDLE>(h);
  m_nThreadID = nThreadID;
  m_bOwnsHandle = true;
  if (!(dwCreateFlags & CREATE_SUSPENDED)) ::ResumeThread(m_hThread);
  return TRUE;
}

// Returns the previous suspend count, or (DWORD)-1 on failure.
DWORD CWinThread::ResumeThread() { return ::ResumeThread(m_hThread); }
DWORD CWinThread::SuspendThread() { return ::SuspendThread(m_hThread); }
int CWinThread::GetThreadPriority() { return ::GetThreadPriority(m_hThread); }
BOOL CWinThread::SetThreadPriority(int nPriority) {
  return ::SetThreadPriority(m_hThread, nPriority);
}

CWinThread* AfxBeginThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam, int nPriority,
                           UINT nStackSize, DWORD dwCreateFlags,
                           LPSECURITY_ATTRIBUTES lpSecurityAttrs) {
  if (pfnThreadProc == nullptr) return nullptr;
  auto* pThread = new CWinThread(pfnThreadProc, pParam);
  // Held suspended regardless of the caller's flags, so the priority applies before the first
  // instruction. Once resumed, a thread with m_bAutoDelete set may delete the object at any
  // moment.
  if (!pThread->CreateThread(dwCreateFlags | CREATE_SUSPENDED, nStackSize, lpSecurityAttrs)) {
    delete pThread;
    return nullptr;
  }
  pThread->SetThreadPriority(nPriority);
  if (!(dwCreateFlags & CREATE_SUSPENDED)) pThread->ResumeThread();
  return pThread;
}
