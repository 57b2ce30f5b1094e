// The list view looks: large icons on a dark (or Office-coloured) face
// under toolbox captions.
#pragma once

#include "xtp/taskpanel/XTPTaskPanelToolboxTheme.h"

class CXTPTaskPanelListViewTheme : public CXTPTaskPanelToolboxTheme {
 public:
  CXTPTaskPanelListViewTheme();
  void RefreshMetrics() override;
};

class CXTPTaskPanelListViewOfficeXPTheme : public CXTPTaskPanelListViewTheme {
 public:
  CXTPTaskPanelListViewOfficeXPTheme();
  void RefreshMetrics() override;
};

class CXTPTaskPanelListViewOffice2003Theme : public CXTPTaskPanelListViewOfficeXPTheme {
 public:
  CXTPTaskPanelListViewOffice2003Theme();
  void RefreshMetrics() override;
  CRect DrawCaptionBackground(CDC* pDC, CXTPTaskPanelGroup* pGroup, CRect rc) override;

  CXTPPaintManagerColorGradient m_grcHot;
  CXTPPaintManagerColorGradient m_grcPushed;
};
