// A child window of a command bar whose tooltips are the bar's: every
// message that reaches the window is given, as a message of the bar at the
// cursor, to the bar's tooltip context, so the bar's control under the
// cursor shows its tooltip over the window. The window also tells tooltip
// contexts that ask that it routes its tooltips.
#pragma once

#include <windows.h>

#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/common/XTPToolTipContext.h"

template <class TBase>
class CXTPToolTipRouter : public TBase {
 public:
  using TBase::TBase;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    HWND hParent = this->GetSafeHwnd() ? ::GetParent(this->GetSafeHwnd()) : nullptr;
    auto* pBar = dynamic_cast<CXTPCommandBar*>(CWnd::FromHandlePermanent(hParent));
    if (pBar && pBar->m_pToolTipContext) {
      POINT pt = {};
      ::GetCursorPos(&pt);
      pBar->m_pToolTipContext->FilterToolTipMessage(pBar, message, wParam, lParam, pt);
    }
    if (message == WM_XTP_TOOLTIPCHILD) return 1;
    return TBase::WindowProc(message, wParam, lParam);
  }
};
