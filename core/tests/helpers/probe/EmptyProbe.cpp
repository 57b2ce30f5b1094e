// A DLL with nothing in it: the shared-module tests load and free it, and
// nothing else in their program holds it.
#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }
