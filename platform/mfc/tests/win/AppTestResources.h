// Resource ids of the application, dialog and control tests (app_test.rc).
#pragma once

#define IDS_APP_PROMPT 300
#define IDS_APP_TIP 301
#define IDS_APP_REGKEY 302
#define IDS_APP_FAR 1000  // in another string block than the others

#define IDD_APP_TEST 310
#define IDD_APP_MISSING 319  // no such template
#define IDC_APP_EDIT 311
#define IDC_APP_CHECK 312
#define IDC_APP_ICON 313
#define IDC_APP_OTHER 314

#define IDM_APP_TEST 320
#define ID_APP_FIRST 321
#define ID_APP_SECOND 322

#define IDI_APP_TEST 330    // 16x16: red frame around blue
#define IDC_APP_CURSOR 331  // 32x32, hot spot (5, 7)
#define IDB_APP_TEST 332    // 5x3: top row red, green, blue, white, black; grey below

#define IDD_APP_DDX 340  // the data-exchange dialog
#define IDC_DDX_NAME 341
#define IDC_DDX_COUNT 342  // int
#define IDC_DDX_SIZE 343   // UINT, 0..1024
#define IDC_DDX_CHECK 344
