// The clicks on a control's balloon tooltip, as the balloon reports them to
// the control's window (ZEL_WM_CALLOUT_CLICKED: wParam the close button,
// lParam the button message above the key flags), and the button, Shift and
// Ctrl the control's click event gives for each.
#pragma once

#include <windows.h>

namespace zel::testing {

struct CalloutClick {
  WPARAM closed;
  UINT message;
  WPARAM keys;
  const wchar_t* button;
  long shift, ctrl;

  LPARAM lParam() const { return static_cast<LPARAM>((message << 16) | keys); }
};

inline constexpr CalloutClick kCalloutClicks[] = {{1, WM_LBUTTONDOWN, 0, L"Close", 0, 0},
                                                  {0, WM_LBUTTONDOWN, MK_SHIFT, L"Left", 1, 0},
                                                  {0, WM_RBUTTONDOWN, MK_CONTROL, L"Right", 0, 1},
                                                  {0, WM_MBUTTONDOWN, 0, L"Middle", 0, 0},
                                                  {0, WM_MOUSEMOVE, 0, L"", 0, 0}};

}  // namespace zel::testing
