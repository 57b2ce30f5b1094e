// The registered window message "XTPNotificationSinkMTOnEvent", registered
// once when the library is loaded.
#pragma once

#include <windows.h>

UINT XTPNotificationSinkMTOnEventMessage();
