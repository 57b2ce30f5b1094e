// The ShortcutBar's index specifications: "All", "a-b" or a 1-based number,
// read against a collection of n members into 0-based positions.
#pragma once

#include <windows.h>

// TRUE with first..last when the text addresses at least one member.
BOOL ParseIndexRange(LPCWSTR lpszText, int nCount, int* pnFirst, int* pnLast);
