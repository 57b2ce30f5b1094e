// Checks of icon image data (the BITMAPINFOHEADER form of .ico files and
// RT_ICON resources) against the bytes really there, before anything reads
// them.
#pragma once

#include <windows.h>

// The largest icon side the readers accept.
constexpr LONG XTP_ICON_MAX_SIDE = 256;

// The header of the data when it is at least a BITMAPINFOHEADER, else null.
const BITMAPINFOHEADER* XTPIconDataHeader(const BYTE* pData, DWORD nSize);
// TRUE when the data is a PNG stream, or when header, colour table, colour
// and mask rows of a DIB icon image all lie within nSize bytes and the
// sides are at most 256.
BOOL XTPIconDataFits(const BYTE* pData, DWORD nSize);
// A 32-bit section of half the stored height filled with the colour pixels
// after the 40-byte header; null unless the data says 32 bits and holds
// them.
HBITMAP XTPAlphaBitmapFromIconData(const BYTE* pData, DWORD nSize);
