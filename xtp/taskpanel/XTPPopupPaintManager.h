// Draws popup windows and their items: the colours, the font and the
// background, button looks, icons and default item drawing of every theme.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "xtp/base/XTPPaintManagerColor.h"

class CXTPPopupControl;
class CXTPPopupItem;

class CXTPPopupPaintManager {
 public:
  CXTPPopupPaintManager();
  virtual ~CXTPPopupPaintManager();
  CXTPPopupPaintManager(const CXTPPopupPaintManager&) = delete;
  CXTPPopupPaintManager& operator=(const CXTPPopupPaintManager&) = delete;

  // The window's face under the items, into rcClient.
  virtual void DrawBackground(CDC* pDC, CXTPPopupControl* pControl, CRect rcClient);
  // The face of a hot or pressed button item.
  virtual void DrawButton(CDC* pDC, CXTPPopupItem* pItem);
  // The icon of an item that has one.
  virtual void DrawImage(CDC* pDC, CXTPPopupItem* pItem);
  // Font and colours, from the system's.
  virtual void RefreshMetrics();

  // Default drawing of an item without a layout of its own: background and
  // border, then either the image or (button face and) the caption.
  void DrawItem(CDC* pDC, CXTPPopupItem* pItem);

  CXTPPaintManagerColorGradient m_clrBackground;  // window fill
  CXTPPaintManagerColorGradient m_clrFrame;       // light top-left, dark bottom-right
  CFont m_fntText;                                // default caption font
  COLORREF m_clrText;                             // default caption colour
  int m_nButtonOutset = 0;  // button looks drawn this far outside the item
  COLORREF m_clrButtonSelected = XTP_COLOR_UNSET;  // hot button fill
  COLORREF m_clrButtonPressed = XTP_COLOR_UNSET;   // pressed button fill
  CXTPPaintManagerColorGradient m_clrButtonSelectedBorder;
  CXTPPaintManagerColorGradient m_clrButtonPressedBorder;

 protected:
  // A one-pixel outline: clrTopLeft on the top and left, clrBottomRight on
  // the bottom and right.
  static void Draw3dFrame(CDC* pDC, const CRect& rc, COLORREF clrTopLeft, COLORREF clrBottomRight);
  void FillGradientRect(CDC* pDC, const CRect& rc, const CXTPPaintManagerColorGradient& grc,
                        BOOL bHorz);
  // Recreates m_fntText from the icon-title font.
  void RefreshFont();
};
