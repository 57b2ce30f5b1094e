// What the control base's probe control and its hosted tests share.
#pragma once

#include <windows.h>

#include <objbase.h>

#include "OleBaseProbeGuids.h"

namespace olebaseprobe {

// Made from OleBaseProbe.idl, where each GUID is typed.
inline constexpr GUID kLibId = LIBID_ZelOleBaseProbeLib;
inline constexpr IID kDiid = DIID__DOleBaseProbe;
inline constexpr IID kDiidEvents = DIID__DOleBaseProbeEvents;
inline constexpr CLSID kClsid = CLSID_OleBaseProbe;

inline constexpr wchar_t kProgId[] = L"ZelTest.OleBaseProbe.1";
inline constexpr WORD kVerMajor = 1;
inline constexpr WORD kVerMinor = 0;
inline constexpr DWORD kMiscStatus = 0x20191;

// The probe fills its client area inside a 2-pixel margin with this colour,
// so the background shows in the margin.
inline constexpr COLORREF kFillColor = RGB(20, 140, 60);

}  // namespace olebaseprobe
