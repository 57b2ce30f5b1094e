// The report's one door to the markup engine: captions, preview texts and
// column captions are parsed and released here.
#pragma once

#include <windows.h>

#include "xtp/report/XTPReportDefines.h"

// Null for a null context, a null or empty text, or text that is no markup.
CXTPMarkupUIElement* XTPReportMarkupParse(CXTPMarkupContext* pContext, LPCWSTR pszText);
// Drops one reference and nulls the pointer; nothing for null.
void XTPReportMarkupRelease(CXTPMarkupUIElement*& pElement);
