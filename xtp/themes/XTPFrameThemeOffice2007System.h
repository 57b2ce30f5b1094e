// The default markup frame: parts of "XTP_IDR_OFFICE2007SYSTEM_STYLE" in
// system colours, active and inactive, with rounded top corners and the
// caption buttons' glyphs at 9 or 11 pixels.
#pragma once

#include "xtp/themes/XTPMarkupThemePart.h"
#include "xtp/themes/XTPRibbonMarkupFrameTheme.h"

class CXTPMarkupContext;
typedef void* unzFile;

class CXTPFrameThemeOffice2007System : public CXTPRibbonMarkupFrameTheme {
 public:
  explicit CXTPFrameThemeOffice2007System(CXTPPaintManager* pPaintManager);
  ~CXTPFrameThemeOffice2007System() override;

  CXTPMarkupThemePart* GetBorderPart(int nSide, BOOL bActive) override;
  virtual void LoadParts(unzFile hZip, CXTPMarkupContext* pContext);

  void RefreshMetrics() override;
  CRect CalcFrameBorder(CXTPCommandBarsFrameHook* pFrameHook) override;
  HRGN CalcFrameRegion(CXTPCommandBarsFrameHook* pFrameHook, int cx, int cy) override;
  void FillFrame(CDC* pDC, CRect rc, BOOL bActive) override;
  void DrawCaptionButton(CDC* pDC, CRect rc, int nId, BOOL bSelected, BOOL bPressed,
                         BOOL bActive) override;

  // The glyph size of a caption button of that width: 9 up to 20, else 11.
  static int GetCaptionGlyphSize(int nButtonWidth) { return nButtonWidth < 21 ? 9 : 11; }

  enum {
    kCaptionActive,
    kCaptionInactive,
    kBorderLeftActive,
    kBorderLeftInactive,
    kBorderLeftCaptionActive,
    kBorderLeftCaptionInactive,
    kBorderTopActive,
    kBorderTopInactive,
    kBorderRightActive,
    kBorderRightInactive,
    kBorderRightCaptionActive,
    kBorderRightCaptionInactive,
    kBorderBottomActive,
    kBorderBottomInactive,
    kCaptionButtonSelected,
    kCaptionButtonPressed,
    kGlyphMinimize9,
    kGlyphMinimize11,
    kGlyphMaximize9,
    kGlyphMaximize11,
    kGlyphRestore9,
    kGlyphRestore11,
    kGlyphClose9,
    kGlyphClose11,
    kParts
  };
  static LPCWSTR GetPartFileName(int nPart);

  BOOL m_bPartsLoaded = FALSE;
  CXTPMarkupThemePart m_parts[kParts];
  CXTPMarkupContext* m_pMarkupContext;  // one reference
};
