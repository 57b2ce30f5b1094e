// The Panel control's ids. Its GUIDs (CLSID_ZELPanel, DIID__DZELPanel,
// DIID__DZELPanelEvents) are typed in ZELPanel.idl alone and reach the
// sources generated.
#pragma once

// Its type name (string) and toolbox bitmap, in ZELPanel.rc; macros, as the
// resource compiler reads them too.
#define IDS_ZELPANEL 10
#define IDB_ZELPANEL 9

#ifndef RC_INVOKED
#include <windows.h>

#include "server/ZELFactories.h"

// Its row of the control table (ZELControlTable.cpp).
inline constexpr int ZEL_CONTROL_ID_PANEL = 20;
// A line of the scroll bars' arrows, in pixels.
inline constexpr int ZEL_PANEL_SCROLL_LINE = 5;
#endif  // RC_INVOKED
