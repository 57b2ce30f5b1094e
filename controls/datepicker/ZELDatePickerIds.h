// The DatePicker control's ids. Its GUIDs (CLSID_ZELDatePicker,
// DIID__DZELDatePicker, DIID__DZELDatePickerEvents) are typed in
// ZELDatePicker.idl alone and reach the sources generated.
#pragma once

// Its type name (string) and toolbox bitmap, in ZELDatePicker.rc; macros, as
// the resource compiler reads them too.
#define IDS_ZELDATEPICKER 4
#define IDB_ZELDATEPICKER 3

#ifndef RC_INVOKED
#include <windows.h>

#include "server/ZELFactories.h"

// Its row of the control table (ZELControlTable.cpp).
inline constexpr int ZEL_CONTROL_ID_DATEPICKER = 13;
// The child window's id.
inline constexpr UINT ZEL_DATEPICKER_WINDOW_ID = 3001;

#endif  // RC_INVOKED
