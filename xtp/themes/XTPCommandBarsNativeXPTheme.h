// Command bars drawn with the parts of the Windows visual styles, so that
// they look like the system's own toolbars and menus. Whatever the style
// cannot draw (its classes not open, styles off) is the Office 2000 look.
#pragma once

#include "xtp/commandbars/XTPCommandBarsOffice2000Theme.h"

class CXTPWinThemeWrapper;

class CXTPCommandBarsNativeXPTheme : public CXTPCommandBarsOffice2000Theme {
  DECLARE_DYNAMIC(CXTPCommandBarsNativeXPTheme)

 public:
  CXTPCommandBarsNativeXPTheme();
  ~CXTPCommandBarsNativeXPTheme() override;

  // --- Overrides, in slot order -------------------------------------------------
  void DrawSplitButtonBackground(CDC* pDC, CXTPControl* pControl, CRect rc) override;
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
  void AdjustExcludeRect(CRect& rc, CXTPControl* pControl, BOOL bVertical) override;
  void FillDockBarBackground(CDC* pDC, CWnd* pDockBar) override;
  void RefreshMetrics() override;
  CSize DrawSpecialButton(CDC* pDC, int nKind, CXTPControl* pControl, CXTPCommandBar* pBar,
                          BOOL bDraw, void* pParam) override;
  CSize DrawBarGripper(CDC* pDC, CXTPCommandBar* pBar, BOOL bDraw) override;
  void FillPopupGutter(CDC* pDC, int x, int y, int cx, int cy, int nExpanded) override;
  int GetMdiTabColorStyle() override;
  void DrawCheckGlyph(CDC* pDC, CRect rc, int nState, COLORREF clr) override;
  void DrawRadioDotGlyph(CDC* pDC, CRect rc, int nState, COLORREF clr) override;
  void DrawMdiCaptionButton(CDC* pDC, CXTPControl* pControl) override;
  int GetPopupGutterWidth(CXTPCommandBar* pBar) override;
  void DrawComboBoxFrame(CDC* pDC, CRect rc, BOOL bEnabled, int nSelected) override;
  void DrawComboBoxDropButton(CDC* pDC, CRect rc, BOOL bEnabled, int nSelected,
                              BOOL bDropped) override;
  void DrawEditSpinButtons(CDC* pDC, CXTPControlEdit* pEdit) override;

  // Both the REBAR and the TOOLBAR classes are open.
  BOOL IsThemed() const;
  BOOL IsMenuThemed() const;

  // --- Data -----------------------------------------------------------------------
  CXTPWinThemeWrapper* m_themeRebar = nullptr;
  CXTPWinThemeWrapper* m_themeToolBar = nullptr;
  CXTPWinThemeWrapper* m_themeComboBox = nullptr;
  CXTPWinThemeWrapper* m_themeWindow = nullptr;
  CXTPWinThemeWrapper* m_themeSpin = nullptr;
  CXTPWinThemeWrapper* m_themeMenu = nullptr;
  COLORREF m_clrEdgeShadow = 0;
  COLORREF m_clrEdgeHighlight = 0;
  BOOL m_bFlatMenus = TRUE;
  COLORREF m_clrHotToolBarText = 0;
  COLORREF m_clrPressedToolBarText = 0;

 protected:
  // The popup control of a flat menu bar, which takes the menu highlight.
  BOOL IsFlatMenuBarPopup(CXTPControl* pControl);
  static BOOL IsOpen(const CXTPWinThemeWrapper* pTheme);
  // Draws the part over rc; FALSE when the class is not open or it failed.
  static BOOL DrawPart(CXTPWinThemeWrapper* pTheme, CDC* pDC, int nPart, int nState,
                       const CRect& rc);
  // The rebar background over pBackground's window rectangle, in pWnd's
  // client coordinates and within rcClip, so that one background runs on
  // across a dock bar and the bars on it.
  void DrawRebarBackground(CDC* pDC, CWnd* pWnd, CWnd* pBackground, const CRect& rcClip);
  void FrameRect(CDC* pDC, const CRect& rc, int nColor);
};
