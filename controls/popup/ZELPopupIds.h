// The Popup control's ids. Its GUIDs (CLSID_ZELPopup, DIID__DZELPopup,
// DIID__DZELPopupEvents) are typed in ZELPopup.idl alone and reach the
// sources generated.
#pragma once

// Its type name (string) and toolbox bitmap, in ZELPopup.rc; macros, as the
// resource compiler reads them too.
#define IDS_ZELPOPUP 12
#define IDB_ZELPOPUP 11

#ifndef RC_INVOKED
#include <windows.h>

#include "server/ZELFactories.h"

// Its row of the control table (ZELControlTable.cpp).
inline constexpr int ZEL_CONTROL_ID_POPUP = 9;
// Fires OnHide whenever it arrives.
inline constexpr UINT ZEL_WM_POPUPHIDE = WM_USER + 1;

#endif  // RC_INVOKED
