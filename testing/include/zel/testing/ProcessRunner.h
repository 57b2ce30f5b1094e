// Runs a program in a process of its own and waits for it within a time bound:
// its exit code and, when asked for, what it wrote to stdout and stderr.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace zel::testing {

struct ProcessOptions {
  DWORD timeoutMs = 30000;
  // Empty: the test program's current directory.
  std::wstring currentDir;
  // stdout and stderr on one pipe that is drained while the child runs (a
  // full pipe would stop it); stdin reads NUL and the child has no console.
  bool captureOutput = false;
  // Dispatches this thread's messages while waiting: a window of the test
  // may be the child's peer.
  bool pumpMessages = false;
  // The nCmdShow the child's first ShowWindow gets; -1: the default.
  int showWindow = -1;
  // Called about every 20 ms while the child runs, with its process id.
  std::function<void(DWORD pid)> onTick;
  // The exit code given to a child that outlives the bound.
  UINT terminateCode = 99;
};

struct ProcessResult {
  bool bStarted = false;
  bool bFinished = false;  // ended within the bound
  DWORD dwExitCode = ~0u;
  DWORD dwElapsedMs = 0;
  std::string output;  // stdout and stderr, as written

  // The exit code, or -1 when the child did not start or end in time.
  int ExitCode() const { return bFinished ? static_cast<int>(dwExitCode) : -1; }
};

ProcessResult RunProcess(const std::wstring& commandLine, const ProcessOptions& options = {});

// A child that stays up while the test runs; ended (terminated) when this
// object goes.
class StartedProcess {
 public:
  StartedProcess() = default;
  ~StartedProcess();
  StartedProcess(const StartedProcess&) = delete;
  StartedProcess& operator=(const StartedProcess&) = delete;

  bool Start(const std::wstring& commandLine, const std::wstring& currentDir = {});
  void Terminate();
  HANDLE process() const { return m_pi.hProcess; }
  DWORD id() const { return m_pi.dwProcessId; }

 private:
  PROCESS_INFORMATION m_pi = {};
};

// The full path of a file in the test program's folder.
std::wstring BesideTest(const std::wstring& name);

// The full path of a file in the system folder.
std::wstring SystemFile(const std::wstring& name);

// Text without its carriage returns: lines of a program's output end in "\n".
std::string WithoutCarriageReturns(std::string text);

}  // namespace zel::testing
