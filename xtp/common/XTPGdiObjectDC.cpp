#include "xtp/common/XTPGdiObjectDC.h"

BOOL XTPIsFontSelected(CDC* pDC, CFont* pFont) {
  const HGDIOBJ hFont = pFont ? pFont->GetSafeHandle() : nullptr;
  return pDC && hFont && pDC->GetSafeHdc() && pDC->GetSafeHdc() == pDC->m_hAttribDC &&
         ::GetCurrentObject(pDC->GetSafeHdc(), OBJ_FONT) == hFont;
}

CXTPFontDC::CXTPFontDC(CDC* pDC, CFont* pFont) : m_pDC(pDC) { SetFont(pFont); }

CXTPFontDC::CXTPFontDC(CDC* pDC, CFont* pFont, COLORREF clrTextColor) : m_pDC(pDC) {
  SetFont(pFont, clrTextColor);
}

CXTPFontDC::~CXTPFontDC() { ReleaseFont(); }

void CXTPFontDC::SetFont(CFont* pFont) {
  if (!m_pDC || !m_pDC->GetSafeHdc() || !pFont || XTPIsFontSelected(m_pDC, pFont)) return;
  CFont* pOld = m_pDC->SelectObject(pFont);
  if (!m_pOldFont) m_pOldFont = pOld;  // the first font is the one to restore
}

void CXTPFontDC::SetFont(CFont* pFont, COLORREF clrTextColor) {
  SetFont(pFont);
  SetColor(clrTextColor);
}

void CXTPFontDC::SetColor(COLORREF clrTextColor) {
  if (!m_pDC || !m_pDC->GetSafeHdc() || clrTextColor == COLORREF(-1)) return;
  const COLORREF clrOld = m_pDC->SetTextColor(clrTextColor);
  if (m_clrOldText == COLORREF(-1)) m_clrOldText = clrOld;
}

void CXTPFontDC::ReleaseFont() {
  if (m_pDC && m_pDC->GetSafeHdc()) {
    if (m_pOldFont) m_pDC->SelectObject(m_pOldFont);
    if (m_clrOldText != COLORREF(-1)) m_pDC->SetTextColor(m_clrOldText);
  }
  m_pOldFont = nullptr;
  m_clrOldText = COLORREF(-1);
}

CXTPPenDC::CXTPPenDC(CDC* pDC, CPen* pPen) : m_hDC(pDC ? pDC->GetSafeHdc() : nullptr) {
  if (m_hDC) m_hOldPen = ::SelectObject(m_hDC, pPen ? pPen->GetSafeHandle() : nullptr);
}

CXTPPenDC::CXTPPenDC(HDC hDC, COLORREF clrColor) : m_hDC(hDC) {
  m_pen.CreatePen(PS_SOLID, 1, clrColor);
  if (m_hDC) m_hOldPen = ::SelectObject(m_hDC, m_pen.GetSafeHandle());
}

CXTPPenDC::~CXTPPenDC() {
  if (m_hDC && m_hOldPen) ::SelectObject(m_hDC, m_hOldPen);
  m_pen.DeleteObject();
}

void CXTPPenDC::SetColor(COLORREF clrColor) {
  if (!m_hDC) return;
  // The old pen goes back first: a selected pen cannot be deleted.
  if (m_hOldPen) ::SelectObject(m_hDC, m_hOldPen);
  m_pen.DeleteObject();
  m_pen.CreatePen(PS_SOLID, 1, clrColor);
  const HGDIOBJ hOld = ::SelectObject(m_hDC, m_pen.GetSafeHandle());
  if (!m_hOldPen) m_hOldPen = hOld;
}

CXTPBrushDC::CXTPBrushDC(HDC hDC, COLORREF clrColor) : m_hDC(hDC) {
  m_brush.CreateSolidBrush(clrColor);
  if (m_hDC) m_hOldBrush = ::SelectObject(m_hDC, m_brush.GetSafeHandle());
}

CXTPBrushDC::~CXTPBrushDC() {
  if (m_hDC && m_hOldBrush) ::SelectObject(m_hDC, m_hOldBrush);
  m_brush.DeleteObject();
}
