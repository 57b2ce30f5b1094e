// CWinThread: a thread with a message loop, the base of the application object.
#pragma once

#include <windows.h>

#include "mfc/core/Exceptions.h"
#include "mfc/win/CmdTarget.h"
#include "mfc/win/Module.h"

class CWnd;

// A worker thread's function: its answer is the thread's exit code.
typedef UINT(__cdecl* AFX_THREADPROC)(LPVOID pParam);

class CWinThread : public CCmdTarget {
  DECLARE_DYNAMIC(CWinThread)
 public:
  // The calling thread's id and (pseudo) handle.
  CWinThread();
  // A worker thread running pfnThreadProc(pParam) once CreateThread starts it.
  CWinThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam);
  // Closes the handle of a thread CreateThread started.
  ~CWinThread() override;

  // Starts the thread (CREATE_SUSPENDED keeps it waiting for ResumeThread).
  // FALSE when the system refuses it; the object is then left as it was.
  BOOL CreateThread(DWORD dwCreateFlags = 0, UINT nStackSize = 0,
                    LPSECURITY_ATTRIBUTES lpSecurityAttrs = nullptr);
  DWORD ResumeThread();
  DWORD SuspendThread();
  int GetThreadPriority();
  BOOL SetThreadPriority(int nPriority);

  CWnd* m_pMainWnd;    // its top-level window; quitting follows its destruction
  CWnd* m_pActiveWnd;  // an in-place active window, if any
  BOOL m_bAutoDelete;
  HANDLE m_hThread;
  DWORD m_nThreadID;

  operator HANDLE() const { return m_hThread; }
  virtual CWnd* GetMainWnd();

  // Default FALSE: no message loop.
  virtual BOOL InitInstance();
  // Answers the exit code: wParam of the WM_QUIT that ended Run, else 0.
  virtual int ExitInstance();
  // The message loop: idle processing while the queue is empty, then one
  // message at a time; WM_QUIT ends it with ExitInstance's answer.
  virtual int Run();
  // Gets and dispatches one message; FALSE on WM_QUIT.
  virtual BOOL PumpMessage();
  // Thread messages are not pre-translated; window messages go through the
  // PreTranslateMessage of the window and its parents up to the main window.
  virtual BOOL PreTranslateMessage(MSG* pMsg);
  // lCount 0: command-state update of the main window's descendants
  // (WM_IDLEUPDATECMDUI); 1: temporary wrappers are freed. TRUE asks for more.
  virtual BOOL OnIdle(LONG lCount);
  // FALSE for messages that must not restart idle processing (a mouse move
  // that does not move, paint, the caret timer).
  virtual BOOL IsIdleMessage(MSG* pMsg);
  // A window procedure's handler threw; answers the message's result.
  virtual LRESULT ProcessWndProcException(CException* e, const MSG* pMsg);

  // The message being processed by Run or PumpMessage.
  MSG m_msgCur;

  // A worker's function and its parameter (null for a thread with a loop).
  AFX_THREADPROC m_pfnThreadProc;
  LPVOID m_pThreadParams;

 protected:
  POINT m_ptCursorLast;
  UINT m_nMsgLast;

 private:
  static unsigned __stdcall ThreadEntry(void* pThis);
  bool m_bOwnsHandle;  // m_hThread is a real handle CreateThread opened
};

// Starts pfnThreadProc(pParam) on a new thread with that priority, stack size
// (0: the program's default) and creation flags (CREATE_SUSPENDED: the caller
// resumes it). Null when the thread cannot be started. With m_bAutoDelete (the
// default) the object deletes itself when the thread ends; a caller that
// wants to wait on m_hThread clears it before the thread runs (start it
// suspended). A framework exception or any other C++ exception that leaves
// pfnThreadProc ends the thread, not the process: it is reported as the
// window procedure's barrier reports one, and the exit code is (UINT)-1.
CWinThread* AfxBeginThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam,
                           int nPriority = THREAD_PRIORITY_NORMAL, UINT nStackSize = 0,
                           DWORD dwCreateFlags = 0,
                           LPSECURITY_ATTRIBUTES lpSecurityAttrs = nullptr);
