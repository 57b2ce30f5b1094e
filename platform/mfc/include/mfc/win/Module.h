// Module state: the application object of this module, its instance handle,
// the resource module and the application name.
//
// Each module (program or DLL) that links the framework has one state of its
// own; "the library's module state current" is therefore always true, and
// AFX_MANAGE_STATE only marks the places that need it.
#pragma once

#include <windows.h>

class CWinApp;
class CWinThread;
class CWnd;

struct AFX_MODULE_STATE {
  CWinApp* m_pCurrentWinApp;           // set by the CWinApp constructor
  HINSTANCE m_hCurrentInstanceHandle;  // the module's image until AfxWinInit
  BOOL m_bDLL;                         // set by the DLL entry
};

AFX_MODULE_STATE* AfxGetModuleState();
AFX_MODULE_STATE* AfxGetStaticModuleState();

namespace zel::mfc {
// Makes a module state current for a scope (one state per module: a marker).
class ModuleStateScope {
 public:
  explicit ModuleStateScope(AFX_MODULE_STATE*) {}
  ModuleStateScope(const ModuleStateScope&) = delete;
  ModuleStateScope& operator=(const ModuleStateScope&) = delete;
};
}  // namespace zel::mfc

#define AFX_MANAGE_STATE(p) ::zel::mfc::ModuleStateScope zelModuleStateScope_(p)

// The module's application object, or null.
CWinApp* AfxGetApp();
// The calling thread's thread object; the application object when none.
CWinThread* AfxGetThread();
// The thread object's main window, or null.
CWnd* AfxGetMainWnd();

HINSTANCE AfxGetInstanceHandle();
// The module resources are loaded from (zel::mfc::GetResourceModule()).
HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE hInstResource);
// The application object's m_pszAppName; without an application object the
// module's file name without folder and extension. Never null.
LPCTSTR AfxGetAppName();

// The module holding the resource: the resource module when it has it, else
// the instance, else the resource module.
HINSTANCE AfxFindResourceHandle(LPCTSTR lpszName, LPCTSTR lpszType);
// The same search for a string table entry.
HINSTANCE AfxFindStringResourceHandle(UINT nID);

// Start-up of a module: records the instance (which also becomes the resource
// module), then fills the application object's handles, command line and the
// names it does not have yet. The entries call it; FALSE never happens today.
BOOL AfxWinInit(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPTSTR lpCmdLine, int nCmdShow);

// The framework's program entry (wWinMain of the zelmfc_exe_main object).
int AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPTSTR lpCmdLine, int nCmdShow);

namespace zel::mfc {

// The framework's DLL entry (DllMain of the zelmfc_dll_main object).
BOOL DllEntry(HINSTANCE hInstance, DWORD dwReason, LPVOID lpReserved);

// Registers the thread object of the calling thread (null removes it).
void SetCurrentThreadObject(CWinThread* pThread);

}  // namespace zel::mfc
