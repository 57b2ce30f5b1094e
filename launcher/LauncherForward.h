// Handing the launcher's arguments to a Launcher control that already runs.
#pragma once

#include "core/helpers/ZELOLEFileMap.h"
#include "mfc/Win.h"

namespace zel::launcher {

// How long a send to the control's window may take before the launcher gives
// up on it; a hung receiver must not keep the launcher alive.
constexpr UINT kCopyDataTimeoutMs = 5000;

// Writes the text into the shared text block: busy while copying, at most
// 1024 characters (NUL-terminated only when shorter), then ready.
void WriteForwardedText(CZELOLEFileMap<LAUNCHER_FILEMAP_DATA2>& map, const CString& strText);

// The window the handle block names, or null when it names no window or one
// that is no control window (class AFX_WNDOLECONTROL...).
HWND GetPublishedWindow(const CZELOLEFileMap<LAUNCHER_FILEMAP_DATA>& map);

// Sends the text with its NUL by WM_COPYDATA (wParam 0, dwData 0), waiting at
// most kCopyDataTimeoutMs; false when the send failed or timed out.
bool SendForwardedText(HWND hWnd, const CString& strText);

}  // namespace zel::launcher
