// A second module with a hook manager of its own, as another DLL of the
// process would carry one: its sinks chain with the test program's on the
// same window.
#include <windows.h>

#include "xtp/common/XTPHookManager.h"

namespace {

class CountingClient : public CXTPHookManagerHookAble {
 public:
  int OnHookMessage(HWND, UINT nMessage, WPARAM&, LPARAM&, LRESULT&) override {
    if (nMessage == WM_USER + 7) ++m_nSeen;
    return 0;
  }
  int m_nSeen = 0;
};

CountingClient g_client;

}  // namespace

extern "C" __declspec(dllexport) void ProbeSetHook(HWND hWnd) {
  XTPHookManager()->SetHook(hWnd, &g_client);
}
extern "C" __declspec(dllexport) void ProbeRemoveHook(HWND hWnd) {
  XTPHookManager()->RemoveHook(hWnd, &g_client);
}
extern "C" __declspec(dllexport) int ProbeSeen() { return g_client.m_nSeen; }
extern "C" __declspec(dllexport) WNDPROC ProbeHookWndProc() { return &CXTPHookManager::HookWndProc; }
