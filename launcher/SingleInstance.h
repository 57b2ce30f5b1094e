// Whether OpenInsight already runs for the launcher's account.
#pragma once

#include <windows.h>

#include "mfc/Core.h"

// The account name (without domain) of a process's owner; empty when it
// cannot be read.
CString GetProcessUserName(DWORD dwProcessId);

namespace zel::launcher {

using ProcessUserNameFn = CString (*)(DWORD dwProcessId);

// True when a process whose file name is lpszExeName (any case) belongs to
// lpszUserName (any case). Names only: the folder a process came from plays
// no part.
bool IsProcessRunningForUser(LPCWSTR lpszExeName, LPCWSTR lpszUserName,
                             ProcessUserNameFn pfnUserName = &GetProcessUserName);

// The calling thread's account name.
CString GetCurrentUserName();

}  // namespace zel::launcher
