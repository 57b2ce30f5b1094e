// The Ribbon control's ids. Its GUIDs (CLSID_ZELRibbon, DIID__DZELRibbon,
// DIID__DZELRibbonEvents) are typed in ZELRibbon.idl alone.
#pragma once

// Its type name (string) and toolbox bitmap, in ZELRibbon.rc.
#define IDS_ZELRIBBON 14
#define IDB_ZELRIBBON 13

#ifndef RC_INVOKED
#include <windows.h>

#include "server/ZELFactories.h"

// Its row of the control table.
inline constexpr int ZEL_CONTROL_ID_RIBBON = 26;
#endif  // RC_INVOKED
