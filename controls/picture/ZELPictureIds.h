// The Picture control's ids. Its GUIDs (CLSID_ZELPicture, DIID__DZELPicture,
// DIID__DZELPictureEvents) are typed in ZELPicture.idl alone and reach the
// sources generated; its window's private messages are in ZELMessages.h.
#pragma once

#include <windows.h>

#include "core/oledll/ZELFactories.h"

// Its row of the control table (ZELControlTable.cpp).
inline constexpr int ZEL_CONTROL_ID_PICTURE = 4;
// Its type name (string) and toolbox bitmap.
inline constexpr UINT IDS_ZELPICTURE = 11;
inline constexpr UINT IDB_ZELPICTURE = 10;
// Group cursors of the library's resources the control shows.
inline constexpr UINT IDC_ZELZOOM = 5;
inline constexpr UINT IDC_ZELHANDCLOSED = 7;
inline constexpr UINT IDC_ZELHANDOPEN = 8;
