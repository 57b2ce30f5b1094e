// The font property family of the controls (FontBold, FontItalic, FontName,
// FontSize, FontUnderlined): one LOGFONT field read, or changed and the font
// recreated. A font without a handle reads 0 or empty and changes nothing.
#pragma once

#include "mfc/Core.h"
#include "mfc/Win.h"

namespace zel {

// The font a control starts with: the system's icon-title font, height -11.
LOGFONT DefaultControlLogFont();

long FontBold(CFont& font);
long FontItalic(CFont& font);
long FontUnderlined(CFont& font);
// Points at 96 pixels per inch.
long FontSize(CFont& font);
CString FontName(CFont& font);

// Weight 700 for a non-zero value, else 400.
void SetFontBold(CFont& font, long nValue);
void SetFontItalic(CFont& font, long nValue);
void SetFontUnderlined(CFont& font, long nValue);
// A positive value is points, zero or less a height.
void SetFontSize(CFont& font, long nValue);
// The first 31 characters of a non-empty name; an empty one changes nothing.
void SetFontName(CFont& font, LPCTSTR lpszName);

}  // namespace zel
