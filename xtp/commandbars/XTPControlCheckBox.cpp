/*
 * Sets the control type of the two buttons and routes their keys through one helper, where space
 * becomes a keyboard click and returns 1, any other key 0.
 */
#include "xtp/commandbars/XTPControlCheckBox.h"

namespace {

int CheckBoxHookKey(CXTPControl* pControl, UINT nChar) {
  if (nChar != VK_SPACE) return 0;
  pControl->OnClick(TRUE, CPoint(0, 0));
  return 1;
}

}  // namespace

CXTPControlCheckBox::CXTPControlCheckBox() { m_controlType = xtpControlCheckBox; }

int CXTPControlCheckBox::OnHookKeyDown(UINT nChar, LPARAM) { return CheckBoxHookKey(this, nChar); }

CXTPControlRadioButton::CXTPControlRadioButton() { m_controlType = xtpControlRadioButton; }

int CXTPControlRadioButton::OnHookKeyDown(UINT nChar, LPARAM) {
  return CheckBoxHookKey(this, nChar);
}
