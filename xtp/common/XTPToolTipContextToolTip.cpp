#include "xtp/common/XTPToolTipContextToolTip.h"

#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/common/XTPResourceManager.h"
#include "xtp/common/XTPToolTipContext.h"

HHOOK CXTPToolTipContextToolTip::s_hHook = nullptr;
CXTPToolTipContextToolTip* CXTPToolTipContextToolTip::s_pHookOwner = nullptr;

// The work area of the monitor under the point (the placement file).
CRect XTPToolTipWorkAreaAt(POINT pt);

namespace {

CRect TipWndWorkArea(POINT pt) { return XTPToolTipWorkAreaAt(pt); }
DWORD TipWndTickCount() { return ::GetTickCount(); }
BOOL TipWndCursorPos(LPPOINT lpPoint) { return ::GetCursorPos(lpPoint); }
int TipWndCursorHeight() { return CXTPToolTipContextToolTip::GetCursorHeight(); }

BOOL IsTipMouseMessage(UINT message) {
  return (message >= WM_MOUSEFIRST && message <= 0x20E) ||
         (message >= WM_NCMOUSEMOVE && message <= WM_NCMBUTTONDBLCLK);
}

}  // namespace


// --- Tools ---

void CXTPToolTipContextToolTip::TOOLITEM::Clear() {
  strText.Empty();
  bCallback = FALSE;
  uFlags = 0;
  SetRectEmpty(&rect);
  hinst = nullptr;
  hwnd = nullptr;
  uId = static_cast<UINT_PTR>(-1);
  SetRectEmpty(&rcAnchor);
}

BOOL CXTPToolTipContextToolTip::TOOLITEM::Matches(const TOOLITEM* pItem) const {
  if (!pItem) return IsCleared();
  return hwnd == pItem->hwnd && uId == pItem->uId;
}

CXTPToolTipContextToolTip::CXTPToolTipContextToolTip(CXTPToolTipContext* pContext)
    : m_pContext(pContext) {
  m_env.pfnGetTickCount = TipWndTickCount;
  m_env.pfnGetCursorPos = TipWndCursorPos;
  m_env.pfnGetCursorHeight = TipWndCursorHeight;
  m_env.pfnGetWorkArea = TipWndWorkArea;
}

CXTPToolTipContextToolTip::~CXTPToolTipContextToolTip() {
  if (GetSafeHwnd()) DestroyWindow();
  DeleteAllTools();
  RemoveHook();
  m_toolCurrent.Clear();
  m_toolClicked.Clear();
  m_toolWaiting.Clear();
  m_strTitle.Empty();
}

BOOL CXTPToolTipContextToolTip::Create(CWnd* pParentWnd, DWORD dwStyle) {
  UINT nClassStyle = CS_SAVEBITS | CS_OWNDC;
  OSVERSIONINFOW osvi{};
  osvi.dwOSVersionInfoSize = sizeof(osvi);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  ::GetVersionExW(&osvi);
#pragma GCC diagnostic pop
  const BOOL bShadows = osvi.dwPlatformId == VER_PLATFORM_WIN32_NT &&
                        (osvi.dwMajorVersion >= 6 ||
                         (osvi.dwMajorVersion == 5 && osvi.dwMinorVersion >= 1));
  if (!(dwStyle & CXTPToolTipContext::tipStyleNoShadow) && bShadows) nClassStyle |= CS_DROPSHADOW;
  LPCTSTR lpszClass = AfxRegisterWndClass(nClassStyle, ::LoadCursorW(nullptr, IDC_ARROW));
  return CreateEx(WS_EX_TOOLWINDOW, lpszClass, nullptr, WS_POPUP | dwStyle, CW_USEDEFAULT,
                  CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, pParentWnd->GetSafeHwnd(), nullptr);
}

void CXTPToolTipContextToolTip::DeleteAllTools() {
  for (INT_PTR i = 0; i < m_arrTools.GetSize(); ++i) delete m_arrTools[i];
  m_arrTools.RemoveAll();
}

CXTPToolTipContextToolTip::TOOLITEM* CXTPToolTipContextToolTip::FindTool(
    const TOOLINFOW* pToolInfo) {
  for (INT_PTR i = 0; i < m_arrTools.GetSize(); ++i) {
    TOOLITEM* pItem = m_arrTools[i];
    if (pItem->hwnd == pToolInfo->hwnd && pItem->uId == pToolInfo->uId) return pItem;
  }
  return nullptr;
}

HWND CXTPToolTipContextToolTip::WindowFromPoint(CPoint pt) {
  HWND hWnd = ::WindowFromPoint(pt);
  if (hWnd && (::GetWindowLongW(hWnd, GWL_STYLE) & WS_CHILD) &&
      ::SendMessageW(hWnd, WM_XTP_TOOLTIPCHILD, 0, 0) == 1)
    hWnd = ::GetParent(hWnd);
  return hWnd;
}

CXTPToolTipContextToolTip::TOOLITEM* CXTPToolTipContextToolTip::ToolFromPoint(CPoint pt) {
  for (INT_PTR i = 0; i < m_arrTools.GetSize(); ++i) {
    TOOLITEM* pItem = m_arrTools[i];
    if (!::IsWindow(pItem->hwnd)) continue;
    CRect rc;
    if (pItem->uFlags & TTF_IDISHWND) {
      HWND hTool = reinterpret_cast<HWND>(pItem->uId);
      if (!::IsWindow(hTool)) continue;
      ::GetWindowRect(hTool, &rc);
      if (rc.PtInRect(pt)) return pItem;
    } else {
      rc = pItem->rect;
      ::MapWindowPoints(pItem->hwnd, HWND_DESKTOP, reinterpret_cast<LPPOINT>(&rc), 2);
      if (rc.PtInRect(pt) && WindowFromPoint(pt) == pItem->hwnd) return pItem;
    }
  }
  return nullptr;
}

CString CXTPToolTipContextToolTip::GetToolText(TOOLITEM* pToolItem) {
  if (!pToolItem) return CString();
  if (pToolItem->bCallback && ::IsWindow(pToolItem->hwnd)) {
    NMTTDISPINFOW info{};
    info.hdr.hwndFrom = GetSafeHwnd();
    info.hdr.idFrom = pToolItem->uId;
    info.hdr.code = TTN_GETDISPINFOW;
    info.lpszText = info.szText;
    info.hinst = nullptr;
    info.uFlags = pToolItem->uFlags;
    ::SendMessageW(pToolItem->hwnd, WM_NOTIFY, pToolItem->uId, reinterpret_cast<LPARAM>(&info));
    CString strText;
    if (!IS_INTRESOURCE(info.lpszText)) {
      strText = info.lpszText;
    } else {
      UINT nID = static_cast<UINT>(reinterpret_cast<UINT_PTR>(info.lpszText));
      if (info.hinst)
        XTPResourceManager()->ReadStringTable(info.hinst, nID, &strText);
      else if (nID)
        XTPResourceManager()->LoadString(&strText, nID);
    }
    if (!(m_pContext->GetToolTipStyle() & TTS_NOPREFIX))
      CXTPDrawHelpers::RemoveAmpersands(strText);
    pToolItem->strText = strText;
    pToolItem->bCallback = FALSE;
  }
  return pToolItem->strText;
}

// --- Messages ---

LRESULT CXTPToolTipContextToolTip::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case TTM_ADDTOOLW: {
      auto* pInfo = reinterpret_cast<const TOOLINFOW*>(lParam);
      if (!pInfo) return 0;
      auto* pItem = new TOOLITEM;
      pItem->hwnd = pInfo->hwnd;
      pItem->uFlags = pInfo->uFlags;
      pItem->uId = pInfo->uId;
      pItem->rect = pInfo->rect;
      pItem->hinst = pInfo->hinst;
      if (pInfo->lpszText == LPSTR_TEXTCALLBACKW)
        pItem->bCallback = TRUE;
      else if (pInfo->lpszText && !IS_INTRESOURCE(pInfo->lpszText))
        pItem->strText = pInfo->lpszText;
      if (pInfo->cbSize == XTP_TOOLINFO_EXTENDED_SIZE && pInfo->lParam)
        pItem->rcAnchor = reinterpret_cast<const TOOLINFO_EXTRA*>(pInfo->lParam)->rcAnchor;
      m_arrTools.Add(pItem);
      return TRUE;
    }
    case TTM_ACTIVATE:
      m_bActive = static_cast<BOOL>(wParam);
      if (!m_bActive) {
        KillWaitTimer();
        if (!m_toolCurrent.IsCleared()) ShowTool(nullptr);
      }
      return 0;
    case TTM_DELTOOLW: {
      auto* pInfo = reinterpret_cast<const TOOLINFOW*>(lParam);
      if (!pInfo) return 0;
      for (INT_PTR i = 0; i < m_arrTools.GetSize(); ++i) {
        TOOLITEM* pItem = m_arrTools[i];
        if (pItem->hwnd != pInfo->hwnd || pItem->uId != pInfo->uId) continue;
        if (m_toolCurrent.Matches(pItem)) ShowTool(nullptr);
        if (m_toolClicked.Matches(pItem)) m_toolClicked.Clear();
        if (m_toolWaiting.Matches(pItem)) KillWaitTimer();
        m_arrTools.RemoveAt(i);
        delete pItem;
        break;
      }
      return 0;
    }
    case TTM_RELAYEVENT:
      if (lParam) OnRelayEvent(reinterpret_cast<const MSG*>(lParam));
      return 0;
    case TTM_SETTITLEW:
      m_strTitle = lParam ? reinterpret_cast<LPCWSTR>(lParam) : L"";
      return TRUE;
    case TTM_UPDATETIPTEXTW: {
      auto* pInfo = reinterpret_cast<const TOOLINFOW*>(lParam);
      if (!pInfo) return 0;
      if (TOOLITEM* pItem = FindTool(pInfo)) {
        if (pInfo->lpszText == LPSTR_TEXTCALLBACKW) {
          pItem->bCallback = TRUE;
          pItem->strText.Empty();
        } else {
          pItem->bCallback = FALSE;
          pItem->strText = (pInfo->lpszText && !IS_INTRESOURCE(pInfo->lpszText))
                               ? pInfo->lpszText
                               : L"";
        }
      }
      return 0;
    }
    case TTM_SETDELAYTIME:
      if (wParam == TTDT_RESHOW) m_nReshowDelay = LOWORD(lParam);
      else if (wParam == TTDT_AUTOPOP) m_nAutoPopDelay = LOWORD(lParam);
      else if (wParam == TTDT_INITIAL) m_nInitialDelay = LOWORD(lParam);
      return 0;
    case WM_XTP_SETTOOLIMAGE:
      m_pIcon = reinterpret_cast<CXTPImageManagerIcon*>(lParam);
      return 0;
    case TTM_WINDOWFROMPOINT: {
      auto* pPoint = reinterpret_cast<const POINT*>(lParam);
      if (!pPoint) return 0;
      return reinterpret_cast<LRESULT>(WindowFromPoint(*pPoint));
    }
    case WM_MOUSEMOVE:
      ShowTool(nullptr);
      return 0;
    case WM_ERASEBKGND:
      return TRUE;
    case WM_PAINT:
      OnPaintMessage();
      return 0;
    case WM_TIMER:
      OnTimerMessage(wParam);
      break;
    case WM_DESTROY:
      OnDestroyMessage();
      break;
    default:
      break;
  }
  return CWnd::WindowProc(message, wParam, lParam);
}

void CXTPToolTipContextToolTip::OnDestroyMessage() {
  if (m_nTimerWait) KillTimer(kTimerWait);
  m_nTimerWait = 0;
  m_toolClicked.Clear();
  m_toolWaiting.Clear();
  DeleteAllTools();
  m_strTitle.Empty();
  m_pIcon = nullptr;
  m_bActive = FALSE;
  if (!m_toolCurrent.IsCleared()) ShowTool(nullptr);
  m_toolCurrent.Clear();
  KillAutoPopTimer();
  RemoveHook();
}

// --- Hover logic ---

void CXTPToolTipContextToolTip::KillWaitTimer() {
  if (m_nTimerWait && GetSafeHwnd()) KillTimer(kTimerWait);
  m_nTimerWait = 0;
  m_toolWaiting.Clear();
}

void CXTPToolTipContextToolTip::KillAutoPopTimer() {
  if (m_nTimerAutoPop && GetSafeHwnd()) KillTimer(kTimerAutoPop);
  m_nTimerAutoPop = 0;
}

void CXTPToolTipContextToolTip::OnRelayEvent(const MSG* pMsg) {
  if (!m_bActive || !IsTipMouseMessage(pMsg->message)) return;

  // A press is seen while its button is down: the tool under it is the
  // clicked one, so the button test leaves it out.
  TOOLITEM* pTool = nullptr;
  const auto pfnKeyState = m_pContext ? m_pContext->m_pfnGetKeyState : ::GetKeyState;
  const BOOL bButtonDown = pfnKeyState(VK_LBUTTON) < 0 || pfnKeyState(VK_RBUTTON) < 0 ||
                           pfnKeyState(VK_MBUTTON) < 0;
  if (!bButtonDown || pMsg->message == WM_LBUTTONDOWN) pTool = ToolFromPoint(pMsg->pt);

  if (pMsg->message == WM_LBUTTONDOWN) {
    if (pTool) m_toolClicked = *pTool;
    pTool = nullptr;
  } else if (pTool && m_toolClicked.Matches(pTool)) {
    pTool = nullptr;
  }

  if (m_nTimerWait && !m_toolWaiting.Matches(pTool)) KillWaitTimer();

  if (pTool) {
    if (m_toolCurrent.Matches(pTool)) return;
    if (m_env.pfnGetTickCount() - m_dwTickShowHide >= static_cast<DWORD>(m_nReshowDelay)) {
      if (!m_nTimerWait || !m_toolWaiting.Matches(pTool)) {
        m_toolWaiting = *pTool;
        m_nTimerWait = SetTimer(kTimerWait, m_nInitialDelay, nullptr);
      }
      return;
    }
    ShowTool(pTool);
    return;
  }
  ShowTool(nullptr);
}

void CXTPToolTipContextToolTip::OnTimerMessage(UINT_PTR nIDEvent) {
  if (nIDEvent == kTimerWait) {
    if (!m_toolWaiting.IsCleared()) {
      POINT pt{};
      m_env.pfnGetCursorPos(&pt);
      TOOLITEM* pTool = ToolFromPoint(pt);
      if (pTool && m_toolWaiting.Matches(pTool)) ShowTool(pTool);
    }
    KillWaitTimer();
  } else if (nIDEvent == kTimerAutoPop) {
    KillAutoPopTimer();
    m_bActive = FALSE;
    KillWaitTimer();
    if (!m_toolCurrent.IsCleared()) ShowTool(nullptr);
  }
}

// --- Mouse hook ---

void CXTPToolTipContextToolTip::InstallHook() {
  if (s_pHookOwner) return;
  s_hHook = ::SetWindowsHookExW(WH_MOUSE, MouseHookProc, nullptr, ::GetCurrentThreadId());
  // Recorded even when the hook failed: the tips then live on relays alone.
  s_pHookOwner = this;
}

void CXTPToolTipContextToolTip::RemoveHook() {
  if (s_pHookOwner != this) return;
  if (s_hHook) ::UnhookWindowsHookEx(s_hHook);
  s_hHook = nullptr;
  s_pHookOwner = nullptr;
}

LRESULT CALLBACK CXTPToolTipContextToolTip::MouseHookProc(int nCode, WPARAM wParam,
                                                          LPARAM lParam) {
  HHOOK hHook = s_hHook;
  try {
    CXTPToolTipContextToolTip* pOwner = s_pHookOwner;
    if (nCode == HC_ACTION && pOwner && pOwner->GetSafeHwnd() &&
        !pOwner->m_toolCurrent.IsCleared() && lParam) {
      auto* pHook = reinterpret_cast<const MOUSEHOOKSTRUCT*>(lParam);
      if (pOwner->WindowFromPoint(pHook->pt) != pOwner->m_toolCurrent.hwnd) {
        MSG msg{};
        msg.hwnd = pHook->hwnd;
        msg.message = WM_MOUSEMOVE;
        msg.pt = pHook->pt;
        pOwner->OnRelayEvent(&msg);
      }
    }
  } catch (...) {
  }
  return ::CallNextHookEx(hHook, nCode, wParam, lParam);
}

// --- Showing and hiding ---

BOOL CXTPToolTipContextToolTip::IsToolRTL(const TOOLITEM* pToolItem) const {
  return pToolItem && ::IsWindow(pToolItem->hwnd) &&
         (::GetWindowLongW(pToolItem->hwnd, GWL_EXSTYLE) & WS_EX_LAYOUTRTL);
}

void CXTPToolTipContextToolTip::SetRoundedRegion(CSize sz) {
  HRGN hRgn = ::CreateRectRgn(1, 0, sz.cx - 1, 1);
  HRGN hMiddle = ::CreateRectRgn(0, 1, sz.cx, sz.cy - 1);
  HRGN hBottom = ::CreateRectRgn(1, sz.cy - 1, sz.cx - 1, sz.cy);
  ::CombineRgn(hRgn, hRgn, hMiddle, RGN_OR);
  ::CombineRgn(hRgn, hRgn, hBottom, RGN_OR);
  ::DeleteObject(hMiddle);
  ::DeleteObject(hBottom);
  SetWindowRgn(hRgn, FALSE);  // the window owns the region now
  m_bRegionSet = TRUE;
}

void CXTPToolTipContextToolTip::ShowTool(TOOLITEM* pToolItem) {
  if (!pToolItem && m_toolCurrent.IsCleared()) return;
  if (pToolItem && m_toolCurrent.Matches(pToolItem)) return;

  CSize sz(0, 0);
  if (pToolItem) {
    sz = CalcToolSize(pToolItem);
    if (sz.cx == 0 && sz.cy == 0) pToolItem = nullptr;
  }

  if (GetSafeHwnd()) {
    SetWindowPos(nullptr, 0, 0, 0, 0,
                 SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE |
                     SWP_NOOWNERZORDER);
    if (m_bRegionSet) {
      SetWindowRgn(nullptr, FALSE);
      m_bRegionSet = FALSE;
    }
  }

  if (pToolItem && GetSafeHwnd()) {
    CPoint pt;
    if (::IsRectEmpty(&pToolItem->rcAnchor)) {
      POINT ptCursor{};
      m_env.pfnGetCursorPos(&ptCursor);
      pt = CPoint(ptCursor.x, ptCursor.y + m_env.pfnGetCursorHeight());
      if (IsToolRTL(pToolItem)) pt.x -= sz.cx;
    } else {
      pt = CPoint(pToolItem->rect.left, pToolItem->rcAnchor.bottom);
      ::ClientToScreen(pToolItem->hwnd, &pt);
    }
    CRect rc(pt, sz);
    FitToWorkArea(rc);
    SetWindowPos(&CWnd::wndTop, rc.left, rc.top, rc.Width(), rc.Height(),
                 SWP_NOACTIVATE | SWP_NOOWNERZORDER);

    NMHDR hdr{};
    hdr.hwndFrom = GetSafeHwnd();
    hdr.idFrom = pToolItem->uId;
    hdr.code = TTN_SHOW;
    if (::IsWindow(pToolItem->hwnd))
      ::SendMessageW(pToolItem->hwnd, WM_NOTIFY, pToolItem->uId, reinterpret_cast<LPARAM>(&hdr));

    if (GetStyle() & CXTPToolTipContext::tipStyleRounded) SetRoundedRegion(rc.Size());
    SetWindowPos(nullptr, 0, 0, 0, 0,
                 SWP_SHOWWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    ::InvalidateRect(GetSafeHwnd(), nullptr, FALSE);
    InstallHook();
    m_toolClicked.Clear();
    if (m_nAutoPopDelay != 0) {
      KillAutoPopTimer();
      m_nTimerAutoPop = SetTimer(kTimerAutoPop, m_nAutoPopDelay, nullptr);
    }
  } else {
    pToolItem = nullptr;
    RemoveHook();
    m_toolWaiting.Clear();
    KillAutoPopTimer();
  }

  if (pToolItem)
    m_toolCurrent = *pToolItem;
  else
    m_toolCurrent.Clear();
  m_dwTickShowHide = m_env.pfnGetTickCount();
  OnVisibleChanged(pToolItem != nullptr);
}

void CXTPToolTipContextToolTip::OnVisibleChanged(BOOL /*bVisible*/) {}
