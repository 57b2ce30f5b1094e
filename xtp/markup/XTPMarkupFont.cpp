/*
 * Takes a font out of its context's cache when it dies, and compares font descriptions for that
 * cache.
 */
#include "xtp/markup/XTPMarkupFont.h"

#include "xtp/markup/XTPMarkupContext.h"
#include "xtp/markup/XTPMarkupType.h"

IMPLEMENT_MARKUPCLASS_NOCREATE(nullptr, CXTPMarkupFont, CXTPMarkupObject)

void CXTPMarkupFont::RegisterMarkupClass() {}

CXTPMarkupFont::~CXTPMarkupFont() {
  // The cache holds no reference, so its link has to go before this object's memory does.
  if (m_pMarkupContext) m_pMarkupContext->UnlinkFont(this);
  if (m_hFont) ::DeleteObject(m_hFont);
}

BOOL CXTPMarkupFont::FontKeyEquals(const LOGFONTW& a, const LOGFONTW& b) {
  if (a.lfHeight != b.lfHeight || a.lfWeight != b.lfWeight || a.lfItalic != b.lfItalic ||
      a.lfUnderline != b.lfUnderline || a.lfStrikeOut != b.lfStrikeOut ||
      a.lfCharSet != b.lfCharSet || a.lfQuality != b.lfQuality ||
      a.lfPitchAndFamily != b.lfPitchAndFamily || a.lfEscapement != b.lfEscapement ||
      a.lfOrientation != b.lfOrientation)
    return FALSE;
  // Stops at the terminator, since what follows it in the buffer may differ between equal names.
  // The comparison is case-sensitive.
  for (int i = 0; i < LF_FACESIZE; ++i) {
    if (a.lfFaceName[i] != b.lfFaceName[i]) return FALSE;
    if (a.lfFaceName[i] == 0) break;
  }
  return TRUE;
}
