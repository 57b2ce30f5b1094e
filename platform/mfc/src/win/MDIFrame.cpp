// CMDIFrameWnd and CMDIChildWnd: an MDI client under the frame's bars, and
// frames inside it made through WM_MDICREATE.
#include "mfc/win/Frame.h"
#include "WinState.h"
#include "mfc/win/Module.h"

IMPLEMENT_DYNCREATE(CMDIFrameWnd, CFrameWnd)
IMPLEMENT_DYNCREATE(CMDIChildWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMDIFrameWnd, CFrameWnd)
ON_WM_CREATE()
END_MESSAGE_MAP()

CMDIFrameWnd::CMDIFrameWnd() : m_hWndMDIClient(nullptr) {}
CMDIFrameWnd::~CMDIFrameWnd() = default;

int CMDIFrameWnd::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CFrameWnd::OnCreate(lpCreateStruct) == -1) return -1;
  return CreateClient(lpCreateStruct, nullptr) ? 0 : -1;
}

BOOL CMDIFrameWnd::CreateClient(LPCREATESTRUCT lpCreateStruct, HMENU hWindowMenu) {
  CLIENTCREATESTRUCT ccs = {hWindowMenu, AFX_IDM_FIRST_MDICHILD};
  const DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS |
                        MDIS_ALLCHILDSTYLES | (lpCreateStruct->style & (WS_HSCROLL | WS_VSCROLL));
  m_hWndMDIClient = ::CreateWindowExW(
      WS_EX_CLIENTEDGE, L"MDICLIENT", nullptr, dwStyle, 0, 0, 0, 0, m_hWnd,
      reinterpret_cast<HMENU>(static_cast<UINT_PTR>(AFX_IDW_PANE_FIRST)),
      lpCreateStruct->hInstance, &ccs);
  if (m_hWndMDIClient == nullptr) return FALSE;
  // Below every bar, so the bars come first in the layout's z-order walk.
  ::SetWindowPos(m_hWndMDIClient, HWND_BOTTOM, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  return TRUE;
}

namespace {
// The framework's classes keep the system's default procedure, which an MDI
// window replaces with the MDI one.
bool IsPlainDefault(WNDPROC pfnSuper) { return pfnSuper == nullptr || pfnSuper == &::DefWindowProcW; }
}  // namespace

LRESULT CMDIFrameWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  WNDPROC pfnSuper = *GetSuperWndProcAddr();
  if (!IsPlainDefault(pfnSuper)) return ::CallWindowProcW(pfnSuper, m_hWnd, message, wParam, lParam);
  return ::DefFrameProcW(m_hWnd, m_hWndMDIClient, message, wParam, lParam);
}

CMDIChildWnd* CMDIFrameWnd::MDIGetActive(BOOL* pbMaximized) const {
  BOOL bMaximized = FALSE;
  HWND hWnd = m_hWndMDIClient == nullptr
                  ? nullptr
                  : reinterpret_cast<HWND>(::SendMessageW(m_hWndMDIClient, WM_MDIGETACTIVE, 0,
                                                          reinterpret_cast<LPARAM>(&bMaximized)));
  CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
  // Only frames of ours count as children (a plain MDI window has no frame).
  CMDIChildWnd* pChild =
      pWnd != nullptr && pWnd->IsKindOf(RUNTIME_CLASS(CMDIChildWnd)) ? static_cast<CMDIChildWnd*>(pWnd)
                                                                      : nullptr;
  if (pbMaximized != nullptr) *pbMaximized = pChild != nullptr && bMaximized;
  return pChild;
}

void CMDIFrameWnd::MDIActivate(CWnd* pWndActivate) {
  ::SendMessageW(m_hWndMDIClient, WM_MDIACTIVATE,
                 reinterpret_cast<WPARAM>(pWndActivate->GetSafeHwnd()), 0);
}

void CMDIFrameWnd::MDINext() { ::SendMessageW(m_hWndMDIClient, WM_MDINEXT, 0, 0); }

HMENU CMDIFrameWnd::MDISetMenu(HMENU hFrameMenu, HMENU hWindowMenu) {
  HMENU hOld = reinterpret_cast<HMENU>(
      ::SendMessageW(m_hWndMDIClient, WM_MDISETMENU, reinterpret_cast<WPARAM>(hFrameMenu),
                     reinterpret_cast<LPARAM>(hWindowMenu)));
  ::DrawMenuBar(m_hWnd);
  return hOld;
}

CFrameWnd* CMDIFrameWnd::GetActiveFrame() {
  CMDIChildWnd* pChild = MDIGetActive();
  if (pChild != nullptr) return pChild;
  return this;
}

void CMDIFrameWnd::OnUpdateFrameMenu(HMENU hMenuAlt) {
  if (hMenuAlt == nullptr) {
    if (CMDIChildWnd* pChild = MDIGetActive()) hMenuAlt = pChild->m_hMenuShared;
    if (hMenuAlt == nullptr) hMenuAlt = m_hMenuDefault;
  }
  // Without any menu the frame keeps what it shows.
  if (hMenuAlt != nullptr) MDISetMenu(hMenuAlt, nullptr);
}

BOOL CMDIFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  CMDIChildWnd* pChild = MDIGetActive();
  if (pChild != nullptr && pChild->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CMDIFrameWnd::PreTranslateMessage(MSG* pMsg) {
  if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST) {
    if (CMDIChildWnd* pChild = MDIGetActive()) {
      HACCEL hAccel = pChild->GetDefaultAccelerator();
      if (hAccel != nullptr && ::TranslateAcceleratorW(m_hWnd, hAccel, pMsg)) return TRUE;
      if (::TranslateMDISysAccel(m_hWndMDIClient, pMsg)) return TRUE;
    }
  }
  return CFrameWnd::PreTranslateMessage(pMsg);
}

// --- CMDIChildWnd ---

BEGIN_MESSAGE_MAP(CMDIChildWnd, CFrameWnd)
ON_WM_SIZE()
END_MESSAGE_MAP()

CMDIChildWnd::CMDIChildWnd() : m_hMenuShared(nullptr) {}

void CMDIChildWnd::OnSize(UINT nType, int cx, int cy) {
  // DefMDIChildProc: the maximised child's system commands, menu and title.
  Default();
  CFrameWnd::OnSize(nType, cx, cy);
}
CMDIChildWnd::~CMDIChildWnd() = default;

BOOL CMDIChildWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                          const RECT& rect, CMDIFrameWnd* pParentWnd, CCreateContext* pContext) {
  if (pParentWnd == nullptr) {
    CWnd* pMainWnd = AfxGetMainWnd();
    if (pMainWnd != nullptr && pMainWnd->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd)))
      pParentWnd = static_cast<CMDIFrameWnd*>(pMainWnd);
  }
  if (pParentWnd == nullptr || pParentWnd->m_hWndMDIClient == nullptr) return FALSE;
  m_strTitle = lpszWindowName;

  CREATESTRUCT cs = {};
  cs.lpszClass = lpszClassName;
  cs.lpszName = lpszWindowName;
  cs.style = static_cast<LONG>(dwStyle | WS_CHILD);
  cs.x = rect.left;
  cs.y = rect.top;
  cs.cx = rect.right - rect.left;
  cs.cy = rect.bottom - rect.top;
  cs.hwndParent = pParentWnd->m_hWndMDIClient;
  cs.hInstance = zel::mfc::detail::ThisModule();
  cs.lpCreateParams = pContext;
  if (!PreCreateWindow(cs)) {
    PostNcDestroy();
    return FALSE;
  }

  MDICREATESTRUCTW mcs = {};
  mcs.szClass = cs.lpszClass;
  mcs.szTitle = cs.lpszName;
  mcs.hOwner = cs.hInstance;
  mcs.x = cs.x;
  mcs.y = cs.y;
  mcs.cx = cs.cx;
  mcs.cy = cs.cy;
  mcs.style = static_cast<DWORD>(cs.style);
  mcs.lParam = reinterpret_cast<LPARAM>(pContext);

  AfxHookWindowCreate(this);
  HWND hWnd = reinterpret_cast<HWND>(
      ::SendMessageW(pParentWnd->m_hWndMDIClient, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&mcs)));
  if (!AfxUnhookWindowCreate()) PostNcDestroy();
  return hWnd != nullptr;
}

BOOL CMDIChildWnd::DestroyWindow() {
  if (m_hWnd == nullptr) return FALSE;
  MDIDestroy();
  return TRUE;
}

LRESULT CMDIChildWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  WNDPROC pfnSuper = *GetSuperWndProcAddr();
  if (!IsPlainDefault(pfnSuper)) return ::CallWindowProcW(pfnSuper, m_hWnd, message, wParam, lParam);
  return ::DefMDIChildProcW(m_hWnd, message, wParam, lParam);
}

CMDIFrameWnd* CMDIChildWnd::GetMDIFrame() const {
  HWND hWndMDIClient = ::GetParent(m_hWnd);
  CWnd* pWnd = CWnd::FromHandlePermanent(::GetParent(hWndMDIClient));
  return pWnd != nullptr && pWnd->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd))
             ? static_cast<CMDIFrameWnd*>(pWnd)
             : nullptr;
}

void CMDIChildWnd::MDIActivate() {
  ::SendMessageW(::GetParent(m_hWnd), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

void CMDIChildWnd::MDIDestroy() {
  ::SendMessageW(::GetParent(m_hWnd), WM_MDIDESTROY, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

BOOL CMDIChildWnd::PreTranslateMessage(MSG* pMsg) { return CWnd::PreTranslateMessage(pMsg); }
