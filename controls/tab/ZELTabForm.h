// What ties Tab controls to their forms, process-wide and used on the
// user-interface thread only (not locked): the window of the Tab control
// whose shortcuts are registered now, and each form's TopMost Tab control.
#pragma once

#include <windows.h>

#include "mfc/Core.h"

class CZELTabCtrl;

extern HWND g_hWndActiveTab;
extern CMap<HWND, HWND, CZELTabCtrl*, CZELTabCtrl*> g_mapFormTopTab;
