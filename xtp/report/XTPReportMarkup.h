// The report's one door to the markup engine: captions, preview texts and
// column captions are parsed and released here.
#pragma once

#include <windows.h>

#include "mfc/Core.h"

#include "xtp/report/XTPReportDefines.h"

// Null for a null context, a null or empty text, or text that is no markup.
CXTPMarkupUIElement* XTPReportMarkupParse(CXTPMarkupContext* pContext, LPCWSTR pszText);
// Drops one reference and nulls the pointer; nothing for null.
void XTPReportMarkupRelease(CXTPMarkupUIElement*& pElement);
// The element's context takes the font and, unless it is -1, the colour.
void XTPReportMarkupSetFont(CXTPMarkupUIElement* pElement, HFONT hFont, COLORREF clrText);
// (0, 0) for null; unlimited sides are INT_MAX.
CSize XTPReportMarkupMeasure(CXTPMarkupUIElement* pElement, int cxAvail, int cyAvail);
// Nothing when any argument is null.
void XTPReportMarkupRender(CXTPMarkupUIElement* pElement, HDC hDC, LPCRECT lpRect);
