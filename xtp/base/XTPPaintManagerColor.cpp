/*
 * Stores and loads colours and gradients through an archive, and swaps a painter's font so that
 * one set by the host outlives refreshes.
 */
#include "xtp/base/XTPPaintManagerColor.h"

void CXTPPaintManagerColor::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << DWORD(m_clrStandardValue) << DWORD(m_clrCustomValue);
  } else {
    DWORD dwStandard = 0, dwCustom = 0;
    ar >> dwStandard >> dwCustom;
    m_clrStandardValue = dwStandard;
    m_clrCustomValue = dwCustom;
  }
}

void CXTPPaintManagerColorGradient::Serialize(CArchive& ar) {
  clrLight_.Serialize(ar);
  clrDark_.Serialize(ar);
  if (ar.IsStoring())
    ar << fGradientFactor_;
  else
    ar >> fGradientFactor_;
}

BOOL CXTPPaintManagerFont::SetStandardFont(const LOGFONT* pLogFont) {
  if (!NeedsRefresh()) return TRUE;  // the host's font stays
  DeleteObject();
  return pLogFont ? CreateFontIndirect(pLogFont) : FALSE;
}

BOOL CXTPPaintManagerFont::SetCustomFont(const LOGFONT* pLogFont) {
  DeleteObject();
  if (!pLogFont) {
    // No font exists now, but the flag lets the painter's next SetStandardFont create one.
    m_bStandardFont = TRUE;
    return TRUE;
  }
  m_bStandardFont = FALSE;
  return CreateFontIndirect(pLogFont);
}
