#include "xtp/common/XTPResourceImage.h"

#include <cstring>

#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/common/XTPImageManager.h"
#include "xtp/common/XTPResourceImages.h"

namespace {

// Destination margins: as given when they fit, else shared out in the
// ratio of the source margins.
void FitMargins(int nDest, int nSrc, int nFirst, int nSecond, int* pFirst, int* pSecond, bool bParity) {
  int nSum = nFirst + nSecond;
  if (nSum < nDest && nSrc != nSum) {
    *pFirst = nFirst;
    *pSecond = nSecond;
    return;
  }
  if (nSum == 0) {  // nothing to share out (a source without extent)
    *pFirst = *pSecond = 0;
    return;
  }
  *pFirst = bParity ? ::MulDiv(nDest, nFirst, nSum) : nDest * nFirst / nSum;
  *pSecond = nDest - *pFirst;
  if (bParity && *pSecond > 0 && (*pSecond % 2) != (nSecond % 2)) ++*pSecond;
}

}  // namespace

CXTPResourceImage::CXTPResourceImage(CXTPResourceImages* pOwner) : m_szImage(0, 0), m_pOwner(pOwner) {}

CXTPResourceImage::~CXTPResourceImage() { FreePixels(); }

void CXTPResourceImage::FreePixels() {
  delete[] m_pBits;
  m_pBits = nullptr;
}

BOOL CXTPResourceImage::LoadFromModule(HMODULE hModule, LPCTSTR lpszName) {
  FreePixels();
  m_bAlpha = m_bPremultiplied = m_bMirrored = FALSE;
  if (!hModule || !lpszName) return FALSE;
  BOOL bAlpha = FALSE;
  HBITMAP hbm = CXTPImageManager::LoadBitmapFromResource(hModule, lpszName, &bAlpha);
  if (!hbm) return FALSE;
  SetBitmap(hbm, bAlpha);
  return TRUE;
}

void CXTPResourceImage::SetBitmap(HBITMAP hbm, BOOL bAlpha) {
  m_bAlpha = bAlpha;
  m_bMirrored = m_bPremultiplied = FALSE;
  BITMAP bm = {};
  if (!hbm || !::GetObjectW(hbm, sizeof(bm), &bm)) return;
  m_szImage = CSize(bm.bmWidth, bm.bmHeight);
  CopyPixels(hbm);
  ::DeleteObject(hbm);
}

BOOL CXTPResourceImage::CopyPixels(HBITMAP hbm) {
  FreePixels();
  int cx = m_szImage.cx, cy = m_szImage.cy;
  if (cx <= 0 || cy <= 0) return FALSE;
  size_t cb = static_cast<size_t>(cx) * cy * 4;
  if (m_bAlpha) {
    BITMAP bm = {};
    if (!::GetObjectW(hbm, sizeof(bm), &bm) || bm.bmBitsPixel != 32) return FALSE;
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(bmi.bmiHeader);
    bmi.bmiHeader.biWidth = cx;
    bmi.bmiHeader.biHeight = cy;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    bmi.bmiHeader.biCompression = BI_RGB;
    auto* pBits = new BYTE[cb];
    HDC hdc = ::GetDC(nullptr);
    int nRows = ::GetDIBits(hdc, hbm, 0, cy, pBits, &bmi, DIB_RGB_COLORS);
    ::ReleaseDC(nullptr, hdc);
    if (nRows != cy) {
      delete[] pBits;
      return FALSE;
    }
    m_pBits = pBits;
    return TRUE;
  }
  LPBYTE pDib = nullptr;
  HBITMAP hDib = CXTPImageManager::Create32BppDIBSection(nullptr, cx, cy, &pDib);
  if (!hDib) return FALSE;
  HDC hdc = ::CreateCompatibleDC(nullptr);
  HGDIOBJ hOld = ::SelectObject(hdc, hDib);
  ::DrawStateW(hdc, nullptr, nullptr, reinterpret_cast<LPARAM>(hbm), 0, 0, 0, cx, cy, DST_BITMAP);
  ::GdiFlush();
  m_pBits = new BYTE[cb];
  std::memcpy(m_pBits, pDib, cb);
  ::SelectObject(hdc, hOld);
  ::DeleteDC(hdc);
  ::DeleteObject(hDib);
  return TRUE;
}

void CXTPResourceImage::PreMultiply() {
  if (m_bPremultiplied || !m_bAlpha || !m_pBits) return;
  m_bPremultiplied = TRUE;
  BYTE* p = m_pBits;
  for (size_t n = static_cast<size_t>(m_szImage.cx) * m_szImage.cy; n; --n, p += 4) {
    p[0] = static_cast<BYTE>(p[0] * p[3] / 255);
    p[1] = static_cast<BYTE>(p[1] * p[3] / 255);
    p[2] = static_cast<BYTE>(p[2] * p[3] / 255);
  }
}

void CXTPResourceImage::MirrorPixels() {
  if (!m_pBits) return;
  int cx = m_szImage.cx, cy = m_szImage.cy;
  auto* pMirror = new BYTE[static_cast<size_t>(cx) * cy * 4];
  const auto* pSrc = reinterpret_cast<const DWORD*>(m_pBits);
  auto* pDst = reinterpret_cast<DWORD*>(pMirror);
  for (int y = 0; y < cy; ++y)
    for (int x = 0; x < cx; ++x) pDst[y * cx + x] = pSrc[y * cx + (cx - 1 - x)];
  delete[] m_pBits;
  m_pBits = pMirror;
  m_bMirrored = !m_bMirrored;
}

CRect CXTPResourceImage::GetStateSourceRect(int state, int count) const {
  if (!m_pBits || count < 1) return CRect(0, 0, 0, 0);
  int h = m_szImage.cy / count;
  return CRect(0, state * h, m_szImage.cx, (state + 1) * h);
}

void CXTPResourceImage::DrawImage(CDC* pDC, const CRect& rcDest, CRect rcSrc, CRect m) {
  if (!m_pBits || !m_pOwner || !pDC || m.top + m.bottom > rcSrc.Height()) return;
  CSingleLock lock(&m_pOwner->GetLock(), TRUE);
  if (rcDest.Width() == rcSrc.Width()) m.left = m.right = 0;
  if (rcDest.Height() == rcSrc.Height()) m.top = m.bottom = 0;
  pDC->SetStretchBltMode(COLORONCOLOR);
  if (rcDest.IsRectEmpty()) return;

  BOOL bRtl = CXTPDrawHelpers::GetDCLayout(pDC) != 0;
  if (m_bAlpha && m_bMirrorRTL && bRtl != m_bMirrored) MirrorPixels();

  constexpr int kWork = CXTPResourceImages::kWorkSize;
  CXTPBitmapDC* pWorkDC = m_pOwner->GetWorkDC();
  BYTE* pWork = m_pOwner->GetWorkBits();
  if (m_szImage.cx > kWork || m_szImage.cy > kWork || !pWorkDC || !pWorkDC->GetSafeHdc() || !pWork) return;

  // A source reaching outside the picture would copy rows past its pixels.
  if (!rcSrc.IntersectRect(rcSrc, CRect(0, 0, m_szImage.cx, m_szImage.cy))) return;
  int nSrcH = rcSrc.Height();
  if (nSrcH <= 0 || m.top + m.bottom > nSrcH) return;
  size_t cbRow = static_cast<size_t>(m_szImage.cx) * 4;
  ::GdiFlush();
  for (int i = 0; i < nSrcH; ++i)
    std::memcpy(pWork + static_cast<size_t>(kWork - nSrcH + i) * kWork * 4,
                m_pBits + static_cast<size_t>(m_szImage.cy - rcSrc.bottom + i) * cbRow, cbRow);
  rcSrc.OffsetRect(0, -rcSrc.top);
  pWorkDC->SetBitmap(m_pOwner->GetWorkBitmap());

  int dTop, dBottom, dLeft, dRight;
  FitMargins(rcDest.Height(), nSrcH, m.top, m.bottom, &dTop, &dBottom, true);
  FitMargins(rcDest.Width(), rcSrc.Width(), m.left, m.right, &dLeft, &dRight, false);

  if (m.left == 0 && m.top == 0 && m.right == 0 && m.bottom == 0) {
    DrawImagePart(pDC, pWorkDC, rcDest, rcSrc);
  } else {
    const int srcY[4] = {0, m.top, nSrcH - m.bottom, nSrcH};
    const int srcX[4] = {rcSrc.left, rcSrc.left + m.left, rcSrc.right - m.right, rcSrc.right};
    const int dstY[4] = {rcDest.top, rcDest.top + dTop, rcDest.bottom - dBottom, rcDest.bottom};
    int dstX[3][2];
    if (bRtl && m_bAlpha) {
      // The source's left part goes to the destination's right edge.
      dstX[0][0] = rcDest.right - dLeft, dstX[0][1] = rcDest.right;
      dstX[1][0] = rcDest.left + dRight, dstX[1][1] = rcDest.right - dLeft;
      dstX[2][0] = rcDest.left, dstX[2][1] = rcDest.left + dRight;
    } else {
      dstX[0][0] = rcDest.left, dstX[0][1] = rcDest.left + dLeft;
      dstX[1][0] = rcDest.left + dLeft, dstX[1][1] = rcDest.right - dRight;
      dstX[2][0] = rcDest.right - dRight, dstX[2][1] = rcDest.right;
    }
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c)
        DrawImagePart(pDC, pWorkDC, CRect(dstX[c][0], dstY[r], dstX[c][1], dstY[r + 1]),
                      CRect(srcX[c], srcY[r], srcX[c + 1], srcY[r + 1]));
  }
  pWorkDC->SetBitmap(nullptr);
}

BOOL CXTPResourceImage::DrawImagePart(CDC* pDC, CDC* pSrcDC, CRect rcDest, CRect rcSrc) const {
  if (rcDest.Width() < 1 || rcDest.Height() < 1 || rcSrc.Width() < 1 || rcSrc.Height() < 1) return TRUE;
  HDC hdc = pDC->GetSafeHdc(), hSrc = pSrcDC->GetSafeHdc();
  if (m_bAlpha) return CXTPImageManager::AlphaBlend(hdc, rcDest, hSrc, rcSrc);
  if (rcDest.Size() == rcSrc.Size())
    return ::BitBlt(hdc, rcDest.left, rcDest.top, rcDest.Width(), rcDest.Height(), hSrc, rcSrc.left, rcSrc.top,
                    SRCCOPY);
  return ::StretchBlt(hdc, rcDest.left, rcDest.top, rcDest.Width(), rcDest.Height(), hSrc, rcSrc.left, rcSrc.top,
                      rcSrc.Width(), rcSrc.Height(), SRCCOPY);
}

void CXTPResourceImage::DrawImageTransparent(CDC* pDC, const CRect& rcDest, const CRect& m, COLORREF clr,
                                             CRect rcSrc) {
  if (!m_pBits || !pDC || m.top + m.bottom > rcSrc.Height()) return;
  if (clr == static_cast<COLORREF>(-1) || m_bAlpha || rcDest.IsRectEmpty()) {
    DrawImage(pDC, rcDest, rcSrc, m);
    return;
  }
  int cx = rcDest.Width(), cy = rcDest.Height();
  HDC hdc = pDC->GetSafeHdc();
  HBITMAP hbm = ::CreateCompatibleBitmap(hdc, cx, cy);
  if (!hbm) return;
  CDC dc;
  dc.CreateCompatibleDC(pDC);
  HGDIOBJ hOld = ::SelectObject(dc.GetSafeHdc(), hbm);
  dc.FillSolidRect(0, 0, cx, cy, clr);
  DrawImage(&dc, CRect(0, 0, cx, cy), rcSrc, m);
  CXTPImageManager::TransparentBlt(hdc, rcDest, dc.GetSafeHdc(), CRect(0, 0, cx, cy), clr);
  ::SelectObject(dc.GetSafeHdc(), hOld);
  ::DeleteObject(hbm);
}

void CXTPResourceImage::DrawImageKeyed(CDC* pDC, const CRect& rcDest, const CRect& m, BYTE flags, CRect rcSrc) {
  if (!m_pBits || !pDC || m.top + m.bottom > rcSrc.Height()) return;
  if (!(flags & 1)) {
    DrawImageTransparent(pDC, rcDest, m, RGB(255, 0, 255), rcSrc);
    return;
  }
  if (m_bAlpha || rcDest.IsRectEmpty()) {
    DrawImage(pDC, rcDest, rcSrc, m);
    return;
  }
  int cx = rcDest.Width(), cy = rcDest.Height();
  LPBYTE pv = nullptr;
  HBITMAP hbm = CXTPImageManager::Create32BppDIBSection(nullptr, cx, cy, &pv);
  if (!hbm) return;
  CDC dc;
  dc.CreateCompatibleDC(pDC);
  HGDIOBJ hOld = ::SelectObject(dc.GetSafeHdc(), hbm);
  dc.FillSolidRect(0, 0, cx, cy, RGB(255, 0, 255));
  DrawImage(&dc, CRect(0, 0, cx, cy), rcSrc, m);
  ::GdiFlush();
  auto* p = reinterpret_cast<DWORD*>(pv);
  for (size_t n = static_cast<size_t>(cx) * cy; n; --n, ++p)
    *p = (*p & 0xFFFFFF) == 0xFF00FF ? 0 : (*p | 0xFF000000);
  CXTPImageManager::AlphaBlend(pDC->GetSafeHdc(), rcDest, dc.GetSafeHdc(), CRect(0, 0, cx, cy));
  ::SelectObject(dc.GetSafeHdc(), hOld);
  ::DeleteObject(hbm);
}
