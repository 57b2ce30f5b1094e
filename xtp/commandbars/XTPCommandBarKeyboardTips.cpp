// Keyboard tips as navigation reaches them: the level a bar's tips are
// shown at. Making, showing, hiding and typing the tips comes with the tip
// windows.
#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPCommandBars.h"

int CXTPCommandBars::GetKeyboardTipsLevel(const CXTPCommandBar* pCommandBar) const {
  return pCommandBar && pCommandBar == m_pKeyboardTipsBar && m_nKeyboardTipsLevel >= 1
             ? m_nKeyboardTipsLevel
             : 0;
}

void CXTPCommandBars::ShowKeyboardTips(CXTPCommandBar* /*pCommandBar*/, int /*nLevel*/) {}

void CXTPCommandBars::HideKeyboardTips() {}

void CXTPCommandBar::FilterKeyboardTips(UINT /*nChar*/) {}
