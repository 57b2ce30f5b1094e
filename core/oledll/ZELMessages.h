// The private messages of the library's windows, one name each. The base's
// messages are answered by every control window; the controls' own ones go
// to that control's window only, so they may share a number with another
// control's.
#pragma once

#include <windows.h>

// --- Answered by every control window (CZELOleBase) ---
inline constexpr UINT ZEL_WM_GETHOST = 0x468;          // -> m_hWndHost
inline constexpr UINT ZEL_WM_GETFORM = 0x469;          // -> m_hWndForm
// Sent by the balloon to its owner when a click closed it: wParam 1 when the
// close button did, lParam the press (message << 16 | MK_* flags).
inline constexpr UINT ZEL_WM_CALLOUT_CLICKED = 0x46B;
inline constexpr UINT ZEL_WM_SHOWCONTEXTMENU = 0x46F;   // posted by ShowContextMenu
inline constexpr UINT ZEL_WM_GETCONTROLID = 0x470;      // -> GetControlId()
inline constexpr UINT ZEL_WM_ACTIVATIONNOTICE = 0x471;  // wParam: active
inline constexpr UINT ZEL_WM_REFRESHNOTICE = 0x472;
inline constexpr UINT ZEL_WM_HOOKKEYDOWN = 0x473;  // wParam key, lParam key data -> handled
inline constexpr UINT ZEL_WM_HOOKKEYUP = 0x474;
// Asked of the focus window before a control takes the focus on a click: a
// non-zero answer (a cell editor refusing to commit) keeps the focus there.
inline constexpr UINT ZEL_WM_QUERYKEEPFOCUS = 0x4C9;

// --- Sent by a control to the Tab control it sits on ---
// 0x467 (CWnd* asking control, RECT* in its client coordinates) fills in the
// page area; 0x46E (CDC*, that RECT*) paints it.
inline constexpr UINT ZEL_WM_TABPAGERECT = 0x467;
inline constexpr UINT ZEL_WM_TABPAGEPAINT = 0x46E;

// --- A control's own window ---
// Launcher: hides a run-time control that was shown while its parent was
// hidden (such a show sets the style without a position change the control
// could refuse).
inline constexpr UINT ZEL_WM_LAUNCHERHIDE = WM_USER + 1;
// Splitter: cancels a running drag (posted by the Escape accelerator).
inline constexpr UINT ZEL_WM_SPLITTERCANCELTRACK = WM_USER + 1;
// Sketch: sets the cursor again (through a mouse move by nothing).
inline constexpr UINT ZEL_WM_SKETCHSETCURSOR = WM_USER + 1;
