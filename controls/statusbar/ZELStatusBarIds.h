// The StatusBar control's ids. Its GUIDs (CLSID_ZELStatusBar,
// DIID__DZELStatusBar, DIID__DZELStatusBarEvents) are typed in
// ZELStatusBar.idl alone and reach the sources generated; the messages its
// window takes from Buttons are in ZELMessages.h.
#pragma once

// Its type name (string) and toolbox bitmap, in ZELStatusBar.rc; macros, as
// the resource compiler reads them too.
#define IDS_ZELSTATUSBAR 20
#define IDB_ZELSTATUSBAR 19

#ifndef RC_INVOKED
#include <windows.h>

#include "server/ZELFactories.h"

// Its row of the control table (ZELControlTable.cpp).
inline constexpr int ZEL_CONTROL_ID_STATUSBAR = 5;

#endif  // RC_INVOKED
