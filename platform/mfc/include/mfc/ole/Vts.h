// Parameter-type strings of dispatch methods and events: one byte per
// parameter, the VARTYPE, with VT_MFCBYREF marking a by-reference parameter.
// Strings concatenate: VTS_I4 VTS_BSTR is a long then a text.
#pragma once

#include <windows.h>

#include <oleauto.h>
#include <olectl.h>

#define VT_MFCBYREF 0x40

#define VTS_NONE ""
#define VTS_I2 "\x02"
#define VTS_I4 "\x03"
#define VTS_R4 "\x04"
#define VTS_R8 "\x05"
#define VTS_CY "\x06"
#define VTS_DATE "\x07"
#define VTS_BSTR "\x08"  // LPCOLESTR
#define VTS_DISPATCH "\x09"
#define VTS_SCODE "\x0A"
#define VTS_BOOL "\x0B"
#define VTS_VARIANT "\x0C"  // const VARIANT*
#define VTS_UNKNOWN "\x0D"
#define VTS_I1 "\x10"
#define VTS_UI1 "\x11"
#define VTS_UI2 "\x12"
#define VTS_UI4 "\x13"
#define VTS_I8 "\x14"
#define VTS_UI8 "\x15"

#define VTS_PI2 "\x42"
#define VTS_PI4 "\x43"
#define VTS_PR4 "\x44"
#define VTS_PR8 "\x45"
#define VTS_PCY "\x46"
#define VTS_PDATE "\x47"
#define VTS_PBSTR "\x48"
#define VTS_PDISPATCH "\x49"
#define VTS_PSCODE "\x4A"
#define VTS_PBOOL "\x4B"
#define VTS_PVARIANT "\x4C"
#define VTS_PUNKNOWN "\x4D"
#define VTS_PUI1 "\x51"

// OLE's standard types carried as plain ones.
#define VTS_COLOR VTS_I4
#define VTS_HANDLE VTS_I4
#define VTS_XPOS_PIXELS VTS_I4
#define VTS_YPOS_PIXELS VTS_I4
#define VTS_XSIZE_PIXELS VTS_I4
#define VTS_YSIZE_PIXELS VTS_I4
#define VTS_FONT VTS_DISPATCH
#define VTS_PICTURE VTS_DISPATCH
#define VTS_TRISTATE VTS_I2
#define VTS_OPTEXCLUSIVE VTS_BOOL

// FireEvent's parameter string.
#define EVENT_PARAM(vtsParams) (const BYTE*)(vtsParams)
