// Resource ids of the end-to-end test control's DLL (TestCtrl.rc).
#pragma once

#define IDS_TESTCTRL_TYPE 101
#define IDS_TESTCTRL_BAD_LEVEL 102
#define IDB_TESTCTRL 1
