// The open MDI windows as a run of numbered buttons after a placeholder.
#pragma once

#include "xtp/commandbars/XTPControl.h"

class CXTPControlWindowList : public CXTPControlButton {
  DECLARE_SERIAL(CXTPControlWindowList)

 public:
  void OnBeforeLayout(int nLayoutMode) override;
  // Only menus take it.
  BOOL CanDropOnBar(CXTPCommandBar* pBar, CPoint pt, int& dropEffect) override;

  // The id the scan starts at, process-wide; each expansion adapts it to the
  // active child's id range.
  static UINT s_nFirstMDIChild;
};
