// How the rest of the program uses markup: parse a text into a tree,
// measure and render it, relay the host's mouse messages to it, and draw a
// text that may be markup. Each caller owns a context and the trees it
// parses with it; the context must outlive them.
#pragma once

#include <windows.h>

#include "mfc/Core.h"

class CXTPMarkupContext;
class CXTPMarkupUIElement;

// A new tree, or null when either argument is null or the text is no valid
// markup (the builder's reason is not kept).
CXTPMarkupUIElement* XTPMarkupParse(CXTPMarkupContext* pContext, LPCWSTR lpszMarkup);
// Releases the tree's reference and clears the pointer; null does nothing.
void XTPMarkupRelease(CXTPMarkupUIElement*& pElement);
// The desired size for the space; (0, 0) without an element.
CSize XTPMarkupMeasure(CXTPMarkupUIElement* pElement, int cxAvail, int cyAvail);
// Lays the tree out in the rectangle and draws it; nothing when any
// argument is null. Both argument orders exist.
void XTPMarkupRender(CXTPMarkupUIElement* pElement, HDC hDC, LPCRECT lpRect);
void XTPMarkupRender(HDC hDC, CXTPMarkupUIElement* pElement, LPCRECT lpRect);
// The font's description becomes the default (a null font leaves it), and
// the colour unless it is -1.
void XTPMarkupSetContextFont(CXTPMarkupContext* pContext, HFONT hFont, COLORREF clrText);
BOOL XTPMarkupRelayMessage(CXTPMarkupUIElement* pElement, UINT message, WPARAM wParam,
                           LPARAM lParam, LRESULT* pResult);
// Markup centred at the top of the rectangle; else, or without a context,
// the plain text as DrawText breaks and ends it.
void XTPMarkupDrawText(CXTPMarkupContext* pContext, HDC hDC, LPCWSTR lpszText, LPRECT lpRect);

// Makes the engine's process-wide tables (property names, the GDI+ binding)
// now, so that they outlive a static object constructed after the call
// whose destructor still releases trees.
void XTPMarkupInitStaticTables();

// The DrawText flags of the plain-text fallback.
const UINT XTP_MARKUP_PLAINTEXT_FLAGS =
    DT_CENTER | DT_WORDBREAK | DT_NOPREFIX | DT_EDITCONTROL | DT_END_ELLIPSIS | DT_WORD_ELLIPSIS;
