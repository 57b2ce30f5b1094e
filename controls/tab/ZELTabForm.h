// What ties Tab controls to their forms, process-wide and used on the
// user-interface thread only (not locked): each form's Tab controls in
// creation order, each form's TopMost Tab control, the window of the Tab
// control whose shortcuts are registered now, and the call-window hook that
// follows form activation and background erasing.
#pragma once

#include <windows.h>

#include "mfc/Core.h"

class CZELTabCtrl;

using CZELTabList = CList<CZELTabCtrl*, CZELTabCtrl*>;

extern HWND g_hWndActiveTab;
extern CMap<HWND, HWND, CZELTabCtrl*, CZELTabCtrl*> g_mapFormTopTab;
extern CMap<HWND, HWND, CZELTabList*, CZELTabList*> g_mapFormTabs;
extern HHOOK g_hTabCallWndHook;
// After a form has painted or printed its client (into a picture, or as a
// child's background that DrawThemeParentBackground asks for), the pages of
// its Tab controls are painted over it; installed and removed with the
// call-window hook.
extern HHOOK g_hTabCallWndRetHook;
extern LONG g_nTabHookRefs;

// The private messages a Tab control answers.
inline constexpr UINT ZEL_WM_TABPAINTPAGE = 0x401;
inline constexpr UINT ZEL_WM_TABREMOVEACCELS = 0x402;
inline constexpr UINT ZEL_WM_TABREGISTERACCELS = 0x403;

// The mnemonic of a caption: the character after its first "&" when that is
// not a second "&", in upper case; 0 for none.
WCHAR TabMnemonicOf(LPCWSTR lpszCaption);
