// Starts the built ZelLauncher.exe from a folder of its own and watches the
// run: message boxes of the launcher are read and answered with OK (so a run
// never blocks), the calling thread's messages are pumped meanwhile (a test
// window may be the launcher's peer), and what the stand-in oinsight.exe
// recorded is read back.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "zel/testing/ProcessRunner.h"
#include "zel/testing/TempDir.h"

namespace zel::testing {

inline bool CopyBesideTest(const wchar_t* name, const TempDir& dir,
                           const std::wstring& newName = std::wstring()) {
  return CopyFileW(BesideTest(name).c_str(), (dir / (newName.empty() ? name : newName)).c_str(),
                   FALSE) != FALSE;
}

struct BoxSeen {
  std::wstring caption;
  std::wstring text;
};

struct RunResult {
  bool started = false;  // the launcher process was created
  bool ended = false;    // it ended within the time bound
  DWORD exitCode = 0;
  DWORD elapsedMs = 0;
  std::vector<BoxSeen> boxes;
};

namespace detail {

struct BoxSearch {
  DWORD pid;
  std::vector<HWND> found;
};

inline BOOL CALLBACK FindBoxes(HWND hWnd, LPARAM lParam) {
  auto* search = reinterpret_cast<BoxSearch*>(lParam);
  DWORD pid = 0;
  GetWindowThreadProcessId(hWnd, &pid);
  wchar_t cls[64] = {0};
  GetClassNameW(hWnd, cls, 64);
  if (pid == search->pid && wcscmp(cls, L"#32770") == 0 && IsWindowVisible(hWnd))
    search->found.push_back(hWnd);
  return TRUE;
}

inline std::wstring WindowText(HWND hWnd) {
  wchar_t buf[2048] = {0};
  GetWindowTextW(hWnd, buf, 2048);
  return buf;
}

}  // namespace detail

// Runs "<dir>\ZelLauncher.exe <args>" with lpszCurrentDir as its current
// directory (null: the launcher's own folder); gives up after timeoutMs.
inline RunResult RunLauncher(const TempDir& dir, const std::wstring& args,
                             const wchar_t* lpszCurrentDir = nullptr, DWORD timeoutMs = 30000,
                             const wchar_t* lpszExe = L"ZelLauncher.exe",
                             const std::function<void(DWORD pid)>& onTick = nullptr) {
  RunResult result;
  std::vector<HWND> answered;
  zel::testing::ProcessOptions options;
  options.timeoutMs = timeoutMs;
  options.currentDir = lpszCurrentDir ? lpszCurrentDir : dir.Path();
  options.pumpMessages = true;
  options.onTick = [&](DWORD pid) {
    if (onTick) onTick(pid);
    detail::BoxSearch search{pid, {}};
    EnumWindows(detail::FindBoxes, reinterpret_cast<LPARAM>(&search));
    for (HWND hBox : search.found) {
      bool seen = false;
      for (HWND h : answered) seen = seen || h == hBox;
      if (seen) continue;
      answered.push_back(hBox);
      result.boxes.push_back(
          {detail::WindowText(hBox), detail::WindowText(GetDlgItem(hBox, 0xFFFF))});
      PostMessageW(hBox, WM_COMMAND, IDOK, 0);
    }
  };
  const zel::testing::ProcessResult run =
      zel::testing::RunProcess(L"\"" + (dir / lpszExe) + L"\" " + args, options);
  result.started = run.bStarted;
  result.ended = run.bFinished;
  result.exitCode = run.bStarted ? run.dwExitCode : 0;
  result.elapsedMs = run.dwElapsedMs;
  return result;
}

namespace detail {

struct SplashSearch {
  DWORD pid;
  HWND found;
};

inline BOOL CALLBACK FindSplashWindow(HWND hWnd, LPARAM lParam) {
  auto* s = reinterpret_cast<SplashSearch*>(lParam);
  DWORD owner = 0;
  GetWindowThreadProcessId(hWnd, &owner);
  if (owner == s->pid && IsWindowVisible(hWnd) && WindowText(hWnd) == L"Splash") s->found = hWnd;
  return TRUE;
}

}  // namespace detail

// The launcher's visible splash window, null while there is none.
inline HWND FindSplash(DWORD pid) {
  detail::SplashSearch search{pid, nullptr};
  EnumWindows(detail::FindSplashWindow, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// What the stand-in recorded in its folder.
struct OInsightRecord {
  bool present = false;
  std::wstring cmdline;
  std::wstring cwd;
  std::vector<std::wstring> args;
};

inline std::wstring FromUtf8(const std::string& s) {
  const int n = MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), nullptr, 0);
  std::wstring out(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), out.data(), n);
  return out;
}

// Waits up to waitMs for the record (the launcher does not wait for
// OpenInsight, so the stand-in may still be writing when the run ended).
inline OInsightRecord ReadRecord(const TempDir& dir, DWORD waitMs = 10000,
                                 const std::wstring& subFolder = std::wstring()) {
  OInsightRecord record;
  const std::wstring name =
      subFolder.empty() ? L"oinsight.record" : subFolder + L"\\oinsight.record";
  const DWORD start = GetTickCount();
  while (!dir.Exists(name)) {
    if (GetTickCount() - start > waitMs) return record;
    Sleep(20);
  }
  record.present = true;
  const std::wstring text = FromUtf8(dir.Read(name));
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find(L'\n', pos);
    if (end == std::wstring::npos) end = text.size();
    const std::wstring line = text.substr(pos, end - pos);
    pos = end + 1;
    if (line.rfind(L"cmdline=", 0) == 0)
      record.cmdline = line.substr(8);
    else if (line.rfind(L"cwd=", 0) == 0)
      record.cwd = line.substr(4);
    else if (line.rfind(L"arg=", 0) == 0)
      record.args.push_back(line.substr(4));
  }
  return record;
}

}  // namespace zel::testing
