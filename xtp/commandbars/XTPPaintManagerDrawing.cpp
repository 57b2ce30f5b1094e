// The base bodies that need the edit and combo-box controls, which come
// later: until then both measure nothing and draw nothing.
#include "xtp/commandbars/XTPPaintManager.h"

#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPControl.h"

COLORREF CXTPPaintManager::GetEditBackColor(CXTPControl* pControl) {
  // -1 (unset) counts as enabled.
  return GetColor(pControl && pControl->GetEnabled() ? COLOR_WINDOW : COLOR_3DFACE);
}

BOOL CXTPPaintManager::IsBarFlat(CXTPCommandBar* pBar) {
  return pBar && pBar->GetType() == xtpBarTypeMenuBar ? m_bFlatMenuBar : m_bFlatToolBar;
}

CSize CXTPPaintManager::DrawComboBoxControl(CDC*, CXTPControlComboBox*, BOOL) {
  return CSize(0, 0);
}

CSize CXTPPaintManager::DrawEditControl(CDC*, CXTPControlEdit*, BOOL) { return CSize(0, 0); }
