// A DLL on the framework's entry, loaded by the application tests. It appends
// its events to the file ZEL_DLL_PROBE_LOG names (one line each); with
// ZEL_DLL_PROBE_FAIL=1 its InitInstance answers FALSE. ProbeDllState answers
// what the loaded DLL's application object saw.
#include <windows.h>

#include <string>

#include "mfc/Win.h"

namespace {

std::wstring Env(const wchar_t* name) {
  wchar_t buf[1024];
  DWORD n = ::GetEnvironmentVariableW(name, buf, 1024);
  return n > 0 && n < 1024 ? std::wstring(buf, n) : std::wstring();
}

void Log(const char* event) {
  std::wstring path = Env(L"ZEL_DLL_PROBE_LOG");
  if (path.empty()) return;
  HANDLE h = ::CreateFileW(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return;
  std::string line = std::string(event) + "\n";
  DWORD written = 0;
  ::WriteFile(h, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
  ::CloseHandle(h);
}

// Constructed before the application object, so destroyed after it.
struct StaticProbe {
  ~StaticProbe() { Log("static destructor"); }
} g_staticProbe;

std::wstring g_state;

class CProbeDllApp : public CWinApp {
 public:
  ~CProbeDllApp() override { Log("~CProbeDllApp"); }

  BOOL InitInstance() override {
    Log("InitInstance");
    HMODULE hSelf = nullptr;
    ::GetModuleHandleExW(
        GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
        reinterpret_cast<LPCWSTR>(&Log), &hSelf);
    bool bSelf =
        m_hInstance == hSelf && AfxGetInstanceHandle() == hSelf && AfxGetResourceHandle() == hSelf;
    g_state = std::wstring(L"instance=") + (bSelf ? L"dll" : L"other") + L" dll=" +
              (AfxGetModuleState()->m_bDLL ? L"1" : L"0") + L" app=" + m_pszAppName +
              L" cmdline=[" + m_lpCmdLine + L"]";
    return Env(L"ZEL_DLL_PROBE_FAIL") != L"1";
  }

  int ExitInstance() override {
    Log("ExitInstance");
    return CWinApp::ExitInstance();
  }
};

CProbeDllApp theDllApp;

}  // namespace

extern "C" __declspec(dllexport) const wchar_t* ProbeDllState() { return g_state.c_str(); }
