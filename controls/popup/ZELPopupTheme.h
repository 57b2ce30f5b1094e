// The Popup control's Custom look: the background and the two button looks
// are fill specifications, and the window may carry a pointer on one side.
#pragma once

#include "core/graphics/ColorFill.h"
#include "xtp/taskpanel/XTPPopupPaintManager.h"

enum ZELPopupPointer {
  zelPopupPointerNone = 0,
  zelPopupPointerTop = 1,
  zelPopupPointerBottom = 2,
  zelPopupPointerLeft = 3,
  zelPopupPointerRight = 4,
};

class CZELPopupTheme : public CXTPPopupPaintManager {
 public:
  CZELPopupTheme();
  ~CZELPopupTheme() override;

  // With a pointer only the fill's gradients, framed along the window's
  // shape in the fill's top border colour.
  void DrawBackground(CDC* pDC, CXTPPopupControl* pControl, CRect rcClient) override;
  void DrawButton(CDC* pDC, CXTPPopupItem* pItem) override;

  // The window's shape for a pointer on nSide of a cx x cy window: the body
  // and the pointer's triangle. FALSE for no pointer.
  static BOOL CreatePointerRegion(CRgn& rgn, int nSide, int nSize, int cx, int cy);

  CColorFill m_fillBackground;
  CColorFill m_fillHot;
  CColorFill m_fillPressed;
  int m_nPointer = zelPopupPointerNone;
  int m_nPointerSize = 16;
};
