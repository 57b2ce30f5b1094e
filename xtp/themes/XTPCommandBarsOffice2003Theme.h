// The Office 2003 look: gradient bars that continue the dock bar's
// gradient, rounded toolbar bodies with dotted grippers and orange
// highlight gradients, in the colours of the Windows XP scheme (blue, olive
// or silver; Royale and Aero count as blue) or, without one, colours mixed
// from the system colours.
#pragma once

#include <windows.h>
// after windows.h
#include <commctrl.h>

#include "xtp/themes/XTPCommandBarsOfficeXPTheme.h"

class CXTPCommandBarsOffice2003Theme : public CXTPCommandBarsOfficeXPTheme {
  DECLARE_DYNAMIC(CXTPCommandBarsOffice2003Theme)

 public:
  CXTPCommandBarsOffice2003Theme();
  ~CXTPCommandBarsOffice2003Theme() override;

  // --- Overrides, in slot order -------------------------------------------------
  void FillBarBackground(CDC* pDC, CXTPCommandBar* pBar) override;
  void DrawStateBackground(CDC* pDC, CRect rc, BOOL bSelected, BOOL bPressed, BOOL bEnabled,
                           BOOL bChecked, BOOL bPopuped, int barType, int barPosition) override;
  CSize DrawFloatingCaption(CDC* pDC, CXTPCommandBar* pBar, BOOL bDraw) override;
  CSize DrawBarSeparator(CDC* pDC, CXTPCommandBar* pBar, CXTPControl* pControl,
                         BOOL bDraw) override;
  void FillDockBarBackground(CDC* pDC, CWnd* pDockBar) override;
  void RefreshMetrics() override;
  CSize DrawSpecialButton(CDC* pDC, int nKind, CXTPControl* pControl, CXTPCommandBar* pBar,
                          BOOL bDraw, void* pParam) override;
  CRect GetBarBorders(CXTPCommandBar* pBar) override;
  CSize DrawTearOffHandle(CDC* pDC, CRect rc, BOOL bSelected, BOOL bDraw) override;
  CSize DrawBarGripper(CDC* pDC, CXTPCommandBar* pBar, BOOL bDraw) override;
  void FillPopupGutter(CDC* pDC, int x, int y, int cx, int cy, int nExpanded) override;
  int GetMdiTabColorStyle() override;

  // Whether a floating bar gets the framed toolbar-gradient look: a
  // dockable bar that is not flat.
  virtual BOOL HasThemedFloatingFrame(CXTPCommandBar* pBar);

  // --- Operations of this theme -------------------------------------------------
  // The gradient over rc, outlined in the colour of nBorder.
  void DrawGradientBox(CDC* pDC, int nBorder, BOOL bHorizontal,
                       const CXTPPaintManagerColorGradient& grc, CRect rc);
  // Takes the four corner pixels of rc out of the clip region.
  static void ExcludeCornerPixels(CDC* pDC, CRect rc);
  // The customize arrow and, with hidden controls, the chevrons.
  void DrawExpandGlyphs(CDC* pDC, BOOL bVertical, BOOL bHiddenControls, COLORREF clr, CRect rc);
  // The 16 x 16 glyph of the popup expand button, shaded from menu gradient A.
  void BuildGlyphImage();
  HIMAGELIST GetGlyphImageList() const { return m_hGlyphs; }

  // --- Data -----------------------------------------------------------------------
  CXTPPaintManagerColorGradient m_grcBar;            // dock bars, docked-bar areas, menu bar
  CXTPPaintManagerColorGradient m_grcToolBar;        // toolbar bodies
  CXTPPaintManagerColorGradient m_grcExpandButton;   // the customize button of toolbars
  CXTPPaintManagerColorGradient m_grcMenu;           // shades the glyph image
  CXTPPaintManagerColorGradient m_grcExpandedGutter; // gutter of rows shown by expanding
  CXTPPaintManagerColorGradient m_grcGutter;         // popup gutter
  CXTPPaintManagerColorGradient m_grcExpandedButton; // a button whose popup is open
  CXTPPaintManagerColor m_clrToolBarEdge;
  CXTPPaintManagerColor m_clrLightGray;
  CXTPPaintManagerColor m_clrTearOff;
  BOOL m_bLunaScheme = FALSE;  // a Windows XP scheme gave the colours
  BOOL m_bNoSeparatorHighlight = FALSE;
  BOOL m_bNoGripperHighlight = FALSE;
  int m_nSeparatorInset = 4;
  // The fixed highlight gradients.
  CXTPPaintManagerColorGradient m_grcChecked;
  CXTPPaintManagerColorGradient m_grcPushed;
  CXTPPaintManagerColorGradient m_grcHot;

 protected:
  friend class CXTPMessageBarThemeOffice2003;  // the bar gradient

  // Colours and gradients of a scheme: 1 blue, 2 olive, 3 silver.
  void SetSchemeColors(int nScheme);
  void SetStandard(int nIndex, COLORREF clr) { m_arrColor[nIndex].SetStandardValue(clr); }
  void FillGradient(CDC* pDC, CRect rc, const CXTPPaintManagerColorGradient& grc,
                    BOOL bHorizontal, const CRect* pClip = nullptr);
  // W(r): a width of at least half the full-screen width.
  static int GradientWidth(const CRect& rc);
  // The bar's dock bar's window rectangle in the bar's client coordinates.
  static BOOL GetDockRect(CXTPCommandBar* pBar, CRect& rcDock);
  void FillDockedToolBar(CDC* pDC, CXTPCommandBar* pBar, const CRect& rc, BOOL bVertical);
  void FillFloatingFrame(CDC* pDC, CXTPCommandBar* pBar, const CRect& rc);
  void DrawFloatingBorder(CDC* pDC, const CRect& rc);
  CSize DrawExpandButton(CDC* pDC, CXTPControl* pControl, CXTPCommandBar* pBar, BOOL bDraw,
                         void* pParam);

  HIMAGELIST m_hGlyphs = nullptr;
};
