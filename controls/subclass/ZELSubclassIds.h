// The Subclass control's ids. Its GUIDs (CLSID_ZELSubclass, DIID__DZELSubclass,
// DIID__DZELSubclassEvents) are typed in ZELSubclass.idl alone.
#pragma once

// Its type name (string) and toolbox bitmap, in ZELSubclass.rc.
#define IDS_ZELSUBCLASS 21
#define IDB_ZELSUBCLASS 20

#ifndef RC_INVOKED
#include <windows.h>

#include "server/ZELFactories.h"

// Its row of the control table.
inline constexpr int ZEL_CONTROL_ID_SUBCLASS = 11;
#endif  // RC_INVOKED
