// The Signature control's ids. Its GUIDs (CLSID_ZELSignature,
// DIID__DZELSignature, DIID__DZELSignatureEvents) are typed in
// ZELSignature.idl alone and reach the sources generated.
#pragma once

// Its type name (string), toolbox bitmap and the group cursors it shows, in
// ZELSignature.rc; macros, as the resource compiler reads them too.
#define IDS_ZELSIGNATURE 16
#define IDB_ZELSIGNATURE 15
#define IDC_ZELSIGNATUREDOT 2
#define IDC_ZELSIGNATUREPENCIL 10

#ifndef RC_INVOKED
#include <windows.h>

#include "server/ZELFactories.h"

// Its row of the control table (ZELControlTable.cpp).
inline constexpr int ZEL_CONTROL_ID_SIGNATURE = 23;

#endif  // RC_INVOKED
