// The ribbon painter that draws the ribbon from XAML pictures ("parts") of
// a "STYLE" archive: each visual state of a ribbon piece is one part,
// parsed once and rendered into the piece's rectangle. The looks derive
// from it, open their archive and give the caption height.
#pragma once

#include "xtp/ribbon/XTPRibbonPaintManager.h"
#include "xtp/ribbon/XTPRibbonMarkupThemeParts.h"

class CXTPMarkupContext;
typedef void* unzFile;

// The table parts by number.
enum XTPRibbonMarkupPart {
  xtpRibbonPartFrameCaptionActive = 0,
  xtpRibbonPartFrameCaptionInactive = 1,
  xtpRibbonPartSystemButtonNormal = 2,
  xtpRibbonPartSystemButtonPopuped = 3,
  xtpRibbonPartSystemButtonSelected = 4,
  xtpRibbonPartGroupControlEntry = 5,
  xtpRibbonPartGroupControlEntryLeft = 6,
  xtpRibbonPartGroupControlEntryLeftRight = 7,
  xtpRibbonPartGroupControlEntryRight = 8,
  xtpRibbonPartGroupRect = 9,
  xtpRibbonPartScrollButtonLeft = 10,
  xtpRibbonPartScrollButtonRight = 11,
  xtpRibbonPartTabHighlighted = 12,
  xtpRibbonPartTabSelected = 13,
  xtpRibbonPartTabSelectedFocused = 14,
  xtpRibbonPartTabSelectedHighlighted = 15,
  xtpRibbonPartCount = 44
};

class CXTPRibbonMarkupTheme : public CXTPRibbonPaintManager {
 public:
  explicit CXTPRibbonMarkupTheme(CXTPPaintManager* pPaintManager);
  ~CXTPRibbonMarkupTheme() override;

  void RefreshMetrics() override;
  void DrawGroup(CDC* pDC, CXTPRibbonGroup* pGroup) override;
  void FillGroupsArea(CDC* pDC, CXTPRibbonTab* pTab, CRect rcGroups) override;
  CSize DrawGroupPopupButton(CDC* pDC, CXTPControl* pControl, BOOL bDraw) override;
  void FillRibbonBar(CDC* pDC, CXTPRibbonBar* pRibbonBar) override;
  CSize DrawGroupOptionButton(CDC* pDC, CXTPControl* pControl, BOOL bDraw) override;
  void DrawContextHeaders(CDC* pDC, CXTPRibbonBar* pRibbonBar,
                          CXTPRibbonTabContextHeaders* pHeaders) override;
  void DrawTab(CDC* pDC, CXTPRibbonTab* pTab) override;
  void FillContextTabsBackground(CDC*, CXTPRibbonBar*, CRect) override {}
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
  void DrawGroupPopupToolBar(CDC* pDC, CXTPRibbonGroup* pGroup) override;

  // Loads every part from the open archive, once per painter; the system
  // popup's three parts in pPopupContext, the others in the painter's own.
  void LoadParts(unzFile hZip, CXTPMarkupContext* pPopupContext);
  // Table part nPart into the rectangle; nothing for a part without an
  // element. Virtual so that a test can record what is drawn.
  virtual void DrawPart(CDC* pDC, int nPart, CRect rc);
  // Parses the text in the painter's context, renders and releases it.
  void RenderMarkupText(CDC* pDC, LPCWSTR lpszMarkup, CRect rc);

  // The table part of a tab (selected, focused or hot) in its context
  // colour, or -1 when nothing is drawn; the header part of a colour, or -1.
  static int GetTabPart(int nContextColor, BOOL bSelected, BOOL bFocused, BOOL bHot);
  static int GetContextHeaderPart(int nContextColor);
  static LPCWSTR GetPartFileName(int nPart);

  CXTPMarkupContext* GetMarkupContext() const { return m_pMarkupContext; }
  CXTPMarkupThemePart* GetPart(int nPart);
  BOOL IsPartsLoaded() const { return m_bPartsLoaded; }

  // --- Fields, after the base's ---------------------------------------------------
  COLORREF m_clrGroupOptionGlyph = 0;
  COLORREF m_clrGroupCaption = 0;
  BOOL m_bPartsLoaded = FALSE;
  CXTPMarkupContext* m_pMarkupContext;  // one reference
  CXTPMarkupThemePart m_parts[xtpRibbonPartCount];
  CXTPMarkupThemePart m_partSystemPopupEntry;
  CXTPMarkupThemePart m_partSystemPopupButtonNormal;
  CXTPMarkupThemePart m_partSystemPopupButtonSelected;
  enum { kSystemMenuNormal, kSystemMenuSelected, kSystemMenuPopuped, kSystemMenuParts };
  CXTPRibbonMarkupThemePartSystemMenu* m_pSystemMenuParts[kSystemMenuParts] = {};
  enum {
    kGroupNormal,
    kGroupHighlighted,
    kGroupPopupNormal,
    kGroupPopupPopuped,
    kGroupPopupSelected,
    kGroupPopupToolBar,
    kGroupParts
  };
  CXTPRibbonMarkupThemePartGroup* m_pGroupParts[kGroupParts] = {};

 protected:
  // The tab text colour of the tab painter's colour set (custom, else
  // standard) for normal tabs.
  COLORREF GetTabTextColor() const;
  static void RenderPart(CXTPMarkupThemePart* pPart, CDC* pDC, CRect rc);
};
