#include "DIBSectionLite.h"

CDIBSectionLite::~CDIBSectionLite() { DeleteObject(); }

void CDIBSectionLite::DeleteObject() {
  if (m_hBitmap) ::DeleteObject(m_hBitmap);
  m_hBitmap = nullptr;
  m_pBits = nullptr;
  m_nWidth = m_nHeight = m_nBitCount = 0;
}

BOOL CDIBSectionLite::SetBitmap(HBITMAP hBitmap) {
  DeleteObject();
  BITMAP bm = {};
  if (!hBitmap || ::GetObjectW(hBitmap, sizeof(bm), &bm) != sizeof(bm)) return FALSE;
  const int nBitCount = bm.bmPlanes * bm.bmBitsPixel;
  // Palette depths would need a colour table; nothing here uses them.
  if (bm.bmWidth <= 0 || bm.bmHeight <= 0 || nBitCount <= 8) return FALSE;

  BITMAPINFO bmi = {};
  bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  bmi.bmiHeader.biWidth = bm.bmWidth;
  bmi.bmiHeader.biHeight = bm.bmHeight;  // positive: bottom-up rows
  bmi.bmiHeader.biPlanes = 1;
  bmi.bmiHeader.biBitCount = static_cast<WORD>(nBitCount);
  bmi.bmiHeader.biCompression = BI_RGB;

  HDC hScreen = ::GetDC(nullptr);
  void* pBits = nullptr;
  HBITMAP hSection = ::CreateDIBSection(hScreen, &bmi, DIB_RGB_COLORS, &pBits, nullptr, 0);
  BOOL bCopied = FALSE;
  if (hSection && pBits) {
    HDC hSrc = ::CreateCompatibleDC(hScreen);
    HDC hDst = ::CreateCompatibleDC(hScreen);
    if (hSrc && hDst) {
      HGDIOBJ hOldSrc = ::SelectObject(hSrc, hBitmap);
      HGDIOBJ hOldDst = ::SelectObject(hDst, hSection);
      // A bitmap that is selected elsewhere cannot be selected here.
      if (hOldSrc && hOldDst)
        bCopied = ::BitBlt(hDst, 0, 0, bm.bmWidth, bm.bmHeight, hSrc, 0, 0, SRCCOPY);
      if (hOldSrc) ::SelectObject(hSrc, hOldSrc);
      if (hOldDst) ::SelectObject(hDst, hOldDst);
    }
    if (hSrc) ::DeleteDC(hSrc);
    if (hDst) ::DeleteDC(hDst);
  }
  ::ReleaseDC(nullptr, hScreen);
  if (!bCopied) {
    if (hSection) ::DeleteObject(hSection);
    return FALSE;
  }
  ::GdiFlush();  // the bits are read directly next
  m_hBitmap = hSection;
  m_pBits = static_cast<BYTE*>(pBits);
  m_nWidth = bm.bmWidth;
  m_nHeight = bm.bmHeight;
  m_nBitCount = nBitCount;
  return TRUE;
}

BOOL CDIBSectionLite::PreMultiply() {
  if (!m_pBits || m_nBitCount != 32) return FALSE;
  ::GdiFlush();
  BYTE* p = m_pBits;
  const size_t nPixels = static_cast<size_t>(m_nWidth) * m_nHeight;
  for (size_t i = 0; i < nPixels; ++i, p += 4) {
    const unsigned nAlpha = p[3];
    p[0] = static_cast<BYTE>(p[0] * nAlpha / 255);
    p[1] = static_cast<BYTE>(p[1] * nAlpha / 255);
    p[2] = static_cast<BYTE>(p[2] * nAlpha / 255);
  }
  return TRUE;
}
