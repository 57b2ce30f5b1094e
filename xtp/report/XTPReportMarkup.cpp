/*
 * Wraps the markup engine so that report code handles just an element pointer: parse once, set the
 * font before measuring or drawing, release at the end.
 */
#include "xtp/report/XTPReportMarkup.h"

#include "xtp/markup/XTPMarkupBuilder.h"
#include "xtp/markup/XTPMarkupEntryFunctions.h"
#include "xtp/markup/XTPMarkupInputElement.h"
#include "xtp/markup/XTPMarkupParser.h"
#include "xtp/markup/XTPMarkupUIElement.h"

CXTPMarkupUIElement* XTPReportMarkupParse(CXTPMarkupContext* pContext, LPCWSTR pszText) {
  if (pContext == nullptr || pszText == nullptr || *pszText == 0) return nullptr;
  try {
    CXTPMarkupParser parser;
    parser.SetText(pszText);
    CXTPMarkupBuilder builder(pContext);
    return builder.Build(&parser);
  } catch (CException* e) {
    // MFC exceptions are thrown by pointer and must be freed with Delete; the caller then gets
    // null, as it does for empty text.
    e->Delete();
  }
  return nullptr;
}

void XTPReportMarkupRelease(CXTPMarkupUIElement*& pElement) {
  if (pElement == nullptr) return;
  pElement->Release();
  pElement = nullptr;
}

void XTPReportMarkupSetFont(CXTPMarkupUIElement* pElement, HFONT hFont, COLORREF clrText) {
  if (pElement == nullptr) return;
  // The font is stored on the context, not the element, so elements built on one context share the
  // last font set.
  XTPMarkupSetContextFont(pElement->GetMarkupContext(), hFont, clrText);
}

CSize XTPReportMarkupMeasure(CXTPMarkupUIElement* pElement, int cxAvail, int cyAvail) {
  return XTPMarkupMeasure(pElement, cxAvail, cyAvail);
}

void XTPReportMarkupRender(CXTPMarkupUIElement* pElement, HDC hDC, LPCRECT lpRect) {
  XTPMarkupRender(pElement, hDC, lpRect);
}
