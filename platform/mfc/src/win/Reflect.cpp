// Reflection of control notifications to the control's own object, and the
// parent-side routing of WM_COMMAND and WM_NOTIFY as commands.
#include "WinState.h"

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  return ReflectChildNotify(message, wParam, lParam, pResult);
}

BOOL CWnd::ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  // The table dispatch of CWnd itself: reflected numbers never reach a
  // derived OnWndMsg as if the control had received them.
  switch (message) {
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_PARENTNOTIFY:
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_DELETEITEM:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
    case WM_COMPAREITEM:
      return CWnd::OnWndMsg(WM_REFLECT_BASE + message, wParam, lParam, pResult);

    case WM_COMMAND:
      if (CCmdTarget::OnCmdMsg(0, static_cast<int>(MAKELONG(HIWORD(wParam), WM_REFLECT_BASE + WM_COMMAND)),
                               nullptr, nullptr)) {
        if (pResult != nullptr) *pResult = 1;
        return TRUE;
      }
      return FALSE;

    case WM_NOTIFY: {
      auto* pNMHDR = reinterpret_cast<NMHDR*>(lParam);
      LRESULT lResult = 0;
      AFX_NOTIFY notify = {pResult != nullptr ? pResult : &lResult, pNMHDR};
      return CCmdTarget::OnCmdMsg(
          0, static_cast<int>(MAKELONG(pNMHDR->code, WM_REFLECT_BASE + WM_NOTIFY)), &notify,
          nullptr);
    }

    default:
      if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) {
        AFX_CTLCOLOR ctl;
        ctl.hWnd = m_hWnd;
        ctl.hDC = reinterpret_cast<HDC>(wParam);
        ctl.nCtlType = message - WM_CTLCOLORMSGBOX;
        return CWnd::OnWndMsg(WM_REFLECT_BASE + WM_CTLCOLOR, 0, reinterpret_cast<LPARAM>(&ctl),
                              pResult);
      }
      return FALSE;
  }
}

BOOL CWnd::SendChildNotifyLastMsg(LRESULT* pResult) {
  const MSG* pMsg = AfxGetCurrentMessage();
  return OnChildNotify(pMsg->message, pMsg->wParam, pMsg->lParam, pResult);
}

BOOL CWnd::ReflectLastMsg(HWND hWndChild, LRESULT* pResult) {
  CWnd* pWnd = FromHandlePermanent(hWndChild);
  return pWnd != nullptr && pWnd->SendChildNotifyLastMsg(pResult);
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  UINT nID = LOWORD(wParam);
  int nCode = HIWORD(wParam);
  if (nID == 0) return FALSE;
  // Menus (0) and accelerators (1) are both commands.
  if (lParam == 0) nCode = CN_COMMAND;
  return OnCmdMsg(nID, nCode, nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult) {
  auto* pNMHDR = reinterpret_cast<NMHDR*>(lParam);
  // The id of the window itself; a sender without a window has only idFrom.
  UINT nID = ::IsWindow(pNMHDR->hwndFrom)
                 ? static_cast<UINT>(static_cast<WORD>(::GetDlgCtrlID(pNMHDR->hwndFrom)))
                 : static_cast<UINT>(pNMHDR->idFrom);
  LRESULT lResult = 0;
  AFX_NOTIFY notify = {pResult != nullptr ? pResult : &lResult, pNMHDR};
  return OnCmdMsg(nID, static_cast<int>(MAKELONG(pNMHDR->code, WM_NOTIFY)), &notify, nullptr);
}
