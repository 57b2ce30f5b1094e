// The Launcher control's ids. Its GUIDs (CLSID_ZELLauncher, DIID__DZELLauncher,
// DIID__DZELLauncherEvents) are typed in ZELLauncher.idl alone and reach the
// sources generated; its window's private messages are in ZELMessages.h.
#pragma once

#include <windows.h>

#include "ZELFactories.h"

// Its row of the control table (ZELControlTable.cpp).
inline constexpr int ZEL_CONTROL_ID_LAUNCHER = 10;
// Its type name (string) and toolbox bitmap in resources/ZelControls.rc.
inline constexpr UINT IDS_ZELLAUNCHER = 9;
inline constexpr UINT IDB_ZELLAUNCHER = 8;
