// The ShortcutBar control's ids. Its GUIDs (CLSID_ZELShortcutBar,
// DIID__DZELShortcutBar, DIID__DZELShortcutBarEvents) are typed in
// ZELShortcutBar.idl alone and reach the sources generated.
#pragma once

// Its type name (string) and toolbox bitmap, in ZELShortcutBar.rc; macros, as
// the resource compiler reads them too.
#define IDS_ZELSHORTCUTBAR 17
#define IDB_ZELSHORTCUTBAR 16

#ifndef RC_INVOKED
#include <windows.h>

#include "server/ZELFactories.h"

// Its row of the control table (ZELControlTable.cpp).
inline constexpr int ZEL_CONTROL_ID_SHORTCUTBAR = 7;
// The child id of its task panel window.
inline constexpr UINT ZEL_SHORTCUTBAR_PANEL_ID = 100;
// Sets the group count from wParam, as the GroupCount property does.
inline constexpr UINT ZEL_WM_SETGROUPCOUNT = 0x52D;

#endif  // RC_INVOKED
