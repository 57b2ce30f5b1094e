// The clock, sound and cursor position the command bars use, which tests
// replace.
#pragma once

#include <windows.h>

struct XTPCommandBarsSystem {
  DWORD(WINAPI* pfnGetTickCount)() = ::GetTickCount;
  void(WINAPI* pfnSleep)(DWORD) = ::Sleep;
  BOOL(WINAPI* pfnMessageBeep)(UINT) = ::MessageBeep;
  BOOL(WINAPI* pfnGetCursorPos)(LPPOINT) = ::GetCursorPos;
  SHORT(WINAPI* pfnGetKeyState)(int) = ::GetKeyState;
};

// The process-wide record; assign its members to replace them.
XTPCommandBarsSystem& XTPCommandBarsSystemCalls();

// The keyboard's refusal: a beep, except for Shift or Ctrl alone.
inline void XTPBeepUnlessModifier(UINT nKey) {
  if (nKey != VK_SHIFT && nKey != VK_CONTROL) XTPCommandBarsSystemCalls().pfnMessageBeep(0);
}
