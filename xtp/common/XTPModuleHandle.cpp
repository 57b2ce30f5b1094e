#include "xtp/common/XTPModuleHandle.h"

CXTPModuleHandle::CXTPModuleHandle(LPCTSTR lpszModuleName) {
  if (!GetModuleHandle(lpszModuleName)) LoadLibrary(lpszModuleName);
}

CXTPModuleHandle::~CXTPModuleHandle() { Release(); }

void CXTPModuleHandle::Release() {
  if (m_eState == xtpModLoaded && m_hModule) ::FreeLibrary(m_hModule);
  m_hModule = nullptr;
  m_eState = xtpModNone;
  m_strModuleName.Empty();
}

BOOL CXTPModuleHandle::GetModuleHandle(LPCTSTR lpszModuleName) {
  Release();
  m_hModule = ::GetModuleHandleW(lpszModuleName);
  if (!m_hModule) return FALSE;
  m_eState = xtpModMapped;
  m_strModuleName = lpszModuleName ? lpszModuleName : L"";
  return TRUE;
}

BOOL CXTPModuleHandle::LoadLibrary(LPCTSTR lpszModuleName) {
  Release();
  m_hModule = ::LoadLibraryW(lpszModuleName);
  if (!m_hModule) return FALSE;
  m_eState = xtpModLoaded;
  m_strModuleName = lpszModuleName ? lpszModuleName : L"";
  return TRUE;
}

const DLLVERSIONINFO& CXTPModuleHandle::GetVersionInfo() {
  if (m_dvInfo.cbSize == 0 && m_hModule) {
    m_dvInfo.cbSize = sizeof(DLLVERSIONINFO);
    DLLGETVERSIONPROC pfnDllGetVersion = nullptr;
    if (!GetProcAddress(&pfnDllGetVersion, "DllGetVersion") ||
        FAILED(pfnDllGetVersion(&m_dvInfo))) {
      const DWORD cbSize = m_dvInfo.cbSize;
      ZeroMemory(&m_dvInfo, sizeof(m_dvInfo));
      m_dvInfo.cbSize = cbSize;  // asked: not again
    }
  }
  return m_dvInfo;
}
