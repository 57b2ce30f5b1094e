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

// How long the published window may take to tell its control id. A window
// that does not answer in time counts as a busy Launcher control: the text
// is still sent to it, and no second OpenInsight is started.
constexpr UINT kControlIdTimeoutMs = 2000;

// The window the handle block names, or null when it names no window, one
// that is no control window (class AFX_WNDOLECONTROL...) or another control
// than the Launcher.
HWND GetPublishedWindow(const CZELOLEFileMap<LAUNCHER_FILEMAP_DATA>& map);

// Sends the text with its NUL by WM_COPYDATA (wParam 0, dwData 0), waiting at
// most kCopyDataTimeoutMs; false when the send failed or timed out.
bool SendForwardedText(HWND hWnd, const CString& strText);

}  // namespace zel::launcher
