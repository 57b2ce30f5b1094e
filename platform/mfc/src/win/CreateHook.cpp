// Creation through a CBT hook (the object is attached before WM_NCCREATE),
// subclassing, and the end of a window's life.
#include "WinState.h"

using zel::mfc::detail::GetWinThreadState;
using zel::mfc::detail::WinThreadState;

namespace {

// The input method's default window may be made on this thread inside our
// CreateWindowEx; it must not take the object.
bool IsImeWindow(HWND hWnd) {
  if (::GetClassLongPtrW(hWnd, GCL_STYLE) & CS_IME) return true;
  wchar_t szClass[16];
  return ::GetClassNameW(hWnd, szClass, 16) > 0 && lstrcmpiW(szClass, L"IME") == 0;
}

// Installs the framework's procedure and keeps the one it replaces (none when
// the class already uses the framework's).
void InstallWndProc(CWnd* pWnd, HWND hWnd) {
  WNDPROC* ppfnSuper = CWndAccess::SuperAddr(pWnd);
  auto pfnOld = reinterpret_cast<WNDPROC>(
      ::SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc)));
  *ppfnSuper = pfnOld == &AfxWndProc ? nullptr : pfnOld;
}

LRESULT CALLBACK CbtFilterHook(int nCode, WPARAM wParam, LPARAM lParam) {
  WinThreadState* pState = nullptr;
  try {
    pState = GetWinThreadState();
  } catch (CException* e) {
    e->Delete();
    return 0;
  } catch (...) {
    return 0;
  }
  if (nCode == HCBT_CREATEWND && pState->pWndInit != nullptr) {
    auto hWnd = reinterpret_cast<HWND>(wParam);
    if (!IsImeWindow(hWnd)) {
      CWnd* pWndInit = pState->pWndInit;
      pState->pWndInit = nullptr;
      if (pWndInit->Attach(hWnd)) {
        // No exception may leave the hook; a failing PreSubclassWindow is
        // reported like one in a window procedure.
        try {
          pWndInit->PreSubclassWindow();
        } catch (...) {
          MSG msg = {hWnd, WM_NCCREATE, 0, 0, 0, {0, 0}};
          zel::mfc::detail::HandleCurrentException(msg);
        }
        InstallWndProc(pWndInit, hWnd);
      }
    }
  }
  return ::CallNextHookEx(pState->hHookCbt, nCode, wParam, lParam);
}

}  // namespace

void AfxHookWindowCreate(CWnd* pWnd) {
  WinThreadState* pState = GetWinThreadState();
  if (pState->pWndInit == pWnd) return;
  if (pState->hHookCbt == nullptr) {
    pState->hHookCbt =
        ::SetWindowsHookExW(WH_CBT, CbtFilterHook, nullptr, ::GetCurrentThreadId());
    if (pState->hHookCbt == nullptr) AfxThrowMemoryException();
  }
  pState->pWndInit = pWnd;
}

BOOL AfxUnhookWindowCreate() {
  WinThreadState* pState = GetWinThreadState();
  if (pState->hHookCbt != nullptr) {
    ::UnhookWindowsHookEx(pState->hHookCbt);
    pState->hHookCbt = nullptr;
  }
  if (pState->pWndInit != nullptr) {
    pState->pWndInit = nullptr;
    return FALSE;
  }
  return TRUE;
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT& cs) {
  if (cs.lpszClass == nullptr) cs.lpszClass = zel::mfc::RegisterDefaultWndClass();
  return TRUE;
}

void CWnd::PreSubclassWindow() {}

void CWnd::PostNcDestroy() {}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName,
                    DWORD dwStyle, int x, int y, int nWidth, int nHeight, HWND hWndParent,
                    HMENU nIDorHMenu, LPVOID lpParam) {
  if (m_hWnd != nullptr) return FALSE;
  CREATESTRUCT cs;
  cs.dwExStyle = dwExStyle;
  cs.lpszClass = lpszClassName;
  cs.lpszName = lpszWindowName;
  cs.style = static_cast<LONG>(dwStyle);
  cs.x = x;
  cs.y = y;
  cs.cx = nWidth;
  cs.cy = nHeight;
  cs.hwndParent = hWndParent;
  cs.hMenu = nIDorHMenu;
  cs.hInstance = zel::mfc::detail::ThisModule();
  cs.lpCreateParams = lpParam;
  if (!PreCreateWindow(cs)) {
    PostNcDestroy();
    return FALSE;
  }

  AfxHookWindowCreate(this);
  WinThreadState* pState = GetWinThreadState();
  const WinThreadState::Creating outer = pState->creating;
  pState->creating = {this, cs.hwndParent, static_cast<UINT>(reinterpret_cast<UINT_PTR>(cs.hMenu))};
  HWND hWnd = ::CreateWindowExW(cs.dwExStyle, cs.lpszClass, cs.lpszName,
                                static_cast<DWORD>(cs.style), cs.x, cs.y, cs.cx, cs.cy,
                                cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
  pState->creating = outer;
  // Never attached: the window was not made at all, so no WM_NCDESTROY will
  // run PostNcDestroy. (Once attached, a failed creation destroys the window,
  // which detaches the object.)
  if (!AfxUnhookWindowCreate()) PostNcDestroy();
  return hWnd != nullptr;
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName,
                    DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID, LPVOID lpParam) {
  return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top,
                  rect.right - rect.left, rect.bottom - rect.top, pParentWnd->GetSafeHwnd(),
                  reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)), lpParam);
}

BOOL CWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, CCreateContext* pContext) {
  // Always a child window.
  return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect.left, rect.top,
                  rect.right - rect.left, rect.bottom - rect.top, pParentWnd->GetSafeHwnd(),
                  reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)), pContext);
}

BOOL CWnd::SubclassWindow(HWND hWnd) {
  if (!Attach(hWnd)) return FALSE;
  PreSubclassWindow();
  InstallWndProc(this, hWnd);
  return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent) {
  HWND hWndControl = ::GetDlgItem(pParent->GetSafeHwnd(), static_cast<int>(nID));
  return hWndControl != nullptr && SubclassWindow(hWndControl);
}

HWND CWnd::UnsubclassWindow() {
  if (m_hWnd == nullptr) return nullptr;
  WNDPROC* ppfnSuper = GetSuperWndProcAddr();
  if (*ppfnSuper != nullptr)
    ::SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(*ppfnSuper));
  *ppfnSuper = nullptr;
  return Detach();
}

void CWnd::OnNcDestroy() {
  HWND hWnd = m_hWnd;
  Default();
  // Someone who subclassed after us keeps their procedure.
  WNDPROC* ppfnSuper = GetSuperWndProcAddr();
  if (reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(hWnd, GWLP_WNDPROC)) == &AfxWndProc &&
      *ppfnSuper != nullptr)
    ::SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(*ppfnSuper));
  *ppfnSuper = nullptr;
  zel::mfc::detail::RevokeDropTargetOf(this);
  Detach();
  PostNcDestroy();
}

BOOL CWnd::DestroyWindow() {
  HWND hWndOrig = m_hWnd;
  if (hWndOrig == nullptr) return FALSE;
  const bool bPermanent = FromHandlePermanent(hWndOrig) == this;
  BOOL bResult = ::DestroyWindow(hWndOrig);
  if (!bPermanent) {
    // A wrapper: the window's messages never reached this object.
    Detach();
  } else if (zel::mfc::detail::LookupPermanent(hWndOrig) == this && !::IsWindow(hWndOrig)) {
    // Still attached, so still alive, but the window is gone: it was attached
    // without the framework's procedure.
    Detach();
  }
  // Otherwise WM_NCDESTROY detached it and PostNcDestroy may have deleted it.
  return bResult;
}

CWnd::CWnd()
    : m_hWnd(nullptr),
      m_hWndOwner(nullptr),
      m_nFlags(0),
      m_nModalResult(0),
      m_pDropTarget(nullptr),
      m_pfnSuper(nullptr) {}

CWnd::CWnd(HWND hWnd)
    : m_hWnd(hWnd),
      m_hWndOwner(nullptr),
      m_nFlags(0),
      m_nModalResult(0),
      m_pDropTarget(nullptr),
      m_pfnSuper(nullptr) {}

CWnd::~CWnd() {
  // The insert-after values (HWND_TOP, HWND_BOTTOM, HWND_TOPMOST, HWND_NOTOPMOST)
  // are not windows.
  auto v = reinterpret_cast<INT_PTR>(m_hWnd);
  if (m_hWnd != nullptr && v != 1 && v != -1 && v != -2) {
    // Runs as a CWnd now: derived handlers of the destruction are not called.
    DestroyWindow();
    if (m_hWnd != nullptr) {
      // Not destroyed (another thread's window): leave it its own procedure.
      if (reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(m_hWnd, GWLP_WNDPROC)) == &AfxWndProc &&
          m_pfnSuper != nullptr)
        ::SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
      Detach();
    }
  }
}

void CWnd::OnFinalRelease() {
  if (m_hWnd != nullptr)
    DestroyWindow();  // PostNcDestroy follows
  else
    PostNcDestroy();
}
