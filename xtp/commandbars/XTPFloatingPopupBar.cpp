/*
 * Builds a toolbar preset as a floating popup, and clones it by filling a fresh instance through
 * Copy.
 */
#include "xtp/commandbars/XTPFloatingPopupBar.h"

CXTPFloatingPopupBar::CXTPFloatingPopupBar() {
  m_barType = xtpBarTypePopup;
  m_dwFlags = xtpFlagFloating;
  m_nMRUWidth = 0;
}

CXTPCommandBar* CXTPFloatingPopupBar::Clone(BOOL bRecursive) {
  auto* pBar = new CXTPFloatingPopupBar;
  pBar->Copy(this, bRecursive);
  return pBar;
}
