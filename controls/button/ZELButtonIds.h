// The Button control's ids. Its GUIDs (CLSID_ZELButton, DIID__DZELButton,
// DIID__DZELButtonEvents) are typed in ZELButton.idl alone and reach the
// sources generated; its window's private messages are in ZELMessages.h.
#pragma once

// Its type name (string) and toolbox bitmap, in ZELButton.rc; macros, as the
// resource compiler reads them too.
#define IDS_ZELBUTTON 3
#define IDB_ZELBUTTON 2

#ifndef RC_INVOKED
#include <windows.h>

#include "server/ZELFactories.h"

// Its row of the control table (ZELControlTable.cpp).
inline constexpr int ZEL_CONTROL_ID_BUTTON = 0;

#endif  // RC_INVOKED
