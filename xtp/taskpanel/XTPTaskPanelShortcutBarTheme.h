// The looks that make the task panel resemble an Office shortcut bar:
// stacked caption bars with separator lines between the groups.
#pragma once

#include "xtp/taskpanel/XTPTaskPanelListViewTheme.h"

class CXTPTaskPanelShortcutBarOffice2003Theme : public CXTPTaskPanelListViewOffice2003Theme {
 public:
  CXTPTaskPanelShortcutBarOffice2003Theme();

  void FillTaskPanel(CDC* pDC, CXTPTaskPanel* pTaskPanel) override;
  void RefreshMetrics() override;
  void FillGroupClientFace(CDC* pDC, CXTPTaskPanelGroup* pGroup, CRect rc) override;
  void DrawGroupClientFace(CDC* pDC, CXTPTaskPanelGroup* pGroup, CRect rc) override;
  CRect DrawCaptionBackground(CDC* pDC, CXTPTaskPanelGroup* pGroup, CRect rc) override;
};
