// Draws popup windows and their items.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"

class CXTPPopupItem;

class CXTPPopupPaintManager {
 public:
  CXTPPopupPaintManager();
  virtual ~CXTPPopupPaintManager();
  CXTPPopupPaintManager(const CXTPPopupPaintManager&) = delete;
  CXTPPopupPaintManager& operator=(const CXTPPopupPaintManager&) = delete;

  // The face of a hot or pressed button item.
  virtual void DrawButton(CDC* pDC, CXTPPopupItem* pItem);
  // The icon of an item that has one.
  virtual void DrawImage(CDC* pDC, CXTPPopupItem* pItem);

  // Default drawing of an item without a layout of its own: background and
  // border, then either the image or (button face and) the caption.
  void DrawItem(CDC* pDC, CXTPPopupItem* pItem);

  COLORREF m_clrText;  // default caption colour
  CFont m_fntText;     // default caption font
};
