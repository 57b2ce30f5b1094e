/*
 * Paints a window frame from four INI shades per activity state and from the theme's pictures.
 * RefreshMetrics must have run with a loaded theme to supply colours, caption height and font;
 * until then the border shades are -1 and their fills paint nothing. DrawFrame works in window
 * coordinates and goes from the side and bottom borders to the buffered caption and then the
 * strips beside a themed status bar. The composed caption background is kept in m_stripCache
 * between paints, and RefreshMetrics drops it.
 */
#include "xtp/themes/XTPRibbonOffice2007FrameTheme.h"

#include <algorithm>

#include "xtp/common/XTPBufferDC.h"
#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/common/XTPOSVersion.h"
#include "xtp/common/XTPResourceImage.h"
#include "xtp/common/XTPResourceImages.h"
#include "xtp/common/XTPResourceManager.h"
#include "xtp/commandbars/XTPCommandBarsFrameHook.h"
#include "xtp/commandbars/XTPPaintManager.h"

namespace {

constexpr COLORREF kNoFrameColor = static_cast<COLORREF>(-1);
constexpr COLORREF kFrameMagenta = RGB(255, 0, 255);

// An undefined colour paints nothing.
void FillFrameColor(CDC* pDC, int x, int y, int cx, int cy, COLORREF clr) {
  // The size test lets callers pass computed extents unchecked: with a single bottom row,
  // DrawFrame asks for nRows - 1 = 0 rows and nothing is painted.
  if (clr == kNoFrameColor || cx <= 0 || cy <= 0) return;
  pDC->FillSolidRect(x, y, cx, cy, clr);
}

// The result becomes part of a picture name. Null for other ids makes DrawCaptionButton return
// without drawing.
LPCWSTR CaptionButtonName(int nId) {
  switch (nId) {
    case SC_CLOSE:
      return L"CLOSE";
    case SC_MINIMIZE:
      return L"MINIMIZE";
    case SC_MAXIMIZE:
      return L"MAXIMIZE";
    case SC_RESTORE:
      return L"RESTORE";
    default:
      return nullptr;
  }
}

// A picture that exists but is not loaded counts as missing, so callers need to test for null
// only.
CXTPResourceImage* FramePicture(LPCWSTR lpszName) {
  CXTPResourceImage* pImage = XTPLoadResourceImage(lpszName);
  return pImage && pImage->IsLoaded() ? pImage : nullptr;
}

}  // namespace

CXTPRibbonOffice2007FrameTheme::CXTPRibbonOffice2007FrameTheme(CXTPPaintManager* pPaintManager)
    : CXTPFramePaintManager(pPaintManager) {
  // The arrays have no initialisers in the class, so they are marked unset here; otherwise a paint
  // before the first refresh would use random colours.
  std::fill(std::begin(m_clrFrameBorderActive), std::end(m_clrFrameBorderActive), kNoFrameColor);
  std::fill(std::begin(m_clrFrameBorderInactive), std::end(m_clrFrameBorderInactive),
            kNoFrameColor);
}

// The cache structure does not free its bitmap itself, so this is done by hand here, in
// RefreshMetrics and before each rebuild of the strip.
CXTPRibbonOffice2007FrameTheme::~CXTPRibbonOffice2007FrameTheme() {
  if (m_stripCache.hBitmap) ::DeleteObject(m_stripCache.hBitmap);
}

// The size selects a picture by name: a 26-pixel-wide close button gives 17 and so
// FRAMECAPTIONCLOSE17.
int CXTPRibbonOffice2007FrameTheme::GetCaptionGlyphSize(int nButtonWidth) {
  if (nButtonWidth < 15) return 13;
  if (nButtonWidth < 27) return 17;
  return 23;
}

void CXTPRibbonOffice2007FrameTheme::RefreshMetrics() {
  // The pictures may have been reloaded.
  if (m_stripCache.hBitmap) ::DeleteObject(m_stripCache.hBitmap);
  // Dropped before the loaded test, so that a strip made from earlier pictures does not survive
  // even when no theme is loaded now. The cache compares picture pointers, and a reloaded picture
  // could sit at the same address as an old one.
  m_stripCache = CaptionStripCache();
  CXTPResourceImages* pImages = XTPResourceImages();
  if (!pImages->IsLoaded()) return;

  m_nFrameCaptionHeight = std::max(17, ::GetSystemMetrics(SM_CYCAPTION));
  for (int i = 0; i < 4; ++i) {
    CString strKey;
    strKey.Format(L"BorderActive%d", i);
    m_clrFrameBorderActive[i] = pImages->GetIniColor(L"Window", strKey, kNoFrameColor);
    strKey.Format(L"BorderInactive%d", i);
    m_clrFrameBorderInactive[i] = pImages->GetIniColor(L"Window", strKey, kNoFrameColor);
  }
  m_clrFrameCaptionTextActive = pImages->GetIniColor(L"Window", L"CaptionTextActive", kNoFrameColor);
  m_clrFrameCaptionTextInactive =
      pImages->GetIniColor(L"Window", L"CaptionTextInActive", kNoFrameColor);
  m_clrFrameCaptionTextActiveTitle =
      pImages->GetIniColor(L"Window", L"CaptionTextActiveTitle", kNoFrameColor);
  m_bFlatFrame = pImages->GetIniInt(L"Window", L"FlatFrame", 0) != 0;

  // Colours and sizes above are read again on each refresh, but the font is rebuilt only when it
  // asks for it.
  if (!m_fntFrameCaption.NeedsRefresh()) return;
  NONCLIENTMETRICSW ncm = {};
  ncm.cbSize = 504;  // the whole structure, padded border width included
  ::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, ncm.cbSize, &ncm, 0);
  LOGFONTW lf = ncm.lfCaptionFont;
  lf.lfWeight = FW_NORMAL;
  CXTPPaintManager* pPaintManager = m_pPaintManager;
  if (pPaintManager && pPaintManager->m_bClearTypeTextQuality && XTPOSVersion().IsWinXPOrLater())
    lf.lfQuality = CLEARTYPE_QUALITY;
  // The configured face whenever it is installed, whether or not the
  // paint manager's own fonts took it.
  if (pPaintManager && !pPaintManager->m_strOfficeFont.IsEmpty() &&
      pPaintManager->m_strOfficeFont.GetLength() < LF_FACESIZE &&
      CXTPDrawHelpers::FontExists(pPaintManager->m_strOfficeFont))
    lstrcpynW(lf.lfFaceName, pPaintManager->m_strOfficeFont, LF_FACESIZE);
  // Negative heights give the character height, so this is a minimum size: -9 becomes -11, while
  // -12 stays. Zero and positive heights are left alone.
  if (lf.lfHeight < 0 && lf.lfHeight > -11) lf.lfHeight = -11;
  lf.lfCharSet = XTPResourceManager()->GetFontCharSet();
  m_fntFrameCaption.SetStandardFont(&lf);
}

// Four pixels on each side for a window that is neither maximised nor composed by DWM; otherwise,
// and for a null hook, the base class decides.
CRect CXTPRibbonOffice2007FrameTheme::CalcFrameBorder(CXTPCommandBarsFrameHook* pFrameHook) {
  if (pFrameHook && !(pFrameHook->GetSiteStyle() & WS_MAXIMIZE) && !pFrameHook->IsDwmEnabled())
    return CRect(4, 4, 4, 4);
  return CXTPFramePaintManager::CalcFrameBorder(pFrameHook);
}

HRGN CXTPRibbonOffice2007FrameTheme::CalcFrameRegion(CXTPCommandBarsFrameHook* pFrameHook, int cx,
                                                     int cy) {
  return CalcRoundedFrameRegion(pFrameHook, cx, cy);
}

HRGN CXTPRibbonOffice2007FrameTheme::CalcRoundedFrameRegion(CXTPCommandBarsFrameHook* pFrameHook,
                                                            int cx, int cy) {
  if (pFrameHook && (pFrameHook->GetSiteStyle() & WS_MAXIMIZE)) return nullptr;
  const BOOL bRoundedBottom = pFrameHook && pFrameHook->HasThemedStatusBar();
  // Rows run from top to bottom without overlapping, right and bottom edges excluded. For cx = 100
  // the top row spans 4-96, the next 2-98, the following two 1-99, and from y = 4 the full width.
  const RECT rows[] = {
      {4, 0, cx - 4, 1},
      {2, 1, cx - 2, 2},
      {1, 2, cx - 1, 3},
      {1, 3, cx - 1, 4},
      {0, 4, cx, cy - 4},
      // The bottom, square or rounded like the top.
      {1, cy - 4, cx - 1, cy - 2},
      {2, cy - 2, cx - 2, cy - 1},
      {4, cy - 1, cx - 4, cy},
  };
  const RECT rcSquareBottom = {0, cy - 4, cx, cy};
  // Five rectangles for the top and body are common to both shapes; a rounded bottom adds three, a
  // square one adds one.
  const int nRects = bRoundedBottom ? 8 : 6;

  // ExtCreateRegion expects the rectangles directly behind the header, so both live in one
  // structure with room for the larger case. Only nRects of them are passed: 32 + 6 * 16 = 128
  // bytes for the square bottom.
  struct {
    RGNDATAHEADER rdh;
    RECT rects[8];
  } data = {};
  data.rdh.dwSize = sizeof(RGNDATAHEADER);
  data.rdh.iType = RDH_RECTANGLES;
  data.rdh.nCount = static_cast<DWORD>(nRects);
  data.rdh.nRgnSize = static_cast<DWORD>(nRects * sizeof(RECT));
  data.rdh.rcBound = {0, 0, cx, cy};
  std::copy(rows, rows + 5, data.rects);
  if (bRoundedBottom)
    std::copy(rows + 5, rows + 8, data.rects + 5);
  else
    data.rects[5] = rcSquareBottom;
  // The caller receives a new region handle and becomes responsible for it.
  return ::ExtCreateRegion(nullptr, static_cast<DWORD>(sizeof(RGNDATAHEADER) + nRects * sizeof(RECT)),
                           reinterpret_cast<const RGNDATA*>(&data));
}

void CXTPRibbonOffice2007FrameTheme::DrawCaptionStrip(CDC* pDC, int cx, int cy, BOOL bActive,
                                                      BOOL bCornerMarginsOnly) {
  CXTPResourceImage* pLeft = FramePicture(L"FRAMETOPLEFT");
  CXTPResourceImage* pRight = FramePicture(L"FRAMETOPRIGHT");
  CXTPResourceImage* pCenter = FramePicture(L"FRAMETOPCENTER");
  if (!pLeft && !pRight && !pCenter) return;

  CaptionStripCache& cache = m_stripCache;
  // The kept bitmap is reused only if size, state, margin choice and all three picture pointers
  // match; a change in one of them forces a redraw.
  const bool bHit = cache.hBitmap && cache.cx == cx && cache.cy == cy && cache.bActive == bActive &&
                    cache.bCornerMarginsOnly == bCornerMarginsOnly && cache.pImages[0] == pLeft &&
                    cache.pImages[1] == pRight && cache.pImages[2] == pCenter;
  CDC dcCache;
  dcCache.Attach(::CreateCompatibleDC(pDC->GetSafeHdc()));
  if (!bHit) {
    if (cache.hBitmap) ::DeleteObject(cache.hBitmap);
    cache = CaptionStripCache();
    // Drawn on black, as the fresh buffer of a paint is.
    cache.hBitmap = ::CreateCompatibleBitmap(pDC->GetSafeHdc(), cx, cy);
    // Without a bitmap the cache stays empty, nothing is painted, and the next call tries again.
    if (!cache.hBitmap) {
      dcCache.DeleteDC();
      return;
    }
  }
  HGDIOBJ hOld = ::SelectObject(dcCache.GetSafeHdc(), cache.hBitmap);
  if (!bHit) {
    dcCache.FillSolidRect(0, 0, cx, cy, RGB(0, 0, 0));
    const int nState = bActive ? 0 : 1;
    // The top 5 and bottom 3 rows keep their height while the rows between them stretch to cy.
    const CRect rcMargins(0, 5, 0, 3);
    // A missing side picture counts as zero wide, so the centre reaches that edge. With cx = 800,
    // left 30 and right 40, the centre covers 30-760.
    const int cxLeft = pLeft ? pLeft->GetWidth() : 0;
    const int cxRight = pRight ? pRight->GetWidth() : 0;
    if (pLeft)
      pLeft->DrawImage(&dcCache, CRect(0, 0, cxLeft, cy), pLeft->GetSource(nState, 2), rcMargins);
    if (pRight)
      pRight->DrawImage(&dcCache, CRect(cx - cxRight, 0, cx, cy), pRight->GetSource(nState, 2),
                        rcMargins);
    if (pCenter)
      pCenter->DrawImage(&dcCache, CRect(cxLeft, 0, cx - cxRight, cy), pCenter->GetSource(nState, 2),
                         bCornerMarginsOnly ? CRect(0, 0, 0, 0) : rcMargins);
    cache.cx = cx;
    cache.cy = cy;
    cache.bActive = bActive;
    cache.bCornerMarginsOnly = bCornerMarginsOnly;
    cache.pImages[0] = pLeft;
    cache.pImages[1] = pRight;
    cache.pImages[2] = pCenter;
  }
  ::BitBlt(pDC->GetSafeHdc(), 0, 0, cx, cy, dcCache.GetSafeHdc(), 0, 0, SRCCOPY);
  ::SelectObject(dcCache.GetSafeHdc(), hOld);
  // The old bitmap has been selected back by now. That leaves the cached one free, as a bitmap can
  // be selected into only one DC at a time.
  dcCache.DeleteDC();
}

void CXTPRibbonOffice2007FrameTheme::DrawStatusBarSides(CDC* pDC, const CRect& rcWindow,
                                                         int nBorder, int yTop, int yBottom,
                                                         BOOL bActive, const COLORREF* pColors) {
  const int cx = rcWindow.Width(), cy = rcWindow.Height();
  // Column 0 belongs to the outer border that DrawFrame has painted, so the strip is one pixel
  // narrower than the border.
  const int cxSide = nBorder - 1;
  if (yBottom <= yTop || cxSide <= 0) return;
  if (m_bFlatFrame) {
    // With nBorder = 4, columns 1-2 take shade 2 and column 3, next to the client area, takes
    // shade 3. For cx = 200 the right side mirrors this: 197-198 in shade 2 and 196 in shade 3.
    FillFrameColor(pDC, 1, yTop, cxSide - 1, yBottom - yTop, pColors[2]);
    FillFrameColor(pDC, nBorder - 1, yTop, 1, yBottom - yTop, pColors[3]);
    FillFrameColor(pDC, cx - nBorder + 1, yTop, cxSide - 1, yBottom - yTop, pColors[2]);
    FillFrameColor(pDC, cx - nBorder, yTop, 1, yBottom - yTop, pColors[3]);
    return;
  }
  if (CXTPResourceImage* pLight = FramePicture(L"STATUSBARLIGHT")) {
    // Takes no more source columns than the strip is wide, so a wide picture is cut and not
    // squeezed.
    const CRect rcSrc(0, 0, std::min(cxSide, pLight->GetWidth()), pLight->GetHeight());
    pLight->DrawImage(pDC, CRect(1, yTop, 1 + cxSide, yBottom), rcSrc);
    pLight->DrawImage(pDC, CRect(cx - 1 - cxSide, yTop, cx - 1, yBottom), rcSrc);
  }
  // Corner pictures go over the light strips, aligned to the window's bottom edge, with magenta as
  // the transparent colour. Each holds the active state above the inactive one, hence half the
  // picture height.
  if (nBorder > 3) {
    if (CXTPResourceImage* pCorner = FramePicture(L"FRAMEBOTTOMLEFT")) {
      const CSize sz(pCorner->GetWidth(), pCorner->GetHeight() / 2);
      pCorner->DrawImageTransparent(pDC, CRect(0, cy - sz.cy, sz.cx, cy), CRect(0, 0, 0, 0),
                                    kFrameMagenta, pCorner->GetSource(bActive ? 0 : 1, 2));
    }
    if (CXTPResourceImage* pCorner = FramePicture(L"FRAMEBOTTOMRIGHT")) {
      const CSize sz(pCorner->GetWidth(), pCorner->GetHeight() / 2);
      pCorner->DrawImageTransparent(pDC, CRect(cx - sz.cx, cy - sz.cy, cx, cy), CRect(0, 0, 0, 0),
                                    kFrameMagenta, pCorner->GetSource(bActive ? 0 : 1, 2));
    }
  }
}

void CXTPRibbonOffice2007FrameTheme::DrawFrame(CDC* pDC, CXTPCommandBarsFrameHook* pFrameHook) {
  HWND hWnd = pFrameHook ? pFrameHook->GetSite() : nullptr;
  if (!pDC || !hWnd) return;
  CRect rcWindow;
  ::GetWindowRect(hWnd, &rcWindow);
  POINT ptClient = {0, 0};
  ::ClientToScreen(hWnd, &ptClient);
  RECT rcClientArea = {};
  ::GetClientRect(hWnd, &rcClientArea);
  const int cx = rcWindow.Width(), cy = rcWindow.Height();
  const int nBorder = ptClient.x - rcWindow.left;  // the real side width
  // Client bottom in window coordinates: a window top at 50, a client origin at y = 80 and a
  // client height of 600 give 630.
  const int yClientBottom = ptClient.y - rcWindow.top + rcClientArea.bottom;
  const CRect rcBorder = CalcFrameBorder(pFrameHook);
  const int yCaptionBottom = pFrameHook->GetCaptionHeight();
  const BOOL bActive = pFrameHook->IsFrameActive();
  const COLORREF* pColors = bActive ? m_clrFrameBorderActive : m_clrFrameBorderInactive;
  const BOOL bMaximized = (pFrameHook->GetSiteStyle() & WS_MAXIMIZE) != 0;
  int nStatusBar = 0;
  const BOOL bStatusBar = pFrameHook->HasThemedStatusBar(&nStatusBar);
  // With a themed status bar 22 high and the client bottom at 630, the inner side columns end at
  // 607, and DrawStatusBarSides continues from there.
  const int yInnerBottom = bStatusBar ? yClientBottom - nStatusBar - 1 : cy;

  // 1. Side borders below the caption, mirrored.
  const int nSideHeight = cy - yCaptionBottom;
  // For a border of 6 pixels the shades from the outside in are 0, 1, 2, 3, 3, 3, or 0, 1, 2, 2,
  // 2, 3 when the frame is flat.
  for (int x = 0; x < nBorder; ++x) {
    COLORREF clr;
    if (x < 2)
      clr = pColors[x];
    else if (!m_bFlatFrame)
      clr = x == 2 ? pColors[2] : pColors[3];
    else
      clr = x == nBorder - 1 ? pColors[3] : pColors[2];
    // The outermost column runs down to the window's bottom edge even beside a status bar, because
    // DrawStatusBarSides starts at column 1.
    const int nHeight = x == 0 ? nSideHeight : yInnerBottom - yCaptionBottom;
    FillFrameColor(pDC, x, yCaptionBottom, 1, nHeight, clr);
    FillFrameColor(pDC, cx - 1 - x, yCaptionBottom, 1, nHeight, clr);
  }

  // 2. Bottom border.
  if (yClientBottom < cy) {
    FillFrameColor(pDC, 0, cy - 1, cx, 1, bActive && bMaximized ? pColors[3] : pColors[0]);
    // Rows between the client area and the outermost line. With cy = 634 and the client bottom at
    // 630 there are 3; a flat frame paints row 630 in shade 3 and 631-632 in shade 2.
    const int nRows = cy - 1 - yClientBottom;
    if (!m_bFlatFrame) {
      FillFrameColor(pDC, 1, yClientBottom, cx - 2, nRows, pColors[3]);
    } else {
      FillFrameColor(pDC, 1, yClientBottom, cx - 2, std::min(nRows, 1), pColors[3]);
      FillFrameColor(pDC, 1, yClientBottom + 1, cx - 2, nRows - 1, pColors[2]);
    }
  }

  // 3 and 4. The caption strip, with icon, buttons and text when the frame
  // draws its own caption.
  if (yCaptionBottom > 0) {
    const CRect rcStrip(0, 0, cx, yCaptionBottom);
    CXTPBufferDC dc(pDC->GetSafeHdc(), rcStrip);
    if (pFrameHook->DrawsOwnCaption()) {
      DrawCaptionStrip(&dc, cx, yCaptionBottom, bActive, FALSE);
      CRect rcCaption(7, rcBorder.top, cx - rcBorder.right, yCaptionBottom - 3);
      DrawFrameIcon(&dc, pFrameHook, rcCaption);
      DrawCaptionButtons(&dc, pFrameHook, rcCaption);
      CRect rcText(rcCaption.left + nBorder, rcCaption.top, rcCaption.right - nBorder,
                   rcCaption.bottom);
      DrawCaptionText(&dc, rcText, hWnd, bActive);
      // Drawn after the strip, since the strip covers the full caption height and would hide this
      // line.
      if (m_bFlatFrame)
        FillFrameColor(&dc, nBorder, yCaptionBottom - 1, cx - 2 * nBorder, 1, pColors[3]);
    } else {
      // When the frame does not draw its own caption, only the background is painted, and the
      // centre picture stretches without fixed rows.
      DrawCaptionStrip(&dc, cx, yCaptionBottom, bActive, TRUE);
    }
  }

  // 5. Beside a themed status bar.
  if (bStatusBar)
    DrawStatusBarSides(pDC, rcWindow, nBorder, yInnerBottom, yClientBottom, bActive, pColors);
}

void CXTPRibbonOffice2007FrameTheme::DrawCaptionButton(CDC* pDC, CRect rc, int nId, BOOL bSelected,
                                                       BOOL bPressed, BOOL bActive) {
  LPCWSTR lpszName = CaptionButtonName(nId);
  if (!pDC || !lpszName) return;
  // An inactive frame overrides the button state. Otherwise selected and pressed together give 2,
  // and either one alone gives 1, as when a button is still pressed but no longer selected.
  const int nGlyphState = !bActive ? 3 : (bSelected && bPressed) ? 2 : (bSelected || bPressed) ? 1 : 0;

  if (bSelected || bPressed) {
    CString strName;
    strName.Format(L"FRAMECAPTION%sBUTTON", lpszName);
    CXTPResourceImage* pBack = FramePicture(strName);
    // A picture made for this button wins; the shared one is the fallback. If both are missing,
    // the glyph is still drawn.
    if (!pBack) pBack = FramePicture(L"FRAMECAPTIONBUTTON");
    if (pBack)
      pBack->DrawImageTransparent(pDC, rc, CRect(3, 3, 3, 3), kFrameMagenta,
                                  pBack->GetSource(bSelected && bPressed ? 1 : 0, 2));
  }

  CString strGlyph;
  strGlyph.Format(L"FRAMECAPTION%s%i", lpszName, GetCaptionGlyphSize(rc.Width()));
  if (CXTPResourceImage* pGlyph = FramePicture(strGlyph)) {
    const CRect rcSrc = pGlyph->GetSource(nGlyphState, 5);
    // Centres the glyph at its own size: 17 pixels in a 25-pixel button starting at 100 begin at
    // 104.
    const CPoint pt(rc.left + (rc.Width() - rcSrc.Width()) / 2,
                    rc.top + (rc.Height() - rcSrc.Height()) / 2);
    pGlyph->DrawImageTransparent(pDC, CRect(pt, rcSrc.Size()), CRect(0, 0, 0, 0), kFrameMagenta,
                                 rcSrc);
  }
}

void CXTPRibbonOffice2007FrameTheme::DrawCaptionText(CDC* pDC, CRect rcCaptionText, HWND hSite,
                                                     BOOL bActive) {
  CXTPFramePaintManager::DrawCaptionText(pDC, rcCaptionText, hSite, bActive);
}
