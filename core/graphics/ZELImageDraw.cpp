// Drawing of CZELImage frames, plain and with effects. Metafiles are always
// played as they are.
#include "core/graphics/ZELImage.h"

#include <FreeImage.h>

#include "core/graphics/ZELImageFrame.h"

namespace {

namespace fx = zel::imagefx;

// The frame to draw, or null when there is nothing to draw; a metafile is
// played here and also gives null.
CZELImageFrame* Begin(CZELImage& image, CZELImageFrame* frame, CDC* pDC, LPCRECT lpRect) {
  // A non-null result from this function therefore also guarantees the callers a usable DC and a
  // rectangle they can dereference.
  if (!pDC || !pDC->GetSafeHdc() || !lpRect) return nullptr;
  if (image.GetMetaFile()) {
    // The metafile is scaled to the rectangle. FrameFor gives null for metafiles, so the picture
    // is played for any frame number, even one out of range.
    PlayEnhMetaFile(pDC->GetSafeHdc(), image.GetMetaFile(), lpRect);
    return nullptr;
  }
  return frame && frame->GetPixels() ? frame : nullptr;
}

// Cuts a missing frame and caches it. It is evaluated as an argument of Begin, so the cut happens
// even when Begin then rejects the DC or the rectangle.
CZELImageFrame* FrameFor(CZELImage& image, int nFrame) {
  if (image.IsEmpty() || image.GetMetaFile() || nFrame < 0 || nFrame >= image.GetFrameCount()) return nullptr;
  CZELImageFrame* frame = image.GetFrames().GetAt(nFrame);
  return frame ? frame : image.GetFrame(nFrame);
}

}  // namespace

void CZELImage::Draw(int nFrame, CDC* pDC, LPCRECT lpRect) {
  // The window DC flag is handed on with each drawing call, so it has to be set on the image
  // before drawing.
  if (CZELImageFrame* frame = Begin(*this, FrameFor(*this, nFrame), pDC, lpRect)) frame->Draw(pDC, *lpRect, m_bWindowDC);
}

void CZELImage::DrawGrayscale(int nFrame, CDC* pDC, LPCRECT lpRect) {
  if (CZELImageFrame* frame = Begin(*this, FrameFor(*this, nFrame), pDC, lpRect))
    frame->DrawEffect(pDC, m_bWindowDC, fx::Grey, 0, *lpRect);
}

// The argument after the effect is that effect's parameter: an amount here, a colour for
// Silhouette and Disabled.
void CZELImage::DrawSaturate(int nFrame, CDC* pDC, LPCRECT lpRect) {
  if (CZELImageFrame* frame = Begin(*this, FrameFor(*this, nFrame), pDC, lpRect))
    frame->DrawEffect(pDC, m_bWindowDC, fx::Lighten, fx::kLightenAmount, *lpRect);
}

void CZELImage::DrawWatermark(int nFrame, CDC* pDC, LPCRECT lpRect) {
  if (CZELImageFrame* frame = Begin(*this, FrameFor(*this, nFrame), pDC, lpRect))
    frame->DrawEffect(pDC, m_bWindowDC, fx::Fade, 0, *lpRect);
}

void CZELImage::DrawTextcolor(int nFrame, CDC* pDC, COLORREF clr, LPCRECT lpRect) {
  if (CZELImageFrame* frame = Begin(*this, FrameFor(*this, nFrame), pDC, lpRect))
    frame->DrawEffect(pDC, m_bWindowDC, fx::Silhouette, clr, *lpRect);
}

void CZELImage::DrawLevitate(int nFrame, CDC* pDC, COLORREF clrShadow, LPCRECT lpRect, int nOffsetX, int nOffsetY) {
  if (CZELImageFrame* frame = Begin(*this, FrameFor(*this, nFrame), pDC, lpRect)) {
    // Works on a copy, so the caller's rectangle keeps its position. Offsets 2, 2 move a shadow
    // for 0,0,16,16 to 2,2,18,18.
    CRect shadow(*lpRect);
    shadow.OffsetRect(nOffsetX, nOffsetY);
    // The shadow goes first so that the picture covers it where the two overlap.
    frame->DrawEffect(pDC, m_bWindowDC, fx::Silhouette, clrShadow, shadow);
    frame->DrawEffect(pDC, m_bWindowDC, fx::Copy, 0, *lpRect);
  }
}

void CZELImage::DrawDisabled(int nFrame, CDC* pDC, int nMode, COLORREF clr, LPCRECT lpRect) {
  CZELImageFrame* frame = Begin(*this, FrameFor(*this, nFrame), pDC, lpRect);
  if (!frame) return;
  // Mode 1 stands for the plain case below: a 32-bit bitmap is neither embossed nor drawn in clr,
  // whatever mode was asked for.
  if (Is32Bit()) nMode = 1;
  const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
  if (nMode == 0) {
    CRect raised(*lpRect);
    raised.OffsetRect(1, 1);
    // White is drawn first, one pixel down and right; the shadow colour then covers most of it and
    // leaves a light edge at the lower right.
    frame->DrawEffect(pDC, m_bWindowDC, fx::Disabled, RGB(255, 255, 255), raised);
    frame->DrawEffect(pDC, m_bWindowDC, fx::Disabled, shadow, *lpRect);
  } else {
    frame->DrawEffect(pDC, m_bWindowDC, fx::Disabled, nMode == 2 ? clr : shadow, *lpRect);
  }
}

// The returned pointer goes straight into the cached frame 0. Between lock and unlock, nothing may
// drop or replace that frame, as Clear, GetFrame(0) or a changed frame count would. On FALSE the
// output parameters are untouched.
BOOL CZELImage::LockFirstFrameBits(int* pWidth, int* pHeight, int* pPitch, BYTE** ppBits) {
  CZELImageFrame* frame = FrameFor(*this, 0);
  if (!frame || !frame->GetPixels() || !ppBits) return FALSE;
  FIBITMAP* pixels = frame->GetPixels();
  // Flips the cached pixels themselves, not a copy, so they stay top-down until the unlock. A
  // second lock before that would turn them bottom-up again.
  FreeImage_FlipVertical(pixels);
  if (pWidth) *pWidth = static_cast<int>(FreeImage_GetWidth(pixels));
  if (pHeight) *pHeight = static_cast<int>(FreeImage_GetHeight(pixels));
  if (pPitch) *pPitch = static_cast<int>(FreeImage_GetPitch(pixels));
  *ppBits = FreeImage_GetBits(pixels);
  return TRUE;
}

void CZELImage::UnlockFirstFrameBits(BYTE** ppBits) {
  if (!ppBits || !*ppBits) return;
  // Looks only in the cache: if the frame is gone there is nothing to flip back, and cutting a new
  // one would be pointless.
  CZELImageFrame* frame = m_frames.GetAt(0);
  // Only the pointer handed out by LockFirstFrameBits turns the rows back:
  // a second unlock would otherwise flip them the wrong way again.
  if (frame && frame->GetPixels() && FreeImage_GetBits(frame->GetPixels()) == *ppBits) {
    FreeImage_FlipVertical(frame->GetPixels());
    // The caller may have changed the pixels; what was derived from them is stale.
    frame->ResetDerived();
  }
  *ppBits = nullptr;
}
