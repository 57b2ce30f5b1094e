// Whether a window's top-level owner is what the user works in.
#pragma once

#include <windows.h>

// TRUE when the last active popup of the window's top-level owner (up
// through parents and owners) is the foreground window; FALSE for null.
BOOL XTPIsTopOwnerForeground(HWND hWnd);

inline BOOL XTPIsTopLevelActive(HWND hWnd) { return XTPIsTopOwnerForeground(hWnd); }
inline BOOL IsTopParentActive(HWND hWnd) { return XTPIsTopOwnerForeground(hWnd); }
