// The plain ribbon painter: the ribbon drawn with system colours and GDI
// only, the look until a markup look is installed.
#pragma once

#include "xtp/ribbon/XTPRibbonPaintManager.h"

class CXTPRibbonPlainPaintManager : public CXTPRibbonPaintManager {
 public:
  explicit CXTPRibbonPlainPaintManager(CXTPPaintManager* pPaintManager);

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
  // A grouped row's segment: window colour in a shadow frame, closed at
  // the row's ends, an inset line between segments.
  int DrawControlGroupEntry(CDC* pDC, CXTPControl* pControl) override;
  // The face around the menu's content area, which is in the menu colour.
  void FillSystemPopupBar(CDC* pDC, CXTPPopupBar* pPopup) override;
  // As a toolbar button.
  CSize DrawSystemPopupBarButton(CDC* pDC, CXTPControl* pControl) override;

  // The face colour of a context colour (1 .. 7), a light tint.
  static COLORREF ContextColor(int nColor);
};
