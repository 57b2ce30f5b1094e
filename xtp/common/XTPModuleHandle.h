// A DLL held by name: taken from the loaded ones or loaded, and freed only
// when this object loaded it.
#pragma once

#include <windows.h>

#include <shlwapi.h>

#include "mfc/Core.h"

class CXTPModuleHandle {
 public:
  enum EXTPModuleState { xtpModNone = 0, xtpModMapped = 1, xtpModLoaded = 2 };

  CXTPModuleHandle() = default;
  // The loaded module of that name, else the module loaded.
  explicit CXTPModuleHandle(LPCTSTR lpszModuleName);
  virtual ~CXTPModuleHandle();
  CXTPModuleHandle(const CXTPModuleHandle&) = delete;
  CXTPModuleHandle& operator=(const CXTPModuleHandle&) = delete;

  // Both let go of what the object holds first.
  BOOL GetModuleHandle(LPCTSTR lpszModuleName);
  BOOL LoadLibrary(LPCTSTR lpszModuleName);

  // *ppfn = the export, null where it is missing; TRUE when found.
  template <class F>
  BOOL GetProcAddress(F* ppfn, LPCSTR lpszProcName) {
    *ppfn = m_hModule ? reinterpret_cast<F>(reinterpret_cast<void*>(
                            ::GetProcAddress(m_hModule, lpszProcName)))
                      : nullptr;
    return *ppfn != nullptr;
  }

  // DllGetVersion's answer, asked once; all zero when the module has none.
  const DLLVERSIONINFO& GetVersionInfo();

  HMODULE GetHandle() const { return m_hModule; }
  operator HMODULE() const { return m_hModule; }
  EXTPModuleState GetState() const { return m_eState; }
  const CString& GetName() const { return m_strModuleName; }

 protected:
  void Release();

  CString m_strModuleName;
  HMODULE m_hModule = nullptr;
  EXTPModuleState m_eState = xtpModNone;
  DLLVERSIONINFO m_dvInfo{};
};
