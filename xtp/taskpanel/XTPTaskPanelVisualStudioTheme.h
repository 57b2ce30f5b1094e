// The flat looks with an expand glyph at the caption's left: Visual
// Studio 2010 (the tree view's glyph when a visual style is on), Visual
// Studio 2012 in light and dark, and Office 2013.
#pragma once

#include "xtp/base/XTPWinThemeWrapper.h"
#include "xtp/taskpanel/XTPTaskPanelToolboxTheme.h"

class CXTPTaskPanelVisualStudio2010Theme : public CXTPTaskPanelToolboxWhidbeyTheme {
 public:
  CXTPTaskPanelVisualStudio2010Theme();
  ~CXTPTaskPanelVisualStudio2010Theme() override;

  void RefreshMetrics() override;
  CRect DrawCaptionBackground(CDC* pDC, CXTPTaskPanelGroup* pGroup, CRect rc) override;
  CRect DrawCaptionGlyph(CDC* pDC, CXTPTaskPanelGroup* pGroup, CRect rc) override;

  CXTPWinThemeWrapper* m_themeTree;
};

class CXTPTaskPanelVisualStudio2012Theme : public CXTPTaskPanelToolboxWhidbeyTheme {
 public:
  explicit CXTPTaskPanelVisualStudio2012Theme(BOOL bLight = TRUE);
  ~CXTPTaskPanelVisualStudio2012Theme() override;

  void FillTaskPanel(CDC* pDC, CXTPTaskPanel* pTaskPanel) override;
  void RefreshMetrics() override;
  void DrawItemSelection(CDC* pDC, CXTPTaskPanelGroupItem* pItem, CRect rc) override;
  void FillGroupClientFace(CDC* pDC, CXTPTaskPanelGroup* pGroup, CRect rc) override;
  void DrawItemCaption(CDC* pDC, CXTPTaskPanelItem* pItem, CRect rc, UINT nFormat) override;
  CRect DrawCaptionBackground(CDC* pDC, CXTPTaskPanelGroup* pGroup, CRect rc) override;
  CRect DrawCaptionGlyph(CDC* pDC, CXTPTaskPanelGroup* pGroup, CRect rc) override;
  // The glyph's colour, and in *pbFilled whether it is filled.
  virtual CXTPPaintManagerColor GetCaptionGlyphColor(CXTPTaskPanelGroup* pGroup, BOOL* pbFilled);

  CXTPPaintManagerColor m_clrInactiveSelection;
  CXTPPaintManagerColor m_clrText;
  CXTPPaintManagerColor m_clrTextSelected;
  CXTPPaintManagerColor m_clrTextSelectedNoFocus;
  CXTPPaintManagerColor m_clrGlyph;
  CXTPPaintManagerColor m_clrGlyphFocused;
  CXTPPaintManagerColor m_clrGlyphHot;
  BOOL m_bLight;

 protected:
  // Fill and 1-pixel frame in one colour.
  static void FillFramed(CDC* pDC, const CRect& rc, COLORREF clr);
  BOOL HasPanelFocus(CXTPTaskPanelItem* pItem) const;
  // The measured text, vertically centred, remembered in the item.
  void DrawCaptionTextIn(CDC* pDC, CXTPTaskPanelItem* pItem, CRect rc, UINT nFormat);
};

class CXTPTaskPanelOffice2013Theme : public CXTPTaskPanelVisualStudio2012Theme {
 public:
  CXTPTaskPanelOffice2013Theme();

  void RefreshMetrics() override;
  void DrawItemCaption(CDC* pDC, CXTPTaskPanelItem* pItem, CRect rc, UINT nFormat) override;
  CRect DrawCaptionBackground(CDC* pDC, CXTPTaskPanelGroup* pGroup, CRect rc) override;
  CXTPPaintManagerColor GetCaptionGlyphColor(CXTPTaskPanelGroup* pGroup, BOOL* pbFilled) override;
};
