// Hidden helper commands that run, one after another, before OpenInsight.
#pragma once

#include <windows.h>

namespace zel::launcher {

// Runs one command line hidden in a console of its own, in lpszDirectory,
// with its output and errors on one pipe and its input on another, and
// waits until it ends. Its output is read and dropped while waiting, so a
// command that writes more than a pipe holds cannot block. False (nothing
// run) when a pipe or the process cannot be made.
bool RunPreStartCommand(LPCWSTR lpszCommandLine, LPCWSTR lpszDirectory);

}  // namespace zel::launcher
