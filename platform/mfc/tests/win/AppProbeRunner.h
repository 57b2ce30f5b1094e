// Runs the probe program (AppProbe.cpp) as a child process with a time bound
// and reads back what it wrote.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <utility>
#include <vector>

#include "zel/testing/ProcessRunner.h"

namespace zel::testing {

// The folder of this test program, where the probe program and DLL are built.
inline std::wstring BinFolder() { return zel::testing::BesideTest(L""); }

inline std::wstring TempFile(const wchar_t* prefix) {
  wchar_t folder[MAX_PATH];
  wchar_t file[MAX_PATH];
  ::GetTempPathW(MAX_PATH, folder);
  ::GetTempFileNameW(folder, prefix, 0, file);
  return file;
}

// The file's UTF-8 lines (without their line ends).
inline std::vector<std::wstring> ReadLines(const std::wstring& path) {
  std::vector<std::wstring> lines;
  HANDLE h = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                           OPEN_EXISTING, 0, nullptr);
  if (h == INVALID_HANDLE_VALUE) return lines;
  std::string bytes;
  char buf[4096];
  DWORD n = 0;
  while (::ReadFile(h, buf, sizeof(buf), &n, nullptr) && n > 0) bytes.append(buf, n);
  ::CloseHandle(h);
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    std::string line = bytes.substr(start, end - start);
    int cch =
        ::MultiByteToWideChar(CP_UTF8, 0, line.data(), static_cast<int>(line.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(cch), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, line.data(), static_cast<int>(line.size()), wide.data(), cch);
    lines.push_back(wide);
    start = end + 1;
  }
  return lines;
}

// Sets environment variables for the lifetime of the object (children inherit them).
class ScopedEnv {
 public:
  explicit ScopedEnv(std::vector<std::pair<std::wstring, std::wstring>> vars)
      : m_vars(std::move(vars)) {
    for (auto& [name, value] : m_vars) ::SetEnvironmentVariableW(name.c_str(), value.c_str());
  }
  ~ScopedEnv() {
    for (auto& [name, value] : m_vars) ::SetEnvironmentVariableW(name.c_str(), nullptr);
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::vector<std::pair<std::wstring, std::wstring>> m_vars;
};

struct ProbeRun {
  bool bStarted = false;
  bool bFinished = false;  // within the time bound
  int nExitCode = 0;
  std::vector<std::wstring> lines;
};

// mfc_app_probe.exe <args> in mode `mode`, with nCmdShow given to the child.
inline ProbeRun RunProbe(const std::wstring& mode, const std::wstring& args,
                         std::vector<std::pair<std::wstring, std::wstring>> extraEnv = {},
                         WORD wShowWindow = SW_SHOWNORMAL, DWORD dwTimeoutMs = 30000) {
  ProbeRun run;
  std::wstring out = TempFile(L"prb");
  ::DeleteFileW(out.c_str());
  extraEnv.emplace_back(L"ZEL_APP_PROBE", mode);
  extraEnv.emplace_back(L"ZEL_APP_PROBE_OUT", out);
  ScopedEnv env(std::move(extraEnv));

  std::wstring cmdline = L"\"" + BinFolder() + L"mfc_app_probe.exe\"";
  if (!args.empty()) cmdline += L" " + args;
  const zel::testing::ProcessResult result =
      zel::testing::RunProcess(cmdline, {.timeoutMs = dwTimeoutMs, .showWindow = wShowWindow});
  if (!result.bStarted) return run;
  run.bStarted = true;
  run.bFinished = result.bFinished;
  if (result.bFinished) run.nExitCode = static_cast<int>(result.dwExitCode);
  run.lines = ReadLines(out);
  ::DeleteFileW(out.c_str());
  return run;
}

inline std::string Narrow(const std::wstring& s) {
  int cb = ::WideCharToMultiByte(CP_UTF8, 0, s.c_str(), static_cast<int>(s.size()), nullptr, 0,
                                 nullptr, nullptr);
  std::string r(static_cast<size_t>(cb), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, s.c_str(), static_cast<int>(s.size()), r.data(), cb, nullptr,
                        nullptr);
  return r;
}

}  // namespace zel::testing
