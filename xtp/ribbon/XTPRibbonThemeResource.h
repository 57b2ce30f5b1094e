// The ribbon painter of the picture looks: every piece of the ribbon drawn
// from rows of the theme's pictures, colours from its INI. Nothing is drawn
// while the theme-image set has no INI loaded.
#pragma once

#include "xtp/ribbon/XTPRibbonPaintManager.h"

class CXTPResourceImage;
class CXTPResourceImages;

class CXTPRibbonThemeResource : public CXTPRibbonPaintManager {
 public:
  explicit CXTPRibbonThemeResource(CXTPPaintManager* pPaintManager);

  // --- Overrides, in slot order -------------------------------------------------
  void RefreshMetrics() override;
  void DrawGroup(CDC* pDC, CXTPRibbonGroup* pGroup) override;
  void FillGroupsArea(CDC* pDC, CXTPRibbonTab* pTab, CRect rcGroups) override;
  CSize DrawGroupPopupButton(CDC* pDC, CXTPControl* pControl, BOOL bDraw) override;
  void FillRibbonBar(CDC* pDC, CXTPRibbonBar* pRibbonBar) override;
  CSize DrawGroupOptionButton(CDC* pDC, CXTPControl* pControl, BOOL bDraw) override;
  void DrawContextHeaders(CDC* pDC, CXTPRibbonBar* pRibbonBar,
                          CXTPRibbonTabContextHeaders* pHeaders) override;
  void DrawTab(CDC* pDC, CXTPRibbonTab* pTab) override;
  void FillContextTabsBackground(CDC* pDC, CXTPRibbonBar* pRibbonBar, CRect rcTabs) override;
  void FillGroupPopupToolBar(CDC* pDC, CXTPRibbonGroup* pGroup, CXTPCommandBar* pBar) override;
  void DrawCaptionBar(CDC* pDC, CXTPRibbonBar* pRibbonBar, BOOL bActive) override;
  void DrawFrameCaption(CDC* pDC, CXTPRibbonBar* pRibbonBar, BOOL bActive) override;
  void DrawQuickAccessCustomizeButton(CDC* pDC, CXTPControl* pControl) override;
  void DrawQuickAccessMoreButton(CDC* pDC, CXTPControl* pControl) override;
  void DrawSystemButton(CDC* pDC, CXTPControl* pControl, CRect rc) override;
  void DrawGroupsScrollButton(CDC* pDC, CXTPControl* pControl, BOOL bScrollLeft) override;
  void FillMorePopupToolBar(CDC* pDC, CXTPCommandBar* pBar) override;
  void FillSystemPopupBar(CDC* pDC, CXTPPopupBar* pPopup) override;
  CSize DrawSystemPopupBarButton(CDC* pDC, CXTPControl* pControl) override;
  int DrawControlGroupEntry(CDC* pDC, CXTPControl* pControl) override;
  int GetCaptionHeight(const CXTPRibbonBar* pRibbonBar) override;
  // The quick access toolbar's band above the ribbon beside a round
  // system button.
  virtual void DrawQuickAccessArea(CDC* pDC, CXTPRibbonBar* pRibbonBar);

  // "BLUE" ... "ORANGE" for the context colours 1 to 7, else empty.
  static CString GetContextColorName(int nColor);
  BOOL IsControlOnGlass(CXTPControl* pControl) const;

  // --- State to picture row ------------------------------------------------------
  // The row of a tab (of 6 for "RIBBONTAB"); -1 when nothing is drawn.
  static int GetTabRow(BOOL bSelected, BOOL bFocused, BOOL bHot, BOOL bPressed);
  // The File button's row and rows: 7 rows only for an image count of 7.
  static int GetFileButtonRow(int nImageCount, BOOL bEnabled, BOOL bPopuped, int nSelected);
  // The row (of 5) of a joined group control.
  static int GetGroupEntryRow(BOOL bEnabled, int nSelected, int nPressed, BOOL bChecked,
                              BOOL bPopuped);

  // --- Fields, after the base's ---------------------------------------------------
  int m_nFileButtonImageCount = 3;
  COLORREF m_clrFileButtonText = COLORREF(-1);
  COLORREF m_clrRecentFileListEdgeShadow = COLORREF(-1);
  COLORREF m_clrRecentFileListEdgeHighLight = COLORREF(-1);

 protected:
  CXTPResourceImages* GetImages() const;
  BOOL IsLoaded() const;
  // The picture of that name while an INI is loaded, else null.
  CXTPResourceImage* GetImage(LPCTSTR lpszName) const;
  CXTPResourceImage* GetContextImage(LPCTSTR lpszFormat, int nColor) const;
  static void DrawRow(CDC* pDC, CXTPResourceImage* pImage, CRect rc, int nRow, int nRows,
                      CRect rcMargins);
  static void DrawRowTransparent(CDC* pDC, CXTPResourceImage* pImage, CRect rc, int nRow,
                                 int nRows, CRect rcMargins);
  static void DrawRowKeyed(CDC* pDC, CXTPResourceImage* pImage, CRect rc, int nRow, int nRows,
                           CRect rcMargins, BOOL bGlass);
};
