#include "controls/editor/ZELEditorCallTip.h"

CZELEditorCallTip::~CZELEditorCallTip() = default;

void CZELEditorCallTip::Hide() {
  if (GetSafeHwnd() != nullptr) ShowWindow(SW_HIDE);
  m_bVisible = FALSE;
}
