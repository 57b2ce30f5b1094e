#include "xtp/report/XTPReportMarkup.h"

#include "xtp/markup/XTPMarkupBuilder.h"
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
    e->Delete();
  }
  return nullptr;
}

void XTPReportMarkupRelease(CXTPMarkupUIElement*& pElement) {
  if (pElement == nullptr) return;
  pElement->Release();
  pElement = nullptr;
}
