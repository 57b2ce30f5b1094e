// The Editor's call-tip popup. It is created hidden with the control's
// window; the control hides it (and clears its shown flag) when the view
// scrolls, moves or loses the focus.
#pragma once

#include "controls/editor/EditorPopup.h"

class CZELEditorCallTip : public CEditorPopup {
 public:
  CZELEditorCallTip() = default;
  ~CZELEditorCallTip() override;

  BOOL IsShown() const { return m_bVisible != 0; }
  void Hide();
};
