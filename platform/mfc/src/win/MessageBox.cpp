// AfxMessageBox and the capture hook.
#include "mfc/win/MessageBox.h"

#include <utility>

#include "mfc/win/App.h"

namespace {

SRWLOCK g_hookLock = SRWLOCK_INIT;

zel::mfc::MessageBoxHook& Hook() {
  static zel::mfc::MessageBoxHook s_hook;
  return s_hook;
}

}  // namespace

int AfxMessageBox(LPCTSTR lpszText, UINT nType, UINT nIDHelp) {
  if (CWinApp* pApp = AfxGetApp()) return pApp->DoMessageBox(lpszText, nType, nIDHelp);
  return zel::mfc::ShowMessageBox(zel::mfc::GetMessageBoxOwner(), lpszText, AfxGetAppName(), nType,
                                  nIDHelp);
}

int AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp) {
  CString strPrompt;
  strPrompt.LoadString(AfxFindStringResourceHandle(nIDPrompt), nIDPrompt);
  if (nIDHelp == static_cast<UINT>(-1)) nIDHelp = nIDPrompt;
  return AfxMessageBox(strPrompt, nType, nIDHelp);
}

namespace zel::mfc {

MessageBoxHook SetMessageBoxHook(MessageBoxHook hook) {
  AcquireSRWLockExclusive(&g_hookLock);
  std::swap(Hook(), hook);
  ReleaseSRWLockExclusive(&g_hookLock);
  return hook;
}

int ShowMessageBox(HWND hWndOwner, LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType,
                   UINT nIDHelp) {
  AcquireSRWLockShared(&g_hookLock);
  MessageBoxHook hook = Hook();
  ReleaseSRWLockShared(&g_hookLock);
  if (hook) {
    MessageBoxRequest request{hWndOwner, CString(lpszText), CString(lpszCaption), nType, nIDHelp};
    return hook(request);
  }
  return ::MessageBoxW(hWndOwner, lpszText, lpszCaption, nType);
}

HWND GetMessageBoxOwner() {
  HWND hWnd = ::GetActiveWindow();
  if (hWnd == nullptr) {
    CWnd* pMainWnd = AfxGetMainWnd();
    if (pMainWnd && ::IsWindow(pMainWnd->m_hWnd)) hWnd = ::GetAncestor(pMainWnd->m_hWnd, GA_ROOT);
  }
  return hWnd;
}

MessageBoxCapture::MessageBoxCapture(int nAnswer) {
  m_previous = SetMessageBoxHook([this, nAnswer](const MessageBoxRequest& request) {
    m_requests.push_back(request);
    return nAnswer;
  });
}

MessageBoxCapture::~MessageBoxCapture() { SetMessageBoxHook(std::move(m_previous)); }

}  // namespace zel::mfc
