// The module state, the resource module and the module's names.
#include "mfc/win/Module.h"

#include "ModuleName.h"
#include "mfc/win/App.h"

// The image this code is linked into: the program, or the DLL.
extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace {

AFX_MODULE_STATE g_moduleState = {nullptr, reinterpret_cast<HINSTANCE>(&__ImageBase), FALSE};

thread_local CWinThread* t_pThread = nullptr;

bool HasResource(HINSTANCE hInstance, LPCTSTR lpszName, LPCTSTR lpszType) {
  return hInstance != nullptr && ::FindResourceW(hInstance, lpszName, lpszType) != nullptr;
}

}  // namespace

namespace zel::mfc::detail {

CString ModuleBaseName(HMODULE hModule) {
  wchar_t path[MAX_PATH * 2];
  DWORD n = ::GetModuleFileNameW(hModule, path, MAX_PATH * 2);
  if (n == 0 || n >= MAX_PATH * 2) return CString();
  const wchar_t* pszName = path;
  for (const wchar_t* p = path; *p; ++p)
    if (*p == L'\\' || *p == L'/' || *p == L':') pszName = p + 1;
  CString name(pszName);
  int nDot = name.ReverseFind(L'.');
  if (nDot > 0) name.Truncate(nDot);
  return name;
}

}  // namespace zel::mfc::detail

AFX_MODULE_STATE* AfxGetModuleState() { return &g_moduleState; }
AFX_MODULE_STATE* AfxGetStaticModuleState() { return &g_moduleState; }

CWinApp* AfxGetApp() { return g_moduleState.m_pCurrentWinApp; }

CWinThread* AfxGetThread() { return t_pThread ? t_pThread : static_cast<CWinThread*>(AfxGetApp()); }

CWnd* AfxGetMainWnd() {
  CWinThread* pThread = AfxGetThread();
  return pThread ? pThread->GetMainWnd() : nullptr;
}

HINSTANCE AfxGetInstanceHandle() { return g_moduleState.m_hCurrentInstanceHandle; }
HINSTANCE AfxGetResourceHandle() { return zel::mfc::GetResourceModule(); }
void AfxSetResourceHandle(HINSTANCE hInstResource) { zel::mfc::SetResourceModule(hInstResource); }

LPCTSTR AfxGetAppName() {
  if (CWinApp* pApp = AfxGetApp(); pApp && pApp->m_pszAppName) return pApp->m_pszAppName;
  // Computed once; the module's file name does not change.
  static const CString s_name =
      zel::mfc::detail::ModuleBaseName(reinterpret_cast<HMODULE>(&__ImageBase));
  return s_name;
}

HINSTANCE AfxFindResourceHandle(LPCTSTR lpszName, LPCTSTR lpszType) {
  HINSTANCE hResource = AfxGetResourceHandle();
  if (HasResource(hResource, lpszName, lpszType)) return hResource;
  HINSTANCE hInstance = AfxGetInstanceHandle();
  if (hInstance != hResource && HasResource(hInstance, lpszName, lpszType)) return hInstance;
  return hResource;
}

HINSTANCE AfxFindStringResourceHandle(UINT nID) {
  // Strings live in blocks of 16: block n + 1 holds ids 16n .. 16n + 15.
  return AfxFindResourceHandle(MAKEINTRESOURCEW((nID >> 4) + 1), MAKEINTRESOURCEW(6));
}

BOOL AfxWinInit(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPTSTR lpCmdLine, int nCmdShow) {
  g_moduleState.m_hCurrentInstanceHandle = hInstance;
  AfxSetResourceHandle(hInstance);
  if (CWinApp* pApp = AfxGetApp()) {
    pApp->m_hInstance = hInstance;
    pApp->m_lpCmdLine = lpCmdLine;
    pApp->m_nCmdShow = nCmdShow;
    pApp->SetDefaultNames();
  }
  (void)hPrevInstance;
  return TRUE;
}

namespace zel::mfc {

void SetCurrentThreadObject(CWinThread* pThread) { t_pThread = pThread; }

}  // namespace zel::mfc
