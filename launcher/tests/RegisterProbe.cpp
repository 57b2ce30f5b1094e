// A library the launcher registers in the run tests. Built twice: with
// ZEL_PROBE_EXPORT_REGISTER its DllRegisterServer creates "<library>.registered"
// beside the library; without it the library has no such export.
#include <windows.h>

namespace {
HMODULE g_hModule = nullptr;
}

BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD dwReason, LPVOID) {
  if (dwReason == DLL_PROCESS_ATTACH) g_hModule = hInstance;
  return TRUE;
}

#if defined(ZEL_PROBE_EXPORT_REGISTER)
extern "C" __declspec(dllexport) HRESULT STDAPICALLTYPE DllRegisterServer() {
  wchar_t path[MAX_PATH] = {0};
  GetModuleFileNameW(g_hModule, path, MAX_PATH);
  lstrcatW(path, L".registered");
  HANDLE f = CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (f == INVALID_HANDLE_VALUE) return E_FAIL;
  CloseHandle(f);
  return S_OK;
}
#endif
