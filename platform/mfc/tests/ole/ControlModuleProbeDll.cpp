// A control DLL whose application object is a COleControlModule, loaded by
// the control-module tests. Its ExitInstance appends "exit registered=<0|1>"
// (the factory's state after the module's own exit) to the file that
// ZEL_CONTROL_PROBE_LOG names.
#include <windows.h>

#include <string>

#include "mfc/ole/Control.h"
#include "mfc/ole/ControlModule.h"

namespace {

// {2D0B4C61-7E2A-4B8F-9E41-5C3A7D6E8F01}
constexpr CLSID kClsidProbeControl = {0x2D0B4C61, 0x7E2A, 0x4B8F, {0x9E, 0x41, 0x5C, 0x3A, 0x7D, 0x6E, 0x8F, 0x01}};

class CProbeControl : public COleControl {
  DECLARE_DYNCREATE(CProbeControl)
};
IMPLEMENT_DYNCREATE(CProbeControl, COleControl)

COleObjectFactory g_probeFactory(kClsidProbeControl, RUNTIME_CLASS(CProbeControl), FALSE,
                                 nullptr);

void Log(const std::string& line) {
  wchar_t path[MAX_PATH];
  DWORD n = ::GetEnvironmentVariableW(L"ZEL_CONTROL_PROBE_LOG", path, MAX_PATH);
  if (n == 0 || n >= MAX_PATH) return;
  HANDLE h = ::CreateFileW(path, FILE_APPEND_DATA, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return;
  std::string text = line + "\n";
  DWORD written = 0;
  ::WriteFile(h, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  ::CloseHandle(h);
}

class CProbeModule : public COleControlModule {
 public:
  int ExitInstance() override {
    int n = COleControlModule::ExitInstance();
    Log(std::string("exit registered=") + (g_probeFactory.IsRegistered() ? "1" : "0"));
    return n;
  }
};

CProbeModule theApp;

}  // namespace

STDAPI DllGetClassObject(REFCLSID rclsid, REFIID riid, LPVOID* ppv) {
  return AfxDllGetClassObject(rclsid, riid, ppv);
}

STDAPI DllCanUnloadNow() { return AfxDllCanUnloadNow(); }

// The factory is registered (InitInstance ran).
extern "C" BOOL WINAPI ProbeIsRegistered() { return g_probeFactory.IsRegistered(); }
