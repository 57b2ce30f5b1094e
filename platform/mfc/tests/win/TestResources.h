// Resource ids of the window-layer tests' own resources (win_test.rc).
#pragma once

#define IDB_TEST_CELLS 104  // 48x15: three 16x15 cells, magenta around a coloured square
#define IDM_TEST_POPUP 200
#define ID_TEST_OPEN 101
#define ID_TEST_SAVE 102
#define ID_TEST_EXIT 103
