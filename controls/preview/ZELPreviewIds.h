// The Preview control's ids. Its GUIDs (CLSID_ZELPreview, DIID__DZELPreview,
// DIID__DZELPreviewEvents) are typed in ZELPreview.idl alone and reach the
// sources generated.
#pragma once

// Its type name (string) and toolbox bitmap, in ZELPreview.rc; macros, as
// the resource compiler reads them too.
#define IDS_ZELPREVIEW 24
#define IDB_ZELPREVIEW 23

#ifndef RC_INVOKED
#include <windows.h>

#include "server/ZELFactories.h"

// Its row of the control table (ZELControlTable.cpp).
inline constexpr int ZEL_CONTROL_ID_PREVIEW = 27;

#endif  // RC_INVOKED
