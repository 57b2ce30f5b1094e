#include "xtp/markup/XTPMarkupGdiPlusApi.h"

namespace {

// The layout of the flat API's start-up input (version 1).
struct GdiPlusStartupInputRecord {
  UINT32 GdiplusVersion;
  void* DebugEventCallback;
  BOOL SuppressBackgroundThread;
  BOOL SuppressExternalCodecs;
};

typedef int(WINAPI* PFNGDIPLUSSTARTUP)(ULONG_PTR*, const GdiPlusStartupInputRecord*, void*);
typedef void(WINAPI* PFNGDIPLUSSHUTDOWN)(ULONG_PTR);

}  // namespace

CXTPGdiPlusApi* XTPGdiPlusApi() {
  static CXTPGdiPlusApi api;
  return &api;
}

FARPROC CXTPGdiPlusApi::GetProcAddress(LPCSTR lpszName) const {
  return m_hModule ? ::GetProcAddress(m_hModule, lpszName) : nullptr;
}

void CXTPGdiPlusApi::AddContext() {
  if (++m_nContextCount != 1) return;
  m_hModule = ::LoadLibraryW(L"GdiPlus.dll");
  m_nToken = 0;
  if (!m_hModule) return;
  PFNGDIPLUSSTARTUP pfnStartup =
      reinterpret_cast<PFNGDIPLUSSTARTUP>(reinterpret_cast<void*>(GetProcAddress("GdiplusStartup")));
  if (!pfnStartup) return;
  GdiPlusStartupInputRecord input = {1, nullptr, FALSE, FALSE};
  if (pfnStartup(&m_nToken, &input, nullptr) != 0) m_nToken = 0;
}

void CXTPGdiPlusApi::ReleaseContext() {
  if (m_nContextCount <= 0 || --m_nContextCount != 0) return;
  if (m_hModule) {
    PFNGDIPLUSSHUTDOWN pfnShutdown =
        reinterpret_cast<PFNGDIPLUSSHUTDOWN>(reinterpret_cast<void*>(GetProcAddress("GdiplusShutdown")));
    if (pfnShutdown && m_nToken) pfnShutdown(m_nToken);
    ::FreeLibrary(m_hModule);
  }
  m_hModule = nullptr;
  m_nToken = 0;
}
