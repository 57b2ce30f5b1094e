// The horizontal views' part of view_paint_bench (horz_paint_bench.cpp).
#pragma once

#include <windows.h>

// Measures both horizontal views against plain GDI and prints the ratios.
void RunHorzPaintBench(HWND hParent);
