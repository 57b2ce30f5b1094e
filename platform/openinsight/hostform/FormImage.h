#pragma once

#include <windows.h>

namespace zel::host {

// Paints `root` at (0,0) of dc: its client area (WM_ERASEBKGND and
// WM_PRINTCLIENT) when clientOnly, otherwise its whole window (WM_PRINT with
// PRF_NONCLIENT | PRF_CLIENT | PRF_ERASEBKGND). Then each visible descendant
// is printed with WM_PRINT at its place, bottom of the z-order first, clipped
// to its parent's client area. Every window paints into a DIB of its own
// that starts as what lies under it, so its handler may move origins and
// clip regions freely. Where the system's own print falls short (Wine's),
// an edit or list box that nothing subclasses is composed as Windows prints
// it (its frame, then its client area at its place), and a scroll bar that
// prints nothing paints into the picture through WM_PAINT. Works without a
// display, where PrintWindow leaves the children out.
bool ComposeWindow(HWND root, HDC dc, bool clientOnly);

// Writes a bitmap as an opaque PNG file.
bool SaveDibPng(HBITMAP bitmap, const wchar_t* path);

// Composes the window's client area with its children and writes it as a PNG.
bool SaveWindowPng(HWND hwnd, const wchar_t* path);

} // namespace zel::host
