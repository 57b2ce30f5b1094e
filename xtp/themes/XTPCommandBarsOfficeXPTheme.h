// The flat Office XP look: flat bar faces, a hot control as a filled
// rectangle with a one-pixel border, popups with a tinted icon column whose
// border opens where it touches the control that opened them, and faded
// icons that turn to full colour over a drop shadow when hot. Every colour
// comes from the colour table, so derived themes mostly change entries.
#pragma once

#include "xtp/commandbars/XTPPaintManager.h"

class CXTPCommandBarsOfficeXPTheme : public CXTPPaintManager {
  DECLARE_DYNAMIC(CXTPCommandBarsOfficeXPTheme)

 public:
  CXTPCommandBarsOfficeXPTheme();

  CSize DrawPopupBarControl(CDC* pDC, CXTPControl* pControl, BOOL bDraw) override;
  void DrawSplitButtonBackground(CDC* pDC, CXTPControl* pControl, CRect rc) override;
  CSize DrawComboBoxControl(CDC* pDC, CXTPControlComboBox* pComboBox, BOOL bDraw) override;
  CSize DrawEditControl(CDC* pDC, CXTPControlEdit* pEdit, BOOL bDraw) override;
  CSize DrawCommandListItem(CDC* pDC, CXTPControl* pControl, CRect rc, BOOL bSelected, BOOL bDraw,
                            CXTPCommandBars* pCommandBars) override;
  void FillBarBackground(CDC* pDC, CXTPCommandBar* pBar) override;
  COLORREF GetStateTextColor(BOOL bSelected, BOOL bPressed, BOOL bEnabled, BOOL bChecked,
                             BOOL bPopuped, int barType, int barPosition) override;
  void DrawStateBackground(CDC* pDC, CRect rc, BOOL bSelected, BOOL bPressed, BOOL bEnabled,
                           BOOL bChecked, BOOL bPopuped, int barType, int barPosition) override;
  CSize DrawFloatingCaption(CDC* pDC, CXTPCommandBar* pBar, BOOL bDraw) override;
  CSize DrawBarSeparator(CDC* pDC, CXTPCommandBar* pBar, CXTPControl* pControl,
                         BOOL bDraw) override;
  void AdjustExcludeRect(CRect& rc, CXTPControl* pControl, BOOL bVertical) override;
  CSize DrawTearOffHandle(CDC* pDC, CRect rc, BOOL bSelected, BOOL bDraw) override;
  void DrawResizeHandle(CDC* pDC, CRect rc, int nKind) override;
  void DrawControlImage(CDC* pDC, CPoint pt, CSize sz, CXTPImageManagerIcon* pIcon, BOOL bSelected,
                        BOOL bPressed, BOOL bEnabled, BOOL bChecked, BOOL bPopuped,
                        BOOL bToolBarImage) override;
  CSize DrawBarGripper(CDC* pDC, CXTPCommandBar* pBar, BOOL bDraw) override;
  CSize DrawCheckBoxGlyph(CDC* pDC, CRect rc, BOOL bDraw, BOOL bSelected, BOOL bPressed,
                          int nChecked, BOOL bEnabled) override;
  CSize DrawRadioButtonGlyph(CDC* pDC, CRect rc, BOOL bDraw, BOOL bSelected, BOOL bPressed,
                             int nChecked, BOOL bEnabled) override;
  void FillPopupGutter(CDC* pDC, int x, int y, int cx, int cy, int nExpanded) override;
  int GetMdiTabColorStyle() override;

  // The parts of a menu row, for the themes built on this one.
  virtual void DrawPopupCheckMark(CDC* pDC, CRect rc, BOOL bRadio, BOOL bEnabled, BOOL bSelected);
  virtual void DrawPopupSplitDivider(CDC* pDC, CXTPControl* pControl);
  virtual void DrawPopupSubmenuArrow(CDC* pDC, CXTPControl* pControl);
  virtual void FillPopupLabelBackground(CDC* pDC, CRect rc);

  // Opens the popup's border where it touches the control that opened it
  // (on a bar that is no popup itself): the shared part, one pixel in from
  // its ends, in clr.
  static void FillPopupJoint(CDC* pDC, CXTPCommandBar* pPopupBar, COLORREF clr);

 protected:
  // Fill in one entry, then a one-pixel frame in another.
  void FillAndFrame(CDC* pDC, const CRect& rc, int nFill, int nBorder);
  void FrameRect(CDC* pDC, const CRect& rc, int nBorder);
  CSize DrawButtonGlyph(CDC* pDC, CRect rc, BOOL bDraw, BOOL bSelected, BOOL bPressed, int nChecked,
                        BOOL bEnabled, BOOL bRadio);
};
