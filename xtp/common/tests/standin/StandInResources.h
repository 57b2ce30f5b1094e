// Ids of the resource manager's stand-in modules.
#pragma once

#define IDS_STANDIN_ENGLISH 100
#define IDS_STANDIN_ONLY_GERMAN 200  // a block of its own
#define IDS_STANDIN_BEFORE 0x1233
#define IDS_STANDIN_BLOCK 0x1234  // block 0x124, index 4
#define IDS_STANDIN_AFTER 0x1235
#define IDS_STANDIN_EMPTY 0x1236  // in the block, no text
#define IDS_STANDIN_FRENCH 110

#define IDR_STANDIN_MENU 300
#define IDC_STANDIN_CURSOR 310
#define IDI_STANDIN_ICON 320
#define IDB_STANDIN_BITMAP 330
#define IDH_STANDIN_HTML 340
#define IDR_STANDIN_TOOLBAR 350
#define IDD_STANDIN_DIALOG 360

#define ID_STANDIN_CMD1 400
#define ID_STANDIN_CMD2 401
#define ID_STANDIN_CMD3 402
