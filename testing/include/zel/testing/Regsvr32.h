// Registration of a server DLL that lies beside the test program, through the
// system's regsvr32 in a process of its own.
#pragma once

#include <windows.h>

#include <string>

namespace zel::testing {

// The full path of a file in the test program's folder.
inline std::wstring BesideTest(const std::wstring& name) {
  wchar_t path[MAX_PATH];
  const DWORD n = GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring s(path, n);
  return s.substr(0, s.find_last_of(L"\\/") + 1) + name;
}

// "regsvr32 /s" of the DLL beside the test; its exit code, -1 when it could not
// be started or did not end within 30 s.
inline int Regsvr32(const std::wstring& dllName) {
  wchar_t dir[MAX_PATH];
  const UINT n = GetSystemDirectoryW(dir, MAX_PATH);
  std::wstring cmd =
      L"\"" + std::wstring(dir, n) + L"\\regsvr32.exe\" /s \"" + BesideTest(dllName) + L"\"";
  STARTUPINFOW si = {sizeof(si)};
  PROCESS_INFORMATION pi = {};
  if (!CreateProcessW(nullptr, cmd.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
    return -1;
  DWORD code = static_cast<DWORD>(-1);
  if (WaitForSingleObject(pi.hProcess, 30000) == WAIT_OBJECT_0)
    GetExitCodeProcess(pi.hProcess, &code);
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
  return static_cast<int>(code);
}

}  // namespace zel::testing
