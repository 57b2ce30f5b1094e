// The command-bar classes made by name (stored layouts, the controls
// collection), and the clean-ups the command bars run at unload.
#pragma once

#include "mfc/Core.h"

// The schema of the command-bar layouts, which every class below carries.
constexpr UINT XTP_COMMANDBARS_SCHEMA = VERSIONABLE_SCHEMA | 39;

// Runs at unload, after the clean-ups arranged later; FALSE when full.
using PFNXTPCOMMANDBARSCLEANUP = void (*)();
BOOL XTPCommandBarsAtUnload(PFNXTPCOMMANDBARSCLEANUP pfnCleanup);
