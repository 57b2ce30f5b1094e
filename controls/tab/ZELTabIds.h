// The Tab control's ids. Its GUIDs (CLSID_ZELTab, DIID__DZELTab,
// DIID__DZELTabEvents) are typed in ZELTab.idl alone and reach the sources
// generated; its row of the control table is ZEL_CONTROL_ID_TAB
// (server/ZELOleBase.h), which the base's list of Tab controls uses.
#pragma once

// Its type name (string) and toolbox bitmap, in ZELTab.rc; macros, as the
// resource compiler reads them too.
#define IDS_ZELTAB 22
#define IDB_ZELTAB 21
// The close buttons' cross: the Editor's PNG of the library (ZELEditor.rc),
// shared rather than stored twice.
#define IDR_ZELTAB_CLOSE 5308

#ifndef RC_INVOKED
#include <windows.h>

#include "server/ZELFactories.h"
#endif  // RC_INVOKED
