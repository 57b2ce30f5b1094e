// CFrameWnd: bar layout, idle-time re-layout, the message line, the active
// view and command routing through it.
#include "mfc/win/Frame.h"

#include "mfc/win/App.h"
#include "mfc/win/Document.h"
#include "mfc/win/View.h"

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)
IMPLEMENT_DYNCREATE(CMiniFrameWnd, CFrameWnd)

const CRect CFrameWnd::rectDefault(CW_USEDEFAULT, CW_USEDEFAULT, 0, 0);

namespace {
// This thread's frames, newest first; the idle processing visits them.
thread_local CFrameWnd* t_pFirstFrame = nullptr;
}  // namespace

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
ON_WM_SIZE()
ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
ON_MESSAGE(WM_SETMESSAGESTRING, OnSetMessageString)
ON_MESSAGE(WM_POPMESSAGESTRING, OnPopMessageString)
END_MESSAGE_MAP()

CFrameWnd::CFrameWnd()
    : m_nIdleFlags(0),
      m_rectBorder(0, 0, 0, 0),
      m_bHelpMode(HELP_INACTIVE),
      m_hAccelTable(nullptr),
      m_hMenuDefault(nullptr),
      m_nIDHelp(0),
      m_nIDLastMessage(0),
      m_nIDTracking(0),
      m_pViewActive(nullptr),
      m_bInRecalcLayout(FALSE),
      m_pNextFrame(t_pFirstFrame) {
  t_pFirstFrame = this;
}

CFrameWnd::~CFrameWnd() {
  for (CFrameWnd** pp = &t_pFirstFrame; *pp != nullptr; pp = &(*pp)->m_pNextFrame) {
    if (*pp == this) {
      *pp = m_pNextFrame;
      break;
    }
  }
}

BOOL CFrameWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                       const RECT& rect, CWnd* pParentWnd, LPCTSTR lpszMenuName, DWORD dwExStyle,
                       CCreateContext* pContext) {
  m_strTitle = lpszWindowName;
  HMENU hMenu = nullptr;
  if (lpszMenuName != nullptr) {
    hMenu = ::LoadMenuW(AfxGetResourceHandle(), lpszMenuName);
    if (hMenu == nullptr) return FALSE;
  }
  m_hMenuDefault = hMenu;
  if (!CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top,
                rect.right - rect.left, rect.bottom - rect.top, pParentWnd->GetSafeHwnd(), hMenu,
                pContext)) {
    // The object may be gone already (PostNcDestroy); the menu is ours.
    if (hMenu != nullptr) ::DestroyMenu(hMenu);
    return FALSE;
  }
  return TRUE;
}

void CFrameWnd::PostNcDestroy() { delete this; }

// --- Layout ---

void CFrameWnd::RecalcLayout(BOOL) {
  if (m_bInRecalcLayout) return;
  m_bInRecalcLayout = TRUE;
  m_nIdleFlags &= ~(idleLayout | idleNotify);
  RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST, reposExtra, &m_rectBorder);
  m_bInRecalcLayout = FALSE;
}

void CFrameWnd::DelayRecalcLayout(BOOL bNotify) {
  m_nIdleFlags |= idleLayout | (bNotify ? idleNotify : 0);
}

void CFrameWnd::OnSize(UINT nType, int, int) {
  // The default processing is left out on purpose: an MDI frame's would
  // cover the bars with the MDI client.
  if (nType != SIZE_MINIMIZED) RecalcLayout();
}

LRESULT CFrameWnd::OnIdleUpdateCmdUI(WPARAM, LPARAM) {
  if (m_nIdleFlags & idleLayout) {
    RecalcLayout((m_nIdleFlags & idleNotify) != 0);
    UpdateWindow();
  }
  if (m_nIdleFlags & idleMenu) OnUpdateFrameMenu(nullptr);
  m_nIdleFlags = 0;
  return 0;
}

void CFrameWnd::UpdateFramesOnIdle(CWnd* pExcept) {
  for (CFrameWnd* pFrame = t_pFirstFrame; pFrame != nullptr;) {
    // A handler may destroy this frame: take the next one first.
    CFrameWnd* pNext = pFrame->m_pNextFrame;
    if (pFrame != pExcept && pFrame->m_hWnd != nullptr && pFrame->IsWindowVisible()) {
      AfxCallWndProc(pFrame, pFrame->m_hWnd, WM_IDLEUPDATECMDUI, TRUE, 0);
      if (pFrame->m_hWnd != nullptr)
        pFrame->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, TRUE);
    }
    pFrame = pNext;
  }
}

// --- Accelerators ---

BOOL CFrameWnd::LoadAccelTable(LPCTSTR lpszResourceName) {
  if (m_hAccelTable != nullptr) return FALSE;
  m_hAccelTable = ::LoadAcceleratorsW(AfxGetResourceHandle(), lpszResourceName);
  return m_hAccelTable != nullptr;
}

HACCEL CFrameWnd::GetDefaultAccelerator() { return m_hAccelTable; }

BOOL CFrameWnd::PreTranslateMessage(MSG* pMsg) {
  if (CWnd::PreTranslateMessage(pMsg)) return TRUE;
  if (pMsg->message < WM_KEYFIRST || pMsg->message > WM_KEYLAST) return FALSE;
  HACCEL hAccel = GetDefaultAccelerator();
  return hAccel != nullptr && ::TranslateAcceleratorW(m_hWnd, hAccel, pMsg);
}

// --- Active view and document ---

CFrameWnd* CFrameWnd::GetActiveFrame() { return this; }

void CFrameWnd::SetActiveView(CView* pViewNew, BOOL) { m_pViewActive = pViewNew; }

CDocument* CFrameWnd::GetActiveDocument() {
  return m_pViewActive != nullptr ? m_pViewActive->GetDocument() : nullptr;
}

void CFrameWnd::OnUpdateFrameMenu(HMENU hMenuAlt) {
  if (hMenuAlt == nullptr) {
    if (CDocument* pDoc = GetActiveDocument()) hMenuAlt = pDoc->GetDefaultMenu();
    if (hMenuAlt == nullptr) hMenuAlt = m_hMenuDefault;
  }
  ::SetMenu(m_hWnd, hMenuAlt);
}

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  if (m_pViewActive != nullptr &&
      m_pViewActive->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
    return TRUE;
  if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  CWinApp* pApp = AfxGetApp();
  return pApp != nullptr && pApp->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

// --- Message line ---

CWnd* CFrameWnd::GetMessageBar() { return GetDescendantWindow(AFX_IDW_STATUS_BAR, TRUE); }

void CFrameWnd::GetMessageString(UINT nID, CString& rMessage) const {
  CString str;
  rMessage.Empty();
  if (!str.LoadString(nID)) return;
  const int nNewLine = str.Find(L'\n');
  rMessage = nNewLine < 0 ? str : str.Left(nNewLine);
}

void CFrameWnd::SetMessageText(LPCTSTR lpszText) {
  SendMessage(WM_SETMESSAGESTRING, 0, reinterpret_cast<LPARAM>(lpszText));
}

void CFrameWnd::SetMessageText(UINT nID) { SendMessage(WM_SETMESSAGESTRING, nID, 0); }

LRESULT CFrameWnd::OnSetMessageString(WPARAM wParam, LPARAM lParam) {
  const UINT nIDLast = m_nIDLastMessage;
  m_nFlags &= ~WF_NOPOPMSG;
  if (CWnd* pMessageBar = GetMessageBar()) {
    CString strMessage;
    LPCTSTR lpsz = reinterpret_cast<LPCTSTR>(lParam);
    if (lpsz == nullptr && wParam != 0) {
      GetMessageString(static_cast<UINT>(wParam), strMessage);
      lpsz = strMessage;
    }
    pMessageBar->SetWindowText(lpsz != nullptr ? lpsz : L"");
    // The bar may belong to another frame (a floating one): keep its state too.
    CFrameWnd* pBarFrame = pMessageBar->GetParentFrame();
    if (pBarFrame != nullptr && pBarFrame != this) {
      pBarFrame->m_nIDLastMessage = static_cast<UINT>(wParam);
      pBarFrame->m_nIDTracking = static_cast<UINT>(wParam);
    }
  }
  m_nIDLastMessage = static_cast<UINT>(wParam);
  m_nIDTracking = static_cast<UINT>(wParam);
  return nIDLast;
}

LRESULT CFrameWnd::OnPopMessageString(WPARAM wParam, LPARAM lParam) {
  if (m_nFlags & WF_NOPOPMSG) return 0;
  return SendMessage(WM_SETMESSAGESTRING, wParam, lParam);
}

// --- CWnd's frame queries ---

CFrameWnd* CWnd::GetParentFrame() const {
  if (m_hWnd == nullptr) return nullptr;
  for (HWND hWnd = ::GetParent(m_hWnd); hWnd != nullptr; hWnd = ::GetParent(hWnd)) {
    CWnd* pWnd = CWnd::FromHandle(hWnd);
    if (pWnd->IsFrameWnd()) return static_cast<CFrameWnd*>(pWnd);
  }
  return nullptr;
}

CFrameWnd* CWnd::GetTopLevelFrame() const {
  if (m_hWnd == nullptr) return nullptr;
  CFrameWnd* pFrame = IsFrameWnd() ? static_cast<CFrameWnd*>(const_cast<CWnd*>(this))
                                   : GetParentFrame();
  if (pFrame == nullptr) return nullptr;
  while (CFrameWnd* pOuter = pFrame->GetParentFrame()) pFrame = pOuter;
  return pFrame;
}

CMiniFrameWnd::CMiniFrameWnd() = default;
CMiniFrameWnd::~CMiniFrameWnd() = default;
