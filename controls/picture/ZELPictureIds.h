// The Picture control's ids. Its GUIDs (CLSID_ZELPicture, DIID__DZELPicture,
// DIID__DZELPictureEvents) are typed in ZELPicture.idl alone and reach the
// sources generated; its window's private messages are in ZELMessages.h.
#pragma once

// Its type name (string), toolbox bitmap and the group cursor of its own, in
// ZELPicture.rc; macros, as the resource compiler reads them too. Its open
// and closed hands are the library's shared cursors.
#define IDS_ZELPICTURE 11
#define IDB_ZELPICTURE 10
#define IDC_ZELPICTUREZOOM 5
#include "server/shared/ZELSharedCursors.h"

#ifndef RC_INVOKED
#include <windows.h>

#include "server/ZELFactories.h"

// Its row of the control table (ZELControlTable.cpp).
inline constexpr int ZEL_CONTROL_ID_PICTURE = 4;

#endif  // RC_INVOKED
