// The gallery scroll buttons of the Office 2013 look: flat bordered
// buttons with pixel glyphs, grey with a separator line when disabled.
#pragma once

#include "xtp/commandbars/XTPControlGalleryPaintManager.h"

class CXTPControlGalleryOffice2013Theme : public CXTPControlGalleryPaintManager {
 public:
  using CXTPControlGalleryPaintManager::CXTPControlGalleryPaintManager;

  void DrawScrollButtons(CDC* pDC, CXTPControlGallery* pGallery) override;
  // The colours below; the metrics stay.
  void RefreshMetrics() override;

  COLORREF m_clrGlyphNormal = RGB(119, 119, 119);
  COLORREF m_clrGlyphDisabled = RGB(198, 198, 198);
  COLORREF m_clrGlyphHot = RGB(68, 68, 68);
  COLORREF m_clrGlyphPressed = RGB(0, 0, 0);
  COLORREF m_clrDisabledSeparator = RGB(225, 225, 225);
  COLORREF m_clrButtonBorder = RGB(171, 171, 171);
  COLORREF m_clrHotBorder = RGB(163, 189, 227);
  COLORREF m_clrHotFill = RGB(213, 225, 242);
  COLORREF m_clrPressedFill = RGB(163, 189, 227);
};
