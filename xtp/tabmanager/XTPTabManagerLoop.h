// The message step the tab manager's modal mouse loops share (internal).
#pragma once

#include <windows.h>

#include "xtp/tabmanager/XTPTabManager.h"

enum class TabLoopStep { kContinue, kEnd, kReleased };

inline CPoint TabLoopPoint(const MSG& msg) {
  return CPoint(static_cast<short>(LOWORD(msg.lParam)), static_cast<short>(HIWORD(msg.lParam)));
}

// One message of a modal tab loop: moves update pt, ends and keys as the
// loops take them, the rest dispatched.
inline TabLoopStep TabLoopMessage(HWND hWnd, CPoint& pt, BOOL& bMoved) {
  bMoved = FALSE;
  MSG msg;
  if (!::GetMessageW(&msg, nullptr, 0, 0)) {
    ::PostQuitMessage(static_cast<int>(msg.wParam));
    return TabLoopStep::kEnd;
  }
  if (::GetCapture() != hWnd) {
    ::DispatchMessageW(&msg);
    return TabLoopStep::kEnd;
  }
  switch (msg.message) {
    case WM_MOUSEMOVE:
      pt = TabLoopPoint(msg);
      bMoved = TRUE;
      return TabLoopStep::kContinue;
    case WM_CANCELMODE:
      return TabLoopStep::kEnd;
    case WM_KEYDOWN:
      return msg.wParam == VK_ESCAPE ? TabLoopStep::kEnd : TabLoopStep::kContinue;
    case WM_LBUTTONUP:
      pt = TabLoopPoint(msg);
      return TabLoopStep::kReleased;
    case WM_RBUTTONDOWN:
      return TabLoopStep::kEnd;
    default:
      ::DispatchMessageW(&msg);
      return TabLoopStep::kContinue;
  }
}
