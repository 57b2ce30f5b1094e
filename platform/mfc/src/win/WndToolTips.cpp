// The framework's tool tips: one system tip window per thread, owned by the
// top-level window of the tool it shows, fed by the filter of the windows
// whose tool tips are enabled.
#include "mfc/win/Wnd.h"

#include <windows.h>

#include <commctrl.h>

namespace {

struct ToolTipState {
  HWND hTip = nullptr;
  bool bTool = false;  // `tool` is the tip's one tool
  TOOLINFOW tool{};    // without its text
};

// Trivially destroyed, as a thread's state in a DLL must be.
thread_local ToolTipState t_tipState;

ToolTipState& TipState() { return t_tipState; }

bool IsMouseMessage(UINT message) {
  return (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) || message == WM_MOUSELEAVE ||
         message == WM_MOUSEHOVER;
}

void DropTool(ToolTipState& state) {
  if (state.bTool && ::IsWindow(state.hTip))
    ::SendMessageW(state.hTip, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&state.tool));
  state.bTool = false;
}

// The tip window for tools of hWndTool's top-level window; made (again)
// when there is none or it belongs to another top-level window.
HWND EnsureTip(ToolTipState& state, HWND hWndTool) {
  HWND hOwner = ::GetAncestor(hWndTool, GA_ROOT);
  if (state.hTip && ::IsWindow(state.hTip) && ::GetWindow(state.hTip, GW_OWNER) == hOwner)
    return state.hTip;
  if (state.hTip && ::IsWindow(state.hTip)) ::DestroyWindow(state.hTip);
  state.bTool = false;
  INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_BAR_CLASSES};
  ::InitCommonControlsEx(&icc);
  state.hTip = ::CreateWindowExW(0, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                                 CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, hOwner,
                                 nullptr, ::GetModuleHandleW(nullptr), nullptr);
  return state.hTip;
}

void FreeToolText(const TOOLINFOW& ti) {
  if (ti.lpszText == nullptr || ti.lpszText == LPSTR_TEXTCALLBACKW || ti.hinst != nullptr ||
      IS_INTRESOURCE(ti.lpszText))
    return;
  delete[] ti.lpszText;
}

}  // namespace

BOOL CWnd::EnableToolTips(BOOL bEnable) {
  const BOOL bWas = (m_nFlags & WF_TOOLTIPS) != 0;
  if (bEnable) {
    m_nFlags |= WF_TOOLTIPS;
  } else {
    m_nFlags &= ~WF_TOOLTIPS;
    ToolTipState& state = TipState();
    if (state.bTool && state.tool.hwnd == m_hWnd) DropTool(state);
  }
  return bWas;
}

void CWnd::CancelToolTips() {
  ToolTipState& state = TipState();
  if (state.hTip && ::IsWindow(state.hTip)) ::SendMessageW(state.hTip, TTM_POP, 0, 0);
}

void CWnd::FilterToolTipMessage(MSG* pMsg) {
  if (pMsg == nullptr || m_hWnd == nullptr || (m_nFlags & WF_TOOLTIPS) == 0) return;
  const UINT message = pMsg->message;
  if (message == WM_KEYDOWN || message == WM_SYSKEYDOWN) {
    CancelToolTips();
    return;
  }
  if (!IsMouseMessage(message)) return;
  ToolTipState& state = TipState();

  CPoint pt = pMsg->pt;
  ::ScreenToClient(m_hWnd, &pt);
  TOOLINFOW ti = {};
  ti.cbSize = TTTOOLINFOW_V1_SIZE;  // no lParam: the hit test adds nothing of its own
  const INT_PTR nHit = OnToolHitTest(pt, &ti);
  const bool bSame = nHit != -1 && state.bTool && state.tool.hwnd == ti.hwnd &&
                     state.tool.uId == ti.uId && ::EqualRect(&state.tool.rect, &ti.rect) &&
                     ::IsWindow(state.hTip);
  if (!bSame) {
    DropTool(state);
    if (nHit != -1 && ti.hwnd != nullptr && EnsureTip(state, m_hWnd)) {
      ti.uFlags &= ~TTF_SUBCLASS;  // the filter relays the messages itself
      if (::SendMessageW(state.hTip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&ti))) {
        state.tool = ti;
        state.tool.lpszText = nullptr;
        state.bTool = true;
      }
    }
  }
  FreeToolText(ti);
  if (state.bTool && ::IsWindow(state.hTip))
    ::SendMessageW(state.hTip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(pMsg));
}
