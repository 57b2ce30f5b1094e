// What the host-form tests' probe control and the tests share: its ids, its
// ProgID, the DISPIDs of its member list and its colours.
#pragma once

#include <windows.h>

#include <objbase.h>
#include <ocidl.h>

namespace hostprobe {

// {11D2CF22-3ABA-4D87-9682-485C27FCAE34}
inline constexpr GUID kLibId = {0x11D2CF22, 0x3ABA, 0x4D87, {0x96, 0x82, 0x48, 0x5C, 0x27, 0xFC, 0xAE, 0x34}};
// {DCCDC554-7F7D-49AB-B22B-6B6CBF4F6581}
inline constexpr IID kDiid = {0xDCCDC554, 0x7F7D, 0x49AB, {0xB2, 0x2B, 0x6B, 0x6C, 0xBF, 0x4F, 0x65, 0x81}};
// {6AE66A77-EEF7-4C09-B53B-6179C7CACA7B}
inline constexpr IID kDiidEvents = {0x6AE66A77, 0xEEF7, 0x4C09, {0xB5, 0x3B, 0x61, 0x79, 0xC7, 0xCA, 0xCA, 0x7B}};
// {151BEE5D-2B54-4C3D-A01E-0D0076525592}
inline constexpr CLSID kClsid = {0x151BEE5D, 0x2B54, 0x4C3D, {0xA0, 0x1E, 0x0D, 0x00, 0x76, 0x52, 0x55, 0x92}};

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

}  // namespace hostprobe
