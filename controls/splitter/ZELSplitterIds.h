// The Splitter control's ids. Its GUIDs (CLSID_ZELSplitter, DIID__DZELSplitter,
// DIID__DZELSplitterEvents) are typed in ZELSplitter.idl alone and reach the
// sources generated; its window's private messages are in ZELMessages.h.
#pragma once

// Its type name (string) and toolbox bitmap, in ZELSplitter.rc; macros, as the
// resource compiler reads them too.
#define IDS_ZELSPLITTER 19
#define IDB_ZELSPLITTER 18

#ifndef RC_INVOKED
#include <windows.h>

#include "server/ZELFactories.h"

// Its row of the control table (ZELControlTable.cpp).
inline constexpr int ZEL_CONTROL_ID_SPLITTER = 17;

#endif  // RC_INVOKED
