// Colour conversions (hue, saturation and lightness on a 0-255 scale, hue 255
// being the full circle), the window image saved as a bitmap file, and
// Unicode text on the clipboard.
#pragma once

#include <windows.h>

#include "mfc/Core.h"

class CDC;

void RGBToHSL(COLORREF clr, BYTE& hue, BYTE& saturation, BYTE& lightness);
COLORREF HSLToRGB(BYTE hue, BYTE saturation, BYTE lightness);
// nPercent clamped to 0-100; hue and saturation kept.
COLORREF SetColorLightness(COLORREF clr, int nPercent);
// fWeight is c1's share: 1 gives c1, 0 gives c2.
COLORREF BlendColors(COLORREF clr1, COLORREF clr2, float fWeight);
// Per channel max(channel − nAmount, 0).
COLORREF DarkenColor(COLORREF clr, int nAmount);
// Per channel channel + nAmount held to 0..255 (lighter or darker).
COLORREF ShiftColor(COLORREF clr, int nAmount);

// Writes the image of the DC's window (client area or whole window) as a BMP
// file. Nonzero when the file was written; 0 for an empty path, no window, or
// a failed capture, encoder or save.
int SaveWindowImage(CDC* pDC, BOOL bClientArea, const CString& strPath);

// The caller has opened the clipboard (OpenClipboard); both close it.
// TRUE when the clipboard held Unicode text, which is then in strText.
BOOL GetClipboardText(CString& strText);
// Replaces the content with the text; TRUE when it was placed.
BOOL SetClipboardText(const CString& strText);
