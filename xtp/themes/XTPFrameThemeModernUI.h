// The flat ("modern") markup frames: one-pixel borders and caption buttons
// from a style archive, recoloured from the theme INI before they draw.
#pragma once

#include "xtp/base/XTPPaintManagerColor.h"
#include "xtp/themes/XTPMarkupThemePart.h"
#include "xtp/themes/XTPRibbonMarkupFrameTheme.h"

class CXTPMarkupContext;

class CXTPFrameThemeModernUI : public CXTPRibbonMarkupFrameTheme {
 public:
  explicit CXTPFrameThemeModernUI(CXTPPaintManager* pPaintManager);
  ~CXTPFrameThemeModernUI() override;

  CXTPMarkupThemePart* GetBorderPart(int nSide, BOOL bActive) override;
  // The "STYLE" resource the parts come from.
  virtual LPCWSTR GetStyleResourceName() const = 0;

  // Loads the parts once, then the caption height, colours and font.
  void RefreshMetrics() override;
  CRect CalcFrameBorder(CXTPCommandBarsFrameHook* pFrameHook) override;
  HRGN CalcFrameRegion(CXTPCommandBarsFrameHook* pFrameHook, int cx, int cy) override;
  void DrawCaptionButton(CDC* pDC, CRect rc, int nId, BOOL bSelected, BOOL bPressed,
                         BOOL bActive) override;
  // A fill colour of -1 paints nothing.
  void FillFrame(CDC* pDC, CRect rc, BOOL bActive) override;

  // The caption-button colours of one state.
  struct CAPTIONBUTTONCOLORS {
    CXTPPaintManagerColor clrBackground;
    CXTPPaintManagerColor clrOutline;
    CXTPPaintManagerColor clrFill;
  };
  enum { kButtonInactive, kButtonNormal, kButtonHot, kButtonPressed, kButtonStates };
  enum { kBorderLeft, kBorderTop, kBorderRight, kBorderBottom, kBorders };
  enum { kButtonMinimize, kButtonMaximize, kButtonRestore, kButtonClose, kButtons };

  // The state whose colours a button of that state takes.
  static int GetButtonState(BOOL bSelected, BOOL bPressed, BOOL bActive);
  // Recolours a part: "Border" gets the border brush (bBorder) or the
  // background, the paths of "Canvas" named "Outline", "Stroke" and "Fill"
  // their colours.
  static void RecolorPart(CXTPMarkupThemePart* pPart, BOOL bBorder, COLORREF clrBorder,
                          const CAPTIONBUTTONCOLORS* pColors);

  BOOL m_bPartsLoaded = FALSE;
  CXTPPaintManagerColor m_clrFrameBorderActive;
  CXTPPaintManagerColor m_clrFrameBorderInactive;
  CXTPMarkupThemePart m_borderParts[kBorders];
  CAPTIONBUTTONCOLORS m_buttonColors[kButtonStates];
  CXTPMarkupThemePart m_buttonParts[kButtons];
  CXTPMarkupContext* m_pMarkupContext;  // one reference

 private:
  void LoadParts();
};
