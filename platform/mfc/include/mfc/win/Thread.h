// CWinThread: a thread with a message loop, the base of the application object.
#pragma once

#include <windows.h>

#include "mfc/core/Exceptions.h"
#include "mfc/win/CmdTarget.h"
#include "mfc/win/Module.h"

class CWnd;

class CWinThread : public CCmdTarget {
  DECLARE_DYNAMIC(CWinThread)
 public:
  // The calling thread's id and (pseudo) handle.
  CWinThread();
  ~CWinThread() override;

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

 protected:
  POINT m_ptCursorLast;
  UINT m_nMsgLast;
};
