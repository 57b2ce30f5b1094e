// The Sketch control's ids. Its GUIDs (CLSID_ZELSketch, DIID__DZELSketch,
// DIID__DZELSketchEvents) are typed in ZELSketch.idl alone and reach the
// sources generated; its window's private messages are in ZELMessages.h.
#pragma once

// Its type name (string) and toolbox bitmap, in ZELSketch.rc; macros, as the
// resource compiler reads them too.
#define IDS_ZELSKETCH 18
#define IDB_ZELSKETCH 17

#ifndef RC_INVOKED
#include <windows.h>

#include "core/oledll/ZELFactories.h"

// Its row of the control table (ZELControlTable.cpp).
inline constexpr int ZEL_CONTROL_ID_SKETCH = 22;

#endif  // RC_INVOKED
