// The command-bar look that goes with the picture-drawn ribbon: the
// resource look's colours with the "Ribbon" section of the theme INI over
// them, fonts from the menu font with "Segoe UI" preferred, and nearly every
// control, menu row and bar part copied from rows of the theme's pictures.
#pragma once

#include "xtp/themes/XTPResourceTheme.h"

class CXTPResourceImage;
class CXTPStatusBar;
class CXTPStatusBarPane;

class CXTPRibbonTheme : public CXTPResourceTheme {
  DECLARE_DYNAMIC(CXTPRibbonTheme)

 public:
  CXTPRibbonTheme();

  // Whether a font family is installed (a test seam; null restores the
  // system's answer).
  typedef BOOL (*PFNFONTEXISTS)(LPCTSTR lpszFaceName);
  static void SetFontExistsSource(PFNFONTEXISTS pfn);

  // --- Overrides, in slot order -------------------------------------------------
  void DrawSplitButtonBackground(CDC* pDC, CXTPControl* pControl, CRect rc) override;
  CSize DrawComboBoxControl(CDC* pDC, CXTPControlComboBox* pComboBox, BOOL bDraw) override;
  COLORREF GetEditBackColor(CXTPControl* pControl) override;
  CSize DrawEditControl(CDC* pDC, CXTPControlEdit* pEdit, BOOL bDraw) override;
  void FillBarBackground(CDC* pDC, CXTPCommandBar* pBar) override;
  void DrawControlStateBackground(CDC* pDC, CXTPControl* pControl) override;
  COLORREF GetControlStateTextColor(CXTPControl* pControl) override;
  COLORREF GetStateTextColor(BOOL bSelected, BOOL bPressed, BOOL bEnabled, BOOL bChecked,
                             BOOL bPopuped, int barType, int barPosition) override;
  void DrawStateBackground(CDC* pDC, CRect rc, BOOL bSelected, BOOL bPressed, BOOL bEnabled,
                           BOOL bChecked, BOOL bPopuped, int barType, int barPosition) override;
  CSize DrawFloatingCaption(CDC* pDC, CXTPCommandBar* pBar, BOOL bDraw) override;
  CSize DrawBarSeparator(CDC* pDC, CXTPCommandBar* pBar, CXTPControl* pControl,
                         BOOL bDraw) override;
  void RefreshMetrics() override;
  CSize DrawSpecialButton(CDC* pDC, int nKind, CXTPControl* pControl, CXTPCommandBar* pBar,
                          BOOL bDraw, void* pParam) override;
  void DrawResizeHandle(CDC* pDC, CRect rc, int nKind) override;
  void SetBarRegion(CXTPCommandBar* pBar) override;
  CSize DrawCheckBoxGlyph(CDC* pDC, CRect rc, BOOL bDraw, BOOL bSelected, BOOL bPressed,
                          int nChecked, BOOL bEnabled) override;
  CSize DrawRadioButtonGlyph(CDC* pDC, CRect rc, BOOL bDraw, BOOL bSelected, BOOL bPressed,
                             int nChecked, BOOL bEnabled) override;
  void FillPopupGutter(CDC* pDC, int x, int y, int cx, int cy, int nExpanded) override;
  int GetMdiTabColorStyle() override;
  void RefreshFonts() override;
  void DrawCheckGlyph(CDC* pDC, CRect rc, int nState, COLORREF clr) override;
  void DrawRadioDotGlyph(CDC* pDC, CRect rc, int nState, COLORREF clr) override;
  void DrawSubmenuArrow(CDC* pDC, CXTPControl* pControl, int x, int y, BOOL bSelected,
                        BOOL bPopuped, BOOL bEnabled, BOOL bPointLeft) override;
  void DrawKeyboardTipWindow(CDC* pDC, CWnd* pTip, BOOL bSetRegion) override;
  void DrawPopupSplitDivider(CDC* pDC, CXTPControl* pControl) override;
  void DrawPopupSubmenuArrow(CDC* pDC, CXTPControl* pControl) override;
  void FillPopupLabelBackground(CDC* pDC, CRect rc) override;

  // --- The ribbon-style status bar (nothing else calls these) ------------------
  virtual void FillStatusBarBackground(CDC* pDC, CXTPStatusBar* pBar);
  virtual void DrawStatusBarGripper(CDC* pDC, CRect rcClient);
  virtual void DrawStatusBarPaneSeparatorAfter(CDC* pDC, CRect rc, CXTPStatusBarPane* pPane);
  virtual void DrawStatusBarPaneSeparatorBefore(CDC* pDC, CRect rc, CXTPStatusBarPane* pPane);
  // Without a DC it measures the switches (19 at the ends, 18 between).
  virtual int DrawStatusBarSwitchPane(CDC* pDC, CRect rc, CXTPStatusBarPane* pPane);

  // --- State to picture row -------------------------------------------------------
  // S selected value, P pressed value, E enabled value, C checked value.
  // -1 means nothing is drawn.
  static int GetToolbarButtonRow(int nSelected, int nPressed, BOOL bEnabled, int nChecked,
                                 BOOL bPopuped);
  // The command (of 6) and drop part (of 5) of a split button; bFlat is
  // the flat-group flag. Add one in a button group.
  static int GetSplitCommandRow(int nSelected, int nPressed, int nEnabled, int nChecked,
                                BOOL bPopuped, BOOL bFlat);
  static int GetSplitDropRow(int nSelected, int nPressed, int nEnabled, int nChecked,
                             BOOL bPopuped, BOOL bFlat);
  static int GetCheckBoxRow(BOOL bSelected, BOOL bPressed, BOOL bEnabled, int nChecked,
                            BOOL bRadio);
  // Rows of the spin backgrounds (of 10) and arrows (of 16).
  static int GetSpinRow(BOOL bUpper, int nSelected, int nPressed, BOOL bEnabled);
  static int GetSpinArrowRow(BOOL bUpper, int nSelected, int nPressed, BOOL bEnabled);
  // The picture column (of 4) of a status-bar switch.
  static int GetSwitchColumn(int nIndex, int nCount, BOOL bRightToLeft);
  static int GetSwitchRow(const void* pSwitch, BOOL bEnabled);

  // Whether pictures drawn at rc of the bar lie on glass.
  static BOOL IsRibbonGlassRect(CXTPCommandBar* pBar, const CRect& rc);
  // The region of a w x h window without its four corner pixels.
  static HRGN CreateCornerlessRegion(int w, int h);

  // --- Data, after the resource look's ---------------------------------------------
  COLORREF m_clrEditNormal = COLORREF(-1);
  COLORREF m_clrEditSelected = RGB(255, 255, 255);
  COLORREF m_clrEditDisabledBorder = COLORREF(-1);
  COLORREF m_clrRibbonText = COLORREF(-1);
  COLORREF m_clrRibbonGrayText = RGB(141, 141, 141);
  COLORREF m_clrMenuSeparator = RGB(197, 197, 197);
  COLORREF m_clrMenuGripperShadow = RGB(197, 197, 197);
  BOOL m_bFlatGroups = FALSE;

 protected:
  // The picture of that name, or null without a loaded INI or the picture.
  CXTPResourceImage* GetThemeImage(LPCTSTR lpszName) const;
  // Row nRow of nRows of the picture into rc, magenta keyed, with the
  // alpha pass on glass.
  void DrawKeyed(CDC* pDC, CXTPResourceImage* pImage, CRect rc, int nRow, int nRows,
                 CRect rcMargins, BOOL bGlass);
  void DrawTransparent(CDC* pDC, CXTPResourceImage* pImage, CRect rc, int nRow, int nRows,
                       CRect rcMargins);
  // The picture's row nRow of nRows at its natural size, centred in rc.
  void DrawCentred(CDC* pDC, CXTPResourceImage* pImage, CRect rc, int nRow, int nRows);
  void DrawSpinButtons(CDC* pDC, CXTPControlEdit* pEdit);
  // Row nRow of "MENUCHECKEDITEMMARK" centred in rc; FALSE without it.
  BOOL DrawMenuMark(CDC* pDC, CRect rc, int nRow);
  // The pane separator picture in rc when the pane lies in the light part
  // (nAfter 1: before its last pane; 0: up to it).
  void DrawStatusBarSeparator(CDC* pDC, CRect rc, CXTPStatusBarPane* pPane, int nAfter);
};
