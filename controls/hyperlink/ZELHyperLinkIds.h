// The HyperLink control's ids. Its GUIDs (CLSID_ZELHyperLink, DIID__DZELHyperLink,
// DIID__DZELHyperLinkEvents) are typed in ZELHyperLink.idl alone and reach the
// sources generated; its window's private messages are in ZELMessages.h.
#pragma once

// Its type name (string) and toolbox bitmap, in ZELHyperLink.rc; macros, as the
// resource compiler reads them too.
#define IDS_ZELHYPERLINK 8
#define IDB_ZELHYPERLINK 7

#ifndef RC_INVOKED
#include <windows.h>

#include "server/ZELFactories.h"

// Its row of the control table (ZELControlTable.cpp).
inline constexpr int ZEL_CONTROL_ID_HYPERLINK = 3;

#endif  // RC_INVOKED
