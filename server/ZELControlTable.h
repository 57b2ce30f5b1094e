// The table of every control type the library knows, indexed by the fixed
// control id, and the library's version texts.
#pragma once

#include <windows.h>

#include "mfc/Core.h"

struct ZEL_CONTROL_TABLE_ROW {
  WCHAR szName[64];
  WCHAR szProgId[32];
};

inline constexpr int ZEL_CONTROL_TABLE_SIZE = 28;
extern const ZEL_CONTROL_TABLE_ROW g_ZELControlTable[ZEL_CONTROL_TABLE_SIZE];

#define ZEL_LIBRARY_VERSION_TEXT L"4.1.11.0"
#define ZEL_LIBRARY_BUILD_TEXT L"09/8/2020 10:52AM"

// Empty for an id outside the table.
CString GetControlTableName(int nId);
CString GetControlTableProgId(int nId);

CString GetLibraryVersionText();
CString GetLibraryBuildText();
