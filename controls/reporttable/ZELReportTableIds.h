// The ReportTable control's ids. Its GUIDs (CLSID_ZELReportTable,
// DIID__DZELReportTable, DIID__DZELReportTableEvents) are typed in
// ZELReportTable.idl alone and reach the sources generated.
#pragma once

// Its type name (string), toolbox bitmap and group-row menu with its two
// commands, in ZELReportTable.rc; macros, as the resource compiler reads
// them too.
#define IDS_ZELREPORTTABLE 13
#define IDB_ZELREPORTTABLE 12
#define IDR_ZELREPORTTABLE_GROUPMENU 11004
#define ID_ZELREPORTTABLE_COLLAPSEALL 11002
#define ID_ZELREPORTTABLE_EXPANDALL 11003

#ifndef RC_INVOKED
#include <windows.h>

// Its row of the control table (ZELControlTable.cpp).
inline constexpr int ZEL_CONTROL_ID_REPORTTABLE = 8;
// The child id of its report window.
inline constexpr UINT ZEL_REPORTTABLE_REPORT_ID = 11001;

#endif  // RC_INVOKED
