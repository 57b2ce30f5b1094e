/*
 * Holds one frame's pixels and paints them onto a device context, plainly or through an effect
 * function. Draw tries AlphaBlend with a cached premultiplied bitmap and falls back to DrawEffect,
 * which captures the target's pixels, composes the frame onto them in memory and writes the whole
 * capture back. Both caches derive from the pixels, so code that changes the pixels in place has
 * to call ResetDerived afterwards.
 */
#include "core/graphics/ZELImageFrame.h"

#include <FreeImage.h>

#include <vector>

#include "core/graphics/ZELDraw.h"

IMPLEMENT_DYNAMIC(CZELImageFrame, CObject)

CZELImageFrame::CZELImageFrame(FIBITMAP* pSource, int nLeft, int nTop, int nRight, int nBottom) {
  // Right and bottom are exclusive: 0, 0, 16, 16 gives 16 x 16 pixels. An empty or inverted region
  // leaves the frame without pixels, and the other methods then return 0 or null or do nothing.
  if (!pSource || nRight <= nLeft || nBottom <= nTop) return;
  FIBITMAP* region = FreeImage_Copy(pSource, nLeft, nTop, nRight, nBottom);
  if (!region) return;
  // FreeImage_Paste only joins bitmaps of one depth, so the region is
  // converted instead; a depth without alpha comes out fully opaque.
  m_pPixels = FreeImage_ConvertTo32Bits(region);
  FreeImage_Unload(region);
}

CZELImageFrame::~CZELImageFrame() {
  ResetDerived();
  if (m_pPixels) FreeImage_Unload(m_pPixels);
}

int CZELImageFrame::GetWidth() const { return m_pPixels ? static_cast<int>(FreeImage_GetWidth(m_pPixels)) : 0; }

int CZELImageFrame::GetHeight() const { return m_pPixels ? static_cast<int>(FreeImage_GetHeight(m_pPixels)) : 0; }

HBITMAP CZELImageFrame::CreateBitmap() const {
  if (!m_pPixels) return nullptr;
  const int width = GetWidth();
  const int height = GetHeight();
  std::vector<BYTE> rows(static_cast<size_t>(width) * height * 4);
  for (int row = 0; row < height; ++row)
    memcpy(&rows[static_cast<size_t>(row) * width * 4], FreeImage_GetScanLine(m_pPixels, height - 1 - row),
           static_cast<size_t>(width) * 4);
  return ::CreateBitmap(width, height, 1, 32, rows.data());
}

void CZELImageFrame::ApplyTransparentColor(COLORREF clr) {
  if (!m_pPixels) return;
  const int width = GetWidth();
  const int height = GetHeight();
  for (int row = 0; row < height; ++row) {
    BYTE* p = FreeImage_GetScanLine(m_pPixels, row);
    for (int col = 0; col < width; ++col, p += 4)
      if (p[2] == GetRValue(clr) && p[1] == GetGValue(clr) && p[0] == GetBValue(clr)) p[3] = 0;
  }
  // Without this, Draw would go on showing the colour from the old premultiplied bitmap, and
  // DrawEffect from the old rescaled copy.
  ResetDerived();
}

void CZELImageFrame::ResetDerived() {
  if (m_pRescaled) {
    FreeImage_Unload(m_pRescaled);
    m_pRescaled = nullptr;
  }
  if (m_hPremultiplied) {
    DeleteObject(m_hPremultiplied);
    m_hPremultiplied = nullptr;
  }
}

// The result stays owned by the frame and must not be unloaded by the caller. A rescaled copy
// lives only until a call with another size that needs rescaling, or until ResetDerived.
FIBITMAP* CZELImageFrame::GetPixelsAt(int nWidth, int nHeight) {
  if (!m_pPixels || nWidth <= 0 || nHeight <= 0) return nullptr;
  if (nWidth == GetWidth() && nHeight == GetHeight()) return m_pPixels;
  if (m_pRescaled && static_cast<int>(FreeImage_GetWidth(m_pRescaled)) == nWidth &&
      static_cast<int>(FreeImage_GetHeight(m_pRescaled)) == nHeight)
    return m_pRescaled;
  if (m_pRescaled) FreeImage_Unload(m_pRescaled);
  // If rescaling fails the cache is left null, so the next call tries again.
  m_pRescaled = FreeImage_Rescale(m_pPixels, nWidth, nHeight, FILTER_CATMULLROM);
  return m_pRescaled;
}

void CZELImageFrame::Draw(CDC* pDC, const CRect& rect, BOOL bWindowDC) {
  if (!pDC || !pDC->GetSafeHdc() || !m_pPixels || rect.IsRectEmpty()) return;
  const HDC hdc = pDC->GetSafeHdc();
  const int width = GetWidth();
  const int height = GetHeight();
  // Built once at the frame's own size, whatever the rectangle; AlphaBlend does the stretching, so
  // a new target size does not invalidate it.
  if (!m_hPremultiplied) {
    std::vector<BYTE> bits(static_cast<size_t>(width) * height * 4);
    zel::imagefx::Premultiply(m_pPixels, bits.data());
    m_hPremultiplied = ::CreateBitmap(width, height, 1, 32, bits.data());
  }
  if (!CZELDraw::m_pfnAlphaBlend) CZELDraw::Initialize();
  BOOL drawn = FALSE;
  if (m_hPremultiplied && CZELDraw::m_pfnAlphaBlend) {
    const HDC memDC = CreateCompatibleDC(hdc);
    if (memDC) {
      const HGDIOBJ old = SelectObject(memDC, m_hPremultiplied);
      // A constant alpha of 255 leaves the per-pixel alpha alone to decide the blending.
      BLENDFUNCTION blend = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
      drawn = CZELDraw::m_pfnAlphaBlend(hdc, rect.left, rect.top, rect.Width(), rect.Height(), memDC, 0, 0, width,
                                        height, blend);
      // The cached bitmap outlives this DC and must be deselected first: GDI allows a bitmap in
      // only one memory DC at a time and will not delete one that is still selected.
      SelectObject(memDC, old);
      DeleteDC(memDC);
    }
  }
  // Reached when the bitmap, the function pointer or the memory DC is missing, as well as when
  // AlphaBlend itself fails.
  if (!drawn) DrawEffect(pDC, bWindowDC, zel::imagefx::Copy, 0, rect);
}

namespace {

// The DC's pixels as a FreeImage bitmap (24 bits, or 32 when the DC's
// bitmap has 32 so that its alpha survives the round trip); null when they
// cannot be read.
FIBITMAP* CaptureBackground(HDC hdc, BOOL bWindowDC) {
  const HGDIOBJ hBitmap = GetCurrentObject(hdc, OBJ_BITMAP);
  BITMAP bm = {};
  if (!hBitmap || !GetObject(hBitmap, sizeof(bm), &bm)) return nullptr;
  // A 1 x 1 bitmap on a DC that belongs to a window is not taken as the drawing surface; such a DC
  // is copied through the window path below. A memory DC with a real 1 x 1 bitmap has no window
  // and is read directly.
  if (bm.bmWidth >= 1 && bm.bmHeight >= 1 && !(bm.bmWidth == 1 && bm.bmHeight == 1 && WindowFromDC(hdc))) {
    const int bpp = bm.bmBitsPixel == 32 ? 32 : 24;
    FIBITMAP* background = FreeImage_Allocate(bm.bmWidth, bm.bmHeight, bpp);
    if (!background) return nullptr;
    if (!GetDIBits(hdc, static_cast<HBITMAP>(hBitmap), 0, bm.bmHeight, FreeImage_GetBits(background),
                   FreeImage_GetInfo(background), DIB_RGB_COLORS)) {
      FreeImage_Unload(background);
      return nullptr;
    }
    return background;
  }
  const HWND hwnd = WindowFromDC(hdc);
  if (!hwnd) return nullptr;
  RECT area = {};
  if (bWindowDC)
    GetWindowRect(hwnd, &area);
  else
    GetClientRect(hwnd, &area);
  const int width = area.right - area.left;
  const int height = area.bottom - area.top;
  if (width <= 0 || height <= 0) return nullptr;
  FIBITMAP* background = nullptr;
  const HDC memDC = CreateCompatibleDC(hdc);
  const HBITMAP copy = CreateCompatibleBitmap(hdc, width, height);
  if (memDC && copy) {
    const HGDIOBJ old = SelectObject(memDC, copy);
    POINT origin = {};
    // With the origin at 0, 0 the copy starts at the DC's own top left corner, whatever origin the
    // caller has set. That origin is put back right after the copy.
    SetWindowOrgEx(hdc, 0, 0, &origin);
    BitBlt(memDC, 0, 0, width, height, hdc, 0, 0, SRCCOPY);
    SetWindowOrgEx(hdc, origin.x, origin.y, nullptr);
    // The copy leaves the memory DC before its bits are read and before both objects are deleted.
    SelectObject(memDC, old);
    background = FreeImage_Allocate(width, height, 24);
    if (background && !GetDIBits(memDC, copy, 0, height, FreeImage_GetBits(background), FreeImage_GetInfo(background),
                                 DIB_RGB_COLORS)) {
      FreeImage_Unload(background);
      background = nullptr;
    }
  }
  if (copy) DeleteObject(copy);
  if (memDC) DeleteDC(memDC);
  return background;
}

}  // namespace

void CZELImageFrame::DrawEffect(CDC* pDC, BOOL bWindowDC, zel::imagefx::EffectFunction pfnEffect,
                                DWORD dwParameter, const CRect& rect) {
  if (!pDC || !pDC->GetSafeHdc() || !m_pPixels || !pfnEffect || rect.IsRectEmpty()) return;
  const HDC hdc = pDC->GetSafeHdc();
  // Scaling happens here, before composing, so the effect function works on pixels already at
  // target size. The source belongs to the frame, which is why only the background is unloaded at
  // the end.
  FIBITMAP* source = GetPixelsAt(rect.Width(), rect.Height());
  if (!source) return;
  FIBITMAP* background = CaptureBackground(hdc, bWindowDC);
  if (!background) return;
  POINT origin = {};
  GetWindowOrgEx(hdc, &origin);
  // The rectangle is in logical coordinates but the capture starts at 0, 0, so the window origin
  // is subtracted: with an origin of 10, a left edge of 30 lands in column 20.
  zel::imagefx::ComposeOnto(background, source, rect.left - origin.x, rect.top - origin.y, pfnEffect, dwParameter);
  const int width = static_cast<int>(FreeImage_GetWidth(background));
  const int height = static_cast<int>(FreeImage_GetHeight(background));
  // The capture was taken from 0, 0 and has to go back to the same place, so the origin is cleared
  // for the write and then restored for the caller.
  SetWindowOrgEx(hdc, 0, 0, nullptr);
  StretchDIBits(hdc, 0, 0, width, height, 0, 0, width, height, FreeImage_GetBits(background),
                FreeImage_GetInfo(background), DIB_RGB_COLORS, SRCCOPY);
  SetWindowOrgEx(hdc, origin.x, origin.y, nullptr);
  FreeImage_Unload(background);
}
