// Window classes of the test program's own module, for the stand-ins of a
// host's windows (its form, a control's site, an editor of its own).
#pragma once

#include <windows.h>

namespace zel::testing {

// A window procedure that leaves every message to DefWindowProc.
inline LRESULT CALLBACK PlainWindowProc(HWND h, UINT m, WPARAM wp, LPARAM lp) {
  return ::DefWindowProcW(h, m, wp, lp);
}

// Registers a window class of this module with the button face behind it,
// once (a second call fails quietly).
inline void RegisterClassOnce(LPCWSTR lpszName, WNDPROC pfnProc = &PlainWindowProc) {
  WNDCLASSW wc = {};
  wc.lpfnWndProc = pfnProc;
  wc.hInstance = ::GetModuleHandleW(nullptr);
  wc.lpszClassName = lpszName;
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  ::RegisterClassW(&wc);
}

}  // namespace zel::testing
