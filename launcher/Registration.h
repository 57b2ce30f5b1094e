// Libraries whose DllRegisterServer runs before OpenInsight starts.
#pragma once

#include "mfc/Core.h"

namespace zel::launcher {

// A relative library name taken against the launcher's own directory, so the
// file beside the launcher is the one loaded whatever the search path holds.
CString ResolveLibraryPath(const CString& strName, const CString& strLauncherDir);

// Loads each ";"-separated item (not trimmed) and calls its DllRegisterServer
// when it has one; items that do not load are skipped. Answers how many
// libraries were registered.
int RegisterLibraries(const CString& strList, const CString& strLauncherDir);

}  // namespace zel::launcher
