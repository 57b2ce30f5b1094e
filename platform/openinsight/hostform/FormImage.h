#pragma once

#include <windows.h>

namespace zel::host {

// Renders a window and its children (client area) through WM_PRINT into a
// 32-bit image and writes it as a PNG file. Works without a display.
bool SaveWindowPng(HWND hwnd, const wchar_t* path);

} // namespace zel::host
