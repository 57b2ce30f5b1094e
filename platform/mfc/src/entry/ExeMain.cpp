// The program entry of an application built on the framework (link the
// zelmfc_exe_main object; the application defines its CWinApp object).
#include <windows.h>

#include "mfc/win/Module.h"

int WINAPI wWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPWSTR lpCmdLine, int nCmdShow) {
  return AfxWinMain(hInstance, hPrevInstance, lpCmdLine, nCmdShow);
}
