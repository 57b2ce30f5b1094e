// The gallery painter of the picture looks: background and border colours
// from the theme INI, the scroll strip from the theme's pictures.
#pragma once

#include "xtp/commandbars/XTPControlGalleryPaintManager.h"

class CXTPResourceImages;

class CXTPControlGalleryResourceTheme : public CXTPControlGalleryPaintManager {
 public:
  using CXTPControlGalleryPaintManager::CXTPControlGalleryPaintManager;

  // As the base, with a light grey line along the bottom.
  void DrawLabel(CDC* pDC, CXTPControlGalleryItem* pLabel, CRect rc) override;
  void FillControl(CDC* pDC, CRect rc, CXTPControlGallery* pGallery) override;
  // Nothing without loaded theme images or without "CONTROLGALLERYUP".
  void DrawScrollButtons(CDC* pDC, CXTPControlGallery* pGallery) override;
  void RefreshMetrics() override;

  // The state row (of 5) of one scroll part: 4 disabled, 3 pressed, 2 hot,
  // 1 when another part is hot or pressed, else 0.
  static int GetScrollPartState(CXTPControlGallery* pGallery, int nPart);

  COLORREF m_clrSelected = COLORREF(-1);
  COLORREF m_clrNormal = COLORREF(-1);

 protected:
  // The owner's theme images (the process-wide set for another owner).
  CXTPResourceImages* GetImages() const;
};
