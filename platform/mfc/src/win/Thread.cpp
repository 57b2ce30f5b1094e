// CWinThread: the message loop with idle processing.
#include "mfc/win/Thread.h"

#include "mfc/win/Frame.h"
#include "mfc/win/Wnd.h"

IMPLEMENT_DYNAMIC(CWinThread, CCmdTarget)

namespace {
// The caret blink timer; it must not restart idle processing.
constexpr UINT kSysTimer = 0x0118;
}  // namespace

// The object describes the thread that constructs it. GetCurrentThread gives a pseudo handle that
// needs no closing, hence m_bOwnsHandle starts false and the destructor leaves the handle alone.
CWinThread::CWinThread()
    : m_pMainWnd(nullptr),
      m_pActiveWnd(nullptr),
      m_bAutoDelete(TRUE),
      m_hThread(::GetCurrentThread()),
      m_nThreadID(::GetCurrentThreadId()),
      m_msgCur{},
      m_pfnThreadProc(nullptr),
      m_pThreadParams(nullptr),
      m_ptCursorLast{-1, -1},
      m_nMsgLast(WM_NULL),
      m_bOwnsHandle(false) {}

CWinThread::~CWinThread() {
  if (m_bOwnsHandle && m_hThread != nullptr) ::CloseHandle(m_hThread);
}

CWnd* CWinThread::GetMainWnd() { return m_pActiveWnd ? m_pActiveWnd : m_pMainWnd; }

BOOL CWinThread::InitInstance() { return FALSE; }

// The exit code is the wParam of WM_QUIT, which PumpMessage leaves in m_msgCur; PostQuitMessage(3)
// ends the loop with 3.
int CWinThread::ExitInstance() {
  return m_msgCur.message == WM_QUIT ? static_cast<int>(m_msgCur.wParam) : 0;
}

BOOL CWinThread::PumpMessage() {
  // GetMessageW answers 0 for WM_QUIT and -1 for an error, so the result cannot be tested as a
  // plain boolean.
  BOOL bGot = ::GetMessageW(&m_msgCur, nullptr, 0, 0);
  if (bGot <= 0) {
    if (bGot < 0) m_msgCur = MSG{};  // an invalid call ends the loop like WM_QUIT 0
    m_msgCur.message = WM_QUIT;
    return FALSE;
  }
  // WM_KICKIDLE only wakes the loop up.
  if (m_msgCur.message != WM_KICKIDLE && !PreTranslateMessage(&m_msgCur)) {
    ::TranslateMessage(&m_msgCur);
    ::DispatchMessageW(&m_msgCur);
  }
  return TRUE;
}

int CWinThread::Run() {
  BOOL bIdle = TRUE;
  LONG lIdleCount = 0;
  for (;;) {
    MSG msg;
    // Idle work runs only while the queue is empty, and a waiting message interrupts it between
    // two calls. With the base OnIdle, count 0 returns TRUE and count 1 returns FALSE, so an
    // undisturbed idle period takes two passes.
    while (bIdle && !::PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
      if (!OnIdle(lIdleCount++)) bIdle = FALSE;
    }
    do {
      // With nothing queued this blocks in GetMessageW, so the thread sleeps once idle work is
      // done.
      if (!PumpMessage()) return ExitInstance();
      if (IsIdleMessage(&m_msgCur)) {
        bIdle = TRUE;
        lIdleCount = 0;
      }
    } while (::PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE));
  }
}

BOOL CWinThread::PreTranslateMessage(MSG* pMsg) {
  // Messages posted to the thread itself have no window whose parents could be walked.
  if (pMsg->hwnd == nullptr) return FALSE;
  CWnd* pMainWnd = GetMainWnd();
  return CWnd::WalkPreTranslateTree(pMainWnd ? pMainWnd->GetSafeHwnd() : nullptr, pMsg);
}

// Returns TRUE to ask for another pass. Pass 0 refreshes the command UI, pass 1 clears the
// temporary window map.
BOOL CWinThread::OnIdle(LONG lCount) {
  if (lCount <= 0) {
    CWnd* pMainWnd = m_pMainWnd;
    if (pMainWnd && pMainWnd->m_hWnd && pMainWnd->IsWindowVisible()) {
      AfxCallWndProc(pMainWnd, pMainWnd->m_hWnd, WM_IDLEUPDATECMDUI, TRUE, 0);
      pMainWnd->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, TRUE);
    }
    // The other frames of the thread (their delayed layouts run here).
    CFrameWnd::UpdateFramesOnIdle(pMainWnd);
    return TRUE;
  }
  if (lCount == 1) {
    CWnd::DeleteTempMap();
  }
  return FALSE;
}

// Decides whether the message just pumped makes a new round of idle work worthwhile. Paint
// messages and the caret timer do not, or a blinking caret would keep idle processing running.
BOOL CWinThread::IsIdleMessage(MSG* pMsg) {
  if (pMsg->message == WM_MOUSEMOVE || pMsg->message == WM_NCMOUSEMOVE) {
    // Only a real move restarts idle processing.
    if (m_nMsgLast == pMsg->message && m_ptCursorLast.x == pMsg->pt.x &&
        m_ptCursorLast.y == pMsg->pt.y)
      return FALSE;
    m_ptCursorLast = pMsg->pt;
    m_nMsgLast = pMsg->message;
    return TRUE;
  }
  return pMsg->message != WM_PAINT && pMsg->message != kSysTimer;
}

LRESULT CWinThread::ProcessWndProcException(CException* e, const MSG* pMsg) {
  return zel::mfc::DefaultWndProcException(e, pMsg);
}
