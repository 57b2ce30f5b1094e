// The Launcher control's ids. Its GUIDs (CLSID_ZELLauncher, DIID__DZELLauncher,
// DIID__DZELLauncherEvents) are typed in ZELLauncher.idl alone and reach the
// sources generated; its window's private messages are in ZELMessages.h.
#pragma once

// Its type name (string) and toolbox bitmap, in ZELLauncher.rc; macros, as the
// resource compiler reads them too.
#define IDS_ZELLAUNCHER 9
#define IDB_ZELLAUNCHER 8

#ifndef RC_INVOKED
#include <windows.h>

#include "server/ZELFactories.h"
#include "server/shared/ZELMessages.h"
#include "core/helpers/ZELOLEFileMap.h"

// Its row of the control table (ZELControlTable.cpp); a second start of the
// launcher asks for it (the coupling's value).
inline constexpr int ZEL_CONTROL_ID_LAUNCHER = ZEL_LAUNCHER_CONTROL_ID;
static_assert(ZEL_LAUNCHER_WM_GETCONTROLID == ZEL_WM_GETCONTROLID);

#endif  // RC_INVOKED
