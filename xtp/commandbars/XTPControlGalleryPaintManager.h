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

  // A caption row: the label face, a line along its bottom, the caption.
  virtual void DrawLabel(CDC* pDC, CXTPControlGalleryItem* pLabel, CRect rc);
  // The background, the border and the separator gap at the bottom.
  virtual void FillControl(CDC* pDC, CRect rc, CXTPControlGallery* pGallery);
  // The up, down and "more" buttons of a gallery that owns a popup bar.
  virtual void DrawScrollButtons(CDC* pDC, CXTPControlGallery* pGallery);
  // The metrics, and the border colour from the owner's colour table.
  virtual void RefreshMetrics();

  // An item's least form: the owner's state face when hot, pressed or
  // checked, its image (by image index, else id) or else its caption.
  void DrawItem(CDC* pDC, CXTPControlGallery* pGallery, CXTPControlGalleryItem* pItem, CRect rc,
                BOOL bEnabled, BOOL bSelected, BOOL bPressed, BOOL bChecked);

  int m_cyPopupUp = 19;    // scroll-up button height
  int m_cyPopupDown = 19;  // scroll-down button height
  int m_cxPopup = 16;      // width of the button column
  COLORREF m_clrBorder = 0;
  CXTPPaintManager* m_pPaintManager;  // the owner, not owned
};
