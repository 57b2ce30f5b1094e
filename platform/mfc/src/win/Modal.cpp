// The modal loop of a window (dialogs and modal popups).
#include "WinState.h"

namespace {

BOOL DefaultModalPump(CWnd* pModalWnd) {
  MSG msg;
  if (!::GetMessageW(&msg, nullptr, 0, 0)) {
    // Leave WM_QUIT for the loop that owns the thread.
    ::PostQuitMessage(static_cast<int>(msg.wParam));
    return FALSE;
  }
  if (!CWnd::WalkPreTranslateTree(pModalWnd->GetSafeHwnd(), &msg)) {
    ::TranslateMessage(&msg);
    ::DispatchMessageW(&msg);
  }
  return TRUE;
}

zel::mfc::ModalPumpFn g_pfnModalPump = &DefaultModalPump;

// Messages after which the loop counts as idle again.
bool IsIdleMessage(const MSG& msg) {
  return msg.message != WM_PAINT && msg.message != 0x0118 /* system timer (caret) */ &&
         msg.message != WM_MOUSEMOVE && msg.message != WM_NCMOUSEMOVE;
}

}  // namespace

namespace zel::mfc {

ModalPumpFn SetModalPumpFn(ModalPumpFn pfn) {
  ModalPumpFn pfnOld = g_pfnModalPump;
  g_pfnModalPump = pfn != nullptr ? pfn : &DefaultModalPump;
  return pfnOld;
}

}  // namespace zel::mfc

int CWnd::RunModalLoop(DWORD dwFlags) {
  bool bIdle = true;
  LONG lIdleCount = 0;
  bool bShowIdle = (dwFlags & MLF_SHOWONIDLE) && !(GetStyle() & WS_VISIBLE);
  HWND hWndParent = ::GetParent(m_hWnd);
  m_nFlags |= WF_MODALLOOP | WF_CONTINUEMODAL;

  MSG msg;
  for (;;) {
    while (bIdle && !::PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
      if (bShowIdle) {
        ShowWindow(SW_SHOWNORMAL);
        UpdateWindow();
        bShowIdle = false;
      }
      if (!(dwFlags & MLF_NOIDLEMSG) && hWndParent != nullptr && lIdleCount == 0)
        ::SendMessageW(hWndParent, WM_ENTERIDLE, MSGF_DIALOGBOX, reinterpret_cast<LPARAM>(m_hWnd));
      if ((dwFlags & MLF_NOKICKIDLE) ||
          !SendMessage(WM_KICKIDLE, MSGF_DIALOGBOX, static_cast<LPARAM>(lIdleCount++)))
        bIdle = false;
      if (!ContinueModal()) goto ExitModal;
    }

    do {
      if (!g_pfnModalPump(this)) {
        m_nFlags &= ~(WF_MODALLOOP | WF_CONTINUEMODAL);
        return -1;
      }
      if (bShowIdle && (msg.message == 0x0118 || msg.message == WM_SYSKEYDOWN)) {
        ShowWindow(SW_SHOWNORMAL);
        UpdateWindow();
        bShowIdle = false;
      }
      if (!ContinueModal()) goto ExitModal;
      if (IsIdleMessage(msg)) {
        bIdle = true;
        lIdleCount = 0;
      }
    } while (::PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE));
  }

ExitModal:
  m_nFlags &= ~(WF_MODALLOOP | WF_CONTINUEMODAL);
  return m_nModalResult;
}

BOOL CWnd::ContinueModal() { return (m_nFlags & WF_CONTINUEMODAL) != 0; }

void CWnd::EndModalLoop(int nResult) {
  m_nModalResult = nResult;
  if (m_nFlags & WF_CONTINUEMODAL) {
    m_nFlags &= ~WF_CONTINUEMODAL;
    PostMessage(WM_NULL);  // wakes the loop
  }
}
