// The OpenInsight single-instance check.
#include "launcher/SingleInstance.h"

#include <tlhelp32.h>

#include <vector>

CString GetProcessUserName(DWORD dwProcessId) {
  CString strName;
  HANDLE hProcess = ::OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, dwProcessId);
  if (hProcess == nullptr) return strName;
  HANDLE hToken = nullptr;
  if (::OpenProcessToken(hProcess, TOKEN_READ, &hToken)) {
    DWORD cb = 0;
    ::GetTokenInformation(hToken, TokenUser, nullptr, 0, &cb);
    if (cb > 0) {
      std::vector<BYTE> buffer(cb);
      if (::GetTokenInformation(hToken, TokenUser, buffer.data(), cb, &cb)) {
        const TOKEN_USER* pUser = reinterpret_cast<const TOKEN_USER*>(buffer.data());
        WCHAR szName[260] = {0};
        WCHAR szDomain[260] = {0};
        DWORD cchName = 260;
        DWORD cchDomain = 260;
        SID_NAME_USE use;
        if (::LookupAccountSidW(nullptr, pUser->User.Sid, szName, &cchName, szDomain, &cchDomain,
                                &use))
          strName = szName;
      }
    }
    ::CloseHandle(hToken);
  }
  ::CloseHandle(hProcess);
  return strName;
}

namespace zel::launcher {

CString GetCurrentUserName() {
  WCHAR szUser[257] = {0};
  DWORD cch = 257;
  if (!::GetUserNameW(szUser, &cch)) return CString();
  return CString(szUser);
}

bool IsProcessRunningForUser(LPCWSTR lpszExeName, LPCWSTR lpszUserName,
                             ProcessUserNameFn pfnUserName) {
  HANDLE hSnap = ::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (hSnap == INVALID_HANDLE_VALUE) return false;
  bool bFound = false;
  PROCESSENTRY32W entry;
  entry.dwSize = sizeof(entry);
  for (BOOL bMore = ::Process32FirstW(hSnap, &entry); bMore && !bFound;
       bMore = ::Process32NextW(hSnap, &entry)) {
    if (_wcsicmp(entry.szExeFile, lpszExeName) != 0) continue;
    const CString strOwner = pfnUserName(entry.th32ProcessID);
    bFound = !strOwner.IsEmpty() && _wcsicmp(strOwner, lpszUserName) == 0;
  }
  ::CloseHandle(hSnap);
  return bFound;
}

}  // namespace zel::launcher
