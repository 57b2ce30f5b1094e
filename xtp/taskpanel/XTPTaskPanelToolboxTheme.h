// The toolbox looks: captions drawn as raised buttons over a flat list of
// items, and the Whidbey variant with a plus/minus box at the caption's left.
#pragma once

#include "xtp/taskpanel/XTPTaskPanelPaintManagerPlain.h"

class CXTPTaskPanelToolboxTheme : public CXTPTaskPanelPaintManagerPlain {
 public:
  CXTPTaskPanelToolboxTheme();

  int DrawGroupCaption(CDC* pDC, CXTPTaskPanelGroup* pGroup, BOOL bDraw) override;
  void RefreshMetrics() override;
  // Paints a caption's background; the rectangle left for its content.
  virtual CRect DrawCaptionBackground(CDC* pDC, CXTPTaskPanelGroup* pGroup, CRect rc);
};

class CXTPTaskPanelToolboxWhidbeyTheme : public CXTPTaskPanelToolboxTheme {
 public:
  CXTPTaskPanelToolboxWhidbeyTheme();

  void FillTaskPanel(CDC* pDC, CXTPTaskPanel* pTaskPanel) override;
  void RefreshMetrics() override;
  void FillGroupClientFace(CDC* pDC, CXTPTaskPanelGroup* pGroup, CRect rc) override;
  CRect DrawCaptionBackground(CDC* pDC, CXTPTaskPanelGroup* pGroup, CRect rc) override;
  // Draws the expand glyph at the caption's left; the rectangle right of it.
  virtual CRect DrawCaptionGlyph(CDC* pDC, CXTPTaskPanelGroup* pGroup, CRect rc);
};
