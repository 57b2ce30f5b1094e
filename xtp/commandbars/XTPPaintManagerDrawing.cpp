// The base bodies of the caption, control and glyph operations. They need
// the bars and controls, which come later: until then each measures nothing
// and draws nothing, so that themes derived from the base can be built and
// installed.
#include "xtp/commandbars/XTPPaintManager.h"

#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPControl.h"

// The enabled state and the bar type are read once the controls and bars
// exist; until then a control counts as enabled and every bar as a toolbar.
COLORREF CXTPPaintManager::GetEditBackColor(CXTPControl* pControl) {
  // -1 (unset) counts as enabled.
  return GetColor(pControl && pControl->GetEnabled() ? COLOR_WINDOW : COLOR_3DFACE);
}

BOOL CXTPPaintManager::IsBarFlat(CXTPCommandBar* pBar) {
  return pBar && pBar->GetType() == xtpBarTypeMenuBar ? m_bFlatMenuBar : m_bFlatToolBar;
}

CSize CXTPPaintManager::DrawPopupBarControl(CDC*, CXTPControl*, BOOL) { return CSize(0, 0); }

CSize CXTPPaintManager::DrawToolBarControl(CDC*, CXTPControl*, BOOL) { return CSize(0, 0); }

CSize CXTPPaintManager::DrawComboBoxControl(CDC*, CXTPControlComboBox*, BOOL) {
  return CSize(0, 0);
}

CSize CXTPPaintManager::DrawEditControl(CDC*, CXTPControlEdit*, BOOL) { return CSize(0, 0); }

void CXTPPaintManager::DrawControlStateBackground(CDC*, CXTPControl*) {}

COLORREF CXTPPaintManager::GetControlStateTextColor(CXTPControl*) { return GetColor(COLOR_BTNTEXT); }

CSize CXTPPaintManager::DrawFloatingCaption(CDC*, CXTPCommandBar*, BOOL) { return CSize(0, 0); }

void CXTPPaintManager::FillDockBarBackground(CDC*, CWnd*) {}

void CXTPPaintManager::FillMdiWorkspace(CDC*, CRect, CRect) {}

void CXTPPaintManager::DrawTriangleGlyph(CDC*, CPoint, CPoint, CPoint, COLORREF) {}

void CXTPPaintManager::DrawHiddenControlsChevron(CDC*, CXTPControl*, COLORREF, BOOL) {}

CSize CXTPPaintManager::DrawSpecialButton(CDC*, int, CXTPControl*, CXTPCommandBar*, BOOL, void*) {
  return CSize(0, 0);
}

CRect CXTPPaintManager::GetSplitCommandRect(CXTPControl*) { return CRect(0, 0, 0, 0); }

CSize CXTPPaintManager::DrawCheckBoxGlyph(CDC*, CRect, BOOL, BOOL, BOOL, int, BOOL) {
  return CSize(0, 0);
}

CSize CXTPPaintManager::DrawRadioButtonGlyph(CDC*, CRect, BOOL, BOOL, BOOL, int, BOOL) {
  return CSize(0, 0);
}

CFont* CXTPPaintManager::GetControlFont(CXTPControl*) { return &m_fontRegular; }

CFont* CXTPPaintManager::GetControlPlainFont(CXTPControl*) { return &m_fontRegular; }

int CXTPPaintManager::GetControlOrientation(CXTPControl*) { return 2; }  // horizontal

void CXTPPaintManager::DrawCheckGlyph(CDC*, CRect, int, COLORREF) {}

void CXTPPaintManager::DrawRadioDotGlyph(CDC*, CRect, int, COLORREF) {}

void CXTPPaintManager::DrawDropDownGlyph(CDC*, CRect, COLORREF) {}

void CXTPPaintManager::DrawMdiCaptionButton(CDC*, CXTPControl*) {}

void CXTPPaintManager::DrawSubmenuArrow(CDC*, CXTPControl*, int, int, BOOL, BOOL, BOOL, BOOL) {}

void CXTPPaintManager::AnimatePopup(CDC*, CDC*, CRect, int) {}

void CXTPPaintManager::AnimateExpandingRows(CXTPCommandBar*, CDC*, CDC*, BOOL) {}

int CXTPPaintManager::GetPopupGutterWidth(CXTPCommandBar*) { return 0; }

void CXTPPaintManager::DrawKeyboardTipWindow(CDC*, CWnd*, BOOL) {}

CSize CXTPPaintManager::GetPopupGutterCellSize(CXTPCommandBar*) {
  return CSize(m_nTextHeight, m_nTextHeight);
}

void CXTPPaintManager::DrawEmbossedText(CDC*, CString&, CRect&, UINT, BOOL, BOOL, BOOL) {}
