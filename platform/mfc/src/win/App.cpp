// CWinApp: construction, names, the message loop's start, message boxes,
// the command line and resource loading.
#include "mfc/win/App.h"

#include <stdlib.h>

#include "ModuleName.h"
#include "mfc/win/DocTemplate.h"
#include "mfc/win/MessageBox.h"
#include "mfc/win/RecentFileList.h"

// Ties an application object to its module: the first CWinApp constructed becomes the current
// application and routes exception reports through itself, and its destructor undoes both. The
// name strings are heap copies owned by the object. Run and ExitInstance hand over to CWinThread,
// and ParseCommandLine passes the arguments one by one to a CCommandLineInfo. The resource loaders
// search the module's resources for named items and the system's for standard ones.
IMPLEMENT_DYNAMIC(CWinApp, CWinThread)

// The image this code is linked into: the program, or the DLL.
extern "C" IMAGE_DOS_HEADER __ImageBase;

// The C run time's own split of the command line; programs with a narrow
// main() only get the wide one when they ask for it.
extern "C" {
// Passed by address to the C run time, so its layout has to stay what __wgetmainargs expects.
struct ZelStartupInfo {
  int newmode;
};
__declspec(dllimport) int __cdecl __wgetmainargs(int* pArgc, wchar_t*** pArgv, wchar_t*** pEnv,
                                                 int doWildCard, ZelStartupInfo* pStartInfo);
}

namespace {

wchar_t g_emptyCmdLine[1] = {0};

// CException::ReportError and the window procedure's exception barrier go
// through the application object while it exists.
int ReportThroughApp(LPCTSTR lpszText, UINT nType) { return AfxMessageBox(lpszText, nType); }

// A thread without a CWinThread object falls back to the framework's default handling.
LRESULT WndProcExceptionThroughThread(CException* e, const MSG* pMsg) {
  if (CWinThread* pThread = AfxGetThread()) return pThread->ProcessWndProcException(e, pMsg);
  return zel::mfc::DefaultWndProcException(e, pMsg);
}

LPTSTR Duplicate(const CString& str) { return _wcsdup(str); }

}  // namespace

// The instance handle comes from __ImageBase, so it is valid even for a global object constructed
// before the program's entry runs.
CWinApp::CWinApp(LPCTSTR lpszAppName)
    : m_hInstance(reinterpret_cast<HINSTANCE>(&__ImageBase)),
      m_lpCmdLine(g_emptyCmdLine),
      m_nCmdShow(SW_SHOWDEFAULT),
      m_pszAppName(lpszAppName ? _wcsdup(lpszAppName) : nullptr),
      m_pszExeName(nullptr),
      m_pszProfileName(nullptr),
      m_pszRegistryKey(nullptr),
      m_pDocManager(nullptr),
      m_pRecentFileList(nullptr),
      m_pfnPreviousReportError(nullptr),
      m_pfnPreviousWndProcException(nullptr) {
  AFX_MODULE_STATE* pState = AfxGetModuleState();
  // A further CWinApp in the same module leaves the current one and its hooks alone. The previous
  // hooks are kept for the destructor to put back.
  if (pState->m_pCurrentWinApp == nullptr) {
    pState->m_pCurrentWinApp = this;
    m_pfnPreviousReportError = zel::mfc::SetReportErrorFn(&ReportThroughApp);
    m_pfnPreviousWndProcException = zel::mfc::SetWndProcExceptionFn(&WndProcExceptionThroughThread);
  }
  SetDefaultNames();
}

CWinApp::~CWinApp() {
  AFX_MODULE_STATE* pState = AfxGetModuleState();
  // Only the object that installed the hooks may restore them; any other holds null in both saved
  // pointers.
  if (pState->m_pCurrentWinApp == this) {
    zel::mfc::SetReportErrorFn(m_pfnPreviousReportError);
    zel::mfc::SetWndProcExceptionFn(m_pfnPreviousWndProcException);
    pState->m_pCurrentWinApp = nullptr;
  }
  delete m_pDocManager;
  delete m_pRecentFileList;
  // Null handles with bFreeOld set free whatever printer handles are still held.
  SelectPrinter(nullptr, nullptr, TRUE);
  // These are released with free, so whoever replaces one of the names must allocate it with
  // _wcsdup or malloc, not new.
  free(const_cast<LPTSTR>(m_pszAppName));
  free(const_cast<LPTSTR>(m_pszExeName));
  free(const_cast<LPTSTR>(m_pszProfileName));
  free(const_cast<LPTSTR>(m_pszRegistryKey));
}

// Fills only the names that are still null. The executable name comes first because the others
// derive from it: "Edit" gives the application name "Edit" and the profile "Edit.INI".
void CWinApp::SetDefaultNames() {
  if (m_pszExeName == nullptr) {
    CString name = zel::mfc::detail::ModuleBaseName(m_hInstance);
    m_pszExeName = Duplicate(name);
  }
  if (m_pszAppName == nullptr) m_pszAppName = _wcsdup(m_pszExeName);
  if (m_pszProfileName == nullptr) m_pszProfileName = Duplicate(CString(m_pszExeName) + L".INI");
}

BOOL CWinApp::InitInstance() { return TRUE; }

int CWinApp::ExitInstance() { return CWinThread::ExitInstance(); }

int CWinApp::Run() {
  // Nothing would ever end the loop.
  if (m_pMainWnd == nullptr) ::PostQuitMessage(0);
  return CWinThread::Run();
}

int CWinApp::DoMessageBox(LPCTSTR lpszPrompt, UINT nType, UINT nIDPrompt) {
  return zel::mfc::ShowMessageBox(zel::mfc::GetMessageBoxOwner(), lpszPrompt, AfxGetAppName(),
                                  nType, nIDPrompt);
}

void CWinApp::ParseCommandLine(CCommandLineInfo& rCmdInfo) {
  int argc = __argc;
  wchar_t** argv = __wargv;
  if (argv == nullptr) {
    wchar_t** env = nullptr;
    ZelStartupInfo info = {0};
    // The 0 turns wildcard expansion off, so an argument such as *.txt arrives as typed. On
    // failure rCmdInfo is left untouched.
    if (__wgetmainargs(&argc, &argv, &env, 0, &info) < 0 || argv == nullptr) return;
  }
  // Starts at 1, since argv[0] is the program itself.
  for (int i = 1; i < argc; i++) {
    const wchar_t* pszParam = argv[i];
    BOOL bFlag = FALSE;
    BOOL bLast = (i + 1 == argc);
    // One leading character is stripped: "/p" arrives as "p" with bFlag set, "--p" as "-p".
    if (pszParam[0] == L'-' || pszParam[0] == L'/') {
      bFlag = TRUE;
      ++pszParam;
    }
    rCmdInfo.ParseParam(pszParam, bFlag, bLast);
  }
}

HICON CWinApp::LoadIcon(LPCTSTR lpszResourceName) const {
  // An icon is looked up by its group resource, from which LoadIconW picks the fitting image.
  return ::LoadIconW(AfxFindResourceHandle(lpszResourceName, RT_GROUP_ICON), lpszResourceName);
}
HICON CWinApp::LoadIcon(UINT nIDResource) const { return LoadIcon(MAKEINTRESOURCEW(nIDResource)); }
HICON CWinApp::LoadStandardIcon(LPCTSTR lpszIconName) const {
  // A null instance selects the system's predefined icons.
  return ::LoadIconW(nullptr, lpszIconName);
}
HICON CWinApp::LoadOEMIcon(UINT nIDIcon) const {
  return ::LoadIconW(nullptr, MAKEINTRESOURCEW(nIDIcon));
}
HCURSOR CWinApp::LoadCursor(LPCTSTR lpszResourceName) const {
  return ::LoadCursorW(AfxFindResourceHandle(lpszResourceName, RT_GROUP_CURSOR), lpszResourceName);
}
HCURSOR CWinApp::LoadCursor(UINT nIDResource) const {
  return LoadCursor(MAKEINTRESOURCEW(nIDResource));
}
HCURSOR CWinApp::LoadStandardCursor(LPCTSTR lpszCursorName) const {
  return ::LoadCursorW(nullptr, lpszCursorName);
}
HCURSOR CWinApp::LoadOEMCursor(UINT nIDCursor) const {
  return ::LoadCursorW(nullptr, MAKEINTRESOURCEW(nIDCursor));
}
