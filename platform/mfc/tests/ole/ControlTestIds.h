// Resource ids of the control test programs (ControlTest.rc).
#pragma once

#define IDS_TEST_CONTROL_TYPE 201
#define IDS_TEST_VERB_EDIT 202
#define IDS_TEST_ERROR 203
