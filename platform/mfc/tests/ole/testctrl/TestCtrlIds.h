// What the end-to-end test control's DLL and its tests share: class and
// interface ids, the ProgIDs, the DISPIDs of the
// member list and the defaults of the exchanged properties.
#pragma once

#include <windows.h>

#include <objbase.h>
#include <ocidl.h>

#include "TestCtrlGuids.h"

namespace testctrl {

// Made from TestCtrl.idl, where each GUID is typed.
inline constexpr GUID kLibId = LIBID_ZelTestCtrlLib;
inline constexpr IID kDiidTestCtrl = DIID__DTestCtrl;
inline constexpr IID kDiidTestCtrlEvents = DIID__DTestCtrlEvents;
inline constexpr CLSID kClsid = CLSID_TestCtrl;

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
