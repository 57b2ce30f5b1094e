// The base of the markup frame themes: the window frame drawn from XAML
// parts of a "STYLE" archive. It lays the six border parts around the
// client area and draws the caption through a buffer; the themes give the
// parts, metrics and caption buttons.
#pragma once

#include "xtp/commandbars/XTPFramePaintManager.h"

class CXTPMarkupThemePart;

// The border pieces, in window coordinates (C = SM_CYCAPTION).
enum XTPFrameBorderSide {
  xtpFrameBorderTop = 0,           // window left, window top, window right, client top
  xtpFrameBorderLeft = 1,          // window left, client top + C, client left, client bottom
  xtpFrameBorderLeftCaption = 2,   // window left, client top, client left, client top + C
  xtpFrameBorderRight = 3,         // client right, client top + C, window right, client bottom
  xtpFrameBorderRightCaption = 4,  // client right, client top, window right, client top + C
  xtpFrameBorderBottom = 5,        // window left, client bottom, window right, window bottom
};

class CXTPRibbonMarkupFrameTheme : public CXTPFramePaintManager {
 public:
  explicit CXTPRibbonMarkupFrameTheme(CXTPPaintManager* pPaintManager);
  ~CXTPRibbonMarkupFrameTheme() override;

  // Nothing for the picture themes (5, 6); the Office 2013 (12) and Visual
  // Studio 2012 (13-15) themes only when the theme INI's "Theme" /
  // "Compatibility" is exactly "Office2013" or "VisualStudio2012". Then the
  // borders, and the buffered caption when the frame draws its own.
  void DrawFrame(CDC* pDC, CXTPCommandBarsFrameHook* pFrameHook) override;
  // The six border parts of the hook's active state, each into its piece;
  // a piece without a part is left unpainted.
  virtual void DrawFrameBorders(CDC* pDC, CXTPCommandBarsFrameHook* pFrameHook);
  // The part of a border piece, or null.
  virtual CXTPMarkupThemePart* GetBorderPart(int nSide, BOOL bActive) = 0;
  // The same operation under its other name.
  CXTPMarkupThemePart* GetFramePart(int nSide, BOOL bActive) { return GetBorderPart(nSide, bActive); }

  // Whether the frame draws for the owning paint manager's theme number and
  // the loaded theme INI.
  BOOL IsFrameDrawn() const;
};
