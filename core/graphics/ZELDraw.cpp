/*
 * Paints gradients, translucent fills, fades, fitted text and spin arrows on a caller's DC, and
 * works out rectangles for images and windows. The pointers to optional system functions are
 * process-wide statics: Initialize fills them, Uninitialize clears them, and a helper that needs
 * one calls EnsureBound and then tests the pointer. Translucent fills and the arrow are first
 * drawn in a memory bitmap, then blended or copied to the target. The rectangle holders read their
 * window once, at construction, so they do not follow one that moves later.
 */
#include "core/graphics/ZELDraw.h"

#include <cwchar>

#include "core/helpers/ZELRuntimeLink.h"

HMODULE CZELDraw::m_hUser32 = nullptr;
PFN_ZEL_SETLAYEREDWINDOWATTRIBUTES CZELDraw::m_pfnSetLayeredWindowAttributes = nullptr;
PFN_ZEL_UPDATELAYEREDWINDOW CZELDraw::m_pfnUpdateLayeredWindow = nullptr;
HMODULE CZELDraw::m_hMsimg32 = nullptr;
PFN_ZEL_ALPHABLEND CZELDraw::m_pfnAlphaBlend = nullptr;
PFN_ZEL_TRANSPARENTBLT CZELDraw::m_pfnTransparentBlt = nullptr;
PFN_ZEL_GRADIENTFILL CZELDraw::m_pfnGradientFill = nullptr;
BOOL CZELDraw::s_bBusy = FALSE;
BOOL CZELDraw::s_bInitialized = FALSE;
BOOL CZELDraw::s_bMsimg32Held = FALSE;
CZELDraw::BitsPixelQuery CZELDraw::s_pfnBitsPixel = nullptr;

namespace {

HDC SafeHdc(CDC* pDC) { return pDC ? pDC->GetSafeHdc() : nullptr; }

}  // namespace

void CZELDraw::Initialize() {
  // The null test keeps repeated calls to one load, which the single FreeLibrary in Uninitialize
  // balances.
  if (!m_hUser32) {
    m_hUser32 = LoadLibraryW(L"User32.dll");
    if (m_hUser32) {
      m_pfnSetLayeredWindowAttributes =
          zel::FindProc<PFN_ZEL_SETLAYEREDWINDOWATTRIBUTES>(m_hUser32, "SetLayeredWindowAttributes");
      m_pfnUpdateLayeredWindow =
          zel::FindProc<PFN_ZEL_UPDATELAYEREDWINDOW>(m_hUser32, "UpdateLayeredWindow");
    }
  }
  if (!s_bMsimg32Held) {
    // Records that Acquire was called, not that it succeeded: Uninitialize then makes exactly one
    // Release for it, and a module that failed to load is not tried again before that.
    s_bMsimg32Held = TRUE;
    m_hMsimg32 = zel::Msimg32Module().Acquire();
    if (m_hMsimg32) {
      m_pfnAlphaBlend = zel::FindProc<PFN_ZEL_ALPHABLEND>(m_hMsimg32, "AlphaBlend");
      m_pfnTransparentBlt = zel::FindProc<PFN_ZEL_TRANSPARENTBLT>(m_hMsimg32, "TransparentBlt");
      m_pfnGradientFill = zel::FindProc<PFN_ZEL_GRADIENTFILL>(m_hMsimg32, "GradientFill");
    }
  }
  // Numbering starts at 2 because 0 would end a string and 1 is kEntityMark. The 24 entries
  // therefore get codes 2 to 25, and rich text must not be processed before this has run.
  for (int i = 0; m_entities[i].pszName; ++i) m_entities[i].nCode = static_cast<WORD>(i + 2);
  s_bInitialized = TRUE;
}

void CZELDraw::Uninitialize() {
  // The pointers lead into the modules freed below, so they are cleared with them; the next helper
  // that calls EnsureBound binds afresh.
  m_pfnSetLayeredWindowAttributes = nullptr;
  m_pfnUpdateLayeredWindow = nullptr;
  m_pfnAlphaBlend = nullptr;
  m_pfnTransparentBlt = nullptr;
  m_pfnGradientFill = nullptr;
  if (m_hUser32) FreeLibrary(m_hUser32);
  if (s_bMsimg32Held) zel::Msimg32Module().Release();
  s_bMsimg32Held = FALSE;
  m_hUser32 = nullptr;
  m_hMsimg32 = nullptr;
  s_bInitialized = FALSE;
}

// Helpers may run before the module object's start-up (tests, the fill
// painter during early drawing): bind on first use.
void CZELDraw::EnsureBound() {
  if (!s_bInitialized) Initialize();
}

BOOL CZELDraw::AlphaBlend(CDC* pDestDC, CDC* pSrcDC, int nDestLeft, int nDestTop, int nDestRight,
                          int nDestBottom, int nSrcLeft, int nSrcTop, int nSrcRight,
                          int nSrcBottom) {
  HDC hDest = SafeHdc(pDestDC);
  HDC hSrc = SafeHdc(pSrcDC);
  if (!hDest || !hSrc) return 0;
  EnsureBound();
  if (!m_pfnAlphaBlend) return 0;
  // The last 0 makes the blend ignore any alpha stored in the source pixels; only the constant 64
  // of 255 counts. White over black gives a grey of about 64.
  BLENDFUNCTION bf = {AC_SRC_OVER, 0, 64, 0};
  // Callers pass edges, while the system function wants sizes, hence the subtractions. Source and
  // destination may differ in size, in which case the image is stretched.
  return m_pfnAlphaBlend(hDest, nDestLeft, nDestTop, nDestRight - nDestLeft,
                         nDestBottom - nDestTop, hSrc, nSrcLeft, nSrcTop, nSrcRight - nSrcLeft,
                         nSrcBottom - nSrcTop, bf);
}

BOOL CZELDraw::AlphaBlend(CDC* pDestDC, CDC* pSrcDC, const RECT& rcDest, const RECT& rcSrc) {
  return AlphaBlend(pDestDC, pSrcDC, rcDest.left, rcDest.top, rcDest.right, rcDest.bottom,
                    rcSrc.left, rcSrc.top, rcSrc.right, rcSrc.bottom);
}

BOOL CZELDraw::GradientFillRect(CDC* pDC, const RECT* pRect, COLORREF clrFrom, COLORREF clrTo,
                                BOOL bHorz) {
  HDC hDC = SafeHdc(pDC);
  if (!hDC || !pRect) return FALSE;
  EnsureBound();
  if (!m_pfnGradientFill) return FALSE;
  TRIVERTEX vert[2] = {};
  vert[0].x = pRect->left;
  vert[0].y = pRect->top;
  // TRIVERTEX channels are 16 bits wide with the colour in the high byte, so 0x80 becomes 0x8000.
  vert[0].Red = static_cast<COLOR16>(GetRValue(clrFrom) << 8);
  vert[0].Green = static_cast<COLOR16>(GetGValue(clrFrom) << 8);
  vert[0].Blue = static_cast<COLOR16>(GetBValue(clrFrom) << 8);
  vert[1].x = pRect->right;
  vert[1].y = pRect->bottom;
  vert[1].Red = static_cast<COLOR16>(GetRValue(clrTo) << 8);
  vert[1].Green = static_cast<COLOR16>(GetGValue(clrTo) << 8);
  vert[1].Blue = static_cast<COLOR16>(GetBValue(clrTo) << 8);
  // Indexes into vert: the upper-left corner is vertex 0 and the lower-right one vertex 1.
  GRADIENT_RECT mesh = {0, 1};
  return m_pfnGradientFill(hDC, vert, 2, &mesh, 1,
                           bHorz ? GRADIENT_FILL_RECT_H : GRADIENT_FILL_RECT_V);
}

void CZELDraw::GradientFill(CDC* pDC, const RECT* pRect, COLORREF clrFrom, COLORREF clrTo,
                            BOOL bHorz) {
  if (!pRect || IsRectEmpty(pRect) || !SafeHdc(pDC)) return;
  EnsureBound();
  // These tests come before GradientFillRect because that function only reports a missing
  // GradientFill and paints nothing in its place.
  if (IsLowColorDC(pDC->GetSafeHdc()) || clrFrom == clrTo || !m_pfnGradientFill) {
    pDC->FillSolidRect(pRect, clrFrom);
    return;
  }
  GradientFillRect(pDC, pRect, clrFrom, clrTo, bHorz);
}

void CZELDraw::SetBitsPixelQuery(BitsPixelQuery pfnQuery) { s_pfnBitsPixel = pfnQuery; }

BOOL CZELDraw::IsLowColorDC(HDC hDC) {
  auto bitsPixel = [](HDC h) {
    return s_pfnBitsPixel ? s_pfnBitsPixel(h) : GetDeviceCaps(h, BITSPIXEL);
  };
  int nBits = 0;
  if (hDC) {
    nBits = bitsPixel(hDC);
  } else {
    HWND hDesktop = GetDesktopWindow();
    HDC hScreen = GetDC(hDesktop);
    if (!hScreen) return FALSE;
    nBits = bitsPixel(hScreen);
    ReleaseDC(hDesktop, hScreen);
  }
  // A depth of 8 counts as low and 16 does not; a reading of 0 is not taken as low either.
  return nBits >= 1 && nBits <= 8;
}

void CZELDraw::FillSolidRectAlpha(CDC* pDC, int x, int y, int cx, int cy, COLORREF clr,
                                  int nOpacity) {
  HDC hDC = SafeHdc(pDC);
  if (!hDC || cx <= 0 || cy <= 0) return;
  // Full opacity needs no blending, so this path works even without AlphaBlend and must stay ahead
  // of the pointer test.
  if (nOpacity >= 255) {
    pDC->FillSolidRect(x, y, cx, cy, clr);
    return;
  }
  EnsureBound();
  if (!m_pfnAlphaBlend) return;
  CDC dcMem;
  if (!dcMem.CreateCompatibleDC(pDC)) return;
  CBitmap bmp;
  // The bitmap is made from pDC, not dcMem: a new memory DC holds a monochrome bitmap, and one
  // compatible with it would lose the colour.
  if (!bmp.CreateCompatibleBitmap(pDC, cx, cy)) return;
  CBitmap* pOld = dcMem.SelectObject(&bmp);
  dcMem.FillSolidRect(0, 0, cx, cy, clr);
  // A negative opacity is raised to 0 before the cast; as a BYTE, -1 would turn into 255, fully
  // opaque.
  BLENDFUNCTION bf = {AC_SRC_OVER, 0, static_cast<BYTE>(nOpacity < 0 ? 0 : nOpacity), 0};
  m_pfnAlphaBlend(hDC, x, y, cx, cy, dcMem.GetSafeHdc(), 0, 0, cx, cy, bf);
  // A bitmap cannot be deleted while it is selected into a DC, and bmp is destroyed before dcMem,
  // so the old one goes back first.
  dcMem.SelectObject(pOld);
}

void CZELDraw::FadeOutRect(CDC* pDC, const RECT* pRect, COLORREF clr, BOOL bHorz) {
  FadeRect(pDC, pRect, clr, bHorz, FALSE);
}

void CZELDraw::FadeInRect(CDC* pDC, const RECT* pRect, COLORREF clr, BOOL bHorz) {
  FadeRect(pDC, pRect, clr, bHorz, TRUE);
}

// One band per pixel line, as FillSolidRectAlpha would paint it, but with one
// memory bitmap of the band's size filled once and blended at each line.
void CZELDraw::FadeRect(CDC* pDC, const RECT* pRect, COLORREF clr, BOOL bHorz, BOOL bFadeIn) {
  HDC hDC = SafeHdc(pDC);
  if (!hDC || !pRect) return;
  const CRect rc(*pRect);
  // A minimum of 1 keeps the division in the loop below from dividing by zero.
  const double w = rc.Width() > 1 ? rc.Width() : 1;
  const double h = rc.Height() > 1 ? rc.Height() : 1;
  CRect area;
  CRect clip;
  // Only the visible part is painted. An empty clip box does not stop the drawing; the whole
  // rectangle is used then.
  pDC->GetClipBox(&clip);
  if (clip.IsRectEmpty())
    area = rc;
  else if (!area.IntersectRect(&clip, &rc))
    return;
  if (area.IsRectEmpty()) return;

  // A band is one pixel thick along the fade and spans the visible area across it, so one bitmap
  // serves every step.
  const int nBandW = bHorz ? 1 : area.Width();
  const int nBandH = bHorz ? area.Height() : 1;
  EnsureBound();
  CDC dcMem;
  CBitmap bmp;
  CBitmap* pOld = nullptr;
  // When this fails, the loop still runs but paints only lines of full opacity, such as the first
  // line of a fade-out.
  const bool bBlend = m_pfnAlphaBlend && dcMem.CreateCompatibleDC(pDC) &&
                      bmp.CreateCompatibleBitmap(pDC, nBandW, nBandH);
  if (bBlend) {
    pOld = dcMem.SelectObject(&bmp);
    dcMem.FillSolidRect(0, 0, nBandW, nBandH, clr);
  }

  const int nFrom = bHorz ? area.left : area.top;
  const int nTo = bHorz ? area.right : area.bottom;
  const int nOrigin = bHorz ? rc.left : rc.top;
  const double extent = bHorz ? w : h;
  for (int p = nFrom; p < nTo; ++p) {
    // Position is measured from the full rectangle, not the clipped area, so a partial repaint
    // matches a complete one. For a rectangle from 100 to 300 clipped to 200 to 250, the first
    // line painted has f = 0.5 and opacity 127.
    const double f = (p - nOrigin) / extent;
    const int nOpacity = static_cast<int>((bFadeIn ? f : 1.0 - f) * 255.0) % 256;
    const int x = bHorz ? p : area.left;
    const int y = bHorz ? area.top : p;
    if (nOpacity >= 255) {
      pDC->FillSolidRect(x, y, nBandW, nBandH, clr);
    } else if (bBlend) {
      BLENDFUNCTION bf = {AC_SRC_OVER, 0, static_cast<BYTE>(nOpacity < 0 ? 0 : nOpacity), 0};
      m_pfnAlphaBlend(hDC, x, y, nBandW, nBandH, dcMem.GetSafeHdc(), 0, 0, nBandW, nBandH, bf);
    }
  }
  if (bBlend) dcMem.SelectObject(pOld);
}

CRect CZELDraw::DrawText(CDC* pDC, CString strText, LPRECT lpBounds, UINT nFormat) {
  if (!SafeHdc(pDC) || !lpBounds) return CRect(0, 0, 0, 0);
  UINT f = nFormat | DT_NOPREFIX;
  const CRect rcBounds(*lpBounds);
  // Text outside the clip region is skipped, but measuring goes on, since its result does not
  // depend on visibility.
  if (!(f & DT_CALCRECT) && !pDC->RectVisible(&rcBounds)) return CRect(0, 0, 0, 0);

  // Single-line text goes straight to the system, which handles vertical alignment and the
  // ellipsis itself; the rest of the method does this for wrapped text.
  if (f & DT_SINGLELINE) {
    CRect rc(rcBounds);
    pDC->DrawText(strText, &rc, f);
    return rc;
  }

  const int H = rcBounds.Height();
  CRect rcW(rcBounds);
  // The extra width leaves room for the sample letter even in a very narrow box. L becomes the
  // height of one line, at most the box height.
  rcW.right += 100;
  pDC->DrawText(CString(L"W"), &rcW, (f & ~DT_EXPANDTABS) | DT_CALCRECT);
  const int L = rcW.Height() < H ? rcW.Height() : H;

  CRect R(rcBounds);
  pDC->DrawText(strText, &R, f | DT_CALCRECT);

  if (R.Height() > H && (f & DT_END_ELLIPSIS)) {
    // The flag is removed so that the system does not shorten the candidates a second time while
    // they are measured.
    f &= ~DT_END_ELLIPSIS;
    const int n = strText.GetLength();
    auto measure = [&](const CString& s, UINT fmt) {
      CRect rc(rcBounds.left, rcBounds.top, rcBounds.right, rcBounds.top);
      pDC->DrawText(s, &rc, fmt | DT_CALCRECT);
      return rc;
    };
    auto candidate = [&](int k) { return strText.Left(k) + L"..."; };
    CString kept;
    CRect rcKept;
    // The search starts from the end likely to be nearer the answer. With a box height of 20, text
    // measuring 50 is grown from the front, and text measuring 30 is cut from the back.
    if (R.Height() > 2 * H) {
      // Long texts: grow from the front until the next character overflows.
      kept = candidate(0);
      rcKept = measure(kept, f);
      for (int k = 0; k < n; ++k) {
        CString s = candidate(k + 1);
        CRect rc = measure(s, f);
        if (rc.Height() > H) break;
        kept = s;
        rcKept = rc;
      }
    } else {
      kept = candidate(1);
      rcKept = measure(kept, f);
      for (int k = n - 1; k >= 1; --k) {
        CString s = candidate(k);
        CRect rc = measure(s, f);
        if (rc.Height() <= H) {
          kept = s;
          rcKept = rc;
          break;
        }
      }
    }
    R.bottom = rcKept.bottom;
    // Only one line fits, so wrapping is switched off and the width becomes the limit instead of
    // the height.
    if (rcKept.Height() <= L) {
      f = (f & ~DT_WORDBREAK) | DT_SINGLELINE;
      CRect rc = measure(kept, f);
      // A single word wider than the box stays too wide on one line:
      // shorten it from the end until it fits.
      int nBody = kept.GetLength() - 3;
      // The body length excludes the three dots: "Hello..." starts at 5 and becomes "Hell...". The
      // loop stops at the dots alone, even if they are still too wide.
      while (rc.Width() > rcBounds.Width() && nBody > 0) {
        --nBody;
        kept = kept.Left(nBody) + L"...";
        rc = measure(kept, f);
      }
      R = rc;
    }
    // The rectangle is widened to the full box so that the horizontal offset below comes out as 0
    // and the system's own DT_CENTER or DT_RIGHT places the shortened text.
    if (R.right < rcBounds.right) R.right = rcBounds.right;
    strText = kept;
    // Only a carriage return was left before the dots: it is dropped and the box height is
    // restored.
    if (strText.GetLength() == 4 && strText[0] == L'\r') {
      strText = strText.Mid(1);
      R.bottom = R.top + H;
    }
  }

  // The system honours these two flags only for single lines, so the rectangle is moved instead.
  // The flag is cleared because f may have become single-line above. Text 20 high in a box of 40
  // moves down by 10.
  if (f & DT_VCENTER) {
    f &= ~DT_VCENTER;
    R.OffsetRect(0, (H - R.Height()) / 2);
  } else if (f & DT_BOTTOM) {
    f &= ~DT_BOTTOM;
    R.OffsetRect(0, H - R.Height());
  }
  // Here the flag stays set: the offset places the block in the box, and the system aligns the
  // shorter lines within the block.
  if (f & DT_CENTER)
    R.OffsetRect((rcBounds.Width() - R.Width()) / 2, 0);
  else if (f & DT_RIGHT)
    R.OffsetRect(rcBounds.Width() - R.Width(), 0);

  pDC->DrawText(strText, &R, f);
  return R;
}

// Zero means left, both for an explicit "Left" and for unknown text. The results share no bits
// with those of ParseVertAlign, so both fit in one format value: centre and bottom give 1 | 8 = 9.
UINT CZELDraw::ParseHorzAlign(LPCTSTR lpszKeyword) {
  if (!lpszKeyword) return 0;
  if (_wcsicmp(lpszKeyword, L"Center") == 0 || _wcsicmp(lpszKeyword, L"C") == 0) return DT_CENTER;
  if (_wcsicmp(lpszKeyword, L"Right") == 0 || _wcsicmp(lpszKeyword, L"R") == 0) return DT_RIGHT;
  return 0;
}

CString CZELDraw::FormatHorzAlign(UINT nFlags) {
  // Centre wins if both bits are set. Short keywords come back in full: "C" parses to DT_CENTER
  // and is written as "Center".
  if (nFlags & DT_CENTER) return CString(L"Center");
  if (nFlags & DT_RIGHT) return CString(L"Right");
  return CString(L"Left");
}

UINT CZELDraw::ParseVertAlign(LPCTSTR lpszKeyword) {
  if (!lpszKeyword) return 0;
  if (_wcsicmp(lpszKeyword, L"Center") == 0 || _wcsicmp(lpszKeyword, L"C") == 0) return DT_VCENTER;
  if (_wcsicmp(lpszKeyword, L"Bottom") == 0 || _wcsicmp(lpszKeyword, L"B") == 0) return DT_BOTTOM;
  return 0;
}

CString CZELDraw::FormatVertAlign(UINT nFlags) {
  if (nFlags & DT_VCENTER) return CString(L"Center");
  if (nFlags & DT_BOTTOM) return CString(L"Bottom");
  return CString(L"Top");
}

void CZELDraw::DrawSpinArrow(CDC* pDC, COLORREF clrGlyph, BOOL bUp, int nLeft, int nTop,
                             int nRight, int nBottom) {
  HDC hDC = SafeHdc(pDC);
  const int w = nRight - nLeft;
  const int h = nBottom - nTop;
  // A margin of 2 pixels is cut from each side when copying, so a box of 4 or less would leave
  // nothing.
  if (!hDC || w <= 4 || h <= 4) return;
  EnsureBound();
  if (!m_pfnTransparentBlt) return;
  CDC dcMem;
  if (!dcMem.CreateCompatibleDC(pDC)) return;
  CBitmap bmp;
  if (!bmp.CreateCompatibleBitmap(pDC, w, h)) return;
  CBitmap* pOld = dcMem.SelectObject(&bmp);

  CRect rc(0, 0, w, h);
  dcMem.DrawFrameControl(&rc, DFC_SCROLL,
                         (bUp ? DFCS_SCROLLUP : DFCS_SCROLLDOWN) | DFCS_TRANSPARENT | DFCS_FLAT |
                             DFCS_MONO);
  // The first pixel inside the margin is taken as the background, and its colour becomes the
  // transparent key.
  COLORREF clrKey = dcMem.GetPixel(2, 2);
  if (clrGlyph != 0) {
    if (clrGlyph == clrKey) {
      // The glyph colour would vanish as the transparent key: re-key.
      CBrush brMagenta;
      if (brMagenta.CreateSolidBrush(RGB(255, 0, 255))) {
        CBrush* pOldBrush = dcMem.SelectObject(&brMagenta);
        dcMem.ExtFloodFill(2, 2, clrKey, FLOODFILLSURFACE);
        dcMem.SelectObject(pOldBrush);
        clrKey = RGB(255, 0, 255);
      }
    }
    CBrush brGlyph;
    if (brGlyph.CreateSolidBrush(clrGlyph)) {
      CBrush* pOldBrush = dcMem.SelectObject(&brGlyph);
      // Recolours the connected area around the centre pixel, which relies on the arrow covering
      // the centre. In a 17 x 17 box that is pixel 8,8.
      dcMem.ExtFloodFill(w / 2, h / 2, dcMem.GetPixel(w / 2, h / 2), FLOODFILLSURFACE);
      dcMem.SelectObject(pOldBrush);
    }
  }
  m_pfnTransparentBlt(hDC, nLeft + 2, nTop + 2, w - 4, h - 4, dcMem.GetSafeHdc(), 2, 2, w - 4,
                      h - 4, clrKey);
  dcMem.SelectObject(pOld);
}

CRect CZELDraw::FitRect(int nLeft, int nTop, int nRight, int nBottom, int nWidth, int nHeight) {
  CRect rc(nLeft, nTop, nLeft + nWidth, nTop + nHeight);
  // Positive values tell by how much the image overflows the box. An image that fits keeps its own
  // size at the top-left corner and is not enlarged.
  const int dh = nHeight - (nBottom - nTop);
  const int dw = nWidth - (nRight - nLeft);
  // Without a size there is no aspect ratio to keep.
  if ((dh <= 0 && dw <= 0) || nWidth <= 0 || nHeight <= 0) return rc;
  const float hOverW = static_cast<float>(nHeight) / static_cast<float>(nWidth);
  const float wOverH = static_cast<float>(nWidth) / static_cast<float>(nHeight);
  // The side with the larger overflow is fitted first: 200 x 100 in a box of 100 x 80 gives 100 x
  // 50.
  if (dw >= dh) {
    rc.right = nRight;
    rc.bottom = nTop + static_cast<int>(static_cast<float>(nRight - nLeft) * hOverW);
    // The other side can still overflow, and then it decides instead: 400 x 300 in a box of 100 x
    // 10 would first be 75 high, so it ends as 13 x 10.
    if (rc.bottom - nTop > nBottom - nTop) {
      rc.bottom = nBottom;
      rc.right = nLeft + static_cast<int>(static_cast<float>(nBottom - nTop) * wOverH);
    }
  } else {
    rc.bottom = nBottom;
    rc.right = nLeft + static_cast<int>(static_cast<float>(nBottom - nTop) * wOverH);
    if (rc.right - nLeft > nRight - nLeft) {
      rc.right = nRight;
      rc.bottom = nTop + static_cast<int>(static_cast<float>(nRight - nLeft) * hOverW);
    }
  }
  return rc;
}

// --- Rectangle holders ---------------------------------------------------------

CZELWindowRect::CZELWindowRect(HWND hWnd) : CRect(0, 0, 0, 0), m_hWnd(hWnd) {
  // The handle is kept in m_hWnd even when the rectangle ends up empty.
  if (!hWnd || !IsWindow(hWnd) || !GetWindowRect(hWnd, this)) SetRectEmpty();
}

CZELWindowRect::CZELWindowRect(CWnd* pWnd) : CZELWindowRect(pWnd ? pWnd->GetSafeHwnd() : nullptr) {}

CZELWindowSizeRect::CZELWindowSizeRect(CWnd* pWnd) : CZELWindowRect(pWnd) {
  // Both arguments are computed before the move, so 100,50,300,200 becomes 0,0,200,150.
  OffsetRect(-left, -top);
}

CZELClientRect::CZELClientRect(HWND hWnd) : CRect(0, 0, 0, 0), m_bScreen(FALSE), m_hWnd(hWnd) {
  if (!hWnd || !IsWindow(hWnd) || !GetClientRect(hWnd, this)) SetRectEmpty();
}

CZELClientRect::CZELClientRect(CWnd* pWnd) : CZELClientRect(pWnd ? pWnd->GetSafeHwnd() : nullptr) {}

void CZELClientRect::ToScreen() {
  // The flag prevents a second conversion, which would add the window's origin twice.
  if (m_bScreen || !m_hWnd || !IsWindow(m_hWnd)) return;
  POINT tl = {left, top};
  POINT br = {right, bottom};
  ClientToScreen(m_hWnd, &tl);
  ClientToScreen(m_hWnd, &br);
  SetRect(tl.x, tl.y, br.x, br.y);
  m_bScreen = TRUE;
}

CRect CZELClientRect::MapTo(HWND hWndTarget) {
  if (!hWndTarget || !IsWindow(hWndTarget)) return CRect(0, 0, 0, 0);
  // The null source window below means screen coordinates, so this conversion must come first. It
  // also changes this object, which stays in screen coordinates after the call.
  ToScreen();
  POINT pts[2] = {{left, top}, {right, bottom}};
  MapWindowPoints(nullptr, hWndTarget, &pts[0], 1);
  MapWindowPoints(nullptr, hWndTarget, &pts[1], 1);
  return CRect(pts[0].x, pts[0].y, pts[1].x, pts[1].y);
}
