// Real keyboard input for display tests: a key pressed and released through
// SendInput reaches the thread's keyboard hooks (a posted key does not).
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

}  // namespace zel::testing
