// Real keyboard and pointer input for display tests: a key pressed and
// released through SendInput reaches the thread's keyboard hooks (a posted key
// does not); a pointer moved so makes the system's own mouse messages.
#pragma once

#include <windows.h>

namespace zel::testing {

// False when the system refused the input.
inline bool TypeKey(WORD vk) {
  INPUT inputs[2] = {};
  inputs[0].type = inputs[1].type = INPUT_KEYBOARD;
  inputs[0].ki.wVk = inputs[1].ki.wVk = vk;
  inputs[1].ki.dwFlags = KEYEVENTF_KEYUP;
  return ::SendInput(2, inputs, sizeof(INPUT)) == 2;
}

// One edge of a key: pressed, or released when `up`; false when the system
// refused.
inline bool SendKeyEdge(WORD vk, bool up) {
  INPUT in = {};
  in.type = INPUT_KEYBOARD;
  in.ki.wVk = vk;
  in.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  return ::SendInput(1, &in, sizeof(INPUT)) == 1;
}

// Shift and Ctrl as GetKeyState reports them on this thread, without input
// (the left and right keys released).
inline void SetModifierKeys(bool shift, bool ctrl) {
  BYTE keys[256] = {};
  ::GetKeyboardState(keys);
  keys[VK_SHIFT] = shift ? 0x80 : 0;
  keys[VK_CONTROL] = ctrl ? 0x80 : 0;
  keys[VK_LSHIFT] = keys[VK_RSHIFT] = keys[VK_LCONTROL] = keys[VK_RCONTROL] = 0;
  ::SetKeyboardState(keys);
}

// One key as GetKeyState reports it on this thread, without input: down
// or up (a posted key message does not change it).
inline void SetKeyDown(WORD vk, bool down) {
  BYTE keys[256] = {};
  ::GetKeyboardState(keys);
  keys[vk] = down ? 0x80 : 0;
  ::SetKeyboardState(keys);
}

// A key-down message sent straight to a window (repeat count 1), as the
// system would deliver it to the focus window.
inline LRESULT SendKeyDown(HWND hWnd, WORD vk) { return ::SendMessageW(hWnd, WM_KEYDOWN, vk, 1); }

// Moves the pointer to a screen point; false when the system refused.
inline bool MovePointer(POINT pt) {
  INPUT in = {};
  in.type = INPUT_MOUSE;
  in.mi.dx = ::MulDiv(pt.x, 65535, ::GetSystemMetrics(SM_CXSCREEN) - 1);
  in.mi.dy = ::MulDiv(pt.y, 65535, ::GetSystemMetrics(SM_CYSCREEN) - 1);
  in.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  return ::SendInput(1, &in, sizeof(INPUT)) == 1;
}

// Presses and releases the left button `count` times at once, where the
// pointer is; false when the system refused.
inline bool ClickPointer(int count = 1) {
  INPUT inputs[8] = {};
  if (count < 1 || count > 4) return false;
  for (int i = 0; i < 2 * count; ++i) {
    inputs[i].type = INPUT_MOUSE;
    inputs[i].mi.dwFlags = i % 2 == 0 ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
  }
  const UINT n = static_cast<UINT>(2 * count);
  return ::SendInput(n, inputs, sizeof(INPUT)) == n;
}

// Moves the real pointer to the screen's bottom-right corner, away from the
// test windows: programs that ran before may have left it over a control,
// which would then paint as hot.
inline void ParkPointer() {
  ::SetCursorPos(::GetSystemMetrics(SM_CXSCREEN) - 1, ::GetSystemMetrics(SM_CYSCREEN) - 1);
}

// Moves the real pointer to the screen's top-left corner, where a new
// desktop has it: the programs of one Wine slot share its desktop, and with
// it the pointer an earlier program left where this one's windows appear.
inline void ResetPointer() { ::SetCursorPos(0, 0); }

}  // namespace zel::testing
