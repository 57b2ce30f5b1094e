// What the Editor's hosted benchmarks share: the library registered, a host
// form with an Editor of 600 x 400, and a plain component window of the same
// size on the form for the baselines.
#pragma once

#include <windows.h>

#include <ole2.h>
#include <stdio.h>

#include "platform/openinsight/hostform/HostForm.h"
#include "zel/testing/Regsvr32.h"

namespace zel::bench {

// OLE started and the library registered; false (said) when it failed.
inline bool RegisterLibrary() {
  ::OleInitialize(nullptr);
  if (zel::testing::Regsvr32(L"ZelControls.dll") != 0) {
    printf("regsvr32 of ZelControls.dll failed\n");
    return false;
  }
  return true;
}

struct EditorOnForm {
  zel::host::HostForm form;
  zel::host::HostedControl* pEditor = nullptr;

  // The form made and the Editor hosted on it with its window.
  bool Open() {
    if (!form.Create(::GetModuleHandleW(nullptr))) return false;
    pEditor = form.AddControl(L"ZEL.Editor.1", RECT{0, 0, 600, 400});
    return pEditor != nullptr && pEditor->window() != nullptr;
  }
  // A hidden "ZelScintilla" window on the form (the library registered the
  // class when it loaded); null when none could be made.
  HWND MakePlainWindow() {
    return ::CreateWindowExW(0, L"ZelScintilla", L"", WS_CHILD, 0, 0, 600, 400, form.hwnd(),
                             nullptr, ::GetModuleHandleW(nullptr), nullptr);
  }
};

}  // namespace zel::bench
