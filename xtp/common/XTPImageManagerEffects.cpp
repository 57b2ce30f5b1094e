// Pictures derived from pictures: faded, shadow and disabled icons, greyed
// DC rectangles, silhouettes and rescaled icons.
#include <cmath>
#include <functional>

#include "xtp/base/XTPColorManager.h"
#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/common/XTPImageManager.h"
#include "xtp/common/XTPOSVersion.h"

namespace {

// Rounds to double: the x87 unit keeps extra bits between steps, which
// moved white's luminance just below 1 and 250 * L below 250.
double Dbl(double v) {
  // volatile forces a real store and reload, which cuts the value to 64 bits.
  volatile double r = v;
  return r;
}

// The weights add up to 1, so the result runs from 0 for black to 1 for white; pure green gives
// 0.587.
double Luminance(int r, int g, int b) {
  return Dbl(Dbl(Dbl(Dbl(0.299 * r) + Dbl(0.587 * g)) + Dbl(0.114 * b)) / 255);
}

// clrDark to clrLight by the luminance, or 255 * sqrt(L) grey.
COLORREF DisabledColor(int r, int g, int b, COLORREF clrLight, COLORREF clrDark) {
  // Both colours must be given for the ramp; if either is COLORREF(-1), the grey is used. A ramp
  // from 128 to 250 gives 128 for black, 189 at a luminance of 0.5 and 250 for white.
  const double l = Luminance(r, g, b);
  if (clrLight != COLORREF(-1) && clrDark != COLORREF(-1)) {
    auto ramp = [l](int dark, int light) {
      return static_cast<int>(Dbl(Dbl(dark * Dbl(1 - l)) + Dbl(light * l)));
    };
    return RGB(ramp(GetRValue(clrDark), GetRValue(clrLight)),
               ramp(GetGValue(clrDark), GetGValue(clrLight)),
               ramp(GetBValue(clrDark), GetBValue(clrLight)));
  }
  // The square root lightens the middle tones: a luminance of 0.25 becomes 127 instead of 63.
  const int g0 = static_cast<int>(Dbl(255 * Dbl(std::pow(l, 0.5))));
  return RGB(g0, g0, g0);
}

// A new icon whose opaque pixels went through fn; null when the icon gives
// no colour bitmap.
HICON MapIconPixels(HICON hIcon, const std::function<COLORREF(COLORREF)>& fn) {
  // GetIconInfo hands out copies of the icon's bitmaps, so painting on them leaves hIcon
  // unchanged. Both copies must be deleted here.
  ICONINFO ii = {};
  if (!hIcon || !::GetIconInfo(hIcon, &ii)) return nullptr;
  HICON hResult = nullptr;
  BITMAP bm = {};
  // A black and white icon has no hbmColor and ends with a null result.
  if (ii.hbmColor && ii.hbmMask && ::GetObject(ii.hbmColor, sizeof(bm), &bm)) {
    HDC hdcColor = ::CreateCompatibleDC(nullptr);
    HDC hdcMask = ::CreateCompatibleDC(nullptr);
    HGDIOBJ hOldColor = ::SelectObject(hdcColor, ii.hbmColor);
    HGDIOBJ hOldMask = ::SelectObject(hdcMask, ii.hbmMask);
    for (int x = 0; x < bm.bmWidth; ++x) {
      for (int y = 0; y < bm.bmHeight; ++y) {
        // A set mask bit marks a transparent pixel. Its colour must stay, because it takes part in
        // drawing the icon.
        if (::GetPixel(hdcMask, x, y) != 0) continue;
        ::SetPixel(hdcColor, x, y, fn(::GetPixel(hdcColor, x, y)));
      }
    }
    ::SelectObject(hdcColor, hOldColor);
    ::SelectObject(hdcMask, hOldMask);
    ::DeleteDC(hdcColor);
    ::DeleteDC(hdcMask);
    // The bitmaps have left their DCs by now, and CreateIconIndirect copies them, so deleting them
    // afterwards does not harm the new icon. The caller receives that icon.
    hResult = ::CreateIconIndirect(&ii);
  }
  if (ii.hbmColor) ::DeleteObject(ii.hbmColor);
  if (ii.hbmMask) ::DeleteObject(ii.hbmMask);
  return hResult;
}

// Each premultiplied pixel (B, G, R, A) of the handle's bitmap through fn.
void MapAlphaPixels(CXTPImageManagerImageHandle& image, const std::function<void(BYTE*)>& fn) {
  // The pixels are changed in place, and a null pointer leaves the image as it is.
  LPBYTE pBits = image.PreMultiply();
  if (!pBits) return;
  ::GdiFlush();
  const CSize sz = CXTPImageManagerImageHandle::BitmapSize(image.m_hBitmap);
  // Pixels are counted as one unbroken run, which holds because 32-bit rows have no padding.
  for (size_t i = 0, n = static_cast<size_t>(sz.cx) * sz.cy; i < n; ++i) fn(pBits + i * 4);
}

// A standalone copy of the source through the two pixel maps.
void MakeVariant(CXTPImageManagerImageHandle& target, const CXTPImageManagerImageHandle& source,
                 const std::function<COLORREF(COLORREF)>& iconFn,
                 const std::function<void(BYTE*)>& alphaFn, BOOL bIconPixels = TRUE) {
  // The changes are made on a local copy, so source keeps its pixels. An icon takes precedence
  // over a bitmap. iconFn sees plain colours while alphaFn sees premultiplied ones, so callers
  // must pass two versions of the same effect. If the icon cannot be mapped, or bIconPixels is
  // FALSE, target gets the picture unchanged.
  CXTPImageManagerImageHandle copy;
  copy.CopyFrom(source);
  if (copy.m_hIcon) {
    if (bIconPixels) {
      if (HICON hIcon = MapIconPixels(copy.m_hIcon, iconFn)) copy.SetIcon(hIcon);
    }
  } else if (copy.m_hBitmap) {
    MapAlphaPixels(copy, alphaFn);
  }
  target.CopyFrom(copy);
  copy.Clear();
}

}  // namespace

// Mixes 70% of the picture with 30% white. An image that is not shareable leaves m_hFaded empty,
// and GetFadedIcon then returns the normal image.
void CXTPImageManagerIcon::CreateFadedIcon() {
  if (!m_hNormal.m_bShareable) return;
  MakeVariant(
      m_hFaded, m_hNormal,
      [](COLORREF clr) {
        // 76.5 is 30% of 255: 0 becomes 76, 100 becomes 146 and 255 stays 255.
        auto fade = [](int c) { return static_cast<int>(Dbl(Dbl(c * 0.7) + 76.5)); };
        return RGB(fade(GetRValue(clr)), fade(GetGValue(clr)), fade(GetBValue(clr)));
      },
      [](BYTE* p) {
        // In premultiplied form white equals the alpha, so the white share is a * 0.3 instead of
        // 76.5. At alpha 128 a value of 64 gives 44.8 + 38.4, stored as 83.
        const BYTE a = p[3];
        if (a == 0) return;
        for (int i = 0; i < 3; ++i) p[i] = static_cast<BYTE>(Dbl(Dbl(p[i] * 0.7) + Dbl(a * 0.3)));
      },
      !CXTPDrawHelpers::IsLowResolution());
}

// Fills the picture's shape with one colour at three quarters of the base colour's strength, so
// 200 becomes 150. The colour is fixed at this moment: after a change of the base colour the
// shadow stays as it is until DropDerivedImages clears it.
void CXTPImageManagerIcon::CreateShadowIcon() {
  if (!m_hNormal.m_bShareable) return;
  const COLORREF clrBase = CXTPColorManager::GetColor(31);
  const int r = static_cast<int>(Dbl(GetRValue(clrBase) * 0.75));
  const int g = static_cast<int>(Dbl(GetGValue(clrBase) * 0.75));
  const int b = static_cast<int>(Dbl(GetBValue(clrBase) * 0.75));
  // The shadow follows the hot image when there is one, so a new hot image makes an existing
  // shadow stale.
  const CXTPImageManagerImageHandle& source = !m_hHot.IsEmpty() ? m_hHot : m_hNormal;
  MakeVariant(
      m_hShadow, source, [=](COLORREF) { return RGB(r, g, b); },
      [=](BYTE* p) {
        // The alpha stays, which keeps soft edges, and the colour is premultiplied to match it.
        const int a = p[3];
        p[0] = static_cast<BYTE>(b * a / 255);
        p[1] = static_cast<BYTE>(g * a / 255);
        p[2] = static_cast<BYTE>(r * a / 255);
      });
}

// Does nothing while a generated image exists, so other colours take effect only after
// m_hDisabledAuto has been cleared.
void CXTPImageManagerIcon::CreateDisabledIcon(COLORREF clrLight, COLORREF clrDark) {
  if (!m_hDisabledAuto.IsEmpty()) return;
  MakeVariant(
      m_hDisabledAuto, m_hNormal,
      [=](COLORREF clr) {
        return DisabledColor(GetRValue(clr), GetGValue(clr), GetBValue(clr), clrLight, clrDark);
      },
      [=](BYTE* p) {
        // Luminance needs the plain colour, so the alpha is divided out and multiplied in again.
        // Grey 64 at alpha 128 is 127 plain, turns into 179 when no colours are given, and is
        // stored as 179 * 128 / 255 = 89. Alpha 0 returns early because it would divide by zero.
        const int a = p[3];
        if (a == 0) return;
        const COLORREF clr =
            DisabledColor(p[2] * 255 / a, p[1] * 255 / a, p[0] * 255 / a, clrLight, clrDark);
        p[0] = static_cast<BYTE>(GetBValue(clr) * a / 255);
        p[1] = static_cast<BYTE>(GetGValue(clr) * a / 255);
        p[2] = static_cast<BYTE>(GetRValue(clr) * a / 255);
      });
}

// Paints an icon's silhouette in clr. Images held as a bitmap or flagged for alpha pixels are not
// drawn.
void CXTPImageManagerIcon::DrawMono(CDC* pDC, CPoint pt, CXTPImageManagerImageHandle& image,
                                    CSize sz, COLORREF clr) {
  if (!pDC || !pDC->GetSafeHdc() || image.IsEmpty() || image.m_hBitmap) return;
  if (image.m_pSlot && image.m_pSlot->bAlphaPixels) return;
  const int cx = sz.cx ? sz.cx : m_nWidth;
  // A missing height keeps the proportions: a 16 x 15 icon drawn 32 wide becomes 30 high.
  const int cy = sz.cy ? sz.cy : (m_nWidth ? m_nHeight * cx / m_nWidth : m_nHeight);
  if (cx <= 0 || cy <= 0) return;
  HDC hDC = pDC->GetSafeHdc();
  HBITMAP hbm = ::CreateCompatibleBitmap(hDC, cx, cy);
  HDC hdcMem = ::CreateCompatibleDC(hDC);
  HBRUSH hbr = ::CreateSolidBrush(clr);
  if (hbm && hdcMem && hbr) {
    // The white fill marks what lies outside the icon, so that DSS_MONO leaves it out and uses the
    // brush for the dark pixels.
    HGDIOBJ hOld = ::SelectObject(hdcMem, hbm);
    ::PatBlt(hdcMem, 0, 0, cx, cy, WHITENESS);
    CDC dcMem;
    dcMem.Attach(hdcMem);
    Draw(&dcMem, CPoint(0, 0), image, CSize(cx, cy));
    // Without Detach the CDC destructor would delete hdcMem, which is still used below.
    dcMem.Detach();
    ::SelectObject(hdcMem, hOld);
    ::DrawState(hDC, hbr, nullptr, reinterpret_cast<LPARAM>(hbm), 0, pt.x, pt.y, cx, cy,
                DST_BITMAP | DSS_MONO);
  }
  if (hbr) ::DeleteObject(hbr);
  if (hdcMem) ::DeleteDC(hdcMem);
  if (hbm) ::DeleteObject(hbm);
}

// Recolours a 32-bit section in place and leaves its alpha bytes alone. Two valid colours select
// the ramp, and nBlend is then ignored. Otherwise nBlend lightens a plain grey, or, when it is -1,
// the square-root grey is used.
BOOL CXTPImageManager::DisableDIBPixels(HBITMAP hBitmap, COLORREF clrLight, COLORREF clrDark,
                                        int nBlend) {
  DIBSECTION ds = {};
  if (!hBitmap || ::GetObject(hBitmap, sizeof(ds), &ds) != sizeof(ds) || !ds.dsBm.bmBits ||
      ds.dsBm.bmBitsPixel != 32 || ds.dsBm.bmPlanes != 1)
    return FALSE;
  ::GdiFlush();
  const BOOL bTwoColors = clrLight != COLORREF(-1) && clrDark != COLORREF(-1);
  for (int y = 0; y < ds.dsBm.bmHeight; ++y) {
    BYTE* p = static_cast<BYTE*>(ds.dsBm.bmBits) + y * ds.dsBm.bmWidthBytes;
    for (int x = 0; x < ds.dsBm.bmWidth; ++x, p += 4) {
      if (!bTwoColors && nBlend != -1) {
        // nBlend moves the grey towards white: 0 keeps it and 255 gives white. Grey 100 with
        // nBlend 128 becomes 100 + 155 * 128 / 255 = 177.
        const int grey = (299 * p[2] + 587 * p[1] + 114 * p[0]) / 1000;
        int v = grey + (255 - grey) * nBlend / 255;
        if (v > 255) v = 255;
        p[0] = p[1] = p[2] = static_cast<BYTE>(v);
        continue;
      }
      const COLORREF clr = DisabledColor(p[2], p[1], p[0], clrLight, clrDark);
      p[0] = GetBValue(clr);
      p[1] = GetGValue(clr);
      p[2] = GetRValue(clr);
    }
  }
  return TRUE;
}

namespace {

// Copies the rectangle into a section, recolours it there and copies it back. An empty or reversed
// rectangle gets no section and returns FALSE.
BOOL ConvertRect(HDC hDC, const RECT& rc, COLORREF clrLight, COLORREF clrDark, int nBlend) {
  const int cx = rc.right - rc.left, cy = rc.bottom - rc.top;
  HBITMAP hbm = CXTPImageManager::Create32BppDIBSection(hDC, cx, cy);
  if (!hbm) return FALSE;
  HDC hdcMem = ::CreateCompatibleDC(hDC);
  BOOL bOK = FALSE;
  if (hdcMem) {
    HGDIOBJ hOld = ::SelectObject(hdcMem, hbm);
    if (::BitBlt(hdcMem, 0, 0, cx, cy, hDC, rc.left, rc.top, SRCCOPY)) {
      bOK = TRUE;
      if (CXTPImageManager::DisableDIBPixels(hbm, clrLight, clrDark, nBlend))
        ::BitBlt(hDC, rc.left, rc.top, cx, cy, hdcMem, 0, 0, SRCCOPY);
    }
    ::SelectObject(hdcMem, hOld);
    ::DeleteDC(hdcMem);
  }
  ::DeleteObject(hbm);
  return bOK;
}

}  // namespace

// The ramp takes black to 128 and white to 250; as both of its colours are set, the -1 for nBlend
// has no effect.
BOOL CXTPImageManager::DisableBitmap(HDC hDC, const RECT& rc, COLORREF, COLORREF) {
  return ConvertRect(hDC, rc, 0xFAFAFA, 0x808080, -1);
}

// The two invalid colours steer DisableDIBPixels to its grey branches, where nBlend decides.
BOOL CXTPImageManager::GreyOutLightened(HDC hDC, const RECT& rc, int nBlend) {
  return ConvertRect(hDC, rc, COLORREF(-1), COLORREF(-1), nBlend);
}

BOOL XTPDrawGrayscaleDC(HDC hDC, const RECT* lpRect, int nLightness) {
  if (!hDC || !lpRect) return FALSE;
  return CXTPImageManager::GreyOutLightened(hDC, *lpRect, nLightness);
}

// Returns a new icon that the caller must destroy, even when the width already fits.
HICON CXTPImageManager::ScaleIcon(HICON hIcon, int nWidth, CSize szSource) {
  if (szSource == CSize(0, 0) || !hIcon) return nullptr;
  if (nWidth == szSource.cx) return ::CopyIcon(hIcon);
  if (szSource.cx == 0 || nWidth <= 0) return nullptr;
  // The height follows the width, and MulDiv rounds to nearest: 16 x 15 scaled to a width of 24
  // gives 22.5, hence 23.
  const int nHeight = ::MulDiv(szSource.cy, nWidth, szSource.cx);
  if (nHeight <= 0) return nullptr;
  // A one-image list does the scaling, since ImageList_ReplaceIcon stretches the icon to the
  // list's size; index -1 appends it. ImageList_GetIcon creates an independent icon, so the list
  // can go right away.
  HIMAGELIST hList = ImageList_Create(nWidth, nHeight, ILC_COLOR32 | ILC_MASK, 1, 1);
  if (!hList) return nullptr;
  ImageList_ReplaceIcon(hList, -1, hIcon);
  HICON hResult = ImageList_GetIcon(hList, 0, ILD_NORMAL);
  ImageList_Destroy(hList);
  return hResult;
}

BOOL CXTPImageManager::IsAlphaIcon(HICON hIcon) {
  if (!hIcon) return FALSE;
  if (!HasAlphaImageLists()) {
    const CXTPOSVersion& v = XTPOSVersion();
    // Without version 6 controls, Windows XP (5.1) or later is required; Windows 2000 is 5.0 and
    // fails.
    const BOOL bXP = v.dwPlatformId >= VER_PLATFORM_WIN32_NT &&
                     ((v.dwMajorVersion == 5 && v.dwMinorVersion != 0) || v.dwMajorVersion >= 6);
    if (!bXP) return FALSE;
  }
  ICONINFO ii = {};
  if (!::GetIconInfo(hIcon, &ii)) return FALSE;
  // Starting at -1 makes any pixel with non-zero alpha count, even in a fully opaque icon. An
  // older icon whose alpha bytes are all 0 stays at -1 and returns FALSE, as does one whose colour
  // bitmap is not 32-bit.
  int nAlpha = -1;
  HBITMAP hCopy = ii.hbmColor ? MakePremultipliedCopy(ii.hbmColor, &nAlpha) : nullptr;
  if (ii.hbmColor) ::DeleteObject(ii.hbmColor);
  if (ii.hbmMask) ::DeleteObject(ii.hbmMask);
  const BOOL bAlpha = hCopy && nAlpha == 1;
  if (hCopy) ::DeleteObject(hCopy);
  return bAlpha;
}
