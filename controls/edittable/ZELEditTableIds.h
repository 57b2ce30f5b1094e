// The EditTable control's ids. Its GUIDs (CLSID_ZELEditTable,
// DIID__DZELEditTable, DIID__DZELEditTableEvents) are typed in
// ZELEditTable.idl alone and reach the sources generated; its window's
// private messages are in ZELMessages.h.
#pragma once

// Its type name (string), toolbox bitmap and drop-down arrow picture, in
// ZELEditTable.rc; macros, as the resource compiler reads them too.
#define IDS_ZELEDITTABLE 7
#define IDB_ZELEDITTABLE 6
#define IDR_ZELEDITTABLE_ARROW 103
// Its cursors: sizing a column or a row, selecting a column or a row.
#define IDC_ZELEDITTABLE_SIZECOLUMN 9
#define IDC_ZELEDITTABLE_SIZEROW 13
#define IDC_ZELEDITTABLE_SELECTCOLUMN 1
#define IDC_ZELEDITTABLE_SELECTROW 11

#ifndef RC_INVOKED
#include <windows.h>

#include "server/ZELFactories.h"
// Its row of the control table, ZEL_CONTROL_ID_EDITTABLE, is the base's
// (ZELOleBase.h), which treats the EditTable apart.

#endif  // RC_INVOKED
