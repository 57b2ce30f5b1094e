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

class CXTPResourceImages;

// The 2007 look: captions and item highlights from the current theme
// resources, the 2003 drawing where a picture is missing.
class CXTPTaskPanelShortcutBarOffice2007Theme : public CXTPTaskPanelShortcutBarOffice2003Theme {
 public:
  CXTPTaskPanelShortcutBarOffice2007Theme();

  void RefreshMetrics() override;
  void DrawItemSelection(CDC* pDC, CXTPTaskPanelGroupItem* pItem, CRect rc) override;
  void DrawGroupClientFace(CDC* pDC, CXTPTaskPanelGroup* pGroup, CRect rc) override;
  CRect DrawCaptionBackground(CDC* pDC, CXTPTaskPanelGroup* pGroup, CRect rc) override;

  COLORREF m_clrFrameBorder = 0;
  BOOL m_bFlatStyle = FALSE;

 protected:
  // The resource-image set the look reads.
  virtual CXTPResourceImages* GetResourceImages() const;
};
