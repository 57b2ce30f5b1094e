#include "xtp/common/XTPWindowActivation.h"

BOOL XTPIsTopOwnerForeground(HWND hWnd) {
  if (!hWnd || !::IsWindow(hWnd)) return FALSE;
  HWND hTop = hWnd;
  // GetParent answers the parent of a child and the owner of a popup.
  while (HWND hNext = ::GetParent(hTop)) hTop = hNext;
  return ::GetLastActivePopup(hTop) == ::GetForegroundWindow();
}
