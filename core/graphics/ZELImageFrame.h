// CZELImageFrame: one frame of a CZELImage as 32-bit pixels (blue, green,
// red, alpha; rows bottom-up), with what drawing derives from them: a copy
// rescaled to the last target size that differed from the frame's, and a
// premultiplied HBITMAP for AlphaBlend made on the first plain draw.
#pragma once

#include <windows.h>

#include "core/graphics/ZELImagePixels.h"
#include "mfc/Core.h"
#include "mfc/Win.h"

class CZELImageFrame : public CObject {
  DECLARE_DYNAMIC(CZELImageFrame)

 public:
  // The region (left, top, right, bottom; top-down coordinates) of the
  // source, of any bit depth, as 32 bits at full opacity unless the source
  // brings alpha. Without pixels when the region cannot be copied.
  CZELImageFrame(FIBITMAP* pSource, int nLeft, int nTop, int nRight, int nBottom);
  ~CZELImageFrame() override;
  CZELImageFrame(const CZELImageFrame&) = delete;
  CZELImageFrame& operator=(const CZELImageFrame&) = delete;

  FIBITMAP* GetPixels() const { return m_pPixels; }
  int GetWidth() const;
  int GetHeight() const;

  // The pixels as a 32-bit HBITMAP (rows top-down) owned by the caller.
  HBITMAP CreateBitmap() const;
  // Alpha 0 on every pixel whose red, green and blue equal the colour.
  void ApplyTransparentColor(COLORREF clr);

  // AlphaBlend of the premultiplied pixels, stretched to the rectangle;
  // composed with the copy effect when that cannot be done.
  void Draw(CDC* pDC, const CRect& rect, BOOL bWindowDC = FALSE);
  // Reads back the DC's bitmap (or, without one of at least 1 x 1, the
  // window's client area, or its whole area when bWindowDC), blends the
  // effect pixels into the rectangle and writes the bitmap back.
  void DrawEffect(CDC* pDC, BOOL bWindowDC, zel::imagefx::EffectFunction pfnEffect, DWORD dwParameter,
                  const CRect& rect);

  // The pixels at the size: the frame's own, or the cached rescaled copy
  // (Catmull-Rom), made again only when the size changes.
  FIBITMAP* GetPixelsAt(int nWidth, int nHeight);
  FIBITMAP* GetRescaled() const { return m_pRescaled; }
  HBITMAP GetPremultiplied() const { return m_hPremultiplied; }
  // Drops the rescaled copy and the premultiplied bitmap (after the pixels
  // were changed in place).
  void ResetDerived();

 private:
  FIBITMAP* m_pPixels = nullptr;
  FIBITMAP* m_pRescaled = nullptr;
  HBITMAP m_hPremultiplied = nullptr;
};
