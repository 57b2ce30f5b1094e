// The window frame of the picture themes: rounded top corners, side and
// bottom borders in four shades of the theme INI, the caption strip and
// the caption buttons drawn from the theme's pictures.
#pragma once

#include <windows.h>

#include "xtp/commandbars/XTPFramePaintManager.h"

class CXTPResourceImage;

class CXTPRibbonOffice2007FrameTheme : public CXTPFramePaintManager {
 public:
  explicit CXTPRibbonOffice2007FrameTheme(CXTPPaintManager* pPaintManager);
  ~CXTPRibbonOffice2007FrameTheme() override;

  CRect CalcFrameBorder(CXTPCommandBarsFrameHook* pFrameHook) override;
  HRGN CalcFrameRegion(CXTPCommandBarsFrameHook* pFrameHook, int cx, int cy) override;
  void DrawFrame(CDC* pDC, CXTPCommandBarsFrameHook* pFrameHook) override;
  void DrawCaptionButton(CDC* pDC, CRect rc, int nId, BOOL bSelected, BOOL bPressed,
                         BOOL bActive) override;
  // Nothing changes while the theme-image set has no theme loaded.
  void RefreshMetrics() override;
  void DrawCaptionText(CDC* pDC, CRect rcCaptionText, HWND hSite, BOOL bActive) override;

  // The frame's rounded window region, shared with the markup system frame:
  // none while maximised, rounded at the bottom beside a themed status bar.
  static HRGN CalcRoundedFrameRegion(CXTPCommandBarsFrameHook* pFrameHook, int cx, int cy);

  // 23, 17 below 27 pixels of button width, 13 below 15.
  static int GetCaptionGlyphSize(int nButtonWidth);

  // Colour 0 is the outermost pixel column; -1 where the INI has none.
  COLORREF m_clrFrameBorderActive[4];
  COLORREF m_clrFrameBorderInactive[4];

 protected:
  // The caption strip as last drawn: stretching its pictures over a wide
  // window is most of a frame's cost, and they change only with the size,
  // the state or the theme.
  struct CaptionStripCache {
    HBITMAP hBitmap = nullptr;
    int cx = 0, cy = 0;
    BOOL bActive = FALSE;
    BOOL bCornerMarginsOnly = FALSE;
    const CXTPResourceImage* pImages[3] = {};
  };

  // The three pictures of the caption strip over (0, 0, cx, cy).
  void DrawCaptionStrip(CDC* pDC, int cx, int cy, BOOL bActive, BOOL bCornerMarginsOnly);
  void DrawStatusBarSides(CDC* pDC, const CRect& rcWindow, int nBorder, int yTop, int yBottom,
                          BOOL bActive, const COLORREF* pColors);

  CaptionStripCache m_stripCache;
};
