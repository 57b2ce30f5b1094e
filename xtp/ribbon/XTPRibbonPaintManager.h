// The base of the ribbon painters: the metrics every ribbon look shares, the
// ribbon font and the tab painter of the ribbon's tab strip. The drawing
// operations draw nothing here; each look supplies them.
#pragma once

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "xtp/base/XTPPaintManagerColor.h"

class CXTPCommandBar;
class CXTPControl;
class CXTPPaintManager;
class CXTPPopupBar;
class CXTPRibbonTabContextHeaders;
class CXTPRibbonBar;
class CXTPRibbonGroup;
class CXTPRibbonTab;
class CXTPTabPaintManager;

class CXTPRibbonPaintManager : public CCmdTarget {
 public:
  explicit CXTPRibbonPaintManager(CXTPPaintManager* pPaintManager);
  ~CXTPRibbonPaintManager() override;

  // --- Virtual operations, in slot order ------------------------------------
  // The drawing operations draw nothing here; a look supplies them.
  virtual void RefreshMetrics();
  virtual void DrawGroup(CDC* /*pDC*/, CXTPRibbonGroup* /*pGroup*/) {}
  virtual void FillGroupsArea(CDC* /*pDC*/, CXTPRibbonTab* /*pTab*/, CRect /*rcGroups*/) {}
  virtual CSize DrawGroupPopupButton(CDC* /*pDC*/, CXTPControl* /*pControl*/, BOOL /*bDraw*/) {
    return CSize(0, 0);
  }
  virtual void FillRibbonBar(CDC* /*pDC*/, CXTPRibbonBar* /*pRibbonBar*/) {}
  virtual CSize DrawGroupOptionButton(CDC* /*pDC*/, CXTPControl* /*pControl*/, BOOL /*bDraw*/) {
    return CSize(0, 0);
  }
  virtual void DrawContextHeaders(CDC* /*pDC*/, CXTPRibbonBar* /*pRibbonBar*/,
                                  CXTPRibbonTabContextHeaders* /*pHeaders*/) {}
  virtual void DrawTab(CDC* /*pDC*/, CXTPRibbonTab* /*pTab*/) {}
  virtual void FillContextTabsBackground(CDC* /*pDC*/, CXTPRibbonBar* /*pRibbonBar*/,
                                         CRect /*rcTabs*/) {}
  virtual void FillGroupPopupToolBar(CDC* /*pDC*/, CXTPRibbonGroup* /*pGroup*/,
                                     CXTPCommandBar* /*pBar*/) {}
  virtual void DrawCaptionBar(CDC* /*pDC*/, CXTPRibbonBar* /*pRibbonBar*/, BOOL /*bActive*/) {}
  virtual void DrawFrameCaption(CDC* /*pDC*/, CXTPRibbonBar* /*pRibbonBar*/, BOOL /*bActive*/) {}
  virtual void DrawQuickAccessCustomizeButton(CDC* /*pDC*/, CXTPControl* /*pControl*/) {}
  virtual void DrawQuickAccessMoreButton(CDC* /*pDC*/, CXTPControl* /*pControl*/) {}
  virtual void DrawSystemButton(CDC* /*pDC*/, CXTPControl* /*pControl*/, CRect /*rc*/) {}
  virtual void DrawGroupsScrollButton(CDC* /*pDC*/, CXTPControl* /*pControl*/,
                                      BOOL /*bScrollLeft*/) {}
  // The bar's client rectangle in the face colour.
  virtual void FillBarBackground(CDC* pDC, CXTPCommandBar* pBar);
  virtual BOOL IsRibbonFrameThemed(CDC* /*pDC*/, CXTPRibbonBar* pRibbonBar);
  virtual void FillMorePopupToolBar(CDC* /*pDC*/, CXTPCommandBar* /*pBar*/) {}
  virtual void FillSystemPopupBar(CDC* /*pDC*/, CXTPPopupBar* /*pPopup*/) {}
  virtual CSize DrawSystemPopupBarButton(CDC* /*pDC*/, CXTPControl* /*pControl*/) {
    return CSize(0, 0);
  }
  // Non-zero when it drew.
  virtual int DrawControlGroupEntry(CDC* /*pDC*/, CXTPControl* /*pControl*/) { return 0; }
  // Fills the displaying bar and lets the group draw itself over it.
  virtual void DrawGroupPopupToolBar(CDC* pDC, CXTPRibbonGroup* pGroup);
  // The height of the ribbon's caption area; the looks give their own.
  virtual int GetCaptionHeight(const CXTPRibbonBar* pRibbonBar);
  // The tab painter of the ribbon tab strip, with the ribbon's appearance,
  // colour set and options; one reference for the caller.
  virtual CXTPTabPaintManager* CreateTabPaintManager();
  virtual void DrawCaptionDecoration(CDC* /*pDC*/, CXTPRibbonBar* /*pRibbonBar*/) {}

  // --- Shared by every look ----------------------------------------------------
  // Which ends of its grouped row a control of a grouping group stands at;
  // FALSE when no segment is drawn for it (no such group, or selected).
  static BOOL GetGroupEntrySides(CXTPControl* pControl, BOOL& bLeft, BOOL& bRight);
  // White on a maximised window before 6.1, plain black without visual
  // styles, else black with a glow of 8 through a buffered paint.
  void DrawCaptionTextOnGlass(CDC* pDC, CString strText, CWnd* pSite, BOOL bActive, CRect rc);
  void DrawFrameIcon(CDC* pDC, CXTPRibbonBar* pRibbonBar, HICON hIcon, CRect rc);
  // The open system button redrawn over its application menu (client
  // rectangle rcClient) when the ribbon paints a caption.
  void DrawSystemButtonOverPopup(CDC* pDC, CXTPPopupBar* pPopup, CRect rcClient);
  // Whether the rectangle meets the glass caption of a composited ribbon.
  static BOOL IsRectInDwmCaption(CXTPCommandBar* pBar, LPCRECT lpRect);
  // The quick access buttons' glyphs over their face, in the highlight
  // colour under the button text colour: the customize button's bar over
  // an arrow, the more button's double chevron.
  static void DrawQuickAccessCustomizeGlyph(CDC* pDC, CRect rc);
  static void DrawQuickAccessMoreGlyph(CDC* pDC, CRect rc);

  CXTPPaintManager* GetPaintManager() const { return m_pPaintManager; }
  CXTPTabPaintManager* GetTabPaintManager() const { return m_pTabPaintManager; }
  CFont* GetRibbonFont() { return &m_fontRibbon; }
  int GetTabsHeight() const { return m_nTabsHeight; }
  int GetGroupCaptionHeight() const { return m_nGroupCaptionHeight; }

  // --- Fields, in declaration order -------------------------------------------
  BOOL m_bHotTrackingGroups = TRUE;
  BOOL m_bFlatFrame = FALSE;
  BOOL m_bTabRowAsCaption = FALSE;  // the empty part of the tab row moves the window
  CXTPPaintManagerFont m_fontRibbon;
  COLORREF m_clrMenuEtchedShadow = 0;
  COLORREF m_clrMenuEtchedHighlight = 0;
  int m_nTabsHeight = 23;
  int m_nGroupSpacing = 0;
  int m_nGroupCaptionHeight = 17;
  COLORREF m_clrRibbonFace = 0;
  COLORREF m_clrRibbonGroupCaptionText = 0;
  COLORREF m_clrRibbonInactiveFace = 0;
  COLORREF m_clrSystemButtonText = 0;
  COLORREF m_clrMinimizedFrameEdgeHighLight = 0;
  COLORREF m_clrMinimizedFrameEdgeShadow = 0;
  CXTPPaintManager* m_pPaintManager;              // not owned
  CXTPTabPaintManager* m_pTabPaintManager = nullptr;  // one reference
  int* m_pSystemMetrics;  // SM_CYBORDER, SM_CYCAPTION, SM_CYFRAME, SM_CXSMICON, SM_CYSMICON
  // The file button margins: a tab-style system button's left and top
  // margins and its gap on the right.
  CRect m_rcGroupsMargins = CRect(0, 0, 0, 0);
  HICON m_hLastFrameIcon = nullptr;
  BOOL m_bLastFrameIconAlpha = FALSE;

 private:
  // The base's tab painter, made before a derived painter is complete.
  CXTPTabPaintManager* CreateRibbonTabPaintManager();
  void RefreshSystemMetrics();
};
