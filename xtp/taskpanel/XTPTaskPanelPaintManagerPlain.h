// The plain looks: flat client faces, wrapping captions without caption
// bars, and their Office XP, Office 2003 and Explorer colourings.
#pragma once

#include "xtp/taskpanel/XTPTaskPanelPaintManager.h"

class CXTPTaskPanelPaintManagerPlain : public CXTPTaskPanelPaintManager {
 public:
  CXTPTaskPanelPaintManagerPlain();

  void FillTaskPanel(CDC* pDC, CXTPTaskPanel* pTaskPanel) override;
  int DrawGroupCaption(CDC* pDC, CXTPTaskPanelGroup* pGroup, BOOL bDraw) override;
  void RefreshMetrics() override;
  void FillGroupClientFace(CDC* pDC, CXTPTaskPanelGroup* pGroup, CRect rc) override;
  void DrawGroupClientFace(CDC* pDC, CXTPTaskPanelGroup* pGroup, CRect rc) override;

  BOOL m_bRoundedFrame = TRUE;
  BOOL m_bUnderlineCaption = FALSE;
};

class CXTPTaskPanelOfficeXPThemePlain : public CXTPTaskPanelPaintManagerPlain {
 public:
  CXTPTaskPanelOfficeXPThemePlain();
  void RefreshMetrics() override;
};

class CXTPTaskPanelOffice2003ThemePlain : public CXTPTaskPanelOfficeXPThemePlain {
 public:
  CXTPTaskPanelOffice2003ThemePlain();
  void RefreshMetrics() override;
};

class CXTPTaskPanelExplorerThemePlain : public CXTPTaskPanelPaintManagerPlain {
 public:
  CXTPTaskPanelExplorerThemePlain();
  void RefreshMetrics() override;
  CRect DrawCaptionButton(CDC* pDC, CXTPTaskPanelGroup* pGroup, CRect rc) override;

  BOOL m_bExplorerTheme = FALSE;  // themed look active
};
