// The process-wide GDI+ record: the library, its start-up token and the
// number of live markup contexts. The first context loads and starts GDI+,
// the last one shuts it down. UI thread only: not locked.
#pragma once

#include <windows.h>

class CXTPGdiPlusApi {
 public:
  HMODULE m_hModule = nullptr;
  ULONG_PTR m_nToken = 0;
  int m_nContextCount = 0;

  // Each context's construction and destruction.
  void AddContext();
  void ReleaseContext();

  // An entry point of the flat API, or null when GDI+ is missing.
  FARPROC GetProcAddress(LPCSTR lpszName) const;
};

CXTPGdiPlusApi* XTPGdiPlusApi();
