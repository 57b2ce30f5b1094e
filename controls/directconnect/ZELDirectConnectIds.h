// The DirectConnect control's ids. Its GUIDs and those of the
// "ZEL.DirectConnectSync" object are typed in ZELDirectConnect.idl alone;
// its window's private messages are in ZELMessages.h.
#pragma once

// Its type name (string) and toolbox bitmap, in ZELDirectConnect.rc.
#define IDS_ZELDIRECTCONNECT 5
#define IDB_ZELDIRECTCONNECT 4

#ifndef RC_INVOKED
#include <windows.h>

#include "server/ZELFactories.h"

// Its row of the control table (ZELControlTable.cpp).
inline constexpr int ZEL_CONTROL_ID_DIRECTCONNECT = 16;

#endif  // RC_INVOKED
