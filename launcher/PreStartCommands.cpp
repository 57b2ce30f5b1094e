// Hidden pre-start commands.
#include "launcher/PreStartCommands.h"

#include <vector>

namespace zel::launcher {

namespace {

void CloseIf(HANDLE& h) {
  if (h != nullptr) ::CloseHandle(h);
  h = nullptr;
}

// Reads whatever the pipe holds now, without blocking; true when it read.
bool DrainPipe(HANDLE hRead) {
  bool bRead = false;
  static BYTE buffer[65536];  // one thread runs the commands
  for (;;) {
    DWORD dwAvail = 0;
    if (!::PeekNamedPipe(hRead, nullptr, 0, nullptr, &dwAvail, nullptr) || dwAvail == 0)
      return bRead;
    DWORD dwRead = 0;
    const DWORD dwWant = dwAvail < sizeof(buffer) ? dwAvail : sizeof(buffer);
    if (!::ReadFile(hRead, buffer, dwWant, &dwRead, nullptr) || dwRead == 0) return bRead;
    bRead = true;
  }
}

}  // namespace

bool RunPreStartCommand(LPCWSTR lpszCommandLine, LPCWSTR lpszDirectory) {
  SECURITY_ATTRIBUTES sa = {sizeof(sa), nullptr, TRUE};
  HANDLE hOutRead = nullptr, hOutWrite = nullptr, hErrWrite = nullptr;
  HANDLE hInRead = nullptr, hInWrite = nullptr;
  HANDLE hOutReadOwn = nullptr, hInWriteOwn = nullptr;
  auto closeAll = [&]() {
    CloseIf(hOutRead);
    CloseIf(hOutWrite);
    CloseIf(hErrWrite);
    CloseIf(hInRead);
    CloseIf(hInWrite);
    CloseIf(hOutReadOwn);
    CloseIf(hInWriteOwn);
  };
  const HANDLE hSelf = ::GetCurrentProcess();
  if (!::CreatePipe(&hOutRead, &hOutWrite, &sa, 0) ||
      !::DuplicateHandle(hSelf, hOutWrite, hSelf, &hErrWrite, 0, TRUE, DUPLICATE_SAME_ACCESS) ||
      !::CreatePipe(&hInRead, &hInWrite, &sa, 0) ||
      !::DuplicateHandle(hSelf, hOutRead, hSelf, &hOutReadOwn, 0, FALSE, DUPLICATE_SAME_ACCESS) ||
      !::DuplicateHandle(hSelf, hInWrite, hSelf, &hInWriteOwn, 0, FALSE, DUPLICATE_SAME_ACCESS)) {
    closeAll();
    return false;
  }
  // The inheritable originals of the launcher's ends must not reach the child.
  CloseIf(hOutRead);
  CloseIf(hInWrite);

  STARTUPINFOW si = {};
  si.cb = sizeof(si);
  si.dwFlags = STARTF_USESTDHANDLES | STARTF_USESHOWWINDOW;
  si.wShowWindow = SW_HIDE;
  si.hStdInput = hInRead;
  si.hStdOutput = hOutWrite;
  si.hStdError = hErrWrite;
  // CreateProcess may write into the command line.
  std::vector<WCHAR> commandLine(lpszCommandLine, lpszCommandLine + wcslen(lpszCommandLine) + 1);
  PROCESS_INFORMATION pi = {};
  if (!::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, CREATE_NEW_CONSOLE,
                        nullptr, lpszDirectory, &si, &pi)) {
    closeAll();
    return false;
  }
  ::CloseHandle(pi.hThread);
  CloseIf(hOutWrite);
  CloseIf(hErrWrite);
  CloseIf(hInRead);

  // A command that is writing gets read again at once; an idle one is looked
  // at every 10 ms.
  DWORD dwWait = 0;
  while (::WaitForSingleObject(pi.hProcess, dwWait) == WAIT_TIMEOUT)
    dwWait = DrainPipe(hOutReadOwn) ? 0 : 10;
  ::CloseHandle(pi.hProcess);
  closeAll();
  return true;
}

}  // namespace zel::launcher
