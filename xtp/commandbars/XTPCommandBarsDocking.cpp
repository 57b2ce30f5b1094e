// The manager's dock operations. Until the dock bars exist only what the
// toolbar relies on is here: a bar docks in a dock bar or not at all, and
// a floating bar is at the floating position.
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPToolBar.h"

BOOL CXTPCommandBars::DockCommandBar(CXTPToolBar* /*pBar*/, LPCRECT /*lpRect*/,
                                     CXTPDockBar* /*pDockBar*/) {
  // No dock bar is made yet, so there is none to dock in.
  return FALSE;
}

BOOL CXTPCommandBars::FloatCommandBar(CXTPToolBar* pBar) {
  if (!pBar) return FALSE;
  pBar->m_pDockBar = nullptr;
  pBar->m_barPosition = xtpBarFloating;
  return TRUE;
}
