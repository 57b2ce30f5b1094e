// The image manager's blitting: per-pixel and constant alpha, transparent
// colour, premultiplication and the 32-bit sections they work on.
#include <cstring>
#include <new>

#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/common/XTPImageManager.h"
#include "xtp/common/XTPOSVersion.h"

namespace {

// Ends a selection on every way out of a scope. A bitmap can be selected into only one DC at a
// time and cannot be deleted while selected, so the blits below close the scope before they reuse
// or delete the bitmap.
class CBlitSelect {
 public:
  CBlitSelect(HDC hDC, HGDIOBJ hBitmap) : m_hDC(hDC), m_hOld(::SelectObject(hDC, hBitmap)) {}
  ~CBlitSelect() {
    // m_hOld is null when the selection failed; then there is nothing to put back.
    if (m_hOld) ::SelectObject(m_hDC, m_hOld);
  }
  CBlitSelect(const CBlitSelect&) = delete;
  CBlitSelect& operator=(const CBlitSelect&) = delete;

 private:
  HDC m_hDC;
  HGDIOBJ m_hOld;
};

// Any layout bit counts as mirrored. FromHandle makes a temporary wrapper that does not own hDC.
BOOL IsMirrored(HDC hDC) { return CXTPDrawHelpers::GetDCLayout(CDC::FromHandle(hDC)) != 0; }

BOOL OnWin9x() { return XTPOSVersion().dwPlatformId == VER_PLATFORM_WIN32_WINDOWS; }

// A 32-bit section with its pixels in memory, or FALSE.
BOOL GetDIBSection(HBITMAP hBitmap, DIBSECTION& ds) {
  // For a plain device bitmap GetObject fills only a BITMAP and returns that smaller size, so
  // comparing with sizeof(ds) singles out DIB sections.
  return hBitmap && ::GetObject(hBitmap, sizeof(ds), &ds) == sizeof(ds) && ds.dsBm.bmBits &&
         ds.dsBm.bmBitsPixel == 32 && ds.dsBm.bmPlanes == 1;
}

}  // namespace

// Windows 2000 reports itself as NT 5.0. NT 4 fails on the major version and Windows 9x on the
// platform.
BOOL CXTPImageManager::IsWin2KOrGreater() {
  const CXTPOSVersion& v = XTPOSVersion();
  return v.dwPlatformId >= VER_PLATFORM_WIN32_NT && v.dwMajorVersion >= 5;
}

BOOL CXTPImageManager::HasAlphaImageLists() {
  return HIWORD(CXTPOSVersion::GetComCtlVersion()) > 5;
}

// Stride is not compared. Between 32-bit sections an equal width means an equal stride, and
// BlendDIBs relies on that.
BOOL CXTPImageManager::SameBitmapLayout(const BITMAP& bm1, const BITMAP& bm2) {
  return bm1.bmPlanes == bm2.bmPlanes && bm1.bmBitsPixel == bm2.bmBitsPixel &&
         bm1.bmWidth == bm2.bmWidth && bm1.bmHeight == bm2.bmHeight;
}

// The caller owns the bitmap. The pixels behind lpBits belong to it and vanish with DeleteObject.
// At 32 bits a row is exactly cx * 4 bytes with no padding, so callers may walk the pixels as one
// run of cx * cy.
HBITMAP CXTPImageManager::Create32BppDIBSection(HDC hDC, int cx, int cy, LPBYTE* lpBits) {
  if (lpBits) *lpBits = nullptr;
  if (cx <= 0 || cy <= 0) return nullptr;
  BITMAPINFO bmi = {};
  bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  bmi.bmiHeader.biWidth = cx;
  // A positive height makes the section bottom-up: the first row in memory is the lowest one of
  // the picture.
  bmi.bmiHeader.biHeight = cy;
  bmi.bmiHeader.biPlanes = 1;
  bmi.bmiHeader.biBitCount = 32;
  bmi.bmiHeader.biCompression = BI_RGB;
  void* pv = nullptr;
  // hDC may be null, since DIB_RGB_COLORS takes no palette from it.
  HBITMAP hbm = ::CreateDIBSection(hDC, &bmi, DIB_RGB_COLORS, &pv, nullptr, 0);
  if (hbm && lpBits) *lpBits = static_cast<LPBYTE>(pv);
  return hbm;
}

// Reads a 32-bit bitmap of any kind into a new[] buffer, bottom-up, which the caller must
// delete[]. Bitmaps of another depth are refused, not converted. After a failure pBits is null and
// nSize is 0, so the caller has nothing to free.
BOOL CXTPImageManager::GetBitmapBits32(CDC* pDC, HBITMAP hBitmap, BITMAPINFOHEADER& bih,
                                       LPBYTE& pBits, UINT& nSize) {
  pBits = nullptr;
  nSize = 0;
  if (!hBitmap) return FALSE;
  HDC hDC = ::CreateCompatibleDC(pDC ? pDC->GetSafeHdc() : nullptr);
  if (!hDC) return FALSE;
  // Room for masks or a colour table the first call may add.
  struct {
    BITMAPINFOHEADER header;
    RGBQUAD colors[256];
  } info = {};
  // With biBitCount still 0 and no buffer, GetDIBits only describes the bitmap and fills in the
  // header.
  info.header.biSize = sizeof(BITMAPINFOHEADER);
  BOOL bOK = ::GetDIBits(hDC, hBitmap, 0, 0, nullptr, reinterpret_cast<BITMAPINFO*>(&info),
                         DIB_RGB_COLORS) != 0 &&
             info.header.biBitCount == 32;
  if (bOK) {
    const LONG cx = info.header.biWidth;
    // A top-down bitmap may report a negative height. The positive value is used for the size and,
    // through bih, to get the rows bottom-up.
    const LONG cy = info.header.biHeight < 0 ? -info.header.biHeight : info.header.biHeight;
    // The product is formed in 64 bits so that it cannot wrap. 20000 x 20000 pixels need
    // 1,600,000,000 bytes, which is above the limit of 2^30 and refused; whatever passes also fits
    // the UINT in nSize.
    const unsigned long long nBytes = static_cast<unsigned long long>(cx) * cy * 4;
    bOK = cx > 0 && cy > 0 && nBytes < (1ull << 30);
    if (bOK) {
      bih = info.header;
      bih.biHeight = cy;
      // The first call may have reported BI_BITFIELDS, whose three masks would not fit in the
      // single colour entry of bmi. BI_RGB also fixes the byte order as B, G, R, A.
      bih.biCompression = BI_RGB;
      bih.biSizeImage = 0;
      pBits = new (std::nothrow) BYTE[static_cast<size_t>(nBytes)];
      BITMAPINFO bmi = {};
      bmi.bmiHeader = bih;
      bOK = pBits && ::GetDIBits(hDC, hBitmap, 0, cy, pBits, &bmi, DIB_RGB_COLORS) != 0;
      if (bOK) nSize = static_cast<UINT>(nBytes);
    }
  }
  ::DeleteDC(hDC);
  if (!bOK) {
    // pBits is still null if the failure came before the allocation, and delete[] accepts that.
    delete[] pBits;
    pBits = nullptr;
  }
  return bOK;
}

// Copies all four bytes of each pixel, alpha included and not premultiplied. The caller owns the
// result.
HBITMAP CXTPImageManager::Copy32BitBitmap(HBITMAP hBitmap, LPBYTE* lpBits) {
  if (lpBits) *lpBits = nullptr;
  BITMAPINFOHEADER bih = {};
  LPBYTE pSource = nullptr;
  UINT nSize = 0;
  if (!GetBitmapBits32(nullptr, hBitmap, bih, pSource, nSize)) return nullptr;
  LPBYTE pBits = nullptr;
  HBITMAP hCopy = Create32BppDIBSection(nullptr, bih.biWidth, bih.biHeight, &pBits);
  if (hCopy && pBits) {
    // Both buffers are bottom-up with rows of biWidth * 4 bytes, so nSize bytes match the section
    // exactly.
    std::memcpy(pBits, pSource, nSize);
    if (lpBits) *lpBits = pBits;
  }
  delete[] pSource;
  return hCopy;
}

// Multiplies each colour by its alpha, the form AlphaBlend expects. pnAlpha is read as well as
// written, so the caller must set it first. Starting from 0, a channel that is 0 throughout or 255
// throughout leaves it at 0, and the original colours are put back. Starting from -1, a single
// pixel with non-zero alpha makes it 1, and a wholly transparent picture stays at -1 with its
// colours zeroed. With a null pnAlpha the result is always premultiplied.
HBITMAP CXTPImageManager::MakePremultipliedCopy(HBITMAP hBitmap, int* pnAlpha, LPBYTE* lpBits) {
  if (lpBits) *lpBits = nullptr;
  BITMAPINFOHEADER bih = {};
  LPBYTE pSource = nullptr;
  UINT nSize = 0;
  if (!GetBitmapBits32(nullptr, hBitmap, bih, pSource, nSize)) return nullptr;
  LPBYTE pBits = nullptr;
  HBITMAP hCopy = Create32BppDIBSection(nullptr, bih.biWidth, bih.biHeight, &pBits);
  if (!hCopy || !pBits) {
    if (hCopy) ::DeleteObject(hCopy);
    delete[] pSource;
    return nullptr;
  }
  std::memcpy(pBits, pSource, nSize);
  BOOL bTransparentSeen = FALSE;
  for (UINT i = 0; i < nSize; i += 4) {
    // The alpha byte itself is left as it is. A colour of 200 at alpha 128 becomes 200 * 128 / 255
    // = 100.
    const BYTE a = pBits[i + 3];
    pBits[i] = static_cast<BYTE>(pBits[i] * a / 255);
    pBits[i + 1] = static_cast<BYTE>(pBits[i + 1] * a / 255);
    pBits[i + 2] = static_cast<BYTE>(pBits[i + 2] * a / 255);
    if (!pnAlpha) continue;
    if (a == 0) {
      bTransparentSeen = TRUE;
    } else if (a < 255) {
      *pnAlpha = 1;
    } else if (bTransparentSeen || *pnAlpha == -1) {
      *pnAlpha = 1;
    }
  }
  // A picture that does not use its alpha channel keeps its pixels.
  if (pnAlpha && *pnAlpha == 0) std::memcpy(pBits, pSource, nSize);
  // pSource had to live until here because the restoring copy above reads from it.
  delete[] pSource;
  if (lpBits) *lpBits = pBits;
  return hCopy;
}

// Puts a premultiplied source over the destination and writes the result to hbmOut, all three
// being 32-bit sections of one size. The flush makes GDI finish its queued blits before the pixels
// are read straight from memory. The alpha byte of the output is not written.
BOOL CXTPImageManager::BlendDIBs(HBITMAP hbmSrc, BOOL bSrcMirrored, HBITMAP hbmDest,
                                 BOOL bDestMirrored, HBITMAP hbmOut) {
  DIBSECTION src = {}, dest = {}, out = {};
  if (!GetDIBSection(hbmSrc, src) || !GetDIBSection(hbmDest, dest) || !GetDIBSection(hbmOut, out))
    return FALSE;
  if (!SameBitmapLayout(src.dsBm, dest.dsBm) || !SameBitmapLayout(src.dsBm, out.dsBm))
    return FALSE;
  ::GdiFlush();
  const int cx = out.dsBm.bmWidth, cy = out.dsBm.bmHeight;
  // One stride serves all three sections, as their width and depth were just found equal.
  const LONG nStride = out.dsBm.bmWidthBytes;
  for (int y = 0; y < cy; ++y) {
    const BYTE* pSrcRow = static_cast<const BYTE*>(src.dsBm.bmBits) + y * nStride;
    const BYTE* pDestRow = static_cast<const BYTE*>(dest.dsBm.bmBits) + y * nStride;
    BYTE* pOutRow = static_cast<BYTE*>(out.dsBm.bmBits) + y * nStride;
    for (int x = 0; x < cx; ++x) {
      // A blit from a mirrored DC into an unmirrored one reverses the columns, so they are read
      // backwards here: with cx = 16, x = 0 takes column 15.
      const BYTE* s = pSrcRow + (bSrcMirrored ? cx - 1 - x : x) * 4;
      const BYTE* d = pDestRow + (bDestMirrored ? cx - 1 - x : x) * 4;
      BYTE* o = pOutRow + x * 4;
      // Source colours already carry their alpha, so only the destination is weighted. Source 100
      // at alpha 128 over 200 gives 100 + 200 * 127 / 255 = 199. A premultiplied colour never
      // exceeds its alpha, which keeps the sum within 255; other input could wrap in the cast to
      // BYTE.
      const int nInverse = 255 - s[3];
      o[0] = static_cast<BYTE>(s[0] + d[0] * nInverse / 255);
      o[1] = static_cast<BYTE>(s[1] + d[1] * nInverse / 255);
      o[2] = static_cast<BYTE>(s[2] + d[2] * nInverse / 255);
    }
  }
  return TRUE;
}

// Does the blend in memory: the source is stretched to the target size, the destination is read
// back, BlendDIBs joins the two and the result is written over the target. The source must be
// premultiplied.
BOOL CXTPImageManager::AlphaBlendManual(HDC hdcDest, int x, int y, int cx, int cy, HDC hdcSrc,
                                        int sx, int sy, int scx, int scy) {
  if (!hdcDest || !hdcSrc || cx <= 0 || cy <= 0) return FALSE;
  HBITMAP hbmSrc = Create32BppDIBSection(hdcSrc, cx, cy);
  HBITMAP hbmDest = Create32BppDIBSection(hdcSrc, cx, cy);
  HBITMAP hbmOut = Create32BppDIBSection(hdcSrc, cx, cy);
  HDC hdc1 = ::CreateCompatibleDC(hdcSrc);
  HDC hdc2 = ::CreateCompatibleDC(hdcSrc);
  BOOL bOK = hbmSrc && hbmDest && hbmOut && hdc1 && hdc2;
  if (bOK) {
    // Layout 0 gives both buffers a left-to-right column order whatever hdcSrc uses, so mirroring
    // depends only on the two outer DCs.
    CXTPDrawHelpers::SetDCLayout(hdc1, 0);
    CXTPDrawHelpers::SetDCLayout(hdc2, 0);
    ::SetStretchBltMode(hdc1, COLORONCOLOR);
    ::SetStretchBltMode(hdc2, COLORONCOLOR);
    {
      // The scope ends before hdc1 takes hbmOut. COLORONCOLOR drops or repeats whole pixels when
      // stretching, so a colour stays with its own alpha.
      CBlitSelect sel1(hdc1, hbmSrc);
      CBlitSelect sel2(hdc2, hbmDest);
      bOK = ::StretchBlt(hdc1, 0, 0, cx, cy, hdcSrc, sx, sy, scx, scy, SRCCOPY) &&
            ::BitBlt(hdc2, 0, 0, cx, cy, hdcDest, x, y, SRCCOPY);
    }
    const BOOL bDestMirrored = IsMirrored(hdcDest);
    bOK = bOK && BlendDIBs(hbmSrc, IsMirrored(hdcSrc), hbmDest, bDestMirrored, hbmOut);
    if (bOK) {
      CBlitSelect sel(hdc1, hbmOut);
      // BlendDIBs has already put the columns in display order; NOMIRRORBITMAP keeps a mirrored DC
      // from reversing them again.
      bOK = ::BitBlt(hdcDest, x, y, cx, cy, hdc1, 0, 0,
                     SRCCOPY | (bDestMirrored ? NOMIRRORBITMAP : 0));
    }
  }
  // The creations above may have failed one by one, so each handle is tested on its own.
  if (hdc1) ::DeleteDC(hdc1);
  if (hdc2) ::DeleteDC(hdc2);
  if (hbmSrc) ::DeleteObject(hbmSrc);
  if (hbmDest) ::DeleteObject(hbmDest);
  if (hbmOut) ::DeleteObject(hbmOut);
  return bOK;
}

// Uses the system's AlphaBlend where it can and AlphaBlendManual otherwise: for a mirrored DC on
// Windows 9x, when the function was not found, or before Windows 2000 when the source does not
// start at 0, 0 or the target starts above 0. hdcSrc must hold premultiplied pixels.
BOOL CXTPImageManager::AlphaBlend(HDC hdcDest, const RECT& rcDest, HDC hdcSrc,
                                  const RECT& rcSrc) {
  const int cx = rcDest.right - rcDest.left, cy = rcDest.bottom - rcDest.top;
  const int scx = rcSrc.right - rcSrc.left, scy = rcSrc.bottom - rcSrc.top;
  if (!(OnWin9x() && IsMirrored(hdcDest))) {
    CXTPDrawHelpers* pHelpers = XTPDrawHelpers();
    if (pHelpers->m_pfnAlphaBlend &&
        (IsWin2KOrGreater() || (rcSrc.left == 0 && rcSrc.top == 0 && rcDest.top >= 0))) {
      // A constant alpha of 255 adds no fading, so only the pixels' own alpha counts.
      const BLENDFUNCTION bf = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
      return pHelpers->m_pfnAlphaBlend(hdcDest, rcDest.left, rcDest.top, cx, cy, hdcSrc,
                                       rcSrc.left, rcSrc.top, scx, scy, bf);
    }
  }
  return AlphaBlendManual(hdcDest, rcDest.left, rcDest.top, cx, cy, hdcSrc, rcSrc.left,
                          rcSrc.top, scx, scy);
}

BOOL CXTPImageManager::AlphaBlendConstant(HDC hdcDest, const RECT& rcDest, HDC hdcSrc,
                                          const RECT& rcSrc, BYTE nAlpha) {
  const int cx = rcDest.right - rcDest.left, cy = rcDest.bottom - rcDest.top;
  const int scx = rcSrc.right - rcSrc.left, scy = rcSrc.bottom - rcSrc.top;
  if (!(OnWin9x() && IsMirrored(hdcDest))) {
    CXTPDrawHelpers* pHelpers = XTPDrawHelpers();
    if (pHelpers->m_pfnAlphaBlend &&
        (IsWin2KOrGreater() || (rcSrc.left == 0 && rcSrc.top == 0))) {
      // Without AC_SRC_ALPHA the source's alpha bytes are ignored and nAlpha alone weighs the
      // picture: 0 leaves the destination, 255 replaces it.
      const BLENDFUNCTION bf = {AC_SRC_OVER, 0, nAlpha, 0};
      return pHelpers->m_pfnAlphaBlend(hdcDest, rcDest.left, rcDest.top, cx, cy, hdcSrc,
                                       rcSrc.left, rcSrc.top, scx, scy, bf);
    }
  }
  return AlphaBlendManual(hdcDest, rcDest.left, rcDest.top, cx, cy, hdcSrc, rcSrc.left,
                          rcSrc.top, scx, scy);
}

BOOL CXTPImageManager::TransparentBlt(HDC hdcDest, const RECT& rcDest, HDC hdcSrc,
                                      const RECT& rcSrc, COLORREF clrTransparent) {
  const int cx = rcDest.right - rcDest.left, cy = rcDest.bottom - rcDest.top;
  const int scx = rcSrc.right - rcSrc.left, scy = rcSrc.bottom - rcSrc.top;
  CXTPDrawHelpers* pHelpers = XTPDrawHelpers();
  // Both the system version and the function pointer must fit; otherwise the same picture is made
  // with a mask.
  if (IsWin2KOrGreater() && pHelpers->m_pfnTransparentBlt)
    return pHelpers->m_pfnTransparentBlt(hdcDest, rcDest.left, rcDest.top, cx, cy, hdcSrc,
                                         rcSrc.left, rcSrc.top, scx, scy, clrTransparent);
  return MaskTransparentBlt(hdcDest, rcDest.left, rcDest.top, cx, cy, hdcSrc, rcSrc.left,
                            rcSrc.top, scx, scy, clrTransparent);
}

// Builds a 1-bit mask of the transparent colour, blackens the picture's shape in the destination
// with AND, then adds the picture with OR.
BOOL CXTPImageManager::MaskTransparentBlt(HDC hdcDest, int x, int y, int cx, int cy, HDC hdcSrc,
                                          int sx, int sy, int scx, int scy,
                                          COLORREF clrTransparent) {
  if (!hdcDest || !hdcSrc || scx <= 0 || scy <= 0) return FALSE;
  // A 1-bit source takes its colours from the target DC: 0 becomes the text colour, 1 the
  // background colour. With black and white the mask's AND clears the picture's shape and keeps
  // everything else.
  const COLORREF clrOldBk = ::SetBkColor(hdcDest, RGB(255, 255, 255));
  const COLORREF clrOldText = ::SetTextColor(hdcDest, RGB(0, 0, 0));
  BOOL bOK = FALSE;
  HDC hdcCopy = ::CreateCompatibleDC(hdcDest);
  HDC hdcMask = ::CreateCompatibleDC(hdcDest);
  HBITMAP hbmCopy = ::CreateCompatibleBitmap(hdcDest, scx, scy);
  HBITMAP hbmMask = ::CreateBitmap(scx, scy, 1, 1, nullptr);
  if (hdcCopy && hdcMask && hbmCopy && hbmMask) {
    CBlitSelect selCopy(hdcCopy, hbmCopy);
    CBlitSelect selMask(hdcMask, hbmMask);
    ::BitBlt(hdcCopy, 0, 0, scx, scy, hdcSrc, sx, sy, SRCCOPY);
    // Pixels of the transparent colour become 1 in the mask.
    ::SetBkColor(hdcCopy, clrTransparent);
    ::BitBlt(hdcMask, 0, 0, scx, scy, hdcCopy, 0, 0, SRCCOPY);
    // When the transparent colour is black, those pixels of the copy are black already.
    if (clrTransparent != RGB(0, 0, 0)) {
      // Transparent pixels of the copy become black so that OR keeps the
      // destination there.
      ::SetBkColor(hdcCopy, RGB(0, 0, 0));
      ::SetTextColor(hdcCopy, RGB(255, 255, 255));
      ::BitBlt(hdcCopy, 0, 0, scx, scy, hdcMask, 0, 0, SRCAND);
    }
    if (cx != scx || cy != scy) {
      // AND has to come before OR. A grey 0x808080 under a transparent pixel gives 0x808080 &
      // 0xFFFFFF | 0 and stays; under a red pixel it first drops to 0 and then becomes red.
      const BOOL bMask = ::StretchBlt(hdcDest, x, y, cx, cy, hdcMask, 0, 0, scx, scy, SRCAND);
      const BOOL bPaint = ::StretchBlt(hdcDest, x, y, cx, cy, hdcCopy, 0, 0, scx, scy, SRCPAINT);
      bOK = bMask && bPaint;
    } else {
      const BOOL bMask = ::BitBlt(hdcDest, x, y, cx, cy, hdcMask, 0, 0, SRCAND);
      const BOOL bPaint = ::BitBlt(hdcDest, x, y, cx, cy, hdcCopy, 0, 0, SRCPAINT);
      bOK = bMask && bPaint;
    }
  }
  if (hdcCopy) ::DeleteDC(hdcCopy);
  if (hdcMask) ::DeleteDC(hdcMask);
  if (hbmCopy) ::DeleteObject(hbmCopy);
  if (hbmMask) ::DeleteObject(hbmMask);
  ::SetBkColor(hdcDest, clrOldBk);
  ::SetTextColor(hdcDest, clrOldText);
  return bOK;
}

// Draws a premultiplied bitmap through a temporary DC.
void CXTPImageManager::DrawAlphaBitmap(CDC* pDC, HBITMAP hBitmap, int x, int y, int cx, int cy,
                                       int sx, int sy, int scx, int scy) {
  if (!pDC || !pDC->GetSafeHdc() || !hBitmap) return;
  // Only when both source sizes are 0 is the picture drawn unscaled, at the target's size.
  if (scx == 0 && scy == 0) {
    scx = cx;
    scy = cy;
  }
  HDC hdcMem = ::CreateCompatibleDC(pDC->GetSafeHdc());
  if (!hdcMem) return;
  {
    CBlitSelect sel(hdcMem, hBitmap);
    AlphaBlend(pDC->GetSafeHdc(), CRect(x, y, x + cx, y + cy), hdcMem,
               CRect(sx, sy, sx + scx, sy + scy));
  }
  ::DeleteDC(hdcMem);
}

// Draws an icon into a 32-bit buffer filled with a key colour, turns what is left of that colour
// transparent and the rest opaque, and blends the buffer onto pDC. A negative cx mirrors the icon;
// a zero width or a height of 0 or less draws nothing.
void CXTPImageManager::DrawIconThroughBuffer(CDC* pDC, HICON hIcon, int x, int y, int cx,
                                             int cy) {
  if (!pDC || !pDC->GetSafeHdc() || !hIcon || cx == 0 || cy <= 0) return;
  // With x = 100 and cx = -16 the target spans 84 to 100, so the rectangle handed on has a
  // positive width.
  const CRect rcTarget = cx < 0 ? CRect(x + cx, y, x, y + cy) : CRect(x, y, x + cx, y + cy);
  const int nWidth = cx < 0 ? -cx : cx;
  LPBYTE pBits = nullptr;
  HBITMAP hbm = Create32BppDIBSection(pDC->GetSafeHdc(), nWidth, cy, &pBits);
  HDC hdcMem = ::CreateCompatibleDC(pDC->GetSafeHdc());
  if (hbm && pBits && hdcMem) {
    CBlitSelect sel(hdcMem, hbm);
    auto* pPixels = reinterpret_cast<DWORD*>(pBits);
    const size_t n = static_cast<size_t>(nWidth) * cy;
    for (size_t i = 0; i < n; ++i) pPixels[i] = 0x00FF00FF;
    // A negative width draws leftwards from x - 1, so the mirrored icon
    // starts at the buffer's last column.
    ::DrawIconEx(hdcMem, cx < 1 ? -cx - 1 : 0, 0, hIcon, cx, cy, 0, nullptr, DI_NORMAL);
    ::GdiFlush();
    // Alpha is masked out of the comparison because drawing may change that byte. Both results, 0
    // and full alpha, are valid premultiplied pixels, as AlphaBlend needs.
    for (size_t i = 0; i < n; ++i)
      pPixels[i] = (pPixels[i] & 0x00FFFFFF) == 0x00FF00FF ? 0 : (pPixels[i] | 0xFF000000);
    AlphaBlend(pDC->GetSafeHdc(), rcTarget, hdcMem, CRect(0, 0, nWidth, cy));
  }
  if (hdcMem) ::DeleteDC(hdcMem);
  if (hbm) ::DeleteObject(hbm);
}

void CXTPImageManager::DrawIconOpaque(HDC hDC, HICON hIcon, CPoint pt, CSize sz) {
  DrawIconThroughBuffer(CDC::FromHandle(hDC), hIcon, pt.x, pt.y, sz.cx, sz.cy);
}

// Unlike AlphaBlendConstant, the system call here applies both the pixels' alpha and nAlpha: a
// pixel of alpha 128 drawn with nAlpha 128 weighs about 64. The source must be premultiplied.
BOOL XTPDrawAlphaBlend(HDC hdcDest, const CRect& rcDest, HDC hdcSrc, const CRect& rcSrc,
                       BYTE nAlpha) {
  CXTPDrawHelpers* pHelpers = XTPDrawHelpers();
  if (!pHelpers->m_pfnAlphaBlend)
    return CXTPImageManager::AlphaBlendManual(hdcDest, rcDest.left, rcDest.top, rcDest.Width(),
                                              rcDest.Height(), hdcSrc, rcSrc.left, rcSrc.top,
                                              rcSrc.Width(), rcSrc.Height());
  const BLENDFUNCTION bf = {AC_SRC_OVER, 0, nAlpha, AC_SRC_ALPHA};
  return pHelpers->m_pfnAlphaBlend(hdcDest, rcDest.left, rcDest.top, rcDest.Width(),
                                   rcDest.Height(), hdcSrc, rcSrc.left, rcSrc.top, rcSrc.Width(),
                                   rcSrc.Height(), bf);
}
