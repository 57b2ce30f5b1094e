// The rebar a site may carry (child id 0xE804): toolbars go into it as
// bands instead of the dock bars.
#pragma once

#include "mfc/Core.h"
#include "mfc/Win.h"

class CXTPToolBar;

class CXTPReBar : public CWnd {
  DECLARE_DYNAMIC(CXTPReBar)

 public:
  CXTPReBar() = default;

  // The rebar control as the parent's child 0xE804.
  BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS |
                                                 WS_CLIPCHILDREN | CCS_NODIVIDER | RBS_VARHEIGHT);
  // Sizes the toolbar to its horizontal docked layout, takes it off its dock
  // bar and its docking flags and gripper, and adds it as a new band whose id
  // is the bar's; FALSE when the band cannot be added.
  BOOL AddToolBar(CXTPToolBar* pToolBar);
  // The band whose child is the toolbar, searched from the last; -1 when
  // none.
  int FindBand(CXTPToolBar* pToolBar) const;
  int GetBandCount() const;
};
