/*
 * Lets the system control answer first, then changes just its TTM_WINDOWFROMPOINT result.
 */
#include "xtp/common/XTPToolTipStyles.h"

LRESULT CXTPToolTipContext::CStandardToolTip::WindowProc(UINT message, WPARAM wParam,
                                                          LPARAM lParam) {
  LRESULT lResult = CToolTipCtrl::WindowProc(message, wParam, lParam);
  if (message == TTM_WINDOWFROMPOINT) {
    HWND hWnd = reinterpret_cast<HWND>(lResult);
    // The style is tested because GetParent would give a popup's owner instead of a parent.
    if (hWnd && (::GetWindowLongW(hWnd, GWL_STYLE) & WS_CHILD) &&
        ::SendMessageW(hWnd, WM_XTP_TOOLTIPCHILD, 0, 0) == 1)
      lResult = reinterpret_cast<LRESULT>(::GetParent(hWnd));
  }
  return lResult;
}
