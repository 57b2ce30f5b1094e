/*
 * Measures icon image bytes against their stated length, so that later reads stay inside the
 * buffer. Both larger functions get their header from the small one, which answers null for data
 * shorter than 40 bytes. One then judges a whole icon image, PNG or DIB, while the other copies
 * 32-bit colour pixels into a new bitmap that the caller owns.
 */
#include "xtp/common/XTPImageManagerIconData.h"

#include <cstring>

#include "xtp/common/XTPImageManager.h"

const BITMAPINFOHEADER* XTPIconDataHeader(const BYTE* pData, DWORD nSize) {
  if (!pData || nSize < sizeof(BITMAPINFOHEADER)) return nullptr;
  return reinterpret_cast<const BITMAPINFOHEADER*>(pData);
}

BOOL XTPIconDataFits(const BYTE* pData, DWORD nSize) {
  static const BYTE kPng[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  if (pData && nSize >= sizeof(kPng) && std::memcmp(pData, kPng, sizeof(kPng)) == 0) return TRUE;
  const BITMAPINFOHEADER* pbih = XTPIconDataHeader(pData, nSize);
  if (!pbih || pbih->biSize < sizeof(BITMAPINFOHEADER) || pbih->biSize > nSize) return FALSE;
  const LONG cx = pbih->biWidth;
  // An icon's stored height counts colour rows and mask rows together: 64 means 32 of each.
  const LONG cy = pbih->biHeight / 2;
  if (cx < 1 || cx > XTP_ICON_MAX_SIDE || cy < 1 || cy > XTP_ICON_MAX_SIDE) return FALSE;
  if (pbih->biPlanes != 1 || pbih->biCompression != BI_RGB) return FALSE;
  const WORD bpp = pbih->biBitCount;
  if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) return FALSE;
  DWORD nColors = bpp <= 8 ? (pbih->biClrUsed ? pbih->biClrUsed : (1u << bpp)) : pbih->biClrUsed;
  if (nColors > 256) return FALSE;
  const unsigned long long nColorRow = ((static_cast<unsigned long long>(cx) * bpp + 31) / 32) * 4;
  const unsigned long long nMaskRow = ((static_cast<unsigned long long>(cx) + 31) / 32) * 4;
  // Summed in 64 bits so it cannot wrap. A 32 by 32 image at 4 bits needs 40 + 16 * 4 + (16 + 4) *
  // 32 = 744 bytes.
  const unsigned long long nNeeded =
      pbih->biSize + nColors * 4ull + (nColorRow + nMaskRow) * static_cast<unsigned long long>(cy);
  return nNeeded <= nSize;
}

HBITMAP XTPAlphaBitmapFromIconData(const BYTE* pData, DWORD nSize) {
  const BITMAPINFOHEADER* pbih = XTPIconDataHeader(pData, nSize);
  if (!pbih || pbih->biBitCount != 32) return nullptr;
  const LONG cx = pbih->biWidth;
  const LONG cy = pbih->biHeight / 2;
  if (cx < 1 || cx > XTP_ICON_MAX_SIDE || cy < 1 || cy > XTP_ICON_MAX_SIDE) return nullptr;
  const DWORD nPixels = static_cast<DWORD>(cx) * cy * 4;
  // The subtraction cannot wrap, since a non-null header proves at least 40 bytes.
  if (nSize - sizeof(BITMAPINFOHEADER) < nPixels) return nullptr;
  LPBYTE pBits = nullptr;
  HBITMAP hbm = CXTPImageManager::Create32BppDIBSection(nullptr, cx, cy, &pBits);
  if (!hbm || !pBits) {
    if (hbm) ::DeleteObject(hbm);
    return nullptr;
  }
  std::memcpy(pBits, pData + sizeof(BITMAPINFOHEADER), nPixels);
  return hbm;
}
