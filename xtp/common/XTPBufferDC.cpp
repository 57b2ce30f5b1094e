#include "xtp/common/XTPBufferDC.h"

#include <algorithm>

namespace {
// Takes a DC just created; one that cannot be attached is deleted.
bool AttachNew(CDC& dc, HDC hDC) {
  if (!hDC) return false;
  if (dc.Attach(hDC)) return true;
  ::DeleteDC(hDC);
  return false;
}
}  // namespace

CXTPBufferDC::CXTPBufferDC(HDC hDestDC, const CRect& rcPaint) : m_hDestDC(hDestDC), m_rect(rcPaint) {
  Create(m_rect.right, m_rect.bottom);
}

CXTPBufferDC::CXTPBufferDC(CPaintDC& paintDC)
    : m_hDestDC(paintDC.GetSafeHdc()), m_rect(paintDC.m_ps.rcPaint) {
  Create(std::max(int(m_rect.right), 1), std::max(int(m_rect.bottom), 1));
  if (m_hDC) {
    CRgn rgn;
    rgn.CreateRectRgnIndirect(&m_rect);
    SelectClipRgn(&rgn);
    rgn.DeleteObject();
  }
}

void CXTPBufferDC::Create(int cx, int cy) {
  if (!AttachNew(*this, ::CreateCompatibleDC(m_hDestDC))) return;
  if (HBITMAP hBitmap = ::CreateCompatibleBitmap(m_hDestDC, cx, cy))
    if (!m_bitmap.Attach(hBitmap)) ::DeleteObject(hBitmap);
  m_hOldBitmap = ::SelectObject(m_hDC, m_bitmap.GetSafeHandle());
}

CXTPBufferDC::~CXTPBufferDC() {
  if (m_hDC) {
    if (m_hDestDC)
      ::BitBlt(m_hDestDC, m_rect.left, m_rect.top, m_rect.Width(), m_rect.Height(), m_hDC,
               m_rect.left, m_rect.top, SRCCOPY);
    ::SelectObject(m_hDC, m_hOldBitmap);
  }
  m_bitmap.DeleteObject();
  DeleteDC();
}

CXTPBitmapDC::~CXTPBitmapDC() {
  if (m_hOldBitmap && m_hDC) ::SelectObject(m_hDC, m_hOldBitmap);
}

void CXTPBitmapDC::SetBitmap(HBITMAP hBitmap) {
  if (!m_hDC) return;
  if (m_hOldBitmap) ::SelectObject(m_hDC, m_hOldBitmap);
  m_hOldBitmap = ::SelectObject(m_hDC, hBitmap);
}

CXTPCompatibleDC::CXTPCompatibleDC(CDC* pDC, CBitmap* pBitmap)
    : CXTPCompatibleDC(pDC, pBitmap ? HBITMAP(pBitmap->GetSafeHandle()) : nullptr) {}

CXTPCompatibleDC::CXTPCompatibleDC(CDC* pDC, HBITMAP hBitmap) {
  if (AttachNew(*this, ::CreateCompatibleDC(pDC ? pDC->GetSafeHdc() : nullptr)))
    m_hOldBitmap = ::SelectObject(m_hDC, hBitmap);
}

CXTPCompatibleDC::~CXTPCompatibleDC() {
  if (m_hDC && m_hOldBitmap) ::SelectObject(m_hDC, m_hOldBitmap);
  DeleteDC();
}
