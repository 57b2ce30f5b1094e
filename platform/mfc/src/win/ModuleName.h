// File names of modules, as the application object's default names use them.
#pragma once

#include <windows.h>

#include "mfc/core/String.h"

namespace zel::mfc::detail {

// The module's file name without folder and extension ("" on failure).
CString ModuleBaseName(HMODULE hModule);

}  // namespace zel::mfc::detail
