// Draws the galleries of the command bars; every command-bar paint manager
// owns one and the themes derive their own from it.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"

class CXTPControlGallery;
class CXTPControlGalleryItem;
class CXTPPaintManager;

class CXTPControlGalleryPaintManager : public CCmdTarget {
 public:
  explicit CXTPControlGalleryPaintManager(CXTPPaintManager* pPaintManager);

  // The drawing comes with the gallery control; until then nothing is drawn.
  virtual void DrawLabel(CDC* pDC, CXTPControlGalleryItem* pLabel, CRect rc);
  virtual void FillControl(CDC* pDC, CRect rc, CXTPControlGallery* pGallery);
  virtual void DrawScrollButtons(CDC* pDC, CXTPControlGallery* pGallery);
  // The metrics, and the border colour from the owner's colour table.
  virtual void RefreshMetrics();

  int m_cyPopupUp = 19;      // scroll-up button height
  int m_cyPopupDown = 19;    // scroll-down button height
  int m_cxPopup = 16;        // width of the button column
  COLORREF m_clrBorder = 0;
  CXTPPaintManager* m_pPaintManager;  // the owner, not owned
};
