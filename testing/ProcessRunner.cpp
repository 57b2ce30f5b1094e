#include "zel/testing/ProcessRunner.h"

#include <algorithm>

#include "zel/testing/MessagePump.h"

namespace zel::testing {

namespace {

void Drain(HANDLE hRead, std::string& output) {
  DWORD available = 0;
  while (::PeekNamedPipe(hRead, nullptr, 0, nullptr, &available, nullptr) && available > 0) {
    char buffer[4096];
    DWORD got = 0;
    if (!::ReadFile(hRead, buffer, std::min<DWORD>(available, sizeof(buffer)), &got, nullptr) ||
        got == 0)
      break;
    output.append(buffer, got);
  }
}

}  // namespace

ProcessResult RunProcess(const std::wstring& commandLine, const ProcessOptions& options) {
  ProcessResult result;
  SECURITY_ATTRIBUTES sa = {sizeof(sa), nullptr, TRUE};
  HANDLE hRead = nullptr;
  HANDLE hWrite = nullptr;
  HANDLE hNul = INVALID_HANDLE_VALUE;
  STARTUPINFOW si = {};
  si.cb = sizeof(si);
  if (options.captureOutput) {
    if (!::CreatePipe(&hRead, &hWrite, &sa, 0)) return result;
    ::SetHandleInformation(hRead, HANDLE_FLAG_INHERIT, 0);
    hNul = ::CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &sa,
                         OPEN_EXISTING, 0, nullptr);
    si.dwFlags |= STARTF_USESTDHANDLES;
    si.hStdInput = hNul;
    si.hStdOutput = hWrite;
    si.hStdError = hWrite;
  }
  if (options.showWindow >= 0) {
    si.dwFlags |= STARTF_USESHOWWINDOW;
    si.wShowWindow = static_cast<WORD>(options.showWindow);
  }
  PROCESS_INFORMATION pi = {};
  std::wstring line = commandLine;
  const DWORD start = ::GetTickCount();
  result.bStarted =
      ::CreateProcessW(nullptr, line.data(), nullptr, nullptr, options.captureOutput,
                       options.captureOutput ? CREATE_NO_WINDOW : 0, nullptr,
                       options.currentDir.empty() ? nullptr : options.currentDir.c_str(), &si,
                       &pi) != FALSE;
  if (hWrite) ::CloseHandle(hWrite);
  if (hNul != INVALID_HANDLE_VALUE) ::CloseHandle(hNul);
  if (!result.bStarted) {
    if (hRead) ::CloseHandle(hRead);
    return result;
  }

  for (;;) {
    if (hRead) Drain(hRead, result.output);
    const DWORD wait = options.pumpMessages
                           ? ::MsgWaitForMultipleObjects(1, &pi.hProcess, FALSE, 20, QS_ALLINPUT)
                           : ::WaitForSingleObject(pi.hProcess, 20);
    if (wait == WAIT_OBJECT_0) {
      result.bFinished = true;
      break;
    }
    if (options.pumpMessages) DispatchPending();
    if (options.onTick) options.onTick(pi.dwProcessId);
    if (::GetTickCount() - start > options.timeoutMs) {
      ::TerminateProcess(pi.hProcess, options.terminateCode);
      ::WaitForSingleObject(pi.hProcess, 5000);
      break;
    }
  }
  // What the child wrote last.
  if (hRead) Drain(hRead, result.output);
  result.dwElapsedMs = ::GetTickCount() - start;
  ::GetExitCodeProcess(pi.hProcess, &result.dwExitCode);
  ::CloseHandle(pi.hThread);
  ::CloseHandle(pi.hProcess);
  if (hRead) ::CloseHandle(hRead);
  return result;
}

StartedProcess::~StartedProcess() { Terminate(); }

bool StartedProcess::Start(const std::wstring& commandLine, const std::wstring& currentDir) {
  Terminate();
  STARTUPINFOW si = {sizeof(si)};
  std::wstring line = commandLine;
  if (::CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                       currentDir.empty() ? nullptr : currentDir.c_str(), &si, &m_pi))
    return true;
  m_pi = {};
  return false;
}

void StartedProcess::Terminate() {
  if (!m_pi.hProcess) return;
  ::TerminateProcess(m_pi.hProcess, 0);
  ::WaitForSingleObject(m_pi.hProcess, 5000);
  ::CloseHandle(m_pi.hProcess);
  ::CloseHandle(m_pi.hThread);
  m_pi = {};
}

std::wstring BesideTest(const std::wstring& name) {
  wchar_t path[MAX_PATH];
  const DWORD n = ::GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring s(path, n);
  return s.substr(0, s.find_last_of(L"\\/") + 1) + name;
}

std::wstring SystemFile(const std::wstring& name) {
  wchar_t dir[MAX_PATH];
  const UINT n = ::GetSystemDirectoryW(dir, MAX_PATH);
  return std::wstring(dir, n) + L"\\" + name;
}

std::string WithoutCarriageReturns(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
  return text;
}

}  // namespace zel::testing
