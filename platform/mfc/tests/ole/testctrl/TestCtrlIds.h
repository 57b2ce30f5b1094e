// What the end-to-end test control's DLL and its tests share: class and
// interface ids (also in TestCtrl.idl), the ProgIDs, the DISPIDs of the
// member list and the defaults of the exchanged properties.
#pragma once

#include <windows.h>

#include <objbase.h>
#include <ocidl.h>

namespace testctrl {

// {7842C649-017F-4AD3-A70D-102F3260B6C3}
inline constexpr GUID kLibId = {0x7842C649, 0x017F, 0x4AD3, {0xA7, 0x0D, 0x10, 0x2F, 0x32, 0x60, 0xB6, 0xC3}};
// {E860091A-2662-4CCB-9180-E4A78445474D}
inline constexpr IID kDiidTestCtrl = {0xE860091A, 0x2662, 0x4CCB, {0x91, 0x80, 0xE4, 0xA7, 0x84, 0x45, 0x47, 0x4D}};
// {8EB451D5-3181-4B87-A3F6-1C34EA52FF84}
inline constexpr IID kDiidTestCtrlEvents = {0x8EB451D5, 0x3181, 0x4B87, {0xA3, 0xF6, 0x1C, 0x34, 0xEA, 0x52, 0xFF, 0x84}};
// {A9B8C636-EFD1-4C92-99EE-D49E0D1E2548}
inline constexpr CLSID kClsid = {0xA9B8C636, 0xEFD1, 0x4C92, {0x99, 0xEE, 0xD4, 0x9E, 0x0D, 0x1E, 0x25, 0x48}};

inline constexpr wchar_t kProgId[] = L"ZelTest.TestCtrl.1";
inline constexpr wchar_t kVersionIndependentProgId[] = L"ZelTest.TestCtrl";
inline constexpr wchar_t kTypeName[] = L"Zel End-to-End Test Control";
inline constexpr WORD kVerMajor = 1;
inline constexpr WORD kVerMinor = 0;
// OLEMISC_ACTIVATEWHENVISIBLE | SETCLIENTSITEFIRST | INSIDEOUT | CANTLINKINSIDE |
// RECOMPOSEONRESIZE.
inline constexpr DWORD kMiscStatus = 0x20191;

// DISPIDs (TestCtrlMembers.h).
constexpr DISPID kDispCaption = 1;
constexpr DISPID kDispBackColor = 2;
constexpr DISPID kDispValue = 3;
constexpr DISPID kDispLevel = 4;
constexpr DISPID kDispRatio = 5;
constexpr DISPID kDispChecked = 6;
constexpr DISPID kDispChangeCount = 7;
constexpr DISPID kDispRepeat = 20;
constexpr DISPID kDispNormalize = 21;
constexpr DISPID kDispNotify = 22;
constexpr DISPID kEventValueChanged = 1;
constexpr DISPID kEventNotice = 2;

// Defaults of the exchanged properties; none is a zero value, so a default
// that was really applied can be told from an untouched member.
inline constexpr wchar_t kDefaultCaption[] = L"TestCtrl";
constexpr OLE_COLOR kDefaultBackColor = RGB(0, 128, 255);
constexpr long kDefaultValue = 7;
constexpr short kDefaultLevel = 3;
constexpr double kDefaultRatio = 1.5;
constexpr BOOL kDefaultChecked = TRUE;
constexpr DWORD kVersion = 0x00010002;

// The frame OnDraw puts round the filled bounds, 1 pixel wide.
constexpr COLORREF kFrameColor = RGB(0, 0, 0);
constexpr COLORREF kDisabledFrameColor = RGB(128, 128, 128);

// The DLL's own check of its dispatch table against its embedded type
// library: S_OK when they agree; the differences, one a line, in pszProblems.
using CheckTablesFn = HRESULT(WINAPI*)(wchar_t* pszProblems, UINT cchProblems);
inline constexpr char kCheckTablesExport[] = "TestCtrlCheckTables";

}  // namespace testctrl
