// The framework's program and DLL entries. No exception leaves them: the i686
// unwinder cannot pass the system's frames above wWinMain and DllMain.
#include <exception>

#include "mfc/win/App.h"

namespace {

// What the entries pass when the system gives no command line.
wchar_t g_noCmdLine[1] = {0};

// Runs f; an exception is reported (a CException through ReportError) and
// answers false.
template <class F>
bool Guarded(F&& f) noexcept {
  try {
    f();
    return true;
  } catch (CException* e) {
    try {
      e->ReportError(MB_ICONERROR);
    } catch (...) {
    }
    e->Delete();
  } catch (const std::exception& e) {
    ::OutputDebugStringA(e.what());
  } catch (...) {
    ::OutputDebugStringW(L"unknown exception at the framework's entry\n");
  }
  return false;
}

// Whether the DLL's InitInstance succeeded (ExitInstance is owed at detach).
bool g_bDllInitialized = false;

}  // namespace

int AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPTSTR lpCmdLine, int nCmdShow) {
  int nReturnCode = -1;
  Guarded([&] {
    AfxWinInit(hInstance, hPrevInstance, lpCmdLine ? lpCmdLine : g_noCmdLine, nCmdShow);
  });
  CWinApp* pApp = AfxGetApp();
  if (pApp == nullptr) return -1;

  BOOL bInit = FALSE;
  if (!Guarded([&] { bInit = pApp->InitInstance(); })) {
    Guarded([&] { pApp->ExitInstance(); });
    return -1;
  }
  if (!bInit) {
    Guarded([&] {
      if (pApp->m_pMainWnd != nullptr && pApp->m_pMainWnd->m_hWnd != nullptr)
        pApp->m_pMainWnd->DestroyWindow();
    });
    if (!Guarded([&] { nReturnCode = pApp->ExitInstance(); })) return -1;
    return nReturnCode;
  }
  // Run ends with ExitInstance's code.
  if (!Guarded([&] { nReturnCode = pApp->Run(); })) return -1;
  return nReturnCode;
}

namespace zel::mfc {

BOOL DllEntry(HINSTANCE hInstance, DWORD dwReason, LPVOID) {
  if (dwReason == DLL_PROCESS_ATTACH) {
    AfxGetModuleState()->m_bDLL = TRUE;
    if (!Guarded([&] { AfxWinInit(hInstance, nullptr, g_noCmdLine, 0); })) return FALSE;
    CWinApp* pApp = AfxGetApp();
    if (pApp == nullptr) return TRUE;
    BOOL bInit = FALSE;
    if (!Guarded([&] { bInit = pApp->InitInstance(); }) || !bInit) {
      Guarded([&] { pApp->ExitInstance(); });
      Guarded([] { UnregisterWndClasses(); });
      return FALSE;
    }
    g_bDllInitialized = true;
  } else if (dwReason == DLL_PROCESS_DETACH) {
    // A load that failed has had its ExitInstance already.
    if (g_bDllInitialized) {
      g_bDllInitialized = false;
      if (CWinApp* pApp = AfxGetApp()) Guarded([&] { pApp->ExitInstance(); });
    }
    Guarded([] { UnregisterWndClasses(); });
  }
  return TRUE;
}

}  // namespace zel::mfc
