// Input played to a test window while its messages go through a command-bar
// manager first, as the host form's do.
#pragma once

#include <windows.h>

#include <utility>
#include <vector>

#include "xtp/commandbars/XTPCommandBars.h"
#include "zel/testing/InputScript.h"

// Dispatches messages for the time, each offered to the manager first.
inline void PumpThroughManager(CXTPCommandBars* pCommandBars, UINT nMilliseconds) {
  const DWORD dwEnd = ::GetTickCount() + nMilliseconds;
  do {
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (pCommandBars->PreTranslateFrameMessage(&msg)) continue;
      ::TranslateMessage(&msg);
      ::DispatchMessageW(&msg);
    }
    ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
  } while (static_cast<LONG>(dwEnd - ::GetTickCount()) > 0);
}

// Plays the steps through the manager, then lets their effects settle.
inline void PlayThroughManager(CXTPCommandBars* pCommandBars,
                               std::vector<zel::testing::InputStep> steps) {
  zel::testing::InputScript script(std::move(steps), 40, 3000);
  script.Start();
  const DWORD dwEnd = ::GetTickCount() + 4000;
  while (!script.Finished() && static_cast<LONG>(dwEnd - ::GetTickCount()) > 0)
    PumpThroughManager(pCommandBars, 20);
  PumpThroughManager(pCommandBars, 120);
}
