// A GDI colour as an opaque GDI+ colour, for the sketch's pickers and panes.
#pragma once

#include <windows.h>

#include <gdiplus.h>

inline Gdiplus::Color Opaque(COLORREF c) {
  return Gdiplus::Color(255, GetRValue(c), GetGValue(c), GetBValue(c));
}
