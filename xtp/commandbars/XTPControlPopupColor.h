// The colour split button, whose drop-down holds a colour grid, and the
// caption button that shows a colour swatch beside its caption.
#pragma once

#include "xtp/commandbars/XTPControlPopup.h"

class CXTPControlPopupColor : public CXTPControlPopup {
  DECLARE_SERIAL(CXTPControlPopupColor)

 public:
  CXTPControlPopupColor() { m_controlType = xtpControlSplitButtonPopup; }

  void Copy(CXTPControl* pControl, BOOL bRecursive = FALSE) override;

  // Kept for the application; the control does not draw it.
  void SetColor(COLORREF clr) { m_clr = clr; }
  COLORREF GetColor() const { return m_clr; }

  COLORREF m_clr = static_cast<COLORREF>(-1);
};

class CXTPControlButtonColor : public CXTPControlButton {
  DECLARE_SERIAL(CXTPControlButtonColor)

 public:
  CXTPControlButtonColor();

  CSize GetSize(CDC* pDC) override;
  void Draw(CDC* pDC) override;
  void DoPropExchange(CXTPPropExchange* pPX) override;
  void Copy(CXTPControl* pControl, BOOL bRecursive = FALSE) override;

  void SetColor(COLORREF clr) { m_clr = clr; }
  COLORREF GetColor() const { return m_clr; }
  // The swatch beside the caption.
  CRect GetSwatchRect() const;

  COLORREF m_clr = static_cast<COLORREF>(-1);
};
