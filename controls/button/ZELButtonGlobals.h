// The Button's process-wide maps and the open menu's owner (ZELButtonInput.cpp).
// User-interface thread only, not locked.
#pragma once

#include <windows.h>

#include "mfc/Core.h"

class CZELButtonCtrl;

namespace zel::button {

using ButtonMap = CMap<HWND, HWND, CZELButtonCtrl*, CZELButtonCtrl*>;
// Form window -> its default (cancel) Button.
ButtonMap& DefaultButtons();
ButtonMap& CancelButtons();
// Button window -> its control.
ButtonMap& ButtonWindows();
// The Button whose drop-down menu is open, null otherwise.
CZELButtonCtrl*& MenuOwner();

}  // namespace zel::button
