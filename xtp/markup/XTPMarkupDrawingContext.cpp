/*
 * Sends the drawing calls of a pass to one back end, chosen at construction, on either the
 * caller's DC or a memory DC made here. Both constructors set the DC members first and then call
 * Init, which builds the back end from them and reads the first clip box. The current font is kept
 * between calls under a counted reference.
 */
#include "xtp/markup/XTPMarkupDrawingContext.h"

#include "xtp/markup/XTPMarkupBrush.h"
#include "xtp/markup/XTPMarkupContext.h"
#include "xtp/markup/XTPMarkupDeviceContext.h"
#include "xtp/markup/XTPMarkupFont.h"
#include "xtp/markup/XTPMarkupGdiPlusDeviceContext.h"
#include "xtp/markup/XTPMarkupThickness.h"

CXTPMarkupDrawingContext::CXTPMarkupDrawingContext(CXTPMarkupContext* pMarkupContext, HDC hDC,
                                                   HDC)
    : m_hDC(hDC), m_hAttribDC(hDC) {
  Init(pMarkupContext);
}

CXTPMarkupDrawingContext::CXTPMarkupDrawingContext(CXTPMarkupContext* pMarkupContext) {
  // With a null argument the memory DC is compatible with the screen; m_bOwnsDC makes the
  // destructor delete it.
  m_hDC = m_hAttribDC = ::CreateCompatibleDC(nullptr);
  m_bOwnsDC = TRUE;
  Init(pMarkupContext);
}

void CXTPMarkupDrawingContext::Init(CXTPMarkupContext* pMarkupContext) {
  // GDI+ unless the context turns it off; each of its calls falls back to
  // GDI when GDI+ is not there.
  if (!pMarkupContext || pMarkupContext->m_bEnableGdiPlus)
    m_pDeviceContext = new CXTPMarkupGdiPlusDeviceContext(m_hDC, m_hAttribDC);
  else
    m_pDeviceContext = new CXTPMarkupDeviceContext(m_hDC, m_hAttribDC);
  UpdateClipBox();
  ::SetBkMode(m_hDC, TRANSPARENT);
}

CXTPMarkupDrawingContext::~CXTPMarkupDrawingContext() {
  if (m_pFont) {
    // The back end lets go of the font before the release, because the last release deletes the
    // GDI handle.
    m_pDeviceContext->SetTextFont(nullptr);
    m_pFont->Release();
  }
  // The back end was built on the DC, so it goes first.
  delete m_pDeviceContext;
  if (m_bOwnsDC && m_hDC) ::DeleteDC(m_hDC);
}

void CXTPMarkupDrawingContext::DrawString(LPCWSTR lpszText, int nCount, POINT* pPosition) {
  m_pDeviceContext->DrawString(lpszText, nCount, pPosition);
}

void CXTPMarkupDrawingContext::UpdateClipBox() { m_pDeviceContext->GetClipBox(&m_rcClipBox); }

void CXTPMarkupDrawingContext::FillSolidRect(CRect rc, COLORREF clr) {
  CXTPMarkupSolidColorBrush brush(0xFF, clr);
  m_pDeviceContext->FillRectangle(rc, &brush);
}

void CXTPMarkupDrawingContext::FillRectangle(CRect rc, CXTPMarkupBrush* pBrush,
                                             const double* pRadii) {
  if (pRadii)
    m_pDeviceContext->FillRoundedRectangle(rc, pBrush, pRadii);
  else
    m_pDeviceContext->FillRectangle(rc, pBrush);
}

void CXTPMarkupDrawingContext::DrawFrame(CRect rc, CXTPMarkupBrush* pBrush) {
  if (!pBrush) return;
  CXTPMarkupThickness thickness(1);
  m_pDeviceContext->DrawRectangle(rc, pBrush, &thickness);
}

void CXTPMarkupDrawingContext::DrawRectangle(CRect rc, CXTPMarkupBrush* pBrush,
                                             CXTPMarkupThickness* pThickness,
                                             const double* pRadii) {
  if (!pThickness || !pBrush) return;
  if (pRadii)
    m_pDeviceContext->DrawRoundedRectangle(rc, pBrush, pThickness, pRadii);
  else
    m_pDeviceContext->DrawRectangle(rc, pBrush, pThickness);
}

void CXTPMarkupDrawingContext::SetFont(CXTPMarkupFont* pFont) {
  if (pFont == m_pFont) return;
  // The new font is handed over before the old one is released, so the back end is not left
  // holding a font that has just been destroyed.
  m_pDeviceContext->SetTextFont(pFont);
  if (m_pFont) m_pFont->Release();
  m_pFont = pFont;
  if (m_pFont) m_pFont->AddRef();
}
