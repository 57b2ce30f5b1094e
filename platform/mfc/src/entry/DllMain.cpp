// The DLL entry of a library built on the framework (link the zelmfc_dll_main
// object; the library defines its CWinApp object).
#include <windows.h>

#include "mfc/win/Module.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD dwReason, LPVOID lpReserved) {
  return zel::mfc::DllEntry(hInstance, dwReason, lpReserved);
}
