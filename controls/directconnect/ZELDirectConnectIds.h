// The DirectConnect control's ids. Its GUIDs and those of the
// "ZEL.DirectConnectSync" object are typed in ZELDirectConnect.idl alone.
#pragma once

// Its type name (string) and toolbox bitmap, in ZELDirectConnect.rc.
#define IDS_ZELDIRECTCONNECT 5
#define IDB_ZELDIRECTCONNECT 4

#ifndef RC_INVOKED
#include <windows.h>

#include "core/oledll/ZELFactories.h"

// Its row of the control table (ZELControlTable.cpp).
inline constexpr int ZEL_CONTROL_ID_DIRECTCONNECT = 16;

// The window's private messages, posted by the connection workers. The
// three engine messages carry the request number in wParam; every text is a
// heap copy that the handler (or the window's destruction) frees.
inline constexpr UINT WM_DC_MESSAGE = 0x52D;          // lParam: CString*
inline constexpr UINT WM_DC_DISCONNECT = 0x52E;       // the server asked to drop the line
inline constexpr UINT WM_DC_ENGINE_RESPONSE = 0x537;  // lParam: CStringA*
inline constexpr UINT WM_DC_ENGINE_ERROR = 0x538;
inline constexpr UINT WM_DC_ENGINE_STATUS = 0x539;
// A worker found its connection lost (wParam 0 sync, 1 engine; lParam the
// connection's generation, so a late notice of an older line is ignored).
inline constexpr UINT WM_DC_CONNECTION_LOST = 0x53A;
// Answered by the window: the heap texts posted and not yet freed, in the
// whole process (tests ask it after a control is destroyed).
inline constexpr UINT WM_DC_PENDING_TEXTS = 0x53B;

#endif  // RC_INVOKED
