// Runs a program with its output captured, for the tests that drive the
// library from other processes.
#pragma once

#include <windows.h>

#include <string>

namespace oledll_test {

struct ProcessResult {
  bool bStarted = false;
  bool bTimedOut = false;
  DWORD dwExitCode = 0;
  std::string output;  // stdout and stderr, as written
};

// Starts the command line, drains its output while waiting (a full pipe would
// block the child) and gives up after dwTimeoutMs.
inline ProcessResult RunProcess(const std::wstring& commandLine, DWORD dwTimeoutMs = 60000) {
  ProcessResult result;
  SECURITY_ATTRIBUTES sa{sizeof(sa), nullptr, TRUE};
  HANDLE hRead = nullptr, hWrite = nullptr;
  if (!::CreatePipe(&hRead, &hWrite, &sa, 0)) return result;
  ::SetHandleInformation(hRead, HANDLE_FLAG_INHERIT, 0);

  STARTUPINFOW si{};
  si.cb = sizeof(si);
  si.dwFlags = STARTF_USESTDHANDLES;
  si.hStdInput = ::GetStdHandle(STD_INPUT_HANDLE);
  si.hStdOutput = hWrite;
  si.hStdError = hWrite;
  PROCESS_INFORMATION pi{};
  std::wstring line = commandLine;
  result.bStarted = ::CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW,
                                     nullptr, nullptr, &si, &pi) != FALSE;
  ::CloseHandle(hWrite);
  if (!result.bStarted) {
    ::CloseHandle(hRead);
    return result;
  }

  const ULONGLONG deadline = ::GetTickCount64() + dwTimeoutMs;
  for (;;) {
    DWORD available = 0;
    while (::PeekNamedPipe(hRead, nullptr, 0, nullptr, &available, nullptr) && available) {
      char buffer[4096];
      DWORD got = 0;
      if (!::ReadFile(hRead, buffer, sizeof(buffer), &got, nullptr) || got == 0) break;
      result.output.append(buffer, got);
    }
    if (::WaitForSingleObject(pi.hProcess, 20) == WAIT_OBJECT_0) {
      // What the child wrote last.
      DWORD got = 0;
      char buffer[4096];
      while (::PeekNamedPipe(hRead, nullptr, 0, nullptr, &available, nullptr) && available &&
             ::ReadFile(hRead, buffer, sizeof(buffer), &got, nullptr) && got)
        result.output.append(buffer, got);
      break;
    }
    if (::GetTickCount64() > deadline) {
      result.bTimedOut = true;
      ::TerminateProcess(pi.hProcess, 1);
      ::WaitForSingleObject(pi.hProcess, 5000);
      break;
    }
  }
  ::GetExitCodeProcess(pi.hProcess, &result.dwExitCode);
  ::CloseHandle(pi.hProcess);
  ::CloseHandle(pi.hThread);
  ::CloseHandle(hRead);
  return result;
}

// The folder of the running test program, with a trailing backslash.
inline std::wstring ProgramFolder() {
  wchar_t path[MAX_PATH];
  const DWORD n = ::GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring s(path, n);
  return s.substr(0, s.find_last_of(L"\\/") + 1);
}

// Lines of a program's output without their line ends.
inline std::string WithoutCarriageReturns(std::string text) {
  std::string out;
  for (char c : text)
    if (c != '\r') out += c;
  return out;
}

}  // namespace oledll_test
