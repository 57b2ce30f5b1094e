// What the host-form tests' probe control and the tests share: its ids, its
// ProgID, the DISPIDs of its member list and its colours.
#pragma once

#include <windows.h>

#include <objbase.h>
#include <ocidl.h>

#include "HostProbeGuids.h"

namespace hostprobe {

// Made from HostProbe.idl, where each GUID is typed.
inline constexpr GUID kLibId = LIBID_ZelHostProbeLib;
inline constexpr IID kDiid = DIID__DHostProbe;
inline constexpr IID kDiidEvents = DIID__DHostProbeEvents;
inline constexpr CLSID kClsid = CLSID_HostProbe;

inline constexpr wchar_t kProgId[] = L"ZelTest.HostProbe.1";
inline constexpr WORD kVerMajor = 1;
inline constexpr WORD kVerMinor = 0;
// OLEMISC_ACTIVATEWHENVISIBLE | SETCLIENTSITEFIRST | INSIDEOUT | CANTLINKINSIDE |
// RECOMPOSEONRESIZE.
inline constexpr DWORD kMiscStatus = 0x20191;

constexpr DISPID kDispColor = 1;
constexpr DISPID kDispResetCount = 2;
constexpr DISPID kDispJoin = 10;
constexpr DISPID kDispFail = 11;
constexpr DISPID kDispHideWindow = 12;
constexpr DISPID kDispTick = 13;
constexpr DISPID kEventClicked = 1;
constexpr DISPID kEventKeyDown = 2;

// The size the probe asks for before its container sizes it.
constexpr int kNaturalWidth = 90;
constexpr int kNaturalHeight = 30;

// Color starts as a value the constructor never sets: only a reset of the
// properties (InitNew) gives it.
constexpr OLE_COLOR kUnsetColor = RGB(1, 2, 3);
constexpr OLE_COLOR kDefaultColor = RGB(40, 170, 90);
constexpr COLORREF kFrameColor = RGB(0, 0, 0);
// Tick's repeating timer fills the first colour at its first tick and the
// second at its kLateTick-th.
constexpr OLE_COLOR kTickedColor = RGB(200, 60, 30);
constexpr OLE_COLOR kLateColor = RGB(30, 60, 200);
constexpr int kLateTick = 50;

}  // namespace hostprobe
