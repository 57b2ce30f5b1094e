// The standard scroll bars of a window (WS_VSCROLL, WS_HSCROLL) painted into
// a picture of the window: what WM_PRINT leaves of the non-client area
// depends on the system, and a picture should show the bars as the screen
// does.
#pragma once

#include <windows.h>

// Paints hWnd's visible standard scroll bars, and the box between two of
// them, into hdc, whose origin is the window's top-left corner: with the
// "SCROLLBAR" visual style while one applies, else in the classic look; at
// the places, thumb positions and enabled states the window has now.
void ZELPrintScrollBars(HWND hWnd, HDC hdc);

// WM_PRINT of a window whose non-client area holds a frame and the standard
// scroll bars, into hdc (origin at the window's top-left corner), by the
// flags of lParam: the frame (pfnFrame with pContext and the window's
// rectangle at the origin; none when null) and the scroll bars for
// PRF_NONCLIENT; WM_ERASEBKGND and WM_PRINTCLIENT at the client area's
// offset, clipped to it, for PRF_ERASEBKGND and PRF_CLIENT; the visible
// children at their places for PRF_CHILDREN. The system's default print
// does not place the client area inside the frame on every system.
void ZELPrintWindow(HWND hWnd, HDC hdc, LPARAM lParam,
                    void (*pfnFrame)(void* pContext, HDC hdc, const RECT& rcWindow) = nullptr,
                    void* pContext = nullptr);
