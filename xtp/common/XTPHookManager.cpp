#include "xtp/common/XTPHookManager.h"

namespace {

WNDPROC GetWndProc(HWND hWnd, BOOL bUnicode) {
  return reinterpret_cast<WNDPROC>(bUnicode ? ::GetWindowLongPtrW(hWnd, GWLP_WNDPROC)
                                            : ::GetWindowLongPtrA(hWnd, GWLP_WNDPROC));
}

void SetWndProc(HWND hWnd, BOOL bUnicode, WNDPROC pfn) {
  if (bUnicode)
    ::SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(pfn));
  else
    ::SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(pfn));
}

// Registered with the module's load, as the sinks of other modules expect.
const UINT g_nMsgSinkRemoved = ::RegisterWindowMessageW(L"WM_HOOKMANAGER_SINKREMOVED");

}  // namespace

UINT XTPHookManagerSinkRemovedMessage() { return g_nMsgSinkRemoved; }

CXTPHookManager* XTPHookManager() {
  static CXTPHookManager s_manager;
  return &s_manager;
}

// ---- sinks ------------------------------------------------------------------

CXTPHookManager::CHookSink::CHookSink(HWND hWnd) : m_hWnd(hWnd) {
  m_bUnicode = ::IsWindowUnicode(hWnd);
  m_pOldWndProc = GetWndProc(hWnd, m_bUnicode);
  SetWndProc(hWnd, m_bUnicode, &CXTPHookManager::HookWndProc);
}

CXTPHookManager::CHookSink::~CHookSink() {
  for (int i = int(m_arrHooks.GetSize()) - 1; i >= 0; --i)
    if (m_arrHooks[i]->m_bAutoDestroy) delete m_arrHooks[i];
  m_arrHooks.RemoveAll();
}

void CXTPHookManager::CHookSink::RestoreWindowProc() {
  // A sink installed above this one (of any module) answers non-zero when it
  // takes over the previous procedure; setting it now would cut that sink out.
  if (!m_bDestroyed &&
      ::SendMessageW(m_hWnd, g_nMsgSinkRemoved, reinterpret_cast<WPARAM>(&HookWndProc),
                     reinterpret_cast<LPARAM>(m_pOldWndProc)) != 0)
    return;
  SetWndProc(m_hWnd, m_bUnicode, m_pOldWndProc);
}

void CXTPHookManager::CHookSink::RemoveHook(CXTPHookManagerHookAble* pHook) {
  int nIndex = -1;
  for (int i = 0; i < int(m_arrHooks.GetSize()); ++i)
    if (m_arrHooks[i] == pHook) {
      nIndex = i;
      break;
    }
  if (nIndex < 0) return;
  m_arrHooks.RemoveAt(nIndex);
  if (pHook->m_bAutoDestroy) delete pHook;
  if (m_arrHooks.GetSize() == 0) {
    RestoreWindowProc();
    XTPHookManager()->m_mapHooks.RemoveKey(m_hWnd);
    delete this;
  }
}

BOOL CXTPHookManager::CHookSink::OnHookMessage(HWND hWnd, UINT nMessage, WPARAM& wParam,
                                               LPARAM& lParam, LRESULT& lResult) {
  if (nMessage == g_nMsgSinkRemoved && wParam == reinterpret_cast<WPARAM>(m_pOldWndProc)) {
    // The sink below is leaving: its previous procedure becomes ours.
    m_pOldWndProc = reinterpret_cast<WNDPROC>(lParam);
    lResult = 1;
    return TRUE;
  }
  // From the last added down; a client may remove itself, and then the
  // sink may be gone once the first client has returned.
  for (int i = int(m_arrHooks.GetSize()) - 1; i >= 0; --i) {
    const int nAnswer = m_arrHooks[i]->OnHookMessage(hWnd, nMessage, wParam, lParam, lResult);
    if (nAnswer == 1) return TRUE;
    if (nAnswer == 2) return FALSE;
    if (i == 0) break;
    if (i - 1 >= int(m_arrHooks.GetSize())) break;
  }
  return FALSE;
}

// ---- manager ----------------------------------------------------------------

CXTPHookManager::CXTPHookManager() { m_mapHooks.InitHashTable(17); }

CXTPHookManager::~CXTPHookManager() { RemoveAllSinks(); }

CXTPHookManager::CHookSink* CXTPHookManager::Lookup(HWND hWnd) const {
  CHookSink* pSink = nullptr;
  return m_mapHooks.Lookup(hWnd, pSink) ? pSink : nullptr;
}

void CXTPHookManager::SetHook(HWND hWnd, CXTPHookManagerHookAble* pHook) {
  if (!hWnd || !pHook) return;
  if (CHookSink* pSink = Lookup(hWnd)) {
    for (int i = 0; i < int(pSink->m_arrHooks.GetSize()); ++i)
      if (pSink->m_arrHooks[i] == pHook) return;
    pSink->m_arrHooks.Add(pHook);
    return;
  }
  auto* pSink = new CHookSink(hWnd);
  pSink->m_arrHooks.Add(pHook);
  m_mapHooks.SetAt(hWnd, pSink);
}

void CXTPHookManager::RemoveHook(HWND hWnd, CXTPHookManagerHookAble* pHook) {
  if (CHookSink* pSink = Lookup(hWnd)) pSink->RemoveHook(pHook);
}

void CXTPHookManager::RemoveAll(CXTPHookManagerHookAble* pHook) {
  POSITION pos = m_mapHooks.GetStartPosition();
  while (pos) {
    HWND hWnd = nullptr;
    CHookSink* pSink = nullptr;
    m_mapHooks.GetNextAssoc(pos, hWnd, pSink);  // the next entry before this one may go
    pSink->RemoveHook(pHook);
  }
}

void CXTPHookManager::RemoveWindow(HWND hWnd) {
  CHookSink* pSink = Lookup(hWnd);
  if (!pSink) return;
  pSink->m_bDestroyed = TRUE;
  pSink->RestoreWindowProc();
  m_mapHooks.RemoveKey(hWnd);
  delete pSink;
}

void CXTPHookManager::RemoveAllSinks() {
  POSITION pos = m_mapHooks.GetStartPosition();
  while (pos) {
    HWND hWnd = nullptr;
    CHookSink* pSink = nullptr;
    m_mapHooks.GetNextAssoc(pos, hWnd, pSink);
    if (!::IsWindow(hWnd)) pSink->m_bDestroyed = TRUE;
    pSink->RestoreWindowProc();
    delete pSink;
  }
  m_mapHooks.RemoveAll();
}

LRESULT CXTPHookManager::CallPreviousWndProc() {
  const MSG* pMsg = AfxGetCurrentMessage();
  return CallPreviousWndProc(pMsg->wParam, pMsg->lParam);
}

LRESULT CXTPHookManager::CallPreviousWndProc(WPARAM wParam, LPARAM lParam) {
  const MSG* pMsg = AfxGetCurrentMessage();
  CHookSink* pSink = Lookup(pMsg->hwnd);
  if (!pSink) return 0;
  return ::CallWindowProcW(pSink->m_pOldWndProc, pMsg->hwnd, pMsg->message, wParam, lParam);
}

LRESULT CXTPHookManager::DispatchHook(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam) {
  CXTPHookManager* pManager = XTPHookManager();
  CHookSink* pSink = pManager->Lookup(hWnd);
  if (!pSink) return 0;
  // Read now: a client removing itself may delete the sink.
  const WNDPROC pOldWndProc = pSink->m_pOldWndProc;
  if (nMessage == WM_NCDESTROY) {
    pManager->RemoveWindow(hWnd);
    return ::CallWindowProcW(pOldWndProc, hWnd, nMessage, wParam, lParam);
  }
  LRESULT lResult = 0;
  if (pSink->OnHookMessage(hWnd, nMessage, wParam, lParam, lResult)) return lResult;
  return ::CallWindowProcW(pOldWndProc, hWnd, nMessage, wParam, lParam);
}

LRESULT CALLBACK CXTPHookManager::HookWndProc(HWND hWnd, UINT nMessage, WPARAM wParam,
                                              LPARAM lParam) {
  MSG* pCurrent = AfxGetCurrentMessage();
  const MSG saved = *pCurrent;
  pCurrent->hwnd = hWnd;
  pCurrent->message = nMessage;
  pCurrent->wParam = wParam;
  pCurrent->lParam = lParam;
  LRESULT lResult = 0;
  // No exception may leave a window procedure.
  try {
    lResult = DispatchHook(hWnd, nMessage, wParam, lParam);
  } catch (CException* e) {
    e->Delete();
  } catch (...) {
  }
  *pCurrent = saved;
  return lResult;
}
