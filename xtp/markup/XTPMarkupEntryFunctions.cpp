/*
 * Runs the host's requests through the engine, with parsing, layout, drawing and message relay
 * each inside a guard that swallows exceptions. XTPMarkupDrawText chains the other calls: it
 * parses, takes the font and colour from the DC, measures, renders into a centred rectangle and
 * releases the tree. A tree from XTPMarkupParse stays with the caller until XTPMarkupRelease.
 */
#include "xtp/markup/XTPMarkupEntryFunctions.h"

#include "xtp/markup/XTPMarkupBuilder.h"
#include "xtp/markup/XTPMarkupContext.h"
#include "xtp/markup/XTPMarkupDrawingContext.h"
#include "xtp/markup/XTPMarkupParser.h"
#include "xtp/markup/XTPMarkupUIElement.h"
#include "xtp/markup/XTPMarkupDependencyProperty.h"
#include "xtp/markup/XTPMarkupGdiPlusApi.h"
#include "xtp/markup/XTPMarkupObject.h"

namespace {

// Hosts call these from their window procedures and paint handlers: no
// exception may reach them. FALSE when the work was cut short.
template <class F>
BOOL MarkupEntryGuard(F&& work) {
  try {
    work();
    return TRUE;
  } catch (CException* e) {
    // MFC exceptions are thrown as pointers and have to be freed with Delete, hence a handler of
    // their own before the catch-all.
    e->Delete();
  } catch (...) {
  }
  return FALSE;
}

}  // namespace

CXTPMarkupUIElement* XTPMarkupParse(CXTPMarkupContext* pContext, LPCWSTR lpszMarkup) {
  if (!pContext || !lpszMarkup) return nullptr;
  CXTPMarkupUIElement* pElement = nullptr;
  MarkupEntryGuard([&] {
    CXTPMarkupParser parser;
    parser.SetText(lpszMarkup);
    CXTPMarkupBuilder builder(pContext);
    // If Build throws, the assignment is not reached and the caller gets null.
    pElement = builder.Build(&parser);
  });
  return pElement;
}

void XTPMarkupRelease(CXTPMarkupUIElement*& pElement) {
  if (!pElement) return;
  CXTPMarkupUIElement* p = pElement;
  // The caller's variable is cleared first, so code that runs during the release cannot reach the
  // tree through it.
  pElement = nullptr;
  p->Release();
}

CSize XTPMarkupMeasure(CXTPMarkupUIElement* pElement, int cxAvail, int cyAvail) {
  if (!pElement) return CSize(0, 0);
  MarkupEntryGuard([&] {
    CXTPMarkupDrawingContext dc(pElement->GetMarkupContext());
    pElement->Measure(&dc, CSize(cxAvail, cyAvail));
  });
  // Read outside the guard: after a measure that was cut short, this is whatever size the element
  // holds at that point.
  return pElement->GetDesiredSize();
}

void XTPMarkupRender(CXTPMarkupUIElement* pElement, HDC hDC, LPCRECT lpRect) {
  if (!pElement || !hDC || !lpRect) return;
  CRect rc(lpRect);
  MarkupEntryGuard([&] {
    CXTPMarkupDrawingContext dc(pElement->GetMarkupContext(), hDC);
    // The order matters: arranging uses the sizes and limits that measuring stored, and rendering
    // uses the arranged positions.
    pElement->Measure(&dc, rc.Size());
    pElement->Arrange(rc);
    pElement->Render(&dc);
  });
}

void XTPMarkupRender(HDC hDC, CXTPMarkupUIElement* pElement, LPCRECT lpRect) {
  XTPMarkupRender(pElement, hDC, lpRect);
}

void XTPMarkupSetContextFont(CXTPMarkupContext* pContext, HFONT hFont, COLORREF clrText) {
  if (!pContext) return;
  LOGFONTW lf;
  // A failed GetObjectW leaves lf unfilled, so the old default font is kept.
  if (hFont && ::GetObjectW(hFont, sizeof(lf), &lf)) pContext->m_logFont = lf;
  if (clrText != COLORREF(-1)) pContext->m_clrForeground = clrText;
}

BOOL XTPMarkupRelayMessage(CXTPMarkupUIElement* pElement, UINT message, WPARAM wParam,
                           LPARAM lParam, LRESULT* pResult) {
  if (!pElement || !pElement->GetMarkupContext()) return FALSE;
  BOOL bHandled = FALSE;
  MarkupEntryGuard([&] {
    bHandled = pElement->GetMarkupContext()->OnWndMsg(pElement, message, wParam, lParam, pResult);
  });
  return bHandled;
}

void XTPMarkupDrawText(CXTPMarkupContext* pContext, HDC hDC, LPCWSTR lpszText, LPRECT lpRect) {
  if (!hDC || !lpszText || !lpRect) return;
  CXTPMarkupUIElement* pElement = XTPMarkupParse(pContext, lpszText);
  if (!pElement) {
    ::DrawTextW(hDC, lpszText, -1, lpRect, XTP_MARKUP_PLAINTEXT_FLAGS);
    return;
  }
  // Has to come before the measure, which depends on the font. The values stay in the context
  // after this call.
  XTPMarkupSetContextFont(pContext, static_cast<HFONT>(::GetCurrentObject(hDC, OBJ_FONT)),
                          ::GetTextColor(hDC));
  CRect rc(lpRect);
  CSize sz = XTPMarkupMeasure(pElement, rc.Width(), rc.Height());
  // With left 10, width 200 and markup 80 wide, the element spans 70 to 150.
  int nLeft = rc.left + (rc.Width() - sz.cx) / 2;
  CRect rcElement(nLeft, rc.top, nLeft + sz.cx, rc.top + sz.cy);
  XTPMarkupRender(pElement, hDC, &rcElement);
  XTPMarkupRelease(pElement);
}

void XTPMarkupInitStaticTables() {
  XTPGdiPlusApi();
  CXTPMarkupDependencyProperty::FindProperty(MARKUP_TYPE(CXTPMarkupObject), L"Name");
}
