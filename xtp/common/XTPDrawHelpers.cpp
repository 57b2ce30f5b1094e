#include "xtp/common/XTPDrawHelpers.h"

#include "xtp/common/XTPResourceManager.h"

BOOL CXTPDrawHelpers::GetIconLogFont(LOGFONT* pLogFont) {
  if (!pLogFont) return FALSE;
  ZeroMemory(pLogFont, sizeof(LOGFONT));
  ::SystemParametersInfoW(SPI_GETICONTITLELOGFONT, sizeof(LOGFONTW), pLogFont, 0);
  pLogFont->lfCharSet = XTPResourceManager()->GetFontCharset();
  return TRUE;
}

CXTPFontDC::CXTPFontDC(CDC* pDC, CFont* pFont) : m_pDC(pDC) { SetFont(pFont); }

CXTPFontDC::~CXTPFontDC() { ReleaseFont(); }

void CXTPFontDC::SetFont(CFont* pFont) {
  HDC hDC = m_pDC ? m_pDC->GetSafeHdc() : nullptr;
  if (!hDC || !pFont || !pFont->GetSafeHandle()) return;
  HGDIOBJ hOld = ::SelectObject(hDC, pFont->GetSafeHandle());
  if (!m_hOldFont) m_hOldFont = hOld;  // the first font is the one to restore
}

void CXTPFontDC::ReleaseFont() {
  if (m_hOldFont && m_pDC && m_pDC->GetSafeHdc()) ::SelectObject(m_pDC->GetSafeHdc(), m_hOldFont);
  m_hOldFont = nullptr;
}

CXTPWndScreenRect::CXTPWndScreenRect(const CWnd* pWnd)
    : CXTPWndScreenRect(pWnd ? pWnd->GetSafeHwnd() : nullptr) {}

CXTPWndScreenRect::CXTPWndScreenRect(HWND hWnd) {
  if (hWnd && ::IsWindow(hWnd)) ::GetWindowRect(hWnd, this);
}
