// The classic raised-and-sunken look drawn from system colours: the
// process-wide default paint manager and the theme of unknown numbers.
#pragma once

#include "xtp/commandbars/XTPPaintManager.h"

class CXTPCommandBarsOffice2000Theme : public CXTPPaintManager {
  DECLARE_DYNAMIC(CXTPCommandBarsOffice2000Theme)

 public:
  CXTPCommandBarsOffice2000Theme();

  // --- Overrides, in slot order -------------------------------------------------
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
  void RefreshMetrics() override;
  CSize DrawSpecialButton(CDC* pDC, int nKind, CXTPControl* pControl, CXTPCommandBar* pBar,
                          BOOL bDraw, void* pParam) override;
  CRect GetBarBorders(CXTPCommandBar* pBar) override;
  CSize DrawTearOffHandle(CDC* pDC, CRect rc, BOOL bSelected, BOOL bDraw) override;
  void DrawResizeHandle(CDC* pDC, CRect rc, int nKind) override;
  void DrawControlImage(CDC* pDC, CPoint pt, CSize sz, CXTPImageManagerIcon* pIcon,
                        BOOL bSelected, BOOL bPressed, BOOL bEnabled, BOOL bChecked,
                        BOOL bPopuped, BOOL bToolBarImage) override;
  CSize DrawBarGripper(CDC* pDC, CXTPCommandBar* pBar, BOOL bDraw) override;
  int GetMdiTabColorStyle() override;
  CSize GetPopupGutterCellSize(CXTPCommandBar* pBar) override;

  // --- Operations of this theme, after the base's slots -------------------------
  // The frame of a combo box's edit area (nSelected as the control's
  // selected value).
  virtual void DrawComboBoxFrame(CDC* pDC, CRect rc, BOOL bEnabled, int nSelected);
  // The drop-down button of a combo box.
  virtual void DrawComboBoxDropButton(CDC* pDC, CRect rc, BOOL bEnabled, int nSelected,
                                      BOOL bDropped);
  // The up and down buttons of an edit control with spin buttons.
  virtual void DrawEditSpinButtons(CDC* pDC, CXTPControlEdit* pEdit);

  // The 50 % dither of face and highlight colour of checked buttons.
  void FillCheckedPattern(CDC* pDC, CRect rc);

  // The colour of menu texts: an index of the colour table, or a COLORREF
  // above 62.
  int m_nMenuTextColor = COLOR_BTNTEXT;

 protected:
  void DrawRaised(CDC* pDC, const CRect& rc);
  void DrawSunken(CDC* pDC, const CRect& rc);
};
